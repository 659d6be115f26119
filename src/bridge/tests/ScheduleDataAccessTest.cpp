/*
 * Tests the schedule list kept in db.xml by driving ScheduleDataAccess against a temporary folder
 * and a simulated controller. A test stores rows through AddSchedule or writes them as raw XML,
 * sets the time, runs the due check, then reads the file back through a new ScheduleDataAccess
 * object. The fixture's settings tie the parts together: their clock returns the fixture's current
 * time, their random source is fixed, and their command factory builds commands that only write
 * down how they were called. The simulator is one instance shared by the whole process, so it is
 * reset before each test. File locks, inode numbers, inotify events and forked processes show when
 * and how often the file is replaced.
 */
#include "ScheduleDataAccess.h"
#include "CommandInterface.h"
#include "DataKey.h"
#include "DataRow.h"
#include "DataTable.h"
#include "FileLock.h"
#include "ScheduleTestSupport.h"
#include "SingleField.h"
#include "StructMiddle.h"
#include "XmlTableStore.h"

#include <PrivateFolder.h>
#include <SimController.h>
#include <zr_api.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <set>
#include <string>
#include <vector>

#include <filesystem>

#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using Nolva::Sim::SimController;

// 2026-03-04 (a Wednesday) 09:57:00.250 UTC.
std::chrono::system_clock::time_point testNow()
{
    // The 250 ms are deliberate: the low ten bits of a new index hold the milliseconds, so the
    // index tests expect 250 there.
    return utcMoment(2026, 3, 4, 9, 57) + 250ms;
}

// A command that records how the runner drove it and answers a set status.
struct TaskLog
{
    // One line per run, in the order of the runs, so a comparison of the whole vector also checks
    // the order of the starts.
    std::vector<std::string> calls;
    // Read when a command runs, so a test has to set it before RunSchedule.
    uint8_t status = 0;
};

// Stands in for the real commands behind Settings::makeCommand. It touches no adapter, and the
// TaskLog it writes to belongs to the fixture, so it must not outlive the test.
class RecordingCommand : public CommandInterface
{
public:
    RecordingCommand(const std::string &name, TaskLog &log)
        : CommandInterface(name)
        , m_taskLog(log)
    {}

    // Leaves the status at 0, so a status other than 0 can only come from run().
    void setAdapter(uint8_t adapterId) override
    {
        m_adapterId = adapterId;
        m_status = 0;
    }
    // Flattens the request into its name followed by " field=value" for each field, as in
    // "Schedule CheckType=2". A field for which single() gives null shows as "?", so an unexpected
    // kind of field makes the comparison fail instead of crashing the test.
    void parse(const StructMiddle &request) override
    {
        m_fields = request.name();
        for (const auto &field : request.fields()) {
            const SingleField *single = request.single(field.first);
            m_fields += " " + field.first + "=" + (single ? single->value() : "?");
        }
    }
    // Joins what the earlier calls left behind, which is why setAdapter and parse must come first.
    // Array 1 on adapter 1 with a request without fields gives "MediaPatrolPD adapter 1 key 1
    // Schedule".
    void run() override
    {
        m_taskLog.calls.push_back(name() + " adapter " + std::to_string(adapterId()) + " key " +
                                  std::to_string(key()) + " " + m_fields);
        m_status = m_taskLog.status;
    }

private:
    // A reference, since each command is a new object while the calls of a whole test have to add
    // up in one place.
    TaskLog &m_taskLog;
    std::string m_fields;
};

// Holds the settings, the time and the call log that the tests share. The lambdas in m_settings
// capture this fixture, so changing m_now or m_tasks takes effect for every later use of the
// settings, including copies of them.
class ScheduleDataAccessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The simulator outlives a single test, so adapters unplugged or failures queued by an
        // earlier one would otherwise still be in force.
        SimController::instance().reset();
        m_settings = ScheduleDataAccess::defaultSettings();
        m_settings.path = m_folder.file("db.xml");
        m_settings.clock = [this] { return m_now; };
        // A constant draw makes indexes predictable: with the clock at 250 ms the first one is 5 *
        // 1024 + 250 = 5370.
        m_settings.random = [] { return 5u; };
        m_settings.lockTimeout = 1000ms;
        m_settings.makeCommand = [this](const std::string &name) {
            return std::make_unique<RecordingCommand>(name, m_tasks);
        };
    }

    // A complete request for array 0 of adapter 0, without a StartTime. Index and Status carry the
    // text "ignored" because the add has to fill in both itself; if either text reached the file,
    // the first test would fail.
    ScheduleRecord request(const std::string &serial = "SN1") const
    {
        ScheduleRecord record;
        record[ScheduleRecord::AdapterID] = "0";
        record[ScheduleRecord::AdapterSN] = serial;
        record[ScheduleRecord::PackageVDID] = "0";
        record[ScheduleRecord::VDBGAType] = "2";
        record[ScheduleRecord::ScheduleType] = "1";
        record[ScheduleRecord::SettingTime] = "0930";
        record[ScheduleRecord::SettingDate] = "1";
        record[ScheduleRecord::SettingDateSupplement] = "0";
        record[ScheduleRecord::Index] = "ignored";
        record[ScheduleRecord::Status] = "ignored";
        return record;
    }

    // Reads the list through a new object, so it shows what is in the file and not what an earlier
    // object remembers. The buffer has room for MaxSchedules records, and the returned count trims
    // it to the rows found.
    std::vector<ScheduleRecord> all()
    {
        std::vector<ScheduleRecord> records(ScheduleDataAccess::MaxSchedules);
        uint8_t count = 0;
        ScheduleDataAccess(m_settings).GetAllScheduleInfo(records.data(), count);
        records.resize(count);
        return records;
    }

    // Writes db.xml with one "Sch" per entry, each given as its cells' XML.
    // A row that states no array checks array 0, and one that states no task is a check (2):
    // only a row that could start is due (ScheduleDataAccess::checkBgaSchedules).
    void writeSchedules(const std::vector<std::string> &rows)
    {
        // Overwrites the file directly and bypasses AddSchedule, so rows can hold states and
        // damaged cells that an add would not produce.
        std::string text = "<?xml version=\"1.0\"?><root><BGASchedules>";
        for (const std::string &row : rows) {
            // The default is added only where the tag is missing, so a row never gets the same
            // cell twice.
            const std::string array = row.find("<VDID>") == std::string::npos ? "<VDID>0</VDID>" : "";
            const std::string task = row.find("<BT>") == std::string::npos ? "<BT>2</BT>" : "";
            text += "<Sch>" + row + array + task + "</Sch>";
        }
        writeFile(m_settings.path, text + "</BGASchedules></root>");
    }

    TempFolder m_folder;
    ScheduleDataAccess::Settings m_settings;
    std::chrono::system_clock::time_point m_now = testNow();
    TaskLog m_tasks;
};

