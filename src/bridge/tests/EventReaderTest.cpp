/*
 * Checks how the bridge turns a controller's event log into the Events document that getEvent()
 * answers. A test builds a simulated controller from a JSON scenario or a fixture, pushes events
 * or arranges faults, then calls events() and compares either the whole text or just the Index
 * numbers. The reader under test remembers how far it has read each log, so successive events()
 * calls within one test depend on each other and their order matters. The simulator and the
 * firmware percentage are process-wide objects, so tests put them back to a neutral state. The
 * last test reads the log file that the reader writes rather than its answers.
 */
#include "AnswerTestSupport.h"
#include "FWOperation.h"

#include <PrivateFolder.h>
#include <zr_api.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Event = Nolva::Sim::SimController::Event;

class EventReaderTest : public AnswerTest
{
protected:
    void TearDown() override
    {
        // The percentage sits in a singleton and outlives the test. Were a test to stop while it
        // is above 0, event reads in the tests after it would be refused.
        FWOperation::instance()->setPercentage(0);
        AnswerTest::TearDown();
    }

    // One adapter with the serial "EV1", array 0 "Media" (RAID 1 migrating to RAID 5) and
    // array 1 "Plain", and an empty event log.
    void loadOneAdapter()
    {
        loadScenario(R"({"controller": {"adapters": [{"serial": "EV1",
            "disks": [{"id": 1, "sizeKiB": 1000}, {"id": 2, "sizeKiB": 1000},
                      {"id": 3, "sizeKiB": 1000}, {"id": 4, "sizeKiB": 1000}],
            "arrays": [{"dgId": 0, "name": "Media", "raid": 1, "members": [1, 2],
                        "task": {"kind": 32, "progress": 50, "state": 1},
                        "target": {"raid": 5, "members": [1, 2, 3]}},
                       {"dgId": 1, "name": "Plain", "raid": 0, "members": [4]}]}]}})");
    }

    // Raises one event on adapter 0 and returns the sequence number the log gave it, which is the
    // number the Index field later shows. Numbers continue from the last restartEventLog(), so
    // after a restart at 5 three pushes get 5, 6 and 7.
    uint32_t push(uint16_t eventClass, uint16_t code, uint16_t device = 0,
                  std::array<uint32_t, 4> params = {})
    {
        Event event;
        event.eventClass = eventClass;
        event.code = code;
        event.deviceId = device;
        event.params = params;
        return sim.pushEvent(0, event);
    }

    // The Index values of an Events document, in order.
    static std::vector<uint32_t> indices(const std::string &events)
    {
        // "<Index>" is 7 characters long, so at + 7 is the first digit, and stoul stops at the "<"
        // of the closing tag: "<Index>12</Index>" gives 12. The closing tag itself has a slash and
        // is not found by the search.
        std::vector<uint32_t> found;
        for (std::size_t at = events.find("<Index>"); at != std::string::npos;
             at = events.find("<Index>", at + 1))
            found.push_back(static_cast<uint32_t>(std::stoul(events.substr(at + 7))));
        return found;
    }
};

// Builds one expected Event element. The fields come in name order, so Serial falls in the middle:
// names up to SenseDatas belong in head, Severity and TimeStamp in tail.
std::string event(const std::string &head, const std::string &tail)
{
    return "<Event><AdapterID>0</AdapterID>" + head + "<Serial>FIXEVENTS01</Serial>" + tail +
           "</Event>";
}

// The class 1 and class 12 events expected below carry all four parameters even when each is 0.
const std::string zeroParams =
        "<Params><Param>0</Param><Param>0</Param><Param>0</Param><Param>0</Param></Params>";
const std::string severity2 = "<Severity>2</Severity><TimeStamp>0</TimeStamp>";

