import QtQuick 2.15
import "../Styles"
import "Internal"
import "../Utils"
import "../Utils/FocusNavigation.js" as FocusNavigation

// A page entry of the sidebar: icon and caption, a grey background and a blue marker when selected.
// Tab reaches it, Space, Return and Enter act as a click, and a frame inside the entry shows the
// keyboard focus (outside it the sidebar would clip the frame).
Item {
    id: button

    property string caption
    property url iconSource
    property bool selected: false

    signal clicked

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    activeFocusOnTab: true

    Keys.onPressed: {
        FocusNavigation.noteKey(event);
        if (event.isAutoRepeat)
            return;
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true;
            button.clicked();
        }
    }

    SidebarRow {
        id: row
        anchors.fill: parent
        caption: button.caption
        iconSource: button.iconSource
        selected: button.selected
    }

    FocusFrame {
        x: 10
        y: 0
        width: button.width - 10
        height: button.height
        focusOwner: button
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
