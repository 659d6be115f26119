// scenario: wizard-wz2bay-dcv2.json
import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import Telemetry 2.9 as Telemetry
import NolvaTest 1.0
import "qrc:/qml"
import "../qml/harness"
import "../sim/SimPages.js" as Sim
import "Wz2baySteps.js" as Steps

// The two-bay modification on a Dunmarrow DCv2 HID-legend enclosure in JBOD
// (wizard-wz2bay-dcv2.json): the faster event poll, set once; the dialog stays on "Please wait"
// until the finished event and ignores the array's modified event.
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

    SignalSpy {
        id: intervalSpy
        target: NotificationReceiver
        signalName: "setFetchEventIntervalSignal"
    }

    TestCase {
        id: test
        name: "Wz2bayDCv2"
        when: windowShown

        readonly property string enclosure: "DCV2MODIFYUNIT01"
        readonly property var sim: NolvaSim
        readonly property var receiver: NotificationReceiver
        readonly property var formatter: DiskFormatter
        readonly property var files: TestFiles
        property var screen: null
        property int stamp: 1900000000

        function initTestCase() {
            verify(TestFiles.makeFolder(TestFiles.outputFolder))
            TestFiles.removeFile(TestFiles.diskPartTranscript)
            settings.dataUsePoliciesAccepted = true
            Telemetry.Manager.telemetryWizardAccepted = true
            Sim.start(test, App, NolvaSim, AdapterListModel, PackageVDListModel, PDListModel, 1)
            compare(AdapterListModel.currentItem.subDevice,
                    EnumTypes.SubDevice_Nolva_DunmarrowDCv2PID0x1101)
            screen = Sim.show(test, indexComponent, stage)
        }

        function cleanup() {
            root.resetHarness()
            DiskFormatter.cancelAll()
        }

        function post(evtClass, code, params) {
            stamp += 1
            EventListModel.processRAWEvents([Steps.rawEvent(AdapterListModel.currentItem, evtClass,
                                                            code, EnumTypes.RAID_1, params, stamp)], false)
        }

        function test_1_fetchIntervalSetOnce() {
            verify(!root.isFetchEventIntervalSet)
            intervalSpy.clear()
            for (var i = 0; i < 2; ++i) {
                root.showWizard(Steps.modifyUrl, {})
                tryCompare(root.wizardLoader.item, "title", "Modify")
                mouseClick(Steps.findAll(root.wizardLoader.item, "wizardCloseButton")[0])
                verify(Steps.wizardSlotEmpty(root))
            }
            compare(intervalSpy.count, 1)
            compare(intervalSpy.signalArguments[0][0], 1000)
            verify(root.isFetchEventIntervalSet)
        }

        function test_2_modify() {
            var dialog = Steps.modify(test, root, enclosure, EnumTypes.RAID_1, ["Dock Volume"], null)
            compare(dialog.dialogState, "confirmationWaiting")
            compare(Steps.visibleNamed(dialog, "modifyRAIDText").text,
                    "Push the power button to confirm the modification to the array.")
            compare(String(Steps.findAll(dialog, "modifyRAIDPicture")[0].source),
                    "qrc:///resources/images/2tarn_Dock_Dunmarrow_with_marked_power.png")
            // The device restarts on the push; the finished event starts the armed task, which
            // formats the array's disk once it arrives.
            var states = Steps.pressAndFormat(test, root, enclosure, dialog, ["Dock Volume"],
                                              activatedSpy)
            // Not closed when confirmed: the finished event closes it.
            compare(states, ["confirmationWaiting", "confirmed", "finished"])
            PackageVDListModel.fetchAll()
            compare(PackageVDListModel.get(0).raidDescription, "RAID 1")
        }

        function test_3_pleaseWaitUntilFinished() {
            post(EnumTypes.EvtClass_MISC, EventTypes.Misc_MODIFY_DUNMARROW_RAID_ACKNOWLEDGE_REQUEST, [1, 1, 2])
            verify(Steps.dialogShown(root))
            var dialog = root.wizardLoader.item
            // Requested on the device: nothing to format, so no formatting notice covers it.
            post(EnumTypes.EvtClass_MISC, EventTypes.Misc_MODIFY_DUNMARROW_RAID_ACKNOWLEDGE_ACKNOWLEDGED,
                 [1, 1, 2, 0, 0])
            compare(dialog.dialogState, "confirmed")
            compare(DiskFormatter.activeTaskList.length, 0)
            post(EnumTypes.EvtClass_VD, EventTypes.VD_MODIFY, [])
            wait(50)
            verify(Steps.dialogShown(root))
            compare(dialog.title, "Modifying the array")
            compare(Steps.visibleNamed(dialog, "modifyRAIDText").text, "Please wait")
            var busy = Steps.findAll(dialog, "modifyRAIDBusy")[0]
            verify(busy.visible && busy.running)
            verify(!dialog.closeButtonVisible)
            verify(!dialog.currentPage.rightButton.visible)
            compare(String(Steps.findAll(dialog, "modifyRAIDPicture")[0].source),
                    "qrc:///resources/images/2tarn_Dock_Dunmarrow.png")
            // The backdrop does not close it either.
            mouseClick(root, 5, 5)
            verify(Steps.dialogShown(root))
            Sim.shoot(test, TestFiles, root, "ModifyRAIDRequest-confirmed")
            post(EnumTypes.EvtClass_MISC, EventTypes.Misc_MODIFY_DUNMARROW_RAID_ACKNOWLEDGE_FINISHED,
                 [1, 1, 2, 1, 0])
            verify(Steps.wizardSlotEmpty(root))
        }
    }
}
