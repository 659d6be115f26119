#include "CommandTestSupport.h"
#include "Management.h"
#include "ScheduleTestSupport.h"

#include <SimController.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using Nolva::Sim::SimController;

// An enclosure of its own ("NVSTUDIO1", number 0) and twins of one serial and alias whose disks
// report blank serials and whose arrays share a name (numbers 1 and 2), made alike by a
// renumbering: nothing read tells the twins apart.
const char *const Scenario = R"({"controller": {"adapters": [
  {"serial": "NVSTUDIO1", "alias": "Studio", "raidLevels": [1],
   "disks": [{"id": 1, "sizeKiB": 1000000, "serial": "S-D1"},
             {"id": 2, "sizeKiB": 1000000, "serial": "S-D2"}],
   "arrays": [{"dgId": 0, "name": "Studio-Array", "raid": 1, "members": [1, 2]}]},
  {"serial": "NVSAME0001", "alias": "Twin", "raidLevels": [1],
   "disks": [{"id": 1, "sizeKiB": 1000000, "serial": ""},
             {"id": 2, "sizeKiB": 1000000, "serial": ""},
             {"id": 3, "sizeKiB": 1000000, "serial": ""}],
   "arrays": [{"dgId": 0, "name": "Archive", "raid": 1, "members": [1, 2]}]},
  {"serial": "NVSAME0001", "alias": "Twin", "raidLevels": [1],
   "disks": [{"id": 1, "sizeKiB": 1000000, "serial": ""},
             {"id": 2, "sizeKiB": 1000000, "serial": ""},
             {"id": 3, "sizeKiB": 1000000, "serial": ""}],
   "arrays": [{"dgId": 0, "name": "Archive", "raid": 1, "members": [1, 2]}]}]}})";

// A row of the enclosure of its own as the store writes it: a daily check of its array 0.
const std::string StudioRows =
        "<?xml version=\"1.0\"?><root><BGASchedules><Sch><index>7</index><A>0</A>"
        "<SN>NVSTUDIO1</SN><VDID>0</VDID><ST>1</ST><BT>2</BT><Time>0200</Time><Date>1</Date>"
        "<DS>-1</DS><start>202603010800</start><S>0</S><R>0</R><VM/><VS/><SF>exact</SF></Sch>"
        "</BGASchedules></root>";

std::string addFor(int adapter)
{
    return "<AddSchedule><AdapterID>" + std::to_string(adapter) +
           "</AdapterID><PackageVDID>0</PackageVDID><ScheduleType>0</ScheduleType>"
           "<SettingDate>20260304</SettingDate><SettingDateSupplement>-1</SettingDateSupplement>"
           "<SettingTime>0950</SettingTime><VDBGAType>2</VDBGAType></AddSchedule>";
}

// The library over the scenario with db.xml in a private folder and "now" 2026-03-04 09:57 UTC,
// after the renumbering.
class CommandTargetsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SimController &sim = SimController::instance();
        sim.reset();
        m_management = std::make_unique<Management>();
        std::string error;
        ASSERT_TRUE(sim.loadScenarioText(Scenario, &error)) << error;
        list();
        sim.reorderAtRescan({0, 2, 1});
        ASSERT_EQ(command("<Rescan/>"), 0);
        list();
        for (const char *id : {"1", "2"}) {
            const char *answer = nullptr;
            m_management->getSingle("Adapter", id, &answer);
            ASSERT_NE(std::string(answer ? answer : "").find("<Alike>1</Alike>"), std::string::npos)
                    << "twin " << id << " is alike: " << (answer ? answer : "");
        }
        ASSERT_EQ(occurrences(readFile(path()), "<Sch>"), 0u);
    }

    void TearDown() override
    {
        m_management.reset();
        SimController::instance().reset();
    }

    void list()
    {
        const char *answer = nullptr;
        m_management->getArray("Adapter", &answer);
    }

    void select(int id) { m_management->select(std::to_string(id).c_str()); }
    int command(const std::string &request) { return m_management->command(request.c_str()); }
    std::string path() const { return m_store.path(); }

    PrivateScheduleStore m_store;
    std::unique_ptr<Management> m_management;
};

