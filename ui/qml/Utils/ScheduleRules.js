.pragma library

// Window-free rules of the schedule wizard. Values are the numbers of EnumTypes.

var Schedule_RunOnce = 0
var Schedule_Daily = 1
var Schedule_Weekly = 2
var Schedule_Monthly = 3
var VDBGA_CheckAndFix = 2
var VDBGA_CheckOnly = 4
var VDBGA_InitBackGround = 16

// Whether the frequency is complete: run-once and daily always, weekly with a day of the week
// (Monday 1 to Sunday 7), monthly with a day of the month from 1 to 28.
function frequencyComplete(scheduleType, supplement) {
    switch (Number(scheduleType)) {
    case Schedule_RunOnce:
    case Schedule_Daily:
        return true
    case Schedule_Weekly:
        return supplement >= 1 && supplement <= 7
    case Schedule_Monthly:
        return supplement >= 1 && supplement <= 28
    }
    return false
}

// Whether a job can be scheduled: in edit mode a task must be chosen as well.
function canSave(editMode, vdBGAType, scheduleType, supplement) {
    if (editMode && [VDBGA_CheckOnly, VDBGA_CheckAndFix, VDBGA_InitBackGround]
            .indexOf(Number(vdBGAType)) < 0)
        return false
    return frequencyComplete(scheduleType, supplement)
}

// The day of the week of a stored weekly job as Monday 1 to Sunday 7: the store keeps Sunday as
// 0; anything else outside 1 to 7 is no day.
function weekdayFromStore(stored) {
    var day = Number(stored)
    if (day === 0)
        return 7
    if (day >= 1 && day <= 7 && Math.floor(day) === day)
        return day
    return 0
}

// The supplement an edited job starts with.
function supplementFromStore(scheduleType, stored) {
    switch (Number(scheduleType)) {
    case Schedule_Weekly:
        return weekdayFromStore(stored)
    case Schedule_Monthly:
        var day = Number(stored)
        return day >= 1 && day <= 28 && Math.floor(day) === day ? day : 0
    }
    return 0
}

function isValidDate(date) {
    return date instanceof Date && !isNaN(date.getTime())
}

// A date at noon of its local day, so that a conversion to a calendar date cannot slip to a
// neighbouring day.
function localDay(year, month, day) {
    return new Date(year, month, day, 12, 0, 0, 0)
}

// The first date the wizard offers: today, or tomorrow when today is not allowed.
function firstDate(today, notForToday) {
    return localDay(today.getFullYear(), today.getMonth(), today.getDate() + (notForToday ? 1 : 0))
}

// The start date of an edited job: its stored date (storedDate), or the first date when the row
// has none.
function startDate(rowDate, today, notForToday) {
    if (isValidDate(rowDate))
        return localDay(rowDate.getFullYear(), rowDate.getMonth(), rowDate.getDate())
    return firstDate(today, notForToday)
}

// The date of a stored job: a run-once job's own date; for a repeating job, whose row keeps its
// repeat interval in place of a date, the day of its start "yyyyMMddhhmm" (its first day until
// it has run, then its last run). An invalid date when the row holds none.
function storedDate(scheduleType, rowDate, startText) {
    if (Number(scheduleType) === Schedule_RunOnce)
        return rowDate
    var match = /^(\d{4})(\d{2})(\d{2})/.exec(String(startText || ""))
    if (!match)
        return new Date(NaN)
    var month = Number(match[2]) - 1
    var day = Number(match[3])
    var date = localDay(Number(match[1]), month, day)
    return date.getMonth() === month && date.getDate() === day ? date : new Date(NaN)
}

// The monthly day after a date is picked: the picked day when it is 1 to 28, else the former.
function monthlyDayAfterPick(current, picked) {
    var day = picked.getDate()
    return day >= 1 && day <= 28 ? day : current
}

// The frequency list's entry for a schedule type: the positions are the type values; the short
// list has one entry.
function frequencyIndex(scheduleType, shortList) {
    var type = Number(scheduleType)
    if (shortList || type < Schedule_RunOnce || type > Schedule_Monthly)
        return 0
    return type
}
