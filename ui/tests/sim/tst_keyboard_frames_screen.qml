// scenario: default.json
import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0

// The other pages and the header of the program's root window by keys alone: every control that
// Space, Return or an arrow works, reached by Tab with its focus frame, has the focus and its
// frame again once what the key brought has passed (a dialog in a slot of the window, a file
// dialog, a page left), or hands them to the control that takes its place. No pointer event is
// sent.
Item {
    id: root

    width: 100
    height: 100

    KeyboardFramesCase {
        id: test
        name: "SimKeyboardFramesScreen"

        // device: the enclosure (Studio by default); page: the sidebar's opener of the page;
        // control: the objectName that Tab reaches; keys: what is pressed there; answer: what
        // follows (see answer()); before: the control's checked state wanted before the keys,
        // where it matters; back: the objectName of the control the focus lands on, where not the
        // control itself ("" any control).
        function test_frameStays_data() {
            return [
                { "tag": "Usage data", "page": test.appSettingsPage, "control": "usageSwitch",
                  "keys": [Qt.Key_Space], "answer": "" },
                { "tag": "Usage data back", "page": test.appSettingsPage, "control": "usageSwitch",
                  "keys": [Qt.Key_Space], "answer": "" },
                { "tag": "Licence details", "page": test.appSettingsPage, "control": "licenseDetailsLink",
                  "keys": [Qt.Key_Return], "answer": "popup:Escape" },
                { "tag": "Check now", "page": test.updatesPage, "control": "checkNowButton", "keys": [Qt.Key_Space],
                  "answer": "" },
                { "tag": "Manual update", "page": test.updatesPage, "control": "manualUpdateLink", "keys": [Qt.Key_Return],
                  "answer": "file:cancel" },
                { "tag": "System proxy", "page": test.updatesPage, "control": "systemProxySwitch",
                  "keys": [Qt.Key_Space], "answer": "" },
                { "tag": "System proxy back", "page": test.updatesPage, "control": "systemProxySwitch",
                  "keys": [Qt.Key_Space], "answer": "" },
                { "tag": "Array menu, Info", "page": test.overviewPage, "control": "arrayActionMenu",
                  "keys": [Qt.Key_Space, Qt.Key_Return], "answer": "wizard:Escape" },
                { "tag": "Manage", "page": test.disksTab, "control": "manageButton", "keys": [Qt.Key_Space],
                  "answer": "wizard:Escape" },
                { "tag": "Array details", "page": test.disksTab, "control": "arrayDetailsLink",
                  "keys": [Qt.Key_Return], "answer": "wizard:Escape" },
                { "tag": "Disk info", "page": test.disksTab, "control": "diskInfoLink", "keys": [Qt.Key_Return],
                  "answer": "wizard:Escape" },
                { "tag": "SMART details", "page": test.disksTab, "control": "smartDetailsLink", "keys": [Qt.Key_Space],
                  "answer": "popup:Escape" },
                { "tag": "Maintenance option", "page": test.maintenanceTab, "control": "radio_check",
                  "keys": [Qt.Key_Space], "answer": "" },
                { "tag": "Schedule", "page": test.maintenanceTab, "control": "scheduleLink", "keys": [Qt.Key_Return],
                  "answer": "wizard:Escape" },
                { "tag": "Array in the sidebar", "page": test.overviewPage, "control": "sidebarArrayRow0",
                  "keys": [Qt.Key_Space], "answer": "" },
                { "tag": "Array name on the Overview", "page": test.overviewPage, "control": "arrayName",
                  "keys": [Qt.Key_Space], "answer": "", "back": "" },
                { "tag": "Device settings in the sidebar", "page": test.overviewPage,
                  "control": "sidebarManagementItem0", "keys": [Qt.Key_Space], "answer": "" }
            ]
        }
    }
}
