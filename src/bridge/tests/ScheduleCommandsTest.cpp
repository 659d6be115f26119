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
        m_now = utcMoment(2026, 3, 4, 9, 57);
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

    // A child left out that the row does not need is empty, never the previous request's text;
    // the serial is read again.
    ASSERT_EQ(add("<PackageVDID>0</PackageVDID><VDBGAType>2</VDBGAType><ScheduleType>1"
                  "</ScheduleType><SettingTime>1200</SettingTime><SettingDate>1</SettingDate>",
                  "2"),
              0);
    EXPECT_NE(schedules().find("<AdapterID>2</AdapterID><AdapterSN>NV12T24C0021</AdapterSN>"),
              std::string::npos);
    EXPECT_NE(schedules().find("<SettingDateSupplement></SettingDateSupplement>"
                               "<SettingTime>1200</SettingTime>"),
              std::string::npos)
            << schedules();
}

TEST_F(ScheduleCommandsTest, TheStoreHoldsThirtyTwoAndAnswersFourWhenFull)
{
    for (int i = 0; i < 32; ++i)
        ASSERT_EQ(add(Weekly), 0) << i;
    EXPECT_EQ(add(Weekly), 4);
    const std::vector<std::string> found = indexes();
    ASSERT_EQ(found.size(), 32u);

    std::string absent = "1";
    while (std::find(found.begin(), found.end(), absent) != found.end())
        absent += "1";
    EXPECT_EQ(m_management->command(
                      ("<RemoveSchedule><Index>" + absent + "</Index></RemoveSchedule>").c_str()),
              0);
    EXPECT_EQ(indexes().size(), 32u);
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

// "StartDate" ("yyyyMMdd") names the first day a repeating schedule may run: a later day is
// stored and listed as that day at 00:00, today or an earlier day as the moment of the add. It
// belongs to its own request: one without it starts at the add. A text that is no such date is
// refused with 6 and nothing is stored; an empty one is none.
TEST_F(ScheduleCommandsTest, AStartDateIsTheFirstDayOfItsOwnRequestOnly)
{
    // The listed starts, in text order.
    const auto starts = [this] {
        const std::string text = schedules();
        const std::regex start("<StartTime>([0-9]*)</StartTime>");
        std::vector<std::string> found;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), start);
             it != std::sregex_iterator(); ++it)
            found.push_back((*it)[1]);
        std::sort(found.begin(), found.end());
        return found;
    };
    const std::pair<const char *, const char *> accepted[] = {
            {"20270124", "202701240000"}, {"20280229", "202802290000"},
            {"20260305", "202603050000"}, {"20260304", "202603040957"},
            {"20250101", "202603040957"}, {"", "202603040957"},
    };
    for (const auto &[date, start] : accepted) {
        SCOPED_TRACE(date);
        std::remove(path().c_str());
        ASSERT_EQ(add(std::string(Weekly) + "<StartDate>" + date + "</StartDate>"), 0);
        EXPECT_EQ(starts(), std::vector<std::string>{start});
        ASSERT_EQ(add(Weekly), 0);
        std::vector<std::string> expected{start, "202603040957"};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(starts(), expected);
    }

    const std::string before = readFile(path());
    for (const char *date : {"20270230", "20271301", "20270001", "2027012", "202701240",
                             "2027-1-24", "+2027012", "x"}) {
        EXPECT_EQ(add(std::string(Weekly) + "<StartDate>" + date + "</StartDate>"), 6) << date;
    }
    EXPECT_EQ(readFile(path()), before);
}

