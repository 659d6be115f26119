// scenario: usb-eight-bay.json
import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0
import "qrc:/qml"
import "../qml/harness"
import "../sim/SimPages.js" as Sim

// The disk details and the confirmation of moving a global spare into an array on the USB
// eight-bay enclosure of usb-eight-bay.json, through libzrbridge.so and the simulated controller:
// disk 1 runs a disk check, disk 7 is a global spare, disk 8 free (rows 0, 6 and 7 of the disk
// list).
HarnessRoot {
    id: root

    Rectangle {
        id: stage
        anchors.fill: parent
        color: "white"
    }

    Component { id: diskComponent; PageDisk { anchors.fill: parent } }

    // Stands in for the sidebar: records the pages asked for.
    QtObject {
        id: sidebarStub
        property real width: 0
        property var opened: []
        function openPageFreeDisk(index) { opened = opened.concat(["free:" + index]); }
    }

    TestCase {
        id: test
        name: "WzArrayDisks"
        when: windowShown

        readonly property string wizards: "qrc:///qml/Wizards/"
        property var pageItem: null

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

        function test_details_data() {
            return [
                { tag: "checked member", row: 0, id: 1, model: "NVD-4000NS", serial: "ZN4A10B1", firmware: "SC61" },
                { tag: "free", row: 7, id: 8, model: "NVD-6000NS", serial: "ZN6C2208", firmware: "SC70" }
            ];
        }

        function test_details(data) {
            var wizard = openWizard("SinglePDInfo/SinglePDInfoWizard.qml", { "modelIndex": data.row });
            compare(PDListModel.currentItem.id, data.id);
            compare(wizard.title, "Disk " + data.id + " details");
            compare(wizard.progress, 1);
            compare(findChild(wizard, "pdDetails_id_value").text, String(data.id));
            compare(findChild(wizard, "pdDetails_model_value").text, data.model);
            compare(findChild(wizard, "pdDetails_serial_value").text, data.serial);
            compare(findChild(wizard, "pdDetails_firmware_value").text, data.firmware);
            compare(findChild(wizard, "pdDetails_size_value").text, PDListModel.currentItem.sizeStr);
            verify(!child(wizard, "wizardLeftButton").visible);
            if (data.row === 0)
                shoot("SinglePDInfoWizard");
            mouseClick(child(wizard, "wizardRightButton"));
            waitClosed();
        }

        // Cancelling the move of a global spare into an array sends nothing and leaves the disk
        // page on the disk.
        function test_addGlobalSpareCancelled() {
            pageItem = Sim.show(test, diskComponent, stage, { "modelIndex": 6 });
            compare(PDListModel.currentItem.id, 7);
            mouseClick(findChild(pageItem, "pageDiskRadio_addToArray"));
            verify(pageItem.addToArrayChoiceShown);
            pageItem.chooseArray(0);
            var apply = findChild(pageItem, "pageDiskApply");
            tryVerify(function () { return apply.enabled; }, 3000);
            NolvaSim.clearCallLog();
            mouseClick(apply);
            compare(wizardFile(), "AddGlobalSpareToArrayWizard.qml");
            var confirmation = root.wizardLoader.item;
            Frames.waitFor(confirmation);
            compare(confirmation.title, "Add global spare to array");
            compare(findChild(confirmation, "noticeText").text,
                    "Are you sure you want to remove disk 7 as a global spare and add it to the array?");
            shoot("AddGlobalSpareToArrayWizard");
            mouseClick(child(confirmation, "wizardLeftButton"));
            waitClosed();
            compare(NolvaSim.callCount("ZR_DG_StartMigration"), 0);
            compare(PDListModel.currentItem.id, 7);
            verify(PDListModel.get(6).isGlobalSpare);
        }
    }
}
