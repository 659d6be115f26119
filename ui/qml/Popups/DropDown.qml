import QtQuick 2.9
import QtQuick.Window 2.2
import "../Styles"

// A balloon that floats over the whole window, pointing at the control that opened it. open()
// moves it to the window's root item; an outside click, a resize of the root, a change of the
// anchor or a new source in one of the root window's slots closes it.
//
// anchor is an item corner or edge (Item.TopLeft ... Item.BottomRight). The drop-down's own box
// is placed against the caller by the anchor; the balloon is drawn just outside that box: below
// it for the bottom anchors, above it for the top anchors, in it otherwise.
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

    default property alias content: balloon.content

    readonly property bool leftAnchor: anchor === Item.Left || anchor === Item.TopLeft
                                       || anchor === Item.BottomLeft
    readonly property bool rightAnchor: anchor === Item.Right || anchor === Item.TopRight
                                        || anchor === Item.BottomRight
    readonly property bool topAnchor: anchor === Item.Top || anchor === Item.TopLeft
                                      || anchor === Item.TopRight
    readonly property bool bottomAnchor: anchor === Item.Bottom || anchor === Item.BottomLeft
                                         || anchor === Item.BottomRight
    property Item rootItem: null

    closeOnResize: true
    width: implicitWidth
    height: implicitHeight
    z: 1000
    visible: balloon.opacity > 0
    state: showing ? "open" : "closed"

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

        var origin = caller.mapToItem(rootItem, 0, 0)
        var callerLeft = origin.x, callerTop = origin.y
        var callerRight = callerLeft + caller.width, callerBottom = callerTop + caller.height
        var newX = 0, newY = 0
        if (leftAnchor)
            newX = callerLeft
        else if (rightAnchor)
            newX = callerRight - width
        else if (anchor === Item.Center)
            newX = callerLeft + caller.width / 2 - width / 2
        if (topAnchor)
            newY = callerTop
        else if (anchor === Item.Center)
            newY = callerTop + caller.height / 2 - height / 2
        else if (bottomAnchor)
            newY = callerBottom - height

        if (anchor === Item.Bottom || anchor === Item.Top) {
            newX = callerLeft + caller.width / 2 - width / 2
        } else if (anchor === Item.Left) {
            newX = callerRight
            newY = callerTop + caller.height / 2 - height / 2
        }

        newX += offsetX
        newY += offsetY
        // Keep the balloon inside the root, 16 pixels from its bottom and right edges.
        var balloonBottom = newY + balloonY() + height
        if (balloonBottom > rootItem.height)
            newY -= balloonBottom - (rootItem.height - 16)
        if (newX + width > rootItem.width)
            newX = rootItem.width - 16 - width
        x = newX
        y = newY

        savedCaller = caller
        savedOffsetX = offsetX
        savedOffsetY = offsetY
        showing = true
        forceActiveFocus()
        opened()
    }

    function balloonY() {
        if (bottomAnchor)
            return height
        if (topAnchor)
            return -height
        return 0
    }

    onAnchorChanged: if (showing) close()
    onImplicitWidthChanged: reopen()
    onImplicitHeightChanged: reopen()

    function reopen() {
        if (showing && restorePositionAfterResizeContents && savedCaller)
            Qt.callLater(function() {
                if (showing && savedCaller)
                    open(savedCaller, savedOffsetX, savedOffsetY)
            })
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

    states: [
        State {
            name: "open"
            PropertyChanges { target: balloon; opacity: 1; width: dropDown.width; height: dropDown.height }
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
            ParallelAnimation {
                NumberAnimation { target: balloon; property: "opacity"; duration: 300; easing.type: Easing.InOutQuad }
                NumberAnimation { target: balloon; property: "width"; duration: 150; easing.type: Easing.InOutQuad }
                NumberAnimation { target: balloon; property: "height"; duration: 300; easing.type: Easing.InOutQuad }
            }
        },
        Transition {
            to: "closed"
            enabled: dropDown.animationEnabled
            ParallelAnimation {
                NumberAnimation { target: balloon; property: "opacity"; duration: 300; easing.type: Easing.InOutQuad }
                SequentialAnimation {
                    PauseAnimation { duration: 150 }
                    NumberAnimation { target: balloon; property: "width"; duration: 150; easing.type: Easing.InOutQuad }
                }
                NumberAnimation { target: balloon; property: "height"; duration: 300; easing.type: Easing.InOutQuad }
            }
        }
    ]
}
