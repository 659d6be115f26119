/*
 * Drains an adapter's pending events from the controller in batches and streams those not yet
 * reported into the caller's string as XML. It first needs an attached adapter, its information
 * record and a key in the adapter list that is not held; failing one of these, it closes the root
 * element without fetching an event. Each fetched event, unless of class 13, is put to the
 * sequence memory. An admitted one is built in the reused flat record, gains array details where
 * its class and code call for them, and is printed before the next one is looked at.
 */
#include "EventReader.h"

#include "APIAdapterInfoData.h"
#include "APIMigrateTargetVDInfoData.h"
#include "APIVDInfoData.h"
#include "AttachedAdapters.h"
#include "BridgeText.h"
#include "FlatRecord.h"
#include "Info.h"
#include "XmlStreamPrinter.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace {

using namespace ZrApi;

namespace EventClass {
constexpr uint16_t Array = 1;
constexpr uint16_t Misc = 12;
constexpr uint16_t Never = 13; // never reported
} // namespace EventClass

namespace Code {
constexpr uint16_t VdDelete = 3;
constexpr uint16_t MiscVdMissingDrives = 17;
constexpr uint16_t MiscVdMissingAtBoot = 18;
constexpr uint16_t MigrationAbort = 84;
constexpr uint16_t MigrationError = 87;
} // namespace Code

// Codes 84 and 87 are left out because addArrayFields handles them apart, without the list of
// migration targets.
bool isMigrationWithTarget(uint16_t code)
{
    // VD_MIGRATION_START, _PAUSE, _RESUME, _AUTO_PAUSED, _AUTO_RESUMED
    return code == 80 || code == 82 || code == 83 || code == 88 || code == 89;
}

bool isRateChange(uint16_t code)
{
    // Misc_CHANGE_SYNC_RATE, _INIT_RATE, _REBUILD_RATE, _MIGRATION_RATE, _MP_RATE
    return (code >= 22 && code <= 25) || code == 27;
}

// A 16-byte name field with every byte outside 32..126 replaced by NUL, up to the first NUL.
// Each replaced byte is logged with `title` and the position and byte as a signed 8-bit value,
// preceded by `code` when it is not negative.
std::string cleanName(const uint8_t *field, BridgeLog &log, const char *title, int code)
{
    // Starts as all NUL, so a byte that is skipped below leaves a NUL in its place and ends the
    // name there: 'A', 'B', 0x01, 'C' gives "AB". The loop still runs over the whole field, so NUL
    // padding is logged too; a 5-character name gives 11 log entries.
    std::array<char, LdInfo::NameLength> name{};
    for (std::size_t i = 0; i < name.size(); ++i) {
        const uint8_t byte = field[i];
        if (byte >= 32 && byte <= 126) {
            name[i] = static_cast<char>(byte);
            continue;
        }
        if (log.enabled(BridgeLog::ApiData)) {
            // Going through int8_t extends the sign, so byte 0x80 is logged as 0xffffff80 while
            // 0x1f stays 0x1f.
            const unsigned shown =
                    static_cast<unsigned>(static_cast<int>(static_cast<int8_t>(byte)));
            log.entry(BridgeLog::ApiData, title);
            if (code >= 0)
                log.fragment("code %d name error name[%zu] 0x%x", code, i, shown);
            else
                log.fragment("name error name[%zu] 0x%x", i, shown);
            log.endLine();
        }
    }
    // A field without any NUL is kept at its full length, since the search then returns the end of
    // the array.
    return std::string(name.data(), std::find(name.begin(), name.end(), '\0') - name.begin());
}

} // namespace

EventReader::EventReader(AdapterKeys &keys)
    : m_keys(keys)
{}

