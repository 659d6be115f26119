#pragma once

#include "HandlePtr.h"
#include "SteadyClock.h"

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Nolva::Platform {
class TaskLane;
}

namespace Nolva {

// Releases a held named lock and drops the handle; 1, or 0 for an empty handle.
int releaseAndCloseMutex(Handle &handle);

// One feature exchange, run as a task. device name serves log lines only. handle is the
// task's own reference: a close meanwhile makes the call fail, never touch freed memory.
// The request goes at the start of a zero-filled transfer buffer of max(length, 256,
// featureReportLength) bytes with the report id at [0]; the device is asked for
// featureReportLength bytes (the request length when 0). A get answers the bytes received with
// the id first, or without the id byte when the id is 0, never more than were asked for; a set
// answers the count written.
std::pair<std::vector<uint8_t>, bool> getFeatureReport(const std::wstring &deviceName,
                                                       Handle handle,
                                                       const std::vector<uint8_t> &request,
                                                       uint32_t featureReportLength);
std::pair<uint32_t, bool> setFeatureReport(const std::wstring &deviceName, Handle handle,
                                           const std::vector<uint8_t> &report,
                                           uint32_t featureReportLength);

// Feature reports of one HID interface on a handle of its own, and the per-device named lock
// that serialises exchanges with other processes.
//
// Exchanges run on the shared task pool through the device's lane (one per device path in the
// process, shared by every provider on that path): a device runs one exchange at a time and so
// never holds more than one pool thread. An exchange asked for while another one of the device
// is still running, for instance one that never completes and whose caller stopped waiting,
// waits for the lane on the caller's thread until the caller's deadline, woken as the running
// exchange returns; once the deadline has passed it fails with a ready (empty, false) /
// (0, false), without a thread or a transfer of its own. Closing the handle ends a running
// exchange.
class HIDFeatureReportProvider
{
public:
    struct Data;

    // clock times lockIPCMutex and must outlive the provider.
    HIDFeatureReportProvider(const std::wstring &devicePath, int accessMode, int shareFlag,
                             const Platform::SteadyClock &clock = Platform::SteadyClock::system());
    virtual ~HIDFeatureReportProvider();
    HIDFeatureReportProvider(const HIDFeatureReportProvider &) = delete;
    HIDFeatureReportProvider &operator=(const HIDFeatureReportProvider &) = delete;

    // True at once with a usable handle; otherwise opens and reads the feature report length.
    // A failed step closes the handle again, so the next open starts over.
    bool open();

    // A request longer than the feature report length gives a ready (empty, false) /
    // (0, false) without touching the device. Dropping the future never blocks. The lane is
    // waited for until deadline on clock (the caller's own time-out, which its wait for the
    // future shares); the forms without a deadline never wait for it.
    std::future<std::pair<std::vector<uint8_t>, bool>>
    getFeatureReport(const std::vector<uint8_t> &request, const Platform::SteadyClock &clock,
                     Platform::SteadyClock::time_point deadline);
    std::future<std::pair<uint32_t, bool>>
    setFeatureReport(const std::vector<uint8_t> &report, const Platform::SteadyClock &clock,
                     Platform::SteadyClock::time_point deadline);
    std::future<std::pair<std::vector<uint8_t>, bool>>
    getFeatureReport(const std::vector<uint8_t> &request);
    std::future<std::pair<uint32_t, bool>> setFeatureReport(const std::vector<uint8_t> &report);

    uint32_t featureReportLength() const;

    // For the caller that started the provider's last exchange and stopped waiting for it,
    // before it starts another: withdraws that exchange where it has not begun, so it never
    // reaches the device and its future answers failure. True when the device never gets it
    // (withdrawn, or refused at its start); false when it has begun: it may have reached the
    // device or still reach it, and its future tells how it ended.
    bool withdrawExchange();

    // "Global\" followed by the device path from index 8, at most 243 characters of it.
    std::wstring ipcMutexName() const;
    // Holds the device's named lock on return true (also when it was abandoned); holds
    // nothing on return false. A timeout of 0 ms or less always fails; one too long for the
    // clock never runs out. Failed opens of the lock use up the same timeout.
    bool lockIPCMutex(int64_t timeoutMs);
    // Releases a held lock; always true.
    bool unlockIPCMutex();

protected:
    void closeFeatureHandle();
    // The lane of the device path, through which every pool task on the device runs.
    const std::shared_ptr<Platform::TaskLane> &deviceLane() const;

private:
    std::unique_ptr<Data> m_featureData;
};

} // namespace Nolva
