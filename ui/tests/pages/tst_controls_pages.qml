import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0
import "qrc:/qml/Controls"
import "qrc:/qml/Styles"
import "../qml/harness"

// Screenshots of the disk, RAID and SMART controls: one PNG per view in the output folder.
HarnessRoot {
    id: root

    Rectangle {
        id: stage
        color: AppStyle.white
        width: Math.max(content.childrenRect.width + 40, 60)
        height: Math.max(content.childrenRect.height + 40, 60)

        Item {
            id: content
            x: 20
            y: 20
        }
    }

    Component {
        id: mapComponent
        DeviceMap {}
    }
    Component {
        id: disksComponent
        Row {
            spacing: 10
            DiskView { diskID: "1"; diskSize: "2 TB"; selectedByDefault: true }
            DiskView { diskID: "2"; diskSize: "2 TB" }
            DiskView { diskID: "3"; diskSize: "4 TB"; enabled: false }
            DiskView { diskID: "4"; diskSize: "4 TB"; enabled: false; isSpare: true }
            DiskView { diskID: "5"; diskSize: "4 TB"; enabled: false; intercative: false; showDiskSize: false }
        }
    }
    Component {
        id: schemesComponent
        Column {
            spacing: 12
            width: 420
            RAIDLegendArea { width: parent.width }
            RAIDLegendArea { width: parent.width; ellipticStyle: true; state: "mirrorOnly" }
            RAIDAllocationScheme { width: parent.width; height: 20; raid: EnumTypes.RAID_5 }
            RAIDAllocationScheme { width: parent.width; height: 20; raid: EnumTypes.RAID_1
                                   vdDistributionAvailable: 2000000000000; vdDistributionBackup: 2000000000000 }
            RAIDAllocationScheme { width: 160; height: 20; raid: EnumTypes.RAID_6
                                   vdDistributionAvailable: 72000000000; vdDistributionBackup: 8000000000 }
            RAIDAllocationScheme { width: parent.width; height: 20; raid: EnumTypes.RAID_0
                                   roundCornerEnabled: false; vdDistributionAvailable: 8000000000000 }
        }
    }
    Component {
        id: selectorComponent
        RAIDSelector {
            width: 620
            currentIndex: 1
            model: [{ label: "RAID 0", description: "Requires at least 2 disks", type: EnumTypes.RAID_0,
                      availableSize: 8000000000000, mirrorSize: 0, paritySize: 0 },
                    { label: "RAID 5", description: "Requires at least 3 disks", type: EnumTypes.RAID_5,
                      availableSize: 6000000000000, mirrorSize: 0, paritySize: 2000000000000 },
                    { label: "RAID 10", description: "Requires at least 4 disks", type: EnumTypes.RAID_10,
                      availableSize: 4000000000000, mirrorSize: 4000000000000, paritySize: 0, enabled: false }]
        }
    }
    Component {
        id: selectorV2Component
        RAIDSelectorV2 {
            width: 620
            currentIndex: 0
            model: [{ label: "RAID 1", description: "Requires at least 2 disks", type: EnumTypes.RAID_1,
                      availableSize: 2000000000000, mirrorSize: 2000000000000 },
                    { label: "RAID 6", description: "Requires at least 4 disks", type: EnumTypes.RAID_6,
                      enabled: false },
                    { label: "JBOD", description: "", type: EnumTypes.RAID_JBOD,
                      diskList: [1, 2], capacityList: [2000000000000, 4000000000000] }]
        }
    }
    Component {
        id: storageComponent
        StorageView { width: 640 }
    }
    Component {
        id: sampleComponent
        SampleDiskArrayView {
            diskViewModel: ListModel {
                ListElement { diskID: "1"; diskSize: "2 TB" }
                ListElement { diskID: "2"; diskSize: "2 TB" }
                ListElement { diskID: "3"; diskSize: "2 TB" }
            }
        }
    }
    ListModel {
        id: pdModel
    }

    TestCase {
        name: "ControlsPages"
        when: windowShown

        function initTestCase() {
            verify(TestFiles.outputFolder !== "", "NOLVA_TEST_OUTPUT_DIR names the screenshot folder");
            verify(TestFiles.makeFolder(TestFiles.outputFolder));
            App.init();
            for (var i = 0; i < AppFonts.loaders.length; ++i)
                tryCompare(AppFonts.loaders[i], "status", FontLoader.Ready);
        }

        function init() {
            root.resetHarness();
            TestBackend.reset();
            verify(AdapterListModel.fetchAll());
        }

        function selectSubDevice(subDevice) {
            TestBackend.setAdapters([TestBackend.adapterXml("SN-A", 0, subDevice)]);
            verify(AdapterListModel.fetchAll());
        }

        // The grab renders the scene itself; the short wait lets positioners lay out.
        function save(item, name) {
            wait(50);
            var image = grabImage(item);
            var path = TestFiles.outputFolder + "/" + name + ".png";
            image.save(path);
            verify(TestFiles.fileSize(path) > 0, path);
        }

        function show(component, props, name) {
            var item = createTemporaryObject(component, content, props || {});
            verify(item);
            save(stage, name);
            return item;
        }

        function test_deviceMaps_data() {
            return [
                { tag: "5tarn", subDevice: EnumTypes.SubDevice_Nolva_5tarn, bays: 5 },
                { tag: "8tarn", subDevice: EnumTypes.SubDevice_Nolva_8tarn, bays: 8 },
                { tag: "6tarn", subDevice: EnumTypes.SubDevice_Nolva_6tarn, bays: 6 },
                { tag: "12tarn", subDevice: EnumTypes.SubDevice_Nolva_12tarn, bays: 12 },
                { tag: "Wendrel", subDevice: EnumTypes.SubDevice_Nolva_Wendrel, bays: 2 },
                { tag: "Korvel", subDevice: EnumTypes.SubDevice_Nolva_Korvel, bays: 2 },
                { tag: "TundroRaidPro", subDevice: EnumTypes.SubDevice_Nolva_TundroRaidPro, bays: 2 },
                { tag: "TundroRaidShuttle", subDevice: EnumTypes.SubDevice_Nolva_TundroRaidShuttle, bays: 2 },
                { tag: "prototype", subDevice: -1, bays: 4 }
            ];
        }

        // Bays 1 and 2 in an array (2 highlighted), 3 a dedicated and 4 a global spare.
        function test_deviceMaps(data) {
            if (data.subDevice !== -1)
                selectSubDevice(data.subDevice);
            var map = show(mapComponent, { maxPDForDevice: data.bays, existedDisks: [1, 2],
                                           dedicatedSpareDisks: [3], globalSpareDisks: [4],
                                           highlightedDiskID: 2 }, "DeviceMap-" + data.tag);
            compare(map.state, data.tag);
        }

        function test_diskViews() {
            show(disksComponent, {}, "DiskView");
        }

        function test_raidSchemes() {
            show(schemesComponent, {}, "RAIDAllocationScheme");
        }

        function test_raidSelectors() {
            show(selectorComponent, {}, "RAIDSelector");
            root.resetHarness();
        }

        function test_raidSelectorV2() {
            show(selectorV2Component, {}, "RAIDSelectorV2");
        }

        function test_storageViews_data() {
            return [
                { tag: "8tarn", subDevice: EnumTypes.SubDevice_Nolva_8tarn },
                { tag: "6tarn", subDevice: EnumTypes.SubDevice_Nolva_6tarn }
            ];
        }

        function test_storageViews(data) {
            selectSubDevice(data.subDevice);
            TestBackend.setList("PackageVD", "PackageVDs", [
                "<PackageVD><ID>0</ID><Name>Photos &lt;b&gt;2024&lt;/b&gt;</Name><RAID>5</RAID>"
                + "<Disks><ID>1</ID><ID>2</ID><ID>3</ID><ID>4</ID><ID>5</ID><ID>6</ID></Disks></PackageVD>"]);
            verify(PackageVDListModel.fetchAll());
            pdModel.clear();
            [[1, 2, 0], [2, 2, 0], [3, 2, 0], [4, 2, 0], [5, 2, 0], [6, 2, 0], [7, 5, -1],
             [8, 1, -1]].forEach(function (entry) {
                pdModel.append({ id: entry[0], label: String(entry[0]), size: "2 TB", status: entry[1],
                                 packageVDID: entry[2], selected: entry[0] === 8 });
            });
            show(storageComponent, { pdModel: pdModel }, "StorageView-" + data.tag);
        }

        function test_sampleArray() {
            show(sampleComponent, {}, "SampleDiskArrayView");
        }

        function test_smartStatus() {
            selectSubDevice(EnumTypes.SubDevice_Nolva_8tarn);
            var names = ["Raw read error rate", "Spin-up time", "Start/stop count", "Reallocated sectors count",
                         "Seek error rate", "Power-on hours", "Spin retry count", "Power cycle count",
                         "Temperature", "Current pending sector count", "Uncorrectable sector count"];
            function list(name, item, values) {
                return "<" + name + ">" + values.map(function (v) {
                    return "<" + item + ">" + v + "</" + item + ">";
                }).join("") + "</" + name + ">";
            }
            var numbers = names.map(function (n, i) { return 100 - i; });
            var xml = "<PD><ID>3</ID><Serial>WD-3</Serial><PDStatus>2</PDStatus><Size>1000</Size>"
                    + list("SMARTAttributeName", "AttributeName", names)
                    + list("SMARTCurrentValue", "CurrentValue", numbers)
                    + list("SMARTID", "ID", names.map(function (n, i) { return i + 1; }))
                    + list("SMARTRawValue0", "RawValue0", names.map(function (n, i) { return i * 17; }))
                    + list("SMARTRawValue1", "RawValue1", names.map(function () { return 0; }))
                    + list("SMARTStatusFlags", "StatusFlags", names.map(function (n, i) { return i === 4 ? 1 : 0; }))
                    + list("SMARTThresholdValue", "ThresholdValue", names.map(function () { return 6; }))
                    + list("SMARTWorstValue", "WorstValue", numbers)
                    + "</PD>";
            TestBackend.setList("PD", "PDs", [xml]);
            TestBackend.setSingle("PD", "3", xml);
            verify(PDListModel.fetchAll());
            root.popupLoader.showPopup("qrc:///qml/Controls/SmartStatusInfo.qml", { "modelIndex": 0 });
            tryCompare(root.popupLoader, "status", Loader.Ready);
            // The panel's height settles after its animation.
            var panel = findChild(root.popupLoader.item, "smartPanel");
            tryVerify(function () { return Math.abs(panel.height - (70 + root.height * 0.8)) < 0.5; });
            save(root, "SmartStatusInfo");
            root.popupLoader.closePopup();
        }
    }
}
