#pragma once

#include "Handle.h"
#include "HidTypes.h"

#include <string>

namespace Nolva::Platform {

// One open HID interface, shared by every task that uses it. All calls are thread-safe and
// return 0 or an errno value: ENODEV once the device is gone, ECANCELED after cancel().
class HidDevice : public Handle
{
public:
    virtual int attributes(HidAttributes &out) = 0;
    virtual int caps(HidCaps &out) = 0;
    // Failure (also for an empty serial number) leaves out untouched.
    virtual int serialNumber(std::string &out) = 0;
    virtual int manufacturer(std::string &out) = 0;
    virtual int product(std::string &out) = 0;
    virtual int indexedString(uint8_t index, std::string &out) = 0;

    // Feature reports: buffer[0] is the report id (0 for a device without ids) and length
    // counts it. A get fills the buffer, id first, and returns the bytes received with the id.
    virtual IoResult getFeature(uint8_t *buffer, size_t length) = 0;
    virtual IoResult setFeature(const uint8_t *buffer, size_t length) = 0;

    // Blocks until one input report arrives and copies it with its id first (0 when the
    // device has no ids). interruptRead() wakes a waiting or the next call with EINTR.
    virtual IoResult readInput(uint8_t *buffer, size_t length) = 0;
    virtual void interruptRead() = 0;
};

} // namespace Nolva::Platform
