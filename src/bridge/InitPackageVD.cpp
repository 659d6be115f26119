/*
 * Resolves a disk group key to the group's first array and starts an initialisation there,
 * refusing unknown groups and the foreground type before the controller is called.
 */
#include "InitPackageVD.h"

#include "DiskGroupRecord.h"
#include "RequestFields.h"

using namespace ZrApi;

namespace {

constexpr uint8_t InitForeground = 1;
constexpr uint8_t NoArray = 255;

} // namespace

InitPackageVD::InitPackageVD()
    : Command("InitPackageVD", "ID")
{}

void InitPackageVD::setAdapter(uint8_t adapterId)
{
    m_adapterId = adapterId;
    m_status = Status::Ok;
}

void InitPackageVD::parse(const StructMiddle &request)
{
    RequestFields::readU8(request, "InitType", m_param);
}

void InitPackageVD::run()
{
    DiskGroupRecord group;
    if (!group.lookUp(m_adapterId, m_key) || m_param == InitForeground) {
        m_status = Status::Failed;
        return;
    }
    const uint16_t first = group.firstArray();
    // A group without an array goes on with id 255, and the controller's status for it becomes the
    // answer.
    const uint16_t ldId = first == NoId ? NoArray : first;

    m_log->entry(BridgeLog::ApiData, "ZR_LD_StartINIT");
    m_log->fragment("m_adapter %d,m_key %d, vdid %d, type %d", m_adapterId, m_key, ldId, m_param);
    m_log->endLine();

    // Translated after the log line, which therefore shows the type as requested.
    if (m_param == BgaKind::InitBackground)
        m_param = 2;
    else if (m_param == BgaKind::InitQuick)
        m_param = 0;
    m_status = ZR_LD_StartINIT(m_adapterId, ldId, m_param);
}
