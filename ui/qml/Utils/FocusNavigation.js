.pragma library

// How the keyboard focus moves, for the focus frames: a frame shows only on a control that Tab
// or Shift+Tab gave the focus (or that a closing pop-up gives back the focus it had so), not on
// one that a click or the program focused, as desktop programs do. The movers mark the move
// around the focus change; the frames read the marks when their control gains the focus.

var moving = false
var restoring = false

function isTab(event) {
    return (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab)
            && (event.modifiers & (Qt.ControlModifier | Qt.AltModifier)) === 0
}

// Marks a move by Tab or Shift+Tab that the control receiving `event` is about to make; the mark
// lasts until the event has been handled.
function noteKey(event) {
    if (!isTab(event))
        return
    moving = true
    Qt.callLater(endMove)
}

function beginMove() {
    moving = true
}

function endMove() {
    moving = false
}

function beginRestore() {
    restoring = true
}

function endRestore() {
    restoring = false
}

// The keys that open a closed list as they do a desktop combo box's: F4, Alt+Down and Alt+Up.
function opensList(event) {
    var alt = (event.modifiers & Qt.AltModifier) !== 0
    return event.key === Qt.Key_F4
            || (alt && (event.key === Qt.Key_Down || event.key === Qt.Key_Up))
}

// For a Tab in an open drop-down, which floats over the window outside the control that opened
// it: closes the drop-down that holds `focused` (the item or one of its parents), which gives the
// focus back to the control that had it, and returns the item to move on from: that control, or
// the drop-down's caller when none had the focus as it opened. Returns focused when no drop-down
// holds it.
function leaveDropDown(focused) {
    for (var item = focused; item; item = item.parent) {
        if (item.savedCaller !== undefined && item.showing === true
                && typeof item.close === "function") {
            var back = item.previousFocusItem
            var caller = item.savedCaller
            item.close()
            return back ? back : caller
        }
    }
    return focused
}
