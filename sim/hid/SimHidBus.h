#pragma once

#include "HidBus.h"
#include "SimDeviceMonitor.h"
#include "SimHidCall.h"
#include "SimHidDeviceSetup.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace Nolva::Sim {

struct SimHidBusState;

// A simulated HID bus with a control API for tests and scenarios. Devices are listed in the
// order they were added. Bytes move as on Linux: a get returns the feature report length
// with the id at [0] (0 when the device has no ids); a set delivers exactly that length,
// zero-padded, and a longer one fails with EINVAL; input is read with the id first.
class SimHidBus : public Platform::HidBus
{
public:
    struct Overlap
    {
        unsigned now = 0;
        unsigned most = 0;
    };
    // Builds the responder of one device from its setup (the scenario entry included).
    using ResponderFactory =
            std::function<std::shared_ptr<SimHidResponder>(const SimHidDeviceSetup &)>;

    // Arrivals and removals are posted to monitor when one is given.
    explicit SimHidBus(std::shared_ptr<SimDeviceMonitor> monitor = {});
    ~SimHidBus() override;

    std::vector<Platform::HidDeviceRecord> enumerate() override;
    // ENOENT for an unknown or unplugged path; EBUSY when share rules refuse (an exclusive
    // open needs no other open handle, and excludes every later one).
    Platform::OpenResult open(const std::string &path,
                              const Platform::OpenRequest &request) override;
    bool owns(const std::string &path) const;

    // Control API. Each returns false for an unknown path (addDevice: for a path shorter than
    // 9 characters or already present).
    bool addDevice(SimHidDeviceSetup setup);
    // Every handle then fails with ENODEV, waiting calls wake, and a removal is posted.
    bool unplug(const std::string &path);
    // Posts an arrival; handles opened before the unplug stay dead.
    bool plug(const std::string &path);
    // report as the device sends it: id first on a device with ids, no id byte otherwise.
    // Reaches every readable handle open at the time.
    bool pushInput(const std::string &path, const std::vector<uint8_t> &report);
    bool refuseOpen(const std::string &path, int error);
    bool refuseCaps(const std::string &path, bool refuse);
    bool refuseSerialNumber(const std::string &path, bool refuse);
    bool failFeatureCalls(const std::string &path, unsigned count, int error);
    bool delayFeatureCalls(const std::string &path, std::chrono::milliseconds delay);
    // Feature calls wait until released, cancelled or unplugged.
    bool hangFeatureCalls(const std::string &path, bool hang);
    // From now on every successful get answers bytes bytes instead of the report length (none:
    // the report length again): fewer is a short answer; more is a driver that reports more
    // than it was asked for: the buffer still receives at most the length asked, but the
    // count says bytes.
    bool answerFeatureGetsWith(const std::string &path, std::optional<size_t> bytes);

    // Call log, oldest first; bounded (the oldest entries drop out beyond maxLoggedCalls). On
    // from construction; a program run turns it off. The devices' responders keep their own
    // logs while it is on (SimHidResponder::keepLogs).
    std::vector<SimHidCall> calls() const;
    void clearCalls();
    void setCallLogEnabled(bool enabled);
    static constexpr std::size_t maxLoggedCalls = 4096;
    // Feature calls running at once on the device, now and at most.
    Overlap overlap(const std::string &path) const;
    // Input reports that reads on the device's handles have taken so far.
    uint64_t inputReads(const std::string &path) const;
    // The device's responder: its own, or the one made at its first feature call; null for an
    // unknown path or before that call. Tests reach a family's enclosure through it.
    std::shared_ptr<SimHidResponder> responder(const std::string &path) const;
    // The setups of the devices, in the order they were added (responders as above).
    std::vector<SimHidDeviceSetup> devices() const;

    // The responder of devices with these ids that have none of their own.
    static void registerResponderFactory(uint16_t vendorId, uint16_t productId,
                                         ResponderFactory factory);
    static std::shared_ptr<SimHidResponder> responderFor(const SimHidDeviceSetup &setup);
    // The report descriptor of devices with these ids added without descriptor or caps.
    static void registerDefaultDescriptor(uint16_t vendorId, uint16_t productId,
                                          std::vector<uint8_t> descriptor);

private:
    template <typename F>
    bool change(const std::string &path, F &&f);
    void post(Platform::DeviceEventKind kind, const std::string &path);

    std::shared_ptr<SimHidBusState> m_state;
    std::shared_ptr<SimDeviceMonitor> m_monitor;
};

} // namespace Nolva::Sim
