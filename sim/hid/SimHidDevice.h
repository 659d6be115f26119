#pragma once

#include "DeviceOpener.h"
#include "HidDevice.h"
#include "SimHidDeviceState.h"

#include <deque>
#include <memory>

namespace Nolva::Sim {

// A handle on a simulated HID interface. Feature calls count in the device's overlap
// detector while they run; faults of the device apply as set by the bus's control API.
class SimHidDevice : public Platform::HidDevice
{
public:
    SimHidDevice(std::shared_ptr<SimHidBusState> bus, std::shared_ptr<SimHidDeviceState> device,
                 uint64_t id, const Platform::OpenRequest &request);
    ~SimHidDevice() override;

    void cancel() override;
    int attributes(Platform::HidAttributes &out) override;
    int caps(Platform::HidCaps &out) override;
    int serialNumber(std::string &out) override;
    int manufacturer(std::string &out) override;
    int product(std::string &out) override;
    int indexedString(uint8_t index, std::string &out) override;
    Platform::IoResult getFeature(uint8_t *buffer, size_t length) override;
    Platform::IoResult setFeature(const uint8_t *buffer, size_t length) override;
    Platform::IoResult readInput(uint8_t *buffer, size_t length) override;
    void interruptRead() override;

    // Called by the bus under its mutex.
    bool exclusive() const { return m_request.exclusive; }
    bool live() const;
    void queueInput(std::vector<uint8_t> report);

private:
    int failure() const;
    int text(const std::optional<std::string> &value, std::string &out) const;
    Platform::IoResult feature(bool get, uint8_t *buffer, size_t length);

    const std::shared_ptr<SimHidBusState> m_bus;
    const std::shared_ptr<SimHidDeviceState> m_device;
    const uint64_t m_id;
    const Platform::OpenRequest m_request;
    const uint64_t m_generation;
    // Guarded by the bus mutex.
    bool m_cancelled = false;
    bool m_interrupted = false;
    std::deque<std::vector<uint8_t>> m_input;
};

} // namespace Nolva::Sim
