import QtQuick 2.9
import "../Styles"
import "Internal"
import "../Utils"
import "../Utils/FocusNavigation.js" as FocusNavigation

// A text with a blue down arrow that opens the list of its model's entries; choosing an entry
// makes it current and emits activated(index). Tab reaches it, and a frame round its text shows
// the keyboard focus; then Space, Return, Enter, F4 or Alt+Down open the list, where Up, Down and
// Return (or Space) choose and Escape closes; Up and Down on the closed box choose the next entry
// at once.
ComboBoxBase {
    id: comboBox

    property string staticText: ""
    property real dropDownArrowIconWidth: 20
    property real dropDownArrowIconHeight: 20
    readonly property int visibleRowContentSpacing: 10
    property int delegateVerticalAlignment: Text.AlignVCenter
    property int delegateHorizontalAlignment: Text.AlignHCenter

    // Whether the keyboard gave the box the focus it has, or had when its list opened.
    readonly property bool focusByKeyboard: focusFrame.byKeyboard

    signal activated(var index)

    function choose(index) {
        comboBox.currentIndex = index
        comboBox.activated(index)
        comboBox.dropDown.close()
    }

    function openList() {
        openDropDown(arrow)
        scrollToIndex(currentIndex)
        keyIndex = currentIndex
    }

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
        openList()
    }
    onEntryChosen: choose(index)

    keyNavigationEnabled: true
    activeFocusOnTab: true
    Keys.onPressed: {
        FocusNavigation.noteKey(event)
        if (count === 0)
            return
        if (FocusNavigation.opensList(event)) {
            event.accepted = true
            if (!event.isAutoRepeat && !dropDown.showing)
                openList()
        } else if (event.key === Qt.Key_Down || event.key === Qt.Key_Up) {
            event.accepted = true
            var next = nextChoosable(currentIndex, event.key === Qt.Key_Down ? 1 : -1)
            if (next !== currentIndex) {
                currentIndex = next
                activated(next)
            }
        }
    }

    FocusFrame {
        id: focusFrame
        target: titleRow
        focusOwner: comboBox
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
        marked: comboBox.showing && index === comboBox.keyIndex
        isFirst: index === 0
        isLast: index === comboBox.count - 1
        // At least as wide as the box unless the list hangs centred below it; the list takes the
        // widest entry's width, so every entry's text lies inside it.
        minimumWidth: Math.max(120, comboBox.dropDownAnchor === Item.Bottom ? 0 : comboBox.width)
        width: comboBox.entryWidth
        verticalAlignment: comboBox.delegateVerticalAlignment
        horizontalAlignment: comboBox.delegateHorizontalAlignment
        onClicked: comboBox.choose(index)
    }
}
