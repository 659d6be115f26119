import QtQuick 2.15
import "../Styles"

// Pages through a list whose pages are whole view heights: numbered links between a previous and
// a next link. With more than 7 pages only the pages near the current one show, and "..." stands
// next to the hidden numbers.
Item {
    id: paginator

    property var listModel: null
    property Flickable targetList: null
    property int currentPage: 1
    readonly property int pageCount: targetList && targetList.height > 0
                                     ? Math.ceil(targetList.contentHeight / targetList.height) : 0
    property string nextLabelStr: qsTr("Next", "Next notification page")
    property string previousLabelStr: qsTr("Previous", "Previous notification page")
    property int numbersBeside: 2

    readonly property alias previousLink: previousLinkItem
    readonly property alias nextLink: nextLinkItem

    // Whether page n's link shows and what it reads, for the current page and page count.
    function pageShown(n) {
        if (n === 1 || n === pageCount)
            return true;
        if (pageCount <= 7)
            return true;
        var c = currentPage;
        if (n < c - 2 - Math.max(0, c - pageCount + 2) && n !== 2)
            return false;
        if (n > c + 2 + Math.max(0, 3 - c) && n !== pageCount - 1)
            return false;
        return true;
    }

    // The pages whose links show, ascending: every page up to 7 pages, otherwise the first two,
    // the last two and those near the current one. Only these links are made, whatever the count.
    function shownPages() {
        var pages = [];
        if (pageCount <= 7) {
            for (var n = 1; n <= pageCount; ++n)
                pages.push(n);
            return pages;
        }
        var c = currentPage;
        var low = Math.max(3, c - 2 - Math.max(0, c - pageCount + 2));
        var high = Math.min(pageCount - 2, c + 2 + Math.max(0, 3 - c));
        pages.push(1, 2);
        for (var m = low; m <= high; ++m)
            pages.push(m);
        pages.push(pageCount - 1, pageCount);
        return pages;
    }

    function pageText(n) {
        if (pageCount > 7) {
            if (n === 2 && currentPage > 5)
                return "...";
            if (n === pageCount - 1 && currentPage < pageCount - 4)
                return "...";
        }
        return n.toString();
    }

    function pagePosition(p) {
        return targetList.originY + (p - 1) * targetList.height;
    }

    function gotoPage(p) {
        if (p < 1 || p > pageCount)
            return;
        currentPage = p;
        if (targetList)
            targetList.contentY = pagePosition(p);
    }

    function applyCurrentPage() {
        if (!targetList || pageCount < 1)
            return;
        var wanted = pagePosition(Math.min(currentPage, pageCount));
        if (targetList.contentY !== wanted)
            targetList.contentY = wanted;
    }

    height: 40
    implicitWidth: content.implicitWidth
    implicitHeight: 40
    visible: targetList !== null && targetList.contentHeight > targetList.height
    state: "PrevNext"

    onPageCountChanged: {
        if (pageCount >= 1 && pageCount < currentPage)
            gotoPage(pageCount);
    }

    Connections {
        target: paginator.targetList
        ignoreUnknownSignals: true
        function onContentYChanged() { paginator.applyCurrentPage(); }
        function onHeightChanged() { paginator.applyCurrentPage(); }
    }

    Connections {
        target: paginator.listModel
        ignoreUnknownSignals: true
        function onInfoSeverityFilterChanged() { paginator.gotoPage(1); }
        function onWarningSeverityFilterChanged() { paginator.gotoPage(1); }
        function onCriticalSeverityFilterChanged() { paginator.gotoPage(1); }
    }

    Row {
        id: content

        anchors.centerIn: parent
        spacing: 20
        layoutDirection: paginator.state === "NextPrev" ? Qt.RightToLeft : Qt.LeftToRight

        LinkItem {
            id: previousLinkItem
            objectName: "paginatorPrevious"
            anchors.verticalCenter: parent.verticalCenter
            text: paginator.previousLabelStr
            font.pixelSize: AppStyle.smallFontSize
            enabled: paginator.currentPage > 1
            onClicked: paginator.gotoPage(paginator.currentPage - 1)
        }

        Row {
            id: numbers

            anchors.verticalCenter: parent.verticalCenter
            spacing: 20
            layoutDirection: Qt.LeftToRight

            Repeater {
                id: numberRepeater
                model: paginator.shownPages()

                LinkItem {
                    readonly property int page: modelData
                    objectName: "paginatorPage" + page
                    anchors.verticalCenter: parent.verticalCenter
                    text: paginator.pageText(page)
                    font.pixelSize: AppStyle.smallFontSize
                    font.bold: page === paginator.currentPage
                    enabled: page !== paginator.currentPage
                    onClicked: paginator.gotoPage(page)
                }
            }
        }

        LinkItem {
            id: nextLinkItem
            objectName: "paginatorNext"
            anchors.verticalCenter: parent.verticalCenter
            text: paginator.nextLabelStr
            font.pixelSize: AppStyle.smallFontSize
            enabled: paginator.currentPage < paginator.pageCount
            onClicked: paginator.gotoPage(paginator.currentPage + 1)
        }
    }

    states: [
        State { name: "PrevNext" },
        State { name: "NextPrev" }
    ]
}
