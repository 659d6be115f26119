import QtQuick 2.15

// "More info." of a RAID 0 array, which has no redundancy.
NoticeWizard {
    noticeTitle: qsTr("No protection")
    text: qsTr("RAID 0 does not protect data on the array.")
    onRightClicked: closeWizard()
}
