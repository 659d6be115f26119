import QtQuick 2.15
import com.nolva 2.9
import "../../Controls"
import "../../Styles"

// The current disk's properties. Opened with `modelIndex` it stays on that disk and closes when
// another disk is selected or the disk goes away.
Wizard {
    id: pdInfo

    guardedList: PDListModel

    readonly property var currentPDItem: PDListModel.currentItem

    function showPage() {
        pdInfo.title = Qt.binding(function () {
            return qsTr("Disk %1 details").arg(pdInfo.currentPDItem ? pdInfo.currentPDItem.id : "");
        });
        pdInfo.progress = 1;
        pdInfo.icon.visible = false;
    }

    initPage: ButtonsWizardPage {
        bodyHeight: detailsBlock.implicitHeight
        // Long values (a device's list of stripe sizes) widen the dialog, up to most of the window.
        bodyWidth: Math.min(detailsBlock.implicitWidth, AppStyle.detailsDialogMaximumBodyWidth)
        leftButton.visible: false
        rightButton.caption: qsTr("Close")
        onActivatingPage: pdInfo.showPage()
        onActivePage: pdInfo.showPage()
        onRightButtonClicked: pdInfo.closeWizard()

        PDDetailsBlock {
            id: detailsBlock
            objectName: "pdInfoBlock"
            pdItem: pdInfo.currentPDItem
        }
    }
}
