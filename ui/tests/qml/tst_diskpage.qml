import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0
import "qrc:/qml"
import "harness"
import "harness/UiLog.js" as UiLog

HarnessRoot {
    id: root

    // Records the sidebar calls the page makes after a spare or free command.
    QtObject {
        id: sidebarStub
        property real width: 200
        property var opened: []
        function openPageFreeDisk(index) { opened.push("free:" + index); }
        function openPageGlobalSpare(index) { opened.push("globalSpare:" + index); }
        function openPageAssignedDisk(index) { opened.push("assigned:" + index); }
    }

    Component {
        id: pageComponent
        PageDisk {
            x: 220
            y: 70
            width: 780
            height: 690
        }
    }

    TestCase {
        id: testCase
        name: "DiskPage"
        when: windowShown

        readonly property string serial: "SN-A"
        readonly property string features: "<SupportMediaPatrol>1</SupportMediaPatrol>"
                                            + "<SupportMigration>1</SupportMigration>"
                                            + "<SupportSpare>1</SupportSpare>"
        readonly property double oneTB: 976562500
        readonly property double fourTB: 3906250000

        function diskXml(id, status, size, arrayId, extra) {
            return "<PD><ID>" + id + "</ID><Serial>D" + id + "</Serial><PDStatus>" + status
                    + "</PDStatus><Size>" + size + "</Size><PackageVDID>" + arrayId
                    + "</PackageVDID>" + (extra === undefined ? features : extra) + "</PD>";
        }

        function arrayXml(id, disks) {
            var ids = disks.map(function (disk) { return "<ID>" + disk + "</ID>"; }).join("");
            return "<PackageVD><ID>" + id + "</ID><Name>Array " + id + "</Name><RAID>5</RAID>"
                    + "<Disks>" + ids + "</Disks><PDCount>" + disks.length + "</PDCount>"
                    + "<SupportAddSpareDrive>1</SupportAddSpareDrive>"
                    + "<SupportMigration>1</SupportMigration><VDBGAType>0</VDBGAType></PackageVD>";
        }

        // disks: [{id, xml}]; arrays: element texts.
        function setLists(disks, arrays) {
            TestBackend.setList("PD", "PDs", disks.map(function (disk) { return disk.xml; }));
            for (var i = 0; i < disks.length; ++i)
                TestBackend.setSingle("PD", String(disks[i].id), disks[i].xml);
            TestBackend.setList("PackageVD", "PackageVDs", arrays);
            PackageVDListModel.fetchAll();
            PDListModel.fetchAll();
            compare(PDListModel.count, disks.length);
            compare(PackageVDListModel.count, arrays.length);
        }

        function disk(id, status, size, arrayId, extra) {
            return { "id": id, "xml": diskXml(id, status, size, arrayId, extra) };
        }

        // Disks 0 and 1 in array 0 (1 TB), disks 3 and 4 in array 1 (4 TB), and disk 2 as given.
        function twoArrays(third) {
            setLists([disk(0, 2, oneTB, 0), disk(1, 2, oneTB, 0), third, disk(3, 2, fourTB, 1),
                      disk(4, 2, fourTB, 1)],
                     [arrayXml(0, [0, 1]), arrayXml(1, [3, 4])]);
        }

        function openPage(modelIndex) {
            var page = createTemporaryObject(pageComponent, root, { "modelIndex": modelIndex });
            verify(page);
            Frames.waitFor(page);
            return page;
        }

        function sent(root) {
            return TestBackend.callLog().filter(function (entry) {
                return entry.indexOf("sendCommand(<" + root) >= 0;
            });
        }

        function initTestCase() {
            App.init();
            root.sidebar = sidebarStub;
        }

        function init() {
            TestBackend.reset();
            var adapter = TestBackend.adapterXml(serial, 0, EnumTypes.SubDevice_Nolva_8tarn);
            TestBackend.setAdapters([adapter]);
            TestBackend.setSingle("Adapter", serial, adapter);
            verify(AdapterListModel.fetchAll());
            root.resetHarness();
            sidebarStub.opened = [];
        }

        function test_title_data() {
            return [
                { "tag": "free", "status": 1, "title": "Disk 2" },
                { "tag": "global spare", "status": 5, "title": "Disk 2 (Global spare)" },
                { "tag": "dedicated spare", "status": 65, "title": "Disk 2 (spare)" },
                { "tag": "global spare in an array", "status": 6, "title": "Disk 2" },
                { "tag": "in an array", "status": 2, "title": "Disk 2" }
            ];
        }

        function test_title(data) {
            twoArrays(disk(2, data.status, oneTB, -1));
            var page = openPage(2);
            compare(PDListModel.currentItem.id, 2);
            compare(findChild(page, "pageDiskTitle").text, data.title);
        }

        // A free disk with one array: "Add spare" needs no choice and makes the disk a dedicated
        // spare of that array; there is no global-spare entry.
        function test_freeDiskWithOneArrayBecomesItsSpare() {
            setLists([disk(0, 2, oneTB, 0), disk(1, 2, oneTB, 0), disk(2, 1, oneTB, -1)],
                     [arrayXml(0, [0, 1])]);
            var page = openPage(2);
            var radio = findChild(page, "pageDiskRadio_addSpare");
            verify(radio.enabled);
            mouseClick(radio);
            compare(page.selectedAction, "addSpare");
            compare(page.spareEntries.map(function (entry) { return entry.name; }).join(","), "Array 0");
            compare(page.spareChoice, 0);
            verify(!page.addSpareChoiceShown);
            var apply = findChild(page, "pageDiskApply");
            verify(apply.visible && apply.enabled);
            TestBackend.clearCallLog();
            mouseClick(apply);
            var commands = sent("PackageVDDSpare");
            compare(commands.length, 1, TestBackend.callLog().join("\n"));
            verify(commands[0].indexOf("<PackageVDID>0</PackageVDID>") >= 0, commands[0]);
            compare(sent("SparePD").length, 0);
            compare(sidebarStub.opened.join(","), "assigned:2");
            compare(page.selectedAction, "");
            verify(!radio.checked);
        }

        // Two arrays: the drop-down lists the arrays the disk is large enough for, then
        // "Global spare"; nothing applies until a choice is made.
        function test_freeDiskWithTwoArraysChoosesGlobalSpare() {
            twoArrays(disk(2, 1, oneTB, -1));
            var page = openPage(2);
            mouseClick(findChild(page, "pageDiskRadio_addSpare"));
            compare(page.spareEntries.map(function (entry) { return entry.name; }).join(","),
                    "Array 0,Global spare");
            compare(page.availableArrayCount, 1);
            compare(page.spareChoice, -1);
            var choice = findChild(page, "pageDiskSpareChoice");
            verify(choice && choice.visible);
            compare(choice.staticText, "please choose");
            verify(!findChild(page, "pageDiskApply").enabled);

            choice.activated(1);
            compare(choice.staticText, "Global spare");
            verify(findChild(page, "pageDiskApply").enabled);
            TestBackend.clearCallLog();
            mouseClick(findChild(page, "pageDiskApply"));
            compare(sent("SparePD").length, 1, TestBackend.callLog().join("\n"));
            compare(sent("PackageVDDSpare").length, 0);
            compare(sidebarStub.opened.join(","), "globalSpare:2");
        }

        // No array the disk fits: "Add spare" is disabled, although a global spare would do.
        function test_noArrayAvailableDisablesAddSpare() {
            setLists([disk(0, 2, fourTB, 0), disk(1, 2, fourTB, 0), disk(2, 1, oneTB, -1),
                      disk(3, 2, fourTB, 1), disk(4, 2, fourTB, 1)],
                     [arrayXml(0, [0, 1]), arrayXml(1, [3, 4])]);
            var page = openPage(2);
            compare(page.availableArrayCount, 0);
            verify(page.spareEntries.some(function (entry) { return entry.global; }));
            verify(!findChild(page, "pageDiskRadio_addSpare").enabled);
            verify(findChild(page, "pageDiskRadio_addToArray").enabled);
        }

        // A disk of an array: no radio buttons and no Apply; "Check disk" sends at once, and a
        // refused check opens the warning.
        function test_diskOfAnArrayChecksAtOnce_data() {
            return [ { "tag": "accepted", "code": 0, "warnings": 0 },
                     { "tag": "refused", "code": 7, "warnings": 1 } ];
        }

        function test_diskOfAnArrayChecksAtOnce(data) {
            twoArrays(disk(2, 1, oneTB, -1));
            var page = openPage(0);
            verify(!findChild(page, "pageDiskApply").visible);
            verify(!findChild(page, "pageDiskRadio_mediaPatrol"));
            var check = findChild(page, "pageDiskCheckDisk");
            verify(check.visible && check.enabled);
            TestBackend.setCommandCode(data.code);
            TestBackend.clearCallLog();
            TestLog.clear();
            mouseClick(check);
            UiLog.expect(testCase, TestLog, "warning", "MediaPatrolPD will be started!");
            compare(sent("MediaPatrolPD").length, 1, TestBackend.callLog().join("\n"));
            var warnings = root.callsNamed("showWizard").filter(function (call) {
                return call.args[0] === page.unableToPerformDiskCheckWarningUrl;
            });
            compare(warnings.length, data.warnings);
            compare(page.state, "ready");
        }

        function test_nothingSupportedOpensOnDetails() {
            setLists([disk(0, 1, oneTB, -1, "<Model>&lt;b&gt;M&lt;/b&gt;</Model>")], []);
            var page = openPage(0);
            var tabs = findChild(page, "pageDiskTabs");
            compare(tabs.currentIndex, 1);
            verify(!tabs.getTab(0).enabled);
            compare(findChild(page, "pdDetails_id_value").text, "0");
            var model = findChild(page, "pdDetails_model_value");
            compare(model.text, "<b>M</b>");
            compare(model.textFormat, Text.PlainText);
            verify(!findChild(page, "pdDetails_currentSpeed_label"));
        }

        // A global spare joins the only array through the confirmation, whose callback migrates
        // the array onto its disks and this one.
        function test_globalSpareAddToArrayAsksFirst() {
            setLists([disk(0, 2, oneTB, 0), disk(1, 2, oneTB, 0), disk(2, 5, oneTB, -1)],
                     [arrayXml(0, [0, 1])]);
            var page = openPage(2);
            mouseClick(findChild(page, "pageDiskRadio_addToArray"));
            compare(page.arrayChoice, 0);
            verify(!page.addToArrayChoiceShown);
            TestBackend.clearCallLog();
            mouseClick(findChild(page, "pageDiskApply"));
            compare(sent("MigratePackageVD").length, 0);
            var call = root.lastCall("showWizard");
            compare(call.args[0], page.addGlobalSpareToArrayWizardUrl);
            compare(call.args[1].modelIndex, 2);
            TestLog.clear();
            call.args[1].callback();
            UiLog.expect(testCase, TestLog, "warning",
                         "MigratePackageVD command will be started with next params: 5 0 [0,1,2]");
            var commands = sent("MigratePackageVD");
            compare(commands.length, 1, TestBackend.callLog().join("\n"));
            verify(commands[0].indexOf("<Disks><ID>0</ID><ID>1</ID><ID>2</ID></Disks>") >= 0,
                   commands[0]);
        }

        function test_removeSpareAsksFirstThenFrees() {
            setLists([disk(0, 2, oneTB, 0), disk(1, 2, oneTB, 0), disk(2, 65, oneTB, 0)],
                     [arrayXml(0, [0, 1])]);
            var page = openPage(2);
            mouseClick(findChild(page, "pageDiskRadio_removeSpare"));
            TestBackend.clearCallLog();
            mouseClick(findChild(page, "pageDiskApply"));
            compare(sent("FreePD").length, 0);
            var call = root.lastCall("showWizard");
            compare(call.args[0], page.removeDiskAsSpareWizardUrl);
            compare(call.args[1].modelIndex, 2);
            call.args[1].callback();
            compare(sent("FreePD").length, 1, TestBackend.callLog().join("\n"));
            compare(sidebarStub.opened.join(","), "free:2");
        }

        // A refused spare or free command logs its warning and leaves the page where it is.
        function test_refusedCommandsLogAndStay_data() {
            return [
                { "tag": "dedicated spare", "status": 1, "action": "pageDiskRadio_addSpare",
                  "started": "PackageVDDSpare: command will be started!",
                  "failed": "PackageVDDSpare: Warning!!!" },
                { "tag": "free", "status": 65, "action": "pageDiskRadio_removeSpare",
                  "started": "FreePD: command will be started!", "failed": "FreePD: Warning!!!" }
            ];
        }

        function test_refusedCommandsLogAndStay(data) {
            setLists([disk(0, 2, oneTB, 0), disk(1, 2, oneTB, 0), disk(2, data.status, oneTB, 0)],
                     [arrayXml(0, [0, 1])]);
            var page = openPage(2);
            mouseClick(findChild(page, data.action));
            TestBackend.setCommandCode(7);
            TestLog.clear();
            mouseClick(findChild(page, "pageDiskApply"));
            var wizard = root.lastCall("showWizard");
            if (wizard)
                wizard.args[1].callback();
            UiLog.expect(testCase, TestLog, "warning", data.started);
            UiLog.expect(testCase, TestLog, "warning", data.failed);
            compare(sidebarStub.opened.length, 0);
            compare(page.state, "ready");
        }
    }
}
