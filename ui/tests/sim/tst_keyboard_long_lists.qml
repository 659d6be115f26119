// scenario: default.json
import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0

// Lists longer than the window, by keys alone, in English and German: the first array's
// Maintenance tab with 32 scheduled jobs and the Notifications page. Tab and Shift+Tab keep the
// control with the focus in view, Up and Down go from row to row, Page Up, Page Down, Home and
// End scroll the page, and after Save in "Edit schedule" the edited job's Edit has the focus and
// its frame in view.
Item {
    id: root

    width: 100
    height: 100

    KeyboardFramesCase {
        id: test
        name: "SimKeyboardLongLists"

        readonly property string scheduleWizardUrl: "qrc:///qml/Wizards/Schedule/ScheduleWizard.qml"
        readonly property var locales: ["cs_CZ", "de_DE", "en_US", "es_ES", "fr_FR", "it_IT", "ja_JP", "nl_NL",
                                        "pl_PL", "pt_BR", "ru_RU", "zh_CN", "zh_TW"]
        readonly property int jobCount: 32

        // The screen is built anew in the language.
        function chooseLanguage(locale) {
            if (LanguageListModel.currentIndex !== locales.indexOf(locale)) {
                LanguageListModel.currentIndex = locales.indexOf(locale)
                window.resetScreenIndex()
                tryVerify(function() { return screen() && screen().pageLoader.status === Loader.Ready }, 10000)
            }
            compare(Qt.locale().name, locale)
        }

        function maintenance() {
            return findChild(page(), "arrayTabs").getTab(1).item
        }

        // The first array's Maintenance tab listing 32 jobs run once on days far ahead, one a
        // day at each hour from 0:00, sorted by TIME.
        function longScheduleList(sidebar) {
            test.maintenanceTab(sidebar)
            var tab = maintenance()
            for (var i = tab.scheduleRowCount; i < jobCount; ++i) {
                verify(ScheduleListModel.addSchedule(EnumTypes.VDBGA_CheckOnly, EnumTypes.Schedule_RunOnce,
                                                     new Date(2000, 0, 1, i % 24, 0), new Date(2040, 0, 1 + i), 0),
                       "job " + i)
            }
            tryCompare(tab, "scheduleRowCount", jobCount)
            for (var turn = 0; turn < 2 && (tab.scheduleProxy.sortRoleName !== "startDateTime"
                                            || tab.scheduleProxy.sortOrder !== Qt.AscendingOrder); ++turn)
                tab.scheduleProxy.sortByStartDateTime()
            compare(tab.scheduleProxy.sortOrder, Qt.AscendingOrder)
            Frames.waitFor(window.contentItem)
        }

        function scheduleListIn(locale) {
            return function() {
                test.chooseLanguage(locale)
                test.longScheduleList(screen().sidebarItem)
            }
        }

        function notificationsIn(locale) {
            return function() {
                test.chooseLanguage(locale)
                test.notificationsPage(screen().sidebarItem)
            }
        }

        // The scrolling views round `item`, innermost first.
        function viewsAbove(item) {
            var views = []
            for (var up = item.parent; up; up = up.parent) {
                if (up.contentY !== undefined && up.contentItem !== undefined && up.flickableDirection !== undefined)
                    views.push(up)
            }
            return views
        }

        // Whether `item` lies whole in every scrolling view round it, so that it and its frame
        // show; the reason when it does not.
        function outOfView(item) {
            var views = viewsAbove(item)
            for (var i = 0; i < views.length; ++i) {
                var box = item.mapToItem(views[i], 0, 0, item.width, item.height)
                if (box.y < -0.5 || box.y + box.height > views[i].height + 0.5)
                    return describe(item) + " lies at " + box.y + ".." + (box.y + box.height) + " of a view "
                            + views[i].height + " high (" + describe(views[i]) + ")"
            }
            return ""
        }

        function pageView() {
            return page().flickable
        }

        function timeOfRow(row) {
            var job = maintenance().scheduleRowData(row)
            return job.settingTime.getHours() * 60 + job.settingTime.getMinutes()
        }

        // Edits the job of the framed row, an early one, so that it moves to the end of the list
        // at `hours`:`minutes`, and saves it by Return.
        function saveEditedJobAt(hours, minutes) {
            return function() {
                var wizard = dialogIn(window.wizardLoader, test.scheduleWizardUrl)
                verify(wizard.editMode)
                wizard.startDateTime = new Date(2000, 0, 1, hours, minutes)
                keyClick(Qt.Key_Return)
                tryCompare(window.wizardLoader, "status", Loader.Null)
                compare(maintenance().scheduleRowCount, test.jobCount)
                compare(timeOfRow(test.jobCount - 1), hours * 60 + minutes, "the edited job is listed last")
            }
        }

        // Whether the item is the Edit menu of the job listed at `hours`:`minutes`, and in view.
        function editedJobMenuAt(hours, minutes) {
            return function(item) {
                var menu = namedAbove(item, "scheduleEditMenu")
                var row = null
                for (var up = menu; up && !row; up = up.parent) {
                    if (up.objectName.indexOf("scheduleRow") === 0 && up.row !== undefined)
                        row = up
                }
                verify(row, "the focus is on a row's Edit: " + describe(item))
                compare(timeOfRow(row.row), hours * 60 + minutes, "the edited job's row")
                var reason = outOfView(menu)
                verify(reason === "", "the edited job's Edit is in view: " + reason)
                return true
            }
        }

        function test_frameStays_data() {
            return [
                { "tag": "Edit schedule in a long list, Save, en_US", "page": scheduleListIn("en_US"),
                  "control": "scheduleEditMenu", "nth": 3, "keys": [Qt.Key_Space, Qt.Key_Return],
                  "answer": saveEditedJobAt(23, 45), "back": editedJobMenuAt(23, 45) },
                { "tag": "Edit schedule in a long list, Save, de_DE", "page": scheduleListIn("de_DE"),
                  "control": "scheduleEditMenu", "nth": 3, "keys": [Qt.Key_Space, Qt.Key_Return],
                  "answer": saveEditedJobAt(23, 50), "back": editedJobMenuAt(23, 50) }
            ]
        }

        // Tab goes through the whole page and round, then Shift+Tab back: every control of the
        // page that gets the focus lies in view. rowControl: the objectName of the control that
        // each row offers Tab, of which at least `rows` are reached.
        function test_tabKeepsTheFocusInView_data() {
            return [
                { "tag": "schedule list, en_US", "page": scheduleListIn("en_US"), "rowControl": "scheduleEditMenu",
                  "rows": jobCount },
                { "tag": "schedule list, de_DE", "page": scheduleListIn("de_DE"), "rowControl": "scheduleEditMenu",
                  "rows": jobCount },
                { "tag": "notifications, en_US", "page": notificationsIn("en_US"), "rowControl": "notificationsDelete",
                  "rows": 1 },
                { "tag": "notifications, de_DE", "page": notificationsIn("de_DE"), "rowControl": "notificationsDelete",
                  "rows": 1 }
            ]
        }

        function test_tabKeepsTheFocusInView(data) {
            select("Studio")
            data.page(screen().sidebarItem)
            settlePage()
            window.contentItem.forceActiveFocus()
            var shown = page()
            var directions = [Qt.Key_Tab, Qt.Key_Backtab]
            for (var d = 0; d < directions.length; ++d) {
                var rows = []
                var inPage = 0
                var left = false
                for (var i = 0; i < 400 && !left; ++i) {
                    keyClick(directions[d])
                    var item = focused()
                    if (!inside(item, shown)) {
                        left = inPage > 0
                        continue
                    }
                    ++inPage
                    Frames.waitFor(window.contentItem)
                    var reason = outOfView(item)
                    if (reason !== "")
                        shoot("Keys-long-out-of-view-" + data.tag.replace(/[^A-Za-z]+/g, "-"))
                    verify(reason === "", "step " + i + ": " + reason)
                    var row = namedAbove(item, data.rowControl)
                    if (row && rows.indexOf(row) < 0)
                        rows.push(row)
                    if (rows.length === 12 && d === 0)
                        shoot("Keys-long-row-12-" + data.tag.replace(/[^A-Za-z]+/g, "-"))
                }
                verify(left, "Tab goes through the page and on")
                verify(rows.length >= data.rows, "rows reached: " + rows.length)
            }
        }

        // On a row's Edit: Down and Up go to the next and the previous row's Edit with its frame,
        // in view, and open no menu; Page Down, Page Up, End and Home scroll the page, Space still
        // opens the menu.
        function test_keysMoveThroughTheList_data() {
            return [{ "tag": "en_US" }, { "tag": "de_DE" }]
        }

        function test_keysMoveThroughTheList(data) {
            select("Studio")
            scheduleListIn(data.tag)(screen().sidebarItem)
            settlePage()
            window.contentItem.forceActiveFocus()
            var edit = tabTo("scheduleEditMenu")
            var tab = maintenance()
            var view = pageView()
            verify(view.contentHeight > view.height + 2 * tab.rowHeight, "the page is longer than the window")
            var rowOf = function(item) { return namedAbove(item, "scheduleEditMenu").parent.row }
            compare(rowOf(edit), 0)
            for (var row = 1; row < jobCount; ++row) {
                keyClick(Qt.Key_Down)
                verify(!edit.dropDown.showing, "Down opens no menu")
                edit = focused()
                verify(namedAbove(edit, "scheduleEditMenu"), "Down goes to an Edit, not " + describe(edit))
                compare(rowOf(edit), row, "Down goes to the next row's Edit")
                Frames.waitFor(window.contentItem)
                verify(focusShown(edit), "with its frame")
                compare(outOfView(edit), "")
            }
            keyClick(Qt.Key_Down)
            compare(rowOf(focused()), jobCount - 1, "the last row keeps the focus")
            compare(outOfView(focused()), "")
            verify(view.contentY > view.originY + view.height, "the page has scrolled down: " + view.contentY)
            shoot("Keys-long-last-row-" + data.tag)
            keyClick(Qt.Key_Up)
            compare(rowOf(focused()), jobCount - 2, "Up goes to the row above")

            keyClick(Qt.Key_Home)
            compare(view.contentY, view.originY, "Home shows the top of the page")
            keyClick(Qt.Key_PageDown)
            verify(view.contentY > view.originY + view.height / 2, "Page Down scrolls by a page: " + view.contentY)
            var down = view.contentY
            keyClick(Qt.Key_PageDown)
            verify(view.contentY > down, "and on: " + view.contentY)
            var further = view.contentY
            keyClick(Qt.Key_PageUp)
            compare(view.contentY, further - view.height, "Page Up scrolls back by a page")
            keyClick(Qt.Key_End)
            verify(view.atYEnd, "End shows the end of the page")
            shoot("Keys-long-end-" + data.tag)
            var menu = namedAbove(focused(), "scheduleEditMenu")
            keyClick(Qt.Key_Space)
            tryCompare(menu.dropDown, "showing", true)
            keyClick(Qt.Key_Escape)
            tryCompare(menu.dropDown, "showing", false)
        }
    }
}
