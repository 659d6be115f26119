import QtQuick 2.15
import QtQuick.Controls 1.4 as QQC1
import "../../Controls"
import "../../Styles"

// The first step: the quick or the custom path. Activating it starts the wizard afresh.
ButtonsWizardPage {
    id: page
    objectName: "createArraySetupTypePage"

    property bool quickChosen: false
    property bool customChosen: false

    bodyHeight: content.implicitHeight
    leftButton.caption: qsTr("Cancel")
    rightButton.caption: qsTr("Next")
    rightButton.enabled: quickChosen || customChosen

    onActivatingPage: {
        wizard.showPage(qsTr("RAID setup"), 0, false)
        wizard.reset()
    }
    onLeftButtonClicked: wizard.closeWizard()
    onRightButtonClicked: {
        if (quickChosen) {
            wizard.prepareQuickSettings()
            wizard.push(wizard.summaryPageUrl)
        } else if (customChosen) {
            wizard.push(wizard.twelveDiskModel ? wizard.assignDisksPageUrl : wizard.chooseRaidPageUrl)
        }
    }

    QQC1.ExclusiveGroup { id: setupGroup }

    Column {
        id: content
        width: parent.width
        spacing: 20

        Column {
            width: parent.width
            spacing: 6

            RadioButton {
                objectName: "quickButton"
                text: qsTr("Quick")
                exclusiveGroup: setupGroup
                checked: page.quickChosen
                onClicked: {
                    page.quickChosen = true
                    page.customChosen = false
                }
            }
            Label {
                x: 28
                width: parent.width - x
                textFormat: Text.PlainText
                color: AppStyle.grey60
                text: qsTr("Nolva RAID Manager automatically creates the array based upon the number of available disks:\n2 disks = RAID 1\n3 disks or more = RAID 5")
            }
        }

        Column {
            width: parent.width
            spacing: 6

            RadioButton {
                objectName: "customButton"
                text: qsTr("Custom")
                exclusiveGroup: setupGroup
                checked: page.customChosen
                onClicked: {
                    page.customChosen = true
                    page.quickChosen = false
                }
            }
            Label {
                x: 28
                width: parent.width - x
                textFormat: Text.PlainText
                color: AppStyle.grey60
                text: qsTr("Choose the RAID level and array settings.")
            }
        }
    }
}
