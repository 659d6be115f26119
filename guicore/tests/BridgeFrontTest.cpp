/*
 * Tests the static Bridge functions against fake backends. Calls go in through Bridge, and the
 * tests compare the answers, the signals of commands and conditions, the log records and the calls
 * that the fakes noted. Bridge keeps its hub and switches for the whole process, so the fixture
 * installs the fake factories before a test and releases the hub and resets the switches after it.
 * The hub is built by the first call that needs it; a null fakes[0] therefore shows that a call
 * was turned away earlier. The last tests hold a factory back to watch a hub that is still being
 * built.
 */
#include "AdapterListing.h"
#include "Bridge.h"
#include "FakeBridgeWrapperPrivate.h"
#include "GetOEMStatus.h"
#include "LogCapture.h"
#include "Rescan.h"
#include "Upload.h"
#include "XmlAnswerReader.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Record = LogCapture::Record;

// Records a command's signals in the order they arrive, with the code where one is kept, as in
// "error 13". The lambdas capture this and have no context object, so the recorder must stay at
// its address and exist whenever the command emits.
struct CommandSignals
{
    explicit CommandSignals(Commands::AbstractCommand &command)
    {
        QObject::connect(&command, &Commands::AbstractCommand::started,
                         [this] { seen.push_back("started"); });
        QObject::connect(&command, &Commands::AbstractCommand::success,
                         [this] { seen.push_back("success"); });
        QObject::connect(&command, &Commands::AbstractCommand::error,
                         [this](int code) { seen.push_back("error " + std::to_string(code)); });
        QObject::connect(&command, &Commands::AbstractCommand::answerChanged, [this](int code) {
            seen.push_back("answerChanged " + std::to_string(code));
        });
        QObject::connect(&command, &Commands::AbstractCommand::finished,
                         [this] { seen.push_back("finished"); });
    }
    std::vector<std::string> seen;
};

// The counterpart of CommandSignals for a condition, with the same rule on lifetime; an error is
// recorded as plain "error".
struct ConditionSignals
{
    explicit ConditionSignals(Conditions::AbstractCondition &condition)
    {
        QObject::connect(&condition, &Conditions::AbstractCondition::started,
                         [this] { seen.push_back("started"); });
        QObject::connect(&condition, &Conditions::AbstractCondition::success,
                         [this] { seen.push_back("success"); });
        QObject::connect(&condition, &Conditions::AbstractCondition::error,
                         [this] { seen.push_back("error"); });
        QObject::connect(&condition, &Conditions::AbstractCondition::finished,
                         [this] { seen.push_back("finished"); });
    }
    std::vector<std::string> seen;
};

// Its request text is oemStatusRequest below, where the two enum values appear as 8 and 0; change
// the values here and the text there together.
std::unique_ptr<Conditions::GetOEMStatus> oemStatus()
{
    auto condition = std::make_unique<Conditions::GetOEMStatus>();
    condition->setOemType(EnumTypes::OEM_UserRequest);
    condition->setOemValue(EnumTypes::OEMValue_UserReqLowPower);
    return condition;
}

// Compared with the log character by character, so the order of the elements counts too.
const std::string oemStatusRequest =
        "<GetOEMStatus><OEMType>8</OEMType><OEMValue>0</OEMValue></GetOEMStatus>";

// One fake family with adapter S1, installed as the process-wide factory list.
struct FrontFixture : ::testing::Test
{
    // fakes is declared at the end of the class but is initialised before this body runs, so its
    // factories can be handed out here. No backend is made yet.
    FrontFixture() { Bridge::setBackendFactories(fakes.factories()); }
    // The body runs before fakes is destroyed, so the hub gives up its backends while fakes still
    // exists. Without the two resets, an upload or background switch set by one test would carry
    // over into the next.
    ~FrontFixture() override
    {
        Bridge::releaseAdapterWrapper();
        Bridge::setFirmwareUploading(false);
        Bridge::setBuildInBackground(false);
    }
    // adapterWrapper() builds the hub when there is none, and only then does fakes[0] point to a
    // backend. Replacing or releasing the hub destroys that backend, so call fake() again
    // afterwards instead of keeping the reference.
    FakeBridgeWrapperPrivate &fake()
    {
        Bridge::adapterWrapper();
        return *fakes[0];
    }
    // The list has to be set before the selection, which fails for a serial that is not listed.
    // Tests that create their LogCapture after this call do not see the selection in their
    // records.
    FakeBridgeWrapperPrivate &selectedFake()
    {
        fake().adapters = adaptersXml({{"S1", 0, 1}});
        EXPECT_TRUE(Bridge::selectAdapter(QStringLiteral("S1")));
        return *fakes[0];
    }

