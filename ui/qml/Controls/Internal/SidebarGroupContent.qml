import QtQuick 2.15

// The collapsible column of a sidebar group: one delegate per model entry, shown only when
// expanded; expanding fades it in over 350 ms.
Column {
    id: column

    property bool expanded: false
    property var contentModel
    property Component delegate

    visible: expanded
    opacity: expanded ? 1 : 0
    height: expanded ? implicitHeight : 0

    Behavior on opacity {
        enabled: column.expanded
        NumberAnimation { duration: 350 }
    }

    Repeater {
        model: column.contentModel
        delegate: column.delegate
    }
}
