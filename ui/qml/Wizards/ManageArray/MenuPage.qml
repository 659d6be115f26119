import QtQuick 2.15
import "../../Controls"
import "../../Styles"

// The manage wizard's menu: a link per flow the array allows, with lines between them.
WizardPage {
    id: page

    readonly property var helper: wizard ? wizard.packageVDItemManageFunctionHelper : null

    // The room between the links also lies above the first and below the last.
    bodyHeight: links.implicitHeight + 2 * links.spacing

    function showPage() {
        if (wizard)
            wizard.showPage(qsTr("Manage array"), 0)
    }

    onActivatingPage: {
        wizard.takeArray()
        showPage()
    }
    onActivePage: showPage()

    Column {
        id: links
        y: spacing
        width: parent.width
        spacing: 15

        DetailLinkItem {
            id: upgradeLink
            objectName: "manageUpgradeLink"
            width: parent.width
            visible: page.helper !== null && page.helper.canRunUpgrade
            title: qsTr("UPGRADE RAID LEVEL")
            description: qsTr("Improve data protection.")
            onClicked: page.wizard.push(page.wizard.upgradePageUrl)
        }
        HorizontalLine {
            visible: upgradeLink.visible && (spareLink.visible || deleteLink.visible)
        }
        DetailLinkItem {
            id: spareLink
            objectName: "manageSpareLink"
            width: parent.width
            visible: page.helper !== null && page.helper.canAddSpareDrive
            title: qsTr("ADD A SPARE DRIVE")
            description: qsTr("A spare drive automatically replaces a failed hard drive.")
            onClicked: page.wizard.push(page.wizard.addSparePageUrl)
        }
        HorizontalLine {
            visible: spareLink.visible && deleteLink.visible
        }
        DetailLinkItem {
            id: deleteLink
            objectName: "manageDeleteLink"
            width: parent.width
            visible: page.helper !== null && page.helper.canDeleteArray
            colorScheme: AppStyle.redScheme
            title: qsTr("DELETE ARRAY")
            description: qsTr("Warning: Deleting the array deletes all of its data. It cannot be undone.")
            onClicked: page.wizard.push(page.wizard.deletePageUrl)
        }
    }
}
