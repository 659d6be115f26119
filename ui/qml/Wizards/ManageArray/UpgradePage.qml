import QtQuick 2.15
import com.nolva 2.9
import "../../Controls"
import "../../Styles"

// Upgrade or extend: the array's own disks stay selected, free disks may be added, then a RAID
// level the device offers for that selection is chosen.
ButtonsWizardPage {
    id: page

    bodyWidth: 600
    bodyHeight: content.implicitHeight
    leftButton.caption: qsTr("Cancel")
    rightButton.caption: qsTr("Next")
    rightButton.enabled: wizard !== null && wizard.raidTypeIdx !== -1

    function showPage() {
        wizard.showPage(qsTr("Upgrade RAID level"), 1 / 2)
        wizard.useCustomCloseEventHandler = true
    }

    onActivatingPage: showPage()
    onActivePage: showPage()
    onLeftButtonClicked: wizard.closeWizard()
    onRightButtonClicked: {
        wizard.migratePackageVDCmd.disks = wizard.selectedDisks
        wizard.push(wizard.upgradeSummaryPageUrl)
    }

    Component.onCompleted: {
        wizard.upgrateRAIDphase = true
        wizard.reset()
    }

    Connections {
        target: page.wizard
        function onRaidTypeIdxChanged() {
            selector.currentIndex = page.wizard.raidTypeIdx
        }
    }

    Column {
        id: content
        width: parent.width
        spacing: 15

        Label {
            width: parent.width
            font.bold: true
            text: qsTr("1. Click a hard drive to select/deselect for the array.")
        }
        StorageView {
            objectName: "upgradeStorageView"
            width: parent.width
            pdModel: page.wizard ? page.wizard.pdListModel : null
            currentArrayModel: page.wizard ? page.wizard.currentArrayModel : null
        }
        Label {
            width: parent.width
            font.bold: true
            text: qsTr("2. Select RAID")
        }
        RAIDSelector {
            id: selector
            objectName: "upgradeRaidSelector"
            width: parent.width
            model: page.wizard ? page.wizard.raidModeListModel : null
            onItemSelected: page.wizard.selectLevel(index)
        }
        RAIDLegendArea {
            width: parent.width
            state: "all"
        }
    }
}
