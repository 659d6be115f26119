#pragma once

#include "HidBus.h"

namespace Nolva::Platform {

// HID interfaces through libudev (subsystem "hidraw", in sysfs order, path = device node)
// and the hidraw ioctls. A node that cannot be opened or identified is left out; one whose
// report descriptor cannot be read has no caps, one whose descriptor does not parse has all
// caps 0.
class LinuxHidBus : public HidBus
{
public:
    std::vector<HidDeviceRecord> enumerate() override;
    OpenResult open(const std::string &path, const OpenRequest &request) override;
};

} // namespace Nolva::Platform
