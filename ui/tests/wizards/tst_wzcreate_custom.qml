// scenario: wizard-wzcreate-twelve-free.json
import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0
import "../qml/harness"
import "../sim/SimPages.js" as Sim
import "WzCreateSteps.js" as Steps

// The custom path of the create-array wizard on the twelve-disk enclosure with twelve free disks:
// a RAID 5 with a spare (128 K stripes, the disks sent in the enclosure's order, formatted) and
// the not-optimized warning.
HarnessRoot {
    id: root

    SignalSpy { id: activatedSpy; target: DiskFormatter; signalName: "taskActivated" }
    SignalSpy { id: finishedSpy; target: DiskFormatter; signalName: "taskFinished" }

    TestCase {
        id: test
        name: "CreateArrayCustom"
        when: windowShown

        function initTestCase() {
            verify(TestFiles.makeFolder(TestFiles.outputFolder))
            verify(TestFiles.removeFile(TestFiles.diskPartTranscript))
            Sim.start(test, App, NolvaSim, AdapterListModel, PackageVDListModel, PDListModel, 1)
            compare(PackageVDListModel.count, 0)
            compare(PDListModel.count, 12)
        }

        function cleanup() {
            root.resetHarness()
            NolvaSim.clearFaults()
            activatedSpy.clear()
            finishedSpy.clear()
        }

        function test_1_raid5WithSpare() {
            var wizard = Steps.open(test, root)
            Steps.choosePath(test, wizard, "customButton")
            Steps.expectPage(test, wizard, "createArrayAssignDisksPage")
            Steps.shoot(test, TestFiles, root, "CreateArrayWizard-assign")
            Steps.next(test, wizard)

            Steps.clickDisks(test, wizard, [1, 2, 3, 4, 5, 6, 7])
            compare(wizard.selectedDisks, [1, 2, 3, 4, 5, 6, 7])
            Steps.chooseRaid(test, wizard, EnumTypes.RAID_5)
            compare(wizard.raidText, "RAID 5")
            verify(wizard.paritySize > 0)
            Steps.shoot(test, TestFiles, root, "CreateArrayWizard-raid")
            Steps.next(test, wizard)

            // Seven disks: no warning.
            var page = Steps.expectPage(test, wizard, "createArrayConfigurePage")
            compare(wizard.createArrayCommand.disks, [1, 2, 3, 4, 5, 6, 7])
            compare(wizard.progress, 2 / 3)
            compare(findChild(page, "arrayNameInput").text, "Array 01")
            compare(findChild(page, "stripeCombo").currentText, "128 K")
            compare(findChild(page, "initCombo").currentText, RangeModel.initDescription(EnumTypes.Init_BackGround))
            compare(findChild(page, "initHint").text, "Initialize the array to optimize data handling.")
            verify(findChild(page, "autoFormatSwitch").checked)
            var spareSwitch = findChild(page, "spareSwitch")
            verify(!spareSwitch.checked)
            mouseClick(spareSwitch)
            verify(wizard.createArrayCommand.spare)
            compare(wizard.spareDiskText, "Disk 8")
            Steps.chooseEntry(test, findChild(page, "spareCombo"), "Disk 12")
            compare(wizard.createArrayCommand.spareDiskID, 12)
            compare(wizard.lastIndex, 4)
            Steps.shoot(test, TestFiles, root, "CreateArrayWizard-configure")
            Steps.scrollToEnd(test, wizard)
            Steps.shoot(test, TestFiles, root, "CreateArrayWizard-configure-end")
            Steps.next(test, wizard)

            var values = Steps.summary(test, wizard)
            compare(values.summaryName, "Array 01")
            compare(values.summaryRaid, "RAID 5")
            compare(values.summaryDiskCount, "7")
            compare(values.summaryFormat, "Auto (NTFS)")
            compare(values.summarySpare, "1 (Disk 12)")
            compare(values.summaryRedundancy, "Parity")
            compare(values.summaryStripe, "128 K")
            compare(values.summaryInit, RangeModel.initDescription(EnumTypes.Init_BackGround))
            Steps.shoot(test, TestFiles, root, "CreateArrayWizard-summary")

            NolvaSim.clearCallLog()
            Steps.next(test, wizard)
            Steps.expectClosed(test, root)
            compare(NolvaSim.callCount("ZR_Create_PackageVD"), 1)
            compare(activatedSpy.count, 1)
            Steps.expectArrays(test, NolvaSim, App, PackageVDListModel, PDListModel, 1)
            var array = PackageVDListModel.get(0)
            compare(array.name, "Array 01")
            compare(Number(array.raid), EnumTypes.RAID_5)
            compare(Number(array.stripeSize), EnumTypes.StripeSize_128)
            compare(Number(array.vdBGA), EnumTypes.VDBGA_InitBackGround)
            // The twelve-disk enclosure gets the even disks first, then the odd ones.
            compare(array.disks, [2, 4, 6, 1, 3, 5, 7])
            compare(array.spareDisks, [12])

            finishedSpy.wait(20000)
            compare(finishedSpy.signalArguments[0][1], true)
            var transcript = TestFiles.readText(TestFiles.diskPartTranscript)
            verify(transcript.indexOf("Format FS=NTFS Label=\"NOLVA Array 01\"") >= 0, transcript)
        }

        function test_2_notOptimized() {
            var wizard = Steps.openCustom(test, root)
            Steps.shoot(test, TestFiles, root, "CreateArrayWizard-raid-empty")
            // Neighbours, the odd one first: not optimized.
            Steps.clickDisks(test, wizard, [9, 10])
            Steps.chooseRaid(test, wizard, EnumTypes.RAID_1)
            // Deselecting a disk takes the level away again.
            Steps.clickDisks(test, wizard, [10])
            compare(wizard.raidTypeIdx, -1)
            compare(findChild(wizard.currentPage, "wizardRightButton").enabled, false)
            Steps.clickDisks(test, wizard, [10])
            Steps.chooseRaid(test, wizard, EnumTypes.RAID_1)
            Steps.next(test, wizard)

            Steps.expectPage(test, wizard, "createArrayNotOptimizedPage")
            compare(wizard.title, "Warning")
            verify(wizard.icon.visible)
            compare(wizard.progress, 1)
            Steps.shoot(test, TestFiles, root, "CreateArrayWizard-notoptimized")
            Steps.back(test, wizard) // "Continue"
            Steps.expectPage(test, wizard, "createArrayConfigurePage")
            verify(!wizard.icon.visible)
            // Back skips the warning.
            Steps.back(test, wizard)
            Steps.expectPage(test, wizard, "createArrayChooseRaidPage")

            // The backdrop does not close the wizard; its close button does.
            mouseClick(root, 5, 5)
            verify(root.wizardLoader.item === wizard)
            mouseClick(findChild(wizard, "wizardCloseButton"))
            Steps.expectClosed(test, root)
            compare(PackageVDListModel.count, 1)
        }
    }
}