// The request has no first day, so "start" takes the minute of the add, 202603040957. The cells
// that describe a finished run begin as "0" or empty.
TEST_F(ScheduleDataAccessTest, AnAddStoresTheRequestFieldsWithANewIndex)
{
    EXPECT_EQ(ScheduleDataAccess(m_settings).AddSchedule(request()),
              ScheduleDataAccess::AddResult::Added);
    const auto records = all();
    ASSERT_EQ(records.size(), 1u);
    const ScheduleRecord &stored = records[0];
    EXPECT_EQ(stored[ScheduleRecord::Index], std::to_string((5 << 10) | 250));
    EXPECT_EQ(stored[ScheduleRecord::AdapterSN], "SN1");
    EXPECT_EQ(stored[ScheduleRecord::SettingTime], "0930");
    EXPECT_EQ(stored[ScheduleRecord::StartTime], "202603040957");
    EXPECT_EQ(stored[ScheduleRecord::Status], "0");
    EXPECT_EQ(stored[ScheduleRecord::Result], "0");
    EXPECT_EQ(stored[ScheduleRecord::RAID], "");
    EXPECT_EQ(stored[ScheduleRecord::VDStatus], "");
}

// Only the rows of the list hold indexes: an element named "index" elsewhere in db.xml that
// holds the index an add draws neither takes that index away nor is changed by the add.
TEST_F(ScheduleDataAccessTest, AnIndexOutsideTheListTakesNoIndexAway)
{
    // 5370 is exactly what the add will draw, (5 << 10) | 250, so a search of the whole document
    // for used indexes would find a clash here.
    const std::string outside = "<Settings><index>5370</index></Settings>";
    writeFile(m_settings.path,
              "<?xml version=\"1.0\"?><root>" + outside + "<BGASchedules/></root>");
    EXPECT_EQ(ScheduleDataAccess(m_settings).AddSchedule(request()),
              ScheduleDataAccess::AddResult::Added);
    const auto records = all();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0][ScheduleRecord::Index], std::to_string((5 << 10) | 250));
    // Looks for the foreign element directly followed by the list and its new row, which proves in
    // one search that the element kept its text and its place and that the row went into the list.
    EXPECT_NE(readFile(m_settings.path).find(outside + "<BGASchedules><Sch>"), std::string::npos);
}

// Fills the list to its limit, checks that the next add is refused, and then that one removal
// frees exactly the room an add needs.
TEST_F(ScheduleDataAccessTest, TheListHoldsAtMost32AndMakesRoomAfterARemove)
{
    m_settings.random = [n = 0u]() mutable { return n++; };
    for (int i = 0; i < 32; ++i) {
        // One millisecond per add gives each index different low bits, 251 up to 282, so the adds
        // do not depend on settling a clash.
        m_now += 1ms;
        ASSERT_EQ(ScheduleDataAccess(m_settings).AddSchedule(request()),
                  ScheduleDataAccess::AddResult::Added);
    }
    EXPECT_EQ(ScheduleDataAccess(m_settings).AddSchedule(request()),
              ScheduleDataAccess::AddResult::Full);
    const auto records = all();
    ASSERT_EQ(records.size(), 32u);

    // Takes a row from the middle, so the removal cannot pass by merely dropping the first or the
    // last one.
    const uint16_t index = static_cast<uint16_t>(std::stoi(records[7][ScheduleRecord::Index]));
    EXPECT_TRUE(ScheduleDataAccess(m_settings).RemoveSchedule(index));
    EXPECT_TRUE(ScheduleDataAccess(m_settings).RemoveSchedule(index)); // gone: still fine
    EXPECT_EQ(all().size(), 31u);
    EXPECT_EQ(ScheduleDataAccess(m_settings).AddSchedule(request()),
              ScheduleDataAccess::AddResult::Added);
}

// The index is built from the random draw and the milliseconds, and both stand still here, so all
// three adds first arrive at 5370. The object called early was built before the other two adds; it
// must still take their rows into account, or it would reuse an index or overwrite them.
TEST_F(ScheduleDataAccessTest, ARandomClashStillGivesDistinctIndexes)
{
    // The generator repeats itself and the clock stands still.
    ScheduleDataAccess early(m_settings); // reads the file before the other add
    EXPECT_EQ(ScheduleDataAccess(m_settings).AddSchedule(request()),
              ScheduleDataAccess::AddResult::Added);
    EXPECT_EQ(ScheduleDataAccess(m_settings).AddSchedule(request()),
              ScheduleDataAccess::AddResult::Added);
    EXPECT_EQ(early.AddSchedule(request()), ScheduleDataAccess::AddResult::Added);

    std::set<std::string> indexes;
    for (const ScheduleRecord &record : all())
        indexes.insert(record[ScheduleRecord::Index]);
    EXPECT_EQ(indexes.size(), 3u);
    // Masks out the low ten bits. They stay 250 in all three, so a clash is settled in the upper
    // bits and the milliseconds are left alone.
    for (const std::string &index : indexes)
        EXPECT_EQ(std::stoi(index) & 0x3FF, 250);
}

// Covers two reasons for a failed write: a document that lacks the list, and a lock held by
// someone else. Removal reports false in both cases, unlike the removal of an index that is merely
// gone.
TEST_F(ScheduleDataAccessTest, AnAddThatCannotWriteSaysSo)
{
    // A root element without BGASchedules is not an empty file: the add refuses it and does not
    // create the list.
    writeFile(m_settings.path, "<?xml version=\"1.0\"?><root/>");
    EXPECT_EQ(ScheduleDataAccess(m_settings).AddSchedule(request()),
              ScheduleDataAccess::AddResult::NotWritten);
    EXPECT_FALSE(ScheduleDataAccess(m_settings).RemoveSchedule(1));

    // Puts a valid empty list in place, so that from here on only the lock can stop the add.
    writeSchedules({});
    // Keeps the test short, because the add and the removal each wait for the lock until this time
    // has passed.
    m_settings.lockTimeout = 20ms;
    // Takes the same lock file that ScheduleDataAccess uses, db.xml.lock next to the data, and
    // holds it until the end of the test.
    FileLock holder(m_settings.path + ".lock", 0ms);
    ASSERT_TRUE(holder.locked());
    EXPECT_EQ(ScheduleDataAccess(m_settings).AddSchedule(request()),
              ScheduleDataAccess::AddResult::NotWritten);
    EXPECT_FALSE(ScheduleDataAccess(m_settings).RemoveSchedule(1));
}

