import QtQuick 2.15
import QtTest 1.2
import "qrc:/qml/Controls"
import "qrc:/qml/Utils/UpdateRules.js" as UpdateRules
import NolvaTest 1.0
import "../qml/harness"
import "../qml/harness/UiLog.js" as UiLog

// The two update popups over an open wizard (every way out closes the popup and leaves the
// wizard), and the rules of the firmware dialogs as tables.
HarnessRoot {
    id: root

    QtObject {
        id: sidebarStub
        property int opened: 0
        function openPageUpdates() {
            opened += 1;
        }
    }

    Component {
        id: beneathWizard
        Wizard {
            title: "Beneath"
            initPage: ButtonsWizardPage {}
        }
    }

    TestCase {
        id: test
        name: "WzUpdatePopups"
        when: windowShown

        readonly property string availableUrl: "qrc:///qml/Wizards/Update/UpdateAvailableWizard.qml"
        readonly property string inProgressUrl: "qrc:///qml/Wizards/Update/UpdateInProgressWizard.qml"

        function initTestCase() {
            verify(TestFiles.makeFolder(TestFiles.outputFolder));
        }

        function init() {
            root.resetHarness();
            root.sidebar = sidebarStub;
            sidebarStub.opened = 0;
            root.wizardLoader.sourceComponent = beneathWizard;
        }

        function cleanup() {
            root.sidebar = null;
            root.resetHarness();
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

        function shoot(name) {
            Frames.waitFor(root);
            var path = TestFiles.outputFolder + "/" + name + ".png";
            grabImage(root).save(path);
            verify(TestFiles.fileSize(path) > 0, path);
        }

        function leave(popup, way) {
            if (way === "left" || way === "right")
                mouseClick(popup.currentPage[way + "Button"]);
            else if (way === "close")
                mouseClick(findNamed(popup, "wizardCloseButton"));
            else
                mouseClick(root, 5, 5);
        }

        function test_update_available_data() {
            return [
                { "tag": "Cancel", "way": "left", "opened": 0 },
                { "tag": "Update", "way": "right", "opened": 1 },
                { "tag": "close button", "way": "close", "opened": 0 },
                { "tag": "backdrop", "way": "backdrop", "opened": 0 }
            ];
        }

        function test_update_available(data) {
            root.popupLoader.showPopup(availableUrl, { "itemName": "Nolva RAID Manager" });
            var popup = root.popupLoader.item;
            verify(popup);
            compare(popup.title, "Update available");
            compare(popup.progress, 1);
            verify(popup.closeButtonVisible);
            compare(findNamed(popup, "updateAvailableText").text, "An update for Nolva RAID Manager is available.");
            compare(popup.currentPage.leftButton.caption, "Cancel");
            compare(popup.currentPage.rightButton.caption, "Update");
            if (data.way === "left")
                shoot("UpdateAvailableWizard");
            var beneath = root.wizardLoader.item;
            leave(popup, data.way);
            compare(root.popupLoader.item, null, "the popup closes");
            compare(root.wizardLoader.item, beneath, "the wizard beneath stays");
            compare(sidebarStub.opened, data.opened);
        }

        function test_update_available_name_is_plain_text() {
            root.popupLoader.showPopup(availableUrl, { "itemName": "<i>x</i>&amp;" });
            var text = findNamed(root.popupLoader.item, "updateAvailableText");
            compare(text.textFormat, Text.PlainText);
            compare(text.text, "An update for <i>x</i>&amp; is available.");
        }

        function test_update_in_progress_data() {
            return [
                { "tag": "OK", "way": "right" },
                { "tag": "close button", "way": "close" },
                { "tag": "backdrop", "way": "backdrop" }
            ];
        }

        function test_update_in_progress(data) {
            root.popupLoader.showPopup(inProgressUrl, {});
            var popup = root.popupLoader.item;
            compare(popup.title, "Update in progress");
            verify(!popup.currentPage.leftButton.visible);
            compare(popup.currentPage.rightButton.caption, "OK");
            var beneath = root.wizardLoader.item;
            leave(popup, data.way);
            compare(root.popupLoader.item, null);
            compare(root.wizardLoader.item, beneath);
        }

        function test_selection_text_data() {
            return [
                { "tag": "valid", "path": "/a.bin", "valid": true, "version": "2.0.3.4183",
                  "expected": "<b>2.0.3.4183</b> selected" },
                { "tag": "valid, markup in the version", "path": "/a.bin", "valid": true,
                  "version": "&lt;b&gt;", "expected": "<b>&lt;b&gt;</b> selected" },
                { "tag": "invalid file", "path": "/a.bin", "valid": false, "version": "1.0.0.0",
                  "expected": "<b>The firmware file is not valid.</b>" },
                { "tag": "no file", "path": "", "valid": false, "version": "", "expected": "none" }
            ];
        }

        function test_selection_text(data) {
            compare(UpdateRules.selectionText(data.path, data.valid, data.version, "<b>%1</b> selected",
                                              "The firmware file is not valid.", "none"), data.expected);
        }

        function test_upload_text_data() {
            return [
                { "tag": "running", "finished": false, "error": false, "expected": "up 42" },
                { "tag": "running, error read early", "finished": false, "error": true, "expected": "up 42" },
                { "tag": "failed", "finished": true, "error": true, "expected": "failed" },
                { "tag": "done", "finished": true, "error": false, "expected": "eject in Finder, pull USB" }
            ];
        }

        function test_upload_text(data) {
            var texts = { "updating": "up %1", "error": "failed", "done": "eject in %1, pull %2" };
            compare(UpdateRules.uploadText(data.finished, data.error, 42, texts, "Finder", "USB"), data.expected);
        }

        function test_start_upload_data() {
            return [
                { "tag": "no path", "path": "", "accepts": true, "started": false, "uploads": 0 },
                { "tag": "refused", "path": "/fw.bin", "accepts": false, "started": false, "uploads": 1 },
                { "tag": "started", "path": "/fw.bin", "accepts": true, "started": true, "uploads": 1 }
            ];
        }

        function test_start_upload(data) {
            var closed = 0;
            var shown = [];
            var uploads = [];
            var dialog = { "closeWizard": function () { closed += 1; } };
            var helper = {
                "preparedRAIDFirmwareUploader": "uploader",
                "uploadRAIDFirmware": function (path) { uploads.push(path); return data.accepts; }
            };
            var show = function (url, props) { shown.push([url, props.uploader]); };
            TestLog.clear();
            compare(UpdateRules.startUpload(dialog, data.path, helper, show, "progress.qml"), data.started);
            if (!data.started && data.uploads === 1)
                UiLog.expect(test, TestLog, "warning", "the firmware upload did not start");
            compare(uploads.length, data.uploads);
            compare(closed, data.started ? 0 : 1);
            compare(JSON.stringify(shown), data.started ? JSON.stringify([["progress.qml", "uploader"]]) : "[]");
        }
    }
}
