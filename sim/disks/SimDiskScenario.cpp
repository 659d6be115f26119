/*
 * Turns the "disks" array of a JSON scenario into disks on a simulated bus, in two passes. The
 * first pass parses and checks each element into a local list of setups with their faults, and the
 * second adds the disks and applies the faults, so a bad element leaves the bus untouched. Reader
 * does the parsing: its methods store a reason in the caller's error string and return false,
 * which lets them be chained with || and stop at the first problem. An absent key is not an error
 * and leaves the target at the value it had before the call.
 */
#include "SimDiskScenario.h"

#include "SimDiskBus.h"
#include "SimScenarioText.h"

#include <climits>
#include <json/json.h>
#include <memory>
#include <set>

namespace Nolva::Sim {

namespace {

// Faults travel beside the setup because the bus takes them through separate calls, which need the
// disk's path. The integers are errno values, with 0 for no fault.
struct DiskFaults
{
    int open = 0;
    int geometry = 0;
    int layout = 0;
    int reread = 0;
    bool serialPerQuery = false;
    std::optional<SimDiskBus::ScriptedCapacity> capacity10;
    std::optional<SimDiskBus::ScriptedCapacity> capacity16;
    // Pairs of a volume root and the errno that dismounting it shall give.
    std::vector<std::pair<std::string, int>> dismount;
};

struct Reader
{
    // Refers to the string of whoever called load(), so a reason stored here needs no copying on
    // the way out.
    std::string &error;

    // Returns false in every case, so a caller can report and leave in one statement.
    bool fail(const std::string &what)
    {
        error = what;
        return false;
    }

    // Has to run before the members of a value are looked up, because jsoncpp's operator[] with a
    // key throws on a value such as 1 or "x". Rejecting unknown keys also turns a misspelling like
    // "sizes" into an error where it would otherwise silently leave the default size.
    bool onlyKeys(const Json::Value &object, const std::set<std::string> &keys, const char *what)
    {
        if (!object.isObject())
            return fail(std::string(what) + " is not an object");
        for (const std::string &key : object.getMemberNames())
            if (!keys.count(key))
                return fail(std::string("unknown key \"") + key + "\" in " + what);
        return true;
    }

    // Accepts a JSON number or a string, the latter so that large values can be written in hex.
    // The maximum must fit in T, since the final cast does not check again.
    template <typename T>
    bool number(const Json::Value &object, const char *key, uint64_t maximum, T &out)
    {
        const Json::Value &value = object[key];
        // A missing member reads as null, so an absent key and an explicit null both keep the
        // default in out.
        if (value.isNull())
            return true;
        uint64_t number = 0;
        // False for negative numbers and for fractions, so -1 falls through to the last branch and
        // is refused.
        if (value.isUInt64()) {
            number = value.asUInt64();
        } else if (value.isString()) {
            const std::string text = value.asString();
            std::size_t used = 0;
            try {
                // Base 0 lets the prefix choose the base: "0x10" is 16, "010" is 8 and "10" is 10.
                number = std::stoull(text, &used, 0);
            } catch (...) {
                used = 0;
            }
            // The whole string has to be consumed: "12abc" stops with used at 2 against a size of
            // 8 bits fewer than a full match, so it is refused. An empty string makes stoull
            // throw, which leaves used at 0 and ends the test before text[0] is looked at.
            if (used == 0 || used != text.size() || text[0] == '-')
                return fail(std::string("\"") + key + "\" is not a number");
        } else {
            return fail(std::string("\"") + key + "\" is not a number");
        }
        if (number > maximum)
            return fail(std::string("\"") + key + "\" is out of range");
        out = static_cast<T>(number);
        return true;
    }

    bool text(const Json::Value &object, const char *key, std::string &out)
    {
        const Json::Value &value = object[key];
        if (value.isNull())
            return true;
        if (!value.isString())
            return fail(std::string("\"") + key + "\" is not a text");
        out = value.asString();
        return true;
    }

    bool flag(const Json::Value &object, const char *key, bool &out)
    {
        const Json::Value &value = object[key];
        if (value.isNull())
            return true;
        if (!value.isBool())
            return fail(std::string("\"") + key + "\" is not a boolean");
        out = value.asBool();
        return true;
    }

    bool geometry(const Json::Value &value, Platform::DiskGeometry &out)
    {
        return onlyKeys(value,
                        {"cylinders", "tracksPerCylinder", "sectorsPerTrack", "bytesPerSector",
                         "diskSize"},
                        "\"geometry\"") &&
               number(value, "cylinders", UINT64_MAX, out.cylinders) &&
               number(value, "tracksPerCylinder", UINT32_MAX, out.tracksPerCylinder) &&
               number(value, "sectorsPerTrack", UINT32_MAX, out.sectorsPerTrack) &&
               number(value, "bytesPerSector", UINT32_MAX, out.bytesPerSector) &&
               number(value, "diskSize", UINT64_MAX, out.diskSize);
    }

