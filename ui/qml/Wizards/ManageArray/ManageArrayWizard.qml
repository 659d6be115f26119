import QtQuick 2.15
import com.nolva 2.9
import "../../Controls"
import "../../Utils/ManageArrayRules.js" as ManageArrayRules

// Changes the current array: upgrade its RAID level or extend it onto more disks, add dedicated
// spares, or delete it. Opened on the menu page, or with `initPage` at one of the three flows
// (UpgradePage.qml, AddSparePage.qml, DeletePage.qml) and `modelIndex` for the array list's row,
// whose selection guard then closes the wizard when another array (or none) becomes current.
Wizard {
    id: manageWizard

    guardedList: PackageVDListModel
    readonly property var currentPackageVDItem: PackageVDListModel.currentItem
    readonly property var wizardModel: App.upgradeWizardProxy

    readonly property alias migratePackageVDCmd: migratePackageVDCmd
    readonly property alias packageVDDSpareCmd: packageVDDSpareCmd
    readonly property alias deleteArrayCommand: deleteArrayCommand
    readonly property alias packageVDItemManageFunctionHelper: manageHelper
    readonly property alias pdListModel: pdListModel
    readonly property alias raidModeListModel: raidModeListModel
    readonly property alias currentArrayModel: currentArrayModel

    // Set by the upgrade flow: the array's own disks then stay selected.
    property bool upgrateRAIDphase: false
    property int raidTypeIdx: -1
    property var selectedDisks: []
    // The disks that may become spares, read when the add-spare page resets.
    property var spareCandidates: []
    property real availableSize: 0
    property real mirrorSize: 0
    property real paritySize: 0
    property string raidText: ""
    property string stripeSizeText: ""
    property string pdCacheText: ""
    property string initText: ""

    readonly property url menuPageUrl: Qt.resolvedUrl("MenuPage.qml")
    readonly property url upgradePageUrl: Qt.resolvedUrl("UpgradePage.qml")
    readonly property url upgradeSummaryPageUrl: Qt.resolvedUrl("UpgradeSummaryPage.qml")
    readonly property url addSparePageUrl: Qt.resolvedUrl("AddSparePage.qml")
    readonly property url deletePageUrl: Qt.resolvedUrl("DeletePage.qml")
    readonly property url migrateWarningUrl: "qrc:///qml/Wizards/Warnings/UnableToPerformMigratePackageVDWarning.qml"

    // The supported levels as read at the last reset: [{label, type, description}].
    property var supportedLevels: []
    property bool updatingSelection: false

    property bool arrayTaken: false

    initPage: menuPageUrl

    // The upgrade and add-spare pages set useCustomCloseEventHandler only to keep backdrop
    // clicks from closing the wizard; its close button closes it on every page.
    onCloseClicked: {
        if (useCustomCloseEventHandler)
            closeWizard()
    }

    // Makes the array the wizard was opened for current before a page first reads it (the
    // selection guard does the same when it completes, which may come later).
    function takeArray() {
        if (arrayTaken)
            return
        arrayTaken = true
        if (modelIndex !== -1)
            PackageVDListModel.extendItem(modelIndex)
    }

    // Page bookkeeping of every page.
    function showPage(title, progress) {
        manageWizard.title = title
        manageWizard.progress = progress
        manageWizard.icon.visible = false
    }

    // Starts a flow afresh from the current array and the wizard model, each list read once.
    function reset() {
        takeArray()
        raidTypeIdx = -1
        selectedDisks = []
        raidText = ""
        availableSize = 0
        mirrorSize = 0
        paritySize = 0
        var array = currentPackageVDItem
        stripeSizeText = array ? array.stripeSizeDescription : ""
        pdCacheText = array ? array.pdCacheDescription : ""
        initText = RangeModel.initDescription(EnumTypes.Init_None)
        spareCandidates = wizardModel ? wizardModel.availablePDAsSpare() : []
        readSupportedLevels()
        rebuildDiskList()
    }

    function readSupportedLevels() {
        var levels = []
        var modes = wizardModel ? wizardModel.supportRAIDMode : []
        for (var i = 0; i < modes.length; ++i)
            levels.push({ "label": modes[i].label, "type": modes[i].type, "description": modes[i].description })
        supportedLevels = levels
    }

    function rebuildDiskList() {
        updatingSelection = true
        pdListModel.clear()
        var disks = wizardModel ? wizardModel.availablePD : []
        for (var i = 0; i < disks.length; ++i) {
            var disk = disks[i]
            pdListModel.append({ "id": disk.id, "label": String(disk.id), "size": disk.sizeStr,
                                 "status": disk.pdStatus, "packageVDID": disk.packageVDID,
                                 "selected": false })
        }
        updatingSelection = false
        selectionChanged()
    }

    function pdEntries() {
        var entries = []
        for (var i = 0; i < pdListModel.count; ++i)
            entries.push(pdListModel.get(i))
        return entries
    }

    // Runs after the disk list is built and on every change of its data.
    function selectionChanged() {
        if (updatingSelection)
            return
        updatingSelection = true
        var arrayDisks = currentPackageVDItem ? currentPackageVDItem.disks : []
        if (upgrateRAIDphase) {
            for (var i = 0; i < pdListModel.count; ++i) {
                if (ManageArrayRules.holds(arrayDisks, pdListModel.get(i).id) && !pdListModel.get(i).selected)
                    pdListModel.setProperty(i, "selected", true)
            }
        }
        updatingSelection = false
        selectedDisks = ManageArrayRules.selectedIds(pdEntries())
        rebuildRaidList()
    }

    function rebuildRaidList() {
        var computed = []
        if (wizardModel && selectedDisks.length > 0) {
            wizardModel.calculateRAIDListForDisks(selectedDisks)
            var options = wizardModel.calculateRAIDList
            for (var i = 0; i < options.length; ++i)
                computed.push({ "type": options[i].type, "availableSize": options[i].availableSize,
                                "mirrorSize": options[i].mirrorSize, "paritySize": options[i].paritySize })
        }
        var array = currentPackageVDItem
        var arrayDiskCount = array ? array.disks.length : 0
        var levels = ManageArrayRules.mergeRaidLevels(supportedLevels, computed, array ? array.raid : -1,
                                                      selectedDisks.length, arrayDiskCount)
        if (raidModeListModel.count === levels.length) {
            for (var j = 0; j < levels.length; ++j)
                raidModeListModel.set(j, levels[j])
        } else {
            raidModeListModel.clear()
            for (var k = 0; k < levels.length; ++k)
                raidModeListModel.append(levels[k])
        }
        var kept = ManageArrayRules.keptSelection(levels, raidTypeIdx)
        if (kept !== raidTypeIdx)
            raidTypeIdx = kept
        else if (kept >= 0)
            takeLevel(kept)
    }

    // Takes the sizes and text of level `index` of the RAID-level list.
    function takeLevel(index) {
        var level = raidModeListModel.get(index)
        raidText = level.label
        availableSize = level.availableSize
        mirrorSize = level.mirrorSize
        paritySize = level.paritySize
    }

    function selectLevel(index) {
        raidTypeIdx = index
        if (index >= 0)
            takeLevel(index)
    }

    // Results of a command that changed the array: an immediate event poll, else a full refresh.
    function refreshAfterCommand() {
        if (!NotificationReceiver.fetchAllEvents())
            App.fetchAll()
    }

    function finishUpgrade() {
        closeAfter(function () {
            var code = App.execCommand(migratePackageVDCmd)
            if (code !== EnumTypes.Error_NoError) {
                if (!App.notDoneOnTwin(code))
                    showWizard(migrateWarningUrl, {})
                return false
            }
            refreshAfterCommand()
        })
    }

    function addSpares() {
        var disks = selectedDisks.slice()
        var index = modelIndex
        var bar = typeof sidebar !== "undefined" ? sidebar : null
        closeAfter(function () {
            for (var i = 0; i < disks.length; ++i) {
                packageVDDSpareCmd.diskID = disks[i]
                if (App.execCommand(packageVDDSpareCmd) === 0)
                    refreshAfterCommand()
            }
        })
        if (bar)
            bar.openPageArray(index)
    }

    function deleteArray() {
        var bar = typeof sidebar !== "undefined" ? sidebar : null
        closeAfter(function () {
            App.execCommand(deleteArrayCommand)
            refreshAfterCommand()
        })
        if (bar)
            bar.openPageOverview()
    }

    onRaidTypeIdxChanged: migratePackageVDCmd.raid = wizardModel && raidTypeIdx >= 0
                                                     ? wizardModel.findRAIDById(raidTypeIdx)
                                                     : EnumTypes.RAID_Undefined

    PackageVDItemManageFunctionHelper {
        id: manageHelper
        packageVDID: manageWizard.currentPackageVDItem ? manageWizard.currentPackageVDItem.id : -1
    }

    MigratePackageVD {
        id: migratePackageVDCmd
        packageVDID: manageWizard.currentPackageVDItem ? manageWizard.currentPackageVDItem.id : -1
    }

    PackageVDDSpare {
        id: packageVDDSpareCmd
        packageVDID: manageWizard.currentPackageVDItem ? manageWizard.currentPackageVDItem.id : -1
    }

    DeletePackageVD {
        id: deleteArrayCommand
        packageVDID: manageWizard.currentPackageVDItem ? manageWizard.currentPackageVDItem.id : -1
    }

    ListModel {
        id: pdListModel
        onDataChanged: manageWizard.selectionChanged()
    }

    ListModel {
        id: raidModeListModel
    }

    // The current array alone, in the shape of an array list for the storage view.
    QtObject {
        id: currentArrayModel

        readonly property var array: manageWizard.currentPackageVDItem
        readonly property int count: array ? 1 : 0

        function get(row) {
            if (!array || row !== 0)
                return {}
            return { "id": array.id, "name": array.name, "disks": array.disks, "vdBGA": array.vdBGA }
        }
    }
}
