import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0
import "../qml/harness"
import "../qml/harness/UiLog.js" as UiLog

// The confirmations and warnings in the wizard slot: texts, buttons, callbacks and the
// broken-array warning's power-off request.
HarnessRoot {
    id: root

    NoticeTestCase {
        id: testCase
        name: "WzNoticeWarnings"
        root: root

        function test_warnings_data() {
            var folder = wizards + "Warnings/";
            return [
                { "tag": "RAIDBrokenWarning", "url": folder + "RAIDBrokenWarning.qml",
                  "title": "RAID broken", "icon": true,
                  "text": "The RAID array has failed due to missing hard drives or disk errors.<br>Unfortunately, all data is lost when a RAID array fails. To confirm that the RAID is broken, try powering off the device and reseating all hard drives. Power on the device and check Nolva RAID Manager for the array's status.",
                  "right": "Close" },
                { "tag": "NoProtectionRAID0Warning", "url": folder + "NoProtectionRAID0Warning.qml",
                  "title": "No protection", "text": "RAID 0 does not protect data on the array.",
                  "right": "OK" },
                { "tag": "NoProtectionOneDiskFailsWarning", "url": folder + "NoProtectionOneDiskFailsWarning.qml",
                  "title": "No protection",
                  "text": "A disk is missing or experiencing errors. No data has been lost but RAID protection is no longer available. Replace the missing disk as soon as possible to avoid potential data loss.",
                  "right": "OK" },
                { "tag": "UnableToPerformConsistencyCheckWarning",
                  "url": folder + "UnableToPerformConsistencyCheckWarning.qml", "title": "Warning", "icon": true,
                  "text": "Unable to perform consistency check.<br>If applicable, perform a background initialization before trying a consistency check.",
                  "right": "OK" },
                { "tag": "UnableToRenameToExistingName", "url": folder + "UnableToRenameToExistingName.qml",
                  "title": "Duplicate name", "text": "The array name already exists.", "right": "OK" }
            ];
        }

        // Shown in the wizard slot with one button that closes; a backdrop click closes too.
        function test_warnings(data) {
            root.showWizard(data.url, {});
            var dialog = opened(root.wizardLoader);
            checkFrame(dialog, data);
            verify(!find(dialog, "wizardLeftButton").visible, "no left button");
            var right = find(dialog, "wizardRightButton");
            compare(right.caption, data.right);
            shoot(data.tag);
            clickItem(right);
            compare(root.wizardLoader.status, Loader.Null);

            root.showWizard(data.url, {});
            opened(root.wizardLoader);
            backdropClick();
            compare(root.wizardLoader.status, Loader.Null, "the backdrop closes a wizard-slot warning");
        }

        // With low-power support the broken-array warning offers to power the enclosure off: the
        // user request goes out, then the state is read again and the screen rebuilt; a refused
        // request only closes.
        function test_raidBrokenPowerOff_data() {
            return [
                { "tag": "accepted", "code": 0, "rebuilt": 1 },
                { "tag": "refused", "code": 13, "rebuilt": 0 }
            ];
        }

        function test_raidBrokenPowerOff(data) {
            setAdapters(["SN-A"], lowPower);
            TestBackend.clearCallLog();
            root.showWizard(wizards + "Warnings/RAIDBrokenWarning.qml", {});
            var dialog = opened(root.wizardLoader);
            var left = find(dialog, "wizardLeftButton");
            var right = find(dialog, "wizardRightButton");
            compare(left.caption, "Not now");
            compare(right.caption, "Power off");
            if (data.code === 0)
                shoot("RAIDBrokenWarning-lowPower");
            clickItem(left);
            compare(root.wizardLoader.status, Loader.Null, "Not now closes");
            compare(TestBackend.callLog().filter(function (c) { return c.indexOf("sendCommand") >= 0; }).length, 0);

            root.showWizard(wizards + "Warnings/RAIDBrokenWarning.qml", {});
            dialog = opened(root.wizardLoader);
            TestBackend.setCommandCode(data.code);
            TestBackend.clearCallLog();
            root.clearCalls();
            clickItem(find(dialog, "wizardRightButton"));
            var sent = TestBackend.callLog().filter(function (c) { return c.indexOf("sendCommand(<OEMCommand>") >= 0; });
            compare(sent.length, 1);
            verify(sent[0].indexOf("<OEMID>0</OEMID>") >= 0, sent[0]);
            verify(sent[0].indexOf("<OEMValue>" + EnumTypes.OEMValue_UserReqLowPower + "</OEMValue>") >= 0, sent[0]);
            compare(root.wizardLoader.status, Loader.Null);
            compare(root.callsNamed("resetScreenIndex").length, data.rebuilt);
        }

        function test_confirmations_data() {
            var folder = wizards + "Warnings/";
            return [
                { "tag": "ClearAllNotificationsWarning", "url": folder + "ClearAllNotificationsWarning.qml",
                  "callback": "deleteCallback", "title": "Delete notifications", "text": "Delete all notifications?",
                  "left": "Cancel", "right": "Delete", "acts": "right", "props": {} },
                { "tag": "SleepModeWarning", "url": folder + "SleepModeWarning.qml", "callback": "callback",
                  "title": "Sleep mode",
                  "text": "Are you sure you want to place <b>Desk</b> into sleep mode? All data transfers in progress will be lost. However, initialization and synchronization tasks will continue when the device is powered on.",
                  "left": "Sleep", "right": "Cancel", "acts": "left",
                  "props": { "adapterDescription": "<b>Desk</b>" } }
            ];
        }

        // The acting button calls the callback once, then closes; the other button only closes. A
        // callback that is missing or not a function is logged and the dialog still closes. Return
        // acts only on the acting button.
        function test_confirmations(data) {
            var calls = 0;
            var props = Object.assign({}, data.props);
            props[data.callback] = function () { calls += 1; };
            root.showWizard(data.url, props);
            var dialog = opened(root.wizardLoader);
            checkFrame(dialog, data);
            var left = find(dialog, "wizardLeftButton");
            var right = find(dialog, "wizardRightButton");
            compare(left.caption, data.left);
            compare(right.caption, data.right);
            shoot(data.tag);
            var acting = data.acts === "left" ? left : right;
            var other = data.acts === "left" ? right : left;
            clickItem(other);
            compare(calls, 0);
            compare(root.wizardLoader.status, Loader.Null);

            root.showWizard(data.url, props);
            dialog = opened(root.wizardLoader);
            clickItem(data.acts === "left" ? find(dialog, "wizardLeftButton") : find(dialog, "wizardRightButton"));
            compare(calls, 1);
            compare(root.wizardLoader.status, Loader.Null);

            // Both lose data: they open with the focus on the other button, where Return does
            // what "Cancel" does; on the acting button, reached by Tab, Return acts as Space does.
            for (var pass = 0; pass < 3; ++pass) {
                root.showWizard(data.url, props);
                dialog = opened(root.wizardLoader);
                var keeping = find(dialog, data.acts === "left" ? "wizardRightButton" : "wizardLeftButton");
                tryVerify(function () { return keeping.activeFocus; }, 5000, "the keeping button has the focus");
                if (pass > 0) {
                    keyClick(Qt.Key_Tab);
                    verify(find(dialog, data.acts === "left" ? "wizardLeftButton" : "wizardRightButton").activeFocus);
                }
                keyClick(pass < 2 ? Qt.Key_Return : Qt.Key_Space);
                compare(calls, pass === 0 ? 1 : pass + 1, "pass " + pass);
                compare(root.wizardLoader.status, Loader.Null);
            }

            var broken = Object.assign({}, data.props);
            broken[data.callback] = "not a function";
            root.showWizard(data.url, broken);
            dialog = opened(root.wizardLoader);
            TestLog.clear();
            clickItem(data.acts === "left" ? find(dialog, "wizardLeftButton") : find(dialog, "wizardRightButton"));
            compare(root.wizardLoader.status, Loader.Null, "closes without a callback");
            UiLog.expect(testCase, TestLog, "warning", data.callback + " is not a function!");
        }

        function test_sleepDefaultDescription() {
            root.showWizard(wizards + "Warnings/SleepModeWarning.qml", {});
            var dialog = opened(root.wizardLoader);
            verify(find(dialog, "noticeText").text.indexOf("place Nolva adapter into sleep mode?") >= 0);
        }
    }
}
