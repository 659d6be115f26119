import QtQuick 2.9
import "../Styles"

// A label and an input filling the rest of the row.
Item {
    id: form

    property alias textInput: input
    readonly property alias inputState: input.state
    property alias placeholder: input.placeholderText
    readonly property real labelWidth: label.width
    property alias text: label.text
    property alias echoMode: input.echoMode
    property alias value: input.text
    property alias validator: input.validator
    property real spacing: 20
    property real maxLabelWidth: 0

    implicitWidth: 330
    implicitHeight: AppStyle.lineHeight

    Text {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        width: form.maxLabelWidth > 0 ? form.maxLabelWidth : implicitWidth
        wrapMode: Text.NoWrap
        color: AppStyle.grey13
        font.family: AppFonts.latoRegular
        font.weight: Font.DemiBold
        font.pixelSize: AppStyle.regularFontSize
    }
    Input {
        id: input
        anchors.left: label.right
        anchors.leftMargin: form.spacing
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
    }
}
