import QtQuick 2.9
import "../../Styles"
import "../../Popups"
import ".."

// A control that opens a list in a drop-down balloon: one delegate per model entry, or, with
// delegateIsComponentLoader, one loader per component of the model. The balloon is as high as
// the list, but never reaches below the window.
Item {
    id: base

    property var titleColorScheme: AppStyle.blueScheme
    property alias dropDown: dropDown
    property int dropDownAnchor: Item.Bottom
    property real dropDownTriangleHOffset: 0
    property real dropDownHOffset: 0
    property real dropDownVOffset: 0
    readonly property bool showing: dropDown.showing
    property int borderWidth: 1
    property var model: null
    property string textRole: ""
    readonly property int count: entries ? entries.count : 0
    property Component delegate: null
    property bool delegateIsComponentLoader: false
    // With delegateIsComponentLoader: the room between the balloon's edges and the loaded
    // entries, and between one entry and the next, for entries that bring no room of their own
    // (a check box).
    property real entryMargin: 0
    property real entrySpacing: 0

    // The entries with their texts; a combo box puts its own instantiator here.
    property DropDownInstantiator entries: defaultEntries
    readonly property string effectiveTextRole: entries ? entries.effectiveTextRole : ""
    // The widest visible entry, which every entry takes as its width.
    readonly property alias entryWidth: column.widestEntry
    readonly property alias list: flick
    property bool keySearchEnabled: false
    // With key navigation Up and Down move a mark over the open list's entries (keyIndex), and
    // Return, Enter or Space choose the marked one (entryChosen). A loaded entry may be chosen while
    // it is visible and enabled; one with a `marked` property shows the mark itself (reading its
    // loader's), others in a frame.
    property bool keyNavigationEnabled: false
    property int keyIndex: -1
    property real listTop: 0
    readonly property real windowHeight: typeof mainApplicationWindow !== "undefined" && mainApplicationWindow
                                         ? mainApplicationWindow.height
                                         : (dropDown.rootItem ? dropDown.rootItem.height : 0)
    readonly property int listBorder: delegateIsComponentLoader ? 0 : borderWidth

    signal dropDownTriggered(var mouse)
    signal entryChosen(int index)

    // The nearest entry from `from` in direction step (1 or -1) that may be chosen, else from
    // itself.
    function nextChoosable(from, step) {
        for (var i = from + step; i >= 0 && i < repeater.count; i += step) {
            var entry = repeater.itemAt(i)
            if (entry && entry.choosable)
                return i
        }
        return from
    }

    // The entry at index as the list shows it: the delegate, or the item a loader loaded.
    function entryAt(index) {
        var entry = repeater.itemAt(index)
        return entry && delegateIsComponentLoader ? entry.item : entry
    }

    function openDropDown(caller) {
        listTop = base.mapToItem(null, 0, base.height).y
        dropDown.open(caller, dropDownHOffset, dropDownVOffset)
    }

    function findStartsWith(text) {
        if (!entries)
            return -1
        var key = String(text).toUpperCase()
        for (var i = 0; i < entries.count; ++i) {
            var entry = entries.objectAt(i)
            if (entry && entry.text.toUpperCase().indexOf(key) === 0)
                return i
        }
        return -1
    }

    function scrollToIndex(idx) {
        if (idx < 0) {
            flick.contentY = 0
            return
        }
        if (flick.contentHeight <= flick.height)
            return
        var first = repeater.itemAt(0)
        var entryHeight = first ? first.height : 0
        flick.contentY = Math.min(idx * entryHeight, flick.contentHeight - flick.height)
    }

    state: !enabled ? "disabled" : mouseArea.containsMouse ? "hovered" : "static"
    states: [State { name: "static" }, State { name: "hovered" }, State { name: "disabled" }]

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        onClicked: base.dropDownTriggered(mouse)
    }

    DropDownInstantiator {
        id: defaultEntries
        model: base.entries === defaultEntries ? base.model : null
        textRole: base.textRole
        modelIsRAWComponents: base.delegateIsComponentLoader
    }

    Component {
        id: loaderDelegate
        Loader {
            id: entryLoader
            readonly property bool marked: base.showing && index === base.keyIndex
            readonly property bool choosable: !!item && item.visible && item.enabled
            x: 1 + base.entryMargin
            width: column.widestEntry
            height: item && item.visible ? item.implicitHeight : 0
            sourceComponent: modelData

            // The mark lies round the entry where entryMargin and entrySpacing leave it room, so
            // that it covers none of an entry that brings no room of its own (a check box's
            // text); else just inside the entry.
            Rectangle {
                readonly property bool outside: base.entryMargin >= 3 && base.entrySpacing >= 6
                objectName: "dropDownEntryMark"
                z: 1
                anchors.fill: parent
                anchors.margins: outside ? -3 : 1
                radius: outside ? 6 : 4
                color: "transparent"
                border.width: 2
                border.color: AppStyle.bluePressed
                visible: entryLoader.marked && !!entryLoader.item
                         && entryLoader.item.marked === undefined
            }
        }
    }

    DropDown {
        id: dropDown
        anchor: base.dropDownAnchor
        triangleHOffset: base.dropDownTriangleHOffset
        implicitWidth: column.width + 2 * base.listBorder
        implicitHeight: Math.max(0, Math.min(base.windowHeight - base.listTop - 1,
                                             column.height + 10 + 2 * base.listBorder))

        Keys.onPressed: {
            if (event.key === Qt.Key_Escape) {
                event.accepted = true
                dropDown.close()
                return
            }
            if (base.keyNavigationEnabled) {
                if (event.key === Qt.Key_Up || event.key === Qt.Key_Down) {
                    event.accepted = true
                    base.keyIndex = base.nextChoosable(base.keyIndex, event.key === Qt.Key_Down ? 1 : -1)
                    base.scrollToIndex(base.keyIndex)
                    return
                }
                if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                     || event.key === Qt.Key_Space) && base.keyIndex >= 0) {
                    event.accepted = true
                    base.entryChosen(base.keyIndex)
                    return
                }
            }
            if (!base.keySearchEnabled || event.text.length === 0)
                return
            var index = base.findStartsWith(event.text)
            if (index >= 0) {
                if (base.keyNavigationEnabled)
                    base.keyIndex = index
                base.scrollToIndex(index)
                event.accepted = true
            }
        }

        Flickable {
            id: flick
            x: base.listBorder
            y: base.listBorder
            width: parent.width - 2 * base.listBorder
            height: parent.height - 2 * base.listBorder
            contentWidth: width
            contentHeight: column.height
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height
            clip: true

            Column {
                id: column
                width: widestEntry + (base.delegateIsComponentLoader ? 2 + 2 * base.entryMargin : 0)
                topPadding: base.delegateIsComponentLoader ? base.entryMargin : 0
                bottomPadding: topPadding
                spacing: base.delegateIsComponentLoader ? base.entrySpacing : 0
                readonly property real widestEntry: {
                    var widest = 0
                    for (var i = 0; i < children.length; ++i) {
                        var child = children[i]
                        if (child.visible && child.implicitWidth > widest)
                            widest = child.implicitWidth
                    }
                    return widest
                }
                Repeater {
                    id: repeater
                    model: base.model
                    delegate: base.delegateIsComponentLoader ? loaderDelegate : base.delegate
                }
            }
        }

        ScrollBar {
            target: flick
            visible: flick.contentHeight > flick.height
        }
    }
}
