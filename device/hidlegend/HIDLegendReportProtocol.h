#pragma once

#include "NamedLock.h"
#include "SteadyClock.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace Nolva {

class HIDEntryPoint;

namespace IPC {
class NamedMutex;
}

// The chunked feature-report protocol of the HID-legend enclosures, on one opened entry point.
//
// Requests travel as packets [1, function, operation, payload...] (operation 1 SET, 2 GET, 3 SET
// that waits for its answer), cut into 65-byte reports [0, length + 2, flag, up to 62 bytes];
// answers come back as 64-byte reports [length, flag, data...] and end in a return-code packet
// [2, code, answer...], possibly after event packets [3, event...] that go to the entry point's
// input-report queue. A failed GET gives an empty answer, a failed SET false; nothing throws.
//
// Each device path has one request mutex in the process, shared by every protocol on that path
// (a second adapter made for a path while the first still runs, for one); inside it the
// device's cross-process mutex, shared with the maker's companion utility, is held around each
// exchange (lock order: request mutex, cross-process mutex, device lock, device). What the
// request mutex keeps apart lies within one device: its chunked exchanges, its cross-process
// mutex (taken and released only under it, and closed for good under it), and its entry
// point's handles while they are closed. Nothing is shared between devices but the task pool,
// where each device's transfers run through its own lane, and the process-wide flag that some
// cross-process mutex could be opened, which is atomic. So no exchange of one device ever
// waits for another device's, however slow that device is or however many event packets it
// sends. Busy answers, event packets met while waiting and multi-chunk messages are bounded,
// so a misbehaving device ends its own request with an empty answer; a request never waits
// under the request mutex for a lane that a transfer of its own device, one that outlived its
// timeout, still holds: it waits for that transfer (within its timeout) before it takes the
// mutex, and fails at once if the lane is still held then, so that one request of a hung device
// costs at most one timeout on its lane.
//
// The device lock is this protocol's own: every whole exchange, send and event read on the
// device holds it, also those that take neither of the other locks (the RAID setup's SETs and
// the event reads of behaviour 1). Without it such a send and read would meet on the device: the
// transport refuses one of them, or a read takes the answer another request waits for.
//
// Every request, event read, reset and version handshake reaches the device through one entry
// (enter): it takes the locks the operation asks for, then the device lock, and runs the
// catch-up below before the operation's first report. The reports themselves (writeReport,
// readReport and what builds on them) are private: no operation reaches the device otherwise.
//
// Packets carry no request number, so an answer belongs to its request only while the device
// holds nothing else. A request that gives up before its answer was read to its end (the busy
// or event-packet bound, a transfer that failed or outlived its timeout, a message cut short
// or garbled) leaves the protocol out of step: the device may still hold that answer, its
// rest, busy packets before it, or take a late write and answer it. Before the next request
// is sent (and before an event read, a reset or the version handshake) the protocol reads
// what the device holds until it answers no data, and sets it aside: an event packet goes to
// the event sink, as does the event in the answer of an abandoned "next event" fetch;
// any other answer is dropped, and busy packets are waited out as a request waits them out.
// While that cannot be done (a transfer fails or outlives its timeout, or the bounds of a
// request's own reading are met) the request is not sent and fails, and the next one tries
// again. The device is never reset for this: a reset would drop a waiting event.
//
// A read whose transfer outlives its timeout is not forgotten: the device may still hand it
// the next chunk of its output. The next read first collects it and sets it aside as above.
// takeRecoveredEvents tells of events queued either way.
class HIDLegendReportProtocol
{
public:
    // Whether event packets come through the "next event" request (0) or ride on every packet
    // request, as during a RAID setup (1); in the latter case GETs are not sent.
    enum EventRetrievalBehaviour : std::uint8_t {
        NoEventPacketOnPacketRequest = 0,
        EventRetrievedWithPacketRequest = 1,
    };

    static constexpr std::chrono::milliseconds kReportPause{20};
    static constexpr std::chrono::milliseconds kTransferTimeout{1000};
    static constexpr std::chrono::milliseconds kBusyPause{500};
    static constexpr std::chrono::milliseconds kEventPause{10};
    static constexpr std::int64_t kIpcTimeoutMs = 2000;
    static constexpr std::size_t kChunkData = 62;
    static constexpr std::size_t kDeviceReportLength = 64;
    static constexpr unsigned kMaxBusyRereads = 20;
    static constexpr unsigned kMaxEventPackets = 64;
    static constexpr std::size_t kMaxMessageBytes = 4096;