// A db.xml that holds no element (a save cut short by a full disk or a crash leaves 0 bytes or
// zero bytes; an editor leaves blanks, a BOM, a bare declaration, comments, processing
// instructions or a document type) holds nothing to keep: the list reads empty and an add
// writes a whole document over it.
TEST_F(ScheduleDataAccessTest, AFileWithoutAnElementTakesAnAdd)
{
    const std::string bom = "\xEF\xBB\xBF";
    const std::string declaration = "<?xml version=\"1.0\"?>";
    // Texts with zero bytes state their length, since a string built from a plain literal would
    // end at the first of them. Several entries place a ">" inside a comment, a quoted name or the
    // bracketed part of a document type, where it must not be taken for the end of the construct.
    for (const std::string &text :
         {std::string(), std::string(" \n\t\r\n"), bom, bom + "\n", declaration,
          bom + declaration + "\r\n", std::string(4096, '\0'),
          declaration + std::string("\n\0\0\0", 4), std::string("\0\0 \n", 4) + declaration,
          std::string("<?xml version='1.0' encoding='UTF-8' standalone='yes' ?>\n"),
          std::string("<!-- no schedules yet -->"), std::string("<?editor keep?>\n"),
          std::string("<!DOCTYPE root>"), declaration + "\n<!-- a > b -->\n",
          bom + declaration + "<!DOCTYPE root SYSTEM \"a>b.dtd\" [ <!ELEMENT root ANY> ]>" +
                  "<?pi x?><!---->",
          std::string("<!-- c -->\0\0 ", 13)}) {
        // Prints the text with its unprintable bytes escaped, so a failure shows which entry
        // caused it.
        SCOPED_TRACE(testing::PrintToString(text));
        writeFile(m_settings.path, text);
        EXPECT_TRUE(all().empty());
        EXPECT_EQ(ScheduleDataAccess(m_settings).AddSchedule(request()),
                  ScheduleDataAccess::AddResult::Added);
        // Reading the row back proves that the add left a whole, readable document and not just a
        // success code.
        const std::vector<ScheduleRecord> records = all();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0][ScheduleRecord::AdapterSN], "SN1");
    }
}

// A file with anything more than that is damaged, not empty: it is refused and kept as it is.
TEST_F(ScheduleDataAccessTest, ADamagedFileIsRefusedAndKept)
{
    // Each entry has either the start of an element, stray text, or a construct that never closes.
    // The one with length 18 is ten bytes of comment, a zero byte and the seven bytes of
    // "<root/>": zero bytes are tolerated only while no element follows them.
    for (const std::string &text :
         {std::string("<?xml version=\"1.0\"?><root><BGASchedules><Sch><index>1</index>"),
          std::string("<?xml version=\"1.0\"?>garbage"), std::string("\0\0x", 3),
          std::string("<?xml version=\"1.0\""), std::string("<!-- c --><root"),
          std::string("\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<"),
          std::string("<!-- c --><BGASchedules/"), std::string("<!-- c -->\0<root/>", 18),
          std::string("<!-- no end"), std::string("<?pi no end"), std::string("<!DOCTYPE root"),
          std::string("<!DOCTYPE root [ <!ELEMENT root ANY> >"),
          std::string("<!DOCTYPE root SYSTEM \"a>"), std::string("<!-- c -->text"),
          std::string("<!-- c --><![CDATA[x]]>")}) {
        SCOPED_TRACE(testing::PrintToString(text));
        writeFile(m_settings.path, text);
        // Reading cannot tell damage from emptiness, as both give no records. Only the result of
        // the add separates them.
        EXPECT_TRUE(all().empty());
        EXPECT_EQ(ScheduleDataAccess(m_settings).AddSchedule(request()),
                  ScheduleDataAccess::AddResult::NotWritten);
        // Compares every byte, so even a rewrite that merely tidied the text would fail.
        EXPECT_EQ(readFile(m_settings.path), text);
    }
}

// Four processes add five schedules each to one file. A lost row would mean that one process saved
// over what another had just written, and a shared index that the clash check ran on an outdated
// list.
TEST_F(ScheduleDataAccessTest, ProcessesAddingAtOnceLoseNothing)
{
    ScheduleDataAccess::Settings settings = m_settings;
    settings.random = [] { return 9u; }; // every process draws alike
    // Replaces the frozen clock, so the processes run on real time and their milliseconds may or
    // may not coincide.
    settings.clock = Schedule::systemClock();
    XmlTableStore created(settings.path);

    std::vector<pid_t> children;
    for (int process = 0; process < 4; ++process) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child returns its number of failed adds as its exit status. It leaves through _exit,
        // which runs no destructors and no further tests, so the fixture is torn down by the
        // parent alone.
        if (child == 0) {
            int failures = 0;
            for (int i = 0; i < 5; ++i) {
                if (ScheduleDataAccess(settings).AddSchedule(request()) !=
                    ScheduleDataAccess::AddResult::Added)
                    ++failures;
            }
            ::_exit(failures);
        }
        children.push_back(child);
    }
    // Waits for every child before the file is read; otherwise the list could be counted while
    // adds are still under way.
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::set<std::string> indexes;
    for (const ScheduleRecord &record : all())
        indexes.insert(record[ScheduleRecord::Index]);
    // Four times five, which stays below the limit of 32, so no add may be refused as full. A set
    // drops duplicates, so 20 proves both that no row is missing and that no index occurs twice.
    EXPECT_EQ(indexes.size(), 20u);
}

