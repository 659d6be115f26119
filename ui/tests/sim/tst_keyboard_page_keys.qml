// scenario: default.json
import QtQuick 2.15
import QtTest 1.2
import Qt.labs.platform 1.1 as Platform
import com.nolva 2.9
import NolvaTest 1.0

// The focus goes with the view, in English and German: on the first array's Maintenance tab
// with 32 weekly jobs, one each half hour from 0:00, Page Up, Page Down, Home, End and the wheel
// leave the focus and its frame on a control in view, so that the keys a user presses next act
// on what the user sees. A user's steps that once deleted a job out of view (Tab to the 1:30
// job's Edit, Page Down twice or End, Return, Down, Return) delete the job of the row in view,
// in the list and in the bridge's db.xml. A control that goes while it has the focus (a deleted
// row, "(Not initialized)" once the initialization runs) hands the focus and its frame to the
// nearest control in view, from which Tab goes on.
Item {
    id: root

    width: 100
    height: 100

    KeyboardFramesCase {
        id: test
        name: "SimKeyboardPageKeys"

        readonly property var locales: ["cs_CZ", "de_DE", "en_US", "es_ES", "fr_FR", "it_IT", "ja_JP", "nl_NL",
                                        "pl_PL", "pt_BR", "ru_RU", "zh_CN", "zh_TW"]
        readonly property int jobCount: 32
        readonly property string initializeUrl: "qrc:///qml/Wizards/ArrayMaintenance/InitializeArraySingleWizard.qml"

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

        function minutesOf(job) {
            return job.settingTime.getHours() * 60 + job.settingTime.getMinutes()
        }

        function timeOfRow(row) {
            return minutesOf(maintenance().scheduleRowData(row))
        }

        function listedTimes() {
            var times = []
            for (var row = 0; row < maintenance().scheduleRowCount; ++row)
                times.push(timeOfRow(row))
            return times
        }

        // The times of day, in minutes, of the jobs that the bridge's db.xml holds: the store of
        // the private copy of the bridge library that the runner loads.
        function storedTimes() {
            var data = Platform.StandardPaths.writableLocation(Platform.StandardPaths.GenericDataLocation)
                    .toString().replace("file://", "")
            var folders = TestFiles.folderNames(data).filter(function(name) { return name.indexOf("bridge-") === 0 })
            compare(folders.length, 1, "one private bridge library in " + data)
            var text = TestFiles.readText(data + "/" + folders[0] + "/db.xml")
            verify(text.length > 0, "db.xml is there")
            var times = []
            var pattern = /<Time>\s*(\d+)\s*<\/Time>/g
            for (var match = pattern.exec(text); match; match = pattern.exec(text)) {
                var hhmm = parseInt(match[1], 10)
                times.push(Math.floor(hhmm / 100) * 60 + hhmm % 100)
            }
            return times.sort(function(a, b) { return a - b })
        }

        // The first array's Maintenance tab listing 32 check jobs weekly on Sundays from Sunday 1
        // January 2040, one each half hour from 0:00, sorted by TIME: row 3 is the 1:30 job.
        function weeklyJobs(locale) {
            chooseLanguage(locale)
            test.maintenanceTab(screen().sidebarItem)
            var tab = maintenance()
            var times = listedTimes()
            for (var i = 0; i < jobCount; ++i) {
                if (times.indexOf(i * 30) < 0) {
                    verify(ScheduleListModel.addSchedule(EnumTypes.VDBGA_CheckOnly, EnumTypes.Schedule_Weekly,
                                                         new Date(2000, 0, 1, Math.floor(i / 2), (i % 2) * 30),
                                                         new Date(2040, 0, 1), 7),
                           "job " + i + ": " + ScheduleListModel.lastAddAnswer())
                }
            }
            tryCompare(tab, "scheduleRowCount", jobCount)
            for (var turn = 0; turn < 2 && (tab.scheduleProxy.sortRoleName !== "startDateTime"
                                            || tab.scheduleProxy.sortOrder !== Qt.AscendingOrder); ++turn)
                tab.scheduleProxy.sortByStartDateTime()
            compare(tab.scheduleProxy.sortOrder, Qt.AscendingOrder)
            compare(timeOfRow(3), 90, "row 3 is the 1:30 job")
            settlePage()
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

        // Whether `item` lies whole in every scrolling view round it and in the window, so that it
        // and its frame show; the reason when it does not.
        function outOfView(item) {
            var views = viewsAbove(item)
            for (var i = 0; i < views.length; ++i) {
                var box = item.mapToItem(views[i], 0, 0, item.width, item.height)
                if (box.y < -0.5 || box.y + box.height > views[i].height + 0.5)
                    return describe(item) + " lies at " + box.y + ".." + (box.y + box.height) + " of a view "
                            + views[i].height + " high (" + describe(views[i]) + ")"
            }
            var inWindow = item.mapToItem(null, 0, 0, item.width, item.height)
            if (inWindow.y < 0 || inWindow.y + inWindow.height > window.height)
                return describe(item) + " lies at " + inWindow.y + " in the window"
            return ""
        }

        // The item with the focus, which is a control of the page in view showing its frame.
        function framedInView(what) {
            Frames.waitFor(window.contentItem)
            var item = focused()
            verify(inside(item, page()), what + ": the focus stays in the page, at " + describe(item))
            var reason = outOfView(item)
            if (reason !== "")
                shoot("Keys-page-out-of-view-" + what.replace(/[^A-Za-z0-9]+/g, "-"))
            verify(reason === "", what + ": the control with the focus is in view: " + reason)
            verify(item.sourceComponent === undefined && item !== page() && item !== page().contentItem,
                   what + ": the focus is on a control, not " + describe(item))
            verify(focusShown(item), what + ": " + describe(item) + " shows its frame")
            return item
        }

        function rowOf(item) {
            var menu = namedAbove(item, "scheduleEditMenu")
            verify(menu, "the focus is on a row's Edit: " + describe(item))
            return menu.parent.row
        }

        function weeklyJobsIn(locale) {
            return function() { test.weeklyJobs(locale) }
        }

        // Delete in the menu of a row in view: the Edit that takes the deleted row's place has
        // the focus and its frame.
        function test_frameStays_data() {
            return [
                { "tag": "Delete a job, en_US", "page": weeklyJobsIn("en_US"), "control": "scheduleEditMenu",
                  "nth": 2, "keys": [Qt.Key_Space, Qt.Key_Down, Qt.Key_Return], "answer": "",
                  "settled": function() { return test.maintenance().scheduleRowCount === test.jobCount - 1 },
                  "back": "scheduleEditMenu" },
                { "tag": "Delete a job, de_DE", "page": weeklyJobsIn("de_DE"), "control": "scheduleEditMenu",
                  "nth": 2, "keys": [Qt.Key_Space, Qt.Key_Down, Qt.Key_Return], "answer": "",
                  "settled": function() { return test.maintenance().scheduleRowCount === test.jobCount - 1 },
                  "back": "scheduleEditMenu" }
            ]
        }

        function test_a_deletesOnlyWhatItShows_data() {
            var rows = []
            var locales = ["en_US", "de_DE"]
            for (var i = 0; i < locales.length; ++i) {
                rows.push({ "tag": "Page Down twice, " + locales[i], "locale": locales[i],
                            "keys": [Qt.Key_PageDown, Qt.Key_PageDown] })
                rows.push({ "tag": "End, " + locales[i], "locale": locales[i], "keys": [Qt.Key_End] })
            }
            return rows
        }

        // Tab to the 1:30 job's Edit, the keys that take the page to its end, Return, Down,
        // Return: the job deleted is the one whose row the frame showed in view, with its menu.
        function test_a_deletesOnlyWhatItShows(data) {
            select("Studio")
            weeklyJobs(data.locale)
            var shotName = data.tag.replace(/[^A-Za-z]+/g, "-")
            window.contentItem.forceActiveFocus()
            var edit = tabTo("scheduleEditMenu", 4)
            compare(timeOfRow(rowOf(edit)), 90, "Tab reaches the 1:30 job's Edit")
            var view = page().flickable
            verify(view.contentHeight > view.height + 4 * maintenance().rowHeight, "the page is longer than the window")
            for (var k = 0; k < data.keys.length; ++k) {
                keyClick(data.keys[k])
                framedInView("key " + k)
            }
            verify(view.atYEnd, "the page shows its end")
            shoot("Keys-page-" + shotName + "-end")
            var framed = focused()
            var row = rowOf(framed)
            var job = maintenance().scheduleRowData(row)
            verify(minutesOf(job) !== 90, "the frame has left the 1:30 job")

            keyClick(Qt.Key_Return)
            var menu = namedAbove(framed, "scheduleEditMenu")
            tryCompare(menu.dropDown, "showing", true)
            tryCompare(menu.dropDown.internalView, "opacity", 1)
            compare(outOfView(menu), "", "the menu opens from the row in view")
            var balloon = menu.dropDown.internalView.mapToItem(null, 0, 0, menu.dropDown.width, menu.dropDown.height)
            verify(balloon.y >= 0 && balloon.y + balloon.height <= window.height,
                   "the menu lies in the window: " + balloon.y + ".." + (balloon.y + balloon.height))
            shoot("Keys-page-" + shotName + "-menu")
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            tryCompare(maintenance(), "scheduleRowCount", jobCount - 1)
            var listed = listedTimes()
            verify(listed.indexOf(minutesOf(job)) < 0, "the job of the row in view is deleted")
            verify(listed.indexOf(90) >= 0, "the 1:30 job is still listed")
            var stored = storedTimes()
            compare(stored.length, jobCount - 1, "db.xml holds the others")
            verify(stored.indexOf(minutesOf(job)) < 0 && stored.indexOf(90) >= 0,
                   "db.xml holds the 1:30 job and not the deleted one: " + JSON.stringify(stored))

            // The deleted row's Edit had the focus: the nearest Edit in view has it, with its
            // frame, and Tab goes on from there.
            var next = framedInView("after Delete")
            var nextRow = rowOf(next)
            verify(Math.abs(nextRow - row) <= 1, "the Edit nearest to the deleted row's: row " + nextRow)
            shoot("Keys-page-" + shotName + "-deleted")
            keyClick(Qt.Key_Tab)
            if (nextRow < maintenance().scheduleRowCount - 1) {
                compare(rowOf(framedInView("Tab after Delete")), nextRow + 1, "Tab goes on to the next row's Edit")
            } else {
                verify(!inside(focused(), page()), "Tab goes on from the last row out of the page, not to "
                       + describe(focused()))
            }
        }

        function test_b_focusGoesWithTheView_data() {
            return [{ "tag": "en_US" }, { "tag": "de_DE" }]
        }

        // From the 1:30 job's Edit: End, Page Up, Page Down, Home and a turn of the wheel each
        // leave the focus on a control in view, with its frame.
        function test_b_focusGoesWithTheView(data) {
            select("Studio")
            weeklyJobs(data.tag)
            window.contentItem.forceActiveFocus()
            tabTo("scheduleEditMenu", 4)
            var view = page().flickable

            keyClick(Qt.Key_End)
            verify(view.atYEnd, "End shows the end of the page")
            compare(rowOf(framedInView("End")), jobCount - 1, "End goes to the last row's Edit")
            shoot("Keys-page-focus-end-" + data.tag)

            keyClick(Qt.Key_PageUp)
            var up = framedInView("Page Up")
            verify(!view.atYEnd, "Page Up scrolls back")
            verify(rowOf(up) < jobCount - 1, "Page Up goes to a row above: " + rowOf(up))

            keyClick(Qt.Key_Home)
            compare(view.contentY, view.originY, "Home shows the top of the page")
            var first = framedInView("Home")
            verify(!namedAbove(first, "scheduleEditMenu"), "Home leaves the list: " + describe(first))
            shoot("Keys-page-focus-home-" + data.tag)

            keyClick(Qt.Key_PageDown)
            var down = framedInView("Page Down")
            verify(view.contentY > view.originY + view.height / 2, "Page Down scrolls by a page: " + view.contentY)
            verify(down.mapToItem(page().contentItem, 0, 0).y > first.mapToItem(page().contentItem, 0, 0).y,
                   "Page Down goes to a control further down")

            // The scroll bar (or a wheel) leaves the framed control below the view. The page is
            // moved by a view's height at once: how far a wheel's turn flicks it depends on how
            // fast the events come, which is Qt's, not the page's.
            keyClick(Qt.Key_End)
            var last = framedInView("End again")
            view.contentY = Math.max(view.originY, view.contentY - view.height)
            verify(view.contentY < view.contentHeight - view.height - 100, "the page moves up: " + view.contentY)
            tryVerify(function() { return focused() !== last }, 5000, "the focus leaves the row out of view")
            framedInView("scroll bar")
            shoot("Keys-page-focus-wheel-" + data.tag)
        }

        function test_c_hiddenLinkHandsOn_data() {
            return [{ "tag": "en_US" }, { "tag": "de_DE" }]
        }

        // "(Not initialized)" on the Disks tab, by Return, and Initialize by Return: the link goes
        // as the initialization starts, and the nearest control in view has the focus and its
        // frame.
        function test_c_hiddenLinkHandsOn(data) {
            select("Studio")
            chooseLanguage(data.tag)
            test.disksTab(screen().sidebarItem)
            // "Projects" reads as not initialized while no task runs on it.
            NolvaSim.tick(100)
            verify(NolvaSim.patchField(0, "LdInfo", 0, 2, EnumTypes.VDStatus_FunctionalButNotInitialized))
            settlePage()
            verify(NolvaSim.waitUntil(function() {
                PackageVDListModel.extendCurrentItem()
                var link = findChild(page(), "notInitializedLink")
                return link && link.visible
            }, 20000), "the array reads as not initialized")
            window.contentItem.forceActiveFocus()
            var link = tabTo("notInitializedLink")
            verify(focusShown(link), "the link shows its frame")
            keyClick(Qt.Key_Return)
            var wizard = dialogIn(window.wizardLoader, initializeUrl)
            for (var i = 0; i < 4 && focused().objectName !== "wizardLeftButton"; ++i)
                keyClick(Qt.Key_Tab)
            compare(focused().objectName, "wizardLeftButton", "Tab reaches Initialize")
            keyClick(Qt.Key_Return)
            tryCompare(window.wizardLoader, "status", Loader.Null)
            tryVerify(function() { return !link.visible }, 20000, "the link goes as the initialization runs")
            var back = framedInView("after Initialize")
            verify(back !== link, "the hidden link has the focus no more")
            shoot("Keys-page-initialized-" + data.tag)
            keyClick(Qt.Key_Tab)
            var after = framedInView("Tab after Initialize")
            verify(!namedAbove(after, "arrayNameField") && !namedAbove(after, "arrayTabs")
                   || inside(after, findChild(page(), "arrayTabs").getTab(0).item),
                   "Tab goes on from the control near the link, not from the top: " + describe(after))
            verify(NolvaSim.patchField(0, "LdInfo", 0, 2, EnumTypes.VDStatus_FunctionalAndInitialized))

        }
    }
}
