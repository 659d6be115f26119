import QtQuick 2.9
import QtQuick.Controls 1.4 as Controls1
import QtQuick.Controls.Styles 1.4 as Styles1
import "../Styles"
import "../Utils"

// A slider between two texts. Its value changes on release only; userValueChanged reports only
// a release (of the mouse, or of the arrow key that moved it while it had the focus) at a value
// other than the last one reported. The mouse wheel is swallowed unless wheelEnabled. A ring round
// the groove shows the keyboard focus.
Item {
    id: sliderItem

    property alias textLeft: leftText.text
    property alias textRight: rightText.text
    property alias textLeftFont: leftText.font
    property alias textRightFont: rightText.font
    property real sliderMinimumValue: 0
    property real sliderMaximumValue: 100
    property real sliderValue: 100
    property bool wheelEnabled: false
    readonly property alias slider: slider

    property real lastReportedValue: 0
    property bool pressMark: false

    signal valueChanged(var value)
    signal userValueChanged(var value)

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Component.onCompleted: lastReportedValue = slider.value

    // An arrow key held on the focused slider counts as a press; its release as the release.
    Item {
        id: arrowKeys

        function isArrow(event) {
            return event.key === Qt.Key_Left || event.key === Qt.Key_Right
        }

        Keys.onPressed: {
            if (isArrow(event))
                sliderItem.pressMark = true
            event.accepted = false
        }
        Keys.onReleased: {
            if (isArrow(event) && !event.isAutoRepeat) {
                sliderItem.pressMark = false
                slider.report()
            }
            event.accepted = false
        }
    }

    Row {
        id: row
        spacing: 20

        Text {
            id: leftText
            anchors.verticalCenter: parent.verticalCenter
            font.family: AppFonts.latoLight
            font.weight: Font.Light
            font.pixelSize: AppStyle.regularFontSize
            color: AppStyle.grey13
        }

        Controls1.Slider {
            id: slider
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(200, implicitWidth)
            minimumValue: sliderItem.sliderMinimumValue
            maximumValue: sliderItem.sliderMaximumValue
            value: sliderItem.sliderValue
            stepSize: 1
            updateValueWhileDragging: false

            onValueChanged: {
                sliderItem.sliderValue = value
                sliderItem.valueChanged(value)
                if (!sliderItem.pressMark)
                    sliderItem.lastReportedValue = value
            }
            function report() {
                if (value === sliderItem.lastReportedValue)
                    return
                sliderItem.lastReportedValue = value
                sliderItem.userValueChanged(value)
            }

            onPressedChanged: {
                if (pressed) {
                    sliderItem.pressMark = true
                    return
                }
                sliderItem.pressMark = false
                report()
            }
            // The arrow keys reach the watcher before the slider's own handlers move the value.
            Keys.forwardTo: [arrowKeys]

            style: Styles1.SliderStyle {
                groove: Rectangle {
                    implicitWidth: 194
                    implicitHeight: 8
                    radius: 4
                    color: !control.enabled ? AppStyle.greyDisabled
                                            : (control.hovered ? AppStyle.greyDisabled : AppStyle.grey93)

                    FocusFrame {
                        focusOwner: control
                        radius: parent.radius + 3
                    }
                }
                handle: Rectangle {
                    implicitWidth: 20
                    implicitHeight: 20
                    radius: 10
                    color: control.enabled ? AppStyle.blueRegular : AppStyle.greyDisabled
                }
            }

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                onWheel: wheel.accepted = !sliderItem.wheelEnabled
            }
        }

        Text {
            id: rightText
            anchors.verticalCenter: parent.verticalCenter
            font.family: AppFonts.latoLight
            font.weight: Font.Light
            font.pixelSize: AppStyle.regularFontSize
            color: AppStyle.grey13
        }
    }
}
