/*
 * Simulates a two-bay disk enclosure: a GET is answered from the last SET of its report id and the
 * current state, and a SET can change RAID mode, alias, power mode or LED groups. A new RAID mode
 * waits for a button press, which a caller or a timer supplies. Device changes go through act,
 * which holds the mutex, applies what time has made due, runs the change and delivers the queued
 * input reports with the mutex released. The host's disks are derived from the setup by
 * wantedDisks. Setups are family presets overlaid with a scenario's "enclosure" object.
 */
#include "SimTwoBayEnclosure.h"

#include "Backends.h"
#include "HidLegendConstants.h"
#include "SimAttachedDisks.h"
#include "SimDiskBus.h"
#include "SimHidBus.h"
#include "SteadyClock.h"
#include "ThreadName.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <json/json.h>
#include <limits>
#include <map>
#include <mutex>
#include <type_traits>

namespace Nolva::Sim {

namespace {

using Clock = std::chrono::steady_clock;

// send and log drop their oldest entry beyond this many.
constexpr size_t kLogLimit = 1024;
constexpr unsigned kMaxCountdown = 4096;
// Answered in place of the RAID mode while the enclosure starts or waits for the button.
constexpr uint8_t kInitialising = 229;
// This and the next value are commands sent as the mode byte of a RAID mode SET: 166 ends a button
// wait, 176 goes back to the last array mode.
constexpr uint8_t kCancel = 166;
constexpr uint8_t kRestore = 176;
// The disk state an empty bay reports: removed.
constexpr uint8_t kAbsent = 2;
constexpr uint64_t kDefaultSectors = 3907029168ULL; // 2 TB in 512-byte sectors

// Report ids and the length of the request each answer echoes.
enum : uint8_t {
    kRaidMode = 0x01,
    kStatus = 0x02,
    kInfo = 0x03,
    kDisk = 0x04,
    kAlias = 0x06,
    kPower = 0x07,
    kBridgeSerial = 0x08,
    kLedRead = 0x20,
    kLedWrite = 0x21,
    kRecordFF = 0xFF,
};

// Input kinds (byte 1 of input report 02) and the status items they mirror.
enum : uint8_t {
    // Kinds 1 to 4 are those the busy fault applies to; answer marks them through status.
    kArrayState = 1,
    kDiskState = 2,
    kSensorState = 3,
    kFanState = 4,
    kAcknowledge = 5,
    kPowerMode = 6,
};

// The modes wantedDisks has a layout for: 0 is RAID 0, 1 is RAID 1 and 3 is one disk per bay.
// Another value, such as 2, is ignored by requestMode and not kept as lastArrayMode.
bool isArrayMode(uint8_t mode)
{
    return mode == 0 || mode == 1 || mode == 3;
}

// Decides which bays count for the host's disks and for a rebuild. A filled bay in another state
// than 0 or 5 still answers its disk items but gives the host no disk.
bool isPresent(const SimTwoBayBay &bay)
{
    return bay.present && (bay.state == 0 || bay.state == 5);
}

// Lowest byte first, 8 bytes whatever the value: 3907029168 (0xE8E088B0) becomes B0 88 E0 E8 00 00
// 00 00.
void putLittleEndian(uint64_t value, uint8_t *out)
{
    for (int i = 0; i < 8; ++i, value >>= 8)
        out[i] = static_cast<uint8_t>(value & 0xFF);
}

// A disk text as the ATA identify data carries it: blank-padded to its field, pairs swapped.
void putAtaText(const std::string &text, size_t length, uint8_t *out)
{
    for (size_t i = 0; i < length; ++i)
        out[i] = static_cast<uint8_t>(i < text.size() ? text[i] : ' ');
    // "SIM1.00" in an 8-byte field is first padded to "SIM1.00 " and then leaves as "IS1M0. 0".
    for (size_t i = 0; i + 1 < length; i += 2)
        std::swap(out[i], out[i + 1]);
}

// A shorter text leaves the rest of out as it was, which answer has zeroed before. A text of full
// length gets no terminator.
void putText(const std::string &text, size_t length, uint8_t *out)
{
    std::copy_n(text.begin(), std::min(text.size(), length), out);
}

// First uses up after, then times, one per call: with after 2 and times 1 the calls give false,
// false, true and then false.
bool hit(SimTwoBayCountdown &countdown)
{
    if (countdown.after > 0) {
        --countdown.after;
        return false;
    }
    if (countdown.times == 0)
        return false;
    --countdown.times;
    return true;
}

// These names are also what "preset" is matched against and the start of the RAID disks' model
// texts, so changing one changes which scenarios load.
const char *familyName(SimTwoBayFamily family)
{
    switch (family) {
    case SimTwoBayFamily::Wendrel:
        return "Wendrel";
    case SimTwoBayFamily::TundroRaidPro:
        return "TundroRaidPro";
    case SimTwoBayFamily::Korvel:
        return "Korvel";
    case SimTwoBayFamily::TundroRaidShuttle:
        return "TundroRaidShuttle";
    case SimTwoBayFamily::Eskvin:
        return "Eskvin";
    }
    return "";
}

// JSON fields of the "enclosure" object; an absent field leaves out alone.
bool fail(std::string &error, const char *key, const char *what)
{
    error = std::string("\"") + key + "\" " + what;
    return false;
}

// maximum must fit T, as the cast relies on it. Negative numbers and numbers written as text are
// refused.
template <typename T>
bool readNumber(const Json::Value &object, const char *key, uint64_t maximum, T &out,
                std::string &error)
{
    const Json::Value &value = object[key];
    if (value.isNull())
        return true;
    if (!value.isUInt64() || value.asUInt64() > maximum)
        return fail(error, key, "is not a number in range");
    out = static_cast<T>(value.asUInt64());
    return true;
}

// Goes through a plain unsigned so that out gets a value after the range check. An absent key
// keeps what the preset had, even if that is no value.
bool readOptional(const Json::Value &object, const char *key, uint64_t maximum,
                  std::optional<unsigned> &out, std::string &error)
{
    unsigned value = 0;
    if (object[key].isNull())
        return true;
    if (!readNumber(object, key, maximum, value, error))
        return false;
    out = value;
    return true;
}

bool readText(const Json::Value &object, const char *key, size_t maximum, std::string &out,
              std::string &error)
{
    const Json::Value &value = object[key];
    if (value.isNull())
        return true;
    if (!value.isString() || value.asString().size() > maximum)
        return fail(error, key, "is not a text of the field's length");
    out = value.asString();
    return true;
}

bool readBool(const Json::Value &object, const char *key, bool &out, std::string &error)
{
    const Json::Value &value = object[key];
    if (value.isNull())
        return true;
    if (!value.isBool())
        return fail(error, key, "is not a boolean");
    out = value.asBool();
    return true;
}

// An array of at most maximum bytes; exact pads a shorter one with zeros.
bool readBytes(const Json::Value &value, size_t maximum, std::vector<uint8_t> &out)
{
    if (!value.isArray() || value.size() > maximum)
        return false;
    out.clear();
    for (const Json::Value &byte : value) {
        if (!byte.isUInt() || byte.asUInt() > 255)
            return false;
        out.push_back(static_cast<uint8_t>(byte.asUInt()));
    }
    return true;
}

// A given array replaces the whole record: "nxp": [9, 1] gives 9 1 0 0 0, with nothing left of the
// preset's other bytes.
template <size_t N>
bool readByteArray(const Json::Value &object, const char *key, std::array<uint8_t, N> &out,
                   std::string &error)
{
    const Json::Value &value = object[key];
    if (value.isNull())
        return true;
    std::vector<uint8_t> bytes;
    if (!readBytes(value, N, bytes))
        return fail(error, key, "is not an array of bytes of the record's length");
    out.fill(0);
    std::copy(bytes.begin(), bytes.end(), out.begin());
    return true;
}

bool readByteList(const Json::Value &object, const char *key, size_t maximum,
                  std::vector<uint8_t> &out, std::string &error)
{
    const Json::Value &value = object[key];
    if (value.isNull())
        return true;
    if (!readBytes(value, maximum, out))
        return fail(error, key, "is not a short enough array of bytes");
    return true;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Hex text with optional blanks, at most one 64-byte report.
bool readHexBytes(const std::string &text, std::vector<uint8_t> &out)
{
    out.clear();
    int high = -1;
    for (const char c : text) {
        if (c == ' ')
            continue;
        const int digit = hexDigit(c);
        if (digit < 0)
            return false;
        if (high < 0) {
            high = digit;
        } else {
            out.push_back(static_cast<uint8_t>(high * 16 + digit));
            high = -1;
        }
    }
    // Refuses an odd number of digits, a text without any byte and one of more than 64 bytes.
    return high < 0 && !out.empty() && out.size() <= 64;
}

// The scenario sets times alone; after keeps the value it already has.
bool readCountdown(const Json::Value &faults, const char *key, SimTwoBayCountdown &out,
                   std::string &error)
{
    return readNumber(faults, key, kMaxCountdown, out.times, error);
}

bool readFaults(const Json::Value &object, SimTwoBayFaults &faults, std::string &error)
{
    if (object.isNull())
        return true;
    if (!object.isObject())
        return fail(error, "faults", "is not an object");
    if (!readCountdown(object, "echoMismatch", faults.echoMismatch, error) ||
        !readCountdown(object, "shortAnswers", faults.shortAnswers, error) ||
        !readCountdown(object, "busy", faults.busy, error) ||
        !readCountdown(object, "blank", faults.blank, error) ||
        !readNumber(object, "blankByte", 255, faults.blankByte, error))
        return false;
    const Json::Value &inputs = object["inputAtOpen"];
    if (inputs.isNull())
        return true;
    if (!inputs.isArray() || inputs.size() > 64)
        return fail(error, "inputAtOpen", "is not an array of up to 64 hex reports");
    for (const Json::Value &input : inputs) {
        std::vector<uint8_t> bytes;
        if (!input.isString() || !readHexBytes(input.asString(), bytes))
            return fail(error, "inputAtOpen", "holds a report that is not hex text");
        faults.inputAtOpen.push_back(std::move(bytes));
    }
    return true;
}

bool readBay(const Json::Value &object, SimTwoBayBay &bay, std::string &error)
{
    if (!object.isObject()) {
        error = "a bay is not an object";
        return false;
    }
    const uint64_t most = std::numeric_limits<uint64_t>::max();
    // The chain stops at the first bad field and may leave bay partly changed; readTwoBaySetup
    // then drops it. The text limits 8, 20 and 40 are the field lengths answer sends for the disk
    // items.
    return readBool(object, "present", bay.present, error) &&
           readNumber(object, "state", 255, bay.state, error) &&
           readNumber(object, "sectors", most, bay.sectors, error) &&
           readNumber(object, "rebuilt", most, bay.rebuilt, error) &&
           readText(object, "firmware", 8, bay.firmware, error) &&
           readText(object, "serial", 20, bay.serial, error) &&
           readText(object, "model", 40, bay.model, error);
}

bool readLedGroups(const Json::Value &groups, SimTwoBaySetup &setup, std::string &error)
{
    if (groups.isNull())
        return true;
    if (!groups.isArray() || groups.size() > 6)
        return fail(error, "ledGroups", "is not an array of up to 6 groups");
    for (const Json::Value &group : groups) {
        std::vector<uint8_t> bytes;
        if (!group.isObject() || !group["id"].isUInt() || group["id"].asUInt() < 1 ||
            group["id"].asUInt() > 6 || !readBytes(group["bytes"], 39, bytes))
            return fail(error, "ledGroups",
                        "holds a group without an \"id\" of 1 to 6 and up to 39 \"bytes\"");
        // Clearing first pads a short list with zeros to 39 bytes. Groups not listed keep the
        // preset's bytes, and of two entries with the same id the later one stands.
        auto &config = setup.ledGroups[group["id"].asUInt()];
        config.fill(0);
        std::copy(bytes.begin(), bytes.end(), config.begin());
    }
    return true;
}

// The match is exact, including case; no match gives no family, which the caller reports as an
// error.
std::optional<SimTwoBayFamily> familyNamed(const std::string &name)
{
    for (const SimTwoBayFamily family :
         {SimTwoBayFamily::Wendrel, SimTwoBayFamily::TundroRaidPro, SimTwoBayFamily::Korvel,
          SimTwoBayFamily::TundroRaidShuttle, SimTwoBayFamily::Eskvin})
        if (name == familyName(family))
            return family;
    return std::nullopt;
}

} // namespace

// The first three deviceInfo bytes of each preset equal its numbers of bays, fans and sensors.
// readTwoBaySetup keeps them in step when a scenario changes those tables, so a new preset must
// start out consistent.
SimTwoBaySetup twoBayPreset(SimTwoBayFamily family)
{
    SimTwoBaySetup setup;
    setup.family = family;
    // Serials carry the tag and the slot letter, for example SIMHDD-WD-A and SIMHDD-WD-B, so the
    // two disks can be told apart.
    const auto bays = [&setup](const std::string &tag) {
        setup.bays.clear();
        for (const char slot : std::string("AB")) {
            SimTwoBayBay bay;
            bay.sectors = kDefaultSectors;
            bay.firmware = "SIM1.00";
            bay.serial = "SIMHDD-" + tag + "-" + slot;
            bay.model = "NOLVA SIM HDD 2TB";
            setup.bays.push_back(bay);
        }
    };
    switch (family) {
    case SimTwoBayFamily::Wendrel:
        setup.nxp = {6, 1, 2, 0, 12};
        setup.deviceInfo = {2, 1, 1, 0, 0, 1, 0};
        setup.linkType = 1;
        setup.raidMode = 1;
        setup.fanStates = {0};
        setup.sensorStates = {0};
        setup.bridgeSerial = "SIMWENDREL000001";
        bays("WD");
        break;
    case SimTwoBayFamily::TundroRaidPro:
        setup.nxp = {7, 2, 0, 0, 4};
        setup.deviceInfo = {2, 1, 1, 0, 0, 1, 0};
        setup.raidMode = 0;
        setup.fanStates = {0};
        setup.sensorStates = {0};
        setup.bridgeSerial = "SIMTUNDROPRO0001";
        bays("TP");
        break;
    case SimTwoBayFamily::Korvel:
        setup.nxp = {9, 1, 0, 0, 8};
        setup.deviceInfo = {2, 0, 1, 0, 0, 1, 0};
        setup.raidMode = 3;
        setup.sensorStates = {0};
        setup.bridgeSerial = "SIMKORVEL0000001";
        bays("KV");
        break;
    case SimTwoBayFamily::TundroRaidShuttle:
        setup.nxp = {11, 1, 0, 0, 3};
        setup.deviceInfo = {2, 0, 1, 0, 0, 1, 0};
        setup.raidMode = 1;
        setup.sensorStates = {0};
        setup.bridgeSerial = "SIMSHUTTLE000001";
        bays("TS");
        break;
    case SimTwoBayFamily::Eskvin:
        setup.nxp = {13, 1, 0, 0, 115};
        setup.deviceInfo = {2, 0, 0, 0, 0, 0, 4};
        setup.raidMode = 1;
        setup.bridgeSerial = "SIMESKVIN0000001";
        setup.inputReports = false;
        setup.ledVersion = {1, 0, 2};
        // Group 1 single colour, groups 2 and 3 RGB.
        setup.ledLayout = {3, 0x11, 0x23, 0x34, 0, 0, 0};
        setup.ledGroups[1][0] = 80;
        // The lists here and below are shorter than a group's 39 bytes; the remaining ones become
        // zero.
        setup.ledGroups[2] = {1, 100, 2, 10, 10, 5, 5, 255, 0, 0, 100, 0, 0, 255, 100};
        setup.ledGroups[3] = {0, 60, 1, 0, 0, 0, 0, 255, 255, 255, 60};
        bays("EK");
        break;
    }
    // kRestore goes back to lastArrayMode, so it has to hold a usable mode before any change was
    // made.
    if (isArrayMode(setup.raidMode))
        setup.lastArrayMode = setup.raidMode;
    return setup;
}

// Eskvin has a vendor id of its own; the other four share one. The scenario check and the
// responder factory both ask this function, so they agree on which devices are two-bay enclosures.
std::optional<SimTwoBayFamily> twoBayFamilyOf(uint16_t vendorId, uint16_t productId)
{
    if (vendorId == TwoBay::kParentVendorId && productId == TwoBay::kProductIdEskvin)
        return SimTwoBayFamily::Eskvin;
    if (vendorId != HidLegend::kVendorId)
        return std::nullopt;
    switch (productId) {
    case TwoBay::kProductIdWendrel:
        return SimTwoBayFamily::Wendrel;
    case TwoBay::kProductIdTundroRaidPro:
        return SimTwoBayFamily::TundroRaidPro;
    case TwoBay::kProductIdKorvel:
        return SimTwoBayFamily::Korvel;
    case TwoBay::kProductIdTundroRaidShuttle:
        return SimTwoBayFamily::TundroRaidShuttle;
    default:
        return std::nullopt;
    }
}

// Works on a local setup and moves it out at the end, so a failure leaves the caller's setup
// untouched. An empty json, or an entry without "enclosure", gives the plain preset of the
// fallback family.
bool readTwoBaySetup(const std::string &json, SimTwoBayFamily fallback, SimTwoBaySetup &setup,
                     std::string &error)
{
    Json::Value entry;
    if (!json.empty()) {
        Json::CharReaderBuilder builder;
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        std::string parseError;
        if (!reader->parse(json.data(), json.data() + json.size(), &entry, &parseError)) {
            error = "the entry is not JSON: " + parseError;
            return false;
        }
    }
    // The const matters: looking up a missing key in a const value gives null, while a non-const
    // one would insert the key.
    const Json::Value object = entry.isObject() ? entry["enclosure"] : Json::Value();
    if (!object.isNull() && !object.isObject()) {
        error = "\"enclosure\" is not an object";
        return false;
    }
    SimTwoBayFamily family = fallback;
    // A named preset wins over the ids: an entry with the Wendrel ids and "preset": "Korvel"
    // starts from the Korvel values.
    if (!object["preset"].isNull()) {
        const auto named = object["preset"].isString() ? familyNamed(object["preset"].asString())
                                                       : std::nullopt;
        if (!named)
            return fail(error, "preset", "is not a two-bay family");
        family = *named;
    }
    SimTwoBaySetup read = twoBayPreset(family);
    if (object.isNull()) {
        setup = std::move(read);
        return true;
    }
    const bool lastGiven = !object["lastArrayMode"].isNull();
    // Start from the preset's tables, which stay when the keys are absent. The limit of 255
    // entries below keeps their counts within one deviceInfo byte.
    std::vector<uint8_t> sensors = read.sensorStates, fans = read.fanStates;
    if (!readByteArray(object, "nxp", read.nxp, error) ||
        !readByteArray(object, "deviceInfo", read.deviceInfo, error) ||
        !readNumber(object, "linkType", 255, read.linkType, error) ||
        !readNumber(object, "raidMode", 255, read.raidMode, error) ||
        !readNumber(object, "lastArrayMode", 255, read.lastArrayMode, error) ||
        !readNumber(object, "arrayState", 255, read.arrayState, error) ||
        !readNumber(object, "acknowledgeMode", 255, read.acknowledgeMode, error) ||
        !readNumber(object, "powerMode", 255, read.powerMode, error) ||
        !readByteList(object, "sensorStates", 255, sensors, error) ||
        !readByteList(object, "fanStates", 255, fans, error) ||
        !readByteArray(object, "statusItems", read.statusItems, error) ||
        !readByteArray(object, "recordFF", read.recordFF, error) ||
        !readText(object, "bridgeSerial", 16, read.bridgeSerial, error) ||
        !readText(object, "alias", 32, read.alias, error) ||
        !readByteArray(object, "ledVersion", read.ledVersion, error) ||
        !readByteArray(object, "ledLayout", read.ledLayout, error) ||
        !readLedGroups(object["ledGroups"], read, error) ||
        !readBool(object, "inputReports", read.inputReports, error) ||
        !readNumber(object, "startingSeconds", 86400, read.startingSeconds, error) ||
        !readOptional(object, "autoPressMs", 86400000, read.autoPressMs, error) ||
        !readOptional(object, "buttonTimeoutMs", 86400000, read.buttonTimeoutMs, error) ||
        !readNumber(object, "acknowledgeDelayMs", 86400000, read.acknowledgeDelayMs, error) ||
        !readNumber(object, "reattachDelayMs", 86400000, read.reattachDelayMs, error) ||
        !readNumber(object, "rebuildSteps", 1000000, read.rebuildSteps, error) ||
        !readFaults(object["faults"], read.faults, error))
        return false;
    // The counts of the device information follow the tables unless given.
    if (object["deviceInfo"].isNull()) {
        // "fanStates": [0, 0] thus makes byte 1 a 2. An explicit "deviceInfo" is taken as given,
        // even if it disagrees with the tables.
        read.deviceInfo[1] = static_cast<uint8_t>(fans.size());
        read.deviceInfo[2] = static_cast<uint8_t>(sensors.size());
    }
    read.sensorStates = std::move(sensors);
    read.fanStates = std::move(fans);
    const Json::Value &bays = object["bays"];
    if (!bays.isNull()) {
        if (!bays.isArray() || bays.size() > 255)
            return fail(error, "bays", "is not an array of up to 255 bays");
        std::vector<SimTwoBayBay> parsed;
        for (Json::ArrayIndex i = 0; i < bays.size(); ++i) {
            // Bay i starts from the preset's bay i, so {"state": 5} keeps its size and texts; a
            // bay past the preset's two starts from the struct's defaults. The list's length is
            // the new number of bays, so a single entry makes a one-bay enclosure.
            SimTwoBayBay bay = i < read.bays.size() ? read.bays[i] : SimTwoBayBay{};
            if (!readBay(bays[i], bay, error))
                return false;
            parsed.push_back(std::move(bay));
        }
        read.bays = std::move(parsed);
        if (object["deviceInfo"].isNull())
            read.deviceInfo[0] = static_cast<uint8_t>(read.bays.size());
    }
    // Without an explicit "lastArrayMode" it follows the mode: "raidMode": 3 alone makes kRestore
    // return to 3. If raidMode is no array mode, the preset's value stays.
    if (!lastGiven && isArrayMode(read.raidMode))
        read.lastArrayMode = read.raidMode;
    setup = std::move(read);
    return true;
}

// Everything the enclosure is and does, shared with its timer thread.
struct SimTwoBayEnclosure::State
{
    // Guards every field below except the delivery of input reports.
    mutable std::mutex mutex;
    // Notified when stop is set and when a button wait begins, as both change what the timer
    // thread has to wait for.
    std::condition_variable wake;
    bool stop = false;
    // Held from the end of a change until its input reports are delivered, so reports
    // leave in the order they were made; taken after mutex, never before.
    std::mutex delivery;

