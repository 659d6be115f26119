#pragma once

#include <cstdint>
#include <vector>

namespace Nolva::Sim {

// The device side of a simulated HID interface: answers its feature reports. Called on the
// caller's thread without any bus lock held, possibly from several threads at once.
class SimHidResponder
{
public:
    virtual ~SimHidResponder() = default;
    // report holds the device's feature report length in bytes, id at [0] (0 when the device
    // has no ids), then the caller's bytes; the responder overwrites it with its answer. A
    // responder that shortens report answers that many bytes (a device returning a short
    // report). Returns 0 or an errno value.
    virtual int getFeature(std::vector<uint8_t> &report) = 0;
    // report is exactly the device's feature report length, zero-padded.
    virtual int setFeature(const std::vector<uint8_t> &report) = 0;
    // Whether the responder keeps its own logs of what it was asked (its bus's call log turns
    // them on and off with its own; a responder starts with them on). Turned off, they are
    // emptied.
    virtual void keepLogs(bool) {}
};

} // namespace Nolva::Sim
