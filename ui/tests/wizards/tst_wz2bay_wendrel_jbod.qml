// scenario: wizard-wz2bay-wendrel-raid1.json
import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import Telemetry 2.9 as Telemetry
import NolvaTest 1.0
import "qrc:/qml"
import "../qml/harness"
import "../sim/SimPages.js" as Sim
import "Wz2baySteps.js" as Steps

// The two-bay modification of a Wendrel enclosure's RAID 1 into two volumes
// (wizard-wz2bay-wendrel-raid1.json), given the same name, then JBOD to JBOD, which formats
// nothing.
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

    SignalSpy {
        id: activatedSpy
        target: DiskFormatter
        signalName: "taskActivated"
    }

    TestCase {
        id: test
        name: "Wz2bayWendrelJbod"
        when: windowShown

        readonly property string enclosure: "WENDRELMODIFY002"
        property var screen: null
        readonly property var sim: NolvaSim
        readonly property var receiver: NotificationReceiver
        readonly property var formatter: DiskFormatter
        readonly property var files: TestFiles

        function initTestCase() {
            verify(TestFiles.makeFolder(TestFiles.outputFolder))
            TestFiles.removeFile(TestFiles.diskPartTranscript)
            settings.dataUsePoliciesAccepted = true
            Telemetry.Manager.telemetryWizardAccepted = true
            Sim.start(test, App, NolvaSim, AdapterListModel, PackageVDListModel, PDListModel, 1)
            compare(AdapterListModel.currentItem.subDevice, EnumTypes.SubDevice_Nolva_Wendrel)
            screen = Sim.show(test, indexComponent, stage)
        }

        function cleanup() {
            root.resetHarness()
            DiskFormatter.cancelAll()
        }

        function shoot(name) {
            Sim.shoot(test, TestFiles, root, name)
        }

        function transcript() {
            return TestFiles.readText(TestFiles.diskPartTranscript)
        }

        function modify(raid, names, shots) {
            return Steps.modify(test, root, enclosure, raid, names,
                                // Only the two-field naming page is this file's picture.
                                shots ? function(name) {
                                    if (name === "ModifyArrayWizard2tarn-names")
                                        shoot(name)
                                } : null)
        }

        function pressAndFormat(dialog, labels) {
            Steps.pressAndFormat(test, root, enclosure, dialog, labels, activatedSpy)
        }

        function test_2_equalNamesTwoVolumes() {
            var dialog = modify(EnumTypes.RAID_JBOD, ["Data", "Data"], true)
            pressAndFormat(dialog, ["Data 1", "Data 2"])
        }

        function test_3_jbodToJbodFormatsNothing() {
            var before = transcript()
            var dialog = modify(EnumTypes.RAID_JBOD, ["Other"], false)
            var states = Steps.recordStates(dialog)
            verify(NolvaSim.pressButton(enclosure))
            tryVerify(function() {
                NotificationReceiver.fetchAllEvents()
                return Steps.wizardSlotEmpty(root)
            }, 8000, "the dialog closes on the finished event")
            compare(states, ["confirmationWaiting", "confirmed", "finished"])
            compare(DiskFormatter.activeTaskList.length, 0)
            // The two volumes come back after the device's restart; no task takes them.
            verify(NolvaSim.attachDisksNow(enclosure))
            compare(NolvaSim.enclosure(enclosure).disks.length, 2)
            NotificationReceiver.fetchAllEvents()
            compare(DiskFormatter.activeTaskList.length, 0)
            compare(transcript(), before)
        }
    }
}
