import QtQuick 2.9
import "../Styles"

// A column heading: grey60, Lato Bold at demi-bold weight, elided at the right.
Text {
    color: AppStyle.grey60
    font.family: AppFonts.latoBold
    font.weight: Font.DemiBold
    font.pixelSize: AppStyle.smallFontSize
    horizontalAlignment: Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideRight
    TextToolTip {
        text: parent.text
        active: parent.truncated
    }
}
