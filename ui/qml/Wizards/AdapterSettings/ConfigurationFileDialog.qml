import QtQuick 2.15
import Qt.labs.platform 1.1 as Platform
import com.nolva 2.9

// The platform file dialog of the device settings page, loaded into the page's `loader`:
// saveConfig() asks for a file to write the adapter's settings to, loadConfig() for a backup to
// restore. The dialog unloads itself once it is answered or cancelled. With `interactive` false
// no dialog is shown and the caller answers through accept() or cancel().
Item {
    id: configurationDialog

    property var loader: null
    property string adapter: ""
    property var saveRestoreSettingsManager: null
    property bool interactive: true
    readonly property bool openMode: fileDialog.fileMode === Platform.FileDialog.OpenFile

    readonly property string brokenFileWarningUrl: "qrc:///qml/Wizards/AdapterSettings/BrokenAdapterSettingsFile.qml"
    readonly property string wrongFileWarningUrl: "qrc:///qml/Wizards/AdapterSettings/WrongAdapterSettingsFile.qml"

    function loadConfig() {
        fileDialog.title = qsTr("Load a file");
        fileDialog.fileMode = Platform.FileDialog.OpenFile;
        if (interactive)
            fileDialog.open();
    }

    function saveConfig() {
        fileDialog.title = qsTr("Save a file");
        fileDialog.fileMode = Platform.FileDialog.SaveFile;
        if (interactive)
            fileDialog.open();
    }

    function unload() {
        if (loader)
            loader.source = "";
    }

    function accept(file) {
        var manager = saveRestoreSettingsManager;
        if (!manager) {
            LogUI.warn("ConfigurationFileDialog: no settings manager to save or restore with");
        } else if (openMode) {
            if (!manager.checkFile(file))
                showWizard(brokenFileWarningUrl, {});
            else if (!manager.verifySettings(file))
                showWizard(wrongFileWarningUrl, adapter !== "" ? { "adapter": adapter } : {});
            else
                manager.restoreAll(file);
        } else {
            manager.saveAll(file);
        }
        unload();
    }

    function cancel() {
        unload();
    }

    Platform.FileDialog {
        id: fileDialog
        folder: Platform.StandardPaths.writableLocation(Platform.StandardPaths.HomeLocation)
        nameFilters: [qsTr("Nolva configuration files (*.cfg)"), "%1 (*.*)".arg(qsTr("All files"))]
        // A name typed without extension is saved as a backup the restore filter lists.
        defaultSuffix: "cfg"
        onAccepted: configurationDialog.accept(file)
        onRejected: configurationDialog.cancel()
    }
}
