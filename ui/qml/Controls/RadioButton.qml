import QtQuick 2.9
import QtQuick.Controls 1.4 as Controls1
import "../Styles"
import "../Utils/FocusNavigation.js" as FocusNavigation

// A radio button drawn by BrennoxRadioStyle with the label in this font and colour.
Controls1.RadioButton {
    property font font: Qt.font({ family: AppFonts.latoRegular, pixelSize: AppStyle.regularFontSize })
    property color color: AppStyle.grey13

    style: BrennoxRadioStyle {}
    Keys.onPressed: FocusNavigation.noteKey(event)
}
