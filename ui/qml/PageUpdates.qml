import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.nolva 2.9
import "Controls"
import "Styles"
import "Utils/StatusRules.js" as StatusRules

// "Updates": the update check, the proxy setting and the update status of the program, of the
// enclosure's system firmware and of its RAID firmware, each with the link that starts its
// update. Works without an adapter (only the program's item then).
ScrollablePage {
    id: page

    // The update checker: its check state, versions, flags and prepared downloads.
    property var updateChecker: ActualVersionHelper
    property var adapter: AdapterListModel.currentItem
    readonly property bool checking: updateChecker ? updateChecker.checkingNow : false
    // The controls that start a check wait while one runs; the one that had the keyboard has it
    // again when the check ends (see FocusFrame).
    locked: checking
    readonly property bool error: updateChecker ? updateChecker.errorWhileChecking : false
    readonly property bool raidFirmwareShown: !!adapter && adapter.supportRAIDFirmwareUpdate
    readonly property bool systemFirmwareShown: !!adapter && adapter.supportNXPFirmwareUpdate
                                                && !!updateChecker
                                                && updateChecker.currentSystemFirmwareVersion !== ""
    readonly property string manualUpdateUrl: "qrc:///qml/Wizards/Update/UpdateRAIDFirmwareManualWizard.qml"
    readonly property string raidManagerWizardUrl: "qrc:///qml/Wizards/Update/UpdateRAIDManagerWizard.qml"
    readonly property string systemFirmwareWizardUrl: "qrc:///qml/Wizards/Update/UpdateSystemFirmwareWizard.qml"
    readonly property string raidFirmwareWizardUrl: "qrc:///qml/Wizards/Update/UpdateRAIDFirmwareWizard.qml"
    readonly property alias proxySettings: settings
    readonly property alias raidManagerItem: raidManagerItem
    readonly property alias systemFirmwareItem: systemFirmwareItem
    readonly property alias raidFirmwareItem: raidFirmwareItem

    function itemState(upToDate) {
        return StatusRules.updateItemState(checking, error, upToDate);
    }

    // Reading a prepared download manager starts its download, so it is read only here, on the
    // user's click.
    function openRAIDManagerUpdate() {
        showWizard(raidManagerWizardUrl, { "downloader": updateChecker.preparedInstallerDownloadManager });
    }

    function openSystemFirmwareUpdate() {
        showWizard(systemFirmwareWizardUrl, { "downloader": updateChecker.preparedSystemFirmwareDownloadManager });
    }

    function openRAIDFirmwareUpdate() {
        showWizard(raidFirmwareWizardUrl, { "downloader": updateChecker.preparedRAIDFirmwareDownloadManager });
    }

    function openManualUpdate() {
        showWizard(manualUpdateUrl, {});
    }

    function setSystemProxyEnabled(enabled) {
        settings.systemProxyEnabled = enabled;
        proxySwitch.checked = Qt.binding(function () { return settings.systemProxyEnabled; });
    }

    vScrollEnabled: false
    bodyWidth: Math.max(600, content.implicitWidth)
    bodyHeight: content.implicitHeight

    SettingsManager {
        id: settings
    }

    Column {
        id: content
        width: Math.max(page.width, 600)
        spacing: 18

        PageHeaderItem {
            x: 20
            width: parent.width - 40
            text: qsTr("Updates")
        }

        Row {
            x: 20
            spacing: 25

            PushButton {
                id: checkNowButton
                objectName: "checkNowButton"
                anchors.verticalCenter: parent.verticalCenter
                enabled: !page.checking
                caption: enabled ? qsTr("Check now") : qsTr("Checking")
                onClicked: page.updateChecker.checkNow()
            }
            LinkItem {
                objectName: "manualUpdateLink"
                anchors.verticalCenter: parent.verticalCenter
                visible: page.raidFirmwareShown
                enabled: !page.checking
                text: qsTr("Manual update")
                onClicked: page.openManualUpdate()
            }
        }

        Row {
            x: 20
            spacing: 25

            Label {
                objectName: "systemProxyLabel"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Use system proxy settings")
            }
            Switch {
                id: proxySwitch
                objectName: "systemProxySwitch"
                anchors.verticalCenter: parent.verticalCenter
                checked: settings.systemProxyEnabled
                onUserCheckedChanged: page.setSystemProxyEnabled(checked)
            }
        }

        GridLayout {
            x: 20
            width: parent.width - 40
            columns: 3
            rowSpacing: 25
            columnSpacing: 25

            UpdateInfoItem {
                id: raidManagerItem
                objectName: "raidManagerUpdateItem"
                Layout.row: 0
                Layout.column: 0
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.minimumHeight: 120
                Layout.alignment: Qt.AlignTop
                description: "NOLVA RAID MANAGER"
                downloadLinkDescription: qsTr("Download installer")
                actualVersion: page.updateChecker ? page.updateChecker.currentRAIDManagerVersion : ""
                state: page.itemState(page.updateChecker ? page.updateChecker.raidManagerUpToDate : true)
                onLinkClicked: page.openRAIDManagerUpdate()
            }

            Rectangle {
                objectName: "updatesDivider"
                Layout.row: 0
                Layout.column: 1
                Layout.rowSpan: 2
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                color: AppStyle.greyDisabled
                visible: page.systemFirmwareShown
            }

            UpdateInfoItem {
                id: systemFirmwareItem
                objectName: "systemFirmwareUpdateItem"
                Layout.row: 0
                Layout.column: 2
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.minimumHeight: 120
                Layout.alignment: Qt.AlignTop
                visible: page.systemFirmwareShown
                description: qsTr("SYSTEM FIRMWARE")
                downloadLinkDescription: qsTr("Download installer")
                actualVersion: page.updateChecker ? page.updateChecker.currentSystemFirmwareVersion : ""
                state: page.itemState(page.updateChecker ? page.updateChecker.systemFirmwareUpToDate : true)
                onLinkClicked: page.openSystemFirmwareUpdate()
            }

            UpdateInfoItem {
                id: raidFirmwareItem
                objectName: "raidFirmwareUpdateItem"
                Layout.row: 1
                Layout.column: 0
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.minimumHeight: 120
                Layout.alignment: Qt.AlignTop
                visible: page.raidFirmwareShown
                description: qsTr("RAID FIRMWARE")
                downloadLinkDescription: qsTr("Download and update")
                actualVersion: page.updateChecker ? page.updateChecker.currentRAIDFirmwareVersion : ""
                state: page.itemState(page.updateChecker ? page.updateChecker.raidFirmwareUpToDate : true)
                onLinkClicked: page.openRAIDFirmwareUpdate()
            }

            // Keeps the third column's share when the system firmware item is hidden.
            Item {
                Layout.row: 1
                Layout.column: 2
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 0
            }
        }
    }
}
