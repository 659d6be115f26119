import QtQuick 2.15

// Shown when the controller refuses a disk check.
NoticeWizard {
    noticeTitle: qsTr("Warning")
    iconShown: true
    text: qsTr("Unable to perform more than one disk check at a time. Please wait for the first disk check to finish.")
    onRightClicked: closeWizard()
}
