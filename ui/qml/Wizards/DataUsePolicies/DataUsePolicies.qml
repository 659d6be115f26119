import QtQuick 2.15
import com.nolva 2.9
import "../../Controls"
import "../../Styles"

// The start-up consent: the three policies must be accepted before "Continue" records the
// consent and lets the popups queued after this one show. Neither a close button nor the
// backdrop dismisses it.
Wizard {
    id: dialog
    outlivesEnclosureChange: true

    readonly property url termsUrl: "https://www.example.com/nolva-raid-manager/terms-and-conditions"
    readonly property url eulaUrl: "https://www.example.com/nolva-raid-manager/end-user-license-agreement"
    readonly property url privacyUrl: "https://www.example.com/nolva-raid-manager/privacy-statement"
    // Opens a policy page in the browser; replaceable so that tests see the address.
    property var openUrl: function (url) {
        return Qt.openUrlExternally(url);
    }
    readonly property bool allAccepted: termsRow.accepted && eulaRow.accepted
                                       && privacyRow.accepted
    readonly property alias settings: policySettings

    function showPage() {
        dialog.title = qsTr("Nolva's application and data policies");
        dialog.progress = 1;
        dialog.icon.visible = false;
    }

    function accept() {
        if (!allAccepted)
            return;
        policySettings.dataUsePoliciesAccepted = true;
        closeWizard();
    }

    closeButtonVisible: false
    useCustomCloseEventHandler: true
    title: qsTr("Nolva's application and data policies")

    // A check box "I accept the" and the link to one policy.
    component PolicyRow: Row {
        property string name
        property alias link: policyLink.text
        property url url
        readonly property bool accepted: acceptBox.checked

        spacing: 5

        CheckBox {
            id: acceptBox
            objectName: parent.name + "CheckBox"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("I accept the")
        }

        LinkItem {
            id: policyLink
            objectName: parent.name + "Link"
            anchors.verticalCenter: parent.verticalCenter
            onClicked: dialog.openUrl(parent.url)
        }
    }

    SettingsManager {
        id: policySettings
    }

    initPage: ButtonsWizardPage {
        bodyHeight: content.implicitHeight
        leftButton.visible: false
        rightButton.caption: qsTr("Continue")
        rightButton.enabled: dialog.allAccepted
        onActivatingPage: dialog.showPage()
        onActivePage: dialog.showPage()
        onRightButtonClicked: dialog.accept()

        Column {
            id: content
            width: parent.width
            spacing: 15

            Label {
                objectName: "noticeText"
                width: parent.width
                textFormat: Text.PlainText
                text: qsTr("Please read Nolva's policies regarding app use and privacy. Policies must be accepted to continue.")
            }

            PolicyRow {
                id: termsRow
                name: "terms"
                link: qsTr("Terms and Conditions")
                url: dialog.termsUrl
            }

            PolicyRow {
                id: eulaRow
                name: "eula"
                link: qsTr("End User License Agreement")
                url: dialog.eulaUrl
            }

            PolicyRow {
                id: privacyRow
                name: "privacy"
                link: qsTr("Privacy Statement")
                url: dialog.privacyUrl
            }
        }
    }
}