// Uses the cell "0123" to show the difference: a lookup of 123 finds it by value, while a removal
// of 123 looks for the text "123" and leaves it alone.
TEST_F(ScheduleDataAccessTest, LookupsCompareNumbersButRemovalComparesText)
{
    std::vector<std::string> rows;
    for (int i = 0; i < 40; ++i)
        rows.push_back("<index>" + std::to_string(1000 + i) + "</index><S>0</S>");
    // Written last but expected first, so the result must be in order of index and not of position
    // in the file.
    rows.push_back("<index>0123</index><S>x</S>");
    writeSchedules(rows);

    const auto records = all();
    // The file has 41 rows and a caller gets at most 32. The cut comes after the sorting: 0123 and
    // then 1000 to 1030 make 32.
    ASSERT_EQ(records.size(), 32u);
    EXPECT_EQ(records.front()[ScheduleRecord::Index], "0123");
    EXPECT_EQ(records.back()[ScheduleRecord::Index], "1030");

    ScheduleDataAccess access(m_settings);
    ScheduleRecord record;
    // A marker that shows whether a lookup without a match writes to the caller's record; it must
    // not.
    record[ScheduleRecord::Status] = "untouched";
    EXPECT_FALSE(access.GetScheduleInfoByID(record, 999));
    EXPECT_EQ(record[ScheduleRecord::Status], "untouched");
    EXPECT_TRUE(access.GetScheduleInfoByID(record, 123));
    EXPECT_EQ(record[ScheduleRecord::Status], "x");

    // Returns true although no row matches, since the index asked for is not in the list
    // afterwards. The next line finds the row 0123 still there.
    EXPECT_TRUE(access.RemoveSchedule(123));
    EXPECT_EQ(ScheduleDataAccess(m_settings).GetScheduleInfoByID(record, 123), true);
}

// Now is Wednesday 2026-03-04 09:57.
TEST_F(ScheduleDataAccessTest, TheDueCheckFollowsTheScheduleRules)
{
    struct Case
    {
        const char *cells;
        bool due;
    };
    // ST selects the rule: 0 runs once, 1 counts days, 2 goes by weekday, 3 by day of the month,
    // and 7 matches none. A run-once row stays due long after its time, but a recurring one only
    // shortly after: at 09:57 the times 0955 and 0950 still count and 0945 does not. Date is the
    // interval for recurring rows, so with 2 a start on 3 March is too recent and one on 2 March
    // is due.
    const Case cases[] = {
            {"<ST>0</ST><S>0</S><Date>20260303</Date><Time>2300</Time>", true},
            {"<ST>0</ST><S>2</S><Date>20260303</Date><Time>2300</Time>", false},
            {"<ST>0</ST><S>0</S><Date>20260304</Date><Time>1000</Time>", false},
            {"<ST>0</ST><S>0</S><Date>20260304</Date><Time>930</Time>", true},
            {"<ST>0</ST><S>1</S><Date>20260301</Date><Time>0000</Time>", false},
            {"<ST>1</ST><S>0</S><Date>1</Date><Time>0955</Time><start>202603040800</start>", true},
            {"<ST>1</ST><S>0</S><Date>1</Date><Time>0945</Time><start>202603040800</start>", false},
            {"<ST>1</ST><S>2</S><Date>1</Date><Time>0955</Time><start>202603040956</start>", false},
            {"<ST>1</ST><S>2</S><Date>2</Date><Time>0955</Time><start>202603030955</start>", false},
            {"<ST>1</ST><S>2</S><Date>2</Date><Time>0955</Time><start>202603020955</start>", true},
            {"<ST>2</ST><S>2</S><DS>3</DS><Time>0950</Time><start>202602250950</start>", true},
            {"<ST>2</ST><S>2</S><DS>9</DS><Time>0950</Time><start>202602250950</start>", false},
            {"<ST>3</ST><S>2</S><DS>4</DS><Time>0950</Time><start>202602040950</start>", true},
            {"<ST>3</ST><S>2</S><DS>5</DS><Time>0950</Time><start>202602040950</start>", false},
            {"<ST>7</ST><S>0</S><Time>0957</Time><start>202603040800</start>", false},
            {"<ST>1</ST><S>0</S><Date>20260101</Date><Time>0957</Time><start>202603040800</start>",
             true},
    };
    std::vector<std::string> rows;
    // The index is the position plus 100, which lets the loop below match each result to its case
    // whatever order the due list has.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        rows.push_back("<index>" + std::to_string(100 + i) +
                       "</index><SN>NV8T23A00117</SN><A>0</A>" + cases[i].cells);
    writeSchedules(rows);

    std::vector<uint16_t> due;
    ScheduleDataAccess(m_settings).checkBgaSchedules(due);
    // Built after the check so that it loads the marks the check has just saved.
    ScheduleDataAccess after(m_settings);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const uint16_t index = static_cast<uint16_t>(100 + i);
        const bool found = std::find(due.begin(), due.end(), index) != due.end();
        EXPECT_EQ(found, cases[i].due) << cases[i].cells;
        ScheduleRecord record;
        after.GetScheduleInfoByID(record, index);
        // Status 1 marks a row as taken. It is compared for due rows only, because one of the
        // others already holds 1 from the start.
        if (cases[i].due) {
            EXPECT_EQ(record[ScheduleRecord::Status], "1") << cases[i].cells;
        }
    }
}