    // device must outlive the protocol. The cross-process mutex of the device is created at
    // once and starts opening the companion's mutex (it never creates one); until it is open,
    // exchanges run without it. clock times the fixed waits and the transfers; ipcClock times
    // the cross-process mutex; both must outlive the protocol.
    HIDLegendReportProtocol(HIDEntryPoint &device, const Platform::SteadyClock &clock,
                            const Platform::SteadyClock &ipcClock);
    ~HIDLegendReportProtocol();
    HIDLegendReportProtocol(const HIDLegendReportProtocol &) = delete;
    HIDLegendReportProtocol &operator=(const HIDLegendReportProtocol &) = delete;

    // What became of a SET: written; not written (refused before its write began, or its write
    // failed); or its last report's write began and was given up before it ended, so the device
    // may have taken it, then or later.
    enum class SetOutcome : std::uint8_t { Written, NotWritten, MayHaveLanded };

    // sendMessage under the device lock, without the request mutex or the cross-process mutex:
    // for callers that already hold the cross-process mutex (the RAID setup).
    bool sendPacket(const std::vector<std::uint8_t> &packet);
    // readMessage under the device lock, without the other locks: the event reads of
    // behaviour 1.
    std::vector<std::uint8_t> readEventPacket();
    // True when events were set aside (see the class comment) since the last call.
    bool takeRecoveredEvents();
    // Takes each event set aside, in the order the device gave them, under the protocol's own
    // locks: it must not call the protocol. Without one they go to the entry point's
    // input-report queue. Set before the protocol's first use.
    using EventSink = std::function<void(const std::vector<std::uint8_t> &event)>;
    void setEventSink(EventSink sink);

    std::vector<std::uint8_t> getFeature(std::uint8_t function,
                                         const std::vector<std::uint8_t> &payload,
                                         bool queueEventPackets = true);
    // getFeature's answer, or nothing when the request failed: an empty answer read whole is
    // told apart from none.
    std::optional<std::vector<std::uint8_t>>
    getFeatureAnswer(std::uint8_t function, const std::vector<std::uint8_t> &payload);
    bool setFeature(std::uint8_t function, const std::vector<std::uint8_t> &payload);
    // setFeature, telling what became of it.
    SetOutcome setFeatureOutcome(std::uint8_t function, const std::vector<std::uint8_t> &payload);
    std::vector<std::uint8_t> setFeatureAndWait(std::uint8_t function,
                                                const std::vector<std::uint8_t> &payload);
    // For callers that already hold the cross-process mutex: no request mutex, no IPC lock.
    bool setFeatureUnlocked(std::uint8_t function, const std::vector<std::uint8_t> &payload);

    bool sendResetRequest();
    bool resetTransport();

    // The API-version handshake under the cross-process mutex: the version request report,
    // then a 10-byte read. (2, minor, patch) when the answer starts with the version signature;
    // 0.0.0 otherwise (also when the lock, the write or the read fails).
    std::array<std::uint8_t, 3> requestApiVersion();

    // The cross-process mutex. Without an open mutex of its own the adapter proceeds unlocked
    // while no adapter of the process could open one, and refuses once one could.
    bool lockIPC();
    bool unlockIPC();
    // Closes the entry point under the device's request mutex, so that no exchange that takes
    // it is starting a transfer on its handles meanwhile.
    void closeDevice();
    // Closes the device's cross-process mutex for good, between GETs and SETs (under the
    // device's request mutex), and clears the process-wide opened flag; false when no mutex
    // was open.
    bool releaseIPC();
    // Takes the cross-process mutex for hold instead of the calling thread (lockIPC's rule
    // without an open mutex: an empty hold, true while no adapter could open one). Until the
    // hold ends, every lockIPC waits, this adapter's too.
    bool holdIPC(Platform::NamedLockHold &hold);

    EventRetrievalBehaviour eventRetrievalBehaviour() const;
    void setEventRetrievalBehaviour(EventRetrievalBehaviour behaviour);

    // Whether some adapter's cross-process mutex could be opened (the latest report of any).
    static bool ipcMutexOpened();

private:
    class IpcHold;

    // The locks an entry takes around its operation, outermost first; the device lock is always
    // taken last. available: the device must be available (else the entry fails untouched).
    struct Locks
    {
        bool request;
        bool ipc;
        bool available;
    };
    static constexpr Locks kExchangeLocks{true, true, true};
    static constexpr Locks kUnlockedSetLocks{false, false, true};
    static constexpr Locks kDeviceLockOnly{false, false, false};
    static constexpr Locks kResetLocks{true, false, false};
    static constexpr Locks kIpcLocks{false, true, false};
    // The one way to the device: with the request mutex asked for, waits for its late transfers
    // first (waitForLateTransfers) and takes the device's request mutex; then the cross-process
    // mutex when asked for, then the device lock; then reads up what an earlier request left
    // (catchUp) and runs operation, whose result it answers. failed, without operation, when a
    // lock cannot be taken, the device is not available where asked, or the catch-up fails.
    template <typename Result, typename Operation>
    Result enter(Locks locks, Result failed, Operation &&operation);

