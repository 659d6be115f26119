/*
 * Turns pairs of consecutive state snapshots into XML event elements for a storage adapter, its
 * disks and its array. renderEventQueues walks the queues by kind, hands neighbouring snapshots to
 * the converter at the same index and prints the finished document. A converter first checks
 * through castPair that both snapshots have its class, returns 0 when nothing relevant changed,
 * then picks descriptors from a transition table or by direct comparison. The elements go out
 * through a local EventOutput that carries the newer snapshot's time stamp and returns how many
 * were appended. The converters keep no state between calls; the lookup tables and refresh
 * descriptors are constant statics built on first use.
 */
#include "EventConverters.h"

#include "AdapterSerial.h"
#include "EventElementWriter.h"
#include "EventStates.h"
#include "RaidModes.h"
#include "XmlNodeHelpers.h"

#include <algorithm>
#include <map>
#include <optional>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Nolva {

namespace {

using TransitionKey = std::pair<std::uint8_t, std::uint8_t>;
using TransitionTable = std::map<TransitionKey, std::vector<EventDescriptor>>;

// These numbers are passed as the event class of adapter-form events. Array-form events go through
// vdEvent, which takes no class.
constexpr std::int32_t kClassAdapter = 0;
constexpr std::int32_t kClassHD = 2;
constexpr std::int32_t kClassMisc = 12;
constexpr std::int32_t kClassOEM = 15;
constexpr std::int32_t kClassForceUpdate = 129;

constexpr std::int32_t kInfo = 2;
constexpr std::int32_t kWarning = 3;
constexpr std::int32_t kCritical = 6;

// The three values share a type but not a scale: kRebuilding and kOffline are compared with
// packageVDState, kAcknowledged with acknowledgeMode. Array state 2 is therefore unrelated to
// kAcknowledged.
constexpr std::uint8_t kRebuilding = 1;
constexpr std::uint8_t kOffline = 3;
constexpr std::uint8_t kAcknowledged = 2;

const char *const kOEMType = "OEMEventType";
const char *const kHDType = "HDEventType";
const char *const kVDType = "VDEventType";
const char *const kMiscType = "MiscEventType";
const char *const kForceUpdateType = "EvtClass_INTERNAL_FORCE_UPDATE";

EventDescriptor describe(const char *name, const char *type, std::int32_t severity,
                         std::int32_t code)
{
    return EventDescriptor{name, type, severity, code};
}

const EventDescriptor &forceUpdateAdapter()
{
    // A function-local static is initialised once, at the first call, even when several threads
    // arrive together. The returned reference stays valid for later calls, so callers need not
    // copy the descriptor.
    static const EventDescriptor descriptor =
            describe("INTERNAL_FORCE_UPDATE_ADAPTER", kForceUpdateType, kInfo, 0);
    return descriptor;
}

const EventDescriptor &forceUpdateVD()
{
    // Differs from the adapter and disk refreshes by name and code (1 here, 0 and 2 there). Both
    // convertVDRefresh and convertAcknowledge send it, with packageVD.id as the device id.
    static const EventDescriptor descriptor =
            describe("INTERNAL_FORCE_UPDATE_VD", kForceUpdateType, kInfo, 1);
    return descriptor;
}

const EventDescriptor &forceUpdatePD()
{
    static const EventDescriptor descriptor =
            describe("INTERNAL_FORCE_UPDATE_PD", kForceUpdateType, kInfo, 2);
    return descriptor;
}

// Both snapshots of the same dynamic class, and that class a State.
template <typename State>
bool castPair(const AbstractEventState &older, const AbstractEventState &newer,
              const State *&olderState, const State *&newerState)
{
    // typeid on a polymorphic reference compares the exact dynamic classes, so a base snapshot
    // never pairs with a derived one. Two snapshots of the same class derived from State do pass,
    // because the casts below accept a derived object. On this early return the output pointers
    // keep the null their callers gave them.
    if (typeid(older) != typeid(newer))
        return false;
    olderState = dynamic_cast<const State *>(&older);
    newerState = dynamic_cast<const State *>(&newer);
    // Callers dereference both pointers without a further check, so the result must be true only
    // when both casts succeeded.
    return olderState && newerState;
}

// Where a converter writes: the newer snapshot's stamp and the adapter's identity.
class EventOutput
{
public:
    // Keeps references to the document, the serial and the identity instead of copies, so the
    // object must not outlive the converter call that creates it. That holds even for a defaulted
    // packageVD argument, a temporary that lives until the full call expression ends.
    EventOutput(tinyxml2::XMLDocument &document, tinyxml2::XMLElement *events,
                const std::string &serial, std::uint8_t adapterId,
                const PackageVDIdentity &packageVD, std::int64_t timestamp)
        : m_document(document)
        , m_events(events)
        , m_serial(serial)
        , m_adapterId(adapterId)
        , m_packageVD(packageVD)
        , m_timestamp(timestamp)
    {}