    // Both the configuration and the live state: modes, bays, alias, LED groups and the remaining
    // faults are changed in place.
    SimTwoBaySetup setup;
    // Called with delivery held and mutex free. It must not call back into a method that goes
    // through act, which would lock delivery a second time on the same thread.
    InputSink input;
    std::unique_ptr<SimAttachedDisks> disks;
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    const Platform::SteadyClock *clock = nullptr;

    // Start of the startingSeconds window; set at construction and again by restart.
    Clock::time_point plugged;
    // False until the first GET or SET after construction, restart or setFaults; that request
    // releases the inputAtOpen reports.
    bool contacted = false;
    // The last SET of each report id. getFeature looks at nothing but the id of its report, so the
    // kind and index of the wanted item come from here.
    std::map<uint8_t, std::vector<uint8_t>> lastSet;
    // True from an accepted array mode request until a press, cancel, restore, timeout or restart.
    bool awaiting = false;
    uint8_t pendingMode = 15;
    Clock::time_point awaitStart;
    // When the pending request is to be acknowledged with 1; empty once that is done. While it is
    // set, neither tickLocked nor pressButton presses the button.
    std::optional<Clock::time_point> acknowledgeDue;
    bool rebuilding = false;
    // Input reports made under the mutex and not yet taken by flush.
    std::vector<std::vector<uint8_t>> outbox;
    std::deque<SimTwoBayRequest> requests;
    std::deque<std::vector<uint8_t>> inputs;
    bool keepLogs = true;

