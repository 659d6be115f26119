#pragma once

#include "Handle.h"

#include <memory>
#include <string>

namespace Nolva::Platform {

// Neither read nor write opens the device for queries only.
struct OpenRequest
{
    bool read = false;
    bool write = false;
    bool exclusive = false;
    bool unbuffered = false;
};

struct OpenResult
{
    std::shared_ptr<Handle> handle;
    int error = 0;
};

// The one entry for opening any device path; the back end routes the path to the bus that
// owns it.
class DeviceOpener
{
public:
    virtual ~DeviceOpener() = default;
    virtual OpenResult open(const std::string &path, const OpenRequest &request) = 0;
};

} // namespace Nolva::Platform
