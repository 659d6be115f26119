import QtQuick 2.15
import com.nolva 2.9
import "../../Controls"
import "../../Styles"
import "../../Texts"
import "../../Utils/ListRules.js" as ListRules

// "Device details": the current adapter's versions and identifiers in two columns; a row shows
// only when its value is present. Values come from the device and are shown as plain text.
Wizard {
    id: adapterInfo

    readonly property var adapter: AdapterListModel.currentItem
    readonly property var rows: adapter ? [
        { "name": "firmware", "label": qsTr("Firmware version"), "value": adapter.firmware },
        { "name": "bootLoader", "label": qsTr("Bootloader version"), "value": adapter.bootLoader },
        { "name": "driver", "label": qsTr("Driver version"), "value": adapter.driver },
        { "name": "revision", "label": qsTr("Vendor version"), "value": adapter.revision },
        { "name": "vendor", "label": qsTr("Vendor ID"), "value": adapter.vendor },
        { "name": "subVendor", "label": qsTr("Subvendor ID"), "value": adapter.subVendor },
        { "name": "device", "label": qsTr("Device ID"), "value": adapter.device },
        { "name": "subDevice", "label": qsTr("Subdevice ID"), "value": adapter.subDevice },
        { "name": "portCount", "label": qsTr("Port count"), "value": adapter.portCount },
        { "name": "supportRAID", "label": qsTr("Supported RAID"), "value": adapter.supportRAIDModeString },
        { "name": "supportStripeSize", "label": qsTr("Supported stripe size"),
          "value": adapter.supportStripeSizeString },
        { "name": "maxPD", "label": qsTr("Max disks / Device"), "value": adapter.maxPD },
        { "name": "serial", "label": qsTr("Serial Number"), "value": serialText.text }
    ].filter(function (row) { return ListRules.valuePresent(row.value); }) : []

    // The listed key reads as the serial the enclosure reports, with what it cannot show and
    // which of the enclosures sharing it this one is in words.
    AdapterSerialText {
        id: serialText
        serial: adapterInfo.adapter ? adapterInfo.adapter.serial : ""
    }

    function showPage() {
        adapterInfo.title = qsTr("Device details");
        adapterInfo.progress = 1;
        adapterInfo.icon.visible = false;
    }

    initPage: ButtonsWizardPage {
        id: page

        bodyHeight: detailsColumn.implicitHeight
        // Long values (a device's list of stripe sizes) widen the dialog, up to most of the window.
        bodyWidth: Math.min(detailsGrid.implicitWidth, AppStyle.detailsDialogMaximumBodyWidth)
        leftButton.visible: false
        rightButton.caption: qsTr("Close")
        onActivatingPage: adapterInfo.showPage()
        onActivePage: adapterInfo.showPage()
        onRightButtonClicked: adapterInfo.closeWizard()

        Column {
            id: detailsColumn

            spacing: 20

            DetailsGrid {
                id: detailsGrid
                objectName: "adapterInfoGrid"
                objectNamePrefix: "adapterInfo_"
                rows: adapterInfo.rows
                // A long serial's description wraps within the widest dialog.
                maximumWidth: AppStyle.detailsDialogMaximumBodyWidth
            }

            // A twin that nothing tells apart from another: why nothing can be done on it, and
            // what to do about it; an enclosure held through a read that failed: that it cannot
            // be read now. It wraps within the width the values give the dialog.
            Row {
                objectName: "adapterInfoAlikeNote"
                visible: adapterInfo.adapter !== null && (adapterInfo.adapter.alike || adapterInfo.adapter.held)
                spacing: 10

                Image {
                    width: 20
                    height: 20
                    sourceSize: Qt.size(20, 20)
                    source: AppStyle.notifWarningIcon
                }
                Text {
                    objectName: "adapterInfoAlikeText"
                    width: page.bodyWidth - 30
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    font.family: AppFonts.latoRegular
                    font.pixelSize: AppStyle.regularFontSize
                    color: AppStyle.grey13
                    text: adapterInfo.adapter !== null && adapterInfo.adapter.held
                          ? SharedTexts.cannotBeReadNow() : SharedTexts.twinsNotToldApart()
                }
            }
        }
    }
}
