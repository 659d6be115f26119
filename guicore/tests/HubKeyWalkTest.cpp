#include "AdapterConfig.h"
#include "AdapterListing.h"
#include "Bridge.h"
#include "CheckPackageVD.h"
#include "CreatePackageVD.h"
#include "DeletePackageVD.h"
#include "HidLegendConstants.h"
#include "QuintorBridgeWrapper.h"
#include "SimHidLegendEnclosure.h"
#include "SimTwoBayEnclosure.h"
#include "SlicedClock.h"
#include "TransportFixture.h"

#include "AnswerTexts.h"
#include "InProcessBridge.h"
#include "Management.h"
#include "ScheduleDataAccess.h"
#include "SimController.h"
#include "zr_api.h"

#include <QCoreApplication>

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace Nolva;

namespace {

using Nolva::Sim::SimController;

const char *const ConsistencyCheck = "ZR_LD_StartConsistencyCheck";
const char *const SetConfig = "ZR_Adapter_SetConfig";
const std::string twinMark = "\xef\xbf\xbd (#";

// The one text of `child` in an adapter record; empty when there is none.
std::string field(const std::string &record, const char *child)
{
    const std::vector<std::string> found = answerTexts("<R>" + record + "</R>", "Adapter", child);
    return found.size() == 1 ? found.front() : std::string();
}

// The test's own mark of the controller enclosure the controller numbers `id` now: the
// sub-vendor id its scenario gave it, which nothing in the walk changes. Read from the
// controller itself, never through a key.
std::optional<int> controllerMarkAt(int64_t id)
{
    if (id < 0 || id > 254)
        return std::nullopt;
    std::vector<uint8_t> info(ZrApi::AdapterInfo::Size);
    uint8_t count = 1;
    if (ZR_Adapter_GetInfo(static_cast<uint8_t>(id), &count, info.data()) != 0)
        return std::nullopt;
    return info[ZrApi::AdapterInfo::SubVendorId] | info[ZrApi::AdapterInfo::SubVendorId + 1] << 8;
}

// The controller's numbers 0..count-1 in order, as a rescan that renumbers nothing gives them.
std::vector<uint8_t> numbersUpTo(std::size_t count)
{
    std::vector<uint8_t> numbers(count);
    for (std::size_t id = 0; id < count; ++id)
        numbers[id] = static_cast<uint8_t>(id);
    return numbers;
}

// Where the walk's knobs come from: the environment for a long run or a replay.
unsigned knob(const char *name, unsigned fallback)
{
    const char *value = std::getenv(name);
    return value && *value ? static_cast<unsigned>(std::strtoul(value, nullptr, 10)) : fallback;
}

// A controller enclosure as the test made it. Its tag "C<mark>" is the test's own identity for
// it; alias, disks and arrays are what the scenario gave (and what the walk changed since).
struct Controller
{
    int mark = 0;
    std::string serial;
    std::string alias;
    std::vector<std::string> disks;  // serials of disks 1..n
    std::vector<std::string> arrays; // names; array i is a RAID 1 on disks 2i+1, 2i+2
    bool usb = false;
};

std::string scenarioOf(const Controller &c)
{
    std::string json = R"({"serial": ")" + c.serial + R"(", "alias": ")" + c.alias +
                       R"(", "subDevice": 1, "raidLevels": [0, 1], "subVendorId": )" +
                       std::to_string(c.mark) + R"(, "advancedFeatures2": 2)" +
                       (c.usb ? R"(, "link": "usb")" : R"(, "link": "thunderbolt")") +
                       R"(, "disks": [)";
    for (std::size_t at = 0; at < c.disks.size(); ++at) {
        json += std::string(at ? ", " : "") + R"({"id": )" + std::to_string(at + 1) +
                R"(, "sizeKiB": 1000000, "serial": ")" + c.disks[at] + R"("})";
    }
    json += R"(], "arrays": [)";
    for (std::size_t at = 0; at < c.arrays.size(); ++at) {
        json += std::string(at ? ", " : "") + R"({"dgId": )" + std::to_string(at) +
                R"(, "name": ")" + c.arrays[at] + R"(", "raid": 1, "members": [)" +
                std::to_string(2 * at + 1) + ", " + std::to_string(2 * at + 2) + "]}";
    }
    return json + "]}";
}

// A controller enclosure in words, for a failure's trail.
std::string describe(const Controller &c)
{
    std::string text = "C" + std::to_string(c.mark) + " serial '" + c.serial + "' alias '" +
                       c.alias + "' disks";
    for (const std::string &disk : c.disks)
        text += " '" + disk + "'";
    text += " arrays";
    for (const std::string &array : c.arrays)
        text += " '" + array + "'";
    return text + (c.usb ? " usb" : " thunderbolt");
}

// One HID enclosure on the simulated bus: its tag "H<n>" is its alias's first part (the walk's
// renames add ".<count>"), and its bus path is its identity.
struct HidEnclosure
{
    std::string tag;
    std::string path;
    std::string serial;
    uint16_t productId = 0;
    std::shared_ptr<Sim::SimHidLegendEnclosure> legend;
    std::shared_ptr<Sim::SimTwoBayEnclosure> twoBay;
    bool attached = true;

    std::string alias() const { return legend ? legend->alias() : twoBay->alias(); }
};

// What the test knows of every enclosure it made, by tag.
struct Identity
{
    std::string family; // "controller" or the HID product id
    std::string serial;
};

// One row of the hub's listing: the key, the tag of the enclosure whose record it reads (empty
// when the record could not be read), whether the hub lists it as one of twins nothing tells
// apart, its controller number and its alias.
struct Row
{
    std::string key;
    std::string tag;
    bool alike = false;
    int64_t id = -1;
    std::string alias;
    bool controller = false;
    std::string record; // the adapter record as the listing read it
};

// The program's whole device road: the Bridge front and the hub, built from the program's own
// family list, whose controller binding runs over the bridge library's code in this process and
// the simulated controller, and whose HID families run over the simulated HID bus. A seeded
// walk plugs, unplugs, renumbers, renames, changes disks and arrays and fails reads (once, or
// for many polls while anything else goes on, a newcomer's from its arrival), and after every
// step lists once as the program does and checks, by the controller's and the devices' own
// truth, that no key names two enclosures over the run, that a command sent on a key reaches
// its enclosure or nothing, that an enclosure read all along keeps its key, and that one whose
// read keeps failing is announced neither gone nor new while nothing is plugged or unplugged.
class HubKeyWalkTest : public TransportTest
{
protected:
    void SetUp() override
    {
        TransportTest::SetUp();
        useEmptyScheduleStore();
    }

    void TearDown() override
    {
        Bridge::releaseAdapterWrapper();
        Bridge::setBackendFactories(Bridge::defaultBackendFactories());
        theBridge = nullptr;
        management.reset();
        ScheduleDataAccess::setCurrentSettings(ScheduleDataAccess::defaultSettings());
        SimController::instance().reset();
        TransportTest::TearDown();
        bus.reset();
        disks.reset();
        hids.clear();
        controllers.clear();
        identities.clear();
        handedOut.clear();
        overflows = 0;
        {
            std::lock_guard<std::mutex> hold(madeMutex);
            made.clear();
        }
    }

    // Starts the road over the controller enclosures given.
    void start(const std::vector<Controller> &attached)
    {
        management = std::make_unique<Management>();
        theBridge = management.get();
        std::string scenario = R"({"controller": {"adapters": [)";
        for (std::size_t at = 0; at < attached.size(); ++at) {
            scenario += (at ? "," : "") + scenarioOf(attached[at]);
            note(attached[at]);
        }
        std::string error;
        ASSERT_TRUE(SimController::instance().loadScenarioText(scenario + "]}}", &error)) << error;

        // The program's family list on the test's clock, but for the controller binding, which
        // reaches the bridge code in this process rather than the library file.
        std::vector<UniversalAdapterWrapper::Factory> factories =
                Bridge::defaultBackendFactories(backendClock);
        const Quintor::BridgeApi api = inProcessBridgeApi();
        factories.front() = [api] { return std::make_unique<Quintor::BridgeWrapper>(api); };
        std::vector<UniversalAdapterWrapper::Factory> noted;
        for (std::size_t family = 0; family < factories.size(); ++family) {
            noted.push_back([this, family, factory = factories[family]] {
                auto created = factory();
                std::lock_guard<std::mutex> hold(madeMutex);
                made[family] = created.get();
                return created;
            });
        }
        Bridge::setBackendFactories(std::move(noted));
        Bridge::createAdapterWrapper();
    }

