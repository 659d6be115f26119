// scenario: wizard-wzrebuild-spares.json
import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0
import "qrc:/qml"
import "../qml/harness"
import "../sim/SimPages.js" as Sim

// "Rebuild array" from the overview's row menu on wizard-wzrebuild-spares.json, through
// libzrbridge.so and the simulated controller: RAID 5 "Projects" on disks 1-3 with disk 2 gone,
// its dedicated spare 4, the global spare 5, auto rebuild off. A refused rebuild says why; one the
// controller takes starts on a spare.
HarnessRoot {
    id: root

    Rectangle {
        id: stage
        anchors.fill: parent
        color: "white"
    }

    Component { id: overviewComponent; PageOverview { anchors.fill: parent } }

    TestCase {
        id: test
        name: "WzRebuildSpares"
        when: windowShown

        property var pageItem: null

        function initTestCase() {
            verify(TestFiles.makeFolder(TestFiles.outputFolder));
            Sim.start(test, App, NolvaSim, AdapterListModel, PackageVDListModel, PDListModel, 1);
            compare(PackageVDListModel.count, 1);
            compare(PackageVDListModel.get(0).name, "Projects");
        }

        function cleanup() {
            root.resetHarness();
            if (pageItem)
                pageItem.destroy();
            pageItem = null;
            NolvaSim.clearFaults();
        }

        // Opens the row's menu and chooses "Rebuild array" with the mouse or, byKeys, with Space,
        // Down and Return.
        function chooseRebuild(byKeys) {
            pageItem = Sim.show(test, overviewComponent, stage);
            var row = findChild(pageItem, "arrayRow0");
            verify(row !== null);
            compare(row.statusText, "No protection");
            var menu = row.actionMenu;
            if (byKeys) {
                menu.forceActiveFocus();
                keyClick(Qt.Key_Space);
            } else {
                mouseClick(menu);
            }
            tryCompare(menu, "showing", true);
            Frames.waitFor(menu.dropDown.internalView);
            var rebuild = findChild(menu.dropDown, "menuRebuild");
            verify(rebuild !== null);
            verify(rebuild.visible, "the menu offers the rebuild");
            NolvaSim.clearCallLog();
            if (byKeys) {
                for (var down = 0; down < 8 && menu.entryAt(menu.keyIndex).objectName !== "menuRebuild"; ++down)
                    keyClick(Qt.Key_Down);
                compare(menu.entryAt(menu.keyIndex).objectName, "menuRebuild");
                keyClick(Qt.Key_Return);
            } else {
                mouseClick(rebuild);
            }
            compare(NolvaSim.callCount("ZR_LD_DG_StartRebuild"), 1, "the rebuild is sent");
            return row;
        }

        function test_1_refused_rebuild_says_why_data() {
            var why = "Unable to rebuild the array.<br>";
            return [
                { "tag": "task running", "code": EnumTypes.Error_VirtualDiskIsCurrentlyHavingBGA,
                  "text": why + "Another task is running on the array. Wait for it to finish, then try again.",
                  "shot": "UnableToRebuildArrayWarning" },
                { "tag": "needs none, by keys", "code": EnumTypes.Error_SpecifiedVirtualDiskIsFunctional,
                  "text": why + "The array does not need a rebuild.", "byKeys": true },
                { "tag": "spare taken", "code": EnumTypes.Error_HDIsAssignedAlready,
                  "text": why + "The spare disk chosen for the rebuild cannot be used. Check the array's disks, then try again." },
                { "tag": "other", "code": EnumTypes.Error_InvalidRequestParameter,
                  "text": why + "The device did not start the rebuild (error 7). Check the array and its disks, then try again." }
            ];
        }

        function test_1_refused_rebuild_says_why(data) {
            verify(NolvaSim.failNext("ZR_LD_DG_StartRebuild", data.code));
            chooseRebuild(data.byKeys === true);
            var warning = root.wizardLoader.item;
            verify(warning !== null, "a refused rebuild shows a notice");
            compare(warning.objectName, "unableToRebuildWarning");
            compare(warning.title, "Warning");
            compare(warning.text, data.text);
            if (data.shot) {
                mouseMove(root, 1, 1);
                Sim.shoot(test, TestFiles, root, data.shot);
            }
            mouseClick(findChild(warning.currentPage, "wizardRightButton"));
            tryVerify(function () { return root.wizardLoader.item === null; }, 2000, "OK closes it");
            compare(Number(PackageVDListModel.get(0).vdBGA), EnumTypes.VDBGA_None, "nothing started");
        }

        function test_2_rebuild_starts_on_a_spare() {
            chooseRebuild(false);
            compare(root.wizardLoader.item, null, "no notice for a rebuild that starts");
            tryVerify(function () {
                PackageVDListModel.fetchAll();
                return Number(PackageVDListModel.get(0).vdBGA) === EnumTypes.VDBGA_Rebuild;
            }, 5000, "the array rebuilds");
            var members = PackageVDListModel.get(0).disks;
            verify(members.indexOf(2) < 0, "disk 2 is replaced: " + members);
            verify(members.indexOf(5) >= 0 || members.indexOf(4) >= 0, "a spare rebuilds it: " + members);
            Sim.shoot(test, TestFiles, root, "PageOverview-rebuilding");
        }
    }
}