// Texts of a request that an XML file cannot hold are refused with 6 before anything is
// written, as is a carriage return: a date is a number.
TEST_F(ScheduleCommandsTest, TextsTheFileCannotHoldAreRefused)
{
    const std::string start = "<PackageVDID>0</PackageVDID><VDBGAType>2</VDBGAType>"
                              "<ScheduleType>1</ScheduleType><SettingTime>0930</SettingTime>"
                              "<SettingDateSupplement>0</SettingDateSupplement>";
    ASSERT_EQ(add(start + "<SettingDate>1</SettingDate>"), 0);
    const std::string before = readFile(path());
    EXPECT_EQ(add(start + "<SettingDate>a&#x1;b</SettingDate>"), 6);
    EXPECT_EQ(add(start + "<SettingDate>caf\xe9</SettingDate>"), 6);
    EXPECT_EQ(add(start + "<SettingDate>1&#xD;</SettingDate>"), 6);
    EXPECT_EQ(readFile(path()), before);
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
    const std::string array0 = std::string("<PackageVDID>0</PackageVDID>") + DueNow;
    ASSERT_EQ(add(array0 + "<VDBGAType>2</VDBGAType>"), 0);
    ASSERT_EQ(add(array0 + "<VDBGAType>4</VDBGAType>"), 0);
    ASSERT_EQ(add(array0 + "<VDBGAType>16</VDBGAType>"), 0);
    ASSERT_EQ(add(std::string("<PackageVDID>1</PackageVDID><VDBGAType>33</VDBGAType>") + DueNow),
              0);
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
    ASSERT_EQ(
            add(std::string("<PackageVDID>9</PackageVDID><VDBGAType>2</VDBGAType>") + DueNow, "2"),
            0); // no such array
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

// An adapter's serial field: `serial` and NUL bytes after it.
std::vector<uint8_t> serialField(const std::string &serial)
{
    std::vector<uint8_t> field(serial.begin(), serial.end());
    field.resize(20, 0);
    return field;
}

// The "Serial" of adapter `id` in its adapter answer: the text the program lists the enclosure
// by and compares a schedule's "AdapterSN" with.
std::string listedSerial(Management &management, const std::string &id)
{
    const char *answer = nullptr;
    management.getSingle("Adapter", id.c_str(), &answer);
    return child(answer ? answer : "", "Serial");
}

// Two enclosures whose serials differ only in bytes outside printable ASCII. Each one's schedule
// is stored under its own serial and listed under the key its adapter answer lists (so the
// enclosure's page shows it), and its task starts on that enclosure's array, never on the
// other's. Every such serial has a key and an exact key that an XML file holds.
TEST_F(ScheduleCommandsTest, TwinSerialsKeepTheirOwnSchedules)
{
    struct Case
    {
        const char *name;
        std::string first;  // adapter 0's serial
        std::string second; // adapter 2's
        uint8_t firstAnswer;
        uint8_t secondAnswer;
        std::vector<std::string> starts; // "adapter array type"
    };
    const std::vector<std::string> both = {"0 0 1", "2 0 0"};
    const Case cases[] = {
            {"bell and start of heading", "NV\x07TWIN", "NV\x01TWIN", 0, 0, both},
            {"e acute and u umlaut", "NV\xC3\xA9TWIN", "NV\xC3\xBCTWIN", 0, 0, both},
            {"two invalid bytes", "NV\xFFTWIN", "NV\xFETWIN", 0, 0, both},
            {"a question mark and a control", "NV?TWIN", "NV\x01TWIN", 0, 0, both},
    };
    // Adapter 0 checks with repair (type 1), adapter 2 checks only (type 0); both on array 0.
    const std::string due = std::string("<PackageVDID>0</PackageVDID>") + DueNow;
    SimController &sim = SimController::instance();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        sim.reset();
        std::remove(path().c_str());
        ASSERT_TRUE(sim.patchBytes(0, SimController::Record::AdapterInfo, 0, 124,
                                   serialField(c.first)));
        ASSERT_TRUE(sim.patchBytes(2, SimController::Record::AdapterInfo, 0, 124,
                                   serialField(c.second)));

        EXPECT_EQ(add(due + "<VDBGAType>2</VDBGAType>", "0"), c.firstAnswer);
        EXPECT_EQ(add(due + "<VDBGAType>4</VDBGAType>", "2"), c.secondAnswer);
        const std::vector<std::string> rows = rowsOf(schedules());
        EXPECT_EQ(rows.size(), c.starts.size());
        for (const std::string &row : rows)
            EXPECT_EQ(child(row, "AdapterSN"), listedSerial(*m_management, child(row, "AdapterID")))
                    << row;

        sim.clearCallLog();
        m_now += 1min;
        EXPECT_EQ(m_management->command("<CheckSchedule/>"), 0);
        EXPECT_EQ(checksStarted(), c.starts);
    }
}

