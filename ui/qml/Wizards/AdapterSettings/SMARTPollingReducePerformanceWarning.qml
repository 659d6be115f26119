import QtQuick 2.15

// Asked before SMART polling is turned on: "Yes" applies, "No" and every other way of closing
// discard the change. The dialog closes first, so that the switch has the focus back before the
// change locks the page.
AdapterSettingsWarning {
    id: dialog

    property var applyChangesCallback
    property var discardChangesCallback

    function finish(callback, name) {
        closeWizard();
        invoke(callback, name);
    }

    text: qsTr("Enabling SMART polling can reduce performance. Do you want to enable SMART?")
    leftCaption: qsTr("No")
    rightCaption: qsTr("Yes")
    useCustomCloseEventHandler: true
    onLeftClicked: finish(discardChangesCallback, "discardChangesCallback")
    onRightClicked: finish(applyChangesCallback, "applyChangesCallback")
    onWizardClosing: finish(discardChangesCallback, "discardChangesCallback")
}
