import QtQuick 2.15
import "../../Controls"

// "Update in progress": why the program does not quit while a firmware upload runs. Shown in the
// popup slot; "OK", the close button and the backdrop close the popup.
Wizard {
    id: inProgressWizard
    outlivesEnclosureChange: true

    function showPage() {
        title = qsTr("Update in progress");
        progress = 1;
        icon.visible = false;
    }

    initPage: ButtonsWizardPage {
        bodyHeight: inProgressText.implicitHeight
        leftButton.visible: false
        rightButton.caption: qsTr("OK")
        onActivatingPage: inProgressWizard.showPage()
        onActivePage: inProgressWizard.showPage()
        onRightButtonClicked: inProgressWizard.closeWizard()

        Label {
            id: inProgressText
            objectName: "updateInProgressText"
            width: parent.width
            text: qsTr("A firmware update is in progress. Please wait for the update to finish before quitting the application.")
        }
    }
}
