import QtQuick 2.15
import QtQuick.Layouts 1.3
import com.nolva 2.9
import "../../Controls"
import "../../Styles"
import "../../Utils/CreateArrayRules.js" as Rules

// What the command will create; Finish sends it.
ButtonsWizardPage {
    id: page
    objectName: "createArraySummaryPage"

    readonly property var command: wizard.createArrayCommand
    readonly property bool autoFormat: wizard.autoFormatFeature && wizard.autoFormatEnabled
    readonly property string formatName: Qt.platform.os === "osx" ? "macOS HFS+" : "NTFS"

    function redundancyText() {
        switch (Rules.redundancyKind(wizard.mirrorSize, wizard.paritySize)) {
        case "mirrorParity": return qsTr("Mirror, parity")
        case "mirror": return qsTr("Mirror")
        case "parity": return qsTr("Parity")
        }
        return "-"
    }

    bodyHeight: grid.implicitHeight
    leftButton.caption: qsTr("Back")
    rightButton.caption: qsTr("Finish")
    rightButton.enabled: command.disks.length >= 2 && !wizard.finishing

    onActivatingPage: wizard.showPage(qsTr("Summary"), 1, false)
    onLeftButtonClicked: wizard.pop()
    onRightButtonClicked: wizard.finish()

    component RowTitle: Text {
        Layout.minimumWidth: 140
        Layout.preferredHeight: 30
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        color: AppStyle.grey13
        font.family: AppFonts.latoBold
        font.bold: true
        font.pixelSize: AppStyle.regularFontSize
    }

    component Value: Text {
        Layout.fillWidth: true
        Layout.preferredHeight: 30
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        elide: Text.ElideRight
        TextToolTip {
            text: parent.text
            active: parent.truncated
        }
        color: AppStyle.grey13
        font.family: AppFonts.latoRegular
        font.pixelSize: AppStyle.regularFontSize
    }

    GridLayout {
        id: grid
        width: parent.width
        columns: 2
        rowSpacing: 0
        columnSpacing: 20

        RowTitle { text: qsTr("Array name") }
        Value { objectName: "summaryName"; text: page.command.name }

        RowTitle { text: qsTr("RAID level") }
        Value { objectName: "summaryRaid"; text: wizard.raidText }

        RowTitle { text: qsTr("Number of disks") }
        Value { objectName: "summaryDiskCount"; text: String(page.command.disks.length) }

        RowTitle { text: qsTr("Available capacity") }
        Value { objectName: "summaryCapacity"; text: RangeModel.sizeStr(wizard.availableSize) }

        RowTitle { text: qsTr("Format") }
        Row {
            Layout.fillWidth: true
            Layout.preferredHeight: 30
            spacing: 6
            Item {
                width: 16
                height: 30
                visible: !page.autoFormat
                HintItem {
                    objectName: "manualFormatHint"
                    target: null
                    x: 0
                    y: 7
                    image: AppStyle.notifWarningIcon
                    colorOverlay: AppStyle.orangeRegular
                    text: qsTr("You must format the drives using your operating system's format utility.")
                }
            }
            Value {
                objectName: "summaryFormat"
                width: 300
                height: 30
                text: page.autoFormat ? qsTr("Auto (%1)").arg(page.formatName) : qsTr("Manual format required")
            }
        }

        RowTitle { text: qsTr("Spare disk") }
        Value {
            objectName: "summarySpare"
            text: page.command.spare ? qsTr("1 (%1)").arg(wizard.spareDiskText) : "0"
        }

        RowTitle { text: qsTr("Redundancy") }
        Value { objectName: "summaryRedundancy"; text: page.redundancyText() }

        RowTitle { text: qsTr("Disk cache") }
        Value { objectName: "summaryDiskCache"; text: wizard.pdCacheText }

        RowTitle { text: qsTr("Stripe size") }
        Value { objectName: "summaryStripe"; text: wizard.stripeSizeText }

        RowTitle { text: qsTr("Initialization") }
        Value { objectName: "summaryInit"; text: wizard.initText }
    }
}
