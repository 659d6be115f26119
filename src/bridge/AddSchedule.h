#pragma once

#include "Command.h"
#include "ScheduleRecord.h"

#include <cstdint>
#include <optional>

// "AddSchedule": stores a scheduled background task of an array. The key "AdapterID" names
// the adapter whose serial the schedule keeps, exactly as the adapter reports it
// (exactAdapterSerial: blanks at the ends marked, empty without a serial), so that the due check
// tells it from an adapter whose serial differs only there and the schedule answer lists it
// under that adapter's listed key; the texts of the other children are stored as sent, and a
// child left out keeps the text of the previous request.
// "StartDate" ("yyyyMMdd"; absent or empty for none) is the first day a repeating schedule may
// run, from which its periods count; it is not kept for a later request, and a day later than
// the add becomes the schedule's start at 00:00 (ScheduleDataAccess::AddSchedule).
// "Replaces" (an index; absent or empty for none) names the schedule that the new one takes the
// place of in one write of the store (an edit): the old one is removed exactly when the new one is
// stored, and counts as room in a full store. "CheckOnly" "1" asks whether the adapter may hold
// schedules: the answer is 0, 13 or 19 as for an add, and nothing is stored. Neither is kept for
// a later request.
// The row of an adapter without a serial keeps adapter number 255 (none), as the number changes
// at every rescan.
// Answers 13 when the adapter or the adapter list cannot be read (nothing is stored), 19 when another attached
// adapter reports the same serial (or both none), so that no row could tell them apart (nothing
// is stored), 4 when 32 schedules exist, 1
// when db.xml could not be written (no usable location for it, or its lock not taken within its
// bound), 6 when a text, the serial included, holds what an XML file cannot (a control
// character, invalid UTF-8), "StartDate" names no day or "Replaces" is no index, 7 when the
// schedule that "Replaces" names is not stored; nothing is stored or removed on any of these.
class AdapterKeys;

class AddSchedule final : public Command<ScheduleRecord>
{
public:
    // `keys` is Management's and outlives the command.
    explicit AddSchedule(AdapterKeys &keys);

    void setAdapter(uint8_t adapterId) override;
    void parse(const StructMiddle &request) override;
    void run() override;

private:
    AdapterKeys &m_keys;
    std::optional<uint16_t> m_replaces;
    bool m_checkOnly = false;
};