TEST_F(EventReaderTest, GoldenEventsOfTheEventFixture)
{
    loadFixture("events");
    // The event with a stated sense length of 40 holds the bytes 1, 2, 3 and so on, and 30 of them
    // are expected in the answer.
    std::string senseItems;
    for (int i = 1; i <= 30; ++i)
        senseItems += "<SenseData>" + std::to_string(i) + "</SenseData>";
    // Names travel in the parameters, lowest byte first. 6581327 is 0x646C4F, the bytes 'O', 'l',
    // 'd', 0, so the name is "Old", and the 'X' in 22528 (0x5800) comes after the zero and is not
    // read. 4342016 is 0x424100 and starts with 0, so there is no Name at all. 121817153 is
    // 0x0742C841: 'A', then 200, which is outside 32..126 and ends the name at "A".
    const std::string expected =
            "<Events>" +
            // VD_DELETE: the name up to the first zero byte; none when it starts with 0; bytes
            // outside 32..126 end it.
            event("<Class>1</Class><Code>3</Code><DeviceID>7</DeviceID><Index>1</Index>"
                  "<Name>Old</Name><Params><Param>6581327</Param><Param>22528</Param>"
                  "<Param>0</Param><Param>0</Param></Params>",
                  severity2) +
            event("<Class>1</Class><Code>3</Code><DeviceID>8</DeviceID><Index>2</Index>"
                  "<Params><Param>4342016</Param><Param>0</Param><Param>0</Param><Param>0</Param>"
                  "</Params>",
                  severity2) +
            event("<Class>1</Class><Code>3</Code><DeviceID>9</DeviceID><Index>3</Index>"
                  "<Name>A</Name><Params><Param>121817153</Param><Param>67</Param>"
                  "<Param>0</Param><Param>0</Param></Params>",
                  severity2) +
            // Migration start with its target; abort of an array that is not listed; error.
            event("<After>5</After><Before>1</Before><Class>1</Class><Code>80</Code>"
                  "<DeviceID>0</DeviceID><Index>4</Index><Name>Media</Name>" +
                          zeroParams,
                  severity2) +
            event("<Class>1</Class><Code>84</Code><DeviceID>5</DeviceID><Index>5</Index>" +
                          zeroParams,
                  severity2) +
            event("<Before>5</Before><Class>1</Class><Code>87</Code><DeviceID>0</DeviceID>"
                  "<Index>6</Index><Name>Media</Name><Params><Param>5</Param><Param>0</Param>"
                  "<Param>0</Param><Param>0</Param></Params>",
                  severity2) +
            // A listed name that cleans to nothing is still given; an unlisted array has none.
            event("<Class>1</Class><Code>2</Code><DeviceID>1</DeviceID><Index>7</Index>"
                  "<Name></Name>" +
                          zeroParams,
                  severity2) +
            event("<Class>1</Class><Code>2</Code><DeviceID>2</DeviceID><Index>8</Index>" +
                          zeroParams,
                  severity2) +
            // A rebuild-rate change with parameter 0 reports 1.
            event("<Class>12</Class><Code>24</Code><DeviceID>0</DeviceID><Index>9</Index>"
                  "<Params><Param>1</Param><Param>5</Param><Param>0</Param><Param>0</Param>"
                  "</Params>",
                  severity2) +
            event("<Class>12</Class><Code>17</Code><DeviceID>0</DeviceID><Index>10</Index>"
                  "<Name>Media</Name>" +
                          zeroParams,
                  severity2) +
            // Sense lengths 3 and 40 (read as 30).
            event("<Class>2</Class><Code>4</Code><DeviceID>3</DeviceID><Index>11</Index>"
                  "<SenseDataLength>3</SenseDataLength><SenseDatas><SenseData>112</SenseData>"
                  "<SenseData>0</SenseData><SenseData>3</SenseData></SenseDatas>",
                  "<Severity>3</Severity><TimeStamp>0</TimeStamp>") +
            event("<Class>2</Class><Code>4</Code><DeviceID>4</DeviceID><Index>12</Index>"
                  "<SenseDataLength>30</SenseDataLength><SenseDatas>" +
                          senseItems + "</SenseDatas>",
                  "<Severity>3</Severity><TimeStamp>0</TimeStamp>") +
            // Index 13 is of class 13: never reported. Class 0 with parameter 0: no Params.
            event("<Class>0</Class><Code>1</Code><DeviceID>0</DeviceID><Index>14</Index>",
                  "<Severity>2</Severity><TimeStamp>1765800000</TimeStamp>") +
            "</Events>";
    // The first call reports the log and moves the memory past it. The same call again must then
    // find nothing, which is why the two lines cannot change places.
    EXPECT_EQ(events(), expected);
    EXPECT_EQ(events(), "<Events />") << "nothing new on unchanged state";
}

