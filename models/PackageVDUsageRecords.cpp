/*
 * Turns array events into telemetry records in two passes. The first takes an event with the
 * array's row from before the refresh: offline and deletion records are finished there, since they
 * describe the array as it was, while creations, modifications and status changes are kept as a
 * time and an array id. The second pass looks those ids up among the refreshed rows and returns
 * the four groups. It copies what was noted and clears nothing, so all events must be noted first,
 * and a repeated call includes the same ones again.
 */
#include "PackageVDUsageRecords.h"

#include "BaseRAIDVolumeData.h"
#include "EventTypes.h"
#include "ExtendedRAIDVolumeData.h"

namespace Models {

namespace {

using Telemetry::BaseRAIDVolumeData;
using Telemetry::ExtendedRAIDVolumeData;

int raidOf(const PackageVDItem *row)
{
    return row ? int(row->raid()) : -1;
}

// Like the RAID type, the drive count is -1 without a row, which keeps it apart from an array with
// 0 disks.
int drivesOf(const PackageVDItem *row)
{
    return row ? row->disks().size() : -1;
}

Telemetry::ActionData::Ptr alert(const QDateTime &time, const PackageVDItem *row, int status)
{
    return std::make_shared<ExtendedRAIDVolumeData>(BaseRAIDVolumeData::Alert, time, raidOf(row),
                                                    drivesOf(row), status);
}

} // namespace

void PackageVDUsageRecords::note(const EventItem &event, const PackageVDItem *rowBefore)
{
    const QDateTime time = event.dateTime();
    const int arrayId = event.deviceID();
    switch (event.code()) {
    case EventTypes::VD_OFFLINE:
        m_alerts.push_back(alert(time, rowBefore, EnumTypes::VDStatus_Offline));
        break;
    case EventTypes::VD_ONLINE:
        // The -1 says that the event itself names no status; build takes it from the refreshed row
        // instead.
        m_statusChanges.push_back({-1, time, arrayId});
        break;
    case EventTypes::VD_CREATE:
        m_created.push_back({time, arrayId});
        break;
    case EventTypes::VD_DELETE:
        // Built at once from the old row, because a deleted array cannot be expected among the
        // rows after the refresh.
        m_deleted.push_back(std::make_shared<BaseRAIDVolumeData>(
                BaseRAIDVolumeData::Deleted, time, raidOf(rowBefore), drivesOf(rowBefore)));
        break;
    case EventTypes::VD_DEGRADE:
        m_statusChanges.push_back({EnumTypes::VDStatus_Degrade, time, arrayId});
        break;
    case EventTypes::VD_PARTIALLYOPTIMAL:
        m_statusChanges.push_back({EnumTypes::VDStatus_PartiallyOptimal, time, arrayId});
        break;
    // These four completions share one status; only the quick initialization below leaves the
    // array marked as not initialized.
    case EventTypes::VD_FIX_COMPLETE:
    case EventTypes::VD_INIT_BACK_COMPLETE:
    case EventTypes::VD_INIT_FORE_COMPLETE:
    case EventTypes::VD_REBUILD_COMPLETE:
        m_statusChanges.push_back({EnumTypes::VDStatus_FunctionalAndInitialized, time, arrayId});
        break;
    case EventTypes::VD_INIT_QUICK_COMPLETE:
        m_statusChanges.push_back({EnumTypes::VDStatus_FunctionalButNotInitialized, time, arrayId});
        break;
    case EventTypes::VD_MODIFY:
        m_modified.push_back({time, arrayId});
        break;
    default:
        break;
    }
}

std::array<PackageVDUsageRecords::Records, 4>
PackageVDUsageRecords::build(const RowLookup &rowAfter) const
{
    std::array<Records, 4> out;
    // A reference into the result, so what is appended below lands in the fourth group. The
    // offline alerts come first, so the group is not ordered by time.
    Records &alerts = out[3];
    alerts = m_alerts;
    for (const StatusChange &change : m_statusChanges) {
        const PackageVDItem *row = rowAfter(change.arrayId);
        // Without a row there is no RAID type to choose by, so the noted status goes out as it is,
        // with -1 for RAID type and drives.
        if (!row) {
            alerts.push_back(alert(change.time, nullptr, change.status));
        } else if (row->raid() != EnumTypes::RAID_0) {
            // Reports the event's status and then the row's, if it differs. A degrade event whose
            // row is now partially optimal gives two alerts; one whose row is still degraded gives
            // one; an online event (-1) gives just the row's status.
            if (change.status != -1)
                alerts.push_back(alert(change.time, row, change.status));
            if (row->vdStatus() != change.status)
                alerts.push_back(alert(change.time, row, row->vdStatus()));
        } else if (change.status != -1) {
            // For RAID 0 the row's present status is not consulted, an online event gives no
            // alert, and a finished quick initialization is reported as functional and
            // initialized.
            const int status = change.status == EnumTypes::VDStatus_FunctionalButNotInitialized
                                       ? int(EnumTypes::VDStatus_FunctionalAndInitialized)
                                       : change.status;
            alerts.push_back(alert(change.time, row, status));
        }
    }
    for (const Pending &created : m_created) {
        const PackageVDItem *row = rowAfter(created.arrayId);
        out[0].push_back(std::make_shared<BaseRAIDVolumeData>(
                BaseRAIDVolumeData::Created, created.time, raidOf(row), drivesOf(row)));
    }
    out[1] = m_deleted;
    for (const Pending &modified : m_modified) {
        const PackageVDItem *row = rowAfter(modified.arrayId);
        out[2].push_back(std::make_shared<BaseRAIDVolumeData>(
                BaseRAIDVolumeData::Modified, modified.time, raidOf(row), drivesOf(row)));
    }
    return out;
}

} // namespace Models
