/*
 * Checks hexadecimal version parsing, the course of a firmware upload and the judgement of
 * firmware files, with fake bridge backends in place of a controller library. A test puts an XML
 * answer into the fake, makes the class under test ask for it, by a poll or a property setter, and
 * compares signals, state and the requests the fake recorded. Bridge keeps its wrapper and its
 * upload flag for the whole process, so the fixture installs the fakes and selects adapter S1
 * before each test and undoes both afterwards.
 */
#include "AdapterItem.h"
#include "Bridge.h"
#include "FakeBridgeWrapperPrivate.h"
#include "FirmwareUploader.h"
#include "RAIDFirmwareValidator.h"
#include "parseHexVersion.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(ParseHexVersion, ReadsDotSeparatedHexadecimalParts)
{
    struct Case
    {
        const char *text;
        std::vector<int> segments; // empty: the empty version
    };
    // Each part has to fit a signed 32-bit int: 7FFFFFFF is the largest accepted and 80000000 is
    // one too many. A single bad part empties the whole version, so "1.2." does not become 1.2.
    // Signs, spaces and a 0x prefix count as bad parts.
    const std::vector<Case> cases = {
            {"2.0.3.1057", {2, 0, 3, 0x1057}},
            {"1.10", {1, 16}},
            {"a.bC.Ff", {10, 188, 255}},
            {"7", {7}},
            {"7FFFFFFF", {0x7fffffff}},
            {"0.0.0.0", {0, 0, 0, 0}},
            {"", {}},
            {"1..2", {}},
            {"1.2.", {}},
            {".", {}},
            {"1.G", {}},
            {"80000000", {}},
            {"1.100000000", {}},
            {"-1", {}},
            {"+1", {}},
            {"0x10", {}},
            {" 1", {}},
            {"1 ", {}},
    };
    for (const Case &c : cases) {
        const QVersionNumber version = Helpers::parseHexVersion(QString::fromUtf8(c.text));
        EXPECT_EQ(version, QVersionNumber(QVector<int>(c.segments.begin(), c.segments.end())))
                << '"' << c.text << "\" gave " << version.toString().toStdString();
    }
    // Read as hexadecimal, 1.10 is 1.16 and therefore above 1.9.
    EXPECT_GT(QVersionNumber::compare(Helpers::parseHexVersion(QStringLiteral("1.10")),
                                      Helpers::parseHexVersion(QStringLiteral("1.9"))),
              0);
}

// Builds the answer to one progress poll. A nonzero lastRet reports a controller error:
// progressXml(55, 7) still moves the percentage to 55, then ends the upload in FinishedError.
std::string progressXml(int percentage, int lastRet)
{
    return "<UpdateProcess><LastRet>" + std::to_string(lastRet) + "</LastRet><Percentage>" +
           std::to_string(percentage) + "</Percentage></UpdateProcess>";
}

// One fake family with adapter S1 selected, installed as the process-wide factory list.
struct FirmwareFixture : ::testing::Test
{
    // The order counts: the factories go in before the wrapper is asked for, and the fake has its
    // adapter list before S1 is selected from it.
    FirmwareFixture()
    {
        Bridge::setBackendFactories(fakes.factories());
        Bridge::adapterWrapper();
        fake().adapters = adaptersXml({{"S1", 0, 3}});
        EXPECT_TRUE(Bridge::selectAdapter(QStringLiteral("S1")));
    }
    // A test may end with an upload still running. Without clearing the flag here, the next test's
    // upload would be refused. The body runs before the members are destroyed, so the wrapper is
    // released while the fakes still exist.
    ~FirmwareFixture() override
    {
        Bridge::releaseAdapterWrapper();
        Bridge::setFirmwareUploading(false);
    }
    FakeBridgeWrapperPrivate &fake() { return *fakes[0]; }
    // Counts the upload commands that reached the backend, which shows whether a refused upload()
    // was stopped before sending anything.
    std::size_t uploadsSent() const { return fakes.log->matching("sendCommand(<Upload>").size(); }

    // QCoreApplication keeps references to argc and argv, so these members are declared before it:
    // they are initialised first and destroyed last.
    int argc = 1;
    char name[5] = "test";
    char *argv[1] = {name};
    QCoreApplication application{argc, argv};
    FakeBackends fakes{{"A"}};
};

