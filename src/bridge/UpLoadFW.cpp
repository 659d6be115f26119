/*
 * Passes the selected adapter and the stored image path to the shared firmware operation, after
 * logging both.
 */
#include "UpLoadFW.h"

#include "FWOperation.h"
#include "RequestFields.h"

UpLoadFW::UpLoadFW()
    : CommandInterface("Upload")
{}

void UpLoadFW::setAdapter(uint8_t adapterId)
{
    m_adapterId = adapterId;
    m_status = 0;
}

void UpLoadFW::parse(const StructMiddle &request)
{
    RequestFields::readText(request, "Address", m_filePath);
}

void UpLoadFW::run()
{
    const std::shared_ptr<FWOperation> operation = FWOperation::instance();
    m_log->entry(BridgeLog::Util, "UpLoadFW");
    m_log->fragment("adapter %d fw file %s", m_adapterId, m_filePath.c_str());
    m_log->endLine();
    // Nothing this call returns is examined, so m_status keeps the 0 from setAdapter().
    operation->startUpload(m_adapterId, m_filePath);
}
