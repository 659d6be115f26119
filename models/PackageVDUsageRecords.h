#pragma once

#include "ActionData.h"
#include "EventItem.h"
#include "PackageVDItem.h"

#include <QDateTime>

#include <array>
#include <functional>
#include <vector>

namespace Models {

// The usage records of one array event list: what the events say is noted against the array
// rows as they were before the list's refresh, and the records are built against the rows after
// it. One object per event list; GUI thread only.
class PackageVDUsageRecords
{
public:
    using Records = std::vector<Telemetry::ActionData::Ptr>;
    // The row of an array id, or null.
    using RowLookup = std::function<const PackageVDItem *(int id)>;

    // Notes one event; rowBefore is the event's array row before the refresh, or null.
    void note(const EventItem &event, const PackageVDItem *rowBefore);

    // The created, deleted, modified and alert records, in that order.
    std::array<Records, 4> build(const RowLookup &rowAfter) const;

private:
    struct Pending
    {
        QDateTime time;
        int arrayId;
    };
    struct StatusChange
    {
        int status;
        QDateTime time;
        int arrayId;
    };

    std::vector<Pending> m_created;
    std::vector<Pending> m_modified;
    std::vector<StatusChange> m_statusChanges;
    Records m_deleted;
    Records m_alerts;
};

} // namespace Models
