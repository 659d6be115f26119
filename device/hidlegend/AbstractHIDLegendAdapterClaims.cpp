/*
 * Asks the device for single values and tables through m_protocol, checks the length or range of
 * each reply and decodes it. An unusable reply generally becomes zero, an empty text or an unknown
 * marker, which the completeness tests then recognise. The claims return what they read without
 * storing it. Their callers must store the device info first, because the interface type and the
 * sizes of the disk, sensor and port tables are taken from m_deviceInfo. Writing the alias is the
 * exception: it updates the cached alias itself, from a read-back where possible.
 */
#include "AbstractHIDLegendAdapterPrivate.h"

#include "Log.h"
#include "LogText.h"
#include "RaidModes.h"

#include <algorithm>
#include <bitset>

namespace Nolva {

namespace {

constexpr std::chrono::milliseconds kTablePause{100};
// The bound on this side; setAlias also applies the limit the device reports, so the smaller of
// the two decides.
constexpr std::size_t kMaxAliasBytes = 200;
constexpr char kFirmwarePrefix[] = "dunmarrow-DC2-";

std::string dump(const std::vector<std::uint8_t> &bytes)
{
    return hexDump(bytes.data(), bytes.size());
}

// Exactly 8 bytes, big-endian; anything else 0.
std::uint64_t bigEndianCount(const std::vector<std::uint8_t> &answer)
{
    // A result of 0 therefore also stands for a missing or malformed answer, and readDiskDetails
    // and rebuildProgress treat it that way.
    if (answer.size() != 8)
        return 0;
    std::uint64_t value = 0;
    // The first byte is the highest: 0, 0, 0, 0, 0, 1, 0, 2 gives 65538.
    for (const std::uint8_t byte : answer)
        value = (value << 8) | byte;
    return value;
}

// Disk texts come with the bytes of each pair swapped; a last odd byte stays.
std::string pairSwappedText(std::vector<std::uint8_t> answer)
{
    // BADC becomes ABCD and BADCE becomes ABCDE; adding 1 to the index, not subtracting from the
    // size, keeps an empty answer from wrapping around.
    for (std::size_t index = 0; index + 1 < answer.size(); index += 2)
        std::swap(answer[index], answer[index + 1]);
    return std::string(answer.begin(), answer.end());
}

} // namespace

AbstractHIDLegendAdapterPrivate::DeviceInfo AbstractHIDLegendAdapterPrivate::claimDeviceInfo()
{
    DeviceInfo info{};
    const std::vector<std::uint8_t> answer = m_protocol->getFeature(1, {1});
    if (answer.empty())
        return info;
    // A short answer is logged but still used, with the missing fields left at 0; extra bytes are
    // ignored.
    if (answer.size() < info.size())
        logError() << "claimDeviceInfo: invalid size of byte array, required: " << info.size()
                   << ", response size: " << answer.size();
    const std::size_t filled = std::min(answer.size(), info.size());
    for (std::size_t index = 0; index < filled; ++index) {
        // Byte 8 stays 0 whatever the device sent, and byte 7 loses its top bit: 0x82 is stored as
        // 0x02.
        if (index == 8)
            continue;
        info[index] = index == 7 ? std::uint8_t(answer[index] & 0x7F) : answer[index];
    }
    return info;
}

std::string AbstractHIDLegendAdapterPrivate::claimFWVersion()
{
    const std::vector<std::uint8_t> answer = m_protocol->getFeature(1, {2});
    if (answer.empty()) {
        logError() << "Error answer for command claimFWVersion. Need non zero, received " << 0;
        // The empty text makes hasDeviceInfo fail, so neither preparation goes on to the status
        // refresh with it.
        return {};
    }
    std::string text(answer.begin(), answer.end());
    const std::string prefix = kFirmwarePrefix;
    // Each erase shortens the text and the search resumes at the same place, so repeated prefixes
    // are removed as well and the loop ends.
    for (std::size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at))
        text.erase(at, prefix.size());
    return text;
}

