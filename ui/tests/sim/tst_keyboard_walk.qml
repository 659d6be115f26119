// scenario: default.json
import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import Telemetry 2.9 as Telemetry
import NolvaTest 1.0

// The program's root window (main.qml) on the default enclosures, walked by keys alone from the
// Overview: Tab and Shift+Tab reach the header's, the sidebar's and the page's controls, each
// showing its focus frame, and Space, Return and the arrows open what a click opens. No pointer
// event is sent.
Item {
    id: root

    width: 100
    height: 100

    SettingsManager {
        id: settings
    }

    TestCase {
        id: test
        name: "SimKeyboardWalk"
        when: windowShown

        property var window: null
        property string studio: ""
        readonly property string overviewUrl: "qrc:///qml/PageOverview.qml"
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
                return AdapterListModel.count === 10 && AdapterListModel.currentItem !== null
                        && AdapterListModel.currentItem.subDeviceCurrentName === "Studio"
            }, 30000), "the ten enclosures are listed, the first selected")
            studio = AdapterListModel.currentItem.serial
            tryVerify(function() { return pageUrl() === overviewUrl }, 10000)
            tryVerify(function() { return String(window.popupLoader.source) === "" }, 5000,
                      "no popup stands over the window")
            // Keys go to the window that has the focus.
            window.requestActivate()
            tryVerify(function() { return window.active }, 5000, "the main window is active")
        }

        function cleanupTestCase() {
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

        function focused() {
            return window.activeFocusItem
        }

        function inside(item, outer) {
            for (var up = item; up; up = up.parent) {
                if (up === outer)
                    return true
            }
            return false
        }

        function describe(item) {
            return item ? (item.objectName !== "" ? item.objectName + " " : "") + String(item) : "nothing"
        }

        // Whether the control with the focus shows it: one focus frame on show in the screen, or,
        // in a text field that draws its border, the field's focus border.
        function focusShown(item) {
            for (var field = item; field; field = field.parent) {
                if (field.borderVisibleOnFocusOnly !== undefined && field.state !== undefined
                        && field.borderVisible)
                    return field.state === "active"
            }
            var frames = 0
            var look = function(node) {
                if (node.objectName === "focusFrame" && node.visible)
                    frames += 1
                for (var i = 0; i < node.children.length; ++i)
                    look(node.children[i])
            }
            look(screen())
            return frames === 1
        }

        // Presses Tab (or Shift+Tab) until `reached` holds for the focused item, at most `limit`
        // times; every stop lies in the screen and shows its focus.
        function tabTo(what, reached, backwards, limit) {
            for (var i = 0; i < (limit || 60); ++i) {
                if (backwards)
                    keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
                else
                    keyClick(Qt.Key_Tab)
                var item = focused()
                verify(inside(item, screen()), what + ": the focus stays in the screen, at "
                       + describe(item) + " (wizard " + window.wizardLoader.source + ", popup "
                       + window.popupLoader.source + ")")
                Frames.waitFor(window.contentItem)
                verify(focusShown(item), what + ": " + describe(item) + " shows its focus")
                if (reached(item))
                    return item
            }
            fail(what + ": not reached by " + (backwards ? "Shift+Tab" : "Tab"))
        }

        function named(name) {
            return function(item) { return item.objectName === name }
        }

        function waitForPage(url) {
            tryVerify(function() { return pageUrl() === url }, 10000, "the page slot shows " + url)
            tryVerify(function() { return screen().pageLoader.status === Loader.Ready }, 10000)
            Frames.waitFor(window.contentItem)
        }

        function shoot(name) {
            wait(400) // the sidebar's group and row fades
            var path = TestFiles.outputFolder + "/" + name + ".png"
            grabImage(window.contentItem).save(path)
            verify(TestFiles.fileSize(path) > 0, path)
        }

        // Studio's main screen in the language: Tab goes round the screen and every frame lies in
        // the window; the pictures show the longer German and Japanese captions in their frames.
        function test_framesInLanguages_data() {
            return [{ tag: "de_DE" }, { tag: "ja_JP" }, { tag: "en_US" }]
        }

        function test_framesInLanguages(data) {
            AdapterListModel.extendItem(studio)
            LanguageListModel.currentIndex = locales.indexOf(data.tag)
            compare(Qt.locale().name, data.tag)
            window.resetScreenIndex()
            waitForPage(overviewUrl)
            var first = tabTo("device menu", function(item) { return item.toggleMenu !== undefined })
            var stops = [first]
            for (var i = 0; i < 60; ++i) {
                keyClick(Qt.Key_Tab)
                var item = focused()
                if (item === first)
                    break
                verify(inside(item, screen()), describe(item) + " lies in the screen")
                Frames.waitFor(window.contentItem)
                verify(focusShown(item), describe(item) + " shows its focus")
                var frame = shownFrame()
                var box = frame.mapToItem(null, 0, 0, frame.width, frame.height)
                verify(box.x >= 0 && box.y >= 0 && box.x + box.width <= window.width
                       && box.y + box.height <= window.height, describe(item) + ": frame " + box)
                stops.push(item)
                if (item.objectName === "sidebarManagementItem2" || item.objectName === "arrayName")
                    shoot("ScreenIndex-keyboard-" + item.objectName + "-" + data.tag)
            }
            compare(focused(), first, "Tab comes round")
            verify(stops.length >= 12, stops.length + " stops")
        }

        function shownFrame() {
            var found = null
            var look = function(node) {
                if (node.objectName === "focusFrame" && node.visible)
                    found = node
                for (var i = 0; i < node.children.length; ++i)
                    look(node.children[i])
            }
            look(screen())
            return found
        }

        function test_walk() {
            // The header first, in reading order.
            var menuButton = tabTo("device menu", function(item) { return item.toggleMenu !== undefined })
            compare(menuButton.currentAdapterItem.subDeviceCurrentName, "Studio")
            tabTo("help", named("helpButton"))
            tabTo("bell", named("notificationBell"))
            shoot("ScreenIndex-keyboard-bell")

            // The Overview's row: its name, then its "..." menu, whose entries the arrows mark.
            tabTo("array name", named("arrayName"))
            var actions = tabTo("array menu", named("arrayActionMenu"))
            keyClick(Qt.Key_Space)
            tryCompare(actions.dropDown, "showing", true)
            compare(actions.keyIndex, 0, "the first entry is marked")
            keyClick(Qt.Key_Down)
            verify(actions.keyIndex > 0, "Down marks the next entry")
            shoot("PageOverview-keyboard-menu")
            keyClick(Qt.Key_Escape)
            tryCompare(actions.dropDown, "showing", false)
            compare(focused(), actions, "the menu gives the focus back")
            verify(focusShown(actions), "with its frame")
            // Tab in the open menu closes it and moves on as from the closed menu; Shift+Tab comes
            // back.
            keyClick(Qt.Key_Space)
            tryCompare(actions.dropDown, "showing", true)
            keyClick(Qt.Key_Tab)
            tryCompare(actions.dropDown, "showing", false)
            var next = focused()
            verify(next !== actions && inside(next, screen()), "Tab in the open menu moves on")
            verify(focusShown(next), "with its frame")
            keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
            compare(focused(), actions, "Shift+Tab comes back")

            // Notifications, from the sidebar.
            tabTo("Notifications", named("sidebarManagementItem2"))
            keyClick(Qt.Key_Return)
            waitForPage("qrc:///qml/PageNotifications.qml")
            shoot("PageNotifications-keyboard")

            // The array's Maintenance tab: back to the ARRAYS group, open it, choose the array.
            var arrays = tabTo("ARRAYS", function(item) {
                return inside(item, findChild(window.sidebar, "sidebarArraysGroup"))
            }, true)
            keyClick(Qt.Key_Space)
            tryCompare(findChild(window.sidebar, "sidebarArraysGroup"), "expanded", true)
            tabTo("array row", function(item) {
                return inside(item, findChild(window.sidebar, "sidebarArrayRow0"))
            })
            keyClick(Qt.Key_Return)
            waitForPage("qrc:///qml/PageArray.qml")
            var tabs = findChild(page(), "arrayTabs")
            tabTo("tab bar", function(item) {
                return inside(item, tabs) && !inside(item, tabs.getTab(tabs.currentIndex).item)
            })
            keyClick(Qt.Key_Right)
            tryCompare(tabs, "currentIndex", 1)
            compare(tabs.getTab(1).title, "Maintenance")
            shoot("PageArray-keyboard-maintenance")

            // Device settings.
            tabTo("Device settings", named("sidebarManagementItem0"), true)
            keyClick(Qt.Key_Enter)
            waitForPage("qrc:///qml/PageSettings.qml")


            // App settings: another language from the open list, and back.
            tabTo("App settings", named("sidebarManagementItem1"))
            keyClick(Qt.Key_Space)
            waitForPage("qrc:///qml/PageApplicationSettings.qml")
            var box = tabTo("language", named("languageComboBox"))
            var original = box.currentIndex
            var step = original + 1 < box.count ? Qt.Key_Down : Qt.Key_Up
            var back = step === Qt.Key_Down ? Qt.Key_Up : Qt.Key_Down
            var walkLanguage = function(key, expected) {
                keyClick(Qt.Key_Space)
                tryCompare(box.dropDown, "showing", true)
                keyClick(key)
                keyClick(Qt.Key_Return)
                waitForPage("qrc:///qml/PageApplicationSettings.qml")
                box = page().languageBox
                tryCompare(box, "currentIndex", expected)
                tryVerify(function() { return focused() === box }, 5000,
                          "the rebuilt page's language box has the focus")
                verify(focusShown(box), "with its frame")
            }
            walkLanguage(step, step === Qt.Key_Down ? original + 1 : original - 1)
            shoot("PageApplicationSettings-keyboard-language")
            walkLanguage(back, original)
            compare(findChild(window.sidebar, "sidebarOverviewButton").caption, "OVERVIEW")

            // The device menu: the current enclosure is marked, Down marks the next ones, Return
            // chooses the one marked: "Edit Bay", whose name the user may change.
            menuButton = tabTo("device menu", function(item) { return item.toggleMenu !== undefined },
                               true)
            keyClick(Qt.Key_Return)
            tryCompare(menuButton.menu, "showing", true)
            var entries = findChild(menuButton.menu, "deviceMenuEntries")
            var current = AdapterListModel.currentItem.serial
            verify(entries.itemAt(menuButton.keyIndex).serial === current, "the current one is marked")
            keyClick(Qt.Key_Down)
            shoot("ScreenIndex-keyboard-deviceMenu")
            for (var down = 0; down < 10 && entries.itemAt(menuButton.keyIndex).text !== "Edit Bay";
                 ++down)
                keyClick(Qt.Key_Down)
            var chosen = entries.itemAt(menuButton.keyIndex).serial
            verify(chosen !== current)
            keyClick(Qt.Key_Return)
            tryVerify(function() {
                return AdapterListModel.currentItem && AdapterListModel.currentItem.serial === chosen
            }, 10000, "the marked enclosure is chosen")
            tryVerify(function() { return screen() && screen().pageLoader.status === Loader.Ready },
                      10000)

            tabTo("Device settings", named("sidebarManagementItem0"))
            keyClick(Qt.Key_Return)
            waitForPage("qrc:///qml/PageSettings.qml")
            tryCompare(page(), "locked", false, 60000)

            // A user typing in a field keeps the focus while the enclosures are listed again (as
            // a joining family has them listed) and while a notice arrives.
            var alias = findChild(page(), "settingsAlias")
            tabTo("the enclosure's name", function(item) { return inside(item, alias) })
            var typing = focused()
            var name = alias.text
            keyClick(Qt.Key_End)
            keyClick("x")
            compare(alias.text, name + "x")
            App.fetchAll()
            var bay = NolvaSim.enclosures().filter(function(path) {
                return NolvaSim.enclosure(path).alias === "Edit Bay"
            })[0]
            var events = EventListModel.count
            verify(NolvaSim.setFanState(bay, 0, 1))
            tryVerify(function() {
                NotificationReceiver.fetchAllEvents()
                return EventListModel.count > events
            }, 20000, "the notice arrives")
            Frames.waitFor(window.contentItem)
            compare(focused(), typing, "the field keeps the focus")
            keyClick(Qt.Key_Backspace)
            compare(alias.text, name)

        }
    }
}
