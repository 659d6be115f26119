/*
 * Checks how scenario JSON becomes controller state by reading the result back through the ZrApi
 * calls. Tests load a text directly, load a file, or name a file in NOLVA_SIM_SCENARIO and let
 * ZR_API_Initialize load it; then they compare the records with the text and with one another. A
 * refused scenario must leave no adapters and an error that names the faulty place. The simulator,
 * the environment variable and the wall clock outlive a single test, so a test that changes the
 * variable or the clock puts it back for later loads.
 */
#include "PrivateFolder.h"
#include "SimTestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

using namespace Nolva::Sim;
using namespace Nolva::Sim::Test;
using namespace ZrApi;

namespace {

using ScenarioTest = SimTest;

// Passes a count of 0, which the call accepts for a single adapter. The check is an EXPECT because
// gtest's ASSERT macros return without a value and cannot be used in a function that returns one.
std::vector<uint8_t> adapterInfo(uint8_t adapterId)
{
    std::vector<uint8_t> info(AdapterInfo::Size);
    uint8_t count = 0;
    EXPECT_EQ(ZR_Adapter_GetInfo(adapterId, &count, info.data()), Status::Ok);
    return info;
}

// The header has to be written before the call: a record without the right length and signature is
// answered with InvalidParameter. The answer comes back in the same record.
uint8_t linkType(uint8_t adapterId)
{
    uint8_t record[Oem::RecordSize];
    Oem::putHeader(record);
    EXPECT_EQ(ZR_Adapter_Get_OEM_Info(adapterId, record), Status::Ok);
    return get8(record, OemInfo::LinkType);
}

// Replaces a file of the same name, which lets a test change a scenario under an unchanged path.
// The stream is a temporary, so it is flushed and closed at the end of its statement, before the
// caller gets the path to load.
std::string writeFile(const std::string &name, const std::string &content)
{
    const char *folder = std::getenv("XDG_RUNTIME_DIR");
    const std::string path = std::string(folder ? folder : "/tmp") + "/" + name;
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

TEST_F(ScenarioTest, DefaultScenarioShowsEveryEnclosureKind)
{
    ASSERT_EQ(ZR_API_Initialize(), Status::Ok);
    ASSERT_EQ(ZR_Adapter_GetCount(), 3);
    // Sets drop order and repeats: it does not matter which adapter has which kind, and two link
    // types may be spread over three adapters.
    std::set<uint16_t> kinds;
    std::set<uint8_t> links;
    bool twelveBay = false;
    for (uint8_t id = 0; id < 3; ++id) {
        const std::vector<uint8_t> info = adapterInfo(id);
        kinds.insert(get16(info.data(), AdapterInfo::SubDevice));
        // Kind and bay count are tested together because they must belong to the same adapter;
        // tested apart, 12 bays on another kind would pass too.
        twelveBay |= get16(info.data(), AdapterInfo::SubDevice) == 3 &&
                     get16(info.data(), AdapterInfo::MaxPd) == 12;
        links.insert(linkType(id));
        // A first byte other than 0 means that the serial is not an empty string.
        EXPECT_NE(info[AdapterInfo::Serial], 0);
        EXPECT_GT(get16(info.data(), AdapterInfo::MaxTransferKiB), 0);
    }
    EXPECT_EQ(kinds, (std::set<uint16_t>{1, 2, 3}));
    EXPECT_TRUE(twelveBay);
    EXPECT_EQ(links, (std::set<uint8_t>{OemInfo::LinkThunderbolt, OemInfo::LinkUsb}));

    // Adapter 0: one array with a dedicated spare (disk 4) and a global spare (disk 5).
    const PageRequest groups(ZR_DG_GetInfo, 0, 0, 32);
    ASSERT_EQ(groups.returned(), 1);
    const uint8_t *dg = groups.record(0, DgInfo::Size);
    // The global spare, disk 5, is not counted among the group's spares, so the count is 1 and the
    // first id is disk 4.
    EXPECT_EQ(get8(dg, DgInfo::SpareCount), 1);
    EXPECT_EQ(get16(dg, DgInfo::SpareIds), 4);
    const PageRequest disks(ZR_PD_GetHDInfo_Ext, 0, 0, 32);
    EXPECT_EQ(disks.keys(HdInfo::Size, HdInfo::Id), (std::vector<uint16_t>{1, 2, 3, 4, 5}));
}

// Derived fields agree with each other: the group's capacity follows the RAID rule over the
// smallest member, the array and its group point at each other, the array's task flag
// follows its status record.
TEST_F(ScenarioTest, DerivedFieldsAreConsistent)
{
    // The sizes of disks 1 to 3 differ so that the smallest, 900, shows in the result. Disk 1
    // alone declares a block of 4096, which the group and the array must both report. The second
    // array asks for 300 of the 500 KiB it could have.
    load(R"({"controller": {"adapters": [{
        "disks": [{"id": 1, "sizeKiB": 1000, "diskBlock": 4096}, {"id": 2, "sizeKiB": 900},
                  {"id": 3, "sizeKiB": 1200}, {"id": 6, "sizeKiB": 500}, {"id": 7, "sizeKiB": 500}],
        "arrays": [
            {"dgId": 3, "ldId": 7, "name": "Media", "raid": 5, "members": [1, 2, 3],
             "stripeKiB": 128, "vdCache": 1, "pdCache": 0,
             "task": {"kind": 32, "progress": 12, "state": 1}},
            {"dgId": 4, "ldId": 8, "raid": 1, "members": [6, 7], "sizeKiB": 300}
        ]}]}})");
    // Lists come in key order, so index 0 is group 3 or array 7 in each page and index 1 is group
    // 4 or array 8. That is what allows records of different lists to be compared by index.
    const PageRequest groups(ZR_DG_GetInfo, 0, 0, 32);
    const PageRequest arrays(ZR_LD_GetInfo, 0, 0, 32);
    const PageRequest status(ZR_LD_GetStatus, 0, 0, 32);
    const PageRequest dgConfig(ZR_DG_GetConfig, 0, 0, 32);
    const PageRequest ldConfig(ZR_LD_GetConfig, 0, 0, 32);
    ASSERT_EQ(groups.returned(), 2);
    ASSERT_EQ(arrays.returned(), 2);

    const uint8_t *dg = groups.record(0, DgInfo::Size);
    const uint8_t *ld = arrays.record(0, LdInfo::Size);
    EXPECT_EQ(get16(dg, DgInfo::Id), 3);
    EXPECT_EQ(get16(dg, DgInfo::LdIds), 7);
    // The ids take two bytes each, so LdIds + 2 is the second entry; NoId there shows that array 7
    // is alone on its group.
    EXPECT_EQ(get16(dg, DgInfo::LdIds + 2), NoId);
    EXPECT_EQ(get16(ld, LdInfo::Id), 7);
    EXPECT_EQ(get16(ld, LdInfo::DgId), 3);
    EXPECT_EQ(get64(dg, DgInfo::TotalCapacity), 1800u); // RAID 5: 2 x smallest (900)
    // The first array gives no sizeKiB and so takes the whole group, leaving nothing free.
    EXPECT_EQ(get64(dg, DgInfo::FreeCapacity), 0u);
    EXPECT_EQ(get64(ld, LdInfo::Capacity), 1800u);
    EXPECT_EQ(get8(dg, DgInfo::MemberCount), 3);
    // MemberIds + 4 is the third two-byte entry, disk 3.
    EXPECT_EQ(get16(dg, DgInfo::MemberIds + 4), 3);
    EXPECT_EQ(get8(dg, DgInfo::ParityCount), 1);
    EXPECT_EQ(get8(ld, LdInfo::DiskCount), 3);
    EXPECT_EQ(get32(dg, DgInfo::DiskBlock), 4096u);
    EXPECT_EQ(get32(ld, LdInfo::DiskBlock), 4096u);
    // The scenario gives the name once, on the array entry, and both records carry it.
    EXPECT_STREQ(reinterpret_cast<const char *>(dg + DgInfo::Name), "Media");
    EXPECT_STREQ(reinterpret_cast<const char *>(ld + LdInfo::Name), "Media");
    EXPECT_EQ(get8(ld, LdInfo::BgaFlag), 1);
    EXPECT_EQ(get16(dg, DgInfo::ActivityKind), 32); // migration runs on the group
    EXPECT_EQ(get8(dg, DgInfo::Activity), 1);
    const uint8_t *st = status.record(0, LdStatus::Size);
    EXPECT_EQ(get16(st, LdStatus::Id), 7);
    EXPECT_EQ(get8(st, LdStatus::BgaKind), 32);
    EXPECT_EQ(get16(st, LdStatus::Progress), 12);
    // pdCache goes to the group's configuration and vdCache to the array's. The scenario sets them
    // to different values, so that a mix-up of the two would show.
    EXPECT_EQ(get8(dgConfig.record(0, DgConfig::Size), DgConfig::WriteCache), 0);
    EXPECT_EQ(get8(ldConfig.record(0, LdConfig::Size), LdConfig::Cache), 1);

    // A smaller array leaves free space on its group; no task, no flag.
    const uint8_t *dg2 = groups.record(1, DgInfo::Size);
    const uint8_t *ld2 = arrays.record(1, LdInfo::Size);
    // RAID 1 over two disks of 500 KiB holds 500; the array uses 300 of it, which leaves 500 - 300
    // = 200 free.
    EXPECT_EQ(get64(dg2, DgInfo::TotalCapacity), 500u);
    EXPECT_EQ(get64(ld2, LdInfo::Capacity), 300u);
    EXPECT_EQ(get64(dg2, DgInfo::FreeCapacity), 200u);
    EXPECT_EQ(get8(ld2, LdInfo::BgaFlag), 0);
    EXPECT_EQ(get8(status.record(1, LdStatus::Size), LdStatus::BgaKind), 0);
}

