import QtQuick 2.15
import "../Styles"
import "Internal"

// A wizard page without buttons.
WizardPageBase {
    id: page

    default property alias content: body.data

    implicitWidth: Math.max(bodyWidth, AppStyle.modalWizardDefaultWidth)
                   + 2 * AppStyle.modalWizardDefaultHMargins
    implicitHeight: Math.min(bodyHeight, windowHeight - AppStyle.modalWizardMinimumTopMargin
                             - AppStyle.modalWizardMinimumBottomMargin
                             - AppStyle.modalWizardHeaderHeight)
                    + AppStyle.modalWizardMinimumTopMargin + AppStyle.modalWizardMinimumBottomMargin

    Item {
        id: body
        anchors.fill: parent
        anchors.topMargin: AppStyle.modalWizardMinimumTopMargin
        anchors.bottomMargin: AppStyle.modalWizardMinimumBottomMargin
        anchors.leftMargin: AppStyle.modalWizardDefaultHMargins
        anchors.rightMargin: AppStyle.modalWizardDefaultHMargins
        visible: page.bodyShown
    }
}
