import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0
import "qrc:/qml/Controls"
import "harness"

HarnessRoot {
    id: root

    HamburgerButton {
        id: deviceMenu
        x: 20
        y: 20
        sleepRefreshDelay: 200
    }

    TestCase {
        id: testCase
        name: "DeviceMenu"
        when: windowShown

        readonly property int subDevice: EnumTypes.SubDevice_Nolva_8tarn
        readonly property string features: "<SupportMute>1</SupportMute>"
                                           + "<SupportIdentify>1</SupportIdentify>"
                                           + "<SupportLowPowerMode>1</SupportLowPowerMode>"

        function setAdapters(elements) {
            TestBackend.setAdapters(elements);
            verify(AdapterListModel.fetchAll());
        }

        // As the main document does once it has loaded: App.fetchAll then refreshes the lists.
        function initTestCase() {
            App.init();
        }

        // The pointer is parked where no menu reaches: left where the previous function's last
        // click put it, it would rest on an entry of a menu opened by the keys, whose sub-menu
        // then opens on its own and takes the keys.
        function init() {
            deviceMenu.closeMenus();
            mouseMove(root, root.width - 1, root.height - 1);
            TestBackend.reset();
            verify(AdapterListModel.fetchAll());
            root.resetHarness();
        }

        function entries() {
            var repeater = findChild(deviceMenu.menu, "deviceMenuEntries");
            var items = [];
            for (var i = 0; i < repeater.count; ++i)
                items.push(repeater.itemAt(i));
            return items;
        }

        function openMenu() {
            mouseClick(findChild(deviceMenu, "deviceMenuButton"));
            tryCompare(deviceMenu.menu, "showing", true);
            // The balloon fades in; entries take the mouse once it is fully shown.
            tryCompare(deviceMenu.menu.internalView, "opacity", 1);
            Frames.waitFor(deviceMenu.menu);
        }

        function openSubMenu(row) {
            openMenu();
            var entry = entries()[row];
            // The pointer comes to the entry from outside the menu, as a user's does: an entry
            // the pointer rested on as the menu last closed counts as hovered until a move takes
            // the pointer off it, and a move onto it would then neither enter it nor open its
            // sub-menu.
            mouseMove(root, root.width - 1, root.height - 1);
            tryCompare(entry, "hovered", false);
            mouseMove(entry, entry.width / 2, entry.height / 2);
            tryCompare(deviceMenu.subMenu, "showing", true);
            tryCompare(deviceMenu.subMenu.internalView, "opacity", 1);
            Frames.waitFor(deviceMenu.subMenu);
        }

        function logged(text) {
            return TestBackend.callLog().filter(function (entry) {
                return entry.indexOf(text) >= 0;
            });
        }

        function sentCommands() {
            return logged("sendCommand(<OEMCommand>");
        }

        function test_noAdapter() {
            verify(!deviceMenu.enabled);
            compare(findChild(deviceMenu, "deviceMenuName").text, "No Device");
            verify(!findChild(deviceMenu, "deviceMenuArrow").visible);
        }

        function test_openMenuClosesWhenTheLastAdapterGoes() {
            setAdapters([TestBackend.adapterXml("SN-A", 0, subDevice)]);
            verify(deviceMenu.enabled);
            verify(findChild(deviceMenu, "deviceMenuArrow").visible);
            compare(findChild(deviceMenu, "deviceMenuName").text,
                    AdapterListModel.currentItem.subDeviceCurrentName);
            openMenu();
            setAdapters([]);
            verify(!deviceMenu.enabled);
            tryCompare(deviceMenu.menu, "showing", false);
        }

        // The menu is placed for the entries it holds when it opens, so it never jumps away from
        // under the mouse once shown, also when the adapter list changed while it was closed.
        function test_menuOpensWhereItStays() {
            setAdapters([TestBackend.adapterXml("SN-A", 0, subDevice)]);
            openMenu();
            deviceMenu.closeMenus();
            tryCompare(deviceMenu.menu.internalView, "opacity", 0);
            setAdapters([TestBackend.adapterXml("SN-A", 0, subDevice, features),
                         TestBackend.adapterXml("SN-B", 1, subDevice, features),
                         TestBackend.adapterXml("SN-C", 2, subDevice, features)]);
            mouseClick(findChild(deviceMenu, "deviceMenuButton"));
            var placed = Qt.point(deviceMenu.menu.x, deviceMenu.menu.y);
            var height = deviceMenu.menu.height;
            tryCompare(deviceMenu.menu.internalView, "opacity", 1);
            Frames.waitFor(deviceMenu.menu);
            wait(50);
            compare(deviceMenu.menu.height, height);
            compare(Qt.point(deviceMenu.menu.x, deviceMenu.menu.y), placed);

            // The same for the sub-menu, whose entries follow the hovered adapter.
            var entry = entries()[2];
            mouseMove(entry, entry.width / 2, entry.height / 2);
            tryCompare(deviceMenu.subMenu, "showing", true);
            placed = Qt.point(deviceMenu.subMenu.x, deviceMenu.subMenu.y);
            height = deviceMenu.subMenu.height;
            Frames.waitFor(deviceMenu.subMenu);
            wait(50);
            compare(deviceMenu.subMenu.height, height);
            compare(Qt.point(deviceMenu.subMenu.x, deviceMenu.subMenu.y), placed);
        }

        // Every frame drawn while the menu shows has its balloon inside the window, its top at the
        // bottom of the arrow and its triangle's tip at the arrow's middle: frames are recorded as
        // they are synchronised, whenever the script looks.
        function checkFrames(frames, what) {
            var shown = 0;
            for (var i = 0; i < frames.length; ++i) {
                var frame = frames[i];
                if (!frame.shown)
                    continue;
                shown += 1;
                var box = frame.item, arrow = frame.target, view = frame.properties;
                var where = what + ", frame " + i + ": balloon " + box + ", arrow " + arrow + ": ";
                verify(box.x >= -0.5 && box.x + box.width <= frame.windowWidth + 0.5
                       && box.y + box.height <= frame.windowHeight + 0.5, where + "inside the window");
                verify(Math.abs(box.y - (arrow.y + arrow.height)) <= 1, where + "under the arrow");
                var tip = view.triangleBottomLeftAligned ? box.x + view.triangleHOffset + 12
                        : view.triangleBottomRightAligned ? box.x + box.width - view.triangleHOffset - 12
                        : box.x + box.width / 2;
                verify(Math.abs(tip - (arrow.x + arrow.width / 2)) <= 1, where + "pointing at " + tip);
            }
            verify(shown > 0, what + ": the menu was drawn");
        }

        // Entries come and go as the menu opens and while it shows (families joining, an
        // enclosure unplugged, a name read later): a long name widens it past its button, the
        // current adapter's new name moves the arrow, twenty entries are taller than the window.
        function test_menuStaysUnderItsButton() {
            var named = function (serial, id, alias) {
                return TestBackend.adapterXml(serial, id, subDevice, "<Alias>" + alias + "</Alias>");
            };
            var many = [];
            for (var i = 0; i < 20; ++i)
                many.push(named("SN-" + i, i, "Bay " + i));
            setAdapters([named("SN-A", 0, "Ed")]);
            var arrow = findChild(deviceMenu, "deviceMenuArrow");
            var view = deviceMenu.menu.internalView;
            var properties = ["triangleHOffset", "triangleBottomLeftAligned",
                              "triangleBottomRightAligned"];

            verify(FrameRecorder.start(view, arrow, properties));
            mouseClick(findChild(deviceMenu, "deviceMenuButton"));
            verify(deviceMenu.menu.showing);
            setAdapters([named("SN-A", 0, "Ed"),
                         named("SN-B", 1, "A rather long enclosure name for the menu"),
                         named("SN-C", 2, "Dock")]);
            Frames.waitFor(deviceMenu);
            setAdapters([named("SN-A", 0, "Ed"), named("SN-C", 2, "Dock")]);
            Frames.waitFor(deviceMenu);
            checkFrames(FrameRecorder.stop(), "as it opens");

            tryCompare(view, "opacity", 1);
            verify(FrameRecorder.start(view, arrow, properties));
            setAdapters([named("SN-A", 0, "Edit Bay Studio"),
                         named("SN-B", 1, "A rather long enclosure name for the menu")].concat(many));
            Frames.waitFor(deviceMenu);
            setAdapters([named("SN-A", 0, "Ed"), named("SN-C", 2, "Dock")]);
            Frames.waitFor(deviceMenu);
            setAdapters([named("SN-A", 0, "Ed")].concat(many));
            Frames.waitFor(deviceMenu);
            checkFrames(FrameRecorder.stop(), "while it shows");
            verify(deviceMenu.menu.showing);
        }

        // Keys alone: Space opens the menu with the current adapter marked, the mark follows its
        // adapter when another is listed above it, Right opens its sub-menu, whose entry Return
        // sends, Left and Escape close, and Return chooses the marked adapter.
        // A sub-menu that the pointer opens, resting on an entry of a menu opened by the keys,
        // leaves the keys with the menu: Up and Down go on marking its entries.
        function test_hoverLeavesTheKeysToTheMenu() {
            setAdapters([TestBackend.adapterXml("SN-A", 0, subDevice, features),
                         TestBackend.adapterXml("SN-B", 1, subDevice, features),
                         TestBackend.adapterXml("SN-C", 2, subDevice, features)]);
            deviceMenu.forceActiveFocus();
            keyClick(Qt.Key_Space);
            tryCompare(deviceMenu.menu, "showing", true);
            tryCompare(deviceMenu.menu.internalView, "opacity", 1);
            Frames.waitFor(deviceMenu.menu);
            var entry = entries()[1];
            mouseMove(entry, entry.width / 2, entry.height / 2);
            tryCompare(deviceMenu.subMenu, "showing", true);
            var mark = deviceMenu.keyIndex;
            keyClick(Qt.Key_Down);
            compare(deviceMenu.keyIndex, mark + 1, "Down marks the menu's next entry");
            keyClick(Qt.Key_Up);
            compare(deviceMenu.keyIndex, mark, "Up marks it back");
            keyClick(Qt.Key_Escape);
            tryCompare(deviceMenu.menu, "showing", false);
            verify(deviceMenu.activeFocus, "the button has the focus back");
        }

        function test_keys() {
            setAdapters([TestBackend.adapterXml("SN-A", 0, subDevice, features),
                         TestBackend.adapterXml("SN-B", 1, subDevice, features)]);
            deviceMenu.forceActiveFocus();
            keyClick(Qt.Key_Space);
            tryCompare(deviceMenu.menu, "showing", true);
            compare(deviceMenu.keyIndex, 0);
            verify(entries()[0].marked);
            keyClick(Qt.Key_Down);
            compare(deviceMenu.keyIndex, 1);

            setAdapters([TestBackend.adapterXml("SN-C", 2, subDevice, features),
                         TestBackend.adapterXml("SN-A", 0, subDevice, features),
                         TestBackend.adapterXml("SN-B", 1, subDevice, features)]);
            compare(entries()[deviceMenu.keyIndex].serial, "SN-B", "the mark stays on its adapter");
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Down);
            verify(findChild(deviceMenu.menu, "deviceMenuScan").marked, "the mark stops at the last entry");
            keyClick(Qt.Key_Up);
            compare(entries()[deviceMenu.keyIndex].serial, "SN-B");

            keyClick(Qt.Key_Right);
            tryCompare(deviceMenu.subMenu, "showing", true);
            verify(findChild(deviceMenu.subMenu, "deviceSubMenuMute").marked);
            keyClick(Qt.Key_Down);
            verify(findChild(deviceMenu.subMenu, "deviceSubMenuIdentify").marked);
            keyClick(Qt.Key_Left);
            tryCompare(deviceMenu.subMenu, "showing", false);
            verify(deviceMenu.menu.showing, "Left closes the sub-menu alone");
            keyClick(Qt.Key_Right);
            tryCompare(deviceMenu.subMenu, "showing", true);
            keyClick(Qt.Key_Down);
            TestBackend.clearCallLog();
            keyClick(Qt.Key_Return);
            var sent = sentCommands();
            compare(sent.length, 1, TestBackend.callLog().join("\n"));
            verify(sent[0].indexOf("<OEMValue>" + EnumTypes.OEMValue_UserReqIdentify + "</OEMValue>") >= 0, sent[0]);
            verify(logged("selectAdapter")[0].indexOf("SN-B") >= 0, "sent to the marked adapter");
            tryCompare(deviceMenu.menu, "showing", false);
            verify(deviceMenu.activeFocus, "the button has the focus back");

            keyClick(Qt.Key_Return);
            tryCompare(deviceMenu.menu, "showing", true);
            keyClick(Qt.Key_Escape);
            tryCompare(deviceMenu.menu, "showing", false);
            verify(deviceMenu.activeFocus);

            keyClick(Qt.Key_Enter);
            tryCompare(deviceMenu.menu, "showing", true);
            compare(entries()[deviceMenu.keyIndex].serial, AdapterListModel.currentItem.serial);
            var other = AdapterListModel.currentItem.serial === "SN-B" ? Qt.Key_Up : Qt.Key_Down;
            keyClick(other);
            var chosen = entries()[deviceMenu.keyIndex].serial;
            keyClick(Qt.Key_Return);
            tryCompare(deviceMenu.menu, "showing", false);
            compare(AdapterListModel.currentItem.serial, chosen);
            compare(root.callsNamed("resetScreenIndex").length, 1);
        }

        // A click outside both menus closes both at once, and a click on an adapter entry while
        // the sub-menu shows chooses that adapter: no click is spent on closing the sub-menu.
        function test_clickWhileTheSubMenuShows() {
            setAdapters([TestBackend.adapterXml("SN-A", 0, subDevice, features),
                         TestBackend.adapterXml("SN-B", 1, subDevice, features)]);
            openSubMenu(1);
            mouseClick(root, root.width - 20, root.height - 20);
            tryCompare(deviceMenu.subMenu, "showing", false);
            tryCompare(deviceMenu.menu, "showing", false);

            openSubMenu(1);
            mouseClick(entries()[1]);
            tryCompare(deviceMenu.menu, "showing", false);
            compare(deviceMenu.subMenu.showing, false);
            compare(AdapterListModel.currentItem.serial, "SN-B");
            compare(root.callsNamed("resetScreenIndex").length, 1);
        }

        function test_twoOfOneModelAndSelectionBySerial() {
            setAdapters([TestBackend.adapterXml("SN-A", 0, subDevice),
                         TestBackend.adapterXml("SN-B", 1, subDevice)]);
            openMenu();
            var rows = entries();
            compare(rows.length, 2);
            var name = AdapterListModel.currentItem.subDeviceDescription;
            compare(rows[0].text, name);
            compare(rows[1].text, name + " (2)");
            verify(rows[0].selected);
            verify(rows[0].isFirst && !rows[1].isFirst);

            TestBackend.setSingle("Adapter", "SN-B", TestBackend.adapterXml("SN-B", 1, subDevice));
            verify(AdapterListModel.extendItem("SN-B"));
            rows = entries();
            verify(!rows[0].selected);
            verify(rows[1].selected);

            // The same adapters in the other order: the selection follows the serial.
            setAdapters([TestBackend.adapterXml("SN-B", 1, subDevice),
                         TestBackend.adapterXml("SN-A", 0, subDevice)]);
            rows = entries();
            compare(rows[0].serial, "SN-B");
            verify(rows[0].selected);
            verify(!rows[1].selected);

            // Choosing a row makes it current, closes the menu and rebuilds the screen.
            mouseClick(rows[1]);
            compare(AdapterListModel.currentItem.serial, "SN-A");
            tryCompare(deviceMenu.menu, "showing", false);
            compare(root.callsNamed("resetScreenIndex").length, 1);
        }

        function test_lowPowerAdapterHasNoSubMenu() {
            setAdapters([TestBackend.adapterXml("SN-A", 0, subDevice,
                                                features + "<LowPowerMode>1</LowPowerMode>"),
                         TestBackend.adapterXml("SN-B", 1, subDevice, features)]);
            openMenu();
            var rows = entries();
            verify(!rows[0].subMenuArrowVisible);
            verify(rows[1].subMenuArrowVisible);
            mouseMove(rows[0], rows[0].width / 2, rows[0].height / 2);
            compare(deviceMenu.hoveredAdapter.serial, "SN-A");
            wait(400);
            verify(!deviceMenu.subMenu.showing);
            mouseMove(rows[1], rows[1].width / 2, rows[1].height / 2);
            tryCompare(deviceMenu.subMenu, "showing", true);
            // Hovering the rescan entry forgets the adapter and closes its sub-menu.
            var scan = findChild(deviceMenu.menu, "deviceMenuScan");
            mouseMove(scan, scan.width / 2, scan.height / 2);
            compare(deviceMenu.hoveredAdapter, null);
            tryCompare(deviceMenu.subMenu, "showing", false);
        }

        function test_subMenuShowsOnlySupportedEntries() {
            setAdapters([TestBackend.adapterXml("SN-A", 0, subDevice,
                                                "<SupportIdentify>1</SupportIdentify>"
                                                + "<SupportLowPowerMode>1</SupportLowPowerMode>")]);
            openSubMenu(0);
            var mute = findChild(deviceMenu.subMenu, "deviceSubMenuMute");
            var identify = findChild(deviceMenu.subMenu, "deviceSubMenuIdentify");
            var sleep = findChild(deviceMenu.subMenu, "deviceSubMenuSleep");
            verify(!mute.visible);
            verify(identify.visible && identify.isFirst && !identify.isLast);
            verify(sleep.visible && sleep.isLast && !sleep.isFirst);
        }

        // Mute and identify go at once to the hovered adapter, not to the current one.
        function test_oemRequests_data() {
            return [
                { "tag": "mute", "entry": "deviceSubMenuMute", "id": 0,
                  "value": EnumTypes.OEMValue_UserReqBuzzOff, "code": 0 },
                { "tag": "identify", "entry": "deviceSubMenuIdentify", "id": 1,
                  "value": EnumTypes.OEMValue_UserReqIdentify, "code": 0 },
                { "tag": "refused identify", "entry": "deviceSubMenuIdentify", "id": 1,
                  "value": EnumTypes.OEMValue_UserReqIdentify, "code": 7 }
            ];
        }

        function test_oemRequests(data) {
            setAdapters([TestBackend.adapterXml("SN-A", 0, subDevice, features),
                         TestBackend.adapterXml("SN-B", 1, subDevice, features)]);
            TestBackend.setCommandCode(data.code);
            openSubMenu(1);
            TestBackend.clearCallLog();
            mouseClick(findChild(deviceMenu.subMenu, data.entry));

            var log = TestBackend.callLog();
            var sent = sentCommands();
            compare(sent.length, 1, log.join("\n"));
            verify(sent[0].indexOf("<OEMType>" + EnumTypes.OEM_UserRequest + "</OEMType>") >= 0, sent[0]);
            verify(sent[0].indexOf("<OEMID>" + data.id + "</OEMID>") >= 0, sent[0]);
            verify(sent[0].indexOf("<OEMValue>" + data.value + "</OEMValue>") >= 0, sent[0]);
            var selects = logged("selectAdapter");
            verify(selects.length >= 2, log.join("\n"));
            verify(selects[0].indexOf("SN-B") >= 0, selects[0]);
            verify(selects[1].indexOf("SN-A") >= 0, selects[1]);
            verify(logged("getEvent").length >= 1, log.join("\n"));

            tryCompare(deviceMenu.subMenu, "showing", false);
            tryCompare(deviceMenu.menu, "showing", false);
            // App.fetchAll() reads the adapter list again on a later turn.
            tryVerify(function () { return logged("getArrayInfo(Adapter)").length >= 1; }, 2000,
                      TestBackend.callLog().join("\n"));
            compare(root.callsNamed("resetScreenIndex").length, 0);
        }

        function test_sleepTakesTheDelayedRoad() {
            setAdapters([TestBackend.adapterXml("SN-A", 0, subDevice,
                                                features + "<SupportOEMCommandImmediatelyExecuting>1"
                                                + "</SupportOEMCommandImmediatelyExecuting>")]);
            openSubMenu(0);
            mouseClick(findChild(deviceMenu.subMenu, "deviceSubMenuSleep"));
            tryCompare(deviceMenu.menu, "showing", false);
            compare(sentCommands().length, 0);
            var opened = root.lastCall("showWizard");
            verify(opened);
            compare(opened.args[0], deviceMenu.sleepWarningUrl);
            compare(opened.args[1].adapterDescription, AdapterListModel.currentItem.subDeviceDescription);

            TestBackend.clearCallLog();
            opened.args[1].callback();
            var sent = sentCommands();
            compare(sent.length, 1);
            verify(sent[0].indexOf("<OEMID>0</OEMID>") >= 0, sent[0]);
            verify(sent[0].indexOf("<OEMValue>" + EnumTypes.OEMValue_UserReqLowPower + "</OEMValue>") >= 0, sent[0]);
            // The adapter list at once, even for an adapter that acts at once ...
            var listReads = logged("getArrayInfo(Adapter)").length;
            verify(listReads >= 1);
            var polls = logged("getEvent").length;
            compare(root.callsNamed("resetScreenIndex").length, 0);
            // ... and the whole state once the delay has passed.
            tryCompare(root, "callCount", root.callCount + 1, 3000);
            compare(root.callsNamed("resetScreenIndex").length, 1);
            verify(logged("getEvent").length > polls);
            tryVerify(function () { return logged("getArrayInfo(Adapter)").length > listReads; }, 2000);
        }

        function test_scanForNewDevices() {
            setAdapters([TestBackend.adapterXml("SN-A", 0, subDevice)]);
            openMenu();
            TestBackend.clearCallLog();
            mouseClick(findChild(deviceMenu.menu, "deviceMenuScan"));
            tryCompare(deviceMenu.menu, "showing", false);
            compare(root.callsNamed("resetScreenIndex").length, 1);
            tryVerify(function () { return logged("getArrayInfo(Adapter)").length >= 1; }, 2000);
        }
    }
}
