/*
 * Plays the firmware of a disk enclosure that a host controls through HID feature reports, with
 * settings read from JSON. A set report passes a gate for tests, is joined with others into a
 * packet, runs as a request and leaves its answer in m_output as chunks, which get reports take
 * out one by one. m_mutex guards the enclosure's state, m_gateMutex the gate and m_diskMutex the
 * order of disk updates. Changes to the disks just raise flags under m_mutex; syncDisks() acts on
 * them once that mutex is free, so code raising a flag must see to that call.
 */
#include "SimHidLegendEnclosure.h"

#include "Backends.h"
#include "HidLegendConstants.h"
#include "NamedLock.h"
#include "SimAttachedDisks.h"
#include "SimCompanion.h"
#include "SimDiskBus.h"
#include "SimHidBus.h"
#include "SteadyClock.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <json/json.h>
#include <limits>
#include <memory>

namespace Nolva::Sim {

namespace {

// A chunk is a length byte, a flag byte and up to 62 bytes of a packet. The length counts itself
// and the flag, so a full chunk says 64.
constexpr size_t kChunkData = 62;
constexpr size_t kReportData = 64;
// Bounds what a host can make the device hold.
constexpr size_t kMaxGathered = 4096;
constexpr size_t kMaxEvents = 256;
// Answer code for requests that are unknown, too short or out of range.
constexpr uint8_t kFailed = 17;

// The modes a host can ask for that wait for the button. 176 is not among them: raidModeRequest()
// takes it as the way back to the last of these.
bool isArrayMode(uint8_t mode)
{
    return mode == 0 || mode == 1 || mode == 3;
}

// Fills from the last byte backwards: 1000 is 0x3E8 and gives six zero bytes, then 0x03, 0xE8.
std::vector<uint8_t> bigEndian(uint64_t value)
{
    std::vector<uint8_t> bytes(8);
    for (int i = 7; i >= 0; --i, value >>= 8)
        bytes[static_cast<size_t>(i)] = static_cast<uint8_t>(value & 0xFF);
    return bytes;
}

// Disk texts travel with the bytes of each pair swapped; a last odd byte stays.
std::vector<uint8_t> pairSwapped(const std::string &text)
{
    std::vector<uint8_t> bytes(text.begin(), text.end());
    // "ABCDE" becomes "BADCE". Comparing i + 1 rather than size() - 1 keeps an empty text from
    // wrapping the bound.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        std::swap(bytes[i], bytes[i + 1]);
    return bytes;
}

// The read helpers share one rule: a missing or null key returns true and leaves out as it was, so
// out must hold its default beforehand. A wrong type or range returns false with the key named in
// error.
bool readByte(const Json::Value &object, const char *key, uint8_t &out, std::string &error)
{
    const Json::Value &value = object[key];
    if (value.isNull())
        return true;
    if (!value.isUInt() || value.asUInt() > 255) {
        error = std::string("\"") + key + "\" is not a number from 0 to 255";
        return false;
    }
    out = static_cast<uint8_t>(value.asUInt());
    return true;
}

bool readUnsigned(const Json::Value &object, const char *key, uint64_t &out, std::string &error)
{
    const Json::Value &value = object[key];
    if (value.isNull())
        return true;
    if (!value.isUInt64()) {
        error = std::string("\"") + key + "\" is not a number";
        return false;
    }
    out = value.asUInt64();
    return true;
}

bool readString(const Json::Value &object, const char *key, std::string &out, std::string &error)
{
    const Json::Value &value = object[key];
    if (value.isNull())
        return true;
    if (!value.isString()) {
        error = std::string("\"") + key + "\" is not a text";
        return false;
    }
    out = value.asString();
    return true;
}

bool readBool(const Json::Value &object, const char *key, bool &out, std::string &error)
{
    const Json::Value &value = object[key];
    if (value.isNull())
        return true;
    if (!value.isBool()) {
        error = std::string("\"") + key + "\" is not a boolean";
        return false;
    }
    out = value.asBool();
    return true;
}

bool readBytes(const Json::Value &object, const char *key, std::vector<uint8_t> &out,
               std::string &error)
{
    const Json::Value &value = object[key];
    if (value.isNull())
        return true;
    // Collected apart and moved over at the end, so a bad element such as 300 in third place
    // leaves out untouched.
    std::vector<uint8_t> bytes;
    bool good = value.isArray() && value.size() <= 64;
    for (Json::ArrayIndex i = 0; good && i < value.size(); ++i) {
        good = value[i].isUInt() && value[i].asUInt() <= 255;
        if (good)
            bytes.push_back(static_cast<uint8_t>(value[i].asUInt()));
    }
    if (!good) {
        error = std::string("\"") + key + "\" is not an array of up to 64 bytes";
        return false;
    }
    out = std::move(bytes);
    return true;
}

bool readBay(const Json::Value &object, SimHidLegendBay &bay, std::string &error)
{
    if (!object.isObject()) {
        error = "a bay is not an object";
        return false;
    }
    // Stops at the first bad key, so error speaks of that one. Keys before it are already stored
    // in bay, which the caller discards.
    return readBool(object, "present", bay.present, error) &&
           readByte(object, "state", bay.state, error) &&
           readUnsigned(object, "sectors", bay.sectors, error) &&
           readString(object, "firmware", bay.firmware, error) &&
           readString(object, "serial", bay.serial, error) &&
           readString(object, "model", bay.model, error);
}

} // namespace

// Lays the values of a scenario entry over those already in setup. Work is done on a copy that is
// moved back at the very end, so a false return leaves setup as it was and error filled.
bool readHidLegendSetup(const std::string &json, SimHidLegendSetup &setup, std::string &error)
{
    if (json.empty())
        return true;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value entry;
    std::string parseError;
    if (!reader->parse(json.data(), json.data() + json.size(), &entry, &parseError)) {
        error = "the entry is not JSON: " + parseError;
        return false;
    }
    // Read from the entry itself, not from "enclosure", so it also counts for an entry without an
    // enclosure object.
    bool companion = setup.companion;
    if (entry.isObject() && !readBool(entry, "companion", companion, error))
        return false;
    // The conditional yields a copy, which the reference keeps alive to the end of the function.
    // An entry that is not an object is treated like one without "enclosure".
    const Json::Value &object = entry.isObject() ? entry["enclosure"] : Json::Value();
    if (object.isNull()) {
        setup.companion = companion;
        return true;
    }
    if (!object.isObject()) {
        error = "\"enclosure\" is not an object";
        return false;
    }
    SimHidLegendSetup read = setup;
    // 255 marks a count as not given, in which case the states already in the setup stay.
    uint8_t fans = 255, sensors = 255;
    uint64_t rebuildSteps = read.rebuildSteps, startingSeconds = read.startingSeconds;
    uint64_t autoPress = 0, reattachDelay = read.reattachDelayMs;
    // Asked separately because 0 is a meaningful value: it presses the button at the next report
    // after the request.
    const bool autoPressGiven = !object["autoPressMs"].isNull();
    if (!readByte(object, "deviceKind", read.deviceKind, error) ||
        !readByte(object, "fans", fans, error) || !readByte(object, "sensors", sensors, error) ||
        !readByte(object, "interfaceType", read.interfaceType, error) ||
        !readByte(object, "infoFlags", read.infoFlags, error) ||
        !readByte(object, "ports", read.ports, error) ||
        !readString(object, "firmware", read.firmware, error) ||
        !readBytes(object, "capabilities", read.capabilities, error) ||
        !readByte(object, "ledApi", read.ledApi, error) ||
        !readByte(object, "apiMinor", read.apiMinor, error) ||
        !readByte(object, "apiPatch", read.apiPatch, error) ||
        !readBool(object, "wrongSignature", read.wrongSignature, error) ||
        !readByte(object, "raidMode", read.raidMode, error) ||
        !readByte(object, "raidState", read.raidState, error) ||
        !readByte(object, "powerMode", read.powerMode, error) ||
        !readString(object, "unitSerial", read.unitSerial, error) ||
        !readString(object, "alias", read.alias, error) ||
        !readByte(object, "maxAliasLength", read.maxAliasLength, error) ||
        !readUnsigned(object, "rebuildSteps", rebuildSteps, error) ||
        !readUnsigned(object, "startingSeconds", startingSeconds, error) ||
        !readUnsigned(object, "autoPressMs", autoPress, error) ||
        !readUnsigned(object, "reattachDelayMs", reattachDelay, error))
        return false;
    // Checked while the values are still 64 bits wide, so that the casts below cannot cut a huge
    // number down to a plausible one. Times end at one day: 86400 seconds or 86400000
    // milliseconds.
    if (rebuildSteps > 1000000 || startingSeconds > 86400 || autoPress > 86400000 ||
        reattachDelay > 86400000) {
        error = "\"rebuildSteps\", \"startingSeconds\", \"autoPressMs\" or "
                "\"reattachDelayMs\" is out of range";
        return false;
    }
    read.reattachDelayMs = static_cast<unsigned>(reattachDelay);
    read.rebuildSteps = static_cast<unsigned>(rebuildSteps);
    read.startingSeconds = static_cast<unsigned>(startingSeconds);
    if (autoPressGiven)
        read.autoPressMs = static_cast<unsigned>(autoPress);
    if (fans != 255)
        read.fanStates.assign(fans, 0);
    if (sensors != 255)
        read.sensorStates.assign(sensors, 0);
    // Rebuilt whenever an enclosure object is given, so that the states match the port count.
    read.portStates.assign(read.ports, 1);
    const Json::Value &bays = object["bays"];
    if (!bays.isNull()) {
        if (!bays.isArray() || bays.size() > 255) {
            error = "\"bays\" is not an array of up to 255 bays";
            return false;
        }
        // A given list replaces the setup's bays as a whole; it is not merged bay by bay.
        read.bays.clear();
        for (const Json::Value &bay : bays) {
            SimHidLegendBay parsed;
            if (!readBay(bay, parsed, error))
                return false;
            read.bays.push_back(std::move(parsed));
        }
    }
    const Json::Value &faults = object["faults"];
    if (!faults.isNull()) {
        if (!faults.isObject()) {
            error = "\"faults\" is not an object";
            return false;
        }
        SimHidLegendFaults &f = read.faults;
        uint64_t busy = 0;
        // Read into plain bytes first, since 0 is a valid value for these faults and cannot mean
        // "not given". The null checks below decide whether a fault is set.
        uint8_t answerCode = 0, transportError = 0, lengthByte = 0;
        if (!readUnsigned(faults, "busy", busy, error) ||
            !readByte(faults, "busyCode", f.busyCode, error) ||
            !readByte(faults, "answerCode", answerCode, error) ||
            !readByte(faults, "transportError", transportError, error) ||
            !readByte(faults, "lengthByte", lengthByte, error) ||
            !readBool(faults, "endlessChunks", f.endlessChunks, error) ||
            !readBool(faults, "endlessEvents", f.endlessEvents, error))
            return false;
        if (busy > 4096) {
            error = "\"busy\" is out of range";
            return false;
        }
        f.busy = static_cast<unsigned>(busy);
        if (!faults["answerCode"].isNull())
            f.answerCode = answerCode;
        if (!faults["transportError"].isNull())
            f.transportError = transportError;
        if (!faults["lengthByte"].isNull())
            f.lengthByte = lengthByte;
    }
    // A mode outside the array modes leaves lastArrayMode as the setup had it, so mode request 176
    // still has a mode to return to.
    if (isArrayMode(read.raidMode))
        read.lastArrayMode = read.raidMode;
    read.companion = companion;
    setup = std::move(read);
    return true;
}

// Attaches the first disks before it returns. A null clock means the system's steady clock; a
// clock passed in must outlive the enclosure, which keeps just the pointer.
SimHidLegendEnclosure::SimHidLegendEnclosure(SimHidLegendSetup setup,
                                             const Platform::SteadyClock *clock,
                                             std::shared_ptr<SimDiskBus> disks, uint16_t vendorId,
                                             uint16_t productId)
    : m_setup(std::move(setup))
    , m_clock(clock ? clock : &Platform::SteadyClock::system())
    , m_vendorId(vendorId)
    , m_productId(productId)
    , m_disks(std::make_unique<SimAttachedDisks>(disks, m_clock))
{
    // Start of the startingSeconds period, during which the RAID state reads 15.
    m_plugged = now();
    m_waitStart = m_plugged;
    // The capabilities answer has a fixed 15 bytes: a shorter list is filled with zeros, a longer
    // one is cut.
    m_setup.capabilities.resize(15, 0);
    // An entry is a group's id followed by its members, so this is group 1 with the single member
    // 0.
    m_groups.push_back({1, 0});
    // Without the flag syncDisks() would return at once and no disk would appear.
    m_disksChanged = true;
    syncDisks();
}

SimHidLegendEnclosure::~SimHidLegendEnclosure() = default;

// Works out which disks the host should see for the present mode and bays. Needs m_mutex held.
// Mode 3 gives one disk for each present bay, another mode one disk for all of them, and no
// present bay gives none.
std::vector<SimDiskSetup> SimHidLegendEnclosure::wantedDisksLocked() const
{
    char ids[16];
    std::snprintf(ids, sizeof ids, "%04x-%04x", m_vendorId, m_productId);
    const std::string &unit = m_setup.unitSerial;
    const std::string base = std::string("/sim/disks/hidlegend-") + ids + "-" + unit + "/";
    const auto disk = [&](const std::string &name, const std::string &serial,
                          const std::string &model, const std::string &revision, uint64_t sectors) {
        return SimAttachedDisks::usbDisk(base + name, m_vendorId, m_productId, unit, serial, model,
                                         revision, sectors);
    };
    std::vector<SimDiskSetup> wanted;
    // Keeps its start value when no bay is present; the branch that uses it runs with at least
    // one.
    uint64_t smallest = std::numeric_limits<uint64_t>::max();
    unsigned present = 0;
    for (const SimHidLegendBay &bay : m_setup.bays) {
        if (bay.present) {
            smallest = std::min(smallest, bay.sectors);
            ++present;
        }
    }
    if (m_setup.raidMode == 3) {
        // Serials longer than the unit serial that begin with it.
        for (size_t i = 0; i < m_setup.bays.size(); ++i) {
            const SimHidLegendBay &bay = m_setup.bays[i];
            if (bay.present)
                wanted.push_back(disk("bay" + std::to_string(i), unit + "-" + std::to_string(i),
                                      bay.model, bay.firmware, bay.sectors));
        }
    } else if (present > 0) {
        // With present bays of 1000 and 800 sectors, mode 0 gives 2 * 800 = 1600 and mode 1 gives
        // 800. The mode is part of the disk's path, so a change from 0 to 1 replaces "raid0" by
        // "raid1".
        const uint64_t sectors = m_setup.raidMode == 0 ? smallest * present : smallest;
        wanted.push_back(disk("raid" + std::to_string(m_setup.raidMode), unit,
                              "HID-legend RAID " + std::to_string(m_setup.raidMode), "1.0",
                              sectors));
    }
    return wanted;
}

// Brings the attached disks in line with the enclosure, if something changed. Call it without
// m_mutex, which it takes itself after m_diskMutex; the opposite order could deadlock.
void SimHidLegendEnclosure::syncDisks()
{
    // Held until the disks are updated, so that two threads cannot apply their lists in the wrong
    // order and leave an old one in place.
    std::lock_guard<std::mutex> syncing(m_diskMutex);
    std::vector<SimDiskSetup> wanted;
    bool reattach = false;
    std::chrono::milliseconds delay{};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_disksChanged)
            return;
        // Cleared in the same locked section that builds the list: a change made later raises the
        // flag again and is picked up by the next call.
        m_disksChanged = false;
        wanted = wantedDisksLocked();
        reattach = m_reattachDisks;
        m_reattachDisks = false;
        delay = std::chrono::milliseconds(m_setup.reattachDelayMs);
    }
    // After a confirmed mode change the bridge starts again: the old disks leave at once.
    if (reattach)
        m_disks->reattach(wanted, delay);
    else
        m_disks->sync(wanted);
}