    FakeBackends fakes{{"A"}};
};

using BridgeFront = FrontFixture;

// The refusal still runs the command's full course of signals, from started to finished, so
// whoever waits for finished is served during an upload too.
TEST_F(BridgeFront, UploadRefusesCommandsWithoutCreatingTheHub)
{
    Bridge::setFirmwareUploading(true);
    LogCapture log;
    Commands::Rescan command;
    CommandSignals observed(command);

    EXPECT_EQ(Bridge::sendCommand(&command), 1);
    EXPECT_EQ(observed.seen,
              (std::vector<std::string>{"started", "error 1", "answerChanged 1", "finished"}));
    // The command already holds the answer 1 from the first send, so the second one gives no
    // answerChanged; the error is signalled again all the same.
    observed.seen.clear();
    EXPECT_EQ(Bridge::sendCommand(&command), 1);
    EXPECT_EQ(observed.seen, (std::vector<std::string>{"started", "error 1", "finished"}));

    // One send logs its request and then the refusal; the two sends must give this pair twice.
    const std::vector<std::string> once = {
            "--> Bridge::sendCommand request: <Rescan/>",
            "Send command while binary firmware is uploading to adapter"};
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(log.texts(LogCapture::Info), twice);
    EXPECT_EQ(fakes[0], nullptr);
}

TEST_F(BridgeFront, UploadRefusesEveryReadButTheProgress)
{
    // One read and the exact records it must leave. Each call returns text so that all fit one
    // signature; the selection's bool becomes "0" or "1".
    struct Case
    {
        const char *name;
        std::function<QString()> call;
        std::vector<Record> log;
    };
    // Levels are compared along with the texts: the event read logs its request at Debug and its
    // refusal at Warning, the other entries log both at Info. The read by id logs as
    // getSingleInfo, with the number 2 in the place of the serial.
    const std::vector<Case> cases = {
            {"condition",
             [] {
                 auto condition = oemStatus();
                 ConditionSignals observed(*condition);
                 const QString answer = Bridge::getCondition(condition.get());
                 EXPECT_EQ(observed.seen,
                           (std::vector<std::string>{"started", "error", "finished"}));
                 return answer;
             },
             {{LogCapture::Info, "--> Bridge::getCondition request: " + oemStatusRequest},
              {LogCapture::Info, "Get condition while binary firmware is uploading to adapter"}}},
            {"array info",
             [] { return Bridge::getArrayInfo(Bridge::ArrayInfo_PD); },
             {{LogCapture::Info, "--> Bridge::getArrayInfo request: PD"},
              {LogCapture::Info,
               "getArrayInfo while binary firmware is uploading to adapter: PD"}}},
            {"single info",
             [] { return Bridge::getSingleInfo(Bridge::SingleInfo_Adapter, QStringLiteral("S1")); },
             {{LogCapture::Info, "--> Bridge::getSingleInfo request: Adapter, serial: S1"},
              {LogCapture::Info, "getSingleInfo while binary firmware is uploading to adapter: "
                                 "Adapter, serial: S1"}}},
            {"single info by id",
             [] { return Bridge::getSingleInfoById(Bridge::SingleInfo_VDDistribution, 2); },
             {{LogCapture::Info, "--> Bridge::getSingleInfo request: VDDistribution, serial: 2"},
              {LogCapture::Info, "getSingleInfo while binary firmware is uploading to adapter: "
                                 "VDDistribution, serial: 2"}}},
            {"events",
             [] { return Bridge::getEvent(); },
             {{LogCapture::Debug, "--> Bridge::getEvent request"},
              {LogCapture::Warning,
               "getEvent while binary firmware is uploading to adapter: ---"}}},
            {"selection",
             [] { return QString::number(Bridge::selectAdapter(QStringLiteral("S1"))); },
             {{LogCapture::Info, "--> Bridge::selectAdapter request: S1"},
              {LogCapture::Info,
               "selectAdapter while binary firmware is uploading to adapter: S1"}}},
    };
    Bridge::setFirmwareUploading(true);
    for (const Case &test : cases) {
        // A new capture in each round keeps the records of one case out of the next.
        LogCapture log;
        const QString answer = test.call();
        // A refused read answers empty text; "0" is the selection's false.
        EXPECT_TRUE(answer.isEmpty() || answer == "0") << test.name;
        EXPECT_EQ(log.records(), test.log) << test.name;
    }
    EXPECT_EQ(fakes[0], nullptr);
}

