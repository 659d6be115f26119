#include "FileLock.h"
#include "Management.h"
#include "ScheduleDataAccess.h"
#include "ScheduleTestSupport.h"

#include <PrivateFolder.h>
#include <SimController.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Nolva::Sim::SimController;

// The schedule commands and the "Schedules" answer through the dispatcher, against the
// simulated controller, with db.xml in a private folder and "now" at 2026-03-04 09:57 UTC.
class ScheduleCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SimController::instance().reset();
        m_saved = ScheduleDataAccess::currentSettings();
        ScheduleDataAccess::Settings settings = ScheduleDataAccess::defaultSettings();
        settings.path = m_folder.file("db.xml");
        settings.lockTimeout = 20ms;
        settings.clock = [this] { return m_now; };
        ScheduleDataAccess::setCurrentSettings(settings);
        std::tm date{};
        date.tm_year = 2026 - 1900;
        date.tm_mon = 2;
        date.tm_mday = 4;
        date.tm_hour = 9;
        date.tm_min = 57;
        m_now = std::chrono::system_clock::from_time_t(timegm(&date));
        m_management = std::make_unique<Management>();
    }

    void TearDown() override
    {
        m_management.reset();
        ScheduleDataAccess::setCurrentSettings(m_saved);
    }

    uint8_t add(const std::string &children, const std::string &adapter = "0")
    {
        m_now += 1ms;
        return m_management->command(("<AddSchedule><AdapterID>" + adapter + "</AdapterID>" +
                                      children + "</AddSchedule>")
                                             .c_str());
    }

    std::string schedules()
    {
        const char *answer = nullptr;
        m_management->getArray("Schedule", &answer);
        return answer ? answer : "(none)";
    }

    std::vector<std::string> indexes()
    {
        std::vector<std::string> found;
        const std::string text = schedules();
        const std::regex index("<Index>([0-9]+)</Index>");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), index);
             it != std::sregex_iterator(); ++it)
            found.push_back((*it)[1]);
        return found;
    }

    std::string path() const { return m_folder.file("db.xml"); }

    TempFolder m_folder;
    ScheduleDataAccess::Settings m_saved;
    std::chrono::system_clock::time_point m_now;
    std::unique_ptr<Management> m_management;
};

const char *const Weekly = "<PackageVDID>0</PackageVDID><VDBGAType>2</VDBGAType>"
                           "<ScheduleType>2</ScheduleType><SettingTime>0930</SettingTime>"
                           "<SettingDate>1</SettingDate><SettingDateSupplement>3"
                           "</SettingDateSupplement>";

const char *const DueNow = "<ScheduleType>0</ScheduleType><SettingTime>0900</SettingTime>"
                           "<SettingDate>20260304</SettingDate>";

TEST_F(ScheduleCommandsTest, AnAddIsListedWithTwelveChildren)
{
    const char *answer = "untouched";
    EXPECT_FALSE(m_management->getSingle("Schedule", "", &answer));
    EXPECT_STREQ(answer, "");
    EXPECT_EQ(schedules(), "<Schedules />");

    ASSERT_EQ(add(Weekly), 0);
    const std::vector<std::string> found = indexes();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(
            schedules(),
            "<Schedules><Schedule><AdapterID>0</AdapterID><AdapterSN>NV8T23A00117</AdapterSN>"
            "<Index>" +
                    found[0] +
                    "</Index><PackageVDID>0</PackageVDID><Result>0</Result>"
                    "<ScheduleType>2</ScheduleType><SettingDate>1</SettingDate>"
                    "<SettingDateSupplement>3</SettingDateSupplement><SettingTime>0930</"
                    "SettingTime>"
                    "<StartTime>202603040957</StartTime><Status>0</Status><VDBGAType>2</VDBGAType>"
                    "</Schedule></Schedules>");

    // Children left out keep the previous request's texts; the serial is read again.
    ASSERT_EQ(add("<SettingTime>1200</SettingTime>", "2"), 0);
    EXPECT_NE(schedules().find("<AdapterID>2</AdapterID><AdapterSN>NV12T24C0021</AdapterSN>"),
              std::string::npos);
    EXPECT_NE(schedules().find("<SettingDateSupplement>3</SettingDateSupplement>"
                               "<SettingTime>1200</SettingTime>"),
              std::string::npos);
}

TEST_F(ScheduleCommandsTest, TheStoreHoldsThirtyTwoAndAnswersFourWhenFull)
{
    for (int i = 0; i < 32; ++i)
        ASSERT_EQ(add(Weekly), 0) << i;
    EXPECT_EQ(add(Weekly), 4);
    const std::vector<std::string> found = indexes();
    ASSERT_EQ(found.size(), 32u);

    EXPECT_EQ(m_management->command("<RemoveSchedule><Index>70000</Index></RemoveSchedule>"), 0);
    EXPECT_EQ(m_management->command(
                      ("<RemoveSchedule><Index>" + found[3] + "</Index></RemoveSchedule>").c_str()),
              0);
    EXPECT_EQ(indexes().size(), 31u);
    EXPECT_EQ(add(Weekly), 0);
    EXPECT_EQ(indexes().size(), 32u);
}

