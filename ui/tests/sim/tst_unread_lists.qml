// scenario: default.json
import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0

// An enclosure whose array or disk list cannot be read, on the program's root window in English,
// German and Japanese: the Overview, the sidebar's groups and the array page say "cannot be read
// now" where the rows would stand, never "Create an array to get started", and no key reaches a
// way to create an array or manage one; once the list reads again, the next event poll brings
// its rows back. An enclosure without arrays still offers the first one.
Item {
    id: root

    width: 100
    height: 100

    KeyboardFramesCase {
        id: test
        name: "SimUnreadLists"

        readonly property var locales: ["cs_CZ", "de_DE", "en_US", "es_ES", "fr_FR", "it_IT", "ja_JP", "nl_NL",
                                        "pl_PL", "pt_BR", "ru_RU", "zh_CN", "zh_TW"]
        readonly property string overviewUrl: "qrc:///qml/PageOverview.qml"
        readonly property string emptyUrl: "qrc:///qml/PageOverviewEmpty.qml"
        readonly property string arrayUrl: "qrc:///qml/PageArray.qml"
        // Studio, the first adapter of the controller.
        readonly property int studio: 0

        function chooseLanguage(locale) {
            if (LanguageListModel.currentIndex !== locales.indexOf(locale)) {
                LanguageListModel.currentIndex = locales.indexOf(locale)
                window.resetScreenIndex()
                tryVerify(function() { return screen() && screen().pageLoader.status === Loader.Ready }, 10000)
            }
            compare(Qt.locale().name, locale)
        }

        // Each test starts with both lists read.
        function init() {
            NolvaSim.clearFaults()
            PackageVDListModel.fetchAll()
            PDListModel.fetchAll()
        }

        function cleanupTestCase() {
            NolvaSim.clearFaults()
            chooseLanguage("en_US")
            if (window)
                window.destroy()
        }

        function shownIn(item, name) {
            var found = findChild(item, name)
            return found !== null && found.visible
        }

        // Every control Tab reaches on the screen, once round.
        function tabStops() {
            window.contentItem.forceActiveFocus()
            var stops = []
            for (var i = 0; i < 80; ++i) {
                keyClick(Qt.Key_Tab)
                var item = focused()
                verify(inside(item, screen()), "the focus stays in the screen, at " + describe(item))
                if (stops.indexOf(item) >= 0)
                    break
                stops.push(item)
            }
            return stops
        }

        function noStopNamed(stops, names) {
            for (var i = 0; i < stops.length; ++i) {
                for (var k = 0; k < names.length; ++k)
                    verify(!namedAbove(stops[i], names[k]), "Tab reaches " + names[k] + ": "
                           + stops.map(describe).join(", "))
            }
        }

        function notReadText(item) {
            var notice = findChild(item, "notReadNotice")
            verify(notice, "a notice says the list is not read")
            return notice.text
        }

        // Travel's arrays read as none: Create array is offered, by keys too.
        function test_frameStays_data() {
            return [{ "tag": "Create array on an enclosure without arrays", "device": "Travel",
                      "page": test.overviewPage, "control": "createArrayButton", "keys": [Qt.Key_Space],
                      "answer": "wizard:Escape" }]
        }

        function test_a_arraysNotRead_data() {
            return [{ "tag": "en_US" }, { "tag": "de_DE" }, { "tag": "ja_JP" }]
        }

        function test_a_arraysNotRead(data) {
            select("Studio")
            chooseLanguage(data.tag)
            waitForPage(overviewUrl)
            verify(PackageVDListModel.count > 0)
            verify(NolvaSim.failAlwaysOn(studio, "ZR_DG_GetInfo", 1))
            PackageVDListModel.fetchAll()
            compare(PackageVDListModel.readable, false)
            compare(PackageVDListModel.count, 0)
            waitForPage(overviewUrl)
            verify(shownIn(page(), "arraysNotRead"), "the Overview says the arrays are not read")
            verify(!shownIn(page(), "createArrayButton"), "no Create array")
            verify(!shownIn(page(), "emptyHint"))
            var text = notReadText(findChild(page(), "arraysNotRead"))
            if (data.tag === "en_US")
                compare(text, "cannot be read now")
            else
                verify(text !== "cannot be read now" && text !== "", data.tag + ": " + text)

            var sidebar = screen().sidebarItem
            sidebar.arraysGroup.expanded = true
            verify(shownIn(sidebar.arraysGroup, "sidebarGroupNotRead"), "ARRAYS says not read")
            verify(!shownIn(sidebar.availableDisksGroup, "sidebarGroupNotRead"), "the disks read")

            noStopNamed(tabStops(), ["createArrayButton", "arrayActionMenu", "arrayName"])
            shoot("Unread-arrays-" + data.tag)

            // The list reads again: the next event poll brings its rows back.
            NolvaSim.clearFaults()
            NotificationReceiver.fetchAllEvents()
            tryCompare(PackageVDListModel, "readable", true, 5000)
            verify(PackageVDListModel.count > 0)
            waitForPage(overviewUrl)
            verify(!shownIn(page(), "arraysNotRead"))
            verify(!shownIn(sidebar.arraysGroup, "sidebarGroupNotRead"))
        }

        // Travel holds no array: it still offers the first one.
        function test_b_emptyIsStillEmpty() {
            select("Travel")
            chooseLanguage("en_US")
            waitForPage(emptyUrl)
            verify(PackageVDListModel.readable)
            verify(shownIn(page(), "emptyHint"))
            verify(shownIn(page(), "createArrayButton"))
            select("Studio")
        }

        function test_c_disksNotRead_data() {
            return [{ "tag": "en_US" }, { "tag": "de_DE" }, { "tag": "ja_JP" }]
        }

        // Studio's disk list cannot be read: the Overview offers no Create array, the sidebar's
        // disk groups and the array page's disk table say not read, and Manage is not offered.
        function test_c_disksNotRead(data) {
            select("Studio")
            chooseLanguage(data.tag)
            var sidebar = screen().sidebarItem
            sidebar.openPageArray(0)
            waitForPage(arrayUrl)
            verify(NolvaSim.failAlwaysOn(studio, "ZR_PD_GetHDInfo_Ext", 1))
            verify(NolvaSim.failAlwaysOn(studio, "ZR_PD_GetHDInfo", 1))
            PDListModel.fetchAll()
            compare(PDListModel.readable, false)
            compare(PDListModel.count, 0)
            tabsAt(0)
            var disks = findChild(page(), "arrayTabs").getTab(0).item
            verify(shownIn(disks, "disksNotRead"), "the disk table says not read")
            compare(findChild(disks, "diskCount").text, notReadText(findChild(disks, "disksNotRead")))
            verify(!findChild(disks, "manageButton").enabled, "Manage is not offered")
            sidebar.availableDisksGroup.expanded = true
            sidebar.globalSparesGroup.expanded = true
            verify(shownIn(sidebar.availableDisksGroup, "sidebarGroupNotRead"))
            verify(shownIn(sidebar.globalSparesGroup, "sidebarGroupNotRead"))
            noStopNamed(tabStops(), ["manageButton"])
            shoot("Unread-disks-array-" + data.tag)

            sidebar.openPageOverview()
            waitForPage(overviewUrl)
            verify(!shownIn(page(), "createArrayButton"), "no Create array")
            noStopNamed(tabStops(), ["createArrayButton"])
            shoot("Unread-disks-overview-" + data.tag)

            NolvaSim.clearFaults()
            NotificationReceiver.fetchAllEvents()
            tryCompare(PDListModel, "readable", true, 5000)
            verify(PDListModel.count > 0)
            verify(!shownIn(sidebar.availableDisksGroup, "sidebarGroupNotRead"))
        }
    }
}