    // Expects a layout whose entries are still empty, because default partition numbers are
    // counted from the entries already stored.
    bool layout(const Json::Value &value, Platform::DiskLayout &out)
    {
        if (!onlyKeys(value, {"style", "partitions"}, "\"layout\""))
            return false;
        // Stays "raw" when the key is absent, as text() then leaves it alone.
        std::string style = "raw";
        if (!text(value, "style", style))
            return false;
        if (style == "mbr")
            out.style = Platform::PartitionStyle::Mbr;
        else if (style == "gpt")
            out.style = Platform::PartitionStyle::Gpt;
        else if (style == "raw")
            out.style = Platform::PartitionStyle::Raw;
        else
            return fail("unknown layout \"style\" \"" + style + "\"");
        const Json::Value &partitions = value["partitions"];
        if (!partitions.isNull() && !partitions.isArray())
            return fail("\"partitions\" is not an array");
        // A null "partitions" has no elements, so the loop is simply skipped.
        for (const Json::Value &partition : partitions) {
            Platform::PartitionEntry entry;
            // The default number is the position in the array, counted from 1, and an explicit
            // "number" overwrites it below. If the first partition says 5 and the second says
            // nothing, the second gets 1 + 1 = 2, not 6.
            entry.number = static_cast<uint32_t>(out.entries.size() + 1);
            if (!onlyKeys(partition, {"number", "start", "length", "mbrType", "gptType"},
                          "a partition") ||
                !number(partition, "number", UINT32_MAX, entry.number) ||
                !number(partition, "start", UINT64_MAX, entry.start) ||
                !number(partition, "length", UINT64_MAX, entry.length) ||
                !number(partition, "mbrType", 255, entry.mbrType) ||
                !text(partition, "gptType", entry.gptType))
                return false;
            out.entries.push_back(std::move(entry));
        }
        return true;
    }

    // Tells an absent key from an empty object: the first leaves out without a value, so the
    // answer follows the disk size, while {} scripts an answer made of the defaults. The key
    // doubles as the name used in the error text.
    bool capacity(const Json::Value &object, const char *key,
                  std::optional<SimDiskBus::ScriptedCapacity> &out)
    {
        const Json::Value &value = object[key];
        if (value.isNull())
            return true;
        // Filled in a local first, so out is set only when every member was valid.
        SimDiskBus::ScriptedCapacity answer;
        if (!onlyKeys(value, {"error", "lastLba", "blockLength"}, key) ||
            !number(value, "error", INT_MAX, answer.error) ||
            !number(value, "lastLba", UINT64_MAX, answer.capacity.lastLba) ||
            !number(value, "blockLength", UINT32_MAX, answer.capacity.blockLength))
            return false;
        out = answer;
        return true;
    }

    bool faults(const Json::Value &value, DiskFaults &out)
    {
        if (!onlyKeys(value,
                      {"open", "geometry", "layout", "reread", "serialPerQuery", "readCapacity10",
                       "readCapacity16", "dismount"},
                      "\"faults\"") ||
            !number(value, "open", INT_MAX, out.open) ||
            !number(value, "geometry", INT_MAX, out.geometry) ||
            !number(value, "layout", INT_MAX, out.layout) ||
            !number(value, "reread", INT_MAX, out.reread) ||
            !flag(value, "serialPerQuery", out.serialPerQuery) ||
            !capacity(value, "readCapacity10", out.capacity10) ||
            !capacity(value, "readCapacity16", out.capacity16))
            return false;
        // An object keyed by volume root, such as {"/media/acme": 16}. Its keys are free-form, so
        // onlyKeys cannot be used and the object check is made by hand.
        const Json::Value &dismount = value["dismount"];
        if (dismount.isNull())
            return true;
        if (!dismount.isObject())
            return fail("\"dismount\" is not an object");
        for (const std::string &root : dismount.getMemberNames()) {
            int error = 0;
            if (!number(dismount, root.c_str(), INT_MAX, error))
                return false;
            out.dismount.emplace_back(root, error);
        }
        return true;
    }

