// scenario: twelve-bay.json
import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import Telemetry 2.9 as Telemetry
import NolvaTest 1.0
import "qrc:/qml"
import "../qml/harness"
import "SimPages.js" as Sim

// The twelve-bay Thunderbolt enclosure of twelve-bay.json on the main screen.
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
        name: "SimTwelveBay"
        when: windowShown

        property var screen: null

        function initTestCase() {
            verify(TestFiles.makeFolder(TestFiles.outputFolder))
            settings.dataUsePoliciesAccepted = true
            compare(typeof Telemetry.Manager.telemetryWizardAccepted, "boolean")
            Telemetry.Manager.telemetryWizardAccepted = true
            Sim.start(test, App, NolvaSim, AdapterListModel, PackageVDListModel, PDListModel, 1)
        }

        function cleanup() {
            if (screen)
                screen.destroy()
            screen = null
            root.resetHarness()
            root.sidebar = null
        }

        function test_lists() {
            var adapter = AdapterListModel.get(0)
            compare(adapter.serial, "NV12T25C0120")
            compare(adapter.alias, "Rack")
            compare(adapter.maxPD, 12)
            compare(Sim.column(PackageVDListModel, "name"), ["Footage", "Renders"])
            compare(Sim.column(PackageVDListModel, "raidDescription"), ["RAID 6", "RAID 10"])
            compare(PackageVDListModel.get(1).spareDisks, [11])
            compare(PDListModel.count, 12)
            compare(Sim.column(PDListModel, "isFree").filter(function(free) { return free }).length, 1)
        }

        function test_mainScreen() {
            screen = Sim.mainScreen(test, indexComponent, stage, "qrc:///qml/PageOverview.qml")
            compare(findChild(screen.pageLoader.item, "arrayRows").count, 2)
            Sim.shoot(test, TestFiles, root, "PageOverview-12bay")
            root.sidebar.openPageArray(0)
            tryCompare(screen.pageLoader, "status", Loader.Ready)
            compare(PackageVDListModel.currentItem.name, "Footage")
            tryVerify(function() { return screen.pageLoader.item.tabView.getTab(0).item !== null })
            wait(600) // the sidebar's row fades
            Sim.shoot(test, TestFiles, root, "PageArrayDisks-12bay")
        }
    }
}
