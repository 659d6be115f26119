import QtQuick 2.15
import com.nolva 2.9
import "../Warnings"

// Confirms moving the current global spare into an array: "Add" calls `callback` (the disk page's
// migration), "Cancel" sends nothing. Opened with `modelIndex` it stays on that disk and closes
// when another disk is selected or the disk goes away.
NoticeWizard {
    id: addGlobalSpare

    guardedList: PDListModel
    property var callback

    readonly property var currentPDItem: PDListModel.currentItem
    readonly property int diskId: currentPDItem ? currentPDItem.id : -1

    noticeTitle: qsTr("Add global spare to array")
    text: qsTr("Are you sure you want to remove disk %1 as a global spare and add it to the array?").arg(diskId)
    leftCaption: qsTr("Cancel")
    rightCaption: qsTr("Add")
    onLeftClicked: closeWizard()
    onRightClicked: closeAfter(function () { invoke(callback, "callback"); })
}
