import QtQuick 2.15
import QtTest 1.2
import Qt.labs.platform 1.1 as Platform
import com.nolva 2.9
import NolvaTest 1.0
import "qrc:/qml"
import "harness"

HarnessRoot {
    id: root

    // Stands in for the main screen's alarm-status object.
    QtObject {
        id: alarmHelperStub
        property bool buzzerRingingNow: false
        property int muteCount: 0
        function muteAlarm() { muteCount += 1; }
    }
    property var adapterBuzzerRingStatusDetectionHelper: alarmHelperStub

    SettingsManager {
        id: settings
    }

    Component {
        id: pageComponent
        PageSettings {
            x: 220
            y: 70
            width: 780
            height: 690
            applyDelay: 20
            fileDialogsInteractive: false
        }
    }

    TestCase {
        id: testCase
        name: "SettingsPage"
        when: windowShown

        readonly property string serial: "SN-A"
        readonly property string allFeatures: "<SupportAlias>1</SupportAlias>"
                                               + "<SupportAudibleAlarm>1</SupportAudibleAlarm>"
                                               + "<SupportAutoRebuild>1</SupportAutoRebuild>"
                                               + "<SupportPerformanceControl>1</SupportPerformanceControl>"
                                               + "<SupportSMARTStatus>1</SupportSMARTStatus>"
        readonly property var speedElements: ["InitSpeed", "SyncSpeed", "RebuildSpeed", "MigrateSpeed",
                                              "DiskCheckSpeed"]
        readonly property var sliderNames: ["init", "sync", "rebuild", "migrate", "diskCheck"]

        // The adapter element as the device answers: speeds (five numbers), flags and alias.
        function adapterXml(serial, subDevice, values) {
            var extra = values.features === undefined ? allFeatures : values.features;
            for (var i = 0; i < speedElements.length; ++i)
                extra += "<" + speedElements[i] + ">" + values.speeds[i] + "</" + speedElements[i] + ">";
            extra += "<SMARTPoll>" + (values.smart ? 1 : 0) + "</SMARTPoll>"
                    + "<AutoRebuild>" + (values.autoRebuild ? 1 : 0) + "</AutoRebuild>"
                    + "<AlarmStatus>" + (values.alarm ? 1 : 0) + "</AlarmStatus>"
                    + "<Alias>" + values.alias + "</Alias><Vendor>70</Vendor><SubVendor>6981</SubVendor>";
            return TestBackend.adapterXml(serial, 0, subDevice, extra);
        }

        function defaultValues() {
            return { "speeds": [100, 100, 100, 100, 100], "smart": false, "autoRebuild": true,
                     "alarm": true, "alias": "Office" };
        }

        function setAdapter(values, subDevice) {
            var xml = adapterXml(serial, subDevice === undefined ? EnumTypes.SubDevice_Nolva_8tarn
                                                                 : subDevice, values);
            TestBackend.setAdapters([xml]);
            TestBackend.setSingle("Adapter", serial, xml);
            verify(AdapterListModel.fetchAll());
            AdapterListModel.extendCurrentItem();
        }

        // What the device now answers, without a refresh.
        function answer(values) {
            TestBackend.setSingle("Adapter", serial,
                                  adapterXml(serial, AdapterListModel.currentItem.subDevice, values));
        }

        function sentConfigs() {
            return TestBackend.callLog().filter(function (entry) {
                return entry.indexOf("sendCommand(<AdapterConfig>") >= 0;
            });
        }

        function openPage() {
            var page = createTemporaryObject(pageComponent, root);
            verify(page);
            Frames.waitFor(page);
            return page;
        }

        // Clicks a switch once its handle has slid to its place, which a press reads.
        function clickSwitch(control) {
            wait(300);
            mouseClick(control);
        }

        function slider(page, name) {
            return findChild(page, "settingsSlider_" + name);
        }

        // Drags the slider's handle past its right end, to High.
        function dragSliderToHigh(page, name) {
            var item = slider(page, name);
            var control = item.slider;
            var x = 10 + (item.sliderValue - 1) / 249 * (control.width - 20);
            var y = control.height / 2;
            mousePress(control, x, y);
            mouseMove(control, x + 20, y);
            mouseMove(control, control.width + 40, y);
            mouseRelease(control, control.width + 40, y);
            compare(item.sliderValue, 250, name);
        }

        function waitUnlocked(page) {
            tryCompare(page, "locked", false);
        }

        function initTestCase() {
            App.init();
        }

        function init() {
            TestBackend.reset();
            setAdapter(defaultValues());
            settings.restoreAdapterConfigEnabled = true;
            alarmHelperStub.buzzerRingingNow = false;
            alarmHelperStub.muteCount = 0;
            root.resetHarness();
        }

        // One AdapterConfig carries every value; the page is locked until the command was sent.
        function test_oneCommandCarriesEveryValue() {
            var page = openPage();
            var values = defaultValues();
            values.autoRebuild = false;
            answer(values);
            TestBackend.clearCallLog();
            clickSwitch(findChild(page, "settingsAutoRebuild"));
            verify(page.locked);
            compare(page.lockOrigin, "autoRebuild");
            verify(findChild(page, "settingsWait_autoRebuild").item.visible);
            verify(!findChild(page, "settingsSmartPoll").enabled);
            waitUnlocked(page);
            var sent = sentConfigs();
            compare(sent.length, 1, TestBackend.callLog().join("\n"));
            var expected = ["<Alias>Office</Alias>", "<InitSpeed>100</InitSpeed>",
                            "<SyncSpeed>100</SyncSpeed>", "<RebuildSpeed>100</RebuildSpeed>",
                            "<MigrateSpeed>100</MigrateSpeed>", "<DiskCheckSpeed>100</DiskCheckSpeed>",
                            "<AutoRebuild>0</AutoRebuild>", "<SMARTPoll>0</SMARTPoll>",
                            "<AlarmOn>1</AlarmOn>"];
            for (var i = 0; i < expected.length; ++i)
                verify(sent[0].indexOf(expected[i]) >= 0, expected[i] + " in " + sent[0]);
            verify(!findChild(page, "settingsAutoRebuild").checked);
        }

        // Speeds outside the sliders' range (1 to 250) show at the nearest end, and a change of
        // anything else sends them as the adapter has them: a request carries nothing the user did
        // not change (on one of twins that nothing tells apart the device layer refuses any change
        // but the name). A moved slider sends its own new value and the others as read.
        function test_unchangedValuesSentAsRead_data() {
            return [
                { "tag": "a new name", "change": function (page) {
                    var field = findChild(page, "settingsAlias");
                    field.forceActiveFocus();
                    field.selectAll();
                    keyClick(Qt.Key_L);
                    keyClick(Qt.Key_A);
                    keyClick(Qt.Key_B);
                    keyClick(Qt.Key_Return);
                  }, "alias": "lab", "speeds": [0, 255, 7, 251, 1] },
                { "tag": "the disk check slider moved", "change": function (page) {
                    dragSliderToHigh(page, "diskCheck");
                  }, "alias": "Office", "speeds": [0, 255, 7, 251, 250] }
            ];
        }

        function test_unchangedValuesSentAsRead(data) {
            var page = openPage();
            // The adapter's values change while the page shows.
            var values = defaultValues();
            values.speeds = [0, 255, 7, 251, 1];
            setAdapter(values);
            var shown = sliderNames.map(function (name) { return slider(page, name).slider.value; });
            compare(shown, [1, 250, 7, 250, 1], "the sliders show the speeds within their range");
            TestBackend.clearCallLog();
            data.change(page);
            waitUnlocked(page);
            var sent = sentConfigs();
            compare(sent.length, 1, TestBackend.callLog().join("\n"));
            var expected = ["<Alias>" + data.alias + "</Alias>", "<AutoRebuild>1</AutoRebuild>",
                            "<SMARTPoll>0</SMARTPoll>", "<AlarmOn>1</AlarmOn>"];
            for (var i = 0; i < speedElements.length; ++i)
                expected.push("<" + speedElements[i] + ">" + data.speeds[i] + "</" + speedElements[i] + ">");
            for (var j = 0; j < expected.length; ++j)
                verify(sent[0].indexOf(expected[j]) >= 0, expected[j] + " in " + sent[0]);
        }

        // A name typed but not entered is no change: another change sends the name as read.
        function test_nameNotEnteredIsNotSent() {
            var page = openPage();
            var field = findChild(page, "settingsAlias");
            field.forceActiveFocus();
            field.selectAll();
            keyClick(Qt.Key_X);
            compare(field.text, "x");
            TestBackend.clearCallLog();
            clickSwitch(findChild(page, "settingsAutoRebuild"));
            waitUnlocked(page);
            var sent = sentConfigs();
            compare(sent.length, 1, TestBackend.callLog().join("\n"));
            verify(sent[0].indexOf("<Alias>Office</Alias>") >= 0, sent[0]);
        }

        // A kind without the audible alarm gets its alarm back as it is, on or off.
        function test_alarmAsItIsWithoutAlarmSupport_data() {
            return [ { "tag": "on", "alarm": true, "sent": "<AlarmOn>1</AlarmOn>" },
                     { "tag": "off", "alarm": false, "sent": "<AlarmOn>0</AlarmOn>" } ];
        }

        function test_alarmAsItIsWithoutAlarmSupport(data) {
            var values = defaultValues();
            values.features = "<SupportAutoRebuild>1</SupportAutoRebuild>";
            values.alarm = data.alarm;
            setAdapter(values);
            var page = openPage();
            verify(!findChild(page, "settingsAlarm").enabled);
            TestBackend.clearCallLog();
            clickSwitch(findChild(page, "settingsAutoRebuild"));
            waitUnlocked(page);
            var sent = sentConfigs();
            compare(sent.length, 1, TestBackend.callLog().join("\n"));
            verify(sent[0].indexOf(data.sent) >= 0, sent[0]);
        }

        // A change the device refuses: the control shows the adapter's value again.
        function test_refusedChangeShowsTheOldValue() {
            var page = openPage();
            TestBackend.setCommandCode(7);
            TestBackend.clearCallLog();
            var autoRebuild = findChild(page, "settingsAutoRebuild");
            clickSwitch(autoRebuild);
            verify(!autoRebuild.checked);
            waitUnlocked(page);
            compare(sentConfigs().length, 1);
            verify(autoRebuild.checked);
        }

        // Four sliders at High apply at once; the fifth asks first, and applies on "OK" or on
        // closing the dialog any other way.
        function test_slidersAtHigh_data() {
            return [ { "tag": "OK", "button": "wizardRightButton" },
                     { "tag": "close", "button": "wizardCloseButton" } ];
        }

        function test_slidersAtHigh(data) {
            var page = openPage();
            var values = defaultValues();
            for (var i = 0; i < 4; ++i) {
                values.speeds[i] = 250;
                answer(JSON.parse(JSON.stringify(values)));
                TestBackend.clearCallLog();
                dragSliderToHigh(page, sliderNames[i]);
                waitUnlocked(page);
                compare(sentConfigs().length, 1, sliderNames[i]);
                compare(root.callsNamed("showWizard").length, 0);
                compare(slider(page, sliderNames[i]).sliderValue, 250);
            }
            values.speeds[4] = 250;
            answer(values);
            TestBackend.clearCallLog();
            dragSliderToHigh(page, "diskCheck");
            var call = root.lastCall("showWizard");
            verify(call);
            compare(call.args[0], page.slidersWarningUrl);
            compare(sentConfigs().length, 0);
            var wizard = root.wizardLoader.item;
            verify(wizard);
            compare(findChild(wizard, "adapterSettingsWarningText").text,
                    "Moving multiple sliders to High can affect performance.");
            mouseClick(findChild(wizard, data.button));
            tryCompare(root.wizardLoader, "status", Loader.Null);
            waitUnlocked(page);
            var sent = sentConfigs();
            compare(sent.length, 1, TestBackend.callLog().join("\n"));
            verify(sent[0].indexOf("<DiskCheckSpeed>250</DiskCheckSpeed>") >= 0, sent[0]);
        }

        // Turning SMART polling on asks first; closing the question leaves it off and sends
        // nothing, "Yes" sends it.
        function test_smartPollingAsksFirst_data() {
            return [ { "tag": "closed", "button": "wizardCloseButton", "sent": 0, "checked": false },
                     { "tag": "No", "button": "wizardLeftButton", "sent": 0, "checked": false },
                     { "tag": "Yes", "button": "wizardRightButton", "sent": 1, "checked": true } ];
        }

        function test_smartPollingAsksFirst(data) {
            var page = openPage();
            var smart = findChild(page, "settingsSmartPoll");
            verify(!smart.checked);
            if (data.sent > 0) {
                var values = defaultValues();
                values.smart = true;
                answer(values);
            }
            TestBackend.clearCallLog();
            clickSwitch(smart);
            compare(root.lastCall("showWizard").args[0], page.smartWarningUrl);
            var wizard = root.wizardLoader.item;
            verify(wizard);
            mouseClick(findChild(wizard, data.button));
            tryCompare(root.wizardLoader, "status", Loader.Null);
            wait(3 * page.applyDelay + 50);
            waitUnlocked(page);
            compare(sentConfigs().length, data.sent, TestBackend.callLog().join("\n"));
            compare(smart.checked, data.checked);
            if (data.sent > 0)
                verify(sentConfigs()[0].indexOf("<SMARTPoll>1</SMARTPoll>") >= 0);
        }

        function test_aliasRules() {
            var page = openPage();
            var field = findChild(page, "settingsAlias");
            field.forceActiveFocus();
            field.selectAll();
            keyClick(Qt.Key_Delete);
            compare(field.text, "");
            compare(field.placeholderText, AdapterListModel.currentItem.subDeviceDescription);
            for (var i = 0; i < 20; ++i)
                keyClick(Qt.Key_A);
            compare(field.text.length, 19);

            // An empty name is accepted and sent.
            field.selectAll();
            keyClick(Qt.Key_Delete);
            var values = defaultValues();
            values.alias = "";
            answer(values);
            TestBackend.clearCallLog();
            keyClick(Qt.Key_Return);
            waitUnlocked(page);
            var sent = sentConfigs();
            compare(sent.length, 1, TestBackend.callLog().join("\n"));
            verify(sent[0].indexOf("<Alias></Alias>") >= 0 || sent[0].indexOf("<Alias/>") >= 0, sent[0]);
            compare(field.text, "");
        }

        function test_saveSwitch_data() {
            return [
                { "tag": "on", "setting": true, "features": undefined, "checked": true, "enabled": true },
                { "tag": "off", "setting": false, "features": undefined, "checked": false, "enabled": true },
                { "tag": "no performance control", "setting": true,
                  "features": "<SupportAlias>1</SupportAlias>", "checked": false, "enabled": false }
            ];
        }

        function test_saveSwitch(data) {
            var values = defaultValues();
            values.features = data.features;
            setAdapter(values);
            settings.restoreAdapterConfigEnabled = data.setting;
            var page = openPage();
            var saveSwitch = findChild(page, "settingsSaveSwitch");
            compare(saveSwitch.checked, data.checked);
            compare(saveSwitch.enabled, data.enabled);
            compare(findChild(page, "settingsSaveToFile").visible, data.checked);
            compare(findChild(page, "settingsRestore").visible, data.checked);
            compare(findChild(page, "settingsSlider_init").visible, data.enabled);
        }

        // A user toggle stores the key; the switch then follows the key.
        function test_saveSwitchStoresTheKey() {
            var page = openPage();
            var saveSwitch = findChild(page, "settingsSaveSwitch");
            clickSwitch(saveSwitch);
            verify(!settings.restoreAdapterConfigEnabled);
            verify(!findChild(page, "settingsSaveToFile").visible);
            clickSwitch(saveSwitch);
            verify(settings.restoreAdapterConfigEnabled);
            verify(saveSwitch.checked);
            verify(findChild(page, "settingsSaveToFile").visible);
        }

        function backupPath(name) {
            var folder = Platform.StandardPaths.writableLocation(Platform.StandardPaths.AppDataLocation)
                    .toString().replace("file://", "");
            verify(TestFiles.makeFolder(folder));
            return folder + "/" + name;
        }

        // A backup of another adapter model: "Unable to apply settings for" the current adapter.
        function test_restoreFromAnotherModel() {
            var page = openPage();
            var file = backupPath("office.cfg");
            mouseClick(findChild(page, "settingsSaveToFile"));
            verify(page.locked);
            var dialog = page.configLoader.item;
            verify(dialog);
            compare(dialog.adapter, AdapterListModel.currentItem.subDeviceDescription);
            dialog.accept(file);
            tryCompare(page.configLoader, "status", Loader.Null);
            verify(!page.locked);
            verify(TestFiles.fileSize(file) > 0);

            setAdapter(defaultValues(), EnumTypes.SubDevice_Nolva_12tarn);
            TestBackend.clearCallLog();
            mouseClick(findChild(page, "settingsRestore"));
            page.configLoader.item.accept(file);
            var call = root.lastCall("showWizard");
            verify(call);
            compare(call.args[0], "qrc:///qml/Wizards/AdapterSettings/WrongAdapterSettingsFile.qml");
            var description = AdapterListModel.currentItem.subDeviceDescription;
            compare(call.args[1].adapter, description);
            compare(findChild(root.wizardLoader.item, "adapterSettingsWarningText").text,
                    "Unable to apply settings for " + description + ".");
            compare(sentConfigs().length, 0);
            waitUnlocked(page);
        }

        function test_restoreFromUnreadableFile() {
            var page = openPage();
            mouseClick(findChild(page, "settingsRestore"));
            page.configLoader.item.accept(backupPath("missing.cfg"));
            compare(root.lastCall("showWizard").args[0],
                    "qrc:///qml/Wizards/AdapterSettings/BrokenAdapterSettingsFile.qml");
            compare(findChild(root.wizardLoader.item, "adapterSettingsWarningText").text,
                    "Unable to apply settings from the selected file.");
            waitUnlocked(page);
        }

        // A backup of this adapter restores its values through AdapterConfig.
        function test_restoreFromOwnBackup() {
            var page = openPage();
            var file = backupPath("own.cfg");
            mouseClick(findChild(page, "settingsSaveToFile"));
            page.configLoader.item.accept(file);
            TestBackend.clearCallLog();
            mouseClick(findChild(page, "settingsRestore"));
            page.configLoader.item.accept(file);
            compare(root.callsNamed("showWizard").length, 0);
            compare(sentConfigs().length, 1, TestBackend.callLog().join("\n"));
            waitUnlocked(page);
        }

        function test_muteAlarmLink() {
            var page = openPage();
            var link = findChild(page, "settingsMuteAlarm");
            verify(!link.visible);
            alarmHelperStub.buzzerRingingNow = true;
            verify(link.visible);
            mouseClick(link);
            compare(alarmHelperStub.muteCount, 1);
        }

        function test_deviceDetailsAndRestoreDefaults() {
            var page = openPage();
            mouseClick(findChild(page, "pageSubHeaderLink"));
            compare(root.lastCall("showWizard").args[0], page.adapterInfoUrl);
            var wizard = root.wizardLoader.item;
            verify(wizard);
            compare(findChild(wizard, "adapterInfo_serial_value").text, serial);
            compare(findChild(wizard, "adapterInfo_vendor_value").text, AdapterListModel.currentItem.vendor);
            verify(!findChild(wizard, "adapterInfo_firmware_label"));
            mouseClick(findChild(wizard, "wizardRightButton"));
            tryCompare(root.wizardLoader, "status", Loader.Null);

            TestBackend.clearCallLog();
            mouseClick(findChild(page, "settingsRestoreDefaults"));
            verify(page.locked);
            compare(page.lockOrigin, "defaults");
            waitUnlocked(page);
            var sent = sentConfigs();
            compare(sent.length, 1, TestBackend.callLog().join("\n"));
            verify(sent[0].indexOf("<InitSpeed>125</InitSpeed>") >= 0, sent[0]);
        }

        function test_twoBayHidesTheSwitches() {
            setAdapter(defaultValues(), EnumTypes.SubDevice_Nolva_Wendrel);
            var page = openPage();
            compare(findChild(page, "settingsPerformanceHeader").text, "");
            verify(!findChild(page, "settingsSmartPoll").visible);
            verify(!findChild(page, "settingsAutoRebuild").visible);
            verify(!findChild(page, "settingsAlarm").visible);
            verify(!findChild(page, "settingsSaveSwitch").visible);
            verify(findChild(page, "settingsRegister").visible);
        }
    }
}
