#include "AttachedAdapters.h"
#include "Management.h"
#include "ScheduleDataAccess.h"
#include "ScheduleTestSupport.h"
#include "XmlTexts.h"

#include <PrivateFolder.h>
#include <SimController.h>
#include <zr_api.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Nolva::Sim::SimController;

// U+FFFD, as the keys mark what they do not show.
const std::string Mark = "\xEF\xBF\xBD";

// One enclosure of a case: its serial as the controller reports it, and what the library is to
// make of it when the others of its case are attached beside it.
struct Enclosure
{
    std::string serial;
    std::string listed;  // the key its adapter record, events and schedules name it by
    bool ownSchedule;    // a schedule added on it starts on it (otherwise on none)
    std::string shownAs; // the "AdapterSN" of that schedule in the schedule answer
};

struct Case
{
    const char *name;
    std::vector<Enclosure> enclosures;
};

// Serials attached together whose keys (blanks at the ends left out) are the same, and a serial
// spelled like the key that tells such twins apart.
const Case Cases[] = {
        {"a blank at the end",
         {{"NV12T24C0021", "NV12T24C0021", true, "NV12T24C0021"},
          {"NV12T24C0021 ", "NV12T24C0021" + Mark + " (U+0020)", true,
           "NV12T24C0021" + Mark + " (U+0020)"}}},
        {"a carriage return at the end",
         {{"NV12T24C0021", "NV12T24C0021", true, "NV12T24C0021"},
          {"NV12T24C0021\r", "NV12T24C0021" + Mark + " (U+000D)", true,
           "NV12T24C0021" + Mark + " (U+000D)"}}},
        {"a leading tab",
         {{"\tNV12T24C0021", Mark + "NV12T24C0021 (U+0009)", true, Mark + "NV12T24C0021 (U+0009)"},
          {"NV12T24C0021", "NV12T24C0021", true, "NV12T24C0021"}}},
        {"identical serials",
         {{"NV12T24C0021", "NV12T24C0021", false, "NV12T24C0021"},
          {"NV12T24C0021", "NV12T24C0021" + Mark + " (#2)", false, "NV12T24C0021"}}},
        {"two without a serial",
         {{"", Mark + " (#1)", false, Mark + " (#1)"},
          {"", Mark + " (#2)", false, Mark + " (#1)"}}},
        {"blanks only beside no serial",
         {{"  ", Mark + Mark + " (U+0020 U+0020)", true, Mark + Mark + " (U+0020 U+0020)"},
          {"", Mark + " (#1)", true, Mark + " (#1)"}}},
        {"a real serial spelled like a twin's key",
         {{"NV12T24C21", "NV12T24C21", false, "NV12T24C21"},
          {"NV12T24C21", "NV12T24C21" + Mark + " (#2)", false, "NV12T24C21"},
          {"NV12T24C21" + Mark + " (#2)", "NV12T24C21" + Mark + " (#2) (U+FFFD)", true,
           "NV12T24C21" + Mark + " (#2) (U+FFFD)"}}},
};

std::string jsonText(const std::string &text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            quoted += escape;
        } else {
            if (c == '"' || c == '\\')
                quoted += '\\';
            quoted += c;
        }
    }
    return quoted + "\"";
}

std::size_t diskSize(std::size_t place)
{
    return 1048576 + place;
}

// Enclosure `place` of a scenario: alias "Encl<place>", disks 1 and 2 of diskSize(place) KiB
// with the serials "D<place>A" and "D<place>B", and array `array` (in the group of that id; 10 +
// place unless given), named "Arr<place>", on them.
std::string adapterJson(const std::string &serial, std::size_t place, int array = -1)
{
    const std::string n = std::to_string(place);
    const std::string size = std::to_string(diskSize(place));
    return "{\"serial\":" + jsonText(serial) + ",\"alias\":\"Encl" + n +
           "\",\"maxPd\":8,\"disks\":[{\"id\":1,\"sizeKiB\":" + size + ",\"serial\":\"D" + n +
           "A\"},{\"id\":2,\"sizeKiB\":" + size + ",\"serial\":\"D" + n +
           "B\"}],\"arrays\":[{\"dgId\":" +
           std::to_string(array < 0 ? 10 + place : std::size_t(array)) +
           ",\"raid\":1,\"members\":[1,2],\"name\":\"Arr" + n + "\"}]}";
}



