import QtQuick 2.9
import QtQuick.Layouts 1.3
import com.nolva 2.9
import "../Styles"

// RAID options in a three-column grid: radio button, description, and the capacity bar; a JBOD
// option shows one bar per disk of its diskList with the matching capacityList entry.
Item {
    id: selector

    property var model: null
    property int currentIndex: -1
    property bool usePDSizes: true
    property bool useRAIDAllocationScheme: true
    // Layout of the bar column.
    property var allocationSchemeLayout: ({
        "fillWidth": true,
        "alignment": Qt.AlignHCenter | Qt.AlignTop,
        "minimumWidth": 0,
        "preferredWidth": 0
    })

    signal itemSelected(int index)

    function entryAt(row) {
        return row.modelData !== undefined ? row.modelData : row
    }

    function sizeOf(value) {
        return value !== undefined && value !== null ? Number(value) : 0
    }

    function listOf(value) {
        if (!value)
            return []
        var result = []
        for (var i = 0; i < value.length; ++i)
            result.push(value[i])
        return result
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
            model: selector.model

            RadioButton {
                readonly property var entry: selector.entryAt(model)
                objectName: "raidSelectorButton"
                Layout.row: index
                Layout.column: 0
                Layout.preferredHeight: 20
                Layout.alignment: Qt.AlignLeft | Qt.AlignTop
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
                        selector.itemSelected(index)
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
                Layout.preferredHeight: 14
                Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                opacity: entry.enabled !== false ? 1 : 0.4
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

            Item {
                id: schemeCell
                readonly property var entry: selector.entryAt(model)
                readonly property bool optionEnabled: entry.enabled !== false
                readonly property bool isJBOD: entry.type === EnumTypes.RAID_JBOD
                readonly property var disks: selector.listOf(entry.diskList)
                readonly property var capacities: selector.listOf(entry.capacityList)

                objectName: "raidSelectorSchemeCell"
                Layout.row: index
                Layout.column: 2
                Layout.fillWidth: selector.allocationSchemeLayout.fillWidth
                Layout.alignment: selector.allocationSchemeLayout.alignment
                Layout.minimumWidth: selector.allocationSchemeLayout.minimumWidth
                Layout.preferredWidth: selector.allocationSchemeLayout.preferredWidth
                implicitHeight: isJBOD ? jbodColumn.implicitHeight : 20
                visible: selector.useRAIDAllocationScheme

                RAIDAllocationScheme {
                    objectName: "raidSelectorScheme"
                    visible: !schemeCell.isJBOD
                    width: parent.width
                    height: 20
                    opacity: schemeCell.optionEnabled ? 1 : 0.5
                    vdDistributionAvailable: schemeCell.entry.availableSize !== undefined
                                             ? schemeCell.entry.availableSize : 0
                    vdDistributionBackup: selector.sizeOf(schemeCell.entry.mirrorSize)
                                          + selector.sizeOf(schemeCell.entry.paritySize)
                    raid: schemeCell.entry.type !== undefined ? schemeCell.entry.type : EnumTypes.RAID_Undefined
                    showPDSizes: selector.usePDSizes && schemeCell.optionEnabled && !useDefaultScheme
                }

                Column {
                    id: jbodColumn
                    objectName: "raidSelectorJbod"
                    visible: schemeCell.isJBOD
                    width: parent.width
                    spacing: 10

                    Repeater {
                        model: schemeCell.isJBOD ? schemeCell.disks : []

                        Row {
                            objectName: "raidSelectorJbodLine"
                            width: jbodColumn.width
                            height: 20

                            Text {
                                objectName: "raidSelectorJbodDisk"
                                width: parent.width / 2
                                height: parent.height
                                verticalAlignment: Text.AlignVCenter
                                //: placeholder is the disk ID
                                text: qsTr("Disk %1").arg(modelData)
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                TextToolTip {
                                    text: parent.text
                                    active: parent.truncated
                                }
                                color: AppStyle.grey13
                                font.family: AppFonts.latoRegular
                                font.pixelSize: AppStyle.smallFontSize
                            }
                            RAIDAllocationScheme {
                                objectName: "raidSelectorJbodScheme"
                                width: parent.width / 2
                                height: parent.height
                                opacity: schemeCell.optionEnabled ? 1 : 0.5
                                raid: EnumTypes.RAID_JBOD
                                vdDistributionAvailable: index < schemeCell.capacities.length
                                                         ? schemeCell.capacities[index] : 0
                                showPDSizes: selector.usePDSizes && schemeCell.optionEnabled && !useDefaultScheme
                            }
                        }
                    }
                }
            }
        }
    }
}