    Clock::time_point now() const { return clock->now(); }

    // Runs change with the timers brought up to date, then delivers the input reports it
    // made. lock is released on return.
    template <typename F>
    auto act(F &&change)
    {
        // change runs with the mutex held, so it must not call act itself. The tick comes first so
        // that the caller sees the effects of time already passed, even if the timer thread has
        // not woken yet.
        std::unique_lock<std::mutex> lock(mutex);
        tickLocked();
        if constexpr (std::is_void_v<decltype(change())>) {
            change();
            flush(lock);
        } else {
            auto result = change();
            flush(lock);
            return result;
        }
    }

    void flush(std::unique_lock<std::mutex> &lock)
    {
        std::vector<std::vector<uint8_t>> reports;
        reports.swap(outbox);
        // Taken while the mutex is still held, so a later change cannot get its reports out first.
        // The mutex is then released so that the sink runs without it.
        std::lock_guard<std::mutex> ordered(delivery);
        lock.unlock();
        for (const auto &report : reports)
            if (input)
                input(report);
    }

    void send(uint8_t kind, uint8_t index, uint8_t value)
    {
        // The state byte has changed all the same and shows in a GET; just the report and its log
        // entry are left out.
        if (!setup.inputReports)
            return;
        // Pulling the disk of bay 1 leaves as 02 02 01 02: status report, disk state, bay 1,
        // removed.
        std::vector<uint8_t> report = {kStatus, kind, index, value};
        if (keepLogs) {
            inputs.push_back(report);
            if (inputs.size() > kLogLimit)
                inputs.pop_front();
        }
        outbox.push_back(std::move(report));
    }

