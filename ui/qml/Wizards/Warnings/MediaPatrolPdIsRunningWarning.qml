import QtQuick 2.15

// Shown in the popup slot when an array task cannot start because a disk check runs on one of the
// array's disks. It ignores backdrop clicks, so the wizard beneath stays; "Later" and the close
// button close it, "Schedule" calls `callback` (which opens the schedule wizard), then closes.
NoticeWizard {
    id: warning

    property string activityName
    property var callback

    noticeTitle: activityName
    text: qsTr("Unable to start %1 due to a Disk check in progress. \nYou can schedule the %1 for another day or return here once the disk check is complete.").arg(activityName)
    leftCaption: qsTr("Later")
    rightCaption: qsTr("Schedule")
    useCustomCloseEventHandler: true

    onCloseClicked: closeWizard()
    onLeftClicked: closeWizard()
    onRightClicked: {
        invoke(callback, "callback");
        closeWizard();
    }
}
