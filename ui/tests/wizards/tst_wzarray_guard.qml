// scenario: usb-eight-bay.json
import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0
import "qrc:/qml"
import "../qml/harness"
import "../sim/SimPages.js" as Sim

// The wizards opened for one array or disk stay on it: they close when another row is selected
// or the item goes away, and work on whatever is current when opened without a row. On the USB
// eight-bay enclosure of usb-eight-bay.json through libzrbridge.so and the simulated controller.
HarnessRoot {
    id: root

    DeletePackageVD { id: deleteCommand }
    Rescan { id: rescanCommand }

    TestCase {
        id: test
        name: "WzArrayGuard"
        when: windowShown

        readonly property string wizards: "qrc:///qml/Wizards/"

        function initTestCase() {
            Sim.start(test, App, NolvaSim, AdapterListModel, PackageVDListModel, PDListModel, 1);
        }

        function cleanup() {
            root.resetHarness();
        }

        function openWizard(path, properties) {
            root.showWizard(wizards + path, properties);
            var wizard = root.wizardLoader.item;
            verify(wizard !== null, path);
            Frames.waitFor(wizard);
            return wizard;
        }

        function wizardCases() {
            return [
                { tag: "array details", path: "ArrayInfo/ArrayInfoWizard.qml", arrays: true },
                { tag: "initialize", path: "ArrayMaintenance/InitializeArraySingleWizard.qml", arrays: true },
                { tag: "disk check", path: "MediaPatrolPD/MediaPatrolPDWizard.qml", arrays: false },
                { tag: "disk details", path: "SinglePDInfo/SinglePDInfoWizard.qml", arrays: false },
                { tag: "remove spare", path: "RemoveDiskAsSpare/RemoveDiskAsSpareWizard.qml", arrays: false },
                { tag: "add global spare", path: "AddGlobalSpareToArray/AddGlobalSpareToArrayWizard.qml",
                  arrays: false }
            ];
        }

        function list(data) {
            return data.arrays ? PackageVDListModel : PDListModel;
        }

        // Refreshing the same row keeps the wizard; selecting another closes it.
        function test_anotherSelected_data() {
            return wizardCases();
        }

        function test_anotherSelected(data) {
            var wizard = openWizard(data.path, { "modelIndex": 1 });
            compare(list(data).currentItem.id, data.arrays ? 1 : 2); // the second disk is disk 2
            list(data).extendItem(1);
            list(data).fetchAll();
            wait(50);
            compare(root.wizardLoader.item, wizard);
            list(data).extendItem(0);
            tryVerify(function () { return root.wizardLoader.item === null; }, 2000, "the wizard closes");
        }

        // A wizard's own action that makes another row current, as the refresh after its command
        // may, runs to its end under the wizard, which then closes by itself.
        function test_ownActionSelectsAnother_data() {
            return wizardCases().filter(function (row) { return row.path.indexOf("Spare") >= 0; });
        }

        function test_ownActionSelectsAnother(data) {
            var wizard = null;
            var seen = [];
            wizard = openWizard(data.path, { "modelIndex": 1, "callback": function () {
                list(data).extendItem(0);
                seen.push(root.wizardLoader.item === wizard);
            } });
            wizard.rightClicked();
            compare(seen, [true], "the wizard stays while its action runs");
            tryVerify(function () { return root.wizardLoader.item === null; }, 2000, "then it closes");
        }

        // Opened without a row, a wizard has no guard and follows the current item.
        function test_unguarded_data() {
            return wizardCases();
        }

        function test_unguarded(data) {
            list(data).extendItem(0);
            var wizard = openWizard(data.path, {});
            list(data).extendItem(1);
            wait(50);
            compare(root.wizardLoader.item, wizard);
            compare(wizard.title.indexOf(data.arrays ? "Scratch" : "2") >= 0
                    || data.path.indexOf("AddGlobalSpare") >= 0, true, wizard.title);
        }

        // The array deleted, then the whole enclosure gone: the wizards on them close.
        function test_vanished() {
            var wizard = openWizard("ArrayInfo/ArrayInfoWizard.qml", { "modelIndex": 2 });
            compare(wizard.title, "Backup");
            deleteCommand.packageVDID = 2;
            compare(App.execCommand(deleteCommand), EnumTypes.Error_NoError);
            PackageVDListModel.fetchAll();
            tryVerify(function () { return root.wizardLoader.item === null; }, 2000, "the array wizard closes");
            compare(PackageVDListModel.count, 2);

            wizard = openWizard("SinglePDInfo/SinglePDInfoWizard.qml", { "modelIndex": 7 });
            compare(wizard.title, "Disk 8 details");
            verify(NolvaSim.unplugAdapter(0));
            verify(NolvaSim.waitUntil(function () {
                App.execCommand(rescanCommand);
                AdapterListModel.fetchAll();
                PDListModel.fetchAll();
                return PDListModel.count === 0;
            }, 5000), "the disks leave with the enclosure");
            tryVerify(function () { return root.wizardLoader.item === null; }, 2000, "the disk wizard closes");
        }
    }
}
