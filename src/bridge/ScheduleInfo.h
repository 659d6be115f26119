#pragma once

#include "Info.h"

// "Schedule": the background-task schedules of the schedule store, of every adapter. Only the
// list answer "Schedules" exists; the single query answers nothing.
class AdapterKeys;

class ScheduleInfo final : public Info
{
public:
    // `keys` is Management's and outlives this info; the answer names adapters by its keys.
    explicit ScheduleInfo(AdapterKeys &keys);

    // Writes nothing and returns false.
    bool getSingle(uint8_t adapterId, const std::string &key, std::string &result) override;
    // "Schedules": at most 32 schedules in the store's (text) order of their indexes; "RAID"
    // and "VDStatus" only where a failed start recorded them.
    void getArray(uint8_t adapterId, std::string &result) override;

private:
    AdapterKeys &m_keys;
};
