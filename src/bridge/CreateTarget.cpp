/*
 * Works out what capacities an array would have by letting the controller try the group creation
 * without carrying it out. The parameter record is both the request and the reply: parse fills it,
 * and run reads the array size back from it. The distribution collects the level, the disk
 * capacities and that size, and writeAnswer prints it.
 */
#include "CreateTarget.h"

#include "APIPdInfoData.h"
#include "RaidRules.h"
#include "StructMiddle.h"
#include "TargetRequest.h"

using namespace ZrApi;

namespace {

constexpr uint16_t DryRunStripeKiB = 64;

} // namespace

CreateTarget::CreateTarget()
    : Condition("GetCreateTarget")
{}

void CreateTarget::setAdapter(uint8_t adapterId)
{
    // The record outlives a request, so the size and the group id a previous dry run may have left
    // are cleared before the next one.
    m_adapterId = adapterId;
    m_status = Status::Ok;
    put64(m_param.bytes, CreateDg::ArraySize, 0);
    put16(m_param.bytes, CreateDg::DgId, NoId);
}

void CreateTarget::parse(const StructMiddle &request)
{
    if (!TargetRequest::read(request, m_param.bytes))
        m_status = Status::InvalidParameter;
    m_raid = get8(m_param.bytes, CreateDg::Raid);
    m_parity = get8(m_param.bytes, CreateDg::ParityCount);
    m_diskCount = get8(m_param.bytes, CreateDg::DiskCount);
    // The distribution is reset even when the request was refused, so no figures of an earlier
    // request reach the answer.
    m_distribution.reset(m_raid, m_diskCount, m_parity);
}

void CreateTarget::run()
{
    if (m_status != Status::Ok)
        return;
    m_status = RaidRules::check_migration_para(m_diskCount, m_raid, m_parity);
    // The level is tested only after the first check has passed, so that check's own status is not
    // overwritten.
    if (m_status == Status::Ok && !RaidRules::valid_raid_mode(m_raid))
        m_status = Status::InvalidRaidMode;
    if (m_status != Status::Ok)
        return;

    APIPdInfoData disks;
    disks.requestAll(m_adapterId);
    for (std::size_t i = 0; i < m_diskCount; ++i) {
        bool found = false;
        const HdInfoRecord *disk =
                disks.find(get16(m_param.bytes, CreateDg::DiskIds + 2 * i), found);
        // A listed disk that the controller does not report adds no capacity, though it still
        // counts in the disk count sent.
        if (found)
            m_distribution.addDisk(get64(disk->bytes, HdInfo::Capacity));
    }
    // Every dry run uses this stripe size, whatever the record held before.
    put16(m_param.bytes, CreateDg::StripeKiB, DryRunStripeKiB);

    m_log->entry(BridgeLog::ApiData, "CreateTarget ZR_CreateOrModify_DG");
    m_log->dump(m_param.bytes, CreateDg::Size);
    m_log->endLine();
    m_status = ZR_CreateOrModify_DG(m_adapterId, m_param.bytes, 1);
    m_distribution.setVDSize(get64(m_param.bytes, CreateDg::ArraySize));
}

void CreateTarget::writeAnswer(std::string &result)
{
    StructMiddle record(name());
    m_distribution.writeFields(record);
    result = record.toXml();
}
