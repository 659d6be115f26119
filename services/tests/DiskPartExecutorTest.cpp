/*
 * Runs the formatting dialogue of a DiskPartExecutor against the simulated disk tool and checks
 * the commands sent, the signals emitted and the state the disk ends up in. The fixture puts a
 * system disk and a new disk on a simulated bus and shares a state file with the tool. A script
 * file decides how the tool behaves and must be written before the executor starts; a transcript
 * file records the commands the tool received. Most tests start the executor on the new disk, wait
 * for its finished signal and compare the transcript with the expected dialogue. The label rules
 * are checked directly on static functions, without fixture or tool.
 */
#include "DiskPartExecutor.h"
#include "DiskToolTestSupport.h"

#include "Backends.h"
#include "SecureConfigCopy.h"
#include "SimDeviceOpener.h"
#include "SimDiskBus.h"
#include "SimDiskStateFile.h"
#include "WinDriveEntryPoint.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>

using DiskToolTest::spinFor;
using DiskToolTest::spinUntil;
using Nolva::DiskPartExecutor;
using Nolva::WinDriveEntryPoint;

namespace {

const QString kBasicData = QStringLiteral("ebd0a0a2-b9e5-4433-87c0-68b6b72699c7");

QCoreApplication &application()
{
    static int argc = 1;
    static char name[] = "services_diskpart_tests";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// The executor's signals in order: "complete", "failed", "finished(true)", "finished(false)".
struct Events
{
    // Each signal is recorded at the moment it is emitted, so a failure raised inside start() is
    // in the list when start() returns.
    explicit Events(DiskPartExecutor &executor)
    {
        QObject::connect(&executor, &DiskPartExecutor::complete, [this] { list << "complete"; });
        QObject::connect(&executor, &DiskPartExecutor::failed, [this] { list << "failed"; });
        QObject::connect(&executor, &DiskPartExecutor::finished, [this](bool success) {
            list << (success ? "finished(true)" : "finished(false)");
        });
    }
    bool ended() const
    {
        return list.contains("finished(true)") || list.contains("finished(false)");
    }
    QStringList list;
};

// Exactly one outcome followed by one finished signal; a second pair would make the comparison
// fail.
const QStringList kSuccess = {"complete", "finished(true)"};
const QStringList kFailure = {"failed", "finished(false)"};

class DiskPartExecutorTest : public ::testing::Test
{
protected:
    // Backends and script are in place before the disks are added. The bus gets no monitor here,
    // as the executor is handed its drive directly and waits for no arrival.
    void SetUp() override
    {
        application();
        ASSERT_TRUE(folder.isValid());
        stateFile = folder.filePath("state.json");
        scriptFile = folder.filePath("script.json");
        transcriptFile = folder.filePath("transcript.txt");
        setenv(Nolva::Sim::kSimDiskStateVariable, stateFile.toUtf8().constData(), 1);
        setenv("NOLVA_SIM_DISKPART_SCRIPT", scriptFile.toUtf8().constData(), 1);
        disks = std::make_shared<Nolva::Sim::SimDiskBus>();
        disks->setStateFile(stateFile.toStdString());
        install(NOLVA_DISKPART_SIM);
        script({});
        // Disk 0 holds the system; disk 5 is the new one.
        addDisk("/sim/disks/system", 0, {"ATA", "System SSD", "", "S0"});
        drive = addDisk("/sim/disks/new", 5, {"Nolva ", "Drive", "", "N5"});
    }

    void TearDown() override { Nolva::Platform::installBackends({}); }

    // Takes the tool's path as a parameter, so that a test can swap the tool while the bus, its
    // disks and the drive stay the same.
    void install(const std::string &peer)
    {
        Nolva::Platform::Backends backends;
        backends.diskBus = disks;
        backends.deviceOpener = std::make_shared<Nolva::Sim::SimDeviceOpener>(nullptr, disks);
        backends.diskPartPath = peer;
        Nolva::Platform::installBackends(backends);
    }

    // Adds the disk and returns an entry point that refers to it by the same path. The path is
    // widened character by character, which suits the plain ASCII paths used here. The check is an
    // EXPECT because ASSERT can't be used in a function that returns a value.
    std::shared_ptr<WinDriveEntryPoint> addDisk(const std::string &path, int number,
                                                Nolva::Platform::DiskStrings strings)
    {
        Nolva::Sim::SimDiskSetup setup;
        setup.path = path;
        setup.number = number;
        setup.size = 64ull << 20;
        setup.strings = std::move(strings);
        setup.busType = Nolva::Platform::BusType::Usb;
        setup.hotplug.mediaRemovable = true;
        EXPECT_TRUE(disks->addDisk(setup));
        return std::make_shared<WinDriveEntryPoint>(std::wstring(path.begin(), path.end()), L"", 1,
                                                    1);
    }

    void script(const QJsonObject &knobs)
    {
        ASSERT_TRUE(DiskToolTest::writeScript(scriptFile, knobs, transcriptFile,
                                              folder.filePath("volumes")));
    }

    QStringList transcript() const { return DiskToolTest::readLines(transcriptFile); }

    Nolva::Sim::SimDiskStates states() const { return DiskToolTest::readStates(stateFile); }

    // Runs one dialogue to its end (a quick retry delay) and a little beyond, so that a
    // second signal pair would show.
    QStringList run(DiskPartExecutor &executor)
    {
        Events events(executor);
        executor.setRetryDelay(0, 5);
        executor.start(drive);
        // The result of the wait isn't checked: after a time-out the returned list lacks the
        // finished entry, and the caller's comparison fails.
        spinUntil([&] { return events.ended(); });
        spinFor(50);
        return events.list;
    }

    // Eight fixed lines, then the assigns, then "exit": dialogue(1) has 10 lines and dialogue(3)
    // has 12. The label comes from the strings of disk 5, "Nolva " and "Drive", trimmed and
    // joined. Tests cut the list with mid() and address the Format line as index 7, so a changed
    // order here affects them too.
    static QStringList dialogue(int assigns)
    {
        QStringList lines = {"rescan",
                             "select disk 5",
                             "attribute disk clear readonly",
                             "clean",
                             "convert GPT",
                             "create partition primary",
                             "select part 1",
                             "Format FS=NTFS Label=\"Nolva Drive\" QUICK OVERRIDE NOERR"};
        for (int i = 0; i < assigns; ++i)
            lines << "assign";
        return lines << "exit";
    }

    QTemporaryDir folder;
    QString stateFile;
    QString scriptFile;
    QString transcriptFile;
    std::shared_ptr<Nolva::Sim::SimDiskBus> disks;
    std::shared_ptr<WinDriveEntryPoint> drive;
};

TEST_F(DiskPartExecutorTest, FormatsTheDiskWithTheExactDialogue)
{
    // A secure-configuration file saved from the old volume goes onto the new one.
    const QString oldVolume = folder.filePath("old");
    ASSERT_TRUE(QDir().mkpath(oldVolume));
    QFile config(oldVolume + "/.brennoxsecure.config");
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write("secure");
    config.close();
    // The backup is taken before the run, since the executor puts the saved file onto the volume
    // it creates.
    ASSERT_TRUE(backupSecureConfigFile(oldVolume.toStdWString()));

    DiskPartExecutor executor;
    EXPECT_EQ(kSuccess, run(executor));
    // The last line may reach the transcript after the executor has reported its end, so the test
    // waits for the full length first.
    spinUntil([&] { return transcript().size() == dialogue(1).size(); }, 5000);
    EXPECT_EQ(dialogue(1), transcript());
    EXPECT_EQ(DiskPartExecutor::ValidatePrimaryPartition, executor.pipeline());
    // The first assign isn't a retry, so a dialogue with one assign counts 0.
    EXPECT_EQ(0, executor.assignRetries());

    const auto layout = drive->partitions();
    ASSERT_TRUE(layout);
    ASSERT_EQ(1u, layout->size());
    EXPECT_EQ(1, layout->front().partitionStyle);
    const auto volumes = drive->volumes();
    ASSERT_EQ(1u, volumes.size());
    QFile restored(QString::fromStdWString(volumes.front()) + "/.brennoxsecure.config");
    ASSERT_TRUE(restored.open(QIODevice::ReadOnly));
    EXPECT_EQ("secure", restored.readAll());
    // Nothing touched the system disk.
    EXPECT_EQ(0u, states().count(0));
}

// Each row gives the tool's knobs and the expected signals, commands and retries. A refused select
// still lets the commands up to "create partition primary" go out, hence six lines and then
// "exit". After a crash there is no "exit", as there is no tool left to take it.
TEST_F(DiskPartExecutorTest, ToolBehavioursDecideTheOutcome)
{
    const struct
    {
        const char *name;
        QJsonObject knobs;
        QStringList events;
        QStringList lines;
        // One less than the number of assigns: 3 assigns make 2 retries. When no volume ever
        // appears, the executor gives up after 10 retries, which is 11 assigns.
        int retries;
    } table[] = {
            {"chunked output, lower-case prompt",
             {{"chunked", true}, {"lowerCasePrompt", true}},
             kSuccess,
             dialogue(1),
             0},
            {"no partition", {{"noPartition", true}}, kFailure, dialogue(0).mid(0, 6) << "exit", 0},
            {"refused select",
             {{"refuseSelect", true}},
             kFailure,
             dialogue(0).mid(0, 6) << "exit",
             0},
            {"volume after 3 assigns", {{"volumeAfterAssigns", 3}}, kSuccess, dialogue(3), 2},
            {"volume never", {{"volumeAfterAssigns", 0}}, kFailure, dialogue(11), 10},
            {"crash at the third command",
             {{"crashAtStep", 3}},
             kFailure,
             dialogue(0).mid(0, 3),
             0},
    };
    for (const auto &row : table) {
        SCOPED_TRACE(row.name);
        // Every row starts from a blank disk 5: the files of the previous row are removed, and its
        // volume and layout are cleared on the bus.
        QFile::remove(transcriptFile);
        QFile::remove(stateFile);
        disks->setVolumes("/sim/disks/new", {});
        disks->writeLayout("/sim/disks/new", {}, false);
        script(row.knobs);
        DiskPartExecutor executor;
        EXPECT_EQ(row.events, run(executor));
        // Waits for at least the expected number of lines; the exact comparison afterwards also
        // catches any extra ones.
        spinUntil([&] { return transcript().size() >= row.lines.size(); }, 5000);
        EXPECT_EQ(row.lines, transcript());
        EXPECT_EQ(row.retries, executor.assignRetries());
    }
}

// Without a drive, or with one that can't be opened, the executor fails inside start(), so the
// list is checked with no event loop in between. No tool is launched, which the absent transcript
// shows.
TEST_F(DiskPartExecutorTest, FailsBeforeStartingWithoutAReadableDisk)
{
    DiskPartExecutor executor;
    Events events(executor);
    executor.start(nullptr);
    EXPECT_EQ(kFailure, events.list);

    disks->refuseOpen("/sim/disks/new", EIO);
    events.list.clear();
    executor.start(drive);
    EXPECT_EQ(kFailure, events.list);
    // Gives a late second pair of signals time to show up.
    spinFor(100);
    EXPECT_EQ(kFailure, events.list);
    EXPECT_FALSE(QFileInfo::exists(transcriptFile));
}

TEST_F(DiskPartExecutorTest, MissingToolFailsOnce)
{
    // Covers both a path that isn't set and one with no file behind it. The extra time in run()
    // would reveal a failure reported twice.
    for (const std::string &peer : {std::string(), folder.filePath("absent").toStdString()}) {
        SCOPED_TRACE(peer);
        install(peer);
        DiskPartExecutor executor;
        EXPECT_EQ(kFailure, run(executor));
    }
}

// The step time runs out only once the tool hangs: however long starting the tool and its first
// answer take on a loaded machine, the run ends at the second command.
TEST_F(DiskPartExecutorTest, HungToolIsKilledAtTheStepTimeOut)
{
    script({{"hangAtStep", 2}});
    DiskPartExecutor executor;
    Events events(executor);
    executor.start(drive);
    // Two lines mean that "select disk 5" has arrived and the tool now hangs on it. Until the
    // time-out is shortened below, no signal may come.
    ASSERT_TRUE(spinUntil([&] { return transcript().size() == 2; }));
    spinFor(50);
    EXPECT_TRUE(events.list.isEmpty());
    // Set while the step is already waiting, so the new value has to take effect on the running
    // step and not just on the next one.
    executor.setStepTimeout(100);
    ASSERT_TRUE(spinUntil([&] { return events.ended(); }));
    spinFor(50);
    EXPECT_EQ(kFailure, events.list);
    // The pipeline stays at the step that got no answer, which tells where the run stopped.
    EXPECT_EQ(DiskPartExecutor::SelectDisk, executor.pipeline());
    EXPECT_EQ(dialogue(0).mid(0, 2), transcript());
}

// The second start() follows at once, while the first run is under way. The first must end without
// signals, so that the list holds a single success pair.
TEST_F(DiskPartExecutorTest, RestartEndsTheFirstRunSilently)
{
    DiskPartExecutor executor;
    Events events(executor);
    executor.setRetryDelay(0, 0);
    executor.start(drive);
    executor.start(drive);
    spinUntil([&] { return events.ended(); });
    spinFor(100);
    EXPECT_EQ(kSuccess, events.list);
}

TEST_F(DiskPartExecutorTest, DestroyingARunningExecutorKillsTheToolSilently)
{
    const QString oldVolume = folder.filePath("old");
    ASSERT_TRUE(QDir().mkpath(oldVolume));
    QFile config(oldVolume + "/.brennoxsecure.config");
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    // The file stays empty, as only the existence of its backup matters here.
    config.close();
    ASSERT_TRUE(backupSecureConfigFile(oldVolume.toStdWString()));

    script({{"hangAtStep", 1}});
    QStringList events;
    {
        DiskPartExecutor executor;
        Events recorder(executor);
        executor.start(drive);
        // The first command in the transcript shows that the tool is really running when the block
        // ends and the executor is destroyed.
        spinUntil([&] { return transcript().size() == 1; });
        ASSERT_EQ(QStringList{"rescan"}, transcript());
        events = recorder.list;
    }
    spinFor(50);
    EXPECT_TRUE(events.isEmpty());
    // The saved configuration goes with the executor even though no new volume took it over.
    EXPECT_FALSE(QFileInfo::exists(secureConfigBackupPath()));
}

// A drive label wins if there is one; otherwise vendor and product are trimmed and joined. Limits
// are 32 characters for NTFS and 11 for ExFAT. "Nolva Nolva  Drive Thunderbolt" has 30 and stays
// as it is. The enclosure row shrinks from 46 to 33 by collapsing, one too many, so Thunderbolt
// becomes TBT and 25 remain. What is still too long is cut, as in "Nolva Enclo".
TEST(DiskPartLabel, LabelRule)
{
    using Type = DiskPartExecutor::FormatType;
    const struct
    {
        QString driveLabel, vendor, product;
        Type type;
        QString expected;
    } table[] = {
            {"", "ATA", "Model X", Type::NTFS, "Nolva Drive"},
            {"Backup Two", "Nolva", "Drive", Type::NTFS, "Backup Two"},
            {"", " Nolva ", " RAID 5 ", Type::NTFS, "Nolva RAID 5"},
            // Fits after collapsing: Thunderbolt stays.
            {"", "Nolva", "Nolva  Drive Thunderbolt", Type::NTFS, "Nolva Nolva  Drive Thunderbolt"},
            // Collapsing the maker word and the double blank is not enough.
            {"", "Nolva", "Nolva Nolva  Enclosure Thunderbolt 3 Pro", Type::NTFS,
             "Nolva Enclosure TBT 3 Pro"},
            {"", "Nolva", "thunderbolt Enclosure With A Very Long Product Name", Type::NTFS,
             "Nolva TBT Enclosure With A Very "},
            {"", "Nolva", "Drive", Type::ExFat, "Nolva Drive"},
            {"", "Nolva", "Thunderbolt", Type::ExFat, "Nolva TBT"},
            {"", "Nolva", "Enclosure Pro", Type::ExFat, "Nolva Enclo"},
            // Quotes and control characters never reach the command.
            {"a\"\nselect disk 0\nclean", "", "", Type::NTFS, "aselect disk 0clean"},
            {"", "Nolva\t", "X\x01Y\r", Type::NTFS, "Nolva XY"},
    };
    for (const auto &row : table) {
        SCOPED_TRACE((row.driveLabel + "|" + row.vendor + "|" + row.product).toStdString());
        EXPECT_EQ(row.expected,
                  DiskPartExecutor::volumeLabel(row.driveLabel, row.vendor, row.product, row.type));
    }
    // formatCommand() strips the label itself as well: the quote and the line break go, and the
    // one remaining line break ends the command.
    EXPECT_EQ("Format FS=ExFAT Label=\"ab\" QUICK OVERRIDE NOERR\n",
              DiskPartExecutor::formatCommand(Type::ExFat, "a\"\nb"));
}

TEST_F(DiskPartExecutorTest, InjectedLabelGivesOneFormatLineAndNoOtherCommand)
{
    // If it were passed on as it stands, the quote would close the label and the line breaks would
    // turn the rest into two more commands, aimed at the system disk.
    drive->setLabel(L"a\"\nselect disk 0\nclean");
    DiskPartExecutor executor;
    EXPECT_EQ(kSuccess, run(executor));
    QStringList expected = dialogue(1);
    // Index 7 is the Format line of dialogue(). All other lines stay the same, so the label text
    // appears only inside its quotes.
    expected[7] = "Format FS=NTFS Label=\"aselect disk 0clean\" QUICK OVERRIDE NOERR";
    spinUntil([&] { return transcript().size() >= expected.size(); }, 5000);
    EXPECT_EQ(expected, transcript());
    EXPECT_EQ(0u, states().count(0));
}

} // namespace
