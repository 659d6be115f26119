import QtQuick 2.9
import QtQuick.Layouts 1.3
import com.nolva 2.9
import "../Styles"
import "../Utils/RaidScheme.js" as RaidScheme

// RAID options one per row: a radio button with the option's label, its description and its
// capacity bar. An option whose `enabled` is false takes no input; an absent `enabled` counts as
// enabled. The checked row is the one at currentIndex.
Item {
    id: selector

    property var model: null
    // The checked button: the one at currentIndex (the buttons are exclusive through it).
    readonly property var current: currentIndex >= 0 && currentIndex < buttons.count ? buttons.itemAt(currentIndex)
                                                                                    : null
    property real currentAvailableSize: 0
    property real currentMirrorSize: 0
    property real currentParitySize: 0
    property int currentIndex: -1
    property string currentText: ""
    property bool usePDSizes: true
    property bool useRAIDAllocationScheme: true

    signal itemSelected(int index)

    function entryAt(row) {
        return row.modelData !== undefined ? row.modelData : row
    }

    function sizeOf(value) {
        return value !== undefined && value !== null ? Number(value) : 0
    }

    function select(index, entry) {
        currentText = entry.label !== undefined && entry.label !== null ? String(entry.label) : ""
        currentAvailableSize = sizeOf(entry.availableSize)
        currentMirrorSize = sizeOf(entry.mirrorSize)
        currentParitySize = sizeOf(entry.paritySize)
        itemSelected(index)
    }

    implicitWidth: grid.implicitWidth
    implicitHeight: grid.implicitHeight

    GridLayout {
        id: grid
        objectName: "raidSelectorGrid"
        anchors.left: parent.left
        anchors.right: parent.right
        columns: 3
        rowSpacing: 10
        columnSpacing: 10

        Repeater {
            id: buttons
            model: selector.model

            RadioButton {
                readonly property var entry: selector.entryAt(model)
                objectName: "raidSelectorButton"
                Layout.row: index
                Layout.column: 0
                Layout.preferredHeight: 20
                Layout.fillWidth: false
                enabled: entry.enabled !== false
                opacity: enabled ? 1 : 0.4
                text: entry.label !== undefined && entry.label !== null ? entry.label : ""
                checked: index === selector.currentIndex
                onClicked: {
                    selector.currentIndex = index
                    checked = Qt.binding(function() { return index === selector.currentIndex })
                }
                onCheckedChanged: {
                    if (checked)
                        selector.select(index, entry)
                }
            }
        }

        Repeater {
            model: selector.model

            Text {
                readonly property var entry: selector.entryAt(model)
                objectName: "raidSelectorDescription"
                Layout.row: index
                Layout.column: 1
                enabled: entry.enabled !== false
                opacity: enabled ? 1 : 0.4
                text: entry.description !== undefined && entry.description !== null ? entry.description : ""
                textFormat: Text.PlainText
                color: AppStyle.grey13
                font.family: AppFonts.latoLight
                font.weight: Font.Light
                font.pixelSize: AppStyle.smallerThanSmallFontSize
            }
        }

        Repeater {
            model: selector.model

            RAIDAllocationScheme {
                readonly property var entry: selector.entryAt(model)
                readonly property bool optionEnabled: entry.enabled !== false
                objectName: "raidSelectorScheme"
                Layout.row: index
                Layout.column: 2
                Layout.fillWidth: true
                Layout.preferredHeight: 20
                enabled: optionEnabled
                visible: selector.useRAIDAllocationScheme
                opacity: optionEnabled ? 1 : 0.5
                vdDistributionAvailable: entry.availableSize !== undefined ? entry.availableSize : 0
                vdDistributionBackup: selector.sizeOf(entry.mirrorSize) + selector.sizeOf(entry.paritySize)
                raid: entry.type !== undefined ? entry.type : EnumTypes.RAID_Undefined
                showPDSizes: selector.usePDSizes && optionEnabled && !useDefaultScheme
            }
        }
    }
}