    // Fills setup and faults from one array element. Both may be half filled when it returns
    // false, so the caller has to drop them.
    bool disk(const Json::Value &value, SimDiskSetup &setup, DiskFaults &faults)
    {
        if (!onlyKeys(value,
                      {"path",          "parent",       "number",   "vendor",     "product",
                       "revision",      "serial",       "busType",  "removable",  "mediaHotplug",
                       "deviceHotplug", "mediaPresent", "size",     "sectorSize", "geometry",
                       "layout",        "volumes",      "readable", "plugged",    "faults"},
                      "a disk"))
            return false;
        if (!value["path"].isString() || value["path"].asString().empty())
            return fail("a disk needs a \"path\" text");
        setup.path = value["path"].asString();
        // Replaces the default of 0 with a mark for "no number given", which load() later swaps
        // for a free one. A scenario cannot write a negative number itself, as number() refuses
        // it.
        setup.number = -1;
        if (!text(value, "parent", setup.parentInstanceId) ||
            !number(value, "number", INT_MAX - 1, setup.number) ||
            !text(value, "vendor", setup.strings.vendor) ||
            !text(value, "product", setup.strings.product) ||
            !text(value, "revision", setup.strings.revision) ||
            !text(value, "serial", setup.strings.serial) ||
            !number(value, "busType", 255, setup.busType) ||
            !flag(value, "removable", setup.hotplug.mediaRemovable) ||
            !flag(value, "mediaHotplug", setup.hotplug.mediaHotplug) ||
            !flag(value, "deviceHotplug", setup.hotplug.deviceHotplug) ||
            !flag(value, "mediaPresent", setup.mediaPresent) ||
            !number(value, "size", UINT64_MAX, setup.size) ||
            !number(value, "sectorSize", UINT32_MAX, setup.sectorSize) ||
            !flag(value, "readable", setup.readable) || !flag(value, "plugged", setup.plugged))
            return false;
        if (!value["geometry"].isNull()) {
            // Even an empty object creates a geometry, which then takes the place of the one
            // derived from size and sectorSize.
            setup.geometry.emplace();
            if (!geometry(value["geometry"], *setup.geometry))
                return false;
        }
        if (!value["layout"].isNull() && !layout(value["layout"], setup.layout))
            return false;
        const Json::Value &volumes = value["volumes"];
        if (!volumes.isNull() && !volumes.isArray())
            return fail("\"volumes\" is not an array");
        for (const Json::Value &root : volumes) {
            if (!root.isString())
                return fail("a volume is not a text");
            setup.volumes.push_back(root.asString());
        }
        // The parameter hides the method of the same name, hence this->.
        return value["faults"].isNull() || this->faults(value["faults"], faults);
    }
};

} // namespace

// Hands the parsed document to load(), as loadText() does, so both sources go through the same
// checks.
bool SimDiskScenario::loadFile(const std::string &file, SimDiskBus &bus, std::string &error)
{
    return loadScenarioFile(
            file,
            [&](const Json::Value &scenario, std::string &e) { return load(scenario, bus, e); },
            error);
}

bool SimDiskScenario::loadText(const std::string &text, SimDiskBus &bus, std::string &error)
{
    return loadScenarioText(
            text,
            [&](const Json::Value &scenario, std::string &e) { return load(scenario, bus, e); },
            error);
}

// Checks everything before the first call that changes the bus. That order is what keeps the
// promise that nothing is added on error.
bool SimDiskScenario::load(const Json::Value &scenario, SimDiskBus &bus, std::string &error)
{
    const Json::Value *section = nullptr;
    if (!scenarioSection(scenario, "disks", section, error))
        return false;
    // No "disks" section is a success with nothing to do.
    if (section->isNull())
        return true;
    const Json::Value &disksSection = *section;
    Reader reader{error};
    std::vector<std::pair<SimDiskSetup, DiskFaults>> disks;
    std::set<std::string> paths;
    // Holds just the explicit numbers. It is complete before any number is handed out, so a disk
    // without a number cannot take one that a later element claims.
    std::set<int32_t> numbers;
    for (const Json::Value &value : disksSection) {
        SimDiskSetup setup;
        DiskFaults faults;
        if (!reader.disk(value, setup, faults))
            return false;
        // insert() reports false in second when the path was already there.
        if (!paths.insert(setup.path).second)
            return reader.fail("disk path \"" + setup.path + "\" appears twice");
        if (setup.number >= 0 && !numbers.insert(setup.number).second)
            return reader.fail("disk number " + std::to_string(setup.number) + " appears twice");
        if (bus.owns(setup.path))
            return reader.fail("disk path \"" + setup.path + "\" is already on the bus");
        disks.emplace_back(std::move(setup), std::move(faults));
    }
    // Gives each unnumbered disk the lowest number still free in this scenario. With 0 and 2
    // explicit, the first such disk skips 0 and gets 1, and the next skips 2 and gets 3. Since
    // next only grows, handed-out numbers need not be added to the set.
    int32_t next = 0;
    for (auto &[setup, faults] : disks) {
        if (setup.number < 0) {
            while (numbers.count(next))
                ++next;
            setup.number = next++;
        }
        // Copied before setup is moved into the bus, because each fault call below needs the path.
        const std::string path = setup.path;
        bus.addDisk(std::move(setup));
        // The faults name the disk by path, so they come after it has been added.
        bus.refuseOpen(path, faults.open);
        bus.failGeometry(path, faults.geometry);
        bus.failLayout(path, faults.layout);
        bus.failReread(path, faults.reread);
        bus.changeSerialPerQuery(path, faults.serialPerQuery);
        bus.scriptCapacity10(path, faults.capacity10);
        bus.scriptCapacity16(path, faults.capacity16);
        for (const auto &[root, dismountError] : faults.dismount)
            bus.failDismount(path, root, dismountError);
    }
    return true;
}

} // namespace Nolva::Sim