TEST_F(EventReaderTest, SequenceMemory)
{
    loadOneAdapter();
    // The next event gets the number 5, so the three pushes below leave the memory at 7.
    ASSERT_TRUE(sim.restartEventLog(0, 5));
    for (int i = 0; i < 3; ++i)
        push(2, 9);
    EXPECT_EQ(indices(events()), (std::vector<uint32_t>{5, 6, 7}));

    // The log hands out 6 and 7 a second time, followed by the new 8. Only numbers above the
    // stored 7 are reported, so just 8 appears and becomes the new memory.
    ASSERT_TRUE(sim.redeliverEventsFrom(0, 6));
    EXPECT_EQ(push(2, 9), 8u);
    EXPECT_EQ(indices(events()), (std::vector<uint32_t>{8}));
    EXPECT_EQ(events(), "<Events />");

    // A class-13 event neither reports nor touches the memory, even with number 1.
    ASSERT_TRUE(sim.restartEventLog(0, 1));
    // This event takes number 1 and the next one number 2. If the class 13 event were allowed to
    // reset the memory as other events numbered 1 do, the 2 would be reported.
    push(13, 1);
    push(2, 9);
    EXPECT_EQ(indices(events()), (std::vector<uint32_t>{})) << "2 is not above the stored 8";

    // A restart at a number above the memory needs no reset: 40 is above 8 and is simply taken,
    // raising the memory to 40.
    ASSERT_TRUE(sim.restartEventLog(0, 40));
    push(2, 9);
    EXPECT_EQ(indices(events()), (std::vector<uint32_t>{40}));
    // Both 1 and 2 are below the stored 40. The 1 is reported because that number marks a fresh
    // log, and it lowers the memory to 1, which lets the 2 through.
    ASSERT_TRUE(sim.restartEventLog(0, 1));
    push(2, 9);
    push(2, 9);
    EXPECT_EQ(indices(events()), (std::vector<uint32_t>{1, 2})) << "1 resets the memory";

    // The memory now holds 2 and the new event has number 1. It is still reported, so a log that
    // restarts after only a few events loses nothing.
    ASSERT_TRUE(sim.restartEventLog(0, 1));
    push(2, 9);
    EXPECT_EQ(indices(events()), (std::vector<uint32_t>{1})) << "event 1 after a log restart";
}

TEST_F(EventReaderTest, UnsignedSequenceNumbers)
{
    loadOneAdapter();
    // The second number crosses into the top bit. Compared as signed values, 0x80000000 would be
    // negative, count as lower than 0x7FFFFFFF and be dropped.
    ASSERT_TRUE(sim.restartEventLog(0, 0x7FFFFFFF));
    push(2, 9);
    push(2, 9);
    EXPECT_EQ(indices(events()), (std::vector<uint32_t>{0x7FFFFFFFu, 0x80000000u}));
}

TEST_F(EventReaderTest, SevenAdaptersAllReport)
{
    // Builds eight adapters: numbers 0 to 6 with the serials SER0 to SER6, and number 7 without a
    // serial. Each holds a single event, which its own log numbers 1, so the same Index is
    // expected from each adapter.
    std::string adapters;
    for (int i = 0; i < 7; ++i) {
        adapters += std::string(i ? ", " : "") + "{\"serial\": \"SER" + std::to_string(i) +
                    "\", \"events\": [{\"class\": 2, \"code\": 9}]}";
    }
    adapters += ", {\"events\": [{\"class\": 2, \"code\": 9}]}"; // no serial
    loadScenario(R"({"controller": {"adapters": [)" + adapters + "]}}");
    for (uint8_t id = 0; id < 8; ++id) {
        // The answer covers the selected adapter, so each one must be selected before its events
        // are read.
        select(id);
        const std::string answer = events();
        // The cast to int makes the message show a number, since a uint8_t is streamed as a
        // character.
        EXPECT_EQ(indices(answer), (std::vector<uint32_t>{1})) << int(id) << ": " << answer;
        EXPECT_NE(answer.find("<AdapterID>" + std::to_string(id) + "</AdapterID>"),
                  std::string::npos);
    }
}

TEST_F(EventReaderTest, FailingReadsLoseNoEvents)
{
    loadOneAdapter();
    push(2, 9);
    push(2, 9);

    // The fault hits one call and is then used up. With the adapter's information unread, the poll
    // reports nothing and must leave both events for later.
    sim.failNext("ZR_Adapter_GetInfo", ZrApi::Status::Failed);
    EXPECT_EQ(events(), "<Events />");
    // A failing event read that writes no count ends the reading.
    sim.failNext("ZR_EVT_GetEvent", ZrApi::Status::Failed);
    EXPECT_EQ(events(), "<Events />");
    // Neither failed poll may have moved the memory, so both events arrive together once the reads
    // work.
    EXPECT_EQ(indices(events()), (std::vector<uint32_t>{1, 2}));
}

