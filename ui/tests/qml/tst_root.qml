import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import Telemetry 2.9 as Telemetry
import NolvaTest 1.0

// The program's root window, as main.qml: its slots, the popup queue, the deferred start-up
// checks, the reactions to adapters arriving and leaving, and the main screen's notices.
Item {
    id: testRoot

    width: 100
    height: 100

    TestCase {
        id: testCase
        name: "RootWindow"
        when: windowShown

        property var window: null
        // What the window showed right after start-up, before any test touched it.
        property string startupScreen
        property string startupPopup
        property var startupQueue: []
        property int eventIndex: 0

        readonly property string screenIndexUrl: "qrc:///qml/ScreenIndex.qml"
        readonly property string stubUrl: Qt.resolvedUrl("harness/NoticeStub.qml")
        readonly property string mailUrl: "qrc:///qml/Wizards/Warnings/MailServerUnreachable.qml"
        readonly property string alarmUrl: "qrc:///qml/Wizards/AlarmMute/AlarmMute.qml"
        readonly property string alarmSupport: "<SupportAudibleAlarm>1</SupportAudibleAlarm><AlarmStatus>1</AlarmStatus>"

        function initTestCase() {
            Qt.application.organization = "nolva";
            Qt.application.name = "Nolva RAID Manager";
            // The deferred checks ask for the update manifest: a loopback server answers, so the
            // test never looks up a name in the DNS.
            verify(UpdateServer.attach(ActualVersionHelper));
            var component = Qt.createComponent("qrc:/qml/main.qml");
            compare(component.status, Component.Ready, component.errorString());
            window = component.createObject(null, { "postponePopupsTime": 150 });
            verify(window);
            startupScreen = String(window.screenLoader.source);
            startupPopup = String(window.popupLoader.source);
            startupQueue = window.popupLoader.queue.map(function (entry) { return String(entry.url); });
            window.settingsManager.dataUsePoliciesAccepted = true;
            if (Telemetry.Manager)
                Telemetry.Manager.telemetryWizardAccepted = true;
        }

        function cleanupTestCase() {
            if (window)
                window.destroy();
        }

        function init() {
            TestBackend.reset();
            AdapterListModel.fetchAll();
            App.notificationSender.enabled = false;
            window.newDeviceDetectedUrl = stubUrl;
            window.popupLoader.queue = [];
            window.unload(window.popupLoader);
            window.unload(window.wizardLoader);
            window.unload(window.topPopupLoader);
            tryCompare(window.deferredChecks, "running", false, 5000, "a pending deferred check has passed");
            window.popupLoader.queue = [];
            window.unload(window.popupLoader);
        }

        function queuedUrls() {
            return window.popupLoader.queue.map(function (entry) { return String(entry.url); });
        }

        function shownTag() {
            return window.popupLoader.item ? window.popupLoader.item.tag : null;
        }

        function setAdapters(serials, extra) {
            TestBackend.setAdapters(serials.map(function (serial, id) {
                var xml = TestBackend.adapterXml(serial, id, EnumTypes.SubDevice_Nolva_8tarn, extra || "");
                TestBackend.setSingle("Adapter", serial, xml);
                return xml;
            }));
            verify(AdapterListModel.fetchAll());
        }

        function test_startup() {
            compare(startupScreen, screenIndexUrl);
            compare(startupPopup, "qrc:///qml/Wizards/DataUsePolicies/DataUsePolicies.qml",
                    "the policies come first");
            compare(startupQueue, ["qrc:///qml/Wizards/Telemetry/TelemetryNotification.qml"]);
            compare(window.title, "Nolva RAID Manager");
            compare(window.width, 1024);
            compare(window.height, 800);
            compare(window.minimumWidth, 800);
            compare(window.minimumHeight, 480);
            verify(!window.loginWizardRequired());
            compare(window.mainApplicationWindow, window);
            verify(window.sidebar, "the main screen's sidebar registered itself");
        }

        function test_popupQueueShowsOneAtATimeInOrder() {
            var popups = window.popupLoader;
            popups.showPopup(stubUrl, { "tag": "A" });
            popups.showPopup(stubUrl, { "tag": "B" });
            popups.showPopup(stubUrl, { "tag": "C" });
            compare(shownTag(), "A");
            compare(popups.queue.length, 2);
            verify(popups.isInQueue(stubUrl));
            // An entry without a property map is skipped.
            popups.queue.splice(1, 0, { "url": stubUrl });
            popups.closePopup();
            compare(shownTag(), "B");
            popups.closePopup();
            compare(shownTag(), "C");
            verify(!popups.isInQueue(stubUrl), "the shown entry is not queued");
            popups.closePopup();
            compare(popups.status, Loader.Null);

            popups.showPopup("", {});
            compare(popups.queue.length, 0);
            window.showWizard("");
            compare(window.wizardLoader.status, Loader.Null);
        }

        function test_changeScreenKeepsTheQueue() {
            window.popupLoader.showPopup(stubUrl, { "tag": "A" });
            window.popupLoader.showPopup(stubUrl, { "tag": "B" });
            window.showWizard(Qt.resolvedUrl("harness/SlotWizard.qml"), { "tag": "W" });
            window.changeScreen("qrc:///qml/ScreenLogin.qml");
            compare(window.popupLoader.status, Loader.Null, "the shown popup is dropped");
            compare(window.wizardLoader.status, Loader.Null);
            compare(queuedUrls(), [stubUrl]);
            compare(String(window.screenLoader.source), "qrc:///qml/ScreenLogin.qml");
            window.popupLoader.showPopup(stubUrl, { "tag": "C" });
            compare(shownTag(), "B");
            window.changeScreen(screenIndexUrl);
        }

        function test_deferredChecksSkipAnOpenWizardAndDoNotRepeat() {
            App.notificationSender.enabled = true;
            window.changeScreen(screenIndexUrl);
            window.showWizard(Qt.resolvedUrl("harness/SlotWizard.qml"), { "tag": "W" });
            verify(window.deferredChecks.running);
            tryCompare(window.deferredChecks, "running", false, 5000);
            compare(String(window.popupLoader.source), "", "nothing while a wizard is open");
            compare(queuedUrls(), []);
            window.wizardLoader.item.closeWizard();
            window.resetScreenIndex();
            verify(!window.deferredChecks.running, "only a main screen shown by changeScreen restarts them");
            compare(String(window.popupLoader.source), "");

            window.changeScreen(screenIndexUrl);
            tryCompare(window.popupLoader, "source", mailUrl);
        }

        function test_mailNoticeQueuedOnce() {
            App.notificationSender.enabled = true;
            window.popupLoader.showPopup(stubUrl, { "tag": "A" });
            window.runDeferredChecks();
            window.runDeferredChecks();
            window.checkForMailServer();
            compare(queuedUrls(), [mailUrl]);
            App.notificationSender.enabled = false;
            window.popupLoader.queue = [];
            window.checkForMailServer();
            compare(queuedUrls(), []);
        }

        function test_newDeviceNoticeDefersTheRebuild() {
            setAdapters(["SN-A"]);
            AdapterListModel.newAdapterConnected("SN-N", "Nolva 8tarn", "Office");
            var notice = window.popupLoader.item;
            compare(notice.newDeviceSerial, "SN-N");
            compare(notice.newDeviceDescription, "Nolva 8tarn");
            compare(notice.newDeviceAlias, "Office");

            var screen = window.screenLoader.item;
            window.resetScreenIndex();
            compare(window.screenLoader.item, screen, "the screen waits for the notice");
            verify(notice.forceResetScreenIndex);
            compare(window.popupLoader.item, notice);

            window.popupLoader.closePopup();
            window.resetScreenIndex();
            verify(window.screenLoader.item !== screen, "the screen was rebuilt");
            compare(String(window.screenLoader.source), screenIndexUrl);
        }

        function test_unplugging() {
            setAdapters(["SN-A", "SN-B"]);
            compare(AdapterListModel.currentItem.serial, "SN-A");
            var unplug = function (serial) {
                return { "evtClass": EnumTypes.EvtClass_INTERNAL_BRIDGE,
                         "code": EventTypes.INTERNAL_BRIDGE_ADAPTER_PLUG_OUT, "adapterSN": serial };
            };
            window.showWizard(Qt.resolvedUrl("harness/SlotWizard.qml"), { "tag": "W" });
            window.popupLoader.showPopup(stubUrl, { "tag": "other" });

            // Another adapter: only its own new-device notice closes.
            window.onNewEventFound(unplug("SN-B"));
            compare(shownTag(), "other");
            window.popupLoader.closePopup();
            AdapterListModel.newAdapterConnected("SN-N", "", "");
            window.popupLoader.showPopup(stubUrl, { "tag": "next" });
            window.onNewEventFound(unplug("SN-B"));
            compare(window.popupLoader.item.newDeviceSerial, "SN-N", "another adapter's notice stays");
            window.onNewEventFound(unplug("SN-N"));
            compare(shownTag(), "next", "the notice closed and the next popup shows");
            verify(window.wizardLoader.item, "the wizard stays");

            // Other classes and codes are ignored.
            window.onNewEventFound({ "evtClass": EnumTypes.EvtClass_INTERNAL_BRIDGE,
                                     "code": EventTypes.INTERNAL_BRIDGE_ADAPTER_PLUG_IN, "adapterSN": "SN-A" });
            window.onNewEventFound({ "evtClass": EnumTypes.EvtClass_MISC,
                                     "code": EventTypes.INTERNAL_BRIDGE_ADAPTER_PLUG_OUT, "adapterSN": "SN-A" });
            compare(shownTag(), "next");

            // The current adapter: its wizard and popup go at once, and the queue goes on.
            window.popupLoader.showPopup(stubUrl, { "tag": "queued" });
            window.onNewEventFound(unplug("SN-A"));
            compare(window.wizardLoader.status, Loader.Null);
            compare(shownTag(), "queued");
            compare(queuedUrls(), []);
        }

        function test_topLevelPopup() {
            window.showTopLevelPopup(stubUrl, { "tag": "top" });
            compare(window.topPopupLoader.item.tag, "top");
            window.closeTopLevelPopup();
            compare(window.topPopupLoader.status, Loader.Null);
            window.showTopLevelPopup("");
            compare(window.topPopupLoader.status, Loader.Null);
        }

        function test_alarmNotice() {
            setAdapters(["SN-A"], alarmSupport);
            TestBackend.setSingle("Buzzer", "SN-A", "<Buzzer><RingStatus>1</RingStatus></Buzzer>");
            window.changeScreen(screenIndexUrl);
            var helper = window.screenLoader.item.adapterBuzzerRingStatusDetectionHelper;
            verify(helper.enabled);
            compare(String(window.popupLoader.source), alarmUrl, "a sounding alarm is noticed at once");
            helper.updateStatus();
            compare(queuedUrls(), [], "queued once while the buzzer keeps ringing");

            // Mute: the buzzer-off request, then the helper stays armed.
            TestBackend.clearCallLog();
            window.popupLoader.shownEntry.props.muteCallback();
            verify(TestBackend.callLog().some(function (entry) {
                return entry.indexOf("sendCommand(<OEMCommand>") >= 0;
            }));
            verify(helper.enabled);

            // Silence closes the notice.
            TestBackend.setSingle("Buzzer", "SN-A", "<Buzzer><RingStatus>0</RingStatus></Buzzer>");
            helper.updateStatus();
            compare(String(window.popupLoader.source), "");

            // Cancel: no further notice while this screen lives.
            TestBackend.setSingle("Buzzer", "SN-A", "<Buzzer><RingStatus>1</RingStatus></Buzzer>");
            helper.updateStatus();
            compare(String(window.popupLoader.source), alarmUrl);
            window.popupLoader.shownEntry.props.cancelCallback();
            window.popupLoader.closePopup();
            verify(!helper.enabled);
            helper.updateStatus();
            compare(String(window.popupLoader.source), "");
            compare(queuedUrls(), []);

            window.changeScreen(screenIndexUrl);
            compare(String(window.popupLoader.source), alarmUrl, "a new main screen notices again");
            TestBackend.setSingle("Buzzer", "SN-A", "");
        }

        // Choosing a language rebuilds the screen; the bell of the new screen shows the count of
        // the old one, and the count goes on from there.
        function test_bellCountSurvivesALanguageChange() {
            setAdapters(["SN-A"]);
            window.changeScreen(screenIndexUrl);
            var events = function (count) {
                var elements = "";
                for (var i = 0; i < count; ++i) {
                    eventIndex += 1;
                    elements += "<Event><AdapterID>0</AdapterID><Serial>SN-A</Serial><Code>0</Code>"
                            + "<DeviceID>0</DeviceID><Class>" + EnumTypes.EvtClass_VD + "</Class><Severity>"
                            + EnumTypes.EvtSeverity_Info + "</Severity><Index>" + eventIndex
                            + "</Index><TimeStamp>" + (1700000000 + eventIndex) + "</TimeStamp></Event>";
                }
                TestBackend.setEvents("<Events>" + elements + "</Events>");
                verify(NotificationReceiver.fetchAllEvents());
                TestBackend.setEvents("");
            };
            var bell = findChild(window.screenLoader.item, "notificationBell");
            bell.resetCounter();
            events(3);
            tryCompare(bell, "badgeText", "3");

            var english = LanguageListModel.currentIndex;
            window.sidebar.openPageApplicationSettings();
            var page = window.screenLoader.item.pageLoader.item;
            compare(String(window.screenLoader.item.pageLoader.source), "qrc:///qml/PageApplicationSettings.qml");
            var combo = findChild(page, "languageComboBox");
            var german = combo.find("Deutsch");
            verify(german >= 0);
            var screen = window.screenLoader.item;
            combo.currentIndex = german;
            combo.activated(german);
            verify(window.screenLoader.item !== screen, "the screen was rebuilt");
            compare(String(window.screenLoader.item.pageLoader.source), "qrc:///qml/PageApplicationSettings.qml");
            bell = findChild(window.screenLoader.item, "notificationBell");
            compare(bell.newEventsCount, 3);
            verify(findChild(bell, "bellBadge").visible);
            events(1);
            tryCompare(bell, "badgeText", "4");

            LanguageListModel.currentIndex = english;
            window.resetScreenIndex();
            bell = findChild(window.screenLoader.item, "notificationBell");
            compare(bell.badgeText, "4");
            window.messenger.noMoreNewEvents();
            compare(bell.newEventsCount, 0);
            EventListModel.clearAll("SN-A");
        }

        function test_screenIndexLayout() {
            setAdapters(["SN-A"]);
            window.changeScreen(screenIndexUrl);
            var screen = window.screenLoader.item;
            verify(screen);
            compare(window.sidebar, screen.sidebarItem);
            verify(screen.sidebarItem.width >= 200);
            compare(screen.pageLoader, screen.sidebarItem.pageLoader);
            var bell = findChild(screen, "notificationBell");
            verify(bell && bell.enabled);
            compare(bell.width, 24);
            var help = findChild(screen, "helpButton");
            verify(help.x + help.width + 25 <= bell.x + 1, "the help button lies left of the bell");
        }
    }
}
