/*
 * Tests whether an array could migrate to the requested level and disks, and computes the
 * resulting capacities without starting anything. parse fills the record and resets
 * m_distribution; run then validates the target, adds the disk capacities and asks the controller
 * for the array size. writeAnswer prints what m_distribution holds, so it belongs after run. A
 * refusal ends run early with the reason in m_status.
 */
#include "MigrateTarget.h"

#include "APIPdInfoData.h"
#include "APIVDInfoData.h"
#include "DiskGroupRecord.h"
#include "RaidRules.h"
#include "StructMiddle.h"
#include "TargetRequest.h"

using namespace ZrApi;

MigrateTarget::MigrateTarget()
    : Condition("GetMigrateTarget", "ID")
{}

void MigrateTarget::setAdapter(uint8_t adapterId)
{
    m_adapterId = adapterId;
    m_status = Status::Ok;
    // The record outlives a request, so the size computed for the previous one is cleared here.
    put64(m_param.bytes, CreateDg::ArraySize, 0);
}

void MigrateTarget::parse(const StructMiddle &request)
{
    if (!TargetRequest::read(request, m_param.bytes))
        m_status = Status::InvalidParameter;
    // These are read back from the record even when the read failed; run stops on the status
    // before using them.
    m_raid = get8(m_param.bytes, CreateDg::Raid);
    m_parity = get8(m_param.bytes, CreateDg::ParityCount);
    m_diskCount = get8(m_param.bytes, CreateDg::DiskCount);
    // The reset must come before run, which adds this request's disks one by one to the
    // distribution.
    m_distribution.reset(m_raid, m_diskCount, m_parity);
}

void MigrateTarget::run()
{
    if (m_status != Status::Ok)
        return;
    if (!RaidRules::valid_raid_mode(m_raid)) {
        m_status = Status::InvalidRaidMode;
        m_log->entry(BridgeLog::ApiData, "MigrateTarget");
        m_log->fragment("valid_raid_mode failed target %d", m_raid);
        m_log->endLine();
        return;
    }
    m_status = RaidRules::check_migration_para(m_diskCount, m_raid, m_parity);
    if (m_status != Status::Ok) {
        m_log->entry(BridgeLog::ApiData, "MigrateTarget");
        m_log->fragment("check_migration_para failed raid mode 0x%x, disk count %d", m_raid,
                        m_diskCount);
        m_log->endLine();
        return;
    }

    // The key names an array, while the record needs its disk group, so the array's entry is
    // looked up first to get the group id.
    APIVDInfoData arrays;
    arrays.requestOne(m_adapterId);
    bool found = false;
    const LdInfoRecord *array = arrays.find(m_key, found);
    if (!found) {
        m_status = Status::InvalidLd;
        return;
    }
    const uint8_t source = get8(array->bytes, LdInfo::Raid);
    const uint16_t dgId = get16(array->bytes, LdInfo::DgId);
    put16(m_param.bytes, CreateDg::DgId, dgId);
    DiskGroupRecord group;
    group.lookUp(m_adapterId, dgId);

    // A target of equal rank passes; only a lower one is refused.
    if (RaidRules::RAID_MODE_MAP(source) > RaidRules::RAID_MODE_MAP(m_raid)) {
        m_status = Status::InvalidRaidMode;
        m_log->entry(BridgeLog::ApiData, "MigrateTarget");
        m_log->fragment("RAID_MODE_MAP failed source %d, target %d", source, m_raid);
        m_log->endLine();
        return;
    }

    // Both flags start pessimistic and the loop clears them. A group without members never clears
    // either, so such a request ends in InvalidParameter below.
    bool oldMemberMissing = true;
    bool differentDiskMissing = true;
    APIPdInfoData disks;
    disks.requestOne(m_adapterId);
    for (std::size_t i = 0; i < m_diskCount; ++i) {
        const uint16_t diskId = get16(m_param.bytes, CreateDg::DiskIds + 2 * i);
        const HdInfoRecord *disk = disks.find(diskId, found);
        // A disk the controller does not list adds no capacity to the distribution, but its id
        // stays in the record passed to the dry run.
        if (found)
            m_distribution.addDisk(get64(disk->bytes, HdInfo::Capacity));
        if ((oldMemberMissing || differentDiskMissing) && group.memberCount() > 0) {
            if (diskId == group.member(0)) {
                oldMemberMissing = false;
                m_log->entry(BridgeLog::ApiData, "MigrateTarget found old member disk");
            } else {
                differentDiskMissing = false;
                m_log->entry(BridgeLog::ApiData, "MigrateTarget found diff disk");
            }
            m_log->endLine();
        }
    }

    put64(m_param.bytes, CreateDg::ArraySize, 0);
    if (oldMemberMissing) {
        fail(Status::InvalidParameter, "MigrateTarget target has not old member disk");
        return;
    }
    // With an unchanged member count, at least one disk must have cleared this flag. Going from 4
    // to 5 disks skips the test, as the counts differ.
    if (differentDiskMissing && group.memberCount() == m_diskCount) {
        fail(Status::InvalidParameter, "MigrateTarget target has not diff disk");
        return;
    }

    // After a successful call the record's ArraySize holds the size the new layout would give,
    // which the lines below read.
    m_status = ZR_CreateOrModify_DG(m_adapterId, m_param.bytes, 1);
    // If the group now has a capacity of 4000 and the dry run yields 3000, the target is refused
    // and the size set back to 0, so the distribution gets 0. Equal sizes pass.
    if (m_status == Status::Ok &&
        get64(group.bytes(), DgInfo::TotalCapacity) > get64(m_param.bytes, CreateDg::ArraySize)) {
        fail(Status::InvalidParameter, "MigrateTarget target size is smaller");
        put64(m_param.bytes, CreateDg::ArraySize, 0);
    }
    m_distribution.setVDSize(get64(m_param.bytes, CreateDg::ArraySize));
}

void MigrateTarget::writeAnswer(std::string &result)
{
    StructMiddle record(name());
    m_distribution.writeFields(record);
    result = record.toXml();
}

void MigrateTarget::fail(uint8_t status, const char *title)
{
    m_status = status;
    m_log->entry(BridgeLog::ApiData, title);
    m_log->endLine();
}