    std::uint8_t adapterId() const { return m_adapterId; }
    const PackageVDIdentity &packageVD() const { return m_packageVD; }

    // An adapter-form event; nameAfterSerial adds the package VD name after Serial.
    int adapterEvent(std::int32_t deviceId, std::int32_t eventClass,
                     const EventDescriptor &descriptor,
                     const std::vector<std::int32_t> &params = {}, bool nameAfterSerial = false)
    {
        // With no parent element nothing is built and the count is 0, so the converters' sums
        // match what was really appended.
        if (!m_events)
            return 0;
        tinyxml2::XMLElement *event =
                appendEventElement(m_document, m_timestamp, m_adapterId, m_serial, deviceId,
                                   eventClass, descriptor, params);
        // The name has to be added after appendEventElement has filled the event, since child
        // order is part of the output.
        if (nameAfterSerial)
            appendStringElement(m_document, event, "Name", m_packageVD.name);
        // tinyxml2 links a node only under a parent of the same document, so m_events must belong
        // to m_document. The document owns the element and frees it.
        m_events->InsertEndChild(event);
        return 1;
    }

    // Writes the array form: parameters are bytes here, not 32-bit values, and the array is
    // described by the whole identity instead of a device id and class.
    int vdEvent(const EventDescriptor &descriptor, const std::vector<std::uint8_t> &params = {})
    {
        if (!m_events)
            return 0;
        m_events->InsertEndChild(writeVDEventElement(m_document, m_timestamp, m_adapterId, m_serial,
                                                     descriptor, params, m_packageVD));
        return 1;
    }