AbstractHIDLegendAdapterPrivate::FunctionCapability
AbstractHIDLegendAdapterPrivate::claimFunctionCapability()
{
    FunctionCapability capability{};
    const std::vector<std::uint8_t> answer = m_protocol->getFeature(1, {3});
    if (answer.empty()) {
        logError() << "claimFunctionCapability: Empty response packet";
        return capability;
    }
    if (answer.size() != capability.size()) {
        logError() << "Error answer for command claimFunctionCapability. Need " << capability.size()
                   << " , received " << answer.size();
        return capability;
    }
    // Only bytes 0 to 9 and byte 14 are taken over; the others stay 0 in the result.
    std::copy_n(answer.begin(), 10, capability.begin());
    capability[14] = answer[14];
    return capability;
}

std::string AbstractHIDLegendAdapterPrivate::claimSerialNumber()
{
    constexpr std::size_t kLength = 16;
    const std::vector<std::uint8_t> answer = m_protocol->getFeature(7, {});
    if (answer.size() != kLength) {
        logError() << "Error answer for claimSerialNumber. Need " << kLength << ", received "
                   << answer.size();
        return {};
    }
    return std::string(answer.begin(), answer.end());
}

// An empty result may be a failed read or an empty alias; readAlias keeps the two apart.
std::string AbstractHIDLegendAdapterPrivate::claimAlias()
{
    return readAlias().value_or(std::string());
}

std::optional<std::string> AbstractHIDLegendAdapterPrivate::readAlias()
{
    const std::optional<std::vector<std::uint8_t>> answer = m_protocol->getFeatureAnswer(6, {1});
    if (!answer)
        return std::nullopt;
    // The alias ends at the first zero byte, or with the answer if there is none: N, A, S, 0, X
    // gives NAS.
    const auto end = std::find(answer->begin(), answer->end(), std::uint8_t(0));
    return std::string(answer->begin(), end);
}

std::optional<std::string> AbstractHIDLegendAdapterPrivate::knownAlias() const
{
    if (m_aliasUnknown)
        return std::nullopt;
    return m_alias;
}

namespace {

// One state byte: the raw answer logged after label, then its first byte when known, else
// unknown.
template <typename Get>
std::uint8_t claimStateByte(Get &&get, const char *label, bool (*known)(std::uint8_t),
                            std::uint8_t unknown)
{
    const std::vector<std::uint8_t> answer = get();
    // Logged before the check, so a rejected value can still be seen in the log.
    logInfo() << label << dump(answer);
    if (answer.empty() || !known(answer[0]))
        return unknown;
    return answer[0];
}

bool isKnownAcknowledgeState(std::uint8_t state)
{
    return state <= 4;
}

bool isKnownPowerMode(std::uint8_t mode)
{
    return mode <= 1;
}

} // namespace

std::uint8_t AbstractHIDLegendAdapterPrivate::claimRAIDMode()
{
    return claimStateByte([this] { return m_protocol->getFeature(3, {}); },
                          "RAID Mode: ", isKnownRaidMode, kUnknownRaidMode);
}

// The feature 2 requests share one layout: the second byte picks the value (0 RAID state, 1 disk,
// 2 temperature, 3 fan, 4 button, 5 power mode, 6 port), and a third, where sent, is an index or
// 0.
std::uint8_t AbstractHIDLegendAdapterPrivate::claimRAIDState()
{
    return claimStateByte(
            [this] {
                return m_protocol->getFeature(2, {1, 0, 0});
            },
            "RAID State: ", isKnownRaidState, kUnknownState);
}

std::uint8_t AbstractHIDLegendAdapterPrivate::claimRAIDBtnAck()
{
    return claimStateByte(
            [this] {
                return m_protocol->getFeature(2, {1, 4, 0});
            },
            "RAID Btn Ack: ", isKnownAcknowledgeState, kUnknownState);
}

