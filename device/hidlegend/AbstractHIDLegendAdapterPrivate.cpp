/*
 * Runs the life of an enclosure adapter: it opens the device, subscribes to its events, collects
 * them on a periodic tick, exchanges messages with a companion over a named pipe and shuts
 * everything down. Events from the tick, the pipe and the protocol meet in one input report queue,
 * and processInputReports later turns each into cached state. m_stateLock guards that state,
 * m_initState holds back event collection, and m_released tells the threads to stop. Notifiers
 * called from the tick run without the state lock, and release joins the threads only after
 * letting that lock go.
 */
#include "AbstractHIDLegendAdapterPrivate.h"
#include "AbstractHIDLegendEventAggregator.h"

#include "Log.h"
#include "LogText.h"
#include "NamedPipe.h"
#include "RaidModes.h"
#include "ThreadName.h"
#include "TimerScheduler.h"
#include "WideText.h"

#include <algorithm>
#include <bitset>
#include <sstream>

namespace Nolva {

namespace {

std::string dump(const std::vector<std::uint8_t> &bytes)
{
    return hexDump(bytes.data(), bytes.size());
}

// A null setting selects the system clock. The result is a reference to the chosen clock, not a
// copy.
const Platform::SteadyClock &orSystem(const Platform::SteadyClock *clock)
{
    return clock ? *clock : Platform::SteadyClock::system();
}

constexpr std::chrono::milliseconds kSubscribePause{10};
// Events 0 to 8 are nine in number, which is why the mask of missing subscriptions needs 16 bits.
constexpr std::uint8_t kLastSubscribedEvent = 8;
constexpr std::chrono::milliseconds kEventPause{10};
constexpr std::int64_t kTickPeriodUs = 1000000;

} // namespace

AbstractHIDLegendAdapterPrivate::AbstractHIDLegendAdapterPrivate(
        const std::wstring &devicePath, bool enableInputReports,
        const HIDLegendAdapterSettings &settings)
    : HIDEntryPoint(devicePath, 3, 1, orSystem(settings.ipcClock))
    , m_clock(orSystem(settings.clock))
    , m_ipcClock(orSystem(settings.ipcClock))
    , m_seed(settings.seed)
{
    // All intervals start counting from construction, so none of them appears to have run out at
    // the first check.
    const TimePoint start = now();
    m_raidModeRequestTime = start;
    m_acknowledgeRequestTime = start;
    m_diskRefreshTime = start;
    m_cacheCompletionTime = start;
    // The protocol, the pipe and the timer must exist before initialise, which uses all three.
    m_protocol = std::make_unique<HIDLegendReportProtocol>(*this, m_clock, m_ipcClock);
    m_pipe = std::make_unique<IPC::NamedPipe>(kPipeName, std::uint8_t(2), [this] {
        logInfo() << "Notify about new IPC message";
        wakeIpcReader();
    });
    // An event the protocol set aside after a request that gave up goes where the tick's
    // fetch would have put it.
    m_protocol->setEventSink([this](const std::vector<std::uint8_t> &event) {
        forwardToPipe(event);
        pushInputReport({event, now()});
    });
    m_timer = std::make_unique<TimerScheduler>(m_clock, "hl-tick");

    // Opening comes first because the claims below exchange requests with the device. The LED
    // version has to be claimed before readLEDDescriptions, which selects its handlers by it.
    initialise(enableInputReports);
    m_deviceInfo = claimDeviceInfo();
    m_firmwareVersion = claimFWVersion();
    m_functionCapability = claimFunctionCapability();
    m_ledCommandVersion = claimLEDCommandVersion();
    initLEDHandlers();
    m_unitSerialNumber = claimSerialNumber();
    if (m_ledCommandVersion.valid) {
        std::ostringstream version;
        writeVersionTriple(version, {m_ledCommandVersion.major, m_ledCommandVersion.minor,
                                     m_ledCommandVersion.patch});
        logInfo() << "LED API Version: " << version.str();
        readLEDDescriptions();
    }
    m_portConnections = claimPortConnectionInfo();
}

// An earlier explicit release does no harm: the shutdown steps run once, and a second call merely
// waits again for whatever is still running.
AbstractHIDLegendAdapterPrivate::~AbstractHIDLegendAdapterPrivate()
{
    logInfo() << "AbstractHIDLegendAdapterPrivate destructor";
    release();
    // A tick that is running uses the members below the timer: let it finish first.
    m_timer.reset();
}

void AbstractHIDLegendAdapterPrivate::sleepFor(std::chrono::milliseconds duration) const
{
    m_clock.sleepFor(duration);
}

AbstractHIDLegendAdapterPrivate::TimePoint AbstractHIDLegendAdapterPrivate::now() const
{
    return m_clock.now();
}

// Copies the notifier under the mutex and calls the copy outside it, so a notifier may itself
// replace a notifier without a deadlock. A notifier that has just been replaced can therefore
// still run once more.
void AbstractHIDLegendAdapterPrivate::callNotifier(const std::function<void()> &notifier)
{
    std::function<void()> copy;
    {
        std::lock_guard<std::mutex> lock(m_notifierMutex);
        copy = notifier;
    }
    if (copy)
        copy();
}

void AbstractHIDLegendAdapterPrivate::notifyEvent()
{
    callNotifier(m_eventNotifier);
}

void AbstractHIDLegendAdapterPrivate::notifyRaidSetup()
{
    callNotifier(m_raidSetupNotifier);
}

void AbstractHIDLegendAdapterPrivate::setEventNotifier(std::function<void()> notifier)
{
    std::lock_guard<std::mutex> lock(m_notifierMutex);
    m_eventNotifier = std::move(notifier);
}

void AbstractHIDLegendAdapterPrivate::setRaidSetupNotifier(std::function<void()> notifier)
{
    std::lock_guard<std::mutex> lock(m_notifierMutex);
    m_raidSetupNotifier = std::move(notifier);
}

void AbstractHIDLegendAdapterPrivate::initialise(bool enableInputReports)
{
    m_apiVersion = {0, 0, 0};
    // On failure there is no tick, no pipe and no reader thread; release copes with this by
    // testing whether the reader is joinable.
    if (!open(enableInputReports)) {
        logError() << "Failed to initialize HID interface!";
        return;
    }
    // While this is set, the tick collects no events and the pipe reader stays asleep, although
    // both are started below.
    m_initState = true;
    m_protocol->resetTransport();
    setEventRetrievalBehavior(HIDLegendReportProtocol::NoEventPacketOnPacketRequest);
    std::uint16_t missing = 0;
    // A refused subscription is only noted, one bit per event: if event 3 alone fails, the mask is
    // 0x0008. The tick tries again later, so a refusal does not stop the start-up.
    for (std::uint8_t event = 0; event <= kLastSubscribedEvent; ++event) {
        if (!m_protocol->setFeature(8, {1, event, 1}))
            missing |= static_cast<std::uint16_t>(1u << event);
        sleepFor(kSubscribePause);
    }
    // Stored before the timer is started, so that the first tick already sees the complete mask.
    m_missingSubscriptions = missing;
    logSubscriptions();
    // release cancels the tick by this task number, and each run of the tick stores the number it
    // was called with.
    m_tickTask = m_timer->scheduleAfter(
            std::chrono::seconds(1), [this](std::uint32_t index) { tick(index); }, kTickPeriodUs);
    m_pipe->start();
    m_ipcReader = std::thread(&AbstractHIDLegendAdapterPrivate::ipcReaderLoop, this);
    Platform::setThreadName(m_ipcReader, "hl-pipe-reader");
    logFunctionCapabilities();
    m_apiVersion = m_protocol->requestApiVersion();
}

// Only writes to the log; m_missingSubscriptions is not corrected from the answer. The first byte
// covers eight events and the lowest bit of the second covers the ninth: 0x05, 0x01 reports RAID,
// temperature and power pass-through as subscribed.
void AbstractHIDLegendAdapterPrivate::logSubscriptions()
{
    const std::vector<std::uint8_t> answer = m_protocol->getFeature(8, {1});
    if (answer.size() != 2)
        return;
    logInfo() << "Subscribed events: " << dump(answer);
    static const char *const names[] = {"[SE] RAID State: ",
                                        "[SE] HDD State: ",
                                        "[SE] Temp. State: ",
                                        "[SE] Fan State: ",
                                        "[SE] RAID Button Acknowledge State: ",
                                        "[SE] Suspend State: ",
                                        "[SE] Upstream Port State: ",
                                        "[SE] Extended Storage State: "};
    for (unsigned bit = 0; bit < 8; ++bit)
        logInfo() << names[bit] << std::boolalpha << bool(answer[0] & (1u << bit));
    logInfo() << "[SE] Power Pass-Through State: " << std::boolalpha << bool(answer[1] & 1u);
}

// Asks again only for events whose bit is still set. With 0x0108, events 3 and 8 are tried; if 3
// succeeds and 8 fails, 0x0100 remains and the result is false. Once release has begun, the
// remaining events are skipped without an exchange.
bool AbstractHIDLegendAdapterPrivate::subscribeMissingEvents()
{
    for (std::uint8_t event = 0; event <= kLastSubscribedEvent; ++event) {
        const auto bit = static_cast<std::uint16_t>(1u << event);
        if (!(m_missingSubscriptions & bit) || m_released)
            continue;
        if (m_protocol->setFeature(8, {1, event, 1})) {
            m_missingSubscriptions &= static_cast<std::uint16_t>(~bit);
            logInfo() << "Subscribed to event " << unsigned(event) << " after a refusal";
        }
        sleepFor(kSubscribePause);
    }
    return m_missingSubscriptions == 0;
}

void AbstractHIDLegendAdapterPrivate::logFunctionCapabilities()
{
    const std::vector<std::uint8_t> answer = m_protocol->getFeature(1, {3});
    // Ten names are printed below, so at least ten bytes are needed. Each is logged as eight
    // binary digits, a value of 4 as 00000100.
    if (answer.size() <= 9)
        return;
    logInfo() << "Function Capabilities: " << dump(answer);
    static const char *const names[] = {"[FC] Enclosure feature: ",
                                        "[FC] Device state: ",
                                        "[FC] RAID mode: ",
                                        "[FC] HDD features: ",
                                        "[FC] Buzzer: ",
                                        "[FC] Device name: ",
                                        "[FC] Unit serial number: ",
                                        "[FC] LED management: ",
                                        "[FC] Device event subscription: ",
                                        "[FC] User request: "};
    for (unsigned index = 0; index < 10; ++index)
        logInfo() << names[index] << std::bitset<8>(answer[index]).to_string();
}

// Holds m_tickMutex for the whole run so that release can wait for the tick to end. The thread id
// is stored for the same purpose: when a notifier calls release from within the tick, release
// recognises its own thread and does not wait for itself.
void AbstractHIDLegendAdapterPrivate::tick(std::uint32_t index)
{
    std::lock_guard<std::mutex> running(m_tickMutex);
    m_tickThread = std::this_thread::get_id();
    m_tickTask = index;
    if (m_released)
        return;
    if (m_missingSubscriptions != 0) {
        // The shared state lock keeps a RAID setup from starting meanwhile: a setup holds the
        // cross-process mutex that the SET would wait for.
        std::shared_lock<std::shared_mutex> lock(m_stateLock);
        // The conditions are tested once the lock is held, since release or a RAID setup may have
        // begun while waiting for it.
        if (!m_released && m_raidSetupState == kRaidSetupIdle &&
            eventRetrievalBehaviour() == HIDLegendReportProtocol::NoEventPacketOnPacketRequest)
            subscribeMissingEvents();
    }
    // The two collecting methods want different retrieval behaviours, so normally only one of them
    // runs its loop. The state lock above is already gone here, as both may call a notifier.
    fetchEvents();
    readEvents();
    readUnknownAlias();
    signalDueRebuildRefresh();
}

// Repeats the alias read until one succeeds: a failed read leaves m_aliasUnknown set, so the next
// tick tries again. The read runs without the state lock so that others are not held up by the
// device.
void AbstractHIDLegendAdapterPrivate::readUnknownAlias()
{
    std::uint64_t writes = 0;
    {
        std::shared_lock<std::shared_mutex> lock(m_stateLock);
        if (m_released || m_initState || !m_aliasUnknown)
            return;
        writes = m_aliasWrites;
    }
    const std::optional<std::string> held = readAlias();
    if (!held)
        return;
    {
        // The counter was noted before the read. If it has moved since, say from 4 to 5, the value
        // just read may be older than the stored one and is dropped.
        std::unique_lock<std::shared_mutex> lock(m_stateLock);
        if (!m_aliasUnknown || m_aliasWrites != writes)
            return;
        m_alias = *held;
        m_aliasUnknown = false;
    }
    logInfo() << "The alias is known again";
    notifyEvent();
}

// Only signals that a refresh is due during a rebuild; it reads nothing and does not move
// m_diskRefreshTime. The signal is therefore repeated on every tick until that time is renewed.
void AbstractHIDLegendAdapterPrivate::signalDueRebuildRefresh()
{
    bool due = false;
    {
        std::shared_lock<std::shared_mutex> lock(m_stateLock);
        due = !m_released && !m_initState && m_raidState == 1 &&
              eventRetrievalBehaviour() == HIDLegendReportProtocol::NoEventPacketOnPacketRequest &&
              now() - m_diskRefreshTime >= AbstractHIDLegendEventAggregator::kRebuildProgressInterval;
    }
    // Called after the shared lock has ended, so a listener can take the state lock itself.
    if (due)
        notifyEvent();
}

// Asks for one event at a time until an empty answer or the limit per tick; what is left waits for
// the next tick. The conditions are tested before each request, so release or a change of
// behaviour ends the loop.
void AbstractHIDLegendAdapterPrivate::fetchEvents()
{
    unsigned events = 0;
    while (!m_released && !m_initState &&
           eventRetrievalBehaviour() == HIDLegendReportProtocol::NoEventPacketOnPacketRequest &&
           events < kMaxTickEvents) {
        std::vector<std::uint8_t> answer = m_protocol->getFeature(8, {3}, false);
        logInfo() << "NoEventPacketOnPacketRequest Event response: " << dump(answer);
        if (answer.empty())
            break;
        // Removes the leading 3 of the other retrieval mode: 3, 1, 2, 0 becomes 1, 2, 0. The
        // length test matters because a fan event also starts with 3; having only three bytes, it
        // stays as it is.
        if (answer.size() > 3 && answer[0] == 3) {
            answer.erase(answer.begin());
            logWarning() << "Received Event Response for EventRetrievedWithPacketRequest mode, "
                            "modified to appropriate format: "
                         << dump(answer);
        }
        forwardToPipe(answer);
        pushInputReport({answer, now()});
        ++events;
        sleepFor(kEventPause);
    }
    // takeRecoveredEvents stands first so that it is called even when events were counted; the
    // other way round, the short circuit would skip it. One notification covers the whole batch.
    if (m_protocol->takeRecoveredEvents() || events > 0)
        notifyEvent();
}

void AbstractHIDLegendAdapterPrivate::readEvents()
{
    unsigned events = 0;
    while (!m_released && !m_initState &&
           eventRetrievalBehaviour() == HIDLegendReportProtocol::EventRetrievedWithPacketRequest &&
           events < kMaxTickEvents) {
        const std::vector<std::uint8_t> message = m_protocol->readEventPacket();
        if (!message.empty())
            logInfo() << "EventRetrievedWithPacketRequest Event response: " << dump(message);
        // Anything but a packet that starts with 3 and has at least two more bytes ends the batch
        // and is not queued.
        if (message.size() <= 2 || message[0] != 3)
            break;
        // The marker byte is cut off, so the queued event starts with its type, as in the other
        // mode.
        const std::vector<std::uint8_t> event(message.begin() + 1, message.end());
        forwardToPipe(event);
        pushInputReport({event, now()});
        ++events;
        sleepFor(kEventPause);
    }
    if (m_protocol->takeRecoveredEvents() || events > 0)
        notifyEvent();
}

// Fills the fixed message with the event and pads it with 0xFF: 2, 1, 0 is followed by 0xFF up to
// the capacity. A longer event is cut off there.
void AbstractHIDLegendAdapterPrivate::forwardToPipe(const std::vector<std::uint8_t> &event)
{
    IPC::PipeMsg message;
    for (std::size_t index = 0; index < IPC::PipeMsg::capacity(); ++index)
        message.data[index] = index < event.size() ? event[index] : 0xFF;
    m_pipe->write(message);
}

void AbstractHIDLegendAdapterPrivate::wakeIpcReader()
{
    // Taking the mutex orders the wake after a waiter's check of its condition.
    {
        std::lock_guard<std::mutex> lock(m_ipcReaderMutex);
    }
    m_ipcReaderWake.notify_all();
}

// Nothing but the pipe's notification (one per queued message), the end of the init state and
// release can give the reader work, and each of them wakes it: it sleeps without a deadline, so
// a companion that is absent or silent costs no wake-up.
void AbstractHIDLegendAdapterPrivate::ipcReaderLoop()
{
    while (!m_ipcReaderStop) {
        {
            // The mutex is held only for the wait, not while messages are handled, so
            // wakeIpcReader is not blocked by a slow message.
            std::unique_lock<std::mutex> lock(m_ipcReaderMutex);
            m_ipcReaderWake.wait(lock, [this] {
                return m_ipcReaderStop || (!m_initState && m_pipe->readQueueSize() != 0);
            });
        }
        // Tested before reading, so messages still queued at the stop are left unhandled.
        if (m_ipcReaderStop)
            break;
        for (const IPC::PipeMsg &message : m_pipe->read())
            handlePipeMessage({message.data[0], message.data[1], message.data[2]});
    }
}

void AbstractHIDLegendAdapterPrivate::handlePipeMessage(const std::array<std::uint8_t, 3> &message)
{
    const std::vector<std::uint8_t> bytes(message.begin(), message.end());
    // A message of nothing but padding carries no event.
    if (message[0] == 0xFF && message[1] == 0xFF && message[2] == 0xFF)
        return;
    if (message[0] == 0xEE) {
        logInfo() << "IPC info. message: " << dump(bytes);
        if (message[1] != 3)
            return;
        const std::uint8_t mode = message[2];
        if (!isArrayRaidMode(mode)) {
            logWarning() << "readIPCEvent: Base RAID Mode message is invalid";
            return;
        }
        logInfo() << "IPC RAID Mode message: " << unsigned(mode);
        // The lock is given up when release begins: release stops this thread only after
        // letting the state lock go, so waiting for it here cannot block release.
        std::unique_lock<std::shared_mutex> lock(m_stateLock);
        // release may have finished its part while this thread waited for the lock, and the
        // request must not be recorded after that.
        if (m_released)
            return;
        // Records the request only: the current mode is kept as the previous one and m_raidMode
        // itself stays unchanged. processInputReports adopts the requested mode once the
        // acknowledge state goes from 2 to 0.
        m_raidModeRequestTime = now();
        m_previousRaidMode = m_raidMode;
        m_requestedRaidMode = mode;
        m_raidSetupInitiator = kInitiatorCompanion;
        logInfo() << "IPC RAID Mode message: set RAID initiator to : "
                  << unsigned(kInitiatorCompanion);
        return;
    }
    logInfo() << "IPC event response: " << dump(bytes);
    // Any other message has the layout of a device event and takes the same way through the queue:
    // 1, 0, 2 means bay 2 with state 0.
    pushInputReport({bytes, now()});
    notifyEvent();
}

// Takes one report from the queue and updates the cached state from it. True means that a report
// was taken, even if it was too short or out of range, so a caller can repeat until false. With
// apply false, the follow-up reads from the device are skipped, but the cached values and the RAID
// setup notification still take effect.
bool AbstractHIDLegendAdapterPrivate::processInputReports(bool apply)
{
    InputReport record;
    if (!popInputReport(record))
        return false;
    const std::vector<std::uint8_t> &packet = record.first;
    bool diskListChanged = false;
    bool raidModeMayHaveChanged = false;
    bool woke = false;
    // Byte 0 is the event type and byte 1 the new value; disk, temperature and fan events name the
    // item in byte 2.
    if (packet.size() >= 2) {
        const std::uint8_t value = packet[1];
        switch (packet[0]) {
        case 0:
            logInfo() << "Detect packageVD changes: " << unsigned(value);
            m_raidState = isKnownRaidState(value) ? value : kUnknownState;
            break;
        case 1: {
            // m_deviceInfo supplies the number of bays, so with 4 bays only 0 to 3 are accepted.
            // Without the test a stray number would add a bay that does not exist to the map.
            if (packet.size() < 3 || packet[2] >= m_deviceInfo[2])
                break;
            const std::uint8_t bay = packet[2];
            logInfo() << "Detect HDD #" << unsigned(bay) << " state change: " << unsigned(value);
            const auto found = m_hddStates.find(bay);
            const std::uint8_t old = found != m_hddStates.end() ? found->second : kUnknownState;
            const std::uint8_t fresh = isKnownHddState(value) ? value : kUnknownState;
            m_hddStates[bay] = fresh;
            if (fresh == 0 && old != 0)
                diskListChanged = true;
            // The stored details no longer apply in these states, so they are dropped instead of
            // being shown for another disk state.
            if (fresh == 1 || fresh == 2 || fresh == kUnknownState)
                m_hddInfos.erase(bay);
            // True only when the disk enters or leaves state 3: 2 to 3 and 3 to 0 count, 3 to 3
            // does not.
            if ((old == 3) != (fresh == 3))
                raidModeMayHaveChanged = true;
            break;
        }
        case 2:
            if (packet.size() < 3 || packet[2] >= m_deviceInfo[4])
                break;
            logDebug() << "Detect temperature sensor #" << unsigned(packet[2])
                       << " state change: " << unsigned(value);
            m_temperatureStates[packet[2]] = isKnownSensorState(value) ? value : kUnknownState;
            break;
        case 3:
            if (packet.size() < 3 || packet[2] >= m_deviceInfo[3])
                break;
            logDebug() << "Detect fan #" << unsigned(packet[2])
                       << " state change: " << unsigned(value);
            m_fanStates[packet[2]] = isKnownSensorState(value) ? value : kUnknownState;
            break;
        case 4: {
            logInfo() << "Detect acknowledge mode changes: " << unsigned(value);
            const std::uint8_t old = m_raidButtonAcknowledgeState;
            m_raidButtonAcknowledgeState = value <= 4 ? value : kUnknownState;
            if (m_raidButtonAcknowledgeState == 1) {
                // Uses the time the report was queued, not the current one, so a delay in the
                // queue does not lengthen the wait for the button.
                m_acknowledgeRequestTime = record.second;
            } else if (m_raidButtonAcknowledgeState == 3 || m_raidButtonAcknowledgeState == 4) {
                m_raidSetupState = 4;
                notifyRaidSetup();
            } else if (m_raidButtonAcknowledgeState == 0 && old == 2) {
                m_raidSetupState = 4;
                notifyRaidSetup();
                m_raidMode = m_requestedRaidMode;
            } else {
                raidModeMayHaveChanged = true;
            }
            break;
        }
        case 5:
            logInfo() << "Detect power mode changes: " << unsigned(value);
            // Computed before m_powerMode is overwritten, since it needs the old value. Only 1 to
            // 0 counts as waking; a repeated 0 still has the disks and the mode read again.
            woke = m_powerMode == 1 && value == 0;
            m_powerMode = value <= 1 ? value : kUnknownState;
            if (m_powerMode == 0) {
                diskListChanged = true;
                raidModeMayHaveChanged = true;
            }
            break;
        default:
            break;
        }
    }
    // The status values are not read while the enclosure sleeps (its minimum configuration
    // asks for none then); awake, it must have them at once, or it would count as unconfigured
    // until the next scan. A successful status read also reads the disk details again.
    if (apply && woke && !isMinConfigurationValid() && refreshStatus(nullptr))
        return true;
    if (apply) {
        // The mode is replaced only by a valid array mode, so a failed or odd answer keeps the
        // last known one.
        if (raidModeMayHaveChanged && isFeatureSupported(4)) {
            const std::uint8_t mode = claimRAIDMode();
            if (isArrayRaidMode(mode))
                m_raidMode = mode;
        }
        // Reading the disk details takes precedence; the rebuild progress alone is refreshed only
        // when the disk list has not changed.
        if (diskListChanged)
            readDiskDetails();
        else if (m_raidState == 1)
            refreshRebuildProgress(nullptr);
    }
    return true;
}

// Both broadcast overloads are accepted and ignored.
void AbstractHIDLegendAdapterPrivate::onBroadcast(int, int, int, int, int) {}

void AbstractHIDLegendAdapterPrivate::onBroadcast(int, int) {}

bool AbstractHIDLegendAdapterPrivate::isFeature0Supported() const
{
    return false;
}

bool AbstractHIDLegendAdapterPrivate::isFeature1Supported() const
{
    return false;
}

bool AbstractHIDLegendAdapterPrivate::isFeature2Supported() const
{
    return false;
}

bool AbstractHIDLegendAdapterPrivate::isFeature3Supported() const
{
    return false;
}

// This is the feature that lets processInputReports read the RAID mode from the device again.
bool AbstractHIDLegendAdapterPrivate::isFeature4Supported() const
{
    return true;
}

// Translates a numeric code into the matching query. An unknown code counts as unsupported.
bool AbstractHIDLegendAdapterPrivate::isFeatureSupported(std::uint8_t code) const
{
    switch (code) {
    case 0:
        return isFeature0Supported();
    case 1:
        return isFeature1Supported();
    case 2:
        return isFeature2Supported();
    case 3:
        return isFeature3Supported();
    case 4:
        return isFeature4Supported();
    default:
        return false;
    }
}

// Reads nothing and answers false, so processInputReports goes on to its ordinary follow-up reads
// after a wake.
bool AbstractHIDLegendAdapterPrivate::refreshStatus(bool *)
{
    return false;
}

AbstractHIDLegendAdapterPrivate::ApiVersion AbstractHIDLegendAdapterPrivate::apiVersion() const
{
    return m_apiVersion;
}

std::wstring AbstractHIDLegendAdapterPrivate::serialText() const
{
    return utf8ToWide(m_unitSerialNumber);
}

HIDLegendReportProtocol::EventRetrievalBehaviour
AbstractHIDLegendAdapterPrivate::eventRetrievalBehaviour() const
{
    return m_protocol->eventRetrievalBehaviour();
}

// Waits briefly, then reads the power state back instead of assuming the opposite of the old one.
// The result tells only whether the command was accepted; after a refusal m_powerMode stays as it
// was.
bool AbstractHIDLegendAdapterPrivate::togglePower()
{
    const bool sent = m_protocol->setFeature(10, {0});
    sleepFor(std::chrono::milliseconds(5));
    if (sent)
        m_powerMode = claimPowerModeState();
    return sent;
}

void AbstractHIDLegendAdapterPrivate::release()
{
    {
        std::unique_lock<std::shared_mutex> lock(m_stateLock);
        // The exchange lets only the first call through. Later calls still pass the waits below,
        // so they too return only after those are done.
        if (!m_released.exchange(true)) {
            logInfo() << "AbstractHIDLegendAdapter: release";
            releaseRaidSetup();
            m_protocol->unlockIPC();
            m_protocol->releaseIPC();
            // Cleared so that code waiting for the end of the initial state does not go on waiting
            // during shutdown.
            m_initState = false;
            m_timer->cancel(m_tickTask);
            logInfo() << "AbstractHIDLegendAdapter release: stopped Event retrieval thread";
            // The stop flag has to be set before the wake, or the reader would find nothing to do
            // and sleep again.
            m_ipcReaderStop = true;
            wakeIpcReader();
        }
    }
    // Waits and joins outside the state lock: the tick's notifiers, the pipe reader and the
    // preparations may take it, and they see the release (flag, init state) once they have it.
    std::lock_guard<std::mutex> joins(m_releaseJoinMutex);
    // A tick that is running ends soon (it sees the release); no notifier runs after this.
    // Skipped when release runs inside a notifier of the tick.
    if (m_tickThread != std::this_thread::get_id()) {
        // Taking the mutex is the wait itself: it is granted once the running tick has ended, and
        // is given back at once.
        std::lock_guard<std::mutex> tickDone(m_tickMutex);
    }
    // Between exchanges: the tick is over, the RAID-setup steps run under the state lock and
    // every other exchange under the request mutex that closing takes.
    {
        std::unique_lock<std::shared_mutex> lock(m_stateLock);
        m_protocol->closeDevice();
    }
    // Not joinable if opening failed, as no reader was started then, or if an earlier release has
    // already joined it.
    if (m_ipcReader.joinable()) {
        m_pipe->terminate();
        wakeIpcReader();
        m_ipcReader.join();
        logInfo() << "AbstractHIDLegendAdapter release: released IPC thread";
    }
    joinPreparations();
}

} // namespace Nolva
