// scenario: wizard-wzcreate-usb.json
import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0
import "../qml/harness"
import "../sim/SimPages.js" as Sim
import "WzCreateSteps.js" as Steps

// The create-array wizard on a USB eight-bay enclosure whose arrays are "Array 01", "Array 07",
// "Array 7" and "Array 1x": the default name, a duplicate name, and an array without disk 1,
// which the system cannot format automatically over USB.
HarnessRoot {
    id: root

    SignalSpy { id: activatedSpy; target: DiskFormatter; signalName: "taskActivated" }

    TestCase {
        id: test
        name: "CreateArrayUsb"
        when: windowShown

        function initTestCase() {
            verify(TestFiles.makeFolder(TestFiles.outputFolder))
            Sim.start(test, App, NolvaSim, AdapterListModel, PackageVDListModel, PDListModel, 1)
            compare(Sim.column(PackageVDListModel, "name"), ["Array 01", "Array 07", "Array 7", "Array 1x"])
        }

        function cleanup() {
            root.resetHarness()
            activatedSpy.clear()
        }

        // Replaces the name field's text by typing.
        function typeName(input, text) {
            input.forceActiveFocus()
            input.selectAll()
            keyClick(Qt.Key_Delete)
            for (var i = 0; i < text.length; ++i)
                keyClick(text[i])
        }

        function test_nameAndUsbFormatting() {
            var wizard = Steps.open(test, root)
            Steps.choosePath(test, wizard, "customButton")
            // Not the twelve-disk model: no advice.
            Steps.clickDisks(test, wizard, [1, 2])
            Steps.chooseRaid(test, wizard, EnumTypes.RAID_1)
            Steps.next(test, wizard)

            var page = Steps.expectPage(test, wizard, "createArrayConfigurePage")
            var name = findChild(page, "arrayNameInput")
            compare(name.text, "Array 08")
            compare(findChild(page, "stripeCombo").currentText, "256 K")
            // Disk 1 is chosen: the volume can be formatted over USB.
            verify(findChild(page, "autoFormatSwitch").enabled)
            verify(findChild(page, "autoFormatSwitch").checked)

            typeName(name, "")
            compare(name.text, "")
            compare(findChild(page, "wizardRightButton").enabled, false)
            typeName(name, "Array 07")
            compare(wizard.createArrayCommand.name, "Array 07")
            Steps.next(test, wizard)
            Steps.expectPage(test, wizard, "createArrayDuplicateNamePage")
            compare(wizard.title, "Duplicate name")
            compare(findChild(wizard.currentPage, "wizardLeftButton").visible, false)
            Steps.shoot(test, TestFiles, root, "CreateArrayWizard-duplicate")
            Steps.next(test, wizard)
            page = Steps.expectPage(test, wizard, "createArrayConfigurePage")
            compare(name.text, "Array 08")
            compare(wizard.createArrayCommand.name, "Array 08")

            // Without disk 1 the switch turns off and cannot be turned on.
            Steps.back(test, wizard)
            Steps.clickDisks(test, wizard, [2, 3, 4])
            compare(wizard.selectedDisks, [1, 3, 4])
            Steps.clickDisks(test, wizard, [1])
            Steps.chooseRaid(test, wizard, EnumTypes.RAID_1)
            Steps.next(test, wizard)
            page = Steps.expectPage(test, wizard, "createArrayConfigurePage")
            var autoFormat = findChild(page, "autoFormatSwitch")
            verify(!autoFormat.enabled)
            verify(!autoFormat.checked)
            Steps.shoot(test, TestFiles, root, "CreateArrayWizard-configure-usb")
            Steps.next(test, wizard)
            var values = Steps.summary(test, wizard)
            compare(values.summaryName, "Array 08")
            compare(values.summaryFormat, "Manual format required")
            compare(values.summaryDiskCount, "2")

            Steps.next(test, wizard)
            Steps.expectClosed(test, root)
            compare(activatedSpy.count, 0)
            compare(DiskFormatter.activeTaskList, [])
            Steps.expectArrays(test, NolvaSim, App, PackageVDListModel, PDListModel, 5)
            var array = Steps.arrayNamed(PackageVDListModel, "Array 08")
            verify(array !== null)
            compare(array.disks, [3, 4])
            compare(Number(array.stripeSize), EnumTypes.StripeSize_256)
        }
    }
}
