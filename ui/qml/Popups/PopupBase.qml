import QtQuick 2.9
import "../Utils/FocusNavigation.js" as FocusNavigation

// Base of the floating pop-ups: remembers the item that had the focus when it opened and gives
// the focus back when it closes (with its focus frame, when it had one).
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
            FocusNavigation.beginRestore()
            previousFocusItem.forceActiveFocus()
            FocusNavigation.endRestore()
            previousFocusItem = null
        }
        closed()
    }
}
