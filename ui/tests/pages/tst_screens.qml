import QtQuick 2.15
import QtTest 1.2
import QtQuick.Window 2.15
import com.nolva 2.9
import Telemetry 2.9 as Telemetry
import NolvaTest 1.0
import "qrc:/qml"
import "qrc:/qml/Styles"
import "../qml/harness"
import "../qml/ArrayFixtures.js" as Fixtures
import "../qml/harness/Polish.js" as Polish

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
        id: testCase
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

        // The feedback bars on show, each with its rectangle in the screen.
        function shownToasts(screen) {
            var repeater = findChild(screen.feedbackNotification, "feedbackBars");
            var shownBars = [];
            for (var i = 0; i < repeater.count; ++i) {
                var bar = repeater.itemAt(i);
                if (bar.visible)
                    shownBars.push(bar.mapToItem(screen, 0, 0, bar.width, bar.height));
            }
            return shownBars;
        }

        // Toasts raised while a task runs stay in the header band, between the device menu and the
        // help button, off the page's controls: the language drop-down and the array page's tabs
        // take their clicks while four toasts are up.
        function test_toastsLeaveThePageControls() {
            load([{ "subDevice": bay8 }],
                 [{ "id": 0, "name": "Projects", "raid": 1, "status": 15, "disks": [1, 2], "bga": 1,
                    "percent": 40 }],
                 [{ "id": 1, "status": 2, "packageVDID": 0 }, { "id": 2, "status": 2, "packageVDID": 0 }]);
            var screen = show(indexComponent, stage);
            var feedback = screen.feedbackNotification;
            feedback.iventLifeTime = 600000;
            feedback.showNotification = true;
            deliverEvents(4);
            tryCompare(feedback.entries, "count", 4);
            Polish.waitFor(testCase, screen);

            var toasts = shownToasts(screen);
            verify(toasts.length > 0, "a toast shows");
            var menu = findChild(screen, "deviceMenu");
            var menuBox = menu.mapToItem(screen, 0, 0, menu.width, menu.height);
            var help = findChild(screen, "helpButton");
            var helpBox = help.mapToItem(screen, 0, 0, help.width, help.height);
            for (var i = 0; i < toasts.length; ++i) {
                var box = toasts[i];
                verify(box.y >= 0 && box.y + box.height <= AppStyle.screenHeaderHeight,
                       "toast " + i + " from " + box.y + " to " + (box.y + box.height) + " in the header");
                verify(box.x >= menuBox.x + menuBox.width && box.x + box.width <= helpBox.x,
                       "toast " + i + " from x " + box.x + " to " + (box.x + box.width) + " between the menu ("
                       + (menuBox.x + menuBox.width) + ") and the help button (" + helpBox.x + ")");
            }
            shoot(root, "ScreenIndex-toasts");

            root.sidebar.openPageApplicationSettings();
            tryCompare(screen.pageLoader, "source", "qrc:///qml/PageApplicationSettings.qml");
            var combo = findChild(screen.pageLoader.item, "languageComboBox");
            Polish.waitFor(testCase, screen);
            mouseClick(combo);
            tryCompare(combo.dropDown, "showing", true);
            compare(String(screen.pageLoader.source), "qrc:///qml/PageApplicationSettings.qml",
                    "the click was the drop-down's");
            shoot(root, "PageApplicationSettings-toasts");
            combo.dropDown.close();

            root.sidebar.openPageArray(0);
            tryCompare(screen.pageLoader, "source", "qrc:///qml/PageArray.qml");
            var tabs = findChild(screen.pageLoader.item, "arrayTabs");
            Polish.waitFor(testCase, screen);
            mouseClick(findChild(tabs, "tabTitle1"));
            tryCompare(tabs, "currentIndex", 1);
            Polish.waitFor(testCase, screen);
            mouseClick(findChild(tabs, "tabTitle0"));
            tryCompare(tabs, "currentIndex", 0);
            compare(String(screen.pageLoader.source), "qrc:///qml/PageArray.qml");
            compare(feedback.entries.count, 4, "the toasts are still up");
            shoot(root, "PageArray-toasts");
        }

        // Whether the control with the focus shows it: one focus frame on show in the screen, or,
        // in a text field that draws its border, the field's focus border.
        function focusShown(item, screen) {
            for (var field = item; field; field = field.parent) {
                if (field.borderVisibleOnFocusOnly !== undefined && field.state !== undefined
                        && field.borderVisible)
                    return field.state === "active";
            }
            var frames = 0;
            var look = function (node) {
                if (node.objectName === "focusFrame" && node.visible)
                    frames += 1;
                for (var i = 0; i < node.children.length; ++i)
                    look(node.children[i]);
            };
            look(screen);
            return frames === 1;
        }

        function describe(item) {
            return (item.objectName !== "" ? item.objectName + " " : "") + String(item);
        }

        // Tab from whatever holds the focus to each control of the screen in turn, until it comes
        // round: every stop shows its focus.
        function tabRound(screen, what) {
            var stops = [];
            for (var i = 0; i < 40; ++i) {
                var before = root.Window.activeFocusItem;
                keyClick(Qt.Key_Tab);
                var item = root.Window.activeFocusItem;
                var inside = false;
                for (var up = item; up; up = up.parent)
                    inside = inside || up === screen;
                // A screen without a control that takes the focus leaves it where it was.
                if (!inside || item === before || stops.indexOf(item) >= 0)
                    return stops;
                stops.push(item);
                verify(focusShown(item, screen), what + ": " + describe(item) + " shows its focus");
            }
            return stops;
        }

        // On the empty overview the first Tab gives the device menu the focus and its frame, and
        // Tab goes on through the header and the sidebar to "Create array"; on the pages Tab stops
        // only at controls that show their focus.
        function test_mainScreenTabShowsTheFocus() {
            load([{ "subDevice": bay8 }], [], [{ "id": 1, "status": 1 }, { "id": 2, "status": 1 }]);
            var screen = show(indexComponent, stage);
            tryCompare(screen.pageLoader, "source", "qrc:///qml/PageOverviewEmpty.qml");
            Polish.waitFor(testCase, screen);
            keyClick(Qt.Key_Tab);
            var menu = findChild(screen, "deviceMenu");
            verify(menu.activeFocus, "the first Tab reaches the device menu");
            verify(focusShown(menu, screen), "its focus shows");
            var create = findChild(screen.pageLoader.item, "createArrayButton");
            for (var k = 0; k < 20 && !create.activeFocus; ++k)
                keyClick(Qt.Key_Tab);
            verify(create.activeFocus, "Tab reaches Create array");
            verify(findChild(create, "focusFrame").visible, "its focus shows");
            shoot(root, "ScreenIndex-keyboardFocus");
            shown.destroy();
            shown = null;

            arraysScene(bay8);
            screen = show(indexComponent, stage);
            var pages = [
                { "what": "overview", "reaches": true,
                  "open": function () { root.sidebar.openPageOverview(); } },
                { "what": "array page", "reaches": true, "open": function () { root.sidebar.openPageArray(0); } },
                { "what": "device settings", "reaches": true, "open": function () { root.sidebar.openPageDeviceSettings(); } },
                { "what": "app settings", "reaches": true, "open": function () { root.sidebar.openPageApplicationSettings(); } },
                { "what": "notifications", "reaches": true, "open": function () { root.sidebar.openPageNotification(); } },
                { "what": "updates", "reaches": true, "open": function () { root.sidebar.openPageUpdates(); } }
            ];
            for (var p = 0; p < pages.length; ++p) {
                pages[p].open();
                tryCompare(screen.pageLoader, "status", Loader.Ready);
                Polish.waitFor(testCase, screen);
                var stops = tabRound(screen, pages[p].what);
                var onPage = stops.filter(function (stop) {
                    for (var up = stop; up; up = up.parent) {
                        if (up === screen.pageLoader)
                            return true;
                    }
                    return false;
                });
                if (pages[p].reaches)
                    verify(onPage.length > 0, pages[p].what + ": Tab reaches a control of the page");
            }

            // The array page's tabs: Tab reaches the tab bar, Right and Left change the tab.
            root.sidebar.openPageArray(0);
            tryCompare(screen.pageLoader, "source", "qrc:///qml/PageArray.qml");
            Polish.waitFor(testCase, screen);
            var tabs = findChild(screen.pageLoader.item, "arrayTabs");
            var onTabs = function () {
                for (var up = root.Window.activeFocusItem; up; up = up.parent) {
                    if (up === tabs)
                        return !tabs.getTab(tabs.currentIndex).item
                               || !tabs.getTab(tabs.currentIndex).item.activeFocus;
                }
                return false;
            };
            for (var t = 0; t < 10 && !onTabs(); ++t)
                keyClick(Qt.Key_Tab);
            verify(onTabs(), "Tab reaches the tab bar");
            shoot(root, "PageArray-keyboardTabs");
            compare(tabs.currentIndex, 0);
            keyClick(Qt.Key_Right);
            tryCompare(tabs, "currentIndex", 1);
            keyClick(Qt.Key_Left);
            tryCompare(tabs, "currentIndex", 0);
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
