#pragma once

#include "AttachedAdapters.h"
#include "Command.h"
#include "RequestFields.h"
#include "ScheduleRecord.h"

#include <cstdint>
#include <optional>
#include <string>

// "AddSchedule": stores a scheduled background task of an array. The child "AdapterID" names
// the adapter whose serial the schedule keeps, exactly as the adapter reports it
// (exactAdapterSerial: blanks at the ends marked, empty without a serial), so that the due check
// tells it from an adapter whose serial differs only there and the schedule answer lists it
// under that adapter's listed key. Each request starts from nothing: no key, text or choice of an
// earlier request stands in for a child left out. "AdapterID" is an adapter id as the store
// writes it (readAdapterId), stated once; the texts of the other children are stored as sent, and
// one left out or empty is stored empty.
// "StartDate" ("yyyyMMdd"; absent or empty for none) is the first day a repeating schedule may
// run, from which its periods count; a day later than the add becomes the schedule's start at
// 00:00 (ScheduleDataAccess::AddSchedule).
// "Replaces" (an index as the store writes it: decimal, no sign, no leading zero; absent for
// none) names the row of the schedule list that the new schedule takes the place of in one
// write of the store (an edit): the old one is removed exactly when the new one is stored, and
// counts as room in a full store. It must be the one row of the list with that index and a row
// of the adapter the add is for. "CheckOnly" "1" asks whether the adapter may hold schedules: the
// answer is 0, 13 or 19 as for an add, and nothing is stored. Each takes exactly its one value:
// empty, repeated or other, it is refused (6).
// The row of an adapter without a serial keeps adapter number 255 (none), as the number changes
// at every rescan.
// Answers 6 when "AdapterID" is missing, repeated or no adapter id as the store writes it, a
// child is stated twice, as a list or not as one text exactly as sent (blanks the request reader
// would condense), a text, the serial included, holds what an XML file cannot (a control
// character, invalid UTF-8), "StartDate" names no day, "Replaces" is no index or "CheckOnly" not
// "1"; 13 when the adapter or the adapter list cannot be read, 19 when another attached adapter
// reports the same serial (or both none), so that no row could tell them apart, 4 when 32
// schedules exist, 1 when db.xml could not be written (no usable location for it, or its lock not
// taken within its bound), 7 when "Replaces" names no row of the list, several, or another
// adapter's. Nothing is stored or removed on any of these.
class AddSchedule final : public Command<ScheduleRecord>
{
public:
    // `keys` is Management's and outlives the command.
    explicit AddSchedule(AdapterKeys &keys);

    // The child "AdapterID" of a schedule request as an adapter id written as the store writes
    // one: decimal digits without sign, blank or leading zero, up to 255; `id` is set only for
    // Once. Any other text, an empty child and a repeated one are Otherwise.
    static RequestFields::Stated readAdapterId(const StructMiddle &request, uint8_t &id);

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

    void setAdapter(uint8_t adapterId) override;
    void parse(const StructMiddle &request) override;
    void run() override;

private:
    AdapterKeys &m_keys;
    std::optional<uint16_t> m_replaces;
    std::optional<AttachedAdapters::Adapter> m_owner; // the adapter's listing, where it was read
    bool m_checkOnly = false;
};
