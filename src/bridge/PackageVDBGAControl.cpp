/*
 * Routes a background task control either to a disk group or to its first array. setAdapter picks
 * the target from the group's current activity, parse adds the action, and run calls the matching
 * function.
 */
#include "PackageVDBGAControl.h"

#include "DiskGroupRecord.h"
#include "RequestFields.h"

using namespace ZrApi;

PackageVDBGAControl::PackageVDBGAControl()
    : Command("PackageVDBGAControl", "PackageVDID")
{}

// The lookup uses m_key, so the key must be set before this call. Call it anew for each request,
// as the activity may have changed.
void PackageVDBGAControl::setAdapter(uint8_t adapterId)
{
    m_adapterId = adapterId;
    m_status = Status::Ok;

    DiskGroupRecord group;
    if (!group.lookUp(m_adapterId, m_key)) {
        // m_param still holds the previous target here; this status keeps run from acting on it.
        m_status = Status::InvalidLd;
        return;
    }
    const uint16_t kind = get16(group.bytes(), DgInfo::ActivityKind);
    // If group 2 is rebuilding, the target is group 2 itself; under another activity it is that
    // group's first array.
    if (kind == BgaKind::Rebuild || kind == BgaKind::Migration) {
        m_param.selector = 1;
        m_param.targetId = m_key;
    } else {
        m_param.selector = 0;
        m_param.targetId = group.firstArray();
    }
}

void PackageVDBGAControl::parse(const StructMiddle &request)
{
    RequestFields::readU8(request, "BGAControl", m_param.control);
}

void PackageVDBGAControl::run()
{
    if (m_status != Status::Ok)
        return;
    const bool group = m_param.selector == 1;
    m_log->entry(BridgeLog::ApiData, group ? "ZR_DG_BGAControl" : "ZR_LD_BGAControl");
    m_log->fragment("id %d type %d", m_param.targetId, m_param.control);
    m_log->endLine();
    m_status = group ? ZR_DG_BGAControl(m_adapterId, m_param.targetId, m_param.control)
                     : ZR_LD_BGAControl(m_adapterId, m_param.targetId, m_param.control);
}
