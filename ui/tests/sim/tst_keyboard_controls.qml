// scenario: default.json
import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0

// Controls of the program's root window by keys alone, in several languages: the Notifications
// filter's entries hide and show the events of their class by Space and by Return, each framed
// whole while marked; every drop-down opens by Return and by Space alike; the array name shows
// its focus frame, also after End and Home; Device settings keeps its layout while a change is
// sent and after.
Item {
    id: root

    width: 100
    height: 100

    KeyboardFramesCase {
        id: test
        name: "SimKeyboardControls"

        readonly property var locales: ["cs_CZ", "de_DE", "en_US", "es_ES", "fr_FR", "it_IT", "ja_JP", "nl_NL",
                                        "pl_PL", "pt_BR", "ru_RU", "zh_CN", "zh_TW"]
        property bool eventsPushed: false

        // The screen is built anew in the language.
        function chooseLanguage(locale) {
            if (LanguageListModel.currentIndex !== locales.indexOf(locale)) {
                LanguageListModel.currentIndex = locales.indexOf(locale)
                window.resetScreenIndex()
                tryVerify(function() { return screen() && screen().pageLoader.status === Loader.Ready }, 10000)
            }
            compare(Qt.locale().name, locale)
        }

        function cleanupTestCase() {
            chooseLanguage("en_US")
        }

        // The severity class of an event's severity, as the filter's entries name them.
        function classOf(severity) {
            if (severity <= EnumTypes.EvtSeverity_Info)
                return 0
            return severity === EnumTypes.EvtSeverity_Warning ? 1 : 2
        }

        // How many rows of each class the Notifications list shows: [info, warning, error].
        function shownClasses() {
            var list = page().listView
            list.forceLayout()
            var counts = [0, 0, 0]
            for (var i = 0; i < list.count; ++i) {
                var row = list.itemAtIndex(i)
                verify(row, "row " + i)
                var icon = null
                var look = function(node) {
                    if (node.severityType !== undefined)
                        icon = node
                    for (var k = 0; k < node.children.length && !icon; ++k)
                        look(node.children[k])
                }
                look(row)
                verify(icon, "row " + i + " shows its severity")
                counts[classOf(icon.severityType)] += 1
            }
            return counts
        }

        // The text item under `item` that shows `text`.
        function textShowing(item, text) {
            if (item.text === text && item.paintedWidth !== undefined && item.font !== undefined)
                return item
            for (var i = 0; i < item.children.length; ++i) {
                var found = textShowing(item.children[i], text)
                if (found)
                    return found
            }
            return null
        }

        function test_a_filterByKeys_data() {
            return [{ "tag": "en_US" }, { "tag": "de_DE" }, { "tag": "ja_JP" }, { "tag": "ru_RU" }]
        }

        // Tab to the filter, Space opens it with its first entry marked; Down marks the next.
        // Each entry is framed round its whole text; Space hides the events of its class and
        // Return shows them again, the list open and the entry marked all along.
        function test_a_filterByKeys(data) {
            select("Studio")
            chooseLanguage(data.tag)
            if (!eventsPushed) {
                // A warning and an error beside Studio's informational events.
                var now = Math.floor(Date.now() / 1000)
                verify(NolvaSim.pushEvent(0, { "class": 2, "code": 16, "device": 1, "severity": 3,
                                               "timeStamp": now - 120 }) > 0)
                verify(NolvaSim.pushEvent(0, { "class": 2, "code": 16, "device": 1, "severity": 6,
                                               "timeStamp": now - 60 }) > 0)
                eventsPushed = true
            }
            test.notificationsPage(screen().sidebarItem)
            waitForPage("qrc:///qml/PageNotifications.qml")
            verify(NolvaSim.waitUntil(function() {
                NotificationReceiver.fetchAllEvents()
                var counts = shownClasses()
                return counts[0] > 0 && counts[1] > 0 && counts[2] > 0
            }, 20000), "events of every class are listed: " + JSON.stringify(shownClasses()))
            var all = shownClasses()
            verify(all[0] + all[1] + all[2] <= page().listView.height / page().rowHeight, "every row on one page")
            var proxy = page().eventsModel
            var flags = ["infoSeverityFilter", "warningSeverityFilter", "criticalSeverityFilter"]
            for (var f = 0; f < flags.length; ++f)
                verify(proxy[flags[f]], flags[f] + " shows its class")

            window.contentItem.forceActiveFocus()
            var filter = namedAbove(tabTo("notificationsFilter"), "notificationsFilter")
            verify(focusShown(filter), "the filter shows its frame")
            keyClick(Qt.Key_Space)
            tryCompare(filter, "showing", true)
            tryCompare(filter.dropDown.internalView, "opacity", 1)
            var names = ["notificationsFilterInfo", "notificationsFilterWarning", "notificationsFilterCritical"]
            for (var i = 0; i < names.length; ++i) {
                if (i > 0)
                    keyClick(Qt.Key_Down)
                compare(filter.keyIndex, i, "entry " + i + " is marked")
                var entry = filter.entryAt(i)
                compare(entry.objectName, names[i])
                var mark = findChild(entry.parent, "dropDownEntryMark")
                verify(mark && mark.visible, names[i] + ": the mark shows")
                var label = textShowing(entry, entry.text)
                verify(label, names[i] + ": its text " + entry.text)
                Frames.waitFor(window.contentItem)
                var text = label.mapToItem(null, 0, (label.height - label.paintedHeight) / 2,
                                           label.paintedWidth, label.paintedHeight)
                var inner = mark.mapToItem(null, mark.border.width, mark.border.width,
                                           mark.width - 2 * mark.border.width, mark.height - 2 * mark.border.width)
                verify(inner.x <= text.x && inner.y <= text.y && inner.x + inner.width >= text.x + text.width
                       && inner.y + inner.height >= text.y + text.height,
                       names[i] + ": the frame " + JSON.stringify(inner) + " lies round the whole text "
                       + JSON.stringify(text) + " of \"" + entry.text + "\"")
                var balloon = filter.dropDown.internalView
                var room = balloon.mapToItem(null, 0, 0, balloon.width, balloon.height)
                verify(room.x < inner.x - 1 && room.x + room.width > inner.x + inner.width + 1,
                       names[i] + ": the frame lies in the balloon " + JSON.stringify(room))
                shoot("Keys-filter-" + data.tag + "-" + i)

                keyClick(Qt.Key_Space)
                verify(!proxy[flags[i]], names[i] + ": Space unticks it")
                verify(!entry.checked, names[i] + ": the box shows it")
                var hidden = shownClasses()
                compare(hidden[i], 0, names[i] + ": its events are hidden: " + JSON.stringify(hidden))
                for (var other = 0; other < 3; ++other) {
                    if (other !== i)
                        compare(hidden[other], all[other], names[i] + ": the others stay")
                }
                verify(filter.showing, "the filter stays open")
                compare(filter.keyIndex, i, "and its entry marked")
                keyClick(Qt.Key_Return)
                verify(proxy[flags[i]], names[i] + ": Return ticks it again")
                verify(entry.checked, names[i] + ": the box shows it again")
                compare(shownClasses(), all, names[i] + ": its events are listed again")
                verify(filter.showing, "the filter stays open")
            }
            keyClick(Qt.Key_Escape)
            tryCompare(filter, "showing", false)
            compare(focused(), filter, "Escape gives the focus back to the filter")
            verify(focusShown(filter), "with its frame")
        }

        // Whether the drop-down of `control` is open.
        function listOpen(control) {
            return control.showing !== undefined ? control.showing : control.menu.showing
        }

        // The first array's Maintenance tab with a job listed, whose row has an Edit menu.
        function scheduleWithAJob(sidebar) {
            test.maintenanceTab(sidebar)
            var tab = findChild(page(), "arrayTabs").getTab(1).item
            if (tab.scheduleRowCount === 0) {
                verify(ScheduleListModel.addSchedule(EnumTypes.VDBGA_CheckOnly, EnumTypes.Schedule_Weekly,
                                                     new Date(2000, 0, 1, 9, 0), new Date(2040, 0, 1), 7),
                       ScheduleListModel.lastAddAnswer())
            }
            tryVerify(function() { return tab.scheduleRowCount > 0 }, 10000, "a job is listed")
        }

        function test_b_dropDownsOpenByReturnAndSpace_data() {
            var rows = []
            var locales = ["en_US", "de_DE"]
            var controls = [
                { "what": "Language", "page": test.appSettingsPage, "control": "languageComboBox" },
                { "what": "Filter", "page": test.notificationsPage, "control": "notificationsFilter" },
                { "what": "Array menu", "page": test.overviewPage, "control": "arrayActionMenu" },
                { "what": "Device menu", "page": test.overviewPage, "control": "deviceMenu" },
                { "what": "Edit menu", "page": scheduleWithAJob, "control": "scheduleEditMenu" }
            ]
            for (var l = 0; l < locales.length; ++l) {
                for (var c = 0; c < controls.length; ++c) {
                    rows.push({ "tag": controls[c].what + ", " + locales[l], "locale": locales[l],
                                "page": controls[c].page, "control": controls[c].control })
                }
            }
            return rows
        }

        // Return and Space on the framed drop-down each open its list; Escape closes it and the
        // drop-down has the focus and its frame again.
        function test_b_dropDownsOpenByReturnAndSpace(data) {
            select("Studio")
            chooseLanguage(data.locale)
            data.page(screen().sidebarItem)
            tryVerify(function() { return screen().pageLoader.status === Loader.Ready }, 10000)
            settlePage()
            window.contentItem.forceActiveFocus()
            var item = tabTo(data.control)
            var control = namedAbove(item, data.control)
            verify(focusShown(item), data.tag + ": Tab shows the frame")
            var keys = [{ "key": Qt.Key_Return, "name": "Return" }, { "key": Qt.Key_Space, "name": "Space" }]
            for (var k = 0; k < keys.length; ++k) {
                keyClick(keys[k].key)
                tryVerify(function() { return listOpen(control) }, 5000, data.tag + ": " + keys[k].name + " opens it")
                if (k === 0)
                    shoot("Keys-dropdown-" + data.tag.replace(/[^A-Za-z]+/g, "-"))
                keyClick(Qt.Key_Escape)
                tryVerify(function() { return !listOpen(control) }, 5000, data.tag + ": Escape closes it")
                compare(focused(), item, data.tag + ": the focus is back")
                verify(focusShown(item), data.tag + ": with its frame")
            }
        }

        function test_c_arrayNameShowsItsFrame_data() {
            return [{ "tag": "en_US" }, { "tag": "de_DE" }]
        }

        // The array name at the top of an array page, reached by Tab, shows its frame, and goes on
        // showing it after End and Home, which move in its text.
        function test_c_arrayNameShowsItsFrame(data) {
            select("Studio")
            chooseLanguage(data.tag)
            test.disksTab(screen().sidebarItem)
            settlePage()
            window.contentItem.forceActiveFocus()
            var field = tabTo("arrayNameField")
            verify(focusShown(field), "Tab shows the frame round the array name")
            shoot("Keys-array-name-" + data.tag)
            var keys = [Qt.Key_End, Qt.Key_Home, Qt.Key_End]
            for (var k = 0; k < keys.length; ++k) {
                keyClick(keys[k])
                compare(focused(), field, "key " + k + ": the name keeps the focus")
                verify(focusShown(field), "key " + k + ": and shows its frame")
            }
            shoot("Keys-array-name-end-" + data.tag)
        }

        // The places of the page's controls in the window, by objectName.
        function places() {
            var found = {}
            var look = function(node) {
                if (node.objectName !== "" && node.objectName.indexOf("settingsWait_") !== 0 && node.visible
                        && node.objectName !== "focusFrame") {
                    var at = node.mapToItem(null, 0, 0)
                    found[node.objectName] = Math.round(at.x) + "," + Math.round(at.y)
                }
                for (var i = 0; i < node.children.length; ++i)
                    look(node.children[i])
            }
            look(page().contentItem)
            return found
        }

        function test_d_settingsKeepTheirLayout_data() {
            return [{ "tag": "en_US" }, { "tag": "de_DE" }]
        }

        // While a change is sent, with "Please wait..." beside the control that started it (each
        // in turn), and once a change moved by keys has been sent, every control of Device
        // settings stands where it stood.
        function test_d_settingsKeepTheirLayout(data) {
            select("Studio")
            chooseLanguage(data.tag)
            test.settingsPage(screen().sidebarItem)
            settlePage()
            Frames.waitFor(window.contentItem)
            var before = JSON.stringify(places())
            verify(places()["settingsSlider_sync"] !== undefined, "the sliders show")
            shoot("Keys-settings-before-" + data.tag)
            var origins = ["alias", "defaults", "init", "sync", "rebuild", "migrate", "diskCheck", "smart",
                           "autoRebuild", "alarm", "saveRestore"]
            for (var i = 0; i < origins.length; ++i) {
                page().lock(origins[i])
                var wait = findChild(page(), "settingsWait_" + origins[i])
                verify(wait && wait.item && wait.item.visible, origins[i] + ": Please wait... shows")
                Frames.waitFor(window.contentItem)
                compare(JSON.stringify(places()), before, origins[i] + ": the layout while the change is sent")
                if (origins[i] === "sync")
                    shoot("Keys-settings-sending-" + data.tag)
                page().unlock()
            }
            Frames.waitFor(window.contentItem)
            compare(JSON.stringify(places()), before, "the layout once unlocked")

            window.contentItem.forceActiveFocus()
            var slider = tabTo("settingsSlider_sync")
            keyClick(Qt.Key_Left)
            verify(page().locked, "the change is being sent")
            settlePage()
            Frames.waitFor(window.contentItem)
            compare(JSON.stringify(places()), before, "the layout once the change was sent")
            compare(focused(), slider, "the slider has the focus back")
            verify(focusShown(slider), "with its frame")
            shoot("Keys-settings-sent-" + data.tag)
            keyClick(Qt.Key_Right)
            settlePage()
        }

        // Whether `item` and its frame lie whole in the page's view.
        function inPageView(item) {
            var view = page().flickable
            var box = item.mapToItem(view, 0, 0, item.width, item.height)
            return box.y >= 5 - 0.5 && box.y + box.height <= view.height - 5 + 0.5
        }

        // Run, framed at the foot of the view, is disabled as its check starts; the nearest
        // control below it, the schedule list's JOB NAME, lies out of view: the focus and its
        // frame go to the nearest control in view, and the view stays where it was.
        function test_e_disabledControlHandsOnInView() {
            select("Studio")
            chooseLanguage("en_US")
            var height = window.height
            window.height = window.minimumHeight
            tryCompare(window.contentItem, "height", window.minimumHeight)
            test.maintenanceTab(screen().sidebarItem)
            settlePage()
            window.contentItem.forceActiveFocus()
            tabTo("radio_checkAndFix")
            keyClick(Qt.Key_Space)
            var run = tabTo("runButton")
            verify(run.enabled, "Run takes the check")
            var view = page().flickable
            var box = run.mapToItem(view.contentItem, 0, 0, run.width, run.height)
            view.contentY = Math.max(view.originY, box.y + box.height + 5 - view.height)
            Frames.waitFor(window.contentItem)
            compare(focused(), run, "Run keeps the focus at the foot of the view")
            var header = findChild(page(), "scheduleHeader_vdBGAType")
            verify(!inPageView(header), "JOB NAME lies below the view")
            var y = view.contentY
            shoot("Keys-run-before")
            keyClick(Qt.Key_Return)
            tryVerify(function() { return !run.enabled }, 20000, "the check starts")
            // The control that Tab reaches for the item with the focus.
            var controlOf = function(item) {
                for (var up = item; up; up = up.parent) {
                    if (up.activeFocusOnTab === true)
                        return up
                }
                return null
            }
            tryVerify(function() {
                var control = controlOf(focused())
                return control !== null && control !== run && inside(control, page())
            }, 5000, "the focus goes on to a control of the page: " + describe(focused()))
            var next = controlOf(focused())
            verify(inPageView(next), describe(next) + " lies in view")
            verify(focusShown(focused()), describe(next) + " shows its frame")
            compare(view.contentY, y, "the view stays")
            shoot("Keys-run-started")
            window.height = height
            tryCompare(window.contentItem, "height", height)
        }

        // Return on the Language drop-down opens its list, Escape closes it, and the drop-down
        // has the focus and its frame again.
        function test_frameStays_data() {
            return [
                { "tag": "Language by Return", "page": test.appSettingsPage, "control": "languageComboBox",
                  "keys": [Qt.Key_Return, Qt.Key_Escape], "answer": "" }
            ]
        }
    }
}
