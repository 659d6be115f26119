// scenario: default.json
import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0

// The Device settings and Notifications pages of the program's root window by keys alone: every
// control there that Space, Return or an arrow works, reached by Tab with its focus frame, has the
// focus and its frame again once what the key brought has passed: the page locked while the
// change is sent, the SMART polling warning, "Restore defaults", the file dialogs of the settings
// backup and of "Download log", a row deleted. No pointer event is sent.
Item {
    id: root

    width: 100
    height: 100

    KeyboardFramesCase {
        id: test
        name: "SimKeyboardFramesSettings"

        // device: the enclosure (Studio by default); page: the sidebar's opener of the page;
        // control: the objectName that Tab reaches; keys: what is pressed there; answer: what
        // follows (see answer()); before: the control's checked state wanted before the keys,
        // where it matters; back: the objectName of the control the focus lands on, where not the
        // control itself ("" any control).
        function test_frameStays_data() {
            return [
                { "tag": "Poll SMART status off", "page": test.settingsPage, "control": "settingsSmartPoll",
                  "before": true, "keys": [Qt.Key_Space], "answer": "" },
                { "tag": "Poll SMART status on, closed by Escape", "page": test.settingsPage,
                  "control": "settingsSmartPoll", "before": false, "keys": [Qt.Key_Space], "answer": "wizard:Escape" },
                { "tag": "Poll SMART status on, Yes by Return", "page": test.settingsPage,
                  "control": "settingsSmartPoll", "before": false, "keys": [Qt.Key_Space], "answer": "wizard:Return" },
                { "tag": "Auto rebuild", "page": test.settingsPage, "control": "settingsAutoRebuild",
                  "keys": [Qt.Key_Space], "answer": "" },
                { "tag": "Auto rebuild back", "page": test.settingsPage, "control": "settingsAutoRebuild",
                  "keys": [Qt.Key_Space], "answer": "" },
                { "tag": "Restore defaults by Return", "page": test.settingsPage,
                  "control": "settingsRestoreDefaults", "keys": [Qt.Key_Return], "answer": "" },
                { "tag": "Restore defaults by Space", "page": test.settingsPage,
                  "control": "settingsRestoreDefaults", "keys": [Qt.Key_Space], "answer": "" },
                { "tag": "Device name by Return", "device": "Edit Bay", "page": test.settingsPage,
                  "control": "settingsAlias", "keys": [Qt.Key_Return], "answer": "" },
                { "tag": "Initialization slider", "page": test.settingsPage, "control": "settingsSlider_init",
                  "keys": [Qt.Key_Left], "answer": "" },
                { "tag": "Device details", "page": test.settingsPage, "control": "pageSubHeaderLink",
                  "keys": [Qt.Key_Return], "answer": "wizard:Escape" },
                { "tag": "Save device settings off", "page": test.settingsPage, "control": "settingsSaveSwitch",
                  "before": true, "keys": [Qt.Key_Space], "answer": "" },
                { "tag": "Save device settings on", "page": test.settingsPage, "control": "settingsSaveSwitch",
                  "before": false, "keys": [Qt.Key_Space], "answer": "" },
                { "tag": "Save to file, cancelled", "page": test.settingsPage, "control": "settingsSaveToFile",
                  "keys": [Qt.Key_Space], "answer": "file:cancel" },
                { "tag": "Save to file, saved", "page": test.settingsPage, "control": "settingsSaveToFile",
                  "keys": [Qt.Key_Return], "answer": "file:save" },
                { "tag": "Restore from file, cancelled", "page": test.settingsPage, "control": "settingsRestore",
                  "keys": [Qt.Key_Space], "answer": "file:cancel" },
                { "tag": "Download log, cancelled", "page": test.notificationsPage, "control": "pageHeaderLeftButton",
                  "keys": [Qt.Key_Space], "answer": "file:cancel" },
                { "tag": "Download log, saved", "page": test.notificationsPage, "control": "pageHeaderLeftButton",
                  "keys": [Qt.Key_Return], "answer": "file:save" },
                { "tag": "Clear All, closed by Escape", "page": test.notificationsPage,
                  "control": "pageHeaderRightButton", "keys": [Qt.Key_Space], "answer": "wizard:Escape" },
                { "tag": "Delete an event", "page": test.notificationsPage, "control": "notificationsDelete",
                  "keys": [Qt.Key_Space], "answer": "", "back": "notificationsDelete" },
                { "tag": "Filter", "page": test.notificationsPage, "control": "notificationsFilter",
                  "keys": [Qt.Key_Space, Qt.Key_Escape], "answer": "" },
                { "tag": "Management group", "page": test.settingsPage, "control": "sidebarManagementGroup",
                  "keys": [Qt.Key_Left, Qt.Key_Right], "answer": "" },
                { "tag": "Device menu", "page": test.settingsPage, "control": "deviceMenu",
                  "keys": [Qt.Key_Space, Qt.Key_Escape], "answer": "" }
            ]
        }

        // The sort key of the list's row for the column of `role`: the category's text, or the
        // minute of the date shown.
        function eventKey(row, role) {
            if (role === "source")
                return findChild(row, "notificationsSource").text
            var parts = findChild(row, "notificationsDate").text.split(" at ")
            var day = Date.fromLocaleDateString(Qt.locale(), parts[0], "d MMMM yyyy")
            var time = Date.fromLocaleTimeString(Qt.locale(), parts[1], Locale.ShortFormat)
            var key = day.getTime() + (time.getHours() * 60 + time.getMinutes()) * 60000
            verify(!isNaN(key), "a date: " + parts.join(" at "))
            return key
        }

        // The event list's column headers by keys, after the Filter menu.
        function test_columnHeadersSortByKeys() {
            select("Studio")
            test.notificationsPage(screen().sidebarItem)
            waitForPage("qrc:///qml/PageNotifications.qml")
            var list = page().listView
            var shown = list.count
            verify(shown > 2 && shown * page().rowHeight <= list.height, "every row on one page: " + shown)
            window.contentItem.forceActiveFocus()
            sortByKeys("notificationsFilter",
                       [{ "name": "notificationsSortCategory", "role": "source",
                          "arrow": "notificationsSortCategoryArrow" },
                        { "name": "notificationsSortDate", "role": "dateTime",
                          "arrow": "notificationsSortDateArrow" }],
                       page().eventsModel,
                       function(role) {
                           list.forceLayout()
                           var keys = []
                           for (var i = 0; i < shown; ++i) {
                               var row = list.itemAtIndex(i)
                               verify(row, "row " + i)
                               keys.push(eventKey(row, role))
                           }
                           return keys
                       })
        }
    }
}
