// scenario: wizard-wz2bay-wendrel.json
import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import Telemetry 2.9 as Telemetry
import NolvaTest 1.0
import "qrc:/qml"
import "../qml/harness"
import "../sim/SimPages.js" as Sim
import "Wz2baySteps.js" as Steps

// The two-bay modification on a Wendrel enclosure in JBOD (wizard-wz2bay-wendrel.json): the
// wizard, the device's button, the confirmation dialog and the formatting of the new volumes
// by the simulated disk tool, with the main screen dispatching the acknowledgement events.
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
        name: "Wz2bayWendrel"
        when: windowShown

        readonly property string enclosure: "WENDRELMODIFY001"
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

        function modify(raid, names, shots) {
            return Steps.modify(test, root, enclosure, raid, names,
                                shots ? function(name) { shoot(name) } : null)
        }

        function pressAndFormat(dialog, labels) {
            Steps.pressAndFormat(test, root, enclosure, dialog, labels, activatedSpy)
        }

        function test_1_raid1() {
            var dialog = modify(EnumTypes.RAID_1, ["Studio Set"], true)
            compare(DiskFormatter.futureDriveLabels, ["Studio Set"])
            compare(dialog.dialogState, "confirmationWaiting")
            compare(dialog.title, "Push to confirm")
            compare(Steps.visibleNamed(dialog, "modifyRAIDText").text,
                    "Push the power button to confirm the modification to the array.")
            compare(String(Steps.findAll(dialog, "modifyRAIDPicture")[0].source),
                    "qrc:///resources/images/Wendrel_with_marked_power.png")
            compare(dialog.currentPage.rightButton.caption, "Cancel")
            verify(!dialog.currentPage.leftButton.visible)
            shoot("ModifyRAIDRequest-waiting")
            pressAndFormat(dialog, ["Studio Set"])
            PackageVDListModel.fetchAll()
            compare(PackageVDListModel.get(0).raidDescription, "RAID 1")
        }
    }
}
