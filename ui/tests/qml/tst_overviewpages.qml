import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0
import "qrc:/qml"
import "qrc:/qml/Styles"
import "harness"
import "ArrayFixtures.js" as Fixtures
import "qrc:/qml/Utils/PageRules.js" as PageRules

HarnessRoot {
    id: root

    // Stands in for the sidebar: records the array rows it is asked to open.
    QtObject {
        id: fakeSidebar
        property real width: 250
        property var openedArrays: []
        function openPageArray(row) { openedArrays.push(row) }
        function openPageUpdates() { openedArrays.push("updates") }
    }

    // Stands in for the companion utility's launcher.
    QtObject {
        id: fakeLauncher
        property bool isInstalled: false
        property bool launchResult: false
        property var calls: []
        function launch() { calls.push("launch"); return launchResult }
        function openExternalURL() { calls.push("openExternalURL"); return true }
    }

    Component { id: overviewComponent; PageOverview { width: 900; height: 600 } }
    Component { id: emptyComponent; PageOverviewEmpty { width: 900; height: 600 } }
    Component { id: encryptedComponent; PageOverviewDeviceEncrypted { width: 900; height: 600 } }
    Component { id: lowPowerComponent; PageOverviewLowPower { width: 900; height: 600 } }
    Component { id: rescanComponent; PageOverviewRescan { width: 900; height: 600 } }

    TestCase {
        name: "OverviewPages"
        when: windowShown

        readonly property int bay8: EnumTypes.SubDevice_Nolva_8tarn
        readonly property int korvel: EnumTypes.SubDevice_Nolva_Korvel
        readonly property var editable: ["SupportName", "SupportPDCache", "SupportVDCache",
                                         "SupportDeleteArray"]

        function initTestCase() {
            App.init()
        }

        function init() {
            TestBackend.reset()
            root.resetHarness()
            root.sidebar = fakeSidebar
            fakeSidebar.openedArrays = []
            fakeLauncher.calls = []
            load([], [], [])
        }

        function load(adapters, arrays, disks) {
            Fixtures.script(TestBackend, adapters, arrays, disks, [])
            verify(AdapterListModel.fetchAll())
            PackageVDListModel.fetchAll()
            PDListModel.fetchAll()
        }

        function freeDisks(first, count) {
            var disks = []
            for (var i = 0; i < count; ++i)
                disks.push({ "id": first + i, "status": EnumTypes.PDStatus_Free })
            return disks
        }

        function row(page, index) {
            var item = findChild(page, "arrayRow" + index)
            verify(item, "array row " + index)
            return item
        }

        function sent(root) {
            return TestBackend.callLog().filter(function (entry) {
                return entry.indexOf("sendCommand(<" + root) >= 0
            })
        }

        function openMenu(rowItem) {
            var menu = rowItem.actionMenu
            mouseClick(menu)
            tryCompare(menu, "showing", true)
            Frames.waitFor(menu.dropDown.internalView)
            return menu
        }

        function menuEntry(menu, name) {
            var entry = findChild(menu.dropDown, name)
            verify(entry, name)
            return entry
        }

        function test_rowsShowNamesLiterallyAndStatus() {
            load([{ "subDevice": bay8 }],
                 [{ "id": 0, "name": "<i>x</i>&amp;", "raid": 1, "status": 0, "disks": [1, 2],
                    "features": ["SupportInitialization"] },
                  { "id": 1, "name": "Broken", "raid": 5, "status": 4, "disks": [3, 4] }],
                 [])
            var page = createTemporaryObject(overviewComponent, root)
            compare(findChild(page, "overviewTitle").text, "RAID ARRAYS")
            compare(findChild(page, "overviewLegend").state, "all")
            var first = row(page, 0)
            var name = findChild(first, "arrayName")
            compare(name.text, "<i>x</i>&amp;")
            compare(name.textFormat, Text.PlainText)
            // An array that needs initialization reads "OK (Not initialized)".
            compare(findChild(first, "arrayStatus").text, "OK")
            var initLink = findChild(first, "notInitializedLink")
            verify(initLink.visible)
            compare(initLink.text, "(Not initialized)")
            mouseClick(initLink)
            compare(root.lastCall("showWizard").args[0],
                    "qrc:///qml/Wizards/ArrayMaintenance/InitializeArraySingleWizard.qml")
            compare(root.lastCall("showWizard").args[1].modelIndex, 0)
            root.wizardLoader.item.closeWizard()

            var broken = row(page, 1)
            compare(findChild(broken, "arrayStatus").text, "RAID broken")
            compare(findChild(broken, "arrayStatus").color, AppStyle.redRegular)
            verify(!findChild(broken, "notInitializedLink").visible)

            mouseDoubleClick(broken, 40, broken.height / 2)
            compare(fakeSidebar.openedArrays, [1])
        }

        function test_createButtonNeedsTwoFreeDisks_data() {
            return [
                { "tag": "one free disk", "free": 1, "shown": false },
                { "tag": "two free disks", "free": 2, "shown": true }
            ]
        }

        function test_createButtonNeedsTwoFreeDisks(data) {
            var arrays = [{ "id": 0, "name": "A", "raid": 5, "status": 15, "disks": [1, 2, 3] }]
            load([{ "subDevice": bay8 }], arrays, freeDisks(4, data.free))
            var table = createTemporaryObject(overviewComponent, root)
            var tableButton = findChild(table, "createArrayButton")
            compare(tableButton.visible, data.shown)
            compare(tableButton.caption, "Create array")

            load([{ "subDevice": bay8 }], [], freeDisks(4, data.free))
            var empty = createTemporaryObject(emptyComponent, root)
            var emptyButton = findChild(empty, "createArrayButton")
            verify(emptyButton.visible)
            compare(emptyButton.enabled, data.shown)
            if (data.shown) {
                mouseClick(emptyButton)
                compare(root.lastCall("showWizard").args[0],
                        "qrc:///qml/Wizards/CreateArray/CreateArrayWizard.qml")
            }
        }

        function test_twoBayDeviceRowsAndButtons() {
            load([{ "subDevice": korvel }],
                 [{ "id": 0, "name": "Mirror", "raid": 1, "status": 15, "disks": [1, 2] }], [])
            var page = createTemporaryObject(overviewComponent, root)
            compare(findChild(page, "overviewTitle").text, "Array")
            compare(findChild(page, "overviewLegend").state, "mirrorOnly")
            var first = row(page, 0)
            verify(!first.actionMenu.visible)
            var info = findChild(first, "arrayInfoLink")
            verify(info.visible)
            mouseClick(info)
            compare(root.lastCall("showWizard").args[0], "qrc:///qml/Wizards/ArrayInfo/ArrayInfoWizard.qml")
            compare(root.lastCall("showWizard").args[1].modelIndex, 0)
            root.wizardLoader.item.closeWizard()
            var modify = findChild(page, "createArrayButton")
            verify(modify.visible)
            compare(modify.caption, "Modify")
            mouseClick(modify)
            compare(root.lastCall("showWizard").args[0],
                    "qrc:///qml/Wizards/ModifyArray2tarn/ModifyArrayWizard2tarn.qml")

            // Without an array a two-bay device gets no create button on the empty page.
            load([{ "subDevice": korvel }], [], freeDisks(1, 2))
            var empty = createTemporaryObject(emptyComponent, root)
            verify(!findChild(empty, "createArrayButton").visible)
        }

        function test_usbLinkDimsArraysWithoutDiskOne_data() {
            return [
                { "tag": "eight-bay over USB", "subDevice": bay8, "link": 1, "dimmed": 0.4, "notice": true },
                { "tag": "eight-bay over Thunderbolt", "subDevice": bay8, "link": 0, "dimmed": 1, "notice": false },
                { "tag": "two-bay over USB", "subDevice": korvel, "link": 1, "dimmed": 1, "notice": false }
            ]
        }

        function test_usbLinkDimsArraysWithoutDiskOne(data) {
            load([{ "subDevice": data.subDevice, "linkType": data.link }],
                 [{ "id": 0, "name": "First", "raid": 1, "status": 15, "disks": [1, 2] },
                  { "id": 1, "name": "Second", "raid": 1, "status": 15, "disks": [3, 4] }], [])
            var page = createTemporaryObject(overviewComponent, root)
            compare(row(page, 0).opacity, 1)
            compare(row(page, 1).opacity, data.dimmed)
            compare(findChild(page, "usbNotice").visible, data.notice)
            if (data.notice)
                compare(findChild(page, "usbNoticeText").text,
                        "You can create multiple arrays but a USB connection limits access to the array that includes disk 1. A Thunderbolt connection allows your PC to access multiple arrays.")
        }

        function test_diskCacheSwitchFollowsTheArray_data() {
            return [
                { "tag": "refused", "code": 1, "after": EnumTypes.PDCache_Enable, "checked": true },
                { "tag": "accepted", "code": 0, "after": EnumTypes.PDCache_Disable, "checked": false }
            ]
        }

        function test_diskCacheSwitchFollowsTheArray(data) {
            var array = { "id": 0, "name": "Cache", "raid": 5, "status": 15, "disks": [1, 2, 3],
                          "pdCache": EnumTypes.PDCache_Enable, "features": editable }
            load([{ "subDevice": bay8 }], [array], [])
            var page = createTemporaryObject(overviewComponent, root)
            var menu = openMenu(row(page, 0))
            var cacheSwitch = menuEntry(menu, "diskCacheSwitch")
            verify(cacheSwitch.checked)
            verify(menuEntry(menu, "menuDiskCache").visible)
            verify(menuEntry(menu, "menuArrayCache").visible)
            verify(!menuEntry(menu, "menuRebuild").visible)
            verify(!menuEntry(menu, "menuUpgrade").visible)

            // The device answers the command; on success the array is read again.
            TestBackend.setCommandCode(data.code)
            array.pdCache = data.after
            TestBackend.setSingle("PackageVD", "0", Fixtures.array(array))
            TestBackend.clearCallLog()
            mouseClick(cacheSwitch)
            var commands = sent("PackageVDConfig")
            compare(commands.length, 1)
            verify(commands[0].indexOf("<PDCache>0</PDCache>") >= 0, commands[0])
            compare(cacheSwitch.checked, data.checked)
            compare(Number(PackageVDListModel.get(0, "pdCache")), data.after)
            // A refused change keeps the switch on the array's state; a later refresh moves it.
            array.pdCache = EnumTypes.PDCache_Disable
            TestBackend.setSingle("PackageVD", "0", Fixtures.array(array))
            PackageVDListModel.extendItem(0)
            compare(cacheSwitch.checked, false)
        }

        function test_renameCallback() {
            load([{ "subDevice": bay8 }],
                 [{ "id": 0, "name": "First", "raid": 1, "status": 15, "disks": [1, 2], "features": editable },
                  { "id": 1, "name": "Second", "raid": 1, "status": 15, "disks": [3, 4] }], [])
            var page = createTemporaryObject(overviewComponent, root)
            var first = row(page, 0)
            var menu = openMenu(first)
            verify(menuEntry(menu, "menuRename").visible)
            verify(menuEntry(menu, "menuDelete").visible)
            mouseClick(menuEntry(menu, "menuRename"))
            var call = root.lastCall("showWizard")
            compare(call.args[0], "qrc:///qml/Wizards/RenameArray/RenameArrayWizard.qml")
            compare(call.args[1].arrayName, "First")
            TestBackend.clearCallLog()
            compare(call.args[1].callback("Second"), false)
            compare(sent("PackageVDConfig").length, 0)
            compare(call.args[1].callback("Renamed"), true)
            var commands = sent("PackageVDConfig")
            compare(commands.length, 1)
            verify(commands[0].indexOf("Renamed") >= 0, commands[0])
            // The device kept the old name: later commands carry the array's actual name.
            compare(first.configCommand.name, "First")
        }

        function test_rebuildEntryNeedsEnoughDisks() {
            load([{ "subDevice": bay8 }],
                 [{ "id": 0, "name": "Degraded", "raid": 5, "status": 1, "disks": [1, 2], "pdCount": 3,
                    "features": ["SupportRebuild"] }],
                 [{ "id": 1, "status": 2, "packageVDID": 0 }, { "id": 2, "status": 2, "packageVDID": 0 },
                  { "id": 5, "status": EnumTypes.PDStatus_GlobalSpareFree }])
            var page = createTemporaryObject(overviewComponent, root)
            var first = row(page, 0)
            verify(first.rebuildFilter.diskCountEnough)
            var menu = openMenu(first)
            var rebuild = menuEntry(menu, "menuRebuild")
            verify(rebuild.visible)
            TestBackend.clearCallLog()
            mouseClick(rebuild)
            var commands = sent("RebuildPackageVD")
            compare(commands.length, 1)
            verify(commands[0].indexOf("<ID>5</ID>") >= 0, commands[0])
        }

        // A degraded array that still lists its lost member misses no disk by count: the rebuild
        // takes the first candidate, and without one it says so and sends nothing.
        function test_rebuildOfAnArrayListingItsLostMember_data() {
            return [
                { "tag": "global spare", "spares": [{ "id": 5, "status": EnumTypes.PDStatus_GlobalSpareFree }],
                  "sent": "<ID>5</ID>" },
                { "tag": "no spare", "spares": [], "sent": "" }
            ]
        }

        function test_rebuildOfAnArrayListingItsLostMember(data) {
            load([{ "subDevice": bay8 }],
                 [{ "id": 0, "name": "Degraded", "raid": 5, "status": 1, "disks": [1, 2, 3], "pdCount": 3,
                    "features": ["SupportRebuild"] }],
                 [{ "id": 1, "status": 2, "packageVDID": 0 },
                  { "id": 2, "status": EnumTypes.PDStatus_Offline, "packageVDID": 0 },
                  { "id": 3, "status": 2, "packageVDID": 0 }].concat(data.spares))
            var page = createTemporaryObject(overviewComponent, root)
            var first = row(page, 0)
            compare(first.rebuildFilter.missingDiskCount, 0)
            var rebuild = menuEntry(openMenu(first), "menuRebuild")
            verify(rebuild.visible)
            TestBackend.clearCallLog()
            mouseClick(rebuild)
            var commands = sent("RebuildPackageVD")
            var warning = root.lastCall("showWizard")
            if (data.sent !== "") {
                compare(commands.length, 1)
                verify(commands[0].indexOf(data.sent) >= 0, commands[0])
                verify(!warning, "no notice for a rebuild that starts")
            } else {
                compare(commands.length, 0)
                verify(warning, "the user learns why nothing starts")
                compare(warning.args[0], "qrc:///qml/Wizards/Warnings/UnableToRebuildArrayWarning.qml")
                compare(warning.args[1].diskCount, 0)
            }
        }

        function test_lockedDeviceShowsTheAliasLiterally() {
            load([{ "subDevice": bay8, "encrypted": true, "alias": "<b>Box</b>" }], [], [])
            var page = createTemporaryObject(encryptedComponent, root, { "pelloreLauncher": fakeLauncher })
            var text = findChild(page, "lockedText")
            compare(text.textFormat, Text.RichText)
            verify(text.text.indexOf("&lt;b&gt;Box&lt;/b&gt;") >= 0, text.text)
            verify(text.text.indexOf("<b>Box") < 0, text.text)
        }

        function test_unlockLink_data() {
            return [
                { "tag": "not installed", "installed": false, "launched": false, "calls": ["openExternalURL"] },
                { "tag": "launched", "installed": true, "launched": true, "calls": ["launch"] },
                { "tag": "launch fails", "installed": true, "launched": false, "calls": ["launch", "openExternalURL"] }
            ]
        }

        function test_unlockLink(data) {
            load([{ "subDevice": bay8, "encrypted": true }], [], [])
            fakeLauncher.isInstalled = data.installed
            fakeLauncher.launchResult = data.launched
            var page = createTemporaryObject(encryptedComponent, root, { "pelloreLauncher": fakeLauncher })
            mouseClick(findChild(page, "bannerLink"))
            compare(fakeLauncher.calls, data.calls)
        }

        function test_lowPowerText_data() {
            return [
                { "tag": "eight-bay", "subDevice": bay8, "daisyChain": true,
                  "url": "https://www.example.com/nolva-raid-manager/user-manual/low-power-bay" },
                { "tag": "korvel", "subDevice": korvel, "daisyChain": false,
                  "url": "https://www.example.com/nolva-raid-manager/user-manual/low-power-korvel" },
                { "tag": "tundro", "subDevice": EnumTypes.SubDevice_Nolva_TundroRaidPro, "daisyChain": true, "url": "" }
            ]
        }

        function test_lowPowerText(data) {
            load([{ "subDevice": data.subDevice, "lowPower": true }], [], [])
            var page = createTemporaryObject(lowPowerComponent, root)
            var text = findChild(page, "idleText").text
            var name = AdapterListModel.currentItem.subDeviceDescription
            verify(text.indexOf("Your <b>" + name + "</b> is in idle mode.") === 0, text)
            compare(text.indexOf("daisy chain") >= 0, data.daisyChain)
            compare(String(page.manualUrl), data.url)
        }

        function test_rescanFetchesAgain() {
            var page = createTemporaryObject(rescanComponent, root)
            compare(findChild(page, "rescanHint").text, "Connect your Nolva storage device to get started.")
            TestBackend.clearCallLog()
            mouseClick(findChild(page, "rescanButton"))
            tryVerify(function() {
                return TestBackend.callLog().some(function (entry) { return entry.indexOf("Rescan") >= 0 })
            })
        }

        function test_rules_data() {
            return [
                { "tag": "activity", "args": [1, true, true, 4], "color": "grey30" },
                { "tag": "broken", "args": [0, true, true, 4], "color": "redRegular" },
                { "tag": "no protection", "args": [-1, false, true, 1], "color": "orangeRegular" },
                { "tag": "not initialized", "args": [0, false, false, 0], "color": "grey30" }
            ]
        }

        function test_rules(data) {
            compare(PageRules.arrayStatusColorName(data.args[0], data.args[1], data.args[2], data.args[3]),
                    data.color)
        }

        function test_escapeAndFirmwareRules() {
            compare(PageRules.escapeHtml("<img src='a'>&amp;\""), "&lt;img src=&#39;a&#39;&gt;&amp;amp;&quot;")
            compare(PageRules.outdatedFirmwareKind(true, true), "raid")
            compare(PageRules.outdatedFirmwareKind(false, true), "system")
            compare(PageRules.outdatedFirmwareKind(false, false), "any")
            compare(PageRules.firmwareDeviceImage(EnumTypes.SubDevice_Nolva_6tarn), "map_Cendra.png")
            compare(PageRules.firmwareDeviceImage(EnumTypes.SubDevice_Nolva_DunmarrowDCv2), "map_2tarn_RAID.png")
            compare(PageRules.firmwareDeviceImage(EnumTypes.SubDevice_Nolva_Eskvin), "")
        }
    }

}