// A schedule command is checked at the enclosure its request names, never at the one selected:
// an add for the enclosure of its own is carried out while a twin that nothing tells apart is
// selected, and one for such a twin is refused (13) whatever is selected, with nothing stored; a
// removal names a row, and is carried out while such a twin is selected. The schedule check
// addresses no enclosure.
TEST_F(CommandTargetsTest, ScheduleCommandsAreCheckedWhereTheirRequestsPoint)
{
    struct Case
    {
        const char *name;
        int selected;
        std::string request;
        int answer;
        std::string stored; // db.xml as the request finds it
        std::function<void(const std::string &file)> check;
    };
    const std::string none = "<?xml version=\"1.0\"?><root><BGASchedules/></root>";
    const auto studioRowAdded = [](const std::string &file) {
        EXPECT_EQ(occurrences(file, "<Sch>"), 1u) << file;
        EXPECT_EQ(occurrences(file, "<SN>NVSTUDIO1</SN>"), 1u) << file;
    };
    const Case cases[] = {
            {"an add for the enclosure of its own, a twin selected", 1, addFor(0), 0, none,
             studioRowAdded},
            {"an add for the enclosure of its own, the other twin selected", 2, addFor(0), 0, none,
             studioRowAdded},
            {"an add for a twin, the enclosure of its own selected", 0, addFor(1), 13, none,
             nullptr},
            {"an add for a twin, that twin selected", 2, addFor(2), 13, none, nullptr},
            {"a removal, a twin selected", 1, "<RemoveSchedule><Index>7</Index></RemoveSchedule>",
             0, StudioRows,
             [](const std::string &file) { EXPECT_EQ(occurrences(file, "<Sch>"), 0u) << file; }},
            {"the schedule check, a twin selected", 1, "<CheckSchedule/>", 0, StudioRows, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(path(), c.stored);
        select(c.selected);
        EXPECT_EQ(command(c.request), c.answer);
        const std::string file = readFile(path());
        if (c.check)
            c.check(file);
        else
            EXPECT_EQ(file, c.stored);
    }
}

// Every command that acts on the selected enclosure is refused (13) on a twin that nothing tells
// apart, with no change sent to the controller, and is carried out on the enclosure of its own.
TEST_F(CommandTargetsTest, NoCommandActsOnATwinThatNothingTellsApart)
{
    const std::vector<std::string> requests = {
            "<AdapterConfig><SyncSpeed>7</SyncSpeed><InitSpeed>7</InitSpeed>"
            "<RebuildSpeed>7</RebuildSpeed><MigrateSpeed>7</MigrateSpeed>"
            "<DiskCheckSpeed>7</DiskCheckSpeed><AutoRebuild>1</AutoRebuild>"
            "<SMARTPoll>1</SMARTPoll><AlarmStatus>1</AlarmStatus><Alias>Twin</Alias>"
            "</AdapterConfig>",
            "<CheckPackageVD><ID>0</ID><CheckType>2</CheckType></CheckPackageVD>",
            "<CreatePackageVD><Name>New</Name><RAID>0</RAID><Disks><ID>3</ID></Disks>"
            "</CreatePackageVD>",
            "<DeletePackageVD><ID>0</ID></DeletePackageVD>",
            "<FreePD><Disks><ID>3</ID></Disks></FreePD>",
            "<InitPackageVD><ID>0</ID><InitType>16</InitType></InitPackageVD>",
            "<MigratePackageVD><ID>0</ID><RAID>1</RAID><Disks><ID>1</ID><ID>2</ID></Disks>"
            "</MigratePackageVD>",
            "<PackageVDBGAControl><PackageVDID>0</PackageVDID><BGAControl>2</BGAControl>"
            "</PackageVDBGAControl>",
            "<PackageVDConfig><ID>0</ID><Name>Renamed</Name><VDCache>1</VDCache>"
            "<PDCache>1</PDCache></PackageVDConfig>",
            "<PDConfig><ID>1</ID><WriteCache>1</WriteCache></PDConfig>",
            "<RebuildPackageVD><ID>0</ID><Disks><ID>3</ID></Disks></RebuildPackageVD>",
            "<PackageVDDSpare><ID>0</ID><Disks><ID>3</ID></Disks></PackageVDDSpare>",
            "<SparePD><Disks><ID>3</ID></Disks></SparePD>",
            "<OEMCommand><OEMType>2</OEMType><OEMValue>1</OEMValue></OEMCommand>",
            "<SetPDFree><Disks><ID>3</ID></Disks></SetPDFree>",
            "<MediaPatrolPD><ID>3</ID></MediaPatrolPD>",
            "<PDBGAControl><PDID>3</PDID><BGAControl>2</BGAControl></PDBGAControl>",
    };
    SimController &sim = SimController::instance();
    for (const std::string &request : requests) {
        SCOPED_TRACE(request);
        for (const int twin : {1, 2}) {
            select(twin);
            sim.clearCallLog();
            EXPECT_EQ(command(request), 13) << "twin " << twin;
            for (const SimController::Call &call : sim.callLog())
                EXPECT_FALSE(CommandTestSupport::isChange(call.function)) << call.function;
        }
    }
    select(0);
    sim.clearCallLog();
    EXPECT_EQ(command("<CheckPackageVD><ID>0</ID><CheckType>2</CheckType></CheckPackageVD>"), 0);
    EXPECT_EQ(checksStarted(), std::vector<std::string>{"0 0 1"});
}

// A controller enclosure of `serial` and alias `alias` whose disks report `disks` with "-D1" and
// "-D2" (blank where `disks` is empty) and whose array 0 is `array`.
std::string enclosure(const std::string &serial, const std::string &alias, const std::string &disks,
                      const std::string &array)
{
    const std::string d1 = disks.empty() ? "" : disks + "-D1";
    const std::string d2 = disks.empty() ? "" : disks + "-D2";
    return R"({"serial": ")" + serial + R"(", "alias": ")" + alias +
           R"(", "raidLevels": [1], "disks": [{"id": 1, "sizeKiB": 1000000, "serial": ")" + d1 +
           R"("}, {"id": 2, "sizeKiB": 1000000, "serial": ")" + d2 +
           R"("}], "arrays": [{"dgId": 0, "name": ")" + array +
           R"(", "raid": 1, "members": [1, 2]}]})";
}

