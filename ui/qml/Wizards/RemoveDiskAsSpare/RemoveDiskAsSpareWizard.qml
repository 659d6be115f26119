import QtQuick 2.15
import com.nolva 2.9
import "../Warnings"

// Confirms freeing the current spare disk. "Remove" calls `callback` when the opener gives one;
// otherwise the dialog frees the disk itself and, opened with `modelIndex`, shows it on the
// free-disk page. Opened with `modelIndex` it stays on that disk and closes when another disk is
// selected or the disk goes away.
NoticeWizard {
    id: removeSpare

    guardedList: PDListModel
    property var callback

    readonly property var currentPDItem: PDListModel.currentItem
    readonly property int diskId: currentPDItem ? currentPDItem.id : -1
    readonly property alias freePDCommand: freePDCommand

    function remove() {
        closeAfter(function () {
            if (typeof callback === "function")
                callback();
            else
                App.execCommand(freePDCommand);
        });
    }

    noticeTitle: qsTr("Remove disk %1 as spare").arg(diskId)
    text: qsTr("Are you sure you want to remove Disk %1 as a spare drive?").arg(diskId)
    leftCaption: qsTr("Cancel")
    rightCaption: qsTr("Remove")
    onLeftClicked: closeWizard()
    onRightClicked: remove()

    FreePD {
        id: freePDCommand

        diskID: removeSpare.diskId
        onError: LogUI.warn("FreePD: Warning!!!")
        onSuccess: {
            if (removeSpare.modelIndex === -1)
                return;
            if (!NotificationReceiver.fetchAllEvents()) {
                PDListModel.extendItem(removeSpare.modelIndex);
                PackageVDListModel.fetchAll();
            }
            if (typeof sidebar !== "undefined" && sidebar)
                sidebar.openPageFreeDisk(removeSpare.modelIndex);
        }
    }
}
