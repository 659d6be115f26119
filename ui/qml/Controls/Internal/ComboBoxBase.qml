import QtQuick 2.9

// A drop-down list with a current entry; a key pressed while the list shows scrolls to the
// first entry starting with it.
DropDownMenuBase {
    id: base

    property alias currentIndex: currentEntries.currentIndex
    readonly property alias currentText: currentEntries.currentText

    function find(text) {
        return currentEntries.find(text)
    }

    entries: currentEntries
    keySearchEnabled: true

    ComboBoxInstantiator {
        id: currentEntries
        model: base.model
        textRole: base.textRole
        modelIsRAWComponents: base.delegateIsComponentLoader
    }
}