std::vector<std::string> SimHidLegendEnclosure::diskPaths() const
{
    return m_disks->paths();
}

bool SimHidLegendEnclosure::attachDisksNow()
{
    // A confirmation whose sync has not run yet starts its reattach first.
    syncDisks();
    return m_disks->finishReattach();
}

bool SimHidLegendEnclosure::reattaching() const
{
    // Held across both looks: a sync that has taken the confirmation but not yet started the
    // reattach would otherwise show neither.
    std::lock_guard<std::mutex> syncing(m_diskMutex);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_reattachDisks)
            return true;
    }
    return m_disks->reattaching();
}

// Writes m_companion without m_mutex, so it belongs before the enclosure is handed to other
// threads, as the factory does it.
void SimHidLegendEnclosure::attachCompanion(const std::string &devicePath)
{
    // One stand-in serves the pipe for every enclosure of the process, as one utility does.
    static std::mutex mutex;
    static std::weak_ptr<SimCompanion> shared;
    // Covers look-up and start together; otherwise two enclosures attached at once could each
    // start a companion.
    std::lock_guard<std::mutex> lock(mutex);
    std::shared_ptr<SimCompanion> companion = shared.lock();
    if (!companion) {
        companion = std::make_shared<SimCompanion>();
        // On failure nothing is remembered, so the next enclosure tries to start one again, and
        // this one gets neither companion nor named lock.
        if (companion->start() != 0)
            return;
        shared = companion;
    }
    // The enclosures own the companion and the static pointer is weak, so it can go away with the
    // last enclosure that holds it.
    m_companion = std::move(companion);
    // The device's mutex name: "Global\" and the path from its ninth character, as the host
    // derives it.
    const std::string name = "Global\\" + (devicePath.size() > 8 ? devicePath.substr(8, 243) : "");
    int error = 0;
    Platform::openOrCreateNamedLock(name, error);
}

