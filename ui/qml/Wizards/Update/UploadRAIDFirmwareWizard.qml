import QtQuick 2.15
import com.nolva 2.9
import "../../Controls"
import "../../Utils/UpdateRules.js" as UpdateRules

// The controller firmware upload followed to its end: the percentage while it runs, then the
// error or what the user does to apply the firmware. Left only through its button, which is
// enabled once the upload has finished; after a successful upload it refreshes every list. While
// it runs the main window refuses to close.
Wizard {
    id: uploadWizard
    // The upload runs to its end whatever enclosure is current, and the window refuses to close
    // while this wizard shows it.
    outlivesEnclosureChange: true

    property var uploader: ActualVersionHelper.preparedRAIDFirmwareUploader
    readonly property var adapter: AdapterListModel.currentItem
    readonly property bool finished: !!uploader && uploader.finished
    readonly property bool failed: finished && uploader.hasError
    readonly property int percentage: uploader ? uploader.percentage : 0
    readonly property bool uploadRunning: !finished
    readonly property string statusText: UpdateRules.uploadText(finished, failed, percentage, {
        "updating": qsTr("Updating (%1%)."),
        "error": qsTr("Error updating the firmware."),
        "done": qsTr("To complete the update, please eject the Nolva volumes in %1 and then unplug the %2 cable on the back of the device. Wait 10 seconds as your device powers off and then reconnect the cable.\n\nThe firmware update is applied when the device powers on.")
    }, Qt.platform.os === "osx" ? qsTr("Finder") : qsTr("Explorer"),
       adapter && adapter.adapterLinkType === EnumTypes.AdapterLink_TB ? qsTr("Thunderbolt") : qsTr("USB"))

    function finish() {
        if (!finished)
            return;
        if (!failed)
            App.fetchAll();
        closeWizard();
    }

    function showPage() {
        title = progress < 1 ? qsTr("Update firmware") : qsTr("Firmware successfully installed");
        icon.visible = false;
    }

    closeButtonVisible: false
    useCustomCloseEventHandler: true
    progress: percentage / 100
    onProgressChanged: showPage()

    initPage: ButtonsWizardPage {
        bodyHeight: statusLabel.implicitHeight
        leftButton.visible: false
        rightButton.caption: uploadWizard.failed ? qsTr("Close") : qsTr("OK")
        rightButton.enabled: uploadWizard.finished
        onActivatingPage: uploadWizard.showPage()
        onActivePage: uploadWizard.showPage()
        onRightButtonClicked: uploadWizard.finish()

        Label {
            id: statusLabel
            objectName: "uploadStatusText"
            width: parent.width
            textFormat: Text.PlainText
            text: uploadWizard.statusText
        }
    }
}
