import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import Telemetry 2.9 as Telemetry
import NolvaTest 1.0
import "qrc:/qml"
import "harness"

HarnessRoot {
    id: root

    // Records the sidebar calls in the root's call list, so their order against the root's own
    // calls shows.
    QtObject {
        id: sidebarStub
        function openPageApplicationSettings(force) { root.record("sidebar.openPageApplicationSettings", arguments); }
        function openPageNotification(force) { root.record("sidebar.openPageNotification", arguments); }
        property real width: 0
    }

    Component {
        id: appSettingsComponent
        PageApplicationSettings { width: 800; height: 700 }
    }
    Component {
        id: updatesComponent
        PageUpdates { width: 800; height: 700 }
    }

    TestCase {
        id: testCase
        name: "SettingsPages"
        when: windowShown

        readonly property int subDevice: EnumTypes.SubDevice_Nolva_8tarn
        readonly property string firmwareFeatures: "<SupportRAIDFirmwareUpdate>1</SupportRAIDFirmwareUpdate>"
                                                   + "<SupportNXPFirmwareUpdate>1</SupportNXPFirmwareUpdate>"
                                                   + "<Firmware>1.0.0.1</Firmware><NXPVersion>3.0</NXPVersion>"

        function initTestCase() {
            App.init();
            verify(UpdateServer.attach(ActualVersionHelper));
        }

        function init() {
            TestBackend.reset();
            verify(AdapterListModel.fetchAll());
            tryCompare(AdapterListModel, "currentItem", null);
            root.resetHarness();
            root.sidebar = sidebarStub;
        }

        function cleanup() {
            root.sidebar = null;
        }

        function selectAdapter(extra) {
            TestBackend.setAdapters([TestBackend.adapterXml("SN-U", 0, subDevice, extra)]);
            verify(AdapterListModel.fetchAll());
            tryVerify(function () { return AdapterListModel.currentItem !== null; });
        }

        // The manifest of a release newer than everything here, or older when `older`.
        function manifest(older) {
            var version = older ? "0.0.0.1" : "99.0.0.0";
            return JSON.stringify({
                "RAIDManagerLinux": version,
                "RAIDManagerLinkLinux": UpdateServer.url("/installer"),
                "RAIDManagerMD5Linux": "00",
                "Adapters": [{
                    "SubDevice": subDevice,
                    "RAIDFirmware": version,
                    "RAIDFirmwareLink": UpdateServer.url("/raid-firmware"),
                    "RAIDFirmwareMD5": "00",
                    "SystemFirmware": version,
                    "SystemFirmwareLinkLinux": UpdateServer.url("/system-firmware"),
                    "SystemFirmwareMD5Linux": "00"
                }]
            });
        }

        function check() {
            ActualVersionHelper.checkNow();
            verify(ActualVersionHelper.checkingNow);
            tryCompare(ActualVersionHelper, "checkingNow", false, 10000);
        }

        function itemStates(page) {
            return [page.raidManagerItem.state, page.systemFirmwareItem.state, page.raidFirmwareItem.state];
        }

        // --- App settings ------------------------------------------------------------------

        function languageRow(proxy, name) {
            for (var row = 0; row < proxy.rowCount(); ++row) {
                if (proxy.data(proxy.index(row, 0), LanguageListModel.roleForName("languageName")) === name)
                    return row;
            }
            return -1;
        }

        function test_languageChangeRebuildsAndReturns() {
            var page = createTemporaryObject(appSettingsComponent, root);
            var german = languageRow(page.languageProxy, "Deutsch");
            var english = languageRow(page.languageProxy, "English");
            verify(german >= 0 && english >= 0);
            compare(page.languageBox.currentIndex, page.languageProxy.currentIndex);

            page.languageBox.activated(german);
            compare(page.languageProxy.currentIndex, german);
            compare(page.languageBox.currentIndex, german);
            compare(LanguageListModel.currentIndex, 1);
            compare(root.calls.map(function (call) { return call.name; }),
                    ["resetScreenIndex", "sidebar.openPageApplicationSettings"]);
            compare(Qt.locale().name, "de_DE");

            // The drop-down follows the proxy again.
            page.languageProxy.currentIndex = english;
            compare(page.languageBox.currentIndex, english);
            compare(Qt.locale().name, "en_US");
        }

        function test_usageSwitchFollowsTheManager() {
            var page = createTemporaryObject(appSettingsComponent, root);
            var before = Telemetry.Manager.telemetryEnabled;
            compare(page.usageSwitch.checked, before);
            mouseClick(page.usageSwitch);
            compare(Telemetry.Manager.telemetryEnabled, !before);
            compare(page.usageSwitch.checked, !before);
            Telemetry.Manager.telemetryEnabled = before;
            compare(page.usageSwitch.checked, before);
        }

        function test_appSettingsTexts() {
            var page = createTemporaryObject(appSettingsComponent, root);
            var texts = {
                "languageLabel": "Language",
                "usageLabel": "Send usage information",
                "versionLabel": "Version",
                "versionValue": App.version,
                "licenseNote": "Nolva RAID Manager is built with Qt framework under LGPL v.3 license.",
                "licenseDetailsLink": "License details",
                "usageNote": "Help Nolva improve your user experience.<br>Anonymous usage data is reported when you are connected to the internet."
            };
            for (var name in texts)
                compare(findChild(page, name).text, texts[name], name);
            compare(findChild(page, "pageHeaderTitle").text, "App Settings");

            mouseClick(findChild(page, "licenseDetailsLink"));
            var call = root.lastCall("popupLoader.showPopup");
            verify(call !== null);
            compare(call.args[0], "qrc:///qml/Wizards/LicenseDetails/LicenseDetails.qml");
        }

        // --- Updates -----------------------------------------------------------------------

        function test_updatesWithoutAdapter() {
            var page = createTemporaryObject(updatesComponent, root);
            verify(page.raidManagerItem.visible);
            verify(!page.systemFirmwareItem.visible);
            verify(!page.raidFirmwareItem.visible);
            verify(!findChild(page, "updatesDivider").visible);
            verify(!findChild(page, "manualUpdateLink").visible);
            compare(page.raidManagerItem.description, "NOLVA RAID MANAGER");
            compare(page.raidManagerItem.actualVersion, ActualVersionHelper.currentRAIDManagerVersion);
        }

        function test_updatesStates() {
            selectAdapter(firmwareFeatures);
            var page = createTemporaryObject(updatesComponent, root);
            verify(page.systemFirmwareItem.visible);
            verify(page.raidFirmwareItem.visible);
            verify(findChild(page, "updatesDivider").visible);
            verify(findChild(page, "manualUpdateLink").visible);
            compare(page.raidFirmwareItem.actualVersion, "1.0.0.1");
            compare(page.systemFirmwareItem.actualVersion, "3.0");

            // Update available everywhere; the check shows its checking state first.
            UpdateServer.serveManifest(manifest(false), 300);
            var button = findChild(page, "checkNowButton");
            mouseClick(button);
            verify(ActualVersionHelper.checkingNow);
            compare(itemStates(page), ["checking", "checking", "checking"]);
            compare(button.caption, "Checking");
            verify(!button.enabled);
            verify(!findChild(page, "manualUpdateLink").enabled);
            tryCompare(ActualVersionHelper, "checkingNow", false, 10000);
            compare(itemStates(page), ["updateAvailable", "updateAvailable", "updateAvailable"]);
            compare(button.caption, "Check now");
            verify(page.raidManagerItem.link.visible);

            // The server fails: every item shows it, whatever it showed before.
            UpdateServer.failManifest(500);
            check();
            verify(ActualVersionHelper.errorWhileChecking);
            compare(itemStates(page), ["serverIsUnreachable", "serverIsUnreachable", "serverIsUnreachable"]);

            UpdateServer.serveManifest(manifest(true));
            check();
            compare(itemStates(page), ["upToDate", "upToDate", "upToDate"]);
        }

        function test_updateLinksOpenWizardsAndDownloadOnlyOnClick() {
            selectAdapter(firmwareFeatures);
            var page = createTemporaryObject(updatesComponent, root);
            UpdateServer.serveManifest(manifest(false));
            check();
            wait(50);
            compare(UpdateServer.getCount("/installer"), 0);

            var rows = [
                { item: page.raidManagerItem, url: "qrc:///qml/Wizards/Update/UpdateRAIDManagerWizard.qml", path: "/installer" },
                { item: page.systemFirmwareItem, url: "qrc:///qml/Wizards/Update/UpdateSystemFirmwareWizard.qml", path: "/system-firmware" },
                { item: page.raidFirmwareItem, url: "qrc:///qml/Wizards/Update/UpdateRAIDFirmwareWizard.qml", path: "/raid-firmware" }
            ];
            for (var i = 0; i < rows.length; ++i) {
                compare(UpdateServer.getCount(rows[i].path), 0, rows[i].path);
                mouseClick(rows[i].item.link);
                var call = root.lastCall("showWizard");
                verify(call !== null);
                compare(call.args[0], rows[i].url);
                verify(call.args[1].downloader !== null && call.args[1].downloader !== undefined);
                tryVerify(function () { return UpdateServer.getCount(rows[i].path) > 0; }, 10000, rows[i].path);
                root.wizardLoader.item.closeWizard();
            }

            mouseClick(findChild(page, "manualUpdateLink"));
            compare(root.lastCall("showWizard").args[0],
                    "qrc:///qml/Wizards/Update/UpdateRAIDFirmwareManualWizard.qml");
        }

        function test_systemFirmwareHiddenWithoutVersion() {
            selectAdapter("<SupportRAIDFirmwareUpdate>1</SupportRAIDFirmwareUpdate>"
                          + "<SupportNXPFirmwareUpdate>1</SupportNXPFirmwareUpdate><Firmware>1.0</Firmware>");
            var page = createTemporaryObject(updatesComponent, root);
            verify(!page.systemFirmwareItem.visible);
            verify(!findChild(page, "updatesDivider").visible);
            verify(page.raidFirmwareItem.visible);
        }

        function test_proxySwitchFollowsTheSetting() {
            var page = createTemporaryObject(updatesComponent, root);
            var settings = page.proxySettings;
            var proxySwitch = findChild(page, "systemProxySwitch");
            var before = settings.systemProxyEnabled;
            compare(proxySwitch.checked, before);
            mouseClick(proxySwitch);
            compare(settings.systemProxyEnabled, !before);
            compare(proxySwitch.checked, !before);
            settings.systemProxyEnabled = before;
            compare(proxySwitch.checked, before);
        }
    }
}