std::chrono::steady_clock::time_point SimHidLegendEnclosure::now() const
{
    return m_clock->now();
}

std::vector<uint8_t> SimHidLegendEnclosure::reportDescriptor()
{
    // Vendor page, one 64-byte feature report, no report ids.
    return {0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x75, 0x08, 0x95, 0x40, 0xB1, 0x02, 0xC0};
}

// Reports success even with nothing to say: the host then sees zeros, thus a chunk length of 0. A
// report under 2 bytes has no room beside the id.
int SimHidLegendEnclosure::getFeature(std::vector<uint8_t> &report)
{
    std::fill(report.begin(), report.end(), 0);
    if (report.size() < 2)
        return 0;
    answerGet(report);
    syncDisks();
    return 0;
}

// Chooses what one get report carries: the signature answer first, then the endless faults, then
// queued output, and finally an event.
void SimHidLegendEnclosure::answerGet(std::vector<uint8_t> &report)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Reading can be what lets a due automatic press happen, which is why getFeature() syncs the
    // disks afterwards.
    tickLocked();
    std::vector<uint8_t> answer;
    if (m_signatureAnswer) {
        answer = std::move(*m_signatureAnswer);
        // Moving the bytes out leaves the optional set, so it must be reset or the next get would
        // answer with it again.
        m_signatureAnswer.reset();
    } else if (m_setup.faults.endlessEvents) {
        // One whole packet in a single chunk: length 5 is 2 plus the 3 packet bytes, flag 0, then
        // packet type 3 with the event {0, 0}.
        answer = {5, 0, 3, 0, 0};
    } else if (m_setup.faults.endlessChunks) {
        // A full chunk with flag 2 says that more follows, and since it comes back on every read
        // the packet does not end.
        answer.assign(kReportData, 0xAB);
        answer[0] = kReportData;
        answer[1] = 2;
    } else {
        // Events are pushed in behaviour 1 and only when no output waits, so an event cannot land
        // between the chunks of an answer.
        if (m_output.empty() && m_behaviour == 1 && !m_events.empty()) {
            std::vector<uint8_t> packet = {3};
            packet.insert(packet.end(), m_events.front().begin(), m_events.front().end());
            m_events.pop_front();
            queuePacket(packet);
        }
        if (!m_output.empty()) {
            answer = std::move(m_output.front());
            m_output.pop_front();
        }
    }
    // Byte 0 belongs to the report id and stays 0 here. A chunk that is too long for the report is
    // cut.
    std::copy_n(answer.begin(), std::min(answer.size(), report.size() - 1), report.begin() + 1);
}