TEST_F(BridgeFront, UploadProgressStaysReadableDuringAnUpload)
{
    // The adapter must be selected before the flag goes up, because selectAdapter is itself
    // refused during an upload.
    FakeBridgeWrapperPrivate &backend = selectedFake();
    backend.single = "<UpdateProcess><Progress>40</Progress></UpdateProcess>";
    Bridge::setFirmwareUploading(true);

    EXPECT_EQ(Bridge::getSingleInfoById(Bridge::SingleInfo_UpdateProcess, 0),
              QStringLiteral("<UpdateProcess><Progress>40</Progress></UpdateProcess>"));
    // The expected list has a single entry, so the read must reach the backend, and only once.
    EXPECT_EQ(fakes.log->matching("getSingleInfo"),
              std::vector<std::string>{"A:getSingleInfo(UpdateProcess,0)"});
}

// S1 is listed but never selected: listing an adapter does not choose it, and the command ends
// with 13. Unlike a refusal during an upload, this one is logged as an answer.
TEST_F(BridgeFront, CommandWithoutSelectionFailsWith13)
{
    fake().adapters = adaptersXml({{"S1", 0, 1}});
    LogCapture log;
    Commands::Rescan command;
    CommandSignals observed(command);

    EXPECT_EQ(Bridge::sendCommand(&command), 13);
    EXPECT_EQ(observed.seen,
              (std::vector<std::string>{"started", "error 13", "answerChanged 13", "finished"}));
    EXPECT_EQ(log.texts(LogCapture::Info),
              (std::vector<std::string>{"--> Bridge::sendCommand request: <Rescan/>",
                                        "<-- Bridge::sendCommand answer: 13"}));

    // Null pointers are accepted: a command gives -1, which differs from the codes 1 and 13 above,
    // and a condition gives empty text.
    EXPECT_EQ(Bridge::sendCommand(nullptr), -1);
    EXPECT_EQ(Bridge::getCondition(nullptr), QString());
}

TEST_F(BridgeFront, AnsweredCallsLogRequestAndAnswer)
{
    // fake() is used instead of selectedFake() so that the selection happens under the capture and
    // its two records can be checked.
    FakeBridgeWrapperPrivate &backend = fake();
    backend.adapters = adaptersXml({{"S1", 0, 1}});
    backend.arrays["PD"] = "<PDs/>";
    backend.single = "<PackageVD/>";
    backend.condition = "<GetOEMStatus><OEMID>1</OEMID></GetOEMStatus>";
    backend.events = "<Events/>";
    LogCapture log;

    EXPECT_TRUE(Bridge::selectAdapter(QStringLiteral("S1")));
    EXPECT_EQ(Bridge::currentAdapterSerial(), QStringLiteral("S1"));
    EXPECT_EQ(Bridge::getArrayInfo(Bridge::ArrayInfo_PD), QStringLiteral("<PDs/>"));
    EXPECT_EQ(Bridge::getSingleInfoById(Bridge::SingleInfo_PackageVD, 7),
              QStringLiteral("<PackageVD/>"));
    // The numeric id 7 arrives at the backend as the text "7".
    EXPECT_EQ(backend.lastSingleId, "7");
    auto condition = oemStatus();
    EXPECT_EQ(Bridge::getCondition(condition.get()),
              QStringLiteral("<GetOEMStatus><OEMID>1</OEMID></GetOEMStatus>"));
    // getCondition() also reads the answer back into the condition object, so the OEMID of 1 in
    // the backend's text becomes oemID().
    EXPECT_EQ(condition->oemID(), 1);
    EXPECT_EQ(Bridge::getEvent(), QStringLiteral("<Events/>"));

    // Order, level and text must all match. A successful selection is reported at Warning with
    // status 1, and the event read stays at Debug in both directions.
    EXPECT_EQ(log.records(),
              (std::vector<Record>{
                      {LogCapture::Info, "--> Bridge::selectAdapter request: S1"},
                      {LogCapture::Warning, "<-- Adapter was selected: S1, status: 1"},
                      {LogCapture::Info, "--> Bridge::getArrayInfo request: PD"},
                      {LogCapture::Info, "<-- Bridge::getArrayInfo answer: PD\n<PDs/>"},
                      {LogCapture::Info, "--> Bridge::getSingleInfo request: PackageVD, serial: 7"},
                      {LogCapture::Info,
                       "<-- Bridge::getSingleInfo answer: PackageVD, serial: 7---\n<PackageVD/>"},
                      {LogCapture::Info, "--> Bridge::getCondition request: " + oemStatusRequest},
                      {LogCapture::Info, "<-- Bridge::getCondition answer:\n"
                                         "<GetOEMStatus><OEMID>1</OEMID></GetOEMStatus>"},
                      {LogCapture::Debug, "--> Bridge::getEvent request"},
                      {LogCapture::Debug, "<-- Bridge::getEvent answer:\n<Events/>"},
              }));
}

