#pragma once

#include "Info.h"

// "Schedule": the background-task schedules of the schedule store, of every adapter. Only the
// list answer "Schedules" exists; the single query answers nothing.
class AdapterKeys;
class ScheduleRowKeys;

class ScheduleInfo final : public Info
{
public:
    // `keys` and `rows` are Management's and outlive this info; the answer names adapters by
    // the keys, each row by the key it names in this run (ScheduleDataAccess).
    ScheduleInfo(AdapterKeys &keys, ScheduleRowKeys &rows);

    // Writes nothing and returns false.
    bool getSingle(uint8_t adapterId, const std::string &key, std::string &result) override;
    // "Schedules": at most 32 schedules in the store's (text) order of their indexes; "RAID"
    // and "VDStatus" only where a failed start recorded them.
    void getArray(uint8_t adapterId, std::string &result) override;

private:
    AdapterKeys &m_keys;
    ScheduleRowKeys &m_rows;
};
