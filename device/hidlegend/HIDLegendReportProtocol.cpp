/*
 * Carries requests, answers and events between callers and one HID device as messages cut into
 * fixed-size feature reports. The operations that write or read reports go through enter(), which
 * takes the locks asked for, then runs catchUp() so that output left by an earlier request is not
 * taken for the new answer. Below it, sendMessage() and readMessage() cut and join chunks over
 * writeReport() and transferRead(), which bound each transfer by a deadline. A transfer that
 * outlives its deadline or fails marks the device out of step, and that state, with the request
 * still unanswered, is kept under m_lateMutex for the next entry. Events met on the way are queued
 * rather than lost, and the cross-process mutex is skipped as long as none has opened in this
 * process.
 */
#include "HIDLegendReportProtocol.h"

#include "ClockWait.h"
#include "HIDEntryPoint.h"
#include "HidLegendConstants.h"
#include "Log.h"
#include "LogText.h"
#include "NamedMutex.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <map>
#include <utility>

namespace Nolva {

namespace {

// The request mutex of a device path, one in the process while a protocol on that path lives.
std::shared_ptr<std::mutex> requestMutexOf(const std::wstring &devicePath)
{
    // Guards the map below, not the device: it is held just for the lookup, never during a
    // transfer.
    static std::mutex mutex;
    // Weak pointers, so the map does not keep a mutex alive once the last protocol on its path has
    // gone.
    static std::map<std::wstring, std::weak_ptr<std::mutex>> requestMutexes;
    std::lock_guard<std::mutex> lock(mutex);
    if (std::shared_ptr<std::mutex> found = requestMutexes[devicePath].lock())
        return found;
    // The lookup above inserted an empty entry if the path was new. This sweep erases it along
    // with those of vanished protocols, so the map does not grow with each path ever seen; the new
    // mutex is stored afterwards.
    for (auto it = requestMutexes.begin(); it != requestMutexes.end();)
        it = it->second.expired() ? requestMutexes.erase(it) : std::next(it);
    auto made = std::make_shared<std::mutex>();
    requestMutexes[devicePath] = made;
    return made;
}

// Process-wide, not per device: set by the callback each protocol gives its named mutex and
// cleared by releaseIPC(). While false, an invalid mutex means going on without one; while true,
// it means failure.
std::atomic<bool> s_ipcMutexOpened{false};

std::string dump(const std::vector<std::uint8_t> &bytes)
{
    return hexDump(bytes.data(), bytes.size());
}

// Lays out a request as [1, function, operation, payload...]. This document's callers use
// operation 1 for a SET without an answer, 2 for a GET and 3 for a SET that waits. Function 8,
// operation 2 and payload {3} give {1, 8, 2, 3}, the packet isEventFetch() compares with.
std::vector<std::uint8_t> requestPacket(std::uint8_t function, std::uint8_t operation,
                                        const std::vector<std::uint8_t> &payload)
{
    std::vector<std::uint8_t> packet(3 + payload.size());
    packet[0] = 1;
    packet[1] = function;
    packet[2] = operation;
    std::copy(payload.begin(), payload.end(), packet.begin() + 3);
    return packet;
}

// Codes outside this set still end a request, but as unknown ones whose data is not used.
bool isKnownReturnCode(std::uint8_t code)
{
    return code == 0 || code == 1 || (code >= 16 && code <= 25) || code == 32;
}

// Codes that mean the answer is still to come: the reader pauses and reads again, without sending
// the request a second time.
bool isBusyCode(std::uint8_t code)
{
    return code == 1 || code == 23;
}

// The "next event" request, whose answer carries the event.
bool isEventFetch(const std::vector<std::uint8_t> &packet)
{
    return packet == std::vector<std::uint8_t>{1, 8, 2, 3};
}

// The catch-up's bound on reports other than busy and event packets: the chunks of the longest
// message, and two.
constexpr unsigned kMaxSetAsideChunks =
        HIDLegendReportProtocol::kMaxMessageBytes / HIDLegendReportProtocol::kChunkData + 2;

// The data of a device report [length, flag, data...]; flag and, for flag 4, errorCode are set
// only for a report that has data. A report shorter than 2 bytes, or whose length byte (which
// counts the two header bytes) is below 2 or does not fit the report, is garbage: no data.
std::vector<std::uint8_t> chunkData(const std::vector<std::uint8_t> &report, std::uint8_t &flag,
                                    std::uint8_t &errorCode)
{
    if (report.size() < 2)
        return {};
    const std::size_t length = report[0];
    if (length < 2 || length > report.size())
        return {};
    flag = report[1];
    if (flag == 4 && report.size() > 2)
        errorCode = report[2];
    // The length byte counts itself and the flag, so a report starting 5, 0 yields the three bytes
    // at positions 2 to 4; padding behind them is left out. A length of exactly 2 gives no data.
    return {report.begin() + 2, report.begin() + std::ptrdiff_t(length)};
}

} // namespace

// The cross-process mutex around one exchange: unlocks only what it locked, so a mutex that
// opens during an unlocked exchange is not released by a thread that never held it.
class HIDLegendReportProtocol::IpcHold
{
public:
    // Three outcomes: a valid mutex must be locked for ok() to be true; with no mutex opened in
    // the process the exchange goes on unlocked; if one has opened but this one is invalid, ok()
    // stays false and the entry fails.
    explicit IpcHold(HIDLegendReportProtocol &protocol)
        : m_protocol(protocol)
    {
        if (protocol.ipcMutexValid()) {
            m_locked = protocol.m_ipcMutex->lock();
            m_ok = m_locked;
        } else if (!s_ipcMutexOpened) {
            m_ok = true;
        } else {
            logError() << "lockIPC: mutex is invalid";
        }
    }
    ~IpcHold()
    {
        if (m_locked)
            m_protocol.m_ipcMutex->unlock();
    }
    // Not copyable, as a second copy would unlock the mutex again.
    IpcHold(const IpcHold &) = delete;
    IpcHold &operator=(const IpcHold &) = delete;