// The backend gets no condition or event text here, so those calls end unanswered: the condition
// signals an error and the event read gives empty text.
TEST_F(BridgeFront, UnansweredCallsAndUnknownKinds)
{
    FakeBridgeWrapperPrivate &backend = selectedFake();
    LogCapture log;
    auto condition = oemStatus();
    ConditionSignals observed(*condition);

    // 7 and -1 stand for no known kind. They appear in the log as an empty name, and the checks
    // below show that no such read reaches the backend.
    EXPECT_EQ(Bridge::getArrayInfo(7), QString());
    EXPECT_EQ(Bridge::getSingleInfo(-1, QStringLiteral("S1")), QString());
    EXPECT_EQ(Bridge::getCondition(condition.get()), QString());
    EXPECT_EQ(observed.seen, (std::vector<std::string>{"started", "error", "finished"}));
    EXPECT_EQ(Bridge::getEvent(), QString());
    // A failed selection does not keep the former one: S1 was selected before, and after asking
    // for S2 the current serial is empty.
    EXPECT_FALSE(Bridge::selectAdapter(QStringLiteral("S2")));
    EXPECT_EQ(Bridge::currentAdapterSerial(), QString());
    // A read of the adapter list is noted as getArrayInfo(Adapter) and does not count here; the
    // empty brackets look for a read passed on with a nameless kind.
    EXPECT_TRUE(fakes.log->matching("getArrayInfo()").empty());
    EXPECT_TRUE(fakes.log->matching("getSingleInfo").empty());

    EXPECT_EQ(log.records(),
              (std::vector<Record>{
                      {LogCapture::Info, "--> Bridge::getArrayInfo request: "},
                      {LogCapture::Info, "<-- Bridge::getArrayInfo answer: "},
                      {LogCapture::Info, "--> Bridge::getSingleInfo request: , serial: S1"},
                      {LogCapture::Info, "<-- Bridge::getSingleInfo answer: , serial: S1"},
                      {LogCapture::Info, "--> Bridge::getCondition request: " + oemStatusRequest},
                      {LogCapture::Info, "<-- Bridge::getCondition answer"},
                      {LogCapture::Debug, "--> Bridge::getEvent request"},
                      {LogCapture::Debug, "<-- Bridge::getEvent answer:---"},
                      {LogCapture::Info, "--> Bridge::selectAdapter request: S2"},
                      {LogCapture::Error, "Adapter not found with serial S2"},
                      {LogCapture::Warning, "<-- Adapter was selected: S2, status: 0"},
              }));
    (void)backend;
}

TEST_F(BridgeFront, TextCrossesAsUtf8BothWays)
{
    FakeBridgeWrapperPrivate &backend = fake();
    // C3 A9 is the UTF-8 form of "é". A hex escape runs on through every following hex digit, so
    // text added after one must not begin with 0-9 or a-f, or must go in a separate literal.
    backend.adapters = adaptersXml({{"S\xc3\xa9", 0, 1}});

    const QString list = Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter);
    // The serial is read out of the list and handed back to selectAdapter, so it crosses in both
    // directions without being retyped.
    const QString serial = XmlAnswerReader::typedValue<QString>(
            XmlAnswerReader(list).documentElement().firstChild().firstChild(),
            QStringLiteral("Serial"), QString());
    EXPECT_EQ(serial, QString::fromUtf8("S\xc3\xa9"));
    EXPECT_TRUE(Bridge::selectAdapter(serial));
    EXPECT_EQ(Bridge::currentAdapterSerial(), serial);

    Commands::Upload upload;
    // D0 96 is "Ж" (U+0416), which Latin-1 cannot hold, so a conversion through Latin-1 would lose
    // it even if "é" came through.
    upload.setAddress(QString::fromUtf8("/tmp/caf\xc3\xa9/\xd0\x96.bin"));
    EXPECT_EQ(Bridge::sendCommand(&upload), 0);
    EXPECT_NE(backend.lastRequest.find("/tmp/caf\xc3\xa9/\xd0\x96.bin"), std::string::npos)
            << backend.lastRequest;
}

