/*
 * Checks the dispatcher that routes XML requests and named queries to registered objects. Stub
 * infos, commands and conditions are registered with a Management object, and each writes a line
 * to a shared Trace when called, so a test can check which object was reached, in what order and
 * with which adapter, key and result text. A command goes through key, setAdapter, parse and run;
 * a condition adds writeAnswer. The simulated controller and the firmware percentage are
 * process-wide, and the fixture resets the first before and the second after each test. Two tests
 * outside the fixture cover the log file and the version text.
 */
#include "Management.h"
#include "CommandInterface.h"
#include "ConditionInterface.h"
#include "FWOperation.h"
#include "Info.h"
#include "SingleField.h"
#include "StructMiddle.h"

#include <PrivateFolder.h>
#include <SimController.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Nolva::Sim::SimController;

// Test objects record what the dispatcher hands them, in order.
struct Trace
{
    // One line per call. An empty list after a request means that no test object was reached.
    std::vector<std::string> steps;
};

// An info that echoes its key. It logs the result text as it was on entry, in brackets, so "[]" in
// a trace proves that the dispatcher emptied the text before the call.
class TestInfo : public Info
{
public:
    TestInfo(const char *name, Trace &trace, bool allowedDuringFlash = false)
        : Info(name)
        , m_trace(trace)
        , m_allowed(allowedDuringFlash)
    {}

    bool getSingle(uint8_t adapterId, const std::string &key, std::string &result) override
    {
        m_trace.steps.push_back("single " + name() + " " + std::to_string(adapterId) + " " + key +
                                " [" + result + "]");
        result = "<" + name() + "><Key>" + key + "</Key></" + name() + ">";
        return answer;
    }

    void getArray(uint8_t adapterId, std::string &result) override
    {
        m_trace.steps.push_back("array " + name() + " " + std::to_string(adapterId) + " [" +
                                result + "]");
        result = "<" + name() + "s />";
    }

    // Decides whether getSingle() still reaches this object while firmware is being written.
    bool allowedDuringFlash() const override { return m_allowed; }

    // Public so that a test can make getSingle() return false while it still writes a text.
    bool answer = true;

private:
    Trace &m_trace;
    bool m_allowed;
};

// Serves commands and conditions alike. Members of Base are reached through this-> because their
// names depend on the template parameter and would not be looked up otherwise.
template <typename Base>
class TestCommandOf : public Base
{
public:
    TestCommandOf(const char *name, const char *keyName, Trace &trace, uint8_t status)
        : Base(name, keyName)
        , m_trace(trace)
        , m_runStatus(status)
    {}

    void setAdapter(uint8_t adapterId) override
    {
        // The status starts again at 0 for each request, so a result left by an earlier one cannot
        // show. The key is logged here because it must already be set when the adapter is.
        this->m_adapterId = adapterId;
        this->m_status = 0;
        m_trace.steps.push_back("setAdapter " + std::to_string(adapterId) + " key " +
                                std::to_string(this->key()));
    }

    void parse(const StructMiddle &request) override
    {
        // The field names are logged in the order in which the parsed request holds them, which
        // need not be the order of the request's text.
        std::string names;
        for (const auto &field : request.fields())
            names += " " + field.first;
        m_trace.steps.push_back("parse " + request.name() + names);
    }

    void run() override
    {
        m_trace.steps.push_back("run");
        // The status given at construction becomes the answer, so each registered command is
        // recognised by its number.
        this->m_status = m_runStatus;
    }

protected:
    Trace &m_trace;
    uint8_t m_runStatus;
};

using TestCommand = TestCommandOf<CommandInterface>;

class TestCondition : public TestCommandOf<ConditionInterface>
{
public:
    using TestCommandOf::TestCommandOf;

    // Called after run(), so the status written is the one that run() left.
    void writeAnswer(std::string &result) override
    {
        m_trace.steps.push_back("writeAnswer [" + result + "]");
        result = "<" + name() + "><Status>" + std::to_string(status()) + "</Status></" + name() +
                 ">";
    }
};

class ManagementTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The reset comes first because constructing Management already initialises the controller
        // API.
        SimController::instance().reset();
        m_management = std::make_unique<Management>();
        auto info = std::make_unique<TestInfo>("Probe", trace);
        // The pointer is taken before ownership moves to the dispatcher. It stays valid as long as
        // m_management does.
        pdInfo = info.get();
        m_management->registerInfo(std::move(info));
        m_management->registerInfo(std::make_unique<TestInfo>("FlashProbe", trace, true));
        // An empty key name means that the command has no key, while "ID" names the field the key
        // is read from. The differing statuses 7, 0 and 14 tell the objects apart.
        m_management->registerCommand(std::make_unique<TestCommand>("ProbeCommand", "", trace, 7), CommandKinds::Acts);
        m_management->registerCommand(std::make_unique<TestCommand>("ProbeConfig", "ID", trace, 0), CommandKinds::Acts);
        m_management->registerCondition(
                std::make_unique<TestCondition>("ProbeTarget", "ID", trace, 14));
    }

    void TearDown() override { FWOperation::instance()->setPercentage(0); }

    Management &management() { return *m_management; }

    // Declared before m_management and therefore destroyed after it. The test objects hold
    // references to it, so this order must stay.
    Trace trace;
    TestInfo *pdInfo = nullptr;

private:
    std::unique_ptr<Management> m_management;
};

TEST_F(ManagementTest, ConstructionInitialisesAndDestructionFinalisesTheControllerApi)
{
    SimController &sim = SimController::instance();
    // The fixture has already made one Management; clearing the log leaves only the calls of the
    // second one to count.
    sim.clearCallLog();
    {
        Management other;
        EXPECT_EQ(sim.callCount("ZR_API_Initialize"), 1u);
        EXPECT_EQ(sim.callCount("ZR_API_Finalize"), 0u);
    }
    EXPECT_EQ(sim.callCount("ZR_API_Finalize"), 1u);
}

TEST_F(ManagementTest, CommandIsFoundByItsRootElementName)
{
    // The root name must match exactly, including case. A prolog and a comment before it are
    // skipped, and a request that breaks off unclosed still runs. A condition's name is not found
    // among the commands, and whatever finds no command answers 6, null included.
    const struct
    {
        const char *request;
        uint8_t status;
        bool runs;
    } cases[] = {
            {"<ProbeCommand/>", 7, true},
            {"<ProbeCommand></ProbeCommand>", 7, true},
            {"<?xml version=\"1.0\"?><!-- first --><ProbeCommand/>", 7, true},
            {"<ProbeCommand><A>1</A><B>2", 7, true},
            {"<rescan/>", 6, false},
            {"<RESCAN/>", 6, false},
            {"<Unknown/>", 6, false},
            {"<ProbeTarget/>", 6, false},
            {"", 6, false},
            {"no xml at all", 6, false},
            {nullptr, 6, false},
    };
    for (const auto &c : cases) {
        trace.steps.clear();
        EXPECT_EQ(management().command(c.request), c.status) << (c.request ? c.request : "null");
        EXPECT_EQ(!trace.steps.empty(), c.runs) << (c.request ? c.request : "null");
    }
}

TEST_F(ManagementTest, CommandRunsKeySetAdapterParseRunInOrder)
{
    management().select("1");
    // Write stands first in the request but ID comes first in the trace: the parsed fields are in
    // name order. The key 12 is already known in setAdapter, before parse sees the request.
    EXPECT_EQ(management().command("<ProbeConfig><Write>1</Write><ID>12</ID></ProbeConfig>"), 0);
    EXPECT_EQ(trace.steps, (std::vector<std::string>{"setAdapter 1 key 12",
                                                     "parse ProbeConfig ID Write", "run"}));
}

