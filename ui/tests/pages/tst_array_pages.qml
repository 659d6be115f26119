import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0
import "qrc:/qml"
import "../qml/harness"
import "../qml/ArrayFixtures.js" as Fixtures

// Screenshots of the overview pages and both tabs of the array page, each shown in a frame the
// size of the main screen's page slot.
HarnessRoot {
    id: root

    Rectangle {
        id: stage
        width: 780
        height: 690
        color: "white"
    }

    Component { id: overviewComponent; PageOverview { anchors.fill: parent } }
    Component { id: emptyComponent; PageOverviewEmpty { anchors.fill: parent } }
    Component { id: rescanComponent; PageOverviewRescan { anchors.fill: parent } }
    Component { id: lowPowerComponent; PageOverviewLowPower { anchors.fill: parent } }
    Component { id: firmwareComponent; PageOverviewFirmwareOutOfDate { anchors.fill: parent } }
    Component { id: encryptedComponent; PageOverviewDeviceEncrypted { anchors.fill: parent } }
    Component { id: arrayComponent; PageArray { anchors.fill: parent; modelIndex: 0 } }
    Component { id: brokenArrayComponent; PageArray { anchors.fill: parent; modelIndex: 2 } }

    TestCase {
        name: "ArrayPages"
        when: windowShown

        property var pageItem: null
        readonly property int bay8: EnumTypes.SubDevice_Nolva_8tarn
        readonly property var features: ["SupportName", "SupportPDCache", "SupportVDCache",
                                         "SupportDeleteArray", "SupportConsistencyCheckArray",
                                         "SupportConsistencyCheckAndFixArray", "SupportInitialization",
                                         "SupportAddSpareDrive", "SupportMigration"]

        function initTestCase() {
            verify(TestFiles.outputFolder !== "", "NOLVA_TEST_OUTPUT_DIR names the screenshot folder")
            verify(TestFiles.makeFolder(TestFiles.outputFolder))
            App.init()
        }

        function cleanup() {
            if (pageItem)
                pageItem.destroy()
            pageItem = null
            root.resetHarness()
            TestBackend.reset()
        }

        function load(adapters, arrays, disks, schedules) {
            Fixtures.script(TestBackend, adapters, arrays, disks, schedules || [])
            verify(AdapterListModel.fetchAll())
            PackageVDListModel.fetchAll()
            PDListModel.fetchAll()
            ScheduleListModel.fetchAll()
        }

        function show(component) {
            pageItem = component.createObject(stage)
            verify(pageItem !== null)
            Frames.waitFor(stage)
            return pageItem
        }

        function shoot(item, name) {
            Frames.waitFor(item)
            var image = grabImage(item)
            var path = TestFiles.outputFolder + "/" + name + ".png"
            image.save(path)
            verify(TestFiles.fileSize(path) > 0, path)
        }

        function eightBayState() {
            load([{ "subDevice": bay8, "linkType": 1, "smart": true }],
                 [{ "id": 0, "name": "Projects", "raid": 5, "status": 15, "disks": [1, 2, 3], "spares": [4],
                    "features": features, "backupKiB": 976562500 },
                  { "id": 1, "name": "<i>x</i>&amp;", "raid": 1, "status": 0, "disks": [5, 6],
                    "features": features, "sizeKiB": 976562500, "backupKiB": 976562500 },
                  { "id": 2, "name": "Scratch", "raid": 0, "status": 4, "disks": [7, 8], "pdCount": 3 }],
                 [{ "id": 1, "status": 2, "packageVDID": 0, "smart": true },
                  { "id": 2, "status": 34, "packageVDID": 0, "pdBGA": 1, "percent": 37, "smart": true },
                  { "id": 3, "status": 8, "packageVDID": 0 },
                  { "id": 4, "status": 65 },
                  { "id": 5, "status": 2, "packageVDID": 1 }, { "id": 6, "status": 2, "packageVDID": 1 },
                  { "id": 7, "status": 2, "packageVDID": 2 }, { "id": 8, "status": 2, "packageVDID": 2 }],
                 [{ "id": 1, "packageVDID": 0, "bga": 4, "type": EnumTypes.Schedule_RunOnce,
                    "date": "20261224", "time": "0230" },
                  { "id": 2, "packageVDID": 0, "bga": 2, "type": EnumTypes.Schedule_Weekly,
                    "date": "1", "time": "1715", "start": "202701110000" }])
        }

        function test_overview() {
            eightBayState()
            show(overviewComponent)
            shoot(stage, "PageOverview")
            var row = findChild(pageItem, "arrayRow0")
            mouseClick(row.actionMenu)
            tryCompare(row.actionMenu, "showing", true)
            tryCompare(row.actionMenu.dropDown.internalView, "opacity", 1)
            shoot(root, "PageOverview-ActionMenu")
            row.actionMenu.dropDown.close()
        }

        function test_overviewTwoBay() {
            load([{ "subDevice": EnumTypes.SubDevice_Nolva_Korvel }],
                 [{ "id": 0, "name": "Mirror", "raid": 1, "status": 15, "disks": [1, 2],
                    "backupKiB": 1953125000 }],
                 [{ "id": 1, "status": 2, "packageVDID": 0 }, { "id": 2, "status": 2, "packageVDID": 0 }])
            show(overviewComponent)
            shoot(stage, "PageOverview-2tarn")
        }

        function test_statePages() {
            load([{ "subDevice": bay8 }], [], [{ "id": 1, "status": 1 }, { "id": 2, "status": 1 }])
            show(emptyComponent)
            shoot(stage, "PageOverviewEmpty")
            cleanup()

            load([], [], [])
            show(rescanComponent)
            shoot(stage, "PageOverviewRescan")
            cleanup()

            load([{ "subDevice": bay8, "lowPower": true }], [], [])
            show(lowPowerComponent)
            shoot(stage, "PageOverviewLowPower")
            cleanup()

            load([{ "subDevice": EnumTypes.SubDevice_Nolva_TundroRaidPro }], [], [])
            show(firmwareComponent)
            shoot(stage, "PageOverviewFirmwareOutOfDate")
            cleanup()

            load([{ "subDevice": bay8, "encrypted": true, "alias": "<b>Box</b>" }], [], [])
            show(encryptedComponent)
            shoot(stage, "PageOverviewDeviceEncrypted")
        }

        function test_arrayTabs() {
            eightBayState()
            show(arrayComponent)
            tryVerify(function() { return pageItem.tabView.getTab(0).item !== null })
            shoot(stage, "PageArrayDisks")
            pageItem.tabView.currentIndex = 1
            tryVerify(function() { return pageItem.tabView.getTab(1).item !== null })
            shoot(stage, "PageArrayMaintenance")
        }

        // At a 1100-pixel window the page slot is 878 wide: a run-once job's date and time
        // are shown whole.
        function test_runOnceDateAt1100() {
            eightBayState()
            stage.width = 1100 - 20 - 200 - 2
            show(arrayComponent)
            pageItem.tabView.currentIndex = 1
            tryVerify(function() { return pageItem.tabView.getTab(1).item !== null })
            var runOnce = null
            tryVerify(function() {
                for (var i = 0; i < 2; ++i) {
                    var row = findChild(pageItem, "scheduleRow" + i)
                    var cell = row ? findChild(row, "scheduleCell2") : null
                    if (cell && cell.text.indexOf("2026") >= 0)
                        runOnce = cell
                }
                return runOnce !== null
            }, 5000, "the run-once job is listed")
            verify(!runOnce.truncated, "\"" + runOnce.text + "\" is cut in " + runOnce.width + " px")
            shoot(stage, "PageArrayMaintenance-1100")
            stage.width = 780
        }

        function test_arrayDisksBroken() {
            eightBayState()
            show(brokenArrayComponent)
            tryVerify(function() { return pageItem.tabView.getTab(0).item !== null })
            shoot(stage, "PageArrayDisks-broken")
        }
    }
}
