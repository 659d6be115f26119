import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import Telemetry 2.9 as Telemetry
import NolvaTest 1.0
import "../qml/harness"
import "../qml/harness/UiLog.js" as UiLog

// The notices in the popup and top slots: texts, buttons, callbacks, which ways of closing
// they take (never the wizard beneath), and what they store.
HarnessRoot {
    id: root

    SettingsManager {
        id: policySettings
    }

    NoticeTestCase {
        id: testCase
        name: "WzNoticeDialogs"
        root: root

        // Every popup-slot dialog ignores the backdrop: neither it nor the wizard beneath closes.
        function test_backdropOverOpenWizard_data() {
            return [
                { "tag": "DataUsePolicies", "url": wizards + "DataUsePolicies/DataUsePolicies.qml" },
                { "tag": "TelemetryNotification", "url": wizards + "Telemetry/TelemetryNotification.qml" },
                { "tag": "MailServerUnreachable", "url": wizards + "Warnings/MailServerUnreachable.qml" },
                { "tag": "NeedPermissions", "url": wizards + "Warnings/NeedPermissions.qml" },
                { "tag": "NewDeviceDetected", "url": wizards + "NewDeviceDetected/NewDeviceDetected.qml" },
                { "tag": "AlarmMute", "url": wizards + "AlarmMute/AlarmMute.qml" },
                { "tag": "LicenseDetails", "url": wizards + "LicenseDetails/LicenseDetails.qml" }
            ];
        }

        function test_backdropOverOpenWizard(data) {
            root.showWizard(slotWizardUrl, { "tag": "beneath" });
            var beneath = opened(root.wizardLoader);
            root.popupLoader.showPopup(data.url, {});
            var dialog = opened(root.popupLoader);
            verify(dialog.useCustomCloseEventHandler);
            backdropClick();
            compare(root.popupLoader.item, dialog, "the popup stays");
            compare(root.wizardLoader.item, beneath, "the wizard beneath stays");
            compare(root.callsNamed("popupLoader.closePopup").length, 0);

            // Closing the popup by its own means leaves the wizard too.
            if (dialog.closeButtonVisible) {
                TestLog.clear();
                clickItem(find(dialog, "wizardCloseButton"));
                if (data.tag === "AlarmMute")
                    UiLog.expect(testCase, TestLog, "warning", "cancelCallback is not a function!");
            } else {
                dialog.closeWizard();
            }
            compare(root.popupLoader.status, Loader.Null);
            compare(root.wizardLoader.item, beneath);
        }

        function test_formattingNotice() {
            root.showTopLevelPopup(wizards + "FormattingStorage/FormattingStoragePopup.qml", {});
            var dialog = opened(root.topPopupLoader);
            checkFrame(dialog, { "title": "Formatting Nolva storage", "closeButton": false,
                           "text": "Please do not disconnect your Nolva storage device during the format and do not connect another storage device." });
            verify(dialog.infinityProgress);
            verify(!findChild(dialog, "wizardRightButton"), "no buttons");
            var text = find(dialog, "noticeText");
            compare(text.y, 20);
            compare(dialog.currentPage.bodyHeight, text.implicitHeight + 40);
            // Photographed while the sweeping segment lies wholly in the line, past its first quarter.
            var bar = find(dialog, "wizardProgressBar");
            tryVerify(function () { return bar.x >= bar.parent.width / 4 && bar.x + bar.width <= bar.parent.width; },
                      8000, "the segment sweeps through the line");
            shoot("FormattingStoragePopup");
            root.showWizard(slotWizardUrl, { "tag": "beneath" });
            var beneath = opened(root.wizardLoader);
            backdropClick();
            compare(root.topPopupLoader.item, dialog, "the notice stays while formatting");
            compare(root.wizardLoader.item, beneath);
        }

        // Policies: "Continue" only with all three boxes; the links open example.com pages; the
        // popups queued after it wait until the consent is stored.
        function test_dataUsePolicies() {
            var settings = Qt.createQmlObject("import com.nolva 2.9; SettingsManager {}", testCase);
            settings.dataUsePoliciesAccepted = false;
            root.popupLoader.showPopup(wizards + "DataUsePolicies/DataUsePolicies.qml", {});
            root.popupLoader.showPopup(stubUrl, { "tag": "next" });
            var dialog = opened(root.popupLoader);
            checkFrame(dialog, { "title": "Nolva's application and data policies", "closeButton": false,
                           "text": "Please read Nolva's policies regarding app use and privacy. Policies must be accepted to continue." });
            var opened_ = [];
            dialog.openUrl = function (url) { opened_.push(String(url)); };
            var cont = find(dialog, "wizardRightButton");
            compare(cont.caption, "Continue");
            verify(!find(dialog, "wizardLeftButton").visible);
            shoot("DataUsePolicies");

            var names = ["terms", "eula", "privacy"];
            var links = ["Terms and Conditions", "End User License Agreement", "Privacy Statement"];
            for (var i = 0; i < names.length; ++i) {
                var link = find(dialog, names[i] + "Link");
                compare(link.text, links[i]);
                compare(find(dialog, names[i] + "CheckBox").text, "I accept the");
                clickItem(link);
            }
            compare(opened_.length, 3);
            opened_.forEach(function (url) { verify(url.indexOf("https://www.example.com/") === 0, url); });

            for (i = 0; i < names.length; ++i) {
                verify(!cont.enabled, "not before every box is checked");
                clickItem(cont);
                compare(root.popupLoader.item, dialog);
                clickItem(find(dialog, names[i] + "CheckBox"));
            }
            verify(cont.enabled);
            clickItem(find(dialog, "privacyCheckBox"));
            verify(!cont.enabled, "unchecking a box disables it again");
            clickItem(find(dialog, "privacyCheckBox"));
            verify(!settings.dataUsePoliciesAccepted);
            compare(root.popupLoader.queue.length, 1, "the next popup waits");
            clickItem(cont);
            verify(settings.dataUsePoliciesAccepted);
            compare(root.popupLoader.item.tag, "next");
            settings.destroy();
        }

        // The policies by keyboard only: the dialog holds the keyboard when it shows, Tab goes round
        // its boxes, links and "Continue" (never to the wizard beneath), Space checks a box and
        // follows a link, Return presses "Continue" once it is enabled. Without a close button
        // Escape leaves it open. Then the wizard beneath holds the keyboard, and Escape closes it.
        function test_dataUsePoliciesByKeyboard() {
            var settings = Qt.createQmlObject("import com.nolva 2.9; SettingsManager {}", testCase);
            settings.dataUsePoliciesAccepted = false;
            root.showWizard(slotWizardUrl, { "tag": "beneath" });
            var beneath = opened(root.wizardLoader);
            root.popupLoader.showPopup(wizards + "DataUsePolicies/DataUsePolicies.qml", {});
            root.popupLoader.showPopup(stubUrl, { "tag": "next" });
            var dialog = opened(root.popupLoader);
            var followed = [];
            dialog.openUrl = function (url) { followed.push(String(url)); };
            tryVerify(function () { return dialog.activeFocus; }, 5000, "the dialog holds the keyboard");

            keyClick(Qt.Key_Escape);
            keyClick(Qt.Key_Return);
            compare(root.popupLoader.item, dialog, "neither Escape nor Return closes it yet");

            var ring = ["termsCheckBox", "termsLink", "eulaCheckBox", "eulaLink", "privacyCheckBox",
                        "privacyLink", "wizardRightButton"];
            for (var i = 0; i < ring.length; ++i) {
                keyClick(Qt.Key_Tab);
                var control = find(dialog, ring[i]);
                verify(control.activeFocus, ring[i] + " has the focus after " + (i + 1) + " Tab");
                if (ring[i].indexOf("CheckBox") > 0) {
                    keyClick(Qt.Key_Space);
                    verify(control.checked, ring[i] + " checked by Space");
                }
            }
            compare(followed.length, 0);
            var cont = find(dialog, "wizardRightButton");
            verify(cont.enabled);
            verify(find(cont, "focusFrame").visible, "the focus shows");
            shoot("DataUsePolicies-keyboardFocus");

            keyClick(Qt.Key_Tab);
            verify(find(dialog, "termsCheckBox").activeFocus, "Tab goes round to the first box");
            keyClick(Qt.Key_Tab, Qt.ShiftModifier);
            verify(cont.activeFocus, "Shift+Tab goes back to Continue");
            keyClick(Qt.Key_Tab, Qt.ShiftModifier);
            verify(find(dialog, "privacyLink").activeFocus);
            shoot("DataUsePolicies-keyboardLink");
            keyClick(Qt.Key_Space);
            compare(followed, [String(dialog.privacyUrl)]);
            keyClick(Qt.Key_Tab, Qt.ShiftModifier);
            verify(find(dialog, "privacyCheckBox").activeFocus);
            shoot("DataUsePolicies-keyboardCheckBox");

            // Return on a box presses the primary button.
            verify(!settings.dataUsePoliciesAccepted);
            keyClick(Qt.Key_Return);
            verify(settings.dataUsePoliciesAccepted);
            compare(root.popupLoader.item.tag, "next");
            settings.destroy();

            root.popupLoader.closePopup();
            tryVerify(function () { return beneath.activeFocus; }, 5000, "the wizard beneath holds the keyboard");
            keyClick(Qt.Key_Escape);
            compare(root.wizardLoader.status, Loader.Null, "Escape acts as the close button");
        }

        // Tab follows the reading order: the check box at the left of the footer, then "OK".
        function test_telemetryConsentTabOrder() {
            root.popupLoader.showPopup(wizards + "Telemetry/TelemetryNotification.qml", {});
            var dialog = opened(root.popupLoader);
            tryVerify(function () { return dialog.activeFocus; }, 5000, "the dialog holds the keyboard");
            var box = find(dialog, "wizardCheckBox");
            var ok = find(dialog, "wizardRightButton");
            verify(box.mapToItem(dialog, 0, 0).x < ok.mapToItem(dialog, 0, 0).x);
            keyClick(Qt.Key_Tab);
            verify(box.activeFocus, "the first Tab reaches the check box");
            keyClick(Qt.Key_Tab);
            verify(ok.activeFocus, "the second Tab reaches OK");
            keyClick(Qt.Key_Tab, Qt.ShiftModifier);
            verify(box.activeFocus);
            dialog.closeWizard();
        }

        // "OK" stores the consent as answered, then the box's state; one click, one change each.
        function test_telemetryConsent_data() {
            return [
                { "tag": "kept", "initially": true, "click": false, "enabled": true },
                { "tag": "unchecked", "initially": true, "click": true, "enabled": false },
                { "tag": "checked", "initially": false, "click": true, "enabled": true }
            ];
        }

        function test_telemetryConsent(data) {
            var manager = Telemetry.Manager;
            verify(manager);
            manager.telemetryWizardAccepted = false;
            manager.telemetryEnabled = data.initially;
            var changes = [];
            var onAccepted = function () { changes.push("accepted=" + manager.telemetryWizardAccepted); };
            var onEnabled = function () { changes.push("enabled=" + manager.telemetryEnabled); };
            manager.telemetryWizardAcceptedChanged.connect(onAccepted);
            manager.telemetryEnabledChanged.connect(onEnabled);
            root.popupLoader.showPopup(wizards + "Telemetry/TelemetryNotification.qml", {});
            var dialog = opened(root.popupLoader);
            checkFrame(dialog, { "title": "Help us improve Nolva RAID Manager", "closeButton": false,
                           "text": "By enabling the collection of anonymous data, you can help us build a better application. Please know that we do not collect personal data and we never track your location." });
            var box = find(dialog, "wizardCheckBox");
            compare(box.text, "Send anonymous usage data");
            compare(box.checked, data.initially);
            if (data.tag === "kept")
                shoot("TelemetryNotification");
            if (data.click)
                clickItem(box);
            compare(changes, [], "nothing is stored before OK");
            clickItem(find(dialog, "wizardRightButton"));
            manager.telemetryWizardAcceptedChanged.disconnect(onAccepted);
            manager.telemetryEnabledChanged.disconnect(onEnabled);
            verify(manager.telemetryWizardAccepted);
            compare(manager.telemetryEnabled, data.enabled);
            var expected = ["accepted=true"];
            if (data.enabled !== data.initially)
                expected.push("enabled=" + data.enabled);
            compare(changes, expected);
            compare(root.popupLoader.status, Loader.Null);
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
        }

        // A notice without a close button whose only way out is one button takes Escape as that
        // button: the same effect, and it closes as the button closes it; while the button is
        // disabled Escape leaves it open and stores nothing. In English and German.
        function test_oneWayOutByEscape_data() {
            var manager = Telemetry.Manager;
            var upload = wizards + "Update/UploadRAIDFirmwareWizard.qml";
            var policies = {
                "url": wizards + "DataUsePolicies/DataUsePolicies.qml", "slot": "popup",
                "reset": function () { policySettings.dataUsePoliciesAccepted = false; },
                "effect": function () { return policySettings.dataUsePoliciesAccepted; }
            };
            var uploadRow = function (uploader) {
                return { "url": upload, "slot": "wizard", "props": { "uploader": uploader },
                         "reset": function () { testCase.fetches = 0; },
                         "effect": function () { return testCase.fetches; } };
            };
            var rows = [
                Object.assign({ "tag": "policies accepted", "closes": true, "prepare": function (dialog) {
                    ["terms", "eula", "privacy"].forEach(function (name) {
                        clickItem(find(dialog, name + "CheckBox"));
                    });
                } }, policies),
                Object.assign({ "tag": "policies not accepted", "closes": false }, policies),
                { "tag": "telemetry", "url": wizards + "Telemetry/TelemetryNotification.qml", "slot": "popup",
                  "closes": true,
                  "reset": function () {
                      manager.telemetryWizardAccepted = false;
                      manager.telemetryEnabled = false;
                  },
                  "prepare": function (dialog) { clickItem(find(dialog, "wizardCheckBox")); },
                  "effect": function () {
                      return [manager.telemetryWizardAccepted, manager.telemetryEnabled].join(" ");
                  } },
                Object.assign({ "tag": "firmware installed", "closes": true },
                              uploadRow({ "finished": true, "hasError": false, "percentage": 100 })),
                Object.assign({ "tag": "firmware failed", "closes": true },
                              uploadRow({ "finished": true, "hasError": true, "percentage": 30 })),
                Object.assign({ "tag": "firmware uploading", "closes": false },
                              uploadRow({ "finished": false, "hasError": false, "percentage": 40 }))
            ];
            var table = [];
            ["en_US", "de_DE"].forEach(function (locale) {
                rows.forEach(function (row) {
                    table.push({ "tag": row.tag + " " + locale, "locale": locale, "row": row });
                });
            });
            return table;
        }

        property int fetches: 0

        function countFetch() {
            testCase.fetches += 1;
        }

        function test_oneWayOutByEscape(data) {
            var row = data.row;
            chooseLanguage(data.locale);
            var slot = row.slot === "popup" ? root.popupLoader : root.wizardLoader;
            var outcomes = [];
            App.fetchAll.connect(countFetch);
            for (var pass = 0; pass < 2; ++pass) {
                row.reset();
                if (row.slot === "popup")
                    root.popupLoader.showPopup(row.url, row.props || {});
                else
                    root.showWizard(row.url, row.props || {});
                var dialog = opened(slot);
                verify(!dialog.closeButtonVisible);
                var left = findChild(dialog, "wizardLeftButton");
                verify(!left || !left.visible, "one button");
                if (row.prepare)
                    row.prepare(dialog);
                tryVerify(function () { return dialog.activeFocus; }, 5000, "the notice holds the keyboard");
                if (pass === 0) {
                    shoot("oneWayOut-" + row.tag.replace(/ /g, "-") + "-" + data.locale);
                    clickItem(find(dialog, "wizardRightButton"));
                } else {
                    keyClick(Qt.Key_Escape);
                }
                var closed = slot.status === Loader.Null;
                outcomes.push({ "closed": closed, "effect": row.effect() });
                if (!closed)
                    dialog.closeWizard();
                compare(slot.status, Loader.Null);
            }
            App.fetchAll.disconnect(countFetch);
            compare(outcomes[0].closed, row.closes, "the button closes it");
            compare(outcomes[1], outcomes[0], "Escape does what the button does");
        }

        // "Do not show again" switches the setting off, unchecking back on; OK and the close
        // button close.
        function test_doNotShowAgain_data() {
            return [
                { "tag": "MailServerUnreachable", "url": wizards + "Warnings/MailServerUnreachable.qml",
                  "title": "Email notifications",
                  "text": "The email notification feature has been removed. Please excuse the inconvenience but our records indicate that Nolva RAID Manager users did not enable email notifications.",
                  "read": function () { return App.notificationSender.enabled; },
                  "write": function (value) { App.notificationSender.enabled = value; } },
                { "tag": "NeedPermissions", "url": wizards + "Warnings/NeedPermissions.qml",
                  "title": "Permission Required",
                  "text": "Nolva RAID Manager requires permission to manage compatible Nolva storage devices. Please go to Privacy & Security Preferences to allow Nolva RAID Manager access removable volumes.",
                  "read": function (dialog) { return dialog.settings.showRequestPermissionPopup; },
                  "write": function (value, dialog) { dialog.settings.showRequestPermissionPopup = value; } }
            ];
        }

        function test_doNotShowAgain(data) {
            root.popupLoader.showPopup(data.url, {});
            var dialog = opened(root.popupLoader);
            data.write(true, dialog);
            checkFrame(dialog, data);
            var box = find(dialog, "wizardCheckBox");
            compare(box.text, "Do not show again");
            compare(find(dialog, "wizardRightButton").caption, "OK");
            if (data.tag === "NeedPermissions") {
                var picture = find(dialog, "permissionPicture");
                compare(picture.status, Image.Ready);
                compare(String(picture.source), "qrc:///resources/images/MacOSVenturaPermissionRequest.png");
            }
            shoot(data.tag);
            clickItem(box);
            verify(!data.read(dialog));
            clickItem(box);
            verify(data.read(dialog));
            clickItem(box);
            clickItem(find(dialog, "wizardRightButton"));
            compare(root.popupLoader.status, Loader.Null);

            root.popupLoader.showPopup(data.url, {});
            dialog = opened(root.popupLoader);
            verify(!data.read(dialog), "the choice was stored");
            clickItem(find(dialog, "wizardCloseButton"));
            compare(root.popupLoader.status, Loader.Null, "the close button closes");
            data.write(false, dialog);
        }

        // Mute and Cancel call their callbacks, the close button counts as Cancel; each closes.
        function test_alarmMute() {
            var calls = [];
            var props = {
                "muteCallback": function () { calls.push("mute"); },
                "cancelCallback": function () { calls.push("cancel"); }
            };
            var buttons = ["wizardRightButton", "wizardLeftButton", "wizardCloseButton"];
            for (var i = 0; i < buttons.length; ++i) {
                root.popupLoader.showPopup(wizards + "AlarmMute/AlarmMute.qml", props);
                var dialog = opened(root.popupLoader);
                if (i === 0) {
                    checkFrame(dialog, { "title": "Audible alarm", "text": "Do you want to mute the alarm?" });
                    compare(find(dialog, "wizardLeftButton").caption, "Cancel");
                    compare(find(dialog, "wizardRightButton").caption, "Mute");
                    shoot("AlarmMute");
                }
                clickItem(find(dialog, buttons[i]));
                compare(root.popupLoader.status, Loader.Null);
            }
            compare(calls, ["mute", "cancel", "cancel"]);

            root.popupLoader.showPopup(wizards + "AlarmMute/AlarmMute.qml", { "muteCallback": 5 });
            dialog = opened(root.popupLoader);
            TestLog.clear();
            clickItem(find(dialog, "wizardRightButton"));
            compare(root.popupLoader.status, Loader.Null, "closes without a callback");
            UiLog.expect(testCase, TestLog, "warning", "muteCallback is not a function!");
        }

        function test_newDeviceName_data() {
            return [
                { "tag": "alias", "alias": "Office", "description": "Nolva 8tarn", "name": "Office" },
                { "tag": "description", "alias": "", "description": "Nolva 8tarn", "name": "Nolva 8tarn" },
                { "tag": "markup", "alias": "<i>x</i>&amp;", "description": "", "name": "<i>x</i>&amp;" }
            ];
        }

        function test_newDeviceName(data) {
            root.popupLoader.showPopup(wizards + "NewDeviceDetected/NewDeviceDetected.qml", {
                                           "newDeviceSerial": "SN-N", "newDeviceDescription": data.description,
                                           "newDeviceAlias": data.alias });
            var dialog = opened(root.popupLoader);
            checkFrame(dialog, { "title": "New device detected", "text": "Do you want to go to " + data.name + "?" });
            compare(find(dialog, "noticeText").textFormat, Text.PlainText);
            if (data.tag === "alias")
                shoot("NewDeviceDetected");
        }

        // OK selects the new adapter and rebuilds the screen; Cancel and the close button only
        // close, unless a rebuild was asked for meanwhile.
        function test_newDeviceClosing_data() {
            return [
                { "tag": "ok", "button": "wizardRightButton", "force": false, "current": "SN-N", "rebuilt": 1 },
                { "tag": "cancel", "button": "wizardLeftButton", "force": false, "current": "SN-A", "rebuilt": 0 },
                { "tag": "close", "button": "wizardCloseButton", "force": false, "current": "SN-A", "rebuilt": 0 },
                { "tag": "cancel deferred", "button": "wizardLeftButton", "force": true, "current": "SN-A", "rebuilt": 1 },
                { "tag": "close deferred", "button": "wizardCloseButton", "force": true, "current": "SN-A", "rebuilt": 1 },
                { "tag": "ok without serial", "button": "wizardRightButton", "force": false, "serial": "",
                  "current": "SN-A", "rebuilt": 0 }
            ];
        }

        function test_newDeviceClosing(data) {
            setAdapters(["SN-A", "SN-N"], "");
            compare(AdapterListModel.currentItem.serial, "SN-A");
            root.popupLoader.showPopup(wizards + "NewDeviceDetected/NewDeviceDetected.qml", {
                                           "newDeviceSerial": data.serial !== undefined ? data.serial : "SN-N",
                                           "newDeviceDescription": "Nolva 8tarn", "newDeviceAlias": "" });
            root.popupLoader.showPopup(stubUrl, { "tag": "next" });
            var dialog = opened(root.popupLoader);
            dialog.forceResetScreenIndex = data.force;
            root.clearCalls();
            clickItem(find(dialog, data.button));
            compare(AdapterListModel.currentItem.serial, data.current);
            compare(root.callsNamed("resetScreenIndex").length, data.rebuilt);
            var order = root.calls.map(function (call) { return call.name; });
            if (data.rebuilt)
                verify(order.indexOf("popupLoader.closePopup") < order.indexOf("resetScreenIndex"), order);
            compare(root.popupLoader.item.tag, "next", "the next popup shows");
        }

        // The licence notice scrolls inside the frame; "Software Legal Notices" opens the document
        // beside the program.
        function test_licenseDetails() {
            root.popupLoader.showPopup(wizards + "LicenseDetails/LicenseDetails.qml", {});
            var dialog = opened(root.popupLoader);
            checkFrame(dialog, { "title": "Licence details" });
            var text = find(dialog, "licenseText");
            compare(text.text, dialog.settings.licenseText());
            verify(text.text.indexOf("GNU LESSER GENERAL PUBLIC LICENSE") >= 0);
            verify(dialog.currentPage.flickable.interactive, "the long text scrolls");
            verify(dialog.height >= dialog.currentPage.height);
            var left = find(dialog, "wizardLeftButton");
            compare(left.caption, "Software Legal Notices");
            compare(find(dialog, "wizardRightButton").caption, "OK");
            compare(dialog.legalNoticesPath, "3rdPartyLicenses/Software_Legal_Notices.pdf");
            shoot("LicenseDetails");
            var shown = [];
            dialog.showFile = function (path) { shown.push(path); };
            clickItem(left);
            compare(shown, ["3rdPartyLicenses/Software_Legal_Notices.pdf"]);
            compare(root.popupLoader.item, dialog, "the notice stays open");
            clickItem(find(dialog, "wizardRightButton"));
            compare(root.popupLoader.status, Loader.Null);
        }
    }
}
