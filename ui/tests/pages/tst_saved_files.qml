import QtQuick 2.15
import QtTest 1.2
import Qt.labs.platform 1.1 as Platform
import com.nolva 2.9
import NolvaTest 1.0
import "qrc:/qml"
import "../qml/harness"

// The files the pages save through the program's own save dialog: a name typed without an
// extension gets the extension of the dialog's first filter, so the restore dialog's default
// filter lists the settings backup. The dialogs are saved as PNGs beside the pages'.
HarnessRoot {
    id: root

    // Stands in for the main screen's alarm-status object.
    QtObject {
        id: alarmHelperStub
        property bool buzzerRingingNow: false
        function muteAlarm() {}
    }
    property var adapterBuzzerRingStatusDetectionHelper: alarmHelperStub

    Rectangle {
        id: stage
        x: 220
        y: 70
        width: 780
        height: 690
        color: "white"
    }

    Component { id: settingsComponent; PageSettings { anchors.fill: parent; applyDelay: 20 } }
    Component { id: notificationsComponent; PageNotifications { anchors.fill: parent } }

    SettingsManager {
        id: settings
    }

    TestCase {
        name: "SavedFiles"
        when: windowShown

        readonly property string serial: "SN-FILES"
        property string folder: ""

        function initTestCase() {
            verify(TestFiles.outputFolder !== "", "NOLVA_TEST_OUTPUT_DIR names the screenshot folder");
            verify(TestFiles.makeFolder(TestFiles.outputFolder));
            App.init();
            folder = Platform.StandardPaths.writableLocation(Platform.StandardPaths.AppDataLocation)
                    .toString().replace("file://", "") + "/saved";
            verify(TestFiles.makeFolder(folder));
            settings.restoreAdapterConfigEnabled = true;
            var xml = TestBackend.adapterXml(serial, 0, EnumTypes.SubDevice_Nolva_8tarn,
                                             "<SupportPerformanceControl>1</SupportPerformanceControl>"
                                             + "<InitSpeed>100</InitSpeed><SyncSpeed>100</SyncSpeed>"
                                             + "<RebuildSpeed>100</RebuildSpeed><MigrateSpeed>100</MigrateSpeed>"
                                             + "<DiskCheckSpeed>100</DiskCheckSpeed><Alias>Office</Alias>");
            TestBackend.setAdapters([xml]);
            TestBackend.setSingle("Adapter", serial, xml);
            verify(AdapterListModel.fetchAll());
            AdapterListModel.extendCurrentItem();
        }

        function cleanup() {
            root.resetHarness();
        }

        function shootDialog(name) {
            var path = TestFiles.outputFolder + "/" + name + ".png";
            verify(TestDialogs.grabFileDialog(path), "grabbed " + path);
            verify(TestFiles.fileSize(path) > 0, path);
        }

        function waitForDialog() {
            tryVerify(function () { return TestDialogs.fileDialogShown(); }, 5000, "the file dialog shows");
        }

        function test_settingsBackupGetsCfg() {
            var page = createTemporaryObject(settingsComponent, stage);
            verify(page);
            Frames.waitFor(stage);
            verify(TestFiles.removeFile(folder + "/office.cfg"));
            mouseClick(findChild(page, "settingsSaveToFile"));
            waitForDialog();
            verify(TestDialogs.answerFileDialog(folder, "office"));
            tryCompare(page.configLoader, "status", Loader.Null);
            verify(TestFiles.fileSize(folder + "/office.cfg") > 0, "office.cfg written");
            compare(TestFiles.fileSize(folder + "/office"), -1);
            tryCompare(page, "locked", false);

            // The restore dialog opens on its "*.cfg" filter and lists the backup.
            mouseClick(findChild(page, "settingsRestore"));
            waitForDialog();
            verify(TestDialogs.showFolder(folder));
            tryVerify(function () { return TestDialogs.listedFiles().indexOf("office.cfg") >= 0; }, 5000,
                      "the backup is listed: " + TestDialogs.listedFiles());
            shootDialog("PageSettings-restoreDialog");
            verify(TestDialogs.cancelFileDialog());
            tryCompare(page.configLoader, "status", Loader.Null);
        }

        function test_eventLogGetsLog() {
            var page = createTemporaryObject(notificationsComponent, stage);
            verify(page);
            Frames.waitFor(stage);
            verify(TestFiles.removeFile(folder + "/events.log"));
            var download = findChild(page, "pageHeaderLeftButton");
            mouseClick(download);
            waitForDialog();
            verify(TestDialogs.answerFileDialog(folder, "events"));
            tryVerify(function () { return TestFiles.fileSize(folder + "/events.log") >= 0; }, 5000,
                      "events.log written");
            compare(TestFiles.fileSize(folder + "/events"), -1);

            // The next download lists it under the dialog's "*.log" filter.
            mouseClick(download);
            waitForDialog();
            verify(TestDialogs.showFolder(folder));
            tryVerify(function () { return TestDialogs.listedFiles().indexOf("events.log") >= 0; }, 5000,
                      "the log is listed: " + TestDialogs.listedFiles());
            shootDialog("PageNotifications-saveDialog");
            verify(TestDialogs.cancelFileDialog());
        }
    }
}
