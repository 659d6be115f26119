// scenario: no-enclosure.json
import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import Telemetry 2.9 as Telemetry
import NolvaTest 1.0
import "qrc:/qml"
import "../qml/harness"
import "SimPages.js" as Sim

// No enclosure at all (no-enclosure.json): empty lists and the rescan page, which finds an
// enclosure that arrives later.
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
        name: "SimNoEnclosure"
        when: windowShown

        function initTestCase() {
            verify(TestFiles.makeFolder(TestFiles.outputFolder))
            settings.dataUsePoliciesAccepted = true
            compare(typeof Telemetry.Manager.telemetryWizardAccepted, "boolean")
            Telemetry.Manager.telemetryWizardAccepted = true
            Sim.start(test, App, NolvaSim, AdapterListModel, PackageVDListModel, PDListModel, 0)
        }

        function test_rescanPage() {
            compare(NolvaSim.adapterCount(), 0)
            compare(NolvaSim.enclosures(), [])
            verify(!NolvaSim.pressButton("NO-SUCH-SERIAL"))
            compare(NolvaSim.enclosure("NO-SUCH-SERIAL"), {})
            compare(PackageVDListModel.count, 0)
            compare(PDListModel.count, 0)
            verify(AdapterListModel.currentItem === null)
            var screen = Sim.mainScreen(test, indexComponent, stage,
                                        "qrc:///qml/PageOverviewRescan.qml")
            Sim.shoot(test, TestFiles, root, "PageOverviewRescan-none")

            // An enclosure arrives; "Rescan" finds it and the overview shows it without arrays.
            verify(NolvaSim.plugAdapter({ "serial": "NV5U25B00501", "alias": "Arrival", "subDevice": 2,
                                          "maxPd": 5, "link": "usb", "raidLevels": [0, 1, 5],
                                          "disks": [{ "id": 1, "sizeKiB": 1953125000 },
                                                    { "id": 2, "sizeKiB": 1953125000 }] }))
            mouseClick(findChild(screen.pageLoader.item, "rescanButton"))
            verify(NolvaSim.waitUntil(function() {
                AdapterListModel.fetchAll()
                return AdapterListModel.count === 1
            }, 10000), "the rescan finds the enclosure")
            compare(AdapterListModel.get(0).serial, "NV5U25B00501")
            root.sidebar.openPageOverview()
            tryCompare(screen.pageLoader, "source", "qrc:///qml/PageOverviewEmpty.qml")
            screen.destroy()
        }
    }
}
