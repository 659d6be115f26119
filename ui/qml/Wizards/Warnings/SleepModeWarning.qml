import QtQuick 2.15

// Asked before the device menu sends an adapter into sleep mode: "Sleep" calls `callback` (the
// low-power request), then closes; "Cancel" only closes.
NoticeWizard {
    id: dialog

    property string adapterDescription: qsTr("Nolva adapter")
    property var callback

    noticeTitle: qsTr("Sleep mode")
    text: "%1 %2".arg(qsTr("Are you sure you want to place %1 into sleep mode?").arg(adapterDescription))
                 .arg(qsTr("All data transfers in progress will be lost. However, initialization and synchronization tasks will continue when the device is powered on."))
    leftCaption: qsTr("Sleep")
    rightCaption: qsTr("Cancel")
    destructiveSide: "left"
    onLeftClicked: {
        invoke(callback, "callback");
        closeWizard();
    }
    onRightClicked: closeWizard()
}
