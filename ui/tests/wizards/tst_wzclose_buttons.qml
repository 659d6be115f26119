// scenario: walk-wizards.json
import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0
import "qrc:/qml/Utils/ModifyRAIDRules.js" as ModifyRAIDRules
import "../qml/harness"

// The close button of every wizard on every page of its flow, on walk-wizards.json ("Studio"
// with the RAID 1 "Media", the eight-bay "Bench" with free disks, the two-bay "Desk Pair"): where
// the wizard shows it, a click closes the wizard and empties the slot it was shown in; where the
// wizard hides it, no page shows it. Each QML file under Wizards/ is a wizard of the table, a
// page of one, or one of the two files there that are no wizard.
HarnessRoot {
    id: root

    sidebar: QtObject {
        function openPageArray(index) {}
        function openPageOverview() {}
        function openPageUpdates() {}
    }

    TestCase {
        id: test
        name: "WzCloseButtons"
        when: windowShown

        readonly property string wizards: "qrc:///qml/Wizards/"
        // The settings page's file dialog and the main screen's dispatcher of modify requests.
        readonly property var notWizards: ["AdapterSettings/ConfigurationFileDialog.qml",
                                           "ModifyRAIDRequest/ModifyRAIDDispatcher.qml"]
        property var calls: []

        function record(name) {
            return function () { calls.push(name); };
        }

        // file: below Wizards/; slot: "wizard" (the default), "popup" or "top"; device: the
        // enclosure current while it shows ("Studio" by default); props: its opener's properties;
        // closes: whether the close button shows (and closes; true by default); called: the
        // callbacks the close button calls. pages: one entry per page, each opened afresh: null
        // (the first page), the file of a page of the wizard's folder pushed onto the first page,
        // {"init": file, "push": file} (opened on the page `init`, as the array table opens a
        // flow, then `push` pushed) or {"name", "lead": function (wizard)} that leads the open
        // wizard to the page; also: the page files of the wizard's folder it shows itself.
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
                { "file": "CreateArray/CreateArrayWizard.qml", "device": "Bench",
                  "pages": [null, "AssignDisksPage.qml", "ChooseRaidPage.qml", "NotOptimizedPage.qml",
                            "ConfigurePage.qml", "DuplicateNamePage.qml", "SummaryPage.qml"],
                  "also": ["SetupTypePage.qml"] },
                { "file": "DataUsePolicies/DataUsePolicies.qml", "slot": "popup", "closes": false },
                { "file": "FormattingStorage/FormattingStoragePopup.qml", "slot": "top", "closes": false },
                { "file": "LicenseDetails/LicenseDetails.qml", "slot": "popup" },
                { "file": "LoginWizard.qml" },
                { "file": "ManageArray/ManageArrayWizard.qml", "props": { "modelIndex": 0 },
                  "pages": [null, "UpgradePage.qml", "AddSparePage.qml", "DeletePage.qml",
                            { "init": "UpgradePage.qml" }, { "init": "UpgradePage.qml", "push": "UpgradeSummaryPage.qml" },
                            { "init": "AddSparePage.qml" }, { "init": "DeletePage.qml" }],
                  "also": ["MenuPage.qml"] },
                { "file": "MediaPatrolPD/MediaPatrolPDWizard.qml", "props": { "modelIndex": 2 } },
                { "file": "ModifyArray2tarn/ModifyArrayWizard2tarn.qml", "device": "Desk Pair",
                  "pages": [null, "VolumeNamePage.qml", "ConfirmationPage.qml"], "also": ["RaidChoicePage.qml"] },
                { "file": "ModifyRAIDRequest/ModifyRAIDRequest.qml", "device": "Desk Pair",
                  "props": { "inputEventCode": raidRequest } },
                { "file": "NewDeviceDetected/NewDeviceDetected.qml", "slot": "popup",
                  "props": { "newDeviceSerial": "", "newDeviceDescription": "Nolva 8tarn Thunderbolt 2" } },
                { "file": "RemoveDiskAsSpare/RemoveDiskAsSpareWizard.qml",
                  "props": { "modelIndex": 2, "callback": record("remove") } },
                { "file": "RenameArray/RenameArrayWizard.qml",
                  "props": { "arrayName": "Media", "callback": function () { return false; } },
                  "pages": [null, { "name": "duplicate name", "lead": function (wizard) {
                      wizard.nameField.text = "Taken";
                      wizard.save();
                      compare(wizard.title, "Duplicate name");
                  } }] },
                { "file": "Schedule/ScheduleWizard.qml",
                  "props": { "modelIndex": 0, "vdBGAType": EnumTypes.VDBGA_InitBackGround },
                  "also": ["SchedulePage.qml"] },
                { "file": "SinglePDInfo/SinglePDInfoWizard.qml", "props": { "modelIndex": 2 } },
                { "file": "Telemetry/TelemetryNotification.qml", "slot": "popup", "closes": false },
                { "file": "Update/DownloadUpdateWizard.qml", "props": { "emptyLink": true }, "closes": false },
                { "file": "Update/UpdateAvailableWizard.qml", "slot": "popup",
                  "props": { "itemName": "Nolva RAID Manager" } },
                { "file": "Update/UpdateInProgressWizard.qml", "slot": "popup" },
                { "file": "Update/UpdateRAIDFirmwareManualWizard.qml", "props": { "fileDialogInteractive": false },
                  "closes": false },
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
            App.init();
            // The hub finds the enclosures on its own threads; a loaded machine takes its time.
            verify(NolvaSim.waitUntil(function () {
                AdapterListModel.fetchAll();
                return AdapterListModel.count === 3;
            }, 60000), "the adapter list reaches the three enclosures");
        }

        function cleanup() {
            root.resetHarness();
            DiskFormatter.cancelAll();
        }

        function folderOf(file) {
            var slash = file.lastIndexOf("/");
            return slash < 0 ? "" : file.substring(0, slash + 1);
        }

        // Every QML file under Wizards/, relative to it.
        function wizardFiles() {
            var files = TestFiles.fileNames(":/qml/Wizards").filter(function (name) {
                return name.indexOf(".qml") > 0;
            });
            TestFiles.folderNames(":/qml/Wizards").forEach(function (folder) {
                TestFiles.fileNames(":/qml/Wizards/" + folder).forEach(function (name) {
                    if (name.indexOf(".qml") > 0)
                        files.push(folder + "/" + name);
                });
            });
            return files.sort();
        }

        function test_everyFileHasItsRow() {
            var covered = notWizards.slice();
            rows().forEach(function (row) {
                covered.push(row.file);
                var pageFiles = (row.also || []).slice();
                (row.pages || []).forEach(function (page) {
                    if (typeof page === "string")
                        pageFiles.push(page);
                    else if (page && typeof page === "object")
                        pageFiles.push(page.init, page.push);
                });
                pageFiles.forEach(function (name) {
                    if (name)
                        covered.push(folderOf(row.file) + name);
                });
            });
            var files = wizardFiles();
            verify(files.length > 60, files.length + " files");
            compare(files.filter(function (file) { return covered.indexOf(file) < 0; }), [],
                    "files under Wizards/ without their row");
        }

        // Makes the enclosure current (by the name the device menu shows), then the first array
        // and the first disk of its lists.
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

        // Opens the row's wizard on `page` and returns it.
        function openOn(row, page) {
            var url = wizards + row.file;
            var props = Object.assign({}, row.props || {});
            if (page && typeof page === "object" && page.init)
                props.initPage = wizards + folderOf(row.file) + page.init;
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
            var pushed = typeof page === "string" ? page : (page && page.push) || "";
            if (pushed !== "") {
                wizard.push(wizards + folderOf(row.file) + pushed);
                compare(wizard.stackView.depth, 2, pushed);
            } else if (page && page.lead) {
                page.lead(wizard);
            }
            Frames.waitFor(root);
            return wizard;
        }

        function pageName(page) {
            if (page === null)
                return "first page";
            if (typeof page === "string")
                return page;
            if (page.name)
                return page.name;
            return page.init + (page.push ? " > " + page.push : "");
        }

        function test_closeButtonOnEveryPage_data() {
            var data = [];
            rows().forEach(function (row) {
                (row.pages || [null]).forEach(function (page, index) {
                    data.push({ "tag": row.file + " " + index + " (" + pageName(page) + ")",
                                "row": row, "page": page });
                });
            });
            return data;
        }

        function test_closeButtonOnEveryPage(data) {
            var row = data.row;
            useDevice(row.device || "Studio");
            calls = [];
            var wizard = openOn(row, data.page);
            var slot = slotOf(row.slot || "wizard");
            var close = findChild(wizard, "wizardCloseButton");
            verify(close !== null);
            var closes = row.closes !== false;
            compare(wizard.closeButtonVisible, closes, "the wizard's close button");
            if (!closes) {
                verify(!close.visible, "no close button");
                return;
            }
            verify(close.visible, "the close button shows");
            mouseClick(close);
            compare(slot.status, Loader.Null, "the close button closed the wizard");
            compare(calls, row.called || [], "callbacks");
        }
    }
}