// Enclosures attached together through the dispatcher, against the simulated controller, with
// db.xml in a private folder, "now" at 2026-03-04 09:57 UTC and the "api_data" log on.
class SerialTwinsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SimController::instance().reset();
        m_saved = ScheduleDataAccess::currentSettings();
        m_now = utcMoment(2026, 3, 4, 9, 57);
        m_logFolder = Nolva::Platform::privateFolder();
        ASSERT_FALSE(m_logFolder.empty());
        writeFile(m_logFolder + "bridge.ini", "api_data=1\n");
        m_management = std::make_unique<Management>();
    }

    void TearDown() override
    {
        m_management.reset();
        ScheduleDataAccess::setCurrentSettings(m_saved);
        std::remove((m_logFolder + "bridge.ini").c_str());
        std::remove((m_logFolder + "bridge.log").c_str());
        SimController::instance().reset();
    }

    // Attaches `serials` in this order, with an empty db.xml and a fresh run's logged notices;
    // each enclosure's array is `array` where given.
    void attach(const std::vector<std::string> &serials, int array = -1)
    {
        // A dispatcher that remembers nothing of other enclosures; it loads the default scenario.
        m_management.reset();
        m_management = std::make_unique<Management>();
        std::string adapters;
        for (std::size_t place = 0; place < serials.size(); ++place)
            adapters += (place ? "," : "") + adapterJson(serials[place], place, array);
        std::string error;
        ASSERT_TRUE(SimController::instance().loadScenarioText(
                "{\"controller\":{\"adapters\":[" + adapters + "]}}", &error))
                << error;
        std::remove(path().c_str());
        ScheduleDataAccess::Settings settings = ScheduleDataAccess::defaultSettings();
        settings.path = path();
        settings.lockTimeout = 20ms;
        settings.clock = [this] { return m_now; };
        ScheduleDataAccess::setCurrentSettings(settings);
    }

    std::string single(const char *info, const std::string &key)
    {
        const char *answer = nullptr;
        m_management->getSingle(info, key.c_str(), &answer);
        return answer ? answer : "(no answer)";
    }

    std::string list(const char *info)
    {
        const char *answer = nullptr;
        m_management->getArray(info, &answer);
        return answer ? answer : "(no answer)";
    }

    void select(uint8_t id) { m_management->select(std::to_string(id).c_str()); }

    uint8_t command(const std::string &request) { return m_management->command(request.c_str()); }

    // The adapters as the program lists them: each listed adapter's id by the key its record
    // names it by (the first where two name one key); `keys` gets the keys in list order.
    std::map<std::string, uint8_t> idsByKey(std::vector<std::string> &keys)
    {
        std::map<std::string, uint8_t> ids;
        for (const std::string &adapter : all(list("Adapter"), "Adapter")) {
            const std::string id = child(adapter, "ID");
            const std::string key = child(single("Adapter", id), "Serial");
            keys.push_back(key);
            ids.emplace(key, static_cast<uint8_t>(std::stoi(id)));
        }
        return ids;
    }

    // Adds a run-once check of array `array`, due now, on the adapter `id`.
    uint8_t addDueCheck(uint8_t id, std::size_t array)
    {
        m_now += 1ms;
        return command("<AddSchedule><AdapterID>" + std::to_string(id) +
                       "</AdapterID><PackageVDID>" + std::to_string(array) +
                       "</PackageVDID><VDBGAType>2</VDBGAType><ScheduleType>0</ScheduleType>"
                       "<SettingTime>0900</SettingTime><SettingDate>20260304</SettingDate>"
                       "</AddSchedule>");
    }

    std::string path() const { return m_folder.file("db.xml"); }
    std::string log() const { return readFile(m_logFolder + "bridge.log"); }

    TempFolder m_folder;
    std::string m_logFolder;
    ScheduleDataAccess::Settings m_saved;
    std::chrono::system_clock::time_point m_now;
    std::unique_ptr<Management> m_management;
};