    int vdEvents(const std::vector<EventDescriptor> &descriptors)
    {
        // Events are written in the order of the list, so a list such as degrade, rebuild start
        // keeps cause before consequence in the document.
        int count = 0;
        for (const EventDescriptor &descriptor : descriptors)
            count += vdEvent(descriptor);
        return count;
    }

private:
    tinyxml2::XMLDocument &m_document;
    tinyxml2::XMLElement *m_events;
    const std::string &m_serial;
    std::uint8_t m_adapterId;
    const PackageVDIdentity &m_packageVD;
    std::int64_t m_timestamp;
};

const TransitionTable &fanTable()
{
    // Keys are (older state, newer state). The newer state alone decides the event: a change to 0
    // is optimal, to 1 failure, to 2 absent. Pairs of equal states have no entry, so an unchanged
    // fan yields nothing, and neither does a state above 2.
    static const TransitionTable table = {
            {{0, 1}, {describe("OEM_ADAPTER_FAN_FAILURE", kOEMType, kCritical, 4)}},
            {{0, 2}, {describe("OEM_ADAPTER_FAN_ABSENT", kOEMType, kWarning, 5)}},
            {{1, 0}, {describe("OEM_ADAPTER_FAN_OPTIMAL", kOEMType, kInfo, 3)}},
            {{1, 2}, {describe("OEM_ADAPTER_FAN_ABSENT", kOEMType, kWarning, 5)}},
            {{2, 0}, {describe("OEM_ADAPTER_FAN_OPTIMAL", kOEMType, kInfo, 3)}},
            {{2, 1}, {describe("OEM_ADAPTER_FAN_FAILURE", kOEMType, kCritical, 4)}},
    };
    return table;
}

const TransitionTable &temperatureTable()
{
    // Built like the fan table: the newer state picks the event. From 2 to 1, for example, gives
    // the warning with code 1 although the temperature level has dropped, and only a return to 0
    // gives the optimal event.
    static const TransitionTable table = {
            {{0, 1}, {describe("OEM_ADAPTER_TEMP_WARN", kOEMType, kWarning, 1)}},
            {{0, 2}, {describe("OEM_ADAPTER_TEMP_CRITICAL", kOEMType, kCritical, 2)}},
            {{1, 0}, {describe("OEM_ADAPTER_TEMP_OPTIMAL", kOEMType, kInfo, 0)}},
            {{1, 2}, {describe("OEM_ADAPTER_TEMP_CRITICAL", kOEMType, kCritical, 2)}},
            {{2, 0}, {describe("OEM_ADAPTER_TEMP_OPTIMAL", kOEMType, kInfo, 0)}},
            {{2, 1}, {describe("OEM_ADAPTER_TEMP_WARN", kOEMType, kWarning, 1)}},
    };
    return table;
}

// Disk states of the two-bay families: 0 online, 1 offline, 2 removed, 5 encrypted.
TransitionTable makeHddTable()
{
    // Descriptors used by several transitions are built once here, so their severity and code
    // cannot drift apart between entries.
    const EventDescriptor offline = describe("HD_OFFLINE", kHDType, kWarning, 0);
    const EventDescriptor online = describe("HD_ONLINE", kHDType, kInfo, 1);
    const EventDescriptor encrypted = describe("HD_SECURE_ENCRYPTED", kHDType, kInfo, 512);
    // The older state matters here, unlike in the fan table. State 2 gives the plug-out event only
    // when coming from 0; from 1 or 5 it gives the offline event. Reaching 5 from 1 or 2 writes
    // two events, online before encrypted, while 0 to 5 writes only the encrypted one because the
    // disk was online already.
    return {
            {{0, 1}, {offline}},
            {{0, 2}, {describe("HD_PLUG_OUT", kHDType, kWarning, 8)}},
            {{0, 5}, {encrypted}},
            {{1, 0}, {online}},
            {{1, 2}, {offline}},
            {{1, 5}, {online, encrypted}},
            {{2, 0}, {online}},
            {{2, 1}, {offline}},
            {{2, 5}, {online, encrypted}},
            {{5, 0}, {describe("HD_SECURE_DECRYPTED", kHDType, kInfo, 513)}},
            {{5, 1}, {offline}},
            {{5, 2}, {offline}},
    };
}

const TransitionTable &hddTable()
{
    static const TransitionTable table = makeHddTable();
    return table;
}

int convertStateMaps(const EventStateMap &older, const EventStateMap &newer,
                     const TransitionTable &table, std::int32_t eventClass,
                     std::int32_t firstDeviceId, EventOutput &out)
{
    // An empty older map means there is no earlier state to compare with, so the first filled
    // snapshot raises no events. An empty newer map needs no check, as the loop below then ends at
    // once.
    if (older == newer || older.empty())
        return 0;
    int count = 0;
    std::int32_t deviceId = firstDeviceId;
    // The device id advances in the loop header, so a position skipped by continue still uses up
    // its number. With firstDeviceId 1, older states 0, 0 and newer states 0, 1, the pair (0, 0)
    // finds no entry and the pair (0, 1) reports HD_OFFLINE for device 2.
    for (auto o = older.begin(), n = newer.begin(); o != older.end() && n != newer.end();
         ++o, ++n, ++deviceId) {
        const auto entry = table.find({o->second, n->second});
        if (entry == table.end())
            continue;
        // One transition can carry several descriptors; they share the device id and are counted
        // one by one.
        for (const EventDescriptor &descriptor : entry->second)
            count += out.adapterEvent(deviceId, eventClass, descriptor);
    }
    return count;
}

template <typename State>
int convertMapState(const AbstractEventState &older, const AbstractEventState &newer,
                    const TransitionTable &table, std::int32_t eventClass,
                    std::int32_t firstDeviceId, tinyxml2::XMLDocument &document,
                    tinyxml2::XMLElement *events, const std::string &serial, std::uint8_t adapterId,
                    const PackageVDIdentity &packageVD)
{
    // Does the class check and picks the time stamp for the three map-based kinds, leaving the
    // comparison itself to convertStateMaps. State must offer a states map and a timestamp.
    const State *o = nullptr;
    const State *n = nullptr;
    if (!castPair(older, newer, o, n))
        return 0;
    EventOutput out(document, events, serial, adapterId, packageVD, n->timestamp);
    return convertStateMaps(o->states, n->states, table, eventClass, firstDeviceId, out);
}

// Columns of the product code table.
enum AcknowledgeColumn { Request, Acknowledged, Cancel, Timeout, Finished };

std::optional<std::array<std::int32_t, 5>> acknowledgeCodes(std::uint8_t productCode)
{
    // The five codes stand in the order of AcknowledgeColumn and are indexed by it, so the enum
    // and these rows must change together. For product 7, Cancel is index 2 and gives 263. An
    // empty optional means the product has no codes.
    switch (productCode) {
    case 6:
        return std::array<std::int32_t, 5>{256, 257, 258, 259, 260};
    case 7:
        return std::array<std::int32_t, 5>{261, 262, 263, 264, 265};
    case 9:
        return std::array<std::int32_t, 5>{512, 513, 514, 515, 516};
    case 11:
        return std::array<std::int32_t, 5>{517, 518, 519, 520, 521};
    case 22:
        return std::array<std::int32_t, 5>{522, 523, 524, 525, 526};
    default:
        return std::nullopt;
    }
}

bool acknowledgeExcluded(std::uint8_t productCode)
{
    // None of these values has a row in acknowledgeCodes. convertAcknowledge asks here first, so a
    // row added there for one of them has no effect until its case is removed here.
    switch (productCode) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 8:
    case 10:
    case 12:
    case 14:
    case 15:
    case 255:
        return true;
    default:
        return false;
    }
}

