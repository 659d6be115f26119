/*
 * Applies a rename or cache change to a disk group and its first array by reading, modifying and
 * writing back. setAdapter loads both controller records into m_param, parse overwrites the bytes
 * the request names, and run sends the records back. They must run in that order, since parse
 * edits what setAdapter loaded and run relies on the status and found flag it left.
 */
#include "PackageVDConfig.h"

#include "APIDGConfigData.h"
#include "APIVDConfigData.h"
#include "DiskGroupRecord.h"
#include "RequestFields.h"

#include <cstring>
#include <string>

using namespace ZrApi;

PackageVDConfig::PackageVDConfig()
    : Command("PackageVDConfig", "ID")
{}

void PackageVDConfig::setAdapter(uint8_t adapterId)
{
    m_adapterId = adapterId;
    m_status = Status::Ok;
    m_ldId = m_key;

    DiskGroupRecord group;
    m_found = group.lookUp(m_adapterId, m_key);
    if (!m_found || group.arraySlot(0) == NoId) {
        m_status = Status::InvalidLd;
        return;
    }
    m_ldId = group.firstArray();

    APIDGConfigData groupConfigs;
    groupConfigs.requestOne(m_adapterId);
    bool found = false;
    const DgConfigRecord *groupConfig = groupConfigs.find(m_key, found);
    if (!found) {
        m_status = Status::InvalidLd;
        return;
    }
    m_param.group = *groupConfig;

    APIVDConfigData arrayConfigs;
    arrayConfigs.requestOne(m_adapterId);
    const LdConfigRecord *arrayConfig = arrayConfigs.find(m_ldId, found);
    // A missing array configuration is not an error here: the status stays Ok, the record is
    // zeroed, and the cleared m_found makes run write the group alone.
    if (found)
        m_param.array = *arrayConfig;
    else
        std::memset(m_param.array.bytes, 0, LdConfig::Size);
    m_found = found;
}

void PackageVDConfig::parse(const StructMiddle &request)
{
    std::string name;
    if (RequestFields::readText(request, "Name", name)) {
        // The one requested name goes into both records, so group and array are renamed together.
        RequestFields::putText(m_param.group.bytes + DgConfig::Name, DgConfig::NameLength, name);
        RequestFields::putText(m_param.array.bytes + LdConfig::Name, LdConfig::NameLength, name);
    }
    uint8_t value = 0;
    if (RequestFields::readU8(request, "VDCache", value))
        put8(m_param.array.bytes, LdConfig::Cache, value);
    if (RequestFields::readU8(request, "PDCache", value))
        put8(m_param.group.bytes, DgConfig::WriteCache, value);
}

void PackageVDConfig::run()
{
    m_log->entry(BridgeLog::ApiData, "PackageVDConfig");
    if (m_status != Status::Ok) {
        m_log->endLine();
        return;
    }
    m_log->dump(m_param.group.bytes, DgConfig::Size);
    m_status = ZR_DG_SetConfig(m_adapterId, m_key, m_param.group.bytes);
    m_log->fragment("ZR_DG_SetConfig id %d ret %d", m_key, m_status);
    // The array is written only after the group was accepted; a failed group write leaves it
    // untouched and its code is the answer.
    if (m_status == Status::Ok && m_found) {
        m_log->dump(m_param.array.bytes, LdConfig::Size);
        m_status = ZR_LD_SetConfig(m_adapterId, m_ldId, m_param.array.bytes);
        m_log->fragment("ZR_LD_SetConfig id %d ret %d", m_ldId, m_status);
    }
    m_log->endLine();
}
