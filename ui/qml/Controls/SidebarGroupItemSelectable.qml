import QtQuick 2.15
import "../Styles"
import "Internal"
import "../Utils"
import "../Utils/FocusNavigation.js" as FocusNavigation

// A sidebar entry that is a page of its own and a group: a click on the arrow toggles the content
// column (indented 25), a click anywhere else selects the entry. Tab reaches the entry's row, where
// Space, Return and Enter select it, Right opens the content and Left closes it; a frame inside
// the row shows the keyboard focus.
Item {
    id: group

    property bool expanded: false
    property bool selected: false
    property string caption
    property url iconSource
    property var contentModel
    property Component delegate

    signal clicked

    implicitWidth: Math.max(row.implicitWidth, 25 + contentColumn.widestDelegate)
    implicitHeight: row.implicitHeight + (expanded ? contentColumn.implicitHeight : 0)

    SidebarRow {
        id: row

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: implicitHeight
        caption: group.caption
        iconSource: group.iconSource
        selected: group.selected
        trailingWidth: 12 + 9
        activeFocusOnTab: true

        Keys.onPressed: {
            FocusNavigation.noteKey(event);
            if (event.isAutoRepeat)
                return;
            if (event.key === Qt.Key_Space || event.key === Qt.Key_Return
                    || event.key === Qt.Key_Enter) {
                event.accepted = true;
                group.clicked();
            } else if (event.key === Qt.Key_Right || event.key === Qt.Key_Left) {
                event.accepted = true;
                group.expanded = event.key === Qt.Key_Right;
            }
        }

        FocusFrame {
            x: 10
            y: 0
            width: row.width - 10
            height: row.height
            focusOwner: row
        }

        // Below the arrow, so that only a click beside it selects the entry.
        MouseArea {
            objectName: "sidebarGroupRowArea"
            z: -1
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            propagateComposedEvents: true
            onClicked: {
                group.clicked();
                mouse.accepted = false;
            }
        }

        trailing: Image {
            id: arrow
            objectName: "sidebarGroupArrow"
            width: 12
            height: 12
            x: 0
            anchors.verticalCenter: parent.verticalCenter
            source: AppStyle.downBlackIcon
            sourceSize: Qt.size(12, 12)
            rotation: group.expanded ? 180 : 0

            MouseArea {
                objectName: "sidebarGroupArrowArea"
                anchors.fill: parent
                anchors.margins: -4
                cursorShape: Qt.PointingHandCursor
                onClicked: group.expanded = !group.expanded
            }
        }
    }

    SidebarGroupContent {
        id: contentColumn
        anchors.top: row.bottom
        anchors.left: parent.left
        anchors.leftMargin: 25
        anchors.right: parent.right
        expanded: group.expanded
        contentModel: group.contentModel
        delegate: group.delegate
    }
}
