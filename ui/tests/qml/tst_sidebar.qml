import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0
import "qrc:/qml"
import "qrc:/qml/Utils/Navigation.js" as Navigation
import "harness"
import "harness/UiLog.js" as UiLog

HarnessRoot {
    id: root

    Loader {
        id: pageSlot
        x: 260
        width: 700
        height: 600
    }

    Item {
        id: pageHolder
        width: 500
        height: 300
    }

    Component {
        id: sidebarComponent
        Sidebar {
            width: 250
            height: 700
        }
    }

    Component {
        id: pageComponent
        ScrollablePage {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "OverviewChoice"

        function test_overviewPage_data() {
            var base = { "adapterCount": 1, "encrypted": false, "lowPowerMode": false,
                         "firmwareOutOfDate": false, "arrayCount": 2, "arraysRead": true };
            function variant(changes) {
                var state = JSON.parse(JSON.stringify(base));
                for (var key in changes)
                    state[key] = changes[key];
                return state;
            }
            return [
                { tag: "no adapter wins over everything",
                  state: variant({ "adapterCount": 0, "encrypted": true, "lowPowerMode": true }),
                  page: "qrc:///qml/PageOverviewRescan.qml" },
                { tag: "encrypted before low power",
                  state: variant({ "encrypted": true, "lowPowerMode": true, "firmwareOutOfDate": true }),
                  page: "qrc:///qml/PageOverviewDeviceEncrypted.qml" },
                { tag: "low power before firmware",
                  state: variant({ "lowPowerMode": true, "firmwareOutOfDate": true }),
                  page: "qrc:///qml/PageOverviewLowPower.qml" },
                { tag: "firmware out of date before arrays",
                  state: variant({ "firmwareOutOfDate": true }),
                  page: "qrc:///qml/PageOverviewFirmwareOutOfDate.qml" },
                { tag: "arrays", state: variant({}), page: "qrc:///qml/PageOverview.qml" },
                { tag: "no array", state: variant({ "arrayCount": 0 }),
                  page: "qrc:///qml/PageOverviewEmpty.qml" },
                { tag: "arrays not read are not no array",
                  state: variant({ "arrayCount": 0, "arraysRead": false }),
                  page: "qrc:///qml/PageOverview.qml" },
                { tag: "firmware out of date before arrays not read",
                  state: variant({ "arrayCount": 0, "arraysRead": false, "firmwareOutOfDate": true }),
                  page: "qrc:///qml/PageOverviewFirmwareOutOfDate.qml" }
            ];
        }

        function test_overviewPage(data) {
            compare(Navigation.overviewPage(data.state), data.page);
            verify(Navigation.isOverviewPage(data.page));
        }

        function test_managementItems_data() {
            // [index, adapter connected, firmware out of date, shown, page]
            return [
                { tag: "device settings", row: [0, true, false, true, "qrc:///qml/PageSettings.qml"] },
                { tag: "device settings without adapter", row: [0, false, false, false, "qrc:///qml/PageSettings.qml"] },
                { tag: "device settings, old firmware", row: [0, true, true, false, "qrc:///qml/PageSettings.qml"] },
                { tag: "app settings without adapter", row: [1, false, true, true, "qrc:///qml/PageApplicationSettings.qml"] },
                { tag: "notifications, old firmware", row: [2, true, true, false, "qrc:///qml/PageNotifications.qml"] },
                { tag: "notifications", row: [2, true, false, true, "qrc:///qml/PageNotifications.qml"] },
                { tag: "updates without adapter", row: [3, false, true, true, "qrc:///qml/PageUpdates.qml"] },
                { tag: "out of range", row: [4, true, false, false, ""] },
                { tag: "negative", row: [-1, true, false, false, ""] }
            ];
        }

        function test_managementItems(data) {
            var row = data.row;
            compare(Navigation.managementItemShown(row[0], row[1], row[2]), row[3]);
            compare(Navigation.managementPage(row[0]), row[4]);
        }

        function test_mustLoad_data() {
            var array = "qrc:///qml/PageArray.qml";
            var disk = "qrc:///qml/PageDisk.qml";
            return [
                { tag: "same array row", args: [array, 1, array, 1, false], load: false },
                { tag: "same array row forced", args: [array, 1, array, 1, true], load: true },
                { tag: "other array row", args: [array, 1, array, 0, false], load: true },
                { tag: "other page, same row", args: [disk, 1, array, 1, false], load: true },
                { tag: "same page without row", args: ["qrc:///qml/PageUpdates.qml", -1,
                                                       "qrc:///qml/PageUpdates.qml", undefined, false], load: false }
            ];
        }

        function test_mustLoad(data) {
            var a = data.args;
            compare(Navigation.mustLoad(a[0], a[1], a[2], a[3], a[4]), data.load);
        }
    }

    TestCase {
        id: sidebarCase
        name: "Sidebar"
        when: windowShown

        property var sidebar: null

        readonly property int bay: EnumTypes.SubDevice_Nolva_8tarn
        readonly property int twoBay: EnumTypes.SubDevice_Nolva_Korvel

        function arrayXml(id, name, disks, spares) {
            function ids(list) {
                return list.map(function (disk) { return "<ID>" + disk + "</ID>"; }).join("");
            }
            return "<PackageVD><ID>" + id + "</ID><Name>" + name + "</Name><RAID>1</RAID>"
                    + "<VDStatus>1</VDStatus><PDCount>" + disks.length + "</PDCount>"
                    + "<Disks>" + ids(disks) + "</Disks><SpareDisks>" + ids(spares || []) + "</SpareDisks>"
                    + "</PackageVD>";
        }

        function diskXml(id, status, arrayId) {
            return "<PD><ID>" + id + "</ID><Serial>S" + id + "</Serial><PDStatus>" + status
                    + "</PDStatus><Size>1000</Size><PackageVDID>" + (arrayId === undefined ? -1 : arrayId)
                    + "</PackageVDID></PD>";
        }

        function setScene(subDevice, arrays, disks) {
            TestBackend.setAdapters(subDevice < 0 ? [] : [TestBackend.adapterXml("SN-A", 0, subDevice)]);
            verify(AdapterListModel.fetchAll());
            setArrays(arrays);
            (disks || []).forEach(function (disk) {
                TestBackend.setSingle("PD", /<ID>(\d+)<\/ID>/.exec(disk)[1], disk);
            });
            TestBackend.setList("PD", "PDs", disks || []);
            PDListModel.fetchAll();
        }

        // The list and each array's own answer, which the array page reads.
        function setArrays(arrays) {
            arrays.forEach(function (array) {
                var id = /<ID>(\d+)<\/ID>/.exec(array)[1];
                TestBackend.setSingle("PackageVD", id, array);
                TestBackend.setSingle("VDDistribution", id, "<VDDistribution><ID>" + id + "</ID><Available>1</Available>"
                                      + "<Backup>1</Backup><Unused>0</Unused></VDDistribution>");
            });
            TestBackend.setList("PackageVD", "PackageVDs", arrays);
            PackageVDListModel.fetchAll();
        }

        function makeSidebar() {
            sidebar = createTemporaryObject(sidebarComponent, root, { "pageLoader": pageSlot });
            verify(sidebar);
            compare(root.sidebar, sidebar);
            return sidebar;
        }

        // Repeater delegates are visual children only: search the item tree.
        function item(name, from) {
            var node = from === undefined ? sidebar : from;
            if (node.objectName === name)
                return node;
            for (var i = 0; i < node.children.length; ++i) {
                var found = item(name, node.children[i]);
                if (found)
                    return found;
            }
            return null;
        }

        function managementShown() {
            var shown = [];
            for (var i = 0; i < 4; ++i)
                shown.push(item("sidebarManagementItem" + i).visible);
            return shown;
        }

        function initTestCase() {
            App.init();
        }

        function init() {
            TestBackend.reset();
            pageSlot.source = "";
            root.resetHarness();
        }

        function cleanup() {
            // Pages that do not exist yet leave the loader in error; the next test starts empty.
            pageSlot.source = "";
            sidebar = null;
        }

        function test_noAdapterShowsOverviewAndTwoManagementItems() {
            setScene(-1, [], []);
            makeSidebar();
            verify(item("sidebarOverviewButton").visible);
            verify(!item("sidebarArrayButton").visible);
            verify(!sidebar.arraysGroup.visible);
            verify(!sidebar.globalSparesGroup.visible);
            verify(!sidebar.availableDisksGroup.visible);
            verify(sidebar.managementGroup.expanded);
            compare(managementShown(), [false, true, false, true]);
            compare(sidebar.shownSource, "qrc:///qml/PageOverviewRescan.qml");
            verify(item("sidebarOverviewButton").selected);
        }

        function test_firmwareOutOfDateHidesGroups() {
            setScene(bay, [arrayXml(3, "Data", [0, 1])],
                     [diskXml(0, 2, 3), diskXml(1, 2, 3), diskXml(2, 1)]);
            makeSidebar();
            compare(sidebar.shownSource, "qrc:///qml/PageOverview.qml");
            verify(sidebar.arraysGroup.visible && sidebar.availableDisksGroup.visible);
            compare(managementShown(), [true, true, true, true]);

            sidebar.firmwareOutOfDate = true;
            verify(!sidebar.arraysGroup.visible);
            verify(!sidebar.globalSparesGroup.visible);
            verify(!sidebar.availableDisksGroup.visible);
            compare(managementShown(), [false, true, false, true]);
            compare(sidebar.shownSource, "qrc:///qml/PageOverviewFirmwareOutOfDate.qml");
        }

        function test_twoBayShowsTheArrayButton() {
            setScene(twoBay, [arrayXml(0, "Mirror &lt;b&gt;x&lt;/b&gt;", [0, 1])], [diskXml(0, 2, 0), diskXml(1, 2, 0)]);
            makeSidebar();
            var button = item("sidebarArrayButton");
            verify(button.visible);
            compare(button.caption, "Mirror <b>x</b>");
            verify(!item("sidebarOverviewButton").visible);
            verify(!sidebar.arraysGroup.visible);
            verify(!sidebar.availableDisksGroup.visible);
            compare(sidebar.shownSource, "qrc:///qml/PageOverview.qml");
            verify(button.selected);
            sidebar.openPageArray(0);
            verify(button.selected);
            sidebar.openPageUpdates();
            verify(!button.selected);
        }

        function test_arrayRowReclickDoesNotReload() {
            setScene(bay, [arrayXml(3, "First", [0]), arrayXml(5, "Second", [1])],
                     [diskXml(0, 2, 3), diskXml(1, 2, 5)]);
            makeSidebar();
            verify(!sidebar.arraysGroup.expanded);
            sidebar.openPageArray(1);
            verify(sidebar.arraysGroup.expanded);
            compare(sidebar.shownSource, "qrc:///qml/PageArray.qml");
            compare(sidebar.shownModelIndex, 1);
            var loads = sidebar.pageLoadCount;

            var row = item("sidebarArrayRow1");
            tryVerify(function () { return row.selected; }, 5000, "the page shows this array");
            verify(!item("sidebarArrayRow0").selected);
            Frames.waitFor(sidebar);
            mouseClick(row, 40, 15);
            compare(sidebar.pageLoadCount, loads, "the array shown is not loaded again");

            sidebar.openPageArray(1, true);
            compare(sidebar.pageLoadCount, loads + 1);
            mouseClick(item("sidebarArrayRow0"), 40, 15);
            compare(sidebar.pageLoadCount, loads + 2);
            compare(sidebar.shownModelIndex, 0);
        }

        function test_firstArraySwitchesTheEmptyOverview() {
            setScene(bay, [], [diskXml(0, 1), diskXml(1, 1)]);
            makeSidebar();
            compare(sidebar.shownSource, "qrc:///qml/PageOverviewEmpty.qml");
            setArrays([arrayXml(0, "New", [0, 1])]);
            compare(PackageVDListModel.count, 1);
            compare(sidebar.shownSource, "qrc:///qml/PageOverview.qml");

            // Any page: the array count brings the overview back.
            sidebar.openPageUpdates();
            setArrays([]);
            compare(sidebar.shownSource, "qrc:///qml/PageOverviewEmpty.qml");
        }

        function test_diskButtonsOpenTheDiskListRow() {
            // Disk list rows: 0 global spare 7, 1 spare 6, 2 assigned 0, 3 free 4, 4 global spare 8,
            // 5 offline member 9.
            setScene(bay, [arrayXml(3, "Data", [0, 9], [6])],
                     [diskXml(7, 5), diskXml(6, 65), diskXml(0, 2, 3), diskXml(4, 1), diskXml(8, 5),
                      diskXml(9, 8, 3)]);
            makeSidebar();
            compare(sidebar.globalSparesGroup.headerCaption, "GLOBAL SPARES");

            sidebar.availableDisksGroup.expanded = true;
            var free = item("sidebarFreeDisk4");
            compare(free.caption, "Disk 4");
            Frames.waitFor(sidebar);
            mouseClick(free);
            compare(sidebar.shownSource, "qrc:///qml/PageDisk.qml");
            compare(sidebar.shownModelIndex, 3);

            sidebar.globalSparesGroup.expanded = true;
            Frames.waitFor(sidebar);
            mouseClick(item("sidebarGlobalSpare8"));
            compare(sidebar.shownModelIndex, 4);

            sidebar.arraysGroup.expanded = true;
            var row = item("sidebarArrayRow0");
            row.expanded = true;
            Frames.waitFor(sidebar);
            compare(item("sidebarArrayDisk0").caption, "Disk 0");
            compare(item("sidebarArrayDisk6").caption, "Disk 6 (spare)");
            compare(item("sidebarArrayDisk9").caption, "Disk 9");
            mouseClick(item("sidebarArrayDisk6"));
            compare(sidebar.shownModelIndex, 1);
            mouseClick(item("sidebarArrayDisk0"));
            compare(sidebar.shownModelIndex, 2);
            tryVerify(function () { return item("sidebarArrayDisk0").selected; }, 5000);

            // A disk button that becomes selected expands its array row.
            row.expanded = false;
            sidebar.openPageFreeDisk(3);
            tryVerify(function () { return item("sidebarFreeDisk4").selected; }, 5000);
            verify(!row.expanded);
            sidebar.openPageAssignedDisk(1);
            tryVerify(function () { return row.expanded; }, 5000);

            setScene(bay, [arrayXml(3, "Data", [0])], [diskXml(0, 2, 3), diskXml(8, 5)]);
            compare(sidebar.globalSparesGroup.headerCaption, "GLOBAL SPARE");
        }

        function test_managementPages() {
            setScene(bay, [], []);
            makeSidebar();
            sidebar.managementGroup.expanded = false;
            mouseClick(item("sidebarManagementGroup"), 40, 10);
            verify(sidebar.managementGroup.expanded);
            Frames.waitFor(sidebar);
            mouseClick(item("sidebarManagementItem3"));
            compare(sidebar.shownSource, "qrc:///qml/PageUpdates.qml");
            verify(item("sidebarManagementItem3").selected);
            var loads = sidebar.pageLoadCount;
            sidebar.openPageUpdates();
            compare(sidebar.pageLoadCount, loads);
            sidebar.openPageUpdates(true);
            compare(sidebar.pageLoadCount, loads + 1);
            sidebar.openPageDeviceSettings();
            compare(sidebar.shownSource, "qrc:///qml/PageSettings.qml");
            sidebar.openPageNotification();
            compare(sidebar.shownSource, "qrc:///qml/PageNotifications.qml");
            sidebar.openPageApplicationSettings();
            compare(sidebar.shownSource, "qrc:///qml/PageApplicationSettings.qml");

            TestLog.clear();
            sidebar.openManagementPage(4);
            compare(sidebar.shownSource, "qrc:///qml/PageApplicationSettings.qml");
            UiLog.expect(sidebarCase, TestLog, "warning",
                         "Can't determine managementSidebarButtonComponent index and page loader source!");
        }

        function test_withoutPageSlotNothingHappens() {
            setScene(bay, [arrayXml(3, "Data", [0])], [diskXml(0, 2, 3)]);
            sidebar = createTemporaryObject(sidebarComponent, root);
            verify(sidebar);
            sidebar.openPageOverview();
            sidebar.openPageArray(0, true);
            sidebar.openPageFreeDisk(0, true);
            sidebar.openPageUpdates(true);
            compare(sidebar.pageLoadCount, 0);
            verify(!sidebar.arraysGroup.expanded);
            compare(pageSlot.source.toString(), "");
        }
    }

    TestCase {
        id: pageCase
        name: "ScrollablePage"
        when: windowShown

        Component {
            id: sizedPage
            ScrollablePage {
                property alias block: block
                bodyWidth: 400
                bodyHeight: 2000
                Rectangle {
                    id: block
                    width: 400
                    height: 2000
                    color: "steelblue"
                }
            }
        }

        function init() {
            root.resetHarness();
            root.sidebar = null;
        }

        function test_implicitSizeIsCappedByTheWindow() {
            var stub = { "width": 300 };
            root.sidebar = stub;
            var page = createTemporaryObject(sizedPage, pageHolder);
            // The main screen's header and status bar, and its body's 20-pixel margins above and
            // below; beside the sidebar its 2-pixel divider and the right margin.
            compare(page.implicitHeight, root.height - 70 - 40 - 20 - 20);
            compare(page.implicitWidth, 400);
            page.bodyWidth = 2000;
            compare(page.implicitWidth, root.width - 300 - 2 - 20);
            page.vScrollEnabled = false;
            compare(page.implicitHeight, 2000, "the content's own height");
        }

        function test_scrollBarsFollowTheBody() {
            var page = createTemporaryObject(sizedPage, pageHolder, { "width": 300, "height": 200 });
            verify(page.verticalScrollBar.visible);
            verify(page.horizontalScrollBar.visible);
            verify(page.verticalScrollBar.x >= page.flickable.x + page.flickable.width - 1,
                   "the bar lies beside the content");
            page.bodyWidth = 200;
            verify(!page.horizontalScrollBar.visible);
            page.vScrollEnabled = false;
            verify(!page.verticalScrollBar.visible);
            page.vScrollEnabled = true;
            page.interactive = false;
            verify(!page.verticalScrollBar.visible);
            compare(page.block.parent.parent, page, "the content lies in the page");
            page.interactive = true;
            compare(page.block.parent.parent, page.flickable.contentItem);
        }

        function test_emptyBodyIsReported() {
            TestLog.clear();
            var page = createTemporaryObject(pageComponent, pageHolder);
            verify(page);
            UiLog.expect(pageCase, TestLog, "warning",
                         "Flickable: bodyHeight property is less or equal 0. Can't determine child items height!");
            UiLog.expect(pageCase, TestLog, "warning",
                         "Flickable: bodyWidth property is less or equal 0. Can't determine child items width!");
        }
    }
}