// Success means that the report was taken in, not that the request worked; the request's result
// comes as an answer packet. EIO is returned when the gate was opened with take false, and then
// the enclosure does not see the report.
int SimHidLegendEnclosure::setFeature(const std::vector<uint8_t> &report)
{
    if (report.size() < 3)
        return 0;
    if (!passGate(report))
        return EIO;
    takeSet(report);
    syncDisks();
    return 0;
}

// Holds the first report that matches the closed gate until openGate(). It waits on m_gateMutex
// alone, so other threads can still use the enclosure meanwhile, and a second matching report
// passes while one is held.
bool SimHidLegendEnclosure::passGate(const std::vector<uint8_t> &report)
{
    std::unique_lock<std::mutex> lock(m_gateMutex);
    // [id, length, flag 0 or 1, 1, function, operation, ...]: the first chunk of a request.
    if (!m_gate || m_gate->heldSince || report.size() < 6 || report[2] > 1 || report[3] != 1 ||
        report[4] != m_gate->function || report[5] != m_gate->operation)
        return true;
    m_gate->heldSince = now();
    m_gateChanged.wait(lock, [this] { return m_gate->open; });
    // Copied before the reset, which destroys the gate. One gate serves for one report;
    // closeGate() must be called again for the next.
    const bool take = m_gate->take;
    m_gate.reset();
    ++m_gatePassed;
    return take;
}

// Sets the gate for the next request with this function and operation. A gate with nobody waiting
// is replaced by the new one.
void SimHidLegendEnclosure::closeGate(uint8_t function, uint8_t operation)
{
    std::lock_guard<std::mutex> lock(m_gateMutex);
    // A report waiting at the gate keeps it until it is opened.
    if (!m_gate || !m_gate->heldSince)
        m_gate = Gate{function, operation, std::nullopt, false, true};
}

void SimHidLegendEnclosure::openGate(bool take)
{
    {
        std::lock_guard<std::mutex> lock(m_gateMutex);
        if (!m_gate)
            return;
        // Nobody has arrived yet: the gate is removed, so a later matching report goes through and
        // take has no effect.
        if (!m_gate->heldSince) {
            m_gate.reset();
            return;
        }
        m_gate->open = true;
        m_gate->take = take;
    }
    m_gateChanged.notify_all();
}

std::optional<std::chrono::steady_clock::time_point> SimHidLegendEnclosure::heldAtGateSince() const
{
    std::lock_guard<std::mutex> lock(m_gateMutex);
    // Empty once the gate is open, even if the held thread has not woken up yet to remove it.
    return m_gate && !m_gate->open ? m_gate->heldSince : std::nullopt;
}

unsigned SimHidLegendEnclosure::passedGate() const
{
    std::lock_guard<std::mutex> lock(m_gateMutex);
    // Counts reports that were held and let go, refused ones included; reports that did not match
    // the gate are not counted.
    return m_gatePassed;
}

// Takes one set report apart and joins chunks into packets. Flag 0 is a whole packet, 1 the first
// chunk, 2 a middle one, 3 the last; flag 5 drops gathered input and waiting output.
void SimHidLegendEnclosure::takeSet(const std::vector<uint8_t> &report)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    tickLocked();
    // The version request is recognised by its fixed bytes before the chunk rules apply. Byte 0,
    // the report id, is not compared.
    const auto &pattern = HidLegend::kApiVersionRequest;
    if (report.size() >= pattern.size() &&
        std::equal(pattern.begin() + 1, pattern.end(), report.begin() + 1)) {
        std::vector<uint8_t> answer(HidLegend::kApiVersionSignature.begin(),
                                    HidLegend::kApiVersionSignature.end());
        // Flipping the bits of one byte is enough to make the signature differ from the expected
        // one.
        if (m_setup.wrongSignature)
            answer[0] ^= 0xFF;
        answer.push_back(m_setup.apiMinor);
        answer.push_back(m_setup.apiPatch);
        // Kept apart from m_output, so the next get returns it ahead of chunks that are already
        // waiting.
        m_signatureAnswer = std::move(answer);
        return;
    }
    const uint8_t length = report[1];
    const uint8_t flag = report[2];
    if (flag == 5) {
        m_gathered.clear();
        m_gathering = false;
        m_output.clear();
        return;
    }
    // The length covers itself and the flag, so under 2 is impossible, and with the id it must fit
    // the report: length 64 needs 65 bytes. A bad length also gives up the packet being gathered.
    if (length < 2 || length > kReportData || size_t(length) + 1 > report.size()) {
        m_gathered.clear();
        m_gathering = false;
        return;
    }
    // Leaves length - 2 bytes: length 5 takes report bytes 3, 4 and 5.
    const std::vector<uint8_t> data(report.begin() + 3, report.begin() + 1 + length);
    switch (flag) {
    case 0:
        m_gathered.clear();
        m_gathering = false;
        handlePacket(data);
        break;
    case 1:
        // A new first chunk replaces an unfinished packet.
        m_gathered = data;
        m_gathering = true;
        break;
    case 2:
    case 3:
        // A middle or last chunk without a first one is ignored.
        if (!m_gathering)
            break;
        m_gathered.insert(m_gathered.end(), data.begin(), data.end());
        // Checked before the last chunk completes the packet, so one over 4096 bytes is dropped
        // whole and its later chunks are ignored.
        if (m_gathered.size() > kMaxGathered) {
            m_gathered.clear();
            m_gathering = false;
        } else if (flag == 3) {
            std::vector<uint8_t> packet = std::move(m_gathered);
            m_gathered.clear();
            m_gathering = false;
            handlePacket(packet);
        }
        break;
    default:
        break;
    }
}

// Cuts a packet into chunks and puts them at the end of the output. A packet of 130 bytes gives 62
// bytes with flag 1, 62 with flag 2 and 6 with flag 3, their length bytes being 64, 64 and 8.
void SimHidLegendEnclosure::queuePacket(const std::vector<uint8_t> &packet)
{
    if (packet.size() <= kChunkData) {
        std::vector<uint8_t> chunk = {static_cast<uint8_t>(packet.size() + 2), 0};
        chunk.insert(chunk.end(), packet.begin(), packet.end());
        m_output.push_back(std::move(chunk));
        return;
    }
    for (size_t at = 0; at < packet.size(); at += kChunkData) {
        const size_t remaining = packet.size() - at;
        const size_t size = std::min(remaining, kChunkData);
        const uint8_t flag = at == 0 ? 1 : remaining <= kChunkData ? 3 : 2;
        std::vector<uint8_t> chunk = {static_cast<uint8_t>(size + 2), flag};
        chunk.insert(chunk.end(), packet.begin() + static_cast<long>(at),
                     packet.begin() + static_cast<long>(at + size));
        m_output.push_back(std::move(chunk));
    }
}