// Keys whose first values a UTF-8 reader may take for a byte-order mark (U+FEFF) come back from
// the hub as they went, also as the key that a refused command was meant for.
TEST_F(BridgeFront, KeysCrossUnchangedWhateverTheirFirstValue)
{
    const std::string feff = "\xef\xbb\xbf";
    const QString mark(QChar(0xFEFF));
    // The bytes on the backend's side, paired with the text on Bridge's side. A reader that
    // dropped one leading mark would turn the first key into "NV1" and the second into the first,
    // so two adapters would be confused; the third would become empty. The mark at the end checks
    // that position as well.
    const std::pair<std::string, QString> keys[] = {{feff + "NV1", mark + "NV1"},
                                                    {feff + feff + "NV1", mark + mark + "NV1"},
                                                    {feff, mark},
                                                    {"NV1" + feff, "NV1" + mark}};
    // The second field takes the list's size before each addition, which numbers the adapters 0,
    // 1, 2 and 3.
    std::vector<FakeAdapter> listed;
    for (const auto &key : keys)
        listed.push_back({key.first, static_cast<int>(listed.size()), 1});
    FakeBridgeWrapperPrivate &backend = fake();
    backend.adapters = adaptersXml(listed);
    // Here 13 comes from the backend while an adapter is selected, and Bridge then emits
    // invalidAdapterId with the key of that adapter.
    backend.commandCode = 13;
    QStringList refused;
    QObject::connect(Bridge::refusals(), &Bridge::Refusals::invalidAdapterId,
                     [&refused](const QString &key) { refused.append(key); });
    const QString list = Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter);
    for (const auto &[bytes, key] : keys) {
        SCOPED_TRACE(bytes);
        EXPECT_TRUE(list.contains("<Serial>" + key + "</Serial>")) << list.toStdString();
        ASSERT_TRUE(Bridge::selectAdapter(key));
        // The backend must hold the same bytes and Bridge the same text, so a change in either
        // direction shows.
        EXPECT_EQ(backend.selected, bytes);
        EXPECT_EQ(Bridge::currentAdapterSerial(), key);
        Commands::Rescan command;
        // Emptied for each key, so the comparison below also proves that the refusal was announced
        // exactly once.
        refused.clear();
        EXPECT_EQ(Bridge::sendCommand(&command), 13);
        EXPECT_EQ(refused, QStringList{key});
    }
}

TEST_F(BridgeFront, HubIsCreatedOnDemandAndReplacedInFull)
{
    Bridge::adapterWrapper();
    EXPECT_EQ(fakes.log->entries(), std::vector<std::string>{"A:init"});
    // Replacing a hub ends the old one first: the log below has release and destruction of the
    // first backend before the second "A:init".
    Bridge::createAdapterWrapper();
    Bridge::releaseAdapterWrapper();
    // With no hub left, even an event read builds one. This gives the third "A:init", followed by
    // a rescan and a read of the adapter list.
    Bridge::getEvent();
    // Entries carry the family's name and a colon, so ":" selects all that the family noted.
    EXPECT_EQ(fakes.log->matching(":"),
              (std::vector<std::string>{"A:init", "A:release", "A:~", "A:init", "A:release", "A:~",
                                        "A:init", "A:sendCommand(<Rescan/>)",
                                        "A:getArrayInfo(Adapter)"}));
}

// A listing shares one read of the adapter lists among the reads made while it lives; during
// an upload it opens nothing and creates no hub, and one that outlives its hub leaves the next
// hub alone.
TEST_F(BridgeFront, AdapterListingSharesOneRescan)
{
    // Counting also empties the log, so each call gives the rescans since the call before it.
    const auto rescans = [this] {
        const std::size_t count = fakes.log->matching("sendCommand(<Rescan/>)").size();
        fakes.log->clear();
        return count;
    };
    Bridge::setFirmwareUploading(true);
    {
        const Bridge::AdapterListing listing;
        EXPECT_EQ(fakes[0], nullptr);
    }
    Bridge::setFirmwareUploading(false);

    fake().adapters = adaptersXml({{"S1", 0, 1}});
    {
        const Bridge::AdapterListing listing;
        Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter);
        Bridge::getSingleInfo(Bridge::SingleInfo_Adapter, QStringLiteral("S1"));
        EXPECT_TRUE(Bridge::selectAdapter(QStringLiteral("S1")));
    }
    // The array read, the single read and the selection inside the block share one rescan.
    EXPECT_EQ(rescans(), 1u);
    Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter);
    Bridge::selectAdapter(QStringLiteral("S1"));
    // The listing has ended, so these two calls rescan once each.
    EXPECT_EQ(rescans(), 2u);

    // Held in an optional so that it can be ended at a chosen moment: after its hub has been
    // replaced and while kept is already open on the new one.
    std::optional<Bridge::AdapterListing> before(std::in_place);
    Bridge::createAdapterWrapper();
    fake().adapters = adaptersXml({{"S1", 0, 1}});
    const Bridge::AdapterListing kept;
    before.reset();
    // Called only to empty the log. The single rescan counted below is then the one that both
    // calls share under kept; if the end of before had closed that sharing, the count would be 2,
    // as above.
    rescans();
    Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter);
    Bridge::selectAdapter(QStringLiteral("S1"));
    EXPECT_EQ(rescans(), 1u);
}

