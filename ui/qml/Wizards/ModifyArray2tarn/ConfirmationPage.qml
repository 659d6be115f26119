import QtQuick 2.15
import com.nolva 2.9
import "../../Controls"

// The last question before the modification is sent; the device then asks for the push on its
// button, and the main screen follows its answer.
ButtonsWizardPage {
    id: page

    readonly property var proxy: wizard ? wizard.proxyModel : null

    function showPage() {
        wizard.title = qsTr("Modify");
        wizard.progress = 1;
        wizard.icon.visible = true;
    }

    function modify() {
        if (!proxy.createCommands()) {
            // Nothing was changed: the names must not label a later formatting.
            LogUI.warn("Modify RAID: the modification was refused");
            DiskFormatter.futureDriveLabels = [];
        }
        NotificationReceiver.fetchAllEventsSignal();
        PackageVDListModel.extendCurrentItemSignal();
        wizard.closeWizard();
    }

    bodyHeight: question.implicitHeight
    leftButton.caption: qsTr("Back")
    rightButton.caption: qsTr("Modify")
    destructiveButton: rightButton
    onActivatingPage: showPage()
    onActivePage: showPage()
    onLeftButtonClicked: wizard.pop()
    onRightButtonClicked: modify()

    Label {
        id: question
        objectName: "modifyQuestion"
        width: parent.width
        text: qsTr("Are you sure you want to modify the array? All files will be deleted.")
    }
}
