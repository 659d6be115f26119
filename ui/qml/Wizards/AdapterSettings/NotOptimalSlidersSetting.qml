import QtQuick 2.15

// Asked before every background-task speed stands at High. The change is applied however the
// dialog closes.
AdapterSettingsWarning {
    id: dialog

    property var applyChangesCallback

    function applyAndClose() {
        invoke(applyChangesCallback, "applyChangesCallback");
        closeWizard();
    }

    text: qsTr("Moving multiple sliders to High can affect performance.")
    useCustomCloseEventHandler: true
    onRightClicked: applyAndClose()
    onWizardClosing: applyAndClose()
}
