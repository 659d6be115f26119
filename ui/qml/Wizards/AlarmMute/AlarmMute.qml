import QtQuick 2.15
import "../Warnings"

// Asked when the current adapter's alarm starts ringing. "Mute" calls `muteCallback`; "Cancel"
// and the close button call `cancelCallback`; then the notice closes. A backdrop click does
// nothing: a wizard beneath stays open.
NoticeWizard {
    id: dialog

    property var muteCallback
    property var cancelCallback

    function finish(callback, name) {
        invoke(callback, name);
        closeWizard();
    }

    noticeTitle: qsTr("Audible alarm")
    text: qsTr("Do you want to mute the alarm?")
    leftCaption: qsTr("Cancel")
    rightCaption: qsTr("Mute")
    useCustomCloseEventHandler: true
    onLeftClicked: finish(cancelCallback, "cancelCallback")
    onRightClicked: finish(muteCallback, "muteCallback")
    onCloseClicked: finish(cancelCallback, "cancelCallback")
}
