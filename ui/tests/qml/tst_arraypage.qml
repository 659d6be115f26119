import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0
import "qrc:/qml"
import "harness"
import "ArrayFixtures.js" as Fixtures
import "qrc:/qml/Utils/PageRules.js" as PageRules

HarnessRoot {
    id: root

    Component { id: arrayPageComponent; PageArray { width: 900; height: 700; modelIndex: 0 } }
    Component { id: disksComponent; PageArrayDisks { width: 860; modelIndex: 0 } }
    Component { id: maintenanceComponent; PageArrayMaintenance { width: 860; modelIndex: 0 } }

    TestCase {
        name: "ArrayPage"
        when: windowShown

        readonly property int bay8: EnumTypes.SubDevice_Nolva_8tarn
        readonly property int korvel: EnumTypes.SubDevice_Nolva_Korvel
        readonly property var checks: ["SupportConsistencyCheckArray",
                                       "SupportConsistencyCheckAndFixArray"]

        function initTestCase() {
            App.init()
        }

        function init() {
            TestBackend.reset()
            root.resetHarness()
            load([], [], [], [])
        }

        function load(adapters, arrays, disks, schedules) {
            Fixtures.script(TestBackend, adapters, arrays, disks, schedules)
            verify(AdapterListModel.fetchAll())
            PackageVDListModel.fetchAll()
            PDListModel.fetchAll()
            ScheduleListModel.fetchAll()
        }

        function sent(root) {
            return TestBackend.callLog().filter(function (entry) {
                return entry.indexOf("sendCommand(<" + root) >= 0
            })
        }

        function assigned(ids, packageVDID) {
            return ids.map(function (id) { return { "id": id, "status": 2, "packageVDID": packageVDID } })
        }

        function startEditing(field) {
            Frames.waitFor(field)
            mouseClick(field.children[1])
            tryVerify(function() { return field.textField.activeFocus })
            field.textField.selectAll()
        }

        function typeText(text) {
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
        }

        function test_nameFieldLockedWithoutNameSupport_data() {
            return [
                { "tag": "names supported", "features": ["SupportName"], "locked": false },
                { "tag": "names not supported", "features": [], "locked": true }
            ]
        }

        function test_nameFieldLockedWithoutNameSupport(data) {
            load([{ "subDevice": bay8 }],
                 [{ "id": 0, "name": "Data", "raid": 5, "status": 15, "disks": [1, 2, 3], "features": data.features }],
                 assigned([1, 2, 3], 0), [])
            var page = createTemporaryObject(arrayPageComponent, root)
            compare(page.currentPackageVDItem.id, 0)
            compare(page.nameField.text, "Data")
            compare(page.nameField.locked, data.locked)
            compare(page.nameField.children[1].visible, !data.locked)
        }

        function test_renameFromTheNameField() {
            load([{ "subDevice": bay8 }],
                 [{ "id": 0, "name": "Data", "raid": 5, "status": 15, "disks": [1, 2, 3], "features": ["SupportName"] },
                  { "id": 1, "name": "Backup", "raid": 1, "status": 15, "disks": [4, 5] }],
                 assigned([1, 2, 3], 0).concat(assigned([4, 5], 1)), [])
            var page = createTemporaryObject(arrayPageComponent, root)
            var field = page.nameField

            // A 16th character cannot be typed.
            startEditing(field)
            typeText("ABCDEFGHIJKLMNOP")
            compare(field.textField.text, "ABCDEFGHIJKLMNO")

            // The name of another array: the notice, the old name, no command.
            TestBackend.clearCallLog()
            field.textField.selectAll()
            typeText("Backup")
            keyClick(Qt.Key_Return)
            compare(root.lastCall("showWizard").args[0],
                    "qrc:///qml/Wizards/Warnings/UnableToRenameToExistingName.qml")
            compare(sent("PackageVDConfig").length, 0)
            compare(field.text, "Data")
            compare(field.textField.text, "Data")
            root.wizardLoader.item.closeWizard()

            // A new name is sent; the field then follows the array (here the device refuses).
            TestBackend.setCommandCode(1)
            startEditing(field)
            typeText("Media")
            keyClick(Qt.Key_Return)
            var commands = sent("PackageVDConfig")
            compare(commands.length, 1)
            verify(commands[0].indexOf("<Name>Media</Name>") >= 0, commands[0])
            compare(field.text, "Data")
            var renamed = Fixtures.array({ "id": 0, "name": "Media", "raid": 5, "status": 15,
                                           "disks": [1, 2, 3], "features": ["SupportName"] })
            TestBackend.setSingle("PackageVD", "0", renamed)
            PackageVDListModel.extendItem(0)
            compare(field.text, "Media")
        }

        function test_maintenanceTab_data() {
            return [
                { "tag": "eight-bay RAID 5", "subDevice": bay8, "raid": 5, "enabled": true },
                { "tag": "eight-bay RAID 0", "subDevice": bay8, "raid": 0, "enabled": false },
                { "tag": "two-bay RAID 1", "subDevice": korvel, "raid": 1, "enabled": false }
            ]
        }

        function test_maintenanceTab(data) {
            load([{ "subDevice": data.subDevice }],
                 [{ "id": 0, "name": "Data", "raid": data.raid, "status": 15, "disks": [1, 2] }],
                 assigned([1, 2], 0), [])
            var page = createTemporaryObject(arrayPageComponent, root)
            compare(page.tabView.getTab(0).title, "Disks")
            compare(page.tabView.getTab(1).title, "Maintenance")
            compare(page.tabView.getTab(1).enabled, data.enabled)
            tryVerify(function() { return page.tabView.getTab(0).item !== null })
            compare(page.tabView.getTab(0).item.modelIndex, 0)
        }

        function test_manageButton_data() {
            return [
                { "tag": "eight-bay", "subDevice": bay8, "features": [], "visible": true, "enabled": false },
                { "tag": "two-bay", "subDevice": korvel, "features": [], "visible": false, "enabled": false },
                { "tag": "two-bay deletable", "subDevice": korvel, "features": ["SupportDeleteArray"],
                  "visible": true, "enabled": true }
            ]
        }

        function test_manageButton(data) {
            load([{ "subDevice": data.subDevice }],
                 [{ "id": 0, "name": "Data", "raid": 1, "status": 15, "disks": [1, 2], "features": data.features }],
                 assigned([1, 2], 0), [])
            var page = createTemporaryObject(disksComponent, root)
            var manage = findChild(page, "manageButton")
            compare(manage.visible, data.visible)
            compare(manage.enabled, data.enabled)
            compare(manage.caption, "Manage")
        }

        function test_diskRows() {
            load([{ "subDevice": bay8, "smart": true }],
                 [{ "id": 0, "name": "Data", "raid": 5, "status": 1, "disks": [1, 2, 3], "spares": [4],
                    "pdCount": 3, "bga": 0 }],
                 [{ "id": 1, "status": 2, "packageVDID": 0, "smart": true },
                  { "id": 2, "status": 34, "packageVDID": 0, "percent": 42, "pdBGA": 1 },
                  { "id": 3, "status": 8, "packageVDID": 0 },
                  { "id": 4, "status": 65 },
                  { "id": 6, "status": 1 }], [])
            var page = createTemporaryObject(disksComponent, root)
            compare(page.diskRows.count, 4)
            compare(findChild(page, "diskCount").text, "2 disk(s) + spare")

            var online = findChild(page, "diskRow1")
            compare(findChild(online, "diskName").text, "Disk 1")
            verify(findChild(online, "diskSize").text !== "")
            verify(findChild(online, "smartDetailsLink").visible)
            verify(findChild(online, "diskInfoLink").visible)

            compare(findChild(findChild(page, "diskRow2"), "diskStatus").text, "Disk check (42%)")

            // A missing disk: "Missing", no capacity, no SMART link, no "Info".
            var missing = findChild(page, "diskRow3")
            compare(findChild(missing, "diskName").text, "Disk 3")
            compare(findChild(missing, "diskStatus").text, "Missing")
            compare(findChild(missing, "diskSize").text, "")
            verify(!findChild(missing, "smartDetailsLink").visible)
            verify(!findChild(missing, "smartNone").visible)
            verify(!findChild(missing, "diskInfoLink").visible)

            var spare = findChild(page, "diskRow4")
            compare(findChild(spare, "diskName").text, "Disk 4 (spare)")
            compare(findChild(spare, "diskStatus").text, "--")

            // The SMART pop-up goes straight into the popup slot with the disk's list row.
            mouseClick(findChild(online, "smartDetailsLink"))
            compare(String(root.popupLoader.source), "qrc:///qml/Controls/SmartStatusInfo.qml")
            root.resetHarness()

            var infoLink = findChild(online, "diskInfoLink")
            mouseClick(infoLink)
            var call = root.lastCall("showWizard")
            compare(call.args[0], "qrc:///qml/Wizards/SinglePDInfo/SinglePDInfoWizard.qml")
            compare(PDListModel.get(call.args[1].modelIndex, "id"), 1)
            root.wizardLoader.item.closeWizard()

            // A degraded array shows the no-protection banner.
            var banner = findChild(page, "arrayBanner")
            verify(banner.visible)
            compare(banner.text, "No protection.")
            mouseClick(findChild(banner, "bannerLink"))
            compare(root.lastCall("showWizard").args[0],
                    "qrc:///qml/Wizards/Warnings/NoProtectionOneDiskFailsWarning.qml")
            root.wizardLoader.item.closeWizard()

            // Hovering a row marks its disk on the map; a double click opens the disk check.
            mouseMove(online, 40, online.height / 2)
            tryCompare(findChild(page, "deviceMap"), "highlightedDiskID", 1)
            mouseDoubleClick(online, 40, online.height / 2)
            call = root.lastCall("showWizard")
            compare(call.args[0], "qrc:///qml/Wizards/MediaPatrolPD/MediaPatrolPDWizard.qml")
            compare(PDListModel.get(call.args[1].modelIndex, "id"), 1)
            root.wizardLoader.item.closeWizard()
            mouseMove(page, 1, 1)
            tryCompare(findChild(page, "deviceMap"), "highlightedDiskID", -1)
        }

        function test_headerWithoutSmart() {
            load([{ "subDevice": bay8 }],
                 [{ "id": 0, "name": "Data", "raid": 0, "status": 15, "disks": [1, 2] }],
                 assigned([1, 2], 0), [])
            var page = createTemporaryObject(disksComponent, root)
            compare(findChild(page, "diskHeader2").text, "")
            compare(findChild(page, "diskHeader2").width, 0)
            compare(findChild(page, "diskHeader3").width, findChild(page, "diskHeader0").width / 0.27 * 0.56)
            compare(findChild(page, "arrayBanner").text, "No protection.")
            mouseClick(findChild(findChild(page, "arrayBanner"), "bannerLink"))
            compare(root.lastCall("showWizard").args[0],
                    "qrc:///qml/Wizards/Warnings/NoProtectionRAID0Warning.qml")
        }

        function test_maintenanceWithoutSupportedTasks() {
            load([{ "subDevice": bay8 }],
                 [{ "id": 0, "name": "Data", "raid": 5, "status": 1, "disks": [1, 2, 3], "features": checks }],
                 assigned([1, 2, 3], 0), [])
            var page = createTemporaryObject(maintenanceComponent, root)
            var options = ["init", "check", "checkAndFix"]
            for (var i = 0; i < options.length; ++i) {
                verify(!findChild(page, "radio_" + options[i]).enabled, options[i])
                verify(findChild(page, "hint_" + options[i]).visible, options[i])
            }
            verify(!findChild(page, "runButton").enabled)
            verify(!findChild(page, "scheduleLink").enabled)
        }

        function test_runAndSchedule_data() {
            return [
                { "tag": "check", "option": "check", "command": "CheckPackageVD", "bga": EnumTypes.VDBGA_CheckOnly,
                  "type": EnumTypes.Schedule_Weekly, "text": "Consistency check" },
                { "tag": "check and fix", "option": "checkAndFix", "command": "CheckPackageVD",
                  "bga": EnumTypes.VDBGA_CheckAndFix, "type": EnumTypes.Schedule_Weekly,
                  "text": "Consistency check and fix" },
                { "tag": "initialization", "option": "init", "command": "InitPackageVD",
                  "bga": EnumTypes.VDBGA_InitBackGround, "type": EnumTypes.Schedule_RunOnce,
                  "text": "Background initialization" }
            ]
        }

        function test_runAndSchedule(data) {
            var status = data.option === "init" ? 0 : 15
            load([{ "subDevice": bay8 }],
                 [{ "id": 0, "name": "Data", "raid": 5, "status": status, "disks": [1, 2, 3],
                    "features": checks.concat(["SupportInitialization"]) }],
                 assigned([1, 2, 3], 0), [])
            var page = createTemporaryObject(maintenanceComponent, root)
            var radio = findChild(page, "radio_" + data.option)
            verify(radio.enabled)
            verify(!findChild(page, "hint_" + data.option).visible)
            mouseClick(radio)
            compare(page.checkedOption, data.option)

            mouseClick(findChild(page, "scheduleLink"))
            var call = root.lastCall("showWizard")
            compare(call.args[0], "qrc:///qml/Wizards/Schedule/ScheduleWizard.qml")
            compare(call.args[1].vdBGAType, data.bga)
            compare(call.args[1].scheduleType, data.type)
            compare(call.args[1].modelIndex, 0)
            root.wizardLoader.item.closeWizard()

            TestBackend.clearCallLog()
            mouseClick(findChild(page, "runButton"))
            var commands = sent(data.command)
            compare(commands.length, 1)
            compare(page.checkedOption, "")
            verify(!radio.checked)
        }

        function test_optionThatBecomesUnsupportedIsUnchecked() {
            var array = { "id": 0, "name": "Data", "raid": 5, "status": 15, "disks": [1, 2, 3], "features": checks }
            load([{ "subDevice": bay8 }], [array], assigned([1, 2, 3], 0), [])
            var page = createTemporaryObject(maintenanceComponent, root)
            mouseClick(findChild(page, "radio_check"))
            verify(findChild(page, "runButton").enabled)
            array.status = 1
            TestBackend.setSingle("PackageVD", "0", Fixtures.array(array))
            PackageVDListModel.extendItem(0)
            compare(page.checkedOption, "")
            verify(!findChild(page, "radio_check").checked)
            verify(!findChild(page, "runButton").enabled)
        }

        function test_refusedCheckShowsTheWarning() {
            load([{ "subDevice": bay8 }],
                 [{ "id": 0, "name": "Data", "raid": 5, "status": 15, "disks": [1, 2, 3], "features": checks }],
                 assigned([1, 2, 3], 0), [])
            var page = createTemporaryObject(maintenanceComponent, root)
            TestBackend.setCommandCode(1)
            mouseClick(findChild(page, "radio_check"))
            mouseClick(findChild(page, "runButton"))
            compare(root.lastCall("showWizard").args[0],
                    "qrc:///qml/Wizards/Warnings/UnableToPerformConsistencyCheckWarning.qml")
        }

        function test_checkDuringDiskCheckOffersTheSchedule() {
            load([{ "subDevice": bay8 }],
                 [{ "id": 0, "name": "Data", "raid": 5, "status": 15, "disks": [1, 2, 3], "features": checks }],
                 [{ "id": 1, "status": 34, "packageVDID": 0, "pdBGA": 1, "percent": 10 },
                  { "id": 2, "status": 2, "packageVDID": 0 }, { "id": 3, "status": 2, "packageVDID": 0 }], [])
            var page = createTemporaryObject(maintenanceComponent, root)
            verify(page.manageHelper.hasMediaPatrolItem)
            TestBackend.clearCallLog()
            mouseClick(findChild(page, "radio_check"))
            mouseClick(findChild(page, "runButton"))
            compare(sent("CheckPackageVD").length, 0)
            var popup = root.lastCall("popupLoader.showPopup")
            compare(popup.args[0], "qrc:///qml/Wizards/Warnings/MediaPatrolPdIsRunningWarning.qml")
            compare(popup.args[1].activityName, "Consistency check")
            popup.args[1].callback()
            var call = root.lastCall("showWizard")
            compare(call.args[0], "qrc:///qml/Wizards/Schedule/ScheduleWizard.qml")
            compare(call.args[1].modelIndex, 0)
            compare(call.args[1].vdBGAType, EnumTypes.VDBGA_CheckOnly)
            compare(call.args[1].notForToday, true)
            compare(call.args[1].scheduleType, EnumTypes.Schedule_RunOnce)
        }

        function test_scheduleTable() {
            load([{ "subDevice": bay8 }],
                 [{ "id": 0, "name": "Data", "raid": 5, "status": 15, "disks": [1, 2, 3], "features": checks }],
                 assigned([1, 2, 3], 0),
                 [{ "id": 1, "packageVDID": 0, "bga": 4, "type": EnumTypes.Schedule_RunOnce,
                    "date": "20261224", "time": "0230" },
                  { "id": 2, "packageVDID": 0, "bga": 2, "type": EnumTypes.Schedule_Weekly,
                    "date": "2", "time": "1715", "start": "202701110000" },
                  { "id": 3, "packageVDID": 0, "bga": 4, "type": EnumTypes.Schedule_Daily,
                    "date": "1", "time": "0230", "start": "202612150230", "status": 2 },
                  { "id": 4, "packageVDID": 0, "bga": 4, "type": EnumTypes.Schedule_Monthly,
                    "date": "1", "time": "1200", "start": "202612201200" }])
            var page = createTemporaryObject(maintenanceComponent, root)
            compare(page.scheduleRowCount, 4)
            function time(hours, minutes) {
                return Qt.formatTime(new Date(2026, 0, 1, hours, minutes), Qt.locale().timeFormat(Locale.ShortFormat))
            }
            // A run-once job shows its date; a repeating one its first day until it has run (the
            // store keeps its interval where the date would be), then the time alone. Sorted by
            // TIME: the time of day, then the date.
            var rows = [["Daily", time(2, 30)], ["Once", "24 December 2026 at " + time(2, 30)],
                        ["Monthly", "20 December 2026 at " + time(12, 0)],
                        ["Weekly", "11 January 2027 at " + time(17, 15)]]
            for (var i = 0; i < rows.length; ++i) {
                var row = findChild(page, "scheduleRow" + i)
                compare(findChild(row, "scheduleCell3").text, rows[i][0], "row " + i)
                compare(findChild(row, "scheduleCell2").text, rows[i][1], rows[i][0])
            }

            // Sorting by the same column twice reverses the arrow.
            var header = findChild(page, "scheduleHeader_target")
            var arrow = findChild(header, "sortArrow")
            mouseClick(header)
            verify(arrow.visible)
            var first = String(arrow.source)
            mouseClick(header)
            verify(arrow.visible)
            verify(String(arrow.source) !== first)

            // "Delete" removes the job through the schedule list.
            TestBackend.clearCallLog()
            var menu = findChild(findChild(page, "scheduleRow0"), "scheduleEditMenu")
            menu.clicked(1)
            compare(sent("RemoveSchedule").length, 1)
        }

        function test_scheduleEdit() {
            load([{ "subDevice": bay8 }],
                 [{ "id": 0, "name": "Data", "raid": 5, "status": 15, "disks": [1, 2, 3], "features": checks }],
                 assigned([1, 2, 3], 0),
                 [{ "id": 1, "packageVDID": 0, "bga": 4, "type": EnumTypes.Schedule_Weekly, "date": "3", "time": "0230" }])
            var page = createTemporaryObject(maintenanceComponent, root)
            findChild(findChild(page, "scheduleRow0"), "scheduleEditMenu").clicked(0)
            var call = root.lastCall("showWizard")
            compare(call.args[0], "qrc:///qml/Wizards/Schedule/ScheduleWizard.qml")
            compare(call.args[1].editMode, true)
            compare(call.args[1].index, 0)
            compare(call.args[1].proxyModel, page.scheduleProxy)
            compare(call.args[1].editableScheduleItem.id, 1)
        }

        function test_diskRules_data() {
            return [
                { "tag": "offline", "disk": { "isOffline": true, "isDedicatedSpare": true }, "kind": "missing" },
                { "tag": "idle spare", "disk": { "isDedicatedSpare": true }, "kind": "spareIdle" },
                { "tag": "checked spare", "disk": { "isDedicatedSpare": true, "mediaPatrolRunningOnDrive": true }, "kind": "spareCheck" },
                { "tag": "assigned spare under SMART", "disk": { "isDedicatedSpare": true, "isAssigned": true, "isSmartChecking": true }, "kind": "smart" },
                { "tag": "disk check", "disk": { "mediaPatrolRunningOnDrive": true }, "kind": "check" },
                { "tag": "member", "disk": { "isAssigned": true }, "kind": "array" }
            ]
        }

        function test_diskRules(data) {
            compare(PageRules.diskStatus(data.disk).kind, data.kind)
        }
    }
}
