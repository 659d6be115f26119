import QtQuick 2.9
import "../Styles"

// An entry of a pull-down menu: blue text that turns white on a blue highlight while hovered or
// marked by the menu's arrow keys.
// Only the outer corners of a run of entries are round: "first" squares the bottom, "last" the
// top, "middle" both.
Item {
    id: menuItem

    property string name: ""
    property real labelWidth: label.implicitWidth
    // In a menu's list the loader that holds the entry tells whether the arrow keys marked it.
    property bool marked: !!parent && parent.marked === true
    readonly property bool highlighted: mouseArea.containsMouse || marked

    signal clicked()

    height: 42
    width: parent ? parent.width : implicitWidth
    implicitWidth: labelWidth + 30
    state: "middle"
    states: [
        State { name: "first"; PropertyChanges { target: topStrip; visible: false } },
        State { name: "middle" },
        State { name: "last"; PropertyChanges { target: bottomStrip; visible: false } }
    ]

    Item {
        id: highlight
        anchors.fill: parent
        opacity: menuItem.highlighted ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 30 } }

        Rectangle {
            anchors.fill: parent
            radius: 6
            color: AppStyle.blueRegular
        }
        Rectangle {
            id: topStrip
            anchors.top: parent.top
            width: parent.width
            height: 8
            color: AppStyle.blueRegular
        }
        Rectangle {
            id: bottomStrip
            anchors.bottom: parent.bottom
            width: parent.width
            height: 8
            color: AppStyle.blueRegular
        }
    }

    Text {
        id: label
        x: 15
        width: menuItem.labelWidth
        anchors.verticalCenter: parent.verticalCenter
        text: menuItem.name
        font.family: AppFonts.latoRegular
        font.pixelSize: AppStyle.regularFontSize
        color: menuItem.highlighted ? AppStyle.white : AppStyle.blueRegular
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        onClicked: menuItem.clicked()
    }
}
