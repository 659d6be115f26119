import QtQuick 2.9
import "../Styles"
import "Internal"

// A text with a blue down arrow that opens the list of its model's entries; choosing an entry
// makes it current and emits activated(index).
ComboBoxBase {
    id: comboBox

    property string staticText: ""
    property real dropDownArrowIconWidth: 20
    property real dropDownArrowIconHeight: 20
    readonly property int visibleRowContentSpacing: 10
    property int delegateVerticalAlignment: Text.AlignVCenter
    property int delegateHorizontalAlignment: Text.AlignHCenter

    signal activated(var index)

    implicitWidth: titleRow.implicitWidth
    implicitHeight: titleRow.implicitHeight
    dropDownTriangleHOffset: dropDownAnchor === Item.Bottom ? 0 : 10
    dropDownHOffset: dropDownAnchor === Item.BottomLeft ? -12
                                                        : (dropDownAnchor === Item.BottomRight ? 12 : 0)

    onDropDownTriggered: {
        if (dropDown.showing) {
            dropDown.close()
            return
        }
        openDropDown(arrow)
        scrollToIndex(currentIndex)
    }

    Row {
        id: titleRow
        spacing: comboBox.visibleRowContentSpacing
        anchors.verticalCenter: parent.verticalCenter

        Text {
            id: titleText
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: comboBox.staticText !== "" ? comboBox.staticText : comboBox.currentText
            font.family: AppFonts.latoRegular
            font.pixelSize: AppStyle.regularFontSize
            color: comboBox.state === "disabled" ? AppStyle.grey30
                                                 : comboBox.titleColorScheme[comboBox.state]
        }
        Image {
            id: arrow
            anchors.verticalCenter: parent.verticalCenter
            width: comboBox.dropDownArrowIconWidth
            height: comboBox.dropDownArrowIconHeight
            sourceSize: Qt.size(width, height)
            source: AppStyle.downBlueIcon
            visible: comboBox.count > 0
        }
        Item {
            width: 1
            height: 1
        }
    }

    delegate: ComboBoxItemDelegate {
        entry: model.modelData !== undefined ? model.modelData : model
        textRole: comboBox.effectiveTextRole
        selected: index === comboBox.currentIndex
        isFirst: index === 0
        isLast: index === comboBox.count - 1
        // At least as wide as the box unless the list hangs centred below it; the list takes the
        // widest entry's width, so every entry's text lies inside it.
        minimumWidth: Math.max(120, comboBox.dropDownAnchor === Item.Bottom ? 0 : comboBox.width)
        width: comboBox.entryWidth
        verticalAlignment: comboBox.delegateVerticalAlignment
        horizontalAlignment: comboBox.delegateHorizontalAlignment
        onClicked: {
            comboBox.currentIndex = index
            comboBox.activated(index)
            comboBox.dropDown.close()
        }
    }
}
