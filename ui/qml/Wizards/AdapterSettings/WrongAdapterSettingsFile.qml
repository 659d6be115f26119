import QtQuick 2.15

// A settings backup of another adapter model; adapter names the current adapter.
AdapterSettingsWarning {
    property string adapter: qsTr("Nolva adapter")

    text: qsTr("Unable to apply settings for %1.").arg(adapter)
    onRightClicked: closeWizard()
}
