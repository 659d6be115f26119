import QtQuick 2.9
import "../Styles"

// A text link; its mouse area reaches 5 pixels beyond the text on every side.
Text {
    id: link

    default property var colorScheme: AppStyle.blueScheme
    readonly property bool hovered: mouseArea.containsMouse

    signal clicked()
    signal doubleClicked()

    font.family: AppFonts.latoRegular
    font.pixelSize: AppStyle.regularFontSize
    color: !enabled ? AppStyle.grey30 : colorScheme[hovered ? "hovered" : "static"]

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        anchors.margins: -5
        hoverEnabled: true
        cursorShape: link.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: link.clicked()
        onDoubleClicked: link.doubleClicked()
    }
}
