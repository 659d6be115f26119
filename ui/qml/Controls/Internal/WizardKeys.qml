import QtQuick 2.15
import QtQuick.Window 2.15
import "../../Utils/FocusNavigation.js" as FocusNavigation

// The keyboard of a wizard. While the wizard is the top-most dialog among the root window's
// slots (wizard, popup, top popup) it holds the keyboard focus, and Tab and Shift+Tab move the
// focus round the wizard's own enabled controls, never to the screen beneath. A focused button
// takes Space, Return and Enter itself. keyPressed(event) takes the keys that the focused control
// leaves to the wizard: Return and Enter press the current page's primary (right) button while it
// is shown and enabled (in a text field they are the field's: its accepted signal), except on a
// confirmation that loses data (a page with a destructiveButton), where they do what its "Cancel"
// does: act as the close button. Such a confirmation shows with the focus, and its frame, on its
// other button, the one that keeps the data, so that Return does what the frame shows. Escape
// acts as the close button while that is shown; a notice without one whose only way out is one
// button takes Escape as that button, while it is enabled. While it holds the keyboard, a control
// behind it that the program focuses (a page rebuilt under a notice) gives the focus straight
// back, and becomes the control that gets the focus when the wizard closes (the slot's
// SlotFocus).
Item {
    id: keys

    property Item wizard: null
    // The root window's slot that holds the wizard (null outside the slots); set on completion.
    property Item slot: null
    // True while guardFocus gives the focus back, whose own focus changes it leaves alone.
    property bool guarding: false
    // The last page whose keeping button took the focus (see focusKeepingButton).
    property Item keepingShown: null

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

    // The slot's keeper of the control to give the focus back to, or null outside the slots. The
    // wizard may take the focus before its completion has set `slot`.
    function slotFocus() {
        var holder = slot ? slot : (wizard ? wizard.holdingSlot() : null);
        return holder && holder.focusReturn !== undefined ? holder.focusReturn : null;
    }

    // Whether the item belongs to the wizard: inside it, or in a drop-down opened from it.
    function holds(item) {
        if (contains(item))
            return true;
        var dropDown = FocusNavigation.dropDownHolding(item);
        return dropDown !== null && contains(dropDown.savedCaller);
    }

    function takeFocus() {
        if (!owner)
            return;
        var focused = wizard.Window.activeFocusItem;
        if (contains(focused))
            return;
        if (slotFocus())
            slotFocus().noteOpener(focused, false);
        wizard.forceActiveFocus();
    }

    // Whether the item lies in a slot above the wizard's: a dialog there is taking the keyboard
    // before its slot reports it.
    function inSlotAbove(item) {
        var index = slotsBottomUp.indexOf(slot);
        for (var i = index < 0 ? slotsBottomUp.length : index + 1; i < slotsBottomUp.length; ++i) {
            if (FocusNavigation.within(item, slotsBottomUp[i]))
                return true;
        }
        return false;
    }

    // The focus moved while the wizard holds the keyboard: a control behind it that took the focus
    // gives it back (a drop-down behind closes first, and gives it to its control).
    function guardFocus() {
        if (!owner || guarding)
            return;
        var focused = wizard.Window.activeFocusItem;
        if (!focused || holds(focused) || inSlotAbove(focused))
            return;
        guarding = true;
        var dropDown = FocusNavigation.dropDownHolding(focused);
        if (slotFocus())
            slotFocus().noteOpener(focused, true);
        if (dropDown)
            dropDown.close();
        if (!contains(wizard.Window.activeFocusItem))
            wizard.forceActiveFocus();
        guarding = false;
    }

    // The next (or previous) control of the focus chain inside the wizard, from the focused one;
    // the chain runs through the whole window, so the walk ends when it comes round.
    function moveFocus(forward) {
        if (FocusNavigation.tabInsideDropDown(wizard.Window.activeFocusItem, forward))
            return;
        var focused = FocusNavigation.leaveDropDown(wizard.Window.activeFocusItem);
        var from = focused && contains(focused) ? focused : wizard;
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

    // The footer buttons of the current page that are shown; a footer check box is no way out.
    function shownButtons() {
        var page = wizard.currentPage;
        if (!page)
            return [];
        return [page.leftButton, page.rightButton].filter(function (button) {
            return button && button.visible && button.checked === undefined;
        });
    }

    // The one button that is the only way out of a notice without a close button, while it is
    // enabled; else null.
    function soleWayOut() {
        if (wizard.closeButtonVisible)
            return null;
        var buttons = shownButtons();
        return buttons.length === 1 && buttons[0].enabled ? buttons[0] : null;
    }

    // A confirmation that loses data takes the focus, with its frame, onto the button that keeps
    // the data when its page first shows while the wizard holds the keyboard.
    function focusKeepingButton() {
        var page = wizard ? wizard.currentPage : null;
        if (!owner || !page || !page.destructiveButton || page === keepingShown)
            return;
        keepingShown = page;
        var keeping = shownButtons().filter(function (button) {
            return button !== page.destructiveButton && button.enabled;
        });
        if (keeping.length !== 1 || keeping[0].activeFocus)
            return;
        FocusNavigation.beginMove();
        keeping[0].forceActiveFocus(Qt.TabFocusReason);
        FocusNavigation.endMove();
    }

    function primaryButton() {
        var page = wizard.currentPage;
        var button = page && page.rightButton ? page.rightButton : null;
        return button && button.visible && button.enabled ? button : null;
    }

    // The wizard is answered by a key: the control that gets the focus back shows its frame.
    function noteKeys() {
        if (slotFocus())
            slotFocus().noteKeys();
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
                if (wizard.closeButtonVisible) {
                    noteKeys();
                    wizard.handleCloseRequest(false);
                }
                return;
            }
            var button = primaryButton();
            if (button) {
                event.accepted = true;
                noteKeys();
                button.clicked();
            }
        } else if (event.key === Qt.Key_Escape) {
            var only = soleWayOut();
            if (!wizard.closeButtonVisible && !only)
                return;
            event.accepted = true;
            noteKeys();
            if (only)
                only.clicked();
            else
                wizard.handleCloseRequest(false);
        }
    }

    onOwnerChanged: {
        takeFocus();
        Qt.callLater(keys.focusKeepingButton);
    }
    Connections {
        target: keys.owner && keys.wizard ? keys.wizard.Window.window : null
        function onActiveFocusItemChanged() { keys.guardFocus(); }
    }
    Connections {
        target: keys.wizard
        function onCurrentPageChanged() {
            Qt.callLater(keys.releaseHiddenFocus);
            Qt.callLater(keys.focusKeepingButton);
        }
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
