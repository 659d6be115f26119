#include "Management.h"
#include "ScheduleTestSupport.h"

#include <SimController.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace {

using Nolva::Sim::SimController;

// A row as the store writes it: a daily media patrol of array 0 on the adapter whose exact
// serial is `serial`.
std::string storedRow(const std::string &index, const std::string &adapter,
                      const std::string &serial)
{
    return "<Sch><index>" + index + "</index><A>" + adapter + "</A><SN>" + serial +
           "</SN><VDID>0</VDID><ST>1</ST><BT>33</BT><Time>0200</Time><Date>1</Date><DS>-1</DS>"
           "<start>202603010800</start><S>0</S><R>0</R><VM/><VS/><SF>exact</SF></Sch>";
}

std::string storedFile(const std::string &rows)
{
    return "<?xml version=\"1.0\"?><root><BGASchedules>" + rows + "</BGASchedules></root>";
}

// Rows 0 and 3 of adapter 0, row 7 of adapter 2 (the simulated controller's serials).
const std::string Stored =
        storedFile(storedRow("0", "0", "NV8T23A00117") + storedRow("3", "0", "NV8T23A00117") +
                   storedRow("7", "2", "NV12T24C0021"));

// The children the program sends for a daily job, AdapterID aside.
const std::string Daily = "<PackageVDID>0</PackageVDID><ScheduleType>1</ScheduleType>"
                          "<SettingDate>1</SettingDate>"
                          "<SettingDateSupplement>-1</SettingDateSupplement>"
                          "<SettingTime>2359</SettingTime><StartDate>20260310</StartDate>"
                          "<VDBGAType>33</VDBGAType>";

std::string addFor(const std::string &adapterChildren, const std::string &more = std::string())
{
    return "<AddSchedule>" + adapterChildren + Daily + more + "</AddSchedule>";
}

std::string adapter(const std::string &text)
{
    return "<AdapterID>" + text + "</AdapterID>";
}

std::string removal(const std::string &children)
{
    return "<RemoveSchedule>" + children + "</RemoveSchedule>";
}

std::string question(const std::string &children)
{
    return "<GetScheduleSupport>" + children + "</GetScheduleSupport>";
}

// A request of either kind: a condition's answer reads as the code of its "Answer", -1 for none.
struct Request
{
    bool condition = false;
    std::string text;
};

Request command(std::string text)
{
    return {false, std::move(text)};
}

Request condition(std::string text)
{
    return {true, std::move(text)};
}

// A library of its own for each request: a new dispatcher (so new command objects) with db.xml in
// a new folder, "now" at 2026-03-04 09:57 UTC and adapter 2 selected, as the program selects the
// enclosure it shows.
class FreshLibrary
{
public:
    FreshLibrary()
    {
        SimController::instance().reset();
        m_management = std::make_unique<Management>();
        m_management->select("2");
    }

    int send(const Request &request)
    {
        if (!request.condition)
            return m_management->command(request.text.c_str());
        const char *answer = nullptr;
        m_management->condition(request.text.c_str(), &answer);
        std::smatch code;
        const std::string text = answer ? answer : "";
        return std::regex_search(text, code, std::regex("<Answer>([0-9]+)</Answer>"))
                       ? std::stoi(code[1])
                       : -1;
    }

    std::string path() const { return m_store.path(); }

private:
    PrivateScheduleStore m_store;
    std::unique_ptr<Management> m_management;
};

class ScheduleRequestsTest : public ::testing::Test
{
protected:
    void TearDown() override { SimController::instance().reset(); }
};

struct Case
{
    const char *name;
    std::vector<Request> earlier; // sent first, before db.xml is laid; each answers 0
    Request request;
    int answer;
    std::string stored = Stored; // db.xml as the request finds it
};

// The answer of `c.request` in a library of its own, where `c.earlier` went first and db.xml
// then holds `c.stored`; `file` is db.xml afterwards.
int run(const Case &c, std::string &file)
{
    FreshLibrary library;
    for (const Request &earlier : c.earlier)
        EXPECT_EQ(library.send(earlier), 0) << earlier.text;
    writeFile(library.path(), c.stored);
    const int answer = library.send(c.request);
    file = readFile(library.path());
    return answer;
}

