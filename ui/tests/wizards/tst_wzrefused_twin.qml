// scenario: usb-eight-bay.json
import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import Telemetry 2.9 as Telemetry
import NolvaTest 1.0

// Two controller enclosures arrive that nothing tells apart (one serial, one alias, blank disk
// serials, one array name): the library refuses every command on either but a new name and the
// alarm's mute with "invalid adapter id" and sends nothing to the controller. Whichever way a
// command is sent (a page through App.execCommand, the sidebar's menu through App.hardExecCommand
// on an enclosure that is not the current one), the program's root window says in one notice that
// it was not done, why, and what to do. A command refused the same way on an enclosure that is
// not such a twin brings no notice. The notice is saved as WzRefusedTwin-<locale>.png in English,
// German and Japanese. A command whose refusal has a notice of its own (a consistency check, a
// disk check, a rebuild) shows "Not done" alone on a twin, and Device settings on a twin offers
// the name alone: WzRefusedTwin-<what>-<locale>.png. An enclosure held through a read that failed
// says from the listing that holds it that it cannot be read now, in the notice and in Device
// settings (WzRefusedTwin-held-<what>-<locale>.png), takes the mute alone, and is back at the
// first listing after its read works.
Item {
    id: testRoot

    width: 100
    height: 100

    AdapterBuzzerRingStatusDetectionHelper {
        id: buzzerHelper
        enabled: false
    }

    CheckPackageVD {
        id: checkCommand
        packageVDID: 0
        checkType: EnumTypes.Check_CheckOnly
    }

    AdapterConfig {
        id: renameCommand
        syncSpeed: 1
        initSpeed: 1
        rebuildSpeed: 1
        migrateSpeed: 1
        diskCheckSpeed: 1
        alias: "Depot"
    }

    OEMCommand {
        id: muteCommand
        oemType: EnumTypes.OEM_UserRequest
        oemID: 0
        oemValue: EnumTypes.OEMValue_UserReqBuzzOff
    }

    OEMCommand {
        id: identifyCommand
        oemType: EnumTypes.OEM_UserRequest
        oemID: 1
        oemValue: EnumTypes.OEMValue_UserReqIdentify
    }

    TestCase {
        id: testCase
        name: "WzRefusedTwin"
        when: windowShown

        property var window: null
        readonly property string noticeUrl: "qrc:///qml/Wizards/Warnings/NotDoneOnTwin.qml"
        readonly property string usbSerial: "NV8U25A00801"
        readonly property string twinSerial: "NVTWIN0001"
        readonly property var locales: ["cs_CZ", "de_DE", "en_US", "es_ES", "fr_FR", "it_IT", "ja_JP",
                                        "nl_NL", "pl_PL", "pt_BR", "ru_RU", "zh_CN", "zh_TW"]
        readonly property string notDone: "This was not done, and nothing on the enclosure has changed."
        readonly property string why: "Another attached enclosure has the same serial number, name "
                                      + "and contents, so this program cannot tell which one is which. "
                                      + "Nothing can be changed on either of them until you detach one, "
                                      + "or give one a name of its own in Device settings."
        // The controller's functions that the commands sent here reach where they are carried out.
        readonly property var acting: ["ZR_LD_StartConsistencyCheck", "ZR_Adapter_Set_OEM_Data"]

        // subDevice 3 is a kind whose name can be changed; 1 (the default) one whose name cannot.
        function twinAdapter(serial, alias, subDevice) {
            return {
                "serial": serial || twinSerial, "alias": alias || "Twin", "subDevice": subDevice || 1,
                "raidLevels": [0, 1],
                "link": "thunderbolt",
                "disks": [{ "id": 1, "sizeKiB": 1000000, "serial": "" },
                          { "id": 2, "sizeKiB": 1000000, "serial": "" }],
                "arrays": [{ "dgId": 0, "name": "Archive", "raid": 1, "members": [1, 2] }]
            };
        }

        function initTestCase() {
            Qt.application.organization = "nolva";
            Qt.application.name = "Nolva RAID Manager";
            var settings = Qt.createQmlObject("import com.nolva 2.9; SettingsManager {}", testCase);
            settings.dataUsePoliciesAccepted = true;
            settings.restoreAdapterConfigEnabled = true;
            settings.destroy();
            verify(Telemetry.Manager);
            Telemetry.Manager.telemetryWizardAccepted = true;
            verify(TestFiles.makeFolder(TestFiles.outputFolder));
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
            tryCompare(window.deferredChecks, "running", false, 5000);
            window.requestActivate();
            tryVerify(function () { return window.active; }, 5000, "the main window is active");

            verify(NolvaSim.plugAdapter(twinAdapter()));
            verify(NolvaSim.plugAdapter(twinAdapter()));
            verify(NolvaSim.waitUntil(function () {
                AdapterListModel.fetchAll();
                return AdapterListModel.count === 3;
            }, 15000), "both twins are listed");
            compare(twinKeys().length, 2);
            NolvaSim.setCallLogEnabled(true);
            dismissNotices();
        }

        function cleanupTestCase() {
            if (LanguageListModel.currentIndex !== locales.indexOf("en_US"))
                LanguageListModel.currentIndex = locales.indexOf("en_US");
            if (window)
                window.destroy();
        }

        function cleanup() {
            NolvaSim.clearFaults();
            dismissNotices();
            if (LanguageListModel.currentIndex !== locales.indexOf("en_US"))
                LanguageListModel.currentIndex = locales.indexOf("en_US");
        }

        // The new-device notices of the twins' arrival, and whatever a case left.
        function dismissNotices() {
            window.popupLoader.queue = [];
            window.unload(window.popupLoader);
            compare(String(window.popupLoader.source), "");
        }

        function rowsOf(alias) {
            var rows = [];
            for (var i = 0; i < AdapterListModel.count; ++i) {
                if (AdapterListModel.get(i).alias === alias)
                    rows.push(i);
            }
            return rows;
        }

        function twinKeys() {
            return rowsOf("Twin").map(function (row) { return AdapterListModel.get(row).serial; });
        }

        function choose(key) {
            AdapterListModel.extendItem(key);
            compare(AdapterListModel.currentItem.serial, key);
            // A held enclosure's arrays are not read.
            if (AdapterListModel.currentItem.held)
                return;
            PackageVDListModel.fetchAll();
            verify(PackageVDListModel.count > 0);
            PackageVDListModel.extendItem(0);
            compare(PackageVDListModel.currentItem.id, 0);
        }

        function actingCalls() {
            var count = 0;
            for (var i = 0; i < acting.length; ++i)
                count += NolvaSim.callCount(acting[i]);
            return count;
        }

        // Delivers what the refusals posted to the event loop.
        function settle() {
            wait(0);
            Frames.waitFor(window.contentItem, 1000);
        }

        function inside(item, ancestor) {
            for (var found = item; found; found = found.parent) {
                if (found === ancestor)
                    return true;
            }
            return false;
        }

        function notice() {
            return String(window.popupLoader.source) === noticeUrl ? window.popupLoader.item : null;
        }

        function expectNotice() {
            tryVerify(function () { return notice() !== null; }, 5000, "the notice shows");
            var shown = notice();
            tryVerify(function () { return shown.currentPage !== null; });
            return shown;
        }

        // Each way a command reaches a twin: it is refused with 13, nothing reaches the
        // controller, one notice says so; it closes by its button or by Escape.
        function test_refusedOnTwin_data() {
            return [
                { tag: "a page's command on the current twin", twin: 0, current: "twin",
                  send: function (key) { return App.execCommand(checkCommand); }, close: "button" },
                { tag: "the menu's command on a twin that is not current", twin: 1, current: "usb",
                  send: function (key) { return App.hardExecCommand(identifyCommand, key); }, close: "escape" }
            ];
        }

        function test_refusedOnTwin(data) {
            var key = twinKeys()[data.twin];
            choose(data.current === "twin" ? key : usbSerial);
            NolvaSim.clearCallLog();
            compare(data.send(key), EnumTypes.Error_InvalidAdapterId);
            compare(actingCalls(), 0, "nothing reached the controller");

            var shown = expectNotice();
            compare(findChild(shown, "noticeText").text, notDone + "\n\n" + why);
            compare(shown.title, "Not done");
            if (data.close === "button") {
                mouseClick(findChild(shown, "wizardRightButton"));
            } else {
                tryVerify(function () { return inside(window.activeFocusItem, shown); }, 5000,
                          "the notice holds the keyboard");
                keyClick(Qt.Key_Escape);
            }
            tryCompare(window.popupLoader, "source", "");
        }

        // However many commands were refused meanwhile, one notice shows; the next refusal after
        // it closed shows it again.
        function test_oneNoticeForManyRefusals() {
            var keys = twinKeys();
            choose(usbSerial);
            for (var i = 0; i < 3; ++i) {
                compare(App.hardExecCommand(identifyCommand, keys[i % 2]), EnumTypes.Error_InvalidAdapterId);
                compare(App.hardExecCommand(checkCommand, keys[(i + 1) % 2]), EnumTypes.Error_InvalidAdapterId);
            }
            var shown = expectNotice();
            settle();
            compare(window.popupLoader.queue.length, 0, "no second notice while one shows");
            compare(App.hardExecCommand(identifyCommand, keys[0]), EnumTypes.Error_InvalidAdapterId);
            settle();
            compare(window.popupLoader.queue.length, 0, "no second notice while one shows");
            verify(notice() === shown);
            mouseClick(findChild(shown, "wizardRightButton"));
            tryCompare(window.popupLoader, "source", "");
            compare(App.hardExecCommand(identifyCommand, keys[1]), EnumTypes.Error_InvalidAdapterId);
            expectNotice();
        }

        // "Invalid adapter id" for an enclosure that is no such twin (the controller's answer,
        // an enclosure that left) is no news of twins: no notice.
        function test_otherRefusalsBringNoNotice_data() {
            return [
                { tag: "answered by the controller", send: function () {
                    choose(usbSerial);
                    verify(NolvaSim.failNext("ZR_LD_StartConsistencyCheck", 13));
                    return App.execCommand(checkCommand);
                } },
                { tag: "an enclosure that is gone", send: function () {
                    choose(usbSerial);
                    return App.hardExecCommand(identifyCommand, "NVGONE0001");
                } }
            ];
        }

        function test_otherRefusalsBringNoNotice(data) {
            compare(data.send(), EnumTypes.Error_InvalidAdapterId);
            settle();
            compare(String(window.popupLoader.source), "");
            compare(window.popupLoader.queue.length, 0);
            // A twin's refusal after it still shows the notice: the refusals were heard.
            compare(App.hardExecCommand(identifyCommand, twinKeys()[0]), EnumTypes.Error_InvalidAdapterId);
            expectNotice();
        }

        // Twins turn alike at a rescan that the adapter list has not followed yet: their rows still
        // read as told apart when a command on one is refused. The refusal reads the enclosure's
        // record again, its row with it, and the notice shows. Its settings, which the library
        // takes, bring none.
        function test_rowNotYetMarked() {
            verify(NolvaSim.plugAdapter(twinAdapter("NVPAIR0001", "Pair")));
            verify(NolvaSim.plugAdapter(twinAdapter("NVPAIR0001", "Pair")));
            verify(NolvaSim.waitUntil(function () {
                AdapterListModel.fetchAll();
                return rowsOf("Pair").length === 2;
            }, 15000), "the second pair is listed");
            dismissNotices();
            var rows = rowsOf("Pair");
            var key = AdapterListModel.get(rows[1]).serial;
            compare(AdapterListModel.get(rows[1]).alike, false, "the row is not marked yet");
            NolvaSim.clearCallLog();
            compare(App.hardExecCommand(identifyCommand, key), EnumTypes.Error_InvalidAdapterId);
            compare(actingCalls(), 0, "nothing reached the controller");
            expectNotice();
            compare(AdapterListModel.get(rows[1]).serial, key);
            compare(AdapterListModel.get(rows[1]).alike, true, "the row is marked now");
            dismissNotices();

            // What the library takes on such a twin, Device settings' save of its settings as read
            // with a new alias, is carried out and brings no notice; with its alias kept it stays
            // a twin.
            choose(key);
            var read = AdapterListModel.currentItem;
            renameCommand.syncSpeed = read.syncSpeed;
            renameCommand.initSpeed = read.initSpeed;
            renameCommand.rebuildSpeed = read.rebuildSpeed;
            renameCommand.migrateSpeed = read.migrateSpeed;
            renameCommand.diskCheckSpeed = read.diskCheckSpeed;
            renameCommand.autoRebuild = read.autoRebuild;
            renameCommand.smartPoll = read.smartPoll;
            renameCommand.alarmOn = read.alarmStatus;
            var aliases = ["Pair", "Depot"];
            for (var i = 0; i < aliases.length; ++i) {
                renameCommand.alias = aliases[i];
                compare(App.execCommand(renameCommand), EnumTypes.Error_NoError, aliases[i]);
                settle();
                compare(String(window.popupLoader.source), "", aliases[i]);
                compare(window.popupLoader.queue.length, 0, aliases[i]);
                if (i === 0) {
                    AdapterListModel.extendCurrentItem();
                    compare(AdapterListModel.currentItem.alike, true, "still a twin");
                }
            }
        }

        readonly property string cannotBeRead: "This enclosure cannot be read now, so this program cannot "
                                               + "be sure it is the same enclosure as before. Nothing is done "
                                               + "on it until it can be read again; it comes back by itself as "
                                               + "soon as it can. A sounding alarm can still be muted."
        // The functions whose reads tell what an enclosure holds.
        readonly property var holdsReads: ["ZR_Adapter_GetConfig", "ZR_DG_GetInfo", "ZR_PD_GetHDInfo_Ext",
                                           "ZR_PD_GetHDInfo"]

        // The key of "Loose", the one enclosure without a serial, plugged at the first call, held
        // now: every read of what it holds fails after the listing's rescan. The next case's
        // cleanup clears the faults.
        property string looseKey: ""

        function heldKey() {
            if (looseKey === "") {
                var loose = twinAdapter("NVLOOSE001", "Loose", 3);
                loose.serial = "";
                verify(NolvaSim.plugAdapter(loose));
                verify(NolvaSim.waitUntil(function () {
                    AdapterListModel.fetchAll();
                    return rowsOf("Loose").length === 1;
                }, 15000), "Loose is listed");
                dismissNotices();
                looseKey = AdapterListModel.get(rowsOf("Loose")[0]).serial;
            }
            var row = heldRow(looseKey);
            verify(row !== null, "Loose is listed under its key");
            for (var i = 0; i < holdsReads.length; ++i)
                verify(NolvaSim.failAlwaysOn(row.id, holdsReads[i], 1), holdsReads[i]);
            // The event poll lists; its listing holds it, and the row says so at once.
            NotificationReceiver.fetchAllEvents();
            tryVerify(function () {
                var held = heldRow(looseKey);
                return held !== null && held.held;
            }, 5000, "held from the poll's listing that holds it");
            compare(heldRow(looseKey).alias, "", "nothing of a held enclosure is read");
            return looseKey;
        }

        function heldRow(key) {
            for (var i = 0; i < AdapterListModel.count; ++i) {
                if (AdapterListModel.get(i).serial === key)
                    return AdapterListModel.get(i);
            }
            return null;
        }

        // A command on the held enclosure, but the alarm's mute, is refused and says that it
        // cannot be read now; Device settings says so and offers nothing but the mute.
        function test_heldEnclosure_data() {
            return [{ tag: "en_US" }, { tag: "de_DE" }, { tag: "ja_JP" }];
        }

        function test_heldEnclosure(data) {
            var key = heldKey();
            showEnclosure(key, data.tag);
            var adapter = AdapterListModel.currentItem;
            compare(adapter.serial, key);
            verify(adapter.held);
            verify(!adapter.alike);
            NolvaSim.clearCallLog();
            compare(App.execCommand(identifyCommand), EnumTypes.Error_InvalidAdapterId);
            compare(actingCalls(), 0, "nothing reached the controller");
            var shown = expectNotice();
            settle();
            wait(450);
            Frames.waitFor(window.contentItem, 1000);
            var text = findChild(shown, "noticeText").text;
            if (data.tag === "en_US")
                compare(text, notDone + "\n\n" + cannotBeRead);
            else
                verify(text.indexOf(cannotBeRead) < 0 && text.indexOf(why) < 0, "translated: " + text);
            var faults = LayoutProbe.faults(shown, []);
            compare(faults.length, 0, faults.join("\n"));
            shoot("held-notice-" + data.tag);
            mouseClick(findChild(shown, "wizardRightButton"));
            tryCompare(window.popupLoader, "source", "");

            var page = openPage(function (sidebar) { sidebar.openPageDeviceSettings(); });
            compare(findChild(page, "settingsAlias").enabled, false, "the name");
            for (var i = 0; i < settingsControls.length; ++i)
                compare(findChild(page, settingsControls[i]).enabled, false, settingsControls[i]);
            var note = findChild(page, "settingsAlikeNote");
            verify(note.visible);
            var noteText = findChild(page, "settingsAlikeText").text;
            if (data.tag === "en_US")
                compare(noteText, cannotBeRead);
            else
                verify(noteText !== cannotBeRead && noteText.length > 0, "translated: " + noteText);
            faults = LayoutProbe.faults(note, []);
            compare(faults.length, 0, faults.join("\n"));
            shoot("held-settings-" + data.tag);
        }

        // A sounding alarm can always be muted: on a twin and on a held enclosure, by the menu and
        // by Device settings' helper, the mute is carried out, on that enclosure alone, with no
        // notice.
        function test_alarmIsMuted_data() {
            return [{ tag: "twin by the menu", which: "twin", send: function (key) {
                          choose(usbSerial);
                          return App.hardExecCommand(muteCommand, key); } },
                    { tag: "twin by the helper", which: "twin", send: function (key) {
                          choose(key);
                          buzzerHelper.muteAlarm();
                          return EnumTypes.Error_NoError; } },
                    { tag: "held by the menu", which: "held", send: function (key) {
                          return App.hardExecCommand(muteCommand, key); } }];
        }

        function test_alarmIsMuted(data) {
            var key = data.which === "twin" ? twinKeys()[0] : heldKey();
            NolvaSim.clearCallLog();
            compare(data.send(key), EnumTypes.Error_NoError);
            compare(NolvaSim.callCount("ZR_Adapter_Set_OEM_Data"), 1);
            settle();
            compare(String(window.popupLoader.source), "");
            compare(window.popupLoader.queue.length, 0);
        }

        // Once its reads work, the held enclosure is back at the first listing after, which the
        // event poll makes: no fetch of the adapter list, no restart.
        function test_heldEnclosureComesBack() {
            var key = heldKey();
            var rowsBefore = AdapterListModel.count;
            NolvaSim.clearFaults();
            NotificationReceiver.fetchAllEvents();
            tryVerify(function () { return !heldRow(key).held; }, 5000, "back at the poll's listing");
            compare(heldRow(key).alias, "Loose");
            compare(AdapterListModel.count, rowsBefore, "no row came or went");
        }

        readonly property string onlyName: "Another attached enclosure has the same serial number, name "
                                           + "and contents, so this program cannot tell which one is which. "
                                           + "Until you detach one, only the name can be changed here: type a "
                                           + "name of its own for this enclosure and press Enter, and its "
                                           + "other settings can be changed again."
        readonly property string nothing: "Another attached enclosure has the same serial number, name "
                                          + "and contents, so this program cannot tell which one is which. "
                                          + "Nothing can be changed here until you detach one."
        readonly property var settingsControls: ["settingsSlider_init", "settingsSlider_sync",
                                                 "settingsSlider_rebuild", "settingsSlider_migrate",
                                                 "settingsSlider_diskCheck", "settingsSmartPoll",
                                                 "settingsAutoRebuild", "settingsAlarm",
                                                 "settingsRestoreDefaults", "settingsRestore"]

        function screen() {
            return window.screenLoader.item;
        }

        // The program in the language `tag`, its screen rebuilt for the enclosure `key` as the
        // language box and the device menu do.
        function showEnclosure(key, tag) {
            var row = locales.indexOf(tag || "en_US");
            if (LanguageListModel.currentIndex !== row)
                LanguageListModel.currentIndex = row;
            choose(key);
            window.resetScreenIndex();
            tryVerify(function () {
                return screen() && screen().pageLoader.status === Loader.Ready;
            }, 10000, "the screen is rebuilt");
        }

        // Opens a page by the sidebar's opener and waits for it to be laid out.
        function openPage(open) {
            open(screen().sidebarItem);
            tryVerify(function () { return screen().pageLoader.status === Loader.Ready; }, 10000);
            var page = screen().pageLoader.item;
            Frames.waitFor(window.contentItem, 1000);
            return page;
        }

        function shoot(name) {
            wait(450);
            Frames.waitFor(window.contentItem, 1000);
            var path = TestFiles.outputFolder + "/WzRefusedTwin-" + name + ".png";
            grabImage(window.contentItem).save(path);
            verify(TestFiles.fileSize(path) > 0, path);
        }

        // The toasts of the events read until now, with those already shown put away.
        function toasts() {
            NotificationReceiver.fetchAllEvents();
            var feedback = screen().feedbackNotification;
            var shown = [];
            for (var i = 0; i < feedback.entries.count; ++i)
                shown.push(feedback.entries.get(i).description);
            return shown;
        }

        function clearToasts() {
            var feedback = screen().feedbackNotification;
            feedback.showNotification = true;
            toasts();
            feedback.entries.clear();
        }

        // The keys of a pair of twins of a kind whose name can be changed, plugged at the first
        // call; every case leaves them twins.
        function namedTwinKeys() {
            if (rowsOf("Named").length === 0) {
                verify(NolvaSim.plugAdapter(twinAdapter("NVNAME0001", "Named", 3)));
                verify(NolvaSim.plugAdapter(twinAdapter("NVNAME0001", "Named", 3)));
                verify(NolvaSim.waitUntil(function () {
                    AdapterListModel.fetchAll();
                    return rowsOf("Named").length === 2;
                }, 15000), "the named pair is listed");
                dismissNotices();
            }
            return rowsOf("Named").map(function (row) { return AdapterListModel.get(row).serial; });
        }

        // Device settings on a twin: only the name takes a change where the kind has one, and a
        // note says why and what to do; on an enclosure that is no twin every control of its kind
        // takes changes and no note shows.
        function test_settingsOfferTheNameAlone_data() {
            return [{ tag: "twin en_US", locale: "en_US", twin: "named", text: onlyName },
                    { tag: "twin de_DE", locale: "de_DE", twin: "named", text: onlyName },
                    { tag: "twin without a name en_US", locale: "en_US", twin: "plain", text: nothing },
                    { tag: "twin without a name de_DE", locale: "de_DE", twin: "plain", text: nothing },
                    { tag: "told apart", locale: "en_US", twin: "" }];
        }

        function test_settingsOfferTheNameAlone(data) {
            var key = data.twin === "named" ? namedTwinKeys()[0] : data.twin === "plain" ? twinKeys()[0] : usbSerial;
            showEnclosure(key, data.locale);
            var adapter = AdapterListModel.currentItem;
            compare(adapter.alike, data.twin !== "");
            compare(adapter.supportAlias, data.twin === "named");
            var page = openPage(function (sidebar) { sidebar.openPageDeviceSettings(); });
            verify(findChild(page, "settingsSaveSwitch").checked, "the backup buttons show");
            compare(findChild(page, "settingsAlias").enabled, adapter.supportAlias, "the name");
            for (var i = 0; i < settingsControls.length; ++i) {
                var control = findChild(page, settingsControls[i]);
                verify(control, settingsControls[i]);
                verify(control.visible, settingsControls[i] + " shows");
                var supported = settingsControls[i] !== "settingsAlarm" || adapter.supportAudibleAlarm;
                compare(control.enabled, data.twin === "" && supported, settingsControls[i]);
            }
            var note = findChild(page, "settingsAlikeNote");
            compare(note.visible, data.twin !== "");
            if (data.twin === "")
                return;
            var text = findChild(page, "settingsAlikeText").text;
            if (data.locale === "en_US")
                compare(text, data.text);
            else
                verify(text !== onlyName && text !== nothing && text.length > 0, "translated: " + text);
            shoot("settings-" + data.twin + "-" + data.locale);
            var faults = LayoutProbe.faults(note, []);
            compare(faults.length, 0, faults.join("\n"));
        }

        // A command whose refusal has a notice of its own, refused on a twin: "Not done" alone,
        // never a second notice that reads the refusal as another fault (the consistency check's
        // advice to initialize, which erases the array).
        function test_refusalHasNoNoticeOfItsOwn_data() {
            return [
                { tag: "consistency check en_US", locale: "en_US", shot: "check", send: function () {
                    var page = openPage(function (sidebar) { sidebar.openPageArray(0); });
                    var tabs = findChild(page, "arrayTabs");
                    tabs.currentIndex = 1;
                    tryVerify(function () { return tabs.getTab(1).status === Loader.Ready; }, 10000);
                    var tab = tabs.getTab(1).item;
                    mouseClick(findChild(tab, "radio_check"));
                    mouseClick(findChild(tab, "runButton"));
                } },
                { tag: "consistency check de_DE", locale: "de_DE", shot: "check", send: function () {
                    var page = openPage(function (sidebar) { sidebar.openPageArray(0); });
                    var tabs = findChild(page, "arrayTabs");
                    tabs.currentIndex = 1;
                    tryVerify(function () { return tabs.getTab(1).status === Loader.Ready; }, 10000);
                    var tab = tabs.getTab(1).item;
                    tab.checkedOption = "checkAndFix";
                    tab.run();
                } },
                { tag: "disk check", send: function () {
                    var page = openPage(function (sidebar) { sidebar.openPageAssignedDisk(0); });
                    var button = findChild(page, "pageDiskCheckDisk");
                    verify(button.enabled, "the disk check is offered");
                    mouseClick(button);
                } },
                { tag: "rebuild", send: function () {
                    var page = openPage(function (sidebar) { sidebar.openPageOverview(); });
                    var row = findChild(page, "arrayRow0");
                    verify(row, "the array's row");
                    row.rebuildCommand.disks = [2];
                    row.sendRebuild();
                } }
            ];
        }

        function test_refusalHasNoNoticeOfItsOwn(data) {
            showEnclosure(twinKeys()[0], data.locale);
            NolvaSim.clearCallLog();
            data.send();
            var shown = expectNotice();
            settle();
            compare(String(window.wizardLoader.source), "", "no notice of the command's own");
            compare(window.popupLoader.queue.length, 0);
            verify(notice() === shown);
            compare(actingCalls(), 0, "nothing reached the controller");
            if (data.shot)
                shoot(data.shot + "-" + data.locale);
        }

        // A settings change on a twin never brings a toast of a change: moving a slider sends
        // nothing (the library takes a new name alone), a refused change shows "Not done" and the
        // old value.
        function test_refusedSettingsChangeHasNoToast_data() {
            return [
                { tag: "the Synchronization slider moved en_US", locale: "en_US", change: function (page) {
                    var item = findChild(page, "settingsSlider_sync");
                    var control = item.slider;
                    var y = control.height / 2;
                    mousePress(control, 10, y);
                    mouseMove(control, 30, y);
                    mouseMove(control, control.width / 2, y);
                    mouseRelease(control, control.width / 2, y);
                    compare(item.slider.value, 1, "the slider stays at Low");
                  }, sent: 0 },
                { tag: "a new name refused de_DE", locale: "de_DE", named: true, change: function (page) {
                    verify(NolvaSim.failNext("ZR_Adapter_SetConfig", 13));
                    var field = findChild(page, "settingsAlias");
                    field.forceActiveFocus();
                    field.selectAll();
                    keyClick(Qt.Key_L);
                    keyClick(Qt.Key_A);
                    keyClick(Qt.Key_B);
                    keyClick(Qt.Key_Return);
                    tryCompare(page, "locked", false, 5000);
                    expectNotice();
                    compare(field.text, "Named", "the old name shows again");
                  }, sent: 1, shot: "rename" }
            ];
        }

        function test_refusedSettingsChangeHasNoToast(data) {
            var key = data.named ? namedTwinKeys()[1] : twinKeys()[1];
            showEnclosure(key, data.locale);
            var page = openPage(function (sidebar) { sidebar.openPageDeviceSettings(); });
            clearToasts();
            NolvaSim.clearCallLog();
            data.change(page);
            wait(3 * page.applyDelay + 50);
            tryCompare(page, "locked", false, 5000);
            settle();
            compare(toasts(), []);
            compare(NolvaSim.callCount("ZR_Adapter_SetConfig"), data.sent);
            compare(AdapterListModel.currentItem.serial, key);
            compare(AdapterListModel.currentItem.alias, data.named ? "Named" : "Twin");
            verify(AdapterListModel.currentItem.alike, "still a twin");
            if (data.shot)
                shoot(data.shot + "-" + data.locale);
        }

        // A new name on a twin whose speeds read 0, below the sliders' range: the request carries
        // the speeds as read, so the name alone changes (the library takes nothing else on a twin),
        // no toast tells of another change, and the renamed enclosure, told apart now, takes every
        // change.
        function test_renameOnTwinChangesTheNameAlone() {
            verify(NolvaSim.plugAdapter(twinAdapter("NVPAGE0001", "Page", 3)));
            verify(NolvaSim.plugAdapter(twinAdapter("NVPAGE0001", "Page", 3)));
            verify(NolvaSim.waitUntil(function () {
                AdapterListModel.fetchAll();
                return rowsOf("Page").length === 2;
            }, 15000), "the pair is listed");
            dismissNotices();
            var key = AdapterListModel.get(rowsOf("Page")[0]).serial;
            showEnclosure(key, "en_US");
            var adapter = AdapterListModel.currentItem;
            verify(adapter.alike);
            compare([adapter.initSpeed, adapter.syncSpeed, adapter.rebuildSpeed, adapter.migrateSpeed,
                     adapter.diskCheckSpeed], [0, 0, 0, 0, 0]);
            var page = openPage(function (sidebar) { sidebar.openPageDeviceSettings(); });
            clearToasts();
            var field = findChild(page, "settingsAlias");
            field.forceActiveFocus();
            field.selectAll();
            keyClick(Qt.Key_L);
            keyClick(Qt.Key_A);
            keyClick(Qt.Key_B);
            keyClick(Qt.Key_Return);
            wait(3 * page.applyDelay + 50);
            tryCompare(page, "locked", false, 5000);
            settle();
            compare(String(window.popupLoader.source), "");
            compare(toasts(), []);
            adapter = AdapterListModel.currentItem;
            compare(adapter.serial, key);
            compare(adapter.alias, "lab");
            compare([adapter.initSpeed, adapter.syncSpeed, adapter.rebuildSpeed, adapter.migrateSpeed,
                     adapter.diskCheckSpeed], [0, 0, 0, 0, 0]);
            tryCompare(adapter, "alike", false, 5000);
            verify(!findChild(page, "settingsAlikeNote").visible);
            verify(findChild(page, "settingsSlider_sync").enabled);
        }

        // The notice in English, German and Japanese at the default window size: its texts fit.
        function test_noticeFits_data() {
            return [{ tag: "en_US" }, { tag: "de_DE" }, { tag: "ja_JP" }];
        }

        function test_noticeFits(data) {
            compare(window.width, 1024);
            compare(window.height, 800);
            var row = locales.indexOf(data.tag);
            if (LanguageListModel.currentIndex !== row)
                LanguageListModel.currentIndex = row;
            compare(Qt.locale().name, data.tag);
            choose(usbSerial);
            // The program rebuilds its screen in the new language, as the language box does.
            window.resetScreenIndex();
            tryVerify(function () {
                var screen = window.screenLoader.item;
                return screen && screen.pageLoader.status === Loader.Ready;
            }, 10000, "the screen is rebuilt");
            compare(App.hardExecCommand(identifyCommand, twinKeys()[0]), EnumTypes.Error_InvalidAdapterId);
            var shown = expectNotice();
            settle();
            wait(450);
            Frames.waitFor(window.contentItem, 1000);
            var text = findChild(shown, "noticeText").text;
            if (data.tag !== "en_US") {
                verify(text.indexOf(notDone) < 0 && text.indexOf(why) < 0, "translated: " + text);
                verify(shown.title !== "Not done", "translated: " + shown.title);
            }
            var path = TestFiles.outputFolder + "/WzRefusedTwin-" + data.tag + ".png";
            grabImage(window.contentItem).save(path);
            verify(TestFiles.fileSize(path) > 0, path);
            var faults = LayoutProbe.faults(shown, []);
            compare(faults.length, 0, faults.join("\n"));
        }
    }
}
