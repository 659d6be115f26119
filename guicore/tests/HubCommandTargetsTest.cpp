#include "AddSchedule.h"
#include "Bridge.h"
#include "GetScheduleSupport.h"
#include "PackageVDConfig.h"
#include "QuintorBridgeWrapper.h"
#include "ScheduleChecker.h"

#include "AnswerTexts.h"
#include "InProcessBridge.h"
#include "Management.h"
#include "PageCommands.h"
#include "ScheduleDataAccess.h"
#include "SimController.h"

#include <QCoreApplication>

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Nolva::Sim::SimController;

const char *const ConsistencyCheck = "ZR_LD_StartConsistencyCheck";

std::vector<std::string> listedKeys()
{
    return answerTexts(Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter).toStdString(), "Adapter",
                       "Serial");
}

std::string alikeOf(const std::string &key)
{
    const std::string record =
            Bridge::getSingleInfo(Bridge::SingleInfo_Adapter, QString::fromStdString(key))
                    .toStdString();
    const std::vector<std::string> alike = answerTexts("<R>" + record + "</R>", "Adapter", "Alike");
    return alike.empty() ? "0" : alike.front();
}

// The plug events the hub announced since the last call, as "in <key>" and "out <key>".
std::vector<std::string> plugEvents()
{
    const std::string answer = Bridge::getEvent().toStdString();
    std::vector<std::string> found;
    const std::vector<std::string> codes = answerTexts(answer, "Event", "CodeDescription");
    const std::vector<std::string> keys = answerTexts(answer, "Event", "Serial");
    for (std::size_t at = 0; at < codes.size() && at < keys.size(); ++at) {
        if (codes[at] == "INTERNAL_BRIDGE_ADAPTER_PLUG_IN")
            found.push_back("in " + keys[at]);
        else if (codes[at] == "INTERNAL_BRIDGE_ADAPTER_PLUG_OUT")
            found.push_back("out " + keys[at]);
    }
    return found;
}

// The name of the array of the controller's adapter `id`, read through the bridge code at that
// number; the library's selection is put back.
std::string arrayOf(int64_t id)
{
    const uint8_t previous = theBridge->selectedAdapter();
    theBridge->select(std::to_string(id).c_str());
    const char *answer = nullptr;
    theBridge->getArray("PackageVD", &answer);
    theBridge->select(std::to_string(previous).c_str());
    const std::vector<std::string> names = answerTexts(answer ? answer : "", "PackageVD", "Name");
    return names.size() == 1 ? names.front() : "(no array)";
}

// The arrays of the adapters the consistency checks since the call log was cleared reached, in
// order.
std::vector<std::string> checkedEnclosures()
{
    std::vector<int64_t> ids;
    for (const SimController::Call &call : SimController::instance().callLog()) {
        if (call.function == ConsistencyCheck)
            ids.push_back(call.arguments.at(0));
    }
    std::vector<std::string> reached;
    for (const int64_t id : ids)
        reached.push_back(arrayOf(id));
    return reached;
}

// A controller enclosure of serial `serial` and alias "Twin", whose two disks report `disks`
// with "-D1" and "-D2" (blank where `disks` is empty) and whose RAID 1 array 0 is `array`.
std::string enclosure(const std::string &serial, const std::string &disks, const std::string &array)
{
    const std::string d1 = disks.empty() ? "" : disks + "-D1";
    const std::string d2 = disks.empty() ? "" : disks + "-D2";
    return R"({"serial": ")" + serial + R"(", "alias": "Twin", "subDevice": 1,
               "raidLevels": [0, 1], "link": "thunderbolt",
               "disks": [{"id": 1, "sizeKiB": 1000000, "serial": ")" +
           d1 + R"("}, {"id": 2, "sizeKiB": 1000000, "serial": ")" + d2 + R"("}],
               "arrays": [{"dgId": 0, "name": ")" +
           array + R"(", "raid": 1, "members": [1, 2]}]})";
}