// An enclosure whose key no other attached one shares is listed by its key, as always. Rows of
// every form start on it: those that hold its key ("key"), those stored before that form (no
// mark) and new ones, which hold its serial exactly as reported, blanks at the ends marked
// ("exact"); the schedule answer names each by the enclosure's listed key.
TEST_F(ScheduleCommandsTest, RowsOfEveryFormStartOnAnEnclosureWithAKeyOfItsOwn)
{
    SimController &sim = SimController::instance();
    ASSERT_TRUE(sim.patchBytes(2, SimController::Record::AdapterInfo, 0, 124,
                               serialField("NV12T24C0021 ")));
    const std::string cells = "<VDID>0</VDID><ST>0</ST><S>0</S><Date>20260304</Date>"
                              "<Time>0900</Time><start>202603010800</start><R>0</R><VM/><VS/>";
    // The adapter numbers are not the enclosures' own: a row belongs to its serial.
    writeFile(path(), "<?xml version=\"1.0\"?><root><BGASchedules>"
                      "<Sch><index>1</index><A>1</A><SN>NV8T23A00117</SN><BT>2</BT>" +
                              cells + "<SF>key</SF></Sch>" +
                              "<Sch><index>2</index><A>1</A><SN>NV8T23A00117</SN><BT>4</BT>" +
                              cells +
                              "</Sch>"
                              "<Sch><index>3</index><A>0</A><SN>NV12T24C0021</SN><BT>4</BT>" +
                              cells + "<SF>key</SF></Sch></BGASchedules></root>");
    EXPECT_EQ(listedSerial(*m_management, "0"), "NV8T23A00117");
    EXPECT_EQ(listedSerial(*m_management, "2"), "NV12T24C0021");
    const std::string due =
            std::string("<PackageVDID>0</PackageVDID><VDBGAType>2</VDBGAType>") + DueNow;
    ASSERT_EQ(add(due, "0"), 0);
    ASSERT_EQ(add(due, "2"), 0);
    const std::string stored = readFile(path());
    EXPECT_EQ(occurrences(stored, "<SF>exact</SF>"), 2u) << stored;
    EXPECT_EQ(occurrences(stored, "<SN>NV8T23A00117</SN>"), 3u) << stored;
    EXPECT_EQ(occurrences(stored, "<SN>NV12T24C0021\xEF\xBF\xBD (U+0020)</SN>"), 1u) << stored;

    std::map<std::string, std::string> shown;
    for (const std::string &row : rowsOf(schedules()))
        shown[child(row, "AdapterID") + " " + child(row, "VDBGAType")] = child(row, "AdapterSN");
    EXPECT_EQ(shown, (std::map<std::string, std::string>{{"1 2", "NV8T23A00117"},
                                                         {"1 4", "NV8T23A00117"},
                                                         {"0 4", "NV12T24C0021"},
                                                         {"0 2", "NV8T23A00117"},
                                                         {"2 2", "NV12T24C0021"}}));

    sim.clearCallLog();
    m_now += 1min;
    EXPECT_EQ(m_management->command("<CheckSchedule/>"), 0);
    EXPECT_EQ(checksStarted(),
              (std::vector<std::string>{"0 0 0", "0 0 1", "0 0 1", "2 0 0", "2 0 1"}));
}

