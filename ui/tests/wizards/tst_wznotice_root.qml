import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import Telemetry 2.9 as Telemetry
import NolvaTest 1.0

// The notices in the program's root window: the start-up consents ahead of the queue, the
// new-device notice deferring a rebuild, unplugging, the alarm notice, the mail notice, and the
// refusal to close the window while formatting.
Item {
    id: testRoot

    width: 100
    height: 100

    TestCase {
        id: testCase
        name: "WzNoticeRoot"
        when: windowShown

        property var window: null
        property string startupPopup
        property var startupQueue: []

        readonly property string wizards: "qrc:///qml/Wizards/"
        readonly property string policiesUrl: wizards + "DataUsePolicies/DataUsePolicies.qml"
        readonly property string telemetryUrl: wizards + "Telemetry/TelemetryNotification.qml"
        readonly property string newDeviceUrl: wizards + "NewDeviceDetected/NewDeviceDetected.qml"
        readonly property string alarmUrl: wizards + "AlarmMute/AlarmMute.qml"
        readonly property string mailUrl: wizards + "Warnings/MailServerUnreachable.qml"
        readonly property string formattingUrl: wizards + "FormattingStorage/FormattingStoragePopup.qml"
        readonly property string screenIndexUrl: "qrc:///qml/ScreenIndex.qml"
        readonly property string slotWizardUrl: Qt.resolvedUrl("../qml/harness/SlotWizard.qml")
        readonly property string alarmSupport: "<SupportAudibleAlarm>1</SupportAudibleAlarm><AlarmStatus>1</AlarmStatus>"

        function initTestCase() {
            Qt.application.organization = "nolva";
            Qt.application.name = "Nolva RAID Manager";
            verify(Telemetry.Manager);
            Telemetry.Manager.telemetryWizardAccepted = false;
            // The deferred checks ask for the update manifest: a loopback server answers that
            // the program is up to date.
            verify(UpdateServer.attach(ActualVersionHelper));
            UpdateServer.serveManifest(JSON.stringify({ "RAIDManagerLinux": "0.0.0.1",
                                                        "RAIDManagerLinkLinux": UpdateServer.url("/installer"),
                                                        "RAIDManagerMD5Linux": "00", "Adapters": [] }));
            var component = Qt.createComponent("qrc:/qml/main.qml");
            compare(component.status, Component.Ready, component.errorString());
            window = component.createObject(null, { "postponePopupsTime": 100 });
            verify(window);
            startupPopup = String(window.popupLoader.source);
            startupQueue = queuedUrls();
        }

        function cleanupTestCase() {
            DiskFormatter.cancelAll();
            if (window)
                window.destroy();
        }

        function init() {
            TestBackend.reset();
            AdapterListModel.fetchAll();
            App.notificationSender.enabled = false;
            tryCompare(window.deferredChecks, "running", false, 5000, "a pending deferred check has passed");
            window.popupLoader.queue = [];
            window.unload(window.popupLoader);
            window.unload(window.wizardLoader);
            window.unload(window.topPopupLoader);
        }

        function queuedUrls() {
            return window.popupLoader.queue.map(function (entry) { return String(entry.url); });
        }

        function shown() {
            return String(window.popupLoader.source);
        }

        function setAdapters(serials, extra) {
            TestBackend.setAdapters(serials.map(function (serial, id) {
                var xml = TestBackend.adapterXml(serial, id, EnumTypes.SubDevice_Nolva_8tarn, extra || "");
                TestBackend.setSingle("Adapter", serial, xml);
                return xml;
            }));
            verify(AdapterListModel.fetchAll());
            // Adapters the fetch reports as new queue their notices: start without them.
            window.popupLoader.queue = [];
            window.unload(window.popupLoader);
        }

        function button(item, name) {
            tryVerify(function () { return item.currentPage !== null; });
            var found = findChild(item, name);
            verify(found && found.visible, name);
            return found;
        }

        function unplug(serial) {
            return { "evtClass": EnumTypes.EvtClass_INTERNAL_BRIDGE,
                     "code": EventTypes.INTERNAL_BRIDGE_ADAPTER_PLUG_OUT, "adapterSN": serial };
        }

        // Fresh settings: the policies come first and hold back the telemetry consent until all
        // three are accepted; the consent then stores its answer.
        function test_1_startupConsents() {
            compare(startupPopup, policiesUrl);
            compare(startupQueue, [telemetryUrl]);
            // init() emptied the slots: show the two again as the main screen queues them.
            window.changeScreen(screenIndexUrl);
            compare(shown(), policiesUrl);
            compare(queuedUrls(), [telemetryUrl]);
            var policies = window.popupLoader.item;
            var cont = button(policies, "wizardRightButton");
            mouseClick(cont);
            compare(shown(), policiesUrl, "Continue waits for the three boxes");
            ["terms", "eula", "privacy"].forEach(function (name) {
                mouseClick(findChild(policies, name + "CheckBox"));
            });
            mouseClick(cont);
            verify(window.settingsManager.dataUsePoliciesAccepted);
            tryCompare(testCase, "shownUrl", telemetryUrl);
            var consent = window.popupLoader.item;
            mouseClick(button(consent, "wizardRightButton"));
            verify(Telemetry.Manager.telemetryWizardAccepted);
            compare(shown(), "");

            window.changeScreen(screenIndexUrl);
            compare(shown(), "", "accepted consents are not asked again");
            compare(queuedUrls(), []);
        }

        property string shownUrl: window ? String(window.popupLoader.source) : ""

        // A rebuild asked for while the notice shows waits for it and follows its closing, by a
        // button, the close button or the unplugging of its adapter.
        function test_newDeviceDefersTheRebuild_data() {
            return [
                { "tag": "cancel", "button": "wizardLeftButton", "current": "SN-A" },
                { "tag": "close button", "button": "wizardCloseButton", "current": "SN-A" },
                { "tag": "ok", "button": "wizardRightButton", "current": "SN-N" },
                { "tag": "its adapter unplugged", "unplugged": "SN-N", "current": "SN-A" }
            ];
        }

        function test_newDeviceDefersTheRebuild(data) {
            setAdapters(["SN-A", "SN-N", "SN-B"]);
            window.changeScreen(screenIndexUrl);
            AdapterListModel.newAdapterConnected("SN-N", "Nolva 8tarn", "Office");
            compare(shown(), newDeviceUrl);
            var notice = window.popupLoader.item;
            var text = findChild(notice, "noticeText");
            compare(text.text, "Do you want to go to Office?");

            var screen = window.screenLoader.item;
            window.resetScreenIndex();
            verify(notice.forceResetScreenIndex);
            compare(window.screenLoader.item, screen, "the screen waits for the notice");

            if (data.unplugged)
                window.onNewEventFound(unplug(data.unplugged));
            else
                mouseClick(button(notice, data.button));
            compare(AdapterListModel.currentItem.serial, data.current);
            verify(window.screenLoader.item !== screen, "the screen was rebuilt on closing");
            compare(String(window.screenLoader.source), screenIndexUrl);
            compare(shown(), "");
        }

        function test_newDeviceCancelledWithoutRebuild() {
            setAdapters(["SN-A", "SN-N"]);
            window.changeScreen(screenIndexUrl);
            var screen = window.screenLoader.item;
            AdapterListModel.newAdapterConnected("SN-N", "Nolva 8tarn", "");
            compare(findChild(window.popupLoader.item, "noticeText").text, "Do you want to go to Nolva 8tarn?");
            mouseClick(button(window.popupLoader.item, "wizardLeftButton"));
            compare(window.screenLoader.item, screen, "nothing asked for a rebuild");
            compare(AdapterListModel.currentItem.serial, "SN-A");
        }

        // Unplugging an adapter closes only what belonged to it: its new-device notice, shown or
        // queued; where it was the current one, the wizard and the popup shown for it, but not a
        // notice that acts on no enclosure. What closes lets the queue go on.
        function test_unpluggingClosesOnlyWhatBelongedToIt() {
            setAdapters(["SN-A", "SN-B", "SN-C"]);
            window.showWizard(slotWizardUrl, { "tag": "W" });
            var wizard = window.wizardLoader.item;
            AdapterListModel.newAdapterConnected("SN-B", "Nolva 8tarn", "");
            AdapterListModel.newAdapterConnected("SN-C", "Nolva 8tarn", "");
            window.popupLoader.showPopup(mailUrl, {});
            window.popupLoader.showPopup(slotWizardUrl, { "tag": "P" });
            compare(shown(), newDeviceUrl);
            compare(queuedUrls(), [newDeviceUrl, mailUrl, slotWizardUrl]);

            window.onNewEventFound(unplug("SN-C"));
            compare(shown(), newDeviceUrl, "another adapter's notice stays");
            compare(window.popupLoader.item.newDeviceSerial, "SN-B");
            compare(queuedUrls(), [mailUrl, slotWizardUrl], "the notice of the adapter gone leaves the queue");
            window.onNewEventFound(unplug("SN-B"));
            compare(shown(), mailUrl, "its notice closed, the next popup shows");
            compare(window.wizardLoader.item, wizard);
            window.onNewEventFound(unplug("SN-B"));
            compare(shown(), mailUrl, "another popup stays");

            window.onNewEventFound(unplug("SN-A"));
            compare(window.wizardLoader.status, Loader.Null, "the current adapter's wizard closes");
            compare(shown(), mailUrl, "a notice that acts on no enclosure stays");
            mouseClick(button(window.popupLoader.item, "wizardRightButton"));
            compare(shown(), slotWizardUrl);
            window.onNewEventFound(unplug("SN-A"));
            compare(shown(), "", "the current adapter's popup closes");
            compare(queuedUrls(), []);
        }

        // Cancelling the alarm notice suppresses further notices until the screen is rebuilt.
        function test_alarmNoticeCancelled() {
            TestBackend.setSingle("Buzzer", "SN-A", "<Buzzer><RingStatus>0</RingStatus></Buzzer>");
            setAdapters(["SN-A"], alarmSupport);
            TestBackend.setSingle("Buzzer", "SN-A", "<Buzzer><RingStatus>1</RingStatus></Buzzer>");
            window.changeScreen(screenIndexUrl);
            var helper = window.screenLoader.item.adapterBuzzerRingStatusDetectionHelper;
            compare(shown(), alarmUrl);
            TestBackend.clearCallLog();
            mouseClick(button(window.popupLoader.item, "wizardLeftButton"));
            compare(shown(), "");
            verify(!helper.enabled);
            verify(!TestBackend.callLog().some(function (entry) { return entry.indexOf("sendCommand(<OEMCommand>") >= 0; }),
                   "Cancel sends nothing");
            TestBackend.setSingle("Buzzer", "SN-A", "<Buzzer><RingStatus>0</RingStatus></Buzzer>");
            helper.updateStatus();
            TestBackend.setSingle("Buzzer", "SN-A", "<Buzzer><RingStatus>1</RingStatus></Buzzer>");
            helper.updateStatus();
            compare(shown(), "", "no further alarm notice on this screen");
            compare(queuedUrls(), []);

            // Mute on a rebuilt screen sends the buzzer-off request and keeps noticing.
            window.changeScreen(screenIndexUrl);
            compare(shown(), alarmUrl);
            helper = window.screenLoader.item.adapterBuzzerRingStatusDetectionHelper;
            mouseClick(button(window.popupLoader.item, "wizardRightButton"));
            verify(TestBackend.callLog().some(function (entry) { return entry.indexOf("sendCommand(<OEMCommand>") >= 0; }));
            verify(helper.enabled);
            TestBackend.setSingle("Buzzer", "SN-A", "");
        }

        // With e-mail notifications on, every start shows the notice once after the delay, until
        // "Do not show again" is checked.
        function test_mailNotice() {
            App.notificationSender.enabled = true;
            window.popupLoader.showPopup(slotWizardUrl, { "tag": "first" });
            window.runDeferredChecks();
            window.runDeferredChecks();
            compare(queuedUrls(), [mailUrl], "queued once");
            window.popupLoader.closePopup();
            compare(shown(), mailUrl);
            var notice = window.popupLoader.item;
            mouseClick(button(notice, "wizardRightButton"));
            compare(shown(), "");
            verify(App.notificationSender.enabled, "OK alone keeps the setting");

            window.changeScreen(screenIndexUrl);
            tryCompare(testCase, "shownUrl", mailUrl, 5000, "shown again after the delay");
            notice = window.popupLoader.item;
            mouseClick(findChild(notice, "wizardCheckBox"));
            verify(!App.notificationSender.enabled);
            mouseClick(button(notice, "wizardRightButton"));

            window.changeScreen(screenIndexUrl);
            tryCompare(window.deferredChecks, "running", false, 5000);
            compare(shown(), "");
            compare(queuedUrls(), []);
        }

        // While the formatter has tasks the notice shows in the top slot and closing the window
        // is refused; once the tasks are gone the notice leaves and closing is allowed.
        function test_noQuittingWhileFormatting() {
            window.changeScreen(screenIndexUrl);
            verify(!window.refuseQuitWhileFormatting());
            var id = DiskFormatter.waitFor(1, true, false);
            verify(id !== "");
            compare(String(window.topPopupLoader.source), formattingUrl);
            verify(window.refuseQuitWhileFormatting());
            window.close();
            verify(window.visible, "the window stays open");
            compare(window.closeRefusal, CloseProtocol.Formatting, "a later copy learns why");

            // A backdrop click does not take the notice away.
            mouseClick(window.contentItem, 3, 3);
            compare(String(window.topPopupLoader.source), formattingUrl);
            verify(window.refuseQuitWhileFormatting());

            verify(DiskFormatter.cancel(id));
            compare(DiskFormatter.activeTaskList.length, 0);
            compare(String(window.topPopupLoader.source), "");
            verify(!window.refuseQuitWhileFormatting());
        }

        // Each popup-slot notice over an open wizard: a backdrop click leaves both.
        function test_backdropOverWizard_data() {
            return [
                { "tag": "policies", "url": policiesUrl, "props": {} },
                { "tag": "telemetry", "url": telemetryUrl, "props": {} },
                { "tag": "mail", "url": mailUrl, "props": {} },
                { "tag": "permissions", "url": wizards + "Warnings/NeedPermissions.qml", "props": {} },
                { "tag": "new device", "url": newDeviceUrl, "props": { "newDeviceSerial": "SN-A" } },
                { "tag": "alarm", "url": alarmUrl, "props": {} },
                { "tag": "licence", "url": wizards + "LicenseDetails/LicenseDetails.qml", "props": {} }
            ];
        }

        function test_backdropOverWizard(data) {
            window.showWizard(slotWizardUrl, { "tag": "W" });
            var wizard = window.wizardLoader.item;
            window.popupLoader.showPopup(data.url, data.props);
            var popup = window.popupLoader.item;
            tryVerify(function () { return popup.currentPage !== null; });
            mouseClick(window.contentItem, 3, 3);
            compare(window.popupLoader.item, popup);
            compare(window.wizardLoader.item, wizard, "the wizard stays");
        }
    }
}
