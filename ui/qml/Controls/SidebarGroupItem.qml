import QtQuick 2.15
import "../Styles"
import "Internal"

// A sidebar group: a header with a caption and an arrow that toggles the content column below it.
Item {
    id: group

    property bool expanded: false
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
        contentModel: group.contentModel
        delegate: group.delegate
    }
}