// Rows stored before schedules kept the listed serial hold it with every byte outside printable
// ASCII as "?". Such a row starts where exactly one attached adapter has that form, and the list
// answer names that adapter's serial, so the row shows on its enclosure's page. Where two have
// it, the row is kept as it is, never started on a guess, and the ambiguity is logged once; the
// list answer names the first of them.
TEST_F(ScheduleCommandsTest, EarlierRowsStartOnlyWhereTheirSerialIsUnambiguous)
{
    const std::string folder = Nolva::Platform::privateFolder();
    ASSERT_FALSE(folder.empty());
    std::remove((folder + "bridge.log").c_str());
    writeFile(folder + "bridge.ini", "api_data=1\n");
    m_management.reset(); // the next logger reads the switches
    m_management = std::make_unique<Management>();

    SimController &sim = SimController::instance();
    ASSERT_TRUE(sim.patchBytes(0, SimController::Record::AdapterInfo, 0, 124,
                               serialField("NV\xC3\xA9TWIN")));
    ASSERT_TRUE(sim.patchBytes(1, SimController::Record::AdapterInfo, 0, 124,
                               serialField("NV\x01TWIN")));
    ASSERT_TRUE(
            sim.patchBytes(2, SimController::Record::AdapterInfo, 0, 124, serialField("NV?TWIN")));
    const std::string cells = "<BT>2</BT><VDID>0</VDID><ST>0</ST><S>0</S><Date>20260304</Date>"
                              "<Time>0900</Time><start>202603010800</start><R>0</R><VM/><VS/>";
    writeFile(path(), "<?xml version=\"1.0\"?><root><BGASchedules>"
                      "<Sch><index>1</index><A>0</A><SN>NV??TWIN</SN>" +
                              cells +
                              "</Sch>"
                              "<Sch><index>2</index><A>2</A><SN>NV?TWIN</SN>" +
                              cells +
                              "</Sch>"
                              "</BGASchedules></root>");

    std::map<std::string, std::string> byIndex;
    for (const std::string &row : rowsOf(schedules()))
        byIndex[child(row, "Index")] = row;
    ASSERT_EQ(byIndex.size(), 2u);
    EXPECT_EQ(child(byIndex["1"], "AdapterSN"), listedSerial(*m_management, "0"));
    EXPECT_EQ(child(byIndex["2"], "AdapterSN"), listedSerial(*m_management, "1"));

    sim.clearCallLog();
    EXPECT_EQ(m_management->command("<CheckSchedule/>"), 0);
    m_now += 1min;
    EXPECT_EQ(m_management->command("<CheckSchedule/>"), 0);
    EXPECT_EQ(checksStarted(), std::vector<std::string>{"0 0 1"});
    byIndex.clear();
    for (const std::string &row : rowsOf(schedules()))
        byIndex[child(row, "Index")] = row;
    EXPECT_EQ(child(byIndex["1"], "Status"), "2");
    EXPECT_EQ(child(byIndex["2"], "Status"), "0");

    // Once the twin's serial is another, the earlier row names one adapter and starts there.
    ASSERT_TRUE(
            sim.patchBytes(1, SimController::Record::AdapterInfo, 0, 124, serialField("NVOTHER")));
    sim.clearCallLog();
    m_now += 1min;
    EXPECT_EQ(m_management->command("<CheckSchedule/>"), 0);
    EXPECT_EQ(checksStarted(), std::vector<std::string>{"2 0 1"});

    m_management.reset();
    const std::string log = readFile(folder + "bridge.log");
    std::size_t ambiguities = 0;
    for (std::size_t at = log.find("schedule 2 ambiguous"); at != std::string::npos;
         at = log.find("schedule 2 ambiguous", at + 1))
        ++ambiguities;
    EXPECT_EQ(ambiguities, 1u) << log;
    std::remove((folder + "bridge.ini").c_str());
    std::remove((folder + "bridge.log").c_str());
}