struct AcknowledgeStep
{
    // A step stores a column instead of a final code because the code depends on the product;
    // convertAcknowledge joins the two when it builds the descriptor.
    const char *name;
    std::int32_t severity;
    AcknowledgeColumn column;
};

using AcknowledgeTable = std::map<TransitionKey, std::vector<AcknowledgeStep>>;

const AcknowledgeTable &acknowledgeTable()
{
    constexpr AcknowledgeStep request{"ACKNOWLEDGE_REQUEST", kInfo, Request};
    constexpr AcknowledgeStep acknowledged{"ACKNOWLEDGE_ACKNOWLEDGED", kInfo, Acknowledged};
    constexpr AcknowledgeStep finished{"ACKNOWLEDGE_FINISHED", kInfo, Finished};
    // Keys are (older mode, newer mode). A jump from 0 to 2 skips the request stage between two
    // snapshots, so its entry writes the request before the acknowledgement. Pairs not listed,
    // such as 3 to 0 or two equal modes, yield no events.
    static const AcknowledgeTable table = {
            {{0, 1}, {request}},
            {{0, 2}, {request, acknowledged}},
            {{1, 2}, {acknowledged}},
            {{1, 0}, {finished}},
            {{1, 3}, {{"ACKNOWLEDGE_CANCEL", kWarning, Cancel}}},
            {{1, 4}, {{"ACKNOWLEDGE_TIMEOUT", kWarning, Timeout}}},
            {{2, 0}, {finished}},
            {{2, 1}, {request}},
            {{3, 1}, {request}},
            {{4, 1}, {request}},
    };
    return table;
}

bool sameAcknowledge(const AcknowledgeEventState &a, const AcknowledgeEventState &b)
{
    // The time stamp is left out on purpose of the comparison: with it, two snapshots of an
    // unchanged state would count as different.
    return a.acknowledgeMode == b.acknowledgeMode && a.previousRaidMode == b.previousRaidMode &&
           a.requestedRaidMode == b.requestedRaidMode && a.ownRequest == b.ownRequest &&
           a.previousVolumeCount == b.previousVolumeCount &&
           a.requestedVolumeCount == b.requestedVolumeCount &&
           a.packageVDState == b.packageVDState && a.productCode == b.productCode &&
           a.suppressEvents == b.suppressEvents;
}

bool samePackageVD(const PackageVDEventState &a, const PackageVDEventState &b)
{
    // Also used by convertRebuildProgress, which compares rebuildProgress itself because that
    // field is not covered here.
    return a.acknowledgeMode == b.acknowledgeMode && a.packageVDState == b.packageVDState &&
           a.raidMode == b.raidMode && a.hddStates == b.hddStates &&
           a.productCode == b.productCode && a.encrypted == b.encrypted;
}

// The array table's entry for (older state, newer state). Two entries depend on the snapshots,
// so the entry is worked out on every call and never kept.
std::vector<EventDescriptor> packageVDTransition(const PackageVDEventState &older,
                                                 const PackageVDEventState &newer)
{
    const EventDescriptor degrade = describe("VD_DEGRADE", kVDType, kWarning, 4);
    const EventDescriptor rebuildStart = describe("VD_REBUILD_START", kVDType, kInfo, 70);
    const EventDescriptor rebuildError = describe("VD_REBUILD_ERROR", kVDType, kWarning, 77);
    const EventDescriptor offline = describe("VD_OFFLINE", kVDType, kCritical, 0);
    const EventDescriptor online = describe("VD_ONLINE", kVDType, kInfo, 1);

    const std::uint8_t from = older.packageVDState;
    const std::uint8_t to = newer.packageVDState;
    std::vector<EventDescriptor> events;
    // The older state goes into the high byte and the newer one into the low byte, so one switch
    // covers both. From 1 to 2 is 0x0102 and gives rebuild error followed by degrade.
    switch (from << 8 | to) {
    case 0x0001:
        events = {degrade, rebuildStart};
        break;
    case 0x0002:
        events = {degrade};
        break;
    case 0x0003:
    case 0x0203:
        events = {offline};
        break;
    case 0x0100:
        // Leaving the rebuilding state for 0 counts as complete only if the RAID mode stayed the
        // same and no acknowledge cycle was running in either snapshot. Otherwise the same state
        // change is reported as a rebuild error.
        if (older.raidMode == newer.raidMode && older.acknowledgeMode == 0 &&
            newer.acknowledgeMode == 0)
            events = {describe("VD_REBUILD_COMPLETE", kVDType, kInfo, 75)};
        else
            events = {rebuildError};
        break;
    case 0x0102:
        events = {rebuildError, degrade};
        break;
    case 0x0103:
        events = {rebuildError, offline};
        break;
    case 0x0200:
    case 0x0300:
        events = {online};
        break;
    case 0x0201:
    case 0x0301:
        events = {online, rebuildStart};
        break;
    case 0x0302:
        // Same name and code as the shared degrade descriptor, but with info severity: coming from
        // offline, state 2 is a step up.
        events = {describe("VD_DEGRADE", kVDType, kInfo, 4)};
        break;
    default:
        break;
    }

    // No case above has equal bytes, so the list is still empty here. With the array state
    // unchanged, disks appearing in an empty map count as online and the last disks vanishing as
    // offline.
    if (from == to) {
        if (older.hddStates.empty() && !newer.hddStates.empty())
            events = {online};
        else if (!older.hddStates.empty() && newer.hddStates.empty())
            events = {offline};
    }
    // This assigns instead of appending and runs last, so an encryption change is reported alone.
    // A change from 0 to 2 together with a flipped flag gives one secure event and no degrade
    // event. Moving this block up would change that result.
    if (older.encrypted != newer.encrypted) {
        events = {newer.encrypted ? describe("VD_SECURE_ENCRYPTED", kVDType, kInfo, 512)
                                  : describe("VD_SECURE_DECRYPTED", kVDType, kInfo, 513)};
    }
    return events;
}

