/*
 * Turns the JSON text of a scenario, or of a single adapter, into the simulator's state and
 * refuses the whole text at the first mistake. Data runs from the JSON parser through one function
 * per kind of object, each of which checks the keys, fills a fresh struct and adds it to the
 * adapter being built. All of them share one Reader, which holds the load time and the first
 * error, so a function may read on after a failure but must test failed() before it stores or
 * cross-checks anything. Results are built in local objects and moved to the caller at the end, so
 * a refused text leaves the caller's adapters as they were.
 */
#include "ScenarioReader.h"

#include "RecordBuilder.h"
#include "SimMutations.h"
#include "zr_api.h"

#include <json/json.h>

#include <algorithm>
#include <ctime>
#include <exception>
#include <initializer_list>
#include <limits>
#include <memory>
#include <set>
#include <sstream>

namespace Nolva::Sim {

namespace {

using namespace ZrApi;

// Collects the first error with the path of the value that caused it.
class Reader
{
public:
    // The load time is handed in rather than read from the clock, so the same text with the same
    // load time gives events with the same time stamps.
    explicit Reader(std::time_t loadTime)
        : m_loadTime(loadTime)
    {}

    // The moment the scenario is loaded, in seconds since the epoch.
    std::time_t loadTime() const { return m_loadTime; }
    // The error text doubles as the failure flag. That works because fail() puts ": " between path
    // and message, so a recorded error is never empty.
    bool failed() const { return !m_error.empty(); }
    const std::string &error() const { return m_error; }

    // Later errors are dropped: they are often consequences of the first, such as a default left
    // standing where a value was refused. Callers may therefore report freely without hiding the
    // cause.
    void fail(const std::string &path, const std::string &message)
    {
        if (m_error.empty())
            m_error = path + ": " + message;
    }

    // Must come before any look at the members, because jsoncpp throws when members are asked of a
    // value that is neither an object nor null. Refusing unknown keys turns a misspelt optional
    // key into an error; otherwise its default would silently stay.
    bool object(const Json::Value &value, const std::string &path,
                std::initializer_list<const char *> keys)
    {
        if (!value.isObject()) {
            fail(path, "expected an object");
            return false;
        }
        for (const std::string &name : value.getMemberNames()) {
            if (std::none_of(keys.begin(), keys.end(),
                             [&name](const char *key) { return name == key; })) {
                fail(path, "unknown key \"" + name + "\"");
                return false;
            }
        }
        return true;
    }

    // The range comes from the type of the destination: for a uint8_t, 255 is taken while 256, -1
    // and "5" are refused. The comparison is made in 64 bits before the cast, so a value is never
    // cut to fit. On failure *out keeps its old value.
    template <typename T>
    bool number(const Json::Value &value, const std::string &path, T *out)
    {
        if (!value.isUInt64() || value.asUInt64() > std::numeric_limits<T>::max()) {
            fail(path, "expected an unsigned integer up to " +
                               std::to_string(uint64_t(std::numeric_limits<T>::max())));
            return false;
        }
        *out = static_cast<T>(value.asUInt64());
        return true;
    }

    // An optional member: untouched when absent.
    template <typename T>
    void optional(const Json::Value &object, const std::string &path, const char *key, T *out)
    {
        // Absence is no error here, so a caller that needs the member has to test isMember itself.
        // The value already in *out is the default, which is why callers set derived defaults just
        // before this call.
        if (object.isMember(key))
            number(object[key], path + "." + key, out);
    }

    // An optional true/false member: untouched when absent.
    void flag(const Json::Value &object, const std::string &path, const char *key, bool *out)
    {
        if (!object.isMember(key))
            return;
        if (!object[key].isBool()) {
            fail(path + "." + key, "expected true or false");
            return;
        }
        *out = object[key].asBool();
    }

    void text(const Json::Value &object, const std::string &path, const char *key,
              std::size_t maxLength, std::string *out)
    {
        if (!object.isMember(key))
            return;
        const Json::Value &value = object[key];
        if (!value.isString()) {
            fail(path + "." + key, "expected a text");
            return;
        }
        // The limit counts bytes, not characters, so a letter of two bytes in UTF-8 counts twice.
        // A zero byte inside is refused because the text is later handed on as a C string, which
        // would end there.
        std::string s = value.asString();
        if (s.size() > maxLength || s.find('\0') != std::string::npos) {
            fail(path + "." + key,
                 "expected a text of at most " + std::to_string(maxLength) + " bytes");
            return;
        }
        *out = std::move(s);
    }