// Keeps an event if the host has subscribed to its type, the first byte; others are dropped, not
// stored for later. Needs m_mutex held.
void SimHidLegendEnclosure::queueEvent(std::vector<uint8_t> event)
{
    // The range check comes before the shift, as the mask has 16 bits. Event {4, 1} needs bit 4,
    // mask 0x0010.
    if (event.empty() || event[0] > 15 || !(m_subscribed & (1u << event[0])))
        return;
    // With 256 events waiting the oldest makes room, so a host that does not read loses the early
    // ones.
    if (m_events.size() >= kMaxEvents)
        m_events.pop_front();
    m_events.push_back(std::move(event));
}

// Runs one complete packet: {1, function, operation, payload...} is a request and {4, 0} a cancel.
// Operation 1 changes something without an answer, 2 reads, 3 changes and answers. Other packets
// are ignored silently.
void SimHidLegendEnclosure::handlePacket(const std::vector<uint8_t> &packet)
{
    if (m_keepLogs) {
        if (m_packets.size() >= 1024)
            m_packets.erase(m_packets.begin());
        m_packets.push_back(packet);
    }
    // A cancel throws away unread output and ends a wait for the button with acknowledge state 3.
    // It gets no answer itself; queued events stay.
    if (packet == std::vector<uint8_t>{4, 0}) {
        m_output.clear();
        if (m_awaiting)
            endButtonWait(3);
        return;
    }
    if (packet.size() < 3 || packet[0] != 1 || packet[2] < 1 || packet[2] > 3)
        return;
    const uint8_t function = packet[1];
    const uint8_t op = packet[2];
    const std::vector<uint8_t> payload(packet.begin() + 3, packet.end());
    const Answer answer = handleRequest(function, op, payload);
    if (op == 1)
        return;
    // Runs after the request, so events that the request itself raised are sent ahead of its
    // answer. It also holds for the very request that switches to behaviour 1.
    if (op == 3 && m_behaviour == 1) {
        while (!m_events.empty()) {
            std::vector<uint8_t> event = {3};
            event.insert(event.end(), m_events.front().begin(), m_events.front().end());
            m_events.pop_front();
            queuePacket(event);
        }
    }
    std::vector<uint8_t> out = {2, answer.code};
    out.insert(out.end(), answer.data.begin(), answer.data.end());
    queueAnswer(out);
}

// Queues an answer with the set faults applied. The faults are not used up: with busy 2, each
// answer is preceded by two busy packets until the faults are changed.
void SimHidLegendEnclosure::queueAnswer(const std::vector<uint8_t> &packet)
{
    const SimHidLegendFaults &faults = m_setup.faults;
    // The limit on m_output keeps a host that writes without reading from growing the queue with
    // busy packets.
    for (unsigned i = 0; i < faults.busy && m_output.size() < 4096; ++i)
        queuePacket({2, faults.busyCode});
    // Marks where the real answer starts, so that lengthByte spoils its chunks but not the busy
    // packets before it.
    const size_t first = m_output.size();
    queuePacket(faults.answerCode ? std::vector<uint8_t>{2, *faults.answerCode} : packet);
    // Replaces the last chunk by one of length 3 with flag 4 and the error byte. In an answer of
    // several chunks the earlier ones still arrive intact.
    if (faults.transportError)
        m_output.back() = {3, 4, *faults.transportError};
    if (faults.lengthByte)
        for (size_t i = first; i < m_output.size(); ++i)
            m_output[i][0] = *faults.lengthByte;
}

// Maps a function number to its handler and returns code and data; queueing is left to
// handlePacket(). Operations 1 and 3 are treated alike here.
SimHidLegendEnclosure::Answer
SimHidLegendEnclosure::handleRequest(uint8_t function, uint8_t op,
                                     const std::vector<uint8_t> &payload)
{
    const bool get = op == 2;
    switch (function) {
    case 1:
        if (!get || payload.empty())
            return {kFailed, {}};
        switch (payload[0]) {
        case 1:
            return deviceInfo();
        case 2:
            return {0, std::vector<uint8_t>(m_setup.firmware.begin(), m_setup.firmware.end())};
        case 3:
            return {0, m_setup.capabilities};
        case 5:
            return ledVersion();
        default:
            return {kFailed, {}};
        }
    case 2:
        return get ? deviceState(payload) : Answer{kFailed, {}};
    case 3:
        return raidModeRequest(op, payload);
    case 4:
        return get ? diskInfo(payload) : Answer{kFailed, {}};
    case 6:
        return deviceName(op, payload);
    case 7:
        if (!get)
            return {kFailed, {}};
        return {0, std::vector<uint8_t>(m_setup.unitSerial.begin(), m_setup.unitSerial.end())};
    case 8:
        return events(op, payload);
    case 9:
        return leds(op, payload);
    case 10:
        if (get || payload.empty() || payload[0] != 0)
            return {kFailed, {}};
        // The request switches over instead of naming a mode: 1 becomes 0, anything else becomes
        // 1.
        m_setup.powerMode = m_setup.powerMode == 1 ? 0 : 1;
        queueEvent({5, m_setup.powerMode});
        return {};
    default:
        return {kFailed, {}};
    }
}

// The counts are taken from the lists themselves, so they agree with the indexes that
// deviceState() accepts. Each is cut to one byte.
SimHidLegendEnclosure::Answer SimHidLegendEnclosure::deviceInfo() const
{
    return {0,
            {m_setup.deviceKind, 0, static_cast<uint8_t>(m_setup.bays.size()),
             static_cast<uint8_t>(m_setup.fanStates.size()),
             static_cast<uint8_t>(m_setup.sensorStates.size()), 0, m_setup.interfaceType,
             m_setup.infoFlags, 0, m_setup.ports}};
}

SimHidLegendEnclosure::Answer SimHidLegendEnclosure::ledVersion() const
{
    switch (m_setup.ledApi) {
    case 0:
        return {};
    case 1:
        // Version 1.0.5: group 1 a system LED, group 2 a user LED.
        return {0, {1, 0, 5, 2, 0x15, 0x35}};
    default:
        return {0, {m_setup.ledApi, 0, 0}};
    }
}