TEST_F(ScenarioTest, CapacityFollowsTheRaidRule)
{
    struct Case
    {
        unsigned raid;
        unsigned disks;
        uint64_t expected; // each disk 100 KiB
    };
    // The redundancy is taken off the disks' sum: RAID 5 keeps three of four disks, RAID 6 two of
    // four, 80 four of six and 96 four of eight. Levels 16 and 17 keep half, and 17 also with an
    // odd count: 3 x 100 / 2 = 150.
    const Case cases[] = {
            {0, 3, 300}, {1, 2, 100}, {16, 4, 200}, {17, 3, 150},
            {5, 4, 300}, {6, 4, 200}, {80, 6, 400}, {96, 8, 400},
    };
    for (const Case &c : cases) {
        std::string disks, members;
        // The comma goes before each entry but the first, as JSON allows none after the last. Ids
        // start at 1 because they are bay numbers, and the largest case, 8 disks, just fits the
        // default maxPd of 8.
        for (unsigned i = 0; i < c.disks; ++i) {
            disks += std::string(i ? "," : "") + "{\"id\":" + std::to_string(i + 1) +
                     ",\"sizeKiB\":100}";
            members += std::string(i ? "," : "") + std::to_string(i + 1);
        }
        load("{\"controller\":{\"adapters\":[{\"disks\":[" + disks +
             "],\"arrays\":[{\"dgId\":0,"
             "\"raid\":" +
             std::to_string(c.raid) + ",\"members\":[" + members + "]}]}]}}");
        // Each load replaces the scenario before it, so record 0 is the array of the current case.
        const PageRequest arrays(ZR_LD_GetInfo, 0, 0, 1);
        EXPECT_EQ(get64(arrays.record(0, LdInfo::Size), LdInfo::Capacity), c.expected)
                << "RAID " << c.raid;
    }
}