// A repeating schedule given a first day starts no task before that day, then runs on its days
// as one added that day would; its periods count from that day. Without a first day, or with one
// that is not later than the add, it counts from the add. Added Wednesday 2026-03-04 09:57 for
// 09:30 on adapter 0, then checked each day from 5 March at 09:29, 09:30 and 09:35.
TEST_F(ScheduleDataAccessTest, AFirstDayHoldsBackARepeatingSchedule)
{
    struct Case
    {
        const char *name;
        const char *type;     // ST
        const char *day;      // DS
        const char *interval; // Date
        const char *firstDay; // the request's StartTime
        const char *start;    // the stored "start"
        int days;
        const char *starts; // "MMdd hhmm" of each start, in order
    };
    // Day 3 is Wednesday. Every two weeks from Sunday 22 March gives 25 March and then 8 April,
    // the first Wednesday being in the starting week. Without a first day the count begins at the
    // add on Wednesday 4 March at 09:57, after that day's 09:30, so the first start is 18 March. A
    // later first day is stored as its midnight; an earlier or equal one is replaced by the time
    // of the add.
    const Case cases[] = {
            {"weekly from a Sunday", "2", "3", "1", "20260315", "202603150000", 28,
             "0318 0930, 0325 0930, 0401 0930"},
            {"every 2 weeks from a Sunday", "2", "3", "2", "20260322", "202603220000", 42,
             "0325 0930, 0408 0930"},
            {"weekly from its own weekday", "2", "3", "1", "20260318", "202603180000", 21,
             "0318 0930, 0325 0930"},
            {"daily", "1", "0", "1", "20260310", "202603100000", 10,
             "0310 0930, 0311 0930, 0312 0930, 0313 0930, 0314 0930"},
            {"every 3 days", "1", "0", "3", "20260310", "202603100000", 14,
             "0310 0930, 0313 0930, 0316 0930"},
            {"monthly on a day before the first", "3", "10", "1", "20260315", "202603150000", 60,
             "0410 0930"},
            {"monthly on a day after the first", "3", "20", "1", "20260315", "202603150000", 60,
             "0320 0930, 0420 0930"},
            {"weekly without a first day", "2", "3", "1", "", "202603040957", 28,
             "0311 0930, 0318 0930, 0325 0930, 0401 0930"},
            {"every 2 weeks without a first day", "2", "3", "2", "", "202603040957", 42,
             "0318 0930, 0401 0930, 0415 0930"},
            {"weekly from the day of the add", "2", "3", "1", "20260304", "202603040957", 14,
             "0311 0930, 0318 0930"},
            {"weekly from a past day", "2", "3", "1", "20260101", "202603040957", 14,
             "0311 0930, 0318 0930"},
    };
    const auto moment = [](int month, int day, int hour, int minute) {
        return utcMoment(2026, month, day, hour, minute);
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case begins without a file and back at the time of the add, because the loop below
        // moves the clock by weeks.
        std::remove(m_settings.path.c_str());
        m_tasks.calls.clear();
        m_now = testNow();
        ScheduleRecord record = request("NV8T23A00117");
        record[ScheduleRecord::ScheduleType] = c.type;
        record[ScheduleRecord::SettingDateSupplement] = c.day;
        record[ScheduleRecord::SettingDate] = c.interval;
        record[ScheduleRecord::StartTime] = c.firstDay;
        ASSERT_EQ(ScheduleDataAccess(m_settings).AddSchedule(record),
                  ScheduleDataAccess::AddResult::Added);
        ASSERT_EQ(all().size(), 1u);
        EXPECT_EQ(all()[0][ScheduleRecord::StartTime], c.start);

        std::string starts;
        for (int day = 0; day < c.days; ++day) {
            // 09:29 must be too early, 09:30 must start the task, and 09:35 must not start it a
            // second time.
            for (const int minute : {29, 30, 35}) {
                // Days beyond the end of March run on into the next month: with day at 27 this is
                // 32 March, which is 1 April.
                m_now = moment(3, 5 + day, 9, minute);
                const std::size_t before = m_tasks.calls.size();
                ScheduleDataAccess(m_settings).RunSchedule();
                // A check that started nothing leaves the log at its old length, so only real
                // starts are added to the text.
                if (m_tasks.calls.size() == before)
                    continue;
                const Schedule::LocalTime now = Schedule::localTime(m_now);
                char text[16];
                std::snprintf(text, sizeof text, "%02d%02d %02d%02d", now.month, now.day, now.hour,
                              now.minute);
                starts += (starts.empty() ? "" : ", ") + std::string(text);
            }
        }
        EXPECT_EQ(starts, c.starts);
    }
}

// A first day must be a day of the calendar as "yyyyMMdd"; anything else is refused before the
// file is touched.
TEST_F(ScheduleDataAccessTest, AFirstDayThatIsNoDayIsRefused)
{
    // Gives the refused adds a file they could have changed.
    ASSERT_EQ(ScheduleDataAccess(m_settings).AddSchedule(request()),
              ScheduleDataAccess::AddResult::Added);
    const std::string before = readFile(m_settings.path);
    // Covers 29 February outside a leap year, a 31st in a month of 30 days, months 0 and 13, the
    // year 0, seven and nine digits, and a letter, a sign or a blank among eight characters. The
    // last three would get past a check of the length alone.
    for (const char *day : {"20260229", "20261131", "20260001", "20261300", "00000101", "2026031",
                            "202603150", "2026031x", "-2026031", "2026 315"}) {
        ScheduleRecord record = request();
        record[ScheduleRecord::StartTime] = day;
        EXPECT_EQ(ScheduleDataAccess(m_settings).AddSchedule(record),
                  ScheduleDataAccess::AddResult::BadStartDate)
                << day;
    }
    EXPECT_EQ(readFile(m_settings.path), before);

    // 2028 is a leap year, so the same day that was refused for 2026 is accepted here.
    ScheduleRecord leap = request();
    leap[ScheduleRecord::StartTime] = "20280229";
    ASSERT_EQ(ScheduleDataAccess(m_settings).AddSchedule(leap),
              ScheduleDataAccess::AddResult::Added);
}

// Status 2 means the run-once schedule has already run, so the check has nothing to mark.
TEST_F(ScheduleDataAccessTest, ACheckThatFindsNothingDueWritesNothing)
{
    writeSchedules({"<index>1</index><ST>0</ST><S>2</S><Date>20260101</Date><Time>0</Time>"});
    // A save puts a new file in the place of the old one, which changes the inode number. An
    // unchanged number therefore shows that nothing was saved, even if the contents would have
    // been the same.
    const ino_t before = inodeOf(m_settings.path);
    ScheduleDataAccess(m_settings).RunSchedule();
    EXPECT_EQ(inodeOf(m_settings.path), before);
    EXPECT_TRUE(m_tasks.calls.empty());
}

// Runs six due rows in one check to show how the serial, not the stored adapter number, selects
// the adapter, how BT selects the command, and what remains in the rows that start nothing.
TEST_F(ScheduleDataAccessTest, DueSchedulesStartTheirTasksOnTheirAdapters)
{
    const std::string due = "<ST>0</ST><S>0</S><Date>20260101</Date><Time>0000</Time>"
                            "<start>202601010000</start><R>0</R><VM/><VS/>";
    // Row 1 names adapter 2, but its serial belongs to adapter 0, and that is where it runs. Row 2
    // has no number at all and is still found by its serial. Row 4 has a serial no adapter
    // carries, so it stays at 0. Row 5 is attached but its task 7 starts no command, so it keeps
    // the mark 1.
    writeSchedules({
            "<index>1</index><SN>NV8T23A00117</SN><A>2</A><BT>2</BT><VDID>0</VDID>" + due,
            "<index>2</index><SN>NV12T24C0021</SN><BT>16</BT><VDID>0</VDID>" + due,
            "<index>3</index><SN>NV5T23B00342</SN><A>0</A><BT>33</BT><VDID>1</VDID>" + due,
            "<index>4</index><SN>UNKNOWN</SN><A>0</A><BT>4</BT><VDID>0</VDID>" + due,
            "<index>5</index><SN>NV8T23A00117</SN><BT>7</BT><VDID>0</VDID>" + due,
            // No attached adapter is without a serial; the number names none.
            "<index>6</index><SN></SN><A>1</A><BT>33</BT><VDID>1</VDID>" + due,
    });
    // Moves the time to 10:00, so the expected start 202603041000 can come only from this run and
    // not from the cell written above.
    m_now += std::chrono::minutes(3);
    ScheduleDataAccess(m_settings).RunSchedule();

    // Task 2 becomes a check and 16 an initialization, each passing its number on as a field,
    // while 33 becomes a patrol without fields. The key is the row's VDID.
    EXPECT_EQ(m_tasks.calls, (std::vector<std::string>{
                                     "CheckPackageVD adapter 0 key 0 Schedule CheckType=2",
                                     "InitPackageVD adapter 2 key 0 Schedule InitType=16",
                                     "MediaPatrolPD adapter 1 key 1 Schedule",
                             }));
    ScheduleDataAccess after(m_settings);
    const std::pair<uint16_t, const char *> statuses[] = {{1, "2"}, {2, "2"}, {3, "2"},
                                                          {4, "0"}, {5, "1"}, {6, "0"}};
    for (const auto &[index, status] : statuses) {
        ScheduleRecord record;
        after.GetScheduleInfoByID(record, index);
        EXPECT_EQ(record[ScheduleRecord::Status], status) << index;
        if (std::string(status) == "2") {
            EXPECT_EQ(record[ScheduleRecord::Result], "0");
            EXPECT_EQ(record[ScheduleRecord::StartTime], "202603041000");
            EXPECT_EQ(record[ScheduleRecord::VDStatus], "");
        }
    }
}