// The question "GetScheduleSupport" and the add it predicts never differ: over seeded walks of
// arrivals, departures, renumberings, reads failing and coming back and selections (of nothing
// too), for every number the question answers what an add that only asks ("CheckOnly") and a
// real add of a due check meet, whether the number names an enclosure of its own, one of twins
// that nothing tells apart, one held through a failed read, or none.
TEST(ScheduleQuestionTest, TheQuestionAnswersWhatTheAddMeets)
{
    SimController &sim = SimController::instance();
    const std::vector<std::string> pool = {
            enclosure("NVUNIQ0001", "Studio", "U", "Studio-Array"),
            enclosure("NVSAME0001", "Twin", "", "Archive"),
            enclosure("NVSAME0001", "Twin", "", "Archive"),
            enclosure("NVSAME0001", "Other", "O", "Other-Array"),
            enclosure("", "Loose", "L", "Loose-Array"),
            enclosure("", "Spare", "P", "Spare-Array"),
    };
    const std::vector<const char *> reads = {"ZR_DG_GetInfo", "ZR_PD_GetHDInfo_Ext",
                                             "ZR_Adapter_GetConfig"};
    const PrivateScheduleStore store;
    const auto answerOf = [](const char *text) {
        const std::string answer = text ? text : "";
        std::smatch code;
        return std::regex_search(answer, code, std::regex("<Answer>([0-9]+)</Answer>"))
                       ? std::stoi(code[1])
                       : -1;
    };
    // What the walks met: the answers, and refusals of an enclosure that may be another.
    std::set<int> seen;
    std::size_t marked = 0;
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        const auto pick = [&random](std::size_t count) {
            return static_cast<std::size_t>(random() % count);
        };
        sim.reset();
        auto management = std::make_unique<Management>();
        std::string scenario = R"({"controller": {"adapters": [)" + pool[0] + "," + pool[1] +
                               "," + pool[4] + "]}}";
        std::string error;
        ASSERT_TRUE(sim.loadScenarioText(scenario, &error)) << error;
        writeFile(store.path(), "<?xml version=\"1.0\"?><root><BGASchedules/></root>");
        const char *listAnswer = nullptr;
        management->getArray("Adapter", &listAnswer);
        for (int step = 0; step < 30; ++step) {
            const std::size_t attached = sim.adapterCount();
            std::string done;
            switch (pick(6)) {
            case 0:
                if (attached < 5) {
                    const std::size_t which = pick(pool.size());
                    ASSERT_TRUE(sim.plugAtRescan(pool[which], &error)) << error;
                    done = "plug " + std::to_string(which);
                }
                break;
            case 1:
                if (attached > 1) {
                    const std::size_t which = pick(attached);
                    ASSERT_TRUE(sim.unplugAtRescan(static_cast<uint8_t>(which)));
                    done = "unplug " + std::to_string(which);
                }
                break;
            case 2: {
                std::vector<uint8_t> order(attached);
                for (std::size_t at = 0; at < attached; ++at)
                    order[at] = static_cast<uint8_t>(at);
                std::shuffle(order.begin(), order.end(), random);
                sim.reorderAtRescan(order);
                done = "reorder";
                break;
            }
            case 3: {
                const std::size_t which = pick(attached);
                const char *read = reads[pick(reads.size())];
                sim.failAlwaysOn(static_cast<uint8_t>(which), read, 1);
                done = std::string("fail ") + read + " of " + std::to_string(which);
                break;
            }
            case 4:
                sim.clearFaults();
                done = "reads work";
                break;
            default:
                break;
            }
            SCOPED_TRACE("step " + std::to_string(step) + ": " + done);
            ASSERT_EQ(management->command("<Rescan/>"), 0);
            if (pick(3) != 0)
                management->getArray("Adapter", &listAnswer);
            const std::size_t select = pick(sim.adapterCount() + 2);
            management->select(select > sim.adapterCount() ? "9" : std::to_string(select).c_str());
            for (std::size_t id = 0; id <= sim.adapterCount(); ++id) {
                SCOPED_TRACE("adapter " + std::to_string(id));
                const char *answer = nullptr;
                management->condition(("<GetScheduleSupport><AdapterID>" + std::to_string(id) +
                                       "</AdapterID></GetScheduleSupport>")
                                              .c_str(),
                                      &answer);
                const int question = answerOf(answer);
                seen.insert(question);
                if (question == 13) {
                    const char *record = nullptr;
                    management->getSingle("Adapter", std::to_string(id).c_str(), &record);
                    marked += std::string(record ? record : "").find("<Alike>1</Alike>") !=
                              std::string::npos;
                }
                const std::string add = addFor(static_cast<int>(id));
                std::string checkOnly = add;
                checkOnly.insert(checkOnly.find("</AddSchedule>"), "<CheckOnly>1</CheckOnly>");
                EXPECT_EQ(question, management->command(checkOnly.c_str()));
                const std::string before = readFile(store.path());
                EXPECT_EQ(question, management->command(add.c_str()));
                // The file is laid again, so that it never fills up.
                if (readFile(store.path()) != before)
                    writeFile(store.path(), before);
            }
        }
    }
    EXPECT_EQ(seen, (std::set<int>{0, 13, 19}));
    EXPECT_GT(marked, 0u);
    sim.reset();
}

} // namespace
