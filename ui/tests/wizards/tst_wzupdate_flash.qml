// scenario: wizard-wzupdate-flash.json
import QtQuick 2.15
import QtTest 1.2
import Qt.labs.platform 1.1 as Platform
import com.nolva 2.9
import Telemetry 2.9 as Telemetry
import NolvaTest 1.0

// Controller firmware from a chosen file, flashed on the simulated controller inside the
// program's own window: the file checked against the adapter, the upload followed to its end,
// the window kept open while it runs, a refused flash and the texts by link type.
Item {
    id: testRoot

    width: 100
    height: 100

    TestCase {
        id: test
        name: "WzUpdateFlash"
        when: windowShown

        property var window: null
        property string folder: ""

        readonly property string manualUrl: "qrc:///qml/Wizards/Update/UpdateRAIDFirmwareManualWizard.qml"
        readonly property string uploadUrl: "qrc:///qml/Wizards/Update/UploadRAIDFirmwareWizard.qml"
        readonly property string inProgressUrl: "qrc:///qml/Wizards/Update/UpdateInProgressWizard.qml"
        readonly property int imageSize: 1048576
        readonly property string stubUrl: Qt.resolvedUrl("../qml/harness/NoticeStub.qml")

        function initTestCase() {
            verify(TestFiles.makeFolder(TestFiles.outputFolder));
            var cache = String(Platform.StandardPaths.writableLocation(Platform.StandardPaths.CacheLocation));
            folder = cache.replace(/^file:\/\//, "") + "/wzupdate-images";
            verify(TestFiles.makeFolder(folder));
            Qt.application.organization = "nolva";
            Qt.application.name = "Nolva RAID Manager";
            var component = Qt.createComponent("qrc:/qml/main.qml");
            compare(component.status, Component.Ready, component.errorString());
            window = component.createObject(null, { "postponePopupsTime": 3600000 });
            verify(window);
            window.settingsManager.dataUsePoliciesAccepted = true;
            if (Telemetry.Manager)
                Telemetry.Manager.telemetryWizardAccepted = true;
            verify(NolvaSim.waitUntil(function () {
                AdapterListModel.fetchAll();
                return AdapterListModel.count === 2;
            }, 15000), "both adapters are listed");
        }

        function cleanupTestCase() {
            if (window)
                window.destroy();
        }

        function init() {
            NolvaSim.clearFaults();
            window.popupLoader.queue = [];
            window.unload(window.popupLoader);
            window.unload(window.wizardLoader);
        }

        // The language list's rows follow the catalogues' locale names in sorted order.
        function chooseLanguage(locale) {
            var row = ["cs_CZ", "de_DE", "en_US", "es_ES", "fr_FR", "it_IT", "ja_JP", "nl_NL", "pl_PL",
                       "pt_BR", "ru_RU", "zh_CN", "zh_TW"].indexOf(locale);
            if (LanguageListModel.currentIndex !== row)
                LanguageListModel.currentIndex = row;
            compare(Qt.locale().name, locale);
        }

        function cleanup() {
            if (Qt.locale().name !== "en_US")
                chooseLanguage("en_US");
            NolvaSim.releaseFlash();
            var upload = window.wizardLoader.item;
            if (upload && String(window.wizardLoader.source) === uploadUrl)
                tryVerify(function () { return upload.finished; }, 20000, "no flash is left running");
            window.unload(window.popupLoader);
            window.unload(window.wizardLoader);
        }

        function selectAdapter(index) {
            AdapterListModel.extendItem(index);
            tryCompare(AdapterListModel.currentItem, "serial", AdapterListModel.get(index).serial);
        }

        function currentFirmware() {
            return AdapterListModel.currentItem ? AdapterListModel.currentItem.firmware : "";
        }

        function image(name, adapter, version, deviceId) {
            var path = folder + "/" + name;
            verify(NolvaSim.writeFirmwareImage(adapter, path, imageSize, version,
                                               deviceId === undefined ? -1 : deviceId));
            return path;
        }

        function findNamed(item, name) {
            if (!item)
                return null;
            if (item.objectName === name)
                return item;
            var children = item.children;
            for (var i = 0; i < children.length; ++i) {
                var found = findNamed(children[i], name);
                if (found)
                    return found;
            }
            return null;
        }

        function button(wizard, side) {
            return wizard.currentPage[side + "Button"];
        }

        function shoot(name) {
            Frames.waitFor(window.contentItem);
            var picture = grabImage(window.contentItem);
            var path = TestFiles.outputFolder + "/" + name + ".png";
            picture.save(path);
            verify(TestFiles.fileSize(path) > 0, path);
        }

        // Opens the manual dialog and answers its file dialog with path.
        function chooseFile(path) {
            window.showWizard(manualUrl, { "fileDialogInteractive": false });
            var wizard = window.wizardLoader.item;
            verify(wizard);
            verify(!wizard.visible, "hidden while the file dialog is open");
            compare(wizard.fileDialog.title, "Select RAID firmware");
            compare(wizard.fileDialog.nameFilters, ["Binary files (*.bin)"]);
            wizard.fileChosen("file://" + path);
            verify(wizard.visible);
            compare(wizard.title, "Update RAID Firmware");
            return wizard;
        }

        function startUpload(wizard) {
            verify(button(wizard, "right").enabled);
            mouseClick(button(wizard, "right"));
            tryCompare(window.wizardLoader, "source", uploadUrl);
            return window.wizardLoader.item;
        }

        function test_1_upload_keeps_window_open_and_refreshes() {
            selectAdapter(0);
            compare(AdapterListModel.currentItem.firmware, "1.4.2.7");
            var manual = chooseFile(image("bench.bin", 0, [2, 0, 3, 0x1057]));
            compare(findNamed(manual, "updateSelectionText").text, "<b>2.0.3.4183</b> selected");
            shoot("UpdateRAIDFirmwareManualWizard-valid");
            verify(!manual.closeButtonVisible);
            mouseClick(window.contentItem, 5, 5);
            compare(window.wizardLoader.item, manual, "a backdrop click leaves the dialog open");

            NolvaSim.holdFlashBefore(32);
            var upload = startUpload(manual);
            tryVerify(function () { return upload.percentage >= 50; }, 10000, "the flash reaches its gate");
            compare(upload.title, "Update firmware");
            compare(findNamed(upload, "uploadStatusText").text, "Updating (%1%).".arg(upload.percentage));
            verify(!button(upload, "left").visible);
            verify(!button(upload, "right").enabled);
            verify(!upload.closeButtonVisible);
            shoot("UploadRAIDFirmwareWizard-progress");
            mouseClick(window.contentItem, 5, 5);
            compare(window.wizardLoader.item, upload, "a backdrop click leaves the upload wizard open");

            window.popupLoader.showPopup(stubUrl, { "tag": "shown notice" });
            window.close();
            verify(window.visible, "the window stays open");
            compare(window.closeRefusal, CloseProtocol.Upload, "a later copy learns why");
            compare(window.popupLoader.queue.length, 1, "the displaced notice waits in front");
            compare(window.popupLoader.queue[0].props.tag, "shown notice");
            compare(String(window.popupLoader.source), inProgressUrl);
            compare(String(window.wizardLoader.source), uploadUrl);
            var popup = window.popupLoader.item;
            compare(popup.title, "Update in progress");
            compare(findNamed(popup, "updateInProgressText").text,
                    "A firmware update is in progress. Please wait for the update to finish before quitting the application.");
            shoot("UpdateInProgressWizard");
            window.close();
            compare(window.popupLoader.item, popup, "a second request keeps the same popup");
            mouseClick(button(popup, "right"));
            compare(window.popupLoader.item.tag, "shown notice", "the displaced notice shows again");
            window.popupLoader.closePopup();
            compare(window.wizardLoader.item, upload, "the upload wizard stays");

            NolvaSim.releaseFlash();
            tryVerify(function () { return upload.finished; }, 20000);
            verify(!upload.failed);
            compare(upload.title, "Firmware successfully installed");
            compare(findNamed(upload, "uploadStatusText").text,
                    "To complete the update, please eject the Nolva volumes in Explorer and then unplug the Thunderbolt cable on the back of the device. Wait 10 seconds as your device powers off and then reconnect the cable.\n\nThe firmware update is applied when the device powers on.");
            compare(button(upload, "right").caption, "OK");
            verify(button(upload, "right").enabled);
            shoot("UploadRAIDFirmwareWizard-done");

            compare(AdapterListModel.currentItem.firmware, "1.4.2.7", "not yet read again");
            mouseClick(button(upload, "right"));
            verify(window.slotEmpty(window.wizardLoader));
            tryVerify(function () { return currentFirmware() === "2.0.3.4183"; }, 5000, "the lists are read again");
        }

        // After the upload the window may close again.
        function test_2_no_refusal_without_running_upload() {
            verify(!window.refuseQuitDuringUpload());
            window.showWizard(manualUrl, { "fileDialogInteractive": false });
            verify(!window.refuseQuitDuringUpload());
            verify(window.slotEmpty(window.popupLoader));
        }

        function test_3_foreign_image_and_cancelled_dialog() {
            selectAdapter(0);
            var manual = chooseFile(image("foreign.bin", 0, [2, 0, 3, 0x1057], 2562));
            compare(findNamed(manual, "updateSelectionText").text, "<b>The firmware file is not valid.</b>");
            verify(!button(manual, "right").enabled);
            shoot("UpdateRAIDFirmwareManualWizard-invalid");
            mouseClick(button(manual, "left"));
            verify(window.slotEmpty(window.wizardLoader));

            window.showWizard(manualUrl, { "fileDialogInteractive": false });
            manual = window.wizardLoader.item;
            compare(findNamed(manual, "updateSelectionText").text, "Select the firmware file.");
            manual.fileDialogCancelled();
            verify(window.slotEmpty(window.wizardLoader));
        }

        // A close refused while the upload ran: "Update in progress" goes once the upload has
        // ended, and the upload wizard's OK holds the keyboard again.
        function test_5_in_progress_notice_goes_when_the_upload_ends() {
            window.requestActivate();
            tryVerify(function () { return window.active; }, 5000, "keys go to the main window");
            selectAdapter(0);
            NolvaSim.holdFlashBefore(32);
            var upload = startUpload(chooseFile(image("later.bin", 0, [2, 0, 5, 0x1057])));
            tryVerify(function () { return upload.percentage >= 50; }, 10000, "the flash reaches its gate");
            window.close();
            compare(String(window.popupLoader.source), inProgressUrl);
            window.popupLoader.showPopup(stubUrl, { "tag": "queued notice" });

            NolvaSim.releaseFlash();
            tryVerify(function () { return upload.finished; }, 20000);
            verify(!upload.failed);
            tryVerify(function () { return String(window.popupLoader.source) !== inProgressUrl; }, 5000,
                      "the in-progress notice goes");
            compare(window.popupLoader.item.tag, "queued notice", "the queue goes on");
            window.popupLoader.closePopup();
            compare(upload.title, "Firmware successfully installed");
            shoot("UploadRAIDFirmwareWizard-done-after-refused-close");
            var ok = button(upload, "right");
            verify(ok.enabled);
            tryVerify(function () { return upload.activeFocus; }, 5000, "the upload wizard holds the keyboard");
            keyClick(Qt.Key_Return);
            verify(window.slotEmpty(window.wizardLoader), "Return pressed OK");
            tryVerify(function () { return currentFirmware() === "2.0.5.4183"; }, 5000, "the lists are read again");
        }

        function test_4_usb_refused_then_flashed() {
            selectAdapter(1);
            var path = image("road.bin", 1, [1, 4, 0, 1]);
            NolvaSim.refuseFlashPage(3, 0x31);
            var upload = startUpload(chooseFile(path));
            tryVerify(function () { return upload.finished; }, 20000);
            verify(upload.failed);
            compare(upload.title, "Update firmware");
            compare(findNamed(upload, "uploadStatusText").text, "Error updating the firmware.");
            compare(button(upload, "right").caption, "Close");
            verify(button(upload, "right").enabled);
            shoot("UploadRAIDFirmwareWizard-error");
            mouseClick(button(upload, "right"));
            verify(window.slotEmpty(window.wizardLoader));
            compare(AdapterListModel.currentItem.firmware, "1.3.9.2");

            upload = startUpload(chooseFile(path));
            tryVerify(function () { return upload.finished; }, 20000);
            verify(!upload.failed);
            verify(findNamed(upload, "uploadStatusText").text.indexOf("unplug the USB cable") > 0);
            mouseClick(button(upload, "right"));
            tryVerify(function () { return currentFirmware() === "1.4.0.1"; }, 5000, "the lists are read again");
        }

        // "Firmware successfully installed" has no close button and one way out, its OK: Escape
        // does what OK does, in English and German: it closes and the lists are read again.
        function test_6_installed_notice_closes_by_escape_data() {
            return [
                { "tag": "en_US", "version": [2, 0, 6, 0x1057], "read": "2.0.6.4183" },
                { "tag": "de_DE", "version": [2, 0, 7, 0x1057], "read": "2.0.7.4183" }
            ];
        }

        function test_6_installed_notice_closes_by_escape(data) {
            chooseLanguage(data.tag);
            window.requestActivate();
            tryVerify(function () { return window.active; }, 5000, "keys go to the main window");
            selectAdapter(0);
            window.showWizard(manualUrl, { "fileDialogInteractive": false });
            window.wizardLoader.item.fileChosen("file://" + image("escape-" + data.tag + ".bin", 0, data.version));
            var upload = startUpload(window.wizardLoader.item);
            tryVerify(function () { return upload.finished; }, 20000);
            verify(!upload.failed);
            verify(!upload.closeButtonVisible);
            tryVerify(function () { return upload.activeFocus; }, 5000, "the upload wizard holds the keyboard");
            shoot("UploadRAIDFirmwareWizard-done-" + data.tag);
            keyClick(Qt.Key_Escape);
            verify(window.slotEmpty(window.wizardLoader), "Escape pressed OK");
            tryVerify(function () { return currentFirmware() === data.read; }, 5000, "the lists are read again");
        }
    }
}
