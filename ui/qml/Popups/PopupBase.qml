import QtQuick 2.9

// Base of the floating pop-ups: remembers the item that had the focus when it opened and gives
// the focus back when it closes.
FocusScope {
    id: popupBase

    property bool showing: false
    property bool closeOnResize: false
    property Item previousFocusItem: null

    signal opened()
    signal closed()

    function close() {
        showing = false
        if (previousFocusItem) {
            previousFocusItem.forceActiveFocus()
            previousFocusItem = null
        }
        closed()
    }
}
