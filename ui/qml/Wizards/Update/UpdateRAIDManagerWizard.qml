import QtQuick 2.15
import com.nolva 2.9

// "Update Nolva RAID Manager": follows the download of the program's installer and, on "Update",
// starts the installer, which ends this program.
DownloadUpdateWizard {
    id: raidManagerWizard
    outlivesEnclosureChange: true

    function preparedDownloader() {
        return ActualVersionHelper.preparedInstallerDownloadManager;
    }

    function update() {
        var path = downloadedFilePath;
        if (path !== "" && !ActualVersionHelper.updateRAIDManager(path))
            LogUI.warn("the installer could not be started");
        closeWizard();
    }

    dialogTitle: qsTr("Update Nolva RAID Manager")
    readyText: qsTr("The installer file is ready. Choose Update to continue.")
    errorText: qsTr("Error downloading the installer. Please try again.")
}
