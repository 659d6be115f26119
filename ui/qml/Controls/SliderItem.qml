import QtQuick 2.9
import QtQuick.Controls 1.4 as Controls1
import QtQuick.Controls.Styles 1.4 as Styles1
import "../Styles"

// A slider between two texts. Its value changes on release only; userValueChanged reports only
// a release at a value other than the last one reported. The mouse wheel is swallowed unless
// wheelEnabled.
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
            onPressedChanged: {
                if (pressed) {
                    sliderItem.pressMark = true
                    return
                }
                sliderItem.pressMark = false
                if (value === sliderItem.lastReportedValue)
                    return
                sliderItem.lastReportedValue = value
                sliderItem.userValueChanged(value)
            }

            style: Styles1.SliderStyle {
                groove: Rectangle {
                    implicitWidth: 194
                    implicitHeight: 8
                    radius: 4
                    color: !control.enabled ? AppStyle.greyDisabled
                                            : (control.hovered ? AppStyle.greyDisabled : AppStyle.grey93)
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
