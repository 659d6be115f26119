// scenario: default.json
import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import Telemetry 2.9 as Telemetry
import NolvaTest 1.0

// The program's root window (main.qml) on the default enclosures, by keys alone around its
// dialogs: the alarm notice that a language change brings back over the rebuilt page holds the
// keyboard; a dialog closed by keys gives the focus back, with its frame, to the control that
// opened it; the array page's tab bar shows its frame on the tab the arrows choose; Tab reaches
// the bell list's link; an enclosure chosen in the device menu leaves the focus on the rebuilt
// screen's menu. No pointer event is sent.
Item {
    id: root

    width: 100
    height: 100

    SettingsManager {
        id: settings
    }

    TestCase {
        id: test
        name: "SimKeyboardDialogs"
        when: windowShown

        property var window: null
        readonly property string overviewUrl: "qrc:///qml/PageOverview.qml"
        readonly property string appSettingsUrl: "qrc:///qml/PageApplicationSettings.qml"
        readonly property string alarmUrl: "qrc:///qml/Wizards/AlarmMute/AlarmMute.qml"

        function initTestCase() {
            verify(TestFiles.makeFolder(TestFiles.outputFolder))
            Qt.application.organization = "nolva"
            Qt.application.name = "Nolva RAID Manager"
            settings.dataUsePoliciesAccepted = true
            Telemetry.Manager.telemetryWizardAccepted = true
            var component = Qt.createComponent("qrc:/qml/main.qml")
            compare(component.status, Component.Ready, component.errorString())
            window = component.createObject(null, { "postponePopupsTime": 3600000 })
            verify(window)
            verify(NolvaSim.waitUntil(function() {
                return AdapterListModel.count === 10 && AdapterListModel.currentItem !== null
                        && AdapterListModel.currentItem.subDeviceCurrentName === "Studio"
            }, 30000), "the ten enclosures are listed, the first selected")
            tryVerify(function() { return pageUrl() === overviewUrl }, 10000)
            tryVerify(function() { return String(window.popupLoader.source) === "" }, 5000,
                      "no popup stands over the window")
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

        // The focus frames on show under `item`.
        function shownFrames(item) {
            var found = []
            var look = function(node) {
                if (node.objectName === "focusFrame" && node.visible)
                    found.push(node)
                for (var i = 0; i < node.children.length; ++i)
                    look(node.children[i])
            }
            look(item)
            return found
        }

        function frameShownOn(item) {
            Frames.waitFor(window.contentItem)
            var frames = shownFrames(screen())
            return frames.length === 1 && (inside(frames[0], item) || frames[0].target === item
                                           || frames[0].focusOwner === item)
        }

        // Presses Tab (or Shift+Tab) until `reached` holds for the focused item; every stop lies
        // in the screen.
        function tabTo(what, reached, backwards) {
            for (var i = 0; i < 60; ++i) {
                if (backwards)
                    keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
                else
                    keyClick(Qt.Key_Tab)
                var item = focused()
                verify(inside(item, screen()), what + ": the focus stays in the screen, at " + describe(item))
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

        function select(name) {
            var row = -1
            for (var i = 0; i < AdapterListModel.count; ++i) {
                if (AdapterListModel.get(i).subDeviceCurrentName === name)
                    row = i
            }
            verify(row >= 0, name)
            if (AdapterListModel.currentItem.subDeviceCurrentName !== name) {
                AdapterListModel.extendItem(row)
                window.resetScreenIndex()
            }
            tryVerify(function() { return screen() && screen().pageLoader.status === Loader.Ready }, 10000)
        }

        function alarmNotice() {
            return String(window.popupLoader.source) === alarmUrl ? window.popupLoader.item : null
        }

        // Vault's alarm sounds (default.json). The notice it brings with a rebuilt main screen
        // holds the keyboard, whatever the rebuilt page focuses: here the language box that the
        // user chose a language in.
        function test_1_alarmNoticeAfterLanguageChange() {
            select("Vault")
            tryVerify(function() { return alarmNotice() !== null }, 20000, "the alarm notice shows")
            var notice = alarmNotice()
            tryVerify(function() { return inside(focused(), notice) }, 5000, "it holds the keyboard")
            keyClick(Qt.Key_Escape)
            tryCompare(window.popupLoader, "status", Loader.Null)

            tabTo("App settings", named("sidebarManagementItem1"))
            keyClick(Qt.Key_Space)
            waitForPage(appSettingsUrl)
            var box = tabTo("language", named("languageComboBox"))
            var original = box.currentIndex
            var step = original + 1 < box.count ? Qt.Key_Down : Qt.Key_Up
            keyClick(Qt.Key_Space)
            tryCompare(box.dropDown, "showing", true)
            keyClick(step)
            keyClick(Qt.Key_Return)
            waitForPage(appSettingsUrl)
            tryVerify(function() { return alarmNotice() !== null }, 20000, "the notice comes back")
            notice = alarmNotice()
            box = page().languageBox
            verify(box !== null)
            Frames.waitFor(window.contentItem)
            verify(inside(focused(), notice), "the notice holds the keyboard, not " + describe(focused()))
            compare(shownFrames(screen()).length, 0, "no frame shows behind the notice")

            // Tab and Shift+Tab go round "Cancel" and "Mute" only.
            var cancel = notice.currentPage.leftButton
            var mute = notice.currentPage.rightButton
            var stops = []
            for (var i = 0; i < 4; ++i) {
                keyClick(Qt.Key_Tab)
                verify(inside(focused(), notice), "Tab " + (i + 1) + " at " + describe(focused()))
                stops.push(focused())
            }
            verify(stops.indexOf(cancel) >= 0 && stops.indexOf(mute) >= 0, stops.map(describe).join(", "))
            compare(stops[2], stops[0], "Tab comes round")
            keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
            verify(focused() === cancel || focused() === mute, describe(focused()))
            verify(findChild(focused(), "focusFrame").visible, "the button shows its frame")
            shoot("AlarmMute-keyboard-after-language")

            // Space presses the notice's button, never the box behind it.
            var wasShowing = box.dropDown.showing
            verify(!wasShowing)
            if (focused() === mute)
                keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
            compare(focused(), cancel)
            keyClick(Qt.Key_Space)
            tryCompare(window.popupLoader, "status", Loader.Null)
            verify(!box.dropDown.showing, "the language list stays closed")
            compare(focused(), box, "the focus is back on the language box")
            verify(frameShownOn(box), "with its frame")

            // The language back, and Escape on the notice that comes back with it.
            keyClick(Qt.Key_Space)
            tryCompare(box.dropDown, "showing", true)
            keyClick(step === Qt.Key_Down ? Qt.Key_Up : Qt.Key_Down)
            keyClick(Qt.Key_Return)
            waitForPage(appSettingsUrl)
            tryVerify(function() { return alarmNotice() !== null }, 20000, "the notice comes back")
            notice = alarmNotice()
            box = page().languageBox
            compare(box.currentIndex, original)
            verify(inside(focused(), notice), "the notice holds the keyboard")
            keyClick(Qt.Key_Space)
            verify(!box.dropDown.showing, "Space opens no list behind the notice")
            keyClick(Qt.Key_Escape)
            tryCompare(window.popupLoader, "status", Loader.Null)
            compare(focused(), box, "Escape gives the focus back to the language box")
            verify(frameShownOn(box), "with its frame")
            select("Studio")
        }

        // A wizard opened from the Overview's "..." menu and closed by Escape or by its "Save"
        // gives the focus back to the menu, with its frame, and Tab goes on from there.
        function test_2_focusBackAfterWizard() {
            select("Studio")
            screen().sidebarItem.openPageOverview()
            waitForPage(overviewUrl)
            var actions = tabTo("array menu", named("arrayActionMenu"))
            var after = tabTo("after the menu", function(item) { return item !== actions })
            keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
            compare(focused(), actions)

            keyClick(Qt.Key_Space)
            tryCompare(actions.dropDown, "showing", true)
            keyClick(Qt.Key_Return)
            tryVerify(function() { return window.wizardLoader.status === Loader.Ready }, 5000, "Info opens")
            var wizard = window.wizardLoader.item
            verify(inside(focused(), wizard))
            keyClick(Qt.Key_Escape)
            compare(window.wizardLoader.status, Loader.Null)
            compare(focused(), actions, "the focus is back on the menu")
            verify(frameShownOn(actions), "with its frame")
            shoot("PageOverview-keyboard-after-wizard")
            keyClick(Qt.Key_Tab)
            compare(focused(), after, "Tab goes on from the menu")
            keyClick(Qt.Key_Backtab, Qt.ShiftModifier)

            // Rename: the row is read again after "Save"; the focus lands on its menu or, where
            // the row was made anew, on the nearest control of the page.
            keyClick(Qt.Key_Space)
            tryCompare(actions.dropDown, "showing", true)
            for (var down = 0; down < 8 && actions.entryAt(actions.keyIndex).objectName !== "menuRename"; ++down)
                keyClick(Qt.Key_Down)
            compare(actions.entryAt(actions.keyIndex).objectName, "menuRename")
            keyClick(Qt.Key_Return)
            tryVerify(function() { return window.wizardLoader.status === Loader.Ready }, 5000, "Rename opens")
            wizard = window.wizardLoader.item
            verify(wizard.title.indexOf("Rename") === 0, wizard.title)
            var field = wizard.nameField
            for (var tab = 0; tab < 6 && !field.activeFocus; ++tab)
                keyClick(Qt.Key_Tab)
            verify(field.activeFocus, "Tab reaches the name field")
            keyClick(Qt.Key_End)
            keyClick("2")
            keyClick(Qt.Key_Return)
            tryCompare(window.wizardLoader, "status", Loader.Null)
            var back = focused()
            verify(inside(back, page()), "the focus is back in the page, at " + describe(back))
            verify(frameShownOn(back), describe(back) + " shows its frame")
            verify(back.objectName === "arrayActionMenu", describe(back))
        }

        // Left and Right on the array page's tab bar: the chosen tab has the focus and shows it.
        function test_3_tabBarShowsItsFrame() {
            select("Studio")
            screen().sidebarItem.openPageArray(0)
            waitForPage("qrc:///qml/PageArray.qml")
            var tabs = findChild(page(), "arrayTabs")
            tabTo("tab bar", function(item) {
                return inside(item, tabs) && !inside(item, tabs.getTab(tabs.currentIndex).item)
            })
            var title0 = findChild(tabs, "tabTitle0")
            var title1 = findChild(tabs, "tabTitle1")
            verify(frameShownOn(title0), "the Disks tab shows the frame")
            keyClick(Qt.Key_Right)
            tryCompare(tabs, "currentIndex", 1)
            verify(frameShownOn(title1), "the Maintenance tab shows the frame")
            shoot("PageArray-keyboard-tab-frame")
            keyClick(Qt.Key_Left)
            tryCompare(tabs, "currentIndex", 0)
            verify(frameShownOn(title0), "the Disks tab shows the frame again")
        }

        // An enclosure chosen in the device menu by keys builds the screen anew: its device menu
        // has the focus, with its frame, and so it has again once the notice that the choice
        // brings (Vault's alarm) is closed; Tab goes on to the help button.
        function test_5_deviceMenuChoiceKeepsTheFocus() {
            select("Studio")
            var chosen = {"Travel": false, "Vault": true}
            for (var name in chosen) {
                var menu = tabTo("device menu", named("deviceMenu"))
                keyClick(Qt.Key_Space)
                tryCompare(menu.menu, "showing", true)
                var row = -1
                for (var i = 0; i < AdapterListModel.count; ++i) {
                    if (AdapterListModel.get(i).subDeviceCurrentName === name)
                        row = i
                }
                for (i = 0; i <= AdapterListModel.count && menu.keyIndex !== row; ++i)
                    keyClick(Qt.Key_Down)
                compare(menu.keyIndex, row, name + " is marked")
                keyClick(Qt.Key_Return)
                tryVerify(function() {
                    return AdapterListModel.currentItem.subDeviceCurrentName === name
                }, 10000, name + " is chosen")
                if (chosen[name]) {
                    tryVerify(function() { return alarmNotice() !== null }, 20000, "the alarm notice shows")
                    tryVerify(function() { return inside(focused(), alarmNotice()) }, 5000,
                              "it holds the keyboard")
                    keyClick(Qt.Key_Escape)
                    tryCompare(window.popupLoader, "status", Loader.Null)
                }
                var back = focused()
                compare(back ? back.objectName : "", "deviceMenu",
                        name + ": the focus is on the device menu, not " + describe(back))
                verify(inside(back, screen()), "the rebuilt screen's menu")
                verify(frameShownOn(back), name + ": with its frame")
                keyClick(Qt.Key_Tab)
                compare(focused().objectName, "helpButton", name + ": Tab goes on to help")
            }
            select("Studio")
        }

        // In the bell's open list Tab reaches "View all notifications", which Space follows.
        function test_4_bellListLinkByTab() {
            select("Studio")
            var bell = tabTo("bell", named("notificationBell"))
            keyClick(Qt.Key_Space)
            tryCompare(bell.dropDown, "showing", true)
            keyClick(Qt.Key_Tab)
            var link = findChild(bell.dropDown, "bellViewAll")
            verify(bell.dropDown.showing, "Tab leaves the list open")
            compare(focused(), link, "Tab reaches the link")
            // The list fades in: the link's frame shows once the list is drawn, however late
            // the first frame of the fade comes.
            var frame = findChild(link, "focusFrame")
            verify(frame.active && frame.byKeyboard, "the link's frame is on")
            tryVerify(function() { return frame.visible }, 5000, "with its frame")
            Frames.waitFor(window.contentItem)
            shoot("ScreenIndex-keyboard-bell-link")
            keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
            compare(focused(), bell.dropDown, "Shift+Tab goes back to the list")
            keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_Escape)
            tryCompare(bell.dropDown, "showing", false)
            compare(focused(), bell, "Escape on the link closes the list")
            verify(frameShownOn(bell), "the bell shows its frame")
            keyClick(Qt.Key_Space)
            tryCompare(bell.dropDown, "showing", true)
            keyClick(Qt.Key_Tab)
            compare(focused(), link)
            keyClick(Qt.Key_Space)
            waitForPage("qrc:///qml/PageNotifications.qml")
            tryCompare(bell.dropDown, "showing", false)
        }
    }
}