// The family's creation waits for a gate, as a family waits for its enclosures.
struct GatedBuild
{
    explicit GatedBuild(FakeBackends &fakes)
    {
        std::vector<UniversalAdapterWrapper::Factory> list = fakes.factories();
        const UniversalAdapterWrapper::Factory inner = list[0];
        // A shared_future can be copied along with the lambda, which a plain future would not
        // allow.
        const std::shared_future<void> opened = gate.get_future().share();
        list[0] = [inner, opened] {
            opened.wait();
            return inner();
        };
        // Takes the place of the list the fixture installed, so this object must be made before
        // the hub is built.
        Bridge::setBackendFactories(list);
        // Creation has to return before the family is ready, because the tests open the gate only
        // after createAdapterWrapper() has come back.
        Bridge::setBuildInBackground(true);
    }
    std::promise<void> gate;
};

// The device calls made while the family is still being prepared do not wait for it: they
// answer without it, and its joining is announced; the calls after it reach it.
TEST_F(BridgeFront, BackgroundBuildReturnsAtOnceAndNoDeviceCallWaitsForAFamily)
{
    GatedBuild build(fakes);
    std::promise<void> joined;
    std::promise<void> ready;
    Bridge::createAdapterWrapper();
    // Both callbacks are registered while the gate is still closed, so neither event can pass
    // unnoticed. A promise takes only one value, so each callback may run only once.
    Bridge::whenFamilyJoins(&build, [&joined] { joined.set_value(); });
    Bridge::whenAdapterWrapperReady(&build, [&ready] { ready.set_value(); });
    EXPECT_FALSE(Bridge::isAdapterWrapperReady());
    // Without a family the adapter list is an empty element, not empty text, and the fake's log
    // stays empty because its factory is still waiting.
    EXPECT_EQ(Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter), QStringLiteral("<Adapters/>"));
    EXPECT_EQ(fakes.log->entries(), std::vector<std::string>{});

    build.gate.set_value();
    // This thread blocks here without running an event loop, so the callbacks cannot depend on its
    // event queue.
    joined.get_future().wait();
    ready.get_future().wait();
    // Passes an empty function for the same &build, in place of the lambda that refers to the
    // local joined.
    Bridge::whenFamilyJoins(&build, {});
    EXPECT_TRUE(Bridge::isAdapterWrapperReady());
    // The text equals the answer given before the family joined; only the log entries below show
    // that the backend was asked this time.
    EXPECT_EQ(Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter), QStringLiteral("<Adapters/>"));
    EXPECT_EQ(fakes.log->matching(":"),
              (std::vector<std::string>{"A:init", "A:sendCommand(<Rescan/>)",
                                        "A:getArrayInfo(Adapter)"}));
}

TEST_F(BridgeFront, ReleaseDuringABackgroundBuildReleasesTheBuiltHub)
{
    GatedBuild build(fakes);
    Bridge::createAdapterWrapper();
    // The gate is opened from a second thread because releaseAdapterWrapper() may have to wait for
    // the build, which would hold up this thread. Whichever comes first, the log must be the same:
    // the backend is initialised, released and destroyed.
    std::thread opener([&build] { build.gate.set_value(); });
    Bridge::releaseAdapterWrapper();
    opener.join();
    // This holds although the hub has been released: no build is left to wait for.
    EXPECT_TRUE(Bridge::isAdapterWrapperReady());
    EXPECT_EQ(fakes.log->matching(":"), (std::vector<std::string>{"A:init", "A:release", "A:~"}));
}

} // namespace
