import QtQuick 2.15

// Keeps a wizard on the array or disk it was opened for. With `modelIndex` set (not -1) the guard
// makes that row of `listModel` current and refreshes it when complete, remembers the current
// item's id, and closes `wizard` once the list's current item becomes none or an item with
// another id (another row was selected, or the item went away). Without `modelIndex` it does
// nothing and the wizard works on whatever item is current. A wizard calls stop() before it
// finishes by itself, so that a list refresh caused by its own command cannot close it twice.
Item {
    id: guard

    property var listModel: null
    property int modelIndex: -1
    property Item wizard: null

    readonly property int currentId: listModel && listModel.currentItem ? listModel.currentItem.id : -1
    property int watchedId: -1
    property bool watching: false

    function stop() {
        watching = false;
    }

    function check() {
        if (!watching || currentId === watchedId)
            return;
        watching = false;
        if (wizard)
            wizard.closeWizard();
    }

    visible: false

    onCurrentIdChanged: check()

    Component.onCompleted: {
        if (modelIndex === -1 || !listModel)
            return;
        listModel.extendItem(modelIndex);
        watchedId = currentId;
        watching = true;
        // Nothing to show for a row that is gone already.
        if (watchedId === -1) {
            watchedId = -2;
            Qt.callLater(check);
        }
    }
}
