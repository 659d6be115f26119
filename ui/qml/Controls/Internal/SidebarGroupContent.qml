import QtQuick 2.15
import ".."

// The collapsible column of a sidebar group: one delegate per model entry, shown only when
// expanded; expanding fades it in over 350 ms. `widestDelegate` counts also while collapsed, so
// that opening a group never widens the sidebar. While `notRead` holds, the list could not be read
// and the column says so in place of rows.
Column {
    id: column

    property bool expanded: false
    property bool notRead: false
    property var contentModel
    property Component delegate

    visible: expanded
    opacity: expanded ? 1 : 0
    height: expanded ? implicitHeight : 0
    // The delegates fill the column's width, which the positioner reports as its implicit width.
    readonly property real widestDelegate: {
        var widest = 0;
        for (var i = 0; i < children.length; ++i) {
            if (children[i] !== repeater && (children[i] !== notice || notRead))
                widest = Math.max(widest, children[i].implicitWidth);
        }
        return widest;
    }

    Behavior on opacity {
        enabled: column.expanded
        NumberAnimation { duration: 350 }
    }

    Item {
        id: notice
        objectName: "sidebarGroupNotRead"
        implicitWidth: noticeText.implicitWidth + 40
        width: column.width
        height: 30
        visible: column.notRead

        NotReadNotice {
            id: noticeText
            x: 20
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    Repeater {
        id: repeater
        model: column.contentModel
        delegate: column.delegate
    }
}
