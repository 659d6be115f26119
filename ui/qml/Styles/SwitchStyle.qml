import QtQuick 2.9
import QtQuick.Controls.Styles 1.4 as Styles1
import "."
import "../Utils"

// Switch look: a 46 x 26 pill with a 22 x 22 knob; blue when on, grey ring when off, all
// light grey when disabled. Colour changes animate over 200 ms. A ring round the pill shows the
// keyboard focus.
Styles1.SwitchStyle {
    id: style

    readonly property color accentColor: !control.enabled ? "#CCCCCC"
                                                           : (control.checked ? "#00A1DD" : "#999999")

    padding { top: 2; bottom: 2; left: 2; right: 2 }
    groove: Rectangle {
        implicitWidth: 46
        implicitHeight: 26
        radius: 13
        border.width: 2
        border.color: style.accentColor
        color: !control.enabled ? "#CCCCCC" : (control.checked ? "#00A1DD" : "#FFFFFF")

        Behavior on color { ColorAnimation { duration: 200 } }
        Behavior on border.color { ColorAnimation { duration: 200 } }

        FocusFrame {
            focusOwner: control
            radius: height / 2
        }
    }
    handle: Rectangle {
        implicitWidth: 22
        implicitHeight: 22
        radius: 11
        border.width: 2
        border.color: "#FFFFFF"
        color: style.accentColor

        Behavior on color { ColorAnimation { duration: 200 } }
    }
}
