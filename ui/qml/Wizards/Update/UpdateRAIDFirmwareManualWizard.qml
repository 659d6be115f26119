import QtQuick 2.15
import Qt.labs.platform 1.1 as Platform
import com.nolva 2.9
import "../../Controls"
import "../../Utils/PageRules.js" as PageRules
import "../../Utils/UpdateRules.js" as UpdateRules

// "Update RAID Firmware" from a file the user chooses: the wizard stays hidden while the file
// dialog is open; choosing a file shows the wizard with the file checked against the current
// adapter, cancelling closes it. "Update" starts the upload and shows its progress. With
// `fileDialogInteractive` false no dialog is shown and the caller answers through
// fileChosen() or fileDialogCancelled().
Wizard {
    id: manualWizard

    property bool fileDialogInteractive: true
    readonly property alias validator: firmwareValidator
    readonly property alias fileDialog: firmwareFileDialog
    readonly property string uploadProgressUrl: "qrc:///qml/Wizards/Update/UploadRAIDFirmwareWizard.qml"
    readonly property string selectionText: UpdateRules.selectionText(
                                                firmwareValidator.path, firmwareValidator.valid,
                                                PageRules.escapeHtml(firmwareValidator.version),
                                                qsTr("<b>%1</b> selected"),
                                                qsTr("The firmware file is not valid."),
                                                qsTr("Select the firmware file."))

    function openFileDialog() {
        manualWizard.visible = false;
        if (fileDialogInteractive)
            firmwareFileDialog.open();
    }

    function fileChosen(file) {
        firmwareValidator.url = file;
        manualWizard.visible = true;
    }

    function fileDialogCancelled() {
        closeWizard();
    }

    function update() {
        UpdateRules.startUpload(manualWizard, firmwareValidator.path, ActualVersionHelper,
                                showWizard, uploadProgressUrl);
    }

    function showPage() {
        title = qsTr("Update RAID Firmware");
        progress = 1;
        icon.visible = false;
    }

    closeButtonVisible: false
    useCustomCloseEventHandler: true

    RAIDFirmwareValidator {
        id: firmwareValidator
        adapterSource: AdapterListModel.currentItem
    }

    Platform.FileDialog {
        id: firmwareFileDialog
        title: qsTr("Select RAID firmware")
        folder: Platform.StandardPaths.writableLocation(Platform.StandardPaths.HomeLocation)
        nameFilters: [qsTr("Binary files (*.bin)")]
        fileMode: Platform.FileDialog.OpenFile
        onAccepted: manualWizard.fileChosen(file)
        onRejected: manualWizard.fileDialogCancelled()
    }

    initPage: ButtonsWizardPage {
        bodyHeight: selection.implicitHeight
        leftButton.caption: qsTr("Cancel")
        rightButton.caption: qsTr("Update")
        rightButton.enabled: firmwareValidator.valid
        onActivatingPage: {
            manualWizard.showPage();
            manualWizard.openFileDialog();
        }
        onActivePage: manualWizard.showPage()
        onLeftButtonClicked: manualWizard.closeWizard()
        onRightButtonClicked: manualWizard.update()

        Label {
            id: selection
            objectName: "updateSelectionText"
            width: parent.width
            textFormat: Text.StyledText
            text: manualWizard.selectionText
        }
    }
}
