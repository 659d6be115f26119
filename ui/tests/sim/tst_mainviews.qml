// scenario: default.json
import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import Telemetry 2.9 as Telemetry
import NolvaTest 1.0

// The program's root window (main.qml) on the default enclosures, "Studio" selected: the views
// the page tests do not draw in it, the disk page's Details tab for each role, and the main pages
// in German and in Japanese, each saved as <view>[-<role>]-<tab or locale>.png.
Item {
    id: root

    width: 100
    height: 100

    SettingsManager {
        id: settings
    }

    TestCase {
        id: test
        name: "SimMainViews"
        when: windowShown

        property var window: null
        readonly property string overviewUrl: "qrc:///qml/PageOverview.qml"
        readonly property string arrayUrl: "qrc:///qml/PageArray.qml"
        readonly property string diskUrl: "qrc:///qml/PageDisk.qml"
        readonly property var locales: ["cs_CZ", "de_DE", "en_US", "es_ES", "fr_FR", "it_IT", "ja_JP",
                                        "nl_NL", "pl_PL", "pt_BR", "ru_RU", "zh_CN", "zh_TW"]

        function initTestCase() {
            verify(TestFiles.makeFolder(TestFiles.outputFolder))
            Qt.application.organization = "nolva"
            Qt.application.name = "Nolva RAID Manager"
            settings.dataUsePoliciesAccepted = true
            Telemetry.Manager.telemetryWizardAccepted = true
            var component = Qt.createComponent("qrc:/qml/main.qml")
            compare(component.status, Component.Ready, component.errorString())
            window = component.createObject(null)
            verify(window)
            verify(NolvaSim.waitUntil(function() {
                return AdapterListModel.currentItem !== null
                        && AdapterListModel.currentItem.subDeviceCurrentName === "Studio"
            }, 30000), "the first enclosure is selected")
            tryVerify(function() { return pageUrl() === overviewUrl }, 10000)
            tryVerify(function() { return String(window.popupLoader.source) === "" }, 5000,
                      "no popup stands over the window")
        }

        function cleanupTestCase() {
            choose("en_US")
            if (window)
                window.destroy()
        }

        function screen() {
            return window.screenLoader.item
        }

        function pageUrl() {
            return screen() ? String(screen().pageLoader.source) : ""
        }

        function page() {
            return screen().pageLoader.item
        }

        function choose(locale) {
            var row = locales.indexOf(locale)
            compare(LanguageListModel.rowCount(), locales.length)
            if (LanguageListModel.currentIndex !== row)
                LanguageListModel.currentIndex = row
            compare(Qt.locale().name, locale)
            window.resetScreenIndex()
            tryVerify(function() { return pageUrl() === overviewUrl }, 10000)
            compare(findChild(window.sidebar, "sidebarOverviewButton").caption,
                    qsTranslate("Sidebar", "OVERVIEW"))
        }

        // Clicks again when the page has not come: on a loaded machine a sidebar row can still be
        // settling after a rebuilt screen when the first click lands.
        function open(url, action, done) {
            var arrived = function() { return pageUrl() === url && (!done || done()) }
            for (var attempt = 0; attempt === 0 || (attempt < 3 && !arrived()); ++attempt) {
                action()
                for (var waited = 0; waited < 5000 && !arrived(); waited += 100)
                    wait(100)
            }
            verify(arrived(), "the page slot loads " + url)
            tryVerify(function() { return screen().pageLoader.status === Loader.Ready }, 10000)
        }

        // Clicks once the button stays in place: expanding a group moves the rows below it when
        // the sidebar's column is next laid out.
        function clickSidebar(name) {
            var button = findChild(window.sidebar, name)
            verify(button, name)
            var last = null
            tryVerify(function() {
                var at = button.mapToItem(null, 0, 0)
                var still = last !== null && at.x === last.x && at.y === last.y
                last = at
                return button.visible && still
            }, 10000, name + " stays in place")
            mouseClick(button)
        }

        function tab(tabsName, index) {
            var tabs = findChild(page(), tabsName)
            verify(tabs, tabsName)
            tabs.currentIndex = index
            compare(tabs.currentIndex, index)
        }

        // Grabbing renders the window: waiting for a frame would last the whole timeout when
        // nothing changes any more.
        function shoot(name) {
            wait(600) // the sidebar's group and row fades
            var path = TestFiles.outputFolder + "/" + name + ".png"
            grabImage(window.contentItem).save(path)
            verify(TestFiles.fileSize(path) > 0, path)
        }

        // Studio: disk 1 in "Projects", disk 4 its dedicated spare, disk 5 the global spare.
        function openDisk(role) {
            findChild(window.sidebar, "sidebarArraysGroup").expanded = true
            findChild(window.sidebar, "sidebarGlobalSpareGroup").expanded = true
            findChild(window.sidebar, "sidebarArrayRow0").expanded = true
            var button = { "array": "sidebarArrayDisk1", "spare": "sidebarArrayDisk4",
                           "globalSpare": "sidebarGlobalSpare5" }[role]
            open(diskUrl, function() { clickSidebar(button) },
                 function() { return findChild(window.sidebar, button).selected })
        }

        function test_diskDetails_data() {
            return [{ tag: "array" }, { tag: "spare" }, { tag: "globalSpare" }]
        }

        function test_diskDetails(data) {
            openDisk(data.tag)
            tab("pageDiskTabs", 1)
            verify(findChild(page(), "pageDiskDetails").visible)
            shoot("PageDisk-" + data.tag + "-Details")
        }

        function test_mainPagesTranslated_data() {
            return [{ tag: "de_DE" }, { tag: "ja_JP" }]
        }

        function test_mainPagesTranslated(data) {
            choose(data.tag)
            verify(findChild(window.sidebar, "sidebarOverviewButton").caption !== "OVERVIEW")
            var suffix = "-" + data.tag
            shoot("PageOverview" + suffix)

            open(arrayUrl, function() { window.sidebar.openPageArray(0) })
            shoot("PageArrayDisks" + suffix)
            tab("arrayTabs", 1)
            shoot("PageArrayMaintenance" + suffix)

            openDisk("array")
            shoot("PageDisk-array-Actions" + suffix)
            tab("pageDiskTabs", 1)
            shoot("PageDisk-array-Details" + suffix)

            var management = ["PageSettings", "PageApplicationSettings", "PageNotifications",
                              "PageUpdates"]
            for (var i = 0; i < management.length; ++i) {
                var url = "qrc:///qml/" + management[i] + ".qml"
                open(url, function() { clickSidebar("sidebarManagementItem" + i) })
                // The app settings page of each language is drawn by the language test.
                if (management[i] !== "PageApplicationSettings")
                    shoot(management[i] + suffix)
            }
            choose("en_US")
        }
    }
}