// Each enclosure of a case is listed under a key of its own, and what is asked by that key, a
// command sent after selecting by it and a schedule added on it reach that enclosure and no
// other. A schedule on an enclosure that nothing tells from another is refused (19) and nothing
// is stored.
TEST_F(SerialTwinsTest, EnclosuresAttachedTogetherKeepTheirOwnKeys)
{
    SimController &sim = SimController::instance();
    for (const Case &c : Cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> serials;
        for (const Enclosure &enclosure : c.enclosures)
            serials.push_back(enclosure.serial);
        attach(serials);

        std::vector<std::string> keys;
        const std::map<std::string, uint8_t> ids = idsByKey(keys);
        std::vector<std::string> expectedKeys;
        for (const Enclosure &enclosure : c.enclosures)
            expectedKeys.push_back(enclosure.listed);
        EXPECT_EQ(keys, expectedKeys);
        ASSERT_EQ(ids.size(), c.enclosures.size()) << "two adapters share a key";

        // Each one's events, from sequence numbers that fall from one enclosure to the next.
        for (std::size_t place = 0; place < c.enclosures.size(); ++place) {
            const uint8_t id = ids.at(c.enclosures[place].listed);
            ASSERT_TRUE(sim.restartEventLog(id, static_cast<uint32_t>(100 - 10 * place)));
            SimController::Event event;
            event.eventClass = 2;
            event.code = 9;
            ASSERT_NE(sim.pushEvent(id, event), 0u);
        }

        for (std::size_t place = 0; place < c.enclosures.size(); ++place) {
            const Enclosure &enclosure = c.enclosures[place];
            SCOPED_TRACE(place);
            const uint8_t id = ids.at(enclosure.listed);
            const std::string n = std::to_string(place);
            EXPECT_EQ(child(single("Adapter", std::to_string(id)), "Alias"), "Encl" + n);
            select(id);
            const std::string size = std::to_string(diskSize(place));
            EXPECT_EQ(all(list("PD"), "Size"), (std::vector<std::string>{size, size}));
            EXPECT_EQ(child(single("PD", "2"), "Serial"), "D" + n + "B");
            EXPECT_EQ(all(list("PackageVD"), "Name"), std::vector<std::string>{"Arr" + n});
            const char *answer = nullptr;
            m_management->getEvent(&answer);
            const std::string events = answer ? answer : "";
            EXPECT_EQ(all(events, "Serial"), std::vector<std::string>{enclosure.listed}) << events;

            sim.clearCallLog();
            EXPECT_EQ(command("<CheckPackageVD><ID>" + std::to_string(10 + place) +
                              "</ID><CheckType>2</CheckType></CheckPackageVD>"),
                      0);
            EXPECT_EQ(checksStarted(), std::vector<std::string>{std::to_string(id) + " " +
                                                                std::to_string(10 + place) + " 1"});
            // A schedule that could never tell its enclosure from another is refused.
            EXPECT_EQ(addDueCheck(id, 10 + place), enclosure.ownSchedule ? 0 : 19);
        }

        std::vector<std::string> expectedStarts;
        std::map<std::string, std::string> shownAs; // by array
        for (std::size_t place = 0; place < c.enclosures.size(); ++place) {
            const Enclosure &enclosure = c.enclosures[place];
            shownAs[std::to_string(10 + place)] = enclosure.shownAs;
            if (enclosure.ownSchedule)
                expectedStarts.push_back(std::to_string(ids.at(enclosure.listed)) + " " +
                                         std::to_string(10 + place) + " 1");
        }
        std::sort(expectedStarts.begin(), expectedStarts.end());
        const std::vector<std::string> rows = all(list("Schedule"), "Schedule");
        ASSERT_EQ(rows.size(), std::count_if(c.enclosures.begin(), c.enclosures.end(),
                                             [](const Enclosure &e) { return e.ownSchedule; }));
        for (const std::string &row : rows)
            EXPECT_EQ(child(row, "AdapterSN"), shownAs.at(child(row, "PackageVDID"))) << row;

        const std::size_t logged = log().size();
        sim.clearCallLog();
        m_now += 1min;
        EXPECT_EQ(command("<CheckSchedule/>"), 0);
        m_now += 1min;
        EXPECT_EQ(command("<CheckSchedule/>"), 0);
        EXPECT_EQ(checksStarted(), expectedStarts);

        const std::string checkLog = log().substr(logged);
        for (const std::string &row : all(list("Schedule"), "Schedule")) {
            const std::size_t place = std::stoul(child(row, "PackageVDID")) - 10;
            const bool own = c.enclosures[place].ownSchedule;
            EXPECT_EQ(child(row, "Status"), own ? "2" : "0") << row;
            EXPECT_EQ(occurrences(checkLog, "schedule " + child(row, "Index") + " ambiguous"),
                      own ? 0u : 1u)
                    << row;
        }
    }
}