// An edit sends the new schedule with "Replaces", the index of the one it takes the place of:
// the store then holds the new one and not the old, in one write, even when full; where the new
// one is refused, or the old one is gone, the store is as it was. "Replaces" belongs to its own
// request, and a text that is no index (an empty one too) is refused with 6. "CheckOnly" answers as
// an add would for the adapter and stores nothing.
TEST_F(ScheduleCommandsTest, AReplacementIsStoredWholeOrNotAtAll)
{
    const auto replacing = [](const std::string &index) {
        return std::string(Weekly) + "<Replaces>" + index + "</Replaces>";
    };
    const std::string checkOnly = "<CheckOnly>1</CheckOnly>";
    EXPECT_EQ(add(Weekly + checkOnly), 0);
    EXPECT_EQ(add(checkOnly, "9"), 13);
    EXPECT_EQ(schedules(), "<Schedules />");
    for (int i = 0; i < 32; ++i)
        ASSERT_EQ(add(Weekly), 0) << i;
    const std::vector<std::string> full = indexes();
    ASSERT_EQ(full.size(), 32u);
    const std::string before = readFile(path());

    // Refusals change nothing: a text that is no index, an index that is stored nowhere, and a
    // serial that another attached adapter reports too.
    for (const std::string &bad : {std::string("x"), std::string("-1"), std::string("1 2"),
                                   std::string("65536"), std::string("123456")})
        EXPECT_EQ(add(replacing(bad)), 6) << bad;
    // An empty one names no index either.
    EXPECT_EQ(add(replacing("")), 6);
    std::string absent = "1";
    while (std::find(full.begin(), full.end(), absent) != full.end())
        absent += "1";
    EXPECT_EQ(add(replacing(absent)), 7);
    SimController &sim = SimController::instance();
    ASSERT_TRUE(sim.patchBytes(2, SimController::Record::AdapterInfo, 0, 124,
                               serialField("NV8T23A00117")));
    EXPECT_EQ(add(replacing(full[5])), 19);
    EXPECT_EQ(add(checkOnly), 19);
    EXPECT_EQ(readFile(path()), before);
    sim.reset();
    EXPECT_EQ(add(checkOnly), 0);
    EXPECT_EQ(readFile(path()), before);

    // In a full store the new schedule takes the old one's place.
    std::string at0745Request = replacing(full[5]);
    at0745Request.replace(at0745Request.find("0930"), 4, "0745");
    ASSERT_EQ(add(at0745Request), 0);
    std::vector<std::string> now = indexes();
    EXPECT_EQ(now.size(), 32u);
    EXPECT_EQ(std::find(now.begin(), now.end(), full[5]), now.end());
    std::size_t at0745 = 0;
    for (const std::string &row : rowsOf(schedules()))
        at0745 += child(row, "SettingTime") == "0745" ? 1 : 0;
    EXPECT_EQ(at0745, 1u);
    // The next request replaces nothing: the store is full.
    EXPECT_EQ(add(Weekly), 4);

    // With room, likewise.
    ASSERT_EQ(m_management->command(
                      ("<RemoveSchedule><Index>" + full[0] + "</Index></RemoveSchedule>").c_str()),
              0);
    ASSERT_EQ(add(replacing(full[1])), 0);
    now = indexes();
    EXPECT_EQ(now.size(), 31u);
    EXPECT_EQ(std::find(now.begin(), now.end(), full[1]), now.end());
}

// A stored row as the store writes it: a weekly job of array 0 on the adapter whose serial (in
// the row's form) is `serial`; `extra` is put before the row's last cell.
std::string storedRow(const std::string &index, const std::string &serial = "NV8T23A00117",
                      const std::string &extra = std::string())
{
    return "<Sch><index>" + index + "</index><A>0</A><SN>" + serial +
           "</SN><VDID>0</VDID><ST>2</ST><BT>2</BT><Time>0930</Time><Date>1</Date><DS>3</DS>"
           "<start>202603010800</start><S>0</S><R>0</R><VM/><VS/>" +
           extra + "<SF>exact</SF></Sch>";
}