// The uploader's signals as "state <n>" and "percentage <n>", in order.
struct UploaderSignals
{
    // The connections have no context object and capture this recorder, so the uploader must not
    // emit once the recorder is gone. The tests declare it after the uploader. The state is read
    // at the moment of the signal, so each entry shows the value a receiver would see then.
    explicit UploaderSignals(FirmwareUploader &uploader)
    {
        QObject::connect(&uploader, &FirmwareUploader::stateChanged, [this, &uploader] {
            seen.push_back("state " + std::to_string(uploader.state()));
        });
        QObject::connect(&uploader, &FirmwareUploader::percentageChanged, [this](int value) {
            seen.push_back("percentage " + std::to_string(value));
        });
    }
    std::vector<std::string> seen;
};

// Runs one poll at once by invoking the slot by name, so a test decides when each answer is read
// and need not wait for the timer. The direct connection makes the poll finish before this
// returns.
void tick(FirmwareUploader &uploader)
{
    ASSERT_TRUE(QMetaObject::invokeMethod(&uploader, "updateProgress", Qt::DirectConnection));
}

// Gives null for no timer and also for more than one, so a timer left behind by an earlier upload
// shows up as a failure.
QTimer *pollTimer(const FirmwareUploader &uploader)
{
    const auto timers = uploader.findChildren<QTimer *>();
    return timers.size() == 1 ? timers.front() : nullptr;
}

using FirmwareUpload = FirmwareFixture;

