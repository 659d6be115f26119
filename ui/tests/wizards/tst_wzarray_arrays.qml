// scenario: usb-eight-bay.json
import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0
import "qrc:/qml"
import "../qml/harness"
import "../sim/SimPages.js" as Sim

// The array details, rename and initialize dialogs on the USB eight-bay enclosure of
// usb-eight-bay.json, through libzrbridge.so and the simulated controller: "Media" (RAID 1 on
// disks 1 and 2, a disk check running on disk 1), "Scratch" (RAID 0 on disk 3), "Backup".
HarnessRoot {
    id: root

    Rectangle {
        id: stage
        anchors.fill: parent
        color: "white"
    }

    Component { id: overviewComponent; PageOverview { anchors.fill: parent } }

    TextMetrics { id: metrics }

    TestCase {
        id: test
        name: "WzArrayArrays"
        when: windowShown

        readonly property string wizards: "qrc:///qml/Wizards/"
        property var pageItem: null

        function initTestCase() {
            verify(TestFiles.makeFolder(TestFiles.outputFolder));
            Sim.start(test, App, NolvaSim, AdapterListModel, PackageVDListModel, PDListModel, 1);
        }

        function cleanup() {
            root.resetHarness();
            if (pageItem)
                pageItem.destroy();
            pageItem = null;
            NolvaSim.clearFaults();
        }

        function openWizard(path, properties) {
            root.showWizard(wizards + path, properties);
            var wizard = root.wizardLoader.item;
            verify(wizard !== null, path);
            Frames.waitFor(wizard);
            return wizard;
        }

        function shoot(name) {
            mouseMove(root, 1, 1);
            Sim.shoot(test, TestFiles, root, name);
        }

        function button(wizard, name) {
            var found = findChild(wizard.currentPage, name);
            verify(found !== null, name);
            return found;
        }

        function typeText(text) {
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i));
        }

        function waitClosed() {
            tryVerify(function () { return root.wizardLoader.item === null; }, 2000, "the wizard closes");
        }

        // Opens the rename dialog as the overview's action menu does, with its real callback.
        function openRename(row) {
            pageItem = Sim.show(test, overviewComponent, stage);
            var arrayRow = findChild(pageItem, "arrayRow" + row);
            verify(arrayRow !== null);
            arrayRow.openRename();
            var wizard = root.wizardLoader.item;
            verify(wizard !== null);
            Frames.waitFor(wizard);
            return wizard;
        }

        function rename(row, newName) {
            var wizard = openRename(row);
            tryVerify(function () { return wizard.nameField.activeFocus; });
            wizard.nameField.selectAll();
            typeText(newName);
            keyClick(Qt.Key_Return);
            waitClosed();
            pageItem.destroy();
            pageItem = null;
        }

        function test_details_data() {
            return [
                { tag: "Media", row: 0, id: "0", raid: "RAID 1" },
                { tag: "Scratch", row: 1, id: "1", raid: "RAID 0" }
            ];
        }

        function test_details(data) {
            var wizard = openWizard("ArrayInfo/ArrayInfoWizard.qml", { "modelIndex": data.row });
            var array = PackageVDListModel.currentItem;
            compare(array.name, data.tag);
            compare(wizard.title, data.tag);
            compare(wizard.progress, 1);
            compare(findChild(wizard, "arrayInfo_id_value").text, data.id);
            compare(findChild(wizard, "arrayInfo_raid_value").text, data.raid);
            compare(findChild(wizard, "arrayInfo_status_value").text, array.vdConsistentStatusDescription);
            compare(findChild(wizard, "arrayInfo_size_value").text, array.sizeStr);
            verify(array.sizeStr !== "");
            // The optional rows follow the array's support flags.
            var optional = [["diskBlock", array.supportDiskBlock], ["stripeSize", array.supportStripeSize],
                            ["vdCache", array.supportVDCache], ["pdCache", array.supportPDCache]];
            for (var i = 0; i < optional.length; ++i)
                compare(findChild(wizard, "arrayInfo_" + optional[i][0] + "_label") !== null,
                        optional[i][1], optional[i][0]);
            if (array.supportVDCache)
                compare(findChild(wizard, "arrayInfo_vdCache_value").text, array.vdCacheDescription);
            if (data.row === 0)
                shoot("ArrayInfoWizard");
            mouseClick(button(wizard, "wizardRightButton"));
            waitClosed();
        }

        // Unchanged name: closes at once and sends nothing. A name another array has: "Duplicate
        // name", and OK goes back to the field with the typed text. A new name is applied.
        function test_rename() {
            var wizard = openRename(0);
            compare(wizard.title, "Rename Media");
            compare(wizard.progress, 1);
            compare(wizard.nameField.text, "Media");
            compare(wizard.nameField.selectedText, "Media");
            tryVerify(function () { return wizard.nameField.activeFocus; });
            verify(!button(wizard, "wizardLeftButton").visible);
            shoot("RenameArrayWizard");

            NolvaSim.clearCallLog();
            mouseClick(button(wizard, "wizardRightButton"));
            waitClosed();
            compare(NolvaSim.callCount("ZR_LD_SetConfig"), 0);
            pageItem.destroy();

            wizard = openRename(0);
            tryVerify(function () { return wizard.nameField.activeFocus; });
            typeText("Scratch");
            mouseClick(button(wizard, "wizardRightButton"));
            tryCompare(wizard, "title", "Duplicate name");
            compare(findChild(wizard.currentPage, "duplicateNameText").text, "The array name already exists.");
            compare(NolvaSim.callCount("ZR_LD_SetConfig"), 0);
            shoot("RenameArrayWizard-duplicate");
            mouseClick(button(wizard, "wizardRightButton"));
            tryCompare(wizard, "title", "Rename Media");
            compare(wizard.nameField.text, "Scratch");

            wizard.nameField.selectAll();
            typeText("Vault");
            keyClick(Qt.Key_Return);
            waitClosed();
            verify(NolvaSim.callCount("ZR_LD_SetConfig") > 0);
            tryCompare(PackageVDListModel.get(0), "name", "Vault");
            pageItem.destroy();
            pageItem = null;

            rename(0, "Media");
            tryCompare(PackageVDListModel.get(0), "name", "Media");
        }

        // A name from the device is shown as it is, never as markup.
        function test_nameShownLiterally() {
            var name = "<i>x</i>&amp;";
            rename(1, name);
            tryCompare(PackageVDListModel.get(1), "name", name);

            var cases = [["ArrayInfo/ArrayInfoWizard.qml", name],
                         ["ArrayMaintenance/InitializeArraySingleWizard.qml", "Initialize " + name]];
            for (var i = 0; i < cases.length; ++i) {
                var wizard = openWizard(cases[i][0], { "modelIndex": 1 });
                var title = findChild(wizard, "wizardTitle");
                compare(title.text, cases[i][1]);
                metrics.font = title.font;
                metrics.text = cases[i][1];
                fuzzyCompare(title.contentWidth, metrics.advanceWidth, 2);
                root.resetHarness();
            }
            var renameWizard = openRename(1);
            compare(renameWizard.nameField.text, name);
            metrics.font = findChild(renameWizard, "wizardTitle").font;
            metrics.text = "Rename " + name;
            fuzzyCompare(findChild(renameWizard, "wizardTitle").contentWidth, metrics.advanceWidth, 2);
            shoot("RenameArrayWizard-literal");
            root.resetHarness();
            pageItem.destroy();
            pageItem = null;

            rename(1, "Scratch");
            tryCompare(PackageVDListModel.get(1), "name", "Scratch");
        }

        // A disk check on disk 1 makes the controller refuse an initialization of "Media": the
        // dialog offers to schedule it for a later day instead, in a popup over itself.
        function test_initializeDuringDiskCheck() {
            var wizard = openWizard("ArrayMaintenance/InitializeArraySingleWizard.qml", { "modelIndex": 0 });
            compare(wizard.title, "Initialize Media");
            verify(wizard.manageHelper.hasMediaPatrolItem);
            shoot("InitializeArraySingleWizard");
            NolvaSim.clearCallLog();

            mouseClick(button(wizard, "wizardLeftButton"));
            var popup = root.popupLoader.item;
            verify(popup !== null);
            Frames.waitFor(popup);
            compare(popup.title, "Background initialization");
            compare(findChild(popup, "noticeText").text,
                    "Unable to start Background initialization due to a Disk check in progress. \n"
                    + "You can schedule the Background initialization for another day or return here "
                    + "once the disk check is complete.");
            compare(NolvaSim.callCount("ZR_LD_StartINIT"), 0);
            shoot("MediaPatrolPdIsRunningWarning");

            // The backdrop leaves both open; "Later" closes the popup only.
            mouseClick(root, 5, 5);
            compare(root.popupLoader.item, popup);
            compare(root.wizardLoader.item, wizard);
            mouseClick(findChild(popup.currentPage, "wizardLeftButton"));
            tryVerify(function () { return root.popupLoader.item === null; });
            compare(root.wizardLoader.item, wizard);

            // "Schedule" opens the schedule wizard for a run-once initialization from tomorrow.
            mouseClick(button(wizard, "wizardLeftButton"));
            popup = root.popupLoader.item;
            verify(popup !== null);
            if (TestFiles.fileSize(":/qml/Wizards/Schedule/ScheduleWizard.qml") <= 0)
                ignoreWarning(/ScheduleWizard\.qml/);
            root.clearCalls();
            mouseClick(findChild(popup.currentPage, "wizardRightButton"));
            var call = root.lastCall("showWizard");
            verify(call !== null);
            compare(String(call.args[0]), "qrc:///qml/Wizards/Schedule/ScheduleWizard.qml");
            compare(call.args[1].modelIndex, 0);
            compare(call.args[1].vdBGAType, EnumTypes.VDBGA_InitBackGround);
            compare(call.args[1].notForToday, true);
            compare(call.args[1].scheduleType, EnumTypes.Schedule_RunOnce);
            tryVerify(function () { return root.popupLoader.item === null; });
            compare(NolvaSim.callCount("ZR_LD_StartINIT"), 0);
        }

        // Without a disk check the command is sent; the dialog closes whatever the answer.
        function test_initialize_data() {
            return [
                { tag: "refused", fail: true },
                { tag: "accepted", fail: false }
            ];
        }

        function test_initialize(data) {
            var wizard = openWizard("ArrayMaintenance/InitializeArraySingleWizard.qml", { "modelIndex": 1 });
            compare(wizard.title, "Initialize Scratch");
            verify(!wizard.manageHelper.hasMediaPatrolItem);
            NolvaSim.clearCallLog();
            if (data.fail)
                verify(NolvaSim.failNext("ZR_LD_StartINIT", 1));
            mouseClick(button(wizard, "wizardLeftButton"));
            waitClosed();
            compare(NolvaSim.callCount("ZR_LD_StartINIT"), 1);
            verify(root.popupLoader.item === null);
            PackageVDListModel.extendItem(1);
            compare(PackageVDListModel.get(1).vdBGADescription.indexOf("Background initialization") === 0,
                    !data.fail, PackageVDListModel.get(1).vdBGADescription);
        }

        function test_initializeCancel() {
            var wizard = openWizard("ArrayMaintenance/InitializeArraySingleWizard.qml", { "modelIndex": 1 });
            NolvaSim.clearCallLog();
            mouseClick(button(wizard, "wizardRightButton"));
            waitClosed();
            compare(NolvaSim.callCount("ZR_LD_StartINIT"), 0);
        }
    }
}
