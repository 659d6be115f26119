import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0
import "qrc:/qml"
import "qrc:/qml/Styles"
import "../qml/harness"

// Screenshots of the disk page in each role and tab, the notifications and device settings
// pages, and the device settings page's dialogs. Pages are shown in a frame the size of the main
// screen's page slot; dialogs over the whole window.
HarnessRoot {
    id: root

    property var adapterBuzzerRingStatusDetectionHelper: QtObject {
        property bool buzzerRingingNow: true
        function muteAlarm() {}
    }

    Rectangle {
        id: stage
        width: 780
        height: 690
        color: "white"
    }

    Component { id: diskComponent; PageDisk { anchors.fill: parent } }
    Component { id: notificationsComponent; PageNotifications { anchors.fill: parent; fileDialogInteractive: false } }
    Component { id: settingsComponent; PageSettings { anchors.fill: parent; fileDialogsInteractive: false } }

    TestCase {
        name: "DiskAndSettingsPages"
        when: windowShown

        property var pageItem: null
        readonly property string serial: "SN-0001"
        readonly property string diskFeatures: "<SupportMediaPatrol>1</SupportMediaPatrol>"
                                                + "<SupportMigration>1</SupportMigration>"
                                                + "<SupportSpare>1</SupportSpare>"
                                                + "<SupportPerformanceControl>1</SupportPerformanceControl>"

        function adapterXml() {
            return TestBackend.adapterXml(serial, 0, EnumTypes.SubDevice_Nolva_8tarn,
                                          "<SupportAlias>1</SupportAlias><SupportAudibleAlarm>1</SupportAudibleAlarm>"
                                          + "<SupportAutoRebuild>1</SupportAutoRebuild>"
                                          + "<SupportPerformanceControl>1</SupportPerformanceControl>"
                                          + "<SupportSMARTStatus>1</SupportSMARTStatus>"
                                          + "<InitSpeed>125</InitSpeed><SyncSpeed>60</SyncSpeed>"
                                          + "<RebuildSpeed>250</RebuildSpeed><MigrateSpeed>30</MigrateSpeed>"
                                          + "<DiskCheckSpeed>1</DiskCheckSpeed><AutoRebuild>1</AutoRebuild>"
                                          + "<AlarmStatus>1</AlarmStatus><Alias>Studio</Alias>"
                                          + "<Firmware>2.1.4</Firmware><Bootloader>1.07</Bootloader>"
                                          + "<Driver>5.3.0</Driver><Revision>1A</Revision><Vendor>70</Vendor>"
                                          + "<SubVendor>6981</SubVendor><Device>4</Device><PortCount>8</PortCount>"
                                          + "<MaxPD>8</MaxPD><SupportRAIDMode><RAID>0</RAID><RAID>1</RAID>"
                                          + "<RAID>17</RAID><RAID>5</RAID></SupportRAIDMode><SupportStripeSize>"
                                          + "<StripeSize>16</StripeSize><StripeSize>32</StripeSize>"
                                          + "<StripeSize>64</StripeSize>"
                                          + "<StripeSize>128</StripeSize><StripeSize>256</StripeSize>"
                                          + "<StripeSize>512</StripeSize><StripeSize>1024</StripeSize>"
                                          + "</SupportStripeSize>");
        }

        function diskXml(id, status, arrayId) {
            return "<PD><ID>" + id + "</ID><Serial>WD-WCC4N" + id + "K7Y2</Serial><PDStatus>" + status
                    + "</PDStatus><Size>3906250000</Size><PackageVDID>" + arrayId + "</PackageVDID>"
                    + "<Model>WDC WD40EFRX-68N32N0</Model><Firmware>82.00A82</Firmware>"
                    + "<CurrentSpeed>6</CurrentSpeed><Feature>200</Feature>" + diskFeatures + "</PD>";
        }

        function arrayXml(id, name, disks) {
            var ids = disks.map(function (disk) { return "<ID>" + disk + "</ID>"; }).join("");
            return "<PackageVD><ID>" + id + "</ID><Name>" + name + "</Name><RAID>5</RAID><Disks>"
                    + ids + "</Disks><PDCount>" + disks.length + "</PDCount>"
                    + "<SupportAddSpareDrive>1</SupportAddSpareDrive>"
                    + "<SupportMigration>1</SupportMigration><VDBGAType>0</VDBGAType></PackageVD>";
        }

        function load() {
            var adapter = adapterXml();
            TestBackend.setAdapters([adapter]);
            TestBackend.setSingle("Adapter", serial, adapter);
            var disks = [diskXml(0, 2, 0), diskXml(1, 2, 0), diskXml(2, 2, 0), diskXml(3, 1, -1),
                         diskXml(4, 5, -1), diskXml(5, 65, 1), diskXml(6, 2, 1), diskXml(7, 2, 1)];
            TestBackend.setList("PD", "PDs", disks);
            for (var i = 0; i < disks.length; ++i)
                TestBackend.setSingle("PD", String(i), disks[i]);
            TestBackend.setList("PackageVD", "PackageVDs",
                                [arrayXml(0, "Projects", [0, 1, 2]), arrayXml(1, "Archive", [6, 7])]);
            verify(AdapterListModel.fetchAll());
            AdapterListModel.extendCurrentItem();
            PackageVDListModel.fetchAll();
            PDListModel.fetchAll();
            compare(PDListModel.count, 8);
        }

        function initTestCase() {
            verify(TestFiles.outputFolder !== "", "NOLVA_TEST_OUTPUT_DIR names the screenshot folder");
            verify(TestFiles.makeFolder(TestFiles.outputFolder));
            App.init();
        }

        function init() {
            TestBackend.reset();
            load();
        }

        function cleanup() {
            if (pageItem)
                pageItem.destroy();
            pageItem = null;
            root.resetHarness();
        }

        function show(component, properties) {
            pageItem = component.createObject(stage, properties === undefined ? {} : properties);
            verify(pageItem !== null);
            Frames.waitFor(stage);
            return pageItem;
        }

        function shoot(item, name) {
            Frames.waitFor(item);
            var image = grabImage(item);
            var path = TestFiles.outputFolder + "/" + name + ".png";
            image.save(path);
            verify(TestFiles.fileSize(path) > 0, path);
        }

        function test_diskRoles_data() {
            return [
                { "tag": "free", "row": 3, "action": "pageDiskRadio_addSpare" },
                { "tag": "array", "row": 0, "action": "" },
                { "tag": "spare", "row": 5, "action": "pageDiskRadio_removeSpare" },
                { "tag": "globalSpare", "row": 4, "action": "pageDiskRadio_addToArray" }
            ];
        }

        function test_diskRoles(data) {
            var page = show(diskComponent, { "modelIndex": data.row });
            compare(PDListModel.currentItem.id, data.row);
            if (data.action !== "") {
                mouseClick(findChild(page, data.action));
                Frames.waitFor(stage);
            }
            shoot(stage, "PageDisk-" + data.tag + "-Actions");
        }

        function test_diskDetails() {
            var page = show(diskComponent, { "modelIndex": 3 });
            findChild(page, "pageDiskTabs").currentIndex = 1;
            shoot(stage, "PageDisk-free-Details");
        }

        function test_notifications() {
            var events = [];
            var severities = [EnumTypes.EvtSeverity_Info, EnumTypes.EvtSeverity_Warning,
                              EnumTypes.EvtSeverity_Critical];
            for (var i = 0; i < 14; ++i) {
                events.push("<Event><AdapterID>0</AdapterID><Serial>" + serial + "</Serial><Code>"
                            + (i % 6) + "</Code><DeviceID>0</DeviceID><Class>0</Class><Severity>"
                            + severities[i % 3] + "</Severity><TimeStamp>" + (1765000000 + 3600 * i)
                            + "</TimeStamp></Event>");
            }
            var page = show(notificationsComponent);
            TestBackend.setEvents("<Events>" + events.join("") + "</Events>");
            verify(NotificationReceiver.fetchAllEvents());
            TestBackend.setEvents("");
            tryVerify(function () { return page.eventsModel.count >= 14; });
            shoot(stage, "PageNotifications");
            EventListModel.clearAll(serial);
        }

        function test_settings() {
            show(settingsComponent);
            shoot(stage, "PageSettings");
        }

        function test_dialogs_data() {
            return [
                { "tag": "AdapterInfo", "url": "qrc:///qml/Wizards/AdapterInfo/AdapterInfo.qml", "props": {} },
                { "tag": "NotOptimalSlidersSetting",
                  "url": "qrc:///qml/Wizards/AdapterSettings/NotOptimalSlidersSetting.qml", "props": {} },
                { "tag": "SMARTPollingReducePerformanceWarning",
                  "url": "qrc:///qml/Wizards/AdapterSettings/SMARTPollingReducePerformanceWarning.qml",
                  "props": {} },
                { "tag": "BrokenAdapterSettingsFile",
                  "url": "qrc:///qml/Wizards/AdapterSettings/BrokenAdapterSettingsFile.qml", "props": {} },
                { "tag": "WrongAdapterSettingsFile",
                  "url": "qrc:///qml/Wizards/AdapterSettings/WrongAdapterSettingsFile.qml",
                  "props": null }
            ];
        }

        function test_dialogs(data) {
            show(settingsComponent);
            var props = data.props !== null ? data.props
                                            : { "adapter": AdapterListModel.currentItem.subDeviceDescription };
            root.showWizard(data.url, props);
            tryCompare(root.wizardLoader, "status", Loader.Ready);
            if (data.tag === "AdapterInfo") {
                // The long list of stripe sizes widens the dialog: it ends inside the frame's
                // margin. Levels and sizes the program does not offer are named too.
                compare(findChild(root.wizardLoader.item, "adapterInfo_supportRAID_value").text,
                        "0; 1; 1E; 5");
                var value = findChild(root.wizardLoader.item, "adapterInfo_supportStripeSize_value");
                compare(value.text, "16 K; 32 K; 64 K; 128 K; 256 K; 512 K; 1024 K");
                var frame = findChild(root.wizardLoader.item, "wizardFrame");
                var right = value.mapToItem(frame, value.width, 0).x;
                verify(right <= frame.width - AppStyle.modalWizardDefaultHMargins + 1, "the value ends at " + right + " in a frame " + frame.width + " wide");
            }
            shoot(root, data.tag);
        }
    }
}
