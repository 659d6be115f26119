import QtQuick 2.15
import "../Styles"
import "Internal"
import "../Utils"
import "../Utils/FocusNavigation.js" as FocusNavigation

// A sidebar group: a header with a caption and an arrow that toggles the content column below it.
// Tab reaches the header, where Space, Return and Enter toggle the content, Right opens and Left
// closes it; a frame inside the header shows the keyboard focus. `notRead` says that the group's
// list could not be read: the content then says so rather than showing nothing.
Item {
    id: group

    property bool expanded: false
    property bool notRead: false
    property string headerCaption
    property var contentModel
    property Component delegate

    implicitWidth: Math.max(header.implicitWidth, contentColumn.widestDelegate)
    implicitHeight: header.height + (expanded ? contentColumn.implicitHeight : 0)

    Item {
        id: header

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        implicitWidth: 20 + caption.implicitWidth + 10 + arrow.width + 20
        height: Math.max(30, caption.implicitHeight)
        activeFocusOnTab: true

        Keys.onPressed: {
            FocusNavigation.noteKey(event);
            if (event.isAutoRepeat)
                return;
            if (event.key === Qt.Key_Space || event.key === Qt.Key_Return
                    || event.key === Qt.Key_Enter) {
                event.accepted = true;
                group.expanded = !group.expanded;
            } else if (event.key === Qt.Key_Right || event.key === Qt.Key_Left) {
                event.accepted = true;
                group.expanded = event.key === Qt.Key_Right;
            }
        }

        FocusFrame {
            x: 10
            y: 0
            width: header.width - 20
            height: header.height
            focusOwner: header
        }

        HeadLabel {
            id: caption
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.right: arrow.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            height: Math.max(30, implicitHeight)
            text: group.headerCaption
            fontSizeMode: Text.FixedSize
        }

        Image {
            id: arrow
            objectName: "sidebarGroupArrow"
            width: 12
            height: 12
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            source: AppStyle.downBlackIcon
            sourceSize: Qt.size(12, 12)
            rotation: group.expanded ? 180 : 0
        }

        MouseArea {
            objectName: "sidebarGroupHeader"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: group.expanded = !group.expanded
        }
    }

    SidebarGroupContent {
        id: contentColumn
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        expanded: group.expanded
        notRead: group.notRead
        contentModel: group.contentModel
        delegate: group.delegate
    }
}
