import QtQuick 2.9

// The entries of a combo box with the current one; the first entry becomes current when the
// box is complete without one.
DropDownInstantiator {
    id: instantiator

    property int currentIndex: -1
    property string currentText: ""

    function updateCurrentText() {
        if (currentIndex !== -1 && objectAt(currentIndex))
            currentText = Qt.binding(function() {
                var entry = instantiator.objectAt(instantiator.currentIndex)
                return entry ? entry.text : ""
            })
    }

    function find(text) {
        for (var i = 0; i < count; ++i) {
            var entry = objectAt(i)
            if (entry && entry.text === text)
                return i
        }
        return -1
    }

    onModelChanged: updateCurrentText()
    onObjectAdded: updateCurrentText()
    onObjectRemoved: updateCurrentText()
    onCurrentIndexChanged: updateCurrentText()

    Component.onCompleted: {
        if (currentIndex === -1 && count > 0)
            currentIndex = 0
        updateCurrentText()
    }
}