std::string keyForm(std::string row)
{
    return row.replace(row.find("<SF>exact</SF>"), 14, "<SF>key</SF>");
}

std::string unmarked(std::string row)
{
    return row.erase(row.find("<SF>exact</SF>"), 14);
}

std::string storedFile(const std::string &beforeList, const std::string &rows,
                       const std::string &afterList = std::string())
{
    return "<?xml version=\"1.0\"?><root>" + beforeList + "<BGASchedules>" + rows +
           "</BGASchedules>" + afterList + "</root>";
}

// "Replaces" names a row of the schedule list, by the text of its own "index" cell, and a row of
// the adapter the add is for. Elements named "index" elsewhere in the file (another list, a
// setting, a cell inside an earlier row's cell), an index that two rows of the list hold, a row
// of another adapter and a row that is not stored are refused with 7, and the file stays byte
// for byte as it was. An accepted replacement removes that row alone and leaves every other
// element as it was; a plain add goes into the list the answer reads.
TEST_F(ScheduleCommandsTest, AReplacementTakesOnlyItsOwnRowOfTheList)
{
    const std::string replaces7 = std::string(Weekly) + "<Replaces>7</Replaces>";
    const std::string setting = "<Settings><index>7</index></Settings>";
    const std::string archive =
            "<Archive><BGASchedules>" + storedRow("7") + "</BGASchedules></Archive>";
    const std::string nestedSeven = storedRow("3", "NV8T23A00117", "<DS2><index>7</index></DS2>");
    struct Case
    {
        const char *name;
        std::string file;
    };
    const Case refused[] = {
            {"a setting named index before the list", storedFile(setting, storedRow("3"))},
            {"another list before the list", storedFile(archive, storedRow("3"))},
            {"an index inside an earlier row's cell", storedFile("", nestedSeven)},
            {"an index after the list", storedFile("", storedRow("3"), setting)},
            {"a doubled index", storedFile("", storedRow("7") + storedRow("7"))},
            {"a doubled index, the other of another adapter",
             storedFile("", storedRow("7") + storedRow("7", "NVELSEWHERE"))},
            {"a row of another attached adapter",
             storedFile("", storedRow("3") + storedRow("7", "NV12T24C0021\xEF\xBF\xBD (U+0020)"))},
            {"a row of an adapter that is not attached",
             storedFile("", storedRow("7", "NVELSEWHERE"))},
    };
    for (const Case &c : refused) {
        SCOPED_TRACE(c.name);
        writeFile(path(), c.file);
        EXPECT_EQ(add(replaces7), 7);
        EXPECT_EQ(readFile(path()), c.file);
    }

    // Accepted: the row of the list goes, every other element stays as it was.
    const Case accepted[] = {
            {"a setting named index before the list",
             storedFile(setting, storedRow("3") + storedRow("7"))},
            {"another list before the list", storedFile(archive, storedRow("3") + storedRow("7"))},
            {"an index inside an earlier row's cell", storedFile("", nestedSeven + storedRow("7"))},
            {"a row that holds the adapter's key",
             storedFile("", storedRow("3") + keyForm(storedRow("7")))},
            {"a row stored before serial forms were marked",
             storedFile("", storedRow("3") + unmarked(storedRow("7")))},
    };
    for (const Case &c : accepted) {
        SCOPED_TRACE(c.name);
        writeFile(path(), c.file);
        ASSERT_EQ(add(replaces7), 0);
        const std::string stored = readFile(path());
        const std::string list = stored.substr(stored.rfind("<BGASchedules>"));
        EXPECT_EQ(occurrences(list, "<Sch>"), 2u) << stored;
        EXPECT_EQ(list.find("<index>7</index></Sch>"), std::string::npos) << stored;
        EXPECT_EQ(stored.substr(0, stored.rfind("<BGASchedules>")),
                  c.file.substr(0, c.file.rfind("<BGASchedules>")));
        EXPECT_NE(stored.find(c.name == std::string("an index inside an earlier row's cell")
                                      ? nestedSeven
                                      : storedRow("3")),
                  std::string::npos)
                << stored;
        const std::vector<std::string> listed = indexes();
        EXPECT_EQ(listed.size(), 2u);
        EXPECT_EQ(std::find(listed.begin(), listed.end(), "7"), listed.end());
    }

    // A plain add goes into the list that is read, not into another list before it.
    writeFile(path(), storedFile(archive, storedRow("3")));
    ASSERT_EQ(add(Weekly), 0);
    EXPECT_EQ(indexes().size(), 2u);
    EXPECT_EQ(occurrences(readFile(path()), "<Sch>"), 3u);

    // A full store: another element with a listed row's index comes before the list.
    std::string rows;
    for (int i = 0; i < 32; ++i)
        rows += storedRow(std::to_string(100 + i));
    const std::string full = storedFile("<Settings><index>105</index></Settings>", rows);
    writeFile(path(), full);
    EXPECT_EQ(add(std::string(Weekly) + "<Replaces>7</Replaces>"), 7);
    EXPECT_EQ(readFile(path()), full);
    ASSERT_EQ(add(std::string(Weekly) + "<Replaces>105</Replaces>"), 0);
    const std::vector<std::string> now = indexes();
    EXPECT_EQ(now.size(), 32u);
    EXPECT_EQ(std::find(now.begin(), now.end(), "105"), now.end());
    EXPECT_EQ(occurrences(readFile(path()), "<Sch>"), 32u);
    EXPECT_NE(readFile(path()).find("<Settings><index>105</index></Settings>"), std::string::npos);
    // A full store whose last row is another adapter's.
    const std::string fullWithOther =
            storedFile("", rows.substr(0, rows.rfind("<Sch>")) + storedRow("131", "NVELSEWHERE"));
    writeFile(path(), fullWithOther);
    EXPECT_EQ(add(std::string(Weekly) + "<Replaces>131</Replaces>"), 7);
    EXPECT_EQ(readFile(path()), fullWithOther);
}

