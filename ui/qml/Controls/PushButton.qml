import QtQuick 2.9
import "../Styles"

// A filled, rounded button with white centred text; its colour follows the scheme and the
// state: "disabled", "pressed", "hovered" or "static", in that order of precedence.
Rectangle {
    id: button

    property bool smallButton: false
    property var colorScheme: AppStyle.blueScheme
    property alias label: labelText
    property alias caption: labelText.text
    readonly property bool hovered: mouseArea.containsMouse
    readonly property bool pressed: mouseArea.pressed
    property real horizontalPaddings: 14

    signal clicked()

    implicitWidth: labelText.implicitWidth + 2 * horizontalPaddings
    implicitHeight: smallButton ? 34 : 41
    radius: 4
    color: colorScheme[state]
    state: !enabled ? "disabled" : pressed ? "pressed" : hovered ? "hovered" : "static"
    states: [State { name: "static" }, State { name: "hovered" }, State { name: "pressed" },
             State { name: "disabled" }]

    Text {
        id: labelText
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: AppStyle.white
        font.family: AppFonts.latoRegular
        font.pixelSize: button.smallButton ? 14 : 16
        elide: Text.ElideRight
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }
}
