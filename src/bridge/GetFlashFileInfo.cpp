/*
 * Judges a firmware file by its header and its size. The path is stored by parse, run reads the
 * header through the controller library and applies the checks, and writeAnswer prints the fields
 * with the status. The status carries across these steps: a path refused in parse leaves it other
 * than Ok, and run then stops before it touches a file.
 */
#include "GetFlashFileInfo.h"

#include "BridgeText.h"
#include "RequestFields.h"
#include "StructMiddle.h"

#include <zr_api.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

using namespace ZrApi;

GetFlashFileInfo::GetFlashFileInfo()
    : Condition("GetFlashFileInfo")
{}

void GetFlashFileInfo::setAdapter(uint8_t adapterId)
{
    m_adapterId = adapterId;
    m_status = Status::Ok;
}

void GetFlashFileInfo::parse(const StructMiddle &request)
{
    std::string path;
    if (!RequestFields::readText(request, "Address", path))
        return;
    // One byte of the field is needed for the terminating NUL, so the longest path accepted has
    // 511 characters.
    if (path.size() >= FwFileData::PathSize) {
        m_status = Status::InvalidFlashDescriptor;
        return;
    }
    RequestFields::putText(reinterpret_cast<uint8_t *>(m_param.path), FwFileData::PathSize, path);
}

void GetFlashFileInfo::run()
{
    // The defaults are set ahead of the status test, so a refused request prints them and not the
    // values of the file asked about before.
    m_param.type = 255;
    m_param.deviceId = NoId;
    std::memset(m_param.version, 0, sizeof m_param.version);
    if (m_status != Status::Ok)
        return;

    uint8_t version[FlashVersionSize] = {};
    m_status = ZR_Flash_GetHeaderInfo(m_param.path, &m_param.type, version, &m_param.deviceId);
    for (std::size_t i = 0; i < 4; ++i)
        m_param.version[i] = get16(version, 2 * i);
    // Later checks override earlier ones: a wrong type replaces the status of the header read, and
    // a wrong size replaces both. A 2 MiB file of another type therefore answers
    // InvalidFlashDescriptor.
    if (m_param.type != FlashTypeFirmware)
        m_status = Status::InvalidFlashType;
    if (!hasImageSize()) {
        m_status = Status::InvalidFlashDescriptor;
        m_log->entry(BridgeLog::ApiData, "file is not 1M");
        m_log->endLine();
    }
    m_log->entry(BridgeLog::ApiData, "ZR_Flash_GetHeaderInfo");
    m_log->fragment("type %d,id %d ", m_param.type, m_param.deviceId);
    m_log->endLine();
}

void GetFlashFileInfo::writeAnswer(std::string &result)
{
    uint8_t version[FlashVersionSize];
    for (std::size_t i = 0; i < 4; ++i)
        put16(version, 2 * i, m_param.version[i]);
    StructMiddle record(name());
    record.addValue("DeviceID", std::to_string(m_param.deviceId));
    record.addValue("Ret", std::to_string(m_status));
    record.addValue("Type", std::to_string(m_param.type));
    record.addValue("Version", versionText16(version));
    result = record.toXml();
}

bool GetFlashFileInfo::hasImageSize() const
{
    // Non-blocking, so that a FIFO named as the image cannot hold the caller.
    const int fd = ::open(m_param.path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info = {};
    const bool sized = ::fstat(fd, &info) == 0 && info.st_size == off_t(ImageSize);
    ::close(fd);
    return sized;
}
