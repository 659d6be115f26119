import QtQuick 2.15
import com.nolva 2.9

// Shown when a rebuild the user chose does not start: why, from the command's answer
// (`errorCode`), or that there was no disk to rebuild onto (`diskCount` 0).
NoticeWizard {
    property int errorCode: EnumTypes.Error_Failed
    property int diskCount: 1

    function reason() {
        if (diskCount === 0)
            return qsTr("No spare disk is available to rebuild the array. Add a spare disk, then try again.");
        switch (errorCode) {
        case EnumTypes.Error_SpecifiedVirtualDiskIsFunctional:
            return qsTr("The array does not need a rebuild.");
        case EnumTypes.Error_VirtualDiskIsCurrentlyHavingBGA:
        case EnumTypes.Error_BGAIsRunning:
            return qsTr("Another task is running on the array. Wait for it to finish, then try again.");
        case EnumTypes.Error_InvalidPhysicalDiskID:
        case EnumTypes.Error_SpecifiedPhysicalDiskIsNotASpareDrive:
        case EnumTypes.Error_SpecifiedPhysicalDiskDoesNotExist:
        case EnumTypes.Error_HDIsAssignedAlready:
            return qsTr("The spare disk chosen for the rebuild cannot be used. Check the array's disks, then try again.");
        case EnumTypes.Error_InvalidAdapterId:
            return qsTr("The device cannot be reached. Check its connection, then try again.");
        default:
            return qsTr("The device did not start the rebuild (error %1). Check the array and its disks, then try again.").arg(errorCode);
        }
    }

    objectName: "unableToRebuildWarning"
    noticeTitle: qsTr("Warning")
    iconShown: true
    textFormat: Text.StyledText
    text: "%1<br>%2".arg(qsTr("Unable to rebuild the array.")).arg(reason())
    onRightClicked: closeWizard()
}
