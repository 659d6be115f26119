#pragma once

#include <array>
#include <cstddef>
#include <string>

// One schedule as it travels between the schedule store, the AddSchedule command and the
// "Schedule" answer (the _Schedule_Info record): fourteen texts, each kept in one cell of a
// db.xml row and printed as one child of the answer.
struct ScheduleRecord
{
    enum Field {
        Index,                 // "index": decimal 0 to 65535, the schedule's key
        AdapterID,             // "A"
        AdapterSN,             // "SN": the adapter's serial, at most 20 characters
        PackageVDID,           // "VDID": the array the task runs on
        VDBGAType,             // "BT": 2 check and fix, 4 check, 16 background init, 33 patrol
        ScheduleType,          // "ST": 0 once, 1 daily, 2 weekly, 3 monthly
        SettingTime,           // "Time": hhmm
        SettingDate,           // "Date": yyyyMMdd when run once, else the repeat interval
        SettingDateSupplement, // "DS": weekday 0-6 or day of month 1-31
        StartTime,             // "start": yyyyMMddhhmm of the add (or of a later first day at
                               // 00:00) or of the last start; in a record to add, the first
                               // day "yyyyMMdd" a repeating schedule may run, or empty
        Status,                // "S": "0" never started, "1" due, "2" started
        Result,                // "R": status byte of the last start
        RAID,                  // "VM": RAID level after a failed start, else empty
        VDStatus,              // "VS": array status after a failed start, else empty
        FieldCount
    };

    static constexpr const char *CellNames[FieldCount] = {"index", "A",    "SN",   "VDID", "BT",
                                                          "ST",    "Time", "Date", "DS",   "start",
                                                          "S",     "R",    "VM",   "VS"};
    static constexpr const char *AnswerNames[FieldCount] = {
            "Index",       "AdapterID",   "AdapterSN",
            "PackageVDID", "VDBGAType",   "ScheduleType",
            "SettingTime", "SettingDate", "SettingDateSupplement",
            "StartTime",   "Status",      "Result",
            "RAID",        "VDStatus"};

    std::string &operator[](Field field) { return fields[field]; }
    const std::string &operator[](Field field) const { return fields[field]; }

    std::array<std::string, FieldCount> fields;
};
