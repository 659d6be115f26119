import QtQuick 2.15
import com.nolva 2.9
import "../../Controls"

// "Update available": the start-up notice that a newer version of `itemName` exists. Shown in the
// popup slot; "Update" opens the updates page. Every way out closes only the popup.
Wizard {
    id: updateAvailableWizard
    outlivesEnclosureChange: true

    property string itemName: ""

    function showPage() {
        title = qsTr("Update available");
        progress = 1;
        icon.visible = false;
    }

    function openUpdates() {
        if (typeof sidebar !== "undefined" && sidebar)
            sidebar.openPageUpdates();
        else
            LogUI.warn("no sidebar to open the updates page with");
        closeWizard();
    }

    initPage: ButtonsWizardPage {
        bodyHeight: availableText.implicitHeight
        leftButton.caption: qsTr("Cancel")
        rightButton.caption: qsTr("Update")
        onActivatingPage: updateAvailableWizard.showPage()
        onActivePage: updateAvailableWizard.showPage()
        onLeftButtonClicked: updateAvailableWizard.closeWizard()
        onRightButtonClicked: updateAvailableWizard.openUpdates()

        Label {
            id: availableText
            objectName: "updateAvailableText"
            width: parent.width
            textFormat: Text.PlainText
            text: qsTr("An update for %1 is available.").arg(updateAvailableWizard.itemName)
        }
    }
}
