import QtQuick 2.15

// Shown when the store refuses a schedule for another reason than a shared serial number (the
// enclosure could not be read, the file could not be written, the edited job is gone): nothing
// was stored, and the wizard beneath keeps what the user chose. `editing` for an edited job.
NoticeWizard {
    property bool editing: false

    noticeTitle: editing ? qsTr("Schedule not changed") : qsTr("Schedule not added")
    iconShown: true
    text: qsTr("The schedule could not be saved, and the scheduled jobs are unchanged. You can try again.")
    onRightClicked: closeWizard()
}
