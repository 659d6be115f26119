import QtQuick 2.9
import "../Styles"
import "Internal"
import "../Utils"
import "../Utils/FocusNavigation.js" as FocusNavigation

// A text that opens a menu of its model's entries; choosing one closes the menu and emits
// clicked(index). Tab reaches it, and a frame round its text shows the keyboard focus; Space,
// Return, Enter, F4 or Alt+Down open the menu, where Up and Down mark an entry, Return, Enter or
// Space choose it (a loaded entry's activate(), else its click) and Escape closes. Up and Down on
// the closed menu are left to what holds it (a list goes to the row above or below).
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
        if (dropDown.showing) {
            dropDown.close()
        } else {
            keyIndex = -1
            openDropDown(titleText)
        }
    }
    onEntryChosen: {
        var entry = entryAt(index)
        if (!delegateIsComponentLoader) {
            dropDown.close()
            clicked(index)
        } else if (entry && typeof entry.activate === "function") {
            entry.activate()
        } else if (entry && typeof entry.clicked === "function") {
            entry.clicked()
        }
    }

    keyNavigationEnabled: true
    activeFocusOnTab: true
    Keys.onPressed: {
        FocusNavigation.noteKey(event)
        if (event.isAutoRepeat || count === 0)
            return
        if (FocusNavigation.opensList(event)) {
            event.accepted = true
            if (dropDown.showing)
                return
            openDropDown(titleText)
            keyIndex = nextChoosable(-1, 1)
        }
    }

    FocusFrame {
        target: titleRow
        focusOwner: menu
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
        marked: menu.showing && index === menu.keyIndex
        width: menu.entryWidth
        horizontalAlignment: menu.delegateHorizontalAlignment
        onClicked: {
            menu.dropDown.close()
            menu.clicked(index)
        }
    }
}
