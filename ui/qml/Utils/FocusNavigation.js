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

// The keys that open every closed drop-down alike: Space, Return and Enter, as they press a
// button, and F4, Alt+Down and Alt+Up, as they open a desktop combo box's list.
function opensList(event) {
    var alt = (event.modifiers & Qt.AltModifier) !== 0
    return event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter
            || event.key === Qt.Key_F4 || (alt && (event.key === Qt.Key_Down || event.key === Qt.Key_Up))
}

// The open drop-down that holds `item` (the item or one of its parents), or null.
function dropDownHolding(item) {
    for (var up = item; up; up = up.parent) {
        if (up.savedCaller !== undefined && up.showing === true && typeof up.close === "function")
            return up
    }
    return null
}

// Whether `outer` is `item` or one of its parents.
function within(item, outer) {
    for (var up = item; up; up = up.parent) {
        if (up === outer)
            return true
    }
    return false
}

// Whether the item and each of its parents up to `top` (up to the root when top is null) are
// visible and enabled.
function standsIn(item, top) {
    for (var up = item; up; up = up.parent) {
        if (!up.visible || !up.enabled)
            return false
        if (up === top)
            return true
    }
    return !top
}

// Walks the window's focus chain from `top` (which is shown) and calls visit(control) for each
// control inside top that is shown and enabled, in Tab order, until visit answers true. The
// chain runs through the whole window, so the walk ends when it comes round.
function walkControls(top, visit) {
    var first = null
    var item = top.nextItemInFocusChain(true)
    for (var steps = 0; item && item !== first && steps < 2000; ++steps) {
        if (first === null)
            first = item
        if (item !== top && standsIn(item, top) && visit(item) === true)
            return
        item = item.nextItemInFocusChain(true)
    }
}

// The control of the window's focus chain inside `top` (which is shown) whose centre lies
// nearest to `place`, a point of the window; null when none is shown and enabled. `accept`, when
// given, answers whether a control may be chosen.
function nearestControl(top, place, accept) {
    var best = null, bestDistance = 0
    walkControls(top, function (item) {
        if (accept && !accept(item))
            return false
        var centre = item.mapToItem(null, item.width / 2, item.height / 2)
        var dx = centre.x - place.x, dy = centre.y - place.y
        var distance = dx * dx + dy * dy
        if (best === null || distance < bestDistance) {
            best = item
            bestDistance = distance
        }
        return false
    })
    return best
}

// The first control of the window's focus chain inside `top` (which is shown), where Tab goes
// from top; null when none is shown and enabled. `accept` as for nearestControl.
function firstControl(top, accept) {
    var found = null
    walkControls(top, function (item) {
        if (accept && !accept(item))
            return false
        found = item
        return true
    })
    return found
}

// The last control of the window's focus chain inside `top`, as firstControl.
function lastControl(top, accept) {
    var found = null
    walkControls(top, function (item) {
        if (!accept || accept(item))
            found = item
        return false
    })
    return found
}

// Whether the item is a text field, which takes Home, End and the typed keys itself.
function isTextField(item) {
    return item.cursorPosition !== undefined
}

// Whether the item, which has the focus, shows it: by its focus frame or, in a text field, by the
// field's border. `marked`: or would show it, having got the focus by keys, when it has the focus
// again (a control whose drop-down is open).
function frameShown(item, marked) {
    if (item.objectName === "focusFrame")
        return false
    var look = function (node, depth) {
        if (node.objectName === "focusFrame" && (node.visible || (marked && node.byKeyboard)))
            return true
        if (depth > 12)
            return false
        for (var i = 0; i < node.children.length; ++i) {
            if (look(node.children[i], depth + 1))
                return true
        }
        return false
    }
    for (var field = item; field; field = field.parent) {
        if (field.borderVisibleOnFocusOnly !== undefined && field.state !== undefined)
            return field.state === "active"
    }
    return look(item, 0)
}

// Whether the item is a Loader (the root window's slots, the page slot, a tab).
function isLoader(item) {
    return item.sourceComponent !== undefined && item.status !== undefined && item.item !== undefined
}

// The loaders round `item`, innermost first, up to `outer` (the last of them); every loader
// round it when outer is null, none when outer is not round it.
function loadersUpTo(item, outer) {
    var loaders = []
    for (var up = item ? item.parent : null; up; up = up.parent) {
        if (!isLoader(up))
            continue
        loaders.push(up)
        if (up === outer)
            return loaders
    }
    return outer ? [] : loaders
}

// Scrolls `view` (a Flickable) for `key` as a desktop list scrolls: Up and Down by `step`, Page Up
// and Page Down by what the view shows, Home and End to its ends. False for any other key.
function scrollByKey(view, key, step) {
    var first = view.originY
    var last = first + Math.max(0, view.contentHeight - view.height)
    var y = view.contentY
    if (key === Qt.Key_Up)
        y -= step
    else if (key === Qt.Key_Down)
        y += step
    else if (key === Qt.Key_PageUp)
        y -= Math.max(step, view.height)
    else if (key === Qt.Key_PageDown)
        y += Math.max(step, view.height)
    else if (key === Qt.Key_Home)
        y = first
    else if (key === Qt.Key_End)
        y = last
    else
        return false
    view.contentY = Math.max(first, Math.min(last, y))
    return true
}

// Whether `view` is a Flickable that scrolls by itself. A view that does not (a list paged by its
// Paginator) is left to its own rules.
function scrollsByItself(view) {
    return view.contentY !== undefined && view.contentItem !== undefined && view.flickableDirection !== undefined
            && view.interactive
}

// The contentY at which `view` shows `item` whole with `room` pixels round it (its focus frame)
// where the view has them, scrolled as little as can be from where it is.
function yShowing(view, item, room) {
    var box = item.mapToItem(view.contentItem, 0, 0, item.width, item.height)
    var y = view.contentY
    if (box.y + box.height + room > y + view.height)
        y = box.y + box.height + room - view.height
    if (box.y - room < y)
        y = box.y - room
    var first = view.originY
    var last = first + Math.max(0, view.contentHeight - view.height)
    return Math.max(first, Math.min(last, y))
}

// Scrolls each view round `item` (the Flickables that scroll by themselves, innermost first, up
// to `outer`) as little as shows the item whole with `room` pixels round it, where the view has
// them.
function showInViews(item, outer, room) {
    for (var up = item.parent; up; up = up.parent) {
        if (scrollsByItself(up)) {
            var y = yShowing(up, item, room)
            if (y !== up.contentY)
                up.contentY = y
        }
        if (up === outer)
            return
    }
}

// Whether every view round `item` up to `outer` shows it as showInViews would: the item and its
// frame are in view, and a key that reaches it acts on what the user sees.
function inViews(item, outer, room) {
    for (var up = item.parent; up; up = up.parent) {
        if (scrollsByItself(up) && Math.abs(yShowing(up, item, room) - up.contentY) > 0.5)
            return false
        if (up === outer)
            return true
    }
    return !outer
}

// For Tab or Shift+Tab in an open drop-down that has controls of its own to go through (its
// function tabWithin(focused, forward) answers true when it moved the focus among them): true
// when the drop-down took the key, false when Tab is to leave it.
function tabInsideDropDown(focused, forward) {
    var dropDown = dropDownHolding(focused)
    return dropDown !== null && typeof dropDown.tabWithin === "function"
            && dropDown.tabWithin(focused, forward) === true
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
