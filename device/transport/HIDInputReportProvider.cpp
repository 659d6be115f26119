/*
 * Opens a HID interface, learns its report lengths and runs one thread that moves input reports
 * from the device into a queue. open() reads the lengths before it calls startObserver(), because
 * the reader sizes its reads from them. The control mutex serialises starting and stopping, while
 * the queue is used without a lock.
 */
#include "HIDInputReportProvider.h"

#include "HandleContainer.h"
#include "HidDevice.h"
#include "Log.h"
#include "OverlappedPtr.h"
#include "ThreadName.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cerrno>
#include <concurrentqueue/concurrentqueue.h>
#include <condition_variable>
#include <cstring>
#include <future>
#include <mutex>
#include <thread>

namespace Nolva {

struct HIDInputReportProvider::Data : HandleContainer
{
    uint16_t outputReportLength = 0;
    uint16_t inputReportLength = 0;
    moodycamel::ConcurrentQueue<InputReport> queue;
    // Both the request to go on and the sign of a live reader: stopObserver() clears it, and so
    // does a reader that ends on its own.
    std::atomic<bool> running{false};

    // The reader, its device and its pause between retries; started and stopped by the owner.
    std::mutex control;
    std::thread reader;
    // The object the reader is using, kept so that stopObserver() interrupts that one even after
    // the handle was closed or replaced.
    std::shared_ptr<Platform::HidDevice> readerDevice;
    std::mutex pauseMutex;
    std::condition_variable pauseWake;
};

namespace {

// Smallest buffer, and the read length when the device reports an input length of 0.
constexpr size_t kMinReadLength = 256;
// Pause after a failed read, so a device that is gone does not spin the reader.
constexpr auto kRetryPause = std::chrono::milliseconds(10);

void pause(HIDInputReportProvider::Data &d, std::chrono::milliseconds duration)
{
    std::unique_lock<std::mutex> lock(d.pauseMutex);
    // Ends early once running is cleared; the predicate also sends a spurious wake-up back to
    // waiting.
    d.pauseWake.wait_for(lock, duration, [&d] { return !d.running; });
}

// The promise lives on the stack of startObserver(), which blocks until a value is set. Each way
// out must therefore set one, and nothing may touch it afterwards.
void observeInputReports(HIDInputReportProvider::Data &d,
                         std::shared_ptr<Platform::HidDevice> device, std::promise<bool> &started)
{
    const OverlappedPtr overlapped = makeOverlapped();
    if (!device || !overlapped) {
        started.set_value(false);
        return;
    }
    const size_t inputLength = d.inputReportLength ? d.inputReportLength : kMinReadLength;
    // An input length of 64 gives a 256-byte buffer with reads of 64; a length of 1000 gives 1000
    // for both.
    std::vector<uint8_t> buffer(std::max(inputLength, kMinReadLength));
    started.set_value(true);

    while (d.running) {
        std::fill(buffer.begin(), buffer.end(), 0);
        const Platform::IoResult result = device->readInput(buffer.data(), inputLength);
        // Goes straight back to the loop condition, so a stop is noticed without a log line or a
        // pause.
        if (result.error == EINTR)
            continue;
        if (result.error) {
            logError() << "ReadFile error: " << result.error << ", " << std::strerror(result.error);
            // A device that is gone, or a handle cancelled for good, fails every later read.
            if (result.error == ENODEV || result.error == ECANCELED)
                break;
            pause(d, kRetryPause);
            continue;
        }
        if (result.count == 0)
            continue;
        // Taken before the copying and logging below, so their cost does not shift the report's
        // time.
        const auto time = std::chrono::steady_clock::now();
        // Keeps the copy inside the requested length whatever count comes back.
        const size_t m = std::min(result.count, inputLength);
        std::vector<uint8_t> report;
        // Bytes 3, 10, 20 are kept whole, since 3 is a report id; 0, 10, 20 becomes 10, 20; a lone
        // 0 leaves the report empty.
        if (buffer[0] != 0)
            report.assign(buffer.begin(), buffer.begin() + m);
        else if (m > 1)
            report.assign(buffer.begin() + 1, buffer.begin() + m);
        if (report.empty()) {
            pause(d, std::chrono::milliseconds(1));
            continue;
        }
        {
            // Logged before the enqueue, which moves the bytes out of report.
            LogRecord record = logDebug();
            record << "Start: ";
            for (const uint8_t byte : report)
                record << static_cast<unsigned>(byte) << ' ';
        }
        d.queue.enqueue({std::move(report), time});
    }
    // The thread stays joinable after this; the next startObserver() or stopObserver() joins it.
    d.running = false;
}

} // namespace

HIDInputReportProvider::HIDInputReportProvider(const std::wstring &devicePath, int accessMode,
                                               int shareFlag)
    : m_inputData(std::make_unique<Data>())
{
    m_inputData->devicePath = devicePath;
    m_inputData->accessMode = accessMode;
    m_inputData->shareFlag = shareFlag;
}

HIDInputReportProvider::~HIDInputReportProvider()
{
    // Must come before Data is destroyed: the reader works on it by reference, and destroying a
    // joinable std::thread ends the process.
    stopObserver();
}

bool HIDInputReportProvider::open()
{
    Data &d = *m_inputData;
    // Looks at the handle only; a reader that ended on its own is replaced by startObserver().
    if (d.handle.usable())
        return true;
    if (!d.HandleContainer::open())
        return false;
    // The driver's input buffer count has no hidraw counterpart.
    auto *device = dynamic_cast<Platform::HidDevice *>(d.handle.get().get());
    Platform::HidCaps caps;
    if (!device || device->caps(caps) != 0) {
        d.close();
        return false;
    }
    d.outputReportLength = caps.outputReportLength;
    d.inputReportLength = caps.inputReportLength;
    if (!startObserver()) {
        d.close();
        return false;
    }
    return true;
}

bool HIDInputReportProvider::startObserver()
{
    Data &d = *m_inputData;
    std::lock_guard<std::mutex> lock(d.control);
    if (d.running)
        return true;
    // A reader that ended on its own (its device gone) is joined before a new one starts.
    if (d.reader.joinable()) {
        // Joining under the control lock cannot deadlock, because the reader does not take that
        // lock.
        d.reader.join();
        d.readerDevice.reset();
    }
    auto device = std::dynamic_pointer_cast<Platform::HidDevice>(d.handle.get());
    if (!device)
        return false;
    // Set before the thread exists, since the reader's loop would otherwise end at its first test.
    d.running = true;
    std::promise<bool> started;
    std::future<bool> result = started.get_future();
    d.reader = std::thread(observeInputReports, std::ref(d), device, std::ref(started));
    Platform::setThreadName(d.reader, "hid-input");
    // Waits until the reader has checked its device and set up its buffer.
    if (!result.get()) {
        d.running = false;
        d.reader.join();
        return false;
    }
    d.readerDevice = std::move(device);
    return true;
}

bool HIDInputReportProvider::stopObserver()
{
    Data &d = *m_inputData;
    std::lock_guard<std::mutex> lock(d.control);
    // Tests the thread and not running, because a reader that ended on its own must still be
    // joined.
    if (!d.reader.joinable())
        return true;
    assert(d.reader.get_id() != std::this_thread::get_id());
    logDebug() << "HIDInputReportProvider: Waiting for observer thread stopped!";
    {
        // Clearing the flag under pauseMutex keeps the wake-up from falling between the test in
        // pause() and its wait.
        std::lock_guard<std::mutex> pauseLock(d.pauseMutex);
        d.running = false;
    }
    d.pauseWake.notify_all();
    // The notify above ends a pause, this ends a blocked read. readerDevice is set here, as a
    // failed start joins its thread before it releases control.
    d.readerDevice->interruptRead();
    d.reader.join();
    d.readerDevice.reset();
    logDebug() << "HIDInputReportProvider: observer thread stopped!";
    return true;
}

bool HIDInputReportProvider::hasInputReports() const
{
    // An estimate while other threads use the queue; only the result of popInputReport() tells
    // whether a report was there.
    return m_inputData->queue.size_approx() != 0;
}

bool HIDInputReportProvider::popInputReport(InputReport &report)
{
    return m_inputData->queue.try_dequeue(report);
}

bool HIDInputReportProvider::pushInputReport(InputReport report)
{
    return m_inputData->queue.enqueue(std::move(report));
}

uint16_t HIDInputReportProvider::inputReportLength() const
{
    // Stays 0 until open() has read the device's lengths, and keeps its value after a close.
    return m_inputData->inputReportLength;
}

uint16_t HIDInputReportProvider::outputReportLength() const
{
    return m_inputData->outputReportLength;
}

void HIDInputReportProvider::closeInputHandle()
{
    // Does not join the reader; that is left to stopObserver() or the next startObserver().
    m_inputData->close();
}

} // namespace Nolva