TEST_F(ScenarioTest, ScenarioOverridesAndOtherSections)
{
    // The "hid" section is passed over, whatever it holds. Overrides win over the named fields:
    // maxTransferKiB is given as 4, but the override at offset 106, where
    // AdapterInfo::MaxTransferKiB lies, makes it 1.
    load(R"({"hid": {"anything": [1, 2]},
             "controller": {"adapters": [{"serial": "A", "maxTransferKiB": 4,
               "disks": [{"id": 1}],
               "overrides": [{"record": "AdapterInfo", "offset": 106, "width": 2, "value": 1},
                             {"record": "HdInfo", "key": 1, "offset": 2, "bytes": [9, 0, 7]}]}]}})");
    const std::vector<uint8_t> info = adapterInfo(0);
    EXPECT_EQ(get16(info.data(), AdapterInfo::MaxTransferKiB), 1);
    const PageRequest disk(ZR_PD_GetHDInfo_Ext, 0, 0, 1);
    // The bytes 9, 0, 7 go to offsets 2, 3 and 4 of disk 1's record, so ParentType at 2 reads 9
    // and ParentPort at 4 reads 7.
    EXPECT_EQ(get8(disk.record(0, HdInfo::Size), HdInfo::ParentType), 9);
    EXPECT_EQ(get8(disk.record(0, HdInfo::Size), HdInfo::ParentPort), 7);
}

