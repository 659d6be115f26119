// scenario: wizard-wzupdate-flash.json
import QtQuick 2.15
import QtTest 1.2
import Qt.labs.platform 1.1 as Platform
import com.nolva 2.9
import NolvaTest 1.0
import "../qml/harness"
import "../sim/SimPages.js" as Sim

// The download dialogs of the "Updates" page over the loopback HTTPS server: the program's
// installer started (its marker appears, the quit hook runs once), the system firmware updater
// started, downloads whose MD5 does not match, items without a link, the controller firmware
// downloaded, checked against the simulated adapter and flashed, and a cancelled download.
HarnessRoot {
    id: root

    TestCase {
        id: test
        name: "WzUpdateDownloads"
        when: windowShown

        property string folder: ""

        readonly property string raidManagerUrl: "qrc:///qml/Wizards/Update/UpdateRAIDManagerWizard.qml"
        readonly property string systemFirmwareUrl: "qrc:///qml/Wizards/Update/UpdateSystemFirmwareWizard.qml"
        readonly property string raidFirmwareUrl: "qrc:///qml/Wizards/Update/UpdateRAIDFirmwareWizard.qml"
        readonly property string uploadUrl: "qrc:///qml/Wizards/Update/UploadRAIDFirmwareWizard.qml"

        function initTestCase() {
            verify(TestFiles.makeFolder(TestFiles.outputFolder));
            var cache = String(Platform.StandardPaths.writableLocation(Platform.StandardPaths.CacheLocation));
            folder = cache.replace(/^file:\/\//, "") + "/wzupdate-downloads";
            verify(TestFiles.makeFolder(folder));
            Sim.start(test, App, NolvaSim, AdapterListModel, PackageVDListModel, PDListModel, 2);
            verify(UpdateServer.attach(ActualVersionHelper));
        }

        function cleanup() {
            var upload = root.wizardLoader.item;
            if (upload && String(root.wizardLoader.source) === uploadUrl)
                tryVerify(function () { return upload.finished; }, 20000, "no flash is left running");
            root.resetHarness();
        }

        // Serves the manifest and waits for the checker to read it.
        function manifest(content) {
            UpdateServer.serveManifest(JSON.stringify(content));
            ActualVersionHelper.checkNow();
            tryVerify(function () { return !ActualVersionHelper.checkingNow; }, 10000);
            verify(!ActualVersionHelper.errorWhileChecking);
        }

        function adapterEntry(fields) {
            var entry = { "SubDevice": AdapterListModel.currentItem.subDevice };
            for (var key in fields)
                entry[key] = fields[key];
            return { "Adapters": [entry] };
        }

        // Opens a dialog as the "Updates" page does, with the checker's prepared manager.
        function open(url, managerName) {
            root.showWizard(url, { "downloader": ActualVersionHelper[managerName] });
            var wizard = root.wizardLoader.item;
            verify(wizard);
            verify(!wizard.closeButtonVisible);
            verify(wizard.useCustomCloseEventHandler);
            return wizard;
        }

        function findNamed(item, name) {
            if (!item)
                return null;
            if (item.objectName === name)
                return item;
            for (var i = 0; i < item.children.length; ++i) {
                var found = findNamed(item.children[i], name);
                if (found)
                    return found;
            }
            return null;
        }

        function statusText(wizard) {
            return findNamed(wizard, "updateStatusText").text;
        }

        function detailText(wizard) {
            var detail = findNamed(wizard, "updateDetailText");
            return detail.visible ? detail.text : "";
        }

        function rightButton(wizard) {
            return wizard.currentPage.rightButton;
        }

        function shoot(name) {
            Frames.waitFor(root);
            var path = TestFiles.outputFolder + "/" + name + ".png";
            grabImage(root).save(path);
            verify(TestFiles.fileSize(path) > 0, path);
        }

        function test_installer_starts_and_quits() {
            var marker = folder + "/installer-ran";
            var md5 = UpdateServer.serveInstaller("/setup.zip", marker);
            manifest({ "RAIDManagerLinux": "99.0.0.0", "RAIDManagerLinkLinux": UpdateServer.url("/setup.zip"),
                       "RAIDManagerMD5Linux": md5 });
            var quits = UpdateServer.quitCount;
            var wizard = open(raidManagerUrl, "preparedInstallerDownloadManager");
            compare(wizard.title, "Update Nolva RAID Manager");
            compare(statusText(wizard), "Downloading");
            verify(!rightButton(wizard).enabled);
            shoot("UpdateRAIDManagerWizard-downloading");
            tryVerify(function () { return wizard.downloadComplete; }, 10000);
            compare(statusText(wizard), "The installer file is ready. Choose Update to continue.");
            compare(wizard.progress, 1);
            verify(rightButton(wizard).enabled);
            shoot("UpdateRAIDManagerWizard-ready");
            mouseClick(rightButton(wizard));
            verify(root.wizardLoader.item === null);
            tryVerify(function () { return TestFiles.fileSize(marker) > 0; }, 10000, "the installer ran");
            compare(UpdateServer.quitCount, quits + 1);
        }

        function test_system_firmware_updater_starts() {
            var marker = folder + "/updater-ran";
            var md5 = UpdateServer.serveInstaller("/nxp.zip", marker);
            manifest(adapterEntry({ "SystemFirmware": "9.9.9.9", "SystemFirmwareLinkLinux": UpdateServer.url("/nxp.zip"),
                                    "SystemFirmwareMD5Linux": md5 }));
            var quits = UpdateServer.quitCount;
            var wizard = open(systemFirmwareUrl, "preparedSystemFirmwareDownloadManager");
            compare(wizard.title, "Update System Firmware");
            tryVerify(function () { return wizard.downloadComplete; }, 10000);
            compare(statusText(wizard), "The system firmware file successfully downloaded.<br>Choose Update to continue.");
            verify(rightButton(wizard).enabled);
            shoot("UpdateSystemFirmwareWizard-ready");
            mouseClick(rightButton(wizard));
            verify(root.wizardLoader.item === null);
            tryVerify(function () { return TestFiles.fileSize(marker) > 0; }, 10000, "the updater ran");
            compare(UpdateServer.quitCount, quits, "the program keeps running");
        }

        function test_md5_mismatch_data() {
            return [
                { "tag": "installer", "url": raidManagerUrl, "manager": "preparedInstallerDownloadManager",
                  "shot": "UpdateRAIDManagerWizard-error", "error": "Error downloading the installer. Please try again." },
                { "tag": "system firmware", "url": systemFirmwareUrl, "manager": "preparedSystemFirmwareDownloadManager",
                  "shot": "UpdateSystemFirmwareWizard-error", "error": "Error downloading the system firmware. Please try again." },
                { "tag": "RAID firmware", "url": raidFirmwareUrl, "manager": "preparedRAIDFirmwareDownloadManager",
                  "shot": "UpdateRAIDFirmwareWizard-error", "error": "Error downloading the RAID firmware. Please try again." }
            ];
        }

        // The server sends other bytes than the manifest's MD5 describes.
        function test_md5_mismatch(data) {
            var expected = UpdateServer.serveFile("/expected.bin", "the published file");
            UpdateServer.serveFile("/other.bin", "other bytes");
            var link = UpdateServer.url("/other.bin");
            var content = adapterEntry({ "SystemFirmware": "9.9.9.9", "SystemFirmwareLinkLinux": link,
                                         "SystemFirmwareMD5Linux": expected, "RAIDFirmware": "9.9.9.9",
                                         "RAIDFirmwareLink": link, "RAIDFirmwareMD5": expected });
            content["RAIDManagerLinux"] = "99.0.0.0";
            content["RAIDManagerLinkLinux"] = link;
            content["RAIDManagerMD5Linux"] = expected;
            manifest(content);
            var wizard = open(data.url, data.manager);
            tryVerify(function () { return wizard.downloadComplete; }, 10000);
            verify(wizard.downloader.fullyDownloaded);
            verify(!wizard.downloader.md5HashEqual);
            compare(statusText(wizard), data.error);
            verify(!rightButton(wizard).enabled);
            compare(detailText(wizard), "");
            shoot(data.shot);
            mouseClick(wizard.currentPage.leftButton);
            verify(root.wizardLoader.item === null);
        }

        function test_server_error() {
            manifest({ "RAIDManagerLinux": "99.0.0.0", "RAIDManagerLinkLinux": UpdateServer.url("/missing.zip"),
                       "RAIDManagerMD5Linux": "00" });
            var wizard = open(raidManagerUrl, "preparedInstallerDownloadManager");
            tryVerify(function () { return wizard.downloadComplete; }, 10000);
            verify(wizard.downloader.hasError);
            compare(statusText(wizard), "Error downloading the installer. Please try again.");
            verify(!rightButton(wizard).enabled);
        }

        function test_no_download_link_data() {
            return [
                { "tag": "system firmware", "url": systemFirmwareUrl, "manager": "preparedSystemFirmwareDownloadManager",
                  "shot": "UpdateSystemFirmwareWizard-nolink", "error": "Error downloading the system firmware. Please try again." },
                { "tag": "RAID firmware", "url": raidFirmwareUrl, "manager": "preparedRAIDFirmwareDownloadManager",
                  "shot": "UpdateRAIDFirmwareWizard-nolink", "error": "Error downloading the RAID firmware. Please try again." }
            ];
        }

        function test_no_download_link(data) {
            manifest({});
            var wizard = open(data.url, data.manager);
            verify(wizard.emptyLink);
            verify(wizard.downloadComplete);
            compare(statusText(wizard), data.error);
            verify(!rightButton(wizard).enabled);
            shoot(data.shot);
        }

        function test_raid_firmware_downloaded_and_flashed() {
            var path = folder + "/published.bin";
            verify(NolvaSim.writeFirmwareImage(0, path, 1048576, [2, 1, 0, 5], -1));
            var md5 = UpdateServer.serveLocalFile("/fw.bin", path, 300);
            manifest(adapterEntry({ "RAIDFirmware": "2.1.0.5", "RAIDFirmwareLink": UpdateServer.url("/fw.bin"),
                                    "RAIDFirmwareMD5": md5 }));
            var wizard = open(raidFirmwareUrl, "preparedRAIDFirmwareDownloadManager");
            compare(wizard.title, "Update RAID Firmware");
            compare(statusText(wizard), "Downloading");
            compare(detailText(wizard), "");
            shoot("UpdateRAIDFirmwareWizard-downloading");
            tryVerify(function () { return wizard.downloadComplete; }, 10000);
            compare(statusText(wizard), "The RAID firmware file successfully downloaded.<br>Choose Update to continue.");
            compare(wizard.validator.path, wizard.downloader.absoluteFilePath);
            compare(detailText(wizard), "<b>2.1.0.5</b> selected");
            verify(rightButton(wizard).enabled);
            shoot("UpdateRAIDFirmwareWizard-ready");

            mouseClick(rightButton(wizard));
            compare(String(root.wizardLoader.source), uploadUrl);
            var upload = root.wizardLoader.item;
            compare(upload.uploader, ActualVersionHelper.preparedRAIDFirmwareUploader);
            tryVerify(function () { return upload.finished; }, 20000);
            verify(!upload.failed);
            compare(upload.currentPage.rightButton.caption, "OK");
            shoot("UploadRAIDFirmwareWizard");
            mouseClick(upload.currentPage.rightButton);
            verify(root.wizardLoader.item === null);
        }

        function test_raid_firmware_for_another_adapter() {
            var path = folder + "/foreign.bin";
            verify(NolvaSim.writeFirmwareImage(0, path, 1048576, [2, 1, 0, 5], 2562));
            var md5 = UpdateServer.serveLocalFile("/foreign.bin", path);
            manifest(adapterEntry({ "RAIDFirmware": "2.1.0.5", "RAIDFirmwareLink": UpdateServer.url("/foreign.bin"),
                                    "RAIDFirmwareMD5": md5 }));
            var wizard = open(raidFirmwareUrl, "preparedRAIDFirmwareDownloadManager");
            tryVerify(function () { return wizard.downloadComplete; }, 10000);
            verify(!wizard.downloadError);
            compare(detailText(wizard), "<b>The firmware file is not valid.</b>");
            verify(!rightButton(wizard).enabled);
            shoot("UpdateRAIDFirmwareWizard-invalid");
        }

        function test_cancel_stops_the_download() {
            UpdateServer.serveFile("/slow.zip", "slow", 5000);
            manifest({ "RAIDManagerLinux": "99.0.0.0", "RAIDManagerLinkLinux": UpdateServer.url("/slow.zip"),
                       "RAIDManagerMD5Linux": "00" });
            var wizard = open(raidManagerUrl, "preparedInstallerDownloadManager");
            var downloader = wizard.downloader;
            verify(downloader.started);
            mouseClick(wizard.currentPage.leftButton);
            verify(root.wizardLoader.item === null);
            verify(!downloader.started, "the download was cancelled");
        }
    }
}
