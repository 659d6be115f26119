import QtQuick 2.15
import "../Styles"
import "Internal"

// A wizard page with a grey and a blue footer button at the right.
FooterWizardPage {
    id: page

    readonly property alias leftButton: leftPushButton
    readonly property alias rightButton: rightPushButton

    signal leftButtonClicked
    signal rightButtonClicked

    Row {
        parent: page.footer
        anchors.right: parent.right
        anchors.rightMargin: AppStyle.modalWizardDefaultHMargins - page.footer.anchors.rightMargin
        anchors.verticalCenter: parent.verticalCenter
        spacing: 20

        PushButton {
            id: leftPushButton
            objectName: "wizardLeftButton"
            colorScheme: AppStyle.greyScheme
            width: Math.max(implicitWidth, 120)
            onClicked: page.leftButtonClicked()
        }

        PushButton {
            id: rightPushButton
            objectName: "wizardRightButton"
            colorScheme: AppStyle.blueScheme
            width: Math.max(implicitWidth, 120)
            onClicked: page.rightButtonClicked()
        }
    }
}
