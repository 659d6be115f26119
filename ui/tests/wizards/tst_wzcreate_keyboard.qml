// scenario: wizard-wzcreate-two-free.json
import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0
import "../qml/harness"
import "../sim/SimPages.js" as Sim
import "WzCreateSteps.js" as Steps

// The create-array wizard by keyboard only, on an eight-bay enclosure with two free disks:
// Escape closes it; Tab, Space and Return choose the quick path and create "Array 01"; Return on
// the delete confirmation cancels and only Space on "Delete" deletes it; the custom path reaches every control of its steps (disk tiles, RAID levels, name, switches, drop-downs),
// each showing its focus, and creates the array it was told.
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

        // Whether the focused control shows it: its focus frame, or a text field's focus border.
        function focusShown(item) {
            if (item.objectName === "arrayNameInput")
                return item.state === "active"
            var frames = []
            var collect = function (node) {
                if (node.objectName === "focusFrame")
                    frames.push(node)
                for (var i = 0; i < node.children.length; ++i)
                    collect(node.children[i])
            }
            collect(item)
            return frames.some(function (frame) { return frame.visible })
        }

        // Presses Tab and checks that the control of that name (or the item itself) took the
        // focus and shows it.
        function tabTo(wizard, target, what) {
            keyClick(Qt.Key_Tab)
            var item = typeof target === "string" ? findChild(wizard.currentPage, target) : target
            verify(item !== null, what)
            verify(item.activeFocus, what + " has the focus")
            verify(focusShown(item), what + " shows the focus")
            // A control of the body is scrolled into view.
            var flickable = wizard.currentPage.flickable
            var inBody = false
            for (var up = item; up; up = up.parent)
                inBody = inBody || up === flickable
            if (inBody) {
                Steps.settle(test)
                var box = item.mapToItem(flickable, 0, 0, item.width, item.height)
                verify(box.y >= 0 && box.y + box.height <= flickable.height,
                       what + " in view: " + box.y + " to " + (box.y + box.height) + " of " + flickable.height)
            }
            return item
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

        // The confirmation opens with the focus, and its frame, on "Cancel", where Return deletes
        // nothing. Return on "Delete", reached by Tab, deletes as Space there does.
        function test_3_deleteByKeys() {
            compare(PackageVDListModel.count, 1)
            var open = function () {
                root.showWizard("qrc:///qml/Wizards/ManageArray/ManageArrayWizard.qml",
                                { "modelIndex": 0, "initPage": "qrc:///qml/Wizards/ManageArray/DeletePage.qml" })
                tryVerify(function() {
                    return root.wizardLoader.item !== null && root.wizardLoader.item.currentPage !== null
                }, 5000, "the wizard opens")
                var wizard = root.wizardLoader.item
                var cancel = findChild(wizard.currentPage, "wizardLeftButton")
                tryVerify(function() { return cancel.activeFocus }, 5000, "Cancel has the focus")
                Steps.settle(test)
                verify(focusShown(cancel), "Cancel shows the focus")
                return wizard
            }
            var deletes = NolvaSim.callCount("ZR_DG_Delete")
            var wizard = open()
            compare(wizard.title, "Delete Array 01")
            keyClick(Qt.Key_Return)
            Steps.expectClosed(test, root)
            compare(NolvaSim.callCount("ZR_DG_Delete"), deletes, "Return deleted nothing")

            // The controller refuses this deletion, so that the array stays for Space below.
            wizard = open()
            var remove = tabTo(wizard, "wizardRightButton", "Delete")
            Steps.shoot(test, TestFiles, root, "ManageArrayWizard-keyboard-delete")
            verify(NolvaSim.failNext("ZR_LD_Delete", 1))
            verify(NolvaSim.failNext("ZR_DG_Delete", 1))
            keyClick(Qt.Key_Return)
            Steps.expectClosed(test, root)
            compare(NolvaSim.callCount("ZR_DG_Delete"), deletes + 1, "Return on Delete asked for the deletion")
            NolvaSim.clearFaults()
            PackageVDListModel.fetchAll()
            compare(PackageVDListModel.count, 1)

            wizard = open()
            tabTo(wizard, "wizardRightButton", "Delete")
            keyClick(Qt.Key_Space)
            Steps.expectClosed(test, root)
            verify(NolvaSim.callCount("ZR_DG_Delete") > deletes + 1)
            Steps.expectArrays(test, NolvaSim, App, PackageVDListModel, PDListModel, 0)
        }

        function test_4_customPathByKeys() {
            var wizard = Steps.open(test, root)
            tryVerify(function() { return wizard.activeFocus }, 5000, "the wizard holds the keyboard")
            tabTo(wizard, "quickButton", "Quick")
            tabTo(wizard, "customButton", "Custom")
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Return)
            var page = Steps.expectPage(test, wizard, "createArrayChooseRaidPage")

            // Both free disks, then the RAID levels the two disks allow, then the footer.
            var free = findChild(page, "storageFree")
            compare(free.count, 2)
            var first = tabTo(wizard, free.itemAt(0), "disk 1")
            Steps.shoot(test, TestFiles, root, "CreateArrayWizard-keyboard-disk")
            keyClick(Qt.Key_Space)
            verify(first.selected, "Space selects disk 1")
            var second = tabTo(wizard, free.itemAt(1), "disk 2")
            keyClick(Qt.Key_Space)
            verify(second.selected, "Space selects disk 2")
            compare(wizard.selectedDisks, [1, 2])
            var grid = findChild(page, "raidSelectorGrid")
            var levels = []
            for (var c = 0; c < grid.children.length; ++c) {
                if (grid.children[c].objectName === "raidSelectorButton" && grid.children[c].enabled)
                    levels.push(grid.children[c])
            }
            verify(levels.length >= 2, "RAID 0 and RAID 1 are offered")
            var raid1 = -1
            for (var i = 0; i < levels.length; ++i) {
                tabTo(wizard, levels[i], "RAID level " + levels[i].text)
                if (levels[i].text === "RAID 1") {
                    raid1 = i
                    break
                }
            }
            verify(raid1 >= 0, "RAID 1 is reached")
            keyClick(Qt.Key_Space)
            compare(wizard.raidText, "RAID 1")
            Steps.shoot(test, TestFiles, root, "CreateArrayWizard-keyboard-raid")
            tabTo(wizard, "wizardLeftButton", "Cancel")
            tabTo(wizard, "wizardRightButton", "Next")
            keyClick(Qt.Key_Return)

            page = Steps.expectPage(test, wizard, "createArrayConfigurePage")
            var name = tabTo(wizard, "arrayNameInput", "the array name")
            keyClick(Qt.Key_End)
            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_7)
            compare(name.text, "Array 07")
            tabTo(wizard, "autoFormatSwitch", "Auto format")
            var cache = tabTo(wizard, "diskCacheSwitch", "Disk cache")
            keyClick(Qt.Key_Space)
            verify(!cache.checked, "Space turns the disk cache off")
            var stripe = tabTo(wizard, "stripeCombo", "Stripe size")
            var stripeBefore = stripe.currentText
            keyClick(Qt.Key_Up)
            verify(stripe.currentText !== stripeBefore, "Up chooses another stripe size")
            tabTo(wizard, "initCombo", "Initialization")
            Steps.shoot(test, TestFiles, root, "CreateArrayWizard-keyboard-configure")
            tabTo(wizard, "wizardLeftButton", "Back")
            tabTo(wizard, "wizardRightButton", "Next")
            keyClick(Qt.Key_Return)

            var values = Steps.summary(test, wizard)
            compare(values.summaryName, "Array 07")
            compare(values.summaryRaid, "RAID 1")
            compare(values.summaryDiskCount, "2")
            compare(values.summaryStripe, stripe.currentText)
            keyClick(Qt.Key_Return)
            Steps.expectClosed(test, root)
            Steps.expectArrays(test, NolvaSim, App, PackageVDListModel, PDListModel, 1)
            var array = Steps.arrayNamed(PackageVDListModel, "Array 07")
            verify(array !== null)
            compare(Number(array.raid), EnumTypes.RAID_1)
            compare(array.disks, [1, 2])
            compare(Number(array.pdCache), EnumTypes.PDCache_Disable)
            finishedSpy.wait(20000)
        }
    }
}
