// scenario: low-power.json
import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import Telemetry 2.9 as Telemetry
import NolvaTest 1.0
import "qrc:/qml"
import "../qml/harness"
import "SimPages.js" as Sim

// A HID-legend enclosure asleep in low power (low-power.json).
HarnessRoot {
    id: root

    Rectangle {
        id: stage
        anchors.fill: parent
        color: "white"
    }

    Component { id: indexComponent; ScreenIndex { anchors.fill: parent } }

    SettingsManager {
        id: settings
    }

    TestCase {
        id: test
        name: "SimLowPower"
        when: windowShown

        function initTestCase() {
            verify(TestFiles.makeFolder(TestFiles.outputFolder))
            settings.dataUsePoliciesAccepted = true
            compare(typeof Telemetry.Manager.telemetryWizardAccepted, "boolean")
            Telemetry.Manager.telemetryWizardAccepted = true
            Sim.start(test, App, NolvaSim, AdapterListModel, PackageVDListModel, PDListModel, 1)
        }

        function test_lowPower() {
            compare(NolvaSim.enclosure("ZADURIVUZI2SLP01").family, "hidlegend")
            var adapter = AdapterListModel.get(0)
            compare(adapter.serial, "ZADURIVUZISLP001")
            verify(adapter.lowPowerMode)
            var screen = Sim.mainScreen(test, indexComponent, stage,
                                        "qrc:///qml/PageOverviewLowPower.qml")
            Sim.shoot(test, TestFiles, root, "PageOverviewLowPower-legend")
            screen.destroy()
        }

        // The enclosure leaves the bus and comes back: the adapter goes from the list and returns,
        // still asleep.
        function test_replug() {
            verify(NolvaSim.unplugEnclosure("ZADURIVUZI2SLP01"))
            verify(NolvaSim.waitUntil(function() {
                NotificationReceiver.fetchAllEvents()
                AdapterListModel.fetchAll()
                return AdapterListModel.count === 0
            }, 5000), "the adapter leaves the list")
            verify(NolvaSim.plugEnclosure("ZADURIVUZI2SLP01"))
            verify(NolvaSim.waitUntil(function() {
                NotificationReceiver.fetchAllEvents()
                AdapterListModel.fetchAll()
                return AdapterListModel.count === 1 && AdapterListModel.get(0).lowPowerMode
            }, 10000), "the adapter is listed again, in low power")
        }

        function disconnections() {
            var found = []
            for (var i = 0; i < EventListModel.count; ++i) {
                var text = EventListModel.get(i).description
                if (text.indexOf("disconnected") >= 0)
                    found.push(text)
            }
            return found
        }

        // The enclosure wakes: the adapter stays listed and shows what it could not read asleep.
        function test_wake() {
            NotificationReceiver.fetchAllEvents()
            var before = disconnections()
            verify(NolvaSim.setPowerMode("ZADURIVUZI2SLP01", 0))
            verify(NolvaSim.waitUntil(function() {
                NotificationReceiver.fetchAllEvents()
                AdapterListModel.fetchAll()
                return AdapterListModel.count === 1 && !AdapterListModel.get(0).lowPowerMode
            }, 10000), "the adapter is listed awake")
            compare(AdapterListModel.get(0).alias, "Night Shelf")
            NotificationReceiver.fetchAllEvents()
            compare(disconnections(), before)
        }
    }
}
