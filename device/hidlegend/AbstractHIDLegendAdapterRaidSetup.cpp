#include "AbstractHIDLegendAdapterPrivate.h"

#include "Log.h"
#include "LogText.h"
#include "NamedPipe.h"
#include "RaidModes.h"

namespace Nolva {

namespace {

using Behaviour = HIDLegendReportProtocol::EventRetrievalBehaviour;

constexpr std::uint8_t kSetupRequested = 1;
constexpr std::uint8_t kSetupInProgress = 2;
constexpr std::uint8_t kSetupCommandSent = 3;
constexpr std::uint8_t kSetupEnded = 4;
constexpr std::uint8_t kRaidModeFunction = 3;
constexpr std::uint8_t kEventFunction = 8;
constexpr std::uint8_t kAcknowledgeEvent = 4;
constexpr std::uint8_t kRaidModeMessage = 3;
constexpr std::uint8_t kInfoMessage = 0xEE;
constexpr std::chrono::milliseconds kCancelPause{100};
constexpr std::chrono::milliseconds kRetryPause{5};

} // namespace

bool AbstractHIDLegendAdapterPrivate::isRaidModeChangeAllowed(std::uint8_t targetMode,
                                                              const DeviceInfo &deviceInfo,
                                                              const HDDInfoMap &hddInfos)
{
    if (!isFeatureSupported(4) || m_powerMode == 1)
        return false;
    if (isDeviceKind11() && isEncrypted())
        return false;
    if (!isArrayRaidMode(targetMode) || hddInfos.empty())
        return false;
    if (targetMode != 3 && hddInfos.size() != deviceInfo[2])
        return false;
    return isArrayRaidMode(m_raidMode);
}

bool AbstractHIDLegendAdapterPrivate::requestRaidMode(std::uint8_t mode)
{
    if (raidModeCategory(mode) != 0)
        return m_protocol->setFeature(kRaidModeFunction, {mode});

    if (m_raidSetupState != kRaidSetupIdle) {
        logWarning() << "RAID setup is in progress, the command to set RAID to: " << unsigned(mode)
                     << ", current state: " << unsigned(m_raidSetupState);
        logWarning() << "Reset RAID setup to start again";
        m_raidSetupState = kSetupEnded;
        notifyRaidSetup();
        // The running setup ends here, not in a finish step queued for later: that step would
        // find the new request and must leave it alone.
        endRaidSetup();
        sleepFor(kCancelPause);
        cancelRAIDTypeModification();
    }

    bool hasNotifier = false;
    {
        std::lock_guard<std::mutex> guard(m_notifierMutex);
        hasNotifier = static_cast<bool>(m_raidSetupNotifier);
    }
    if (!hasNotifier) {
        logError() << "RAID setup: cancel operation due to error";
        restoreEventRetrievalBehavior(HIDLegendReportProtocol::NoEventPacketOnPacketRequest);
        m_raidSetupHold.release();
        sleepFor(kCancelPause);
        cancelRAIDTypeModification();
        return false;
    }

    m_raidModeRequestTime = now();
    m_requestedRaidMode = arrayRaidMode(mode);
    m_previousRaidMode = m_raidMode;
    m_raidSetupInitiator = kInitiatorProgram;
    logInfo() << "RAID setup initiator: WQT";
    if (m_pipe) {
        IPC::PipeMsg message;
        message.data[0] = kInfoMessage;
        message.data[1] = kRaidModeMessage;
        message.data[2] = mode;
        m_pipe->write(message);
    }
    m_raidSetupState = kSetupRequested;
    notifyRaidSetup();
    return true;
}

void AbstractHIDLegendAdapterPrivate::prepareRAIDSetup()
{
    // A restart or release since the caller looked at the state: nothing left to prepare.
    if (m_raidSetupState != kSetupRequested)
        return;
    logInfo() << "prepareRAIDSetup: start event mode setup";
    // Without the acknowledge subscription the enclosure never reports the button, and the
    // setup would wait for it forever.
    if (!subscribeMissingEvents() && (m_missingSubscriptions & (1u << kAcknowledgeEvent))) {
        logError() << "prepareRAIDSetup: the enclosure refuses acknowledge events, fallback";
        abortRaidSetup();
        return;
    }
    if (setEventRetrievalBehavior(HIDLegendReportProtocol::EventRetrievedWithPacketRequest)) {
        m_raidSetupState = kSetupInProgress;
        notifyRaidSetup();
        return;
    }
    logError() << "prepareRAIDSetup: failed to set up event behavior, fallback";
    abortRaidSetup();
}

void AbstractHIDLegendAdapterPrivate::executeRAIDSetup()
{
    const std::uint8_t state = m_raidSetupState;
    // Sent, ended or ending since the caller looked: a late step must not touch that setup
    // or the next one. Only a setup that was never prepared is wrong here.
    if (state == kSetupCommandSent || state == kSetupEnded || state == kRaidSetupIdle)
        return;
    logInfo() << "executeRAIDSetup: handle event mode setup";
    if (state != kSetupInProgress) {
        logError() << "executeRAIDSetup: RAID Setup SM is not in Progress state";
        abortRaidSetup();
        return;
    }
    logInfo() << "executeRAIDSetup: Start RAID Type modification";
    const std::vector<std::uint8_t> packet = {1, kRaidModeFunction, 1, m_requestedRaidMode};
    logInfo() << "executeRAIDSetup: SET Feature request: " << hexDump(packet.data(), packet.size());
    // The cross-process mutex is held since the prepare step: the packet alone goes out.
    if (sendUnlocked([&] { return m_protocol->sendPacket(packet); })) {
        m_raidSetupState = kSetupCommandSent;
        return;
    }
    logError() << "executeRAIDSetup: Error send command for function "
               << unsigned(kRaidModeFunction);
    abortRaidSetup();
}

void AbstractHIDLegendAdapterPrivate::finishRAIDSetup()
{
    // Only a setup that ended and was not finished since (by a restart or a release).
    if (m_raidSetupState != kSetupEnded)
        return;
    endRaidSetup();
}

void AbstractHIDLegendAdapterPrivate::endRaidSetup()
{
    m_raidSetupState = kRaidSetupIdle;
    if (m_raidSetupInitiator == kInitiatorProgram) {
        logInfo() << "finishRAIDSetup: change event retrieval behavior";
        restoreEventRetrievalBehavior(HIDLegendReportProtocol::NoEventPacketOnPacketRequest);
    }
    m_raidSetupHold.release();
    m_previousRaidMode = m_raidMode;
    m_requestedRaidMode = m_raidMode;
    m_raidSetupInitiator = kInitiatorNone;
}

void AbstractHIDLegendAdapterPrivate::abortRaidSetup()
{
    m_raidSetupState = kSetupEnded;
    notifyRaidSetup();
    sleepFor(kCancelPause);
    cancelRAIDTypeModification();
}

bool AbstractHIDLegendAdapterPrivate::cancelRAIDTypeModification()
{
    logInfo() << "Cancel RAID Type modification";
    return m_protocol->sendResetRequest();
}

bool AbstractHIDLegendAdapterPrivate::setEventRetrievalBehavior(Behaviour behaviour)
{
    if (!m_protocol->setFeature(kEventFunction, {2, behaviour})) {
        logError() << "Failed to set Event Retrieval Behavior to " << byteToHex(behaviour);
        return false;
    }
    logInfo() << "Current Event Retrieval Behavior: " << byteToHex(behaviour);
    m_protocol->setEventRetrievalBehaviour(behaviour);
    if (behaviour != HIDLegendReportProtocol::EventRetrievedWithPacketRequest)
        return true;
    // From here to the end of the setup the companion utility must not talk to the device;
    // the hold belongs to the adapter, so any thread can end it.
    if (!m_protocol->holdIPC(m_raidSetupHold)) {
        logError() << "Failed to lock IPC mutex before RAID setup";
        return false;
    }
    logInfo() << "RAID setup is in progress";
    return true;
}

bool AbstractHIDLegendAdapterPrivate::sendUnlocked(const std::function<bool()> &send)
{
    for (unsigned tries = 1;; ++tries) {
        if (send())
            return true;
        if (tries >= kUnlockedSendTries || !isAvailable())
            return false;
        sleepFor(kRetryPause);
    }
}

bool AbstractHIDLegendAdapterPrivate::restoreEventRetrievalBehavior(Behaviour behaviour)
{
    const bool sent = sendUnlocked([&] {
        return m_protocol->setFeatureUnlocked(kEventFunction, {2, behaviour});
    });
    if (!sent) {
        logError() << "Failed to set Event Retrieval Behavior to " << byteToHex(behaviour);
        return false;
    }
    m_protocol->setEventRetrievalBehaviour(behaviour);
    logInfo() << "Current Event Retrieval Behavior: " << byteToHex(behaviour);
    sleepFor(kCancelPause);
    return true;
}

void AbstractHIDLegendAdapterPrivate::releaseRaidSetup()
{
    if (m_raidSetupState == kRaidSetupIdle && !m_raidSetupHold.isHeld() &&
        m_raidSetupInitiator != kInitiatorProgram)
        return;
    endRaidSetup();
}

} // namespace Nolva
