import QtQuick 2.15
import QtTest 1.2
import NolvaTest 1.0
import "qrc:/qml/Controls"

Item {
    id: root

    width: 600
    height: 400

    // Stands in for the event proxy's severity switches.
    QtObject {
        id: severityModel
        property bool infoSeverityFilter: true
        property bool warningSeverityFilter: true
        property bool criticalSeverityFilter: true
    }

    Flickable {
        id: list
        width: 400
        height: 100
        contentWidth: width
        contentHeight: 1000
        interactive: false
    }

    Paginator {
        id: paginator
        y: 200
        width: 600
        listModel: severityModel
        targetList: list
    }

    TestCase {
        name: "Paginator"
        when: windowShown

        function init() {
            list.contentHeight = 1000;
            paginator.gotoPage(1);
            severityModel.infoSeverityFilter = true;
            severityModel.warningSeverityFilter = true;
            severityModel.criticalSeverityFilter = true;
        }

        // The links that show, as "<page>" or "<page>:<text>" when the text is not the number.
        function shownLinks() {
            var shown = [];
            for (var page = 1; page <= paginator.pageCount; ++page) {
                var link = findChild(paginator, "paginatorPage" + page);
                if (!link || !link.visible)
                    continue;
                shown.push(link.text === page.toString() ? page.toString() : page + ":" + link.text);
            }
            return shown.join(" ");
        }

        function test_numbersShown_data() {
            return [
                { "tag": "10 pages on page 1", "pages": 10, "page": 1, "shown": "1 2 3 4 5 9:... 10" },
                { "tag": "10 pages on page 6", "pages": 10, "page": 6, "shown": "1 2:... 4 5 6 7 8 9 10" },
                { "tag": "10 pages on page 10", "pages": 10, "page": 10, "shown": "1 2:... 6 7 8 9 10" }
            ];
        }

        function test_numbersShown(data) {
            list.contentHeight = data.pages * list.height;
            compare(paginator.pageCount, data.pages);
            paginator.gotoPage(data.page);
            compare(paginator.currentPage, data.page);
            compare(shownLinks(), data.shown);
        }

        function pageLinkCount(item) {
            var count = 0;
            for (var i = 0; i < item.children.length; ++i) {
                var child = item.children[i];
                if (String(child.objectName).indexOf("paginatorPage") === 0)
                    ++count;
                count += pageLinkCount(child);
            }
            return count;
        }

        // A long list makes the links it shows, not one per page.
        function test_linksOfShownPagesOnly() {
            list.contentHeight = 1000 * list.height;
            compare(paginator.pageCount, 1000);
            compare(shownLinks(), "1 2 3 4 5 999:... 1000");
            compare(pageLinkCount(paginator), 7);
            paginator.gotoPage(500);
            compare(shownLinks(), "1 2:... 498 499 500 501 502 999:... 1000");
            compare(pageLinkCount(paginator), 9);
        }

        function test_everyNumberUpToSevenPages_data() {
            return [ { "tag": "6 pages", "pages": 6 }, { "tag": "7 pages", "pages": 7 } ];
        }

        function test_everyNumberUpToSevenPages(data) {
            list.contentHeight = data.pages * list.height;
            var all = [];
            for (var n = 1; n <= data.pages; ++n)
                all.push(n.toString());
            for (var page = 1; page <= data.pages; ++page) {
                paginator.gotoPage(page);
                compare(shownLinks(), all.join(" "), "on page " + page);
            }
        }

        function test_pageCountAndVisibility() {
            list.contentHeight = 950;
            compare(paginator.pageCount, 10);
            verify(paginator.visible);
            compare(paginator.height, 40);
            list.contentHeight = 100;
            compare(paginator.pageCount, 1);
            verify(!paginator.visible);
        }

        function test_gotoPageScrollsAndIgnoresOutOfRange() {
            paginator.gotoPage(4);
            compare(list.contentY, 300);
            paginator.gotoPage(0);
            paginator.gotoPage(11);
            compare(paginator.currentPage, 4);
            compare(list.contentY, 300);
            // A scroll that does not come from the paginator is undone.
            list.contentY = 120;
            compare(list.contentY, 300);
        }

        function test_previousAndNext() {
            verify(!paginator.previousLink.enabled);
            verify(paginator.nextLink.enabled);
            mouseClick(paginator.nextLink);
            compare(paginator.currentPage, 2);
            mouseClick(paginator.previousLink);
            compare(paginator.currentPage, 1);
            paginator.gotoPage(10);
            verify(!paginator.nextLink.enabled);
            verify(paginator.previousLink.enabled);
            // The current page's link is bold and cannot be clicked.
            var current = findChild(paginator, "paginatorPage10");
            verify(current.font.bold);
            verify(!current.enabled);
            // "..." still goes to its own page.
            Frames.waitFor(paginator);
            mouseClick(findChild(paginator, "paginatorPage2"));
            compare(paginator.currentPage, 2);
        }

        function test_previousNextOrder() {
            verify(paginator.previousLink.x < paginator.nextLink.x);
            paginator.state = "NextPrev";
            Frames.waitFor(paginator);
            verify(paginator.nextLink.x < paginator.previousLink.x);
            paginator.state = "PrevNext";
        }

        function test_shrinkingShowsTheLastPage() {
            paginator.gotoPage(9);
            list.contentHeight = 450;
            compare(paginator.pageCount, 5);
            compare(paginator.currentPage, 5);
            compare(list.contentY, 400);
        }

        function test_severityFilterReturnsToPageOne_data() {
            return [ { "tag": "info", "role": "infoSeverityFilter" },
                     { "tag": "warning", "role": "warningSeverityFilter" },
                     { "tag": "critical", "role": "criticalSeverityFilter" } ];
        }

        function test_severityFilterReturnsToPageOne(data) {
            paginator.gotoPage(7);
            severityModel[data.role] = false;
            compare(paginator.currentPage, 1);
            compare(list.contentY, 0);
        }
    }
}
