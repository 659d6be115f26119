/*
 * Builds a disk group record from the request and hands it to ZR_DG_StartMigration. The key must
 * be set and setAdapter called before parse, which fills the record, looks the group up by m_key
 * and records any refusal in m_status. Only when that status is still Ok does run check the disk
 * count and start the migration.
 */
#include "MigratePackageVD.h"

#include "DiskGroupRecord.h"
#include "RaidRules.h"
#include "RequestFields.h"

#include <vector>

using namespace ZrApi;

MigratePackageVD::MigratePackageVD()
    : Command("MigratePackageVD", "ID")
{}

void MigratePackageVD::setAdapter(uint8_t adapterId)
{
    // Clearing the status here keeps a refusal of an earlier request from blocking this one, since
    // parse only ever sets failures.
    m_adapterId = adapterId;
    m_status = Status::Ok;
}

void MigratePackageVD::parse(const StructMiddle &request)
{
    uint8_t *record = m_param.bytes;
    uint8_t value = 0;
    if (RequestFields::readU8(request, "RAID", value))
        put8(record, CreateDg::Raid, value);
    std::vector<uint16_t> disks;
    if (RequestFields::readIds(request, "Disks", disks)) {
        // Checked before anything is written, so the ids stay inside the 432-byte record and the
        // count fits its single byte.
        if (disks.size() > CreateDg::MaxDisks) {
            m_status = Status::InvalidParameter;
            return;
        }
        put8(record, CreateDg::DiskCount, static_cast<uint8_t>(disks.size()));
        // Ids are 16 bits wide, so the fourth disk (i = 3) lands at DiskIds + 6. A shorter list
        // than last time leaves the old ids behind it; only DiskCount shrinks.
        for (std::size_t i = 0; i < disks.size(); ++i)
            put16(record, CreateDg::DiskIds + 2 * i, disks[i]);
    }
    if (RequestFields::readU8(request, "ParityNumber", value))
        put8(record, CreateDg::ParityCount, value);

    const uint8_t target = get8(record, CreateDg::Raid);
    if (!RaidRules::valid_raid_mode(target)) {
        m_status = Status::InvalidRaidMode;
        m_log->entry(BridgeLog::ApiData, "MigratePackageVD");
        m_log->fragment("valid_raid_mode failed target %d", target);
        m_log->endLine();
        return;
    }

    DiskGroupRecord group;
    const bool found = group.lookUp(m_adapterId, m_key);
    const uint8_t source = get8(group.bytes(), DgInfo::Raid);
    // The mapped ranks are compared, not the raw level values. Equal ranks pass, which allows a
    // move to other disks at the same level. A group that was not found takes the same refusal as
    // a forbidden level change.
    if (found && RaidRules::RAID_MODE_MAP(source) <= RaidRules::RAID_MODE_MAP(target)) {
        // Block size, stripe and the copied byte come from the existing group, as the request
        // supplies none of them.
        put32(record, CreateDg::DiskBlock, get32(group.bytes(), DgInfo::DiskBlock));
        put16(record, CreateDg::StripeKiB, get16(group.bytes(), DgInfo::StripeKiB));
        put8(record, CreateDg::CopiedByte, get8(group.bytes(), DgInfo::CopiedByte));
        put16(record, CreateDg::DgId, m_key);
        m_diskCount = get8(record, CreateDg::DiskCount);
        m_raid = target;
        m_parity = get8(record, CreateDg::ParityCount);
        return;
    }
    m_status = Status::InvalidRaidMode;
    m_log->entry(BridgeLog::ApiData, "MigratePackageVD");
    m_log->fragment("RAID MODE failed source %d, target %d", source, target);
    m_log->endLine();
}

void MigratePackageVD::run()
{
    if (m_status != Status::Ok)
        return;
    m_status = RaidRules::check_migration_para(m_diskCount, m_raid, m_parity);
    m_log->entry(BridgeLog::ApiData, "check_migration_para");
    m_log->fragment("ret %d raid mode 0x%x, disk count %d, dgid %d", m_status, m_raid, m_diskCount,
                    get16(m_param.bytes, CreateDg::DgId));
    m_log->endLine();
    if (m_status != Status::Ok)
        return;

    m_log->entry(BridgeLog::ApiData, "ZR_DG_StartMigration");
    m_log->dump(m_param.bytes, CreateDg::Size);
    m_log->endLine();
    m_status = ZR_DG_StartMigration(m_adapterId, m_param.bytes);
}