std::uint8_t raidTypeByte(std::uint8_t raidMode)
{
    // vdEvent takes byte parameters, so the RAID type is narrowed here explicitly; a braced list
    // would not accept the wider value.
    return static_cast<std::uint8_t>(raidTypeFromRaidMode(raidMode));
}

} // namespace

int convertFanStates(const AbstractEventState &older, const AbstractEventState &newer,
                     tinyxml2::XMLDocument &document, tinyxml2::XMLElement *events,
                     const std::string &serial, std::uint8_t adapterId,
                     const PackageVDIdentity &packageVD)
{
    return convertMapState<FanEventState>(older, newer, fanTable(), kClassOEM, 0, document, events,
                                          serial, adapterId, packageVD);
}

int convertHDDStates(const AbstractEventState &older, const AbstractEventState &newer,
                     tinyxml2::XMLDocument &document, tinyxml2::XMLElement *events,
                     const std::string &serial, std::uint8_t adapterId,
                     const PackageVDIdentity &packageVD)
{
    return convertMapState<HDDEventState>(older, newer, hddTable(), kClassHD, 1, document, events,
                                          serial, adapterId, packageVD);
}

int convertTemperatureStates(const AbstractEventState &older, const AbstractEventState &newer,
                             tinyxml2::XMLDocument &document, tinyxml2::XMLElement *events,
                             const std::string &serial, std::uint8_t adapterId,
                             const PackageVDIdentity &packageVD)
{
    return convertMapState<TemperatureEventState>(older, newer, temperatureTable(), kClassOEM, 0,
                                                  document, events, serial, adapterId, packageVD);
}

int convertPowerMode(const AbstractEventState &older, const AbstractEventState &newer,
                     tinyxml2::XMLDocument &document, tinyxml2::XMLElement *events,
                     const std::string &serial, std::uint8_t adapterId,
                     const PackageVDIdentity &packageVD)
{
    const PowerModeEventState *o = nullptr;
    const PowerModeEventState *n = nullptr;
    // castPair must stay on the left of the || because the right side dereferences pointers that
    // are set only when it succeeds. The other converters rely on the same order.
    if (!castPair(older, newer, o, n) || o->powerMode == n->powerMode)
        return 0;
    EventOutput out(document, events, serial, adapterId, packageVD, n->timestamp);
    if (o->powerMode == 0 && n->powerMode == 1)
        return out.adapterEvent(adapterId, kClassOEM,
                                describe("OEM_ADAPTER_STATUS_LOW_POWER", kOEMType, kInfo, 14));
    if (o->powerMode == 1 && n->powerMode == 0)
        return out.adapterEvent(adapterId, kClassOEM,
                                describe("OEM_ADAPTER_STATUS_IDLE", kOEMType, kInfo, 15));
    // Reached when the mode did change but one of the two values is neither 0 nor 1; no event
    // stands for that.
    return 0;
}

