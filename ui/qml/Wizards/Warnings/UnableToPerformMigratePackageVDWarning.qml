import QtQuick 2.15
import "../../Controls"

// Shown in place of the manage wizard when the device refuses a migration.
Wizard {
    id: warning

    function showPage() {
        warning.title = qsTr("Cannot upgrade RAID")
        warning.progress = 1
        warning.icon.visible = true
    }

    initPage: ButtonsWizardPage {
        bodyHeight: messageText.implicitHeight
        leftButton.visible: false
        rightButton.caption: qsTr("OK")
        onActivatingPage: warning.showPage()
        onActivePage: warning.showPage()
        onRightButtonClicked: warning.closeWizard()

        Label {
            id: messageText
            objectName: "migrateWarningText"
            width: parent.width
            textFormat: Text.PlainText
            text: qsTr("There is a problem upgrading the RAID. Please check the array for errors and try again.")
        }
    }
}
