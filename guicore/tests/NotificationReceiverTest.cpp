/*
 * Exercises the event poller against a fake backend, and apart from it the reader of an event's
 * class and the QML singleton pattern. PollerFixture puts one fake adapter behind Bridge, selects
 * it and connects a Recorder to the receiver's signals. Each poller test sets the fake's event
 * text, has it read by a direct call, a signal or the timer, and compares the recorded strings.
 * Reads asked for by signal or timer arrive only while the event loop runs, which processUntil
 * does.
 */
#include "NotificationReceiver.h"
#include "Bridge.h"
#include "EventClassReader.h"
#include "FakeBridgeWrapperPrivate.h"

#include "QtPrinters.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Throws from its constructor while failures are asked for.
class FlakySingleton
    : public QObject
    , public QMLSingletonPattern<FlakySingleton>
{
public:
    // Number of constructions still to fail; each throw uses one up, so 1 fails the first try and
    // lets the second through.
    static inline int failures = 0;
    static inline int constructed = 0;

    FlakySingleton(QQmlEngine *, QJSEngine *)
    {
        if (failures > 0) {
            --failures;
            throw std::runtime_error("not yet");
        }
        // Not reached by a throwing construction, so failed tries are not counted.
        ++constructed;
    }
};

TEST(QMLSingletonPattern, CreatesOnceOwnedByTheProgramAndRetriesAfterAThrow)
{
    FlakySingleton::failures = 1;
    EXPECT_THROW(FlakySingleton::instance(nullptr, nullptr), std::runtime_error);
    // The failed call must leave nothing behind: this one creates the object, and the next returns
    // the same pointer.
    FlakySingleton *first = FlakySingleton::instance(nullptr, nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(FlakySingleton::instance(nullptr, nullptr), first);
    EXPECT_EQ(FlakySingleton::constructed, 1);
    // CppOwnership keeps the QML engine from deleting an object that the program goes on using.
    EXPECT_EQ(QQmlEngine::objectOwnership(first), QQmlEngine::CppOwnership);
}

TEST(EventClassReader, FollowsTheEventRecordRules)
{
    struct Case
    {
        const char *xml;
        std::optional<int> expected;
    };
    // The class is taken from a direct child of a root named Event, with case respected. A missing
    // Class gives -1, one that is no 32-bit integer gives 0, and a wrong root or broken document
    // gives no value. 4294967298 is 2^32 + 2, which a plain cut to 32 bits would turn into 2;
    // 2147483648 and -2147483649 lie one past either end of the range.
    const std::vector<Case> cases = {
            {"<Event><Class>1</Class><Code>2</Code></Event>", 1},
            {"<Event><Code>2</Code></Event>", -1},
            {"<Event/>", -1},
            {"<Event><Class>abc</Class></Event>", 0},
            {"<Event><Class/></Event>", 0},
            {"<Event><Class>4294967298</Class></Event>", 0},
            {"<Event><Class>2147483648</Class></Event>", 0},
            {"<Event><Class>-2147483649</Class></Event>", 0},
            {"<Event><Class> 2 </Class></Event>", 2},
            {"<Event><Params><Class>1</Class></Params></Event>", -1},
            {"<Event><class>1</class></Event>", -1},
            {"<event><Class>1</Class></event>", std::nullopt},
            {"<Events><Event><Class>1</Class></Event></Events>", std::nullopt},
            {"<Event><Class>1</Class>", std::nullopt},
            {"", std::nullopt},
    };
    for (const Case &test : cases)
        EXPECT_EQ(readEventClass(QString::fromUtf8(test.xml)), test.expected) << test.xml;

    // Well-formed, so it is the depth alone that makes the reader give no value; unbounded
    // recursion over such a text could exhaust the stack.
    const QString deep = QStringLiteral("<Event>") + QStringLiteral("<a>").repeated(100000) +
                         QStringLiteral("</a>").repeated(100000) + QStringLiteral("</Event>");
    EXPECT_EQ(readEventClass(deep), std::nullopt);
}

// Reserves the whole length at once; times must not be negative, since it is cast to size_t.
std::string repeated(const std::string &text, int times)
{
    std::string result;
    result.reserve(text.size() * size_t(times));
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

// The code serves as a tag by which the Recorder's strings tell events apart.
std::string event(int evtClass, int code)
{
    return "<Event><Class>" + std::to_string(evtClass) + "</Class><Code>" + std::to_string(code) +
           "</Code></Event>";
}

// Every signal of the poller as "<signal>:<codes of its events>:<first fetch>".
struct Recorder
{
    explicit Recorder(NotificationReceiver &receiver)
    {
        // The signals share one signature, so one lambda serves them all. It keeps this and is
        // connected without a context object, so the recorder must stay in place while the
        // receiver can still emit.
        const auto watch = [this, &receiver](auto signal, const char *name) {
            QObject::connect(
                    &receiver, signal, [this, name](const QStringList &events, bool first) {
                        std::string codes;
                        for (const QString &text : events) {
                            // "<Code>" is six characters long, so the code runs from at + 6 to the
                            // next "<": "<Code>11</Code>" gives 11. Only the first code in an
                            // event's text is taken.
                            const auto at = text.indexOf(QStringLiteral("<Code>"));
                            codes += (codes.empty() ? "" : ",") +
                                     text.mid(at + 6, text.indexOf('<', at + 6) - at - 6)
                                             .toStdString();
                        }
                        seen.push_back(std::string(name) + ":" + codes + ":" + (first ? "1" : "0"));
                        // A read sends "raw" once and last, so this keeps one time per read.
                        if (std::string(name) == "raw")
                            rawAt.push_back(since.elapsed());
                    });
        };
        watch(&NotificationReceiver::rawAdapterEventsReceived, "adapter");
        watch(&NotificationReceiver::rawVDEventsReceived, "vd");
        watch(&NotificationReceiver::rawHDEventsReceived, "hd");
        watch(&NotificationReceiver::rawFlashEventsReceived, "flash");
        watch(&NotificationReceiver::rawMiscEventsReceived, "misc");
        watch(&NotificationReceiver::rawOEMEventsReceived, "oem");
        watch(&NotificationReceiver::rawInternalBridgeEventsReceived, "bridge");
        watch(&NotificationReceiver::rawInternalForceUpdateEventsReceived, "force");
        watch(&NotificationReceiver::rawEventsReceived, "raw");
        since.start();
    }
    std::vector<std::string> seen;
    // When each read's "raw" signal came, in ms since construction: gaps between reads do not
    // depend on how soon a waiting loop notices them.
    std::vector<qint64> rawAt;
    QElapsedTimer since;
};

struct PollerFixture : ::testing::Test
{
    PollerFixture()
    {
        // The factories must be set before the wrapper is first asked for, and the adapter list
        // must name S1 before it is selected.
        Bridge::setBackendFactories(fakes.factories());
        Bridge::adapterWrapper();
        fakes[0]->adapters = adaptersXml({{"S1", 0, 1}});
        EXPECT_TRUE(Bridge::selectAdapter(QStringLiteral("S1")));
    }
    // The body runs before the members are destroyed, so the wrapper is released while the fakes
    // and the application still exist.
    ~PollerFixture() override { Bridge::releaseAdapterWrapper(); }

    void answer(const std::string &events) { fakes[0]->events = events; }
    // Runs the event loop until the condition holds or the bound passes.
    template <typename Condition>
    bool processUntil(Condition condition, int boundMs = 5000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!condition() && clock.elapsed() < boundMs)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        // Evaluated once more, so a condition met by the last turn counts even if the bound has
        // passed. With a condition that is never true the method is a plain wait with the loop
        // running.
        return condition();
    }

    // Members are built in this order and destroyed in reverse: application refers to argc and
    // argv, and the receiver's queued calls and timer need the application.
    int argc = 1;
    char name[8] = "test";
    char *argv[1] = {name};
    QCoreApplication application{argc, argv};
    FakeBackends fakes{{"A"}};
    NotificationReceiver receiver;
    Recorder recorder{receiver};
};

using NotificationReceiverTest = PollerFixture;

TEST_F(NotificationReceiverTest, SortsEventsByClass)
{
    struct Case
    {
        const char *name;
        std::optional<std::string> answer;
        bool found;
        std::vector<std::string> seen;
    };
    // Signals come in ascending class, each with its events in document order, and "raw" joins
    // them in that same order: classes 1, 0, 1 with codes 11, 12, 13 give 12, then 11,13, then
    // 12,11,13. The return value tells whether events were found, not whether a signal was sent,
    // so a lone event without class gives true and no signal. A class past 32 bits reads as 0 and
    // goes to the adapter list.
    const std::vector<Case> cases = {
            {"no answer", std::nullopt, false, {}},
            {"no events", "<Events/>", false, {}},
            {"VD before adapter",
             "<Events>" + event(1, 11) + event(0, 12) + event(1, 13) + "</Events>",
             true,
             {"adapter:12:0", "vd:11,13:0", "raw:12,11,13:0"}},
            {"every class in ascending order, unknown ones in the raw list only",
             "<Events>" + event(129, 1) + event(128, 2) + event(15, 3) + event(12, 4) +
                     event(10, 5) + event(3, 6) + event(2, 7) + event(1, 8) + event(0, 9) +
                     "</Events>",
             true,
             {"adapter:9:0", "vd:8:0", "hd:7:0", "flash:5:0", "misc:4:0", "oem:3:0", "bridge:2:0",
              "force:1:0", "raw:9,8,7,6,5,4,3,2,1:0"}},
            {"only an event without class",
             "<Events><Event><Code>4</Code></Event></Events>",
             true,
             {}},
            {"events without class are dropped",
             "<Events><Event><Code>4</Code></Event>" + event(3, 5) + "</Events>",
             true,
             {"raw:5:0"}},
            {"not a document", "<Events><Event>", false, {}},
            {"a class past 32 bits is not class 2",
             "<Events><Event><Class>4294967298</Class><Code>6</Code></Event>" + event(2, 7) +
                     "</Events>",
             true,
             {"adapter:6:0", "hd:7:0", "raw:6,7:0"}},
            {"events nested in an event are part of it",
             "<Events><Event><Class>1</Class><Code>8</Code>" + event(2, 9) + "</Event></Events>",
             true,
             {"vd:8:0", "raw:8:0"}},
            {"100,000 levels deep",
             "<Events>" + event(1, 5) + repeated("<Event>", 100000) + repeated("</Event>", 100000) +
                     "</Events>",
             false,
             {}},
    };
    for (const Case &test : cases) {
        // Receiver and recorder are shared by all cases, so the strings of the previous one are
        // dropped first.
        recorder.seen.clear();
        fakes[0]->events = test.answer;
        EXPECT_EQ(receiver.fetchAllEvents(), test.found) << test.name;
        EXPECT_EQ(recorder.seen, test.seen) << test.name;
    }
}

TEST_F(NotificationReceiverTest, FirstFetchFlagByCaller)
{
    answer("<Events>" + event(2, 1) + "</Events>");
    receiver.init();
    receiver.newAdapterSelected();
    receiver.fetchAllEvents();
    receiver.fetchAllEvents(true);
    emit receiver.fetchAllEventsSignal(true);
    emit receiver.fetchAllEventsSignal();
    // Four direct reads with two signals each, "hd" and "raw", make 8; the two requested by signal
    // bring it to 12.
    EXPECT_EQ(recorder.seen.size(), 8u) << "the signal-requested reads run later";
    ASSERT_TRUE(processUntil([this] { return recorder.seen.size() == 12; }));
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"hd:1:1", "raw:1:1", "hd:1:1", "raw:1:1",
                                                       "hd:1:0", "raw:1:0", "hd:1:1", "raw:1:1",
                                                       "hd:1:1", "raw:1:1", "hd:1:0", "raw:1:0"}));
}