    void log(bool set, std::vector<uint8_t> bytes)
    {
        if (!keepLogs)
            return;
        requests.push_back({set, std::move(bytes)});
        if (requests.size() > kLogLimit)
            requests.pop_front();
    }

    // Each setter reports a change of its state byte as an input report.
    void setAcknowledge(uint8_t value)
    {
        // The code sets 1 when a request waits for the button, 2 at the press, 3 on cancel, 4 on
        // timeout, and 0 after a press or a restore.
        if (setup.acknowledgeMode == value)
            return;
        setup.acknowledgeMode = value;
        send(kAcknowledge, 0, value);
    }
    void setArrayState(uint8_t value)
    {
        if (setup.arrayState == value)
            return;
        setup.arrayState = value;
        send(kArrayState, 0, value);
    }
    void setPowerMode(uint8_t value)
    {
        if (setup.powerMode == value)
            return;
        setup.powerMode = value;
        send(kPowerMode, 0, value);
    }
    // The result tells whether the index exists, not whether the value changed: setting the same
    // value again gives true and no report.
    bool setTableState(std::vector<uint8_t> &table, uint8_t kind, unsigned index, uint8_t value)
    {
        if (index >= table.size())
            return false;
        if (table[index] != value) {
            table[index] = value;
            send(kind, static_cast<uint8_t>(index), value);
        }
        return true;
    }
    // An empty bay keeps its stored state byte but answers as removed.
    uint8_t bayState(size_t bay) const
    {
        return setup.bays[bay].present ? setup.bays[bay].state : kAbsent;
    }

    // With startingSeconds 0 this is false at once. While it is true, requestMode ignores RAID
    // mode requests.
    bool starting() const { return now() < plugged + std::chrono::seconds(setup.startingSeconds); }
    // A host polling the mode sees 229 until the wait ends, then the new mode after a press or the
    // old one after a cancel or timeout.
    uint8_t reportedRaidMode() const
    {
        return starting() || awaiting ? kInitialising : setup.raidMode;
    }

    // The earliest time at which tickLocked may have work; empty lets the timer thread sleep until
    // notified. With the acknowledgement done, autoPressMs 500 and buttonTimeoutMs 2000, it is 500
    // ms after awaitStart.
    std::optional<Clock::time_point> nextDeadline() const
    {
        std::optional<Clock::time_point> next = acknowledgeDue;
        const auto sooner = [&next](Clock::time_point at) {
            if (!next || at < *next)
                next = at;
        };
        if (awaiting && setup.autoPressMs)
            sooner(awaitStart + std::chrono::milliseconds(*setup.autoPressMs));
        if (awaiting && setup.buttonTimeoutMs)
            sooner(awaitStart + std::chrono::milliseconds(*setup.buttonTimeoutMs));
        return next;
    }