    bool ok() const { return m_ok; }

private:
    HIDLegendReportProtocol &m_protocol;
    bool m_locked = false;
    bool m_ok = false;
};

HIDLegendReportProtocol::HIDLegendReportProtocol(HIDEntryPoint &device,
                                                 const Platform::SteadyClock &clock,
                                                 const Platform::SteadyClock &ipcClock)
    : m_device(device)
    , m_clock(clock)
    , m_requestMutex(requestMutexOf(device.devicePath()))
{
    // Opening reports through the callback into s_ipcMutexOpened, so the newest result counts for
    // the protocols of all devices in the process.
    m_ipcMutex = std::make_unique<IPC::NamedMutex>(
            device.ipcMutexName(), kIpcTimeoutMs,
            [](bool available) { s_ipcMutexOpened = available; }, std::uint8_t(1), ipcClock);
}

HIDLegendReportProtocol::~HIDLegendReportProtocol() = default;

// Takes the locks in a fixed order: request mutex, cross-process mutex, device lock. Returns
// failed, without running the operation, when a lock, the device or the catch-up is not to be had.
// The operation runs under m_deviceLock, which is not recursive, so it must use the inner helpers
// and not a method that enters again.
template <typename Result, typename Operation>
Result HIDLegendReportProtocol::enter(Locks locks, Result failed, Operation &&operation)
{
    // Declared before the other holds so that it is released last: the cross-process mutex is
    // given back while the request mutex is still held, which releaseIPC() relies on.
    std::unique_lock<std::mutex> request(*m_requestMutex, std::defer_lock);
    if (locks.request) {
        // Waited for before locking, so that a slow transfer of this protocol does not block
        // others on the same path. The wait is bounded; a transfer may still be running
        // afterwards.
        waitForLateTransfers();
        request.lock();
    }
    std::optional<IpcHold> ipc;
    if (locks.ipc) {
        ipc.emplace(*this);
        if (!ipc->ok())
            return failed;
    }
    if (locks.available && !m_device.isAvailable())
        return failed;
    std::lock_guard<std::mutex> device(m_deviceLock);
    // Written under the device lock and read by writeReport() and transferRead() in the same
    // entry, to choose how they start a transfer.
    m_entryHoldsRequest = request.owns_lock();
    // Must come before the operation: otherwise its first read could return a chunk of an older
    // answer.
    if (!catchUp())
        return failed;
    return operation();
}

// Writes one report and tells three results apart: Written, NotWritten (failed or withdrawn in
// time) and MayHaveLanded (begun and still running at the deadline). Any result but Written leaves
// the device marked out of step.
HIDLegendReportProtocol::SetOutcome
HIDLegendReportProtocol::writeReport(const std::vector<std::uint8_t> &report)
{
    m_clock.sleepFor(kReportPause);
    const auto deadline = m_clock.now() + kTransferTimeout;
    // With an earlier transfer still running and the request mutex held, the overload without
    // clock and deadline is used; the wait below bounds this call either way.
    auto result = m_entryHoldsRequest && lateTransferRunning()
                          ? m_device.setFeatureReport(report)
                          : m_device.setFeatureReport(report, m_clock, deadline);
    // A write given up on is withdrawn where it has not begun, so that a request answered as
    // failed never reaches the device later (one that has begun may: the device has it).
    bool ready = ClockWait::waitReadyUntil(result, deadline, m_clock);
    bool withdrawn = false;
    if (!ready) {
        withdrawn = m_device.withdrawExchange();
        // A write that could not be withdrawn may have finished between the deadline and the
        // withdrawal, so it is looked at once more before it counts as late.
        ready = !withdrawn && ClockWait::isReady(result);
    }
    if (ready && result.get().second)
        return SetOutcome::Written;
    // A write that failed or still runs may yet reach the device, which then answers it; a
    // withdrawn one holds the lane until its task has run.
    std::lock_guard<std::mutex> late(m_lateMutex);
    m_outOfStep = true;
    if (ready)
        return SetOutcome::NotWritten;
    // Kept so that later entries can wait for it and see whether it still runs. This includes a
    // withdrawn write whose future is not ready yet.
    if (result.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        m_lateWrite = result.share();
    return withdrawn ? SetOutcome::NotWritten : SetOutcome::MayHaveLanded;
}

// Gives the late read and the late write one common deadline, so the whole wait is at most
// kTransferTimeout and not twice that.
void HIDLegendReportProtocol::waitForLateTransfers()
{
    std::shared_future<std::pair<std::vector<std::uint8_t>, bool>> read;
    std::shared_future<std::pair<std::uint32_t, bool>> write;
    {
        // The futures are copied out and the mutex dropped before waiting, since collectLateRead()
        // and the other users of the late state need it meanwhile.
        std::lock_guard<std::mutex> late(m_lateMutex);
        read = m_lateRead;
        write = m_lateWrite;
    }
    const auto deadline = m_clock.now() + kTransferTimeout;
    if (read.valid())
        ClockWait::waitReadyUntil(read, deadline, m_clock);
    if (write.valid())
        ClockWait::waitReadyUntil(write, deadline, m_clock);
}

bool HIDLegendReportProtocol::lateTransferRunning()
{
    std::lock_guard<std::mutex> late(m_lateMutex);
    const auto running = [](const auto &transfer) {
        return transfer.valid() &&
               transfer.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    };
    // A finished write holds nothing of use and is let go. A finished read is kept, because its
    // report still has to be set aside by collectLateRead().
    if (m_lateWrite.valid() && !running(m_lateWrite))
        m_lateWrite = {};
    return running(m_lateRead) || running(m_lateWrite);
}

// Turns a failed transfer into an empty report, which chunkData() treats as no data.
std::vector<std::uint8_t> HIDLegendReportProtocol::readReport(std::size_t length)
{
    return transferRead(length).value_or(std::vector<std::uint8_t>());
}

// Reads one report; nullopt means the transfer failed or timed out, unlike a report that came back
// without data. catchUp() needs the difference: the first stops it, the second can tell it the
// device has been read up.
std::optional<std::vector<std::uint8_t>> HIDLegendReportProtocol::transferRead(std::size_t length)
{
    m_clock.sleepFor(kReportPause);
    // A late report is older than the one about to be read, so it is set aside first to keep the
    // chunks of a message in order.
    collectLateRead();
    const auto deadline = m_clock.now() + kTransferTimeout;
    const std::vector<std::uint8_t> request(length, 0);
    auto result = m_entryHoldsRequest && lateTransferRunning()
                          ? m_device.getFeatureReport(request)
                          : m_device.getFeatureReport(request, m_clock, deadline);
    if (!ClockWait::waitReadyUntil(result, deadline, m_clock)) {
        // Still running: the device may yet hand it a chunk of its output.
        collectLateRead();
        // Locked only after the call above, because collectLateRead() takes this mutex itself.
        // That call must also come before the assignment below, which would overwrite an earlier
        // read that finished during the wait.
        std::lock_guard<std::mutex> late(m_lateMutex);
        m_lateRead = result.share();
        m_outOfStep = true;
        return std::nullopt;
    }
    auto answer = result.get();
    if (!answer.second) {
        std::lock_guard<std::mutex> late(m_lateMutex);
        m_outOfStep = true;
        return std::nullopt;
    }
    return std::move(answer.first);
}

// Sends a packet as reports of [0, length, flag, data...], padded with zeros, at most kChunkData
// bytes of data in each. The loop body runs at least once, so even an empty packet makes one
// report.
HIDLegendReportProtocol::SetOutcome
HIDLegendReportProtocol::sendMessage(const std::vector<std::uint8_t> &packet)
{
    const std::size_t total = packet.size();
    std::size_t offset = 0;
    do {
        const std::size_t remaining = total - offset;
        const std::size_t length = std::min(remaining, kChunkData);
        std::uint8_t flag = 0;
        // A packet that fits one report keeps flag 0. One of 2 * kChunkData + 1 bytes goes out
        // with flag 1, then 2 (kChunkData + 1 bytes remain), then 3 for the last byte.
        if (total >= kChunkData + 1)
            flag = offset == 0 ? 1 : (remaining < kChunkData + 1 ? 3 : 2);
        std::vector<std::uint8_t> report(kDeviceReportLength + 1, 0);
        report[1] = static_cast<std::uint8_t>(length + 2);
        report[2] = flag;
        std::copy_n(packet.begin() + std::ptrdiff_t(offset), length, report.begin() + 3);
        const SetOutcome written = writeReport(report);
        // Advanced before the result is looked at, so that offset < total below means that further
        // reports would have followed. Only the last report can therefore pass on MayHaveLanded.
        offset += length;
        // A message whose last report never arrived is not acted on.
        if (written != SetOutcome::Written)
            return offset < total ? SetOutcome::NotWritten : written;
    } while (offset < total);
    return SetOutcome::Written;
}

bool HIDLegendReportProtocol::sendPacket(const std::vector<std::uint8_t> &packet)
{
    return enter(kDeviceLockOnly, false,
                 [&] { return sendMessage(packet) == SetOutcome::Written; });
}

std::vector<std::uint8_t> HIDLegendReportProtocol::readChunk(std::uint8_t &flag,
                                                             std::uint8_t &errorCode)
{
    // Preset because chunkData() may return without setting it; a report that gives no flag thus
    // does not look like a good chunk. errorCode has to be preset by the caller.
    flag = 4;
    return chunkData(readReport(kDeviceReportLength), flag, errorCode);
}

// Feeds a late read that has finished into the set-aside path; one still running is left for a
// later call. A read that ended in failure is dropped, as it has no report.
void HIDLegendReportProtocol::collectLateRead()
{
    std::lock_guard<std::mutex> late(m_lateMutex);
    if (!m_lateRead.valid() ||
        m_lateRead.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    // A copy, since resetting the future on the next line may free the result that get() refers
    // to.
    const std::pair<std::vector<std::uint8_t>, bool> answer = m_lateRead.get();
    m_lateRead = {};
    if (answer.second)
        setAsideLocked(answer.first);
}

// Called before the first report goes out, so that a request failing at any later point leaves the
// next entry to catch up. The packet is kept to tell what a late answer belongs to.
void HIDLegendReportProtocol::expectAnswer(const std::vector<std::uint8_t> &packet)
{
    std::lock_guard<std::mutex> late(m_lateMutex);
    m_outOfStep = true;
    m_unanswered = packet;
}

// Called as soon as a non-busy answer has arrived, even one with an error or unknown code: the
// device then owes nothing for this request.
void HIDLegendReportProtocol::answered()
{
    std::lock_guard<std::mutex> late(m_lateMutex);
    m_outOfStep = false;
    m_unanswered.clear();
}

// Needs m_lateMutex held by the caller. The sink runs under that mutex, so it must not call
// setEventSink(), takeRecoveredEvents() or anything else here that locks it. Without a sink the
// event goes to the device's input queue.
void HIDLegendReportProtocol::queueRecoveredLocked(const std::vector<std::uint8_t> &event,
                                                   const char *what)
{
    logWarning() << what << " queued: " << dump(event);
    if (m_eventSink)
        m_eventSink(event);
    else
        m_device.pushInputReport({event, m_clock.now()});
    m_recoveredEvents = true;
}

void HIDLegendReportProtocol::setEventSink(EventSink sink)
{
    std::lock_guard<std::mutex> late(m_lateMutex);
    m_eventSink = std::move(sink);
}

// Takes in one report that belongs to no running request, with m_lateMutex held. Chunks are joined
// across calls in m_leftMessage, and a finished message goes to setAsideMessageLocked(). Chunks
// [3, 7] with flag 1 and [8, 9] with flag 3 become [3, 7, 8, 9], an event queued as [7, 8, 9].
HIDLegendReportProtocol::LeftOver
HIDLegendReportProtocol::setAsideLocked(const std::vector<std::uint8_t> &report)
{
    // A length byte that counts no data: the device holds nothing more.
    if (report.empty() || report[0] < 2)
        return LeftOver::Nothing;
    std::uint8_t flag = 4;
    std::uint8_t errorCode = 0;
    const std::vector<std::uint8_t> data = chunkData(report, flag, errorCode);
    // Cleared up front and set again only for flags 1 and 2, so that a bad or final chunk ends the
    // gathering on every path.
    const bool gathering = std::exchange(m_leftGathering, false);
    // A report of length 2, or one whose length does not fit, ends up here as Other and not as
    // Nothing: the catch-up reads on.
    if (data.empty() || flag > 3) {
        logWarning() << "Chunk set aside and dropped: " << dump(report);
        m_leftMessage.clear();
        return LeftOver::Other;
    }
    if (flag == 0 || flag == 1) {
        if (gathering)
            logWarning() << "Message cut short dropped: " << dump(m_leftMessage);
        // A first or single chunk replaces whatever was gathered, so two messages are never
        // joined.
        m_leftMessage = data;
    } else if (!gathering || m_leftMessage.size() + data.size() > kMaxMessageBytes) {
        logWarning() << "Rest of a message dropped: " << dump(data);
        m_leftMessage.clear();
        return LeftOver::Other;
    } else {
        m_leftMessage.insert(m_leftMessage.end(), data.begin(), data.end());
    }
    if (flag == 1 || flag == 2) {
        m_leftGathering = true;
        return LeftOver::Other;
    }
    const std::vector<std::uint8_t> message = std::exchange(m_leftMessage, {});
    return setAsideMessageLocked(message);
}

HIDLegendReportProtocol::LeftOver
HIDLegendReportProtocol::setAsideMessageLocked(const std::vector<std::uint8_t> &message)
{
    // Byte 0 is the packet type: 3 an event, 2 an answer. The type byte is stripped before the
    // event is queued, as receiveResponse() does.
    if (message.size() > 2 && message[0] == 3) {
        queueRecoveredLocked({message.begin() + 1, message.end()}, "Event packet set aside");
        return LeftOver::Event;
    }
    if (message.size() >= 2 && message[0] == 2) {
        const std::uint8_t code = message[1];
        // m_unanswered is left alone here, because the real answer is still to come and has to be
        // matched with its request.
        if (isBusyCode(code))
            return LeftOver::Busy;
        // The answer the abandoned request was waiting for; an event fetch's carries an event
        // (in the form the event path reads it).
        const std::vector<std::uint8_t> request = std::exchange(m_unanswered, {});
        if (isEventFetch(request) && isKnownReturnCode(code) && (code & 0x0F) == 0 &&
            message.size() > 2) {
            std::vector<std::uint8_t> event(message.begin() + 2, message.end());
            // Brings both forms to one: [2, 0, 3, 7, 8, 9] gives [3, 7, 8, 9] and then [7, 8, 9].
            // With one byte less, the three bytes left are queued with their leading 3.
            if (event.size() > 3 && event[0] == 3)
                event.erase(event.begin());
            queueRecoveredLocked(event, "Event of an abandoned event fetch");
            return LeftOver::Event;
        }
        logWarning() << "Answer of an abandoned request dropped: " << dump(message)
                     << ". Request: " << dump(request);
        return LeftOver::Other;
    }
    logWarning() << "Message set aside and dropped: " << dump(message);
    return LeftOver::Other;
}

// Reads reports until the device has nothing more, so that the next request starts on an empty
// output. Costs nothing when the last exchange ended properly. On false, m_outOfStep stays set and
// the next entry tries again.
bool HIDLegendReportProtocol::catchUp()
{
    {
        std::lock_guard<std::mutex> late(m_lateMutex);
        if (!m_outOfStep)
            return true;
    }
    unsigned busy = 0;
    unsigned events = 0;
    unsigned chunks = 0;
    for (;;) {
        // Called without m_lateMutex, which transferRead() takes itself.
        const std::optional<std::vector<std::uint8_t>> report = transferRead(kDeviceReportLength);
        if (!report) {
            logError() << "Request not sent: what the device holds of an earlier request "
                          "cannot be read";
            return false;
        }
        LeftOver left = LeftOver::Nothing;
        {
            std::lock_guard<std::mutex> late(m_lateMutex);
            left = setAsideLocked(*report);
            // The one way back into step: a half-gathered message and the unanswered request are
            // given up here, as no rest of them can follow.
            if (left == LeftOver::Nothing) {
                if (m_leftGathering)
                    logWarning() << "Message cut short dropped: " << dump(m_leftMessage);
                m_leftGathering = false;
                m_leftMessage.clear();
                m_unanswered.clear();
                m_outOfStep = false;
                logInfo() << "Device read up after " << busy + events + chunks
                          << " reports set aside";
                return true;
            }
        }
        // The bounds of a request's own reading: a busy packet and kMaxBusyRereads rereads,
        // kMaxEventPackets event packets.
        bool bound = false;
        if (left == LeftOver::Busy) {
            bound = ++busy > kMaxBusyRereads;
            if (!bound)
                m_clock.sleepFor(kBusyPause);
        } else if (left == LeftOver::Event) {
            // Counted before the test: the event packet numbered kMaxEventPackets is still queued,
            // but ends the catch-up.
            bound = ++events >= kMaxEventPackets;
            if (!bound)
                m_clock.sleepFor(kEventPause);
        } else {
            bound = ++chunks > kMaxSetAsideChunks;
        }
        if (bound) {
            logError() << "Request not sent: the device still holds an earlier request's output "
                          "after "
                       << busy + events + chunks << " reports";
            return false;
        }
    }
}

bool HIDLegendReportProtocol::takeRecoveredEvents()
{
    // Collected first, so that an event in a read that has finished by now is reported by this
    // call and not by the next.
    collectLateRead();
    std::lock_guard<std::mutex> late(m_lateMutex);
    // Reading clears the flag: several events recovered since the last call are told as a single
    // true.
    return std::exchange(m_recoveredEvents, false);
}

std::vector<std::uint8_t> HIDLegendReportProtocol::readEventPacket()
{
    return enter(kDeviceLockOnly, std::vector<std::uint8_t>(), [&] { return readMessage(); });
}

// Joins chunks until one has a flag other than 1 or 2. Returns empty on a failed read, a report
// without data, a transport error or an overlong message; the part gathered so far is then
// dropped.
std::vector<std::uint8_t> HIDLegendReportProtocol::readMessage()
{
    std::vector<std::uint8_t> message;
    message.reserve(200);
    for (;;) {
        std::uint8_t flag = 4;
        std::uint8_t errorCode = 0;
        const std::vector<std::uint8_t> data = readChunk(flag, errorCode);
        if (data.empty())
            return {};
        if (flag == 4) {
            logError() << "Error chunks processing. Transport error received, "
                       << "error code: " << byteToHex(errorCode);
            return {};
        }
        // Checked before the insert, so a device that never sends a last chunk cannot make the
        // message grow without end.
        if (message.size() + data.size() > kMaxMessageBytes) {
            logError() << "Error chunks processing. Message longer than " << kMaxMessageBytes
                       << " bytes, dropped";
            return {};
        }
        message.insert(message.end(), data.begin(), data.end());
        if (flag != 1 && flag != 2)
            return message;
    }
}

// Reads messages until one settles the request. Busy answers and event packets have separate
// limits. An engaged but empty result is a successful answer without data; nullopt is a failure.
// Where no final answer was seen, the request stays marked unanswered and the next entry catches
// up.
std::optional<std::vector<std::uint8_t>> HIDLegendReportProtocol::receiveResponse(
        std::uint8_t function, const std::vector<std::uint8_t> &request, bool queueEventPackets)
{
    unsigned busyRereads = 0;
    unsigned eventPackets = 0;
    for (;;) {
        const std::vector<std::uint8_t> message = readMessage();
        try {
            if (message.size() < 2) {
                logError() << "Error for command " << unsigned(function) << ": invalid length"
                           << ". Request: " << dump(request);
                return std::nullopt;
            }
            if (message[0] == 2) {
                const std::uint8_t code = message[1];
                // Before the code is judged, so that refusals and unknown codes also leave the
                // device in step.
                if (!isBusyCode(code))
                    answered();
                if (!isKnownReturnCode(code)) {
                    logError() << "Unknown packet error code: " << byteToHex(code);
                    return std::nullopt;
                }
                if (isBusyCode(code)) {
                    logWarning() << "Response return code: " << byteToHex(code)
                                 << ", wait and request packet again";
                    // Tested before counting: kMaxBusyRereads rereads are made, so it takes one
                    // busy answer more than that to fail.
                    if (busyRereads == kMaxBusyRereads) {
                        logError() << "Error for command " << unsigned(function)
                                   << ": device still busy after " << kMaxBusyRereads
                                   << " reads. Request: " << dump(request);
                        return std::nullopt;
                    }
                    ++busyRereads;
                    m_clock.sleepFor(kBusyPause);
                    continue;
                }
                // Must come before the test of the low four bits: 32 & 0x0F is 0 and would pass
                // for success.
                if (code == 24 || code == 32) {
                    logWarning() << "Response return code: " << byteToHex(code)
                                 << ", interrupt polling";
                    return std::nullopt;
                }
                // Of the codes left, 0 and 16 pass (16 & 0x0F is 0), while 17 gives 1 and 25 gives
                // 9. Type and code are cut off, leaving the data.
                if ((code & 0x0F) == 0)
                    return std::vector<std::uint8_t>(message.begin() + 2, message.end());
                logError() << "Error (" << byteToHex(code) << ") received for command "
                           << unsigned(function) << ". Request: " << dump(request)
                           << ". Response: " << dump(message);
                return std::nullopt;
            }
            if (message[0] == 3) {
                // The caller gets the whole packet with its leading 3. answered() has not run, so
                // the next entry reads up what may still follow.
                if (!queueEventPackets)
                    return message;
                m_device.pushInputReport({{message.begin() + 1, message.end()}, m_clock.now()});
                if (++eventPackets == kMaxEventPackets) {
                    logError() << "Error for command " << unsigned(function) << ": "
                               << kMaxEventPackets
                               << " event packets without an answer. Request: " << dump(request);
                    return std::nullopt;
                }
                m_clock.sleepFor(kEventPause);
                continue;
            }
            logError() << "Error for command " << unsigned(function)
                       << ": packet is not of type RESPONSE"
                       << ". Request: " << dump(request) << ". Response: " << dump(message);
            return std::nullopt;
        } catch (const std::exception &) {
            logError() << "Response packet is malformed, dump: " << dump(message);
            return std::nullopt;
        }
    }
}

// One request and its answer under a single entry, so that no other user of these locks can send
// or read between the two. GETs are logged at debug level, SETs at info level.
std::optional<std::vector<std::uint8_t>>
HIDLegendReportProtocol::exchange(const char *kind, std::uint8_t function, std::uint8_t operation,
                                  const std::vector<std::uint8_t> &payload, bool queueEventPackets)
{
    using Answer = std::optional<std::vector<std::uint8_t>>;
    return enter(kExchangeLocks, Answer(), [&]() -> Answer {
        const std::vector<std::uint8_t> packet = requestPacket(function, operation, payload);
        if (operation == 2)
            logDebug() << kind << dump(packet);
        else
            logInfo() << kind << dump(packet);
        expectAnswer(packet);
        if (sendMessage(packet) != SetOutcome::Written) {
            if (operation == 2)
                logError() << "Error sent command for function: " << unsigned(function)
                           << ". Request: " << dump(packet);
            else
                logError() << "Error sent command for function " << unsigned(function);
            return std::nullopt;
        }
        return receiveResponse(function, packet, queueEventPackets);
    });
}

// Does not touch the device when events are retrieved by packet request. That case, a failure and
// an answer without data all come back as an empty vector.
std::vector<std::uint8_t>
HIDLegendReportProtocol::getFeature(std::uint8_t function, const std::vector<std::uint8_t> &payload,
                                    bool queueEventPackets)
{
    if (m_behaviour == EventRetrievedWithPacketRequest)
        return {};
    return exchange("GET Feature request: ", function, 2, payload, queueEventPackets)
            .value_or(std::vector<std::uint8_t>());
}

// Same request as getFeature(), for callers that must tell a failure (nullopt) from an empty
// answer.
std::optional<std::vector<std::uint8_t>>
HIDLegendReportProtocol::getFeatureAnswer(std::uint8_t function,
                                          const std::vector<std::uint8_t> &payload)
{
    if (m_behaviour == EventRetrievedWithPacketRequest)
        return std::nullopt;
    return exchange("GET Feature request: ", function, 2, payload, true);
}

std::vector<std::uint8_t>
HIDLegendReportProtocol::setFeatureAndWait(std::uint8_t function,
                                           const std::vector<std::uint8_t> &payload)
{
    return exchange("SET Feature (wait for response) request: ", function, 3, payload, true)
            .value_or(std::vector<std::uint8_t>());
}

// Sends without calling expectAnswer() or reading, so Written says that the device has the
// reports, not that it accepted the setting. Has to run inside enter().
HIDLegendReportProtocol::SetOutcome
HIDLegendReportProtocol::sendSet(std::uint8_t function, const std::vector<std::uint8_t> &payload)
{
    const std::vector<std::uint8_t> packet = requestPacket(function, 1, payload);
    logInfo() << "SET Feature request: " << dump(packet);
    const SetOutcome sent = sendMessage(packet);
    if (sent != SetOutcome::Written)
        logError() << "Error send command for function " << unsigned(function);
    return sent;
}

// False also covers MayHaveLanded; a caller that must not repeat a SET that may have arrived needs
// setFeatureOutcome().
bool HIDLegendReportProtocol::setFeature(std::uint8_t function,
                                         const std::vector<std::uint8_t> &payload)
{
    return setFeatureOutcome(function, payload) == SetOutcome::Written;
}

HIDLegendReportProtocol::SetOutcome
HIDLegendReportProtocol::setFeatureOutcome(std::uint8_t function,
                                           const std::vector<std::uint8_t> &payload)
{
    // An entry that fails has not run sendSet(), so NotWritten is exact.
    return enter(kExchangeLocks, SetOutcome::NotWritten,
                 [&] { return sendSet(function, payload); });
}

bool HIDLegendReportProtocol::setFeatureUnlocked(std::uint8_t function,
                                                 const std::vector<std::uint8_t> &payload)
{
    return enter(kUnlockedSetLocks, SetOutcome::NotWritten,
                 [&] { return sendSet(function, payload); }) == SetOutcome::Written;
}

bool HIDLegendReportProtocol::sendResetRequest()
{
    // The device drops its output at this request: the entry reads what it holds first.
    const bool sent = enter(kResetLocks, false, [&] {
        const std::vector<std::uint8_t> packet = {4, 0};
        logInfo() << "RESET request: " << dump(packet);
        // Sent as an ordinary single chunk: the report starts 0, 4, 0, 4, 0, where the first 4 is
        // the two data bytes plus 2.
        return sendMessage(packet) == SetOutcome::Written;
    });
    if (!sent)
        logError() << "Error for reset command";
    return sent;
}

bool HIDLegendReportProtocol::resetTransport()
{
    // The device drops its output at this report: the entry reads what it holds first.
    return enter(kIpcLocks, false, [&] {
        // Built by hand because it carries no data: length 2 counts just the header, and the 5
        // stands in the flag's place, outside the chunk flags sendMessage() uses.
        std::vector<std::uint8_t> report(kDeviceReportLength, 0);
        report[1] = 2;
        report[2] = 5;
        return writeReport(report) == SetOutcome::Written;
    });
}

// Works on raw reports without chunk framing. Returns 0, 0, 0 if the entry, the write or the read
// fails or the signature does not match.
std::array<std::uint8_t, 3> HIDLegendReportProtocol::requestApiVersion()
{
    using Version = std::array<std::uint8_t, 3>;
    return enter(kIpcLocks, Version{0, 0, 0}, [&] {
        Version version = {0, 0, 0};
        std::vector<std::uint8_t> request(kDeviceReportLength, 0);
        std::copy(HidLegend::kApiVersionRequest.begin(), HidLegend::kApiVersionRequest.end(),
                  request.begin());
        logInfo() << "API version request: " << dump(request);
        if (writeReport(request) != SetOutcome::Written)
            return version;
        const std::vector<std::uint8_t> answer = readReport(10);
        logInfo() << "API version response: " << dump(answer);
        const auto &signature = HidLegend::kApiVersionSignature;
        // The size test comes first because bytes 8 and 9 are read. The first number is fixed at
        // 2: bytes 1 and 4 there give version 2.1.4.
        if (answer.size() >= 10 && std::equal(signature.begin(), signature.end(), answer.begin())) {
            version = {2, answer[8], answer[9]};
            logInfo() << "API version: " << unsigned(version[0]) << "." << unsigned(version[1])
                      << "." << unsigned(version[2]);
        }
        return version;
    });
}

bool HIDLegendReportProtocol::ipcMutexValid() const
{
    return m_ipcMutex && m_ipcMutex->isValid();
}

// For callers that span several operations; follows the same rule as IpcHold. True can mean that
// there was no mutex to take, and unlockIPC() answers true in that case too.
bool HIDLegendReportProtocol::lockIPC()
{
    if (ipcMutexValid())
        return m_ipcMutex->lock();
    if (!s_ipcMutexOpened)
        return true;
    logError() << "lockIPC: mutex is invalid";
    return false;
}

bool HIDLegendReportProtocol::holdIPC(Platform::NamedLockHold &hold)
{
    // The old hold is given up before a new one is taken, so one caller does not wait for, or
    // stack upon, its own lock.
    hold.release();
    if (ipcMutexValid()) {
        hold = m_ipcMutex->hold();
        return hold.isHeld();
    }
    // True is then returned with an empty hold, so callers must not take true to mean that
    // something is locked.
    hold = Platform::NamedLockHold();
    if (!s_ipcMutexOpened)
        return true;
    logError() << "lockIPC: mutex is invalid";
    return false;
}

bool HIDLegendReportProtocol::unlockIPC()
{
    if (ipcMutexValid())
        return m_ipcMutex->unlock();
    if (!s_ipcMutexOpened)
        return true;
    logError() << "unlockIPC: mutex is invalid";
    return false;
}

void HIDLegendReportProtocol::closeDevice()
{
    // Waits for an exchange holding the request mutex to end before the device is closed under it.
    std::lock_guard<std::mutex> request(*m_requestMutex);
    m_device.close();
}

bool HIDLegendReportProtocol::releaseIPC()
{
    // Under the device's request mutex, which every GET and SET holds from before its lockIPC
    // until after its unlockIPC: one that took the cross-process mutex still finds it to give it
    // back (else the lock would stay taken for as long as this adapter lives).
    std::lock_guard<std::mutex> request(*m_requestMutex);
    const bool released = m_ipcMutex && m_ipcMutex->release();
    // Clears the flag for the whole process, so that entries finding their mutex invalid from now
    // on go ahead unlocked instead of failing.
    s_ipcMutexOpened = false;
    return released;
}

HIDLegendReportProtocol::EventRetrievalBehaviour
HIDLegendReportProtocol::eventRetrievalBehaviour() const
{
    return static_cast<EventRetrievalBehaviour>(m_behaviour.load());
}

void HIDLegendReportProtocol::setEventRetrievalBehaviour(EventRetrievalBehaviour behaviour)
{
    m_behaviour = behaviour;
}

bool HIDLegendReportProtocol::ipcMutexOpened()
{
    return s_ipcMutexOpened;
}

} // namespace Nolva
