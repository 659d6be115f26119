import QtQuick 2.15
import QQuickItemsCollection 2.9
import "../Styles"

// A plain entry of the device menu and its feature sub-menu: icon and text, highlighted while
// hovered or marked by the menu's arrow keys.
RoundedRectangle {
    id: button

    property string text
    property url iconSource
    property bool marked: false

    signal clicked

    // From the parts, not from the row's size: a row is laid out at the next polish, and the
    // menu is sized from its entries as it opens.
    implicitWidth: icon.width + contentRow.spacing + label.implicitWidth + 20
    implicitHeight: Math.max(icon.height, label.implicitHeight, AppStyle.popupItemHeight)
    color: hovered || marked ? AppStyle.grey95 : "transparent"

    // The mark also shows on the selected (blue) entry.
    Rectangle {
        objectName: "menuEntryMark"
        anchors.fill: parent
        anchors.margins: 1
        radius: 4
        color: "transparent"
        border.width: 2
        border.color: AppStyle.bluePressed
        visible: button.marked
    }

    Row {
        id: contentRow

        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        Image {
            id: icon
            width: 20
            height: 20
            anchors.verticalCenter: parent.verticalCenter
            source: button.iconSource
            sourceSize: Qt.size(20, 20)
            fillMode: Image.PreserveAspectFit
        }

        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            wrapMode: Text.NoWrap
            font.family: AppFonts.latoRegular
            font.pixelSize: AppStyle.regularFontSize
            color: button.selected ? AppStyle.white : AppStyle.grey30
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
