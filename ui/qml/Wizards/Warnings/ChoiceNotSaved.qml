import QtQuick 2.15

// Shown when the settings file did not take a choice the user made (a consent, the language, a
// switch): the choice holds until the program closes.
NoticeWizard {
    outlivesEnclosureChange: true
    noticeTitle: qsTr("Warning")
    iconShown: true
    text: qsTr("Your choice could not be saved. It applies until Nolva RAID Manager closes.")
    onRightClicked: closeWizard()
}
