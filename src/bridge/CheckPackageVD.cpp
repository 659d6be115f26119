/*
 * Looks up the disk group by the command's key, takes its first array and asks the controller to
 * check that one; the controller call's result becomes the status.
 */
#include "CheckPackageVD.h"

#include "DiskGroupRecord.h"
#include "RequestFields.h"

using namespace ZrApi;

namespace {

// Passed as the array id when firstArray() yields NoId.
constexpr uint8_t NoArray = 255;

} // namespace

CheckPackageVD::CheckPackageVD()
    : Command("CheckPackageVD", "ID")
{}

void CheckPackageVD::setAdapter(uint8_t adapterId)
{
    m_adapterId = adapterId;
    m_status = Status::Ok;
}

void CheckPackageVD::parse(const StructMiddle &request)
{
    RequestFields::readU8(request, "CheckType", m_param);
}

void CheckPackageVD::run()
{
    DiskGroupRecord group;
    if (!group.lookUp(m_adapterId, m_key)) {
        m_status = Status::Failed;
        return;
    }
    std::size_t slot = 0;
    const uint16_t first = group.firstArray(&slot);
    const uint16_t ldId = first == NoId ? NoArray : first;

    m_log->entry(BridgeLog::ApiData, "ZR_LD_StartConsistencyCheck");
    m_log->fragment("m_key %d, vdid %d, type %d, i %d", m_key, ldId, m_param, int(slot));
    m_log->endLine();

    // Converted only after logging, so the log shows the type as it came in. The converted value
    // stays for a later request without CheckType.
    if (m_param == BgaKind::CheckAndFix)
        m_param = 1;
    else if (m_param == BgaKind::CheckOnly)
        m_param = 0;
    m_status = ZR_LD_StartConsistencyCheck(m_adapterId, ldId, m_param);
}
