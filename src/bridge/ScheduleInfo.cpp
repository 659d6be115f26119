/*
 * Answers the schedule list: ScheduleDataAccess fills an array of records, and each record's texts
 * are copied into a record of a DocumentMiddle, whose XML becomes the result.
 */
#include "ScheduleInfo.h"

#include "BridgeText.h"
#include "DocumentMiddle.h"
#include "ScheduleDataAccess.h"

#include <vector>

ScheduleInfo::ScheduleInfo(AdapterKeys &keys, ScheduleRowKeys &rows)
    : Info("Schedule")
    , m_keys(keys)
    , m_rows(rows)
{}

bool ScheduleInfo::getSingle(uint8_t, const std::string &, std::string &)
{
    return false;
}

void ScheduleInfo::getArray(uint8_t, std::string &result)
{
    // GetAllScheduleInfo receives only a pointer and no size, so the array has its full length
    // beforehand; `count` then tells how many records are filled.
    std::vector<ScheduleRecord> records(ScheduleDataAccess::MaxSchedules);
    uint8_t count = 0;
    ScheduleDataAccess(&m_keys, &m_rows).GetAllScheduleInfo(records.data(), count);

    DocumentMiddle document(listName());
    for (std::size_t i = 0; i < count && i < records.size(); ++i) {
        StructMiddle &record = document.addRecord(name());
        for (int field = 0; field < ScheduleRecord::FieldCount; ++field) {
            const std::string &text = records[i].fields[field];
            // These two fields are left out when empty; the others are printed even without text.
            const bool optional =
                    field == ScheduleRecord::RAID || field == ScheduleRecord::VDStatus;
            // The adapter's key reads back as it is, as in the adapter answers.
            if (field == ScheduleRecord::AdapterSN)
                record.addValue(ScheduleRecord::AnswerNames[field], printedVerbatim(text));
            else if (!optional || !text.empty())
                record.addValue(ScheduleRecord::AnswerNames[field], text);
        }
    }
    result = document.toXml();
}
