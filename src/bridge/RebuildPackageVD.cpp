/*
 * Builds one rebuild record over setKey, setAdapter, parse and run, and passes it to
 * ZR_LD_DG_StartRebuild. The order matters: setAdapter copies the key into the record and clears
 * the status, so called after parse it would wipe out a refusal that run has to see.
 */
#include "RebuildPackageVD.h"

#include "RequestFields.h"

#include <vector>

using namespace ZrApi;

namespace {

constexpr uint8_t RebuildConstant = 2;

} // namespace

RebuildPackageVD::RebuildPackageVD()
    : Command("RebuildPackageVD", "ID")
{}

void RebuildPackageVD::setAdapter(uint8_t adapterId)
{
    m_adapterId = adapterId;
    m_status = Status::Ok;
    put16(m_param.bytes, Rebuild::DgId, m_key);
    put8(m_param.bytes, Rebuild::Constant, RebuildConstant);
}

void RebuildPackageVD::parse(const StructMiddle &request)
{
    std::vector<uint16_t> disks;
    if (!RequestFields::readIds(request, "Disks", disks))
        return;
    // Checked before the first write, so a refused list leaves the stored count and ids untouched.
    if (disks.size() > Rebuild::MaxDisks) {
        m_status = Status::InvalidParameter;
        return;
    }
    put8(m_param.bytes, Rebuild::DiskCount, static_cast<uint8_t>(disks.size()));
    for (std::size_t i = 0; i < disks.size(); ++i)
        put16(m_param.bytes, Rebuild::DiskIds + 2 * i, disks[i]);
}

void RebuildPackageVD::run()
{
    if (m_status != Status::Ok)
        return;
    m_log->entry(BridgeLog::ApiData, "RebuildPackageVD ZR_LD_DG_StartRebuild");
    m_log->dump(m_param.bytes, Rebuild::Size);
    m_log->endLine();
    m_status = ZR_LD_DG_StartRebuild(m_adapterId, m_param.bytes);
}