TEST_F(ScenarioTest, FaultyScenariosLeaveNoAdapters)
{
    struct Case
    {
        const char *json;
        const char *where; // part of the error text
    };
    // Inside the controller section an unknown key is refused, not passed over, so a misspelling
    // such as "serail" is noticed. The LdStatus override would cover bytes 7 and 8 and run past
    // the record's end. The last text is refused as text because one object holds "adapters"
    // twice.
    const Case cases[] = {
            {"", "scenario text"},
            {"{\"controller\": {\"adapters\": [", "scenario text"},
            {"[1, 2]", "expected an object"},
            {"{\"controller\": {\"adapters\": [{\"serial\": 5}]}}",
             "controller.adapters[0].serial"},
            {"{\"controller\": {\"adapters\": [{\"serail\": \"x\"}]}}", "unknown key \"serail\""},
            {"{\"controller\": {\"adapters\": [{\"maxPd\": 70000}]}}", "up to 65535"},
            {"{\"controller\": {\"adapters\": [{\"maxPd\": -1}]}}", "maxPd"},
            {"{\"controller\": {\"adapters\": [{\"serial\": \"12345678901234567890\"}]}}",
             "serial"},
            {"{\"controller\": {\"adapters\": [{\"link\": \"firewire\"}]}}", "link"},
            {"{\"controller\": {\"adapters\": [{\"disks\": [{\"id\": 1}, {\"id\": 1}]}]}}",
             "listed twice"},
            {"{\"controller\": {\"adapters\": [{\"arrays\": [{\"dgId\": 0, \"raid\": 5, "
             "\"members\": [0]}]}]}}",
             "does not exist"},
            {"{\"controller\": {\"adapters\": [{\"disks\": [{\"id\": 1}], \"globalSpares\": [1], "
             "\"arrays\": [{\"dgId\": 0, \"raid\": 0, \"members\": [1]}]}]}}",
             "already serves"},
            {"{\"controller\": {\"adapters\": [{\"disks\": [{\"id\": 1}], \"arrays\": [{\"dgId\": "
             "0, \"raid\": 2, \"members\": [1]}]}]}}",
             "RAID level 2"},
            {"{\"controller\": {\"adapters\": [{\"overrides\": [{\"record\": \"LdStatus\", "
             "\"offset\": 7, \"width\": 2, \"value\": 1}]}]}}",
             "do not fit"},
            {"{\"controller\": {\"adapters\": [{\"events\": [{\"params\": [1, 2, 3, 4, 5]}]}]}}",
             "params"},
            {"{\"controller\": {\"adapters\": [{}], \"adapters\": []}}", "scenario text"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        // A reset brings the default scenario's adapters back, so the count of 0 below shows that
        // the failed load removed them and did not leave the old state in place.
        sim().reset();
        std::string error;
        EXPECT_FALSE(sim().loadScenarioText(c.json, &error));
        EXPECT_NE(error.find(c.where), std::string::npos) << error;
        // ZR_API_Initialize reports a scenario fault as exactly one line on stderr, which needs an
        // error text without line breaks.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        EXPECT_EQ(ZR_Adapter_GetCount(), 0);
    }
}

// A controller numbers its disks by their bays, 1 to the adapter's maximum disk count: a disk
// id outside them is a scenario fault like any other.
TEST_F(ScenarioTest, DiskIdsAreBayNumbers)
{
    struct Case
    {
        const char *disks;
        bool accepted;
    };
    // Both ends of the range are tried: of 8 bays, 1 and 8 exist while 0 and 9 do not, and with
    // maxPd 0 not even bay 1 does. A refused row must have its faulty disk first, as the check
    // below looks for disks[0].
    const Case cases[] = {
            {R"("maxPd": 8, "disks": [{"id": 1}, {"id": 8}])", true},
            {R"("disks": [{"id": 1}, {"id": 8}])", true}, // maxPd 8 by default
            {R"("maxPd": 12, "disks": [{"id": 12}])", true},
            {R"("maxPd": 8, "disks": [{"id": 0}])", false},
            {R"("maxPd": 8, "disks": [{"id": 9}])", false},
            {R"("maxPd": 0, "disks": [{"id": 1}])", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.disks);
        sim().reset();
        std::string error;
        // The row is set between the braces of the adapter object, so it can give maxPd as well as
        // the disks.
        EXPECT_EQ(sim().loadScenarioText(std::string(R"({"controller": {"adapters": [{)") +
                                                 c.disks + "}]}}",
                                         &error),
                  c.accepted)
                << error;
        if (!c.accepted) {
            EXPECT_NE(error.find("controller.adapters[0].disks[0].id"), std::string::npos) << error;
            EXPECT_NE(error.find("no bay"), std::string::npos) << error;
            EXPECT_EQ(ZR_Adapter_GetCount(), 0);
        }
    }
    std::string error;
    // plugAtRescan takes the text of a single adapter, without the sections around it. It checks
    // the bays when called, not at the rescan: bay 6 of 5 is refused at once.
    EXPECT_FALSE(sim().plugAtRescan(R"({"maxPd": 5, "disks": [{"id": 6}]})", &error));
    EXPECT_NE(error.find("no bay"), std::string::npos) << error;
}

// An enclosure's alarm is as its configuration says: the bridge compares the two at every
// settings write and switches the alarm when they differ, raising "alarm enabled" or "disabled"
// although the user changed nothing. Every shipped scenario's enclosures start with the two
// alike.
TEST_F(ScenarioTest, EnclosureAlarmStartsAsTheConfigurationSays)
{
    unsigned adapters = 0;
    for (const auto &entry : std::filesystem::directory_iterator(NOLVA_SCENARIO_DIR)) {
        if (entry.path().extension() != ".json")
            continue;
        std::string error;
        ASSERT_TRUE(sim().loadScenarioFile(entry.path().string(), &error)) << error;
        for (uint8_t id = 0; id < ZR_Adapter_GetCount(); ++id, ++adapters) {
            SCOPED_TRACE(entry.path().filename().string() + " adapter " + std::to_string(id));
            uint8_t config[AdapterConfig::Size] = {};
            uint8_t count = 1;
            ASSERT_EQ(ZR_Adapter_GetConfig(id, &count, config), Status::Ok);
            uint8_t oem[Oem::RecordSize] = {};
            Oem::putHeader(oem);
            // The type selects what the call answers; the alarm's state then comes back in the
            // same record at OemData::Value.
            put8(oem, OemData::Type, OemData::TypeBuzzerStatus);
            ASSERT_EQ(ZR_Adapter_Get_OEM_Data(id, oem), Status::Ok);
            EXPECT_EQ(oem[OemData::Value], config[AdapterConfig::Alarm]);
        }
    }
    // Without this count, a folder holding no scenarios would pass with nothing compared.
    EXPECT_GE(adapters, 10u);
}

// "secondsAgo" dates an event back from the moment the scenario is loaded.
TEST_F(ScenarioTest, EventsDatedBeforeTheLoad)
{
    // Reads a single batch, so it serves scenarios of at most Event::MaxBatch events. Each load is
    // followed by one call, because reading moves on through the log.
    const auto stamps = [this]() {
        std::vector<uint32_t> result;
        std::vector<uint8_t> buffer(Event::BatchBytes);
        uint8_t count = 0;
        EXPECT_EQ(ZR_EVT_GetEvent(0, Event::MaxBatch, &count, buffer.data()), Status::Ok);
        for (uint8_t i = 0; i < count; ++i)
            result.push_back(get32(buffer.data() + i * Event::Size, Event::TimeStamp));
        return result;
    };
    // The exact moment of the load is not known, so the clock is read on both sides of it and a
    // stamp has to lie between the two. If a second ends during the load, before and after differ
    // by one and either value is right.
    const uint32_t before = static_cast<uint32_t>(std::time(nullptr));
    load(R"({"controller": {"adapters": [{"events": [
        {"class": 1, "code": 2, "secondsAgo": 5400},
        {"class": 1, "code": 3, "secondsAgo": 0},
        {"class": 1, "code": 4, "timeStamp": 1000}]}]}})");
    const uint32_t after = static_cast<uint32_t>(std::time(nullptr));
    const std::vector<uint32_t> times = stamps();
    ASSERT_EQ(times.size(), 3u);
    EXPECT_GE(times[0], before - 5400);
    EXPECT_LE(times[0], after - 5400);
    EXPECT_GE(times[1], before);
    EXPECT_LE(times[1], after);
    EXPECT_EQ(times[2], 1000u);

    // An age beyond the epoch dates the event at the epoch.
    load(R"({"controller": {"adapters": [{"events": [{"secondsAgo": 4294967295}]}]}})");
    // 4294967295 seconds reach back further than 1970; the stamp is held at 0 and does not wrap
    // round to a late date.
    EXPECT_EQ(stamps(), std::vector<uint32_t>{0});

    // An event with both an age and a date would have two times, and a negative age would lie in
    // the future. Both are refused with the event's place in the error.
    for (const char *json :
         {R"({"controller": {"adapters": [{"events": [{"secondsAgo": 5, "timeStamp": 9}]}]}})",
          R"({"controller": {"adapters": [{"events": [{"secondsAgo": -5}]}]}})"}) {
        SCOPED_TRACE(json);
        std::string error;
        EXPECT_FALSE(sim().loadScenarioText(json, &error));
        EXPECT_NE(error.find("controller.adapters[0].events[0]"), std::string::npos) << error;
    }
}

