// scenario: walk-wizards.json
import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0
import "qrc:/qml/Controls"
import "qrc:/qml/Utils/FocusNavigation.js" as FocusNavigation
import "qrc:/qml/Utils/ModifyRAIDRules.js" as ModifyRAIDRules
import "../qml/harness"

// Every dialog that darkens the window, by keys alone, on walk-wizards.json: shown over a page
// whose button a keyboard user had reached, it takes the keyboard at once and keeps it when the
// program focuses that button behind it; Tab and Shift+Tab go round its own controls; no key
// reaches the button; Escape does what its close button does (where it has none, what its one
// button does, and nothing where it has two); and once it closes the button has the focus again,
// with its frame. A notice over a wizard gives the focus back into the wizard; a button that went
// away while the dialog showed hands the focus to the nearest button of its page.
HarnessRoot {
    id: root

    sidebar: QtObject {
        function openPageArray(index) {}
        function openPageOverview() {}
        function openPageUpdates() {}
    }

    // A page of three buttons in the screen slot, as the program's pages lie in the page slot;
    // made one by one, so that a test may take one away.
    Component {
        id: buttonComponent
        PushButton {
            property Item page: null
            Keys.onPressed: page.keysBehind += 1
            onClicked: page.clicks += 1
        }
    }

    Component {
        id: pageComponent
        Item {
            id: pageItem
            property int keysBehind: 0
            property int clicks: 0
            property var buttons: []

            anchors.fill: parent
            Component.onCompleted: {
                var made = [];
                for (var i = 0; i < 3; ++i)
                    made.push(buttonComponent.createObject(pageItem, {
                        "page": pageItem, "objectName": "pageButton" + i, "caption": "Button " + i,
                        "x": 40 + 200 * i, "y": 40 }));
                buttons = made;
            }
        }
    }

    TestCase {
        id: test
        name: "WzKeysDialogs"
        when: windowShown

        readonly property string wizards: "qrc:///qml/Wizards/"
        property var calls: []

        function record(name) {
            return function () { calls.push(name); };
        }

        // file: below Wizards/; slot: "wizard" (the default), "popup" or "top"; device: the
        // enclosure current while it shows ("Studio" by default); props: its opener's
        // properties; closes: whether Escape closes it (true by default: it acts as the close
        // button, or as the one button of a notice without one); called: the callbacks its close
        // button (and so Escape) calls.
        function rows() {
            var raidRequest = ModifyRAIDRules.codeLists(EventTypes).request[0];
            return [
                { "file": "AdapterInfo/AdapterInfo.qml" },
                { "file": "AdapterSettings/AdapterSettingsWarning.qml" },
                { "file": "AdapterSettings/BrokenAdapterSettingsFile.qml" },
                { "file": "AdapterSettings/NotOptimalSlidersSetting.qml",
                  "props": { "applyChangesCallback": record("apply") }, "called": ["apply"] },
                { "file": "AdapterSettings/SMARTPollingReducePerformanceWarning.qml",
                  "props": { "applyChangesCallback": record("apply"), "discardChangesCallback": record("discard") },
                  "called": ["discard"] },
                { "file": "AdapterSettings/WrongAdapterSettingsFile.qml" },
                { "file": "AddGlobalSpareToArray/AddGlobalSpareToArrayWizard.qml",
                  "props": { "modelIndex": 2, "callback": record("add") } },
                { "file": "AlarmMute/AlarmMute.qml", "slot": "popup",
                  "props": { "muteCallback": record("mute"), "cancelCallback": record("cancel") },
                  "called": ["cancel"] },
                { "file": "ArrayInfo/ArrayInfoWizard.qml", "props": { "modelIndex": 0 } },
                { "file": "ArrayMaintenance/InitializeArraySingleWizard.qml", "props": { "modelIndex": 0 } },
                { "file": "CreateArray/CreateArrayWizard.qml", "device": "Bench" },
                { "file": "DataUsePolicies/DataUsePolicies.qml", "slot": "popup", "closes": false },
                { "file": "FormattingStorage/FormattingStoragePopup.qml", "slot": "top", "closes": false },
                { "file": "LicenseDetails/LicenseDetails.qml", "slot": "popup" },
                { "file": "LoginWizard.qml" },
                { "file": "ManageArray/ManageArrayWizard.qml", "props": { "modelIndex": 0 } },
                { "file": "MediaPatrolPD/MediaPatrolPDWizard.qml", "props": { "modelIndex": 2 } },
                { "file": "ModifyArray2tarn/ModifyArrayWizard2tarn.qml", "device": "Desk Pair" },
                { "file": "ModifyRAIDRequest/ModifyRAIDRequest.qml", "device": "Desk Pair",
                  "props": { "inputEventCode": raidRequest } },
                { "file": "NewDeviceDetected/NewDeviceDetected.qml", "slot": "popup",
                  "props": { "newDeviceSerial": "", "newDeviceDescription": "Nolva 8tarn Thunderbolt 2" } },
                { "file": "RemoveDiskAsSpare/RemoveDiskAsSpareWizard.qml",
                  "props": { "modelIndex": 2, "callback": record("remove") } },
                { "file": "RenameArray/RenameArrayWizard.qml",
                  "props": { "arrayName": "Media", "callback": function () { return false; } } },
                { "file": "Schedule/ScheduleWizard.qml",
                  "props": { "modelIndex": 0, "vdBGAType": EnumTypes.VDBGA_InitBackGround } },
                { "file": "SinglePDInfo/SinglePDInfoWizard.qml", "props": { "modelIndex": 2 } },
                { "file": "Telemetry/TelemetryNotification.qml", "slot": "popup" },
                { "file": "Update/DownloadUpdateWizard.qml", "props": { "emptyLink": true }, "closes": false },
                { "file": "Update/UpdateAvailableWizard.qml", "slot": "popup",
                  "props": { "itemName": "Nolva RAID Manager" } },
                { "file": "Update/UpdateInProgressWizard.qml", "slot": "popup" },
                { "file": "Update/UpdateRAIDFirmwareManualWizard.qml", "props": { "fileDialogInteractive": false },
                  "closes": false, "hidden": true },
                { "file": "Update/UpdateRAIDFirmwareWizard.qml", "props": { "emptyLink": true }, "closes": false },
                { "file": "Update/UpdateRAIDManagerWizard.qml", "props": { "emptyLink": true }, "closes": false },
                { "file": "Update/UpdateSystemFirmwareWizard.qml", "props": { "emptyLink": true }, "closes": false },
                { "file": "Update/UploadRAIDFirmwareWizard.qml", "props": { "uploader": null }, "closes": false },
                { "file": "Warnings/ChoiceNotSaved.qml", "slot": "popup" },
                { "file": "Warnings/ClearAllNotificationsWarning.qml", "props": { "deleteCallback": record("delete") } },
                { "file": "Warnings/MailServerUnreachable.qml", "slot": "popup" },
                { "file": "Warnings/MediaPatrolPdIsRunningWarning.qml", "slot": "popup",
                  "props": { "activityName": "Initialization", "callback": record("schedule") } },
                { "file": "Warnings/NeedPermissions.qml", "slot": "popup" },
                { "file": "Warnings/NoProtectionOneDiskFailsWarning.qml" },
                { "file": "Warnings/NoProtectionRAID0Warning.qml" },
                { "file": "Warnings/NotDoneOnTwin.qml", "slot": "popup" },
                { "file": "Warnings/NoticeWizard.qml", "props": { "noticeTitle": "Notice", "text": "Text" } },
                { "file": "Warnings/RAIDBrokenWarning.qml" },
                { "file": "Warnings/ScheduleNeedsOwnSerialWarning.qml" },
                { "file": "Warnings/ScheduleNotSavedWarning.qml", "props": { "editing": true } },
                { "file": "Warnings/SleepModeWarning.qml", "props": { "callback": record("sleep") } },
                { "file": "Warnings/UnableToPerformConsistencyCheckWarning.qml" },
                { "file": "Warnings/UnableToPerformDiskCheckWarning.qml" },
                { "file": "Warnings/UnableToPerformMigratePackageVDWarning.qml" },
                { "file": "Warnings/UnableToRebuildArrayWarning.qml", "props": { "errorCode": 63 } },
                { "file": "Warnings/UnableToRenameToExistingName.qml" }
            ];
        }

        function initTestCase() {
            Qt.application.organization = "nolva";
            Qt.application.name = "Nolva RAID Manager";
            verify(TestFiles.makeFolder(TestFiles.outputFolder));
            App.init();
            verify(NolvaSim.waitUntil(function () {
                AdapterListModel.fetchAll();
                return AdapterListModel.count === 3;
            }, 60000), "the adapter list reaches the three enclosures");
        }

        function init() {
            root.screenLoader.sourceComponent = pageComponent;
            verify(root.screenLoader.item);
        }

        function cleanup() {
            root.resetHarness();
            root.screenLoader.sourceComponent = undefined;
            DiskFormatter.cancelAll();
        }

        function page() {
            return root.screenLoader.item;
        }

        function focused() {
            return root.Window.activeFocusItem;
        }

        function inside(item, outer) {
            for (var up = item; up; up = up.parent) {
                if (up === outer)
                    return true;
            }
            return false;
        }

        function describe(item) {
            return item ? (item.objectName !== "" ? item.objectName + " " : "") + String(item) : "nothing";
        }

        function frameOf(item) {
            return findChild(item, "focusFrame");
        }

        // Gives the button the focus as Tab does, with its frame.
        function reach(button) {
            FocusNavigation.beginMove();
            button.forceActiveFocus(Qt.TabFocusReason);
            FocusNavigation.endMove();
            verify(button.activeFocus);
            verify(frameOf(button).visible, describe(button) + " shows its frame");
        }

        function useDevice(name) {
            var row = -1;
            for (var i = 0; i < AdapterListModel.count; ++i) {
                if (AdapterListModel.get(i).subDeviceCurrentName === name)
                    row = i;
            }
            verify(row >= 0, "the enclosure " + name);
            if (AdapterListModel.currentItem.subDeviceCurrentName !== name)
                AdapterListModel.extendItem(row);
            compare(AdapterListModel.currentItem.subDeviceCurrentName, name);
            PackageVDListModel.fetchAll();
            PDListModel.fetchAll();
            if (PackageVDListModel.count > 0)
                PackageVDListModel.extendItem(0);
            if (PDListModel.count > 0)
                PDListModel.extendItem(0);
        }

        function slotOf(name) {
            return { "wizard": root.wizardLoader, "popup": root.popupLoader, "top": root.topPopupLoader }[name];
        }

        function open(row) {
            var url = wizards + row.file;
            var props = Object.assign({}, row.props || {});
            var slotName = row.slot || "wizard";
            if (slotName === "wizard")
                root.showWizard(url, props);
            else if (slotName === "popup")
                root.popupLoader.showPopup(url, props);
            else
                root.showTopLevelPopup(url, props);
            var slot = slotOf(slotName);
            tryVerify(function () { return slot.status === Loader.Ready; }, 5000, "loaded");
            var wizard = slot.item;
            tryVerify(function () { return wizard.currentPage !== null; }, 5000, "the first page shows");
            if (row.hidden) {
                // The manual update shows once its file dialog is answered.
                wizard.fileChosen("");
                verify(wizard.visible);
            }
            Frames.waitFor(root);
            return wizard;
        }

        // Walks Tab (or Shift+Tab) until the focus comes round; every stop lies in the dialog and
        // a control with a focus frame shows it. Returns the stops in order.
        function walk(dialog, backwards) {
            var stops = [];
            for (var i = 0; i < 40; ++i) {
                if (backwards)
                    keyClick(Qt.Key_Backtab, Qt.ShiftModifier);
                else
                    keyClick(Qt.Key_Tab);
                var item = focused();
                verify(inside(item, dialog), (backwards ? "Shift+Tab " : "Tab ") + (i + 1)
                       + " stays in the dialog, at " + describe(item));
                if (stops.length > 0 && item === stops[0])
                    return stops;
                var frame = item !== dialog ? frameOf(item) : null;
                if (frame && frame.focusOwner === item) {
                    Frames.waitFor(root);
                    verify(frame.visible, describe(item) + " shows its frame");
                }
                stops.push(item);
            }
            fail((backwards ? "Shift+Tab" : "Tab") + " never came round: " + stops.map(describe));
        }

        function test_dialogByKeys_data() {
            return rows().map(function (row) { return { "tag": row.file, "row": row }; });
        }

        function test_dialogByKeys(data) {
            var row = data.row;
            useDevice(row.device || "Studio");
            calls = [];
            var button = page().buttons[1];
            reach(button);
            var dialog = open(row);
            var slot = slotOf(row.slot || "wizard");
            verify(inside(focused(), dialog), "the dialog takes the keyboard, not " + describe(focused()));

            // The program focuses the button behind the dialog, as a page rebuilt under it does.
            button.forceActiveFocus();
            verify(inside(focused(), dialog), "the dialog takes the keyboard back from "
                   + describe(focused()));
            // A key that no control of the dialog takes: a confirmation that loses data holds the
            // focus on its "Cancel", which Space would press.
            keyClick(Qt.Key_F9);
            compare(page().keysBehind, 0, "no key reaches the page behind");
            compare(page().clicks, 0);

            var forward = walk(dialog, false);
            var backward = walk(dialog, true);
            compare(backward.length, forward.length, "Shift+Tab goes round the same controls");
            forward.forEach(function (stop) {
                verify(backward.indexOf(stop) >= 0, describe(stop) + " is reached both ways");
            });
            if (forward.length > 1)
                test.shoot("keys-" + row.file.replace(/\//g, "-").replace(".qml", ""));
            compare(page().keysBehind, 0, "no key reaches the page behind");

            keyClick(Qt.Key_Escape);
            if (row.closes !== false) {
                compare(slot.status, Loader.Null, "Escape acts as the close button");
                compare(calls, row.called || [], "the close button's callbacks");
            } else {
                compare(slot.item, dialog, "without a close button Escape leaves it open");
                dialog.closeWizard();
                compare(slot.status, Loader.Null);
            }
            compare(focused(), button, "the focus is back on the button");
            verify(frameOf(button).visible, "with its frame");
            compare(page().keysBehind, 0);
        }

        function shoot(name) {
            mouseMove(root, 1, 1);
            Frames.waitFor(root);
            var path = TestFiles.outputFolder + "/" + name + ".png";
            grabImage(root).save(path);
            verify(TestFiles.fileSize(path) > 0, "saved " + path);
        }

        // A notice over a wizard, opened from the wizard's button: closed by keys, it gives the
        // focus back to that button; the wizard, closed in turn, to the page's button.
        function test_noticeOverWizardGivesTheFocusBack() {
            useDevice("Studio");
            var button = page().buttons[0];
            reach(button);
            root.showWizard(Qt.resolvedUrl("../qml/harness/SlotWizard.qml"), { "tag": "beneath" });
            var wizard = root.wizardLoader.item;
            verify(inside(focused(), wizard));
            keyClick(Qt.Key_Tab);
            keyClick(Qt.Key_Tab);
            var inWizard = focused();
            verify(inside(inWizard, wizard) && inWizard !== wizard, describe(inWizard));
            root.popupLoader.showPopup(wizards + "Warnings/ChoiceNotSaved.qml", {});
            var notice = root.popupLoader.item;
            verify(inside(focused(), notice));
            keyClick(Qt.Key_Return);
            compare(root.popupLoader.status, Loader.Null, "Return pressed OK");
            compare(focused(), inWizard, "back on the wizard's control");
            verify(frameOf(inWizard).visible, "with its frame");
            keyClick(Qt.Key_Escape);
            compare(root.wizardLoader.status, Loader.Null);
            compare(focused(), button, "back on the page's button");
            verify(frameOf(button).visible, "with its frame");
        }

        // The button that opened the dialog goes while it shows (its row was deleted): the
        // nearest button of the page takes the focus, with its frame.
        function test_goneOpenerHandsOnToTheNearest() {
            useDevice("Studio");
            var buttons = page().buttons;
            reach(buttons[2]);
            root.popupLoader.showPopup(wizards + "Warnings/ChoiceNotSaved.qml", {});
            var notice = root.popupLoader.item;
            verify(inside(focused(), notice));
            buttons[2].destroy();
            tryVerify(function () { return page().children.length === 2; }, 5000, "the button went");
            keyClick(Qt.Key_Escape);
            compare(root.popupLoader.status, Loader.Null);
            compare(focused(), buttons[1], "the nearest button has the focus");
            verify(frameOf(buttons[1]).visible, "with its frame");
        }
    }
}
