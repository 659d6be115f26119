import QtQuick 2.9
import "../Styles"
import "../Utils"
import "../Utils/FocusNavigation.js" as FocusNavigation

// A text link; its mouse area reaches 5 pixels beyond the text on every side. Tab reaches it;
// Space, Return and Enter follow it while it has the focus, which a frame around it shows.
Text {
    id: link

    default property var colorScheme: AppStyle.blueScheme
    readonly property bool hovered: mouseArea.containsMouse

    signal clicked()
    signal doubleClicked()

    font.family: AppFonts.latoRegular
    font.pixelSize: AppStyle.regularFontSize
    color: !enabled ? AppStyle.grey30 : colorScheme[hovered ? "hovered" : "static"]
    activeFocusOnTab: true

    Keys.onPressed: {
        FocusNavigation.noteKey(event)
        if (event.isAutoRepeat)
            return
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true
            link.clicked()
        }
    }

    FocusFrame {
        target: link
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        anchors.margins: -5
        hoverEnabled: true
        cursorShape: link.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: link.clicked()
        onDoubleClicked: link.doubleClicked()
    }

    TextToolTip {
        text: parent.text
        active: parent.truncated
    }
}
