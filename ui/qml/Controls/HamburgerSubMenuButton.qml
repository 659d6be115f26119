import QtQuick 2.15
import QtGraphicalEffects 1.15
import QQuickItemsCollection 2.9
import "../Styles"

// An adapter entry of the device menu: tinted icon, text and the arrow of its feature sub-menu;
// highlighted while hovered or marked by the menu's arrow keys.
RoundedRectangle {
    id: button

    property bool subMenuShowing: false
    property bool subMenuArrowVisible: false
    property bool marked: false
    property color overlayColor: "transparent"
    property string text
    property url iconSource
    property int subItemWidth: AppStyle.popupItemWidth
    property int subItemHeight: AppStyle.popupItemHeight

    signal clicked

    // From the parts, not from the row's size: a row is laid out at the next polish, and the
    // menu is sized from its entries as it opens.
    implicitWidth: iconBox.width + 2 * contentRow.spacing + label.implicitWidth + subMenuArrow.width
                   + 20
    implicitHeight: Math.max(iconBox.height, label.implicitHeight, AppStyle.popupItemHeight)
    color: selected ? AppStyle.blueRegular
                    : (subMenuShowing || hovered || marked ? AppStyle.grey95 : "transparent")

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
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        Item {
            id: iconBox
            width: 20
            height: 20
            anchors.verticalCenter: parent.verticalCenter

            Image {
                id: icon
                anchors.fill: parent
                source: button.iconSource
                sourceSize: Qt.size(20, 20)
                fillMode: Image.PreserveAspectFit
                visible: false
            }

            ColorOverlay {
                anchors.fill: parent
                source: icon
                color: button.selected ? AppStyle.white : button.overlayColor
            }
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

    Image {
        id: subMenuArrow
        objectName: "subMenuArrow"
        width: 20
        height: 20
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        source: AppStyle.rightGreyIcon
        sourceSize: Qt.size(20, 20)
        visible: button.subMenuArrowVisible
    }

    MouseArea {
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
