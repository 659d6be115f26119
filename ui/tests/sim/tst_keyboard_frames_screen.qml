// scenario: default.json
import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0

// The other pages and the header of the program's root window by keys alone: every control that
// Space, Return or an arrow works, reached by Tab with its focus frame, has the focus and its
// frame again once what the key brought has passed (a dialog in a slot of the window, a file
// dialog, a page left), or hands them to the control that takes its place. In the bell's open
// list the list itself shows its frame and scrolls by keys. The only pointer event is the click
// that shows a list opened so without a frame.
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
                  "control": "sidebarManagementItem0", "keys": [Qt.Key_Space], "answer": "" },
                { "tag": "Edit schedule, Save", "page": test.scheduleList, "control": "scheduleEditMenu",
                  "nth": 2, "keys": [Qt.Key_Space, Qt.Key_Return], "answer": test.saveEditedJob,
                  "back": test.editedJobMenu },
                // The screen is built anew for the new enclosure: its first control has the keyboard.
                { "tag": "New device OK, alarm closed by Escape", "page": test.overviewPage,
                  "control": "arrayActionMenu", "keys": [], "answer": test.newDeviceWithAlarm,
                  "back": "deviceMenu" },
                // The check starts: Run and the options become disabled. Last: the check runs on.
                { "tag": "Run", "page": test.maintenanceTab, "control": "radio_checkAndFix",
                  "keys": [Qt.Key_Space, Qt.Key_Tab, Qt.Key_Return], "answer": "",
                  "settled": function() { return !findChild(test.maintenance(), "radio_checkAndFix").enabled },
                  "back": "scheduleHeader_vdBGAType" }
            ]
        }

        readonly property string scheduleWizardUrl: "qrc:///qml/Wizards/Schedule/ScheduleWizard.qml"
        readonly property string newDeviceUrl: "qrc:///qml/Wizards/NewDeviceDetected/NewDeviceDetected.qml"
        readonly property string alarmUrl: "qrc:///qml/Wizards/AlarmMute/AlarmMute.qml"

        function maintenance() {
            return findChild(page(), "arrayTabs").getTab(1).item
        }

        // The first array's Maintenance tab listing three jobs, which every sortable column but
        // TARGET (their one array) orders apart, sorted by TIME: a check and fix daily at 3:00, a
        // check weekly at 9:00 and a check monthly at 15:00.
        function scheduleList(sidebar) {
            test.maintenanceTab(sidebar)
            var tab = maintenance()
            if (tab.scheduleRowCount === 0) {
                var jobs = [[EnumTypes.VDBGA_CheckAndFix, EnumTypes.Schedule_Daily, 3, 0],
                            [EnumTypes.VDBGA_CheckOnly, EnumTypes.Schedule_Weekly, 9, 2],
                            [EnumTypes.VDBGA_CheckOnly, EnumTypes.Schedule_Monthly, 15, 1]]
                for (var i = 0; i < jobs.length; ++i) {
                    verify(ScheduleListModel.addSchedule(jobs[i][0], jobs[i][1], new Date(2000, 0, 1, jobs[i][2], 0),
                                                         new Date(), jobs[i][3]), "job " + i)
                }
            }
            tryCompare(tab, "scheduleRowCount", 3)
            for (var turn = 0; turn < 2 && (tab.scheduleProxy.sortRoleName !== "startDateTime"
                                            || tab.scheduleProxy.sortOrder !== Qt.AscendingOrder); ++turn)
                tab.scheduleProxy.sortByStartDateTime()
            compare(tab.scheduleProxy.sortRoleName, "startDateTime")
            compare(tab.scheduleProxy.sortOrder, Qt.AscendingOrder)
            Frames.waitFor(window.contentItem)
        }

        // The sort key of a row of the schedule list for the column of `role`: the time of day
        // in minutes for TIME.
        function jobKey(row, role) {
            var job = maintenance().scheduleRowData(row)
            if (role === "startDateTime")
                return job.settingTime.getHours() * 60 + job.settingTime.getMinutes()
            // A job kind or a repeat kind comes as a number or as its enumerator's name.
            var value = job[role]
            return typeof value === "string" && EnumTypes[value] !== undefined ? EnumTypes[value] : value
        }

        // The job edited in "Edit schedule" moves from the middle of the list to its end.
        function saveEditedJob() {
            var wizard = dialogIn(window.wizardLoader, scheduleWizardUrl)
            compare(wizard.title, "Edit schedule")
            compare(wizard.startDateTime.getHours(), 9)
            wizard.startDateTime = new Date(2000, 0, 1, 23, 45)
            keyClick(Qt.Key_Return)
            tryCompare(window.wizardLoader, "status", Loader.Null)
            var tab = maintenance()
            compare(tab.scheduleRowCount, 3)
            compare(jobKey(2, "startDateTime"), 23 * 60 + 45, "the edited job is listed last")
        }

        // Whether the item is the Edit menu of the edited job's row.
        function editedJobMenu(item) {
            var menu = namedAbove(item, "scheduleEditMenu")
            for (var up = menu; up; up = up.parent) {
                if (up.objectName.indexOf("scheduleRow") === 0 && up.row !== undefined)
                    return jobKey(up.row, "startDateTime") === 23 * 60 + 45
            }
            return false
        }

        // An enclosure whose alarm sounds arrives; "New device detected" is answered OK by Return,
        // which shows its screen, and the alarm notice that follows is closed by Escape.
        function newDeviceWithAlarm() {
            verify(NolvaSim.plugAdapter({
                "serial": "NV12T24C0087", "alias": "Annex", "subDevice": 3, "maxPd": 12,
                "maxTransferKiB": 32, "link": "thunderbolt", "vendorId": 7770, "subVendorId": 7770,
                "deviceId": 2563, "portCount": 12, "revision": 3, "driverVersion": [2, 9, 0, 14],
                "firmwareVersion": [1, 5, 0, 3], "bootloaderVersion": [1, 1, 0, 0],
                "stripeSizes": [16, 32, 64, 128, 256, 512, 1024], "raidLevels": [0, 1, 17, 5, 6, 16, 80, 96],
                "maxParityDisks": 2, "advancedFeatures2": 2, "oemSupportBits": 0, "nxpVersion": [2, 0, 1, 1],
                "ringing": 1, "config": { "alarm": 1, "autoRebuild": 1, "smartPoll": 1, "diskCheckSpeed": 30,
                                          "copyBack": 1, "syncSpeed": 50, "initSpeed": 80, "rebuildSpeed": 70,
                                          "migrateSpeed": 50 },
                "disks": [], "arrays": []
            }))
            verify(NolvaSim.waitUntil(function() {
                AdapterListModel.fetchAll()
                return String(window.popupLoader.source) === newDeviceUrl
            }, 20000), "the new-device notice shows")
            dialogIn(window.popupLoader, newDeviceUrl)
            keyClick(Qt.Key_Return)
            tryVerify(function() {
                return AdapterListModel.currentItem.subDeviceCurrentName === "Annex"
            }, 10000, "the new enclosure is chosen")
            tryVerify(function() { return String(window.popupLoader.source) === alarmUrl }, 20000,
                      "the alarm notice shows")
            dialogIn(window.popupLoader, alarmUrl)
            keyClick(Qt.Key_Escape)
            tryCompare(window.popupLoader, "status", Loader.Null)
            tryVerify(function() { return screen().pageLoader.status === Loader.Ready }, 10000)
            Frames.waitFor(window.contentItem)
        }

        // The schedule list's column headers by keys, after the options above them.
        function test_columnHeadersSortByKeys() {
            select("Studio")
            scheduleList(screen().sidebarItem)
            window.contentItem.forceActiveFocus()
            sortByKeys("radio_checkAndFix",
                       [{ "name": "scheduleHeader_vdBGAType", "role": "vdBGAType" },
                        { "name": "scheduleHeader_target", "role": "target" },
                        { "name": "scheduleHeader_startDateTime", "role": "startDateTime" },
                        { "name": "scheduleHeader_scheduleType", "role": "scheduleType" }],
                       maintenance().scheduleProxy,
                       function(role) {
                           var keys = []
                           for (var row = 0; row < maintenance().scheduleRowCount; ++row)
                               keys.push(jobKey(row, role))
                           return keys
                       })
        }

        // The bell's open list: Space on the bell gives the list the focus, with its frame round
        // the entries; Up, Down, Page Up, Page Down, Home and End scroll it; Tab goes on to "View
        // all notifications" and Shift+Tab back to the framed list.
        function test_bellListByKeys() {
            screen().sidebarItem.openPageOverview()
            waitForPage("qrc:///qml/PageOverview.qml")
            var bell = findChild(screen(), "notificationBell")
            verify(bell)
            // Ten entries in a window so low that the list shows about half of them.
            for (var e = 0; e < 10; ++e)
                verify(NolvaSim.pushEvent(0, { "class": EnumTypes.EvtClass_HD, "code": 16, "device": 1 }) > 0)
            verify(NolvaSim.waitUntil(function() {
                NotificationReceiver.fetchAllEvents()
                return bell.eventProxy.count >= 10
            }, 10000), "ten events arrive")
            var height = window.height
            window.height = window.minimumHeight
            // The drop-down closes when the window changes its size: the resize the X server
            // applies later must be over before the list opens.
            tryCompare(window.contentItem, "height", window.minimumHeight)
            Frames.waitFor(window.contentItem)
            compare(tabTo("notificationBell"), bell)
            keyClick(Qt.Key_Space)
            tryCompare(bell.dropDown, "showing", true)
            var list = findChild(bell.dropDown, "bellEventList")
            var link = findChild(bell.dropDown, "bellViewAll")
            tryVerify(function() { return list.count > 0 }, 5000, "the list holds events")
            verify(list.contentHeight > list.height + 64, "the list scrolls: " + list.contentHeight
                   + " in " + list.height)
            compare(focused(), bell.dropDown, "the list has the focus")
            tryVerify(function() { return focusShown(bell.dropDown) }, 5000, "with its frame")
            shoot("Keys-frame-bell-list")

            var top = list.contentY
            keyClick(Qt.Key_Down)
            verify(list.contentY > top, "Down scrolls the list: " + list.contentY)
            var down = list.contentY
            keyClick(Qt.Key_Up)
            compare(list.contentY, top, "Up scrolls it back")
            keyClick(Qt.Key_PageDown)
            verify(list.contentY > down, "Page Down scrolls further than Down: " + list.contentY)
            keyClick(Qt.Key_End)
            verify(list.atYEnd, "End shows the last entries")
            shoot("Keys-frame-bell-list-end")
            keyClick(Qt.Key_PageUp)
            verify(!list.atYEnd && list.contentY > top, "Page Up scrolls back a page: " + list.contentY)
            keyClick(Qt.Key_Home)
            compare(list.contentY, top, "Home shows the first entries")
            keyClick(Qt.Key_End)
            compare(focused(), bell.dropDown, "the list keeps the focus")
            verify(focusShown(bell.dropDown), "and its frame")

            keyClick(Qt.Key_Tab)
            compare(focused(), link, "Tab reaches the link")
            tryVerify(function() { return focusShown(link) }, 5000, "with its frame")
            keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
            compare(focused(), bell.dropDown, "Shift+Tab goes back to the list")
            verify(focusShown(bell.dropDown), "which shows its frame")
            verify(list.atYEnd, "where it was scrolled")
            shoot("Keys-frame-bell-list-backtab")
            keyClick(Qt.Key_Escape)
            tryCompare(bell.dropDown, "showing", false)
            compare(focused(), bell, "Escape closes the list")
            verify(focusShown(bell), "the bell shows its frame")

            // Opened by a click, the list shows no frame.
            mouseClick(bell)
            tryCompare(bell.dropDown, "showing", true)
            Frames.waitFor(window.contentItem)
            compare(shownFrames(windowRoot()).length, 0, "no frame after a click")
            keyClick(Qt.Key_Escape)
            tryCompare(bell.dropDown, "showing", false)
            window.height = height
            tryCompare(window.contentItem, "height", height)
            Frames.waitFor(window.contentItem)
        }
    }
}