// "Replaces" and "CheckOnly" take exactly their stated values: an index written as the store
// writes it, and "1". Any other text, an empty child and a repeated one are refused with 6 and
// nothing is stored.
TEST_F(ScheduleCommandsTest, ReplacesAndCheckOnlyTakeExactlyTheirValues)
{
    const std::string file = storedFile("", storedRow("3") + storedRow("7"));
    writeFile(path(), file);
    for (const std::string &children : {
                 std::string("<Replaces></Replaces>"),
                 std::string("<Replaces/>"),
                 std::string("<Replaces>7</Replaces><Replaces>7</Replaces>"),
                 std::string("<Replaces>7</Replaces><Replaces>3</Replaces>"),
                 std::string("<Replaces>07</Replaces>"),
                 std::string("<Replaces>+7</Replaces>"),
                 std::string("<Replaces><i>7</i></Replaces>"),
                 std::string("<CheckOnly>true</CheckOnly>"),
                 std::string("<CheckOnly>01</CheckOnly>"),
                 std::string("<CheckOnly>0</CheckOnly>"),
                 std::string("<CheckOnly></CheckOnly>"),
                 std::string("<CheckOnly>1</CheckOnly><CheckOnly>1</CheckOnly>"),
                 std::string("<CheckOnly><i>1</i></CheckOnly>"),
         }) {
        EXPECT_EQ(add(Weekly + children), 6) << children;
        EXPECT_EQ(readFile(path()), file) << children;
    }
    EXPECT_EQ(add(std::string(Weekly) + "<CheckOnly>1</CheckOnly><Replaces>7</Replaces>"), 0);
    EXPECT_EQ(readFile(path()), file);
    ASSERT_EQ(add(std::string(Weekly) + "<Replaces>7</Replaces>"), 0);
    EXPECT_EQ(indexes().size(), 2u);
}

