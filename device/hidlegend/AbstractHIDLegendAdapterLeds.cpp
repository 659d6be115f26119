/*
 * Talks to the enclosure's LED function through the report protocol: it learns the LED API
 * version, lists the LEDs and LED groups, writes mono and RGB configurations and reads them back.
 * The version has to be claimed first, because m_ledCommandVersion decides which command form is
 * used and, for version 1, already carries the group table. readLEDDescriptions then picks
 * handlers by major version and fills m_systemLEDs, m_userLEDs and, for version 2, m_ledGroups.
 * The assign methods map one running index onto those lists, system LEDs first and groups after
 * them.
 */
#include "AbstractHIDLegendAdapterPrivate.h"

#include "Log.h"

#include <algorithm>

namespace Nolva {

namespace {

constexpr std::uint8_t kVersionFunction = 1;
constexpr std::uint8_t kLedFunction = 9;
// Size in bytes of one version 2 user LED record. claimUserLEDInfo uses it both as the stride
// through the answer and as the length of each copy.
constexpr std::size_t kUserLEDEntry = 10;
constexpr std::size_t kMaxColours = 8;

// Bits 4-5 of an API-1 descriptor byte: the LED kind.
constexpr std::uint8_t kSystemLEDKind = 1;
constexpr std::uint8_t kUserLEDKind = 3;

// Shifts bits 4-5 down and masks off the rest. A descriptor of 0x92 gives 9 & 3 = 1, a system LED;
// 0xB5 gives 11 & 3 = 3, a user LED. Bit 7 plays no part in the kind, and the V1 handlers strip it
// before they store the descriptor.
std::uint8_t ledKind(std::uint8_t descriptor)
{
    return (descriptor >> 4) & 3;
}

// Writes the five colour bytes in the order in which colourAt reads them, so the two have to
// change together.
void appendColour(std::vector<std::uint8_t> &payload, const LEDColourEntry &colour)
{
    payload.insert(payload.end(),
                   {colour.red, colour.green, colour.blue, colour.white, colour.intensity});
}

// Reads five bytes from position at without a range check. The caller must have made sure that at
// + 4 lies inside the answer, which claimLEDGroupRGBConfiguration does through its exact size
// tests.
LEDColourEntry colourAt(const std::vector<std::uint8_t> &answer, std::size_t at)
{
    return {answer[at], answer[at + 1], answer[at + 2], answer[at + 3], answer[at + 4]};
}

} // namespace

// ---- Descriptions (constructor) ----

LEDCommandVersion AbstractHIDLegendAdapterPrivate::claimLEDCommandVersion()
{
    // The result stays invalid until the very end. An early return may already carry version
    // numbers, so callers must test valid and not just look at major.
    LEDCommandVersion version;
    const std::vector<std::uint8_t> answer = m_protocol->getFeature(kVersionFunction, {5});
    if (answer.size() < 3)
        return version;
    version.major = answer[0];
    version.minor = answer[1];
    version.patch = answer[2];
    if (version.major == 0 || version.major > 2) {
        logError() << "claimLEDCommandVersion: unknown LED API major version: "
                   << unsigned(version.major);
        return version;
    }
    // Version 1 sends its LED table along with the version: a count in byte 3, then one descriptor
    // per group. Three groups therefore need at least 4 + 3 = 7 bytes. An answer of only three
    // bytes is refused as well, because the count itself is then absent.
    if (version.major == 1) {
        const std::size_t count = answer.size() > 3 ? answer[3] : 0;
        if (answer.size() < 4 || answer.size() < 4 + count) {
            logError() << "claimLEDCommandVersion: invalid LED group count for API version 1.x.x.";
            return version;
        }
        version.groupCount = static_cast<std::uint8_t>(count);
        // Versions 1.0.0 to 1.0.9 number their groups from 1.
        const unsigned first = 10u * version.minor + version.patch < 10 ? 1 : 0;
        // The key is the number by which the group is addressed later. Version 1.0.9 gives 10 * 0
        // + 9 = 9, so its groups start at 1; version 1.1.0 gives 10, so they start at 0. A wrong
        // start would shift every group by one.
        for (std::size_t i = 0; i < count; ++i)
            version.groups[static_cast<std::uint8_t>(first + i)] = answer[4 + i];
    }
    version.valid = true;
    return version;
}

// Registers one handler per API version for the lists and the read-backs. The V2 handlers ask the
// device, while the V1 list handlers only filter the group table that came with the version. The
// lambdas look at m_ledCommandVersion when they are called, not when they are registered.
void AbstractHIDLegendAdapterPrivate::initLEDHandlers()
{
    m_sysLEDHandlers[LEDApiVersion::V2] = [this] { return claimSysLEDInfo(); };
    m_sysLEDHandlers[LEDApiVersion::V1] = [this] {
        std::vector<SystemLEDDesc> leds;
        for (const auto &[id, descriptor] : m_ledCommandVersion.groups)
            if (ledKind(descriptor) == kSystemLEDKind)
                leds.push_back({static_cast<std::uint8_t>(descriptor & 0x7F), id});
        return leds;
    };
    m_userLEDHandlers[LEDApiVersion::V2] = [this] { return claimUserLEDInfo(); };
    m_userLEDHandlers[LEDApiVersion::V1] = [this] {
        UserLEDTables tables;
        tables.tag = LEDApiVersion::V1;
        for (const auto &[id, descriptor] : m_ledCommandVersion.groups)
            if (ledKind(descriptor) == kUserLEDKind)
                tables.v1[id] = {static_cast<std::uint8_t>(descriptor & 0x7F), id};
        return tables;
    };
    m_monoReadBackHandlers[LEDApiVersion::V2] = [this](std::uint8_t group) {
        return claimLEDGroupMonoConfiguration(group);
    };
    m_monoReadBackHandlers[LEDApiVersion::V1] = [this](std::uint8_t group) {
        return claimLEDv1xxGroupMonoConfiguration(group);
    };
    m_rgbReadBackHandlers[LEDApiVersion::V2] = [this](std::uint8_t group) {
        return claimLEDGroupRGBConfiguration(group);
    };
    m_rgbReadBackHandlers[LEDApiVersion::V1] = [this](std::uint8_t group) {
        return claimLEDv1xxGroupRGBConfiguration(group);
    };
}

// Needs a valid version and registered handlers. A major version without a handler leaves the list
// concerned as it was.
void AbstractHIDLegendAdapterPrivate::readLEDDescriptions()
{
    if (!m_ledCommandVersion.valid)
        return;
    const auto api = static_cast<LEDApiVersion>(m_ledCommandVersion.major);
    if (const auto handler = m_sysLEDHandlers.find(api); handler != m_sysLEDHandlers.end())
        m_systemLEDs = handler->second();
    if (const auto handler = m_userLEDHandlers.find(api); handler != m_userLEDHandlers.end())
        m_userLEDs = handler->second();
    // Version 1 has no group query here, so m_ledGroups is not filled for it and
    // assignRGBConfiguration then refuses for want of groups.
    if (m_ledCommandVersion.major > 1)
        m_ledGroups = claimGroupsInfo();
}

// The answer is a count followed by two bytes per LED, kept in the order the V1 handler uses:
// descriptor first, group number second. The size must match exactly, so 3 LEDs need 2 * 3 + 1 = 7
// bytes; otherwise the list comes back empty instead of partly filled.
std::vector<SystemLEDDesc> AbstractHIDLegendAdapterPrivate::claimSysLEDInfo()
{
    const std::vector<std::uint8_t> answer = m_protocol->getFeature(kLedFunction, {0});
    if (answer.empty()) {
        logError() << "Empty answer for command claimSysLEDInfo.";
        return {};
    }
    const std::size_t count = answer[0];
    logDebug() << "claimSysLEDInfo: LED count: " << count << ", size: " << 2 * count;
    if (answer.size() != 2 * count + 1) {
        logError() << "Error answer for command claimSysLEDInfo. Need " << 2 * count
                   << " , received " << answer.size();
        return {};
    }
    std::vector<SystemLEDDesc> leds;
    for (std::size_t i = 0; i < count; ++i)
        leds.push_back({answer[1 + 2 * i], answer[2 + 2 * i]});
    return leds;
}

UserLEDTables AbstractHIDLegendAdapterPrivate::claimUserLEDInfo()
{
    UserLEDTables tables;
    const std::vector<std::uint8_t> answer = m_protocol->getFeature(kLedFunction, {1});
    if (answer.empty()) {
        logError() << "Empty answer for command claimUserLEDInfo.";
        return tables;
    }
    const std::size_t count = answer[0];
    logDebug() << "claimUserLEDInfo: LED count: " << count << ", size: " << kUserLEDEntry * count;
    // Unlike the system LED list, this one accepts trailing bytes and refuses only an answer that
    // is too short. Two LEDs need at least 21 bytes.
    if (answer.size() < kUserLEDEntry * count + 1) {
        logError() << "Error answer for command claimUserLEDInfo. Need " << kUserLEDEntry * count
                   << " , received " << answer.size();
        return tables;
    }
    for (std::size_t i = 0; i < count; ++i) {
        UserLEDDesc entry;
        std::copy_n(answer.begin() + static_cast<std::ptrdiff_t>(1 + kUserLEDEntry * i),
                    kUserLEDEntry, entry.bytes.begin());
        // The second byte of the record is the key, so a later record with the same key replaces
        // the earlier one.
        tables.v2[entry.bytes[1]] = entry;
    }
    // The tag is set last, so a failed claim returns tables that are not marked as V2.
    tables.tag = LEDApiVersion::V2;
    return tables;
}

// Walks records of varying length: id, member count, then the members. For the answer 2, 5, 1, 9,
// 6, 2, 3, 4 the first group is 5 with member 9, p moves from 1 to 4, and the second group is 6
// with members 3 and 4. A record that runs past the end discards the groups already read, so the
// caller gets the whole list or none.
std::vector<LEDGroup> AbstractHIDLegendAdapterPrivate::claimGroupsInfo()
{
    const std::vector<std::uint8_t> answer = m_protocol->getFeature(kLedFunction, {4});
    if (answer.empty() || answer[0] == 0)
        return {};
    std::vector<LEDGroup> groups;
    std::size_t p = 1;
    for (unsigned g = 0; g < answer[0]; ++g) {
        // Three bytes must remain before the id and the count are read: those two and at least one
        // more. The exact length can only be checked once the count is known, hence the second
        // test below.
        if (answer.size() < p + 3) {
            logError() << "Error answer for command claimGroupsInfo. Need " << p + 3
                       << " , received " << answer.size();
            return {};
        }
        LEDGroup group;
        group.id = answer[p];
        const std::size_t members = answer[p + 1];
        if (answer.size() < p + 2 + members) {
            logError() << "Error answer for command claimGroupsInfo. Need " << p + 2 + members
                       << " , received " << answer.size();
            return {};
        }
        const auto from = answer.begin() + static_cast<std::ptrdiff_t>(p + 2);
        group.members.assign(from, from + static_cast<std::ptrdiff_t>(members));
        groups.push_back(std::move(group));
        p += members + 2;
    }
    return groups;
}

// ---- Configurations ----

bool AbstractHIDLegendAdapterPrivate::setLEDGroupMonoConfiguration(
        const LEDGroupMonoConfigurationTypeLegend &config, std::uint8_t groupId)
{
    if (!m_ledCommandVersion.valid)
        return false;
    // Version 2 puts the command number 5 in front, the one claimLEDGroupMonoConfiguration reads
    // with. Version 1 addresses the group directly, so its payload starts with the group number.
    if (m_ledCommandVersion.major >= 2)
        return m_protocol->setFeature(kLedFunction, {5, groupId, config.intensity, config.blink});
    return m_protocol->setFeature(kLedFunction, {groupId, config.intensity, config.blink});
}

// Builds a payload whose layout depends on sequenceType and sends it, then sets the group's
// brightness if asked. After the command number and the group, the bytes have the layout that
// claimLEDGroupRGBConfiguration parses, so a change to one case needs the same change there. False
// means a refused type, too many colours or a failed write.
bool AbstractHIDLegendAdapterPrivate::setLEDGroupRGBConfiguration(
        const LEDGroupRGBConfigurationTypeLegend &config, std::uint8_t groupId,
        bool applyBrightness)
{
    const auto &c = config;
    const LEDColourEntry &e0 = c.colours[0];
    const LEDColourEntry &e1 = c.colours[1];
    std::vector<std::uint8_t> payload = {6, groupId, c.sequenceType, c.flags};
    bool send = true;
    switch (c.sequenceType) {
    case 0:
    case 7:
        return false;
    case 1:
        appendColour(payload, e0);
        break;
    case 2:
        payload.insert(payload.end(), {c.highDelay, c.lowDelay});
        appendColour(payload, e0);
        break;
    // The intensity of the first colour goes out twice, followed by that of the second. With the
    // header this gives the 13 bytes the reader expects, where the second intensity is found at
    // index 12.
    case 3:
        payload.insert(payload.end(),
                       {c.highDelay, c.lowDelay, c.rampUp, c.rampDown, e0.red, e0.green, e0.blue,
                        e0.white, e0.intensity, e0.intensity, e1.intensity});
        break;
    case 4:
        // The record holds 8 colours: a longer sequence cannot be sent as asked.
        if (c.colourCount > kMaxColours)
            return false;
        payload.insert(payload.end(), {c.highDelay, c.rampUp, c.colourCount});
        for (std::size_t i = 0; i < c.colourCount; ++i)
            appendColour(payload, c.colours[i]);
        break;
    // This type carries a single delay byte, the sum of all four delays cut to eight bits: 10 + 20
    // + 5 + 5 is sent as 40.
    case 5:
        payload.push_back(
                static_cast<std::uint8_t>(c.highDelay + c.lowDelay + c.rampUp + c.rampDown));
        break;
    // Nothing is sent for this type; only the brightness step below can still reach the device.
    case 6:
        send = false;
        break;
    default:
        break;
    }
    // The brightness follows only after the configuration was accepted, so a refused write leaves
    // the group's brightness alone.
    if (send && !m_protocol->setFeature(kLedFunction, payload))
        return false;
    if (applyBrightness)
        return setGroupBrightness(groupId, {1, c.globalBrightness});
    return true;
}

bool AbstractHIDLegendAdapterPrivate::setLEDOutputMode(std::uint8_t mode)
{
    if (!m_ledCommandVersion.valid || m_ledCommandVersion.major < 2)
        return false;
    return m_protocol->setFeature(kLedFunction, {3, mode});
}

// Returns the number the device gives to the new group, or 255 for any failure, so a caller must
// treat 255 as no group.
std::uint8_t AbstractHIDLegendAdapterPrivate::createGroup(const std::vector<std::uint8_t> &members)
{
    if (!m_ledCommandVersion.valid || m_ledCommandVersion.major < 2)
        return 255;
    // The member count travels as one byte.
    if (members.size() > 255)
        return 255;
    // Command number, member count, then the members: for members 3 and 4 the payload is 2, 2, 3,
    // 4.
    std::vector<std::uint8_t> payload(2 + members.size());
    payload[0] = 2;
    payload[1] = static_cast<std::uint8_t>(members.size());
    std::copy(members.begin(), members.end(), payload.begin() + 2);
    const std::vector<std::uint8_t> answer = m_protocol->setFeatureAndWait(kLedFunction, payload);
    if (answer.size() != 1) {
        logError() << "Error answer for command createGroup. Need 1 , received " << answer.size();
        return 255;
    }
    return answer[0];
}

bool AbstractHIDLegendAdapterPrivate::setGroupBrightness(std::uint8_t groupId,
                                                         const LEDGroupBrightness &brightness)
{
    return m_protocol->setFeature(kLedFunction, {7, groupId, brightness[0], brightness[1]});
}

LEDGroupBrightness AbstractHIDLegendAdapterPrivate::getGroupBrightness(std::uint8_t groupId)
{
    const std::vector<std::uint8_t> answer = m_protocol->getFeature(kLedFunction, {7, groupId});
    if (answer.empty()) {
        logError() << "Empty answer for command getGroupBrightness.";
        return {};
    }
    if (answer.size() != 2) {
        logError() << "Error answer for command getGroupBrightness. Need " << 2 << " , received "
                   << answer.size();
        return {};
    }
    return {answer[0], answer[1]};
}

// While either restriction answers false, isRGBConfigurationAllowed goes on to its other tests,
// since it refuses only when both are true.
bool AbstractHIDLegendAdapterPrivate::ledRestrictionA() const
{
    return false;
}

bool AbstractHIDLegendAdapterPrivate::ledRestrictionB() const
{
    return false;
}

// Ignores both arguments, sends nothing and reports failure.
bool AbstractHIDLegendAdapterPrivate::setLEDIntegration(std::uint8_t, std::uint8_t)
{
    return false;
}

// ---- Read-back ----

LEDMonoReadBack
AbstractHIDLegendAdapterPrivate::claimLEDGroupMonoConfiguration(std::uint8_t groupId)
{
    // The tag tells the caller whether v2 holds data. It is set only after the size check, so a
    // failed read keeps its default.
    LEDMonoReadBack result;
    const std::vector<std::uint8_t> answer = m_protocol->getFeature(kLedFunction, {5, groupId});
    if (answer.size() != 2) {
        logError() << "Error answer for command claimLEDGroupMonoConfiguration. Need " << 2
                   << " , received " << answer.size();
        return result;
    }
    result.tag = LEDApiVersion::V2;
    result.v2 = {answer[0], answer[1]};
    return result;
}

// Parses the sequence type and flags first, then checks the size that belongs to the type before
// touching any further byte.
LEDRGBReadBack AbstractHIDLegendAdapterPrivate::claimLEDGroupRGBConfiguration(std::uint8_t groupId)
{
    LEDRGBReadBack result;
    const std::vector<std::uint8_t> answer = m_protocol->getFeature(kLedFunction, {6, groupId});
    if (answer.size() < 2) {
        logError() << "Error answer for command claimLEDGroupRGBConfiguration. Header: Need 2, "
                      "received "
                   << answer.size();
        return result;
    }
    LEDGroupRGBConfigurationTypeLegend &c = result.v2;
    c.sequenceType = answer[0];
    c.flags = answer[1];
    const std::size_t size = answer.size();
    const char *name = nullptr;
    bool sized = false;
    switch (c.sequenceType) {
    case 1:
        name = "Steady";
        // The comparison result is stored and tested at once: sized guards the reads here and
        // later selects the shared error message.
        if ((sized = size == 7))
            c.colours[0] = colourAt(answer, 2);
        break;
    case 2:
        name = "Blink";
        if ((sized = size == 9)) {
            c.highDelay = answer[2];
            c.lowDelay = answer[3];
            c.colours[0] = colourAt(answer, 4);
        }
        break;
    case 3:
        name = "Pulse";
        if ((sized = size == 13)) {
            c.highDelay = answer[2];
            c.lowDelay = answer[3];
            c.rampUp = answer[4];
            c.rampDown = answer[5];
            c.colours[0] = colourAt(answer, 6);
            c.colours[1].intensity = answer[12];
        }
        break;
    case 4: {
        name = "MorphingData";
        const std::size_t count = size > 4 ? answer[4] : 0;
        // Five header bytes plus five per colour: 2 colours need 15 bytes and 8 need 45. The upper
        // limit also keeps the loop inside the record's colour array.
        if ((sized = size > 9 && count >= 2 && count <= kMaxColours && size == 5 * count + 5)) {
            c.highDelay = answer[2];
            c.rampUp = answer[3];
            c.colourCount = static_cast<std::uint8_t>(count);
            for (std::size_t i = 0; i < count; ++i)
                c.colours[i] = colourAt(answer, 5 + 5 * i);
        }
        break;
    }
    case 5:
        name = "RainbowData";
        // The device answers the sum of the four delays: kept as the high delay.
        if ((sized = size == 3))
            c.highDelay = answer[2];
        break;
    default:
        logError() << "Invalid sequenceType for command claimLEDGroupRGBConfiguration. Sequence "
                      "received "
                   << unsigned(c.sequenceType);
        // A fresh object is returned because result already holds the type and flags of the answer
        // that is being refused.
        return LEDRGBReadBack();
    }
    if (!sized) {
        logError() << "Invalid data size for type " << name
                   << " for command claimLEDGroupRGBConfiguration. ReceivedData " << size;
        return LEDRGBReadBack();
    }
    result.tag = LEDApiVersion::V2;
    return result;
}

namespace {

// An API-1 read-back: GET [group] answering exactly the record's bytes, for a group of the
// version's group table (tag NoData otherwise).
template <typename ReadBack>
ReadBack claimV1ReadBack(HIDLegendReportProtocol &protocol, const LEDCommandVersion &version,
                         std::uint8_t groupId, const char *command)
{
    ReadBack result;
    // A group outside the table is never asked for. With version 1.0.5, for example, the table
    // starts at 1, so group 0 returns without an exchange.
    if (version.groups.count(groupId) == 0)
        return result;
    const std::vector<std::uint8_t> answer = protocol.getFeature(kLedFunction, {groupId});
    if (answer.size() != result.v1.bytes.size()) {
        logError() << "Error answer for command " << command << ". Need " << result.v1.bytes.size()
                   << " , received " << answer.size();
        return result;
    }
    // The sizes were compared for equality above, so the copy fills the record exactly and cannot
    // run past it.
    std::copy(answer.begin(), answer.end(), result.v1.bytes.begin());
    result.tag = LEDApiVersion::V1;
    return result;
}

} // namespace

LEDMonoReadBack
AbstractHIDLegendAdapterPrivate::claimLEDv1xxGroupMonoConfiguration(std::uint8_t groupId)
{
    return claimV1ReadBack<LEDMonoReadBack>(*m_protocol, m_ledCommandVersion, groupId,
                                            "claimLEDv1xxGroupMonoConfiguration");
}

LEDRGBReadBack
AbstractHIDLegendAdapterPrivate::claimLEDv1xxGroupRGBConfiguration(std::uint8_t groupId)
{
    return claimV1ReadBack<LEDRGBReadBack>(*m_protocol, m_ledCommandVersion, groupId,
                                           "claimLEDv1xxGroupRGBConfiguration");
}

// ---- Public operations (the handle holds the state lock) ----

bool AbstractHIDLegendAdapterPrivate::assignMonoConfiguration(
        const LEDGroupMonoConfigurationTypeLegend &config, std::uint8_t index)
{
    // The index is a position in m_systemLEDs; the command needs the group number stored in that
    // entry.
    if (m_systemLEDs.empty())
        return false;
    if (index >= m_systemLEDs.size()) {
        logError() << "assignConfiguration [Mono]: out of range idx: " << unsigned(index);
        return false;
    }
    return setLEDGroupMonoConfiguration(config, m_systemLEDs[index].groupId);
}

bool AbstractHIDLegendAdapterPrivate::assignRGBConfiguration(
        const LEDGroupRGBConfigurationTypeLegend &config, std::uint8_t index)
{
    if (m_ledGroups.empty())
        return false;
    // RGB indexes continue after the system LEDs: with 3 system LEDs, index 4 means group entry 1.
    // A smaller index wraps in the byte, so 1 becomes 254, which the range check refuses for a
    // list of up to 254 groups.
    const auto group = static_cast<std::uint8_t>(index - m_systemLEDs.size());
    if (group >= m_ledGroups.size()) {
        logError() << "assignConfiguration [RGB]: out of range idx: " << unsigned(index);
        return false;
    }
    return setLEDGroupRGBConfiguration(config, m_ledGroups[group].id, true);
}

// Needs the LED capability bit and an index among the system LEDs; the configuration itself is not
// looked at.
bool AbstractHIDLegendAdapterPrivate::isMonoConfigurationAllowed(
        const LEDGroupMonoConfigurationTypeLegend &, std::uint8_t index) const
{
    return (m_functionCapability[7] & 0x04) != 0 && index < m_systemLEDs.size();
}

bool AbstractHIDLegendAdapterPrivate::isRGBConfigurationAllowed(
        const LEDGroupRGBConfigurationTypeLegend &config, std::uint8_t index) const
{
    if (ledRestrictionA() && ledRestrictionB())
        return false;
    if ((m_functionCapability[7] & 0x04) == 0 || m_ledGroups.empty())
        return false;
    const std::size_t first = m_systemLEDs.size();
    // Mirrors what the setter refuses: types 0 and 7, and more than 8 colours. The colour count is
    // tested for every type here, while the setter tests it only for type 4. With 3 system LEDs
    // and 2 groups, indexes 3 and 4 pass.
    return index >= first && index < first + m_ledGroups.size() && config.sequenceType != 0 &&
           config.sequenceType != 7 && config.colourCount < 9;
}

} // namespace Nolva
