/*
 * Takes a disk group apart in a fixed order: background work is stopped, the array and the group
 * are deleted, and the disks are wiped if the controller answers 76. The group record is looked up
 * once, before anything is deleted, and serves all three steps, so the wipe still knows the disks.
 * The shared status decides how far the work goes: a failed stop keeps deleteGroup from calling
 * the controller, and only the answer to the group deletion can lead to the wipe.
 */
#include "DeletePackageVD.h"

#include "APIAdapterInfoData.h"
#include "APIVDStatusData.h"
#include "DiskGroupRecord.h"
#include "RequestFields.h"
#include "UsbRescan.h"

using namespace ZrApi;

namespace {

// The same control value stops work on a group and on an array.
constexpr uint8_t StopControl = 7;
constexpr uint8_t GroupNotClean = 76;
constexpr uint8_t StopFailed = 17;

} // namespace

DeletePackageVD::DeletePackageVD(AdapterKeys &keys)
    : Command("DeletePackageVD", "ID")
    , m_keys(keys)
{}

void DeletePackageVD::setAdapter(uint8_t adapterId)
{
    m_adapterId = adapterId;
    m_status = Status::Ok;
    m_deleteMbr = 1;
}

void DeletePackageVD::parse(const StructMiddle &request)
{
    RequestFields::readU8(request, "DeleteMBR", m_deleteMbr);
}

void DeletePackageVD::run()
{
    APIAdapterInfoData adapter;
    adapter.requestOne(m_adapterId);
    bool adapterFound = false;
    adapter.find(m_adapterId, adapterFound);

    APIVDStatusData states;
    states.requestAll(m_adapterId);
    DiskGroupRecord group;
    // Without a group record there are no array or disk ids to work on, so only the rescan
    // follows.
    if (!group.lookUp(m_adapterId, m_key)) {
        m_status = Status::InvalidLd;
    } else {
        stopBackgroundWork(group, states);
        deleteGroup(group);
        if (m_status == GroupNotClean)
            wipeDisks(group);
    }

    UsbRescan::run(m_adapterId, *m_log, "DeletePackageVD RescanAdapter", m_keys);
}

void DeletePackageVD::stopBackgroundWork(const DiskGroupRecord &group, APIVDStatusData &states)
{
    const uint8_t activity = get8(group.bytes(), DgInfo::Activity);
    if (activity != 0) {
        m_log->entry(BridgeLog::ApiData, "DeletePackageVD TERMINATE");
        m_log->fragment("ZR_DG_BGAControl stop %d", m_key);
        const uint8_t result = ZR_DG_BGAControl(m_adapterId, m_key, StopControl);
        // Either answer ends the deletion, as deleteGroup acts only on an Ok status. Other results
        // are just logged.
        if (result == StopFailed || result == Status::InvalidLd)
            m_status = Status::InvalidLd;
        m_log->fragment(" ret  %d", result);
        m_log->endLine();
    }

    for (std::size_t slot = 0; slot < DgInfo::LdSlots; ++slot) {
        const uint16_t ldId = group.arraySlot(slot);
        if (ldId == NoId)
            continue;
        bool found = false;
        const LdStatusRecord *state = states.find(ldId, found);
        if (!found)
            continue;
        // An array is passed over only when the group and the array itself are both idle. With
        // group activity 0, kind 0 and state 0 it is skipped; with group activity 1 it is stopped
        // even if its own two fields are 0.
        if (activity == 0 && get8(state->bytes, LdStatus::BgaKind) == 0 &&
            get8(state->bytes, LdStatus::BgaState) == 0)
            continue;
        m_log->entry(BridgeLog::ApiData, "DeletePackageVD TERMINATE");
        m_log->fragment("ZR_LD_BGAControl stop %d", ldId);
        const uint8_t result = ZR_LD_BGAControl(m_adapterId, ldId, StopControl);
        m_log->fragment(" ret  %d", result);
        m_log->endLine();
        // One stop is sent at most: the walk ends at the first array that qualifies, and the
        // result goes to the log without touching the status.
        break;
    }
}

void DeletePackageVD::deleteGroup(const DiskGroupRecord &group)
{
    m_log->entry(BridgeLog::ApiData, "DeletePackageVD");
    if (m_status == Status::Ok) {
        for (std::size_t slot = 0; slot < DgInfo::LdSlots; ++slot) {
            const uint16_t ldId = group.arraySlot(slot);
            // Empty slots may lie between used ones, so they are skipped rather than taken as the
            // end of the list.
            if (ldId == NoId)
                continue;
            m_log->fragment("ZR_LD_Delete %d", ldId);
            m_status = ZR_LD_Delete(m_adapterId, ldId, m_deleteMbr);
            m_log->fragment(" ret  %d", m_status);
            if (m_status == Status::Ok)
                break;
        }
        m_log->fragment("ZR_DG_Delete %d", m_key);
        // This result replaces that of the array deletion and is the one run compares with 76.
        m_status = ZR_DG_Delete(m_adapterId, m_key);
        m_log->fragment(" ret  %d", m_status);
    }
    m_log->endLine();
}

void DeletePackageVD::wipeDisks(const DiskGroupRecord &group)
{
    bool wiped = false;
    bool allClean = true;
    auto wipe = [&](uint16_t diskId) {
        const uint8_t result = ZR_PD_WipeHDMDD(m_adapterId, diskId, 1);
        m_log->fragment("wipe %d ret %d", diskId, result);
        wiped = true;
        // A failed wipe does not stop the others, but it stays remembered: results Ok, failed, Ok
        // leave allClean false.
        allClean = allClean && result == Status::Ok;
    };

    m_log->entry(BridgeLog::ApiData, "DeletePackageVD retry");
    for (std::size_t i = 0; i < group.memberCount(); ++i)
        wipe(group.member(i));
    for (std::size_t i = 0; i < group.spareCount(); ++i)
        wipe(group.spare(i));
    m_log->endLine();
    // The outcome replaces the 76. The wiped flag keeps a group with no members and no spares from
    // counting as a success.
    m_status = wiped && allClean ? Status::Ok : Status::DeviceBusy;
}
