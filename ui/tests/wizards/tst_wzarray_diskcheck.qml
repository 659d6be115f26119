// scenario: usb-eight-bay.json
import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0
import "qrc:/qml"
import "../qml/harness"
import "../qml/harness/UiLog.js" as UiLog
import "../sim/SimPages.js" as Sim

// The disk check dialog and the removal of a spare from it on the USB eight-bay enclosure of
// usb-eight-bay.json, through libzrbridge.so and the simulated controller: disk 1 runs a disk
// check, disk 6 is the dedicated spare of "Media", disk 8 is free (rows 0, 5 and 7 of the disk
// list).
HarnessRoot {
    id: root

    Rectangle {
        id: stage
        anchors.fill: parent
        color: "white"
    }

    // Stands in for the sidebar: records the pages asked for.
    QtObject {
        id: sidebarStub
        property real width: 0
        property var opened: []
        function openPageFreeDisk(index) { opened = opened.concat(["free:" + index]); }
    }

    TestCase {
        id: test
        name: "WzArrayDiskCheck"
        when: windowShown

        readonly property string wizards: "qrc:///qml/Wizards/"

        function initTestCase() {
            verify(TestFiles.makeFolder(TestFiles.outputFolder));
            Sim.start(test, App, NolvaSim, AdapterListModel, PackageVDListModel, PDListModel, 1);
        }

        function init() {
            root.sidebar = sidebarStub;
            sidebarStub.opened = [];
        }

        function cleanup() {
            root.resetHarness();
            root.sidebar = null;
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

        function child(wizard, name) {
            var found = findChild(wizard.currentPage, name);
            verify(found !== null, name);
            return found;
        }

        function waitClosed() {
            tryVerify(function () { return root.wizardLoader.item === null; }, 2000, "the wizard closes");
        }

        function wizardFile() {
            var item = root.wizardLoader.item;
            return item ? String(root.wizardLoader.source).replace(/^.*\//, "") : "";
        }

        // While disk 1's check runs no other check may start: the link shows why and cannot be
        // clicked. "Details" opens the disk's details in place of the dialog.
        function test_diskCheckProhibited() {
            var wizard = openWizard("MediaPatrolPD/MediaPatrolPDWizard.qml", { "modelIndex": 1 });
            compare(wizard.title, "Disk 2");
            verify(child(wizard, "healthLabel").visible);
            compare(child(wizard, "sizeValue").text, PDListModel.get(1).sizeStr);
            var link = child(wizard, "diskCheckLink");
            verify(!wizard.manageHelper.canRunMediaPatrol);
            verify(wizard.manageHelper.mediaPatrolExtendedProhibitionString !== "");
            compare(link.text, wizard.manageHelper.mediaPatrolExtendedProhibitionString);
            verify(!link.enabled);
            verify(!child(wizard, "removeAsSpareButton").visible);
            shoot("MediaPatrolPDWizard-prohibited");
            NolvaSim.clearCallLog();
            mouseClick(link);
            compare(NolvaSim.callCount("ZR_PD_StartMediaPatrol"), 0);

            mouseClick(child(wizard, "wizardLeftButton"));
            compare(wizardFile(), "SinglePDInfoWizard.qml");
            compare(root.wizardLoader.item.modelIndex, 1);
        }

        // Free disks support no disk check: only the size shows.
        function test_diskCheckUnsupported() {
            var wizard = openWizard("MediaPatrolPD/MediaPatrolPDWizard.qml", { "modelIndex": 7 });
            compare(wizard.title, "Disk 8");
            verify(!PDListModel.currentItem.supportMediaPatrol);
            verify(!child(wizard, "healthLabel").visible);
            verify(!child(wizard, "diskCheckLink").visible);
            verify(child(wizard, "sizeLabel").visible);
            // A free disk is no spare: nothing to remove.
            verify(!child(wizard, "removeAsSpareButton").visible);
            compare(child(wizard, "sizeValue").text, PDListModel.get(7).sizeStr);
            shoot("MediaPatrolPDWizard-unsupported");
        }

        // Once the running check is over a check may start: refused, the warning takes the
        // dialog's place; accepted, the disk shows its check and the link returns to "ready".
        function test_diskCheckRun() {
            NolvaSim.tick(100);
            PDListModel.fetchAll();
            tryVerify(function () { return !PDListModel.get(0).mediaPatrolRunningOnDrive; }, 3000);

            var wizard = openWizard("MediaPatrolPD/MediaPatrolPDWizard.qml", { "modelIndex": 1 });
            var link = child(wizard, "diskCheckLink");
            tryVerify(function () { return wizard.manageHelper.canRunMediaPatrol; }, 3000);
            compare(link.text, "Run disk check");
            verify(link.enabled);
            shoot("MediaPatrolPDWizard");

            NolvaSim.clearCallLog();
            verify(NolvaSim.failNext("ZR_PD_StartMediaPatrol", 1));
            TestLog.clear();
            mouseClick(link);
            UiLog.expect(test, TestLog, "warning", "MediaPatrolPD command will be started!");
            compare(NolvaSim.callCount("ZR_PD_StartMediaPatrol"), 1);
            compare(wizardFile(), "UnableToPerformDiskCheckWarning.qml");
            var warning = root.wizardLoader.item;
            Frames.waitFor(warning);
            compare(warning.title, "Warning");
            verify(warning.icon.visible);
            compare(findChild(warning, "noticeText").text,
                    "Unable to perform more than one disk check at a time. Please wait for the first disk check to finish.");
            shoot("UnableToPerformDiskCheckWarning");
            mouseClick(child(warning, "wizardRightButton"));
            waitClosed();

            wizard = openWizard("MediaPatrolPD/MediaPatrolPDWizard.qml", { "modelIndex": 1 });
            link = child(wizard, "diskCheckLink");
            var states = [];
            wizard.pageStateChanged.connect(function () { states.push(wizard.pageState); });
            TestLog.clear();
            mouseClick(link);
            UiLog.expect(test, TestLog, "warning", "MediaPatrolPD command will be started!");
            compare(NolvaSim.callCount("ZR_PD_StartMediaPatrol"), 2);
            compare(states, ["waitingCommandAnswer", "ready"]);
            compare(root.wizardLoader.item, wizard);
            tryVerify(function () { return PDListModel.get(1).mediaPatrolRunningOnDrive; }, 3000);
            verify(!wizard.manageHelper.canRunMediaPatrol);
            compare(link.text, wizard.manageHelper.mediaPatrolExtendedProhibitionString);
            mouseClick(child(wizard, "wizardRightButton"));
            waitClosed();
        }

        // "Remove as spare" from the disk check dialog: the confirmation frees the spare with its
        // own command and shows the disk on the free-disk page.
        function test_removeSpare() {
            var wizard = openWizard("MediaPatrolPD/MediaPatrolPDWizard.qml", { "modelIndex": 5 });
            var removeButton = child(wizard, "removeAsSpareButton");
            verify(removeButton.visible);
            shoot("MediaPatrolPDWizard-spare");
            mouseClick(removeButton);
            compare(wizardFile(), "RemoveDiskAsSpareWizard.qml");
            var confirmation = root.wizardLoader.item;
            compare(confirmation.modelIndex, 5);
            Frames.waitFor(confirmation);
            compare(confirmation.title, "Remove disk 6 as spare");
            compare(findChild(confirmation, "noticeText").text,
                    "Are you sure you want to remove Disk 6 as a spare drive?");
            shoot("RemoveDiskAsSpareWizard");

            NolvaSim.clearCallLog();
            mouseClick(child(confirmation, "wizardRightButton"));
            waitClosed();
            compare(NolvaSim.callCount("ZR_PD_Spare2FreeHD"), 1);
            tryVerify(function () { return PDListModel.get(5).isFree; }, 3000);
            compare(PackageVDListModel.get(0).spareDisks, []);
            compare(sidebarStub.opened, ["free:5"]);
        }

    }
}
