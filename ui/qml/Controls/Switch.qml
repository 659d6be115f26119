import QtQuick 2.9
import QtQuick.Controls 1.4 as Controls1
import "../Styles"
import "../Utils/FocusNavigation.js" as FocusNavigation

// A switch drawn by BrennoxSwitchStyle. userCheckedChanged reports only the user's changes: a
// release whose state differs from the last one reported. Changes without a press (bindings,
// model refreshes) only update the remembered state. Space toggles it while it has the keyboard
// focus, a change by the user as a press is.
Controls1.Switch {
    id: control

    property bool lastReportedChecked: false
    property bool pressMark: false

    signal userCheckedChanged()

    style: BrennoxSwitchStyle {}

    Component.onCompleted: lastReportedChecked = checked
    Keys.onPressed: FocusNavigation.noteKey(event)
    Keys.onSpacePressed: {
        if (event.isAutoRepeat)
            return
        toggleByUser()
    }

    // A change by the user, as a press makes it (Space here, Return on a menu entry holding it).
    function toggleByUser() {
        checked = !checked
        lastReportedChecked = checked
        userCheckedChanged()
    }
    onPressedChanged: {
        if (pressed) {
            pressMark = true
            return
        }
        pressMark = false
        if (checked === lastReportedChecked)
            return
        lastReportedChecked = checked
        userCheckedChanged()
    }
    onCheckedChanged: {
        if (!pressMark)
            lastReportedChecked = checked
    }
}
