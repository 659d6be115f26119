import QtQuick 2.9
import QtQuick.Controls.Styles 1.4 as Styles1
import "."
import "../Utils"

// Check box look: a rounded 20 x 20 box, filled with the scheme colour of the control's state
// while checked or hovered, and the label in Lato at the regular size; a ring round the box
// shows the keyboard focus.
Styles1.CheckBoxStyle {
    id: style

    property var indicatorColorScheme: AppStyle.blueScheme
    property color indicatorBorderColor: AppStyle.grey90
    property var titleColorScheme: AppStyle.grayTextScheme

    readonly property string controlState: control.state !== "" ? control.state : "static"

    spacing: 8
    indicator: Rectangle {
        implicitWidth: 20
        implicitHeight: 20
        radius: 4
        border.width: 1
        border.color: style.indicatorBorderColor
        color: control.checked || control.hovered
               ? style.indicatorColorScheme[style.controlState] : AppStyle.white

        Image {
            anchors.fill: parent
            anchors.margins: 1
            fillMode: Image.PreserveAspectFit
            source: AppStyle.checkBoxIcon
            sourceSize: Qt.size(width, height)
            visible: control.checked
        }

        FocusFrame {
            focusOwner: control
            radius: 7
        }
    }
    label: Text {
        text: control.text
        font.family: AppFonts.latoRegular
        font.pixelSize: AppStyle.regularFontSize
        // The style goes before its label when a check box is destroyed inside a loader.
        color: style.titleColorScheme ? style.titleColorScheme[style.controlState] : AppStyle.grey13
        verticalAlignment: Text.AlignVCenter
    }
}
