// scenario: wizard-wzcreate-twelve-free.json
import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0
import "../qml/harness"
import "../sim/SimPages.js" as Sim
import "WzCreateSteps.js" as Steps

// The custom path of the create-array wizard on the twelve-disk enclosure: RAID 0 (Quick
// initialization, no spare) and a foreground initialization (no automatic formatting).
HarnessRoot {
    id: root

    SignalSpy { id: activatedSpy; target: DiskFormatter; signalName: "taskActivated" }

    TestCase {
        id: test
        name: "CreateArrayInit"
        when: windowShown

        function initTestCase() {
            verify(TestFiles.makeFolder(TestFiles.outputFolder))
            Sim.start(test, App, NolvaSim, AdapterListModel, PackageVDListModel, PDListModel, 1)
            compare(PackageVDListModel.count, 0)
            compare(PDListModel.count, 12)
        }

        function cleanup() {
            root.resetHarness()
            NolvaSim.clearFaults()
            activatedSpy.clear()
        }

        function test_1_raid0ForcesQuick() {
            var wizard = Steps.openCustom(test, root)
            Steps.clickDisks(test, wizard, [8, 10])
            Steps.chooseRaid(test, wizard, EnumTypes.RAID_0)
            Steps.next(test, wizard)
            var page = Steps.expectPage(test, wizard, "createArrayConfigurePage")
            compare(findChild(page, "arrayNameInput").text, "Array 01")
            compare(findChild(page, "spareSwitch").enabled, false)
            compare(findChild(page, "initCombo").enabled, false)
            compare(findChild(page, "initCombo").currentText, RangeModel.initDescription(EnumTypes.Init_Quick))
            compare(Number(wizard.createArrayCommand.initType), EnumTypes.Init_Quick)
            // The user turns automatic formatting off.
            var autoFormat = findChild(page, "autoFormatSwitch")
            mouseClick(autoFormat)
            verify(!wizard.autoFormatEnabled)
            Steps.scrollToEnd(test, wizard)
            Steps.shoot(test, TestFiles, root, "CreateArrayWizard-configure-raid0")
            Steps.next(test, wizard)
            var values = Steps.summary(test, wizard)
            compare(values.summaryRaid, "RAID 0")
            compare(values.summaryFormat, "Manual format required")
            compare(values.summaryRedundancy, "-")
            compare(values.summaryInit, RangeModel.initDescription(EnumTypes.Init_Quick))
            Steps.shoot(test, TestFiles, root, "CreateArrayWizard-summary-manual")
            Steps.next(test, wizard)
            Steps.expectClosed(test, root)
            compare(activatedSpy.count, 0)
            compare(DiskFormatter.activeTaskList, [])
            Steps.expectArrays(test, NolvaSim, App, PackageVDListModel, PDListModel, 1)
            var array = Steps.arrayNamed(PackageVDListModel, "Array 01")
            verify(array !== null)
            compare(Number(array.raid), EnumTypes.RAID_0)
            compare(Number(array.vdBGA), EnumTypes.VDBGA_InitQuick)
        }

        function test_2_foregroundFormatsNothing() {
            var wizard = Steps.openCustom(test, root)
            Steps.clickDisks(test, wizard, [7, 9])
            Steps.chooseRaid(test, wizard, EnumTypes.RAID_1)
            Steps.next(test, wizard)
            var page = Steps.expectPage(test, wizard, "createArrayConfigurePage")
            var autoFormat = findChild(page, "autoFormatSwitch")
            verify(autoFormat.enabled && autoFormat.checked)
            Steps.chooseEntry(test, findChild(page, "initCombo"), RangeModel.initDescription(EnumTypes.Init_ForeGround))
            compare(Number(wizard.createArrayCommand.initType), EnumTypes.Init_ForeGround)
            compare(findChild(page, "initHint").text,
                    "Fixes sector errors that can lead to corrupt data. Faster than background but the array is not available during initialization.")
            verify(!autoFormat.enabled)
            verify(!autoFormat.checked)
            Steps.scrollToEnd(test, wizard)
            Steps.shoot(test, TestFiles, root, "CreateArrayWizard-configure-foreground")
            Steps.next(test, wizard)
            compare(Steps.summary(test, wizard).summaryFormat, "Manual format required")
            Steps.next(test, wizard)
            Steps.expectClosed(test, root)
            compare(activatedSpy.count, 0)
            compare(DiskFormatter.activeTaskList, [])
            Steps.expectArrays(test, NolvaSim, App, PackageVDListModel, PDListModel, 2)
            var array = Steps.arrayNamed(PackageVDListModel, "Array 02")
            verify(array !== null)
            compare(Number(array.vdBGA), EnumTypes.VDBGA_InitForeGround)
            compare(array.disks, [7, 9])
        }
    }
}
