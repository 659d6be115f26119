import QtQuick 2.9
import "../Styles"
import "FocusNavigation.js" as FocusNavigation

// The frame that shows which control has the keyboard focus: a 2-pixel ring 3 pixels outside
// the target, shown while focusOwner holds the active focus (or, where the focused item is out of
// reach, as in a style's delegate, while `active` is bound true) and got it from the keyboard
// (see FocusNavigation.js). An owner that loses the active focus but keeps the focus of its scope
// (its window went inactive behind a file dialog, it or a parent was disabled while a change is
// sent, a dialog took the keyboard into another scope) and gets it back shows the frame again as
// it had, since nothing else took the focus meanwhile. Where the focus goes when a page's control
// is disabled for good, goes or leaves the view is the page's to decide (ScrollablePage.qml
// `keepFocusInView`).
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

    onActiveChanged: {
        if (active) {
            byKeyboard = FocusNavigation.moving
                    || ((FocusNavigation.restoring || held) && byKeyboard)
        }
        held = !active && focusOwner !== null && focusOwner.focus
    }
}