TEST_F(ScheduleCommandsTest, AddsThatCannotBeStoredSaySo)
{
    EXPECT_EQ(add(Weekly, "9"), 13);   // no such adapter
    EXPECT_EQ(add(Weekly, "255"), 13); // the all-adapters id names none
    SimController::instance().failNext("ZR_Adapter_GetInfo", 13);
    EXPECT_EQ(add(Weekly), 13);
    EXPECT_EQ(schedules(), "<Schedules />");

    {
        FileLock holder(path() + ".lock", 0ms);
        ASSERT_TRUE(holder.locked());
        EXPECT_EQ(add(Weekly), 1);
        EXPECT_EQ(m_management->command("<RemoveSchedule><Index>1</Index></RemoveSchedule>"), 1);
    }
    writeFile(path(), "<?xml version=\"1.0\"?><root/>");
    EXPECT_EQ(add(Weekly), 1);
    EXPECT_EQ(readFile(path()), "<?xml version=\"1.0\"?><root/>");
}

// Texts of a request that an XML file cannot hold are refused with 6 before anything is
// written; a carriage return is stored and listed as it was sent.
TEST_F(ScheduleCommandsTest, TextsTheFileCannotHoldAreRefused)
{
    const std::string start = "<PackageVDID>0</PackageVDID><VDBGAType>2</VDBGAType>"
                              "<ScheduleType>1</ScheduleType><SettingTime>0930</SettingTime>"
                              "<SettingDateSupplement>0</SettingDateSupplement>";
    ASSERT_EQ(add(start + "<SettingDate>1</SettingDate>"), 0);
    const std::string before = readFile(path());
    EXPECT_EQ(add(start + "<SettingDate>a&#x1;b</SettingDate>"), 6);
    EXPECT_EQ(add(start + "<SettingDate>caf\xe9</SettingDate>"), 6);
    EXPECT_EQ(readFile(path()), before);

    ASSERT_EQ(add(start + "<SettingDate>a&#xD;b</SettingDate>"), 0);
    EXPECT_NE(schedules().find("<SettingDate>a&#x0D;b</SettingDate>"), std::string::npos)
            << schedules();
}

// With no usable place for db.xml, or its lock held elsewhere, an add answers 1, and a check
// answers 0 but starts and changes nothing and says so in the log. Without a place no file is
// touched at all, not even a lock file in the working folder.
TEST_F(ScheduleCommandsTest, WithoutTheFileAddsFailAndChecksChangeNothing)
{
    const std::string logFolder = Nolva::Platform::privateFolder();
    ASSERT_FALSE(logFolder.empty());
    writeFile(logFolder + "bridge.ini", "api_data=1\n");
    m_management.reset(); // the next logger reads the switches
    m_management = std::make_unique<Management>();

    ASSERT_EQ(add(Weekly), 0);
    const std::string stored = readFile(path());
    {
        FileLock holder(path() + ".lock", 0ms);
        ASSERT_TRUE(holder.locked());
        EXPECT_EQ(add(Weekly), 1);
        EXPECT_EQ(m_management->command("<CheckSchedule/>"), 0);
    }
    EXPECT_EQ(readFile(path()), stored);

    TempFolder working;
    const std::string previous = std::filesystem::current_path();
    std::filesystem::current_path(working.path());
    ScheduleDataAccess::Settings settings = ScheduleDataAccess::currentSettings();
    settings.path.clear();
    ScheduleDataAccess::setCurrentSettings(settings);
    EXPECT_EQ(add(Weekly), 1);
    EXPECT_EQ(m_management->command("<CheckSchedule/>"), 0);
    EXPECT_EQ(schedules(), "<Schedules />");
    std::filesystem::current_path(previous);
    EXPECT_TRUE(std::filesystem::is_empty(working.path()));

    m_management.reset();
    const std::string log = readFile(logFolder + "bridge.log");
    EXPECT_NE(log.find("CheckSchedule::run:(schedules not read from " + path() +
                       ": nothing checked, nothing changed)"),
              std::string::npos)
            << log;
    EXPECT_NE(log.find("CheckSchedule::run:(schedules not read from (no usable db.xml "
                       "location): nothing checked, nothing changed)"),
              std::string::npos)
            << log;
}

// The schedule stores the serial in its printable form, and the due check knows the adapter by
// that same form: its schedule starts there.
TEST_F(ScheduleCommandsTest, UnprintableSerialBytesBecomeQuestionMarks)
{
    SimController &sim = SimController::instance();
    sim.patchBytes(0, SimController::Record::AdapterInfo, 0, 124 + 2, {0x07, 0xE9});
    ASSERT_EQ(add(Weekly), 0);
    EXPECT_NE(schedules().find("<AdapterSN>NV??23A00117</AdapterSN>"), std::string::npos);

    ASSERT_EQ(add(DueNow), 0);
    m_now += 1min;
    sim.clearCallLog();
    EXPECT_EQ(m_management->command("<CheckSchedule/>"), 0);
    EXPECT_EQ(sim.callCount("ZR_LD_StartConsistencyCheck"), 1u);
    EXPECT_NE(schedules().find("<Status>2</Status>"), std::string::npos) << schedules();
}

