import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import Telemetry 2.9 as Telemetry
import NolvaTest 1.0
import "qrc:/qml"
import "qrc:/qml/Styles"
import "../qml/harness"
import "../qml/ArrayFixtures.js" as Fixtures

// Screenshots of the screens: the main screen with its overview page, the sign-in screen and its
// dialog, and the sidebar in its states.
HarnessRoot {
    id: root

    Rectangle {
        id: stage
        anchors.fill: parent
        color: "white"
    }

    Rectangle {
        id: sidebarStage
        visible: false
        width: 260
        height: 690
        color: "white"
    }

    Loader {
        id: pageSlot
        visible: false
        x: 270
        width: 10
        height: 10
    }

    Component { id: indexComponent; ScreenIndex { anchors.fill: parent } }
    Component { id: loginComponent; ScreenLogin { anchors.fill: parent } }
    Component { id: sidebarComponent; Sidebar { anchors.fill: parent } }

    SettingsManager {
        id: settings
    }

    TestCase {
        name: "Screens"
        when: windowShown

        property var shown: null
        readonly property int bay8: EnumTypes.SubDevice_Nolva_8tarn

        function initTestCase() {
            verify(TestFiles.outputFolder !== "", "NOLVA_TEST_OUTPUT_DIR names the screenshot folder");
            verify(TestFiles.makeFolder(TestFiles.outputFolder));
            settings.dataUsePoliciesAccepted = true;
            if (Telemetry.Manager)
                Telemetry.Manager.telemetryWizardAccepted = true;
            App.init();
        }

        function cleanup() {
            if (shown)
                shown.destroy();
            shown = null;
            pageSlot.source = "";
            sidebarStage.visible = false;
            root.resetHarness();
            root.sidebar = null;
            root.width = 1024;
            root.height = 800;
            EventListModel.clearAll(Fixtures.serial);
            TestBackend.reset();
            AdapterListModel.fetchAll();
        }

        function load(adapters, arrays, disks) {
            Fixtures.script(TestBackend, adapters, arrays, disks, []);
            verify(AdapterListModel.fetchAll());
            PackageVDListModel.fetchAll();
            PDListModel.fetchAll();
        }

        function arraysScene(subDevice) {
            load([{ "subDevice": subDevice, "linkType": 1 }],
                 [{ "id": 0, "name": "Projects", "raid": 5, "status": 15, "disks": [1, 2, 3], "spares": [4] },
                  { "id": 1, "name": "Backup", "raid": 1, "status": 15, "disks": [5, 6] }],
                 [{ "id": 1, "status": 2, "packageVDID": 0 }, { "id": 2, "status": 2, "packageVDID": 0 },
                  { "id": 3, "status": 2, "packageVDID": 0 }, { "id": 4, "status": 65 },
                  { "id": 5, "status": 2, "packageVDID": 1 }, { "id": 6, "status": 2, "packageVDID": 1 },
                  { "id": 7, "status": 5 }, { "id": 8, "status": 1 }]);
        }

        function show(component, parentItem) {
            shown = component.createObject(parentItem);
            verify(shown !== null);
            Frames.waitFor(parentItem);
            return shown;
        }

        function shoot(item, name) {
            wait(600); // group fades and row fades
            Frames.waitFor(item);
            var image = grabImage(item);
            var path = TestFiles.outputFolder + "/" + name + ".png";
            image.save(path);
            verify(TestFiles.fileSize(path) > 0, path);
        }

        function test_screenIndex() {
            arraysScene(bay8);
            var screen = show(indexComponent, stage);
            compare(root.sidebar, screen.sidebarItem);
            compare(String(screen.pageLoader.source), "qrc:///qml/PageOverview.qml");
            shoot(root, "ScreenIndex");
        }

        // Thirty events of the adapter, one a minute, through the event poller.
        function deliverEvents(count) {
            var events = "";
            for (var i = 0; i < count; ++i)
                events += "<Event><AdapterID>0</AdapterID><Serial>" + Fixtures.serial + "</Serial>"
                        + "<Code>0</Code><DeviceID>0</DeviceID><Class>0</Class><Severity>1</Severity>"
                        + "<TimeStamp>" + (1700000000 + 60 * i) + "</TimeStamp></Event>";
            TestBackend.setEvents("<Events>" + events + "</Events>");
            verify(NotificationReceiver.fetchAllEvents());
            TestBackend.setEvents("");
        }

        // At the window's default size and a little above it, the notifications list leaves its
        // paginator whole inside the page slot, above the status bar.
        function test_notificationsPaginatorFitsTheWindow_data() {
            return [
                { tag: "1024x800", width: 1024, height: 800 },
                { tag: "1100x850", width: 1100, height: 850 }
            ];
        }

        function test_notificationsPaginatorFitsTheWindow(data) {
            arraysScene(bay8);
            EventListModel.clearAll(Fixtures.serial);
            deliverEvents(30);
            root.width = data.width;
            root.height = data.height;
            var screen = show(indexComponent, stage);
            root.sidebar.openPageNotification();
            tryCompare(screen.pageLoader, "source", "qrc:///qml/PageNotifications.qml");
            var page = screen.pageLoader.item;
            tryCompare(page.eventsModel, "count", 30);
            var paginator = page.paginator;
            tryVerify(function () { return paginator.visible; });
            shoot(root, "ScreenIndex-notifications-" + data.tag);
            var box = paginator.mapToItem(root, 0, 0, paginator.width, paginator.height);
            var slot = screen.pageLoader.mapToItem(root, 0, 0, screen.pageLoader.width,
                                                   screen.pageLoader.height);
            verify(box.x >= 0 && box.x + box.width <= root.width, "paginator x " + box.x);
            verify(box.y >= slot.y && box.y + box.height <= slot.y + slot.height,
                   "paginator " + box.y + " to " + (box.y + box.height) + ", page slot ends at "
                   + (slot.y + slot.height));
            verify(slot.y + slot.height <= root.height - AppStyle.screenStatusBarHeight);
        }

        function test_screenLogin() {
            load([{ "subDevice": bay8 }], [], []);
            show(loginComponent, stage);
            shoot(root, "ScreenLogin");
            root.showWizard("qrc:///qml/Wizards/LoginWizard.qml");
            verify(root.wizardLoader.item);
            shoot(root, "LoginWizard");
        }

        function test_sidebarStates() {
            sidebarStage.visible = true;
            load([], [], []);
            var sidebar = show(sidebarComponent, sidebarStage);
            sidebar.pageLoader = pageSlot;
            sidebar.openPageOverview();
            shoot(sidebarStage, "Sidebar-noAdapter");
            shown.destroy();

            arraysScene(bay8);
            sidebar = show(sidebarComponent, sidebarStage);
            sidebar.pageLoader = pageSlot;
            sidebar.openPageOverview();
            sidebar.arraysGroup.expanded = true;
            sidebar.globalSparesGroup.expanded = true;
            sidebar.availableDisksGroup.expanded = true;
            findChild(sidebar, "sidebarArrayRow0").expanded = true;
            shoot(sidebarStage, "Sidebar-arrays");
            sidebar.firmwareOutOfDate = true;
            shoot(sidebarStage, "Sidebar-firmwareOutOfDate");
            shown.destroy();

            arraysScene(EnumTypes.SubDevice_Nolva_Korvel);
            sidebar = show(sidebarComponent, sidebarStage);
            sidebar.pageLoader = pageSlot;
            sidebar.openPageOverview();
            sidebar.openPageUpdates();
            shoot(sidebarStage, "Sidebar-twoBay");
        }
    }
}
