/*
 * Loads the schedules anew on each run and starts the due ones only if that worked; the status
 * stays as setAdapter() left it either way.
 */
#include "CheckSchedule.h"

#include "ScheduleDataAccess.h"

CheckSchedule::CheckSchedule(AdapterKeys &keys, ScheduleRowKeys &rows)
    : CommandInterface("CheckSchedule")
    , m_keys(keys)
    , m_rows(rows)
{}

void CheckSchedule::setAdapter(uint8_t adapterId)
{
    m_adapterId = adapterId;
    m_status = 0;
}

void CheckSchedule::parse(const StructMiddle &) {}

void CheckSchedule::run()
{
    ScheduleDataAccess access(&m_keys, &m_rows);
    m_log->entry(BridgeLog::ApiData, "CheckSchedule::run");
    if (!access.loaded()) {
        m_log->fragment("schedules not read from %s: nothing checked, nothing changed",
                        access.path().empty() ? "(no usable db.xml location)"
                                              : access.path().c_str());
        m_log->endLine();
        return;
    }
    // Ended before the schedules start, so that nothing they log lands in this line.
    m_log->endLine();
    access.RunSchedule();
}