    // Needs the mutex held and may queue input reports, so the caller has to flush afterwards. The
    // acknowledgement is handled first, so one late call can acknowledge and press in the same
    // pass.
    void tickLocked()
    {
        const auto at = now();
        if (acknowledgeDue && at >= *acknowledgeDue) {
            acknowledgeDue.reset();
            if (awaiting)
                setAcknowledge(1);
        }
        if (!awaiting || acknowledgeDue)
            return;
        // The press wins when both are due. Both times count from the request, so an acknowledge
        // delay uses up part of them: with a delay of 100 ms and autoPressMs 500 the press comes
        // 400 ms after the acknowledgement.
        if (setup.autoPressMs && at - awaitStart >= std::chrono::milliseconds(*setup.autoPressMs))
            press();
        else if (setup.buttonTimeoutMs &&
                 at - awaitStart >= std::chrono::milliseconds(*setup.buttonTimeoutMs))
            endWait(4);
    }

    // Drops the request without touching raidMode, so the old layout and its disks stay.
    void endWait(uint8_t acknowledge)
    {
        awaiting = false;
        acknowledgeDue.reset();
        setAcknowledge(acknowledge);
    }

    void requestMode(uint8_t mode)
    {
        if (starting())
            return;
        // The mode is not applied here; it waits in pendingMode for press(). A second request
        // during the wait is ignored, so the first one's mode and start time stand.
        if (isArrayMode(mode)) {
            if (awaiting)
                return;
            awaiting = true;
            pendingMode = mode;
            awaitStart = now();
            if (setup.acknowledgeDelayMs > 0)
                acknowledgeDue = awaitStart + std::chrono::milliseconds(setup.acknowledgeDelayMs);
            else
                setAcknowledge(1);
            // The timer thread may be asleep without a deadline and has to work out the new one.
            wake.notify_all();
        } else if (mode == kCancel) {
            if (awaiting)
                endWait(3);
        } else if (mode == kRestore) {
            // Restoring works with or without a wait and needs neither the button nor the reattach
            // delay.
            awaiting = false;
            acknowledgeDue.reset();
            setup.raidMode = setup.lastArrayMode;
            setAcknowledge(0);
            syncDisks();
        }
    }

    void press()
    {
        // The caller holds the mutex and has checked that a request is waiting.
        awaiting = false;
        acknowledgeDue.reset();
        // The 2 here and the 0 at the end both leave as input reports. A GET is kept out by the
        // mutex in between and sees the final 0.
        setAcknowledge(2);
        // Has to be set before wantedDisks and startRebuildOrSettle, as both read the new mode
        // from setup.
        setup.raidMode = pendingMode;
        setup.lastArrayMode = pendingMode;
        // The bridge starts again: the old disks leave, the new layout's arrive later.
        disks->reattach(wantedDisks(), std::chrono::milliseconds(setup.reattachDelayMs));
        startRebuildOrSettle();
        setAcknowledge(0);
    }

    // RAID 1 over two present disks rebuilds; every other layout is ready at once.
    void startRebuildOrSettle()
    {
        const auto present = std::count_if(setup.bays.begin(), setup.bays.end(), isPresent);
        // rebuildSteps 0 turns rebuilding off, which also keeps advanceRebuild from dividing by
        // zero, since it runs only while rebuilding is set.
        if (setup.raidMode == 1 && present >= 2 && setup.rebuildSteps > 0) {
            for (auto &bay : setup.bays)
                bay.rebuilt = 0;
            rebuilding = true;
            setArrayState(1);
        } else {
            rebuilding = false;
            setArrayState(0);
        }
    }

    // Each read of a rebuilt count moves the rebuild on; the read that finds every count
    // complete ends it.
    void advanceRebuild()
    {
        // One call moves every present bay, whichever bay was read. With 100 sectors and 4 steps,
        // successive reads return 0, 25, 50, 75 and 100, and the read that returns 100 ends the
        // rebuild.
        bool done = true;
        for (const auto &bay : setup.bays)
            done = done && (!isPresent(bay) || bay.rebuilt >= bay.sectors);
        if (done) {
            rebuilding = false;
            setArrayState(0);
            return;
        }
        for (auto &bay : setup.bays) {
            if (!isPresent(bay))
                continue;
            // At least one sector per step, so a rebuild with more steps than sectors still comes
            // to an end.
            const uint64_t step = std::max<uint64_t>(1, bay.sectors / setup.rebuildSteps);
            // Comparing the remainder with the step avoids an overflow near the largest sector
            // count and makes the last step land exactly on sectors.
            bay.rebuilt = bay.sectors - bay.rebuilt > step ? bay.rebuilt + step : bay.sectors;
        }
    }

    // The disks the host sees: one per present bay in JBOD, one for the array in RAID 0
    // (both disks present) and RAID 1 (any). Paths name the layout, so a mode change
    // re-attaches them.
    std::vector<SimDiskSetup> wantedDisks() const
    {
        // Two 16-bit ids in hex, the dash and the terminator take 10 of the 16 bytes.
        char ids[16];
        std::snprintf(ids, sizeof ids, "%04x-%04x", vendorId, productId);
        // The bridge serial keeps the paths of two enclosures with the same ids apart, as long as
        // their serials differ.
        const std::string base =
                std::string("/sim/disks/twobay-") + ids + "-" + setup.bridgeSerial + "/";
        const auto disk = [&](const std::string &name, const std::string &serial,
                              const std::string &model, const std::string &revision,
                              uint64_t sectors) {
            return SimAttachedDisks::usbDisk(base + name, vendorId, productId, setup.bridgeSerial,
                                             serial, model, revision, sectors);
        };
        std::vector<SimDiskSetup> wanted;
        std::vector<size_t> present;
        for (size_t i = 0; i < setup.bays.size(); ++i)
            if (isPresent(setup.bays[i]))
                present.push_back(i);
        // Starts at the largest value so that the first present bay replaces it; with no present
        // bay it is not used.
        uint64_t smallest = std::numeric_limits<uint64_t>::max();
        for (const size_t i : present)
            smallest = std::min(smallest, setup.bays[i].sectors);
        const std::string name = familyName(setup.family);
        switch (setup.raidMode) {
        case 3:
            for (const size_t i : present) {
                const SimTwoBayBay &bay = setup.bays[i];
                // A serial that begins with the bridge serial matches it.
                wanted.push_back(disk("bay" + std::to_string(i),
                                      setup.bridgeSerial + "-" + std::to_string(i), bay.model,
                                      bay.firmware, bay.sectors));
            }
            break;
        case 0:
            // Striping gives the smallest disk's size times the number of disks: 100 and 80
            // sectors make 160. One missing disk takes the whole array away from the host.
            if (!present.empty() && present.size() == setup.bays.size())
                wanted.push_back(disk("raid0", setup.bridgeSerial, name + " RAID 0", "1.0",
                                      smallest * present.size()));
            break;
        case 1:
            // A mirror stays visible with one disk left and is as large as the smallest one
            // present.
            if (!present.empty())
                wanted.push_back(
                        disk("raid1", setup.bridgeSerial, name + " RAID 1", "1.0", smallest));
            break;
        // A mode without a layout leaves the host with no disks.
        default:
            break;
        }
        return wanted;
    }

    void syncDisks() { disks->sync(wantedDisks()); }