TEST_F(ScheduleCommandsTest, InitScheduleIgnoresEverything)
{
    EXPECT_EQ(m_management->command("<InitSchedule><DBPath>/etc/x</DBPath></InitSchedule>"), 0);
    EXPECT_EQ(m_management->command("<InitSchedule/>"), 0);
}

// The "Schedule" records of the list answer, each as its text.
std::vector<std::string> rowsOf(const std::string &list)
{
    std::vector<std::string> rows;
    const std::regex schedule("<Schedule>(.*?)</Schedule>");
    for (auto it = std::sregex_iterator(list.begin(), list.end(), schedule);
         it != std::sregex_iterator(); ++it)
        rows.push_back((*it)[1]);
    return rows;
}

std::string child(const std::string &row, const std::string &name)
{
    const std::size_t begin = row.find("<" + name + ">");
    if (begin == std::string::npos)
        return "(absent)";
    const std::size_t from = begin + name.size() + 2;
    return row.substr(from, row.find("</" + name + ">") - from);
}

TEST_F(ScheduleCommandsTest, CheckScheduleStartsTheDueTasksThroughTheCommands)
{
    ASSERT_EQ(add(std::string("<PackageVDID>0</PackageVDID><VDBGAType>2</VDBGAType>") + DueNow), 0);
    ASSERT_EQ(add("<VDBGAType>4</VDBGAType>"), 0);
    ASSERT_EQ(add("<VDBGAType>16</VDBGAType>"), 0);
    ASSERT_EQ(add("<PackageVDID>1</PackageVDID><VDBGAType>33</VDBGAType>"), 0);
    SimController &sim = SimController::instance();
    sim.clearCallLog();
    m_now += 1min;
    EXPECT_EQ(m_management->command("<CheckSchedule/>"), 0);

    // What each schedule's task makes the controller do, and what it answered.
    std::map<std::string, int> starts;
    for (const SimController::Call &call : sim.callLog()) {
        if (call.function == "ZR_LD_StartConsistencyCheck" || call.function == "ZR_LD_StartINIT" ||
            call.function == "ZR_PD_StartMediaPatrol") {
            std::string text = call.function;
            for (const int64_t argument : call.arguments)
                text += " " + std::to_string(argument);
            starts[text] = call.status;
        }
    }
    const std::map<std::string, std::string> startOfTask = {
            {"2", "ZR_LD_StartConsistencyCheck 0 0 1"},
            {"4", "ZR_LD_StartConsistencyCheck 0 0 0"},
            {"16", "ZR_LD_StartINIT 0 0 2"},
            {"33", "ZR_PD_StartMediaPatrol 0 1"},
    };
    ASSERT_EQ(starts.size(), 4u);
    const std::vector<std::string> rows = rowsOf(schedules());
    ASSERT_EQ(rows.size(), 4u);
    for (const std::string &row : rows) {
        const std::string start = startOfTask.at(child(row, "VDBGAType"));
        ASSERT_EQ(starts.count(start), 1u) << start;
        EXPECT_EQ(child(row, "Result"), std::to_string(starts[start])) << row;
        EXPECT_EQ(child(row, "Status"), "2") << row;
        EXPECT_EQ(child(row, "StartTime"), "202603040958") << row;
    }

    // Started once: a run-once schedule is never due again.
    sim.clearCallLog();
    EXPECT_EQ(m_management->command("<CheckSchedule/>"), 0);
    EXPECT_EQ(sim.callCount("ZR_LD_StartConsistencyCheck"), 0u);
}

TEST_F(ScheduleCommandsTest, AFailedStartRecordsTheArrayState)
{
    ASSERT_EQ(
            add(std::string("<PackageVDID>0</PackageVDID><VDBGAType>2</VDBGAType>") + DueNow, "2"),
            0);
    ASSERT_EQ(add("<PackageVDID>9</PackageVDID>", "2"), 0); // no such array
    SimController::instance().failNext("ZR_LD_StartConsistencyCheck", 63);
    m_now += 1min;
    EXPECT_EQ(m_management->command("<CheckSchedule/>"), 0);

    std::map<std::string, std::string> byArray;
    for (const std::string &row : rowsOf(schedules()))
        byArray[child(row, "PackageVDID")] = row;
    ASSERT_EQ(byArray.size(), 2u);
    // Adapter 2's array 0 is RAID 1 in state 0.
    EXPECT_EQ(child(byArray["0"], "Result"), "63");
    EXPECT_EQ(child(byArray["0"], "RAID"), "1");
    EXPECT_EQ(child(byArray["0"], "VDStatus"), "0");
    EXPECT_EQ(child(byArray["9"], "Result"), "1");
    EXPECT_EQ(child(byArray["9"], "RAID"), "(absent)");
    EXPECT_EQ(child(byArray["9"], "VDStatus"), "4");
    EXPECT_EQ(child(byArray["9"], "Status"), "2");
}

} // namespace
