import QtQuick 2.15
import com.nolva 2.9
import "../../Utils/PageRules.js" as PageRules
import "../../Utils/UpdateRules.js" as UpdateRules

// "Update RAID Firmware": follows the download of the controller firmware, checks the downloaded
// image against the current adapter and, on "Update", starts the upload and shows its progress.
DownloadUpdateWizard {
    id: raidFirmwareWizard

    readonly property alias validator: firmwareValidator
    readonly property string uploadProgressUrl: "qrc:///qml/Wizards/Update/UploadRAIDFirmwareWizard.qml"

    function preparedDownloader() {
        return ActualVersionHelper.preparedRAIDFirmwareDownloadManager;
    }

    function update() {
        UpdateRules.startUpload(raidFirmwareWizard, firmwareValidator.path, ActualVersionHelper,
                                showWizard, uploadProgressUrl);
    }

    emptyLink: ActualVersionHelper.raidFirmwareDownloadLink === ""
    dialogTitle: qsTr("Update RAID Firmware")
    readyText: qsTr("The RAID firmware file successfully downloaded.<br>Choose Update to continue.")
    errorText: qsTr("Error downloading the RAID firmware. Please try again.")
    updateAllowed: firmwareValidator.valid
    detailText: !downloadComplete ? "" : UpdateRules.selectionText(firmwareValidator.path, firmwareValidator.valid,
                                                                  PageRules.escapeHtml(firmwareValidator.version),
                                                                  qsTr("<b>%1</b> selected"),
                                                                  qsTr("The firmware file is not valid."), "")

    RAIDFirmwareValidator {
        id: firmwareValidator
        adapterSource: AdapterListModel.currentItem
        path: raidFirmwareWizard.downloadedFilePath
    }
}
