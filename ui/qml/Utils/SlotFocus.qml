import QtQuick 2.15
import QtQuick.Window 2.15
import "FocusNavigation.js" as FocusNavigation

// Where the keyboard focus goes back when the dialog of one of the root window's slots closes:
// to the control that had the focus when the dialog took it (or that the program focused behind
// the dialog while it showed), with its focus frame when that showed; when that control is gone
// or hidden, to the control nearest to the place it had, in the innermost of its loaders (a tab,
// the page slot, the screen slot) that still stands. Declared beside its slot in the root window,
// so that it outlives the dialogs it serves (a dialog's own handlers no longer run once its slot
// unloads it). GUI thread only.
QtObject {
    id: keeper

    property Item slot: null
    // The root window's page and screen slots, the scopes of last resort.
    property Item pageSlot: null
    property Item screenSlot: null
    property Item opener: null
    property bool framed: false
    property point place: Qt.point(0, 0)
    property Item innerScope: null
    property Item pageScope: null
    property Item screenScope: null
    // Names the control that stands for the opener once the dialog has closed (see follow()).
    property var successor: null
    property Item successorPage: null

    // Whether the item is the window's root side of the slot (where the focus lands when the item
    // holding it leaves the window), or no item at all.
    function nowhere(item) {
        return !item || (slot !== null && FocusNavigation.within(slot, item));
    }

    // Whether the item shows its focus frame; `marked`: or would show it, having got the focus
    // by keys, when it has the focus again (a control whose drop-down is open).
    function frameShown(item, marked) {
        return FocusNavigation.frameShown(item, marked);
    }

    // Remembers `item` as the control to give the focus back to. A control of an open drop-down
    // stands for the control that opened the drop-down. `replace` false keeps a control already
    // remembered; a control that replaces one that showed its frame shows it too on return, as
    // the user who had it was working by keys.
    function noteOpener(item, replace) {
        var byKeys = FocusNavigation.moving;
        var dropDown = FocusNavigation.dropDownHolding(item);
        if (dropDown)
            item = dropDown.previousFocusItem ? dropDown.previousFocusItem : dropDown.savedCaller;
        if (nowhere(item) || (slot && slot.item && FocusNavigation.within(item, slot.item)))
            return;
        if (!replace && opener)
            return;
        framed = byKeys || frameShown(item, dropDown !== null) || (opener !== null && framed);
        if (item !== opener) {
            successor = null;
            successorPage = null;
        }
        opener = item;
        place = item.mapToItem(null, item.width / 2, item.height / 2);
        var loaders = FocusNavigation.loadersUpTo(item, null);
        innerScope = loaders.length > 0 ? loaders[0] : null;
        pageScope = pageSlot && loaders.indexOf(pageSlot) >= 0 ? pageSlot : null;
        screenScope = screenSlot && loaders.indexOf(screenSlot) >= 0 ? screenSlot : null;
    }

    // Called by the opener's side once the dialog shows, where what the dialog does may move what
    // the opener stands for (a job that a Save lists anew, in another row, while the opener's row
    // may show another job): when the dialog closes, the focus goes to the control that finder()
    // answers while `page` still stands, before the opener.
    function follow(page, finder) {
        successorPage = page;
        successor = finder;
    }

    // The user answers the dialog by keys: the control that gets the focus back shows its frame.
    function noteKeys() {
        framed = true;
    }

    function forget() {
        opener = null;
        successor = null;
        successorPage = null;
        framed = false;
        innerScope = null;
        pageScope = null;
        screenScope = null;
    }

    function shown(item) {
        for (var up = item; up; up = up.parent) {
            if (!up.visible || !up.enabled)
                return false;
            if (up.parent === null)
                return !!item.Window.window;
        }
        return false;
    }

    // The control of the window's focus chain inside scope's item nearest to the remembered place.
    function nearestIn(scope) {
        var top = scope ? scope.item : null;
        return top && shown(top) ? FocusNavigation.nearestControl(top, place) : null;
    }

    // Called when the slot has emptied: gives the focus back unless the program gave it to a
    // control meanwhile (a dialog shown next, a page that focused one of its fields).
    function giveBack() {
        var window = slot ? slot.Window.window : null;
        if (!window || !nowhere(window.activeFocusItem) || (!opener && !innerScope && !pageScope
                                                             && !screenScope)) {
            forget();
            return;
        }
        var target = null;
        if (successor && successorPage && shown(successorPage)) {
            var found = successor();
            target = found && shown(found) ? found : null;
        }
        if (!target && opener && shown(opener))
            target = opener;
        var scopes = [innerScope, pageScope, screenScope];
        for (var i = 0; !target && i < scopes.length; ++i)
            target = nearestIn(scopes[i]);
        var keyboard = framed;
        forget();
        if (!target)
            return;
        if (keyboard)
            FocusNavigation.beginMove();
        target.forceActiveFocus(keyboard ? Qt.TabFocusReason : Qt.OtherFocusReason);
        // A loader that held the keyboard with none of its controls (a screen slot whose screen
        // was built anew while the dialog showed) hands it to its first control, as Tab would.
        var landed = window.activeFocusItem;
        if (FocusNavigation.isLoader(target) && target.item && (landed === target || landed === target.item)) {
            var first = FocusNavigation.firstControl(target.item);
            if (first)
                first.forceActiveFocus(keyboard ? Qt.TabFocusReason : Qt.OtherFocusReason);
        }
        FocusNavigation.endMove();
    }

    readonly property Connections slotWatch: Connections {
        target: keeper.slot
        function onItemChanged() {
            if (!keeper.slot.item)
                keeper.giveBack();
        }
    }
}
