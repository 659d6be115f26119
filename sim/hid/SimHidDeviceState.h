#pragma once

#include "SimHidCall.h"
#include "SimHidDeviceSetup.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace Nolva::Sim {

class SimHidDevice;

// Internal to the simulated bus: the state of one interface, guarded by the bus mutex.
struct SimHidDeviceState
{
    SimHidDeviceSetup setup;
    std::optional<Platform::HidCaps> caps;
    // Grows with every unplug; handles of an older generation answer ENODEV.
    uint64_t generation = 0;
    int openRefusal = 0;
    bool capsRefused = false;
    bool serialRefused = false;
    unsigned failCount = 0;
    int failError = 0;
    std::chrono::milliseconds delay{0};
    bool hang = false;
    std::optional<size_t> getAnswerLength;
    unsigned overlapNow = 0;
    unsigned overlapMost = 0;
    // Input reports taken by reads on any handle, ever.
    uint64_t inputReads = 0;
    std::vector<SimHidDevice *> handles;
};

// Internal to the simulated bus: what the bus and its handles share; handles keep it alive.
struct SimHidBusState
{
    std::mutex mutex;
    std::condition_variable wake;
    std::vector<std::shared_ptr<SimHidDeviceState>> devices;
    // The newest calls, oldest first; firstCall numbers calls.front() among every call logged
    // since the bus began, so a call that waited completes its own entry only while that entry
    // is still kept (neither dropped out nor cleared).
    std::deque<SimHidCall> calls;
    uint64_t firstCall = 0;
    bool logCalls = true;
    uint64_t nextHandle = 1;

    static constexpr uint64_t noEntry = ~uint64_t(0);
    // The number of the entry made, noEntry when the log is off. Bounded by
    // SimHidBus::maxLoggedCalls.
    uint64_t log(SimHidCall call);
    void setError(uint64_t entry, int error)
    {
        if (entry != noEntry && entry >= firstCall && entry - firstCall < calls.size())
            calls[std::size_t(entry - firstCall)].error = error;
    }

    std::shared_ptr<SimHidDeviceState> find(const std::string &path) const
    {
        for (const auto &device : devices)
            if (device->setup.path == path)
                return device;
        return {};
    }
};

} // namespace Nolva::Sim
