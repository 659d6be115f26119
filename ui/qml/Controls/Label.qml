import QtQuick 2.9
import "../Styles"

// Body text: word-wrapped, grey13, Lato at the regular size.
Text {
    wrapMode: Text.WordWrap
    color: AppStyle.grey13
    font.family: AppFonts.latoRegular
    font.pixelSize: AppStyle.regularFontSize
}
