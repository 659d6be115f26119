import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0
import "../qml/harness"
import "../qml/harness/UiLog.js" as UiLog
import "../qml/ArrayFixtures.js" as Fixtures

// How Finish sends the create command around the wizard's formatting task, on the fake back end
// with a stand-in disk formatter: the command goes out only once the wizard's own task reports
// itself active; every way the task can fail to activate still sends the command, without
// formatting; a refused command or a closed wizard leaves no task of the wizard armed.
HarnessRoot {
    id: root

    readonly property url wizardUrl: "qrc:///qml/Wizards/CreateArray/CreateArrayWizard.qml"

    QtObject {
        id: formatter

        property string nextId: "task-1"
        property bool activateResult: true
        property bool activateAtOnce: false
        property var calls: []

        signal taskActivated(string uniqueId)
        signal taskFinished(string uniqueId, bool success)

        function waitFor(diskCount, validatePartitionCount, autoStartFormatting) {
            calls.push("waitFor(" + diskCount + "," + validatePartitionCount + "," + autoStartFormatting + ")")
            return nextId
        }
        function activate(id) {
            calls.push("activate(" + id + ")")
            if (activateResult && activateAtOnce)
                taskActivated(id)
            return activateResult
        }
        function cancel(id) {
            calls.push("cancel(" + id + ")")
            return true
        }
    }

    TestCase {
        id: test
        name: "CreateArrayFinish"
        when: windowShown

        function initTestCase() {
            App.init()
        }

        function init() {
            TestBackend.reset()
            root.resetHarness()
            Fixtures.script(TestBackend, [Fixtures.adapter({ "subDevice": EnumTypes.SubDevice_Nolva_8tarn })], [], [], [])
            verify(AdapterListModel.fetchAll())
            formatter.nextId = "task-1"
            formatter.activateResult = true
            formatter.activateAtOnce = false
            formatter.calls = []
        }

        function sentCreates() {
            return TestBackend.callLog().filter(function(entry) {
                return entry.indexOf("sendCommand(<CreatePackageVD") >= 0
            }).length
        }

        // A wizard whose command holds two disks in RAID 1, ready to finish.
        function readyWizard(autoFormat) {
            root.showWizard(wizardUrl, { "formatter": formatter, "activationTimeout": 50 })
            var wizard = root.wizardLoader.item
            verify(wizard !== null)
            wizard.createArrayCommand.name = "Array 01"
            wizard.createArrayCommand.disks = [0, 1]
            wizard.createArrayCommand.raid = EnumTypes.RAID_1
            wizard.selectedDisks = [0, 1]
            wizard.autoFormatEnabled = autoFormat
            TestBackend.clearCallLog()
            return wizard
        }

        function closed() {
            return root.wizardLoader.item === null
        }

        function test_activatedTaskSendsTheCommand() {
            var wizard = readyWizard(true)
            wizard.finish()
            compare(formatter.calls, ["waitFor(1,true,true)", "activate(task-1)"])
            compare(sentCreates(), 0)
            verify(wizard.infinityProgress)
            // Another task's activation is not this wizard's.
            formatter.taskActivated("task-0")
            compare(sentCreates(), 0)
            verify(!closed())
            formatter.taskActivated("task-1")
            compare(sentCreates(), 1)
            verify(closed())
            compare(formatter.calls, ["waitFor(1,true,true)", "activate(task-1)"])
        }

        function test_withoutActivation_data() {
            return [
                { tag: "no task id", nextId: "", activate: true, finish: null,
                  calls: ["waitFor(1,true,true)"] },
                { tag: "activation refused", nextId: "task-1", activate: false, finish: null,
                  calls: ["waitFor(1,true,true)", "activate(task-1)", "cancel(task-1)"] },
                { tag: "task ends unactivated", nextId: "task-1", activate: true, finish: "task-1",
                  calls: ["waitFor(1,true,true)", "activate(task-1)", "cancel(task-1)"] },
                { tag: "activation never comes", nextId: "task-1", activate: true, finish: null,
                  calls: ["waitFor(1,true,true)", "activate(task-1)", "cancel(task-1)"] }
            ]
        }

        function test_withoutActivation(data) {
            formatter.nextId = data.nextId
            formatter.activateResult = data.activate
            var wizard = readyWizard(true)
            TestLog.clear()
            wizard.finish()
            UiLog.expect(test, TestLog, "warning", /^Create array: .* without formatting$/)
            if (data.finish !== null)
                formatter.taskFinished(data.finish, false)
            // Finish never hangs: at the latest the activation timeout sends the command.
            tryVerify(closed, 2000)
            compare(sentCreates(), 1)
            compare(formatter.calls, data.calls)
        }

        function test_refusedCreateCancelsTheTask() {
            TestBackend.setCommandCode(181)
            formatter.activateAtOnce = true
            var wizard = readyWizard(true)
            wizard.finish()
            verify(closed())
            compare(sentCreates(), 1)
            compare(formatter.calls, ["waitFor(1,true,true)", "activate(task-1)", "cancel(task-1)"])
        }

        function test_closedWhileWaitingCancelsTheTask() {
            var wizard = readyWizard(true)
            wizard.finish()
            mouseClick(findChild(wizard, "wizardCloseButton"))
            verify(closed())
            compare(sentCreates(), 0)
            compare(formatter.calls, ["waitFor(1,true,true)", "activate(task-1)", "cancel(task-1)"])
            wait(100)
            compare(sentCreates(), 0)
        }

        function test_finishNeedsTwoDisks() {
            var wizard = readyWizard(true)
            wizard.createArrayCommand.disks = [0]
            wizard.push(wizard.summaryPageUrl)
            var finish = findChild(wizard.currentPage, "wizardRightButton")
            compare(finish.caption, "Finish")
            verify(!finish.enabled)
            wizard.createArrayCommand.disks = [0, 1]
            verify(finish.enabled)
        }

        function test_withoutAutoFormatNoTask() {
            var wizard = readyWizard(false)
            wizard.finish()
            verify(closed())
            compare(sentCreates(), 1)
            compare(formatter.calls, [])
        }
    }
}