// The program reads the controller's whole log at every start and keeps one copy of an event
// only when it comes with the date it had before. A start loads the configured scenario anew,
// so its past events are dated from the scenario's first load, which the simulators' folder
// keeps; the log numbers them from 1 at every load.
TEST_F(ScenarioTest, ConfiguredScenarioDatesItsPastEventsFromItsFirstLoad)
{
    using Stamped = std::pair<uint32_t, uint32_t>; // sequence number, time stamp
    // Reads batch after batch until one comes back empty, since each call moves on through the
    // log. Afterwards the log is read to its end; the next initialize or reset fills it again.
    const auto logged = [] {
        std::vector<Stamped> result;
        std::vector<uint8_t> buffer(Event::BatchBytes);
        uint8_t count = 0;
        while (ZR_EVT_GetEvent(0, Event::MaxBatch, &count, buffer.data()) == Status::Ok && count) {
            for (uint8_t i = 0; i < count; ++i) {
                const uint8_t *e = buffer.data() + i * Event::Size;
                result.emplace_back(get32(e, Event::Sequence), get32(e, Event::TimeStamp));
            }
        }
        return result;
    };
    // The first two events depend on the moment of the first load, while the third has a date of
    // its own and stays at 1000 whatever the clock says.
    const std::string text = R"({"controller": {"adapters": [{"serial": "ANCHOR1", "events": [
        {"class": 1, "code": 2, "secondsAgo": 3600},
        {"class": 2, "code": 4, "device": 3, "severity": 3, "secondsAgo": 60},
        {"class": 1, "code": 55, "timeStamp": 1000}]}]}})";
    const std::string path = writeFile("anchored.json", text);
    // Whatever way the test ends, later loads read the system's clock and the default scenario.
    struct Restore
    {
        // A destructor also runs when an ASSERT leaves the test early. An empty clock function
        // gives the simulator the system's time again.
        ~Restore()
        {
            unsetenv("NOLVA_SIM_SCENARIO");
            SimController::instance().setWallClock({});
        }
    } restore;
    setenv("NOLVA_SIM_SCENARIO", path.c_str(), 1);
    // The clock function holds its own share of the value, because the simulator keeps it longer
    // than this variable lives: clock is declared after restore and so is destroyed before it,
    // while the simulator still has the function until restore clears it.
    const auto clock = std::make_shared<std::time_t>(2000000000);
    std::time_t &now = *clock;
    sim().setWallClock([clock] { return *clock; });

    ASSERT_EQ(ZR_API_Initialize(), Status::Ok);
    const std::vector<Stamped> first = logged();
    // The clock stands at 2000000000, so the two relative events are stamped 1999996400 and
    // 1999999940.
    EXPECT_EQ(first, (std::vector<Stamped>{{1, 2000000000 - 3600}, {2, 2000000000 - 60}, {3, 1000}}));
    // Both times are worked out before the loop changes now, so they lie 1 second and three days
    // after the first start, not after each other.
    for (const std::time_t later : {now + 1, now + 3 * 86400}) {
        now = later;
        ASSERT_EQ(ZR_API_Initialize(), Status::Ok);
        EXPECT_EQ(logged(), first) << "a start " << later - 2000000000 << " s after the first";
        // A reset loads the configured scenario again as well and has to date it from the same
        // first load.
        sim().reset();
        EXPECT_EQ(logged(), first) << "a reset " << later - 2000000000 << " s after the first";
    }

    // Another scenario is loaded first at a moment of its own.
    const std::string other = writeFile("anchored-other.json", manyRecordsScenario(1));
    setenv("NOLVA_SIM_SCENARIO", other.c_str(), 1);
    ASSERT_EQ(ZR_API_Initialize(), Status::Ok);
    setenv("NOLVA_SIM_SCENARIO", path.c_str(), 1);
    // The clock is now three days and 600 seconds past the first start, so stamps equal to the
    // first ones can come only from the kept record.
    now += 600;
    ASSERT_EQ(ZR_API_Initialize(), Status::Ok);
    EXPECT_EQ(logged(), first) << "kept beside the other scenario's";
    // The last five characters, ]}]}}, close the event list, the adapter, the adapter list and the
    // two outer objects; they are cut off and written again after a fourth event. The path stays
    // the same, so it is the content that tells the scenarios apart.
    writeFile("anchored.json", text.substr(0, text.size() - 5) + R"(,
        {"class": 1, "code": 3, "secondsAgo": 10}]}]}})");
    ASSERT_EQ(ZR_API_Initialize(), Status::Ok);
    EXPECT_EQ(logged(), (std::vector<Stamped>{{1, uint32_t(now - 3600)},
                                              {2, uint32_t(now - 60)},
                                              {3, 1000},
                                              {4, uint32_t(now - 10)}}))
            << "a changed scenario is another one";

    // A damaged record of first loads is replaced: the scenario counts as loaded first now.
    const std::string anchors = Nolva::Platform::privateFolder() + "sim/scenario-anchors.json";
    // Makes sure that the record is really kept under this path; otherwise the loop below would
    // damage a file that plays no part.
    ASSERT_TRUE(std::filesystem::exists(anchors));
    // The damage ranges from broken JSON and an empty file to valid JSON of the wrong kind: an
    // array, a text in place of a time, and a number far too large for a time stamp.
    for (const char *damage : {"{\"", "[1, 2]", "{\"x\": \"soon\"}", "", "{\"x\": 1e30}"}) {
        std::ofstream(anchors, std::ios::binary | std::ios::trunc) << damage;
        now += 100;
        const std::time_t loaded = now;
        ASSERT_EQ(ZR_API_Initialize(), Status::Ok) << damage;
        const std::vector<Stamped> anew = logged();
        ASSERT_EQ(anew.size(), 4u) << damage;
        EXPECT_EQ(anew[0].second, uint32_t(loaded - 3600)) << damage;
        // A second start 100 seconds later must give the same stamps. That shows the damaged
        // record was written anew and not just ignored, in which case they would have moved on by
        // 100.
        now += 100;
        ASSERT_EQ(ZR_API_Initialize(), Status::Ok) << damage;
        EXPECT_EQ(logged(), anew) << damage;
    }
}

