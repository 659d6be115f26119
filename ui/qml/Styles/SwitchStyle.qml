import QtQuick 2.9
import QtQuick.Controls.Styles 1.4 as Styles1
import "."
import "../Utils"

// Switch look: a 46 x 26 pill with a 22 x 22 knob; blue when on, grey ring when off, all
// light grey when disabled. Colour changes animate over 200 ms, the knob slides in 150 ms. A ring
// round the pill shows the keyboard focus.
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
    // The switch decides a click by where its handle stands, and drags it: that handle takes its
    // place at once, so that a click during the knob's slide still turns the switch over. The
    // knob drawn follows it in 150 ms, and follows a drag at once.
    panel: Item {
        property var __handle: handleSpot
        property int min: padding.left
        property int max: grooveLoader.width - handleSpot.width - padding.right

        implicitWidth: Math.round(grooveLoader.width + padding.left + padding.right)
        implicitHeight: grooveLoader.implicitHeight + padding.top + padding.bottom

        Loader {
            id: grooveLoader
            x: padding.left
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: groove

            Item {
                id: handleSpot
                x: control.checked ? max : min
                width: knob.width
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.topMargin: padding.top
                anchors.bottomMargin: padding.bottom
            }
            Loader {
                id: knob
                z: 1
                x: handleSpot.x
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.topMargin: padding.top
                anchors.bottomMargin: padding.bottom
                sourceComponent: handle

                Behavior on x {
                    enabled: knob.status === Loader.Ready && !control.pressed
                    NumberAnimation { duration: 150; easing.type: Easing.OutCubic }
                }
            }
        }
    }
}
