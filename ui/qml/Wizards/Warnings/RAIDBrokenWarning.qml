import QtQuick 2.15
import com.nolva 2.9

// "More info." of a broken array. With low-power support it offers to power the enclosure off
// ("Power off" sends the user request, then closes; on success the whole state is read again and
// the screen rebuilt) or "Not now"; without, only "Close".
NoticeWizard {
    id: dialog

    readonly property bool lowPowerSupported: AdapterListModel.currentItem !== null
                                              && AdapterListModel.currentItem.supportLowPowerMode
    readonly property alias powerOffCommand: lowPowerCommand

    function powerOff() {
        var code = App.execCommand(lowPowerCommand);
        var window = mainApplicationWindow;
        closeWizard();
        if (code === EnumTypes.Error_NoError) {
            App.fetchAll();
            window.resetScreenIndex();
        }
    }

    noticeTitle: qsTr("RAID broken")
    iconShown: true
    textFormat: Text.StyledText
    text: "%1<br>%2".arg(qsTr("The RAID array has failed due to missing hard drives or disk errors."))
                    .arg(qsTr("Unfortunately, all data is lost when a RAID array fails. To confirm that the RAID is broken, try powering off the device and reseating all hard drives. Power on the device and check Nolva RAID Manager for the array's status."))
    leftCaption: lowPowerSupported ? qsTr("Not now") : ""
    rightCaption: lowPowerSupported ? qsTr("Power off") : qsTr("Close")
    onLeftClicked: closeWizard()
    onRightClicked: {
        if (lowPowerSupported)
            powerOff();
        else
            closeWizard();
    }

    OEMCommand {
        id: lowPowerCommand
        oemType: EnumTypes.OEM_UserRequest
        oemID: 0
        oemValue: EnumTypes.OEMValue_UserReqLowPower
    }
}