    // The answer to a GET of report id: the last SET's request, the item's payload, zeros.
    // Sets echo and payload to the lengths used; an item the enclosure does not know answers
    // zeros (echo 0).
    void answer(std::vector<uint8_t> &report, size_t &echo, size_t &payload, bool &status)
    {
        const uint8_t id = report[0];
        std::fill(report.begin() + 1, report.end(), 0);
        echo = 0;
        payload = 0;
        status = false;
        const auto setIt = lastSet.find(id);
        // Four zeros stand in when the id has had no SET. RAID mode, alias, bridge serial and
        // record FF answer even then; the items chosen by kind need a SET and test setIt
        // themselves.
        const std::vector<uint8_t> set =
                setIt == lastSet.end() ? std::vector<uint8_t>(4, 0) : setIt->second;
        const uint8_t kind = set.size() > 1 ? set[1] : 0;
        const uint8_t index = set.size() > 2 ? set[2] : 0;
        // A report too short for the item gets nothing; its payload goes to scratch.
        std::array<uint8_t, 64> scratch{};
        // Copies the echoed part of the request and returns where the payload goes. After a SET of
        // 02 02 01 a GET of report 02 uses take(3, 1): bytes 0 to 2 repeat the request and byte 3
        // gets the state. The largest payload is 40 bytes, so scratch always has room.
        const auto take = [&](size_t requestLength, size_t length) {
            echo = requestLength;
            payload = length;
            if (echo + payload > report.size()) {
                echo = payload = 0;
                return scratch.data();
            }
            std::copy_n(set.begin(), std::min(echo, set.size()), report.begin());
            // Without an earlier SET the byte just copied is 0, so the id is put back.
            report[0] = id;
            return report.data() + echo;
        };
        switch (id) {
        case kRaidMode:
            *take(1, 1) = reportedRaidMode();
            break;
        case kAlias:
            putText(setup.alias, 32, take(1, 32));
            break;
        case kBridgeSerial:
            putText(setup.bridgeSerial, 16, take(1, 16));
            break;
        case kRecordFF:
            std::copy(setup.recordFF.begin(), setup.recordFF.end(), take(1, 3));
            break;
        case kStatus: {
            // An unknown kind or an index out of range leaves value empty; the report then stays
            // zero after the id and no fault is applied to it.
            if (setIt == lastSet.end())
                break;
            std::optional<uint8_t> value;
            const auto tableValue = [&](const std::vector<uint8_t> &table) {
                if (index < table.size())
                    value = table[index];
            };
            switch (kind) {
            case kArrayState:
                if (index == 0)
                    value = setup.arrayState;
                break;
            case kDiskState:
                if (index < setup.bays.size())
                    value = bayState(index);
                break;
            case kSensorState:
                tableValue(setup.sensorStates);
                break;
            case kFanState:
                tableValue(setup.fanStates);
                break;
            case kAcknowledge:
                if (index == 0)
                    value = setup.acknowledgeMode;
                break;
            case kPowerMode:
                if (index == 0)
                    value = setup.powerMode;
                break;
            // Kinds 7, 8 and 9 read statusItems 0, 1 and 2.
            case 7:
            case 8:
            case 9:
                if (index == 0)
                    value = setup.statusItems[kind - 7u];
                break;
            default:
                break;
            }
            if (value) {
                *take(3, 1) = *value;
                status = kind >= kArrayState && kind <= kFanState;
            }
            break;
        }
        case kInfo:
            if (setIt == lastSet.end())
                break;
            switch (kind) {
            case 1:
                std::copy(setup.nxp.begin(), setup.nxp.end(), take(2, 5));
                break;
            case 2:
                std::copy(setup.deviceInfo.begin(), setup.deviceInfo.end(), take(2, 7));
                break;
            case 3:
                *take(2, 1) = setup.linkType;
                break;
            case 4:
                std::copy(setup.ledVersion.begin(), setup.ledVersion.end(), take(2, 3));
                break;
            case 5:
                std::copy(setup.ledLayout.begin(), setup.ledLayout.end(), take(2, 7));
                break;
            default:
                break;
            }
            break;
        case kDisk: {
            // kind is checked here because kind - 1 indexes lengths below.
            if (setIt == lastSet.end() || index >= setup.bays.size() || kind < 1 || kind > 5)
                break;
            const SimTwoBayBay &bay = setup.bays[index];
            // In order of kind: sectors, firmware, serial, model and rebuilt count.
            const size_t lengths[] = {8, 8, 20, 40, 8};
            // Taken before the test for a disk, so an empty bay still echoes the request in front
            // of its zeros.
            uint8_t *out = take(3, lengths[kind - 1]);
            // A bay without a disk answers zeros.
            if (!bay.present)
                break;
            if (kind == 1)
                putLittleEndian(bay.sectors, out);
            else if (kind == 2)
                putAtaText(bay.firmware, 8, out);
            else if (kind == 3)
                putAtaText(bay.serial, 20, out);
            else if (kind == 4)
                putAtaText(bay.model, 40, out);
            else {
                // Written before the rebuild moves on, so this read returns the count as it was
                // and the next one the new count.
                putLittleEndian(bay.rebuilt, out);
                if (rebuilding)
                    advanceRebuild();
            }
            break;
        }
        case kLedRead:
            if (setIt == lastSet.end())
                break;
            // The group index follows the id: kind holds it.
            if (uint8_t *out = take(2, 39); kind >= 1 && kind <= 6)
                std::copy(setup.ledGroups[kind].begin(), setup.ledGroups[kind].end(), out);
            break;
        default:
            // Write-only reports answer their last SET.
            if (setIt != lastSet.end())
                std::copy_n(set.begin(), std::min(set.size(), report.size()), report.begin());
            break;
        }
    }

    void applyFaults(std::vector<uint8_t> &report, size_t echo, size_t payload, bool status)
    {
        SimTwoBayFaults &faults = setup.faults;
        // An answer without a payload uses up none of the fault countdowns.
        if (echo == 0 || payload == 0)
            return;
        uint8_t *data = report.data() + echo;
        // status is tested first, so reads of other items do not use up the busy countdown.
        if (status && hit(faults.busy)) {
            std::fill_n(data, payload, 0);
            data[0] = 0x0F;
        }
        // Comes after busy, so an answer hit by both carries the blank bytes.
        if (hit(faults.blank))
            std::fill_n(data, payload, faults.blankByte);
        // Raises the last echoed byte, so 02 02 01 comes back as 02 02 02. An echo of one byte is
        // the report id itself and is left alone.
        if (echo >= 2 && hit(faults.echoMismatch))
            ++report[echo - 1];
        // One byte short of the item: a RAID mode answer, one echoed byte and one of payload,
        // shrinks to a single byte.
        if (hit(faults.shortAnswers))
            report.resize(echo + payload - 1);
    }

    void firstContact()
    {
        if (contacted)
            return;
        contacted = true;
        // These reports skip send, so they are delivered even with inputReports off and may have
        // any id and up to 64 bytes. The list is then emptied, so each is delivered once.
        for (auto &report : setup.faults.inputAtOpen) {
            if (keepLogs)
                inputs.push_back(report);
            outbox.push_back(std::move(report));
        }
        setup.faults.inputAtOpen.clear();
    }

