import QtQuick 2.15
import com.nolva 2.9
import "../../Controls"
import "../../Utils/CreateArrayRules.js" as Rules

// Creates an array on the current adapter: a quick path (every free disk, the level by their
// count, defaults) and a custom path (disks, level, name, formatting, spare, caches, stripe size,
// initialization), both ending on the summary, which sends one CreatePackageVD. The wizard
// ignores backdrop clicks; its close button closes it.
//
// With automatic formatting the wizard first registers and activates a formatting task for one
// new partitionless disk and sends the command only once that task reports itself active. A
// task of this wizard never stays armed without an array to format: a refused command, an
// activation that fails or does not come within activationTimeout, and closing the wizard before
// sending all cancel it.
Wizard {
    id: wizard
    objectName: "createArrayWizard"

    readonly property var wizardModel: App.createArrayWizardProxy
    readonly property var adapter: AdapterListModel.currentItem
    readonly property bool twelveDiskModel: adapter !== null && adapter !== undefined
                                            && adapter.subDevice === EnumTypes.SubDevice_Nolva_12tarn
    readonly property int adapterLinkType: adapter ? adapter.adapterLinkType : EnumTypes.AdapterLink_Undefined

    property CreatePackageVD createArrayCommand: CreatePackageVD {
        sortAssignedDrives: wizard.twelveDiskModel
    }

    property int raidTypeIdx: -1
    property int stripeSizeIdx: -1
    property int pdCacheIdx: 1
    property int initTypeIdx: -1

    property var selectedDisks: []
    property real availableSize: 0
    property real mirrorSize: 0
    property real paritySize: 0
    property string raidText: ""
    property string stripeSizeText: ""
    property string initText: ""
    property string spareDiskText: ""
    property int lastIndex: 0
    readonly property string pdCacheText: pdCacheIdx >= 0 && pdCacheIdx < pdCacheTexts.length
                                          ? pdCacheTexts[pdCacheIdx] : ""

    property bool autoFormatEnabled: true
    readonly property bool autoFormatFeature: Rules.autoFormatPossible(createArrayCommand.initType,
                                                                        adapterLinkType, selectedDisks)

    // Lists read once per page from the wizard model, which rebuilds its objects on every read.
    property ListModel availableDisks: ListModel {}
    property ListModel raidLevels: ListModel {}
    property ListModel spareDisks: ListModel {}
    property var stripeSizes: []
    property var initTypes: []
    property var pdCacheTexts: []
    property var supportedLevels: []

    // The formatting task of this wizard while the command waits for it, and whether the
    // command went out.
    // The disk formatter the wizard registers its task with (tests put a stand-in here).
    property var formatter: DiskFormatter
    property string formattingTaskId: ""
    property bool finishing: false
    property bool commandSent: false
    property int activationTimeout: 10000

    readonly property url setupTypePageUrl: Qt.resolvedUrl("SetupTypePage.qml")
    readonly property url assignDisksPageUrl: Qt.resolvedUrl("AssignDisksPage.qml")
    readonly property url chooseRaidPageUrl: Qt.resolvedUrl("ChooseRaidPage.qml")
    readonly property url notOptimizedPageUrl: Qt.resolvedUrl("NotOptimizedPage.qml")
    readonly property url configurePageUrl: Qt.resolvedUrl("ConfigurePage.qml")
    readonly property url duplicateNamePageUrl: Qt.resolvedUrl("DuplicateNamePage.qml")
    readonly property url summaryPageUrl: Qt.resolvedUrl("SummaryPage.qml")

    // Guards the selection handler while the wizard itself rewrites the disk list.
    property bool rebuildingDisks: false

    function showPage(title, progress, iconShown) {
        wizard.title = title
        wizard.progress = progress
        wizard.icon.visible = iconShown
    }

    function defaultName() {
        return Rules.defaultArrayName(PackageVDListModel.arrayNameList())
    }

    function optimized() {
        return Rules.isOptimized(twelveDiskModel, selectedDisks)
    }

    function clearSpare() {
        createArrayCommand.spare = false
        createArrayCommand.spareDiskID = 0
        spareDiskText = ""
        lastIndex = 0
    }

    function reset() {
        stripeSizeIdx = -1
        initTypeIdx = -1
        raidTypeIdx = -1
        raidText = ""
        stripeSizeText = ""
        initText = ""
        pdCacheIdx = 1
        selectedDisks = []
        availableSize = 0
        mirrorSize = 0
        paritySize = 0
        stripeSizes = wizardModel ? wizardModel.supportStripeSize : []
        initTypes = wizardModel ? wizardModel.supportInit : []
        pdCacheTexts = wizardModel ? wizardModel.supportPDCache : []
        supportedLevels = wizardModel ? plainList(wizardModel.supportRAIDMode, ["label", "type", "description"]) : []
        rebuildAvailableDisks()
        rebuildRaidLevels()
        clearSpare()
    }

    function rebuildAvailableDisks() {
        rebuildingDisks = true
        availableDisks.clear()
        var disks = wizardModel ? wizardModel.availablePD : []
        for (var i = 0; i < disks.length; ++i) {
            var disk = disks[i]
            availableDisks.append({ "id": disk.id, "label": String(disk.id), "size": disk.sizeStr,
                                    "status": disk.pdStatus, "packageVDID": disk.packageVDID,
                                    "selected": false })
        }
        rebuildingDisks = false
    }

    function selectionChanged() {
        if (rebuildingDisks)
            return
        clearSpare()
        var ids = []
        for (var i = 0; i < availableDisks.count; ++i) {
            var entry = availableDisks.get(i)
            if (entry.selected)
                ids.push(entry.id)
        }
        selectedDisks = ids
        rebuildRaidLevels()
    }

    function plainList(objects, roles) {
        var result = []
        for (var i = 0; i < objects.length; ++i) {
            var entry = {}
            for (var r = 0; r < roles.length; ++r)
                entry[roles[r]] = objects[i][roles[r]]
            result.push(entry)
        }
        return result
    }

    // The levels that the selected disks can form, as the model computes them.
    function computedLevels(diskIds) {
        if (!wizardModel)
            return []
        wizardModel.calculateRAIDListForDisks(diskIds)
        return plainList(wizardModel.calculateRAIDList, ["type", "availableSize", "mirrorSize", "paritySize"])
    }

    function rebuildRaidLevels() {
        var merged = Rules.mergeRaidLevels(supportedLevels, computedLevels(selectedDisks))
        if (merged.length === raidLevels.count) {
            for (var i = 0; i < merged.length; ++i)
                raidLevels.set(i, merged[i])
        } else {
            raidLevels.clear()
            for (var j = 0; j < merged.length; ++j)
                raidLevels.append(merged[j])
        }
        if (raidTypeIdx >= 0) {
            if (raidTypeIdx >= raidLevels.count || !raidLevels.get(raidTypeIdx).enabled) {
                raidTypeIdx = -1
            } else {
                var level = raidLevels.get(raidTypeIdx)
                availableSize = level.availableSize
                mirrorSize = level.mirrorSize
                paritySize = level.paritySize
            }
        }
    }

    function rebuildSpareDisks() {
        spareDisks.clear()
        var spares = wizardModel ? wizardModel.availableSparePD(selectedDisks) : []
        for (var i = 0; i < spares.length; ++i) {
            spareDisks.append({ "text": qsTr("Disk %1").arg(spares[i].id) })
            spares[i].destroy()
        }
    }

    function chooseSpare(index) {
        if (index < 0 || index >= spareDisks.count)
            return
        var text = spareDisks.get(index).text
        createArrayCommand.spare = true
        createArrayCommand.spareDiskID = Rules.numberInText(text)
        spareDiskText = text
        lastIndex = index
    }

    function setRaidLevel(index) {
        raidTypeIdx = index
        if (index < 0 || index >= raidLevels.count)
            return
        var level = raidLevels.get(index)
        raidText = level.label
        availableSize = level.availableSize
        mirrorSize = level.mirrorSize
        paritySize = level.paritySize
    }

    function setStripeSize(index) {
        stripeSizeIdx = index
        stripeSizeText = index >= 0 && index < stripeSizes.length ? stripeSizes[index] : ""
    }

    function setInitType(index) {
        initTypeIdx = index
        initText = index >= 0 && index < initTypes.length ? initTypes[index] : ""
    }

    function initValues() {
        var values = []
        for (var i = 0; i < initTypes.length; ++i)
            values.push(wizardModel.findInitById(i))
        return values
    }

    function prepareQuickSettings() {
        createArrayCommand.name = defaultName()
        rebuildingDisks = true
        var ids = []
        for (var i = 0; i < availableDisks.count; ++i) {
            var free = availableDisks.get(i).status === EnumTypes.PDStatus_Free
            availableDisks.setProperty(i, "selected", free)
            if (free)
                ids.push(availableDisks.get(i).id)
        }
        rebuildingDisks = false
        selectedDisks = ids
        createArrayCommand.disks = ids
        var raid = Rules.quickRaid(ids.length)
        createArrayCommand.raid = raid
        clearSpare()
        pdCacheIdx = 1
        setStripeSize(Rules.quickStripeIndex(stripeSizes, twelveDiskModel,
                                             RangeModel.stripeSizeDescription(EnumTypes.StripeSize_128)))
        setInitType(Rules.quickInitIndex(initValues()))
        rebuildRaidLevels()
        raidText = ""
        availableSize = 0
        mirrorSize = 0
        paritySize = 0
        for (var l = 0; l < raidLevels.count; ++l) {
            var level = raidLevels.get(l)
            if (level.type === raid) {
                raidText = level.label
                availableSize = level.availableSize
                mirrorSize = level.mirrorSize
                paritySize = level.paritySize
            }
        }
    }

    function finish() {
        if (finishing)
            return
        finishing = true
        if (!(autoFormatFeature && autoFormatEnabled)) {
            send()
            return
        }
        var id = formatter.waitFor(1, true, true)
        if (id === "" || id === undefined || id === null) {
            LogUI.warn("Create array: no formatting task, the array is created without formatting")
            send()
            return
        }
        formattingTaskId = id
        infinityProgress = true
        activationTimer.start()
        if (!formatter.activate(id) && !commandSent)
            formattingFailed()
    }

    function formattingFailed() {
        activationTimer.stop()
        formatter.cancel(formattingTaskId)
        formattingTaskId = ""
        LogUI.warn("Create array: the formatting task did not activate, the array is created without formatting")
        send()
    }

    function send() {
        if (commandSent)
            return
        commandSent = true
        activationTimer.stop()
        var result = App.execCommand(createArrayCommand)
        if (result !== EnumTypes.Error_NoError && formattingTaskId !== "") {
            formatter.cancel(formattingTaskId)
            formattingTaskId = ""
        }
        if (result === EnumTypes.Error_NoError && !NotificationReceiver.fetchAllEvents())
            App.fetchAll()
        closeWizard()
    }

    initPage: setupTypePageUrl
    useCustomCloseEventHandler: true
    onCloseClicked: closeWizard()

    Component.onDestruction: {
        if (!commandSent && formattingTaskId !== "")
            formatter.cancel(formattingTaskId)
    }

    onRaidTypeIdxChanged: createArrayCommand.raid = wizardModel ? wizardModel.findRAIDById(raidTypeIdx) : -1
    onStripeSizeIdxChanged: createArrayCommand.stripeSize = wizardModel ? wizardModel.findStripeSizeById(stripeSizeIdx) : -1
    onPdCacheIdxChanged: createArrayCommand.pdCache = wizardModel ? wizardModel.findPDCacheById(pdCacheIdx) : -1
    onInitTypeIdxChanged: createArrayCommand.initType = wizardModel ? wizardModel.findInitById(initTypeIdx) : -1

    Connections {
        target: wizard.availableDisks
        function onDataChanged() { wizard.selectionChanged() }
    }

    Connections {
        target: wizard.formatter
        function onTaskActivated(uniqueId) {
            if (wizard.formattingTaskId !== "" && uniqueId === wizard.formattingTaskId && !wizard.commandSent)
                wizard.send()
        }
        function onTaskFinished(uniqueId, success) {
            if (wizard.formattingTaskId !== "" && uniqueId === wizard.formattingTaskId && !wizard.commandSent)
                wizard.formattingFailed()
        }
    }

    Timer {
        id: activationTimer
        interval: wizard.activationTimeout
        onTriggered: {
            if (!wizard.commandSent)
                wizard.formattingFailed()
        }
    }
}