// Each schedule request names its enclosure and its row exactly: AdapterID, Index and Replaces
// are numbers as the store writes them (decimal digits, no sign, blank or leading zero, an
// adapter id up to 255, an index up to 65535), stated once; "CheckOnly" is "1". Nothing of an
// earlier request stands in for a child left out. Anything else is answered 6 (a question's
// "Answer" too), and db.xml stays as it was, byte for byte.
TEST_F(ScheduleRequestsTest, RequestsThatDoNotNameTheirEnclosureExactlyChangeNothing)
{
    const Request earlierAdd = command(addFor(adapter("2"), "<CheckOnly>1</CheckOnly>"));
    const Request earlierRemoval = command(removal("<Index>7</Index>"));
    const Request earlierQuestion = condition(question(adapter("2")));
    const Case cases[] = {
            // Adds.
            {"letters", {}, command(addFor(adapter("abc"))), 6},
            {"hexadecimal", {}, command(addFor(adapter("0x2"))), 6},
            {"no AdapterID after an add for 2", {earlierAdd}, command(addFor("")), 6},
            {"an empty AdapterID after an add for 2",
             {earlierAdd},
             command(addFor("<AdapterID/>")),
             6},
            {"AdapterID twice", {}, command(addFor(adapter("2") + adapter("2"))), 6},
            {"AdapterID twice, each another", {}, command(addFor(adapter("0") + adapter("2"))), 6},
            {"a blank before it", {}, command(addFor(adapter(" 2"))), 6},
            {"a line feed after it", {}, command(addFor(adapter("2\n"))), 6},
            {"a blank by reference", {}, command(addFor(adapter("&#32;2"))), 6},
            {"a sign", {}, command(addFor(adapter("+2"))), 6},
            {"a leading zero", {}, command(addFor(adapter("02"))), 6},
            {"2 in 16 bits", {}, command(addFor(adapter("65538"))), 6},
            {"one past the adapter ids", {}, command(addFor(adapter("256"))), 6},
            {"a list", {}, command(addFor("<AdapterID><i>2</i></AdapterID>")), 6},
            {"a comment inside", {}, command(addFor(adapter("2<!-- -->0"))), 6},
            {"a cut document", {}, command("<AddSchedule>" + adapter("2") + Daily), 6},
            {"CheckOnly with a blank",
             {},
             command(addFor(adapter("2"), "<CheckOnly> 1</CheckOnly>")),
             6},
            {"Replaces with blanks",
             {},
             command(addFor(adapter("2"), "<Replaces> 7 </Replaces>")),
             6},
            {"a stored text twice",
             {},
             command(addFor(adapter("2"), "<SettingTime>0100</SettingTime>")),
             6},
            // Removals.
            {"no Index after a removal of 7", {earlierRemoval}, command(removal("")), 6},
            {"an empty Index after a removal of 7",
             {earlierRemoval},
             command(removal("<Index/>")),
             6},
            {"Index letters", {}, command(removal("<Index>abc</Index>")), 6},
            {"Index with a leading zero", {}, command(removal("<Index>07</Index>")), 6},
            {"Index 7 in 16 bits", {}, command(removal("<Index>65543</Index>")), 6},
            {"Index negative, 7 in 16 bits", {}, command(removal("<Index>-65529</Index>")), 6},
            {"Index with blanks", {}, command(removal("<Index> 7 </Index>")), 6},
            {"Index twice", {}, command(removal("<Index>7</Index><Index>3</Index>")), 6},
            {"Index as a list", {}, command(removal("<Index><i>7</i></Index>")), 6},
            // Questions.
            {"asked with letters", {}, condition(question(adapter("abc"))), 6},
            {"asked in hexadecimal", {}, condition(question(adapter("0x2"))), 6},
            {"asked without AdapterID after asking for 2",
             {earlierQuestion},
             condition(question("")),
             6},
            {"asked with AdapterID twice", {}, condition(question(adapter("2") + adapter("2"))), 6},
            {"asked with a blank", {}, condition(question(adapter(" 2"))), 6},
            {"asked for 2 in 16 bits", {}, condition(question(adapter("65538"))), 6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string file;
        EXPECT_EQ(run(c, file), c.answer) << c.request.text;
        EXPECT_TRUE(file == c.stored) << "db.xml is now " << file;
    }
}

// The rows of db.xml, each as its text.
std::vector<std::string> rowsOf(const std::string &file)
{
    std::vector<std::string> rows;
    const std::regex row("<Sch>(.*?)</Sch>");
    for (auto it = std::sregex_iterator(file.begin(), file.end(), row);
         it != std::sregex_iterator(); ++it)
        rows.push_back((*it)[1]);
    return rows;
}

std::string cell(const std::string &row, const std::string &name)
{
    std::smatch found;
    if (std::regex_search(row, found, std::regex("<" + name + ">(.*?)</" + name + ">")))
        return found[1];
    return std::regex_search(row, std::regex("<" + name + "/>")) ? "" : "(absent)";
}

// The indexes of the rows, in file order.
std::string indexesOf(const std::string &file)
{
    std::string indexes;
    for (const std::string &row : rowsOf(file))
        indexes += (indexes.empty() ? "" : " ") + cell(row, "index");
    return indexes;
}

// What the program sends, and an older program's check, are answered as before: the add of the
// enclosure it shows, an edit of that enclosure's job, a removal by index alone (of any row), the
// question. A removal takes its Index alone: another child names nothing. An add takes only its
// own children: one after another enclosure's request stores nothing of that request.
TEST_F(ScheduleRequestsTest, WhatProgramsSendIsAnsweredAsBefore)
{
    struct Accepted
    {
        Case request;
        std::function<void(const std::string &file)> check;
    };
    const std::string program = "<AddSchedule><AdapterID>2</AdapterID>"
                                "<PackageVDID>0</PackageVDID>%"
                                "<ScheduleType>1</ScheduleType><SettingDate>1</SettingDate>"
                                "<SettingDateSupplement>-1</SettingDateSupplement>"
                                "<SettingTime>2359</SettingTime><StartDate>20260310</StartDate>"
                                "<VDBGAType>33</VDBGAType></AddSchedule>";
    const auto programAdd = [&program](const std::string &replaces) {
        std::string text = program;
        return text.replace(text.find('%'), 1, replaces);
    };
    const auto added = [](const std::string &file) {
        const std::vector<std::string> rows = rowsOf(file);
        ASSERT_EQ(rows.size(), 4u) << file;
        EXPECT_EQ(indexesOf(file).substr(0, 5), "0 3 7");
        EXPECT_EQ(cell(rows[3], "A"), "2");
        EXPECT_EQ(cell(rows[3], "SN"), "NV12T24C0021");
        EXPECT_EQ(cell(rows[3], "Time"), "2359");
        EXPECT_EQ(cell(rows[3], "DS"), "-1");
        EXPECT_EQ(cell(rows[3], "start"), "202603100000");
    };
    const auto unchanged = [](const std::string &file) { EXPECT_EQ(file, Stored); };
    const auto leaves = [](const std::string &indexes) {
        return [indexes](const std::string &file) { EXPECT_EQ(indexesOf(file), indexes); };
    };
    const Request earlierAdd = command(addFor(adapter("2"), "<CheckOnly>1</CheckOnly>"));
    const Accepted accepted[] = {
            {{"the program's add", {}, command(programAdd("")), 0}, added},
            {{"the program's edit of its own job",
              {},
              command(programAdd("<Replaces>7</Replaces>")),
              0},
             [](const std::string &file) {
                 const std::vector<std::string> rows = rowsOf(file);
                 ASSERT_EQ(rows.size(), 3u) << file;
                 EXPECT_EQ(indexesOf(file).substr(0, 4), "0 3 ");
                 EXPECT_EQ(cell(rows[2], "SN"), "NV12T24C0021");
             }},
            {{"an older program's check",
              {},
              command(addFor(adapter("2"), "<CheckOnly>1</CheckOnly>")),
              0},
             unchanged},
            {{"a removal by index", {}, command(removal("<Index>3</Index>")), 0}, leaves("0 7")},
            {{"a removal of row 0", {}, command(removal("<Index>0</Index>")), 0}, leaves("3 7")},
            {{"a removal of an index not stored", {}, command(removal("<Index>5</Index>")), 0},
             unchanged},
            {{"a removal with a child beside its Index",
              {},
              command(removal(adapter("0") + "<Index>7</Index>")),
              0},
             leaves("0 3")},
            {{"the question", {}, condition(question(adapter("2"))), 0}, unchanged},
            {{"an add after another enclosure's request",
              {earlierAdd},
              command("<AddSchedule><AdapterID>0</AdapterID><PackageVDID>1</PackageVDID>"
                      "<ScheduleType>1</ScheduleType><SettingDate>1</SettingDate>"
                      "<SettingTime>0300</SettingTime><VDBGAType>4</VDBGAType></AddSchedule>"),
              0},
             [](const std::string &file) {
                 const std::vector<std::string> rows = rowsOf(file);
                 ASSERT_EQ(rows.size(), 4u) << file;
                 EXPECT_EQ(cell(rows[3], "A"), "0");
                 EXPECT_EQ(cell(rows[3], "SN"), "NV8T23A00117");
                 EXPECT_EQ(cell(rows[3], "VDID"), "1");
                 EXPECT_EQ(cell(rows[3], "Time"), "0300");
                 EXPECT_EQ(cell(rows[3], "DS"), "");
                 EXPECT_EQ(cell(rows[3], "start"), "202603040957");
             }},
    };
    for (const Accepted &a : accepted) {
        SCOPED_TRACE(a.request.name);
        std::string file;
        EXPECT_EQ(run(a.request, file), a.request.answer) << a.request.request.text;
        a.check(file);
    }
}

// The program's jobs on array 0 of the enclosure numbered 2, its children in the order and the
// form the program writes them (Commands::AddSchedule): each due at 09:50 on Wednesday
// 2026-03-04, a consistency check with repair.
struct Job
{
    const char *name;
    std::vector<std::pair<std::string, std::string>> children; // name, text
};

const Job Once = {"run once",
                  {{"AdapterID", "2"},
                   {"PackageVDID", "0"},
                   {"ScheduleType", "0"},
                   {"SettingDate", "20260304"},
                   {"SettingDateSupplement", "-1"},
                   {"SettingTime", "0950"},
                   {"VDBGAType", "2"}}};
const Job DailyJob = {"daily",
                      {{"AdapterID", "2"},
                       {"PackageVDID", "0"},
                       {"ScheduleType", "1"},
                       {"SettingDate", "1"},
                       {"SettingDateSupplement", "-1"},
                       {"SettingTime", "0950"},
                       {"StartDate", "20260304"},
                       {"VDBGAType", "2"}}};
const Job Weekly = {"weekly",
                    {{"AdapterID", "2"},
                     {"PackageVDID", "0"},
                     {"ScheduleType", "2"},
                     {"SettingDate", "1"},
                     {"SettingDateSupplement", "3"},
                     {"SettingTime", "0950"},
                     {"StartDate", "20260304"},
                     {"VDBGAType", "2"}}};
const Job Monthly = {"monthly",
                     {{"AdapterID", "2"},
                      {"PackageVDID", "0"},
                      {"ScheduleType", "3"},
                      {"SettingDate", "1"},
                      {"SettingDateSupplement", "4"},
                      {"SettingTime", "0950"},
                      {"StartDate", "20260304"},
                      {"VDBGAType", "2"}}};

// The job's request with its child `name` written as `replacement` instead (the empty text leaves
// it out), or with `replacement` added where the job has no such child.
std::string jobWith(const Job &job, const std::string &name = std::string(),
                    const std::string &replacement = std::string())
{
    std::string text = "<AddSchedule>";
    bool replaced = false;
    for (const auto &[child, value] : job.children) {
        if (child == name) {
            text += replacement;
            replaced = true;
        } else {
            text += "<" + child + ">" + value + "</" + child + ">";
        }
    }
    return text + (replaced ? "" : replacement) + "</AddSchedule>";
}

std::string element(const std::string &name, const std::string &text)
{
    return "<" + name + ">" + text + "</" + name + ">";
}

// An add stores only numbers as the store writes them, each stated once: the array, the task and
// the schedule's type as decimal digits without sign, blank or leading zero (an array id up to
// 65535, a type of one digit); the time as "hhmm" of a time of day; a run-once date as "yyyyMMdd"
// of a day, a repeating schedule's interval as a number; the supplement as a weekday 0 to 6
// (weekly) or a day 1 to 31 (monthly), "-1" or up to 31 where it is not read. An add that leaves
// out a child the row needs, or states one in another form, is refused (6) and db.xml stays byte
// for byte as it was.
TEST_F(ScheduleRequestsTest, AnAddOfAnyOtherTaskChangesNothing)
{
    struct Hostile
    {
        const Job &job;
        std::string child;
        std::string replacement; // empty: left out
    };
    const Hostile cases[] = {
            {DailyJob, "PackageVDID", ""},
            {DailyJob, "PackageVDID", element("PackageVDID", "abc")},
            {DailyJob, "PackageVDID", "<PackageVDID/>"},
            {DailyJob, "PackageVDID", element("PackageVDID", " 0")},
            {DailyJob, "PackageVDID", element("PackageVDID", "+0")},
            {DailyJob, "PackageVDID", element("PackageVDID", "00")},
            {DailyJob, "PackageVDID", element("PackageVDID", "-1")},
            {DailyJob, "PackageVDID", element("PackageVDID", "65536")},
            {DailyJob, "PackageVDID", element("PackageVDID", "0x0")},
            {DailyJob, "PackageVDID", element("PackageVDID", "0") + element("PackageVDID", "0")},
            {DailyJob, "PackageVDID", "<PackageVDID><i>0</i></PackageVDID>"},
            {DailyJob, "VDBGAType", ""},
            {DailyJob, "VDBGAType", element("VDBGAType", "abc")},
            {DailyJob, "VDBGAType", element("VDBGAType", "2 ")},
            {DailyJob, "VDBGAType", element("VDBGAType", "02")},
            {DailyJob, "VDBGAType", element("VDBGAType", "-2")},
            {DailyJob, "VDBGAType", element("VDBGAType", "65538")},
            {DailyJob, "VDBGAType", element("VDBGAType", "2") + element("VDBGAType", "4")},
            {DailyJob, "ScheduleType", ""},
            {DailyJob, "ScheduleType", element("ScheduleType", "daily")},
            {DailyJob, "ScheduleType", element("ScheduleType", "01")},
            {DailyJob, "ScheduleType", element("ScheduleType", "10")},
            {DailyJob, "ScheduleType", element("ScheduleType", "-1")},
            {DailyJob, "ScheduleType", "<ScheduleType/>"},
            {DailyJob, "SettingTime", ""},
            {DailyJob, "SettingTime", element("SettingTime", "950")},
            {DailyJob, "SettingTime", element("SettingTime", "2400")},
            {DailyJob, "SettingTime", element("SettingTime", "0960")},
            {DailyJob, "SettingTime", element("SettingTime", "09:50")},
            {DailyJob, "SettingTime", element("SettingTime", "09500")},
            {DailyJob, "SettingTime", element("SettingTime", " 0950")},
            {DailyJob, "SettingTime", "<SettingTime/>"},
            {DailyJob, "SettingDate", ""},
            {DailyJob, "SettingDate", element("SettingDate", "every")},
            {DailyJob, "SettingDate", element("SettingDate", "-1")},
            {DailyJob, "SettingDate", element("SettingDate", "01")},
            {DailyJob, "SettingDate", element("SettingDate", "4294967296")},
            {DailyJob, "SettingDate", "<SettingDate/>"},
            {Once, "SettingDate", element("SettingDate", "2026034")},
            {Once, "SettingDate", element("SettingDate", "20260230")},
            {Once, "SettingDate", element("SettingDate", "2026-03-04")},
            {Once, "SettingDate", element("SettingDate", "1")},
            {Once, "SettingDate", ""},
            {DailyJob, "SettingDateSupplement", element("SettingDateSupplement", "-2")},
            {DailyJob, "SettingDateSupplement", element("SettingDateSupplement", "32")},
            {DailyJob, "SettingDateSupplement", element("SettingDateSupplement", "abc")},
            {DailyJob, "SettingDateSupplement", "<SettingDateSupplement/>"},
            {DailyJob, "SettingDateSupplement",
             "<SettingDateSupplement/><SettingDateSupplement></SettingDateSupplement>"},
            {DailyJob, "SettingDateSupplement",
             element("SettingDateSupplement", "-1") + element("SettingDateSupplement", "-1")},
            {Weekly, "SettingDateSupplement", ""},
            {Weekly, "SettingDateSupplement", element("SettingDateSupplement", "-1")},
            {Weekly, "SettingDateSupplement", element("SettingDateSupplement", "7")},
            {Weekly, "SettingDateSupplement", element("SettingDateSupplement", "03")},
            {Monthly, "SettingDateSupplement", ""},
            {Monthly, "SettingDateSupplement", element("SettingDateSupplement", "0")},
            {Monthly, "SettingDateSupplement", element("SettingDateSupplement", "32")},
            {Monthly, "SettingDateSupplement", element("SettingDateSupplement", "-1")},
            {DailyJob, "StartDate", element("StartDate", "20260304") + element("StartDate", "")},
            {DailyJob, "StartDate", element("StartDate", " 20260304")},
            {Once, "", element("Replaces", "7") + element("Replaces", "7")},
    };
    for (const Hostile &h : cases) {
        const std::string request = jobWith(h.job, h.child, h.replacement);
        SCOPED_TRACE(std::string(h.job.name) + ": " + request);
        std::string file;
        EXPECT_EQ(run({"hostile", {}, command(request), 6}, file), 6);
        EXPECT_TRUE(file == Stored) << "db.xml is now " << file;
    }
}

// The program's own jobs, and forms an earlier program sent (no start date; a repeating job's
// date in place of its interval; a supplement left over from another type; no supplement where
// none is read), are stored as sent and run as before: each due now starts its check on array 0
// of the enclosure numbered 2. Rows written before run as before, also where an add would no
// longer take their form.
TEST_F(ScheduleRequestsTest, TheProgramsJobsAndRowsWrittenBeforeRunAsBefore)
{
    struct Accepted
    {
        const char *name;
        std::string request;  // empty: none, db.xml holds `stored`
        std::size_t rows = 4; // in db.xml after the add
        std::string stored = Stored;
    };
    const std::string earlierRow =
            "<Sch><index>9</index><A>2</A><SN>NV12T24C0021</SN><VDID>0</VDID><ST>0</ST>"
            "<BT>2</BT><Time>950</Time><Date>20260304</Date><DS>9</DS><start>202603010800</start>"
            "<S>0</S><R>0</R><VM/><VS/><SF>exact</SF></Sch>";
    const Accepted accepted[] = {
            {"run once", jobWith(Once)},
            {"daily", jobWith(DailyJob)},
            {"weekly", jobWith(Weekly)},
            {"monthly", jobWith(Monthly)},
            {"the edit of a job", jobWith(Weekly, "", element("Replaces", "7")), 3},
            {"daily without a start date", jobWith(DailyJob, "StartDate", "")},
            {"daily with a date for its interval",
             jobWith(DailyJob, "SettingDate", element("SettingDate", "20260304"))},
            {"daily with a supplement left over",
             jobWith(DailyJob, "SettingDateSupplement", element("SettingDateSupplement", "31"))},
            {"run once without a supplement", jobWith(Once, "SettingDateSupplement", "")},
            {"run once, laid out",
             "<AddSchedule>\n  <AdapterID>2</AdapterID>\n"
             "  <PackageVDID>0</PackageVDID>\n  <ScheduleType>0</ScheduleType>\n"
             "  <SettingDate>20260304</SettingDate>\n"
             "  <SettingTime>0950</SettingTime>\n"
             "  <VDBGAType>2</VDBGAType>\n</AddSchedule>\n"},
            {"a row written before", "", 2,
             storedFile(storedRow("0", "0", "NV8T23A00117") + earlierRow)},
    };
    for (const Accepted &a : accepted) {
        SCOPED_TRACE(a.name);
        FreshLibrary library;
        writeFile(library.path(), a.stored);
        if (!a.request.empty()) {
            EXPECT_EQ(library.send(command(a.request)), 0) << a.request;
            const std::vector<std::string> rows = rowsOf(readFile(library.path()));
            ASSERT_EQ(rows.size(), a.rows);
            const std::string &row = rows.back();
            EXPECT_EQ(cell(row, "VDID"), "0");
            EXPECT_EQ(cell(row, "BT"), "2");
            EXPECT_EQ(cell(row, "Time"), "0950");
        }
        SimController::instance().clearCallLog();
        EXPECT_EQ(library.send(command("<CheckSchedule/>")), 0);
        EXPECT_EQ(checksStarted(), std::vector<std::string>{"2 0 1"});
    }
}

} // namespace