    void handleSet(const std::vector<uint8_t> &report)
    {
        const uint8_t id = report[0];
        // Kept even when the request is then ignored, because the next GET of this id takes its
        // kind and index from it. The caller has made sure that report is not empty.
        lastSet[id] = report;
        switch (id) {
        case kRaidMode:
            if (report.size() > 1)
                requestMode(report[1]);
            break;
        case kAlias: {
            // The alias is at most 32 bytes after the id and ends at the first zero; a report that
            // starts with a zero there clears it.
            const auto end =
                    report.begin() + static_cast<long>(std::min<size_t>(33, report.size()));
            setup.alias.assign(report.begin() + 1, std::find(report.begin() + 1, end, 0));
            break;
        }
        case kPower:
            // This SET can only switch to power mode 1; going back to 0 is done through wake() or
            // setPowerMode.
            if (report.size() > 2 && report[1] == 1 && report[2] == 1)
                setPowerMode(1);
            break;
        case kLedWrite:
            // 41 bytes are the id, the group number and the group's 39 bytes; a shorter report
            // changes nothing.
            if (report.size() >= 41 && report[1] >= 1 && report[1] <= 6)
                std::copy_n(report.begin() + 2, 39, setup.ledGroups[report[1]].begin());
            break;
        default:
            break;
        }
    }
};

SimTwoBayEnclosure::SimTwoBayEnclosure(SimTwoBaySetup setup, InputSink input,
                                       std::shared_ptr<SimDiskBus> disks, uint16_t vendorId,
                                       uint16_t productId, const Platform::SteadyClock *clock)
    : m_state(std::make_shared<State>())
{
    State &state = *m_state;
    state.setup = std::move(setup);
    state.input = std::move(input);
    state.vendorId = vendorId;
    state.productId = productId;
    // Has to be set before the first call of now(), which the lines below and act make.
    state.clock = clock ? clock : &Platform::SteadyClock::system();
    state.disks = std::make_unique<SimAttachedDisks>(disks, state.clock);
    state.plugged = state.now();
    state.awaitStart = state.plugged;
    // Attaches the first disks before the timer thread exists.
    state.act([&state] { state.syncDisks(); });
    // The thread shares m_state and does not hold this, so it can go on after the enclosure is
    // gone when the destructor detaches it.
    m_timer = std::thread([shared = m_state] {
        std::unique_lock<std::mutex> lock(shared->mutex);
        while (!shared->stop) {
            shared->tickLocked();
            if (!shared->outbox.empty()) {
                // flush released the mutex, so stop and the deadlines may have changed; the loop
                // starts over after locking again.
                shared->flush(lock);
                lock.lock();
                continue;
            }
            if (const auto deadline = shared->nextDeadline())
                shared->clock->waitUntil(shared->wake, lock, *deadline);
            else
                shared->wake.wait(lock);
        }
    });
    Platform::setThreadName(m_timer, "sim-2bay");
}

SimTwoBayEnclosure::~SimTwoBayEnclosure()
{
    {
        // The lock ends with this block because the timer thread needs the mutex to see stop, and
        // joining with it held would deadlock. Locking also works when this runs inside the input
        // sink, as flush has released the mutex by then.
        std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->stop = true;
        m_state->disks->detach();
    }
    m_state->wake.notify_all();
    // The last owner may be the timer thread itself, delivering an input report to a bus
    // that then goes away; the thread keeps the state alive until it ends.
    if (m_timer.get_id() == std::this_thread::get_id())
        m_timer.detach();
    else if (m_timer.joinable())
        m_timer.join();
}

int SimTwoBayEnclosure::getFeature(std::vector<uint8_t> &report)
{
    // An empty report has no id to answer; it counts as success and is not logged.
    if (report.empty())
        return 0;
    State &state = *m_state;
    state.act([&] {
        // Queues the inputAtOpen reports ahead of those the request itself may cause.
        state.firstContact();
        state.log(false, {report[0]});
        size_t echo = 0, payload = 0;
        bool status = false;
        state.answer(report, echo, payload, status);
        state.applyFaults(report, echo, payload, status);
    });
    return 0;
}

int SimTwoBayEnclosure::setFeature(const std::vector<uint8_t> &report)
{
    if (report.empty())
        return 0;
    State &state = *m_state;
    state.act([&] {
        state.firstContact();
        state.log(true, report);
        state.handleSet(report);
    });
    return 0;
}

bool SimTwoBayEnclosure::pressButton()
{
    State &state = *m_state;
    return state.act([&state] {
        // False also before the request has been acknowledged, and when the tick in act has just
        // pressed the button by itself.
        if (!state.awaiting || state.acknowledgeDue)
            return false;
        state.press();
        return true;
    });
}

bool SimTwoBayEnclosure::expireButtonWait()
{
    State &state = *m_state;
    return state.act([&state] {
        // Unlike pressButton this works during the acknowledge delay too; the wait ends with 4, as
        // after a real timeout.
        if (!state.awaiting)
            return false;
        state.endWait(4);
        return true;
    });
}

bool SimTwoBayEnclosure::finishRebuild()
{
    State &state = *m_state;
    return state.act([&state] {
        if (!state.rebuilding)
            return false;
        // With every count complete, the call below takes its finishing branch and sets the array
        // state to 0.
        for (auto &bay : state.setup.bays)
            bay.rebuilt = bay.sectors;
        state.advanceRebuild();
        return true;
    });
}

bool SimTwoBayEnclosure::pullDisk(unsigned bay)
{
    State &state = *m_state;
    return state.act([&state, bay] {
        if (bay >= state.setup.bays.size() || !state.setup.bays[bay].present)
            return false;
        state.setup.bays[bay].present = false;
        state.send(kDiskState, static_cast<uint8_t>(bay), kAbsent);
        // In RAID 0 this takes the array from the host, in RAID 1 the array stays while another
        // present disk is left.
        state.syncDisks();
        return true;
    });
}

bool SimTwoBayEnclosure::insertDisk(unsigned bay, SimTwoBayBay disk)
{
    State &state = *m_state;
    return state.act([&state, bay, &disk] {
        // An occupied bay is refused, so a swap has to pull the old disk first.
        if (bay >= state.setup.bays.size() || state.setup.bays[bay].present)
            return false;
        // disk is this method's own copy; whatever the caller put into present and rebuilt is
        // replaced. If a request waits for the button, press() decides about the rebuild later.
        disk.present = true;
        disk.rebuilt = 0;
        state.setup.bays[bay] = disk;
        state.send(kDiskState, static_cast<uint8_t>(bay), disk.state);
        state.syncDisks();
        // A disk joining a RAID 1 is rebuilt.
        if (state.setup.raidMode == 1 && !state.awaiting)
            state.startRebuildOrSettle();
        return true;
    });
}

bool SimTwoBayEnclosure::setDiskState(unsigned bay, uint8_t value)
{
    State &state = *m_state;
    return state.act([&state, bay, value] {
        if (bay >= state.setup.bays.size() || !state.setup.bays[bay].present)
            return false;
        if (state.setup.bays[bay].state != value) {
            state.setup.bays[bay].state = value;
            state.send(kDiskState, static_cast<uint8_t>(bay), value);
            // States 0 and 5 show the disk to the host; going to another one, such as 1, removes
            // it from the layout.
            state.syncDisks();
        }
        return true;
    });
}

bool SimTwoBayEnclosure::setFanState(unsigned fan, uint8_t value)
{
    State &state = *m_state;
    return state.act([&state, fan, value] {
        return state.setTableState(state.setup.fanStates, kFanState, fan, value);
    });
}

bool SimTwoBayEnclosure::setSensorState(unsigned sensor, uint8_t value)
{
    State &state = *m_state;
    return state.act([&state, sensor, value] {
        return state.setTableState(state.setup.sensorStates, kSensorState, sensor, value);
    });
}

void SimTwoBayEnclosure::setArrayState(uint8_t value)
{
    State &state = *m_state;
    state.act([&state, value] { state.setArrayState(value); });
}

void SimTwoBayEnclosure::setPowerMode(uint8_t mode)
{
    State &state = *m_state;
    state.act([&state, mode] { state.setPowerMode(mode); });
}

void SimTwoBayEnclosure::wake()
{
    setPowerMode(0);
}

void SimTwoBayEnclosure::setRaidMode(uint8_t mode)
{
    State &state = *m_state;
    state.act([&state, mode] {
        // Takes effect at once, without button, acknowledgement, reattach delay or rebuild. A mode
        // that is no array mode removes the disks, but kRestore can still go back to the last one.
        state.setup.raidMode = mode;
        if (isArrayMode(mode))
            state.setup.lastArrayMode = mode;
        state.syncDisks();
    });
}

void SimTwoBayEnclosure::restart()
{
    State &state = *m_state;
    state.act([&state] {
        // Opens the starting window again, and a request waiting for the button is dropped with
        // its timers.
        state.plugged = state.now();
        state.awaiting = false;
        state.acknowledgeDue.reset();
        state.contacted = false;
    });
}

bool SimTwoBayEnclosure::attachDisksNow()
{
    // A press already due (auto-press) restarts the bridge first.
    State &state = *m_state;
    return state.act([&state] { return state.disks->finishReattach(); });
}

void SimTwoBayEnclosure::setFaults(const SimTwoBayFaults &faults)
{
    State &state = *m_state;
    state.act([&state, &faults] {
        state.setup.faults = faults;
        // Lets the next GET or SET release the new inputAtOpen reports, even if the device was in
        // use before.
        state.contacted = false;
    });
}

uint8_t SimTwoBayEnclosure::raidMode() const
{
    State &state = *m_state;
    // Although const, this goes through act: a button press or timeout already due is carried out
    // first, and its input reports are delivered before the answer returns.
    return state.act([&state] { return state.reportedRaidMode(); });
}

uint8_t SimTwoBayEnclosure::arrayState() const
{
    State &state = *m_state;
    return state.act([&state] { return state.setup.arrayState; });
}

uint8_t SimTwoBayEnclosure::acknowledgeMode() const
{
    State &state = *m_state;
    return state.act([&state] { return state.setup.acknowledgeMode; });
}

uint8_t SimTwoBayEnclosure::powerMode() const
{
    State &state = *m_state;
    return state.act([&state] { return state.setup.powerMode; });
}

bool SimTwoBayEnclosure::awaitingButton() const
{
    State &state = *m_state;
    return state.act([&state] { return state.awaiting; });
}

bool SimTwoBayEnclosure::reattaching() const
{
    return m_state->disks->reattaching();
}

std::string SimTwoBayEnclosure::alias() const
{
    // The alias is changed by a SET and not by the timers, so the mutex without act is enough.
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->setup.alias;
}

std::array<uint8_t, 39> SimTwoBayEnclosure::ledGroup(uint8_t group) const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    // A group number out of range gives zeros.
    return group < m_state->setup.ledGroups.size() ? m_state->setup.ledGroups[group]
                                                   : std::array<uint8_t, 39>{};
}

std::vector<SimTwoBayBay> SimTwoBayEnclosure::bays() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->setup.bays;
}

