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
// arrows, a dialog that gives it back), once the content is laid out; Page Up, Page Down, Home and
// End scroll the page where the control with the focus does not take them.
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

    function showFocused() {
        var window = page.Window.window
        var focused = window ? window.activeFocusItem : null
        if (focused && focused !== contentHolder && FocusNavigation.within(focused, contentHolder))
            FocusNavigation.showInViews(focused, flick, focusFrameRoom)
    }

    Connections {
        target: page.Window.window
        ignoreUnknownSignals: true
        function onActiveFocusItemChanged() {
            page.showFocused()
            page.focusMoved = true
        }
        function onAfterAnimating() {
            if (!page.focusMoved)
                return
            page.focusMoved = false
            page.showFocused()
        }
    }

    Keys.onPressed: {
        var modifiers = Qt.ShiftModifier | Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier
        if (!flick.interactive || !page.vScrollEnabled || (event.modifiers & modifiers) !== 0)
            return
        if (event.key === Qt.Key_PageUp || event.key === Qt.Key_PageDown || event.key === Qt.Key_Home
                || event.key === Qt.Key_End)
            event.accepted = FocusNavigation.scrollByKey(flick, event.key, 40)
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