namespace {

// Rows written by an older library whose array or task today's request reader would refuse (a
// text that is no number, or a cell left out) never start: not on array 0, not at all. Each is
// left as it is (not marked) at every check, while a well-formed row beside it starts.
TEST_F(ScheduleRequestsTest, RowsWhoseArrayOrTaskIsNoNumberNeverStart)
{
    const auto row = [](const std::string &index, const std::string &cells) {
        return "<Sch><index>" + index + "</index><A>2</A><SN>NV12T24C0021</SN>" + cells +
               "<ST>0</ST><Time>0900</Time><Date>20260304</Date><DS>-1</DS>"
               "<start>202603010800</start><S>0</S><R>0</R><VM/><VS/><SF>exact</SF></Sch>";
    };
    struct Malformed
    {
        const char *name;
        std::string cells;
    };
    const Malformed cases[] = {
            {"array letters", "<VDID>abc</VDID><BT>2</BT>"},
            {"array left out", "<BT>2</BT>"},
            {"array empty", "<VDID/><BT>16</BT>"},
            {"array with a sign", "<VDID>+0</VDID><BT>2</BT>"},
            {"task left out", "<VDID>0</VDID>"},
            {"task letters", "<VDID>0</VDID><BT>two</BT>"},
    };
    const std::vector<std::string> starts = {"ZR_LD_StartConsistencyCheck", "ZR_LD_StartINIT",
                                             "ZR_PD_StartMediaPatrol"};
    for (const Malformed &m : cases) {
        SCOPED_TRACE(m.name);
        FreshLibrary library;
        writeFile(library.path(),
                  storedFile(row("5", m.cells) + row("6", "<VDID>0</VDID><BT>4</BT>")));
        SimController &sim = SimController::instance();
        sim.clearCallLog();
        for (int check = 0; check < 2; ++check)
            EXPECT_EQ(library.send(command("<CheckSchedule/>")), 0);
        EXPECT_EQ(checksStarted(), std::vector<std::string>{"2 0 0"}) << "the well-formed row";
        std::size_t others = 0;
        for (const SimController::Call &call : sim.callLog())
            others += call.function != "ZR_LD_StartConsistencyCheck" &&
                      std::find(starts.begin(), starts.end(), call.function) != starts.end();
        EXPECT_EQ(others, 0u);
        const std::vector<std::string> rows = rowsOf(readFile(library.path()));
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(cell(rows[0], "S"), "0") << rows[0];
        EXPECT_EQ(cell(rows[1], "S"), "2") << rows[1];
    }
}

} // namespace