// A schedule of an enclosure without a serial belongs to that enclosure, not to its number:
// once another enclosure is removed and the rest numbered anew, it starts on the enclosure it
// was added on, not on the one that took that number (each has an array 10).
TEST_F(SerialTwinsTest, ASerialLessEnclosuresScheduleFollowsItAcrossARenumbering)
{
    attach({"NVAWAY01", "", "NVSTAYS02"}, 10);
    SimController &sim = SimController::instance();
    ASSERT_EQ(addDueCheck(1, 10), 0);
    // The number changes at every rescan: the row keeps one that names no adapter.
    EXPECT_EQ(child(list("Schedule"), "AdapterID"), "255");

    ASSERT_TRUE(sim.unplugAtRescan(0));
    ZR_API_RescanAdapter();
    std::vector<std::string> keys;
    idsByKey(keys);
    EXPECT_EQ(keys, (std::vector<std::string>{Mark + " (#1)", "NVSTAYS02"}));
    EXPECT_EQ(child(list("Schedule"), "AdapterSN"), Mark + " (#1)");

    sim.clearCallLog();
    m_now += 1min;
    EXPECT_EQ(command("<CheckSchedule/>"), 0);
    EXPECT_EQ(checksStarted(), std::vector<std::string>{"0 10 1"});
}

// Each enclosure's events are read from its own memory across a neighbour's arrival and
// departure: one whose key passed to it would inherit the other's last number and lose its own
// events below that number.
TEST_F(SerialTwinsTest, EventsOfEachEnclosureAreReportedAcrossANeighboursArrivalAndDeparture)
{
    SimController &sim = SimController::instance();
    // The events of adapter `id` reported now, by their Serial.
    const auto eventsOf = [this](uint8_t id) {
        select(id);
        const char *answer = nullptr;
        m_management->getEvent(&answer);
        return all(answer ? answer : "", "Serial");
    };
    const auto push = [&sim](uint8_t id, std::size_t count) {
        SimController::Event event;
        event.eventClass = 2;
        event.code = 9;
        for (std::size_t n = 0; n < count; ++n)
            ASSERT_NE(sim.pushEvent(id, event), 0u);
    };
    std::vector<std::string> keys;

    // A padded enclosure alone, then the bare one beside it, whose log numbers lie below.
    attach({"NVPAD0001 "});
    idsByKey(keys);
    EXPECT_EQ(keys, std::vector<std::string>{"NVPAD0001"});
    ASSERT_TRUE(sim.restartEventLog(0, 100));
    push(0, 2);
    EXPECT_EQ(eventsOf(0).size(), 2u);
    ASSERT_TRUE(sim.plugAtRescan(adapterJson("NVPAD0001", 1)));
    ASSERT_EQ(command("<Rescan/>"), 0);
    keys.clear();
    idsByKey(keys);
    EXPECT_EQ(keys, (std::vector<std::string>{"NVPAD0001", "NVPAD0001" + Mark + " (#2)"}));
    ASSERT_TRUE(sim.restartEventLog(1, 5));
    push(1, 4);
    push(0, 1);
    EXPECT_EQ(eventsOf(1), std::vector<std::string>(4, "NVPAD0001" + Mark + " (#2)"))
            << "the newcomer's events, numbered below its neighbour's";
    EXPECT_EQ(eventsOf(0), std::vector<std::string>{"NVPAD0001"});

    // A pair whose first one leaves: the other's events, numbered below the first one's, are
    // its own still.
    attach({"NV12T24C0021", "NV12T24C0021 "});
    keys.clear();
    idsByKey(keys);
    ASSERT_TRUE(sim.restartEventLog(0, 500));
    ASSERT_TRUE(sim.restartEventLog(1, 10));
    push(0, 1);
    push(1, 1);
    EXPECT_EQ(eventsOf(0).size(), 1u);
    EXPECT_EQ(eventsOf(1).size(), 1u);
    ASSERT_TRUE(sim.unplugAtRescan(0));
    ASSERT_EQ(command("<Rescan/>"), 0);
    keys.clear();
    idsByKey(keys);
    EXPECT_EQ(keys, std::vector<std::string>{"NV12T24C0021" + Mark + " (U+0020)"});
    push(0, 3);
    EXPECT_EQ(eventsOf(0), std::vector<std::string>(3, "NV12T24C0021" + Mark + " (U+0020)"))
            << "the events of the one that stayed, numbered below the leaver's";
}

