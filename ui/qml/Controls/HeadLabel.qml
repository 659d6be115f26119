import QtQuick 2.9
import "../Styles"

// A small bold heading that shrinks to fit. A heading that elides shows its whole text in a
// tooltip.
Text {
    readonly property bool hovered: mouseArea.containsMouse

    color: AppStyle.greyRegular
    font.family: AppFonts.latoRegular
    font.pixelSize: AppStyle.smallFontSize
    font.bold: true
    fontSizeMode: Text.Fit
    minimumPixelSize: 8
    verticalAlignment: Text.AlignVCenter

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }

    TextToolTip {
        text: parent.text
        active: parent.truncated
    }
}