    // A list that is present replaces the default items, even when it is empty. The loop stops at
    // the first bad item and leaves the items before it in *out, so the result counts only while
    // failed() is false.
    template <typename T>
    void list(const Json::Value &object, const std::string &path, const char *key,
              std::size_t maxItems, std::vector<T> *out)
    {
        if (!object.isMember(key))
            return;
        const Json::Value &value = object[key];
        const std::string where = path + "." + key;
        if (!value.isArray() || value.size() > maxItems) {
            fail(where, "expected a list of at most " + std::to_string(maxItems) + " items");
            return;
        }
        out->clear();
        for (Json::ArrayIndex i = 0; i < value.size() && !failed(); ++i) {
            T item{};
            if (number(value[i], where + "[" + std::to_string(i) + "]", &item))
                out->push_back(item);
        }
    }

    // Reads into a temporary vector so that the array changes only as a whole. Because list()
    // already refuses more than N items, the size test catches lists that are too short, and the
    // copy then fills the array exactly.
    template <typename T, std::size_t N>
    void fixedList(const Json::Value &object, const std::string &path, const char *key,
                   std::array<T, N> *out)
    {
        if (!object.isMember(key))
            return;
        std::vector<T> items;
        list(object, path, key, N, &items);
        if (failed())
            return;
        if (items.size() != N) {
            fail(path + "." + key, "expected " + std::to_string(N) + " items");
            return;
        }
        std::copy(items.begin(), items.end(), out->begin());
    }

private:
    std::time_t m_loadTime;
    std::string m_error;
};

// Maps a RAID level code to its bit in the adapter's raidLevelBits. The result 0 means an unknown
// level, so this also serves as the validity test for arrays and migration targets. The bits are
// not consecutive: no level here gives bit 7.
uint16_t raidBit(uint8_t level)
{
    switch (level) {
    case 0:
        return 1 << 0;
    case 1:
        return 1 << 1;
    case 16:
        return 1 << 2;
    case 17:
        return 1 << 3;
    case 5:
        return 1 << 4;
    case 6:
        return 1 << 5;
    case 80:
        return 1 << 6;
    case 96:
        return 1 << 8;
    default:
        return 0;
    }
}

// Names are compared exactly, including case. *kind is written only on a match.
bool recordKindByName(const std::string &name, RecordKind *kind)
{
    static const std::pair<const char *, RecordKind> names[] = {
            {"AdapterInfo", RecordKind::AdapterInfo},
            {"AdapterConfig", RecordKind::AdapterConfig},
            {"OemInfo", RecordKind::OemInfo},
            {"OemNxpVersion", RecordKind::OemNxpVersion},
            {"OemRinging", RecordKind::OemRinging},
            {"LdInfo", RecordKind::LdInfo},
            {"DgInfo", RecordKind::DgInfo},
            {"HdInfo", RecordKind::HdInfo},
            {"DgConfig", RecordKind::DgConfig},
            {"LdStatus", RecordKind::LdStatus},
            {"LdConfig", RecordKind::LdConfig},
            {"HdConfig", RecordKind::HdConfig},
            {"LdTarget", RecordKind::LdTarget},
            {"BlockInfo", RecordKind::BlockInfo},
            {"HdBgaStatus", RecordKind::HdBgaStatus},
            {"HdRaidStatus", RecordKind::HdRaidStatus},
            {"Smart", RecordKind::Smart},
    };
    for (const auto &entry : names) {
        if (name == entry.first) {
            *kind = entry.second;
            return true;
        }
    }
    return false;
}

void readConfig(Reader &r, const Json::Value &value, const std::string &path, SimAdapter *a)
{
    // Pairs each key with its byte offset in the configuration record. The same names stand in the
    // key list below and the two must change together: a name only in this table would be refused
    // as unknown, one only in the key list would be accepted and ignored.
    static const std::pair<const char *, std::size_t> fields[] = {
            {"alarm", AdapterConfig::Alarm},
            {"autoRebuild", AdapterConfig::AutoRebuild},
            {"smartPoll", AdapterConfig::SmartPoll},
            {"diskCheckSpeed", AdapterConfig::DiskCheckSpeed},
            {"copyBack", AdapterConfig::CopyBack},
            {"syncSpeed", AdapterConfig::SyncSpeed},
            {"initSpeed", AdapterConfig::InitSpeed},
            {"rebuildSpeed", AdapterConfig::RebuildSpeed},
            {"migrateSpeed", AdapterConfig::MigrateSpeed},
    };
    if (!r.object(value, path,
                  {"alarm", "autoRebuild", "smartPoll", "diskCheckSpeed", "copyBack", "syncSpeed",
                   "initSpeed", "rebuildSpeed", "migrateSpeed"}))
        return;
    for (const auto &field : fields)
        r.optional(value, path, field.first, &a->config[field.second]);
}

// Adds the attribute even when one of its values was refused. That does no harm, because readDisk
// tests failed() before it stores the disk that holds it.
void readSmartAttribute(Reader &r, const Json::Value &value, const std::string &path, SimDisk *disk)
{
    if (!r.object(value, path,
                  {"id", "name", "flags", "current", "worst", "raw0", "raw1", "threshold"}))
        return;
    SimSmartAttribute attribute;
    r.optional(value, path, "id", &attribute.id);
    r.text(value, path, "name", Smart::AttributeNameLength - 1, &attribute.name);
    r.optional(value, path, "flags", &attribute.flags);
    r.optional(value, path, "current", &attribute.current);
    r.optional(value, path, "worst", &attribute.worst);
    r.optional(value, path, "raw0", &attribute.raw0);
    r.optional(value, path, "raw1", &attribute.raw1);
    r.optional(value, path, "threshold", &attribute.threshold);
    disk->smart.push_back(std::move(attribute));
}

// The adapter's maxPd must have been read already, since it bounds the disk id. The disk is built
// locally and enters the adapter only after its checks have passed.
void readDisk(Reader &r, const Json::Value &value, const std::string &path, SimAdapter *a)
{
    if (!r.object(value, path,
                  {"id", "parent", "parentType", "port", "model", "serial", "firmware", "sizeKiB",
                   "features", "deviceType", "writeCache", "linkSpeed", "diskBlock", "offline",
                   "raidStatusMissing", "patrol", "smart"}))
        return;
    SimDisk disk;
    // Tested on its own because an optional read would leave the default id standing and the error
    // would then speak of a wrong id instead of a missing one.
    if (!value.isMember("id")) {
        r.fail(path, "missing \"id\"");
        return;
    }
    r.optional(value, path, "id", &disk.id);
    r.optional(value, path, "parent", &disk.parentId);
    r.optional(value, path, "parentType", &disk.parentType);
    r.optional(value, path, "port", &disk.parentPort);
    r.text(value, path, "model", HdInfo::ModelLength, &disk.model);
    r.text(value, path, "serial", HdInfo::SerialLength, &disk.serial);
    r.text(value, path, "firmware", HdInfo::FirmwareLength, &disk.firmware);
    r.optional(value, path, "sizeKiB", &disk.sizeKiB);
    r.optional(value, path, "features", &disk.features);
    r.optional(value, path, "deviceType", &disk.deviceType);
    r.optional(value, path, "writeCache", &disk.writeCache);
    r.optional(value, path, "linkSpeed", &disk.linkSpeed);
    r.optional(value, path, "diskBlock", &disk.diskBlock);
    r.flag(value, path, "offline", &disk.offline);
    r.flag(value, path, "raidStatusMissing", &disk.raidStatusMissing);
    // The mere presence of the object starts a patrol: an empty {} gives a running one with the
    // default progress. Running is set before the optional "state" is read, so that an explicit
    // state wins.
    if (value.isMember("patrol")) {
        const Json::Value &patrol = value["patrol"];
        const std::string where = path + ".patrol";
        if (r.object(patrol, where, {"progress", "state"})) {
            disk.patrol.kind = HdBgaStatus::KindMediaPatrol;
            disk.patrol.state = BgaState::Running;
            r.optional(patrol, where, "progress", &disk.patrol.progress);
            r.optional(patrol, where, "state", &disk.patrol.state);
        }
    }
    if (value.isMember("smart")) {
        const Json::Value &smart = value["smart"];
        const std::string where = path + ".smart";
        if (!smart.isArray() || smart.size() > Smart::MaxEntries) {
            r.fail(where, "expected a list of at most " + std::to_string(Smart::MaxEntries) +
                                  " attributes");
        } else {
            for (Json::ArrayIndex i = 0; i < smart.size() && !r.failed(); ++i)
                readSmartAttribute(r, smart[i], where + "[" + std::to_string(i) + "]", &disk);
        }
    }
    // The id checks below quote values that are only meaningful when everything above was read,
    // and a disk with a refused value must not enter the map.
    if (r.failed())
        return;
    // A controller numbers its disks by their bays, from 1 (the enclosure map's numbering).
    if (disk.id == 0 || disk.id > a->maxPd)
        r.fail(path + ".id", "disk " + std::to_string(disk.id) +
                                     " has no bay: disk ids are the bay numbers 1 to " +
                                     std::to_string(a->maxPd) + " (\"maxPd\")");
    else if (disk.id == NoId)
        r.fail(path + ".id", "65535 is not a disk id");
    else if (!a->disks.emplace(disk.id, disk).second)
        r.fail(path + ".id", "disk " + std::to_string(disk.id) + " is listed twice");
}

// The order of the reads matters, because several defaults derive from values read before them:
// the array id from the group id, the parity from the RAID level and the target from the finished
// array.
void readArray(Reader &r, const Json::Value &value, const std::string &path, SimAdapter *a)
{
    if (!r.object(value, path,
                  {"dgId", "ldId", "noArray", "name", "raid", "parity", "members", "spares",
                   "stripeKiB", "vdCache", "pdCache", "status", "sizeKiB", "task", "target"}))
        return;
    SimArray array;
    if (!value.isMember("dgId") || !value.isMember("raid") || !value.isMember("members")) {
        r.fail(path, "\"dgId\", \"raid\" and \"members\" are required");
        return;
    }
    r.optional(value, path, "dgId", &array.dgId);
    // An array takes the id of its group unless "ldId" says otherwise. With "dgId" 3 and no
    // "ldId", the array is number 3.
    array.ldId = array.dgId;
    r.optional(value, path, "ldId", &array.ldId);
    r.text(value, path, "name", LdInfo::NameLength - 1, &array.name);
    r.optional(value, path, "raid", &array.raid);
    // Has to follow the read of "raid" and precede that of "parity": the level decides the
    // default, and an explicit count replaces it.
    array.parity = SimMutations::defaultParity(array.raid);
    r.optional(value, path, "parity", &array.parity);
    r.list(value, path, "members", DgInfo::MaxMembers, &array.members);
    r.list(value, path, "spares", DgInfo::MaxSpares, &array.spares);
    r.optional(value, path, "stripeKiB", &array.stripeKiB);
    r.optional(value, path, "vdCache", &array.vdCache);
    r.optional(value, path, "pdCache", &array.pdCache);
    r.optional(value, path, "status", &array.status);
    r.optional(value, path, "sizeKiB", &array.sizeKiB);
    if (value.isMember("task")) {
        const Json::Value &task = value["task"];
        const std::string where = path + ".task";
        if (r.object(task, where, {"kind", "progress", "state"})) {
            r.optional(task, where, "kind", &array.task.kind);
            r.optional(task, where, "progress", &array.task.progress);
            r.optional(task, where, "state", &array.task.state);
        }
    }
    bool noArray = false;
    r.flag(value, path, "noArray", &noArray);
    array.hasArray = !noArray;
    const bool migration = array.task.kind == BgaKind::Migration;
    // Every array gets a target equal to its own layout, so a migration task without a "target"
    // moves to the same level, disks and size. This has to follow the reads of members and size,
    // or it would copy the defaults.
    array.target = {array.raid, array.parity, array.members, array.sizeKiB};
    if (value.isMember("target") && migration) {
        const Json::Value &target = value["target"];
        const std::string where = path + ".target";
        if (r.object(target, where, {"raid", "parity", "members", "sizeKiB"})) {
            if (!target.isMember("raid") || !target.isMember("members"))
                r.fail(where, "\"raid\" and \"members\" are required");
            r.optional(target, where, "raid", &array.target.raid);
            // The parity copied from the array belongs to the old level, so it is derived anew
            // from the target's. Likewise the size is reset to 0 below, so the array's own size is
            // not taken for the target's when "sizeKiB" is absent.
            array.target.parity = SimMutations::defaultParity(array.target.raid);
            r.optional(target, where, "parity", &array.target.parity);
            r.list(target, where, "members", DgInfo::MaxMembers, &array.target.members);
            array.target.sizeKiB = 0;
            r.optional(target, where, "sizeKiB", &array.target.sizeKiB);
            if (!r.failed() && raidBit(array.target.raid) == 0)
                r.fail(where + ".raid", "unknown RAID level " + std::to_string(array.target.raid));
            else if (!r.failed() && array.target.members.empty())
                r.fail(where + ".members", "a target needs at least one disk");
        }
    }
    if (r.failed())
        return;
    // One chain, so a single rule is reported and the group is stored only when each rule before
    // the last branch holds. emplace does not overwrite: a second group with the same id leaves
    // the first in place and is reported.
    if (array.dgId == NoId || array.ldId == NoId)
        r.fail(path, "65535 is not an array or disk group id");
    else if (raidBit(array.raid) == 0)
        r.fail(path + ".raid", "unknown RAID level " + std::to_string(array.raid));
    else if (array.members.empty())
        r.fail(path + ".members", "an array needs at least one disk");
    else if (value.isMember("target") && !migration)
        r.fail(path + ".target", "a target needs a migration task (kind 32)");
    else if (noArray && (value.isMember("task") || value.isMember("ldId")))
        r.fail(path + ".noArray", "a disk group without an array has no \"ldId\" or \"task\"");
    else if (!a->arrays.emplace(array.dgId, array).second)
        r.fail(path + ".dgId", "disk group " + std::to_string(array.dgId) + " is listed twice");
}

// Events get their sequence numbers in the order in which the scenario lists them, whatever their
// time stamps say.
void readEvent(Reader &r, const Json::Value &value, const std::string &path, SimAdapter *a)
{
    if (!r.object(value, path,
                  {"class", "code", "device", "severity", "params", "paramBytes", "sense",
                   "senseLength", "timeStamp", "secondsAgo"}))
        return;
    // Tested before the event is read, so the log never grows past the controller's own limit: the
    // event that would exceed it is refused rather than pushing out an older one.
    if (a->events.size() >= SimController::maxEventLog) {
        r.fail(path, "more than " + std::to_string(SimController::maxEventLog) + " events");
        return;
    }
    // Both keys fill the same parameter words, once as 32-bit numbers and once as single bytes, so
    // with both present one would silently overwrite the other.
    if (value.isMember("params") && value.isMember("paramBytes")) {
        r.fail(path, "\"params\" and \"paramBytes\" exclude each other");
        return;
    }
    if (value.isMember("timeStamp") && value.isMember("secondsAgo")) {
        r.fail(path, "\"timeStamp\" and \"secondsAgo\" exclude each other");
        return;
    }
    SimEvent event;
    r.optional(value, path, "class", &event.eventClass);
    r.optional(value, path, "code", &event.code);
    r.optional(value, path, "device", &event.deviceId);
    r.optional(value, path, "severity", &event.severity);
    r.optional(value, path, "timeStamp", &event.timeStamp);
    if (value.isMember("secondsAgo")) {
        // Dated back from the moment the scenario is loaded; never before the epoch.
        uint32_t age = 0;
        r.optional(value, path, "secondsAgo", &age);
        // With a load time of 1000, an age of 300 gives 700, while ages of 1000 and 2000 both give
        // 0. Without the comparison the last would become negative and wrap to a moment far in the
        // future when cast to 32 bits.
        const std::time_t now = r.loadTime();
        event.timeStamp = now > std::time_t(age) ? static_cast<uint32_t>(now - age) : 0;
    }
    std::vector<uint32_t> params;
    // The limit is the size of the event's parameter array, so the copy below cannot run past its
    // end. A shorter list fills the first words and leaves the others at their defaults.
    r.list(value, path, "params", Event::ParamCount, &params);
    std::copy(params.begin(), params.end(), event.params.begin());
    std::vector<uint8_t> paramBytes;
    r.list(value, path, "paramBytes", 4 * Event::ParamCount, &paramBytes);
    if (!paramBytes.empty())
        event.params = SimController::paramsFromBytes(paramBytes);
    r.list(value, path, "sense", Event::MaxSense, &event.sense);
    // The length follows from the bytes given, and an explicit "senseLength" may then differ from
    // it, so a scenario can show a record whose stated length does not match its data.
    event.senseLength = static_cast<uint8_t>(event.sense.size());
    r.optional(value, path, "senseLength", &event.senseLength);
    if (r.failed())
        return;
    // The number is drawn only after the last check, so a refused event uses none.
    event.sequence = a->nextSequence++;
    a->events.push_back(std::move(event));
}

// Both forms of an override, a number with a width or a list of bytes, end as the same patch of
// raw bytes, stored under the record kind and key. A missing key means 0.
void readOverride(Reader &r, const Json::Value &value, const std::string &path, SimAdapter *a)
{
    if (!r.object(value, path, {"record", "key", "offset", "value", "width", "bytes"}))
        return;
    RecordKind kind{};
    // A missing "record" reads as a JSON null here, which is no string, so it gets the same
    // message as an unknown name.
    if (!value["record"].isString() || !recordKindByName(value["record"].asString(), &kind)) {
        r.fail(path + ".record", "expected a record name (sim/README.md)");
        return;
    }
    uint16_t key = 0;
    std::size_t offset = 0;
    r.optional(value, path, "key", &key);
    if (!value.isMember("offset")) {
        r.fail(path, "missing \"offset\"");
        return;
    }
    r.optional(value, path, "offset", &offset);
    SimPatch patch;
    patch.offset = offset;
    if (value.isMember("bytes")) {
        r.list(value, path, "bytes", RecordBuilder::recordSize(kind), &patch.bytes);
    } else {
        uint64_t number = 0;
        // Starts at 0, which is no valid width, so an override without "bytes" must name its
        // width: the size of a number cannot be told from its value.
        uint8_t width = 0;
        r.optional(value, path, "value", &number);
        r.optional(value, path, "width", &width);
        if (!r.failed() && width != 1 && width != 2 && width != 4 && width != 8) {
            r.fail(path + ".width", "expected 1, 2, 4 or 8");
            return;
        }
        // The lowest byte goes first, as in a little-endian record, whatever the byte order of the
        // host. The value 4660 (0x1234) with width 2 becomes the bytes 0x34, 0x12.
        for (uint8_t i = 0; i < width; ++i)
            patch.bytes.push_back(static_cast<uint8_t>(number >> (8 * i)));
    }
    if (r.failed())
        return;
    const std::size_t size = RecordBuilder::recordSize(kind);
    // The offset is compared first because size - offset is unsigned and would wrap to a huge
    // number for an offset beyond the end. In a record of 64 bytes, two bytes fit at offset 62 but
    // not at 63.
    if (offset > size || patch.bytes.size() > size - offset) {
        r.fail(path, "the bytes do not fit the record of " + std::to_string(size) + " bytes");
        return;
    }
    a->patches[{kind, key}].push_back(std::move(patch));
}

// Each disk serves in at most one place: one array's members, one array's spares or the
// global spares; every id named must exist.
void checkRoles(Reader &r, const std::string &path, const SimAdapter &a)
{
    // Holds the disks claimed so far across the whole adapter. One set for members, spares,
    // targets and global spares is what makes a second use show up, whichever two places are
    // involved.
    std::set<uint16_t> used;
    const auto claim = [&](uint16_t id, const std::string &where) {
        if (!a.disks.count(id))
            r.fail(where, "disk " + std::to_string(id) + " does not exist");
        else if (!used.insert(id).second)
            r.fail(where, "disk " + std::to_string(id) + " already serves elsewhere");
    };
    std::set<uint16_t> ldIds;
    for (const auto &entry : a.arrays) {
        const SimArray &array = entry.second;
        const std::string where = path + ".arrays[dgId " + std::to_string(array.dgId) + "]";
        // Only groups with an array take part, because a group without one still carries an ldId,
        // copied from its dgId, that may equal the id of a real array.
        if (array.hasArray && !ldIds.insert(array.ldId).second)
            r.fail(where + ".ldId", "array " + std::to_string(array.ldId) + " is listed twice");
        for (uint16_t id : array.members)
            claim(id, where + ".members");
        for (uint16_t id : array.spares)
            claim(id, where + ".spares");
    }
    // A target takes the disks of its own array and free ones.
    for (const auto &entry : a.arrays) {
        // A second pass, run once the members and spares of all groups are claimed. In a single
        // pass a target could claim a disk that a later group lists, and the error would then
        // blame that group.
        const SimArray &array = entry.second;
        if (!RecordBuilder::migrates(array))
            continue;
        const std::string where =
                path + ".arrays[dgId " + std::to_string(array.dgId) + "].target.members";
        // The target's own set finds a disk named twice within it. The array's current members
        // skip claim(), which would refuse them as used. For members 1, 2 and target 1, 2, 3 only
        // disk 3 is claimed, so no other target or global spare may take it.
        std::set<uint16_t> seen;
        for (uint16_t id : array.target.members) {
            if (!seen.insert(id).second)
                r.fail(where, "disk " + std::to_string(id) + " is named twice");
            else if (std::find(array.members.begin(), array.members.end(), id) ==
                     array.members.end())
                claim(id, where);
        }
    }
    for (uint16_t id : a.globalSpares)
        claim(id, path + ".globalSpares");
}

// Scalars come first, then the lists, then the check across them. The adapter may be left half
// filled on failure, so the callers pass a local one and drop it.
void readAdapterValue(Reader &r, const Json::Value &value, const std::string &path, SimAdapter *a)
{
    if (!r.object(value, path, {"serial",          "alias",
                                "subDevice",       "maxPd",
                                "maxTransferKiB",  "link",
                                "vendorId",        "subVendorId",
                                "deviceId",        "portCount",
                                "revision",        "driverVersion",
                                "firmwareVersion", "bootloaderVersion",
                                "stripeSizes",     "raidLevels",
                                "maxParityDisks",  "advancedFeatures2",
                                "oemSupportBits",  "nxpVersion",
                                "ringing",         "config",
                                "disks",           "arrays",
                                "globalSpares",    "events",
                                "overrides",       "flashPageDelayMs"}))
        return;
    std::string alias;
    r.text(value, path, "serial", AdapterInfo::SerialLength - 1, &a->serial);
    r.text(value, path, "alias", AdapterConfig::TextLength - 1, &alias);
    r.optional(value, path, "subDevice", &a->subDevice);
    r.optional(value, path, "maxPd", &a->maxPd);
    r.optional(value, path, "maxTransferKiB", &a->maxTransferKiB);
    if (value.isMember("link")) {
        const Json::Value &link = value["link"];
        if (link == "thunderbolt")
            a->linkType = OemInfo::LinkThunderbolt;
        else if (link == "usb")
            a->linkType = OemInfo::LinkUsb;
        else
            r.fail(path + ".link", "expected \"thunderbolt\" or \"usb\"");
    }
    r.optional(value, path, "vendorId", &a->vendorId);
    r.optional(value, path, "subVendorId", &a->subVendorId);
    r.optional(value, path, "deviceId", &a->deviceId);
    r.optional(value, path, "portCount", &a->portCount);
    r.optional(value, path, "revision", &a->revision);
    r.optional(value, path, "flashPageDelayMs", &a->flashPageDelayMs);
    r.fixedList(value, path, "driverVersion", &a->driverVersion);
    r.fixedList(value, path, "firmwareVersion", &a->firmwareVersion);
    r.fixedList(value, path, "bootloaderVersion", &a->bootloaderVersion);
    std::vector<uint16_t> stripes;
    r.list(value, path, "stripeSizes", 16, &stripes);
    for (uint16_t kib : stripes) {
        bool known = false;
        // Bit 0 stands for 16 KiB and each further bit for twice the size, so 64 matches at bit 2
        // and sets 0x4. A size that is no power of two, such as 100, or one below 16 matches
        // nothing and is refused.
        for (int bit = 0; bit < 16; ++bit) {
            if (kib == (1u << (bit + 4))) {
                a->stripeSizeBits |= uint16_t(1u << bit);
                known = true;
            }
        }
        if (!known)
            r.fail(path + ".stripeSizes", std::to_string(kib) + " is not a stripe size");
    }
    std::vector<uint8_t> levels;
    r.list(value, path, "raidLevels", 16, &levels);
    for (uint8_t level : levels) {
        if (!raidBit(level))
            r.fail(path + ".raidLevels", "unknown RAID level " + std::to_string(level));
        // An unknown level adds 0 and so changes nothing. Levels 0 and 5 together set bits 0 and
        // 4, which is 0x11.
        a->raidLevelBits |= raidBit(level);
    }
    r.optional(value, path, "maxParityDisks", &a->maxParityDisks);
    r.optional(value, path, "advancedFeatures2", &a->advancedFeatures2);
    r.optional(value, path, "oemSupportBits", &a->oemSupportBits);
    r.fixedList(value, path, "nxpVersion", &a->nxpVersion);
    r.optional(value, path, "ringing", &a->ringing);
    if (value.isMember("config"))
        readConfig(r, value["config"], path + ".config", a);
    // The enclosure's alarm is as its configuration says: the bridge switches the one whenever
    // it writes the other, so an enclosure never starts with the two apart.
    a->alarm = a->config[AdapterConfig::Alarm] != 0 ? 1 : 0;
    // Serial and alias are not keys of "config", so these two writes are what puts them into the
    // configuration record. The alias is kept nowhere else here, whereas the serial also stays in
    // its own member.
    putText(a->config.data(), AdapterConfig::Serial, AdapterConfig::TextLength, a->serial.c_str());
    putText(a->config.data(), AdapterConfig::Alias, AdapterConfig::TextLength, alias.c_str());

    // Reads a list of objects with the given function and stops at the first failure. The calls
    // below fix the order, whatever the order in the text, so a fault in a disk is reported before
    // one in an array.
    const auto each = [&](const char *key, auto readOne) {
        if (!value.isMember(key) || r.failed())
            return;
        const Json::Value &items = value[key];
        if (!items.isArray()) {
            r.fail(path + "." + key, "expected a list");
            return;
        }
        for (Json::ArrayIndex i = 0; i < items.size() && !r.failed(); ++i)
            readOne(r, items[i], path + "." + key + "[" + std::to_string(i) + "]", a);
    };
    each("disks", readDisk);
    each("arrays", readArray);
    each("events", readEvent);
    each("overrides", readOverride);
    r.list(value, path, "globalSpares", 0xFFFF, &a->globalSpares);
    // Skipped after a failure, since lists that were only partly read would make existing disks
    // look missing.
    if (!r.failed())
        checkRoles(r, path, *a);
}

// Duplicate keys are refused because otherwise one value would silently replace the other, and
// text after the document is refused as well. The parser can also throw, for example on very deep
// nesting; that is left to the public functions.
bool parse(const std::string &text, Json::Value *root, std::string *error)
{
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["rejectDupKeys"] = true;
    builder["failIfExtra"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string message;
    if (reader->parse(text.data(), text.data() + text.size(), root, &message))
        return true;
    // jsoncpp reports on several lines; keep one.
    std::istringstream lines(message);
    std::string line, joined;
    while (std::getline(lines, line)) {
        const std::size_t start = line.find_first_not_of(" *");
        if (start == std::string::npos)
            continue;
        if (!joined.empty())
            joined += ' ';
        joined += line.substr(start);
    }
    *error = joined.empty() ? "not a JSON document" : joined;
    return false;
}

// The longest task interval: a task then takes about four days.
constexpr uint32_t MaxTaskTickMs = 3600000;

// Expects a value already known to be an object. Without "taskTickMs" the settings keep their
// defaults.
void readSettings(Reader &r, const Json::Value &controller, SimControllerSettings *settings)
{
    if (!controller.isMember("taskTickMs"))
        return;
    uint32_t tick = 0;
    if (!r.number(controller["taskTickMs"], "controller.taskTickMs", &tick))
        return;
    // Zero is refused as well as a tick above one hour (3600000 ms), so a stored interval is
    // always positive.
    if (tick == 0 || tick > MaxTaskTickMs) {
        r.fail("controller.taskTickMs",
               "expected a number of milliseconds from 1 to " + std::to_string(MaxTaskTickMs));
        return;
    }
    settings->taskTick = std::chrono::milliseconds(tick);
}

bool readDocument(const std::string &text, std::vector<SimAdapter> *adapters, std::string *error,
                  SimControllerSettings *settings, std::time_t loadTime)
{
    Json::Value root;
    if (!parse(text, &root, error))
        return false;
    Reader r(loadTime);
    std::vector<SimAdapter> result;
    SimControllerSettings resultSettings;
    // The type is tested before isMember, which throws on a list or a number. An object without
    // "controller", or a controller without "adapters", is valid and gives an empty list of
    // adapters.
    if (!root.isObject()) {
        r.fail("scenario", "expected an object");
    } else if (root.isMember("controller")) {
        const Json::Value &controller = root["controller"];
        if (r.object(controller, "controller", {"adapters", "taskTickMs"}))
            readSettings(r, controller, &resultSettings);
        if (!r.failed() && controller.isMember("adapters")) {
            const Json::Value &list = controller["adapters"];
            if (!list.isArray() || list.size() > AdapterInfo::MaxAdapters) {
                r.fail("controller.adapters", "expected a list of at most " +
                                                      std::to_string(AdapterInfo::MaxAdapters) +
                                                      " adapters");
            } else {
                for (Json::ArrayIndex i = 0; i < list.size() && !r.failed(); ++i) {
                    // The adapter is created in place and filled through a pointer to it. The
                    // pointer stays valid because the vector grows again only after the read has
                    // returned.
                    result.emplace_back();
                    readAdapterValue(r, list[i], "controller.adapters[" + std::to_string(i) + "]",
                                     &result.back());
                }
            }
        }
    }
    if (r.failed()) {
        *error = r.error();
        return false;
    }
    *adapters = std::move(result);
    // The settings may be null for a caller that does not want them; the adapters and the error
    // text are written without such a test and must be given.
    if (settings)
        *settings = resultSettings;
    return true;
}

// Reads a text whose root is the adapter itself, without the "controller" and "adapters" levels,
// so error paths begin with "adapter". The disk role checks cover this one adapter, just as in a
// whole scenario.
bool readAdapterDocument(const std::string &text, SimAdapter *adapter, std::string *error,
                         std::time_t loadTime)
{
    Json::Value root;
    if (!parse(text, &root, error))
        return false;
    Reader r(loadTime);
    SimAdapter result;
    readAdapterValue(r, root, "adapter", &result);
    if (r.failed()) {
        *error = r.error();
        return false;
    }
    *adapter = std::move(result);
    return true;
}

} // namespace

// Exceptions of the JSON library stay here: a scenario that makes it throw is refused.
bool ScenarioReader::read(const std::string &text, std::vector<SimAdapter> *adapters,
                          std::string *error, SimControllerSettings *settings, std::time_t loadTime)
{
    // Reset before reading, so a refused scenario leaves default settings and not those of an
    // earlier call. The adapters, by contrast, keep their old content on failure.
    if (settings)
        *settings = SimControllerSettings();
    try {
        return readDocument(text, adapters, error, settings, loadTime);
    } catch (const std::exception &e) {
        *error = std::string("cannot be read: ") + e.what();
        return false;
    }
}

bool ScenarioReader::readAdapter(const std::string &text, SimAdapter *adapter, std::string *error,
                                 std::time_t loadTime)
{
    // The adapter is replaced only as the last step of a successful read, so an exception caught
    // here leaves it unchanged.
    try {
        return readAdapterDocument(text, adapter, error, loadTime);
    } catch (const std::exception &e) {
        *error = std::string("cannot be read: ") + e.what();
        return false;
    }
}

} // namespace Nolva::Sim