// Both commands answer 8. The rows differ only in task and array, so the test shows what is
// recorded for an array that can be looked up and for one that cannot.
TEST_F(ScheduleDataAccessTest, AFailedStartRecordsTheArrayState)
{
    const std::string due = "<ST>0</ST><S>0</S><Date>20260101</Date><Time>0000</Time>"
                            "<start>202601010000</start><R>0</R><VM/><VS/>";
    writeSchedules({
            "<index>1</index><SN>NV8T23A00117</SN><BT>2</BT><VDID>0</VDID>" + due,
            "<index>2</index><SN>NV8T23A00117</SN><BT>4</BT><VDID>9</VDID>" + due,
    });
    // Applies to every command started from here on, so both rows fail.
    m_tasks.status = 8;
    ScheduleDataAccess(m_settings).RunSchedule();

    ScheduleDataAccess after(m_settings);
    ScheduleRecord record;
    after.GetScheduleInfoByID(record, 1);
    // A failed start still ends at status 2; the failure is recorded in Result alone.
    EXPECT_EQ(record[ScheduleRecord::Status], "2");
    EXPECT_EQ(record[ScheduleRecord::Result], "8");
    EXPECT_EQ(record[ScheduleRecord::RAID], "5");
    EXPECT_EQ(record[ScheduleRecord::VDStatus], "15");
    // Array 9 yields no RAID level, so that cell stays empty, and the array state is recorded as
    // 4.
    after.GetScheduleInfoByID(record, 2);
    EXPECT_EQ(record[ScheduleRecord::Result], "8");
    EXPECT_EQ(record[ScheduleRecord::RAID], "");
    EXPECT_EQ(record[ScheduleRecord::VDStatus], "4");
}

// An adapter list that cannot be read finds no enclosure present: nothing is marked, so the
// schedule starts at the next check that reads the list.
TEST_F(ScheduleDataAccessTest, WithoutTheAdapterListNothingStarts)
{
    writeSchedules({"<index>1</index><SN>NV8T23A00117</SN><A>0</A><BT>2</BT><ST>0</ST><S>0</S>"
                    "<Date>20260101</Date><Time>0000</Time><start>202601010000</start><R>0</R>"});
    // Only the next call fails, so the first check sees no adapters and the second one reads the
    // list normally.
    SimController::instance().failNext("ZR_Adapter_GetInfo", 13);
    ScheduleDataAccess(m_settings).RunSchedule();
    EXPECT_TRUE(m_tasks.calls.empty());
    ScheduleRecord record;
    ScheduleDataAccess(m_settings).GetScheduleInfoByID(record, 1);
    EXPECT_EQ(record[ScheduleRecord::Status], "0");

    // The schedule can start now only because the failed check left it at status 0 and did not
    // mark it as taken.
    ScheduleDataAccess(m_settings).RunSchedule();
    EXPECT_EQ(m_tasks.calls.size(), 1u);
    ScheduleDataAccess(m_settings).GetScheduleInfoByID(record, 1);
    EXPECT_EQ(record[ScheduleRecord::Status], "2");
}