uint8_t SimHidLegendEnclosure::reportedRaidState() const
{
    // setStarting(true) keeps the state at 15 for as long as it is set, while setStarting(false)
    // does not shorten the startingSeconds period.
    const bool starting =
            m_starting || now() < m_plugged + std::chrono::seconds(m_setup.startingSeconds);
    // A wait for the button hides the stored state too, which shows again as soon as the wait
    // ends.
    return starting || m_awaiting ? 15 : m_setup.raidState;
}

// Payload is {1, kind, index}. Kinds 0, 4 and 5 concern the whole enclosure and need no index, so
// they are answered before the length check for it.
SimHidLegendEnclosure::Answer
SimHidLegendEnclosure::deviceState(const std::vector<uint8_t> &payload) const
{
    if (payload.size() < 2 || payload[0] != 1)
        return {kFailed, {}};
    const uint8_t kind = payload[1];
    if (kind == 5)
        return {0, {m_setup.powerMode}};
    if (kind == 0 || kind == 4)
        return {0, {kind == 0 ? reportedRaidState() : m_acknowledge}};
    if (payload.size() < 3)
        return {kFailed, {}};
    const size_t index = payload[2];
    switch (kind) {
    case 1:
        if (index >= m_setup.bays.size())
            return {kFailed, {}};
        // An empty bay reports the absent state whatever its stored state says, since pullDisk()
        // leaves the old value there.
        return {0,
                {m_setup.bays[index].present ? m_setup.bays[index].state
                                             : SimHidLegendBay::kAbsentDiskState}};
    case 2:
        if (index >= m_setup.sensorStates.size())
            return {kFailed, {}};
        return {0, {m_setup.sensorStates[index]}};
    case 3:
        if (index >= m_setup.fanStates.size())
            return {kFailed, {}};
        return {0, {m_setup.fanStates[index]}};
    case 6:
        if (index >= m_setup.portStates.size())
            return {kFailed, {}};
        return {0, {m_setup.portStates[index]}};
    default:
        return {kFailed, {}};
    }
}

// Reads the mode, or starts a change. An array mode is just noted as pending; pressLocked() makes
// it real. Asking again while waiting replaces the pending mode and restarts the wait.
SimHidLegendEnclosure::Answer
SimHidLegendEnclosure::raidModeRequest(uint8_t op, const std::vector<uint8_t> &payload)
{
    if (op == 2)
        return {0, {m_setup.raidMode}};
    if (payload.empty())
        return {kFailed, {}};
    const uint8_t mode = payload[0];
    if (isArrayMode(mode)) {
        m_pendingMode = mode;
        m_awaiting = true;
        m_acknowledge = 1;
        m_waitStart = now();
        queueEvent({4, 1});
        return {};
    }
    if (mode == 176) {
        // Going back to the last array mode needs no button and sends no event. The old flag is
        // kept in the expression, so a change that is still to be synced is not lost.
        m_disksChanged = m_disksChanged || m_setup.raidMode != m_setup.lastArrayMode;
        m_setup.raidMode = m_setup.lastArrayMode;
        return {};
    }
    return {kFailed, {}};
}

// Payload is {item, bay}. A bay that does not exist fails, while an empty one gives an answer
// without data.
SimHidLegendEnclosure::Answer SimHidLegendEnclosure::diskInfo(const std::vector<uint8_t> &payload)
{
    if (payload.size() < 2 || payload[1] >= m_setup.bays.size())
        return {kFailed, {}};
    SimHidLegendBay &bay = m_setup.bays[payload[1]];
    if (!bay.present)
        return {};
    switch (payload[0]) {
    case 0:
        return {0, bigEndian(bay.sectors)};
    case 1:
        return {0, pairSwapped(bay.firmware)};
    case 2:
        return {0, pairSwapped(bay.serial)};
    case 3:
        return {0, pairSwapped(bay.model)};
    case 4: {
        // Built before the rebuild moves on, so the host sees the count as it stood: the first
        // read after the change of mode gives 0.
        const Answer answer{0, bigEndian(bay.rebuilt)};
        if (m_rebuilding)
            advanceRebuildLocked();
        return answer;
    }
    default:
        return {kFailed, {}};
    }
}

// Reads the length limit with {0} and the alias with {1}; {1, text...} writes the alias.
SimHidLegendEnclosure::Answer SimHidLegendEnclosure::deviceName(uint8_t op,
                                                                const std::vector<uint8_t> &payload)
{
    if (payload.empty())
        return {kFailed, {}};
    if (op == 2) {
        if (payload[0] == 0)
            return {0, {m_setup.maxAliasLength}};
        if (payload[0] == 1)
            return {0, std::vector<uint8_t>(m_setup.alias.begin(), m_setup.alias.end())};
        return {kFailed, {}};
    }
    // The first byte is not part of the alias, hence the minus 1. A payload of just {1} is valid
    // and clears the alias.
    if (payload[0] != 1 || payload.size() - 1 > m_setup.maxAliasLength)
        return {kFailed, {}};
    m_setup.alias.assign(payload.begin() + 1, payload.end());
    return {};
}

// Lets the host choose event types, switch between fetching and being sent events, and fetch them.
// {1, type, on} changes one subscription, {2, 0 or 1} sets the behaviour, and a read of {3} takes
// the oldest event.
SimHidLegendEnclosure::Answer SimHidLegendEnclosure::events(uint8_t op,
                                                            const std::vector<uint8_t> &payload)
{
    if (payload.empty())
        return {kFailed, {}};
    if (op == 2) {
        // Low byte first: a subscription to type 4 alone reads as 0x10, 0x00.
        if (payload[0] == 1)
            return {0,
                    {static_cast<uint8_t>(m_subscribed & 0xFF),
                     static_cast<uint8_t>(m_subscribed >> 8)}};
        if (payload[0] == 3) {
            if (m_events.empty())
                return {};
            Answer answer{0, std::move(m_events.front())};
            m_events.pop_front();
            return answer;
        }
        return {kFailed, {}};
    }
    if (payload[0] == 1 && payload.size() >= 3 && payload[1] <= 15) {
        const uint16_t bit = static_cast<uint16_t>(1u << payload[1]);
        m_subscribed = payload[2] ? (m_subscribed | bit) : (m_subscribed & ~bit);
        return {};
    }
    if (payload[0] == 2 && payload.size() >= 2 && payload[1] <= 1) {
        m_behaviour = payload[1];
        return {};
    }
    return {kFailed, {}};
}

