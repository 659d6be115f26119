import QtQuick 2.15
import QtTest 1.2
import NolvaTest 1.0
import com.nolva 2.9
import "qrc:/qml/Controls"
import "qrc:/qml/Styles"
import "qrc:/qml/Utils/RaidScheme.js" as RaidScheme
import "harness"

HarnessRoot {
    id: root

    Component {
        id: schemeComponent
        RAIDAllocationScheme { x: 20; y: 20; width: 420; height: 20 }
    }
    // A row faded as a whole, as the overview fades an array the USB link cannot reach.
    Component {
        id: dimmedRowComponent
        Item {
            property alias scheme: rowScheme
            x: 20; y: 200; width: 460; height: 40
            opacity: 0.4
            RAIDAllocationScheme { id: rowScheme; y: 10; width: 420; height: 20 }
        }
    }
    Component {
        id: legendComponent
        RAIDLegendArea { x: 20; y: 60; width: 400 }
    }

    Component {
        id: selectorComponent
        RAIDSelector {
            x: 20
            y: 120
            width: 600
            model: [{ label: "RAID 0", description: "2 disks", type: RaidScheme.RAID_0,
                      availableSize: 4000, mirrorSize: 0, paritySize: 0 },
                    { label: "RAID 5", description: "3 disks", type: RaidScheme.RAID_5,
                      availableSize: 3000, mirrorSize: 0, paritySize: 1000, enabled: false },
                    { label: "RAID 10", description: "4 disks", type: RaidScheme.RAID_10,
                      availableSize: 2000, mirrorSize: 2000, paritySize: 0, enabled: true }]
        }
    }
    Component {
        id: selectorV2Component
        RAIDSelectorV2 {
            x: 20
            y: 300
            width: 600
            model: [{ label: "RAID 1", description: "2 disks", type: RaidScheme.RAID_1,
                      availableSize: 2000, mirrorSize: 2000 },
                    { label: "JBOD", description: "", type: RaidScheme.RAID_JBOD,
                      diskList: [1, 2], capacityList: [1000000000, 2000000000] },
                    { label: "RAID 6", description: "4 disks", type: RaidScheme.RAID_6, enabled: false }]
        }
    }
    SignalSpy {
        id: selectedSpy
        signalName: "itemSelected"
    }

    TestCase {
        name: "RaidControls"
        when: windowShown

        function initTestCase() {
            App.init();
        }

        // Width rules of the capacity bar over a 400-pixel row.
        function test_widths_data() {
            var defaults = [
                { raid: RaidScheme.RAID_0, available: 400, backup: 0 },
                { raid: RaidScheme.RAID_1, available: 200, backup: 200 },
                { raid: RaidScheme.RAID_5, available: 300, backup: 100 },
                { raid: RaidScheme.RAID_6, available: 240, backup: 160 },
                { raid: RaidScheme.RAID_10, available: 200, backup: 200 },
                { raid: RaidScheme.RAID_50, available: 300, backup: 100 },
                { raid: RaidScheme.RAID_60, available: 200, backup: 200 },
                { raid: RaidScheme.RAID_JBOD, available: 400, backup: 0 },
                { raid: -1, available: 0, backup: 0 },
                { raid: 3, available: 0, backup: 0 }
            ];
            var rows = defaults.map(function (row) {
                return { tag: "default split, level " + row.raid, useDefault: true, raid: row.raid,
                         available: 0, backup: 0, showSizes: false, textWidth: 30,
                         availableWidth: row.available, backupWidth: row.backup };
            });
            return rows.concat([
                { tag: "proportional", useDefault: false, raid: RaidScheme.RAID_5,
                  available: 300, backup: 100, showSizes: true, textWidth: 30,
                  availableWidth: 300, backupWidth: 100 },
                { tag: "narrow backup keeps its text", useDefault: false, raid: RaidScheme.RAID_5,
                  available: 72, backup: 8, showSizes: true, textWidth: 50,
                  availableWidth: 340, backupWidth: 40 },
                { tag: "narrow backup without texts", useDefault: false, raid: RaidScheme.RAID_5,
                  available: 72, backup: 8, showSizes: false, textWidth: 50,
                  availableWidth: 360, backupWidth: 40 },
                { tag: "no backup", useDefault: false, raid: RaidScheme.RAID_0,
                  available: 500, backup: 0, showSizes: true, textWidth: 50,
                  availableWidth: 400, backupWidth: 0 },
                { tag: "negative backup", useDefault: false, raid: RaidScheme.RAID_1,
                  available: 500, backup: -3, showSizes: true, textWidth: 50,
                  availableWidth: 400, backupWidth: 0 },
                { tag: "backup text wider than the bar", useDefault: false, raid: RaidScheme.RAID_1,
                  available: 100, backup: 1, showSizes: true, textWidth: 500,
                  availableWidth: 0, backupWidth: 400 / 101 },
                { tag: "64-bit sizes as texts", useDefault: false, raid: RaidScheme.RAID_1,
                  available: "18446744073709551615", backup: "18446744073709551615",
                  showSizes: false, textWidth: 50, availableWidth: 200, backupWidth: 200 },
                { tag: "garbage size", useDefault: false, raid: RaidScheme.RAID_1,
                  available: "x", backup: 5, showSizes: false, textWidth: 50,
                  availableWidth: 0, backupWidth: 400 }
            ]);
        }

        function test_widths(data) {
            var input = { useDefault: data.useDefault, raid: data.raid, available: data.available,
                          backup: data.backup, width: 400, showSizes: data.showSizes,
                          backupTextWidth: data.textWidth };
            fuzzyCompare(RaidScheme.availableWidth(input), data.availableWidth, 0.001);
            fuzzyCompare(RaidScheme.backupWidth(input), data.backupWidth, 0.001);
        }

        function test_defaultSplitFollowsTheAvailableSizeAlone_data() {
            return [
                { tag: "nothing known", available: 0, expected: true },
                { tag: "backup only", available: -1, expected: true },
                { tag: "known", available: 1, expected: false },
                { tag: "64-bit text", available: "18446744073709551615", expected: false }
            ];
        }

        function test_defaultSplitFollowsTheAvailableSizeAlone(data) {
            compare(RaidScheme.usesDefaultSplit(data.available), data.expected);
        }

        function createScheme(props) {
            var scheme = createTemporaryObject(schemeComponent, root, props);
            verify(scheme);
            Frames.waitFor(scheme);
            return scheme;
        }

        function test_raid5WithoutSizesDrawsTheDefaultSplit() {
            var scheme = createScheme({ raid: EnumTypes.RAID_5 });
            verify(scheme.useDefaultScheme);
            verify(!scheme.showPDSizes);
            var available = findChild(scheme, "availablePart");
            var backup = findChild(scheme, "backupPart");
            compare(available.width, 300);
            compare(backup.width, 100);
            compare(backup.color, RAIDLegendStyle.parity);
            verify(!findChild(scheme, "availableText").visible);
            verify(!findChild(scheme, "backupText").visible);
            compare(findChild(scheme, "leftCap").color, RAIDLegendStyle.available);
            compare(findChild(scheme, "rightCap").color, RAIDLegendStyle.parity);
        }

        // In a faded row the bar is faded as one picture: where a round cap overlaps the part
        // beside it the bar shows the part's colour, not the two faded layers over each other.
        function test_fadedRowShowsNoCapThroughTheBar() {
            var row = createTemporaryObject(dimmedRowComponent, root);
            verify(row);
            row.scheme.raid = EnumTypes.RAID_5;
            Frames.waitFor(row);
            var image = grabImage(root);
            var at = row.scheme.mapToItem(root, 0, 0);
            var radius = row.scheme.roundCornerRadius;
            var overlap = image.pixel(at.x + radius + radius / 2, at.y + row.scheme.height / 2);
            var plain = image.pixel(at.x + 3 * radius, at.y + row.scheme.height / 2);
            verify(Math.abs(overlap.r - plain.r) < 0.02 && Math.abs(overlap.g - plain.g) < 0.02
                   && Math.abs(overlap.b - plain.b) < 0.02, "cap " + overlap + ", bar " + plain);
        }

        function test_backupOnlyUsesTheDefaultSplit() {
            var scheme = createScheme({ raid: EnumTypes.RAID_1, vdDistributionBackup: 1000 });
            verify(scheme.useDefaultScheme);
            compare(findChild(scheme, "availablePart").width, 200);
            compare(findChild(scheme, "backupPart").width, 200);
            compare(findChild(scheme, "backupPart").color, RAIDLegendStyle.mirror);
        }

        function test_narrowBarKeepsTheBackupText() {
            var gb = 1000 * 1000 * 1000;
            var scheme = createScheme({ raid: EnumTypes.RAID_5, width: 160,
                                        vdDistributionAvailable: 72 * gb,
                                        vdDistributionBackup: 8 * gb });
            verify(scheme.showPDSizes);
            var backup = findChild(scheme, "backupPart");
            var text = findChild(scheme, "backupText");
            verify(text.visible);
            compare(text.text, RangeModel.sizeStr(8 * gb));
            verify(backup.width >= text.implicitWidth + 10, backup.width + " " + text.implicitWidth);
            var available = findChild(scheme, "availablePart");
            verify(available.width + backup.width <= scheme.rowWidth + 0.5);
            // Proportionally the backup part would be a tenth of the row.
            verify(backup.width > scheme.rowWidth / 10 + 1);
        }

        function test_capsFollowTheShownParts() {
            var scheme = createScheme({ raid: EnumTypes.RAID_1, vdDistributionAvailable: 5000,
                                        vdDistributionBackup: 0 });
            verify(!findChild(scheme, "backupPart").visible);
            compare(findChild(scheme, "rightCap").color, RAIDLegendStyle.available);
            // Sizes given as 64-bit texts.
            scheme.vdDistributionAvailable = "2000000000000";
            scheme.vdDistributionBackup = "1000000000000";
            compare(findChild(scheme, "availableText").text, RangeModel.sizeStr(2000000000000));
            compare(findChild(scheme, "backupText").text, RangeModel.sizeStr(1000000000000));
            scheme.vdDistributionBackup = 0;
            scheme.roundCornerEnabled = false;
            verify(!findChild(scheme, "leftCap").visible);
            compare(findChild(scheme, "availablePart").width, scheme.width);
            scheme.raid = EnumTypes.RAID_Undefined;
            scheme.vdDistributionAvailable = 0;
            verify(!findChild(scheme, "availablePart").visible);
            verify(!findChild(scheme, "backupPart").visible);
        }

        function rowsOf(selector, name) {
            var found = [];
            var grid = findChild(selector, "raidSelectorGrid");
            for (var i = 0; i < grid.children.length; ++i) {
                if (grid.children[i].objectName === name)
                    found.push(grid.children[i]);
            }
            return found;
        }

        function test_selectorChoosesEnabledRows() {
            var selector = createTemporaryObject(selectorComponent, root);
            selectedSpy.clear();
            selectedSpy.target = selector;
            Frames.waitFor(selector);
            var buttons = rowsOf(selector, "raidSelectorButton");
            var schemes = rowsOf(selector, "raidSelectorScheme");
            compare(buttons.length, 3);
            verify(!buttons[0].checked && !buttons[1].checked && !buttons[2].checked);
            // The widest button sets the column.
            compare(rowsOf(selector, "raidSelectorDescription")[0].x,
                    rowsOf(selector, "raidSelectorDescription")[2].x);

            // No `enabled` field counts as enabled.
            verify(buttons[0].enabled);
            mouseClick(buttons[0], 5, buttons[0].height / 2);
            compare(selector.currentIndex, 0);
            compare(selector.currentText, "RAID 0");
            compare(selector.currentAvailableSize, 4000);
            compare(selectedSpy.count, 1);
            compare(selectedSpy.signalArguments[0][0], 0);

            // A disabled option takes no click and draws its bar without sizes.
            verify(!buttons[1].enabled);
            compare(buttons[1].opacity, 0.4);
            compare(schemes[1].opacity, 0.5);
            verify(!schemes[1].showPDSizes);
            mouseClick(buttons[1], 5, buttons[1].height / 2);
            compare(selector.currentIndex, 0);
            compare(selectedSpy.count, 1);

            mouseClick(buttons[2], 5, buttons[2].height / 2);
            compare(selector.currentIndex, 2);
            compare(selector.currentText, "RAID 10");
            compare(selector.currentMirrorSize, 2000);
            compare(selector.currentParitySize, 0);
            compare(selector.current, buttons[2]);
            verify(!buttons[0].checked);
            verify(schemes[2].showPDSizes);
            compare(findChild(schemes[2], "backupPart").color, RAIDLegendStyle.mirror);

            // Setting the index checks the row.
            selector.currentIndex = 0;
            verify(buttons[0].checked);
            compare(selectedSpy.count, 3);
            selector.useRAIDAllocationScheme = false;
            verify(!schemes[0].visible);
        }

        function test_selectorV2JbodShowsADiskPerLine() {
            var selector = createTemporaryObject(selectorV2Component, root);
            selectedSpy.clear();
            selectedSpy.target = selector;
            Frames.waitFor(selector);
            var cells = rowsOf(selector, "raidSelectorSchemeCell");
            compare(cells.length, 3);
            verify(findChild(cells[0], "raidSelectorScheme").visible);
            var jbod = findChild(cells[1], "raidSelectorJbod");
            verify(jbod.visible);
            verify(!findChild(cells[1], "raidSelectorScheme").visible);
            var lines = Array.prototype.filter.call(jbod.children, function (child) {
                return child.objectName === "raidSelectorJbodLine";
            });
            compare(lines.length, 2);
            var texts = [];
            var sizes = [];
            for (var i = 0; i < lines.length; ++i) {
                texts.push(findChild(lines[i], "raidSelectorJbodDisk").text);
                var bar = findChild(lines[i], "raidSelectorJbodScheme");
                compare(bar.raid, EnumTypes.RAID_JBOD);
                sizes.push(findChild(bar, "availableText").text);
                verify(findChild(bar, "availableText").visible);
                fuzzyCompare(bar.width, lines[i].width / 2, 0.5);
            }
            compare(texts, ["Disk 1", "Disk 2"]);
            compare(sizes, [RangeModel.sizeStr(1000000000), RangeModel.sizeStr(2000000000)]);
            verify(cells[1].height > cells[0].height);

            var buttons = rowsOf(selector, "raidSelectorButton");
            verify(!buttons[2].enabled);
            compare(findChild(cells[2], "raidSelectorScheme").opacity, 0.5);
            mouseClick(buttons[2], 5, buttons[2].height / 2);
            compare(selector.currentIndex, -1);
            mouseClick(buttons[1], 5, buttons[1].height / 2);
            compare(selector.currentIndex, 1);
            compare(selectedSpy.count, 1);
            compare(selectedSpy.signalArguments[0][0], 1);
        }

        function test_legendStates_data() {
            return [
                { tag: "all", state: "all", mirror: true, parity: true },
                { tag: "mirrorOnly", state: "mirrorOnly", mirror: true, parity: false },
                { tag: "parityOnly", state: "parityOnly", mirror: false, parity: true }
            ];
        }

        function test_legendStates(data) {
            var legend = createTemporaryObject(legendComponent, root, { state: data.state });
            verify(legend);
            verify(findChild(legend, "availablePair").visible);
            compare(findChild(legend, "mirrorPair").visible, data.mirror);
            compare(findChild(legend, "parityPair").visible, data.parity);
            compare(findChild(legend, "paritySpacer").visible, data.parity);
            compare(findChild(legend, "availablePair").text, "Available");
            compare(legend.markerWidth, 16);
            legend.ellipticStyle = true;
            compare(legend.markerWidth, 24);
            compare(legend.markerRadius, 8);
            compare(legend.labelColor, AppStyle.grey60);
        }
    }
}
