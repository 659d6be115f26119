import QtQuick 2.9
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0

TestCase {
    name: "Runner"

    function init() {
        TestBackend.reset()
    }

    function test_registrations() {
        compare(EnumTypes.OEM_UserRequest, 8)
        verify(AdapterListModel !== null)
        verify(NotificationReceiver !== null)
        var command = Qt.createQmlObject("import com.nolva 2.9; OEMCommand {}", this)
        verify(command !== null)
        command.destroy()
    }

    function test_hardExecCommandSelectsTargetAndBack() {
        TestBackend.setAdapters([TestBackend.adapterXml("SN-A", 0, 4),
                                 TestBackend.adapterXml("SN-B", 1, 4)])
        verify(AdapterListModel.fetchAll())
        compare(AdapterListModel.currentItem.serial, "SN-A")
        TestBackend.clearCallLog()
        var command = Qt.createQmlObject(
                    "import com.nolva 2.9; OEMCommand { oemType: EnumTypes.OEM_UserRequest }", this)
        command.oemValue = EnumTypes.OEMValue_UserReqIdentify
        command.oemID = 1
        compare(App.hardExecCommand(command, "SN-B"), 0)
        var log = TestBackend.callLog().filter(function(e) {
            return e.indexOf("selectAdapter") >= 0 || e.indexOf("<OEMCommand>") >= 0 })
        compare(log.length, 3, JSON.stringify(log))
        verify(log[0].indexOf("selectAdapter(SN-B)") >= 0)
        verify(log[1].indexOf("<OEMValue>2</OEMValue>") >= 0)
        verify(log[2].indexOf("selectAdapter(SN-A)") >= 0)
        command.destroy()
    }

    // The runner's engines reach no host but this machine: a check for updates at the built-in
    // address (no test server attached) fails at once instead of waiting on the machine's
    // resolver, whose thread would still hold its state when the runner checks for leaks.
    function test_networkStaysOnThisMachine() {
        ActualVersionHelper.checkNow()
        verify(ActualVersionHelper.checkingNow)
        tryVerify(function() { return !ActualVersionHelper.checkingNow }, 1000)
    }
}