// Every scenario shipped beside the default, and every fixture, loads: their disks have bays.
// The shipped scenarios' events, the first a user reads, are recent: dated back from the
// start, not from the day the scenario was written.
TEST_F(ScenarioTest, ShippedScenariosLoadWithRecentEvents)
{
    unsigned files = 0;
    for (const char *folder : {NOLVA_SCENARIO_DIR, NOLVA_FIXTURE_DIR}) {
        for (const auto &entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() != ".json")
                continue;
            SCOPED_TRACE(entry.path().filename().string());
            ++files;
            std::string error;
            // Read before the load, so a stamp may come out slightly later than this; the upper
            // bound below allows 60 seconds for that.
            const uint32_t loaded = static_cast<uint32_t>(std::time(nullptr));
            ASSERT_TRUE(sim().loadScenarioFile(entry.path().string(), &error)) << error;
            // One side is a std::string so that the characters are compared and not two pointers.
            // Fixtures only have to load; their events are not checked for age.
            if (folder == std::string(NOLVA_FIXTURE_DIR))
                continue;
            for (uint8_t adapter = 0; adapter < ZR_Adapter_GetCount(); ++adapter) {
                std::vector<uint8_t> buffer(Event::BatchBytes);
                uint8_t count = 0;
                // The log may hold more than one batch, so it is read until a batch is empty.
                do {
                    ASSERT_EQ(ZR_EVT_GetEvent(adapter, Event::MaxBatch, &count, buffer.data()),
                              Status::Ok);
                    for (uint8_t i = 0; i < count; ++i) {
                        const uint32_t stamp =
                                get32(buffer.data() + i * Event::Size, Event::TimeStamp);
                        EXPECT_LE(stamp, loaded + 60) << "adapter " << int(adapter);
                        EXPECT_GE(stamp, loaded - 24 * 3600) << "adapter " << int(adapter);
                    }
                } while (count > 0);
            }
        }
    }
    // Guards against a wrong or empty folder, where the loops would pass without loading anything.
    EXPECT_GE(files, 16u);
}

