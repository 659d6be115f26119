// scenario: locked-two-bay.json
import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import Telemetry 2.9 as Telemetry
import NolvaTest 1.0
import "qrc:/qml"
import "../qml/harness"
import "SimPages.js" as Sim

// A two-bay enclosure with a locked (encrypted) disk, locked-two-bay.json, through the two-bay
// family on the simulated HID bus.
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
        name: "SimLockedTwoBay"
        when: windowShown

        function initTestCase() {
            verify(TestFiles.makeFolder(TestFiles.outputFolder))
            settings.dataUsePoliciesAccepted = true
            compare(typeof Telemetry.Manager.telemetryWizardAccepted, "boolean")
            Telemetry.Manager.telemetryWizardAccepted = true
            Sim.start(test, App, NolvaSim, AdapterListModel, PackageVDListModel, PDListModel, 1)
        }

        function test_lockedDisk() {
            compare(NolvaSim.enclosure("WENDRELLOCKED001").family, "twobay")
            compare(NolvaSim.enclosure("WENDRELLOCK0001").path, "/sim/hid/twobay-wendrel-locked")
            var adapter = AdapterListModel.get(0)
            compare(Sim.column(PDListModel, "serial"), ["WL-LOCK-DISK-A", "WL-LOCK-DISK-B"])
            compare(Sim.column(PDListModel, "isEncrypted"), [true, false])
            compare(PackageVDListModel.count, 1)
            compare(PackageVDListModel.get(0).raidDescription, "RAID 1")
            verify(PackageVDListModel.get(0).encrypted)
            compare(adapter.alias, "Courier")
            verify(adapter.encrypted)
            var screen = Sim.mainScreen(test, indexComponent, stage,
                                        "qrc:///qml/PageOverviewDeviceEncrypted.qml")
            Sim.shoot(test, TestFiles, root, "PageOverviewDeviceEncrypted-locked2tarn")
            screen.destroy()
        }
    }
}