TEST_F(ManagementTest, KeyIsSetOnlyFromAPresentSingleField)
{
    // The cases depend on their order, since the registered command keeps its key between
    // requests: the 5 of the first case is still there for a missing, empty, nested or differently
    // spelled ID. The key has 16 bits, so -1 becomes 65535 and 70000 becomes 70000 - 65536 = 4464.
    // 99999999999 is limited before it is cut; plain wrapping would give 59391 instead of 65535.
    const struct
    {
        const char *request;
        const char *key;
    } cases[] = {
            {"<ProbeConfig><ID>5</ID></ProbeConfig>", "5"},
            {"<ProbeConfig/>", "5"},
            {"<ProbeConfig><ID></ID></ProbeConfig>", "5"},
            {"<ProbeConfig><ID><X>9</X></ID></ProbeConfig>", "5"},
            {"<ProbeConfig><id>8</id></ProbeConfig>", "5"},
            {"<ProbeConfig><ID>-1</ID></ProbeConfig>", "65535"},
            {"<ProbeConfig><ID>70000</ID></ProbeConfig>", "4464"},
            {"<ProbeConfig><ID>99999999999</ID></ProbeConfig>", "65535"},
            {"<ProbeConfig><ID>x</ID></ProbeConfig>", "0"},
    };
    for (const auto &c : cases) {
        trace.steps.clear();
        management().command(c.request);
        ASSERT_FALSE(trace.steps.empty()) << c.request;
        EXPECT_EQ(trace.steps.front(), std::string("setAdapter 0 key ") + c.key) << c.request;
    }
}

TEST_F(ManagementTest, ConditionAnswersWhatItWrites)
{
    const char *answer = "untouched";
    management().condition("<ProbeTarget><ID>4</ID></ProbeTarget>", &answer);
    EXPECT_STREQ(answer, "<ProbeTarget><Status>14</Status></ProbeTarget>");
    EXPECT_EQ(trace.steps,
              (std::vector<std::string>{"setAdapter 0 key 4", "parse ProbeTarget ID", "run",
                                        "writeAnswer []"}));

    // Without an ID the condition keeps the 4 of the request before, just as a command does.
    trace.steps.clear();
    management().condition("<ProbeTarget/>", &answer);
    EXPECT_EQ(trace.steps.front(), "setAdapter 0 key 4");

    // A command's name, another spelling, an empty text and plain text all match no condition, and
    // the caller's pointer is left as it was.
    for (const char *request : {"<ProbeCommand/>", "<probetarget/>", "", "junk"}) {
        const char *kept = "untouched";
        management().condition(request, &kept);
        EXPECT_STREQ(kept, "untouched") << request;
    }
    // Null arguments need only be survived; there is nothing to compare afterwards.
    management().condition(nullptr, &answer);
    management().condition("<ProbeTarget/>", nullptr);
}

TEST_F(ManagementTest, SingleInfoGetsTheSelectedAdapterAndAnEmptyResult)
{
    const char *answer = nullptr;
    // Fills the result text first. The "[]" expected below then proves that getSingle() cleared
    // it, which an unused text could not show.
    management().getArray("Probe", &answer);
    management().select("2");
    trace.steps.clear();

    EXPECT_TRUE(management().getSingle("Probe", "17", &answer));
    EXPECT_STREQ(answer, "<Probe><Key>17</Key></Probe>");
    EXPECT_EQ(trace.steps, (std::vector<std::string>{"single Probe 2 17 []"}));

    // The return value and the text are independent: callers get the text even when the info
    // reports failure.
    pdInfo->answer = false;
    answer = nullptr;
    EXPECT_FALSE(management().getSingle("Probe", "1", &answer));
    EXPECT_STREQ(answer, "<Probe><Key>1</Key></Probe>") << "the answer is handed out also on false";
}

TEST_F(ManagementTest, SingleInfoWithoutAnswer)
{
    // Each call lacks one thing: a known name, the right case, a name, a key or a place for the
    // answer. Any of them ends the call before the info is reached, as the empty trace shows.
    const char *answer = "untouched";
    EXPECT_FALSE(management().getSingle("Unknown", "0", &answer));
    EXPECT_FALSE(management().getSingle("probe", "0", &answer));
    EXPECT_FALSE(management().getSingle(nullptr, "0", &answer));
    EXPECT_FALSE(management().getSingle("Probe", nullptr, &answer));
    EXPECT_FALSE(management().getSingle("Probe", "0", nullptr));
    EXPECT_STREQ(answer, "untouched");
    EXPECT_TRUE(trace.steps.empty());
}