TEST_F(ScenarioTest, MalformedScenarioFileFailsInitialize)
{
    // The text breaks off inside the adapter list, so the file can be read but not parsed.
    const std::string path = writeFile("broken.json", "{\"controller\": {\"adapters\": [{");
    setenv("NOLVA_SIM_SCENARIO", path.c_str(), 1);
    testing::internal::CaptureStderr();
    const uint8_t status = ZR_API_Initialize();
    const std::string output = testing::internal::GetCapturedStderr();
    EXPECT_NE(status, Status::Ok);
    EXPECT_EQ(ZR_Adapter_GetCount(), 0);
    uint8_t info[AdapterInfo::Size];
    uint8_t count = 0;
    EXPECT_EQ(ZR_Adapter_GetInfo(0, &count, info), Status::InvalidAdapter);
    EXPECT_NE(output.find(path), std::string::npos) << output;
    // Empty output has to be ruled out first: size() - 1 would wrap round to npos, which is also
    // what find returns without a hit, and the next check would hold.
    ASSERT_FALSE(output.empty());
    EXPECT_EQ(output.find('\n'), output.size() - 1) << output; // exactly one line

    // A path that leads to no file is a failure as well; the simulator does not fall back on the
    // default scenario.
    setenv("NOLVA_SIM_SCENARIO", (path + ".missing").c_str(), 1);
    testing::internal::CaptureStderr();
    EXPECT_NE(ZR_API_Initialize(), Status::Ok);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("broken.json.missing"),
              std::string::npos);

    // A failed start is not final: once the variable names a good file, the next initialize
    // succeeds.
    const std::string good = writeFile("good.json", manyRecordsScenario(2));
    setenv("NOLVA_SIM_SCENARIO", good.c_str(), 1);
    EXPECT_EQ(ZR_API_Initialize(), Status::Ok);
    EXPECT_EQ(ZR_Adapter_GetCount(), 1);
    std::string error;
    EXPECT_TRUE(sim().loadScenarioFile(good, &error)) << error;
    EXPECT_FALSE(sim().loadScenarioFile(path, &error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    // Later tests in this process count on the default scenario, which a set variable would
    // replace.
    unsetenv("NOLVA_SIM_SCENARIO");
}

TEST_F(ScenarioTest, ShippedDefaultFileMatchesTheCompiledDefault)
{
    std::string error;
    // The folder and the file name are joined as adjacent string literals, so NOLVA_SCENARIO_DIR
    // has to be a literal.
    ASSERT_TRUE(sim().loadScenarioFile(NOLVA_SCENARIO_DIR "/default.json", &error)) << error;
    const std::vector<uint8_t> fromFile = adapterInfo(2);
    // The reset brings the compiled default only while NOLVA_SIM_SCENARIO is unset. The whole info
    // record of adapter 2 is compared, so a change to that adapter's info has to be made in the
    // file and in the code.
    sim().reset();
    EXPECT_EQ(adapterInfo(2), fromFile);
}

} // namespace
