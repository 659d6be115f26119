// scenario: wizard-wzcreate-two-free.json
import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0
import "../qml/harness"
import "../sim/SimPages.js" as Sim
import "WzCreateSteps.js" as Steps

// The quick path of the create-array wizard on an eight-bay Thunderbolt enclosure with two free
// disks: a create the controller refuses leaves no formatting task armed; the accepted one makes
// "Array 01" in RAID 1 with a quick initialization, and the disk tool formats its volume.
HarnessRoot {
    id: root

    SignalSpy { id: activatedSpy; target: DiskFormatter; signalName: "taskActivated" }
    SignalSpy { id: finishedSpy; target: DiskFormatter; signalName: "taskFinished" }

    TestCase {
        id: test
        name: "CreateArrayQuick"
        when: windowShown

        function initTestCase() {
            verify(TestFiles.makeFolder(TestFiles.outputFolder))
            verify(TestFiles.diskPartTranscript !== "")
            verify(TestFiles.removeFile(TestFiles.diskPartTranscript))
            Sim.start(test, App, NolvaSim, AdapterListModel, PackageVDListModel, PDListModel, 1)
            compare(PackageVDListModel.count, 0)
            compare(PDListModel.count, 2)
        }

        function cleanup() {
            root.resetHarness()
            NolvaSim.clearFaults()
            activatedSpy.clear()
            finishedSpy.clear()
        }

        function quickSummary() {
            var wizard = Steps.open(test, root)
            compare(wizard.title, "RAID setup")
            compare(findChild(wizard.currentPage, "wizardRightButton").enabled, false)
            return wizard
        }

        function test_1_refusedCreateCancelsItsTask() {
            var wizard = quickSummary()
            Steps.shoot(test, TestFiles, root, "CreateArrayWizard-setup")
            Steps.choosePath(test, wizard, "quickButton")
            var values = Steps.summary(test, wizard)
            compare(values.summaryName, "Array 01")
            compare(values.summaryRaid, "RAID 1")
            compare(values.summaryDiskCount, "2")
            compare(values.summaryFormat, "Auto (NTFS)")
            compare(values.summarySpare, "0")
            compare(values.summaryRedundancy, "Mirror")
            compare(values.summaryDiskCache, "Enable")
            compare(values.summaryStripe, RangeModel.stripeSizeDescription(EnumTypes.StripeSize_1024))
            compare(values.summaryInit, RangeModel.initDescription(EnumTypes.Init_Quick))
            verify(values.summaryCapacity !== RangeModel.sizeStr(0))
            compare(wizard.progress, 1)
            Steps.shoot(test, TestFiles, root, "CreateArrayWizard-quick")

            NolvaSim.clearCallLog()
            verify(NolvaSim.failNext("ZR_Create_PackageVD", 181))
            Steps.next(test, wizard)
            Steps.expectClosed(test, root)
            compare(activatedSpy.count, 1)
            compare(NolvaSim.callCount("ZR_Create_PackageVD"), 1)
            // The refused create took its formatting task with it: nothing waits for a disk.
            compare(DiskFormatter.activeTaskList, [])
            PackageVDListModel.fetchAll()
            compare(PackageVDListModel.count, 0)
        }

        function test_2_quickCreateFormats() {
            var wizard = quickSummary()
            Steps.choosePath(test, wizard, "quickButton")
            Steps.summary(test, wizard)
            Steps.next(test, wizard)
            Steps.expectClosed(test, root)
            compare(activatedSpy.count, 1)
            compare(DiskFormatter.activeTaskList.length, 1)

            Steps.expectArrays(test, NolvaSim, App, PackageVDListModel, PDListModel, 1)
            var array = PackageVDListModel.get(0)
            compare(array.name, "Array 01")
            compare(Number(array.raid), EnumTypes.RAID_1)
            compare(array.disks, [1, 2])
            compare(Number(array.stripeSize), EnumTypes.StripeSize_1024)
            compare(Number(array.pdCache), EnumTypes.PDCache_Enable)
            compare(Number(array.vdBGA), EnumTypes.VDBGA_InitQuick)
            compare(array.spareDisks, [])

            // The new array's disk arrives and the disk tool formats it.
            finishedSpy.wait(20000)
            compare(finishedSpy.signalArguments[0][1], true)
            compare(DiskFormatter.activeTaskList, [])
            var transcript = TestFiles.readText(TestFiles.diskPartTranscript)
            verify(transcript.indexOf("Format FS=NTFS Label=\"NOLVA Array 01\"") >= 0, transcript)
        }
    }
}
