import QtQuick 2.15

// The collapsible column of a sidebar group: one delegate per model entry, shown only when
// expanded; expanding fades it in over 350 ms. `widestDelegate` counts also while collapsed, so
// that opening a group never widens the sidebar.
Column {
    id: column

    property bool expanded: false
    property var contentModel
    property Component delegate

    visible: expanded
    opacity: expanded ? 1 : 0
    height: expanded ? implicitHeight : 0
    // The delegates fill the column's width, which the positioner reports as its implicit width.
    readonly property real widestDelegate: {
        var widest = 0;
        for (var i = 0; i < children.length; ++i) {
            if (children[i] !== repeater)
                widest = Math.max(widest, children[i].implicitWidth);
        }
        return widest;
    }

    Behavior on opacity {
        enabled: column.expanded
        NumberAnimation { duration: 350 }
    }

    Repeater {
        id: repeater
        model: column.contentModel
        delegate: column.delegate
    }
}
