import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0
import "harness"

HarnessRoot {
    id: root

    readonly property string url: "qrc:///qml/Controls/SmartStatusInfo.qml"

    TestCase {
        name: "SmartStatusInfo"
        when: windowShown

        function list(name, item, values) {
            return "<" + name + ">" + values.map(function (value) {
                return "<" + item + ">" + value + "</" + item + ">";
            }).join("") + "</" + name + ">";
        }

        // A disk with the given attribute names; the raw values can be one shorter than the rest.
        function diskXml(id, serial, names, shortList) {
            var numbers = names.map(function (name, i) { return i + 1; });
            var raw = shortList ? numbers.slice(1) : numbers;
            return "<PD><ID>" + id + "</ID><Serial>" + serial + "</Serial><PDStatus>1</PDStatus>"
                    + "<Size>1000</Size><PDSMART>1</PDSMART>"
                    + list("SMARTAttributeName", "AttributeName", names)
                    + list("SMARTCurrentValue", "CurrentValue", numbers)
                    + list("SMARTID", "ID", numbers)
                    + list("SMARTRawValue0", "RawValue0", raw)
                    + list("SMARTRawValue1", "RawValue1", numbers)
                    + list("SMARTStatusFlags", "StatusFlags", numbers.map(function (n) { return n === 2 ? 1 : 0; }))
                    + list("SMARTThresholdValue", "ThresholdValue", numbers)
                    + list("SMARTWorstValue", "WorstValue", numbers)
                    + "</PD>";
        }

        function setDisks(disks) {
            TestBackend.setList("PD", "PDs", disks.map(function (disk) { return disk.xml; }));
            disks.forEach(function (disk) { TestBackend.setSingle("PD", String(disk.id), disk.xml); });
            verify(PDListModel.fetchAll());
        }

        function initTestCase() {
            App.init();
        }

        function init() {
            root.resetHarness();
            TestBackend.reset();
            TestBackend.setAdapters([TestBackend.adapterXml("SN-A", 0, EnumTypes.SubDevice_Nolva_8tarn)]);
            verify(AdapterListModel.fetchAll());
            setDisks([{ id: 1, xml: diskXml(1, "S-1", ["Raw read error rate", "Spin-up time"], false) },
                      { id: 2, xml: diskXml(2, "S-2", ["&lt;b&gt;Reallocated&lt;/b&gt;", "Seek errors", "Power-on hours"],
                                            false) },
                      { id: 3, xml: diskXml(3, "S-3", ["Temperature", "Pending sectors"], true) }]);
            TestBackend.clearCallLog();
        }

        function cleanup() {
            root.resetHarness();
        }

        function open(props) {
            root.popupLoader.showPopup(root.url, props);
            tryCompare(root.popupLoader, "status", Loader.Ready);
            var popup = root.popupLoader.item;
            verify(popup);
            return popup;
        }

        function singleReads() {
            return TestBackend.callLog().filter(function (entry) {
                return entry.indexOf("getSingleInfo(PD,") >= 0;
            });
        }

        function rows(popup) {
            var table = findChild(popup, "smartTable");
            table.forceLayout();
            var items = [];
            for (var i = 0; i < table.count; ++i) {
                var row = table.itemAtIndex(i);
                items.push(row.cells.map(function (cell) { return String(cell); }));
            }
            return items;
        }

        function test_opensOnTheDiskAndClosesWhenAnotherBecomesCurrent() {
            var popup = open({ "modelIndex": 1 });
            compare(singleReads(), ["L:getSingleInfo(PD,2)"]);
            compare(PDListModel.currentItem.id, 2);
            compare(popup.initialSerialNumber, "S-2");
            compare(findChild(popup, "smartTitle").text, "SMART status - Drive [2]");
            compare(rows(popup), [["OK", "1", "<b>Reallocated</b>", "1", "1", "1", "1", "1"],
                                  ["Failed", "2", "Seek errors", "2", "2", "2", "2", "2"],
                                  ["OK", "3", "Power-on hours", "3", "3", "3", "3", "3"]]);

            // A refresh of the same disk keeps it open.
            verify(PDListModel.extendItem(1));
            compare(root.callsNamed("popupLoader.closePopup").length, 0);

            verify(PDListModel.extendItem(0));
            compare(root.callsNamed("popupLoader.closePopup").length, 1);
            compare(root.popupLoader.status, Loader.Null);
        }

        // Opening on the disk that is already current refreshes that row in place: the table
        // shows the fresh attributes, not the ones copied before the refresh.
        function test_refreshOfTheCurrentDiskReachesTheTable() {
            verify(PDListModel.extendItem(0));
            var fresh = diskXml(1, "S-1", ["Raw read error rate", "Spin-up time", "Temperature"], false);
            TestBackend.setSingle("PD", "1", fresh);
            var popup = open({ "modelIndex": 0 });
            compare(rows(popup).map(function (row) { return row[2]; }),
                    ["Raw read error rate", "Spin-up time", "Temperature"]);
            compare(root.callsNamed("popupLoader.closePopup").length, 0);
        }

        function test_diskGoneClosesIt() {
            open({ "modelIndex": 0 });
            setDisks([{ id: 2, xml: diskXml(2, "S-2", ["Seek errors"], false) }]);
            compare(root.callsNamed("popupLoader.closePopup").length, 1);
        }

        function test_withoutRowNoRefreshAndNoClosing() {
            verify(PDListModel.extendItem(0));
            TestBackend.clearCallLog();
            var popup = open({ "modelIndex": -1 });
            compare(singleReads(), []);
            compare(popup.initialSerialNumber, "");
            compare(findChild(popup, "smartTitle").text, "SMART status - Drive [1]");
            compare(rows(popup).length, 2);
            verify(PDListModel.extendItem(1));
            compare(root.callsNamed("popupLoader.closePopup").length, 0);
            compare(root.popupLoader.item, popup);
            // The table follows the current disk.
            compare(rows(popup).length, 3);
        }

        function test_listsOfDifferentLengthsShowNoRows() {
            var popup = open({ "modelIndex": 2 });
            compare(findChild(popup, "smartTitle").text, "SMART status - Drive [3]");
            compare(rows(popup).length, 0);
        }

        function test_closeIconAndVeil() {
            var popup = open({ "modelIndex": 0 });
            Frames.waitFor(popup);
            var panel = findChild(popup, "smartPanel");
            fuzzyCompare(panel.width, root.width * 0.8, 0.5);
            // A click on the veil is swallowed.
            mouseClick(popup, 5, 5);
            compare(root.popupLoader.item, popup);
            mouseClick(findChild(popup, "smartClose"));
            compare(root.callsNamed("popupLoader.closePopup").length, 1);
            compare(root.popupLoader.status, Loader.Null);
        }
    }
}
