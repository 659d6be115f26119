import QtQuick 2.15
import com.nolva 2.9
import "../../Controls"
import "../../Styles"

// The current array's properties in two columns, titled with its name. Opened with `modelIndex`
// it stays on that array and closes when another array is selected or the array goes away.
Wizard {
    id: arrayInfo

    guardedList: PackageVDListModel

    readonly property var currentPackageVDItem: PackageVDListModel.currentItem
    readonly property var rows: currentPackageVDItem ? [
        { "name": "id", "label": qsTr("ID"), "value": currentPackageVDItem.id, "shown": true },
        { "name": "raid", "label": qsTr("RAID level"), "value": currentPackageVDItem.raidDescription,
          "shown": true },
        { "name": "status", "label": qsTr("Status"),
          "value": currentPackageVDItem.vdConsistentStatusDescription, "shown": true },
        { "name": "size", "label": qsTr("Size"), "value": currentPackageVDItem.sizeStr, "shown": true },
        { "name": "diskBlock", "label": qsTr("Disk block"), "value": currentPackageVDItem.diskBlock,
          "shown": currentPackageVDItem.supportDiskBlock },
        { "name": "stripeSize", "label": qsTr("Stripe size"),
          "value": currentPackageVDItem.stripeSizeDescription,
          "shown": currentPackageVDItem.supportStripeSize },
        { "name": "vdCache", "label": qsTr("Array cache status"),
          "value": currentPackageVDItem.vdCacheDescription, "shown": currentPackageVDItem.supportVDCache },
        { "name": "pdCache", "label": qsTr("Disk cache status"),
          "value": currentPackageVDItem.pdCacheDescription, "shown": currentPackageVDItem.supportPDCache }
    ].filter(function (row) { return row.shown; }) : []

    function showPage() {
        arrayInfo.title = Qt.binding(function () {
            return arrayInfo.currentPackageVDItem ? arrayInfo.currentPackageVDItem.name : "";
        });
        arrayInfo.progress = 1;
        arrayInfo.icon.visible = false;
    }

    initPage: ButtonsWizardPage {
        bodyHeight: detailsGrid.implicitHeight
        // Long values (a device's list of stripe sizes) widen the dialog, up to most of the window.
        bodyWidth: Math.min(detailsGrid.implicitWidth, AppStyle.detailsDialogMaximumBodyWidth)
        leftButton.visible: false
        rightButton.caption: qsTr("Close")
        onActivatingPage: arrayInfo.showPage()
        onActivePage: arrayInfo.showPage()
        onRightButtonClicked: arrayInfo.closeWizard()

        DetailsGrid {
            id: detailsGrid
            objectName: "arrayInfoGrid"
            objectNamePrefix: "arrayInfo_"
            rows: arrayInfo.rows
        }
    }
}