// Without the adapter list the library names no enclosure after a rescan: the adapter record
// carries no key, the adapter answer lists none, the events stay with the controller for the
// next poll (they are not read), and a schedule is refused (13) with nothing stored. Once the
// list is read again, each enclosure is named by its key as before, and its events come.
TEST_F(SerialTwinsTest, WithoutTheAdapterListNoEnclosureIsNamed)
{
    SimController &sim = SimController::instance();
    attach({"NVSAME0001", "NVOWN0001", "NVSAME0001"});
    std::vector<std::string> keys;
    const std::map<std::string, uint8_t> ids = idsByKey(keys);
    ASSERT_EQ(keys, (std::vector<std::string>{"NVSAME0001", "NVOWN0001",
                                              "NVSAME0001" + Mark + " (#2)"}));
    SimController::Event event;
    event.eventClass = 2;
    event.code = 9;
    for (const uint8_t id : {0, 1, 2})
        ASSERT_NE(sim.pushEvent(id, event), 0u);

    ASSERT_EQ(command("<Rescan/>"), 0);
    sim.failAdapterList(ZrApi::Status::Failed);
    for (const uint8_t id : {0, 1, 2}) {
        SCOPED_TRACE(id);
        const std::string record = single("Adapter", std::to_string(id));
        EXPECT_EQ(child(record, "Alias"), "Encl" + std::to_string(id));
        for (const std::string &key : all(record, "Serial"))
            EXPECT_EQ(key, "");
        select(id);
        sim.clearCallLog();
        const char *answer = nullptr;
        m_management->getEvent(&answer);
        EXPECT_EQ(all(answer ? answer : "", "Event"), std::vector<std::string>{});
        EXPECT_EQ(sim.callCount("ZR_EVT_GetEvent"), 0u) << "the events stay with the controller";
        EXPECT_EQ(addDueCheck(id, 10 + id), 13);
    }
    EXPECT_EQ(all(list("Adapter"), "Adapter"), std::vector<std::string>{});
    EXPECT_EQ(all(list("Schedule"), "Schedule"), std::vector<std::string>{});

    sim.failAdapterList(0);
    keys.clear();
    idsByKey(keys);
    EXPECT_EQ(keys, (std::vector<std::string>{"NVSAME0001", "NVOWN0001",
                                              "NVSAME0001" + Mark + " (#2)"}));
    for (const uint8_t id : {0, 1, 2}) {
        select(id);
        const char *answer = nullptr;
        m_management->getEvent(&answer);
        EXPECT_EQ(all(answer ? answer : "", "Serial"), std::vector<std::string>{keys[id]});
    }
}

// A listing lets the key of a twin that left go for good, so that what is remembered by it (the
// event memory) can be forgotten; a serial's own key, which may come back, is kept.
TEST_F(SerialTwinsTest, AKeyLetGoNamesNothingAgain)
{
    SimController &sim = SimController::instance();
    attach({"NVSAME0001", "NVOWN0001", "NVSAME0001"});
    AdapterKeys keys;
    ASSERT_TRUE(keys.readList());
    const std::string twin = "NVSAME0001" + Mark + " (#2)";
    EXPECT_TRUE(keys.mayNameAgain(twin));
    ASSERT_TRUE(sim.unplugAtRescan(2));
    ASSERT_TRUE(sim.unplugAtRescan(1));
    keys.rescan();
    const auto adapters = keys.readList();
    ASSERT_TRUE(adapters);
    ASSERT_EQ(adapters->size(), 1u);
    EXPECT_EQ(adapters->front().listed, "NVSAME0001");
    EXPECT_FALSE(keys.mayNameAgain(twin));
    EXPECT_TRUE(keys.mayNameAgain("NVOWN0001"));
    EXPECT_TRUE(keys.mayNameAgain("NVSAME0001"));
    EXPECT_FALSE(keys.mayNameAgain("NVNEVER01"));
}

