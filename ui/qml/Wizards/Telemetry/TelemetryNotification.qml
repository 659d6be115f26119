import QtQuick 2.15
import com.nolva 2.9
import Telemetry 2.9 as Telemetry
import "../../Controls"
import "../../Styles"

// The start-up consent to usage data. "OK" records the question as answered and only then stores
// the box's state, so that one click records one change; then the first-start report is sent
// when it is due. Neither a close button nor the backdrop dismisses it.
Wizard {
    id: dialog
    outlivesEnclosureChange: true

    readonly property var manager: Telemetry.Manager

    function showPage() {
        dialog.title = qsTr("Help us improve %1").arg("Nolva RAID Manager");
        dialog.progress = 1;
        dialog.icon.visible = false;
    }

    function accept(sendUsageData) {
        if (manager) {
            manager.telemetryWizardAccepted = true;
            manager.telemetryEnabled = sendUsageData;
        }
        ActualVersionHelper.collectTelemetryForFirstStartOrFreshInstall();
        closeWizard();
    }

    closeButtonVisible: false
    useCustomCloseEventHandler: true
    title: qsTr("Help us improve %1").arg("Nolva RAID Manager")

    initPage: CheckBoxWizardPage {
        id: consentPage

        bodyHeight: messageText.implicitHeight
        leftButton.text: qsTr("Send anonymous usage data")
        rightButton.caption: qsTr("OK")
        onActivatingPage: dialog.showPage()
        onActivePage: dialog.showPage()
        onRightButtonClicked: dialog.accept(leftButton.checked)
        Component.onCompleted: leftButton.checked = dialog.manager ? dialog.manager.telemetryEnabled : false

        Label {
            id: messageText
            objectName: "noticeText"
            width: parent.width
            textFormat: Text.PlainText
            text: qsTr("By enabling the collection of anonymous data, you can help us build a better application. Please know that we do not collect personal data and we never track your location.")
        }
    }
}