// A schedule whose enclosure is not attached when it falls due is not lost: the miss is logged
// and nothing is marked; a run-once schedule starts at the first check that finds its enclosure
// attached, a recurring one keeps its next occurrence.
TEST_F(ScheduleDataAccessTest, AScheduleWhoseEnclosureIsAbsentIsNotLost)
{
    const std::string folder = Nolva::Platform::privateFolder();
    ASSERT_FALSE(folder.empty());
    // The log and the ini file lie in the private folder, not in the test's own temporary folder.
    // Both are removed again later, so that no notice of an earlier test is found here and no
    // setting leaks into the next one.
    std::remove((folder + "bridge.log").c_str());
    writeFile(folder + "bridge.ini", "api_data=1\n");

    const std::string vault = "<SN>NV12T24C0021</SN><A>2</A><VDID>0</VDID><R>0</R><VM/><VS/>";
    // All three are due on Wednesday at 09:57: the run-once one since 23:00 the day before, the
    // daily one last started on 3 March, and the fortnightly one last started on 18 February,
    // exactly 14 days earlier.
    writeSchedules({
            vault + "<index>1</index><BT>4</BT><ST>0</ST><S>0</S><Date>20260303</Date>"
                    "<Time>2300</Time><start>202603010800</start>",
            vault + "<index>2</index><BT>2</BT><ST>1</ST><S>2</S><Date>1</Date><Time>0955</Time>"
                    "<start>202603030955</start>",
            vault + "<index>3</index><BT>33</BT><ST>2</ST><S>2</S><Date>2</Date><DS>3</DS>"
                    "<Time>0950</Time><start>202602180950</start>",
    });
    SimController &sim = SimController::instance();
    // Only announces the removal; the adapter disappears with the rescan that follows.
    ASSERT_TRUE(sim.unplugAtRescan(2));
    ZR_API_RescanAdapter();
    // Reads the file anew at every call and relies on all() returning the rows by index, which
    // gives the text a fixed order.
    const auto statuses = [this] {
        std::string text;
        for (const ScheduleRecord &record : all())
            text += record[ScheduleRecord::Index] + ":" + record[ScheduleRecord::Status] + " ";
        return text;
    };

    // Wednesday 09:57: all three are due, their enclosure is gone.
    const ino_t before = inodeOf(m_settings.path);
    ScheduleDataAccess(m_settings).RunSchedule();
    // A second check at 10:02 shows that repeated misses do not change the rows either.
    m_now += 5min;
    ScheduleDataAccess(m_settings).RunSchedule();
    EXPECT_TRUE(m_tasks.calls.empty());
    EXPECT_EQ(statuses(), "1:0 2:2 3:2 ");
    // The same inode proves that the checks saved nothing at all, not even the old values again.
    EXPECT_EQ(inodeOf(m_settings.path), before);
    const std::string log = readFile(folder + "bridge.log");
    // The blank after the number keeps "schedule 1 " from matching a longer number such as 10.
    for (const char *index : {"schedule 1 ", "schedule 2 ", "schedule 3 "})
        EXPECT_NE(log.find(std::string(index) + "missed: no attached adapter is NV12T24C0021"),
                  std::string::npos)
                << index << " in " << log;
    std::remove((folder + "bridge.ini").c_str());
    std::remove((folder + "bridge.log").c_str());

    // 10:30: back, past the recurring ones' time windows; only the run-once one starts.
    ASSERT_TRUE(sim.plugAtRescan(R"({"serial": "NV12T24C0021"})"));
    // The adapter is plugged in only at this rescan. It comes back as number 2, as the expected
    // calls show.
    ZR_API_RescanAdapter();
    m_now = testNow() + 33min;
    ScheduleDataAccess(m_settings).RunSchedule();
    EXPECT_EQ(m_tasks.calls,
              (std::vector<std::string>{"CheckPackageVD adapter 2 key 0 Schedule CheckType=4"}));
    EXPECT_EQ(statuses(), "1:2 2:2 3:2 ");

    // The next occurrences: the daily one on Thursday, the fortnightly one two weeks on.
    m_tasks.calls.clear();
    // Thursday at 09:57 lies within the daily schedule's time again, but it is the wrong weekday
    // for the fortnightly one.
    m_now = testNow() + 24h;
    ScheduleDataAccess(m_settings).RunSchedule();
    // Wednesday 18 March, 28 days after the fortnightly schedule's last start. The miss did not
    // move its rhythm, so it is due together with the daily one, and the two start in order of
    // index.
    m_now = testNow() + 14 * 24h;
    ScheduleDataAccess(m_settings).RunSchedule();
    EXPECT_EQ(m_tasks.calls,
              (std::vector<std::string>{"CheckPackageVD adapter 2 key 0 Schedule CheckType=2",
                                        "CheckPackageVD adapter 2 key 0 Schedule CheckType=2",
                                        "MediaPatrolPD adapter 2 key 0 Schedule"}));
}

// A run-once schedule whose enclosure stays away is logged as missed at the first check of a
// run only, not at every check after it; a new run logs it again. A recurring one is logged
// once for each occurrence it misses.
TEST_F(ScheduleDataAccessTest, AMissIsLoggedOncePerRun)
{
    const std::string folder = Nolva::Platform::privateFolder();
    ASSERT_FALSE(folder.empty());
    std::remove((folder + "bridge.log").c_str());
    writeFile(folder + "bridge.ini", "api_data=1\n");
    // No adapter has this serial, so both schedules are missed at every check in which they are
    // due.
    const std::string away = "<SN>AWAY</SN><A>0</A><BT>4</BT>";
    writeSchedules({"<index>7</index>" + away +
                            "<ST>0</ST><S>0</S><Date>20260303</Date>"
                            "<Time>2300</Time><start>202603010800</start>",
                    "<index>8</index>" + away +
                            "<ST>1</ST><S>2</S><Date>1</Date>"
                            "<Time>0955</Time><start>202603030955</start>"});
    // Counts the notices for one schedule by searching on from just after the start of each match.
    const auto misses = [&folder](const std::string &index) {
        const std::string log = readFile(folder + "bridge.log");
        const std::string notice = "schedule " + index + " missed";
        std::size_t count = 0;
        for (std::size_t at = log.find(notice); at != std::string::npos;
             at = log.find(notice, at + 1))
            ++count;
        return count;
    };

    // Wednesday 09:57 to 09:59, then Thursday at 09:57.
    for (int minute = 0; minute < 3; ++minute) {
        ScheduleDataAccess(m_settings).RunSchedule();
        m_now += 1min;
    }
    EXPECT_EQ(misses("7"), 1u);
    EXPECT_EQ(misses("8"), 1u);
    // The daily schedule misses a new occurrence and is logged again. The run-once one still
    // misses the same one and stays at a single notice.
    m_now = testNow() + 24h;
    ScheduleDataAccess(m_settings).RunSchedule();
    EXPECT_EQ(misses("7"), 1u);
    EXPECT_EQ(misses("8"), 2u);

    // Another call of defaultSettings() stands for a new run. The notices already given are
    // remembered along with the settings, not in the short-lived access objects, so the new
    // settings log schedule 7 once more and then, at their second check, not again.
    ScheduleDataAccess::Settings nextRun = ScheduleDataAccess::defaultSettings();
    nextRun.path = m_settings.path;
    nextRun.clock = m_settings.clock;
    ScheduleDataAccess(nextRun).RunSchedule();
    ScheduleDataAccess(nextRun).RunSchedule();
    EXPECT_EQ(misses("7"), 2u);
    EXPECT_TRUE(m_tasks.calls.empty());
    std::remove((folder + "bridge.ini").c_str());
    std::remove((folder + "bridge.log").c_str());
}