std::vector<std::string> SimTwoBayEnclosure::diskPaths() const
{
    return m_state->disks->paths();
}

std::vector<SimTwoBayRequest> SimTwoBayEnclosure::requests() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return {m_state->requests.begin(), m_state->requests.end()};
}

std::vector<std::vector<uint8_t>> SimTwoBayEnclosure::inputs() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return {m_state->inputs.begin(), m_state->inputs.end()};
}

void SimTwoBayEnclosure::keepLogs(bool keep)
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->keepLogs = keep;
    // Switching the logs on again starts from empty lists.
    if (!keep) {
        m_state->requests.clear();
        m_state->inputs.clear();
    }
}

void SimTwoBayEnclosure::clearLogs()
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->requests.clear();
    m_state->inputs.clear();
}

std::vector<uint8_t> SimTwoBayEnclosure::reportDescriptor(bool inputReports)
{
    // Vendor page; 8-bit fields; one 63-byte feature report per id.
    std::vector<uint8_t> descriptor = {0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x75, 0x08};
    for (const uint8_t id : {kRaidMode, kStatus, kInfo, kDisk, kAlias, kPower, kBridgeSerial,
                             kLedRead, kLedWrite, kRecordFF})
        descriptor.insert(descriptor.end(), {0x85, id, 0x95, 0x3F, 0x09, 0x01, 0xB1, 0x02});
    // registerTwoBayEnclosures leaves this part out for Eskvin, whose preset sends no input
    // reports.
    if (inputReports)
        descriptor.insert(descriptor.end(), {0x85, kStatus, 0x95, 0x03, 0x09, 0x01, 0x81, 0x02});
    descriptor.push_back(0xC0);
    return descriptor;
}

// The factories keep the clock pointer, so it must outlive the devices they make; null selects the
// system clock.
void registerTwoBayEnclosures(const Platform::SteadyClock *clock)
{
    const auto factory =
            [clock](const SimHidDeviceSetup &device) -> std::shared_ptr<SimHidResponder> {
        const auto family = twoBayFamilyOf(device.vendorId, device.productId);
        SimTwoBaySetup setup;
        std::string error;
        // Reads the entry's text a second time, now to build the device; a scenario's entry has
        // passed the same reader in readDevice. An unreadable entry gives no responder.
        if (!family || !readTwoBaySetup(device.scenarioEntry, *family, setup, error))
            return nullptr;
        // Looked up when a device is made, not at registration, so the bus installed at that time
        // is used. A disk bus of another type gives a null pointer here.
        auto disks = std::dynamic_pointer_cast<SimDiskBus>(Platform::installedBackends().diskBus);
        return std::make_shared<SimTwoBayEnclosure>(std::move(setup), device.inputSink,
                                                    std::move(disks), device.vendorId,
                                                    device.productId, clock);
    };
    // Has to name the same pairs as twoBayFamilyOf: for a pair unknown there the factory returns
    // null.
    const std::pair<uint16_t, uint16_t> ids[] = {
            {HidLegend::kVendorId, TwoBay::kProductIdWendrel},
            {HidLegend::kVendorId, TwoBay::kProductIdTundroRaidPro},
            {HidLegend::kVendorId, TwoBay::kProductIdKorvel},
            {HidLegend::kVendorId, TwoBay::kProductIdTundroRaidShuttle},
            {TwoBay::kParentVendorId, TwoBay::kProductIdEskvin}};
    for (const auto &[vendorId, productId] : ids) {
        SimHidBus::registerResponderFactory(vendorId, productId, factory);
        SimHidBus::registerDefaultDescriptor(
                vendorId, productId,
                SimTwoBayEnclosure::reportDescriptor(productId != TwoBay::kProductIdEskvin));
    }
}

} // namespace Nolva::Sim
