import QtQuick 2.15

// "More info." of a redundant array that has lost its protection.
NoticeWizard {
    noticeTitle: qsTr("No protection")
    text: qsTr("A disk is missing or experiencing errors. No data has been lost but RAID protection is no longer available. Replace the missing disk as soon as possible to avoid potential data loss.")
    onRightClicked: closeWizard()
}
