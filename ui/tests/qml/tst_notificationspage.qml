import QtQuick 2.15
import QtTest 1.2
import Qt.labs.platform 1.1 as Platform
import com.nolva 2.9
import NolvaTest 1.0
import "qrc:/qml"
import "harness"
import "harness/Polish.js" as Polish

HarnessRoot {
    id: root

    Component {
        id: pageComponent
        PageNotifications {
            x: 220
            y: 70
            width: 780
            height: 690
            fileDialogInteractive: false
        }
    }

    SignalSpy {
        id: seenSpy
        target: root.messenger
        signalName: "noMoreNewEvents"
    }

    TestCase {
        id: testCase
        name: "NotificationsPage"
        when: windowShown

        property int nextTimeStamp: 1700000000

        // An adapter event of serial with a known code; each gets its own time stamp.
        function eventXml(serial, severity, code) {
            nextTimeStamp += 60;
            return "<Event><AdapterID>0</AdapterID><Serial>" + serial + "</Serial><Code>"
                    + (code === undefined ? 0 : code) + "</Code><DeviceID>0</DeviceID><Class>0</Class>"
                    + "<Severity>" + severity + "</Severity><TimeStamp>" + nextTimeStamp
                    + "</TimeStamp></Event>";
        }

        // Delivers the events through the event poller and waits until the page shows count rows.
        function deliver(events, page, count) {
            TestBackend.setEvents("<Events>" + events.join("") + "</Events>");
            verify(NotificationReceiver.fetchAllEvents());
            TestBackend.setEvents("");
            tryCompare(page.eventsModel, "count", count);
        }

        function selectAdapter(serial) {
            TestBackend.setSingle("Adapter", serial,
                                  TestBackend.adapterXml(serial, serial === "SN-A" ? 0 : 1,
                                                         EnumTypes.SubDevice_Nolva_8tarn));
            AdapterListModel.extendItem(serial);
            compare(AdapterListModel.currentItem.serial, serial);
        }

        function openPage() {
            var page = createTemporaryObject(pageComponent, root);
            verify(page);
            Polish.waitFor(testCase, page);
            return page;
        }

        function rowsPerPage(page) {
            return Math.round(page.listView.height / page.rowHeight);
        }

        function initTestCase() {
            App.init();
        }

        function init() {
            TestBackend.reset();
            TestBackend.setAdapters([
                TestBackend.adapterXml("SN-A", 0, EnumTypes.SubDevice_Nolva_8tarn),
                TestBackend.adapterXml("SN-B", 1, EnumTypes.SubDevice_Nolva_8tarn)]);
            verify(AdapterListModel.fetchAll());
            selectAdapter("SN-A");
            EventListModel.clearAll("SN-A");
            EventListModel.clearAll("SN-B");
            compare(EventListModel.count, 0);
            root.resetHarness();
            seenSpy.clear();
        }

        // Whole 44-pixel rows, at least six.
        function test_listHoldsWholeRows() {
            var page = openPage();
            verify(page.listView.height >= 6 * 44);
            compare(page.listView.height % 44, 0);
            verify(page.listView.height <= page.listAvailableHeight
                   || page.listView.height === 6 * 44);
        }

        function test_rowsShowTheEventTexts() {
            var page = openPage();
            deliver([eventXml("SN-A", EnumTypes.EvtSeverity_Warning)], page, 1);
            var row = page.eventsModel.get(0);
            var description = findChild(page.listView, "notificationsDescription");
            compare(description.text, row.description);
            compare(description.textFormat, Text.PlainText);
            compare(findChild(page.listView, "notificationsSource").text, row.source);
            var date = findChild(page.listView, "notificationsDate").text;
            compare(date, row.dateTime.toLocaleString(Qt.locale(), "d MMMM yyyy") + " at "
                    + row.dateTime.toLocaleTimeString(Qt.locale(), Locale.ShortFormat));
        }

        function openFilter(page) {
            var menu = findChild(page, "notificationsFilter");
            mouseClick(menu);
            tryCompare(menu, "showing", true);
            tryCompare(menu.dropDown.internalView, "opacity", 1);
            Polish.waitFor(testCase, menu.dropDown);
            return menu;
        }

        // Each box toggles its severity class; with all three off the list is empty.
        function test_severityBoxes() {
            var page = openPage();
            deliver([eventXml("SN-A", EnumTypes.EvtSeverity_Info),
                     eventXml("SN-A", EnumTypes.EvtSeverity_Warning),
                     eventXml("SN-A", EnumTypes.EvtSeverity_Critical)], page, 3);
            var menu = openFilter(page);
            var expected = [2, 1, 0];
            var names = ["notificationsFilterInfo", "notificationsFilterWarning",
                         "notificationsFilterCritical"];
            for (var i = 0; i < names.length; ++i) {
                var box = findChild(menu.dropDown, names[i]);
                verify(box, names[i]);
                verify(box.checked);
                mouseClick(box);
                verify(!box.checked);
                compare(page.eventsModel.count, expected[i]);
                compare(page.listView.count, expected[i]);
            }
            verify(!page.eventsModel.infoSeverityFilter);
            verify(!page.eventsModel.warningSeverityFilter);
            verify(!page.eventsModel.criticalSeverityFilter);
            // The box follows the property again after the user's toggle.
            page.eventsModel.infoSeverityFilter = true;
            verify(findChild(menu.dropDown, names[0]).checked);
            compare(page.eventsModel.count, 1);
        }

        function test_sortLabelsAndArrows() {
            var page = openPage();
            compare(page.eventsModel.sortRoleName, "dateTime");
            var dateArrow = findChild(page, "notificationsSortDateArrow");
            var categoryArrow = findChild(page, "notificationsSortCategoryArrow");
            verify(dateArrow.visible && !categoryArrow.visible);
            compare(dateArrow.source, page.eventsModel.sortOrder === Qt.DescendingOrder
                    ? "qrc:///resources/icons/down_black.svg" : "qrc:///resources/icons/up_black.svg");
            var order = page.eventsModel.sortOrder;
            mouseClick(findChild(page, "notificationsSortDate"));
            verify(page.eventsModel.sortOrder !== order);
            mouseClick(findChild(page, "notificationsSortCategory"));
            compare(page.eventsModel.sortRoleName, "source");
            verify(categoryArrow.visible && !dateArrow.visible);
        }

        // Deleting the only row of the last page goes back to the page before.
        function test_deleteLastRowOfLastPage() {
            var page = openPage();
            var perPage = rowsPerPage(page);
            var events = [];
            for (var i = 0; i <= perPage; ++i)
                events.push(eventXml("SN-A", EnumTypes.EvtSeverity_Info, i % 6));
            deliver(events, page, perPage + 1);
            tryCompare(page.paginator, "pageCount", 2);
            page.paginator.gotoPage(2);
            compare(page.paginator.currentPage, 2);
            Frames.waitFor(page);
            var lastRow = null;
            for (var n = 0; n < 10 && !lastRow; ++n) {
                lastRow = findChild(page.listView, "notificationsRow" + perPage);
                if (!lastRow)
                    wait(20);
            }
            verify(lastRow);
            mouseClick(findChild(lastRow, "notificationsDelete"));
            compare(page.eventsModel.count, perPage);
            tryCompare(page.paginator, "currentPage", 1);
            compare(page.listView.contentY, page.listView.originY);
        }

        // The bell is told that the events are seen bellResetDelay after the count changes.
        function test_bellResetAfterDelay() {
            var page = openPage();
            // Pages of earlier tests may still be going away.
            wait(page.bellResetDelay + 50);
            seenSpy.clear();
            var started = Date.now();
            deliver([eventXml("SN-A", EnumTypes.EvtSeverity_Info)], page, 1);
            tryCompare(seenSpy, "count", 1);
            verify(Date.now() - started >= page.bellResetDelay - 10);
            wait(page.bellResetDelay + 50);
            compare(seenSpy.count, 1);
        }

        function test_clearAllAsksThenClearsThisAdapterOnly() {
            var page = openPage();
            deliver([eventXml("SN-A", EnumTypes.EvtSeverity_Info),
                     eventXml("SN-A", EnumTypes.EvtSeverity_Warning)], page, 2);
            selectAdapter("SN-B");
            deliver([eventXml("SN-B", EnumTypes.EvtSeverity_Info)], page, 1);
            selectAdapter("SN-A");
            tryCompare(page.eventsModel, "count", 2);
            seenSpy.clear();
            mouseClick(findChild(page, "pageHeaderRightButton"));
            var call = root.lastCall("showWizard");
            compare(call.args[0], page.clearAllWarningUrl);
            compare(page.eventsModel.count, 2);
            call.args[1].deleteCallback();
            compare(page.eventsModel.count, 0);
            compare(EventListModel.count, 1);
            verify(seenSpy.count >= 1);
        }

        // Switching the current adapter shows that adapter's events only.
        function test_adapterSwitchShowsItsEvents() {
            var page = openPage();
            deliver([eventXml("SN-A", EnumTypes.EvtSeverity_Info)], page, 1);
            selectAdapter("SN-B");
            compare(page.eventsModel.count, 0);
            deliver([eventXml("SN-B", EnumTypes.EvtSeverity_Warning),
                     eventXml("SN-B", EnumTypes.EvtSeverity_Info)], page, 2);
            for (var i = 0; i < 2; ++i)
                compare(page.eventsModel.get(i).adapterSN, "SN-B");
        }

        function test_downloadLogWritesTheShownEvents() {
            var page = openPage();
            deliver([eventXml("SN-A", EnumTypes.EvtSeverity_Info),
                     eventXml("SN-A", EnumTypes.EvtSeverity_Warning)], page, 2);
            var folder = Platform.StandardPaths.writableLocation(Platform.StandardPaths.AppDataLocation)
                    .toString().replace("file://", "");
            verify(TestFiles.makeFolder(folder));
            var path = folder + "/events.log";
            verify(page.acceptLogFile(path));
            verify(TestFiles.fileSize(path) > 0);
            page.eventsModel.infoSeverityFilter = false;
            page.eventsModel.warningSeverityFilter = false;
            verify(page.acceptLogFile(path));
            compare(TestFiles.fileSize(path), 0);
        }
    }
}