std::uint8_t AbstractHIDLegendAdapterPrivate::claimPowerModeState()
{
    return claimStateByte(
            [this] {
                return m_protocol->getFeature(2, {1, 5});
            },
            "Power Mode State: ", isKnownPowerMode, kUnknownState);
}

// Sends no request: it judges byte 6 of the stored device info, so the result of claimDeviceInfo
// must already be in m_deviceInfo.
std::uint8_t AbstractHIDLegendAdapterPrivate::claimInterfaceType() const
{
    const std::uint8_t type = m_deviceInfo[6];
    logInfo() << "Interface Type: " << unsigned(type);
    return type <= 2 ? type : kUnknownState;
}

ByteTable AbstractHIDLegendAdapterPrivate::claimHDDStates()
{
    ByteTable states;
    const std::uint8_t count = m_deviceInfo[2];
    if (count == 0)
        return states;
    // m_hddStates must already have at least one entry per bay; otherwise no disk is asked and an
    // empty table goes back.
    if (m_hddStates.size() < count) {
        logError() << "claimHDDStates: number of HDD states is invalid, DEV INFO HDD count: "
                   << unsigned(count);
        return states;
    }
    for (std::uint8_t bay = 0; bay < count; ++bay) {
        const std::vector<std::uint8_t> answer = m_protocol->getFeature(2, {1, 1, bay});
        logInfo() << "HDD State: " << dump(answer) << ", idx: " << unsigned(bay);
        if (!answer.empty() && isKnownHddState(answer[0])) {
            states[bay] = answer[0];
            sleepFor(kTablePause);
        } else {
            // The bay keeps its place in the table, and once stored the unknown state makes
            // isMinConfigurationValid fail outside its early exits.
            states[bay] = kUnknownState;
        }
    }
    return states;
}

namespace {

// The table gets an entry for each index below count, so a failed sensor shows as unknown, not as
// a gap, and completeCache will read the table again. The request and the pause come in as
// callables because this free function has no adapter object to work on.
template <typename Claim>
ByteTable claimSensorTable(std::uint8_t count, std::uint8_t kind, Claim &&get,
                           const std::function<void()> &pause)
{
    ByteTable states;
    for (std::uint8_t index = 0; index < count; ++index) {
        const std::vector<std::uint8_t> answer = get(std::vector<std::uint8_t>{1, kind, index});
        if (!answer.empty() && isKnownSensorState(answer[0])) {
            states[index] = answer[0];
            pause();
        } else {
            states[index] = AbstractHIDLegendAdapterPrivate::kUnknownState;
        }
    }
    return states;
}

} // namespace

// Byte 4 of the device info gives the number of temperature entries and byte 3 that of the fans;
// with 0 no request goes out.
ByteTable AbstractHIDLegendAdapterPrivate::claimTemperatureStates()
{
    return claimSensorTable(
            m_deviceInfo[4], 2,
            [this](const std::vector<std::uint8_t> &payload) {
                return m_protocol->getFeature(2, payload);
            },
            [this] { sleepFor(kTablePause); });
}

ByteTable AbstractHIDLegendAdapterPrivate::claimFanStates()
{
    return claimSensorTable(
            m_deviceInfo[3], 3,
            [this](const std::vector<std::uint8_t> &payload) {
                return m_protocol->getFeature(2, payload);
            },
            [this] { sleepFor(kTablePause); });
}

AbstractHIDLegendAdapterPrivate::PortConnections
AbstractHIDLegendAdapterPrivate::claimPortConnectionInfo()
{
    PortConnections ports;
    const std::uint8_t count = m_deviceInfo[9];
    for (std::uint8_t port = 0; port < count; ++port) {
        const std::vector<std::uint8_t> answer = m_protocol->getFeature(2, {1, 6, port});
        // A port that does not answer is left out of the map, not listed with two false flags.
        if (answer.empty())
            continue;
        logInfo() << "Port Connection Info: idx: " << unsigned(port)
                  << ", value: " << std::bitset<8>(answer[0]).to_string();
        // Bit 0 gives the first flag and bit 1 the second: a value of 2 gives {false, true}.
        ports[port] = {(answer[0] & 1) != 0, (answer[0] & 2) != 0};
        sleepFor(kTablePause);
    }
    return ports;
}