TEST_F(EventReaderTest, BatchesAndCounts)
{
    loadOneAdapter();
    // 65 is two full batches of 30 and a rest of 5. The short batch does not end the reading; a
    // count of 0 does, hence the fourth call.
    for (int i = 0; i < 65; ++i)
        push(2, 9);
    // Leaves only the calls of the poll below to be counted.
    sim.clearCallLog();
    std::vector<uint32_t> expected;
    for (uint32_t i = 1; i <= 65; ++i)
        expected.push_back(i);
    EXPECT_EQ(indices(events()), expected);
    EXPECT_EQ(sim.callCount("ZR_EVT_GetEvent"), 4u) << "30, 30, 5, then 0";

    // A count above 30 is read as 30.
    for (int i = 0; i < 40; ++i)
        push(2, 9);
    // The first read claims 200 records although a batch holds 30. Cut to 30, it leaves 10 for the
    // next read, and all 40 events are reported once.
    sim.misreportNextEventCount(200);
    EXPECT_EQ(indices(events()).size(), 40u);
}

TEST_F(EventReaderTest, BeforeAndAfter)
{
    loadOneAdapter();
    // Array 0 migrates: its target reads; array 1 does not.
    push(1, 82, 0);
    // Array 1 is RAID 0 with no target, so the three codes show where Before comes from: 82 gives
    // none, 84 takes the array's own level and 87 takes the first parameter.
    push(1, 82, 1);
    push(1, 84, 1);
    push(1, 87, 1, {17, 0, 0, 0});
    std::string answer = events();
    EXPECT_NE(answer.find("<After>5</After><Before>1</Before><Class>1</Class><Code>82</Code>"
                          "<DeviceID>0</DeviceID>"),
              std::string::npos)
            << answer;
    // AdapterID is followed directly by Class, which proves that After and Before are both left
    // out, since they would stand between the two.
    EXPECT_NE(answer.find("<Event><AdapterID>0</AdapterID><Class>1</Class><Code>82</Code>"
                          "<DeviceID>1</DeviceID><Index>2</Index><Name>Plain</Name>"),
              std::string::npos)
            << answer;
    // Here 0 is a real value, the level of the listed RAID 0 array. An unlisted array gets no
    // Before for the same code, as the fixture's device 5 shows.
    EXPECT_NE(answer.find("<Before>0</Before><Class>1</Class><Code>84</Code>"), std::string::npos)
            << "abort: the listed array's level";
    // 17 can only come from the event's parameter, as the array itself has level 0.
    EXPECT_NE(answer.find("<Before>17</Before><Class>1</Class><Code>87</Code>"), std::string::npos);

    // The array list misses while the target reads: Before is 0, from a zeroed record.
    push(1, 80, 0);
    // With the array list unread there is no name either, so Index is followed directly by Params.
    // The same code with a working list gives Before 1 and Name "Media".
    sim.failNext("ZR_LD_GetInfo", ZrApi::Status::Failed);
    answer = events();
    EXPECT_NE(answer.find("<After>5</After><Before>0</Before><Class>1</Class><Code>80</Code>"
                          "<DeviceID>0</DeviceID><Index>5</Index><Params>"),
              std::string::npos)
            << answer;
}

// The events of the adapters numbered up to 8 are read; those of one numbered above, or of any
// while firmware is being written, never: the answer is left as it was. A number listed by no
// adapter selects none.
TEST_F(EventReaderTest, Refusals)
{
    // Ten adapters, "EV0" to "EV9" in their numbers' order, so that 8 and 9 are listed; each
    // holds one event.
    std::string adapters;
    for (int id = 0; id < 10; ++id)
        adapters += std::string(id ? "," : "") + R"({"serial": "EV)" + std::to_string(id) + R"("})";
    loadScenario(R"({"controller": {"adapters": [)" + adapters + "]}}");
    list("Adapter");
    Event pushed;
    pushed.eventClass = 2;
    pushed.code = 9;
    for (uint8_t id = 0; id < 10; ++id)
        ASSERT_NE(sim.pushEvent(id, pushed), 0u) << int(id);

    // 8 is the highest number whose events are read, so this is the edge case that must still
    // work.
    select(8);
    const std::string edge = events();
    EXPECT_EQ(indices(edge), (std::vector<uint32_t>{1})) << edge;
    EXPECT_NE(edge.find("<AdapterID>8</AdapterID>"), std::string::npos) << edge;
    EXPECT_NE(edge.find("<Serial>EV8</Serial>"), std::string::npos) << edge;

    const char *answer = "untouched";
    select(9);
    management->getEvent(&answer);
    EXPECT_STREQ(answer, "untouched") << "9 is listed, above the numbers whose events are read";

    select(10);
    EXPECT_EQ(events(), "(no answer)") << "no adapter is listed as 10: none selected";

    select(0);
    FWOperation::instance()->setPercentage(30);
    answer = "untouched";
    management->getEvent(&answer);
    EXPECT_STREQ(answer, "untouched");
    // A null place for the answer is accepted here too.
    management->getEvent(nullptr);
    FWOperation::instance()->setPercentage(0);
    // The refused calls consumed nothing: adapter 0's event is still waiting once the percentage
    // is back at 0.
    EXPECT_EQ(indices(events()), (std::vector<uint32_t>{1}));
}