int convertAcknowledge(const AbstractEventState &older, const AbstractEventState &newer,
                       tinyxml2::XMLDocument &document, tinyxml2::XMLElement *events,
                       const std::string &serial, std::uint8_t adapterId,
                       const PackageVDIdentity &packageVD)
{
    const AcknowledgeEventState *o = nullptr;
    const AcknowledgeEventState *n = nullptr;
    if (!castPair(older, newer, o, n) || sameAcknowledge(*o, *n))
        return 0;
    // Only the newer snapshot decides whether events are wanted: its suppress flag, the RAID mode
    // it requests and its product code. A suppressed acknowledgement also drops the array refresh
    // below.
    if (n->suppressEvents != 0 || !isArrayRaidMode(n->requestedRaidMode) ||
        acknowledgeExcluded(n->productCode))
        return 0;
    const auto codes = acknowledgeCodes(n->productCode);
    if (!codes)
        return 0;
    const auto &table = acknowledgeTable();
    // A difference in another field with the mode unchanged passes sameAcknowledge but finds no
    // entry, so it ends here without events.
    const auto entry = table.find({o->acknowledgeMode, n->acknowledgeMode});
    if (entry == table.end())
        return 0;

    const bool acknowledged = n->acknowledgeMode == kAcknowledged;
    // One parameter list serves every step of the transition. On a jump from 0 to 2 the request
    // event therefore carries the two extra acknowledgement values as well.
    std::vector<std::int32_t> params = {raidTypeFromRaidMode(n->previousRaidMode),
                                        n->previousVolumeCount, n->requestedVolumeCount};
    if (acknowledged) {
        params.push_back(n->ownRequest ? 1 : 0);
        // The conditional operator binds more loosely than ||, so the value is 1 when the array
        // was offline in either snapshot and 0 otherwise.
        params.push_back(o->packageVDState == kOffline || n->packageVDState == kOffline ? 1 : 0);
    }
    EventOutput out(document, events, serial, adapterId, packageVD, n->timestamp);
    // For these events the device id is the requested RAID type, not the number of a device.
    const std::int32_t deviceId = raidTypeFromRaidMode(n->requestedRaidMode);
    int count = 0;
    for (const AcknowledgeStep &step : entry->second) {
        // For product 9 going from 0 to 2, the loop writes the request with code 512 and the
        // acknowledgement with 513. The refresh below makes it three events, and the return value
        // is 3.
        count += out.adapterEvent(
                deviceId, kClassMisc,
                describe(step.name, kMiscType, step.severity, (*codes)[step.column]), params, true);
    }
    if (acknowledged)
        count += out.adapterEvent(packageVD.id, kClassForceUpdate, forceUpdateVD());
    return count;
}

int convertPackageVD(const AbstractEventState &older, const AbstractEventState &newer,
                     tinyxml2::XMLDocument &document, tinyxml2::XMLElement *events,
                     const std::string &serial, std::uint8_t adapterId,
                     const PackageVDIdentity &packageVD)
{
    const PackageVDEventState *o = nullptr;
    const PackageVDEventState *n = nullptr;
    if (!castPair(older, newer, o, n) || samePackageVD(*o, *n))
        return 0;
    EventOutput out(document, events, serial, adapterId, packageVD, n->timestamp);
    // A snapshot can differ only in a field that packageVDTransition does not report, such as the
    // product code. The list is then empty and the result 0.
    return out.vdEvents(packageVDTransition(*o, *n));
}

int convertRebuildProgress(const AbstractEventState &older, const AbstractEventState &newer,
                           tinyxml2::XMLDocument &document, tinyxml2::XMLElement *events,
                           const std::string &serial, std::uint8_t adapterId,
                           const PackageVDIdentity &packageVD)
{
    const PackageVDRebuildProgressEventState *o = nullptr;
    const PackageVDRebuildProgressEventState *n = nullptr;
    if (!castPair(older, newer, o, n))
        return 0;
    if (samePackageVD(*o, *n) && o->rebuildProgress == n->rebuildProgress)
        return 0;
    // Both snapshots must be rebuilding, so the first progress value after a start and the last
    // one before an end are left to the array state events.
    if (o->packageVDState != kRebuilding || n->packageVDState != kRebuilding)
        return 0;
    const std::uint8_t progress = n->rebuildProgress;
    // Only the newer value is tested, not the range passed since the older one. From 19 to 20 an
    // event with parameter 20 is written; from 19 to 21 nothing is, although 20 was passed. Zero
    // needs its own test because it is a multiple of 10 too.
    if (progress == o->rebuildProgress || progress == 0 || progress % 10 != 0)
        return 0;
    EventOutput out(document, events, serial, adapterId, packageVD, n->timestamp);
    return out.vdEvent(describe("VD_REBUILD_PROGRESS", kVDType, kInfo, 76), {progress});
}