TEST_F(FirmwareUpload, FollowsTheFlashUntilItEnds)
{
    struct Case
    {
        const char *name;
        std::uint8_t commandCode;
        std::vector<std::optional<std::string>> answers; // one per poll tick
        std::vector<std::string> seen;
        FirmwareUploader::State state;
        int percentage;
        bool timerActive;
    };
    // In the first row the polls read 40, 40 and 100: the percentage is emitted on each poll,
    // changed or not, and 100 comes before state 3. An unreadable answer ends in state 4 at the
    // last percentage. A refused command goes from state 1 to state 4 without state 2, and no poll
    // timer is made.
    const std::vector<Case> cases = {
            {"completes",
             0,
             {progressXml(40, 0), progressXml(40, 0), progressXml(100, 0)},
             {"state 1", "percentage 0", "state 2", "percentage 40", "percentage 40",
              "percentage 100", "state 3"},
             FirmwareUploader::FinishedOK,
             100,
             false},
            {"controller error before 100",
             0,
             {progressXml(40, 0), progressXml(55, 7)},
             {"state 1", "percentage 0", "state 2", "percentage 40", "percentage 55", "state 4"},
             FirmwareUploader::FinishedError,
             55,
             false},
            {"empty progress answer",
             0,
             {progressXml(40, 0), std::string(), progressXml(100, 0)},
             {"state 1", "percentage 0", "state 2", "percentage 40", "state 4"},
             FirmwareUploader::FinishedError,
             40,
             true},
            {"answer of another kind",
             0,
             {std::string("<Adapter><ID>0</ID></Adapter>")},
             {"state 1", "percentage 0", "state 2", "state 4"},
             FirmwareUploader::FinishedError,
             0,
             true},
            {"no progress answer",
             0,
             {std::nullopt},
             {"state 1", "percentage 0", "state 2", "state 4"},
             FirmwareUploader::FinishedError,
             0,
             true},
            {"command refused",
             181,
             {progressXml(100, 0)},
             {"state 1", "percentage 0", "state 4"},
             FirmwareUploader::FinishedError,
             0,
             false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fake().commandCodes["Upload"] = c.commandCode;
        FirmwareUploader uploader;
        EXPECT_EQ(uploader.pollInterval(), 1000);
        UploaderSignals observed(uploader);

        EXPECT_EQ(uploader.upload(QStringLiteral("/fw/image.bin")), c.commandCode == 0);
        EXPECT_EQ(fake().lastRequest,
                  "<Upload><Address>/fw/image.bin</Address><FileType>3</FileType></Upload>");
        EXPECT_EQ(Bridge::isFirmwareUploading(), c.commandCode == 0);
        // Polls continue after the upload has ended, to show that a late answer changes nothing.
        // In the empty answer row the following 100 leaves the percentage at 40 and the state at
        // FinishedError.
        for (const auto &answer : c.answers) {
            fake().single = answer;
            tick(uploader);
        }

        EXPECT_EQ(observed.seen, c.seen);
        EXPECT_EQ(uploader.state(), c.state);
        EXPECT_EQ(uploader.percentage(), c.percentage);
        EXPECT_TRUE(uploader.finished());
        EXPECT_EQ(uploader.hasError(), c.state == FirmwareUploader::FinishedError);
        // The flag has to be down after every outcome, failures included, or the next row's upload
        // would be refused.
        EXPECT_FALSE(Bridge::isFirmwareUploading());
        QTimer *timer = pollTimer(uploader);
        EXPECT_EQ(timer != nullptr, c.commandCode == 0);
        if (timer) {
            EXPECT_EQ(timer->isActive(), c.timerActive);
        }
        // Cleared so that the next row cannot pass on the request this row sent.
        fake().lastRequest.clear();
    }
}

TEST_F(FirmwareUpload, SecondUploadDuringAFlashIsRefusedWithoutSideEffects)
{
    fake().single = progressXml(30, 0);
    FirmwareUploader uploader;
    ASSERT_TRUE(uploader.upload(QStringLiteral("/fw/first.bin")));
    tick(uploader);
    // The QPointer turns null when the timer is deleted, which later tells a replaced timer from a
    // restarted one.
    QPointer<QTimer> firstTimer = pollTimer(uploader);
    ASSERT_TRUE(firstTimer);
    // Connected after the first poll, so the state and percentage signals of the first upload's
    // start are not in the list.
    UploaderSignals observed(uploader);

    EXPECT_FALSE(uploader.upload(QStringLiteral("/fw/second.bin")));
    EXPECT_TRUE(observed.seen.empty());
    EXPECT_EQ(uploadsSent(), 1u);
    EXPECT_TRUE(uploader.inProgress());
    EXPECT_EQ(uploader.percentage(), 30);
    EXPECT_TRUE(Bridge::isFirmwareUploading());
    EXPECT_TRUE(firstTimer->isActive());

    // A different uploader is refused as well, because the running flash is known through the flag
    // in Bridge and not only to the uploader that started it. It stays in NotStarted and emits
    // nothing.
    FirmwareUploader other;
    UploaderSignals otherObserved(other);
    EXPECT_FALSE(other.upload(QStringLiteral("/fw/second.bin")));
    EXPECT_TRUE(otherObserved.seen.empty());
    EXPECT_EQ(other.state(), FirmwareUploader::NotStarted);
    EXPECT_EQ(uploadsSent(), 1u);
    EXPECT_TRUE(Bridge::isFirmwareUploading());

    fake().single = progressXml(100, 0);
    tick(uploader);
    EXPECT_EQ(uploader.state(), FirmwareUploader::FinishedOK);

    // A finished uploader starts over with a new poll timer.
    fake().single = progressXml(10, 0);
    EXPECT_TRUE(uploader.upload(QStringLiteral("/fw/second.bin")));
    EXPECT_EQ(uploadsSent(), 2u);
    // No events are processed between upload() and this check, so the old timer must already be
    // deleted when upload() returns.
    EXPECT_TRUE(firstTimer.isNull());
    ASSERT_NE(pollTimer(uploader), nullptr);
    EXPECT_TRUE(pollTimer(uploader)->isActive());
    EXPECT_EQ(observed.seen, (std::vector<std::string>{"percentage 100", "state 3", "state 1",
                                                       "percentage 0", "state 2"}));
}

// Unlike the tests that call tick(), this one lets the real timer fire, every 5 ms, and gives up
// after 10 seconds. The poll asks with the adapter's ID 0, not with its serial S1.
TEST_F(FirmwareUpload, PollTimerDrivesTheProgress)
{
    fake().single = progressXml(100, 0);
    FirmwareUploader uploader(5, nullptr);
    ASSERT_TRUE(uploader.upload(QStringLiteral("/fw/image.bin")));
    EXPECT_EQ(pollTimer(uploader)->interval(), 5);
    QElapsedTimer bound;
    bound.start();
    while (!uploader.finished() && bound.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(uploader.state(), FirmwareUploader::FinishedOK);
    EXPECT_EQ(fake().lastSingleId, "0");
}

// Builds the answer to a flash file query. In the table below a file is valid with ret 0, type 3
// and the adapter's device ID; changing one of these makes it invalid.
std::string flashInfoXml(int ret, int type, int deviceId, const std::string &version)
{
    return "<GetFlashFileInfo><DeviceID>" + std::to_string(deviceId) + "</DeviceID><Ret>" +
           std::to_string(ret) + "</Ret><Type>" + std::to_string(type) + "</Type><Version>" +
           version + "</Version></GetFlashFileInfo>";
}

// The image holds arbitrary bytes, because the judgement comes from the fake's answer; only its
// existence on disk matters. The folder is declared before the path that is made from it.
struct FirmwareValidation : FirmwareFixture
{
    FirmwareValidation()
    {
        QFile file(image);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("image");
        adapter.setDevice(2561);
    }
    QTemporaryDir folder;
    const QString image = folder.filePath(QStringLiteral("fw.bin"));
    Models::AdapterItem adapter;
};

TEST_F(FirmwareValidation, JudgesTheFileForTheAdapter)
{
    struct Case
    {
        const char *name;
        std::optional<std::string> answer;
        bool valid;
        // Null and empty differ here: a null path stands for the fixture's image, an empty one for
        // no path at all, and other text is a file name in the folder.
        QString path = {};
        bool withAdapter = true;
        bool uploading = false;
    };
    const std::string good = flashInfoXml(0, 3, 2561, "2.0.3.1057");
    const std::vector<Case> cases = {
            {"firmware for the adapter", good, true},
            {"missing file", good, false, QStringLiteral("missing.bin")},
            {"empty path", good, false, QStringLiteral("")},
            {"no adapter", good, false, {}, false},
            {"file error", flashInfoXml(1, 3, 2561, "2.0.3.1057"), false},
            {"wrong type", flashInfoXml(0, 2, 2561, "2.0.3.1057"), false},
            {"version 0.0.0.0", flashInfoXml(0, 3, 2561, "0.0.0.0"), false},
            {"version 0.0.0", flashInfoXml(0, 3, 2561, "0.0.0"), true},
            {"unparsable version", flashInfoXml(0, 3, 2561, "1.G"), true},
            {"other device", flashInfoXml(0, 3, 2562, "2.0.3.1057"), false},
            {"no answer", std::nullopt, false},
            {"during an upload", good, false, {}, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fake().condition = c.answer;
        // Set before both calls and lowered at the end of the row, since the flag outlives the
        // validator.
        Bridge::setFirmwareUploading(c.uploading);
        QString path = image;
        if (!c.path.isNull())
            path = c.path.isEmpty() ? QString() : folder.filePath(c.path);
        Helpers::RAIDFirmwareValidator validator;
        EXPECT_EQ(validator.isFirmwareValid(path, c.withAdapter ? &adapter : nullptr), c.valid);
        EXPECT_EQ(validator.isFirmwareValid(QUrl::fromLocalFile(path),
                                            c.withAdapter ? &adapter : nullptr),
                  c.valid);
        Bridge::setFirmwareUploading(false);
    }
    // The URL overload asked last, yet the request holds the plain local path.
    EXPECT_EQ(fake().lastRequest, "<GetFlashFileInfo><Address>" + image.toStdString() +
                                          "</Address></GetFlashFileInfo>");
}

TEST_F(FirmwareValidation, VersionIsTheAnsweredText)
{
    Helpers::RAIDFirmwareValidator validator;
    // The error code and the wrong type would make the file invalid, but the version text is still
    // handed out: reading it involves no judgement.
    fake().condition = flashInfoXml(1, 0, 0, "9.8");
    EXPECT_EQ(validator.firmwareVersion(image), QStringLiteral("9.8"));
    EXPECT_EQ(validator.firmwareVersion(QUrl::fromLocalFile(image)), QStringLiteral("9.8"));
    EXPECT_EQ(validator.firmwareVersion(QString()), QString());
    fake().condition = std::nullopt;
    EXPECT_EQ(validator.firmwareVersion(image), QString());
}

TEST_F(FirmwareValidation, PropertiesEmitOnChangeOnly)
{
    Helpers::RAIDFirmwareValidator validator;
    std::vector<std::string> seen;
    QObject::connect(&validator, &Helpers::RAIDFirmwareValidator::pathChanged,
                     [&] { seen.push_back("path"); });
    QObject::connect(&validator, &Helpers::RAIDFirmwareValidator::urlChanged,
                     [&] { seen.push_back("url"); });
    QObject::connect(&validator, &Helpers::RAIDFirmwareValidator::adapterSourceChanged,
                     [&] { seen.push_back("adapter"); });
    QObject::connect(&validator, &Helpers::RAIDFirmwareValidator::validChanged,
                     [&] { seen.push_back("valid"); });
    QObject::connect(&validator, &Helpers::RAIDFirmwareValidator::versionChanged,
                     [&] { seen.push_back("version"); });
    fake().condition = flashInfoXml(0, 3, 2561, "2.0.3.1057");

    // With no path yet the file is invalid before and after, so setting the adapter reports only
    // itself.
    validator.setAdapterSource(&adapter);
    EXPECT_EQ(seen, (std::vector<std::string>{"adapter"}));
    seen.clear();
    validator.setPath(image);
    EXPECT_EQ(seen, (std::vector<std::string>{"path", "url", "valid", "version"}));
    EXPECT_TRUE(validator.valid());
    EXPECT_EQ(validator.version(), QStringLiteral("2.0.3.1057"));
    EXPECT_EQ(validator.url(), QUrl::fromLocalFile(image));

    seen.clear();
    // Setting equal values must neither emit nor query the controller again, so the number of
    // queries is compared as well as the signals.
    const std::size_t conditions = fakes.log->matching("getCondition(").size();
    validator.setPath(image);
    validator.setUrl(QUrl::fromLocalFile(image));
    validator.setAdapterSource(&adapter);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(fakes.log->matching("getCondition(").size(), conditions);

    // Another adapter re-evaluates the validity but leaves the version as read.
    fake().condition = flashInfoXml(0, 3, 2561, "3.0");
    Models::AdapterItem other;
    // The answer names device 2561, so for device 7 validity falls to false. The fake would now
    // answer 3.0, and the version staying at 2.0.3.1057 shows that it was not read again.
    other.setDevice(7);
    validator.setAdapterSource(&other);
    EXPECT_EQ(seen, (std::vector<std::string>{"adapter", "valid"}));
    EXPECT_FALSE(validator.valid());
    EXPECT_EQ(validator.version(), QStringLiteral("2.0.3.1057"));

    // A path whose identity is the same emits the path signals only.
    seen.clear();
    validator.setAdapterSource(nullptr);
    seen.clear();
    // The earlier version text is put back. Without an adapter validity is false for both paths,
    // so neither valid nor version has a change to report when the copy is set.
    fake().condition = flashInfoXml(0, 3, 2561, "2.0.3.1057");
    const QString copy = folder.filePath(QStringLiteral("copy.bin"));
    ASSERT_TRUE(QFile::copy(image, copy));
    validator.setUrl(QUrl::fromLocalFile(copy));
    EXPECT_EQ(seen, (std::vector<std::string>{"path", "url"}));
    EXPECT_EQ(validator.path(), copy);
}

TEST_F(FirmwareValidation, DeletedAdapterReadsAsNone)
{
    fake().condition = flashInfoXml(0, 3, 2561, "2.0.3.1057");
    Helpers::RAIDFirmwareValidator validator;
    auto *row = new Models::AdapterItem;
    row->setDevice(2561);
    validator.setAdapterSource(row);
    validator.setPath(image);
    EXPECT_TRUE(validator.valid());
    // The test owns the adapter and deletes it while the validator still refers to it; the
    // validator has to notice and return null instead of a dangling pointer.
    delete row;
    EXPECT_EQ(validator.adapterSource(), nullptr);
    validator.setPath(QString());
    EXPECT_FALSE(validator.valid());
    EXPECT_EQ(validator.version(), QString());
}

} // namespace
