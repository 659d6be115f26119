// scenario: usb-eight-bay.json
import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0
import "qrc:/qml"
import "../qml/harness"
import "SimPages.js" as Sim

// The USB eight-bay enclosure of usb-eight-bay.json through libzrbridge.so and the simulated
// controller: what the lists show, the sidebar's pages, and a cache change the controller refuses.
HarnessRoot {
    id: root

    Rectangle {
        id: stage
        width: 780
        height: 690
        color: "white"
    }

    Component { id: overviewComponent; PageOverview { anchors.fill: parent } }
    Component { id: arrayComponent; PageArray { anchors.fill: parent } }
    Component { id: diskComponent; PageDisk { anchors.fill: parent } }
    Component { id: settingsComponent; PageSettings { anchors.fill: parent; fileDialogsInteractive: false } }
    Component { id: notificationsComponent; PageNotifications { anchors.fill: parent; fileDialogInteractive: false } }

    TestCase {
        id: test
        name: "SimUsbEightBay"
        when: windowShown

        property var pageItem: null

        function initTestCase() {
            verify(TestFiles.makeFolder(TestFiles.outputFolder))
            Sim.start(test, App, NolvaSim, AdapterListModel, PackageVDListModel, PDListModel, 1)
        }

        function cleanup() {
            if (pageItem)
                pageItem.destroy()
            pageItem = null
            root.resetHarness()
            NolvaSim.clearFaults()
        }

        function show(component, properties) {
            pageItem = Sim.show(test, component, stage, properties)
            return pageItem
        }

        function test_adapter() {
            var adapter = AdapterListModel.get(0)
            compare(adapter.serial, "NV8U25A00801")
            compare(adapter.alias, "Field Kit")
            compare(adapter.maxPD, 8)
            compare(adapter.adapterLinkTypeDescription, "USB connection")
            verify(adapter.smartPoll)
            compare(AdapterListModel.currentItem.serial, "NV8U25A00801")
        }

        function test_arrays_data() {
            return [
                { tag: "Media", row: 0, raid: "RAID 1", disks: [1, 2], spares: [6], broken: false,
                  noProtection: false, cache: "Performance" },
                { tag: "Scratch", row: 1, raid: "RAID 0", disks: [3], spares: [], broken: false,
                  noProtection: true, cache: "Protection" },
                { tag: "Backup", row: 2, raid: "RAID 1", disks: [4, 5], spares: [], broken: true,
                  noProtection: false, cache: "Performance" }
            ]
        }

        function test_arrays(data) {
            compare(PackageVDListModel.count, 3)
            var array = PackageVDListModel.get(data.row)
            compare(array.name, data.tag)
            compare(array.raidDescription, data.raid)
            compare(array.disks, data.disks)
            compare(array.spareDisks, data.spares)
            compare(array.isBroken, data.broken)
            compare(array.isNoProtection, data.noProtection)
            compare(array.vdCacheDescription, data.cache)
        }

        function test_disks_data() {
            return [
                { tag: "checked member", id: 1, status: "Disk check (assigned)", check: 35, smart: 4 },
                { tag: "member", id: 2, status: "Assigned", check: 0, smart: 1 },
                { tag: "offline member", id: 5, status: "Offline", check: 0, smart: 0 },
                { tag: "dedicated spare", id: 6, status: "Spare", check: 0, smart: 0 },
                { tag: "global spare", id: 7, status: "Spare", check: 0, smart: 0 },
                { tag: "free", id: 8, status: "Free", check: 0, smart: 0 }
            ]
        }

        // Disks are listed by id, bays 1 to 8.
        function test_disks(data) {
            compare(PDListModel.count, 8)
            var disk = PDListModel.get(data.id - 1)
            compare(disk.id, data.id)
            compare(disk.isOffline, data.tag === "offline member")
            compare(disk.pdStatusDescription, data.status)
            compare(disk.bgaPercentage, data.check)
            compare(disk.smartIDs.length, data.smart)
            compare(disk.isFree, data.tag === "free")
            compare(disk.isDedicatedSpare, data.tag === "dedicated spare")
            compare(disk.isGlobalSpare, data.tag === "global spare")
        }

        function test_pages() {
            show(overviewComponent)
            compare(findChild(pageItem, "arrayRows").count, 3)
            Sim.shoot(test, TestFiles, stage, "PageOverview-usb8")
            pageItem.destroy()

            show(arrayComponent, { "modelIndex": 0 })
            compare(PackageVDListModel.currentItem.name, "Media")
            tryVerify(function() { return pageItem.tabView.getTab(0).item !== null })
            Sim.shoot(test, TestFiles, stage, "PageArrayDisks-usb8")
            pageItem.tabView.currentIndex = 1
            tryVerify(function() { return pageItem.tabView.getTab(1).item !== null })
            Sim.shoot(test, TestFiles, stage, "PageArrayMaintenance-usb8")
            pageItem.destroy()

            show(arrayComponent, { "modelIndex": 2 })
            compare(PackageVDListModel.currentItem.name, "Backup")
            tryVerify(function() { return pageItem.tabView.getTab(0).item !== null })
            Sim.shoot(test, TestFiles, stage, "PageArrayDisks-usb8-broken")
            pageItem.destroy()

            show(diskComponent, { "modelIndex": 0 })
            compare(PDListModel.currentItem.id, 1)
            Sim.shoot(test, TestFiles, stage, "PageDisk-usb8-check")
            pageItem.destroy()

            show(diskComponent, { "modelIndex": 7 })
            compare(PDListModel.currentItem.id, 8)
            Sim.shoot(test, TestFiles, stage, "PageDisk-usb8-free")
            pageItem.destroy()

            show(settingsComponent)
            Sim.shoot(test, TestFiles, stage, "PageSettings-usb8")
            pageItem.destroy()

            NotificationReceiver.fetchAllEvents()
            show(notificationsComponent)
            // The date column of a real event: its day and its time, not an object's name.
            verify(pageItem.eventsModel.count > 0)
            var date = findChild(pageItem.listView, "notificationsDate").text
            verify(/^\d{1,2} \S+ \d{4} at \d/.test(date), date)
            Sim.shoot(test, TestFiles, stage, "PageNotifications-usb8")
        }

        function eventsWhere(test) {
            var found = []
            for (var i = 0; i < EventListModel.count; ++i) {
                if (test(EventListModel.get(i)))
                    found.push(EventListModel.get(i).description)
            }
            return found
        }

        // Renaming from the array page changes the name and tells of nothing else: the controller
        // raises no event for it (a marker pushed after the rename arrives alone).
        function test_renameRaisesNoEvent() {
            NotificationReceiver.fetchAllEvents()
            show(arrayComponent, { "modelIndex": 0 })
            compare(PackageVDListModel.currentItem.name, "Media")
            var field = pageItem.nameField
            Frames.waitFor(field)
            mouseClick(field.children[1])
            tryVerify(function() { return field.textField.activeFocus })
            field.textField.selectAll()
            var name = "Media Work"
            for (var i = 0; i < name.length; ++i)
                keyClick(name.charAt(i))
            keyClick(Qt.Key_Return)
            tryCompare(PackageVDListModel.get(0), "name", name)
            compare(field.text, name)

            var marker = 86400 * 7 + 11
            verify(NolvaSim.pushEvent(0, { "class": EnumTypes.EvtClass_HD, "code": 16, "device": 1,
                                           "timeStamp": marker }) > 0)
            verify(NolvaSim.waitUntil(function() {
                NotificationReceiver.fetchAllEvents()
                return eventsWhere(function(e) { return e.timeStamp === marker }).length === 1
            }, 5000), "the marker event arrives")
            compare(eventsWhere(function(e) {
                return e.evtClass === EnumTypes.EvtClass_VD && e.code === EventTypes.VD_MODIFY
            }), [])
            compare(eventsWhere(function(e) { return e.description.indexOf(name) >= 0 }), [])
        }

        // The broken RAID 1 "Backup": its offline member is missing, the other one is there.
        function test_missingMember() {
            show(arrayComponent, { "modelIndex": 2 })
            compare(PackageVDListModel.currentItem.name, "Backup")
            tryVerify(function() { return pageItem.tabView.getTab(0).item !== null })
            var tab = pageItem.tabView.getTab(0).item
            var offline = findChild(tab, "diskRow5")
            var online = findChild(tab, "diskRow4")
            verify(offline !== null && online !== null)
            compare(findChild(offline, "diskStatus").text, "Missing")
            compare(findChild(offline, "diskSize").text, "")
            verify(!findChild(offline, "diskInfoLink").visible)
            verify(!findChild(offline, "smartNone").visible && !findChild(offline, "smartDetailsLink").visible)
            verify(findChild(online, "diskStatus").text !== "Missing")
            verify(findChild(online, "diskInfoLink").visible)
            Sim.shoot(test, TestFiles, stage, "PageArrayDisks-usb8-missing")
        }

        function arrayCacheSwitch(row) {
            mouseClick(row.actionMenu)
            tryCompare(row.actionMenu, "showing", true)
            Frames.waitFor(row.actionMenu.dropDown.internalView)
            var toggle = findChild(row.actionMenu.dropDown, "arrayCacheSwitch")
            verify(toggle !== null)
            return toggle
        }

        function vdCache(row) {
            return PackageVDListModel.get(row).vdCacheDescription
        }

        // The array cache through the real command: a change the controller refuses leaves the
        // model and the switch at the old value; an accepted one shows the new value.
        function test_refusedCacheToggle() {
            show(overviewComponent)
            var row = findChild(pageItem, "arrayRow0")
            verify(row !== null)
            compare(vdCache(0), "Performance")

            var toggle = arrayCacheSwitch(row)
            verify(toggle.checked)
            var calls = NolvaSim.callCount("ZR_LD_SetConfig")
            verify(NolvaSim.failAlways("ZR_LD_SetConfig", 1))
            mouseClick(toggle)
            verify(NolvaSim.callCount("ZR_LD_SetConfig") > calls, "the command reached the controller")
            PackageVDListModel.extendItem(0)
            compare(vdCache(0), "Performance")
            tryCompare(toggle, "checked", true)

            NolvaSim.clearFaults()
            mouseClick(toggle)
            verify(NolvaSim.waitUntil(function() { return vdCache(0) === "Protection" }, 3000))
            tryCompare(toggle, "checked", false)
            row.actionMenu.dropDown.close()
        }
    }
}