// Cells no time of day or number fits, in every cell the due check reads (the sanitizer
// build stops at any overflow). Of the schedules that differ only in their time, only the one
// with a time of day is due; a run-once schedule with a damaged time is never due.
TEST_F(ScheduleDataAccessTest, DamagedCellsAreNeverDueAndNeverOverflow)
{
    // Twenty digits exceed the range of a signed 64-bit number.
    const std::string huge = "-99999999999999999999";
    // Everything but the time is in order and due, so the time cell alone decides.
    const std::string recurring = "<SN>NV8T23A00117</SN><A>0</A><ST>1</ST><S>0</S>"
                                  "<Date>1</Date><start>202603040800</start>";
    std::vector<std::string> rows;
    int index = 1;
    // These rows get the indexes 1 to 8 and only 0955 is a time of day. The last entry is the
    // smallest signed 64-bit number: it fits the type, but changing its sign would overflow.
    for (const std::string &time :
         std::vector<std::string>{"0955", "2400", "-5", huge, "99999999999999999999", "", "abc",
                                  "-9223372036854775808"})
        rows.push_back("<index>" + std::to_string(index++) + "</index>" + recurring + "<Time>" +
                       time + "</Time>");
    // Indexes 9 to 14. The first two are run-once schedules with a damaged time; the others put
    // damaged numbers into the status, interval, day, start and type cells.
    for (const std::string &cells : std::vector<std::string>{
                 "<ST>0</ST><S>0</S><Date>20260303</Date><Time>" + huge + "</Time>",
                 "<ST>0</ST><S>0</S><Date>" + huge + "</Date><Time>2400</Time>",
                 "<ST>1</ST><S>" + huge + "</S><Date>" + huge + "</Date><Time>0955</Time><start>" +
                         huge + "</start>",
                 "<ST>2</ST><S>2</S><DS>" + huge + "</DS><Date>" + huge +
                         "</Date><Time>0955</Time><start>" + huge + "</start>",
                 "<ST>3</ST><S>2</S><DS>99999999999999999999</DS><Date>4294967295</Date>"
                 "<Time>0955</Time><start>99999999999999999999</start>",
                 "<ST>99999999999999999999</ST><S>0</S><Time>0955</Time>"})
        rows.push_back("<index>" + std::to_string(index++) + "</index><SN>NV8T23A00117</SN>" +
                       cells);
    writeSchedules(rows);

    std::vector<uint16_t> due;
    ScheduleDataAccess(m_settings).checkBgaSchedules(due);
    // Makes sure there is a first element before front() is called on the list.
    ASSERT_FALSE(due.empty());
    EXPECT_EQ(due.front(), 1u);
    // Indexes 2 to 8 have a bad time and 9 and 10 are the damaged run-once rows, so none of them
    // may appear. For 11 to 14 either answer is accepted; what counts there is that reading them
    // does not overflow.
    for (const uint16_t found : due)
        EXPECT_TRUE(found == 1 || found > 10) << found;
}

// One pass of the due check replaces db.xml once, however many rows it marks.
TEST_F(ScheduleDataAccessTest, MarkingSeveralDueRowsSavesTheFileOnce)
{
    const std::string due = "<SN>NV8T23A00117</SN><ST>0</ST><S>0</S><Date>20260101</Date>"
                            "<Time>0000</Time>";
    writeSchedules({"<index>1</index>" + due, "<index>2</index>" + due,
                    "<index>3</index><ST>0</ST><S>2</S><Date>20260101</Date><Time>0</Time>",
                    "<index>4</index>" + due});
    // Non-blocking, so that the read loop below ends once no events are left instead of waiting
    // for more.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    // Watches the folder, because a watch on the file itself would stay with the old inode when
    // the file is replaced. It is set up after writeSchedules, so the test's own write is not
    // counted.
    ASSERT_GE(inotify_add_watch(watch, m_folder.path().c_str(), IN_MOVED_TO | IN_CLOSE_WRITE), 0);

    std::vector<uint16_t> indexes;
    // The return value is the number of rows marked: 1, 2 and 4, since row 3 has already run.
    EXPECT_EQ(ScheduleDataAccess(m_settings).checkBgaSchedules(indexes), 3u);

    int replaced = 0;
    // The events are read in place through a cast pointer, so the buffer needs the alignment of
    // the event structure.
    alignas(inotify_event) char buffer[4096];
    for (ssize_t got; (got = ::read(watch, buffer, sizeof buffer)) > 0;) {
        // One read can deliver several events of different lengths. Each is a fixed header
        // followed by len bytes of name, so the step to the next one has to add both.
        for (char *p = buffer; p < buffer + got;) {
            const auto *event = reinterpret_cast<const inotify_event *>(p);
            // A rename onto db.xml arrives as IN_MOVED_TO and marks the moment of a save. An event
            // with length 0 carries no name, so the length is tested before the name is read.
            if ((event->mask & IN_MOVED_TO) && event->len && std::string(event->name) == "db.xml")
                ++replaced;
            p += sizeof(inotify_event) + event->len;
        }
    }
    ::close(watch);
    EXPECT_EQ(replaced, 1);
    // Row 3 keeps its 2, which shows that the single save marked the due rows and left the other
    // one alone.
    for (const ScheduleRecord &record : all())
        EXPECT_EQ(record[ScheduleRecord::Status], record[ScheduleRecord::Index] == "3" ? "2" : "1");
}

// A check that cannot take the file's lock, or has no file at all, starts nothing and changes
// nothing; with no location it touches no file, not even a lock file in the working folder.
TEST_F(ScheduleDataAccessTest, ACheckWithoutTheFileChangesNothing)
{
    const std::string due = "<SN></SN><A>0</A><BT>2</BT><ST>0</ST><S>0</S>"
                            "<Date>20260101</Date><Time>0000</Time>";
    writeSchedules({"<index>1</index>" + due});
    const std::string before = readFile(m_settings.path);
    {
        m_settings.lockTimeout = 20ms;
        // Lives only in this inner block, so the lock is free again before the second half of the
        // test.
        FileLock holder(m_settings.path + ".lock", 0ms);
        ASSERT_TRUE(holder.locked());
        // The constructor already needs the lock to read the file. When it gives up after 20 ms,
        // loaded() is false and RunSchedule has no rows to work with.
        ScheduleDataAccess access(m_settings);
        EXPECT_FALSE(access.loaded());
        access.RunSchedule();
    }
    EXPECT_TRUE(m_tasks.calls.empty());
    EXPECT_EQ(readFile(m_settings.path), before);

    TempFolder working;
    // The working folder belongs to the whole process, so it is remembered here and restored
    // before the temporary folder goes away and other tests run.
    const std::string previous = std::filesystem::current_path();
    std::filesystem::current_path(working.path());
    // With an empty path, adding ".lock" would name a file in the current folder. That is why the
    // test moves to an empty folder and expects it to be empty at the end.
    m_settings.path.clear();
    {
        ScheduleDataAccess access(m_settings);
        EXPECT_FALSE(access.loaded());
        EXPECT_EQ(access.AddSchedule(request()), ScheduleDataAccess::AddResult::NotWritten);
        EXPECT_FALSE(access.RemoveSchedule(1));
        access.RunSchedule();
    }
    std::filesystem::current_path(previous);
    EXPECT_TRUE(m_tasks.calls.empty());
    EXPECT_TRUE(std::filesystem::is_empty(working.path()));
}

} // namespace
