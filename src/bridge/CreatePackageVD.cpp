/*
 * Turns a creation request into the controller's group and array records and sends them. The
 * request passes through one parameter record: parse fills it, run adds the block size of the
 * first listed disk, and create converts it. The status links the steps, since creation, cache
 * setting and spare assignment each go ahead only while it is still Ok. The caller must use
 * setAdapter, parse and run in that order, because setAdapter resets the status in which parse
 * records a refusal.
 */
#include "CreatePackageVD.h"

#include "APIAdapterInfoData.h"
#include "APIDGConfigData.h"
#include "APIPdInfoData.h"
#include "RequestFields.h"
#include "StructMiddle.h"
#include "UsbRescan.h"

#include <array>
#include <cstring>
#include <string>
#include <vector>

using namespace ZrApi;

CreatePackageVD::CreatePackageVD(AdapterKeys &keys)
    : Command("CreatePackageVD", "ID")
    , m_keys(keys)
{}

void CreatePackageVD::setAdapter(uint8_t adapterId)
{
    // Only the adapter number and the status are reset here; the parameter record is left as the
    // previous request filled it.
    m_adapterId = adapterId;
    m_status = Status::Ok;
}

void CreatePackageVD::parse(const StructMiddle &request)
{
    std::string name;
    if (RequestFields::readText(request, "Name", name))
        RequestFields::putText(reinterpret_cast<uint8_t *>(m_param.name), sizeof m_param.name,
                               name);
    RequestFields::readU8(request, "RAID", m_param.raid);
    RequestFields::readU8(request, "Spare", m_param.spare);
    RequestFields::readU16(request, "SpareDiskID", m_param.spareDiskId);
    std::vector<uint16_t> disks;
    if (RequestFields::readIds(request, "Disks", disks)) {
        // The check comes before the copy because diskIds has room for 128 ids. A list of 129 is
        // refused and leaves the earlier count and ids in place, while a list of 128 still fits
        // the 8-bit count.
        if (disks.size() > CreatePackageVDParamBridge::MaxDisks) {
            m_status = Status::InvalidParameter;
        } else {
            m_param.diskCount = static_cast<uint8_t>(disks.size());
            std::copy(disks.begin(), disks.end(), m_param.diskIds);
        }
    }
    RequestFields::readU16(request, "StripeSize", m_param.stripeKiB);
    RequestFields::readU8(request, "PDCache", m_param.pdCache);
    RequestFields::readU8(request, "InitType", m_param.initType);
    RequestFields::readU8(request, "ParityNumber", m_param.parity);
    RequestFields::readU8(request, "RoundingScheme", m_param.rounding);
}

void CreatePackageVD::run()
{
    // An empty list leaves its first slot as it was: 0 before the first request.
    APIPdInfoData disks;
    disks.requestOne(m_adapterId);
    bool diskFound = false;
    // Only the first listed disk is looked up, and its block size is then used for the whole group
    // and the array.
    const HdInfoRecord *disk = disks.find(m_param.diskIds[0], diskFound);
    if (diskFound)
        m_param.diskBlock = get32(disk->bytes, HdInfo::DiskBlock);
    else if (m_status == Status::Ok)
        m_status = Status::InvalidPd;

    APIAdapterInfoData adapter;
    bool adapterFound = false;
    const AdapterInfoRecord *info = adapter.find(m_adapterId, adapterFound);
    // The flag is read only when the adapter was found; an adapter without a record is served by
    // the two-call path.
    const bool oneCall = adapterFound && (get8(info->bytes, AdapterInfo::AdvancedFeatures2) &
                                          AdapterInfo::FeatureOneCallCreate) != 0;

    if (m_status == Status::Ok) {
        const uint16_t dgId = create(oneCall);

        if (m_status == Status::Ok) {
            // The configuration is read after the creation because the new group has no entry
            // before it.
            APIDGConfigData configs;
            configs.requestOne(m_adapterId);
            bool found = false;
            const DgConfigRecord *config = configs.find(dgId, found);
            if (found) {
                // The call takes a whole configuration record, so the group's current one is
                // copied and only its write cache byte is changed; the other settings go back as
                // they were read.
                DgConfigRecord changed = *config;
                put8(changed.bytes, DgConfig::WriteCache, m_param.pdCache);
                m_log->entry(BridgeLog::ApiData, "CreatePackageVD ZR_DG_SetConfig");
                m_log->fragment(" WriteCacheOn %d ", m_param.pdCache);
                m_log->endLine();
                ZR_DG_SetConfig(m_adapterId, dgId, changed.bytes);
            }
        }

        // The spare comes last because its assignment needs the id of the finished group. Its
        // result replaces the status, so a failure here is reported although the group and the
        // array exist and stay.
        if (m_status == Status::Ok && m_param.spare != 0) {
            m_log->entry(BridgeLog::ApiData, "CreatePackageVD ZR_PD_FreeHD2DGSpare");
            m_log->fragment(" hd id %d, dg id %d ", m_param.spareDiskId, dgId);
            m_log->endLine();
            m_status = ZR_PD_FreeHD2DGSpare(m_adapterId, m_param.spareDiskId, dgId);
        }
    }

    UsbRescan::run(m_adapterId, *m_log, "CreatePackageVD RescanAdapter", m_keys);
}

