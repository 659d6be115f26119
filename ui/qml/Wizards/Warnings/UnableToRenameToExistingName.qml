import QtQuick 2.15

// Shown when the array page is given a name another array already has.
NoticeWizard {
    noticeTitle: qsTr("Duplicate name")
    text: qsTr("The array name already exists.")
    onRightClicked: closeWizard()
}