// The feature 4 requests name the wanted item first (0 sectors, 1 firmware, 2 serial, 3 model, 4
// rebuild count) and then the bay.
std::uint64_t AbstractHIDLegendAdapterPrivate::claimHDDSectorCount(std::uint8_t bay)
{
    return bigEndianCount(m_protocol->getFeature(4, {0, bay}));
}

std::string AbstractHIDLegendAdapterPrivate::claimHDDFirmware(std::uint8_t bay)
{
    return pairSwappedText(m_protocol->getFeature(4, {1, bay}));
}

std::string AbstractHIDLegendAdapterPrivate::claimHDDSerial(std::uint8_t bay)
{
    return pairSwappedText(m_protocol->getFeature(4, {2, bay}));
}

std::string AbstractHIDLegendAdapterPrivate::claimHDDModel(std::uint8_t bay)
{
    return pairSwappedText(m_protocol->getFeature(4, {3, bay}));
}

std::uint64_t AbstractHIDLegendAdapterPrivate::claimHDDRebuildLBACount(std::uint8_t bay)
{
    const std::vector<std::uint8_t> answer = m_protocol->getFeature(4, {4, bay});
    if (!answer.empty())
        logInfo() << "HDD Rebuild LBA Count idx: " << unsigned(bay)
                  << ", response: " << dump(answer);
    return bigEndianCount(answer);
}

// Both length limits are tested before anything is written, and they count bytes, not characters.
bool AbstractHIDLegendAdapterPrivate::setAlias(const std::string &alias)
{
    if (alias.size() > kMaxAliasBytes) {
        logError() << "Max length in bytes (" << kMaxAliasBytes << ") of alias is exceeded";
        return false;
    }
    // Payload 0 asks for the length limit; payload 1, as in readAlias, asks for the alias itself.
    const std::vector<std::uint8_t> limit = m_protocol->getFeature(6, {0});
    if (limit.empty()) {
        logError() << "Max length for device in bytes of alias is empty";
        return false;
    }
    if (alias.size() > limit[0]) {
        logError() << "Max length for device in bytes (" << unsigned(limit[0])
                   << ") of alias is exceeded";
        return false;
    }
    // The fill value leaves the leading byte at 1 and the copy overwrites the rest, so NAS goes
    // out as 1, N, A, S with no end byte.
    std::vector<std::uint8_t> payload(1 + alias.size(), 1);
    std::copy(alias.begin(), alias.end(), payload.begin() + 1);
    // Counted before sending, so attempts that end as NotWritten are included.
    ++m_aliasWrites;
    using Outcome = HIDLegendReportProtocol::SetOutcome;
    const Outcome sent = m_protocol->setFeatureOutcome(6, payload);
    sleepFor(kTablePause);
    // The device still has its former alias, so the cached text and its known state stay as they
    // were.
    if (sent == Outcome::NotWritten)
        return false;
    // A write that may have landed is read back once it has ended (the read waits for it,
    // within its own time-out), through this enclosure's own lane and request mutex.
    const std::optional<std::string> held = readAlias();
    // What the device holds wins over what was sent, even if the two differ.
    if (held) {
        m_alias = *held;
        m_aliasUnknown = false;
    } else if (sent == Outcome::Written) {
        // The write itself was confirmed, so its text is cached although it could not be read
        // back.
        m_alias = alias;
        m_aliasUnknown = false;
    } else {
        logError() << "The alias written may have landed and cannot be read now";
        // m_alias keeps its old text, but knownAlias gives nothing while this flag is set.
        m_aliasUnknown = true;
    }
    // An uncertain write still succeeds if the text read back equals the requested one.
    return sent == Outcome::Written || (held && *held == alias);
}

} // namespace Nolva
