// scenario: usb-eight-bay.json
import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import Telemetry 2.9 as Telemetry
import NolvaTest 1.0

// A second enclosure arriving at the program's root window over the simulated controller: the
// new-device notice names it by its alias, and "OK" makes it the current adapter.
Item {
    id: testRoot

    width: 100
    height: 100

    TestCase {
        id: testCase
        name: "WzNoticeSim"
        when: windowShown

        property var window: null
        readonly property string newDeviceUrl: "qrc:///qml/Wizards/NewDeviceDetected/NewDeviceDetected.qml"
        readonly property string firstSerial: "NV8U25A00801"
        readonly property string secondSerial: "NV8U25A00802"

        function initTestCase() {
            Qt.application.organization = "nolva";
            Qt.application.name = "Nolva RAID Manager";
            var settings = Qt.createQmlObject("import com.nolva 2.9; SettingsManager {}", testCase);
            settings.dataUsePoliciesAccepted = true;
            settings.destroy();
            verify(Telemetry.Manager);
            Telemetry.Manager.telemetryWizardAccepted = true;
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
            verify(NolvaSim.waitUntil(function () {
                AdapterListModel.fetchAll();
                return AdapterListModel.count === 1;
            }, 15000), "the scenario's enclosure is listed");
        }

        function cleanupTestCase() {
            if (window)
                window.destroy();
        }

        function test_secondEnclosure() {
            compare(AdapterListModel.currentItem.serial, firstSerial);
            verify(NolvaSim.plugAdapter({
                "serial": secondSerial, "alias": "Desk", "subDevice": 1, "maxPd": 8,
                "maxTransferKiB": 16, "link": "usb", "vendorId": 7770, "subVendorId": 7770,
                "deviceId": 2561, "portCount": 8, "revision": 2, "driverVersion": [2, 9, 0, 14],
                "firmwareVersion": [1, 4, 2, 7], "bootloaderVersion": [1, 0, 3, 0],
                "stripeSizes": [16, 32, 64, 128, 256, 512, 1024], "raidLevels": [0, 1, 17, 5, 6, 16],
                "maxParityDisks": 2, "advancedFeatures2": 2, "nxpVersion": [1, 2, 0, 5],
                "disks": [], "arrays": []
            }));
            verify(NolvaSim.waitUntil(function () {
                AdapterListModel.fetchAll();
                return String(window.popupLoader.source) === newDeviceUrl;
            }, 15000), "the new-device notice shows");
            var notice = window.popupLoader.item;
            compare(notice.newDeviceSerial, secondSerial);
            tryVerify(function () { return notice.currentPage !== null; });
            compare(findChild(notice, "noticeText").text, "Do you want to go to Desk?");

            var screen = window.screenLoader.item;
            mouseClick(findChild(notice, "wizardRightButton"));
            compare(AdapterListModel.currentItem.serial, secondSerial);
            verify(window.screenLoader.item !== screen, "the screen was rebuilt for the new adapter");
            compare(String(window.popupLoader.source), "");
        }
    }
}
