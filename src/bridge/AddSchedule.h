#pragma once

#include "AttachedAdapters.h"
#include "Command.h"
#include "ScheduleRecord.h"
#include "ScheduleRequest.h"
#include "ScheduleRowKeys.h"

#include <cstdint>
#include <optional>
#include <string>

// "AddSchedule": stores a scheduled background task of an array. The child "AdapterID" names
// the adapter whose serial the schedule keeps, exactly as the adapter reports it
// (exactAdapterSerial: blanks at the ends marked, empty without a serial), so that the due check
// tells it from an adapter whose serial differs only there and the schedule answer lists it
// under that adapter's listed key. The command addresses that adapter whatever is selected
// (CommandKind::Target::Named): the dispatcher refuses an add for one of twins that nothing
// tells apart (13).
//
// The request is read exactly as sent (ScheduleRequest), and each request starts from nothing:
// no key, number or choice of an earlier request stands in for a child left out. Every child is
// stated at most once, with one text and nothing beside it, and every number is written as the
// store writes numbers (RequestFields::storedNumber: decimal digits without sign, blank or
// leading zero):
//   "AdapterID"     an adapter id up to 255; required
//   "PackageVDID"   the array, up to 65535; required
//   "VDBGAType"     the task, up to 65535 (only 2, 4, 16 and 33 are ever started); required
//   "ScheduleType"  one digit (0 once, 1 daily, 2 weekly, 3 monthly; others are never due);
//                   required
//   "SettingTime"   "hhmm" of a time of day; required
//   "SettingDate"   run once: "yyyyMMdd" of a day; otherwise the repeat interval, a number up
//                   to 4294967295; required
//   "SettingDateSupplement"  weekly: the weekday 0 to 6, monthly: the day 1 to 31, each
//                   required; other types do not read it: absent (stored empty), "-1" or a
//                   number up to 31
//   "StartDate"     "yyyyMMdd" of a day: the first day a repeating schedule may run, from which
//                   its periods count; a day later than the add becomes the schedule's start at
//                   00:00 (ScheduleDataAccess::AddSchedule); absent or empty for none
//   "Replaces"      an index up to 65535, absent for none: the row of the schedule list that the
//                   new schedule takes the place of in one write of the store (an edit): the old
//                   one is removed exactly when the new one is stored, and counts as room in a
//                   full store. It must be the one row of the list with that index and a row of
//                   the adapter the add is for.
//   "CheckOnly"     exactly "1", absent for none: asks whether the adapter may hold schedules;
//                   the answer is 0, 13 or 19 as for an add (the other children are not read),
//                   and nothing is stored.
// The children are stored as sent. The row of an adapter without a serial keeps adapter number
// 255 (none), as the number changes at every rescan. In this run the row names the adapter by the
// key it was listed by (ScheduleRowKeys), and starts on no other.
// Answers 6 when a child the row needs is left out, a child is stated other than so (repeated,
// empty, a list, blanks about it, another form), the request is not well-formed, or a text to
// store holds what an XML file cannot; 13 when the adapter or the adapter list cannot be read,
// 19 when another attached adapter reports the same serial (or both none), so that no row could
// tell them apart, 4 when 32 schedules exist, 1 when db.xml could not be written (no usable
// location for it, or its lock not taken within its bound), 7 when "Replaces" names no row of
// the list, several, or another adapter's. Nothing is stored or removed on any of these.
class AddSchedule final : public Command<ScheduleRecord>
{
public:
    // `keys` and `rows` are Management's and outlive the command.
    AddSchedule(AdapterKeys &keys, ScheduleRowKeys &rows);

    // The child "AdapterID" of a schedule request as an adapter id written as the store writes
    // one, up to 255; `id` is set only for Once. Any other text, an empty child and a repeated
    // one are Otherwise.
    static ScheduleRequest::Stated readAdapterId(const ScheduleRequest &request, uint8_t &id);

    // The adapter that a schedule request names by its id: the serial a schedule of it keeps
    // (exactAdapterSerial) and its listing. `status` is 0 when it may hold schedules, 13 when it
    // or the adapter list cannot be read, 19 when another attached adapter reports the same
    // serial (or both none). `keys` (Management's, or none) gives the listing its key; the
    // serials are the same without.
    struct Owner
    {
        uint8_t status = 0;
        std::string serial;
        std::optional<AttachedAdapters::Adapter> listing;
    };
    static Owner findOwner(AdapterKeys *keys, uint8_t adapterId);
    // The code an add for the adapter `adapterId` meets for the adapter alone, by the checks the
    // add meets in this order: findOwner, then the dispatcher's of the adapter its request names
    // (Management::command: 13 where it is listed alike or held). "GetScheduleSupport" answers
    // it, so that the question and the add never differ.
    static uint8_t admission(AdapterKeys &keys, uint8_t adapterId);

    void setAdapter(uint8_t adapterId) override;
    void parseRequest(const std::string &text, const StructMiddle &record) override;
    std::optional<uint8_t> namedAdapter() const override { return m_named; }
    void run() override;

private:
    // Reads the children of the row into m_param; false where one is left out that the row
    // needs or stated otherwise than its form.
    bool readTask(const ScheduleRequest &request);

    AdapterKeys &m_keys;
    ScheduleRowKeys &m_rows;
    std::optional<uint8_t> m_named; // "AdapterID", where the request states it so
    std::optional<uint16_t> m_replaces;
    std::optional<AttachedAdapters::Adapter> m_owner; // the adapter's listing, where it was read
    bool m_checkOnly = false;
};
