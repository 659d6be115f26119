import QtQuick 2.9
import com.nolva 2.9
import "../Styles"

// The disks of the wizards' disk-choosing steps: each array as a framed group of its disks and
// dedicated spares, then the global spares, the free disks that may not be chosen, and the free
// disks to choose from. A choice is written back to the pdModel entry with the same id.
Item {
    id: storage

    // Entries: id, label, size, status, packageVDID, selected.
    property var pdModel: null
    property var currentArrayModel: PackageVDListModel
    // Ids of the free disks that may be chosen; undefined or null means all of them.
    property var pdAvailableNoAssignedIdList: undefined
    property bool showArrays: true
    property bool showDedicatedSpareDrives: true
    property bool showGlobalSpareDrives: true
    property bool showNonAssignedDisabledDrives: true
    property bool showNonAssignedDrives: true
    property bool showPdSize: true

    readonly property int cellMargin: 10
    readonly property int cellWidth: 70
    readonly property int rowHeight: 66
    readonly property int frameSideBorders: 4
    readonly property bool isIt8tarnDevice: AdapterListModel.currentItem !== null
                                            && AdapterListModel.currentItem.subDevice === EnumTypes.SubDevice_Nolva_8tarn
    readonly property int cellsPerLine: isIt8tarnDevice ? 4 : 6
    readonly property int maxRowWidth: isIt8tarnDevice ? cellsPerLine * cellWidth + cellsPerLine * cellMargin
                                                         + frameSideBorders
                                                       : width

    // The lists the view draws, rebuilt from pdModel (see the rebuild functions).
    property var arrayGroups: []
    property var globalSpares: []
    property var disabledFreeDisks: []
    property var freeDisks: []
    // Whether the last array group took two lines, and its cells per line.
    property bool lastArrayTwoLines: false
    property int lastArrayCellsPerLine: 0

    readonly property var arrayDiskStatuses: [EnumTypes.PDStatus_Assigned, EnumTypes.PDStatus_GlobalSpareAssigned,
                                              EnumTypes.PDStatus_MediaPatrol_Assigned,
                                              EnumTypes.PDStatus_DedicatedSpareAssigned,
                                              EnumTypes.PDStatus_MediaPatrol_DedicatedSpareAssigned,
                                              EnumTypes.PDStatus_Assigned_Encrypted]
    readonly property var migrationTargetStatuses: [EnumTypes.PDStatus_Assigned, EnumTypes.PDStatus_Assigned_Encrypted]
    readonly property var dedicatedSpareStatuses: [EnumTypes.PDStatus_DedicatedSpareFree,
                                                   EnumTypes.PDStatus_MediaPatrol_DedicatedSpareFree]
    readonly property var globalSpareStatuses: [EnumTypes.PDStatus_GlobalSpareFree, EnumTypes.PDStatus_MediaPatrol,
                                                EnumTypes.PDStatus_MediaPatrol_Spared]

    // Items following the arrays, for the spacer rule.
    readonly property int followingCount: (showGlobalSpareDrives ? globalSpares.length : 0)
                                          + (showNonAssignedDisabledDrives ? disabledFreeDisks.length : 0)
                                          + (showNonAssignedDrives ? freeDisks.length : 0)
    readonly property int remainingCells: cellsPerLine - lastArrayCellsPerLine
    readonly property bool spacerShown: showArrays && lastArrayTwoLines && remainingCells < followingCount

    implicitWidth: flow.implicitWidth
    implicitHeight: flow.implicitHeight

    // Lists arrive as JS arrays or as sequences from the models.
    function listHolds(list, id) {
        if (!list)
            return false
        for (var i = 0; i < list.length; ++i) {
            if (Number(list[i]) === Number(id))
                return true
        }
        return false
    }

    function entries() {
        var result = []
        if (!pdModel)
            return result
        var count = pdModel.count !== undefined ? pdModel.count : 0
        for (var i = 0; i < count; ++i)
            result.push(pdModel.get(i))
        return result
    }

    function cell(entry) {
        return { "id": entry.id, "label": entry.label !== undefined ? String(entry.label) : String(entry.id),
                 "size": entry.size !== undefined ? String(entry.size) : "", "selected": entry.selected === true }
    }

    function rebuildArrays() {
        var groups = []
        var all = entries()
        var arrayCount = currentArrayModel && currentArrayModel.count !== undefined ? currentArrayModel.count : 0
        for (var a = 0; a < arrayCount; ++a) {
            var array = currentArrayModel.get(a)
            var migrating = array.vdBGA !== undefined && array.vdBGA > 0
                    && (array.vdBGA & EnumTypes.VDBGA_Migrate) !== 0
            var disks = []
            var spares = []
            for (var i = 0; i < all.length; ++i) {
                var entry = all[i]
                var status = Number(entry.status)
                if ((arrayDiskStatuses.indexOf(status) >= 0 && listHolds(array.disks, entry.id))
                        || (migrating && migrationTargetStatuses.indexOf(status) >= 0
                            && listHolds(array.targetDisks, entry.id)))
                    disks.push(cell(entry))
                else if (showDedicatedSpareDrives && dedicatedSpareStatuses.indexOf(status) >= 0
                         && Number(entry.packageVDID) === Number(array.id))
                    spares.push(cell(entry))
            }
            var cellCount = disks.length + spares.length
            var twoLines = cellCount > cellsPerLine
            var perLine = twoLines ? Math.min(Math.ceil(cellCount / 2), cellsPerLine) : cellCount
            groups.push({ "name": array.name !== undefined ? String(array.name) : "", "disks": disks,
                          "spares": spares, "twoLines": twoLines, "cellsPerLine": perLine })
        }
        var last = groups.length > 0 ? groups[groups.length - 1] : null
        lastArrayTwoLines = last !== null && last.twoLines
        lastArrayCellsPerLine = last !== null ? last.cellsPerLine : 0
        arrayGroups = groups
    }

    function rebuildGlobalSpares() {
        globalSpares = entries().filter(function (entry) {
            return globalSpareStatuses.indexOf(Number(entry.status)) >= 0
        }).map(cell)
    }

    function rebuildFreeDisks() {
        var restricted = pdAvailableNoAssignedIdList !== undefined && pdAvailableNoAssignedIdList !== null
        var free = entries().filter(function (entry) {
            return Number(entry.status) === EnumTypes.PDStatus_Free
        })
        disabledFreeDisks = free.filter(function (entry) {
            return restricted && !listHolds(pdAvailableNoAssignedIdList, entry.id)
        }).map(cell)
        freeDisks = free.filter(function (entry) {
            return !restricted || listHolds(pdAvailableNoAssignedIdList, entry.id)
        }).map(cell)
    }

    function rebuildAll() {
        rebuildArrays()
        rebuildGlobalSpares()
        rebuildFreeDisks()
    }

    // Writes a free disk's choice to the pdModel entry with the same id.
    function writeSelection(id, selected) {
        if (!pdModel)
            return
        for (var i = 0; i < pdModel.count; ++i) {
            var entry = pdModel.get(i)
            if (Number(entry.id) !== Number(id))
                continue
            if (entry.selected === selected)
                return
            if (typeof pdModel.setProperty === "function")
                pdModel.setProperty(i, "selected", selected)
            else
                entry.selected = selected
            return
        }
    }

    Component.onCompleted: rebuildAll()
    onPdModelChanged: rebuildAll()
    onCurrentArrayModelChanged: rebuildArrays()
    onPdAvailableNoAssignedIdListChanged: rebuildFreeDisks()
    onCellsPerLineChanged: rebuildArrays()
    onShowDedicatedSpareDrivesChanged: rebuildArrays()

    Connections {
        target: storage.pdModel
        ignoreUnknownSignals: true
        function onDataChanged() {
            storage.rebuildArrays()
            storage.rebuildGlobalSpares()
        }
        function onCountChanged() { storage.rebuildAll() }
    }

    Connections {
        target: storage.currentArrayModel
        ignoreUnknownSignals: true
        function onCountChanged() { storage.rebuildArrays() }
        function onDataChanged() { storage.rebuildArrays() }
    }

    component Caption: Text {
        textFormat: Text.PlainText
        elide: Text.ElideRight
        TextToolTip {
            text: parent.text
            active: parent.truncated
        }
        color: AppStyle.grey13
        font.family: AppFonts.latoLight
        font.weight: Font.Light
        font.pixelSize: AppStyle.smallFontSize
    }

    Flow {
        id: flow
        objectName: "storageFlow"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.rightMargin: storage.isIt8tarnDevice ? storage.width - storage.maxRowWidth - 30 : 0
        spacing: 10

        Repeater {
            objectName: "storageArrays"
            model: storage.showArrays ? storage.arrayGroups : []

            Column {
                id: group
                readonly property var cells: modelData.disks.concat(modelData.spares)
                readonly property int diskCount: modelData.disks.length
                readonly property real frameWidth: modelData.twoLines
                                                   ? (storage.cellWidth + storage.cellMargin) * modelData.cellsPerLine
                                                     + storage.frameSideBorders
                                                   : (storage.cellWidth + storage.cellMargin) * cells.length
                                                     - storage.cellMargin + 2 * storage.cellMargin
                                                     + storage.frameSideBorders

                objectName: "storageArray"
                spacing: 4
                width: frameWidth

                Caption {
                    objectName: "storageArrayName"
                    width: parent.width
                    text: modelData.name
                }

                Rectangle {
                    objectName: "storageArrayFrame"
                    width: group.frameWidth
                    height: cellFlow.height + 2 * storage.cellMargin
                    color: AppStyle.grey90
                    radius: 6
                    border.width: 2
                    border.color: AppStyle.grey60

                    Flow {
                        id: cellFlow
                        objectName: "storageArrayCells"
                        y: storage.cellMargin
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: modelData.twoLines
                               ? (storage.cellWidth + storage.cellMargin) * modelData.cellsPerLine - storage.cellMargin
                               : parent.width - 2 * storage.cellMargin - storage.frameSideBorders
                        spacing: storage.cellMargin

                        Repeater {
                            model: group.cells

                            DiskView {
                                enabled: false
                                isSpare: index >= group.diskCount
                                diskID: modelData.label
                                diskSize: modelData.size
                                showDiskSize: storage.showPdSize
                            }
                        }
                    }
                }
            }
        }

        Item {
            objectName: "storageSpacer"
            visible: storage.spacerShown
            width: storage.spacerShown ? storage.remainingCells * storage.cellWidth : 1
            height: 1
        }

        Repeater {
            objectName: "storageGlobalSpares"
            model: storage.showGlobalSpareDrives ? storage.globalSpares : []

            Column {
                objectName: "storageGlobalSpare"
                width: storage.cellWidth
                height: storage.rowHeight + storage.cellMargin
                spacing: 4

                Caption {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("Spare")
                }
                DiskView {
                    enabled: false
                    isSpare: true
                    diskID: modelData.label
                    diskSize: modelData.size
                    showDiskSize: storage.showPdSize
                }
            }
        }

        Repeater {
            objectName: "storageDisabledFree"
            model: storage.showNonAssignedDisabledDrives ? storage.disabledFreeDisks : []

            DiskView {
                objectName: "storageDisabledFreeDisk"
                enabled: false
                diskID: modelData.label
                diskSize: modelData.size
                showDiskSize: storage.showPdSize
            }
        }

        Repeater {
            objectName: "storageFree"
            model: storage.showNonAssignedDrives ? storage.freeDisks : []

            DiskView {
                objectName: "storageFreeDisk"
                readonly property int entryId: modelData.id
                diskID: modelData.label
                diskSize: modelData.size
                showDiskSize: storage.showPdSize
                selectedByDefault: modelData.selected
                onSelectedChanged: storage.writeSelection(entryId, selected)
            }
        }
    }
}
