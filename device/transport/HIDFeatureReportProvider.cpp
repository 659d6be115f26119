/*
 * Sends and fetches feature reports as tasks and hands the results back through futures. A member
 * call goes through startExchange, which copies the handle, path, length and bytes into a task on
 * the device's lane; the free functions of the same names then do the transfer on a pool thread. A
 * shared atomic state lets the caller withdraw an exchange that has not begun. The named lock is
 * separate: exchanges do not take it, so a caller that needs other processes kept out calls
 * lockIPCMutex first and unlockIPCMutex afterwards.
 */
#include "HIDFeatureReportProvider.h"

#include "HandleContainer.h"
#include "HidDevice.h"
#include "Log.h"
#include "NamedLock.h"
#include "OverlappedPtr.h"
#include "SteadyClock.h"
#include "TaskRunner.h"
#include "WideText.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>

namespace Nolva {

struct HIDFeatureReportProvider::Data : HandleContainer
{
    // Stays 0 until open succeeds, so startExchange refuses a non-empty request made before that.
    uint32_t featureReportLength = 0;
    // Built with releaseAndCloseMutex as its closer, so resetting it also unlocks. It holds a lock
    // only after that lock was acquired.
    HandlePtr ipcMutex{releaseAndCloseMutex};
    std::shared_ptr<Platform::TaskLane> lane;
    const Platform::SteadyClock *clock = nullptr;
    // The last exchange started and not withdrawn (withdrawExchange), in one of the states
    // below; the task and the withdrawing caller race for it by exchanging Queued.
    std::mutex pendingMutex;
    // Shared with the task, which may outlive both this pointer and the provider.
    std::shared_ptr<std::atomic<int>> pending;
};

namespace {

// An exchange leaves Queued once, to Begun by the task or to Withdrawn by the caller, and neither
// state is left again. The compare-exchange on both sides lets exactly one of them win.
enum ExchangeState : int { Queued, Begun, Withdrawn };

// The one lane of a device path in the process; it lives while a provider or a task uses it.
std::shared_ptr<Platform::TaskLane> laneOf(const std::wstring &devicePath)
{
    static std::mutex mutex;
    static std::map<std::wstring, std::weak_ptr<Platform::TaskLane>> lanes;
    // Held across lookup and insertion, so two providers created at once for one path cannot end
    // up with two lanes.
    std::lock_guard<std::mutex> lock(mutex);
    if (std::shared_ptr<Platform::TaskLane> lane = lanes[devicePath].lock())
        return lane;
    // Runs only when a new lane is needed. It also drops the empty entry that the lookup above has
    // just made for this path; the entry is put back with the new lane below.
    for (auto it = lanes.begin(); it != lanes.end();)
        it = it->second.expired() ? lanes.erase(it) : std::next(it);
    auto lane = std::make_shared<Platform::TaskLane>();
    lanes[devicePath] = lane;
    return lane;
}

constexpr size_t kMinTransferLength = 256;

// Each byte takes three characters, the last a space: the bytes 0A FF give "0A FF " with a
// trailing space.
std::wstring hexBytes(const uint8_t *bytes, size_t count)
{
    static const wchar_t digits[] = L"0123456789ABCDEF";
    std::wstring text;
    text.reserve(count * 3);
    for (size_t i = 0; i < count; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
        text += L' ';
    }
    return text;
}

std::wstring hexNumber(int value)
{
    static const wchar_t digits[] = L"0123456789ABCDEF";
    // Unsigned, so that the shift brings in zeros and the loop ends for negative values too. The
    // do-while gives "0" for 0; 25 gives "19".
    unsigned v = static_cast<unsigned>(value);
    std::wstring text;
    do {
        text.insert(text.begin(), digits[v & 15]);
        v >>= 4;
    } while (v);
    return text;
}

// The request at the start of a zero-filled buffer that also holds a whole feature report,
// so that a report longer than the minimum transfer is never cut short.
std::vector<uint8_t> transferBuffer(const std::vector<uint8_t> &request,
                                    uint32_t featureReportLength)
{
    // With a 3-byte request, a feature report of 64 bytes gets a 256-byte buffer and one of 600
    // bytes gets 600. The buffer is thus never empty, and reading its first byte is valid.
    std::vector<uint8_t> buffer(
            std::max({request.size(), kMinTransferLength, size_t{featureReportLength}}), 0);
    std::copy(request.begin(), request.end(), buffer.begin());
    return buffer;
}

// The transfer of one exchange; error is 0 or an errno value. count never exceeds the length
// the device was asked for, whatever the back end reports.
struct Transfer
{
    int error = 0;
    size_t count = 0;
};

Transfer exchange(bool get, const Handle &handle, std::vector<uint8_t> &buffer,
                  size_t requestLength, uint32_t featureReportLength)
{
    // A handle that is some other kind of object fails here with ENOTTY, before anything is
    // transferred.
    auto *device = dynamic_cast<Platform::HidDevice *>(handle.get());
    if (!device)
        return {ENOTTY, 0};
    // A 3-byte request with a report length of 64 transfers 64 bytes, the rest being zeros; with a
    // report length of 0 it transfers 3. The outer min keeps the transfer inside the buffer.
    const size_t length =
            std::min(buffer.size(), std::max<size_t>(featureReportLength, requestLength));
    const Platform::IoResult result = get ? device->getFeature(buffer.data(), length)
                                          : device->setFeature(buffer.data(), length);
    // The clamp matters to getFeatureReport, which builds iterators from this count.
    return {result.error, std::min(result.count, length)};
}

void logFailure(const wchar_t *what, const std::wstring &deviceName,
                const std::vector<uint8_t> &request, int error, bool get)
{
    // A cancelled exchange is the one whose completion could not be awaited.
    if (error == ECANCELED) {
        wlogError() << deviceName << std::wstring(what) << hexBytes(request.data(), request.size())
                    << std::wstring(get ? L"GetOverlappedResult unavailable"
                                        : L" GetOverlappedResult unavailable.");
        return;
    }
    wlogError() << deviceName << std::wstring(what) << hexBytes(request.data(), request.size())
                << std::wstring(L"DeviceIoControl return error code: ") << hexNumber(error);
    logError() << "Error message: " << std::strerror(error);
}

} // namespace

std::pair<std::vector<uint8_t>, bool> getFeatureReport(const std::wstring &deviceName,
                                                       Handle handle,
                                                       const std::vector<uint8_t> &request,
                                                       uint32_t featureReportLength)
{
    if (!isUsable(handle) || request.empty())
        return {{}, false};
    const OverlappedPtr overlapped = makeOverlapped();
    if (!overlapped)
        return {{}, false};
    std::vector<uint8_t> buffer = transferBuffer(request, featureReportLength);

    const Transfer transfer = exchange(true, handle, buffer, request.size(), featureReportLength);
    if (transfer.error) {
        logFailure(L" get feature report failed: ", deviceName, request, transfer.error, true);
        return {{}, false};
    }
    const size_t n = transfer.count;
    wlogDebug() << deviceName << std::wstring(L" get feature report OK: ")
                << hexBytes(request.data(), request.size()) << std::wstring(L" and return answer: ")
                << hexBytes(buffer.data(), n);
    // This is the id as it stands after the transfer, not necessarily the byte the caller sent. A
    // non-zero id stays in the answer.
    if (buffer[0] != 0)
        return {std::vector<uint8_t>(buffer.begin(), buffer.begin() + n), true};
    // Nothing follows the id byte, which still counts as success. The check also keeps the range
    // below valid, as a count of 0 would put its start past its end. With id 0 and 5 bytes
    // received, the answer has 4.
    if (n <= 1)
        return {{}, true};
    return {std::vector<uint8_t>(buffer.begin() + 1, buffer.begin() + n), true};
}

std::pair<uint32_t, bool> setFeatureReport(const std::wstring &deviceName, Handle handle,
                                           const std::vector<uint8_t> &report,
                                           uint32_t featureReportLength)
{
    if (!isUsable(handle) || report.empty())
        return {0, false};
    const OverlappedPtr overlapped = makeOverlapped();
    if (!overlapped)
        return {0, false};
    std::vector<uint8_t> buffer = transferBuffer(report, featureReportLength);

    const Transfer transfer = exchange(false, handle, buffer, report.size(), featureReportLength);
    if (transfer.error) {
        logFailure(L" set feature report failed: ", deviceName, report, transfer.error, false);
        return {0, false};
    }
    wlogDebug() << deviceName << std::wstring(L" set feature report OK: ")
                << hexBytes(report.data(), report.size());
    // Counts the padded transfer, so a 3-byte report sent as 64 bytes can give 64 here.
    return {static_cast<uint32_t>(transfer.count), true};
}

int releaseAndCloseMutex(Handle &handle)
{
    if (!handle)
        return 0;
    // Unlocked explicitly, because resetting the handle drops just this reference and another
    // owner could keep the lock object alive.
    if (auto *lock = dynamic_cast<Platform::NamedLock *>(handle.get()))
        lock->unlock();
    handle.reset();
    return 1;
}

HIDFeatureReportProvider::HIDFeatureReportProvider(const std::wstring &devicePath, int accessMode,
                                                   int shareFlag,
                                                   const Platform::SteadyClock &clock)
    : m_featureData(std::make_unique<Data>())
{
    m_featureData->devicePath = devicePath;
    m_featureData->accessMode = accessMode;
    m_featureData->shareFlag = shareFlag;
    // Taken once and kept across close and open, so an exchange on a reopened handle still queues
    // behind one started on the old handle.
    m_featureData->lane = laneOf(devicePath);
    m_featureData->clock = &clock;
}

HIDFeatureReportProvider::~HIDFeatureReportProvider() = default;

bool HIDFeatureReportProvider::open()
{
    Data &d = *m_featureData;
    if (d.handle.usable())
        return true;
    if (!d.HandleContainer::open())
        return false;
    auto *device = dynamic_cast<Platform::HidDevice *>(d.handle.get().get());
    Platform::HidCaps caps;
    if (!device || device->caps(caps) != 0) {
        d.close();
        return false;
    }
    d.featureReportLength = caps.featureReportLength;
    return true;
}

void HIDFeatureReportProvider::closeFeatureHandle()
{
    m_featureData->close();
}

const std::shared_ptr<Platform::TaskLane> &HIDFeatureReportProvider::deviceLane() const
{
    return m_featureData->lane;
}

namespace {

// Lets a refusal reach the caller in the same form as a task's result. The value lives in the
// shared state, so the promise may end here.
template <typename T>
std::future<T> ready(T value)
{
    std::promise<T> promise;
    promise.set_value(std::move(value));
    return promise.get_future();
}

// Starts exchange(path, handle, bytes, length) on the device's lane once the lane is free,
// waiting for it on clock until deadline, as the provider's pending exchange, which answers
// failure without touching the device once withdrawn before it began; failure, ready at once,
// for bytes longer than the feature report, and once the deadline has passed while the lane
// runs an earlier exchange.
template <typename Result, typename Exchange>
std::future<Result>
startExchange(HIDFeatureReportProvider::Data &d, const std::vector<uint8_t> &bytes,
              const wchar_t *failedText, Result failure, Exchange exchange,
              const Platform::SteadyClock &clock, Platform::SteadyClock::time_point deadline)
{
    {
        // Forgets the earlier exchange before any refusal below. After a refused start,
        // withdrawExchange then finds nothing pending and gives true instead of acting on the
        // older exchange.
        std::lock_guard<std::mutex> lock(d.pendingMutex);
        d.pending.reset();
    }
    // With a feature report length of 64, 64 bytes pass and 65 are refused. An empty request
    // passes this check and is refused by the free function inside the task.
    if (bytes.size() > d.featureReportLength)
        return ready(std::move(failure));
    auto state = std::make_shared<std::atomic<int>>(Queued);
    // Everything the task needs is captured by value, including its own handle reference, so it
    // can run on after the provider has been closed or destroyed.
    auto task = Platform::TaskRunner::shared().runWithin(
            d.lane, clock, deadline,
            [path = d.devicePath, handle = d.handle.get(), bytes, length = d.featureReportLength,
             exchange, state, failure] {
                int queued = Queued;
                // Claims the exchange just before the transfer. If the caller has withdrawn it,
                // the device is left alone and the future gives the failure value.
                if (!state->compare_exchange_strong(queued, Begun))
                    return failure;
                return exchange(path, handle, bytes, length);
            });
    if (task) {
        // The task may have begun or even ended by now. Its state then reads Begun, so
        // withdrawExchange still answers correctly.
        std::lock_guard<std::mutex> lock(d.pendingMutex);
        d.pending = std::move(state);
        return std::move(*task);
    }
    // Reached when the lane was not free by the deadline; no task was started, and no exchange is
    // left pending.
    wlogError() << d.devicePath << std::wstring(failedText) << hexBytes(bytes.data(), bytes.size())
                << std::wstring(L"an earlier exchange is still running");
    return ready(std::move(failure));
}

} // namespace

std::future<std::pair<std::vector<uint8_t>, bool>>
HIDFeatureReportProvider::getFeatureReport(const std::vector<uint8_t> &request,
                                           const Platform::SteadyClock &clock,
                                           Platform::SteadyClock::time_point deadline)
{
    // The Nolva qualifier selects the free function; the bare name would find the member functions
    // here.
    return startExchange(*m_featureData, request, L" get feature report failed: ",
                         std::pair<std::vector<uint8_t>, bool>{{}, false}, &Nolva::getFeatureReport,
                         clock, deadline);
}

std::future<std::pair<uint32_t, bool>>
HIDFeatureReportProvider::setFeatureReport(const std::vector<uint8_t> &report,
                                           const Platform::SteadyClock &clock,
                                           Platform::SteadyClock::time_point deadline)
{
    return startExchange(*m_featureData, report, L" set feature report failed: ",
                         std::pair<uint32_t, bool>{0, false}, &Nolva::setFeatureReport, clock,
                         deadline);
}

std::future<std::pair<std::vector<uint8_t>, bool>>
HIDFeatureReportProvider::getFeatureReport(const std::vector<uint8_t> &request)
{
    // The earliest time the clock can express has already passed, so the lane is tried without
    // waiting and a busy one means immediate failure.
    return getFeatureReport(request, *m_featureData->clock,
                            Platform::SteadyClock::time_point::min());
}

std::future<std::pair<uint32_t, bool>>
HIDFeatureReportProvider::setFeatureReport(const std::vector<uint8_t> &report)
{
    return setFeatureReport(report, *m_featureData->clock,
                            Platform::SteadyClock::time_point::min());
}

bool HIDFeatureReportProvider::withdrawExchange()
{
    std::shared_ptr<std::atomic<int>> pending;
    {
        std::lock_guard<std::mutex> lock(m_featureData->pendingMutex);
        // The pointer is taken out under the mutex, so one call answers for one exchange; a
        // repeated call finds nothing pending and gives true.
        pending = std::move(m_featureData->pending);
        m_featureData->pending.reset();
    }
    int queued = Queued;
    // A failed compare-exchange writes the state it found into queued: Withdrawn still gives true,
    // while Begun gives false, even when the exchange has since finished.
    return !pending || pending->compare_exchange_strong(queued, Withdrawn) || queued == Withdrawn;
}

uint32_t HIDFeatureReportProvider::featureReportLength() const
{
    return m_featureData->featureReportLength;
}

std::wstring HIDFeatureReportProvider::ipcMutexName() const
{
    const std::wstring &path = m_featureData->devicePath;
    // For a path that starts with \\?\hid# the name continues right after the #. A 300-character
    // path leaves 292, cut to 243, which with the 7 of the prefix makes 250. The size check is
    // needed because substr throws when its start lies past the end.
    return L"Global\\" + (path.size() > 8 ? path.substr(8, 243) : std::wstring());
}

bool HIDFeatureReportProvider::lockIPCMutex(int64_t timeoutMs)
{
    Data &d = *m_featureData;
    if (d.devicePath.empty())
        return false;
    // A lock this provider already holds is not taken again and not counted: after two successful
    // calls, one unlockIPCMutex releases it.
    if (d.ipcMutex.usable()) {
        logInfo() << "Locked IPC mutex";
        return true;
    }
    const std::string name = wideToUtf8(ipcMutexName());
    const Platform::SteadyClock &clock = *d.clock;
    const auto deadline = Platform::lockDeadline(clock.now(), std::chrono::milliseconds(timeoutMs));
    for (;;) {
        // The time is up right after an attempt; nothing is held then.
        if (clock.now() >= deadline) {
            logError() << "Failed to lock IPC mutex";
            return false;
        }
        int error = 0;
        std::shared_ptr<Platform::NamedLock> lock = Platform::openOrCreateNamedLock(name, error);
        if (!lock) {
            // A failed open is tried again after a short pause until the deadline; the error value
            // is not looked at.
            clock.sleepFor(std::chrono::milliseconds(1));
            continue;
        }
        // What the opens left of the timeout; a deadline that never passes stays so.
        const auto left =
                deadline == Platform::SteadyClock::time_point::max()
                        ? std::chrono::milliseconds::max()
                        : std::chrono::ceil<std::chrono::milliseconds>(deadline - clock.now());
        // If the opens used 30 ms of a 100 ms timeout, the lock is waited for at most 70 ms.
        // Rounding up turns a remainder of 0.4 ms into 1 rather than 0.
        const auto result = lock->lock(left, clock);
        // Abandoned means the previous holder ended without unlocking; ownership has passed to
        // this caller, so it must be kept and released like a normal lock. Other results end the
        // call without another attempt.
        if (result != Platform::NamedLock::LockResult::Acquired &&
            result != Platform::NamedLock::LockResult::Abandoned) {
            logWarning() << "Failed to lock IPC mutex WaitForSingleObject";
            return false;
        }
        // Stored only once acquired, because the closer of ipcMutex unlocks whatever it holds, and
        // usable() is read elsewhere as proof that the lock is held.
        d.ipcMutex.reset(std::move(lock));
        logInfo() << "Locked IPC mutex";
        return true;
    }
}

bool HIDFeatureReportProvider::unlockIPCMutex()
{
    Data &d = *m_featureData;
    if (d.ipcMutex.usable()) {
        // The reset runs releaseAndCloseMutex, which unlocks and then drops the reference; the
        // next lockIPCMutex opens the named lock afresh.
        d.ipcMutex.reset();
        logInfo() << "Unlocked IPC mutex";
    }
    return true;
}

} // namespace Nolva
