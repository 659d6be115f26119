// scenario: every shipped scenario
import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0
import "qrc:/qml"
import "../qml/harness"
import "SimPages.js" as Sim

// Every array of every enclosure of the scenario on its array page: each member disk has its bay
// on the enclosure map, marked as an array bay with its dot where the layout draws one. Saves each
// array page as PageArrayDisks-<enclosure serial>-<array id>.png.
HarnessRoot {
    id: root

    Rectangle {
        id: stage
        width: 780
        height: 690
        color: "white"
    }

    Component { id: arrayComponent; PageArray { anchors.fill: parent } }

    TestCase {
        id: test
        name: "SimScenarioMaps"
        when: windowShown

        property var pageItem: null

        function initTestCase() {
            verify(TestFiles.makeFolder(TestFiles.outputFolder))
            App.init()
            // Every controller adapter and every HID enclosure of the scenario is one enclosure.
            var expected = NolvaSim.adapterCount() + NolvaSim.enclosures().length
            // The hub finds the HID enclosures on its own threads, slowly on a loaded machine.
            verify(NolvaSim.waitUntil(function() {
                AdapterListModel.fetchAll()
                return AdapterListModel.count === expected
            }, 60000), "the adapter list reaches " + expected + " enclosures")
        }

        function cleanup() {
            if (pageItem)
                pageItem.destroy()
            pageItem = null
            root.resetHarness()
        }

        function selectAdapter(row) {
            var serial = AdapterListModel.get(row).serial
            AdapterListModel.extendItem(row)
            tryVerify(function() {
                return AdapterListModel.currentItem !== null && AdapterListModel.currentItem.serial === serial
            }, 10000, serial + " is the current enclosure")
            PackageVDListModel.fetchAll()
            PDListModel.fetchAll()
        }

        function ids(list) {
            var result = []
            for (var i = 0; list && i < list.length; ++i)
                result.push(Number(list[i]))
            return result
        }

        function slotOf(map, id) {
            for (var i = 0; i < map.slotList.count; ++i) {
                if (map.slotList.get(i).id === id)
                    return map.slotList.get(i)
            }
            return null
        }

        function checkArray(adapter, row) {
            var array = PackageVDListModel.get(row)
            var members = ids(array.disks).concat(ids(array.targetDisks))
            var where = adapter.serial + " \"" + array.name + "\" disk "
            verify(members.length > 0, where + "(none)")

            pageItem = Sim.show(test, arrayComponent, stage, { "modelIndex": row })
            tryVerify(function() { return pageItem.tabView.getTab(0).item !== null }, 10000)
            var map = findChild(pageItem.tabView.getTab(0).item, "deviceMap")
            verify(map !== null)
            compare(map.maxPDForDevice, adapter.maxPD)
            for (var i = 0; i < members.length; ++i) {
                var slot = slotOf(map, members[i])
                verify(slot !== null, where + members[i] + " has a bay (1 to " + adapter.maxPD + ")")
                verify(slot.isInArray, where + members[i] + " is an array bay")
                if (!map.baysShown)
                    continue
                var bay = findChild(map, "deviceMapBay" + members[i])
                verify(bay !== null, where + members[i] + " is drawn")
                compare(bay.dotShown, map.layout.dotSize > 0, where + members[i] + " has its dot")
            }
            var marked = 0
            for (var j = 0; j < map.slotList.count; ++j)
                marked += map.slotList.get(j).isInArray ? 1 : 0
            compare(marked, members.filter(function(id, k) { return members.indexOf(id) === k }).length,
                    adapter.serial + " \"" + array.name + "\": array bays")
            mouseMove(root, 1, 1) // no disk row under the mouse: no bay highlighted
            Sim.shoot(test, TestFiles, stage, "PageArrayDisks-" + adapter.serial + "-" + array.id)
            pageItem.destroy()
            pageItem = null
        }

        function test_everyMemberHasItsBay() {
            for (var a = 0; a < AdapterListModel.count; ++a) {
                selectAdapter(a)
                var adapter = AdapterListModel.currentItem
                for (var row = 0; row < PackageVDListModel.count; ++row)
                    checkArray(adapter, row)
            }
        }
    }
}
