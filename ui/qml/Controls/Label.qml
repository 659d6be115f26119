import QtQuick 2.9
import "../Styles"

// Body text: word-wrapped, grey13, Lato at the regular size. A label that elides shows its whole
// text in a tooltip.
Text {
    wrapMode: Text.WordWrap
    color: AppStyle.grey13
    font.family: AppFonts.latoRegular
    font.pixelSize: AppStyle.regularFontSize

    TextToolTip {
        text: parent.text
        active: parent.truncated
    }
}
