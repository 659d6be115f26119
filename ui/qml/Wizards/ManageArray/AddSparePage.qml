import QtQuick 2.15
import com.nolva 2.9
import "../../Controls"
import "../../Styles"

// Dedicated spares for the array: the free disks that may serve it can be chosen; "Add" makes
// each chosen disk a spare, in list order.
ButtonsWizardPage {
    id: page

    bodyWidth: 600
    bodyHeight: content.implicitHeight
    leftButton.caption: qsTr("Cancel")
    rightButton.caption: qsTr("Add")
    rightButton.enabled: wizard !== null && wizard.selectedDisks.length > 0

    function showPage() {
        wizard.showPage(qsTr("Add a spare drive"), 1)
        wizard.useCustomCloseEventHandler = true
    }

    onActivatingPage: {
        wizard.reset()
        showPage()
    }
    onActivePage: showPage()
    onLeftButtonClicked: wizard.closeWizard()
    onRightButtonClicked: wizard.addSpares()

    Column {
        id: content
        width: parent.width
        spacing: 15

        Label {
            width: parent.width
            font.bold: true
            text: qsTr("Click a hard drive to add it as a spare.")
        }
        StorageView {
            objectName: "spareStorageView"
            width: parent.width
            pdModel: page.wizard ? page.wizard.pdListModel : null
            currentArrayModel: page.wizard ? page.wizard.currentArrayModel : null
            pdAvailableNoAssignedIdList: page.wizard && !page.wizard.upgrateRAIDphase
                                         ? page.wizard.spareCandidates : undefined
        }
    }
}