// Serves two request layouts, chosen by ledApi. In the first the payload starts with the group; in
// the second it starts with a sub-request and the group follows. Other values of ledApi fail.
SimHidLegendEnclosure::Answer SimHidLegendEnclosure::leds(uint8_t op,
                                                          const std::vector<uint8_t> &payload)
{
    if (payload.empty())
        return {kFailed, {}};
    const bool get = op == 2;
    if (m_setup.ledApi == 1) {
        // Groups 1 (system LED, mono) and 2 (user LED, RGB) of the version answer.
        const uint8_t group = payload[0];
        if (group != 1 && group != 2)
            return {kFailed, {}};
        std::vector<uint8_t> &stored = group == 1 ? m_monoConfig[group] : m_rgbConfig[group];
        if (!get) {
            if (group != 1 || payload.size() < 3)
                return {kFailed, {}};
            stored = {payload[1], payload[2], 0};
            return {};
        }
        std::vector<uint8_t> answer = stored;
        // Answers have a fixed size, 3 bytes for group 1 and 40 for group 2, with zeros where
        // nothing is stored.
        answer.resize(group == 1 ? 3 : 40, 0);
        return {0, answer};
    }
    if (m_setup.ledApi != 2)
        return {kFailed, {}};
    const uint8_t sub = payload[0];
    const uint8_t group = payload.size() >= 2 ? payload[1] : 0;
    if (get) {
        switch (sub) {
        case 0:
            return {0, {1, 0x10, 0}};
        case 1:
            return {0, {1, 0x30, 1, 0, 0, 0, 0, 0, 0, 0, 0}};
        case 4: {
            // The number of groups, then for each its id, member count and members. At the start,
            // with group 1 holding member 0, the answer is 1, 1, 1, 0.
            std::vector<uint8_t> answer = {static_cast<uint8_t>(m_groups.size())};
            for (const auto &entry : m_groups) {
                answer.push_back(entry[0]);
                answer.push_back(static_cast<uint8_t>(entry.size() - 1));
                answer.insert(answer.end(), entry.begin() + 1, entry.end());
            }
            return {0, answer};
        }
        case 5:
            if (payload.size() < 2)
                return {kFailed, {}};
            return {0,
                    m_monoConfig[group].empty() ? std::vector<uint8_t>{0, 0} : m_monoConfig[group]};
        case 6: {
            if (payload.size() < 2)
                return {kFailed, {}};
            const std::vector<uint8_t> &stored = m_rgbConfig[group];
            return {0, stored.empty() ? std::vector<uint8_t>{1, 0, 0, 0, 0, 0, 0} : stored};
        }
        case 7:
            if (payload.size() < 2)
                return {kFailed, {}};
            return {0, {m_brightness[group][0], m_brightness[group][1]}};
        default:
            return {kFailed, {}};
        }
    }
    switch (sub) {
    case 2: {
        // The count in payload[1] must be covered by the bytes after it. The limit on groups also
        // keeps the ids, which rise by one, far from the end of a byte.
        if (payload.size() < 2 || payload.size() < size_t(2) + payload[1] || m_groups.size() > 64)
            return {kFailed, {}};
        // One above the highest id in use: with group 1 alone, payload {2, 2, 5, 6} stores {2, 5,
        // 6} and answers id 2.
        uint8_t id = 1;
        for (const auto &entry : m_groups)
            id = std::max<uint8_t>(id, static_cast<uint8_t>(entry[0] + 1));
        std::vector<uint8_t> entry = {id};
        entry.insert(entry.end(), payload.begin() + 2, payload.begin() + 2 + payload[1]);
        m_groups.push_back(std::move(entry));
        return {0, {id}};
    }
    case 3:
        if (payload.size() < 2)
            return {kFailed, {}};
        m_outputMode = payload[1];
        return {};
    case 5:
        if (payload.size() < 4)
            return {kFailed, {}};
        m_monoConfig[group] = {payload[2], payload[3]};
        return {};
    case 6:
        if (payload.size() < 4)
            return {kFailed, {}};
        m_rgbConfig[group].assign(payload.begin() + 2, payload.end());
        return {};
    case 7:
        if (payload.size() < 4)
            return {kFailed, {}};
        m_brightness[group] = {payload[2], payload[3]};
        return {};
    default:
        return {kFailed, {}};
    }
}

// No timer runs for the automatic press: it happens at the first feature report after the time is
// up. Until then the enclosure goes on waiting, however late it is.
void SimHidLegendEnclosure::tickLocked()
{
    if (m_awaiting && m_setup.autoPressMs &&
        now() - m_waitStart >= std::chrono::milliseconds(*m_setup.autoPressMs))
        pressLocked();
}

// Carries out the pending mode change. Needs m_mutex held, and the caller has to run syncDisks()
// after releasing it, or the host keeps the old disks.
void SimHidLegendEnclosure::pressLocked()
{
    if (!m_awaiting)
        return;
    m_awaiting = false;
    m_acknowledge = 2;
    queueEvent({4, 2});
    m_disksChanged = true;
    // Makes the next sync detach the old disks first and bring the new ones after reattachDelayMs,
    // instead of a plain update.
    m_reattachDisks = true;
    m_setup.raidMode = m_pendingMode;
    m_setup.lastArrayMode = m_pendingMode;
    unsigned present = 0;
    for (const auto &bay : m_setup.bays)
        present += bay.present ? 1 : 0;
    // A rebuild needs mode 1 and at least two disks. The check of rebuildSteps also protects the
    // division in advanceRebuildLocked().
    if (m_pendingMode == 1 && present >= 2 && m_setup.rebuildSteps > 0) {
        for (auto &bay : m_setup.bays)
            bay.rebuilt = 0;
        m_rebuilding = true;
        m_setup.raidState = 1;
        queueEvent({0, 1});
    } else {
        m_setup.raidState = 0;
        queueEvent({0, 0});
    }
    // States 2 and 0 are set under one lock, so a host reading the state goes from 1 to 0; the 2
    // shows in the event {4, 2} alone.
    m_acknowledge = 0;
    queueEvent({4, 0});
}

void SimHidLegendEnclosure::advanceRebuildLocked()
{
    // Each read of a rebuilt count moves the rebuild on; the read that shows every count
    // complete ends it.
    bool done = true;
    // Empty bays are left out, as their count would otherwise keep the rebuild from ending.
    for (const auto &bay : m_setup.bays)
        done = done && (!bay.present || bay.rebuilt >= bay.sectors);
    if (done) {
        m_rebuilding = false;
        m_setup.raidState = 0;
        queueEvent({0, 0});
        return;
    }
    for (auto &bay : m_setup.bays) {
        // 1000 sectors in 4 steps move by 250, so reads give 0, 250, 500, 750, 1000. The minimum
        // of 1 lets a disk with fewer sectors than steps still progress.
        const uint64_t step = std::max<uint64_t>(1, bay.sectors / m_setup.rebuildSteps);
        // A hold at step 2 of 4 stops a disk of 1000 sectors at 500, and the rebuild stays
        // unfinished. A hold at or beyond rebuildSteps has no effect.
        const uint64_t end = m_rebuildHold && *m_rebuildHold < m_setup.rebuildSteps
                                     ? std::min(bay.sectors, step * *m_rebuildHold)
                                     : bay.sectors;
        // The last step is cut to the end: 10 sectors in 3 steps go 3, 6, 9, 10. A count already
        // beyond a new hold is not moved back.
        if (bay.rebuilt < end)
            bay.rebuilt = end - bay.rebuilt > step ? bay.rebuilt + step : end;
    }
}