TEST_F(EventReaderTest, NoAdapterEvenAfterARescan)
{
    loadScenario(R"({"controller": {"adapters": []}})");
    // With no adapter known, a poll rescans once and, finding none, makes no event read.
    sim.clearCallLog();
    EXPECT_EQ(events(), "<Events />");
    EXPECT_EQ(sim.callCount("ZR_API_RescanAdapter"), 1u);
    EXPECT_EQ(sim.callCount("ZR_EVT_GetEvent"), 0u);

    // The adapter appears only when a rescan happens. No select() or listing follows, so its event
    // can be reported only if the poll itself rescans and then reads what it found.
    ASSERT_TRUE(sim.plugAtRescan(R"({"serial": "LATE", "events": [{"class": 2, "code": 9}]})"));
    const std::string answer = events();
    EXPECT_EQ(indices(answer), (std::vector<uint32_t>{1})) << answer;
    EXPECT_NE(answer.find("<Serial>LATE</Serial>"), std::string::npos);
}

// With "api_data" on, the reader logs each batch, each memory decision and each name byte it
// drops, the byte as a signed 8-bit value.
TEST(EventReaderLogTest, ApiDataLines)
{
    const std::string folder = Nolva::Platform::privateFolder();
    ASSERT_FALSE(folder.empty());
    const std::string ini = folder + "bridge.ini";
    const std::string logFile = folder + "bridge.log";
    std::remove(logFile.c_str());
    // The temporary stream is closed at the end of this statement, so the setting is on disk
    // before the Management object is made.
    std::ofstream(ini) << "api_data=1\n";

    Nolva::Sim::SimController &sim = Nolva::Sim::SimController::instance();
    sim.reset();
    {
        // The inner scope destroys the object before the log file is read back and deleted.
        Management management;
        std::string error;
        ASSERT_TRUE(sim.loadScenarioFile(std::string(NOLVA_FIXTURE_DIR) + "/events.json", &error))
                << error;
        const char *answer = nullptr;
        management.getEvent(&answer);
    }
    std::remove(ini.c_str());
    std::ifstream in(logFile);
    std::vector<std::string> entries;
    for (std::string line; std::getline(in, line);) {
        // rfind with position 0 is a "starts with" test. Entries are the lines indented by two
        // blanks; other lines of the log are skipped.
        if (line.rfind("  ", 0) == 0)
            entries.push_back(line.substr(2));
    }
    std::remove(logFile.c_str());
    sim.reset();

    const auto has = [&entries](const std::string &entry) {
        for (const std::string &line : entries) {
            if (line == entry)
                return true;
        }
        return false;
    };
    // The fixture's names explain the values. "Old" is ended by the zero at name[3], and the byte
    // 200 at name[1] is -56 as a signed 8-bit value, printed as 0xffffffc8 once widened to 32
    // bits. The count of 14 includes the class 13 event, and the read that returns 0 ends the
    // poll.
    for (const char *entry : {
                 "ZR_EVT_GetEvent:(count returned 14)",
                 "ZR_EVT_GetEvent:(count returned 0)",
                 "new seq:(adapter_count 0)",
                 "memcmp seq:(evt seq 2, mem seq 1)",
                 "EVT_CODE_LD_DELETE:(name error name[3] 0x0)",
                 "EVT_CODE_LD_DELETE:(name error name[1] 0xffffffc8)",
                 "EVT CODE LD else:(code 2 name error name[0] 0x1)",
         })
        EXPECT_TRUE(has(entry)) << entry;
}

} // namespace