void EventReader::read(uint8_t adapterId, std::string &result)
{
    // Cleared before the printer is attached, so nothing of an earlier answer precedes the root
    // element.
    result.clear();
    XmlStreamPrinter printer(result);
    printer.openElement("Events");
    BridgeLog &log = *m_log;
    // With no adapter known, one rescan is tried before the empty document is accepted.
    if (ZR_Adapter_GetCount() == 0) {
        log.entry(BridgeLog::ApiData, "getEvent RescanAdapter");
        log.endLine();
        m_keys.rescan();
        if (ZR_Adapter_GetCount() == 0) {
            printer.closeElement("Events");
            return;
        }
    }

    // Without the serial, or the list that gives the adapter its key, no event can be matched
    // against the memory; the controller keeps them for the next poll.
    APIAdapterInfoData infoData;
    infoData.requestOne(adapterId);
    bool found = false;
    const uint8_t *info = infoData.find(adapterId, found)->data();
    if (!found) {
        printer.closeElement("Events");
        return;
    }
    // A held adapter's number may name another enclosure, whose events would then be shown
    // under the held key and never under its own: they stay with the controller until a listing
    // decides whose the key is.
    const std::optional<AttachedAdapters::Adapter> listed =
            m_keys.listedWith(adapterId, info + AdapterInfo::Serial);
    if (!listed || listed->held) {
        printer.closeElement("Events");
        return;
    }
    // Done before the first admit, so that a key which no longer names an adapter cannot lend its
    // old numbers to a later one.
    m_memory.forgetUnless([this](const std::string &key) { return m_keys.mayNameAgain(key); });
    // Refers into `listed`, which lives until the end of this call; the same key selects the
    // memory entry and is printed as each event's serial.
    const EventSequenceMemory::Key &key = listed->listed;
    const std::string serial = printedVerbatim(key);

    std::vector<uint8_t> batch(Event::BatchBytes);
    // The bound makes the call end even if the controller keeps delivering; an empty batch
    // normally ends it sooner.
    for (unsigned round = 0; round < MaxBatches; ++round) {
        // The buffer is reused, so it is zeroed to keep events of the previous batch from being
        // read again should the call fill fewer than it counts.
        std::fill(batch.begin(), batch.end(), uint8_t(0));
        uint8_t count = 0;
        // The count was set to 0 beforehand, so a call that leaves it untouched reads as an empty
        // batch and ends the loop.
        ZR_EVT_GetEvent(adapterId, Event::MaxBatch, &count, batch.data());
        log.entry(BridgeLog::ApiData, "ZR_EVT_GetEvent");
        log.fragment("count returned %d", count);
        log.endLine();
        // The count comes from the library and is capped at the number of events the buffer holds,
        // which keeps the loop inside it.
        const std::size_t records = std::min<std::size_t>(count, Event::MaxBatch);
        if (records == 0)
            break;
        for (std::size_t i = 0; i < records; ++i) {
            const uint8_t *event = batch.data() + i * Event::Size;
            // Skipped before admit, so the sequence number of such an event neither counts as
            // reported nor hides a later one.
            if (get16(event, Event::Class) == EventClass::Never)
                continue;
            // The call also stores the number, so it must be made exactly once per event: asked
            // again with the same number of 2 or more, it would refuse.
            if (m_memory.admit(key, listed->holder, get32(event, Event::Sequence), log))
                addEvent(printer, adapterId, event, serial);
        }
    }
    printer.closeElement("Events");
}

