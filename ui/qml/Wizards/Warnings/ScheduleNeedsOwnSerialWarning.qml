import QtQuick 2.15

// Shown when the store refuses a schedule because another attached enclosure reports the same
// serial number (or neither reports one): a stored schedule names its enclosure by the serial
// alone. `reason` says what met the refusal: "add" (a new schedule, not added), "edit" (an edited
// one, left as it was) or "opening" (the schedule wizard opened: no Save can succeed).
NoticeWizard {
    property string reason: "add"

    noticeTitle: reason === "edit" ? qsTr("Schedule not changed")
                                   : reason === "opening" ? qsTr("Schedule cannot be saved")
                                                          : qsTr("Schedule not added")
    iconShown: true
    text: reason === "edit"
          ? qsTr("Another connected device reports the same serial number as this one, so a schedule could not tell them apart. The schedule was not changed.")
          : reason === "opening"
            ? qsTr("Another connected device reports the same serial number as this one, so a schedule could not tell them apart. A schedule for this device can be saved once the other one is disconnected.")
            : qsTr("Another connected device reports the same serial number as this one, so a schedule could not tell them apart. The schedule was not added.")
    onRightClicked: closeWizard()
}