// "GetScheduleSupport" asks whether an adapter may hold schedules: its answer is the code an add
// would meet for that reason, and it reads and writes no db.xml. A library that does not know
// a condition leaves the answer untouched, so an asker hears nothing rather than having its
// question stored.
TEST_F(ScheduleCommandsTest, TheScheduleQuestionAnswersAsAnAddWouldAndStoresNothing)
{
    const auto ask = [this](const std::string &adapter) {
        const char *answer = "(untouched)";
        m_management->condition(
                ("<GetScheduleSupport><AdapterID>" + adapter + "</AdapterID></GetScheduleSupport>")
                        .c_str(),
                &answer);
        return std::string(answer);
    };
    const auto answering = [](const char *code) {
        return std::string("<GetScheduleSupport><Answer>") + code +
               "</Answer></GetScheduleSupport>";
    };
    std::remove(path().c_str());
    EXPECT_EQ(ask("0"), answering("0"));
    EXPECT_EQ(ask("2"), answering("0"));
    EXPECT_EQ(ask("9"), answering("13"));
    SimController &sim = SimController::instance();
    sim.failNext("ZR_Adapter_GetInfo", 13);
    EXPECT_EQ(ask("0"), answering("13"));
    ASSERT_TRUE(sim.patchBytes(2, SimController::Record::AdapterInfo, 0, 124,
                               serialField("NV8T23A00117")));
    EXPECT_EQ(ask("0"), answering("19"));
    EXPECT_EQ(ask("2"), answering("19"));
    EXPECT_EQ(ask("1"), answering("0"));
    EXPECT_FALSE(std::filesystem::exists(path()));

    const char *answer = "(untouched)";
    m_management->condition("<GetScheduleSupported><AdapterID>0</AdapterID>"
                            "</GetScheduleSupported>",
                            &answer);
    EXPECT_STREQ(answer, "(untouched)");
}

// A removal, and the due check's marks and records, find a row by its own "index" cell in the
// list too: elements named "index" elsewhere (a setting before the list, an element inside an
// earlier row's cell) stay as they are, and a started run-once job is never started again.
TEST_F(ScheduleCommandsTest, RemovalsAndMarksTouchOnlyTheirOwnRow)
{
    const std::string setting = "<Settings><index>7</index></Settings>";
    const std::string nested = storedRow("3", "NV8T23A00117", "<DS2><index>7</index></DS2>");
    writeFile(path(), storedFile(setting, nested + storedRow("7")));
    ASSERT_EQ(m_management->command("<RemoveSchedule><Index>7</Index></RemoveSchedule>"), 0);
    EXPECT_EQ(readFile(path()), storedFile(setting, nested));

    const std::string due = "<Sch><index>7</index><A>0</A><SN>NV8T23A00117</SN><VDID>0</VDID>"
                            "<ST>0</ST><BT>2</BT><Time>0900</Time><Date>20260304</Date><DS>0</DS>"
                            "<start>202603010800</start><S>0</S><R>0</R><VM/><VS/><SF>exact</SF>"
                            "</Sch>";
    writeFile(path(), storedFile(setting, nested + due));
    SimController::instance().clearCallLog();
    EXPECT_EQ(m_management->command("<CheckSchedule/>"), 0);
    m_now += 1min;
    EXPECT_EQ(m_management->command("<CheckSchedule/>"), 0);
    EXPECT_EQ(checksStarted(), std::vector<std::string>{"0 0 1"});
    const std::string stored = readFile(path());
    EXPECT_NE(stored.find(setting + "<BGASchedules>" + nested), std::string::npos) << stored;
    std::map<std::string, std::string> byIndex;
    for (const std::string &row : rowsOf(schedules()))
        byIndex[child(row, "Index")] = row;
    EXPECT_EQ(child(byIndex["7"], "Status"), "2");
    EXPECT_EQ(child(byIndex["3"], "Status"), "0");
}

} // namespace
