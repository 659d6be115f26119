import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0
import "qrc:/qml"
import "qrc:/qml/Controls"
import "../qml/harness"

// Screenshots of the status controls (bell drop-down, task view, status bar states) and of the
// app settings and updates pages, the pages in a frame the size of the main screen's page slot.
HarnessRoot {
    id: root

    Rectangle {
        id: stage
        width: 780
        height: 690
        color: "white"
    }

    // Stands in for the background-task list: rows and status counts.
    ListModel {
        id: tasks
        property int readyStatusCount: 1
        property int runningStatusCount: 1
        property int pausedStatusCount: 0
        property int autoPausedStatusCount: 1
        property int abortedStatusCount: 1
        property int failedStatusCount: 1
        function pause(row) { return true; }
        function restart(row) { return true; }
        function resume(row) { return true; }
        function abort(row) { return true; }
        function remove(row) { return true; }
    }

    Component { id: appSettingsComponent; PageApplicationSettings { anchors.fill: parent } }
    Component { id: updatesComponent; PageUpdates { anchors.fill: parent } }
    Component { id: statusBarComponent; StatusBar { x: 0; y: 0; width: 780; height: 40 } }
    Component {
        id: bellComponent
        Rectangle {
            property alias bell: bellItem
            width: 1024
            height: 70
            color: "white"
            BellNotificationsPopup { id: bellItem; x: 960; y: 23 }
        }
    }

    TestCase {
        name: "StatusPages"
        when: windowShown

        property var shown: null
        property int eventIndex: 5000
        readonly property int bay8: EnumTypes.SubDevice_Nolva_8tarn

        function initTestCase() {
            verify(TestFiles.outputFolder !== "", "NOLVA_TEST_OUTPUT_DIR names the screenshot folder");
            verify(TestFiles.makeFolder(TestFiles.outputFolder));
            App.init();
            verify(UpdateServer.attach(ActualVersionHelper));
        }

        function init() {
            TestBackend.reset();
            verify(AdapterListModel.fetchAll());
            root.resetHarness();
        }

        function cleanup() {
            if (shown)
                shown.destroy();
            shown = null;
            root.resetHarness();
        }

        function selectAdapter(extra) {
            TestBackend.setAdapters([TestBackend.adapterXml("SN-S", 0, bay8, extra)]);
            verify(AdapterListModel.fetchAll());
            tryVerify(function () { return AdapterListModel.currentItem !== null; });
            NotificationReceiver.fetchAllEvents();
            wait(20);
        }

        function show(component, parentItem) {
            shown = component.createObject(parentItem || stage);
            verify(shown !== null);
            Frames.waitFor(parentItem || stage);
            return shown;
        }

        function shoot(item, name) {
            Frames.waitFor(item);
            var image = grabImage(item);
            var path = TestFiles.outputFolder + "/" + name + ".png";
            image.save(path);
            verify(TestFiles.fileSize(path) > 0, path);
        }

        function manifest(version) {
            return JSON.stringify({
                "RAIDManagerLinux": version,
                "RAIDManagerLinkLinux": UpdateServer.url("/installer"),
                "RAIDManagerMD5Linux": "00",
                "Adapters": [{ "SubDevice": bay8, "RAIDFirmware": version,
                               "RAIDFirmwareLink": UpdateServer.url("/raid-firmware"),
                               "RAIDFirmwareMD5": "00", "SystemFirmware": version,
                               "SystemFirmwareLinkLinux": UpdateServer.url("/system-firmware"),
                               "SystemFirmwareMD5Linux": "00" }]
            });
        }

        function check() {
            ActualVersionHelper.checkNow();
            tryCompare(ActualVersionHelper, "checkingNow", false, 10000);
        }

        readonly property string firmwareAdapter: "<AdapterLinkType>1</AdapterLinkType>"
                                                  + "<SupportRAIDFirmwareUpdate>1</SupportRAIDFirmwareUpdate>"
                                                  + "<SupportNXPFirmwareUpdate>1</SupportNXPFirmwareUpdate>"
                                                  + "<Firmware>2.0.3.1057</Firmware><NXPVersion>3.0</NXPVersion>"

        function test_pageApplicationSettings() {
            show(appSettingsComponent);
            compare(findChild(shown, "pageHeaderTitle").text, "App Settings");
            shoot(stage, "PageApplicationSettings");
        }

        function test_pageUpdates() {
            show(updatesComponent);
            verify(!shown.systemFirmwareItem.visible);
            shoot(stage, "PageUpdates-noAdapter");
            shown.destroy();

            selectAdapter(firmwareAdapter);
            show(updatesComponent);
            UpdateServer.serveManifest(manifest("99.0.0.0"));
            check();
            compare(shown.raidFirmwareItem.state, "updateAvailable");
            shoot(stage, "PageUpdates-updateAvailable");

            UpdateServer.serveManifest(manifest("0.0.0.1"), 500);
            ActualVersionHelper.checkNow();
            compare(shown.raidFirmwareItem.state, "checking");
            shoot(stage, "PageUpdates-checking");
            tryCompare(ActualVersionHelper, "checkingNow", false, 10000);
            compare(shown.raidFirmwareItem.state, "upToDate");
            shoot(stage, "PageUpdates-upToDate");

            UpdateServer.failManifest(500);
            check();
            compare(shown.raidFirmwareItem.state, "serverIsUnreachable");
            shoot(stage, "PageUpdates-serverIsUnreachable");
        }

        function test_statusBar() {
            show(statusBarComponent);
            compare(findChild(shown, "statusBarLinkType").text, "No connection");
            shoot(shown, "StatusBar-noConnection");
            shown.destroy();

            selectAdapter("<AdapterLinkType>1</AdapterLinkType>");
            show(statusBarComponent);
            shown.taskModel = tasks;
            tasks.clear();
            tasks.append({ description: "Rebuild [Data]", percentage: 40, supportBGAControl: true,
                           supportRetry: true, supportAbort: false, supportBGAPercentage: true,
                           running: true, paused: false, aborted: false, failed: false,
                           autoPaused: false, ready: false });
            var states = [["ok", null], ["warning", 1], ["serious", 2]];
            for (var i = 0; i < states.length; ++i) {
                if (states[i][1] !== null)
                    shown.applyEvent({ "evtClass": EnumTypes.EvtClass_OEM, "code": states[i][1] });
                compare(shown.state, states[i][0]);
                shoot(shown, "StatusBar-" + states[i][0]);
            }
        }

        function test_taskView() {
            selectAdapter("<AdapterLinkType>1</AdapterLinkType>");
            show(statusBarComponent, root);
            shown.y = root.height - 40;
            shown.width = root.width;
            shown.taskModel = tasks;
            tasks.clear();
            var rows = [
                { description: "Rebuild [Data]", percentage: 40, running: true, supportAbort: false },
                { description: "Consistency check [Media]", percentage: 100, ready: true },
                { description: "Initialization [Backup]", percentage: 12, autoPaused: true },
                { description: "Migration [Archive]", percentage: 70, aborted: true },
                { description: "Media patrol [HDD 3]", percentage: 5, failed: true }
            ];
            for (var i = 0; i < rows.length; ++i) {
                var row = { supportBGAControl: true, supportRetry: true, supportAbort: true,
                            supportBGAPercentage: true, running: false, paused: false,
                            aborted: false, failed: false, autoPaused: false, ready: false };
                for (var key in rows[i])
                    row[key] = rows[i][key];
                tasks.append(row);
            }
            shown.progressBar.taskView.slideDuration = 0;
            mouseClick(findChild(shown, "jobShowMore"));
            tryVerify(function () { return findChild(root.popupLoader.item, "taskViewPanel") !== null; });
            var panel = findChild(root.popupLoader.item, "taskViewPanel");
            tryVerify(function () { return panel.y === root.popupLoader.height - panel.height; });
            shoot(root, "TaskView");
        }

        function test_bellNotificationsPopup() {
            selectAdapter("<AdapterLinkType>1</AdapterLinkType>");
            var events = "";
            var kinds = [[1, 0, 2], [2, 0, 3], [15, 2, 6], [1, 75, 2], [2, 22, 2]];
            for (var i = 0; i < kinds.length; ++i) {
                eventIndex += 1;
                events += "<Event><AdapterID>0</AdapterID><Serial>SN-S</Serial><Code>" + kinds[i][1]
                        + "</Code><DeviceID>1</DeviceID><Class>" + kinds[i][0] + "</Class><Severity>"
                        + kinds[i][2] + "</Severity><Index>" + eventIndex + "</Index><TimeStamp>"
                        + (Math.floor(Date.now() / 1000) - 3600 * i) + "</TimeStamp></Event>";
            }
            show(bellComponent, root);
            // The adapter's own plug-in events are not the ones this picture counts.
            root.newEventsCounter.reset();
            TestBackend.setEvents("<Events>" + events + "</Events>");
            verify(NotificationReceiver.fetchAllEvents());
            TestBackend.setEvents("");
            tryCompare(shown.bell, "newEventsCount", kinds.length);
            shoot(shown, "BellNotificationsPopup-badge");
            mouseClick(findChild(shown.bell, "bellButton"));
            tryCompare(shown.bell.dropDown.internalView, "opacity", 1);
            shoot(root, "BellNotificationsPopup");
        }
    }
}