// The program's hub with the controller binding alone, over the bridge library's code built into
// the test and the simulated controller; db.xml empty, "now" 2026-03-09 02:01 UTC.
class HubCommandTargetsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        useEmptyScheduleStore();
        ScheduleDataAccess::Settings settings = ScheduleDataAccess::currentSettings();
        std::tm moment{};
        moment.tm_year = 2026 - 1900;
        moment.tm_mon = 2;
        moment.tm_mday = 9;
        moment.tm_hour = 2;
        moment.tm_min = 1;
        const auto now = std::chrono::system_clock::from_time_t(timegm(&moment));
        settings.clock = [now] { return now; };
        ScheduleDataAccess::setCurrentSettings(settings);
    }

    void TearDown() override
    {
        Bridge::releaseAdapterWrapper();
        theBridge = nullptr;
        management.reset();
        ScheduleDataAccess::setCurrentSettings(ScheduleDataAccess::defaultSettings());
        SimController::instance().reset();
    }

    // Attaches the controller's adapters; returns the keys the hub lists, and drains the plug
    // events of their arrival.
    std::vector<std::string> attach(const std::vector<std::string> &adapters)
    {
        management = std::make_unique<Management>();
        theBridge = management.get();
        std::string scenario = R"({"controller": {"adapters": [)";
        for (std::size_t at = 0; at < adapters.size(); ++at)
            scenario += (at ? "," : "") + adapters[at];
        std::string error;
        EXPECT_TRUE(SimController::instance().loadScenarioText(scenario + "]}}", &error)) << error;
        const Nolva::Quintor::BridgeApi api = inProcessBridgeApi();
        Bridge::setBackendFactories(
                {[api] { return std::make_unique<Nolva::Quintor::BridgeWrapper>(api); }});
        Bridge::createAdapterWrapper();
        const std::vector<std::string> keys = listedKeys();
        plugEvents();
        return keys;
    }

    static std::string storedSchedules()
    {
        std::ifstream in(ScheduleDataAccess::currentSettings().path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The serials of the rows db.xml holds, in file order.
    static std::vector<std::string> storedSerials()
    {
        const std::string file = storedSchedules();
        tinyxml2::XMLDocument document;
        std::vector<std::string> serials;
        if (document.Parse(file.c_str(), file.size()) != tinyxml2::XML_SUCCESS)
            return {"unreadable: " + file};
        const auto *list = document.RootElement()
                                   ? document.RootElement()->FirstChildElement("BGASchedules")
                                   : nullptr;
        for (const auto *row = list ? list->FirstChildElement("Sch") : nullptr; row;
             row = row->NextSiblingElement("Sch")) {
            const auto *serial = row->FirstChildElement("SN");
            serials.push_back(serial && serial->GetText() ? serial->GetText() : "");
        }
        return serials;
    }

    int argc = 1;
    char name[5] = "test";
    char *argv[1] = {name};
    QCoreApplication application{argc, argv};
    std::unique_ptr<Management> management;
};

// Twins of one serial and alias told apart by what they hold (their disks' serials and their
// arrays' names): renaming the array of one, as the array page does, keeps its key with no plug
// event across the hub's rescans, also where the controller numbers the twins anew, and the next
// consistency check sent on that key lands on that enclosure.
TEST_F(HubCommandTargetsTest, ARenamedArrayKeepsItsEnclosuresKey)
{
    const std::vector<std::string> keys = attach({enclosure("NVSAME0001", "S", "Studio-Array"),
                                                  enclosure("NVSAME0001", "V", "Vault-Array")});
    ASSERT_EQ(keys.size(), 2u);
    ASSERT_NE(keys[0], keys[1]);
    ASSERT_TRUE(Bridge::selectAdapter(QString::fromStdString(keys[1])));
    Commands::PackageVDConfig rename;
    rename.setPackageVDID(0);
    rename.setName(QStringLiteral("Renamed"));
    rename.setPdCache(EnumTypes::PDCache_Enable);
    rename.setVdCache(EnumTypes::VDCache_Protection);
    ASSERT_EQ(Bridge::sendCommand(&rename), 0);

    SimController &sim = SimController::instance();
    for (int poll = 0; poll < 2; ++poll) {
        SCOPED_TRACE("poll " + std::to_string(poll));
        EXPECT_EQ(listedKeys(), keys);
        EXPECT_EQ(plugEvents(), std::vector<std::string>{});
        EXPECT_EQ(alikeOf(keys[1]), "0");
    }
    sim.reorderAtRescan({1, 0});
    EXPECT_EQ(listedKeys(), (std::vector<std::string>{keys[1], keys[0]}));
    EXPECT_EQ(plugEvents(), std::vector<std::string>{});
    for (const auto &[key, array] :
         {std::pair{keys[1], "Renamed"}, std::pair{keys[0], "Studio-Array"}}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(Bridge::selectAdapter(QString::fromStdString(key)));
        sim.clearCallLog();
        EXPECT_EQ(sendCheck(), 0);
        EXPECT_EQ(checkedEnclosures(), std::vector<std::string>{array});
    }
}

// The schedule wizard's add and the question that predicts it, sent with a number the program
// read for the chosen enclosure, plus the add of a due check.
uint8_t addFor(int adapterId)
{
    Commands::AddSchedule schedule;
    schedule.setAdapterID(adapterId);
    schedule.setPackageVDID(0);
    schedule.setVDBGAType(EnumTypes::VDBGA_CheckOnly);
    schedule.setScheduleType(EnumTypes::Schedule_RunOnce);
    schedule.setSettingDate(QStringLiteral("20260309"));
    schedule.setSettingTime(QStringLiteral("0200"));
    return static_cast<uint8_t>(Bridge::sendCommand(&schedule));
}

int questionFor(int adapterId)
{
    Conditions::GetScheduleSupport question;
    question.setAdapterID(adapterId);
    Bridge::getCondition(&question);
    return question.answer();
}

// An enclosure of its own beside twins that nothing tells apart: the schedule wizard's add is
// stored for the enclosure chosen (the current one), whatever number the program read for it,
// and its check starts on it when due; an add while a twin is chosen is refused (13), as the
// question says, with nothing stored.
TEST_F(HubCommandTargetsTest, AnAddIsCheckedAtTheEnclosureChosen)
{
    const std::vector<std::string> keys = attach({enclosure("NVSTUDIO1", "S", "Studio-Array"),
                                                  enclosure("NVSAME0001", "", "Archive"),
                                                  enclosure("NVSAME0001", "", "Archive")});
    ASSERT_EQ(keys.size(), 3u);
    SimController &sim = SimController::instance();
    sim.reorderAtRescan({0, 2, 1});
    ASSERT_EQ(listedKeys(), keys);
    ASSERT_EQ(alikeOf(keys[1]), "1");
    ASSERT_EQ(alikeOf(keys[2]), "1");
    const std::string empty = storedSchedules();

    for (const int number : {0, 1, 2}) {
        SCOPED_TRACE(number);
        ASSERT_TRUE(Bridge::selectAdapter(QString::fromStdString(keys[2])));
        EXPECT_EQ(questionFor(number), 13);
        EXPECT_EQ(addFor(number), 13);
    }
    EXPECT_EQ(storedSchedules(), empty);

    ASSERT_TRUE(Bridge::selectAdapter(QString::fromStdString(keys[0])));
    EXPECT_EQ(questionFor(1), 0);
    EXPECT_EQ(addFor(1), 0) << "the enclosure of its own chosen, a twin's number read";
    EXPECT_EQ(storedSerials(), std::vector<std::string>{"NVSTUDIO1"}) << storedSchedules();

    sim.clearCallLog();
    ScheduleChecker checker;
    EXPECT_EQ(checker.check(), 0);
    EXPECT_EQ(checkedEnclosures(), std::vector<std::string>{"Studio-Array"});
    EXPECT_EQ(Bridge::currentAdapterSerial(), QString::fromStdString(keys[0]));
}

// Vault chosen, the controller numbers its enclosures anew at the hub's next rescan with nothing
// arriving or leaving: the add sent with the number read before (now Travel's) is stored for
// Vault, as a check through the same selection lands on Vault, and the question answers for
// Vault; with nothing chosen both are refused (13).
TEST_F(HubCommandTargetsTest, AnAddReachesTheChosenEnclosureAfterARenumbering)
{
    const std::vector<std::string> keys = attach({enclosure("NVANNEX01", "A", "Annex-Array"),
                                                  enclosure("NVVAULT01", "V", "Vault-Array"),
                                                  enclosure("NVTRAVEL1", "T", "Travel-Array")});
    ASSERT_EQ(keys.size(), 3u);
    ASSERT_TRUE(Bridge::selectAdapter(QString::fromStdString(keys[1])));
    SimController &sim = SimController::instance();
    sim.reorderAtRescan({2, 0, 1});
    EXPECT_EQ(plugEvents(), std::vector<std::string>{});
    EXPECT_EQ(questionFor(1), 0);
    EXPECT_EQ(addFor(1), 0);
    EXPECT_EQ(storedSerials(), std::vector<std::string>{"NVVAULT01"}) << storedSchedules();
    sim.clearCallLog();
    EXPECT_EQ(sendCheck(), 0);
    EXPECT_EQ(checkedEnclosures(), std::vector<std::string>{"Vault-Array"});

    EXPECT_FALSE(Bridge::selectAdapter(QStringLiteral("NVNONE001")));
    EXPECT_EQ(questionFor(1), 13);
    EXPECT_EQ(addFor(1), 13);
    EXPECT_EQ(storedSerials(), std::vector<std::string>{"NVVAULT01"}) << storedSchedules();
}

} // namespace
