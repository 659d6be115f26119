import QtQuick 2.15
import "../Styles"
import "Internal"

// A page entry of the sidebar: icon and caption, a grey background and a blue marker when selected.
Item {
    id: button

    property string caption
    property url iconSource
    property bool selected: false

    signal clicked

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    SidebarRow {
        id: row
        anchors.fill: parent
        caption: button.caption
        iconSource: button.iconSource
        selected: button.selected
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
