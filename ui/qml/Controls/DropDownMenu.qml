import QtQuick 2.9
import "../Styles"
import "Internal"

// A text that opens a menu of its model's entries; choosing one closes the menu and emits
// clicked(index).
DropDownMenuBase {
    id: menu

    property string text: ""
    property int textSize: AppStyle.regularFontSize
    property int delegateHorizontalAlignment: Text.AlignHCenter

    signal clicked(var index)

    implicitWidth: titleRow.implicitWidth
    implicitHeight: titleRow.implicitHeight
    dropDownAnchor: Item.BottomRight
    dropDownHOffset: 10
    dropDownTriangleHOffset: Math.max(width / 2 - 10, 0) + 2

    onDropDownTriggered: {
        if (!enabled)
            return
        if (dropDown.showing)
            dropDown.close()
        else
            openDropDown(titleText)
    }

    Row {
        id: titleRow
        spacing: 10
        anchors.verticalCenter: parent.verticalCenter

        Text {
            id: titleText
            anchors.verticalCenter: parent.verticalCenter
            text: menu.text
            font.family: AppFonts.latoRegular
            font.pixelSize: menu.textSize
            color: menu.titleColorScheme[menu.state]
        }
        Item {
            width: 1
            height: 1
        }
    }

    delegate: ComboBoxItemDelegate {
        entry: model.modelData !== undefined ? model.modelData : model
        textRole: menu.effectiveTextRole
        isFirst: index === 0
        isLast: index === menu.count - 1
        width: menu.entryWidth
        horizontalAlignment: menu.delegateHorizontalAlignment
        onClicked: {
            menu.dropDown.close()
            menu.clicked(index)
        }
    }
}