    void note(const Controller &c)
    {
        controllers[c.mark] = c;
        identities["C" + std::to_string(c.mark)] = {"controller", c.serial};
    }

    // The family's back end, by its place in the program's family list.
    static std::size_t familyOf(uint16_t productId)
    {
        switch (productId) {
        case TwoBay::kProductIdWendrel:
            return 1;
        case TwoBay::kProductIdKorvel:
            return 2;
        case HidLegend::kProductIdZADUrivuzi2:
            return 6;
        default:
            return 7;
        }
    }

    // How many enclosures the family's own back end lists now.
    std::size_t familyListed(uint16_t productId)
    {
        AbstractBridgeWrapper *backend = nullptr;
        {
            std::lock_guard<std::mutex> hold(madeMutex);
            const auto found = made.find(familyOf(productId));
            backend = found == made.end() ? nullptr : found->second;
        }
        if (!backend)
            return 0;
        return answerTexts(backend->getArrayInfo("Adapter").value_or(""), "Adapter", "Serial")
                .size();
    }

    std::size_t familyAttached(uint16_t productId) const
    {
        std::size_t count = 0;
        for (const HidEnclosure &hid : hids)
            count += hid.attached && hid.productId == productId ? 1 : 0;
        return count;
    }

    // Whether the family's back end lists as many enclosures as the bus holds of it, within 30 s:
    // a loaded machine may take long to prepare one.
    bool familyCaughtUp(uint16_t productId)
    {
        for (int round = 0; round < 3; ++round) {
            if (eventually([&] { return familyListed(productId) == familyAttached(productId); }))
                return true;
        }
        return false;
    }

    // A HID enclosure of the family arrives on the bus; true once its family lists it.
    bool plugHid(uint16_t productId, const std::string &serial)
    {
        HidEnclosure hid;
        hid.tag = "H" + std::to_string(nextHid++);
        hid.path = "/sim/hid/walk-" + hid.tag;
        hid.serial = serial;
        hid.productId = productId;
        const bool legend = productId == HidLegend::kProductIdZADUrivuzi2 ||
                            productId == HidLegend::kProductIdDunmarrowDCv2PID0x1101;
        std::vector<uint8_t> descriptor;
        if (legend) {
            Sim::SimHidLegendSetup setup;
            setup.raidMode = 3;
            setup.lastArrayMode = 3;
            setup.rebuildSteps = 0;
            setup.alias = hid.tag;
            for (Sim::SimHidLegendBay &bay : setup.bays) {
                bay.sectors = 1000000000ull;
                bay.serial = hid.tag + "-disk";
                bay.model = "Model";
                bay.firmware = "FW";
            }
            hid.legend = std::make_shared<Sim::SimHidLegendEnclosure>(setup, &enclosureClock);
            descriptor = Sim::SimHidLegendEnclosure::reportDescriptor();
        } else {
            Sim::SimTwoBaySetup setup = Sim::twoBayPreset(productId == TwoBay::kProductIdKorvel
                                                                  ? Sim::SimTwoBayFamily::Korvel
                                                                  : Sim::SimTwoBayFamily::Wendrel);
            setup.raidMode = 3;
            setup.lastArrayMode = 3;
            setup.bridgeSerial = serial;
            setup.alias = hid.tag;
            std::weak_ptr<Sim::SimHidBus> weakBus = bus;
            const std::string path = hid.path;
            hid.twoBay = std::make_shared<Sim::SimTwoBayEnclosure>(
                    setup,
                    [weakBus, path](const std::vector<uint8_t> &report) {
                        const auto held = weakBus.lock();
                        return held && held->pushInput(path, report);
                    },
                    disks, HidLegend::kVendorId, productId, &enclosureClock);
            descriptor = Sim::SimTwoBayEnclosure::reportDescriptor(true);
        }
        identities[hid.tag] = {std::to_string(productId), serial};
        hids.push_back(hid);
        const HidEnclosure &added = hids.back();
        addDevice(added.path, descriptor, [&](Sim::SimHidDeviceSetup &device) {
            device.vendorId = HidLegend::kVendorId;
            device.productId = productId;
            device.serialNumber = serial;
            if (added.legend)
                device.responder = added.legend;
            else
                device.responder = added.twoBay;
        });
        return familyCaughtUp(productId);
    }

    bool unplugHid(HidEnclosure &hid)
    {
        if (!bus->unplug(hid.path))
            return false;
        hid.attached = false;
        return familyCaughtUp(hid.productId);
    }

