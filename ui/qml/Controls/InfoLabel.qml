import QtQuick 2.9
import "../Styles"

// A small informational text in Lato Bold at medium weight.
Text {
    color: AppStyle.greyRegular
    font.family: AppFonts.latoBold
    font.weight: Font.Medium
    font.pixelSize: AppStyle.smallFontSize
    verticalAlignment: Text.AlignVCenter
}
