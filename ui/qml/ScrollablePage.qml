import QtQuick 2.15
import QtQuick.Window 2.15
import com.nolva 2.9
import "Controls"
import "Styles"
import "Utils/FocusNavigation.js" as FocusNavigation

// The scaffold of every page of the main screen's page slot. A page declares its content as
// children and sets `bodyWidth` and `bodyHeight` to the size that content needs. The page asks for
// that size, capped to the room the main screen's body leaves beside the sidebar and between
// header and status bar, margins counted; the content scrolls inside it. With `hScrollEnabled` or `vScrollEnabled` false the content's
// own implicit size is asked for in that direction and no scroll bar is shown there. With
// `interactive` false the content lies in the page itself, not in the flickable.
// The control with the keyboard focus stays in view wherever the focus goes (Tab, Shift+Tab, the
// arrows, a dialog that gives it back), once the content is laid out. On a page longer than its
// view, Page Up, Page Down, Home and End scroll the page where the control with the focus does
// not take them, and the focus goes with the view, with its frame, to a control in view: the
// nearest to where the focused one was in the window, after Home the first and after End the
// last. A framed control that the view leaves behind (a wheel, the scroll bar) or that goes (a
// deleted row, a hidden link) or that is disabled (Run once its task has started) hands the focus
// and its frame to the nearest control in view, in its tab first, so that no key reaches a control
// the user does not see; unless the page is `locked` while it sends a change, after which the
// control has them back.
Item {
    id: page

    default property alias content: contentHolder.data
    property real bodyWidth: 0
    property real bodyHeight: 0
    property bool hScrollEnabled: true
    property bool vScrollEnabled: true
    property bool interactive: true
    // True while the page sends a change with its controls disabled: a control that showed the
    // focus frame keeps the focus to have it back afterwards (see Utils/FocusFrame.qml).
    property bool locked: false

    readonly property alias flickable: flick
    readonly property alias contentItem: contentHolder
    readonly property alias verticalScrollBar: vBar
    readonly property alias horizontalScrollBar: hBar

    // The root window and the sidebar are reached by name; a page loaded outside a window (a test
    // without the root) gets no cap.
    readonly property var windowItem: typeof mainApplicationWindow !== "undefined" ? mainApplicationWindow : null
    readonly property real sidebarWidth: typeof sidebar !== "undefined" && sidebar ? sidebar.width : 0
    // The main screen's body keeps 20 pixels above, below and right of the page slot, and a
    // 2-pixel divider lies between the sidebar and the slot.
    readonly property real screenBodyMargin: 20
    readonly property real sidebarDividerWidth: 2
    readonly property real maxBodyWidth: windowItem
                                         ? windowItem.width - sidebarWidth - sidebarDividerWidth - screenBodyMargin
                                         : Number.POSITIVE_INFINITY
    readonly property real maxBodyHeight: windowItem
                                          ? windowItem.height - AppStyle.screenHeaderHeight - AppStyle.screenStatusBarHeight
                                            - 2 * screenBodyMargin
                                          : Number.POSITIVE_INFINITY

    implicitWidth: hScrollEnabled ? Math.max(0, Math.min(bodyWidth, maxBodyWidth)) : contentHolder.implicitWidth
    implicitHeight: vScrollEnabled ? Math.max(0, Math.min(bodyHeight, maxBodyHeight)) : contentHolder.implicitHeight

    function checkBodySize() {
        if (bodyHeight <= 0)
            LogUI.warn("Flickable: bodyHeight property is less or equal 0. Can't determine child items height!")
        if (bodyWidth <= 0)
            LogUI.warn("Flickable: bodyWidth property is less or equal 0. Can't determine child items width!")
    }

    Component.onCompleted: checkBodySize()

    // The room a focus frame takes round its control.
    readonly property int focusFrameRoom: 5
    // The focus moved since the last frame: it is shown again once the content is laid out.
    property bool focusMoved: false

    // The view scrolled since the last frame.
    property bool viewMoved: false
    // The control of the page that had the keyboard focus when the page was last laid out: where
    // its centre lay in the content and whether it showed its focus frame.
    property Item keptControl: null
    property point keptPlace: Qt.point(0, 0)
    property bool keptFramed: false

    function focusedItem() {
        var window = page.Window.window
        return window ? window.activeFocusItem : null
    }

    // Whether the item is one the focus falls back to when the control that had it goes: a
    // loader (a tab), a view or the page itself, rather than a control.
    function isFallback(item) {
        return item === page || item === contentHolder || item === flick
                || (item.activeFocusOnTab !== true && (FocusNavigation.isLoader(item) || item.contentItem !== undefined))
    }

    // Whether the item and every item round it are visible, in the page's window.
    function standsInWindow(item) {
        var window = page.Window.window
        for (var up = item; up; up = up.parent) {
            if (!up.visible)
                return false
        }
        return !!window && item.Window.window === window
    }

    // Whether the control lies in view with its frame, so that a key may reach it.
    function inView(item) {
        return FocusNavigation.inViews(item, flick, focusFrameRoom)
    }

    // A control the focus may go to with the view: in view and no text field, which would take
    // the next Home or End itself.
    function followsTheView(item) {
        return !FocusNavigation.isTextField(item) && inView(item)
    }

    function giveFocus(item) {
        FocusNavigation.beginMove()
        item.forceActiveFocus(Qt.TabFocusReason)
        FocusNavigation.endMove()
    }

    function showFocused() {
        var focused = focusedItem()
        if (focused && !isFallback(focused) && FocusNavigation.within(focused, contentHolder))
            FocusNavigation.showInViews(focused, flick, focusFrameRoom)
    }

    // The nearest control in view to `place` (a point of the window): in the innermost loader of
    // the page round `from` first (the tab the focus was in), then in the whole page.
    function nearestInView(from, place) {
        var tops = []
        if (from && FocusNavigation.isLoader(from) && from.item)
            tops.push(from.item)
        var loaders = from ? FocusNavigation.loadersUpTo(from, null) : []
        for (var i = 0; i < loaders.length; ++i) {
            if (FocusNavigation.within(loaders[i], contentHolder) && loaders[i].item)
                tops.push(loaders[i].item)
        }
        tops.push(contentHolder)
        for (var t = 0; t < tops.length; ++t) {
            if (!FocusNavigation.standsIn(tops[t], null))
                continue
            var found = FocusNavigation.nearestControl(tops[t], place, inView)
            if (found)
                return found
        }
        return null
    }

    // The control that Tab reached for the focused `item`: the item, or the control round it
    // whose part has the focus (the field of a text box, the mouse area of a radio button), which
    // holds its frame.
    function controlOf(item) {
        for (var up = item; up && up !== contentHolder; up = up.parent) {
            if (up.activeFocusOnTab === true)
                return up
        }
        return item
    }

    // Remembers the control of `focused` when it is a control of the page that stands; `marked`:
    // counts it as framed when it would show its frame (see FocusNavigation.frameShown) or the
    // keys are moving the focus to it now, before its frame has followed.
    function keep(focused, marked) {
        if (!focused || isFallback(focused) || !FocusNavigation.within(focused, contentHolder)
                || !standsInWindow(focused))
            return false
        var control = controlOf(focused)
        keptControl = control
        keptPlace = control.mapToItem(contentHolder, control.width / 2, control.height / 2)
        keptFramed = FocusNavigation.frameShown(control, marked) || (marked && FocusNavigation.moving)
        return true
    }

    // Whether the remembered control, which showed its frame, can no longer have the focus, which
    // is now on `focused`: it was disabled (Run once its task has started) and the focus fell back
    // to a scope round it (its tab, the page), nothing else taking it meanwhile; or it went (a
    // deleted row, a hidden link) and the focus fell back to the tab or the page.
    function keptControlLost(focused) {
        if (!keptFramed)
            return false
        if (keptControl && standsInWindow(keptControl)) {
            return keptControl !== controlOf(focused) && !keptControl.enabled
                    && FocusNavigation.within(keptControl, focused)
        }
        return isFallback(focused) || !standsInWindow(focused)
    }

    // The one place that decides where the focus goes when the page's control cannot keep it.
    // Once the content is laid out: remembers the focused control of the page; where the framed
    // control has gone, was disabled or the view has left it behind, hands the focus and its frame
    // to the nearest control in view, in its tab first. Nothing moves while the page is locked
    // (a disabled control has the focus back once it is unlocked, see Utils/FocusFrame.qml). A
    // control of the page whose drop-down is open stays remembered: the entry chosen may delete
    // it (a schedule row's Delete).
    function keepFocusInView() {
        var moved = viewMoved
        viewMoved = false
        var focused = focusedItem()
        if (!focused || !FocusNavigation.within(focused, page)) {
            if (focused && !FocusNavigation.dropDownHolding(focused)) {
                keptControl = null
                keptFramed = false
            }
            return
        }
        var target = null
        if (!page.locked && keptControlLost(focused)) {
            var place = contentHolder.mapToItem(null, keptPlace.x, keptPlace.y)
            keptFramed = false
            keptControl = null
            target = nearestInView(focused, place)
        } else if (!isFallback(focused) && standsInWindow(focused)) {
            var control = controlOf(focused)
            if (moved && !page.locked && control.enabled && FocusNavigation.frameShown(control, false)
                    && !inView(control))
                target = nearestInView(focused, control.mapToItem(null, control.width / 2, control.height / 2))
            if (!target || target === control) {
                keep(focused, false)
                return
            }
        }
        if (target)
            giveFocus(target)
    }

    // Page Up, Page Down, Home or End on `from`, the control that has the focus, at `place` in
    // the window before the view scrolled: the focus goes with the view.
    function followView(key, from, place, scrolled) {
        var target = null
        if (key === Qt.Key_Home || (key === Qt.Key_PageUp && !scrolled))
            target = FocusNavigation.firstControl(contentHolder, followsTheView)
        else if (key === Qt.Key_End || (key === Qt.Key_PageDown && !scrolled))
            target = FocusNavigation.lastControl(contentHolder, followsTheView)
        else
            target = FocusNavigation.nearestControl(contentHolder, place, followsTheView)
        if (target && target !== from)
            giveFocus(target)
    }

    Connections {
        target: page.Window.window
        ignoreUnknownSignals: true
        function onActiveFocusItemChanged() {
            // At once: the control may go before the next frame (a row that its menu deletes).
            page.keep(page.focusedItem(), true)
            page.showFocused()
            page.focusMoved = true
        }
        function onAfterAnimating() {
            if (page.focusMoved) {
                page.focusMoved = false
                page.showFocused()
            }
            page.keepFocusInView()
        }
    }

    Connections {
        target: flick
        function onContentYChanged() { page.viewMoved = true }
    }

    Keys.onPressed: {
        var modifiers = Qt.ShiftModifier | Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier
        if (!flick.interactive || !page.vScrollEnabled || (event.modifiers & modifiers) !== 0)
            return
        if (event.key !== Qt.Key_PageUp && event.key !== Qt.Key_PageDown && event.key !== Qt.Key_Home
                && event.key !== Qt.Key_End)
            return
        var focused = focusedItem()
        var from = focused && !isFallback(focused) && FocusNavigation.within(focused, contentHolder)
                   && standsInWindow(focused) ? focused : null
        var place = from ? from.mapToItem(null, from.width / 2, from.height / 2) : Qt.point(0, 0)
        var before = flick.contentY
        event.accepted = FocusNavigation.scrollByKey(flick, event.key, 40)
        if (from && flick.contentHeight > flick.height)
            followView(event.key, from, place, flick.contentY !== before)
    }

    Flickable {
        id: flick

        anchors.fill: parent
        clip: true
        interactive: page.interactive
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: page.hScrollEnabled ? page.bodyWidth : width
        contentHeight: page.vScrollEnabled ? page.bodyHeight : height
        flickableDirection: page.hScrollEnabled && page.vScrollEnabled ? Flickable.HorizontalAndVerticalFlick
                                                                       : page.hScrollEnabled ? Flickable.HorizontalFlick
                                                                                             : Flickable.VerticalFlick
    }

    Item {
        id: contentHolder

        parent: page.interactive ? flick.contentItem : page
        width: page.hScrollEnabled ? Math.max(page.bodyWidth, flick.width) : page.width
        height: page.vScrollEnabled ? Math.max(page.bodyHeight, flick.height) : page.height
        implicitWidth: childrenRect.x + childrenRect.width
        implicitHeight: childrenRect.y + childrenRect.height
    }

    // Both bars lie outside the content, centred in the 20-pixel margin beside it.
    ScrollBar {
        id: vBar

        target: flick
        verticalOrientation: true
        visible: page.vScrollEnabled && flick.interactive && page.bodyHeight > flick.height
        x: flick.x + flick.width - sliderWidth + (20 + sliderWidth) / 2
    }

    ScrollBar {
        id: hBar

        target: flick
        verticalOrientation: false
        visible: page.hScrollEnabled && flick.interactive && page.bodyWidth > flick.width
        y: flick.y + flick.height - sliderWidth + (20 + sliderWidth) / 2
    }
}
