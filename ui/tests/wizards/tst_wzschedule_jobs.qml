// scenario: wizard-wzmanage-arrays.json
import QtQuick 2.15
import QtTest 1.2
import com.nolva 2.9
import NolvaTest 1.0
import "../qml/harness"
import "../qml/harness/UiLog.js" as UiLog
import "../sim/SimPages.js" as Sim

// The schedule wizard over the bridge's own schedule store: new weekly, monthly and postponed
// jobs, the weekday and date read back, and edits that never lose the job, whether the store has
// room, is full, refuses the new job or has lost the job meanwhile. A refused job leaves the
// wizard open with what the user chose, under a notice that says why.
HarnessRoot {
    id: root

    readonly property string wizardUrl: "qrc:///qml/Wizards/Schedule/ScheduleWizard.qml"
    // Set by a test: adds a job of its own at the list's first change.
    property bool otherWriterArmed: false

    function otherWriterAdds() {
        if (!root.otherWriterArmed)
            return
        root.otherWriterArmed = false
        ScheduleListModel.addSchedule(EnumTypes.VDBGA_CheckAndFix, EnumTypes.Schedule_Daily,
                                      new Date(2000, 0, 1, 3, 15), new Date(), 0)
    }

    ScheduleSortingProxyModel {
        id: scheduleProxy
        adapterSN: AdapterListModel.currentItem ? AdapterListModel.currentItem.serial : ""
        packageVDID: 0
    }

    Connections {
        target: ScheduleListModel
        function onRowsRemoved() { root.otherWriterAdds() }
        function onRowsInserted() { root.otherWriterAdds() }
        function onDataChanged() { root.otherWriterAdds() }
        function onModelReset() { root.otherWriterAdds() }
    }

    TestCase {
        id: test
        name: "WzScheduleJobs"
        when: windowShown

        function initTestCase() {
            verify(TestFiles.makeFolder(TestFiles.outputFolder))
            Sim.start(test, App, NolvaSim, AdapterListModel, PackageVDListModel, PDListModel, 1)
            PackageVDListModel.extendItem(0)
            ScheduleListModel.fetchAll()
            compare(ScheduleListModel.count, 0)
        }

        function cleanup() {
            root.resetHarness()
            if (AdapterListModel.count > 1)
                detachTwin()
            root.otherWriterArmed = false
            NolvaSim.clearFaults()
            chooseLanguage("en_US")
        }

        // The language list's rows follow the catalogues' locale names in sorted order.
        function chooseLanguage(locale) {
            var row = ["cs_CZ", "de_DE", "en_US", "es_ES", "fr_FR", "it_IT", "ja_JP", "nl_NL", "pl_PL",
                       "pt_BR", "ru_RU", "zh_CN", "zh_TW"].indexOf(locale)
            if (LanguageListModel.currentIndex !== row)
                LanguageListModel.currentIndex = row
            compare(Qt.locale().name, locale)
        }

        function open(properties) {
            root.showWizard(root.wizardUrl, properties)
            tryVerify(function() { return root.wizardLoader.item !== null && root.wizardLoader.item.currentPage !== null })
            Frames.waitFor(root)
            return root.wizardLoader.item
        }

        // Rows hand enumerations over by name.
        function value(v) {
            return typeof v === "number" ? v : EnumTypes[String(v)]
        }

        // Saves the window's picture as <outputFolder>/<name>.png (grabbing renders a frame).
        function shoot(name) {
            var path = TestFiles.outputFolder + "/" + name + ".png"
            grabImage(root).save(path)
            verify(TestFiles.fileSize(path) > 0, path)
        }

        function weekday(wizard, position) {
            return findChild(wizard.currentPage, "scheduleWeekday" + position)
        }

        function saveButton(wizard) {
            return wizard.currentPage.rightButton
        }

        // The list row of the job with this id, -1 when there is none.
        function rowOfId(id) {
            for (var row = 0; row < ScheduleListModel.count; ++row) {
                if (ScheduleListModel.get(row).id === id)
                    return row
            }
            return -1
        }

        function jobsOfTime(hours, minutes) {
            var rows = []
            for (var row = 0; row < ScheduleListModel.count; ++row) {
                var time = ScheduleListModel.get(row).settingTime
                if (time.getHours() === hours && time.getMinutes() === minutes)
                    rows.push(ScheduleListModel.get(row))
            }
            return rows
        }

        function addDirect(type, supplement, hours) {
            verify(ScheduleListModel.addSchedule(EnumTypes.VDBGA_CheckOnly, type, new Date(2000, 0, 1, hours, 0),
                                                 new Date(), supplement))
        }

        function openEdit(job) {
            var proxyRow = scheduleProxy.mapFromSource(ScheduleListModel.index(rowOfId(job.id), 0)).row
            return open({ "editMode": true, "editableScheduleItem": ScheduleListModel.get(rowOfId(job.id)),
                          "proxyModel": scheduleProxy, "index": proxyRow })
        }

        function clearStore() {
            ScheduleListModel.clear()
            ScheduleListModel.fetchAll()
            compare(ScheduleListModel.count, 0)
        }

        // The notice shown over the wizard, once it has a frame; its title is checked.
        function notice(title) {
            tryVerify(function() { return root.popupLoader.item !== null && root.popupLoader.item.currentPage !== null },
                      5000, "a notice over the wizard")
            Frames.waitFor(root)
            compare(root.popupLoader.item.noticeTitle, title)
            return root.popupLoader.item
        }

        // Closes the notice by its button: the wizard beneath is still open, with what it held.
        function closeNotice(wizard) {
            mouseClick(root.popupLoader.item.currentPage.rightButton)
            tryCompare(root.popupLoader, "item", null)
            compare(root.wizardLoader.item, wizard, "the wizard stays open")
            verify(wizard.visible)
        }

        function test_1_weekly() {
            var wizard = open({ "modelIndex": 0, "vdBGAType": EnumTypes.VDBGA_CheckOnly,
                                "scheduleType": EnumTypes.Schedule_Weekly })
            compare(wizard.title, "New schedule")
            compare(saveButton(wizard).caption, "Create")
            compare(wizard.currentPage.frequencyBox.count, 4)
            compare(wizard.currentPage.frequencyBox.currentIndex, EnumTypes.Schedule_Weekly)
            verify(findChild(wizard.currentPage, "scheduleWeekdays").visible)
            verify(!findChild(wizard.currentPage, "scheduleTasks").visible)
            verify(!saveButton(wizard).enabled, "no day yet")
            mouseClick(weekday(wizard, 2))
            compare(wizard.settingDateSupplement, 3)
            verify(saveButton(wizard).enabled)
            mouseClick(weekday(wizard, 4))
            compare(wizard.settingDateSupplement, 5)
            verify(!weekday(wizard, 2).checked, "the days exclude each other")
            // Switching to weekly clears the day.
            wizard.currentPage.frequencyBox.activated(EnumTypes.Schedule_Daily)
            verify(!findChild(wizard.currentPage, "scheduleWeekdays").visible)
            wizard.currentPage.frequencyBox.activated(EnumTypes.Schedule_Weekly)
            compare(wizard.settingDateSupplement, 0)
            verify(!weekday(wizard, 4).checked)
            mouseClick(weekday(wizard, 6))
            compare(wizard.settingDateSupplement, 7)
            wizard.startDateTime = new Date(2000, 0, 1, 21, 45)
            shoot("ScheduleWizard-new")

            mouseClick(saveButton(wizard))
            tryCompare(root.wizardLoader, "item", null)
            compare(ScheduleListModel.count, 1)
            var job = ScheduleListModel.get(0)
            compare(value(job.scheduleType), EnumTypes.Schedule_Weekly)
            compare(value(job.vdBGAType), EnumTypes.VDBGA_CheckOnly)
            compare(job.settingDateSupplement, 0, "the store keeps Sunday as 0")
            compare(job.settingTime.getHours(), 21)
            compare(job.settingTime.getMinutes(), 45)
            compare(job.packageVDID, 0)
        }

        // The weekday and date come back from the store; cancelling changes nothing; saving
        // replaces the job.
        function test_2_edit() {
            compare(ScheduleListModel.count, 1)
            var original = ScheduleListModel.get(0)
            var wizard = openEdit(original)
            compare(wizard.title, "Edit schedule")
            compare(saveButton(wizard).caption, "Save")
            compare(wizard.settingDateSupplement, 7)
            verify(weekday(wizard, 6).checked, "stored 0 reads back as Sun")
            var today = new Date()
            compare(wizard.settingDate.getDate(), today.getDate(), "a repeating job's date starts today")
            compare(wizard.startDateTime.getHours(), 21)
            verify(findChild(wizard.currentPage, "scheduleTasks").visible)
            verify(findChild(wizard.currentPage, "scheduleTask" + EnumTypes.VDBGA_CheckOnly).checked)
            shoot("ScheduleWizard-edit")
            mouseClick(wizard.currentPage.leftButton)
            tryCompare(root.wizardLoader, "item", null)
            compare(ScheduleListModel.count, 1)
            compare(ScheduleListModel.get(0).id, original.id)

            wizard = openEdit(original)
            mouseClick(weekday(wizard, 0))
            mouseClick(findChild(wizard.currentPage, "scheduleTask" + EnumTypes.VDBGA_CheckAndFix))
            compare(wizard.vdBGAType, EnumTypes.VDBGA_CheckAndFix)
            mouseClick(saveButton(wizard))
            tryCompare(root.wizardLoader, "item", null)
            compare(ScheduleListModel.count, 1)
            var saved = ScheduleListModel.get(0)
            verify(saved.id !== original.id)
            compare(saved.settingDateSupplement, 1)
            compare(value(saved.vdBGAType), EnumTypes.VDBGA_CheckAndFix)
            compare(saved.settingTime.getHours(), 21)
        }

        function test_3_monthlyDay30() {
            var wizard = open({ "modelIndex": 0, "vdBGAType": EnumTypes.VDBGA_CheckOnly,
                                "today": new Date(2027, 0, 30, 9, 0) })
            compare(wizard.settingDate.getDate(), 30)
            wizard.currentPage.frequencyBox.activated(EnumTypes.Schedule_Monthly)
            compare(wizard.settingDateSupplement, 30)
            verify(!saveButton(wizard).enabled, "day 30 is no monthly day")
            mouseClick(findChild(wizard.currentPage, "scheduleDateButton"))
            var picker = wizard.currentPage.datePicker
            tryCompare(picker, "showing", true)
            verify(picker.monthlyMode)
            shoot("ScheduleWizard-datepicker")
            verify(!picker.choose(new Date(2027, 0, 31), true), "above 28 cannot be picked")
            verify(picker.choose(new Date(2027, 1, 12), true))
            tryCompare(picker, "showing", false)
            compare(wizard.settingDateSupplement, 12)
            verify(saveButton(wizard).enabled)
            // A later day above 28 keeps the day taken before.
            wizard.chooseDate(new Date(2027, 2, 30))
            compare(wizard.settingDateSupplement, 12)
            compare(findChild(wizard.currentPage, "scheduleDateText").text,
                    new Date(2027, 2, 30).toLocaleDateString(Qt.locale(), "d MMMM yyyy"))
            shoot("ScheduleWizard-monthly")
            mouseClick(saveButton(wizard))
            tryCompare(root.wizardLoader, "item", null)
            var jobs = ScheduleListModel.count
            var job = ScheduleListModel.get(jobs - 1)
            for (var row = 0; row < jobs; ++row) {
                if (value(ScheduleListModel.get(row).scheduleType) === EnumTypes.Schedule_Monthly)
                    job = ScheduleListModel.get(row)
            }
            compare(value(job.scheduleType), EnumTypes.Schedule_Monthly)
            compare(job.settingDateSupplement, 12)
        }

        // Postponed by a disk check: tomorrow, today locked, run once only.
        function test_4_postponedRunOnce() {
            var wizard = open({ "modelIndex": 0, "vdBGAType": EnumTypes.VDBGA_InitBackGround,
                                "notForToday": true, "scheduleType": EnumTypes.Schedule_RunOnce })
            var tomorrow = new Date()
            tomorrow.setDate(tomorrow.getDate() + 1)
            compare(wizard.settingDate.getDate(), tomorrow.getDate())
            compare(wizard.currentPage.frequencyBox.count, 1)
            verify(saveButton(wizard).enabled)
            var picker = wizard.currentPage.datePicker
            verify(picker.currentDateLocked)
            verify(!picker.choose(new Date(), false), "today cannot be chosen")
            shoot("ScheduleWizard-runonce")
            var before = ScheduleListModel.count
            mouseClick(saveButton(wizard))
            tryCompare(root.wizardLoader, "item", null)
            compare(ScheduleListModel.count, before + 1)
            var found = false
            for (var row = 0; row < ScheduleListModel.count; ++row) {
                var job = ScheduleListModel.get(row)
                if (value(job.vdBGAType) !== EnumTypes.VDBGA_InitBackGround)
                    continue
                found = true
                compare(value(job.scheduleType), EnumTypes.Schedule_RunOnce)
                compare(job.settingDate.getDate(), tomorrow.getDate())
                compare(job.settingDate.getMonth(), tomorrow.getMonth())
            }
            verify(found)
        }

        // A background initialization is scheduled once only, even when an edit switches to it.
        function test_5_initOnlyOnce() {
            clearStore()
            addDirect(EnumTypes.Schedule_Weekly, 3, 4)
            var wizard = openEdit(ScheduleListModel.get(0))
            compare(wizard.scheduleType, EnumTypes.Schedule_Weekly)
            compare(findChild(wizard.currentPage, "scheduleTask" + EnumTypes.VDBGA_InitBackGround).visible,
                    PackageVDListModel.currentItem.supportInitialization)
            wizard.vdBGAType = EnumTypes.VDBGA_InitBackGround
            compare(wizard.scheduleType, EnumTypes.Schedule_RunOnce)
            compare(wizard.currentPage.frequencyBox.count, 1)
            mouseClick(wizard.currentPage.leftButton)
        }

        // Below 32 jobs a refused edit leaves the job as it was, says so, and keeps the wizard
        // with the time chosen, from which a second Save stores it.
        function test_6_refusedAddKeepsJob() {
            clearStore()
            addDirect(EnumTypes.Schedule_Daily, 0, 5)
            var original = ScheduleListModel.get(0)
            var wizard = openEdit(original)
            wizard.startDateTime = new Date(2000, 0, 1, 6, 30)
            verify(NolvaSim.failNext("ZR_Adapter_GetInfo", 1))
            TestLog.clear()
            mouseClick(saveButton(wizard))
            UiLog.expect(test, TestLog, "warning", "Schedule: the edited job was not saved; the job is unchanged")
            compare(notice("Schedule not changed").text,
                    "The schedule could not be saved, and the scheduled jobs are unchanged. You can try again.")
            shoot("ScheduleWizard-edit-not-saved")
            ScheduleListModel.fetchAll()
            compare(ScheduleListModel.count, 1)
            compare(ScheduleListModel.get(0).id, original.id)
            compare(ScheduleListModel.get(0).settingTime.getHours(), 5)
            closeNotice(wizard)
            compare(wizard.startDateTime.getHours(), 6)
            compare(wizard.startDateTime.getMinutes(), 30)

            mouseClick(saveButton(wizard))
            tryCompare(root.wizardLoader, "item", null)
            compare(ScheduleListModel.count, 1)
            verify(ScheduleListModel.get(0).id !== original.id)
            compare(ScheduleListModel.get(0).settingTime.getHours(), 6)
        }

        function fillStore() {
            clearStore()
            for (var i = 0; i < 32; ++i)
                addDirect(EnumTypes.Schedule_Daily, 0, i % 24)
            compare(ScheduleListModel.count, 32)
        }

        // A full store: the new job takes the old one's place.
        function test_7_fullStore() {
            fillStore()
            var original = ScheduleListModel.get(5)
            var wizard = openEdit(original)
            wizard.startDateTime = new Date(2000, 0, 1, 7, 45)
            mouseClick(saveButton(wizard))
            tryCompare(root.wizardLoader, "item", null)
            ScheduleListModel.fetchAll()
            compare(ScheduleListModel.count, 32)
            compare(rowOfId(original.id), -1)
            compare(jobsOfTime(7, 45).length, 1)
        }

        // A full store that refuses the new job keeps the old one where it was.
        function test_8_fullStoreRefusedAdd() {
            fillStore()
            var original = ScheduleListModel.get(8)
            var wizard = openEdit(original)
            wizard.startDateTime = new Date(2000, 0, 1, 7, 45)
            verify(NolvaSim.failNext("ZR_Adapter_GetInfo", 1))
            TestLog.clear()
            mouseClick(saveButton(wizard))
            UiLog.expect(test, TestLog, "warning", "Schedule: the edited job was not saved; the job is unchanged")
            notice("Schedule not changed")
            ScheduleListModel.fetchAll()
            compare(ScheduleListModel.count, 32)
            compare(jobsOfTime(7, 45).length, 0)
            verify(rowOfId(original.id) >= 0, "the original stays, under its own index")
            closeNotice(wizard)
            compare(wizard.startDateTime.getMinutes(), 45)
            mouseClick(wizard.currentPage.leftButton)
            tryCompare(root.wizardLoader, "item", null)
        }

        // An edit in a full store leaves no free place between the old job and the new one: a
        // writer that adds a job as soon as the list changes finds the store full.
        function test_9_otherWriterFindsNoGap() {
            fillStore()
            var original = ScheduleListModel.get(10)
            var wizard = openEdit(original)
            wizard.startDateTime = new Date(2000, 0, 1, 7, 45)
            root.otherWriterArmed = true
            mouseClick(saveButton(wizard))
            tryCompare(root.wizardLoader, "item", null)
            verify(!root.otherWriterArmed, "the other writer ran")
            ScheduleListModel.fetchAll()
            compare(ScheduleListModel.count, 32)
            compare(jobsOfTime(3, 15).length, 0, "the other writer found no room")
            compare(jobsOfTime(7, 45).length, 1)
            compare(rowOfId(original.id), -1)
        }

        // The time field is a picker: what a keyboard user types or selects in it changes nothing
        // it shows, and the job is saved at the time it shows, in each language's time format.
        function test_9c_timeFieldTakesNoTyping_data() {
            return [{ tag: "en_US" }, { tag: "de_DE" }, { tag: "ja_JP" }]
        }

        function test_9c_timeFieldTakesNoTyping(data) {
            clearStore()
            chooseLanguage(data.tag)
            var wizard = open({ "modelIndex": 0, "vdBGAType": EnumTypes.VDBGA_CheckOnly,
                                "scheduleType": EnumTypes.Schedule_Daily })
            var field = findChild(wizard.currentPage, "scheduleTime")
            var shown = Qt.formatTime(new Date(2000, 0, 1, 10, 0), Qt.locale().timeFormat(Locale.ShortFormat))
            compare(field.text, shown)
            for (var tabs = 0; tabs < 20 && !field.activeFocus; ++tabs)
                keyClick(Qt.Key_Tab)
            verify(field.activeFocus, "Tab reaches the time field")

            var keys = [[Qt.Key_1], [Qt.Key_4], [Qt.Key_Colon], [Qt.Key_3], [Qt.Key_0],
                        [Qt.Key_Backspace], [Qt.Key_Delete], [Qt.Key_Home, Qt.ShiftModifier],
                        [Qt.Key_Left, Qt.ShiftModifier], [Qt.Key_A, Qt.ControlModifier],
                        [Qt.Key_X, Qt.ControlModifier]]
            for (var i = 0; i < keys.length; ++i) {
                keyClick(keys[i][0], keys[i].length > 1 ? keys[i][1] : Qt.NoModifier)
                compare(field.text, shown, "after key " + i)
                compare(field.selectedText, "", "after key " + i)
            }
            keyClick(Qt.Key_Return)
            verify(wizard.visible, "Return in the field creates nothing")
            keyClick(Qt.Key_Tab)
            verify(!field.activeFocus)
            compare(field.text, shown)
            shoot("ScheduleWizard-time-" + data.tag)

            mouseClick(saveButton(wizard))
            tryCompare(root.wizardLoader, "item", null)
            compare(ScheduleListModel.count, 1)
            compare(Qt.formatTime(ScheduleListModel.get(0).settingTime, Qt.locale().timeFormat(Locale.ShortFormat)),
                    shown)
        }

        // The time field by keys alone: Space opens the list with the shown time marked and in
        // view (so do F4 and Alt+Down), Escape closes the list and leaves the wizard open, Up and Down move the mark
        // (never past either end), Return chooses the marked time and closes the list, Return on
        // the closed field opens it again, and Tab leaves the field with the list closed.
        function test_9d_timeFieldByKeys_data() {
            return [{ tag: "en_US" }, { tag: "de_DE" }, { tag: "ja_JP" }]
        }

        function test_9d_timeFieldByKeys(data) {
            clearStore()
            chooseLanguage(data.tag)
            var wizard = open({ "modelIndex": 0, "vdBGAType": EnumTypes.VDBGA_CheckOnly,
                                "scheduleType": EnumTypes.Schedule_Daily })
            var field = findChild(wizard.currentPage, "scheduleTime")
            var format = Qt.locale().timeFormat(Locale.ShortFormat)
            compare(field.text, Qt.formatTime(new Date(2000, 0, 1, 10, 0), format))
            for (var tabs = 0; tabs < 20 && !field.activeFocus; ++tabs)
                keyClick(Qt.Key_Tab)
            verify(field.activeFocus, "Tab reaches the time field")

            // The marked row lies wholly inside the list's visible part.
            function verifyMarkedInView(index) {
                var view = findChild(root.popupLoader.item, "timeList")
                verify(view, "the open list")
                compare(view.currentIndex, index)
                Frames.waitFor(root)
                var row = view.currentItem
                verify(row.y >= view.contentY && row.y + row.height <= view.contentY + view.height,
                       "row " + index + " in view")
            }

            keyClick(Qt.Key_Space)
            verify(field.listShowing, "Space opens the list")
            verifyMarkedInView(40)
            keyClick(Qt.Key_Escape)
            verify(!field.listShowing, "Escape closes the list")
            compare(root.wizardLoader.item, wizard)
            verify(wizard.visible, "Escape in the open list leaves the wizard open")
            verify(field.activeFocus)

            keyClick(Qt.Key_Space)
            verify(field.listShowing)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            verifyMarkedInView(42)
            shoot("ScheduleWizard-time-keys-" + data.tag)
            keyClick(Qt.Key_Return)
            verify(!field.listShowing, "Return chooses and closes the list")
            var chosen = Qt.formatTime(new Date(2000, 0, 1, 10, 30), format)
            compare(field.text, chosen)
            verify(wizard.visible, "Return in the open list saves nothing")
            compare(ScheduleListModel.count, 0)

            keyClick(Qt.Key_Return)
            verify(field.listShowing, "Return on the closed field opens the list")
            verifyMarkedInView(42)
            for (var up = 0; up < 50; ++up)
                keyClick(Qt.Key_Up)
            verifyMarkedInView(0)
            for (var down = 0; down < 100; ++down)
                keyClick(Qt.Key_Down)
            verifyMarkedInView(95)
            keyClick(Qt.Key_Escape)
            verify(!field.listShowing)
            compare(field.text, chosen, "a closed list chooses nothing")

            keyClick(Qt.Key_F4)
            verify(field.listShowing, "F4 opens the list")
            keyClick(Qt.Key_Escape)
            keyClick(Qt.Key_Down, Qt.AltModifier)
            verify(field.listShowing, "Alt+Down opens the list")
            keyClick(Qt.Key_Tab)
            verify(!field.activeFocus, "Tab leaves the field")
            verify(!field.listShowing, "leaving the field closes the list")
            compare(field.text, chosen)

            mouseClick(saveButton(wizard))
            tryCompare(root.wizardLoader, "item", null)
            compare(ScheduleListModel.count, 1)
            var saved = ScheduleListModel.get(0).settingTime
            compare(saved.getHours(), 10)
            compare(saved.getMinutes(), 30)
        }

        // The start date by keys alone: Tab reaches the date button (with its focus frame), Space
        // opens the calendar with the shown date marked (so do Return, F4 and Alt+Down), Escape closes it and leaves the wizard
        // open, the arrows move the mark by a day or a week and Page Down by a month (to the
        // month's last day when it is shorter), Return chooses the marked day and closes the
        // calendar, a day the schedule cannot take is not chosen, and Tab leaves the button with
        // the calendar closed.
        function test_9e_startDateByKeys() {
            clearStore()
            var wizard = open({ "modelIndex": 0, "vdBGAType": EnumTypes.VDBGA_CheckOnly,
                                "scheduleType": EnumTypes.Schedule_Daily,
                                "today": new Date(2027, 0, 20, 9, 0) })
            var button = findChild(wizard.currentPage, "scheduleDateButton")
            var picker = wizard.currentPage.datePicker
            function sameDay(date, year, month, day) {
                return date.getFullYear() === year && date.getMonth() === month
                        && date.getDate() === day
            }
            for (var tabs = 0; tabs < 20 && !button.activeFocus; ++tabs)
                keyClick(Qt.Key_Tab)
            verify(button.activeFocus, "Tab reaches the date button")
            verify(findChild(button, "focusFrame").visible, "with its focus frame")
            verify(sameDay(wizard.settingDate, 2027, 0, 20))

            keyClick(Qt.Key_Space)
            verify(picker.showing, "Space opens the calendar")
            verify(sameDay(picker.selectedDate, 2027, 0, 20), "the shown date is marked")
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Escape)
            verify(!picker.showing, "Escape closes the calendar")
            compare(root.wizardLoader.item, wizard)
            verify(wizard.visible, "Escape in the open calendar leaves the wizard open")
            verify(button.activeFocus)
            verify(sameDay(wizard.settingDate, 2027, 0, 20), "a closed calendar chooses nothing")

            keyClick(Qt.Key_Return)
            verify(picker.showing, "Return opens the calendar")
            verify(sameDay(picker.selectedDate, 2027, 0, 20), "marked afresh from the shown date")
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Right)
            verify(sameDay(picker.selectedDate, 2027, 0, 30))
            keyClick(Qt.Key_PageDown)
            verify(sameDay(picker.selectedDate, 2027, 1, 28), "the last day of a shorter month")
            keyClick(Qt.Key_Up)
            keyClick(Qt.Key_Left)
            verify(sameDay(picker.selectedDate, 2027, 1, 20))
            shoot("ScheduleWizard-date-keys")
            keyClick(Qt.Key_Return)
            verify(!picker.showing, "Return chooses and closes the calendar")
            verify(sameDay(wizard.settingDate, 2027, 1, 20))
            compare(findChild(wizard.currentPage, "scheduleDateText").text,
                    new Date(2027, 1, 20).toLocaleDateString(Qt.locale(), "d MMMM yyyy"))
            verify(wizard.visible, "Return in the open calendar saves nothing")

            // A monthly schedule cannot start above the 28th.
            wizard.currentPage.frequencyBox.activated(EnumTypes.Schedule_Monthly)
            keyClick(Qt.Key_F4)
            verify(picker.showing, "F4 opens the calendar")
            keyClick(Qt.Key_Escape)
            keyClick(Qt.Key_Down, Qt.AltModifier)
            verify(picker.showing, "Alt+Down opens the calendar")
            keyClick(Qt.Key_PageDown)
            for (var right = 0; right < 9; ++right)
                keyClick(Qt.Key_Right)
            verify(sameDay(picker.selectedDate, 2027, 2, 29))
            keyClick(Qt.Key_Return)
            verify(picker.showing, "a day above the 28th is not chosen")
            verify(sameDay(wizard.settingDate, 2027, 1, 20))
            keyClick(Qt.Key_Tab)
            verify(!button.activeFocus, "Tab leaves the button")
            verify(!picker.showing, "leaving the button closes the calendar")
            verify(sameDay(wizard.settingDate, 2027, 1, 20))
        }

        // Tab in an open drop-down closes it and moves the focus on from the drop-down's control,
        // as from the closed control, with the focus frame; Shift+Tab moves back the same way. The
        // drop-down chooses nothing on the way.
        function test_9f_tabLeavesAnOpenDropDown() {
            clearStore()
            var wizard = open({ "modelIndex": 0, "vdBGAType": EnumTypes.VDBGA_CheckOnly,
                                "scheduleType": EnumTypes.Schedule_Daily })
            var box = wizard.currentPage.frequencyBox
            var after = box.nextItemInFocusChain(true)
            var before = box.nextItemInFocusChain(false)
            compare(after, findChild(wizard.currentPage, "scheduleDateButton"))
            verify(before !== box && before !== after)
            for (var tabs = 0; tabs < 20 && !box.activeFocus; ++tabs)
                keyClick(Qt.Key_Tab)
            verify(box.activeFocus, "Tab reaches the frequency")

            keyClick(Qt.Key_Space)
            verify(box.showing, "Space opens the drop-down")
            keyClick(Qt.Key_Tab)
            verify(!box.showing, "Tab closes the drop-down")
            verify(after.activeFocus, "and moves on from its control")
            verify(findChild(after, "focusFrame").visible, "with the focus frame")

            keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
            verify(box.activeFocus)
            keyClick(Qt.Key_Space)
            verify(box.showing)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
            verify(!box.showing, "Shift+Tab closes the drop-down")
            verify(before.activeFocus, "and moves back from its control")
            compare(wizard.scheduleType, EnumTypes.Schedule_Daily)
        }

        // A full store whose edited job has gone meanwhile: nothing is removed, nothing added,
        // and the wizard says so.
        function test_9b_fullStoreJobGone() {
            fillStore()
            var original = ScheduleListModel.get(3)
            verify(ScheduleListModel.remove(3))
            addDirect(EnumTypes.Schedule_Daily, 0, 23)
            ScheduleListModel.fetchAll()
            compare(ScheduleListModel.count, 32)
            var wizard = open({ "editMode": true, "editableScheduleItem": original, "proxyModel": scheduleProxy,
                                "index": 3 })
            wizard.startDateTime = new Date(2000, 0, 1, 7, 45)
            TestLog.clear()
            mouseClick(saveButton(wizard))
            UiLog.expect(test, TestLog, "warning", "Schedule: the edited job was not saved; the job is unchanged")
            notice("Schedule not changed")
            ScheduleListModel.fetchAll()
            compare(ScheduleListModel.count, 32)
            compare(jobsOfTime(7, 45).length, 0)
            closeNotice(wizard)
            mouseClick(wizard.currentPage.leftButton)
            tryCompare(root.wizardLoader, "item", null)
        }

        // A weekly job chosen to start on a later day is stored from that day (the store's start
        // of the job, the day at 00:00), and the job's Edit shows that day again; saving the edit
        // unchanged keeps it.
        function test_9g_weeklyStartDateComesBack() {
            clearStore()
            var now = new Date()
            var first = new Date(now.getFullYear(), now.getMonth(), now.getDate() + 40, 12, 0)
            var wizard = open({ "modelIndex": 0, "vdBGAType": EnumTypes.VDBGA_CheckOnly,
                                "scheduleType": EnumTypes.Schedule_Weekly })
            mouseClick(weekday(wizard, 2))
            mouseClick(findChild(wizard.currentPage, "scheduleDateButton"))
            var picker = wizard.currentPage.datePicker
            tryCompare(picker, "showing", true)
            verify(picker.choose(first, true))
            tryCompare(picker, "showing", false)
            mouseClick(saveButton(wizard))
            tryCompare(root.wizardLoader, "item", null)
            compare(ScheduleListModel.count, 1)
            var job = ScheduleListModel.get(0)
            compare(value(job.scheduleType), EnumTypes.Schedule_Weekly)
            compare(job.creationDateTimeString, Qt.formatDate(first, "yyyyMMdd") + "0000")

            var shown = first.toLocaleDateString(Qt.locale(), "d MMMM yyyy")
            wizard = openEdit(job)
            compare(Qt.formatDate(wizard.settingDate, "yyyyMMdd"), Qt.formatDate(first, "yyyyMMdd"))
            compare(findChild(wizard.currentPage, "scheduleDateText").text, shown)
            shoot("ScheduleWizard-edit-start-date")
            mouseClick(saveButton(wizard))
            tryCompare(root.wizardLoader, "item", null)
            compare(ScheduleListModel.count, 1)
            verify(ScheduleListModel.get(0).id !== job.id)
            compare(ScheduleListModel.get(0).creationDateTimeString, Qt.formatDate(first, "yyyyMMdd") + "0000")
        }

        // Attaches a second enclosure that reports Studio's serial, and chooses Studio.
        function attachTwin() {
            verify(NolvaSim.plugAdapter({ "serial": "NV8T25M00811", "alias": "Twin", "subDevice": 1,
                                          "disks": [{ "id": 1, "sizeKiB": 1000000, "serial": "TW-D1" }] }))
            verify(NolvaSim.waitUntil(function() {
                AdapterListModel.fetchAll()
                return AdapterListModel.count === 2
            }, 15000))
            AdapterListModel.extendItem(0)
            compare(AdapterListModel.currentItem.alias, "Studio")
            PackageVDListModel.fetchAll()
            PackageVDListModel.extendItem(0)
        }

        function detachTwin() {
            verify(NolvaSim.unplugAdapter(1))
            verify(NolvaSim.waitUntil(function() {
                AdapterListModel.fetchAll()
                return AdapterListModel.count === 1
            }, 15000))
        }

        // An enclosure whose serial another attached one reports too: the wizard says at once
        // that no schedule can be saved, a Save is refused in the same words, nothing is stored,
        // and the wizard keeps what the user chose.
        function test_9z_twinEnclosureIsRefusedInWords() {
            clearStore()
            attachTwin()
            var wizard = open({ "modelIndex": 0, "vdBGAType": EnumTypes.VDBGA_CheckOnly,
                                "scheduleType": EnumTypes.Schedule_Daily })
            compare(notice("Schedule cannot be saved").text,
                    "Another connected device reports the same serial number as this one, so a schedule could not tell them apart. A schedule for this device can be saved once the other one is disconnected.")
            shoot("ScheduleWizard-shared-serial-opening")
            verify(root.popupLoader.item.activeFocus, "the notice holds the keyboard")
            keyClick(Qt.Key_Escape)
            tryCompare(root.popupLoader, "item", null)
            compare(root.wizardLoader.item, wizard, "Escape closes only the notice")
            tryVerify(function() { return wizard.activeFocus }, 2000, "the keyboard is back in the wizard")
            wizard.startDateTime = new Date(2000, 0, 1, 4, 15)
            TestLog.clear()
            mouseClick(saveButton(wizard))
            UiLog.expect(test, TestLog, "warning", "Schedule: the job was not added")
            compare(notice("Schedule not added").text,
                    "Another connected device reports the same serial number as this one, so a schedule could not tell them apart. The schedule was not added.")
            shoot("ScheduleWizard-shared-serial-refused")
            ScheduleListModel.fetchAll()
            compare(ScheduleListModel.count, 0)
            closeNotice(wizard)
            compare(wizard.startDateTime.getHours(), 4)
            compare(wizard.startDateTime.getMinutes(), 15)
            mouseClick(wizard.currentPage.leftButton)
            tryCompare(root.wizardLoader, "item", null)
            detachTwin()
        }

        // A job stored while Studio was alone, edited once a twin is attached: the wizard says at
        // once that it cannot be saved; a Save is refused in words, with room in the store and in
        // a full one, and every row stays as it was.
        function test_9y_twinRefusesAnEdit_data() {
            return [{ tag: "room", full: false }, { tag: "full", full: true }]
        }

        function test_9y_twinRefusesAnEdit(data) {
            if (data.full) {
                fillStore()
            } else {
                clearStore()
                addDirect(EnumTypes.Schedule_Daily, 0, 5)
            }
            var rows = ScheduleListModel.count
            var original = ScheduleListModel.get(data.full ? 6 : 0)
            attachTwin()
            ScheduleListModel.fetchAll()
            compare(ScheduleListModel.count, rows)
            var wizard = openEdit(original)
            notice("Schedule cannot be saved")
            closeNotice(wizard)
            wizard.startDateTime = new Date(2000, 0, 1, 7, 45)
            TestLog.clear()
            mouseClick(saveButton(wizard))
            UiLog.expect(test, TestLog, "warning", "Schedule: the edited job was not saved; the job is unchanged")
            compare(notice("Schedule not changed").text,
                    "Another connected device reports the same serial number as this one, so a schedule could not tell them apart. The schedule was not changed.")
            shoot("ScheduleWizard-shared-serial-edit-" + data.tag)
            ScheduleListModel.fetchAll()
            compare(ScheduleListModel.count, rows, "no row lost")
            verify(rowOfId(original.id) >= 0, "the job is as it was")
            compare(jobsOfTime(7, 45).length, 0)
            closeNotice(wizard)
            compare(wizard.startDateTime.getMinutes(), 45, "the wizard keeps what the user chose")
            mouseClick(wizard.currentPage.leftButton)
            tryCompare(root.wizardLoader, "item", null)
            detachTwin()
        }
    }
}
