import QtQuick 2.15
import QtQuick.Window 2.15
import "../../Utils/FocusNavigation.js" as FocusNavigation

// The keyboard of a screen while no dialog lies over it (every wizard, popup and top popup slot of
// the root window empty): Tab and Shift+Tab move the focus round the screen's controls that take
// it, as a move by keyboard, so that the control shows its focus frame, whatever held the focus
// before (nothing, the window itself, or a control a click focused).
Item {
    id: keys

    property Item screen: null

    readonly property bool dialogShown: {
        var slots = [];
        if (typeof wizardLoader !== "undefined" && wizardLoader)
            slots.push(wizardLoader);
        if (typeof popupLoader !== "undefined" && popupLoader)
            slots.push(popupLoader);
        if (typeof topPopupLoader !== "undefined" && topPopupLoader)
            slots.push(topPopupLoader);
        for (var i = 0; i < slots.length; ++i) {
            if (slots[i].item)
                return true;
        }
        return false;
    }
    readonly property bool owner: !!screen && screen.visible && !dialogShown

    function contains(item) {
        for (var found = item; found; found = found.parent) {
            if (found === screen)
                return true;
        }
        return false;
    }

    // The next (or previous) control of the window's focus chain inside the screen; the chain
    // runs through the whole window, so the walk ends when it comes round.
    function moveFocus(forward) {
        if (FocusNavigation.tabInsideDropDown(screen.Window.activeFocusItem, forward))
            return;
        var focused = FocusNavigation.leaveDropDown(screen.Window.activeFocusItem);
        var from = focused && contains(focused) ? focused : screen;
        var first = null;
        for (var item = from.nextItemInFocusChain(forward); item && item !== from && item !== first;
             item = item.nextItemInFocusChain(forward)) {
            if (item !== screen && contains(item) && !item.activeFocus) {
                FocusNavigation.beginMove();
                item.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason);
                FocusNavigation.endMove();
                return;
            }
            if (first === null)
                first = item;
        }
    }

    Shortcut {
        sequence: "Tab"
        enabled: keys.owner
        onActivated: keys.moveFocus(true)
    }

    Shortcut {
        sequence: "Shift+Tab"
        enabled: keys.owner
        onActivated: keys.moveFocus(false)
    }
}
