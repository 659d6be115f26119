import QtQuick 2.15
import com.nolva 2.9
import "../../Controls"
import "../../Styles"

// Tells users who had e-mail notifications enabled that the feature is gone. "Do not show
// again" switches the setting off (unchecking switches it back on); "OK" and the close button
// close. A backdrop click does nothing.
Wizard {
    id: dialog
    outlivesEnclosureChange: true

    function showPage() {
        dialog.title = qsTr("Email notifications");
        dialog.progress = 1;
        dialog.icon.visible = false;
    }

    function setEnabled(enabled) {
        if (App.notificationSender)
            App.notificationSender.enabled = enabled;
    }

    useCustomCloseEventHandler: true
    title: qsTr("Email notifications")
    onCloseClicked: closeWizard()

    initPage: CheckBoxWizardPage {
        bodyHeight: messageText.implicitHeight
        leftButton.text: qsTr("Do not show again")
        rightButton.caption: qsTr("OK")
        onActivatingPage: dialog.showPage()
        onActivePage: dialog.showPage()
        onCheckBoxClickEnabled: dialog.setEnabled(false)
        onCheckBoxClickDisabled: dialog.setEnabled(true)
        onRightButtonClicked: dialog.closeWizard()

        Label {
            id: messageText
            objectName: "noticeText"
            width: parent.width
            textFormat: Text.PlainText
            text: qsTr("The email notification feature has been removed. Please excuse the inconvenience but our records indicate that Nolva RAID Manager users did not enable email notifications.")
        }
    }
}
