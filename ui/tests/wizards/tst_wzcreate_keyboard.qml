// scenario: wizard-wzcreate-two-free.json
import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0
import "../qml/harness"
import "../sim/SimPages.js" as Sim
import "WzCreateSteps.js" as Steps

// The create-array wizard by keyboard only, on an eight-bay enclosure with two free disks:
// Escape closes it; Tab, Space and Return choose the quick path and create "Array 01".
HarnessRoot {
    id: root

    SignalSpy { id: finishedSpy; target: DiskFormatter; signalName: "taskFinished" }

    TestCase {
        id: test
        name: "CreateArrayKeyboard"
        when: windowShown

        function initTestCase() {
            verify(TestFiles.makeFolder(TestFiles.outputFolder))
            Sim.start(test, App, NolvaSim, AdapterListModel, PackageVDListModel, PDListModel, 1)
            compare(PackageVDListModel.count, 0)
        }

        function cleanup() {
            root.resetHarness()
        }

        function focused(wizard, name) {
            var item = findChild(wizard.currentPage, name)
            verify(item !== null, name)
            return item.activeFocus
        }

        function test_1_escapeCloses() {
            var wizard = Steps.open(test, root)
            tryVerify(function() { return wizard.activeFocus }, 5000, "the wizard holds the keyboard")
            keyClick(Qt.Key_Escape)
            Steps.expectClosed(test, root)
        }

        function test_2_quickPathByKeys() {
            var wizard = Steps.open(test, root)
            tryVerify(function() { return wizard.activeFocus }, 5000, "the wizard holds the keyboard")
            Steps.expectPage(test, wizard, "createArraySetupTypePage")
            keyClick(Qt.Key_Return)
            Steps.settle(test)
            compare(wizard.currentPage.objectName, "createArraySetupTypePage",
                    "Return does nothing while Next is disabled")

            keyClick(Qt.Key_Tab)
            verify(focused(wizard, "quickButton"))
            Steps.shoot(test, TestFiles, root, "CreateArrayWizard-keyboard-radio")
            keyClick(Qt.Key_Space)
            verify(wizard.currentPage.quickChosen)
            keyClick(Qt.Key_Tab)
            verify(focused(wizard, "customButton"))
            keyClick(Qt.Key_Tab)
            verify(focused(wizard, "wizardLeftButton"))
            keyClick(Qt.Key_Tab)
            verify(focused(wizard, "wizardRightButton"))
            Steps.shoot(test, TestFiles, root, "CreateArrayWizard-keyboard-setup")

            keyClick(Qt.Key_Return)
            var values = Steps.summary(test, wizard)
            compare(values.summaryName, "Array 01")
            compare(values.summaryRaid, "RAID 1")
            verify(wizard.activeFocus, "the wizard keeps the keyboard on the next page")
            keyClick(Qt.Key_Tab)
            verify(focused(wizard, "wizardLeftButton"), "Tab starts on the page shown")
            keyClick(Qt.Key_Tab)
            verify(focused(wizard, "wizardRightButton"))
            Steps.shoot(test, TestFiles, root, "CreateArrayWizard-keyboard-summary")
            keyClick(Qt.Key_Return)
            Steps.expectClosed(test, root)
            Steps.expectArrays(test, NolvaSim, App, PackageVDListModel, PDListModel, 1)
            compare(PackageVDListModel.get(0).name, "Array 01")
            compare(Number(PackageVDListModel.get(0).raid), EnumTypes.RAID_1)
            // The new array's volume is formatted before the test ends.
            finishedSpy.wait(20000)
        }
    }
}
