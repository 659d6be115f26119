import QtQuick 2.15
import com.nolva 2.9

// Keeps a wizard on the enclosure, and the array or disk, it was opened for; every Wizard holds
// one (Controls/Wizard.qml), which a wizard that acts on no enclosure leaves without `wizard`.
// When complete it remembers the current enclosure's key (the serial of the adapter list's
// current item) and closes `wizard` once another enclosure, or none, becomes current: array and
// disk numbers repeat across enclosures, so a wizard must never go on with another enclosure's
// item of the same number. With `modelIndex` set (not -1) the guard also makes that row of
// `listModel` current and refreshes it, remembers the current item's id, and closes `wizard` once
// the list's current item becomes none or an item with another id (another row was selected, or
// the item went away). Without `modelIndex` the wizard works on whatever item of its enclosure is
// current. The wizard stops it when it finishes by itself (Wizard's closeAfter() and closeWizard()),
// so that a list refresh caused by its own command cannot close it twice.
Item {
    id: guard

    property var listModel: null
    property int modelIndex: -1
    property Item wizard: null

    readonly property string currentEnclosure: AdapterListModel.currentItem ? AdapterListModel.currentItem.serial : ""
    readonly property int currentId: listModel && listModel.currentItem ? listModel.currentItem.id : -1
    property string watchedEnclosure: ""
    property int watchedId: -1
    property bool watchingRow: false
    property bool watching: false

    function stop() {
        watching = false;
    }

    function check() {
        if (!watching)
            return;
        if (currentEnclosure === watchedEnclosure && (!watchingRow || currentId === watchedId))
            return;
        watching = false;
        if (wizard)
            wizard.closeWizard();
    }

    visible: false

    onCurrentEnclosureChanged: check()
    onCurrentIdChanged: check()

    Component.onCompleted: {
        watchedEnclosure = currentEnclosure;
        watching = true;
        if (modelIndex === -1 || !listModel)
            return;
        listModel.extendItem(modelIndex);
        watchedId = currentId;
        watchingRow = true;
        // Nothing to show for a row that is gone already.
        if (watchedId === -1) {
            watchedId = -2;
            Qt.callLater(check);
        }
    }
}