    // One listing of the hub, as the program's adapter list reads it on a poll: the list, then
    // each listed key's record, inside one listing; with `chosen`, the key is chosen first in
    // the same listing, as a page chooses its enclosure (false in `chose` when it cannot be).
    // Each row's tag comes from the enclosure itself: a controller enclosure's from the
    // controller, at the number its record gives; a HID enclosure's from its alias, which the
    // device holds.
    std::vector<Row> listOnce(const std::string *chosen = nullptr, bool *chose = nullptr)
    {
        std::vector<Row> rows;
        {
            const Bridge::AdapterListing listing;
            if (chosen) {
                const bool selected = Bridge::selectAdapter(QString::fromStdString(*chosen));
                if (chose)
                    *chose = selected;
            }
            for (const std::string &key :
                 answerTexts(Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter).toStdString(),
                             "Adapter", "Serial")) {
                Row row;
                row.key = key;
                const std::string record = Bridge::getSingleInfo(Bridge::SingleInfo_Adapter,
                                                                 QString::fromStdString(key))
                                                   .toStdString();
                const std::string subDevice = field(record, "SubDevice");
                const std::string id = field(record, "ID");
                // Alike or held: the key may name another enclosure.
                row.alike = field(record, "Alike") == "1" || field(record, "Held") == "1";
                row.alias = field(record, "Alias");
                row.record = record;
                if (!subDevice.empty() && !id.empty()) {
                    row.controller = std::stoi(subDevice) < 128;
                    row.id = std::stoll(id);
                }
                rows.push_back(row);
            }
        }
        for (Row &row : rows) {
            if (row.id < 0)
                continue;
            if (row.controller) {
                const std::optional<int> mark = controllerMarkAt(row.id);
                row.tag = mark ? "C" + std::to_string(*mark) : "?";
            } else {
                row.tag = row.alias.substr(0, row.alias.find('.'));
            }
        }
        return rows;
    }

    // The tags that a command sent now through the selection held reaches: the consistency
    // check of array 0 on a controller enclosure, and a rename to `alias` where given. Judged
    // from the controller's call log (the numbers it was called with, read back as tags) and
    // from the HID enclosures' own aliases.
    // The rename is Device settings' Save with the settings of `record`, the adapter record the
    // page read.
    std::set<std::string> reached(bool check, const std::optional<std::string> &alias,
                                  const std::string &record)
    {
        SimController &sim = SimController::instance();
        clearCallLog();
        std::map<std::string, std::string> before;
        for (const HidEnclosure &hid : hids)
            before[hid.tag] = hid.alias();
        if (check) {
            Commands::CheckPackageVD command;
            command.setPackageVDID(0);
            command.setCheckType(EnumTypes::Check_CheckOnly);
            Bridge::sendCommand(&command);
        }
        if (alias)
            saveSettings(record, *alias);
        std::set<int64_t> numbers;
        for (const SimController::Call &call : sim.callLog()) {
            if ((call.function == ConsistencyCheck || call.function == SetConfig) &&
                !call.arguments.empty())
                numbers.insert(call.arguments.at(0));
        }
        std::set<std::string> tags;
        for (const int64_t number : numbers) {
            const std::optional<int> mark = controllerMarkAt(number);
            tags.insert(mark ? "C" + std::to_string(*mark) : "C?" + std::to_string(number));
        }
        for (const HidEnclosure &hid : hids) {
            if (hid.alias() != before[hid.tag])
                tags.insert(hid.tag);
        }
        return tags;
    }

    // Device settings' Save as the page sends it: every setting as `record` (an adapter record
    // the page read) gives it, with `alias`, and the setting named `changed`, where given, set
    // to another value. A setting the record lacks (a HID family's) is sent as 1.
    static uint8_t saveSettings(const std::string &record, const std::string &alias,
                                const std::string &changed = {})
    {
        const auto value = [&](const char *name) {
            const std::string text = field(record, name);
            int read = text.empty() ? 1 : std::stoi(text);
            if (changed == name)
                read = read == 50 ? 60 : 50;
            return read;
        };
        const auto flag = [&](const char *name) {
            const std::string text = field(record, name);
            const bool on = !text.empty() && std::stoi(text) != 0;
            return changed == name ? !on : on;
        };
        Commands::AdapterConfig config;
        config.setSyncSpeed(value("SyncSpeed"));
        config.setInitSpeed(value("InitSpeed"));
        config.setRebuildSpeed(value("RebuildSpeed"));
        config.setMigrateSpeed(value("MigrateSpeed"));
        config.setDiskCheckSpeed(value("DiskCheckSpeed"));
        config.setAutoRebuild(flag("AutoRebuild"));
        config.setSmartPoll(flag("SMARTPoll"));
        config.setAlarmOn(flag("AlarmStatus"));
        config.setAlias(QString::fromStdString(alias));
        return static_cast<uint8_t>(Bridge::sendCommand(&config));
    }

    // Every controller enclosure's configuration as the controller holds it, by mark. Read from
    // the controller itself, never through a key.
    static std::map<int, std::vector<uint8_t>> configsByMark()
    {
        std::map<int, std::vector<uint8_t>> configs;
        const uint8_t count = SimController::instance().adapterCount();
        for (uint8_t id = 0; id < count; ++id) {
            std::vector<uint8_t> config(ZrApi::AdapterConfig::Size);
            uint8_t one = 1;
            const std::optional<int> mark = controllerMarkAt(id);
            if (mark && ZR_Adapter_GetConfig(id, &one, config.data()) == 0)
                configs[*mark] = config;
        }
        return configs;
    }

    // The tags whose configuration differs between two reads, each with whether anything but
    // the alias differs.
    static std::map<std::string, bool> configChanges(const std::map<int, std::vector<uint8_t>> &was,
                                                     const std::map<int, std::vector<uint8_t>> &now)
    {
        const std::size_t alias = ZrApi::AdapterConfig::Alias;
        const std::size_t aliasEnd = alias + ZrApi::AdapterConfig::TextLength;
        std::map<std::string, bool> changes;
        for (const auto &[mark, config] : now) {
            const auto before = was.find(mark);
            if (before == was.end() || before->second == config)
                continue;
            bool beyondAlias = false;
            for (std::size_t at = 0; at < config.size(); ++at)
                beyondAlias = beyondAlias || ((at < alias || at >= aliasEnd) &&
                                              config[at] != before->second.at(at));
            changes["C" + std::to_string(mark)] = beyondAlias;
        }
        return changes;
    }

    // The controller's call log emptied, the events it handed out meanwhile kept in `handedOut`
    // by their time stamps (the walk's own, from `firstStamp` on).
    void clearCallLog()
    {
        SimController &sim = SimController::instance();
        const std::vector<SimController::Call> calls = sim.callLog();
        if (calls.size() >= SimController::maxLoggedCalls)
            ++overflows;
        for (const SimController::Call &call : calls) {
            if (call.function != "ZR_EVT_GetEvent" || call.status != 0)
                continue;
            for (std::size_t at = 0; at + ZrApi::Event::Size <= call.recordOut.size();
                 at += ZrApi::Event::Size) {
                const uint8_t *stamp = call.recordOut.data() + at + ZrApi::Event::TimeStamp;
                const uint32_t value = stamp[0] | stamp[1] << 8 | stamp[2] << 16 |
                                       static_cast<uint32_t>(stamp[3]) << 24;
                if (value >= firstStamp)
                    handedOut.insert(value);
            }
        }
        sim.clearCallLog();
    }

    // The key the rows list the enclosure tagged `tag` by; empty where they do not list it.
    static std::string keyOf(const std::vector<Row> &rows, const std::string &tag)
    {
        for (const Row &row : rows) {
            if (row.tag == tag)
                return row.key;
        }
        return {};
    }

    // The keys the family's own back end lists now.
    std::vector<std::string> familyKeys(uint16_t productId)
    {
        std::lock_guard<std::mutex> hold(madeMutex);
        const auto found = made.find(familyOf(productId));
        if (found == made.end())
            return {};
        return answerTexts(found->second->getArrayInfo("Adapter").value_or(""), "Adapter",
                           "Serial");
    }

    // The plug events of the hub's next event read, each "in <key>" or "out <key>", sorted.
    static std::vector<std::string> plugEvents()
    {
        const std::string answer = Bridge::getEvent().toStdString();
        tinyxml2::XMLDocument document;
        std::vector<std::string> found;
        if (document.Parse(answer.c_str(), answer.size()) != tinyxml2::XML_SUCCESS ||
            !document.RootElement())
            return {"unreadable " + answer};
        for (const auto *event = document.RootElement()->FirstChildElement("Event"); event;
             event = event->NextSiblingElement("Event")) {
            const auto text = [event](const char *name) {
                const auto *child = event->FirstChildElement(name);
                return std::string(child && child->GetText() ? child->GetText() : "");
            };
            if (text("Class") != "128")
                continue;
            const std::string code = text("Code");
            const std::string kind = code == "0"   ? "in "
                                     : code == "1" ? "out "
                                                   : "code " + code + " ";
            found.push_back(kind + text("Serial"));
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    // The alias a probe renames an enclosure to: a HID enclosure's tag with a new count (its
    // key does not depend on it), a controller enclosure's alias as it is (what it holds stays).
    std::string probeAlias(const Row &row)
    {
        if (row.controller)
            return row.alias;
        return row.tag + "." + std::to_string(++renames);
    }

    int argc = 1;
    char programName[5] = "test";
    char *argv[1] = {programName};
    QCoreApplication application{argc, argv};
    SlicedClock backendClock;
    // The enclosures' own timers stay still.
    Platform::FakeSteadyClock enclosureClock;
    std::unique_ptr<Management> management;
    std::mutex madeMutex;
    std::map<std::size_t, AbstractBridgeWrapper *> made; // by place in the family list
    std::vector<HidEnclosure> hids;
    std::map<int, Controller> controllers;      // by mark
    std::map<std::string, Identity> identities; // by tag
    int nextHid = 1;
    int nextMark = 1;
    unsigned renames = 0;
    // The walk's events are named by their time stamps, from this one on.
    static constexpr uint32_t firstStamp = 900000;
    std::set<uint32_t> handedOut; // handed out by the controller since the last event read
    unsigned overflows = 0;       // call logs that may have dropped a handed-out event
};

// The walk's moves, each with its share of the steps.
enum class Move {
    PlugController,
    UnplugController,
    Renumber,
    SwapTwo,
    SwapForNewcomer,
    PlugHid,
    UnplugHid,
    SwapHid,
    Rename,
    ReplaceDisk,
    FailRead,
    ArrayChange,
    FailReadLong,
    SaveSettings,
    PushEvents,
};

const std::vector<std::pair<Move, unsigned>> moveShares = {
        {Move::PlugController, 4}, {Move::UnplugController, 3}, {Move::Renumber, 2},
        {Move::SwapTwo, 2},        {Move::SwapForNewcomer, 1},  {Move::PlugHid, 3},
        {Move::UnplugHid, 2},      {Move::SwapHid, 1},          {Move::Rename, 2},
        {Move::ReplaceDisk, 2},    {Move::FailRead, 2},         {Move::ArrayChange, 2},
        {Move::FailReadLong, 1},   {Move::SaveSettings, 3},     {Move::PushEvents, 3},
};

// A serial with the blanks at its end left out where it has some, and with a space after it
// otherwise: its twin that only those blanks tell apart.
std::string paddedOrBare(std::string serial)
{
    if (serial.empty() || serial.back() != ' ')
        return serial + " ";
    while (!serial.empty() && serial.back() == ' ')
        serial.pop_back();
    return serial;
}

TEST_F(HubKeyWalkTest, AKeyNamesOneEnclosureAndReachesItOrNothingThroughoutRandomWalks)
{
    const unsigned firstSeed = knob("NOLVA_WALK_SEED", 1);
    const unsigned seeds = knob("NOLVA_WALK_SEEDS", std::getenv("NOLVA_WALK_SEED") ? 1 : 6);
    const unsigned length = knob("NOLVA_WALK_STEPS", 100);
    // The walks, each a seed and its steps: those the environment asks for, or a few short ones
    // and the long ones that once found a fault.
    std::vector<std::pair<unsigned, unsigned>> walks;
    for (unsigned seed = firstSeed; seed < firstSeed + seeds; ++seed)
        walks.emplace_back(seed, length);
    if (!std::getenv("NOLVA_WALK_SEED") && !std::getenv("NOLVA_WALK_SEEDS"))
        walks.emplace_back(21, 300);
    // Serials the enclosures draw from: shared, padded, absent and of their own.
    const std::vector<std::string> serials = {"NVW", "NVW", "NVW ", "", "NVX", "NVY"};
    const std::vector<uint16_t> families = {TwoBay::kProductIdWendrel, TwoBay::kProductIdKorvel,
                                            HidLegend::kProductIdZADUrivuzi2,
                                            HidLegend::kProductIdDunmarrowDCv2PID0x1101};
    SimController &sim = SimController::instance();
    for (const auto &walk : walks) {
        const unsigned seed = walk.first;
        const unsigned steps = walk.second;
        SCOPED_TRACE("seed " + std::to_string(seed) + " (replay: NOLVA_WALK_SEED=" +
                     std::to_string(seed) + " NOLVA_WALK_STEPS=" + std::to_string(steps) + ")");
        std::mt19937 random(20261217 + seed);
        const auto pick = [&random](std::size_t count) { return random() % count; };
        std::vector<std::string> trail; // the steps so far, for the failure's message
        const auto trailText = [&trail] {
            std::string text;
            for (const std::string &step : trail)
                text += "\n  " + step;
            return text;
        };

        // A new controller enclosure: its own, or a twin of an attached one (alike in alias
        // and disks, or differing in one of them), with disks of their own, blank or all
        // reporting one serial, with or without an array, over USB or Thunderbolt.
        const auto newController = [&](const std::vector<int> &attached) {
            Controller c;
            c.mark = nextMark++;
            const std::string tag = "C" + std::to_string(c.mark);
            c.serial = serials[pick(serials.size())];
            c.alias = tag;
            const unsigned disks = pick(3);
            for (int d = 1; d <= 4; ++d)
                c.disks.push_back(disks == 0   ? tag + "-D" + std::to_string(d)
                                  : disks == 1 ? std::string()
                                               : std::string("FLASH"));
            if (pick(2) == 0)
                c.arrays.push_back(tag + "-A");
            c.usb = pick(2) == 0;
            const unsigned kind = pick(6);
            if (kind < 3 && !attached.empty()) {
                const Controller &model = controllers.at(attached[pick(attached.size())]);
                c.serial = model.serial;
                if (kind != 2)
                    c.alias = model.alias;
                if (kind != 1) {
                    c.disks = model.disks;
                    c.arrays = model.arrays;
                }
            }
            return c;
        };

        std::vector<Controller> initial;
        for (int at = 0; at < 3; ++at) {
            std::vector<int> marks;
            for (const Controller &c : initial)
                marks.push_back(c.mark);
            initial.push_back(newController(marks));
            controllers[initial.back().mark] = initial.back();
        }
        start(initial);
        if (HasFatalFailure())
            return;
        for (const Controller &c : initial)
            trail.push_back("attached " + describe(c));

        std::map<std::string, std::string> named; // key -> the tag it named last, over the run
        std::map<std::string, bool> wasAlike;     // key -> listed alike at its last listing
        std::vector<Row> last = listOnce();
        std::vector<Row> previous; // the last listing checked
        // Whether `tag` is the one enclosure of its family and exact serial in `rows`: then
        // its serial is all that names it, and an enclosure that takes its place alone is known
        // as it.
        const auto alone = [&](const std::vector<Row> &rows, const std::string &tag) {
            const Identity &own = identities[tag];
            std::size_t sharing = 0;
            bool listed = false;
            for (const Row &row : rows) {
                const auto other = identities.find(row.tag);
                if (row.tag.empty() ||
                    (other != identities.end() && other->second.family == own.family &&
                     other->second.serial == own.serial))
                    ++sharing;
                listed = listed || row.tag == tag;
            }
            return listed && sharing == 1;
        };
        // Whether two controller enclosures hold the same as far as the test changed them:
        // alias, disks and arrays; nothing the program reads tells them apart.
        // A disk serial that is blank or that several of its disks report tells nothing.
        const auto tellingDisks = [](const Controller &c) {
            std::set<std::string> telling;
            for (const std::string &disk : c.disks) {
                if (!disk.empty() && std::count(c.disks.begin(), c.disks.end(), disk) == 1)
                    telling.insert(disk);
            }
            return telling;
        };
        const auto sameHolds = [&](const std::string &a, const std::string &b) {
            if (a.size() < 2 || b.size() < 2 || a[0] != 'C' || b[0] != 'C' || a[1] == '?' ||
                b[1] == '?')
                return false;
            const Controller &x = controllers.at(std::stoi(a.substr(1)));
            const Controller &y = controllers.at(std::stoi(b.substr(1)));
            std::vector<std::string> xArrays = x.arrays;
            std::vector<std::string> yArrays = y.arrays;
            std::sort(xArrays.begin(), xArrays.end());
            std::sort(yArrays.begin(), yArrays.end());
            return x.alias == y.alias && xArrays == yArrays && tellingDisks(x) == tellingDisks(y);
        };
        // What each listing met: the marks whose reads failed at it, and whether a read of no
        // known enclosure failed (a fault of one poll); the same of the listing before; the marks
        // whose holds the walk changed other than through the program since that one.
        std::set<int> listingFails;
        bool listingStray = false;
        std::set<int> previousFails;
        bool previousStray = false;
        std::set<int> changedSince;
        std::optional<Row> held;
        unsigned reaches = 0;
        unsigned unchosen = 0;
        // The controller enclosures one of whose reads fails at every poll, wherever they are
        // numbered, by mark: which read, and for how many steps more after this one.
        struct Failing
        {
            std::size_t read;
            unsigned steps;
        };
        std::map<int, Failing> failing;
        unsigned failingPolls = 0;
        // The calls of each read that fails: the disk list, the array list, the configuration.
        static const std::vector<std::vector<const char *>> readCalls = {
                {"ZR_PD_GetHDInfo_Ext", "ZR_PD_GetHDInfo"},
                {"ZR_DG_GetInfo"},
                {"ZR_Adapter_GetConfig"}};
        static const char *const readNames[] = {"disk list", "array list", "configuration"};
        const auto armFailures = [&] {
            for (uint8_t id = 0; id < sim.adapterCount(); ++id) {
                const std::optional<int> mark = controllerMarkAt(id);
                const auto found = mark ? failing.find(*mark) : failing.end();
                if (found == failing.end())
                    continue;
                for (const char *call : readCalls[found->second.read])
                    EXPECT_TRUE(sim.failAlwaysOn(id, call, 1));
            }
        };
        // Now and then a newcomer's read fails from its arrival on.
        const auto failOnArrival = [&](const Controller &c, std::ostringstream &did) {
            if (pick(3) != 0)
                return;
            const Failing fails{pick(readCalls.size()), 2 + static_cast<unsigned>(pick(6))};
            for (const char *call : readCalls[fails.read])
                EXPECT_TRUE(sim.failAlwaysOnPlugged(call, 1));
            failing[c.mark] = fails;
            did << ", whose " << readNames[fails.read] << " fails for " << fails.steps + 1
                << " steps";
        };

        // Settings read through a key, for a later Save.
        struct SettingsRead
        {
            std::string key;
            std::string record;
            std::string tag;
        };
        std::optional<SettingsRead> settingsRead;
        unsigned saves = 0;
        // Where a save through `row` (chosen, or not, as `selected` says) changed configurations:
        // on the enclosure the key names or nowhere, nowhere when refused, and on a twin listed
        // alike nothing but the alias. The walk's aliases follow the controller's.
        const auto checkSaved = [&](const std::map<int, std::vector<uint8_t>> &was, const Row &row,
                                    bool selected, uint8_t code, const std::string &what) {
            const std::map<int, std::vector<uint8_t>> now = configsByMark();
            for (const auto &[tag, beyondAlias] : configChanges(was, now)) {
                if (selected) {
                    EXPECT_EQ(tag, row.tag)
                            << what << " changed the configuration of " << tag << trailText();
                    EXPECT_EQ(code, 0) << what << " changed " << tag << trailText();
                    EXPECT_FALSE(row.alike && beyondAlias)
                            << what << ", listed alike, changed more than the alias of " << tag
                            << trailText();
                }
                const std::vector<uint8_t> &config = now.at(std::stoi(tag.substr(1)));
                const char *alias =
                        reinterpret_cast<const char *>(config.data() + ZrApi::AdapterConfig::Alias);
                controllers.at(std::stoi(tag.substr(1))).alias =
                        std::string(alias, strnlen(alias, ZrApi::AdapterConfig::TextLength));
                saves += tag == row.tag ? 1 : 0;
            }
        };
        // The key chosen as a page chooses it, which lists again: its row in that listing, by
        // which a save through it is judged (a failed read may have ended since the poll).
        const auto chooseNow = [&](const std::string &key) -> std::optional<Row> {
            bool chose = false;
            for (const Row &row : listOnce(&key, &chose)) {
                if (chose && row.key == key && row.tag.size() > 1 && row.tag[1] != '?')
                    return row;
            }
            return std::nullopt;
        };
        // Controller events pushed, by time stamp: the tag of the enclosure each went to; and
        // those the hub has shown.
        std::map<uint32_t, std::string> pushed;
        std::set<uint32_t> shown;
        uint32_t nextStamp = firstStamp;
        // (a) A key names one enclosure over the run. It may pass to another only where the
        // program cannot tell them apart: between twins it lists as alike, or, once its
        // enclosure is gone, as the key of a serial's own to another enclosure of the same
        // family and exact serial.
        const auto checkNames = [&](const std::vector<Row> &rows, const std::string &where) {
            std::map<std::string, std::string> now; // tag -> key
            std::set<std::string> keys;
            for (const Row &row : rows) {
                EXPECT_TRUE(keys.insert(row.key).second)
                        << "at " << where << ", " << row.key << " listed twice" << trailText();
                if (!row.tag.empty()) {
                    EXPECT_TRUE(now.emplace(row.tag, row.key).second)
                            << "at " << where << ", " << row.tag << " listed as " << now[row.tag]
                            << " and " << row.key << trailText();
                }
            }
            for (const Row &row : rows) {
                if (row.tag.empty())
                    continue;
                const auto known = named.find(row.key);
                if (known != named.end() && known->second != row.tag) {
                    const std::string &was = known->second;
                    const Identity &from = identities[was];
                    const Identity &to = identities[row.tag];
                    const bool alike = row.alike || wasAlike[row.key];
                    const bool plainReturn =
                            row.key.find(twinMark) == std::string::npos && !now.count(was);
                    // The controller knows an enclosure again by its serial, where it is the
                    // one of it, or by what it holds; a HID family by its device path only.
                    const bool controller = from.family == "controller";
                    const bool aloneBoth =
                            controller && alone(previous, was) && alone(rows, row.tag);
                    EXPECT_TRUE(from.family == to.family && from.serial == to.serial &&
                                (alike || plainReturn || aloneBoth || sameHolds(was, row.tag)))
                            << "at " << where << ", " << row.key << " named " << was << " (family "
                            << from.family << ", serial '" << from.serial << "'), now names "
                            << row.tag << " (family " << to.family << ", serial '" << to.serial
                            << "')" << (now.count(was) ? ", which is listed as " + now[was] : "")
                            << trailText();
                }
                named[row.key] = row.tag;
                wasAlike[row.key] = row.alike;
            }
            // (d) What was read keeps its key: a controller enclosure listed by the listing before
            // and this one, not alike then, whose reads worked at both, whose holds changed only
            // through the program, and that nothing else of its serial listed at either could be
            // taken for, is listed under the key it had, announced neither gone nor new.
            for (const Row &row : rows) {
                if (!row.controller || row.tag.size() < 2 || row.tag[1] == '?' || listingStray ||
                    previousStray)
                    continue;
                const int mark = std::stoi(row.tag.substr(1));
                const auto was = std::find_if(previous.begin(), previous.end(),
                                              [&](const Row &r) { return r.tag == row.tag; });
                if (was == previous.end() || was->alike || listingFails.count(mark) ||
                    previousFails.count(mark) || changedSince.count(mark))
                    continue;
                bool told = true;
                for (const std::vector<Row> *listing : {&std::as_const(previous), &rows}) {
                    for (const Row &other : *listing) {
                        told = told &&
                               (other.tag == row.tag ||
                                identities[other.tag].serial != identities[row.tag].serial ||
                                !sameHolds(other.tag, row.tag));
                    }
                }
                EXPECT_TRUE(!told || row.key == was->key)
                        << "at " << where << ", " << row.tag << ", read all along, was listed as "
                        << was->key << " and now as " << row.key << trailText();
            }
            previous = rows;
            previousFails = listingFails;
            previousStray = listingStray;
            changedSince.clear();
        };
        for (unsigned step = 0; step < steps; ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            std::ostringstream did;
            did << "step " << step << ": ";
            for (auto it = failing.begin(); it != failing.end();) {
                if (it->second.steps-- != 0) {
                    ++it;
                    continue;
                }
                did << "the " << readNames[it->second.read] << " of C" << it->first
                    << " reads again; ";
                it = failing.erase(it);
            }
            sim.clearFaults();
            armFailures();

            // The controller enclosures by their numbers, and the HID enclosures attached, as
            // the last listing showed them.
            std::vector<int> marks;
            std::vector<int64_t> numbers; // the number of each of marks
            for (const Row &row : last) {
                if (row.controller && row.tag.size() > 1 && row.tag[1] != '?') {
                    marks.push_back(std::stoi(row.tag.substr(1)));
                    numbers.push_back(row.id);
                }
            }
            const std::size_t count = sim.adapterCount();
            std::vector<std::size_t> attachedHids;
            for (std::size_t at = 0; at < hids.size(); ++at) {
                if (hids[at].attached)
                    attachedHids.push_back(at);
            }
            unsigned total = 0;
            for (const auto &share : moveShares)
                total += share.second;
            Move move = moveShares.front().first;
            // Whether the step plugs, unplugs or swaps an enclosure, or swaps a disk behind the
            // program's back.
            bool plugsOrSwaps = false;
            // Whether it renumbers the controller enclosures.
            bool renumbers = false;
            unsigned roll = static_cast<unsigned>(pick(total));
            for (const auto &[kind, share] : moveShares) {
                if (roll < share) {
                    move = kind;
                    break;
                }
                roll -= share;
            }
            switch (move) {
            case Move::PlugController:
                if (count < 6) {
                    const Controller c = newController(marks);
                    note(c);
                    EXPECT_TRUE(sim.plugAtRescan(scenarioOf(c)));
                    plugsOrSwaps = true;
                    did << "plug " << describe(c);
                    failOnArrival(c, did);
                }
                break;
            case Move::UnplugController:
                if (count > 0) {
                    const auto id = static_cast<uint8_t>(pick(count));
                    EXPECT_TRUE(sim.unplugAtRescan(id));
                    plugsOrSwaps = true;
                    did << "unplug number " << int(id);
                }
                break;
            case Move::Renumber:
                if (count > 1) {
                    std::vector<uint8_t> order = numbersUpTo(count);
                    std::shuffle(order.begin(), order.end(), random);
                    sim.reorderAtRescan(order);
                    renumbers = true;
                    did << "renumber";
                    for (const uint8_t id : order)
                        did << " " << int(id);
                }
                break;
            case Move::SwapTwo:
                if (count > 1) {
                    std::vector<uint8_t> order = numbersUpTo(count);
                    const std::size_t a = pick(count);
                    const std::size_t b = (a + 1 + pick(count - 1)) % count;
                    std::swap(order[a], order[b]);
                    sim.reorderAtRescan(order);
                    renumbers = true;
                    did << "swap numbers " << a << " and " << b;
                }
                break;
            case Move::SwapForNewcomer:
                if (count > 0) {
                    // One leaves, a newcomer takes its number.
                    const std::size_t at = pick(count);
                    EXPECT_TRUE(sim.unplugAtRescan(static_cast<uint8_t>(at)));
                    const Controller c = newController(marks);
                    note(c);
                    EXPECT_TRUE(sim.plugAtRescan(scenarioOf(c)));
                    std::vector<uint8_t> order;
                    for (std::size_t id = 0; id + 1 < count; ++id) {
                        if (id == at)
                            order.push_back(static_cast<uint8_t>(count - 1));
                        order.push_back(static_cast<uint8_t>(id));
                    }
                    if (at == count - 1)
                        order.push_back(static_cast<uint8_t>(count - 1));
                    sim.reorderAtRescan(order);
                    plugsOrSwaps = true;
                    did << "swap number " << at << " for " << describe(c);
                    failOnArrival(c, did);
                }
                break;
            case Move::PlugHid:
                if (attachedHids.size() < 4) {
                    const uint16_t productId = families[pick(families.size())];
                    std::string serial = serials[pick(serials.size())];
                    // Now and then the serial of an attached enclosure of its family, or its
                    // padded or bare twin.
                    for (const std::size_t at : attachedHids) {
                        if (hids[at].productId == productId && pick(2) == 0)
                            serial = pick(2) == 0 ? paddedOrBare(hids[at].serial) : hids[at].serial;
                    }
                    if (serial.empty())
                        serial = "NVW";
                    plugsOrSwaps = true;
                    const bool listed = plugHid(productId, serial);
                    EXPECT_TRUE(listed) << "the family never listed " << hids.back().tag;
                    did << "plug " << hids.back().tag << " of family " << productId
                        << " with serial '" << serial << "'";
                }
                break;
            case Move::UnplugHid:
                if (!attachedHids.empty()) {
                    HidEnclosure &hid = hids[attachedHids[pick(attachedHids.size())]];
                    plugsOrSwaps = true;
                    EXPECT_TRUE(unplugHid(hid)) << "the family still lists " << hid.tag;
                    did << "unplug " << hid.tag;
                }
                break;
            case Move::SwapHid: {
                // One leaves and another of its family arrives between two listings of the hub,
                // reporting its serial, or as often that serial padded or bare.
                if (!attachedHids.empty()) {
                    HidEnclosure &leaving = hids[attachedHids[pick(attachedHids.size())]];
                    const uint16_t productId = leaving.productId;
                    const std::string serial =
                            pick(2) == 0 ? paddedOrBare(leaving.serial) : leaving.serial;
                    const std::string tag = leaving.tag;
                    plugsOrSwaps = true;
                    EXPECT_TRUE(unplugHid(leaving)) << "the family still lists " << tag;
                    EXPECT_TRUE(plugHid(productId, serial))
                            << "the family never listed " << hids.back().tag;
                    did << "swap " << tag << " for " << hids.back().tag << " of family "
                        << productId << " with serial '" << serial << "'";
                }
                break;
            }
            case Move::Rename:
            case Move::ArrayChange: {
                std::vector<const Row *> candidates;
                for (const Row &row : last) {
                    if (row.controller && !row.tag.empty() && row.tag[1] != '?' &&
                        (move == Move::Rename || controllers.at(std::stoi(row.tag.substr(1))).usb))
                        candidates.push_back(&row);
                }
                if (candidates.empty())
                    break;
                const Row &row = *candidates[pick(candidates.size())];
                Controller &c = controllers.at(std::stoi(row.tag.substr(1)));
                const bool selected = Bridge::selectAdapter(QString::fromStdString(row.key));
                held = row;
                uint8_t code = 0;
                if (move == Move::Rename) {
                    // A new alias of its own, or an attached twin's, which may make them alike.
                    std::string alias = row.tag + "r" + std::to_string(step);
                    if (pick(2) == 0 && !marks.empty())
                        alias = controllers.at(marks[pick(marks.size())]).alias;
                    // Device settings' Save: the settings as the key's record gave them.
                    const std::map<int, std::vector<uint8_t>> was = configsByMark();
                    const std::optional<Row> now = chooseNow(row.key);
                    code = saveSettings(row.record, alias);
                    did << "rename " << row.key << " (" << row.tag << (row.alike ? ", alike" : "")
                        << ") to '" << alias << "'";
                    checkSaved(was, now ? *now : row, selected && now, code, did.str());
                } else {
                    if (pick(2) == 0 && count > 1) {
                        // The library rescans inside the command (a USB enclosure's array
                        // changes), and another enclosure leaves meanwhile: the numbers move
                        // under the selection.
                        const auto id = static_cast<uint8_t>(pick(count));
                        EXPECT_TRUE(sim.unplugAtRescan(id));
                        plugsOrSwaps = true;
                        did << "unplug number " << int(id) << " at the next rescan, then ";
                    }
                    if (c.arrays.size() < 2) {
                        Commands::CreatePackageVD create;
                        create.setName(QString::fromStdString(row.tag + "-N"));
                        create.setRaid(EnumTypes::RAID_1);
                        create.setDisks({3, 4});
                        code = static_cast<uint8_t>(Bridge::sendCommand(&create));
                        if (code == 0)
                            c.arrays.push_back(row.tag + "-N");
                        did << "create an array on " << row.key << " (" << row.tag << ")";
                    } else {
                        Commands::DeletePackageVD remove;
                        remove.setPackageVDID(1);
                        code = static_cast<uint8_t>(Bridge::sendCommand(&remove));
                        if (code == 0)
                            c.arrays.pop_back();
                        did << "delete array 1 on " << row.key << " (" << row.tag << ")";
                    }
                }
                did << (selected ? "" : " (not selectable)") << ": " << int(code);
                if (move == Move::ArrayChange) {
                    // A page's next commands, before any listing, go through the selection: a
                    // check, and a rename that leaves the alias as it is.
                    for (const std::string &tag : reached(true, c.alias, row.record)) {
                        EXPECT_EQ(tag, row.tag)
                                << "after " << did.str() << ", a command through the selection "
                                << "reached another enclosure" << trailText();
                    }
                }
                break;
            }
            case Move::ReplaceDisk:
                if (!marks.empty()) {
                    const std::size_t at = pick(marks.size());
                    Controller &c = controllers.at(marks[at]);
                    const std::size_t disk = pick(c.disks.size());
                    const std::string serial =
                            "C" + std::to_string(c.mark) + "-R" + std::to_string(step);
                    std::vector<uint8_t> bytes(ZrApi::HdInfo::SerialLength, 0);
                    std::copy(serial.begin(), serial.end(), bytes.begin());
                    const bool patched = sim.patchBytes(
                            static_cast<uint8_t>(numbers[at]), SimController::Record::HdInfo,
                            static_cast<uint16_t>(disk + 1), ZrApi::HdInfo::Serial, bytes);
                    if (patched) {
                        c.disks[disk] = serial;
                        changedSince.insert(c.mark);
                        plugsOrSwaps = true;
                    }
                    did << "replace disk " << disk + 1 << " of C" << c.mark << " at number "
                        << numbers[at] << " by " << serial << (patched ? "" : " (refused)");
                }
                break;
            case Move::FailReadLong:
                if (!marks.empty()) {
                    // Not a fault of one poll: one of the enclosure's reads fails at every poll
                    // (wherever it is numbered) for several steps, beside any that fail already.
                    const int mark = marks[pick(marks.size())];
                    failing[mark] = {pick(readCalls.size()), 2 + static_cast<unsigned>(pick(6))};
                    armFailures();
                    did << "fail the " << readNames[failing[mark].read] << " of C" << mark
                        << " for " << failing[mark].steps + 1 << " steps";
                }
                break;
            case Move::SaveSettings: {
                std::vector<const Row *> candidates;
                for (const Row &row : last) {
                    if (row.controller && row.tag.size() > 1 && row.tag[1] != '?')
                        candidates.push_back(&row);
                }
                if (!settingsRead || pick(3) == 0) {
                    // Device settings opened: the settings read through a key, saved later.
                    if (candidates.empty())
                        break;
                    const Row &row = *candidates[pick(candidates.size())];
                    settingsRead =
                            SettingsRead{row.key,
                                         Bridge::getSingleInfo(Bridge::SingleInfo_Adapter,
                                                               QString::fromStdString(row.key))
                                                 .toStdString(),
                                         row.tag};
                    did << "read the settings through " << row.key << " (" << row.tag << ")";
                    break;
                }
                // Saved with one setting changed, through the key they were read through, as
                // it is listed now (after the steps since the read).
                const SettingsRead read = *settingsRead;
                settingsRead.reset();
                const auto row = std::find_if(last.begin(), last.end(),
                                              [&](const Row &r) { return r.key == read.key; });
                did << "save the settings read through " << read.key << " (" << read.tag << ")";
                if (row == last.end() || row->tag.size() < 2 || row->tag[1] == '?') {
                    did << ": not listed now";
                    break;
                }
                const std::optional<Row> now = chooseNow(read.key);
                if (!now) {
                    did << ": not selectable";
                    break;
                }
                static const char *const settings[] = {
                        "SyncSpeed",      "InitSpeed",   "RebuildSpeed", "MigrateSpeed",
                        "DiskCheckSpeed", "AutoRebuild", "SMARTPoll"};
                const std::string setting = settings[pick(std::size(settings))];
                const std::map<int, std::vector<uint8_t>> was = configsByMark();
                const uint8_t code = saveSettings(read.record, now->alias, setting);
                did << " with " << setting << " changed, naming " << now->tag
                    << (now->alike ? " (alike)" : "") << " now: " << int(code);
                held = *now;
                checkSaved(was, *now, true, code, did.str());
                break;
            }
            case Move::PushEvents:
                if (!marks.empty()) {
                    did << "push events";
                    const std::size_t events = 1 + pick(4);
                    for (std::size_t n = 0; n < events; ++n) {
                        const std::size_t at = pick(marks.size());
                        SimController::Event event;
                        event.eventClass = 12;
                        event.code = 30;
                        event.timeStamp = nextStamp++;
                        if (sim.pushEvent(static_cast<uint8_t>(numbers[at]), event) != 0)
                            pushed[event.timeStamp] = "C" + std::to_string(marks[at]);
                        did << " " << event.timeStamp << " to C" << marks[at] << " at number "
                            << numbers[at];
                    }
                    if (count > 1 && pick(2) == 0) {
                        std::vector<uint8_t> order = numbersUpTo(count);
                        std::shuffle(order.begin(), order.end(), random);
                        sim.reorderAtRescan(order);
                        renumbers = true;
                        did << ", then renumber";
                        for (const uint8_t id : order)
                            did << " " << int(id);
                    }
                }
                break;
            case Move::FailRead: {
                listingStray = true;
                const unsigned which = pick(3);
                if (which == 0) {
                    sim.failNext("ZR_PD_GetHDInfo_Ext", 1);
                    sim.failNext("ZR_PD_GetHDInfo", 1);
                    did << "fail the next disk list";
                } else if (which == 1) {
                    sim.failNext("ZR_Adapter_GetInfo", 1);
                    did << "fail the next adapter record";
                } else {
                    sim.failAdapterList(1);
                    did << "fail the adapter list for one poll";
                }
                break;
            }
            }
            trail.push_back(did.str());

            // One listing, as a poll makes it; faults the listing did not meet end with it.
            const std::vector<Row> rows = listOnce();
            sim.clearFaults();
            listingFails.clear();
            for (const auto &[mark, fails] : failing)
                listingFails.insert(mark);
            if (!failing.empty()) {
                armFailures();
                ++failingPolls;
            }
            checkNames(rows, "the poll");
            // The choices below list again after the faults of one poll ended.
            listingStray = false;
            if (std::getenv("NOLVA_WALK_VERBOSE")) {
                std::printf("%s\n", trail.back().c_str());
                for (const Row &row : rows)
                    std::printf("  %s names %s (alias %s%s)\n", row.key.c_str(), row.tag.c_str(),
                                row.alias.c_str(), row.alike ? ", alike" : "");
            }
            // (b) A command through the selection held since the last step reaches the
            // enclosure it was chosen for, or the one its key names now, or nothing.
            if (held) {
                std::set<std::string> allowed = {held->tag};
                // A HID enclosure's rename keeps the tag of the one the key names now, the one
                // it may reach besides the chosen one, so each device keeps its tag.
                Row target = *held;
                for (const Row &row : rows) {
                    if (row.key != held->key)
                        continue;
                    if (row.alike) {
                        allowed.clear();
                    } else {
                        allowed.insert(row.tag);
                        if (!row.tag.empty())
                            target.tag = row.tag;
                    }
                }
                const std::set<std::string> got =
                        reached(true,
                                held->controller ? std::nullopt
                                                 : std::optional<std::string>(probeAlias(target)),
                                held->record);
                for (const std::string &tag : got) {
                    EXPECT_TRUE(allowed.count(tag))
                            << "a command through the selection of " << held->key << " (chosen for "
                            << held->tag << ") reached " << tag << trailText();
                }
            }
            // Each key listed, chosen as a page chooses it (which lists again): the check and a
            // rename reach the enclosure it names then, or nothing; on a twin that nothing tells
            // apart, nothing.
            for (const Row &polled : rows) {
                if (polled.tag.empty())
                    continue;
                bool chose = false;
                const std::vector<Row> again = listOnce(&polled.key, &chose);
                checkNames(again, "the choice of " + polled.key);
                const auto row = std::find_if(again.begin(), again.end(),
                                              [&](const Row &r) { return r.key == polled.key; });
                EXPECT_EQ(chose, row != again.end()) << polled.key << trailText();
                // A key the poll listed may be gone by the choice, which lists again: twins whose
                // holds a failed read left unknown are counted new at the next rescan too.
                if (!chose || row == again.end() || row->tag.empty()) {
                    ++unchosen;
                    if (std::getenv("NOLVA_WALK_VERBOSE"))
                        std::printf("unchosen %s after %s\n", polled.key.c_str(),
                                    trail.back().c_str());
                    continue;
                }
                const std::set<std::string> got = reached(
                        true,
                        row->alike ? std::nullopt : std::optional<std::string>(probeAlias(*row)),
                        row->record);
                reaches += got.count(row->tag);
                for (const std::string &tag : got) {
                    EXPECT_TRUE(tag == row->tag && !row->alike)
                            << "a command on " << row->key << " (naming " << row->tag
                            << (row->alike ? ", alike" : "") << ") reached " << tag << trailText();
                }
            }
            // (c) Each listed controller enclosure chosen as a page chooses it and its events read:
            // each event the controller hands out is shown once, under a key that names the
            // enclosure it was pushed to or one listed alike; none is handed out and not shown.
            clearCallLog();
            std::vector<std::string> plugs;
            const auto readEvents = [&] {
                const std::string answer = Bridge::getEvent().toStdString();
                tinyxml2::XMLDocument document;
                if (document.Parse(answer.c_str(), answer.size()) != tinyxml2::XML_SUCCESS ||
                    !document.RootElement()) {
                    ADD_FAILURE() << "unreadable events " << answer << trailText();
                    return;
                }
                for (const auto *event = document.RootElement()->FirstChildElement("Event"); event;
                     event = event->NextSiblingElement("Event")) {
                    const auto text = [event](const char *name) {
                        const auto *child = event->FirstChildElement(name);
                        return std::string(child && child->GetText() ? child->GetText() : "");
                    };
                    const std::string key = text("Serial");
                    if (text("Class") == "128") {
                        plugs.push_back((text("Code") == "0" ? "in " : "out ") + key);
                        continue;
                    }
                    const std::string stampText = text("TimeStamp");
                    if (text("Class") != "12" || stampText.empty())
                        continue;
                    const auto stamp = static_cast<uint32_t>(std::stoul(stampText));
                    const auto to = pushed.find(stamp);
                    if (to == pushed.end())
                        continue;
                    EXPECT_TRUE(shown.insert(stamp).second)
                            << "event " << stamp << " of " << to->second << " shown again, under "
                            << key << trailText();
                    const auto under = std::find_if(rows.begin(), rows.end(),
                                                    [&](const Row &r) { return r.key == key; });
                    EXPECT_TRUE(under != rows.end() && (under->tag == to->second || under->alike))
                            << "event " << stamp << " of " << to->second << " shown under " << key
                            << (under != rows.end() ? " naming " + under->tag : ", not listed")
                            << trailText();
                }
            };
            readEvents();
            // Every key is read while an event pushed to an enclosure listed waits to be shown.
            bool waiting = false;
            for (const auto &[stamp, tag] : pushed) {
                waiting = waiting || (!shown.count(stamp) && !keyOf(rows, tag).empty());
            }
            for (const Row &row : rows) {
                if (waiting && row.controller &&
                    Bridge::selectAdapter(QString::fromStdString(row.key)))
                    readEvents();
            }
            clearCallLog();
            for (const uint32_t stamp : handedOut) {
                // The scenario's own events are not the walk's.
                EXPECT_TRUE(!pushed.count(stamp) || shown.count(stamp))
                        << "event " << stamp << " of " << pushed[stamp]
                        << " handed out by the controller and never shown" << trailText();
            }
            handedOut.clear();
            // (e) On a step that plugs, unplugs and swaps nothing, a read that keeps failing on a
            // controller enclosure attached all along announces nothing: neither the key the
            // last poll listed it by nor the one it is listed by now is announced gone or new.
            // At a renumbering, one listed alike (or held) may stand at the key of its own place:
            // the book can tell it from its twins by nothing but its place.
            const auto listedAlike = [](const std::vector<Row> &listing, const std::string &tag) {
                return std::any_of(listing.begin(), listing.end(),
                                   [&](const Row &r) { return r.tag == tag && r.alike; });
            };
            for (const int mark : listingFails) {
                const std::string tag = "C" + std::to_string(mark);
                const std::string before = keyOf(last, tag);
                if (plugsOrSwaps || before.empty() ||
                    (renumbers && (listedAlike(last, tag) || listedAlike(rows, tag))))
                    continue;
                const std::string now = keyOf(rows, tag);
                for (const std::string &plug : plugs) {
                    const std::string key = plug.substr(plug.find(' ') + 1);
                    EXPECT_TRUE(key != before && key != now)
                            << "while the " << readNames[failing.at(mark).read] << " of " << tag
                            << " (listed as " << before << ") fails, " << plug << " announced"
                            << trailText();
                }
            }
            if (std::getenv("NOLVA_WALK_VERBOSE")) {
                for (const std::string &plug : plugs)
                    std::printf("  announced %s\n", plug.c_str());
            }

            // The page's selection for the next step.
            held.reset();
            if (!rows.empty()) {
                const Row &row = rows[pick(rows.size())];
                if (!row.tag.empty() && Bridge::selectAdapter(QString::fromStdString(row.key)))
                    held = row;
            }
            last = rows;
            if (HasFailure())
                break;
        }
        EXPECT_GT(reaches, 0u) << "no command reached any enclosure";
        EXPECT_EQ(overflows, 0u) << "the call log overflowed: handed-out events went unseen";
        std::printf("seed %u: %u steps, %u commands reached their enclosure, %u keys could not "
                    "be chosen again, %u polls with a read failing, %u saves changed the "
                    "enclosure, %zu of %zu events shown\n",
                    seed, steps, reaches, unchosen, failingPolls, saves, shown.size(),
                    pushed.size());
        std::fflush(stdout);
        TearDown();
        SetUp();
        if (HasFailure())
            return;
    }
}

// A HID enclosure listed under a twin key of the hub's making (a controller enclosure holds its
// serial's key) leaves, and another of its family with its serial arrives before the hub lists
// again. The family knows them apart by their device paths, and gives the newcomer its serial's
// key back as the one of that serial; were the hub to know a family's enclosure by the family and
// the family's key alone, it would list the newcomer under the twin key it held for the one that
// left, and a page's command through the selection of that key would reach the newcomer. The family
// numbers each enclosure as it arrives, and the hub keeps that number with the key: the newcomer
// gets a twin key of its own, and the selection held leads nowhere.
TEST_F(HubKeyWalkTest, AHubTwinKeyNamesNoOtherEnclosureOfItsFamily)
{
    for (const uint16_t productId : {TwoBay::kProductIdWendrel, HidLegend::kProductIdZADUrivuzi2}) {
        SCOPED_TRACE("family " + std::to_string(productId));
        start({{1, "NVY", "C1", {"C1-D1", "C1-D2"}, {"C1-A"}, false}});
        ASSERT_TRUE(plugHid(productId, "NVY"));
        const std::string first = hids.back().tag;
        std::string key;
        std::string record;
        for (const Row &row : listOnce()) {
            if (row.tag == first) {
                key = row.key;
                record = row.record;
            }
        }
        ASSERT_NE(key.find(twinMark), std::string::npos) << key;
        ASSERT_TRUE(Bridge::selectAdapter(QString::fromStdString(key)));

        ASSERT_TRUE(unplugHid(hids.back()));
        ASSERT_TRUE(plugHid(productId, "NVY"));
        for (const Row &row : listOnce()) {
            EXPECT_FALSE(row.key == key && row.tag != first)
                    << key << ", listed for " << first << ", now names " << row.tag;
        }
        EXPECT_EQ(reached(true, first + ".1", record), std::set<std::string>{})
                << "the page's command through the selection of " << key << " (" << first << ")";
        TearDown();
        SetUp();
    }
}

// A HID enclosure leaves and another of its family and serial arrives between two listings of
// the hub, beside a controller enclosure that holds its serial's key (so the hub lists it under
// a twin key of its own making) or alone of its serial. The family numbers each as it arrives,
// and the hub's listings tell them apart by that number: the event read after the swap reports
// the one that left under its key and the newcomer under its own, once each.
TEST_F(HubKeyWalkTest, AnEnclosureSwappedForAnotherOfItsFamilyAndSerialIsAnnouncedGoneAndNew)
{
    for (const uint16_t productId : {TwoBay::kProductIdWendrel, HidLegend::kProductIdZADUrivuzi2}) {
        for (const std::string controllerSerial : {"NVY", "NVZ"}) {
            SCOPED_TRACE("family " + std::to_string(productId) + " beside a controller enclosure " +
                         controllerSerial);
            start({{1, controllerSerial, "C1", {"C1-D1", "C1-D2"}, {"C1-A"}, false}});
            ASSERT_TRUE(plugHid(productId, "NVY"));
            const std::string first = hids.back().tag;
            const std::string key = keyOf(listOnce(), first);
            ASSERT_FALSE(key.empty());
            EXPECT_EQ(key.find(twinMark) != std::string::npos, controllerSerial == "NVY") << key;
            plugEvents();

            ASSERT_TRUE(unplugHid(hids.back()));
            ASSERT_TRUE(plugHid(productId, "NVY"));
            const std::string second = hids.back().tag;
            const std::string newKey = keyOf(listOnce(), second);
            ASSERT_FALSE(newKey.empty());
            std::vector<std::string> expected = {"in " + newKey, "out " + key};
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(plugEvents(), expected);
            EXPECT_EQ(plugEvents(), std::vector<std::string>{}) << "announced again";
            TearDown();
            SetUp();
        }
    }
}

// A key given for a bare serial never goes to an enclosure of its family whose serial is that one
// padded, in the family or in the hub: not to a padded newcomer after the bare one left, nor to
// either of two that arrive together then (the one that held it, back with its serial padded, is
// a newcomer to the program as well). It comes back to an enclosure of the bare serial alone of
// it.
TEST_F(HubKeyWalkTest, APlainKeyGoesToNoOtherExactSerialOfItsFamily)
{
    const std::string bare = "ESKVINDEF0001";
    const std::string padded = bare + " ";
    for (const uint16_t productId : {TwoBay::kProductIdWendrel, HidLegend::kProductIdZADUrivuzi2}) {
        for (const bool two : {false, true}) {
            SCOPED_TRACE("family " + std::to_string(productId) +
                         (two ? ": two padded newcomers" : ": a padded newcomer"));
            start({{1, "NVZ", "C1", {"C1-D1", "C1-D2"}, {"C1-A"}, false}});
            ASSERT_TRUE(plugHid(productId, bare));
            const std::string holder = hids.back().tag;
            ASSERT_EQ(keyOf(listOnce(), holder), bare);

            ASSERT_TRUE(unplugHid(hids.back()));
            listOnce();
            std::vector<std::string> newcomers;
            ASSERT_TRUE(plugHid(productId, padded));
            newcomers.push_back(hids.back().tag);
            if (two) {
                ASSERT_TRUE(plugHid(productId, padded));
                newcomers.push_back(hids.back().tag);
            }
            const std::vector<std::string> listedByFamily = familyKeys(productId);
            EXPECT_EQ(std::count(listedByFamily.begin(), listedByFamily.end(), bare), 0)
                    << "the family gives the bare serial's key to a padded one";
            std::vector<Row> rows = listOnce();
            for (const std::string &tag : newcomers) {
                const std::string key = keyOf(rows, tag);
                EXPECT_FALSE(key.empty()) << tag;
                EXPECT_NE(key, bare) << tag << " reports '" << padded << "'";
            }

            // An enclosure of the bare serial, alone of it, has the key back.
            ASSERT_TRUE(plugHid(productId, bare));
            EXPECT_EQ(keyOf(listOnce(), hids.back().tag), bare);
            TearDown();
            SetUp();
        }
    }
}

} // namespace
