import QtQuick 2.15
import "../Styles"
import "Internal"

// A wizard page with a check box at the left of the footer and a blue button at the right.
FooterWizardPage {
    id: page

    readonly property alias leftButton: footerCheckBox
    readonly property alias rightButton: rightPushButton

    signal checkBoxClickEnabled
    signal checkBoxClickDisabled
    signal rightButtonClicked

    // One holder keeps the two in reading order in the focus chain: the box, then the button.
    Item {
        parent: page.footer
        anchors.fill: parent

        CheckBox {
            id: footerCheckBox
            objectName: "wizardCheckBox"
            anchors.left: parent.left
            anchors.leftMargin: AppStyle.modalWizardDefaultHMargins - page.footer.anchors.leftMargin
            anchors.verticalCenter: parent.verticalCenter
            onClicked: {
                if (checked)
                    page.checkBoxClickEnabled();
                else
                    page.checkBoxClickDisabled();
            }
        }

        PushButton {
            id: rightPushButton
            objectName: "wizardRightButton"
            anchors.right: parent.right
            anchors.rightMargin: AppStyle.modalWizardDefaultHMargins - page.footer.anchors.rightMargin
            anchors.verticalCenter: parent.verticalCenter
            colorScheme: AppStyle.blueScheme
            width: Math.max(implicitWidth, 120)
            onClicked: page.rightButtonClicked()
        }
    }
}
