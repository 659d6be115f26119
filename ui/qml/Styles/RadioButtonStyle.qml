import QtQuick 2.9
import QtQuick.Controls.Styles 1.4 as Styles1
import "."
import "../Utils"

// Radio button look: a ringed circle with a blue dot when checked; the label takes the
// control's colour and font; a ring round the circle shows the keyboard focus.
Styles1.RadioButtonStyle {
    id: style

    readonly property int indicatorSize: 20

    spacing: 10
    padding.right: 10
    indicator: Rectangle {
        implicitWidth: style.indicatorSize
        implicitHeight: style.indicatorSize
        radius: width / 2
        color: AppStyle.white
        border.width: 1
        border.color: control.enabled ? AppStyle.grey13 : AppStyle.greyRegular

        Rectangle {
            anchors.centerIn: parent
            width: 10
            height: 10
            radius: 5
            visible: control.checked
            color: control.hovered ? AppStyle.blueHovered : AppStyle.blueRegular
        }

        FocusFrame {
            focusOwner: control
            radius: width / 2
        }
    }
    label: Text {
        text: control.text
        font: control.font !== undefined ? control.font : Qt.font({ family: AppFonts.latoRegular,
                                                                      pixelSize: AppStyle.regularFontSize })
        color: !control.enabled ? AppStyle.greyDisabled
                                : (control.color !== undefined ? control.color : AppStyle.grey13)
        verticalAlignment: Text.AlignVCenter
    }
}
