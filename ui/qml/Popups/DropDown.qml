import QtQuick 2.9
import QtQuick.Window 2.2
import "../Styles"

// A balloon that floats over the whole window, pointing at the control that opened it. open()
// moves it to the window's root item; an outside click, a resize of the root, a change of the
// anchor or a new source in one of the root window's slots closes it.
//
// anchor is an item corner or edge (Item.TopLeft ... Item.BottomRight). The drop-down's own box
// is placed against the caller by the anchor; the balloon is drawn just outside that box: below
// it for the bottom anchors, above it for the top anchors, in it otherwise. While it shows, it is
// placed again in the same turn as its size, its anchor or its caller's geometry changes, so that
// no frame draws it sized for other contents than the place it has.
PopupBase {
    id: dropDown

    property bool restorePositionAfterResizeContents: true
    property bool closeAfterWizardSourceChanged: true
    property bool closeAfterPopupSourceChanged: true
    property bool closeAfterTopPopupSourceChanged: true
    property Item savedCaller: null
    property real savedOffsetX: 0
    property real savedOffsetY: 0
    property int anchor: Item.TopRight
    readonly property alias internalView: balloon
    property alias triangleHOffset: balloon.triangleHOffset
    property bool animationEnabled: false
    // For a drop-down opened from another one: an outside press closes it and goes on to what lies
    // beneath, so the drop-down below closes in turn or its entry under the mouse takes the click.
    property bool passOutsidePress: false
    // Off for a drop-down whose anchor follows its size: it is then placed again, not closed.
    property bool closeOnAnchorChange: true

    default property alias content: balloon.content

    readonly property bool leftAnchor: isLeft(anchor)
    readonly property bool rightAnchor: isRight(anchor)
    readonly property bool topAnchor: isTop(anchor)
    readonly property bool bottomAnchor: isBottom(anchor)
    property Item rootItem: null

    closeOnResize: true
    width: implicitWidth
    height: implicitHeight
    z: 1000
    visible: balloon.opacity > 0
    state: showing ? "open" : "closed"

    // From the anchor itself: place() runs in the anchor's change signal, before the properties
    // derived from it need have followed.
    function isLeft(a) {
        return a === Item.Left || a === Item.TopLeft || a === Item.BottomLeft
    }
    function isRight(a) {
        return a === Item.Right || a === Item.TopRight || a === Item.BottomRight
    }
    function isTop(a) {
        return a === Item.Top || a === Item.TopLeft || a === Item.TopRight
    }
    function isBottom(a) {
        return a === Item.Bottom || a === Item.BottomLeft || a === Item.BottomRight
    }

    function topmostItem(item) {
        var found = item
        while (found && found.parent)
            found = found.parent
        return found
    }

    function open(caller, offsetX, offsetY) {
        if (!caller)
            return
        offsetX = offsetX || 0
        offsetY = offsetY || 0
        if (!showing && caller.Window.activeFocusItem)
            previousFocusItem = caller.Window.activeFocusItem
        rootItem = topmostItem(caller)
        if (parent !== rootItem)
            parent = rootItem
        savedCaller = caller
        savedOffsetX = offsetX
        savedOffsetY = offsetY
        place()
        showing = true
        forceActiveFocus()
        opened()
    }

    // Places the box against the saved caller by the anchor and the saved offsets, inside the root.
    function place() {
        var caller = savedCaller
        if (!caller || !rootItem)
            return
        // The caller's box as the root sees it, also for a turned caller (the device menu's
        // arrow is an image turned a quarter).
        var box = caller.mapToItem(rootItem, 0, 0, caller.width, caller.height)
        var callerLeft = box.x, callerTop = box.y
        var callerRight = callerLeft + box.width, callerBottom = callerTop + box.height
        var newX = 0, newY = 0
        if (isLeft(anchor))
            newX = callerLeft
        else if (isRight(anchor))
            newX = callerRight - width
        else if (anchor === Item.Center)
            newX = callerLeft + box.width / 2 - width / 2
        if (isTop(anchor))
            newY = callerTop
        else if (anchor === Item.Center)
            newY = callerTop + box.height / 2 - height / 2
        else if (isBottom(anchor))
            newY = callerBottom - height

        if (anchor === Item.Bottom || anchor === Item.Top) {
            newX = callerLeft + box.width / 2 - width / 2
        } else if (anchor === Item.Left) {
            newX = callerRight
            newY = callerTop + box.height / 2 - height / 2
        }

        newX += savedOffsetX
        newY += savedOffsetY
        // Keep the balloon inside the root, 16 pixels from its bottom and right edges, and never
        // past its left edge.
        var balloonBottom = newY + balloonY() + height
        if (balloonBottom > rootItem.height)
            newY -= balloonBottom - (rootItem.height - 16)
        if (newX + width > rootItem.width)
            newX = rootItem.width - 16 - width
        x = Math.max(0, newX)
        y = newY
    }

    function balloonY() {
        if (isBottom(anchor))
            return height
        if (isTop(anchor))
            return -height
        return 0
    }

    onAnchorChanged: {
        if (!showing)
            return
        if (closeOnAnchorChange)
            close()
        else
            place()
    }
    onWidthChanged: reopen()
    onHeightChanged: reopen()

    function reopen() {
        if (showing && restorePositionAfterResizeContents)
            place()
    }

    Connections {
        target: dropDown.showing && dropDown.restorePositionAfterResizeContents
                ? dropDown.savedCaller : null
        function onXChanged() { dropDown.place() }
        function onYChanged() { dropDown.place() }
        function onWidthChanged() { dropDown.place() }
        function onHeightChanged() { dropDown.place() }
    }

    Connections {
        target: dropDown.showing ? dropDown.rootItem : null
        function onWidthChanged() { if (dropDown.closeOnResize) dropDown.close() }
        function onHeightChanged() { if (dropDown.closeOnResize) dropDown.close() }
    }
    Connections {
        target: dropDown.showing && dropDown.closeAfterWizardSourceChanged
                && typeof wizardLoader !== "undefined" ? wizardLoader : null
        ignoreUnknownSignals: true
        function onSourceChanged() { dropDown.close() }
        function onSourceComponentChanged() { dropDown.close() }
    }
    Connections {
        target: dropDown.showing && dropDown.closeAfterPopupSourceChanged
                && typeof popupLoader !== "undefined" ? popupLoader : null
        ignoreUnknownSignals: true
        function onSourceChanged() { dropDown.close() }
        function onSourceComponentChanged() { dropDown.close() }
    }
    Connections {
        target: dropDown.showing && dropDown.closeAfterTopPopupSourceChanged
                && typeof topPopupLoader !== "undefined" ? topPopupLoader : null
        ignoreUnknownSignals: true
        function onSourceChanged() { dropDown.close() }
        function onSourceComponentChanged() { dropDown.close() }
    }

    // Catches clicks and wheel turns outside the balloon, over the whole root.
    MouseArea {
        id: outsideArea
        enabled: dropDown.showing
        x: -dropDown.x
        y: -dropDown.y
        width: dropDown.rootItem ? dropDown.rootItem.width : 0
        height: dropDown.rootItem ? dropDown.rootItem.height : 0
        acceptedButtons: Qt.AllButtons
        onPressed: {
            dropDown.close()
            if (dropDown.passOutsidePress)
                mouse.accepted = false
        }
        onWheel: wheel.accepted = true
    }

    PopupView {
        id: balloon
        y: dropDown.balloonY()
        width: dropDown.width
        height: dropDown.height
        triangleBottomLeftAligned: dropDown.anchor === Item.BottomLeft
        triangleBottomCenterAligned: dropDown.anchor === Item.Bottom
        triangleBottomRightAligned: dropDown.anchor === Item.BottomRight
        triangleCenterLeftAligned: dropDown.anchor === Item.Left
        opacity: 0
    }

    // The balloon keeps the box's size in every state: a transition would hold the size it had as
    // it began while entries come or go, so only the opacity changes between open and closed.
    states: [
        State {
            name: "open"
            PropertyChanges { target: balloon; opacity: 1 }
        },
        State {
            name: "closed"
            PropertyChanges { target: balloon; opacity: 0 }
        }
    ]
    transitions: [
        Transition {
            to: "open"
            enabled: dropDown.animationEnabled
            NumberAnimation { target: balloon; property: "opacity"; duration: 300; easing.type: Easing.InOutQuad }
        },
        Transition {
            to: "closed"
            enabled: dropDown.animationEnabled
            NumberAnimation { target: balloon; property: "opacity"; duration: 300; easing.type: Easing.InOutQuad }
        }
    ]
}
