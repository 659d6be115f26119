import QtQuick 2.15
import QtQuick.Layouts 1.3
import com.nolva 2.9
import "../../Controls"
import "../../Styles"
import "../../Utils/CreateArrayRules.js" as CreateArrayRules

// What the migration will make of the array; "Finish" sends it.
ButtonsWizardPage {
    id: page

    readonly property var array: wizard ? wizard.currentPackageVDItem : null
    readonly property var rows: wizard ? [
        { "name": "name", "label": qsTr("Array name"), "value": array ? array.name : "" },
        { "name": "raid", "label": qsTr("RAID level"), "value": wizard.raidText },
        { "name": "disks", "label": qsTr("Number of disks"),
          "value": String(wizard.migratePackageVDCmd.disks.length) },
        { "name": "capacity", "label": qsTr("Available capacity"),
          "value": RangeModel.sizeStr(wizard.availableSize) },
        { "name": "redundancy", "label": qsTr("Redundancy"),
          "value": redundancyText(wizard.mirrorSize, wizard.paritySize) },
        { "name": "cache", "label": qsTr("Disk cache"), "value": wizard.pdCacheText },
        { "name": "stripe", "label": qsTr("Stripe size"), "value": wizard.stripeSizeText },
        { "name": "init", "label": qsTr("Initialization"), "value": wizard.initText }
    ] : []

    function redundancyText(mirrorSize, paritySize) {
        switch (CreateArrayRules.redundancyKind(mirrorSize, paritySize)) {
        case "mirrorParity":
            return qsTr("Mirror, parity")
        case "mirror":
            return qsTr("Mirror")
        case "parity":
            return qsTr("Parity")
        }
        return "-"
    }

    function showPage() {
        wizard.showPage(qsTr("Summary"), 1)
    }

    bodyHeight: grid.implicitHeight
    leftButton.caption: qsTr("Back")
    rightButton.caption: qsTr("Finish")

    onActivatingPage: showPage()
    onActivePage: showPage()
    onLeftButtonClicked: wizard.pop()
    onRightButtonClicked: wizard.finishUpgrade()

    GridLayout {
        id: grid
        width: parent.width
        columns: 2
        rowSpacing: 0
        columnSpacing: 20

        Repeater {
            model: page.rows

            Text {
                objectName: "summaryLabel_" + modelData.name
                Layout.row: index
                Layout.column: 0
                Layout.preferredHeight: 30
                Layout.minimumWidth: 140
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                font.family: AppFonts.latoBold
                font.bold: true
                font.pixelSize: AppStyle.regularFontSize
                color: AppStyle.grey13
                text: modelData.label
            }
        }
        Repeater {
            model: page.rows

            Text {
                objectName: "summaryValue_" + modelData.name
                Layout.row: index
                Layout.column: 1
                Layout.preferredHeight: 30
                Layout.fillWidth: true
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                elide: Text.ElideRight
                TextToolTip {
                    text: parent.text
                    active: parent.truncated
                }
                font.family: AppFonts.latoRegular
                font.pixelSize: AppStyle.regularFontSize
                color: AppStyle.grey13
                text: modelData.value
            }
        }
    }
}