int convertPackageVDModification(const AbstractEventState &older, const AbstractEventState &newer,
                                 tinyxml2::XMLDocument &document, tinyxml2::XMLElement *events,
                                 const std::string &serial, std::uint8_t adapterId,
                                 const PackageVDIdentity &packageVD)
{
    const PackageVDEventState *o = nullptr;
    const PackageVDEventState *n = nullptr;
    if (!castPair(older, newer, o, n) || o->acknowledgeMode == n->acknowledgeMode)
        return 0;
    // The modes are known to differ here, so a newer mode of 0 means the older one was not 0: a
    // cycle has just ended.
    if (n->acknowledgeMode != 0)
        return 0;
    // For product 22, a cycle that ends from mode 3 or 4 counts as no modification. Other products
    // still report one for the same change.
    if (n->productCode == 22 && (o->acknowledgeMode == 3 || o->acknowledgeMode == 4))
        return 0;
    // Both ends must be array modes, so switching into or out of a non-array mode is not reported
    // as a modification.
    if (!isArrayRaidMode(o->raidMode) || !isArrayRaidMode(n->raidMode))
        return 0;
    EventOutput out(document, events, serial, adapterId, packageVD, n->timestamp);
    return out.vdEvent(describe("VD_MODIFY", kVDType, kWarning, 256), {raidTypeByte(n->raidMode)});
}

int convertAdapterFeatures(const AbstractEventState &older, const AbstractEventState &newer,
                           tinyxml2::XMLDocument &document, tinyxml2::XMLElement *events,
                           const std::string &serial, std::uint8_t adapterId,
                           const PackageVDIdentity &packageVD)
{
    const AdapterFeatureEventState *o = nullptr;
    const AdapterFeatureEventState *n = nullptr;
    if (!castPair(older, newer, o, n))
        return 0;
    if (o->features == n->features && o->linkType == n->linkType && o->encrypted == n->encrypted)
        return 0;
    EventOutput out(document, events, serial, adapterId, packageVD, n->timestamp);
    // The refresh comes first and is written for any of the three differences, so a flipped
    // encryption flag gives two events and a changed link type only one.
    int count = out.adapterEvent(adapterId, kClassForceUpdate, forceUpdateAdapter());
    if (o->encrypted != n->encrypted) {
        count += out.adapterEvent(
                adapterId, kClassAdapter,
                n->encrypted
                        ? describe("Adapter_SECURE_ENCRYPTED", "EvtClass_ADAPTER", kInfo, 512)
                        : describe("Adapter_SECURE_DECRYPTED", "EvtClass_ADAPTER", kInfo, 513));
    }
    return count;
}

int convertVDRefresh(const AbstractEventState &older, const AbstractEventState &newer,
                     tinyxml2::XMLDocument &document, tinyxml2::XMLElement *events,
                     const std::string &serial, std::uint8_t adapterId,
                     const PackageVDIdentity &packageVD)
{
    const ForceUpdateVDEventState *o = nullptr;
    const ForceUpdateVDEventState *n = nullptr;
    // Disk details that become empty still count as a change here, whereas convertPDRefresh writes
    // nothing in that case.
    if (!castPair(older, newer, o, n) || o->disks == n->disks)
        return 0;
    EventOutput out(document, events, serial, adapterId, packageVD, n->timestamp);
    return out.adapterEvent(packageVD.id, kClassForceUpdate, forceUpdateVD());
}

int convertPDRefresh(const AbstractEventState &older, const AbstractEventState &newer,
                     tinyxml2::XMLDocument &document, tinyxml2::XMLElement *events,
                     const std::string &serial, std::uint8_t adapterId,
                     const PackageVDIdentity &packageVD)
{
    const ForceUpdatePDEventState *o = nullptr;
    const ForceUpdatePDEventState *n = nullptr;
    // The events are numbered from the newer list, so an empty one leaves nothing to refresh and
    // is turned away before any output is set up.
    if (!castPair(older, newer, o, n) || o->disks == n->disks || n->disks.empty())
        return 0;
    EventOutput out(document, events, serial, adapterId, packageVD, n->timestamp);
    int count = 0;
    std::int32_t position = 1;
    // The number is the position in the newer details, starting at 1, not anything read from the
    // entry. Three disks give device ids 1, 2 and 3, even if only one of them changed.
    for (auto entry = n->disks.begin(); entry != n->disks.end(); ++entry, ++position)
        count += out.adapterEvent(position, kClassForceUpdate, forceUpdatePD());
    return count;
}

