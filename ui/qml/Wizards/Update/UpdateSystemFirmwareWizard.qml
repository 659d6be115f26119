import QtQuick 2.15
import com.nolva 2.9

// "Update System Firmware": follows the download of the enclosure's system firmware updater and,
// on "Update", starts it.
DownloadUpdateWizard {
    id: systemFirmwareWizard

    function preparedDownloader() {
        return ActualVersionHelper.preparedSystemFirmwareDownloadManager;
    }

    function update() {
        var path = downloadedFilePath;
        if (path !== "" && !ActualVersionHelper.updateSystemFirmware(path))
            LogUI.warn("the system firmware updater could not be started");
        closeWizard();
    }

    emptyLink: ActualVersionHelper.systemFirmwareDownloadLink === ""
    dialogTitle: qsTr("Update System Firmware")
    readyText: qsTr("The system firmware file successfully downloaded.<br>Choose Update to continue.")
    errorText: qsTr("Error downloading the system firmware. Please try again.")
}
