import QtQuick 2.15
import QtTest 1.2
import "qrc:/qml/Utils/ManageArrayRules.js" as ManageArrayRules
import "qrc:/qml/Utils/ScheduleRules.js" as ScheduleRules

// The window-free rules of the manage-array and schedule wizards, as tables.
TestCase {
    name: "WzManageRules"

    readonly property var supported: [
        { "label": "RAID 0", "type": 0, "description": "d0" },
        { "label": "RAID 1", "type": 1, "description": "d1" },
        { "label": "RAID 5", "type": 5, "description": "d5" },
        { "label": "RAID 6", "type": 6, "description": "d6" }
    ]

    function level(type, available, mirror, parity) {
        return { "type": type, "availableSize": available, "mirrorSize": mirror, "paritySize": parity }
    }

    function test_mergeRaidLevels_data() {
        return [
            { "tag": "nothing computed: all disabled", "computed": [], "current": 1, "selected": 2,
              "arrayDisks": 2, "enabled": [false, false, false, false], "available": [0, 0, 0, 0] },
            { "tag": "only own disks: current level stays disabled",
              "computed": [level(0, 8, 0, 0), level(1, 4, 4, 0)], "current": 1, "selected": 2, "arrayDisks": 2,
              "enabled": [true, false, false, false], "available": [8, 4, 0, 0] },
            { "tag": "a disk added: current level enabled",
              "computed": [level(1, 4, 8, 0), level(5, 8, 0, 4)], "current": 1, "selected": 3, "arrayDisks": 2,
              "enabled": [false, true, true, false], "available": [0, 4, 8, 0] },
            { "tag": "computed out of supported order: later entries skipped",
              "computed": [level(5, 8, 0, 4), level(1, 4, 8, 0)], "current": 0, "selected": 3, "arrayDisks": 2,
              "enabled": [false, false, true, false], "available": [0, 0, 8, 0] },
            { "tag": "unknown computed level stops the cursor",
              "computed": [level(1, 4, 8, 0), level(99, 1, 0, 0), level(6, 4, 0, 8)], "current": 0,
              "selected": 4, "arrayDisks": 2, "enabled": [false, true, false, false], "available": [0, 4, 0, 0] }
        ]
    }

    function test_mergeRaidLevels(data) {
        var levels = ManageArrayRules.mergeRaidLevels(supported, data.computed, data.current, data.selected,
                                                      data.arrayDisks)
        compare(levels.length, supported.length)
        compare(levels.map(function (l) { return l.enabled }), data.enabled)
        compare(levels.map(function (l) { return l.availableSize }), data.available)
        compare(levels.map(function (l) { return l.label }), ["RAID 0", "RAID 1", "RAID 5", "RAID 6"])
        levels.forEach(function (l) {
            if (!l.enabled && l.availableSize === 0)
                compare(l.mirrorSize + l.paritySize, 0)
        })
    }

    function test_keptSelection_data() {
        var levels = [{ "enabled": true }, { "enabled": false }]
        return [
            { "tag": "enabled kept", "levels": levels, "index": 0, "kept": 0 },
            { "tag": "disabled dropped", "levels": levels, "index": 1, "kept": -1 },
            { "tag": "none stays none", "levels": levels, "index": -1, "kept": -1 },
            { "tag": "beyond the list", "levels": levels, "index": 2, "kept": -1 }
        ]
    }

    function test_keptSelection(data) {
        compare(ManageArrayRules.keptSelection(data.levels, data.index), data.kept)
    }

    function test_selectionHelpers() {
        compare(ManageArrayRules.selectedIds([{ "id": 4, "selected": true }, { "id": 2, "selected": false },
                                              { "id": 1, "selected": true }]), [4, 1])
        verify(ManageArrayRules.holds([0, 1], 1))
        verify(!ManageArrayRules.holds(null, 1))
    }

    function test_canSave_data() {
        return [
            { "tag": "run once", "edit": false, "task": 0, "type": 0, "supplement": 0, "ok": true },
            { "tag": "daily", "edit": false, "task": 4, "type": 1, "supplement": 0, "ok": true },
            { "tag": "weekly without day", "edit": false, "task": 4, "type": 2, "supplement": 0, "ok": false },
            { "tag": "weekly Monday", "edit": false, "task": 4, "type": 2, "supplement": 1, "ok": true },
            { "tag": "weekly Sunday", "edit": false, "task": 4, "type": 2, "supplement": 7, "ok": true },
            { "tag": "weekly 8", "edit": false, "task": 4, "type": 2, "supplement": 8, "ok": false },
            { "tag": "monthly 28", "edit": false, "task": 2, "type": 3, "supplement": 28, "ok": true },
            { "tag": "monthly 30", "edit": false, "task": 2, "type": 3, "supplement": 30, "ok": false },
            { "tag": "monthly 0", "edit": false, "task": 2, "type": 3, "supplement": 0, "ok": false },
            { "tag": "undefined frequency", "edit": false, "task": 4, "type": -1, "supplement": 0, "ok": false },
            { "tag": "edit without task", "edit": true, "task": 0, "type": 1, "supplement": 0, "ok": false },
            { "tag": "edit with init", "edit": true, "task": 16, "type": 0, "supplement": 0, "ok": true },
            { "tag": "edit with rebuild", "edit": true, "task": 1, "type": 0, "supplement": 0, "ok": false }
        ]
    }

    function test_canSave(data) {
        compare(ScheduleRules.canSave(data.edit, data.task, data.type, data.supplement), data.ok)
    }

    // The store keeps Sunday as 0; the wizard counts Monday 1 to Sunday 7.
    function test_weekdayFromStore_data() {
        return [
            { "tag": "stored Sunday 0", "stored": 0, "day": 7, "box": "Sun" },
            { "tag": "Monday", "stored": 1, "day": 1, "box": "Mon" },
            { "tag": "Wednesday", "stored": 3, "day": 3, "box": "Wed" },
            { "tag": "Saturday", "stored": 6, "day": 6, "box": "Sat" },
            { "tag": "Sunday as 7", "stored": 7, "day": 7, "box": "Sun" },
            { "tag": "8", "stored": 8, "day": 0, "box": "" },
            { "tag": "negative", "stored": -1, "day": 0, "box": "" },
            { "tag": "fraction", "stored": 2.5, "day": 0, "box": "" },
            { "tag": "missing", "stored": undefined, "day": 0, "box": "" }
        ]
    }

    function test_weekdayFromStore(data) {
        var day = ScheduleRules.weekdayFromStore(data.stored)
        compare(day, data.day)
        compare(day > 0 ? ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"][day - 1] : "", data.box)
        compare(ScheduleRules.supplementFromStore(ScheduleRules.Schedule_Weekly, data.stored), data.day)
    }

    function test_supplementFromStore_data() {
        return [
            { "tag": "monthly 28", "type": 3, "stored": 28, "supplement": 28 },
            { "tag": "monthly 29", "type": 3, "stored": 29, "supplement": 0 },
            { "tag": "daily ignores", "type": 1, "stored": 5, "supplement": 0 },
            { "tag": "run once ignores", "type": 0, "stored": 0, "supplement": 0 }
        ]
    }

    function test_supplementFromStore(data) {
        compare(ScheduleRules.supplementFromStore(data.type, data.stored), data.supplement)
    }

    function test_dates_data() {
        var today = new Date(2026, 11, 31, 23, 30)
        return [
            { "tag": "new job today", "row": undefined, "notForToday": false, "today": today, "day": [2026, 11, 31] },
            { "tag": "new job tomorrow crosses the year", "row": undefined, "notForToday": true, "today": today,
              "day": [2027, 0, 1] },
            { "tag": "repeating job without date", "row": new Date(NaN), "notForToday": false, "today": today,
              "day": [2026, 11, 31] },
            { "tag": "run-once row keeps its date", "row": new Date(2027, 1, 28, 0, 0), "notForToday": true,
              "today": today, "day": [2027, 1, 28] }
        ]
    }

    function test_dates(data) {
        var date = ScheduleRules.startDate(data.row, data.today, data.notForToday)
        compare([date.getFullYear(), date.getMonth(), date.getDate()], data.day)
        compare(date.getHours(), 12)
    }

    // A repeating job's date is the day of its start text; a run-once job keeps its own date.
    function test_storedDate_data() {
        return [
            { "tag": "run once", "type": 0, "row": new Date(2027, 1, 28, 0, 0), "start": "202603040957",
              "day": [2027, 1, 28] },
            { "tag": "weekly from a later day", "type": 2, "row": new Date(NaN), "start": "202701240000",
              "day": [2027, 0, 24] },
            { "tag": "daily from its add", "type": 1, "row": new Date(NaN), "start": "202603040957",
              "day": [2026, 2, 4] },
            { "tag": "monthly, no such day", "type": 3, "row": new Date(NaN), "start": "202702300000",
              "day": null },
            { "tag": "weekly without start", "type": 2, "row": new Date(NaN), "start": "", "day": null },
            { "tag": "weekly, start no date", "type": 2, "row": new Date(NaN), "start": "2027x124",
              "day": null }
        ]
    }

    function test_storedDate(data) {
        var date = ScheduleRules.storedDate(data.type, data.row, data.start)
        if (data.day === null) {
            verify(!ScheduleRules.isValidDate(date))
            return
        }
        compare([date.getFullYear(), date.getMonth(), date.getDate()], data.day)
    }

    function test_monthlyDayAfterPick() {
        compare(ScheduleRules.monthlyDayAfterPick(30, new Date(2027, 0, 15)), 15)
        compare(ScheduleRules.monthlyDayAfterPick(15, new Date(2027, 0, 30)), 15)
        compare(ScheduleRules.monthlyDayAfterPick(0, new Date(2027, 0, 28)), 28)
    }

    function test_frequencyIndex() {
        compare(ScheduleRules.frequencyIndex(3, false), 3)
        compare(ScheduleRules.frequencyIndex(2, true), 0)
        compare(ScheduleRules.frequencyIndex(-1, false), 0)
    }
}