uint16_t CreatePackageVD::create(bool oneCall)
{
    // The record starts zeroed on each call, so fields not set below go out as 0. The two pointers
    // address its array part and its group part, which the two-call path sends separately.
    std::array<uint8_t, CreatePackageVd::Size> record{};
    uint8_t *vd = record.data() + CreatePackageVd::VdPart;
    uint8_t *dg = record.data() + CreatePackageVd::DgPart;

    // Both parts start without an id. The controller writes the new group's id into the group
    // part, from where it is read back below.
    put16(vd, CreateVd::LdId, NoId);
    put16(vd, CreateVd::DgId, NoId);
    putBytes(vd, CreateVd::Name, m_param.name, CreateVd::NameLength);
    put8(vd, CreateVd::Raid, m_param.raid);
    put8(vd, CreateVd::ParityCount, m_param.parity);
    put8(vd, CreateVd::Marker, 0xFF);
    put16(vd, CreateVd::StripeKiB, m_param.stripeKiB);
    put8(vd, CreateVd::Rounding, m_param.rounding);
    put8(vd, CreateVd::InitType, m_param.initType);
    put32(vd, CreateVd::DiskBlock, m_param.diskBlock);

    put16(dg, CreateDg::DgId, NoId);
    putBytes(dg, CreateDg::Name, m_param.name, CreateDg::NameLength);
    put8(dg, CreateDg::Raid, m_param.raid);
    put8(dg, CreateDg::ParityCount, m_param.parity);
    put16(dg, CreateDg::StripeKiB, m_param.stripeKiB);
    put32(dg, CreateDg::DiskBlock, m_param.diskBlock);
    put8(dg, CreateDg::InitType, m_param.initType);
    put8(dg, CreateDg::DiskCount, m_param.diskCount);
    // Ids are 16 bits wide and stand side by side: the disk at i = 3 goes 6 bytes after DiskIds.
    for (std::size_t i = 0; i < m_param.diskCount; ++i)
        put16(dg, CreateDg::DiskIds + 2 * i, m_param.diskIds[i]);

    if (oneCall) {
        m_log->entry(BridgeLog::ApiData, "CreatePackageVD ZR_Create_PackageVD");
        m_log->dump(record.data(), record.size());
        m_log->endLine();
        m_status = ZR_Create_PackageVD(m_adapterId, record.data());
    } else {
        m_log->entry(BridgeLog::ApiData, "CreatePackageVD ZR_CreateOrModify_DG");
        m_log->dump(dg, CreateDg::Size);
        m_log->endLine();
        // The last argument 0 makes this a real creation; CreateTarget passes 1 for its dry run.
        m_status = ZR_CreateOrModify_DG(m_adapterId, dg, 0);
        if (m_status == Status::Ok) {
            // The array record still holds NoId at this point, so the id just given to the group
            // must be copied in before the array is created on it.
            put16(vd, CreateVd::DgId, get16(dg, CreateDg::DgId));
            m_log->entry(BridgeLog::ApiData, "CreatePackageVD ZR_CreateOrModify_VD");
            m_log->dump(vd, CreateVd::Size);
            m_log->endLine();
            m_status = ZR_CreateOrModify_VD(m_adapterId, vd);
        }
    }
    // The id means something only when the status is Ok, which run tests before using it.
    return get16(dg, CreateDg::DgId);
}