void EventReader::addEvent(XmlStreamPrinter &printer, uint8_t adapterId, const uint8_t *event,
                           const std::string &serial)
{
    const uint16_t eventClass = get16(event, Event::Class);
    const uint16_t code = get16(event, Event::Code);
    FlatRecord &record = m_record;
    record.reset("Event");
    Info::addNumber<uint32_t>(record, "Index", get32(event, Event::Sequence));
    Info::addNumber<uint8_t>(record, "AdapterID", adapterId);
    Info::addNumber<uint16_t>(record, "Class", eventClass);
    Info::addNumber<uint16_t>(record, "DeviceID", get16(event, Event::DeviceId));
    Info::addNumber<uint8_t>(record, "Severity", get8(event, Event::Severity));
    Info::addNumber<uint16_t>(record, "Code", code);

    // Of class 12 only codes 17 and 18 concern an array; the remaining ones get no Name, Before or
    // After.
    const bool arrayEvent = eventClass == EventClass::Array ||
                            (eventClass == EventClass::Misc && (code == Code::MiscVdMissingDrives ||
                                                                code == Code::MiscVdMissingAtBoot));
    if (arrayEvent)
        addArrayFields(record, adapterId, event);

    std::array<uint32_t, Event::ParamCount> params;
    for (std::size_t i = 0; i < params.size(); ++i)
        params[i] = get32(event, Event::Params + 4 * i);
    // A rate change whose first parameter is 0 is reported with 1; other values pass unchanged.
    if (eventClass == EventClass::Misc && isRateChange(code) && params[0] == 0)
        params[0] = 1;
    // Outside classes 1 and 12 the first parameter alone decides: {0, 7, ...} prints no list,
    // whereas {7, 0, ...} prints all parameters, zeros included.
    if (params[0] != 0 || eventClass == EventClass::Array || eventClass == EventClass::Misc)
        Info::addList<uint32_t>(record, "Params", "Param", params);

    // The length byte comes from the event and is capped, so the copy below stays within the sense
    // area. A length of 0 leaves out both the length and the list.
    const std::size_t senseLength =
            std::min<std::size_t>(get8(event, Event::SenseLength), Event::MaxSense);
    if (senseLength != 0) {
        Info::addNumber<uint8_t>(record, "SenseDataLength", static_cast<uint8_t>(senseLength));
        Info::addList<uint8_t>(
                record, "SenseDatas", "SenseData",
                std::vector<uint8_t>(event + Event::Sense, event + Event::Sense + senseLength));
    }
    Info::addNumber<uint32_t>(record, "TimeStamp", get32(event, Event::TimeStamp));
    record.addValue("Serial", serial);
    record.writeTo(printer);
}

void EventReader::addArrayFields(FlatRecord &record, uint8_t adapterId, const uint8_t *event)
{
    BridgeLog &log = *m_log;
    const uint16_t eventClass = get16(event, Event::Class);
    const uint16_t code = get16(event, Event::Code);
    // For a deleted array the name is taken from the event itself, where it occupies the parameter
    // bytes, and no list is requested. The -1 keeps the code out of the log line.
    if (eventClass == EventClass::Array && code == Code::VdDelete) {
        const std::string name = cleanName(event + Event::Params, log, "EVT_CODE_LD_DELETE", -1);
        if (!name.empty())
            record.addValue("Name", name);
        return;
    }

    // Each event reads the array list anew; an array that is not listed reads as zeros.
    const uint16_t arrayId = get16(event, Event::DeviceId);
    APIVDInfoData arrays;
    arrays.requestOne(adapterId);
    bool found = false;
    const LdInfoRecord *slot = arrays.find(arrayId, found);
    // A copy, zeroed when the array is not listed, so that the reads through `l` below are valid
    // in either case.
    const LdInfoRecord array = found ? *slot : LdInfoRecord{};
    const uint8_t *l = array.data();
    if (found && get8(l, LdInfo::Name) != 0)
        record.addValue("Name", cleanName(l + LdInfo::Name, log, "EVT CODE LD else", code));

    // Codes 17 and 18 match none of the branches below, so an event of class 12 gets at most a
    // Name.
    if (isMigrationWithTarget(code)) {
        APIMigrateTargetVDInfoData targets;
        targets.requestOne(adapterId);
        bool targetFound = false;
        const uint8_t *target = targets.find(arrayId, targetFound)->data();
        // Before and After appear together or not at all. An array found only among the targets
        // gets a Before of 0.
        if (targetFound) {
            Info::addNumber<uint8_t>(record, "Before", get8(l, LdInfo::Raid));
            Info::addNumber<uint8_t>(record, "After", get8(target, LdInfo::Raid));
        }
    } else if (code == Code::MigrationAbort) {
        if (found)
            Info::addNumber<uint8_t>(record, "Before", get8(l, LdInfo::Raid));
    } else if (code == Code::MigrationError) {
        // The earlier level comes from the event's first parameter, so it is reported even when
        // the array is not listed.
        Info::addNumber<uint32_t>(record, "Before", get32(event, Event::Params));
    }
}
