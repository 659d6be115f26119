import QtQuick 2.9
import QtQuick.Window 2.15
import "../Styles"
import "FocusNavigation.js" as FocusNavigation

// The frame that shows which control has the keyboard focus: a 2-pixel ring 3 pixels outside
// the target, shown while focusOwner holds the active focus (or, where the focused item is out of
// reach, as in a style's delegate, while `active` is bound true) and got it from the keyboard
// (see FocusNavigation.js). An owner that loses the active focus but keeps the focus of its scope
// (its window went inactive behind a file dialog, it or a parent was disabled while a change is
// sent, a dialog took the keyboard into another scope) and gets it back shows the frame again as
// it had, since nothing else took the focus meanwhile. A control of a page that becomes disabled
// while it shows the frame (Run once its task has started) hands the focus, with the frame, to
// the nearest enabled control of its tab or page, so that the focus never falls out of the page;
// unless the page is locked while a change is sent (the page's `locked`), after which the control
// has them back. The page is the one in the page slot that the root window names (`pageSlot`).
Rectangle {
    id: frame

    objectName: "focusFrame"

    property Item target: parent
    property Item focusOwner: target
    property bool active: focusOwner !== null && focusOwner.activeFocus
    property bool byKeyboard: false
    // The owner lost the active focus keeping the focus of its scope.
    property bool held: false

    x: target === parent ? -3 : target.x - 3
    y: target === parent ? -3 : target.y - 3
    width: target.width + 6
    height: target.height + 6
    radius: 3
    color: "transparent"
    border.width: 2
    border.color: AppStyle.bluePressed
    visible: active && byKeyboard

    // Hands the focus of a disabled owner that held it to the nearest enabled control of the
    // innermost loader round it (a tab) or else of the page, unless something else took the
    // focus meanwhile.
    function passOn() {
        var owner = focusOwner
        if (!owner || !held || !byKeyboard || owner.enabled || !owner.Window.window)
            return
        var window = owner.Window.window
        var focused = window.activeFocusItem
        if (focused && !FocusNavigation.within(owner, focused))
            return
        var pageSlot = window.pageSlot ? window.pageSlot : null
        var scopes = FocusNavigation.loadersUpTo(owner, pageSlot)
        if (!pageSlot || scopes.length === 0 || !pageSlot.item || pageSlot.item.locked)
            return
        var place = owner.mapToItem(null, owner.width / 2, owner.height / 2)
        for (var i = 0; i < scopes.length; ++i) {
            var top = scopes[i].item
            var next = top && FocusNavigation.standsIn(top, null) ? FocusNavigation.nearestControl(top, place)
                                                                 : null
            if (next) {
                FocusNavigation.beginMove()
                next.forceActiveFocus(Qt.TabFocusReason)
                FocusNavigation.endMove()
                return
            }
        }
    }

    onActiveChanged: {
        if (active) {
            byKeyboard = FocusNavigation.moving
                    || ((FocusNavigation.restoring || held) && byKeyboard)
        }
        held = !active && focusOwner !== null && focusOwner.focus
        // Once the change that disabled the owner is complete.
        if (held && byKeyboard && !focusOwner.enabled)
            Qt.callLater(function () { frame.passOn() })
    }
}