TEST_F(ManagementTest, ArrayInfo)
{
    management().select("1");
    const char *answer = "untouched";
    management().getArray("Unknown", &answer);
    EXPECT_STREQ(answer, "untouched");
    management().getArray(nullptr, &answer);
    management().getArray("Probe", nullptr);
    EXPECT_TRUE(trace.steps.empty());

    // Leaves a text behind, so that the "[]" in the array's trace shows it being emptied.
    management().getSingle("Probe", "1", &answer);
    trace.steps.clear();
    management().getArray("Probe", &answer);
    EXPECT_STREQ(answer, "<Probes />");
    EXPECT_EQ(trace.steps, (std::vector<std::string>{"array Probe 1 []"}));
}

TEST_F(ManagementTest, FlashGate)
{
    // Any percentage other than 0 closes the gate, and 100 counts as still writing.
    for (const uint16_t percentage : {1, 55, 100}) {
        FWOperation::instance()->setPercentage(percentage);
        trace.steps.clear();

        EXPECT_EQ(management().command("<ProbeCommand/>"), 181);
        // The refusal comes before the request is parsed, so even text that is no XML gets 181. A
        // null request is checked earlier still and answers 6.
        EXPECT_EQ(management().command("not even xml"), 181);
        EXPECT_EQ(management().command(nullptr), 6);

        const char *answer = "untouched";
        EXPECT_FALSE(management().getSingle("Probe", "1", &answer));
        management().getArray("Probe", &answer);
        management().getArray("UpdateProcess", &answer);
        management().condition("<ProbeTarget/>", &answer);
        management().getEvent(&answer);
        EXPECT_STREQ(answer, "untouched");
        EXPECT_TRUE(trace.steps.empty());

        // This info allows itself during a flash, so the gate for single records is decided per
        // object. An empty key is accepted, unlike a null one.
        EXPECT_TRUE(management().getSingle("FlashProbe", "", &answer));
        EXPECT_STREQ(answer, "<FlashProbe><Key></Key></FlashProbe>");

        // Selecting an adapter and looking up a range stay open during a flash.
        management().select("1");
        EXPECT_EQ(management().selectedAdapter(), 1);
        // Set to null so that the check below proves getRange() wrote an answer.
        answer = nullptr;
        management().getRange("RAID", &answer);
        ASSERT_NE(answer, nullptr);
    }
    FWOperation::instance()->setPercentage(0);
    EXPECT_EQ(management().command("<ProbeCommand/>"), 7);
}

