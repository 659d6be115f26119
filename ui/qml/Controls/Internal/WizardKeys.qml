import QtQuick 2.15
import QtQuick.Window 2.15
import "../../Utils/FocusNavigation.js" as FocusNavigation

// The keyboard of a wizard. While the wizard is the top-most dialog among the root window's
// slots (wizard, popup, top popup) it holds the keyboard focus, and Tab and Shift+Tab move the
// focus round the wizard's own enabled controls, never to the screen beneath. keyPressed(event)
// takes the keys that the focused control leaves to the wizard: Return and Enter press the
// current page's primary (right) button while it is shown and enabled (in a text field they are
// the field's: its accepted signal), except on a confirmation that loses data (a page with a
// destructiveButton), where they do what its "Cancel" does: act as the close button. Escape acts
// as the close button while that is shown.
Item {
    id: keys

    property Item wizard: null
    // The root window's slot that holds the wizard (null outside the slots); set on completion.
    property Item slot: null

    readonly property var slotsBottomUp: {
        var found = [];
        if (typeof wizardLoader !== "undefined" && wizardLoader)
            found.push(wizardLoader);
        if (typeof popupLoader !== "undefined" && popupLoader)
            found.push(popupLoader);
        if (typeof topPopupLoader !== "undefined" && topPopupLoader)
            found.push(topPopupLoader);
        return found;
    }
    readonly property bool owner: {
        if (!wizard || !wizard.visible)
            return false;
        var index = slotsBottomUp.indexOf(slot);
        if (index < 0)
            return true;
        for (var i = index + 1; i < slotsBottomUp.length; ++i) {
            if (slotsBottomUp[i].item)
                return false;
        }
        return true;
    }

    function contains(item) {
        for (var found = item; found; found = found.parent) {
            if (found === wizard)
                return true;
        }
        return false;
    }

    function takeFocus() {
        if (owner && !contains(wizard.Window.activeFocusItem))
            wizard.forceActiveFocus();
    }

    // The next (or previous) control of the focus chain inside the wizard, from the focused one;
    // the chain runs through the whole window, so the walk ends when it comes round.
    function moveFocus(forward) {
        var focused = FocusNavigation.leaveDropDown(wizard.Window.activeFocusItem);
        if (focused && !contains(focused))
            return;
        var from = focused ? focused : wizard;
        var first = null;
        for (var item = from.nextItemInFocusChain(forward); item && item !== from && item !== first;
             item = item.nextItemInFocusChain(forward)) {
            // A focus scope holding the focus (a check box round its mouse area) is passed.
            if (item !== wizard && contains(item) && !item.activeFocus) {
                FocusNavigation.beginMove();
                item.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason);
                FocusNavigation.endMove();
                return;
            }
            if (first === null)
                first = item;
        }
    }

    // A control of a page the stack has left keeps the focus while hidden; the wizard takes it
    // back, so that keys never reach a page that is not shown. The focus is taken from the
    // outermost hidden holder (a text field, not the text input inside it), so that the control
    // gets it whole again when its page shows and gives it the focus.
    function releaseHiddenFocus() {
        var focused = wizard ? wizard.Window.activeFocusItem : null;
        if (!focused || !contains(focused) || focused.visible)
            return;
        var holder = null;
        for (var item = focused; item && item !== wizard; item = item.parent) {
            if (item.focus && !item.visible)
                holder = item;
        }
        if (holder)
            holder.focus = false;
        takeFocus();
    }

    function primaryButton() {
        var page = wizard.currentPage;
        var button = page && page.rightButton ? page.rightButton : null;
        return button && button.visible && button.enabled ? button : null;
    }

    function keyPressed(event) {
        if (!owner || event.isAutoRepeat)
            return;
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            var focused = wizard.Window.activeFocusItem;
            if (focused && focused.cursorPosition !== undefined)
                return;
            var page = wizard.currentPage;
            if (page && page.destructiveButton) {
                event.accepted = true;
                if (wizard.closeButtonVisible)
                    wizard.handleCloseRequest(false);
                return;
            }
            var button = primaryButton();
            if (button) {
                event.accepted = true;
                button.clicked();
            }
        } else if (event.key === Qt.Key_Escape && wizard.closeButtonVisible) {
            event.accepted = true;
            wizard.handleCloseRequest(false);
        }
    }

    onOwnerChanged: takeFocus()
    Connections {
        target: keys.wizard
        function onCurrentPageChanged() { Qt.callLater(keys.releaseHiddenFocus); }
    }
    Component.onCompleted: {
        slot = wizard ? wizard.holdingSlot() : null;
        takeFocus();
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
