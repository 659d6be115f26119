#pragma once

#include "CommandInterface.h"

class AdapterKeys;
class ScheduleRowKeys;

// "CheckSchedule": starts every schedule that is due and records each start in db.xml. The
// library has no timer: schedules run only when a caller sends this. Always answers 0; the
// started tasks' results are kept in the schedules. When db.xml cannot be read (no usable
// location, its lock not taken in time, a damaged file) nothing starts and nothing changes,
// which the log says. Each schedule starts only on the adapter under the key its row names in
// this run (ScheduleDataAccess::checkBgaSchedules).
class CheckSchedule final : public CommandInterface
{
public:
    // `keys` and `rows` are Management's and outlive the command.
    CheckSchedule(AdapterKeys &keys, ScheduleRowKeys &rows);

    void setAdapter(uint8_t adapterId) override;
    void parse(const StructMiddle &request) override;
    void run() override;

private:
    AdapterKeys &m_keys;
    ScheduleRowKeys &m_rows;
};