TEST_F(NotificationReceiverTest, NoEventsDuringAnUpload)
{
    answer("<Events>" + event(2, 1) + "</Events>");
    Bridge::setFirmwareUploading(true);
    // An event is waiting in the fake, so it is the upload flag alone that makes the read return
    // false and send nothing.
    EXPECT_FALSE(receiver.fetchAllEvents());
    Bridge::setFirmwareUploading(false);
    EXPECT_TRUE(receiver.fetchAllEvents());
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"hd:1:0", "raw:1:0"}));
}

TEST_F(NotificationReceiverTest, PeriodicReadsComeAFullIntervalAfterTheLatestRead)
{
    answer("<Events>" + event(2, 1) + "</Events>");
    // Bounds leave room for Qt's coarse timers, which may fire 5 % early, and for a busy host.
    const int interval = 600;
    receiver.setFetchEventInterval(interval);
    QElapsedTimer clock;
    clock.start();
    receiver.init();
    // The read made by init gives the first two strings, so four mean that the first periodic read
    // has come.
    ASSERT_TRUE(processUntil([this] { return recorder.seen.size() == 4; }));
    const qint64 firstPeriodic = clock.elapsed();
    EXPECT_GE(firstPeriodic, interval * 3 / 4);
    EXPECT_EQ(recorder.seen.back(), "raw:1:0");

    // A requested read part-way through the interval pushes the next periodic read back.
    processUntil([] { return false; }, interval / 2);
    recorder.seen.clear();
    clock.restart();
    receiver.fetchAllEvents();
    // The requested read gives two strings and the periodic one the other two. Were the timer not
    // restarted, the periodic read would come after the remaining 300 ms, below the bound of 450.
    ASSERT_TRUE(processUntil([this] { return recorder.seen.size() == 4; }));
    EXPECT_GE(clock.elapsed(), interval * 3 / 4);

    // A new interval asked for through the signal applies once its queued slot has run.
    emit receiver.setFetchEventIntervalSignal(100);
    // The timer repeats and its timeouts arrive queued: a GUI thread late by a whole interval
    // receives two of them back to back, so only the mean of the gaps is bounded here.
    const size_t before = recorder.rawAt.size();
    // Three more reads span two gaps: about 200 ms at the new interval against 1200 at the old
    // one, with the bound of 900 between them.
    ASSERT_TRUE(processUntil([&] { return recorder.rawAt.size() >= before + 3; }));
    const qint64 twoGaps = recorder.rawAt[before + 2] - recorder.rawAt[before];
    EXPECT_LT(twoGaps, 2 * interval * 3 / 4);
}

} // namespace
