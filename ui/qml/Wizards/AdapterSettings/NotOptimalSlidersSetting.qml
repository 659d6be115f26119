import QtQuick 2.15

// Asked before every background-task speed stands at High. The change is applied however the
// dialog closes, once it has closed, so that the slider has the focus back before the change
// locks the page.
AdapterSettingsWarning {
    id: dialog

    property var applyChangesCallback

    function applyAndClose() {
        closeWizard();
        invoke(applyChangesCallback, "applyChangesCallback");
    }

    text: qsTr("Moving multiple sliders to High can affect performance.")
    useCustomCloseEventHandler: true
    onRightClicked: applyAndClose()
    onWizardClosing: applyAndClose()
}
