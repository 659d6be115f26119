import QtQuick 2.15

// A settings backup that cannot be read.
AdapterSettingsWarning {
    text: qsTr("Unable to apply settings from the selected file.")
    onRightClicked: closeWizard()
}
