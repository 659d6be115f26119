import QtQuick 2.15

// Shown when a schedule is refused because another attached enclosure reports the same serial
// number (or neither reports one): a stored schedule names its enclosure by the serial alone.
NoticeWizard {
    noticeTitle: qsTr("Schedule not added")
    iconShown: true
    text: qsTr("Another connected device reports the same serial number as this one, so a schedule could not tell them apart. The schedule was not added.")
    onRightClicked: closeWizard()
}
