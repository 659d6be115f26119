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
import "../qml/harness/UiLog.js" as UiLog

// The confirmation dialog on a Wendrel enclosure in JBOD (wizard-wz2bay-wendrel.json): a
// timeout, a cancel, events the device cannot make (handed to the event list as the poller
// would), another adapter selected, and backdrop clicks.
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
        name: "Wz2bayWendrelEvents"
        when: windowShown

        readonly property string enclosure: "WENDRELMODIFY001"
        property var screen: null
        property int stamp: 1800000000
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

        function test_4_timeout() {
            var dialog = modify(EnumTypes.RAID_1, ["Late"], false)
            // A pending task of an earlier step: the timeout cancels it.
            var id = DiskFormatter.waitFor(1, true, false)
            verify(DiskFormatter.activate(id))
            compare(DiskFormatter.activeTaskList.length, 1)
            verify(NolvaSim.expireButtonWait(enclosure))
            tryVerify(function() {
                NotificationReceiver.fetchAllEvents()
                return dialog.dialogState === "confirmationError"
            }, 8000, "the dialog shows the timeout")
            compare(dialog.title, "Modifying the array")
            compare(Steps.visibleNamed(dialog, "modifyRAIDText").text,
                    "The request has been canceled due to a timeout.")
            compare(dialog.currentPage.rightButton.caption, "OK")
            verify(dialog.closeButtonVisible)
            compare(DiskFormatter.activeTaskList.length, 0)
            compare(String(Steps.findAll(dialog, "modifyRAIDPicture")[0].source),
                    "qrc:///resources/images/Wendrel_TBT3.png")
            shoot("ModifyRAIDRequest-timeout")
            mouseClick(dialog.currentPage.rightButton)
            verify(Steps.wizardSlotEmpty(root))
            compare(NolvaSim.enclosure(enclosure).raidMode, 3)
        }

        function test_5_cancel() {
            TestLog.clear()
            var dialog = modify(EnumTypes.RAID_1, ["Never"], false)
            verify(NolvaSim.enclosure(enclosure).awaitingButton)
            mouseClick(dialog.currentPage.rightButton)
            verify(Steps.wizardSlotEmpty(root))
            verify(!NolvaSim.enclosure(enclosure).awaitingButton)
            // The device's cancel event, once the screen has handled it, has opened nothing; it
            // comes a while after the cancel, and must not reach the next test's dialog.
            var handled = "Screen Index: event code: "
                    + EventTypes.Misc_MODIFY_WENDREL_RAID_ACKNOWLEDGE_CANCEL
            tryVerify(function() {
                NotificationReceiver.fetchAllEvents()
                return UiLog.seen(TestLog, "info", handled)
            }, 8000, "the screen handles the device's cancel event")
            verify(Steps.wizardSlotEmpty(root))
            compare(root.callsNamed("showWizard").length, 2)
            compare(NolvaSim.enclosure(enclosure).raidMode, 3)
        }

        // Events the device cannot make, handed to the event list as the poller would.
        function post(code, params, evtClass) {
            stamp += 1
            EventListModel.processRAWEvents([Steps.rawEvent(AdapterListModel.currentItem,
                                                            evtClass === undefined ? EnumTypes.EvtClass_MISC : evtClass,
                                                            code, EnumTypes.RAID_1, params, stamp)], false)
        }

        function test_6_rawEvents_data() {
            return [
                { "tag": "requested on the device", "ack": [255, 2, 1, 0, 0], "tasks": 0 },
                { "tag": "no drive count", "ack": [255, 2], "tasks": 0 },
                { "tag": "own request", "ack": [255, 2, 1, 1, 0], "tasks": 1 }
            ];
        }

        function test_6_rawEvents(data) {
            post(EventTypes.Misc_MODIFY_WENDREL_RAID_ACKNOWLEDGE_REQUEST, [255, 2, 1])
            verify(Steps.dialogShown(root))
            var dialog = root.wizardLoader.item
            compare(dialog.driveQuantity, 1)
            // A second request opens no second dialog.
            post(EventTypes.Misc_MODIFY_WENDREL_RAID_ACKNOWLEDGE_REQUEST, [255, 2, 1])
            compare(root.callsNamed("showWizard").length, 1)
            compare(root.wizardLoader.item, dialog)
            post(EventTypes.Misc_MODIFY_WENDREL_RAID_ACKNOWLEDGE_ACKNOWLEDGED, data.ack)
            verify(Steps.wizardSlotEmpty(root))
            compare(DiskFormatter.activeTaskList.length, data.tasks)
        }

        function test_7_cancelledByDevice() {
            post(EventTypes.Misc_MODIFY_WENDREL_RAID_ACKNOWLEDGE_REQUEST, [255, 2, 1])
            var dialog = root.wizardLoader.item
            post(EventTypes.Misc_MODIFY_WENDREL_RAID_ACKNOWLEDGE_CANCEL, [255, 2, 1])
            compare(dialog.dialogState, "confirmationCancel")
            compare(dialog.title, "Modifying the array")
            compare(Steps.visibleNamed(dialog, "modifyRAIDText").text, "")
            compare(dialog.currentPage.rightButton.caption, "OK")
            shoot("ModifyRAIDRequest-cancelled")
            // Cancelled: the dialog follows no further event.
            post(EventTypes.Misc_MODIFY_WENDREL_RAID_ACKNOWLEDGE_ACKNOWLEDGED, [255, 2, 1, 1, 0])
            compare(dialog.dialogState, "confirmationCancel")
            mouseClick(dialog.currentPage.rightButton)
            verify(Steps.wizardSlotEmpty(root))
        }

        function test_8_otherAdapterSelected() {
            post(EventTypes.Misc_MODIFY_WENDREL_RAID_ACKNOWLEDGE_TIMEOUT, [255, 2, 1])
            verify(Steps.dialogShown(root))
            compare(root.wizardLoader.item.dialogState, "confirmationError")
            AdapterListModel.newAdapterSelected()
            verify(Steps.wizardSlotEmpty(root))
        }

        function test_9_backdropIgnored() {
            post(EventTypes.Misc_MODIFY_WENDREL_RAID_ACKNOWLEDGE_REQUEST, [255, 2, 1])
            mouseClick(root, 5, 5)
            verify(Steps.dialogShown(root))
            root.showWizard(Steps.modifyUrl, {})
            mouseClick(root, 5, 5)
            compare(String(root.wizardLoader.source), Steps.modifyUrl)
            mouseClick(Steps.findAll(root.wizardLoader.item, "wizardCloseButton")[0])
            verify(Steps.wizardSlotEmpty(root))
        }
    }
}