    // One report each, after the fixed pause; the wait for the device's lane and the transfer
    // together are given kTransferTimeout. Under the request mutex, while a transfer of this
    // protocol that outlived its timeout still holds the lane, the report fails at once
    // instead: requests wait for such a transfer before they take the mutex, and a second wait
    // would double what one request of a hung device costs. Device lock held.
    SetOutcome writeReport(const std::vector<std::uint8_t> &report);
    // The device's bytes without the report id, or empty.
    std::vector<std::uint8_t> readReport(std::size_t length);
    // MayHaveLanded when the write of the packet's last report was given up after it began.
    SetOutcome sendMessage(const std::vector<std::uint8_t> &packet);
    // One device report: its data, flag (preset to 4) and, for flag 4, the error code. A report
    // shorter than 2 bytes or whose length byte is below 2 or beyond the report gives no data.
    std::vector<std::uint8_t> readChunk(std::uint8_t &flag, std::uint8_t &errorCode);
    // A whole packet from its chunks; empty on an empty chunk, a transport error or a message
    // longer than kMaxMessageBytes.
    std::vector<std::uint8_t> readMessage();
    // The answer's data, or nothing when the request failed.
    std::optional<std::vector<std::uint8_t>>
    receiveResponse(std::uint8_t function, const std::vector<std::uint8_t> &request,
                    bool queueEventPackets);
    std::optional<std::vector<std::uint8_t>> exchange(const char *kind, std::uint8_t function,
                                                      std::uint8_t operation,
                                                      const std::vector<std::uint8_t> &payload,
                                                      bool queueEventPackets);
    SetOutcome sendSet(std::uint8_t function, const std::vector<std::uint8_t> &payload);
    bool ipcMutexValid() const;
    // Collects a late read that has ended and sets its chunk aside.
    void collectLateRead();
    // Whether a read or write that outlived its timeout still runs (and so holds the lane).
    bool lateTransferRunning();
    // Before the request mutex is taken: waits, within kTransferTimeout on the clock, for the
    // reads and writes that outlived their timeout to end, so that the request finds the lane
    // free instead of failing.
    void waitForLateTransfers();
    // readReport's read, or nothing when the transfer failed or outlived its timeout (which
    // puts the protocol out of step).
    std::optional<std::vector<std::uint8_t>> transferRead(std::size_t length);
    // Device lock held: reads up what the device holds while out of step (see the class
    // comment); true once in step, false when the request must not be sent.
    bool catchUp();
    // Device lock held: a request of packet is about to be sent, or its answer was read whole.
    void expectAnswer(const std::vector<std::uint8_t> &packet);
    void answered();
    // What one device report handed over outside a request's own reading, m_lateMutex held:
    // no data (the device holds nothing more), a busy packet, an event queued, or anything
    // else (dropped, or a chunk of a message still being gathered).
    enum class LeftOver { Nothing, Busy, Event, Other };
    LeftOver setAsideLocked(const std::vector<std::uint8_t> &report);
    LeftOver setAsideMessageLocked(const std::vector<std::uint8_t> &message);
    void queueRecoveredLocked(const std::vector<std::uint8_t> &event, const char *what);

    HIDEntryPoint &m_device;
    const Platform::SteadyClock &m_clock;
    // The request mutex of the device's path, shared with every protocol on that path.
    const std::shared_ptr<std::mutex> m_requestMutex;
    std::unique_ptr<IPC::NamedMutex> m_ipcMutex;
    std::atomic<std::uint8_t> m_behaviour{NoEventPacketOnPacketRequest};
    std::mutex m_deviceLock;
    // Whether the entry that holds m_deviceLock holds the request mutex too. Guarded by
    // m_deviceLock.
    bool m_entryHoldsRequest = false;
    // m_lateMutex guards the rest: it is taken after m_deviceLock, and alone by
    // takeRecoveredEvents.
    std::mutex m_lateMutex;
    // The read that outlived its timeout, until collected; the write that outlived its
    // timeout, until it has ended.
    std::shared_future<std::pair<std::vector<std::uint8_t>, bool>> m_lateRead;
    std::shared_future<std::pair<std::uint32_t, bool>> m_lateWrite;
    bool m_recoveredEvents = false;
    EventSink m_eventSink;
    // Whether the device may hold what no request will read (see the class comment); the
    // request packet whose answer has not been seen yet (empty once seen); the message being
    // gathered from the chunks set aside.
    bool m_outOfStep = false;
    std::vector<std::uint8_t> m_unanswered;
    std::vector<std::uint8_t> m_leftMessage;
    bool m_leftGathering = false;
};

} // namespace Nolva