// An adapter is selected by its number as the library writes it (decimal digits without sign,
// blank or leading zero) where the controller lists an adapter there (three by default); any
// other text selects nothing, and what follows it that addresses the selected adapter is refused
// with nothing sent: a command answers 13, a record and a condition have no answer, a list is
// empty. A null text changes nothing.
TEST_F(ManagementTest, OnlyAListedNumberAsTheLibraryWritesItSelectsAnAdapter)
{
    SimController &sim = SimController::instance();
    // The texts probe the edges. 258 would become 2 if cut to 8 bits, 3 is the first number not
    // listed, and 255 fits in 8 bits but is not listed. "02", "+1", " 2" and "2x" would all pass a
    // lenient number parser.
    const struct
    {
        const char *text;
        int id; // -1: nothing selected
    } cases[] = {
            {"2", 2},    {"0", 0},    {"abc", -1}, {"0x2", -1},         {"258", -1}, {" 2", -1},
            {"+1", -1},  {"2 ", -1},  {"02", -1},  {"-1", -1},          {"", -1},    {"3", -1},
            {"255", -1}, {"1\n", -1}, {"2x", -1},  {"99999999999", -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // A valid selection comes first, so a refused text must drop it and not merely leave it
        // standing.
        management().select("1");
        management().select(c.text);
        // Cleared after the selection, so that only the requests below are recorded.
        trace.steps.clear();
        sim.clearCallLog();
        const uint8_t status = management().command("<ProbeCommand/>");
        const char *answer = "untouched";
        // On refusal the two record-like queries differ: getSingle() hands out an empty text,
        // while condition() leaves the pointer alone.
        const bool answered = management().getSingle("Probe", "7", &answer);
        const std::string record = answer;
        answer = "untouched";
        management().getArray("Probe", &answer);
        const std::string list = answer;
        answer = "untouched";
        management().condition("<ProbeTarget/>", &answer);
        const std::string condition = answer;
        if (c.id < 0) {
            EXPECT_EQ(status, 13);
            EXPECT_FALSE(answered);
            EXPECT_EQ(record, "");
            // Written without a blank, unlike the "<Probes />" of TestInfo, so this text comes
            // from the dispatcher and not from the registered object.
            EXPECT_EQ(list, "<Probes/>");
            EXPECT_EQ(condition, "untouched");
            EXPECT_EQ(trace.steps, std::vector<std::string>{}) << "nothing reaches a command";
            EXPECT_EQ(sim.callLog().size(), 0u) << "nothing is sent";
            continue;
        }
        EXPECT_EQ(management().selectedAdapter(), c.id);
        EXPECT_EQ(status, 7);
        const std::string id = std::to_string(c.id);
        // No request here carries an ID, so the keys stay at 0. Both queries receive an empty
        // result, although the command and the earlier answers came before them.
        EXPECT_EQ(trace.steps, (std::vector<std::string>{
                                       "setAdapter " + id + " key 0", "parse ProbeCommand", "run",
                                       "single Probe " + id + " 7 []", "array Probe " + id + " []",
                                       "setAdapter " + id + " key 0", "parse ProbeTarget", "run",
                                       "writeAnswer []"}));
    }
    management().select("2");
    management().select(nullptr);
    EXPECT_EQ(management().selectedAdapter(), 2) << "a null text changes nothing";
    trace.steps.clear();
    EXPECT_EQ(management().command("<ProbeCommand/>"), 7);
}

TEST_F(ManagementTest, RangeLookupIsStaticAndLeavesTheResultText)
{
    const char *result = nullptr;
    management().getSingle("Probe", "3", &result);
    // A copy of the text, to compare later with what the pointer still shows.
    const std::string before = result;

    const char *first = nullptr;
    const char *second = nullptr;
    management().getRange("RAID", &first);
    management().getRange("RAID", &second);
    // Compares the two addresses, not the texts: repeated lookups hand out the same stored string.
    EXPECT_EQ(first, second);
    EXPECT_EQ(std::string(first).rfind("<RAID>", 0), 0u);
    // Reads through the old pointer again. Had getRange() used the shared result text, the earlier
    // answer would have changed under its holder.
    EXPECT_EQ(result, before);

    // An unknown name is answered with a text here, whereas getSingle() and getArray() leave the
    // pointer untouched. Only a null name does that in this lookup.
    for (const char *name : {"raid", "Raid", "", "Unknown"}) {
        const char *answer = nullptr;
        management().getRange(name, &answer);
        EXPECT_STREQ(answer, "<NotFound/>") << name;
    }
    management().getRange("RAID", nullptr);
    const char *kept = "untouched";
    management().getRange(nullptr, &kept);
    EXPECT_STREQ(kept, "untouched");
}

TEST_F(ManagementTest, RegistryKeepsTheFirstObjectOfAName)
{
    // The second object would answer 99, so the 7 below shows that the first one stayed. The null
    // info must simply be ignored.
    management().registerCommand(std::make_unique<TestCommand>("ProbeCommand", "", trace, 99), CommandKinds::Acts);
    management().registerInfo(nullptr);
    EXPECT_EQ(management().command("<ProbeCommand/>"), 7);
}

// With "interface_log" and "api_data" on, the dispatcher logs each call as an entry line and
// closes every line it opens, also on early returns.
TEST(ManagementLogTest, DispatcherLinesAndFlashRefusals)
{
    const std::string folder = Nolva::Platform::privateFolder();
    ASSERT_FALSE(folder.empty());
    const std::string ini = folder + "bridge.ini";
    const std::string logFile = folder + "bridge.log";
    std::remove(logFile.c_str());
    // The temporary stream closes at the end of the statement, so both settings are on disk before
    // Management is made. The log was removed first, because the whole list of entries is compared
    // below.
    std::ofstream(ini) << "interface_log=1\napi_data=1\n";

    SimController::instance().reset();
    // Declared outside the scope so that it outlives the commands that refer to it.
    Trace trace;
    {
        Management management;
        management.registerCommand(std::make_unique<TestCommand>("ProbeCommand", "", trace, 7), CommandKinds::Acts);
        management.registerCommand(std::make_unique<TestCommand>("ProbeConfig", "ID", trace, 0), CommandKinds::Acts);
        management.registerCondition(
                std::make_unique<TestCondition>("ProbeTarget", "ID", trace, 14));
        const char *answer = nullptr;
        management.select("2");
        management.command("<ProbeConfig><ID>12</ID></ProbeConfig>");
        management.command("<ProbeConfig/>");
        management.command("<ProbeCommand/>");
        management.command("<Unknown/>");
        management.condition("<ProbeTarget><ID>3</ID></ProbeTarget>", &answer);
        // No info named "Probe" is registered here, yet the call is still logged.
        management.getArray("Probe", &answer);
        // From here on the same three kinds of call are refused, and each should log only the
        // percentage in place of its request.
        FWOperation::instance()->setPercentage(40);
        management.command("<ProbeCommand/>");
        management.condition("<ProbeTarget/>", &answer);
        management.getArray("Probe", &answer);
        FWOperation::instance()->setPercentage(0);
    }
    std::remove(ini.c_str());

    std::ifstream in(logFile);
    std::vector<std::string> entries;
    for (std::string line; std::getline(in, line);) {
        // Keeps the lines that start with two blanks, without the blanks.
        if (line.rfind("  ", 0) == 0)
            entries.push_back(line.substr(2));
    }
    std::remove(logFile.c_str());
    // The list must match in full, so an extra or missing line fails the test. "( is 12)" follows
    // the key's name only when the request carries a value, as the second ProbeConfig line shows.
    // The unknown command has an entry line but no return line.
    EXPECT_EQ(entries, (std::vector<std::string>{
                               "Management::select:(adapter id 2)",
                               "Management::command:(in <ProbeConfig><ID>12</ID></ProbeConfig>)( key "
                               "ID)( is 12)",
                               "Management::command:( ret 0)",
                               "Management::command:(in <ProbeConfig/>)( key ID)",
                               "Management::command:( ret 0)",
                               "Management::command:(in <ProbeCommand/>)",
                               "Management::command:( ret 7)",
                               "Management::command:(in <Unknown/>)",
                               "Management::condition:(in <ProbeTarget><ID>3</ID>"
                               "</ProbeTarget>)( key ID)( is 3)",
                               "Management::condition:( ret <ProbeTarget><Status>14</Status>"
                               "</ProbeTarget>)",
                               "Management::getArray:(class_name Probe)",
                               "Management::command:(adapter flash 40%)",
                               "Management::condition:(adapter flash 40%)",
                               "Management::getArray:(adapter flash 40%)",
                       }));
}

TEST(ManagementVersionTest, FourDottedNumbers)
{
    const std::string version = Management::bridgeVersion();
    int dots = 0;
    // Every character must be a dot or a digit, and there must be three dots: "1.2.3" fails on the
    // count, and a letter anywhere fails on the spot.
    for (char c : version) {
        if (c == '.')
            ++dots;
        else
            EXPECT_TRUE(c >= '0' && c <= '9') << version;
    }
    EXPECT_EQ(dots, 3) << version;
}

} // namespace
