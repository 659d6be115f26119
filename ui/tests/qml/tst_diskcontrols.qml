import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0
import "qrc:/qml/Controls"
import "qrc:/qml/Styles"
import "harness"

HarnessRoot {
    id: root

    Component {
        id: mapComponent
        DeviceMap { x: 20; y: 20 }
    }
    Component {
        id: diskComponent
        DiskView { x: 20; y: 300; diskID: "3"; diskSize: "2 TB" }
    }

    Component {
        id: storageComponent
        StorageView { x: 20; y: 20; width: 700 }
    }
    Component {
        id: sampleComponent
        SampleDiskArrayView { x: 20; y: 400 }
    }
    ListModel {
        id: sampleModel
        ListElement { diskID: "1"; diskSize: "1 TB" }
        ListElement { diskID: "2"; diskSize: "1 TB" }
        ListElement { diskID: "3"; diskSize: "2 TB" }
    }
    ListModel {
        id: pdModel
    }

    TestCase {
        name: "DiskControls"
        when: windowShown

        function initTestCase() {
            App.init();
        }

        function init() {
            TestBackend.reset();
            verify(AdapterListModel.fetchAll());
        }

        function cleanupTestCase() {
            TestBackend.reset();
            AdapterListModel.fetchAll();
        }

        function selectSubDevice(subDevice) {
            TestBackend.setAdapters([TestBackend.adapterXml("SN-A", 0, subDevice)]);
            verify(AdapterListModel.fetchAll());
            compare(AdapterListModel.currentItem.subDevice, subDevice);
        }

        function createMap(props) {
            var map = createTemporaryObject(mapComponent, root, props);
            verify(map);
            return map;
        }

        function bays(map) {
            var repeater = findChild(map, "deviceMapBayRepeater");
            var items = [];
            for (var i = 0; i < repeater.count; ++i)
                items.push(repeater.itemAt(i));
            return items;
        }

        function child(item, name) {
            for (var i = 0; i < item.children.length; ++i) {
                if (item.children[i].objectName === name)
                    return item.children[i];
            }
            return null;
        }

        function test_layouts_data() {
            return [
                { tag: "5tarn", subDevice: EnumTypes.SubDevice_Nolva_5tarn, bays: 5, width: 134, height: 168,
                  image: "map_5tarn.png", bayWidth: 22, bayHeight: 90, dot: 8, numbers: 1 },
                { tag: "8tarn", subDevice: EnumTypes.SubDevice_Nolva_8tarn, bays: 8, width: 240, height: 172,
                  image: "map_8tarn.png", bayWidth: 54, bayHeight: 78, dot: 10, numbers: 8 },
                { tag: "6tarn", subDevice: EnumTypes.SubDevice_Nolva_6tarn, bays: 6, width: 124, height: 164,
                  image: "map_Cendra.png", bayWidth: 90, bayHeight: 24, dot: 8, numbers: 1 },
                { tag: "12tarn", subDevice: EnumTypes.SubDevice_Nolva_12tarn, bays: 12, width: 74, height: 200,
                  image: "map_Torvu.png", bayWidth: 50, bayHeight: 15, dot: 7, numbers: 1 },
                { tag: "Wendrel", subDevice: EnumTypes.SubDevice_Nolva_Wendrel, bays: 2, width: 164, height: 109,
                  image: "map_Wendrel.png", bayWidth: 160, bayHeight: 40, dot: 0, numbers: 1 },
                { tag: "Korvel", subDevice: EnumTypes.SubDevice_Nolva_Korvel, bays: 2, width: 164, height: 121,
                  image: "map_2tarn_RAID.png", bayWidth: 160, bayHeight: 46, dot: 0, numbers: 1 },
                { tag: "Dunmarrow", subDevice: EnumTypes.SubDevice_Nolva_Dunmarrow, bays: 2, width: 164,
                  height: 121, image: "map_2tarn_RAID.png", bayWidth: 160, bayHeight: 46, dot: 0, numbers: 1 },
                { tag: "DunmarrowDCv2", subDevice: EnumTypes.SubDevice_Nolva_DunmarrowDCv2, bays: 2, width: 164,
                  height: 121, image: "map_2tarn_RAID.png", bayWidth: 160, bayHeight: 46, dot: 0, numbers: 1 },
                { tag: "DunmarrowDCv2PID0x1101", subDevice: EnumTypes.SubDevice_Nolva_DunmarrowDCv2PID0x1101,
                  bays: 2, width: 164, height: 121, image: "map_2tarn_RAID.png", bayWidth: 160, bayHeight: 46,
                  dot: 0, numbers: 1 },
                { tag: "TundroRaidPro", subDevice: EnumTypes.SubDevice_Nolva_TundroRaidPro, bays: 0, width: 200,
                  height: 142, image: "map_TundroRaidProGeneral.svg", numbers: 0 },
                { tag: "TundroRaidShuttle", subDevice: EnumTypes.SubDevice_Nolva_TundroRaidShuttle, bays: 0,
                  width: 200, height: 142, image: "map_TundroRaidShuttleGeneral.svg", numbers: 0 },
                { tag: "prototype", subDevice: EnumTypes.SubDevice_Nolva_Eskvin, bays: 0, width: 300, height: 200,
                  image: "", numbers: 0 }
            ];
        }

        // Every bay is an array bay, bay 1 is highlighted.
        function test_layouts(data) {
            selectSubDevice(data.subDevice);
            var all = [];
            for (var id = 1; id <= Math.max(data.bays, 2); ++id)
                all.push(id);
            var map = createMap({ maxPDForDevice: Math.max(data.bays, 2), existedDisks: all,
                                  highlightedDiskID: data.image.indexOf(".svg") > 0 ? -1 : 1 });
            compare(map.state, data.tag);
            compare(map.width, data.width);
            compare(map.height, data.height);
            var image = findChild(map, "deviceMapImage");
            if (data.image === "") {
                verify(!image.visible);
            } else {
                compare(String(image.source), "qrc:///resources/images/" + data.image);
                verify(TestFiles.fileNames(":/resources/images").indexOf(data.image) >= 0, data.image);
                tryCompare(image, "status", Image.Ready);
            }
            var shown = bays(map);
            compare(shown.length, data.bays);
            if (data.bays === 0) {
                verify(!findChild(map, "deviceMapBays").visible);
                return;
            }
            Frames.waitFor(map);
            var numbers = 0;
            for (var i = 0; i < shown.length; ++i) {
                var bay = shown[i];
                compare(bay.width, data.bayWidth);
                compare(bay.height, data.bayHeight);
                // The bays fit inside the map.
                var corner = bay.mapToItem(map, bay.width, bay.height);
                verify(corner.x <= map.width + 0.5 && corner.y <= map.height + 0.5, "bay " + (i + 1));
                compare(child(bay, "deviceMapDot").visible, data.dot > 0);
                if (child(bay, "deviceMapNumber").visible)
                    numbers += 1;
            }
            compare(numbers, data.numbers);
            compare(shown[0].color, AppStyle.blueRegular);
            compare(shown[1].color, Qt.rgba(0, 0, 0, 0));
            if (data.dot > 0) {
                var dot = child(shown[0], "deviceMapDot");
                compare(dot.width, data.dot);
                compare(dot.color, AppStyle.white);
                compare(dot.border.width, 1);
                compare(child(shown[1], "deviceMapDot").color, AppStyle.greyRegular);
            }
        }

        function test_noAdapterIsThePrototypeWithoutPicture() {
            var map = createMap({ maxPDForDevice: 4, existedDisks: [1, 2] });
            compare(map.subDeviceType, -1);
            compare(map.state, "prototype");
            verify(!findChild(map, "deviceMapImage").visible);
            compare(bays(map).length, 0);
            compare(map.slotList.count, 4);
        }

        function test_noBaysWithoutMaxPD() {
            selectSubDevice(EnumTypes.SubDevice_Nolva_8tarn);
            var map = createMap({ existedDisks: [1, 2] });
            compare(map.slotList.count, 0);
            compare(bays(map).length, 0);
            verify(findChild(map, "deviceMapImage").visible);
            // The bay count may arrive after the map was built.
            map.maxPDForDevice = 8;
            compare(bays(map).length, 8);
            verify(map.slotList.get(0).isInArray);
        }

        function test_bayColours() {
            selectSubDevice(EnumTypes.SubDevice_Nolva_8tarn);
            // Bay 1 is in the array and still listed as a global spare (a migration); bay 2 joins
            // the array; 3 is a dedicated spare, 4 a global spare, 5 free.
            var map = createMap({ maxPDForDevice: 8, existedDisks: [1], additionalDisks: [2],
                                  dedicatedSpareDisks: [3, 2], globalSpareDisks: [1, 4] });
            var shown = bays(map);
            var transparent = Qt.rgba(0, 0, 0, 0);
            var expected = [transparent, transparent, AppStyle.greyRegular, AppStyle.black, transparent];
            for (var i = 0; i < expected.length; ++i)
                compare(shown[i].color, expected[i], "bay " + (i + 1));
            verify(child(shown[0], "deviceMapDot").visible);
            verify(child(shown[1], "deviceMapDot").visible);
            verify(!child(shown[2], "deviceMapDot").visible);
            compare(map.slotList.get(0).isGlobalSpare, true);

            // Lists from the models arrive as sequences; a change rebuilds the slots.
            map.globalSpareDisks = [5];
            compare(bays(map)[4].color, AppStyle.black);
            compare(bays(map)[3].color, transparent);

            map.noProtection = true;
            compare(child(bays(map)[0], "deviceMapDot").color, AppStyle.yellowRegularBright);
            map.raidBroken = true;
            compare(child(bays(map)[0], "deviceMapDot").color, AppStyle.redHighlightError);
            map.highlightedDiskID = 3;
            compare(bays(map)[2].color, AppStyle.blueRegular);
            verify(child(bays(map)[2], "deviceMapNumber").visible);
            compare(child(bays(map)[2], "deviceMapNumber").color, AppStyle.white);
            compare(child(bays(map)[0], "deviceMapNumber").color, AppStyle.grey60);
        }

        function test_tundroPictures_data() {
            return [
                { tag: "Pro, none", subDevice: EnumTypes.SubDevice_Nolva_TundroRaidPro, highlighted: -1,
                  image: "map_TundroRaidProGeneral.svg" },
                { tag: "Pro, bay 1", subDevice: EnumTypes.SubDevice_Nolva_TundroRaidPro, highlighted: 1,
                  image: "map_TundroRaidProDisk1.svg" },
                { tag: "Pro, bay 2", subDevice: EnumTypes.SubDevice_Nolva_TundroRaidPro, highlighted: 2,
                  image: "map_TundroRaidProDisk2.svg" },
                { tag: "Pro, bay 3", subDevice: EnumTypes.SubDevice_Nolva_TundroRaidPro, highlighted: 3,
                  image: "map_TundroRaidProGeneral.svg" },
                { tag: "Shuttle, bay 1", subDevice: EnumTypes.SubDevice_Nolva_TundroRaidShuttle, highlighted: 1,
                  image: "map_TundroRaidShuttleDisk1.svg" },
                { tag: "Shuttle, bay 2", subDevice: EnumTypes.SubDevice_Nolva_TundroRaidShuttle, highlighted: 2,
                  image: "map_TundroRaidShuttleDisk2.svg" }
            ];
        }

        function test_tundroPictures(data) {
            selectSubDevice(data.subDevice);
            var map = createMap({ maxPDForDevice: 2, existedDisks: [1, 2] });
            map.highlightedDiskID = data.highlighted;
            var image = findChild(map, "deviceMapImage");
            compare(String(image.source), "qrc:///resources/images/" + data.image);
            verify(TestFiles.fileNames(":/resources/images").indexOf(data.image) >= 0, data.image);
            tryCompare(image, "status", Image.Ready);
        }

        function arrayXml(id, name, disks, extra) {
            return "<PackageVD><ID>" + id + "</ID><Name>" + name + "</Name><RAID>5</RAID><VDStatus>1</VDStatus>"
                    + "<Disks>" + disks.map(function (d) { return "<ID>" + d + "</ID>"; }).join("") + "</Disks>"
                    + (extra || "") + "</PackageVD>";
        }

        function setArrays(arrays) {
            TestBackend.setList("PackageVD", "PackageVDs", arrays);
            verify(PackageVDListModel.fetchAll());
        }

        function setPds(entries) {
            pdModel.clear();
            entries.forEach(function (entry) {
                pdModel.append({ id: entry[0], label: String(entry[0]), size: "1 TB", status: entry[1],
                                 packageVDID: entry.length > 2 ? entry[2] : -1, selected: false });
            });
        }

        function itemsNamed(parent, name) {
            var found = [];
            for (var i = 0; i < parent.children.length; ++i) {
                if (parent.children[i].objectName === name)
                    found.push(parent.children[i]);
            }
            return found;
        }

        function storageCells(storage) {
            var frame = itemsNamed(findChild(storage, "storageFlow"), "storageArray");
            return frame.map(function (group) {
                var cells = findChild(group, "storageArrayCells");
                return Array.prototype.filter.call(cells.children, function (child) {
                    return child.diskID !== undefined;
                });
            });
        }

        // Six array disks on an eight-bay enclosure: two lines of three, then the spare and the
        // free disk on the next line.
        function test_storageEightBayTwoLines() {
            selectSubDevice(EnumTypes.SubDevice_Nolva_8tarn);
            setArrays([arrayXml(0, "&lt;i&gt;x&lt;/i&gt;&amp;amp;", [1, 2, 3, 4, 5, 6])]);
            setPds([[1, 2, 0], [2, 2, 0], [3, 512, 0], [4, 34, 0], [5, 66, 0], [6, 98, 0], [7, 5], [8, 1]]);
            var storage = createTemporaryObject(storageComponent, root, { pdModel: pdModel });
            Frames.waitFor(storage);
            verify(storage.isIt8tarnDevice);
            compare(storage.cellsPerLine, 4);
            verify(storage.lastArrayTwoLines);
            compare(storage.lastArrayCellsPerLine, 3);
            var group = itemsNamed(findChild(storage, "storageFlow"), "storageArray")[0];
            compare(group.width, 3 * 80 + 4);
            compare(findChild(group, "storageArrayName").text, "<i>x</i>&amp;");
            var cells = storageCells(storage)[0];
            compare(cells.length, 6);
            var lines = cells.map(function (cell) { return cell.y; });
            compare(lines, [lines[0], lines[0], lines[0], lines[3], lines[3], lines[3]]);
            verify(lines[3] > lines[0]);
            cells.forEach(function (cell) { verify(!cell.enabled); verify(!cell.isSpare); });

            // One cell is left beside the group, for two disks: the spacer pushes them down.
            var spacer = findChild(storage, "storageSpacer");
            verify(spacer.visible);
            compare(spacer.width, 70);
            var spare = itemsNamed(findChild(storage, "storageFlow"), "storageGlobalSpare")[0];
            var free = itemsNamed(findChild(storage, "storageFlow"), "storageFreeDisk")[0];
            verify(spare.y >= group.y + group.height);
            compare(free.y, spare.y);
            compare(spare.children[0].text, "Spare");

            // With one disk to follow, it stays beside the group.
            pdModel.remove(6);
            verify(!findChild(storage, "storageSpacer").visible);
            tryVerify(function () {
                var moved = itemsNamed(findChild(storage, "storageFlow"), "storageFreeDisk");
                return moved.length === 1 && moved[0].y < group.y + group.height;
            });
        }

        function test_storageGroupsSparesAndChoices() {
            selectSubDevice(EnumTypes.SubDevice_Nolva_5tarn);
            setArrays([arrayXml(0, "A", [1, 2], "<VDBGAType>32</VDBGAType><TargetDisks><ID>3</ID></TargetDisks>"),
                       arrayXml(1, "B", [4], "<TargetDisks><ID>6</ID></TargetDisks>")]);
            setPds([[1, 2, 0], [2, 2, 0], [3, 2, -1], [4, 2, 1], [5, 65, 1], [6, 2, -1], [7, 97, 0],
                    [8, 1], [9, 1], [10, 32]]);
            var storage = createTemporaryObject(storageComponent, root, { pdModel: pdModel,
                                                                          pdAvailableNoAssignedIdList: [9] });
            compare(storage.cellsPerLine, 6);
            var groups = storageCells(storage);
            // Array A migrates onto disk 3; B lists a target without migrating.
            compare(groups[0].map(function (c) { return c.diskID; }), ["1", "2", "3", "7"]);
            compare(groups[0].map(function (c) { return c.isSpare; }), [false, false, false, true]);
            compare(groups[1].map(function (c) { return c.diskID; }), ["4", "5"]);
            verify(!storage.lastArrayTwoLines);
            compare(itemsNamed(findChild(storage, "storageFlow"), "storageGlobalSpare").length, 1);

            var flow = findChild(storage, "storageFlow");
            var disabled = itemsNamed(flow, "storageDisabledFreeDisk");
            compare(disabled.length, 1);
            compare(disabled[0].diskID, "8");
            compare(disabled[0].state, "disabled");
            var free = itemsNamed(flow, "storageFreeDisk");
            compare(free.length, 1);
            compare(free[0].diskID, "9");

            Frames.waitFor(storage);
            mouseClick(free[0]);
            verify(free[0].selected);
            compare(pdModel.get(8).selected, true);
            compare(pdModel.get(7).selected, false);
            // The write-back does not rebuild the free disks.
            compare(itemsNamed(flow, "storageFreeDisk")[0], free[0]);
            mouseClick(free[0]);
            compare(pdModel.get(8).selected, false);

            storage.showDedicatedSpareDrives = false;
            compare(storageCells(storage)[1].length, 1);
            storage.pdAvailableNoAssignedIdList = undefined;
            compare(itemsNamed(flow, "storageFreeDisk").length, 2);
            storage.showArrays = false;
            compare(itemsNamed(flow, "storageArray").length, 0);
        }

        function test_sampleArray() {
            var sample = createTemporaryObject(sampleComponent, root, { diskViewModel: sampleModel });
            Frames.waitFor(sample);
            var disks = [];
            var pluses = 0;
            var row = findChild(sample, "sampleDisks");
            for (var i = 0; i < row.children.length; ++i) {
                var cell = row.children[i];
                if (!cell.children || cell.children.length !== 2)
                    continue;
                if (cell.children[0].visible)
                    pluses += 1;
                disks.push(cell.children[1]);
            }
            compare(disks.length, 3);
            compare(pluses, 2);
            compare(disks[2].diskID, "3");
            compare(disks[2].diskSize, "2 TB");
            compare(disks[0].state, "unselected");
            mouseClick(disks[0]);
            compare(disks[0].state, "unselected");
        }

        function test_diskViewInitialStates_data() {
            return [
                { tag: "enabled", enabled: true, intercative: true, byDefault: false, state: "unselected",
                  overlay: AppStyle.greyPressed },
                { tag: "enabled, selected by default", enabled: true, intercative: true, byDefault: true,
                  state: "selected", overlay: AppStyle.blueRegular },
                { tag: "disabled", enabled: false, intercative: true, byDefault: true, state: "disabled",
                  overlay: AppStyle.greyRegular },
                { tag: "disabled, not interactive", enabled: false, intercative: false, byDefault: false,
                  state: "unselected", overlay: AppStyle.greyPressed }
            ];
        }

        function test_diskViewInitialStates(data) {
            var disk = createTemporaryObject(diskComponent, root, { enabled: data.enabled,
                                                                    intercative: data.intercative,
                                                                    selectedByDefault: data.byDefault });
            compare(disk.state, data.state);
            compare(findChild(disk, "diskViewOverlay").color, data.overlay);
            compare(disk.selected, data.state === "selected");
            compare(findChild(disk, "diskViewNumber").text, "3");
            compare(findChild(disk, "diskViewSize").text, "2 TB");
        }

        function test_diskViewClicks() {
            var disk = createTemporaryObject(diskComponent, root);
            Frames.waitFor(disk);
            mouseClick(disk);
            verify(disk.selected);
            compare(findChild(disk, "diskViewNumber").color, AppStyle.grey40);
            mouseClick(disk);
            verify(!disk.selected);
            compare(disk.state, "unselected");

            var disabled = createTemporaryObject(diskComponent, root, { enabled: false });
            mouseClick(disabled);
            compare(disabled.state, "disabled");
            var sample = createTemporaryObject(diskComponent, root, { enabled: false, intercative: false });
            mouseClick(sample);
            compare(sample.state, "unselected");
        }

        function test_diskViewSpareIconAndSize() {
            var disk = createTemporaryObject(diskComponent, root, { isSpare: true, showDiskSize: false });
            verify(!findChild(disk, "diskViewSize").visible);
            compare(disk.width, 70);
            compare(disk.height, 48);
            verify(TestFiles.fileNames(":/resources/icons").indexOf("Drive_spare.png") >= 0);
        }
    }
}