// Ends the wait without changing the mode. The pending mode stays stored but does nothing, since
// pressLocked() acts only while waiting. Needs m_mutex held.
void SimHidLegendEnclosure::endButtonWait(uint8_t acknowledge)
{
    m_awaiting = false;
    m_acknowledge = acknowledge;
    queueEvent({4, acknowledge});
}

bool SimHidLegendEnclosure::pressButton()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_awaiting)
            return false;
        // Acts at once, whatever autoPressMs says. The inner block frees m_mutex before
        // syncDisks(), which locks it again.
        pressLocked();
    }
    syncDisks();
    return true;
}

bool SimHidLegendEnclosure::expireButtonWait()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_awaiting)
        return false;
    // State 4 tells a wait that ran out from one the host cancelled, which gives 3. No disks
    // change, so no sync is needed.
    endButtonWait(4);
    return true;
}

bool SimHidLegendEnclosure::pullDisk(unsigned bay)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (bay >= m_setup.bays.size() || !m_setup.bays[bay].present)
            return false;
        // The bay keeps its other values, but they are not shown while it is empty. In an array
        // mode the combined disk is worked out again from the bays left.
        m_setup.bays[bay].present = false;
        m_disksChanged = true;
        queueEvent({1, SimHidLegendBay::kAbsentDiskState, static_cast<uint8_t>(bay)});
    }
    syncDisks();
    return true;
}

// Fills an empty bay and returns false for an occupied or unknown one. The bay takes over
// everything in disk, its rebuilt count included, and present is set whatever the caller passed.
bool SimHidLegendEnclosure::insertDisk(unsigned bay, SimHidLegendBay disk)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (bay >= m_setup.bays.size() || m_setup.bays[bay].present)
            return false;
        disk.present = true;
        m_setup.bays[bay] = std::move(disk);
        m_disksChanged = true;
        // The state is read from the bay because disk has been moved from. Events put the state
        // before the index, here {1, state, bay}.
        queueEvent({1, m_setup.bays[bay].state, static_cast<uint8_t>(bay)});
    }
    syncDisks();
    return true;
}

bool SimHidLegendEnclosure::setFanState(unsigned fan, uint8_t state)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (fan >= m_setup.fanStates.size())
        return false;
    m_setup.fanStates[fan] = state;
    queueEvent({3, state, static_cast<uint8_t>(fan)});
    return true;
}

bool SimHidLegendEnclosure::setSensorState(unsigned sensor, uint8_t state)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (sensor >= m_setup.sensorStates.size())
        return false;
    m_setup.sensorStates[sensor] = state;
    queueEvent({2, state, static_cast<uint8_t>(sensor)});
    return true;
}

void SimHidLegendEnclosure::setPowerMode(uint8_t mode)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_setup.powerMode = mode;
    queueEvent({5, mode});
}

void SimHidLegendEnclosure::setStarting(bool starting)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_starting = starting;
}

// Takes effect at the next read of a rebuilt count, which is what moves a rebuild. Step 0 keeps a
// fresh rebuild at its start.
void SimHidLegendEnclosure::holdRebuildAt(unsigned step)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_rebuildHold = step;
}

void SimHidLegendEnclosure::releaseRebuild()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_rebuildHold.reset();
}

void SimHidLegendEnclosure::setFaults(const SimHidLegendFaults &faults)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Replaces the whole set, so a default value ends the faults. Chunks already queued keep the
    // faults they were made with.
    m_setup.faults = faults;
}

void SimHidLegendEnclosure::emitEvent(const std::vector<uint8_t> &event)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Goes through the same filter as the enclosure's own events: without a subscription to its
    // type the event is dropped.
    queueEvent(event);
}

uint8_t SimHidLegendEnclosure::raidMode() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_setup.raidMode;
}

uint8_t SimHidLegendEnclosure::raidState() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Gives what the host would read, so 15 while starting or waiting, not the stored state.
    return reportedRaidState();
}

uint8_t SimHidLegendEnclosure::acknowledgeState() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_acknowledge;
}

uint8_t SimHidLegendEnclosure::eventBehaviour() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_behaviour;
}

bool SimHidLegendEnclosure::awaitingButton() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_awaiting;
}

std::string SimHidLegendEnclosure::alias() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_setup.alias;
}

void SimHidLegendEnclosure::keepLogs(bool keep)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_keepLogs = keep;
    // Turning the log off also empties it. A new responder gets this call from the bus handle when
    // the bus's own log is off.
    if (!keep)
        m_packets.clear();
}

std::vector<std::vector<uint8_t>> SimHidLegendEnclosure::packets() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_packets;
}

std::vector<std::vector<uint8_t>> SimHidLegendEnclosure::pendingEvents() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Events still waiting in the queue; those already fetched or turned into output packets are
    // no longer here.
    return {m_events.begin(), m_events.end()};
}

// Makes the bus create an enclosure for devices with the listed ids that have no responder of
// their own. The factory keeps the clock pointer, so the clock must live as long as the
// registration may be used.
void registerHidLegendEnclosures(const Platform::SteadyClock *clock)
{
    const auto factory =
            [clock](const SimHidDeviceSetup &device) -> std::shared_ptr<SimHidResponder> {
        SimHidLegendSetup setup;
        std::string error;
        // An entry that cannot be read yields no enclosure, and the error text is dropped here.
        if (!readHidLegendSetup(device.scenarioEntry, setup, error))
            return nullptr;
        // Null when the installed disk bus is not the simulated one; the enclosure is then built
        // with that null pointer.
        auto disks = std::dynamic_pointer_cast<SimDiskBus>(Platform::installedBackends().diskBus);
        // Read before setup is moved into the enclosure, after which its values can no longer be
        // relied on.
        const bool companion = setup.companion;
        auto enclosure = std::make_shared<SimHidLegendEnclosure>(
                std::move(setup), clock, std::move(disks), device.vendorId, device.productId);
        if (companion)
            enclosure->attachCompanion(device.path);
        return enclosure;
    };
    for (const uint16_t productId :
         {HidLegend::kProductIdZADUrivuzi2, HidLegend::kProductIdDunmarrowDCv2PID0x1101}) {
        SimHidBus::registerResponderFactory(HidLegend::kVendorId, productId, factory);
        SimHidBus::registerDefaultDescriptor(HidLegend::kVendorId, productId,
                                             SimHidLegendEnclosure::reportDescriptor());
    }
}

} // namespace Nolva::Sim