int convertAlias(const AbstractEventState &older, const AbstractEventState &newer,
                 tinyxml2::XMLDocument &document, tinyxml2::XMLElement *events,
                 const std::string &serial, std::uint8_t adapterId,
                 const PackageVDIdentity &packageVD)
{
    const AdapterAliasEventState *o = nullptr;
    const AdapterAliasEventState *n = nullptr;
    if (!castPair(older, newer, o, n) || o->alias == n->alias)
        return 0;
    EventOutput out(document, events, serial, adapterId, packageVD, n->timestamp);
    return out.adapterEvent(adapterId, kClassForceUpdate, forceUpdateAdapter());
}

int convertRebuildPowerMode(const AbstractEventState &older, const AbstractEventState &newer,
                            tinyxml2::XMLDocument &document, tinyxml2::XMLElement *events,
                            const std::string &serial, std::uint8_t adapterId,
                            const PackageVDIdentity &packageVD)
{
    const RebuildProcessAffectedByPowerModeEventState *o = nullptr;
    const RebuildProcessAffectedByPowerModeEventState *n = nullptr;
    if (!castPair(older, newer, o, n))
        return 0;
    // A power-mode change matters only during a rebuild that both snapshots show. If the rebuild
    // started or ended in between, no pause or resume is reported.
    if (o->packageVDState != kRebuilding || n->packageVDState != kRebuilding ||
        o->powerMode == n->powerMode)
        return 0;
    EventOutput out(document, events, serial, adapterId, packageVD, n->timestamp);
    if (o->powerMode == 0 && n->powerMode == 1)
        return out.vdEvent(describe("VD_REBUILD_AUTO_PAUSED", kVDType, kInfo, 78));
    if (o->powerMode == 1 && n->powerMode == 0)
        return out.vdEvent(describe("VD_REBUILD_AUTO_RESUMED", kVDType, kInfo, 79));
    return 0;
}

const EventConverterTable &nativeEventConverters()
{
    // The position is the kind number: renderEventQueues uses the same index for queue and
    // converter. A converter moved to a queue of another class would fail castPair and silently
    // yield nothing. Entries left out at the end would be null, and their queues would be drained
    // without events.
    static const EventConverterTable table = {
            convertFanStates,         convertHDDStates,
            convertTemperatureStates, convertPowerMode,
            convertAcknowledge,       convertPackageVD,
            convertRebuildProgress,   convertPackageVDModification,
            convertAdapterFeatures,   convertVDRefresh,
            convertPDRefresh,         convertAlias,
            convertRebuildPowerMode,
    };
    return table;
}

int classifyAcknowledgeState(std::uint8_t code)
{
    return code == 0 || code == 1 || code == 3 ? 0 : 2;
}

std::string renderEventQueues(EventStateQueues &queues, const std::string &serial,
                              std::uint8_t adapterId, const PackageVDIdentity &packageVD,
                              const EventConverterTable &converters)
{
    // Most polls find no pair queued: their answer is the empty element, with no tree to build,
    // print and free.
    const bool anyPair =
            std::any_of(queues.begin(), queues.end(),
                        [](const EventStateQueue &queue) { return queue.size() >= 2; });
    // Returning here leaves the queues untouched: a lone snapshot stays as the older half of a
    // later pair.
    if (!anyPair)
        return kEmptyEventsDocument;
    tinyxml2::XMLDocument document;
    // The document owns the element from creation, but it is printed only once it has been
    // inserted into the tree.
    tinyxml2::XMLElement *events = document.NewElement("Events");
    document.InsertEndChild(events);
    for (std::size_t kind = 0; kind < kEventKindCount; ++kind) {
        EventStateQueue &queue = queues[kind];
        const EventConverter convert = converters[kind];
        // Pairs overlap: with snapshots A, B and C queued, (A, B) and then (B, C) are converted
        // and C remains. The next call compares C with whatever arrives after it.
        while (queue.size() >= 2) {
            // A null snapshot or a null converter skips only the conversion. The pop below still
            // runs, so the loop ends. The returned count is not needed, because the check after
            // the loops looks at the children themselves.
            if (queue[0] && queue[1] && convert)
                convert(*queue[0], *queue[1], document, events, serial, adapterId, packageVD);
            // Just the older snapshot is removed; the newer one must stay to serve as the older
            // half of the next pair.
            queue.pop_front();
        }
    }
    // Pairs may have been converted without producing an event. The constant is then returned, so
    // the text is the same as on the early return above.
    return events->NoChildren() ? std::string(kEmptyEventsDocument) : documentToString(document);
}

std::string renderEventQueues(EventStateQueues &queues, const std::wstring &deviceSerial,
                              std::uint8_t adapterId, const PackageVDIdentity &packageVD,
                              const EventConverterTable &converters)
{
    return renderEventQueues(queues, adapterSerial(deviceSerial), adapterId, packageVD, converters);
}

} // namespace Nolva
