// scenario: default.json
import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import Telemetry 2.9 as Telemetry
import NolvaTest 1.0

// Enclosures that arrive in the event read in which another leaves, at the program's root window
// over the simulated controller: each arrival gets its "New device detected", shown or queued and
// shown once, and its "has been connected." in the feedback strip, whether the enclosure that left
// was the current one or not and whether the adapter list or the event read saw the change first;
// a departure closes only what belonged to the enclosure that left. The controller applies a
// plug and an unplug at its next rescan, so both reach the program in one read.
Item {
    id: testRoot

    width: 100
    height: 100

    TestCase {
        id: testCase
        name: "WzNoticeArrivals"
        when: windowShown

        property var window: null
        // The controller's adapters by their serials, in the order of their ids.
        property var controllerSerials: []
        // The serial of each new-device notice the popup slot loaded, oldest first.
        property var noticesLoaded: []
        property int arrivals: 0

        readonly property string newDeviceUrl: "qrc:///qml/Wizards/NewDeviceDetected/NewDeviceDetected.qml"
        readonly property string choiceNotSavedUrl: "qrc:///qml/Wizards/Warnings/ChoiceNotSaved.qml"
        readonly property string adapterInfoUrl: "qrc:///qml/Wizards/AdapterInfo/AdapterInfo.qml"

        Connections {
            target: testCase.window ? testCase.window.popupLoader : null
            function onLoaded() {
                var item = testCase.window.popupLoader.item;
                if (String(testCase.window.popupLoader.source) === testCase.newDeviceUrl)
                    testCase.noticesLoaded = testCase.noticesLoaded.concat([item.newDeviceSerial]);
            }
        }

        function initTestCase() {
            verify(TestFiles.makeFolder(TestFiles.outputFolder));
            Qt.application.organization = "nolva";
            Qt.application.name = "Nolva RAID Manager";
            var settings = Qt.createQmlObject("import com.nolva 2.9; SettingsManager {}", testCase);
            settings.dataUsePoliciesAccepted = true;
            settings.destroy();
            Telemetry.Manager.telemetryWizardAccepted = true;
            var component = Qt.createComponent("qrc:/qml/main.qml");
            compare(component.status, Component.Ready, component.errorString());
            window = component.createObject(null, { "postponePopupsTime": 3600000 });
            verify(window);
            verify(NolvaSim.waitUntil(function () {
                return AdapterListModel.count === 10 && AdapterListModel.currentItem !== null
                        && AdapterListModel.currentItem.subDeviceCurrentName === "Studio";
            }, 30000), "the ten enclosures are listed, the first selected");
            controllerSerials = [serialNamed("Studio"), serialNamed("Travel"), serialNamed("Vault")];
            tryVerify(function () { return window.screenLoader.item !== null; }, 10000);
            tryVerify(function () { return String(window.popupLoader.source) === ""; }, 5000,
                      "no popup stands over the window");
            // The strip keeps what it announced for the whole test.
            strip().iventLifeTime = 3600000;
        }

        function cleanupTestCase() {
            if (window)
                window.destroy();
        }

        function serialNamed(name) {
            for (var i = 0; i < AdapterListModel.count; ++i) {
                if (AdapterListModel.get(i).subDeviceCurrentName === name)
                    return AdapterListModel.get(i).serial;
            }
            fail("no enclosure named " + name);
        }

        function listed(serial) {
            for (var i = 0; i < AdapterListModel.count; ++i) {
                if (AdapterListModel.get(i).serial === serial)
                    return true;
            }
            return false;
        }

        function strip() {
            return findChild(window.screenLoader.item, "feedbackNotification");
        }

        // The texts the strip announced since it had announced `from` of them.
        function announcedSince(from) {
            var texts = [];
            for (var i = from; i < strip().entries.count; ++i)
                texts.push(strip().entries.get(i).description);
            return texts;
        }

        function shownNotice() {
            return String(window.popupLoader.source) === newDeviceUrl ? window.popupLoader.item : null;
        }

        function queuedNotices() {
            return window.popupLoader.queue.filter(function (entry) {
                return String(entry.url) === newDeviceUrl;
            }).map(function (entry) { return entry.props.newDeviceSerial; });
        }

        function shoot(name) {
            Frames.waitFor(window.contentItem);
            var path = TestFiles.outputFolder + "/" + name + ".png";
            grabImage(window.contentItem).save(path);
            verify(TestFiles.fileSize(path) > 0, path);
        }

        // A new adapter of the controller, named `alias`, at the controller's next rescan.
        function plugNew(alias) {
            arrivals += 1;
            var serial = "NV12T24C08" + (10 + arrivals);
            verify(NolvaSim.plugAdapter({
                "serial": serial, "alias": alias, "subDevice": 3, "maxPd": 12,
                "maxTransferKiB": 32, "link": "thunderbolt", "vendorId": 7770, "subVendorId": 7770,
                "deviceId": 2563, "portCount": 12, "revision": 3, "driverVersion": [2, 9, 0, 14],
                "firmwareVersion": [1, 5, 0, 3], "bootloaderVersion": [1, 1, 0, 0],
                "stripeSizes": [16, 32, 64, 128, 256, 512, 1024], "raidLevels": [0, 1, 17, 5, 6, 16, 80, 96],
                "maxParityDisks": 2, "advancedFeatures2": 2, "oemSupportBits": 0, "nxpVersion": [2, 0, 1, 1],
                "disks": [], "arrays": []
            }));
            controllerSerials = controllerSerials.concat([serial]);
            return serial;
        }

        function unplug(serial) {
            var id = controllerSerials.indexOf(serial);
            verify(id >= 0, serial + " is the controller's");
            verify(NolvaSim.unplugAdapter(id));
            controllerSerials = controllerSerials.filter(function (other) { return other !== serial; });
        }

        // The adapter list has caught up with the event read: the refresh the plug events ask
        // for has run.
        function settle(arrived, left) {
            verify(NolvaSim.waitUntil(function () {
                return listed(arrived) && !listed(left);
            }, 60000), "the adapter list names " + arrived + " and not " + left);
            Frames.waitFor(window.contentItem);
        }

        // Answers the shown new-device notice by Cancel.
        function cancelNotice() {
            var notice = shownNotice();
            verify(notice, "a new-device notice shows");
            tryVerify(function () { return notice.currentPage !== null; });
            mouseClick(findChild(notice, "wizardLeftButton"));
            tryVerify(function () { return shownNotice() !== notice; }, 5000, "the notice closes");
        }

        // A few more polls and list reads bring no notice again.
        function expectNoMoreNotices(what) {
            var before = noticesLoaded.length;
            for (var i = 0; i < 3; ++i) {
                NotificationReceiver.fetchAllEvents();
                AdapterListModel.fetchAll();
                wait(0);
            }
            Frames.waitFor(window.contentItem);
            compare(noticesLoaded.length, before, what + ": no notice comes again");
        }

        // The arrival's notice loaded once; the strip announced, since it had announced `from`
        // texts, one arrival (by the name the enclosure has when its plug event is read: its
        // alias, or its product's name where the adapter list has not named it yet) and the
        // departure.
        function expectArrivalShownOnce(serial, alias, leftName, from) {
            compare(noticesLoaded.filter(function (s) { return s === serial; }).length, 1,
                    alias + ": its notice loaded once: " + JSON.stringify(noticesLoaded));
            var texts = announcedSince(from);
            var connected = texts.filter(function (text) { return / has been connected\.$/.test(text); });
            compare(connected.length, 1, alias + ": the strip announced one arrival: " + JSON.stringify(texts));
            verify(connected[0] === alias + " has been connected."
                   || connected[0] === "Nolva 12tarn Thunderbolt 3 has been connected.", connected[0]);
            compare(texts.filter(function (text) { return text === leftName + " has been disconnected."; }).length, 1,
                    leftName + ": the strip announced it gone once: " + JSON.stringify(texts));
        }

        // Tests run in order, each on what the one before left: the enclosures come and go.
        function test_1_anotherLeavesAsOneArrives_data() {
            return [
                { "tag": "event read first", "listFirst": false, "leaves": "Travel", "alias": "Annex A" },
                { "tag": "adapter list first", "listFirst": true, "leaves": "Vault", "alias": "Annex B" }
            ];
        }

        function test_1_anotherLeavesAsOneArrives(data) {
            var from = strip().entries.count;
            var current = AdapterListModel.currentItem.serial;
            var leaving = serialNamed(data.leaves);
            verify(leaving !== current);
            var arriving = plugNew(data.alias);
            unplug(leaving);
            // The device menu reads the list as it opens; the event poll reads the plug events.
            if (data.listFirst)
                AdapterListModel.fetchAll();
            NotificationReceiver.fetchAllEvents();
            settle(arriving, leaving);
            tryVerify(function () { return shownNotice() !== null; }, 10000, "the new-device notice shows");
            compare(shownNotice().newDeviceSerial, arriving);
            compare(findChild(shownNotice(), "noticeText").text, "Do you want to go to " + data.alias + "?");
            compare(AdapterListModel.currentItem.serial, current, "the current enclosure stays");
            shoot("WzNoticeArrivals-another-" + data.tag.replace(/ /g, "-"));
            expectNoMoreNotices(data.alias + " shown");
            compare(shownNotice().newDeviceSerial, arriving, "the departure left the notice up");
            cancelNotice();
            expectNoMoreNotices(data.alias + " answered");
            expectArrivalShownOnce(arriving, data.alias, data.leaves, from);
        }

        function test_2_currentLeavesAsOneArrives_data() {
            return [
                { "tag": "event read first", "listFirst": false, "alias": "Annex C", "arrivalFirst": false },
                { "tag": "adapter list first, the newcomer listed first", "listFirst": true, "alias": "Annex D",
                  "arrivalFirst": true }
            ];
        }

        // The current enclosure leaves while Device details shows for it and a notice that acts on
        // no enclosure stands in the popup slot: Device details closes, the notice stays, and the
        // newcomer's notice waits in the queue and shows once after it.
        function test_2_currentLeavesAsOneArrives(data) {
            var from = strip().entries.count;
            var current = AdapterListModel.currentItem;
            var leavingName = current.subDeviceCurrentName;
            var leaving = current.serial;
            verify(controllerSerials.indexOf(leaving) >= 0, "the current enclosure is the controller's");
            window.showWizard(adapterInfoUrl, {});
            tryCompare(window.wizardLoader, "status", Loader.Ready);
            window.showChoiceNotSavedPopup();
            tryVerify(function () { return String(window.popupLoader.source) === choiceNotSavedUrl; });
            var notSaved = window.popupLoader.item;

            var arriving = plugNew(data.alias);
            unplug(leaving);
            if (data.arrivalFirst) {
                // The newcomer takes id 0 at the rescan, ahead of the enclosures that stay.
                var order = [controllerSerials.length - 1];
                for (var id = 0; id < controllerSerials.length - 1; ++id)
                    order.push(id);
                NolvaSim.reorderAdapters(order);
                controllerSerials = [arriving].concat(controllerSerials.slice(0, controllerSerials.length - 1));
            }
            if (data.listFirst)
                AdapterListModel.fetchAll();
            NotificationReceiver.fetchAllEvents();
            settle(arriving, leaving);
            if (data.arrivalFirst)
                compare(AdapterListModel.get(0).serial, arriving, "the newcomer is listed first");
            verify(AdapterListModel.currentItem !== null && AdapterListModel.currentItem.serial !== arriving
                   && AdapterListModel.currentItem.serial !== leaving,
                   "an enclosure that stayed is current, the newcomer is offered");
            tryCompare(window.wizardLoader, "status", Loader.Null, 5000, "Device details of the enclosure gone closes");
            compare(window.popupLoader.item, notSaved, "the notice that acts on no enclosure stays");
            tryVerify(function () { return queuedNotices().indexOf(arriving) >= 0; }, 10000,
                      "the newcomer's notice waits: " + JSON.stringify(queuedNotices()));
            shoot("WzNoticeArrivals-current-" + data.tag.replace(/[ ,]+/g, "-") + "-queued");
            expectNoMoreNotices(data.alias + " queued");
            compare(queuedNotices(), [arriving], "it waits once");

            mouseClick(findChild(notSaved, "wizardRightButton"));
            tryVerify(function () { return shownNotice() !== null; }, 5000, "the newcomer's notice follows");
            compare(shownNotice().newDeviceSerial, arriving);
            compare(findChild(shownNotice(), "noticeText").text, "Do you want to go to " + data.alias + "?");
            shoot("WzNoticeArrivals-current-" + data.tag.replace(/[ ,]+/g, "-") + "-shown");
            cancelNotice();
            expectNoMoreNotices(data.alias + " answered");
            expectArrivalShownOnce(arriving, data.alias, leavingName, from);
        }

        // The enclosure whose notice shows leaves: its notice closes, and the one of another
        // arrival waiting behind it shows.
        function test_3_departureClosesItsOwnNotice() {
            var first = plugNew("Annex E");
            NotificationReceiver.fetchAllEvents();
            tryVerify(function () { return shownNotice() !== null; }, 60000, "Annex E's notice shows");
            compare(shownNotice().newDeviceSerial, first);
            var second = plugNew("Annex F");
            NotificationReceiver.fetchAllEvents();
            tryVerify(function () { return queuedNotices().indexOf(second) >= 0; }, 60000, "Annex F's notice waits");
            unplug(first);
            NotificationReceiver.fetchAllEvents();
            tryVerify(function () { return shownNotice() !== null && shownNotice().newDeviceSerial === second; },
                      60000, "Annex E's notice closed, Annex F's shows");
            compare(queuedNotices(), []);
            cancelNotice();
            expectNoMoreNotices("Annex F answered");
        }
    }
}
