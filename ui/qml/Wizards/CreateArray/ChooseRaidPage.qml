import QtQuick 2.15
import "../../Controls"
import "../../Styles"

// The custom path's disk and level choice: a click toggles a free disk; the levels follow the
// chosen disks.
ButtonsWizardPage {
    id: page
    objectName: "createArrayChooseRaidPage"

    bodyWidth: 640
    bodyHeight: content.implicitHeight
    leftButton.caption: qsTr("Cancel")
    rightButton.caption: qsTr("Next")
    rightButton.enabled: wizard.raidTypeIdx >= 0

    onActivatingPage: wizard.showPage(qsTr("Choose RAID level"), 1 / 3, false)
    onLeftButtonClicked: wizard.closeWizard()
    onRightButtonClicked: {
        wizard.createArrayCommand.disks = wizard.selectedDisks
        wizard.push(wizard.optimized() ? wizard.configurePageUrl : wizard.notOptimizedPageUrl)
    }

    Connections {
        target: wizard
        function onRaidTypeIdxChanged() {
            if (wizard.raidTypeIdx === -1)
                selector.currentIndex = -1
        }
    }

    Column {
        id: content
        width: parent.width
        spacing: 15

        Label {
            width: parent.width
            textFormat: Text.PlainText
            text: qsTr("1. Click a hard drive to select/deselect it for the array.")
        }
        StorageView {
            id: storage
            objectName: "createArrayStorageView"
            width: parent.width
            pdModel: wizard.availableDisks
        }
        HorizontalLine {
            width: parent.width
        }
        Label {
            width: parent.width
            textFormat: Text.PlainText
            text: qsTr("2. Select RAID")
        }
        RAIDSelector {
            id: selector
            objectName: "createArrayRaidSelector"
            width: parent.width
            model: wizard.raidLevels
            onItemSelected: wizard.setRaidLevel(index)
        }
        RAIDLegendArea {
            state: "all"
        }
    }
}