// A due row starts only on the enclosure under the key it names in the run: the one it was
// stored for by this run, or, for a row stored before the run, the one known enclosure its serial
// named when the run first saw the row. A newcomer of its serial announced under a key of its own
// never runs it, nor does an enclosure that may be another (held through a failed read), whatever
// its serial; a lone enclosure without a serial runs the rows of no serial. The truth is the
// controller's: which adapter, by its array, a check was started on.
TEST_F(SerialTwinsTest, ADueRowStartsOnlyOnTheEnclosureItNames)
{
    SimController &sim = SimController::instance();
    // Every enclosure has an array 10, which a row checks.
    const auto row = [](const std::string &serial) {
        return "<?xml version=\"1.0\"?><root><BGASchedules><Sch><index>4</index><A>0</A><SN>" +
               serial +
               "</SN><VDID>10</VDID><ST>0</ST><BT>2</BT><Time>0900</Time><Date>20260304</Date>"
               "<DS>-1</DS><start>202603010800</start><S>0</S><R>0</R><VM/><VS/><SF>exact</SF>"
               "</Sch></BGASchedules></root>";
    };
    const auto rescan = [this] {
        EXPECT_EQ(command("<Rescan/>"), 0);
        list("Adapter");
    };
    // A newcomer of the serial arrives (place 5, its own alias, disks and array 10), then the
    // enclosure at number 0 leaves.
    const auto replaced = [&sim, &rescan](const std::string &serial) {
        std::string error;
        ASSERT_TRUE(sim.plugAtRescan(adapterJson(serial, 5, 10), &error)) << error;
        rescan();
        ASSERT_TRUE(sim.unplugAtRescan(0));
        rescan();
    };
    struct Case
    {
        const char *name;
        std::vector<std::string> serials;
        std::function<void()> steps;
        std::vector<std::string> starts; // "adapter array type"
    };
    const Case cases[] = {
            {"stored by the run; a newcomer of its serial, then the enclosure leaves",
             {"NVSAME0001", "NVOWN0002"},
             [&] {
                 list("Adapter");
                 ASSERT_EQ(addDueCheck(0, 10), 0);
                 replaced("NVSAME0001");
                 // Nor does the newcomer's page show it.
                 std::vector<std::string> keys;
                 idsByKey(keys);
                 const std::string shown = child(list("Schedule"), "AdapterSN");
                 for (const std::string &key : keys)
                     EXPECT_NE(shown, key);
             },
             {}},
            {"stored before the run, first seen alone; a newcomer, then the enclosure leaves",
             {"NVSAME0001", "NVOWN0002"},
             [&] {
                 writeFile(path(), row("NVSAME0001"));
                 list("Schedule");
                 replaced("NVSAME0001");
             },
             {}},
            {"no serial, stored by the run; a newcomer without one, then the enclosure leaves",
             {"", "NVOWN0002"},
             [&] {
                 list("Adapter");
                 ASSERT_EQ(addDueCheck(0, 10), 0);
                 replaced("");
             },
             {}},
            {"no serial, stored by the run; the enclosure leaves as one that may be it arrives",
             {"", "NVOWN0002"},
             [&] {
                 list("Adapter");
                 ASSERT_EQ(addDueCheck(0, 10), 0);
                 // Its alias and its array's name are those of the one that left, and its
                 // disks cannot be read.
                 std::string copy = adapterJson("", 5, 10);
                 copy.replace(copy.find("Encl5"), 5, "Encl0");
                 copy.replace(copy.find("Arr5"), 4, "Arr0");
                 std::string error;
                 ASSERT_TRUE(sim.plugAtRescan(copy, &error)) << error;
                 for (const char *function : {"ZR_PD_GetHDInfo_Ext", "ZR_PD_GetHDInfo"})
                     ASSERT_TRUE(sim.failAlwaysOnPlugged(function, 1));
                 ASSERT_TRUE(sim.unplugAtRescan(0));
                 rescan();
             },
             {}},
            {"no serial, stored before the run, on the one enclosure without one",
             {"NVOWN0002", ""},
             [&] { writeFile(path(), row("")); },
             {"1 10 1"}},
            {"stored by the run on the one enclosure of its serial; a renumbering",
             {"NVSAME0001", "NVOWN0002"},
             [&] {
                 list("Adapter");
                 ASSERT_EQ(addDueCheck(0, 10), 0);
                 sim.reorderAtRescan({1, 0});
                 rescan();
             },
             {"1 10 1"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        attach(c.serials, 10);
        c.steps();
        sim.clearCallLog();
        m_now += 1min;
        EXPECT_EQ(command("<CheckSchedule/>"), 0);
        m_now += 1min;
        EXPECT_EQ(command("<CheckSchedule/>"), 0);
        EXPECT_EQ(checksStarted(), c.starts);
    }
}

} // namespace
