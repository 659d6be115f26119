// scenario: lying-serials.json
import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import Telemetry 2.9 as Telemetry
import NolvaTest 1.0
import "qrc:/qml"
import "../qml/harness"
import "SimPages.js" as Sim

// Enclosures whose USB serials hold characters a document cannot carry (0x01, U+FFFE, U+FFFF,
// as an unprogrammed serial read from erased flash gives), each beside a clean neighbour and a
// twin whose serial differs only in such a character, for the HID-legend and the two-bay family
// (lying-serials.json). The serial the list shows is the one that selects the enclosure, shows
// its disks and array, and names its events on the Notifications page.
HarnessRoot {
    id: root

    Rectangle {
        id: stage
        anchors.fill: parent
        color: "white"
    }

    Component {
        id: notificationsComponent
        PageNotifications {
            x: 220
            y: 70
            width: 780
            height: 690
            fileDialogInteractive: false
        }
    }

    SettingsManager {
        id: settings
    }

    TestCase {
        id: test
        name: "SimLyingSerials"
        when: windowShown

        readonly property int hdPlugOut: 8

        function initTestCase() {
            verify(TestFiles.makeFolder(TestFiles.outputFolder))
            settings.dataUsePoliciesAccepted = true
            compare(typeof Telemetry.Manager.telemetryWizardAccepted, "boolean")
            Telemetry.Manager.telemetryWizardAccepted = true
            Sim.start(test, App, NolvaSim, AdapterListModel, PackageVDListModel, PDListModel, 6)
        }

        function rowOf(alias) {
            for (var i = 0; i < AdapterListModel.count; ++i) {
                if (AdapterListModel.get(i).alias === alias)
                    return AdapterListModel.get(i)
            }
            return null
        }

        // Every enclosure is listed under a serial of its own, twins included.
        function test_everyEnclosureListedOnce() {
            var serials = Sim.column(AdapterListModel, "serial")
            compare(serials.length, 6)
            for (var i = 0; i < serials.length; ++i)
                compare(serials.indexOf(serials[i]), i, "serial " + i + " is listed once")
        }

        function test_listedSerialSelects_data() {
            return [
                { tag: "legend-clean", alias: "Legend Clean", path: "/sim/hid/legend-clean",
                  disk: "HLC", listed: "HLCLEAN00000001" },
                { tag: "legend-lying", alias: "Legend Lying", path: "/sim/hid/legend-lying",
                  disk: "HLL", listed: "HL\ufffd\ufffd\ufffd01 (U+0001 U+FFFE U+FFFF)" },
                { tag: "legend-twin", alias: "Legend Twin", path: "/sim/hid/legend-twin",
                  disk: "HLT", listed: "HL\ufffd\ufffd\ufffd01 (U+0002 U+FFFE U+FFFF)" },
                { tag: "twobay-clean", alias: "Pair Clean", path: "/sim/hid/twobay-clean",
                  disk: "WDC", listed: "WDCLEAN00000001" },
                { tag: "twobay-lying", alias: "Pair Lying", path: "/sim/hid/twobay-lying",
                  disk: "WDL", listed: "WD\ufffd\ufffd\ufffd01 (U+0001 U+FFFE U+FFFF)" },
                { tag: "twobay-twin", alias: "Pair Twin", path: "/sim/hid/twobay-twin",
                  disk: "WDT", listed: "WD\ufffd\ufffd\ufffd01 (U+0002 U+FFFE U+FFFF)" }
            ]
        }

        function test_listedSerialSelects(data) {
            var row = rowOf(data.alias)
            verify(row !== null, data.alias + " is listed")
            var serial = row.serial

            AdapterListModel.extendItem(serial)
            compare(AdapterListModel.currentItem.serial, serial)
            compare(AdapterListModel.currentItem.alias, data.alias)
            // A disk record read while a transfer came late lacks a text until the family's
            // next completion; the list is compared once every record is whole.
            verify(NolvaSim.waitUntil(function() {
                PDListModel.fetchAll()
                return PDListModel.count > 0 && Sim.column(PDListModel, "serial").concat(
                        Sim.column(PDListModel, "model"), Sim.column(PDListModel, "firmware"))
                        .every(function(text) { return text !== "" })
            }, 40000), data.alias + "'s disk records are complete")
            compare(Sim.column(PDListModel, "serial"), [data.disk + "-DISK-A", data.disk + "-DISK-B"])
            PackageVDListModel.fetchAll()
            compare(PackageVDListModel.count, 1)
            compare(PackageVDListModel.get(0).raidDescription, "RAID 1")
            compare(serial, data.listed)

            var page = createTemporaryObject(notificationsComponent, stage)
            verify(page)
            compare(page.eventsModel.adapterSN, data.listed)
            var pulledOut = function() {
                for (var i = 0; i < page.eventsModel.count; ++i) {
                    var event = page.eventsModel.get(i)
                    if (event.code === hdPlugOut && event.adapterSN === data.listed)
                        return true
                }
                return false
            }
            verify(!pulledOut())
            verify(NolvaSim.pullDisk(data.path, 1))
            verify(NolvaSim.waitUntil(function() {
                NotificationReceiver.fetchAllEvents()
                return pulledOut()
            }, 15000), "the pulled disk's event shows on " + data.alias + "'s Notifications")
            if (data.tag.indexOf("lying") >= 0)
                Sim.shoot(test, TestFiles, root, "PageNotifications-lying-serial-" + data.tag)
        }
    }
}
