import QtQuick 2.9
import "../Styles"
import "../Utils"
import "../Utils/FocusNavigation.js" as FocusNavigation

// A filled, rounded button with white centred text; its colour follows the scheme and the
// state: "disabled", "pressed", "hovered" or "static", in that order of precedence. Tab reaches
// it; Space, Return and Enter press it while it has the focus, which a frame around it shows.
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
    activeFocusOnTab: true

    Keys.onPressed: {
        FocusNavigation.noteKey(event)
        if (event.isAutoRepeat)
            return
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            event.accepted = true
            button.clicked()
        }
    }

    FocusFrame {
        target: button
        radius: button.radius + 3
    }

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
        TextToolTip {
            text: parent.text
            active: parent.truncated
        }
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }
}
