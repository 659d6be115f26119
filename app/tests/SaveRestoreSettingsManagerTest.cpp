/*
 * Drives saving, checking and restoring adapter settings against a fake device layer. Most tests
 * call showAdapters to fill the fake and the list model, then pass the manager a file in a
 * temporary folder. Results are read from the return value, the captured warnings and the fake's
 * call log; both logs accumulate, so they are cleared before entries are compared. Backup bytes
 * come from a golden file or from backupOf, which can vary the version and the fields.
 * FaultySaveFile enters through the manager's factory to make a save fail at a chosen step.
 */
#include "SaveRestoreSettingsManager.h"

#include "AdapterListModel.h"
#include "Bridge.h"
#include "ListBackend.h"
#include "LogCapture.h"
#include "RecordTestSupport.h"
#include "StoredForm.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>

using Models::AdapterBridgeData;
using Models::AdapterListModel;
using Strings = std::vector<std::string>;

namespace {

// Uses EXPECT because ASSERT cannot return from a function with a result. If the open fails, the
// failure is recorded and the caller gets empty bytes.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// A failed ASSERT leaves this helper only; the calling test is marked failed but runs on. The file
// is closed on return, so the bytes are on disk for the next reader.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray golden()
{
    return readAll(QStringLiteral(NOLVA_BACKUP_GOLDEN));
}

// Writes the high byte first, as QDataStream stores a QString by default: "B7" becomes 00 42 00
// 37. The length prefix is not included, so the result can be searched for inside a backup.
QByteArray utf16(const char *text)
{
    QByteArray bytes;
    for (const QChar c : QString::fromLatin1(text)) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xff));
    }
    return bytes;
}

// The adapter of the models' adapter.xml (its serial as the device layer reports it), with the
// given feature elements.
QString adapterElement(const QString &features, const QString &from = QString(),
                       const QString &to = QString())
{
    QString xml = RecordTest::fixture(QStringLiteral("adapter.xml"))
                          .replace(QStringLiteral("<Serial> SN-0001 </Serial>"),
                                   QStringLiteral("<Serial>SN-0001</Serial>"));
    // Runs before the features are added, so the replacement touches the fixture's text and leaves
    // the given feature elements alone.
    if (!from.isEmpty())
        xml.replace(from, to);
    return xml.replace(QStringLiteral("</Adapter>"), features + QStringLiteral("</Adapter>"));
}

const QString AllFeatures = QStringLiteral("<SupportAutoRebuild>1</SupportAutoRebuild>"
                                           "<SupportSMARTStatus>1</SupportSMARTStatus>"
                                           "<SupportAudibleAlarm>1</SupportAudibleAlarm>");

// A backup of the adapter element's record under the given format version.
QByteArray backupOf(const QString &element, qint32 version = 1)
{
    // The record goes through the same parsing and serialising as real data, so with version 1 the
    // result is a valid backup, and with another version only the leading number is wrong.
    AdapterBridgeData record;
    EXPECT_TRUE(record.parseXml(element));
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // Must precede the first write, since the stream version decides how values are encoded.
    stream.setVersion(Models::StoredForm::StreamVersion);
    stream << version;
    EXPECT_TRUE(record.serialize(stream));
    return bytes;
}

// A save file that fails where the test says: at open; on writing, taking at most a budget of
// bytes (none: the write fails); or at commit, after every byte was written.
class FaultySaveFile : public QSaveFile
{
public:
    enum class Fault { Open, Write, Commit };

    // The budget matters for Fault::Write alone; its default of 0 makes the first write fail.
    FaultySaveFile(const QString &path, Fault fault, qint64 budget = 0)
        : QSaveFile(path)
        , m_fault(fault)
        , m_budget(budget)
    {}

    bool open(OpenMode mode) override
    {
        // Returns without calling the base class, so no temporary file is created, and sets an
        // error text as a real refusal would.
        if (m_fault == Fault::Open) {
            setErrorString(QStringLiteral("Permission denied"));
            return false;
        }
        return QSaveFile::open(mode);
    }

protected:
    qint64 writeData(const char *data, qint64 len) override
    {
        if (m_fault == Fault::Write) {
            // Once the budget is spent, each further write fails. With a budget of 5, a write of 8
            // bytes passes on 5 and returns 5, and the next one returns -1.
            if (m_budget <= 0)
                return -1;
            len = std::min(len, m_budget);
            m_budget -= len;
        }
        const qint64 written = QSaveFile::writeData(data, len);
        // The write itself still reports success; cancelling makes the later commit() return false
        // and discard the temporary file.
        if (m_fault == Fault::Commit)
            cancelWriting();
        return written;
    }

private:
    Fault m_fault;
    qint64 m_budget;
};

class SaveRestoreSettingsManagerTest : public ::testing::Test
{
protected:
    SaveRestoreSettingsManagerTest() { fake = install.backend(); }
    // This body runs before the members are destroyed, so the wrapper is released while install
    // and its back end still exist.
    ~SaveRestoreSettingsManagerTest() override { Bridge::releaseAdapterWrapper(); }

    // The device layer reports these adapter elements; the list fetches them, the first one
    // becomes current. Clears the call log and the log capture afterwards.
    void showAdapters(const QStringList &elements)
    {
        fake->setAdapters(listXml("Adapters", elements));
        for (const QString &element : elements) {
            // Cuts out the text between the Serial tags, for example SN-0001, as the key for the
            // single fetch. Spaces inside the tags would become part of the key, which is why
            // adapterElement strips them.
            const QString serial = element.section(QStringLiteral("<Serial>"), 1)
                                           .section(QStringLiteral("</Serial>"), 0, 0);
            fake->setSingle("Adapter", serial, element);
        }
        ASSERT_TRUE(adapters.fetchAll());
        // Clears what the fetch itself logged, so tests see just the calls and warnings that
        // follow.
        install.log->clear();
        log.clear();
    }

    // The one command sent, then the current adapter read again.
    void expectSentThenRefreshed(const std::string &document) const
    {
        const Strings calls = install.log->entries();
        // Guards front() and back() below, which are undefined on an empty vector.
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(adapterConfigs(), Strings{document});
        // Being first in the log means that no other device call preceded the command; the last
        // entry must be the new read of the current adapter.
        EXPECT_EQ(calls.front(), document);
        EXPECT_EQ(calls.back(), "L:getSingleInfo(Adapter,SN-0001)");
    }

    Strings adapterConfigs() const { return install.log->matching("sendCommand(<AdapterConfig"); }
    Strings warnings() const { return log.texts(LogCapture::Warning); }
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

    ListBackendInstall install;
    ListBackend *fake = nullptr;
    // QCoreApplication keeps references to argc and argv, so they are members declared before it
    // and outlive it.
    int argc = 1;
    char name[5] = "test";
    char *argv[1] = {name};
    QCoreApplication application{argc, argv};
    QTemporaryDir dir;
    AdapterListModel adapters;
    // Holds a pointer to the list model; declared after it, the manager is destroyed first.
    SaveRestoreSettingsManager manager{&adapters, nullptr};
    LogCapture log;
};

// The settings held in the golden file. SyncSpeed is 20 here even when the device shows 99, which
// tells restored values from current ones.
const std::string RestoredDocument =
        "L:sendCommand(<AdapterConfig><AlarmOn>1</AlarmOn><AutoRebuild>1</AutoRebuild>"
        "<DiskCheckSpeed>10</DiskCheckSpeed><InitSpeed>30</InitSpeed>"
        "<MigrateSpeed>40</MigrateSpeed><RebuildSpeed>50</RebuildSpeed><SMARTPoll>0</SMARTPoll>"
        "<SyncSpeed>20</SyncSpeed><Alias></Alias></AdapterConfig>)";

TEST_F(SaveRestoreSettingsManagerTest, SavesTheGoldenFileAndRestoresItsSettings)
{
    showAdapters({adapterElement(AllFeatures)});
    const QString file = path("settings.bak");
    ASSERT_TRUE(manager.saveAll(file));
    // Compared as hex so that a mismatch prints readable text instead of raw binary.
    EXPECT_EQ(readAll(file).toHex(), golden().toHex());
    EXPECT_EQ(warnings(), Strings{});

    // The device's settings change; the backup brings them back.
    showAdapters({adapterElement(AllFeatures, QStringLiteral("<SyncSpeed>20</SyncSpeed>"),
                                 QStringLiteral("<SyncSpeed>99</SyncSpeed>"))});
    EXPECT_TRUE(manager.checkFile(file));
    EXPECT_TRUE(manager.verifySettings(QUrl::fromLocalFile(file)));
    QSignalSpy applying(&manager, &SaveRestoreSettingsManager::applyingChanged);
    EXPECT_TRUE(manager.restoreAll(file));
    expectSentThenRefreshed(RestoredDocument);
    // The signal fires twice, with true when the restore starts and false when it ends.
    ASSERT_EQ(applying.size(), 2);
    EXPECT_TRUE(applying.at(0).at(0).toBool());
    EXPECT_FALSE(applying.at(1).at(0).toBool());
    EXPECT_FALSE(manager.applying());
    EXPECT_EQ(warnings(), Strings{});
}

TEST_F(SaveRestoreSettingsManagerTest, RestoreSetsOnlyTheFlagsTheAdapterSupports)
{
    // The file has all three flags on; the current adapter's flags are off, and its features
    // decide which of the file's flags are sent (a flag it does not support is sent as the
    // adapter has it, off).
    struct Case
    {
        QString features;
        // Opening tag plus value, searched for as a substring of the sent document, so the other
        // fields do not matter to this test.
        const char *flags[3];
    };
    const Case cases[] = {
            {AllFeatures, {"<AlarmOn>1", "<AutoRebuild>1", "<SMARTPoll>1"}},
            {QString(), {"<AlarmOn>0", "<AutoRebuild>0", "<SMARTPoll>0"}},
            {QStringLiteral("<SupportAudibleAlarm>1</SupportAudibleAlarm>"),
             {"<AlarmOn>1", "<AutoRebuild>0", "<SMARTPoll>0"}},
            {QStringLiteral("<SupportSMARTStatus>1</SupportSMARTStatus>"),
             {"<AlarmOn>0", "<AutoRebuild>0", "<SMARTPoll>1"}},
    };
    const QString file = path("settings.bak");
    // The fixture has the alarm and auto-rebuild on but SMART polling off; switching that on gives
    // a file with all three flags set.
    writeAll(file, backupOf(adapterElement({}, QStringLiteral("<SMARTPoll>0"),
                                           QStringLiteral("<SMARTPoll>1"))));
    // Turns off the two flags that the fixture has on; SMART polling is off already. The argument
    // is a copy, so replacing in place leaves the caller's string unchanged.
    const auto flagsOff = [](QString xml) {
        return xml.replace(QStringLiteral("<AlarmStatus>1"), QStringLiteral("<AlarmStatus>0"))
                .replace(QStringLiteral("<AutoRebuild>true"), QStringLiteral("<AutoRebuild>0"));
    };
    for (const Case &row : cases) {
        showAdapters({flagsOff(adapterElement(row.features))});
        EXPECT_TRUE(manager.restoreAll(file));
        const Strings sent = adapterConfigs();
        // Stops the test before front() is called on an empty list.
        ASSERT_EQ(sent.size(), 1u);
        for (const char *flag : row.flags)
            EXPECT_NE(sent.front().find(flag), std::string::npos) << flag << " in " << sent.front();
    }
}

TEST_F(SaveRestoreSettingsManagerTest, FailedRestoreLogsTheErrorKeyAndStillRefreshes)
{
    showAdapters({adapterElement(AllFeatures)});
    const QString file = path("settings.bak");
    writeAll(file, golden());
    // The fake now answers the command with a code that the manager is expected to log by its key.
    // The refusal must not skip the refresh, nor leave applying() true.
    fake->commandCodes["AdapterConfig"] = 181;
    EXPECT_FALSE(manager.restoreAll(file));
    EXPECT_EQ(warnings(), Strings{"Commands::AdapterConfig Error_DeviceIsBusy"});
    expectSentThenRefreshed(RestoredDocument);
    EXPECT_FALSE(manager.applying());
}

TEST_F(SaveRestoreSettingsManagerTest, BadFilesAreRefusedAndNothingIsSent)
{
    showAdapters({adapterElement(AllFeatures)});
    const QByteArray good = golden();
    QByteArray otherType = good;
    // Both ids have 36 characters, so the swap keeps the length and every later offset; only the
    // type check can object.
    otherType.replace(utf16("B7854C9E-0B82-4EDF-97D2-01E903DED81F"),
                      utf16("168B468C-7E91-4B6C-AB2E-4CFCECD164E2"));
    QByteArray recordVersion2 = good;
    // Index 83 is the lowest byte of the record's own big-endian version: 4 bytes of file version,
    // 4 of string length, 72 for the 36 UTF-16 characters of the type id, then 3 higher bytes.
    // Changing the layout ahead of it moves this offset.
    recordVersion2[4 + 4 + 72 + 3] = 2;

    struct Case
    {
        const char *name;
        QByteArray bytes;
        // The expected result of checkFile. Files that differ from the current adapter are still
        // readable; it is verifySettings and restoreAll that refuse them.
        bool readable;
        Strings readWarnings;
        // Used just for readable rows; for the others the reading warnings are expected from all
        // three calls.
        Strings verifyWarnings;
    };
    const Strings broken{"Broken file data"};
    const Strings mismatch{"Adapter settings mismatch!"};
    // Version 0 is refused without a warning, like an empty file, while 2 and -1 are named in one.
    // The oversized row is a complete valid record with 65536 extra bytes, so a good beginning is
    // not enough. The last three rows each change one identity field of the fixture.
    std::vector<Case> cases = {
            {"empty", QByteArray(), false, {}, {}},
            {"version 0", backupOf(adapterElement({}), 0), false, {}, {}},
            {"version 2",
             backupOf(adapterElement({}), 2),
             false,
             {"SaveRestoreSettingsManager::restoreAll Can't find deserialization implementation "
              "for 2 version!"},
             {}},
            {"version -1",
             backupOf(adapterElement({}), -1),
             false,
             {"SaveRestoreSettingsManager::restoreAll Can't find deserialization implementation "
              "for -1 version!"},
             {}},
            {"wrong type id", otherType, false, broken, {}},
            {"record version 2",
             recordVersion2,
             false,
             {"AdapterBridgeDataPrivate::deserialize Can't find deserialization implementation "
              "for 2 version!",
              "Broken file data"},
             {}},
            {"oversized", good + QByteArray(64 * 1024, '\0'), false, broken, {}},
            {"another vendor",
             backupOf(adapterElement({}, QStringLiteral("<Vendor>70"),
                                     QStringLiteral("<Vendor>71"))),
             true,
             {},
             mismatch},
            {"another sub-vendor",
             backupOf(adapterElement({}, QStringLiteral("<SubVendor>6981"),
                                     QStringLiteral("<SubVendor>6982"))),
             true,
             {},
             mismatch},
            {"another sub-device",
             backupOf(adapterElement({}, QStringLiteral("<SubDevice>4"),
                                     QStringLiteral("<SubDevice>5"))),
             true,
             {},
             mismatch},
    };
    // Shorter than the version field reads as an empty file; cut anywhere in the record is
    // broken, never a partial restore.
    for (int size = 1; size < good.size(); ++size) {
        // Sizes 1 to 3 cannot hold the 4-byte version and give no warning; from 4 bytes on the
        // version is read and the missing record is reported as broken.
        cases.push_back({"truncated", good.left(size), false, size < 4 ? Strings{} : broken, {}});
    }

    const QString file = path("bad.bak");
    for (const Case &row : cases) {
        // The size tells the many truncated rows apart in a failure message.
        const std::string what =
                std::string(row.name) + " (" + std::to_string(row.bytes.size()) + " bytes)";
        writeAll(file, row.bytes);
        log.clear();
        EXPECT_EQ(manager.checkFile(file), row.readable) << what;
        EXPECT_EQ(warnings(), row.readWarnings) << what;

        // An unreadable file stops verifySettings and restoreAll at the reading step, so they log
        // what checkFile logged and never reach the comparison with the adapter.
        const Strings verifyWarnings = row.readable ? row.verifyWarnings : row.readWarnings;
        log.clear();
        EXPECT_FALSE(manager.verifySettings(file)) << what;
        EXPECT_EQ(warnings(), verifyWarnings) << what;

        log.clear();
        EXPECT_FALSE(manager.restoreAll(file)) << what;
        EXPECT_EQ(warnings(), verifyWarnings) << what;
        EXPECT_FALSE(manager.applying()) << what;
    }
    // Checked once for all rows, as the call log was last cleared in showAdapters. It must be
    // empty: a refused file causes neither a command nor a refresh.
    EXPECT_EQ(install.log->entries(), Strings{});
}

TEST_F(SaveRestoreSettingsManagerTest, UnreadablePathsFailWithoutBlocking)
{
    // With a current adapter present, a failure below can come from the path alone.
    showAdapters({adapterElement(AllFeatures)});
    const QString fifo = path("fifo");
    // A plain blocking open of a FIFO for reading waits until a writer appears. None does here, so
    // such an open would hang the test instead of failing it.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    struct Case
    {
        QString path;
        const char *warning;
    };
    const Case cases[] = {
            {QString(), "Open file path is empty."},
            {path("missing.bak"), "Couldn't open file."},
            {dir.path(), "Couldn't open file."},
            {fifo, "Couldn't open file."},
    };
    for (const Case &row : cases) {
        log.clear();
        EXPECT_FALSE(manager.checkFile(row.path)) << row.path.toStdString();
        EXPECT_FALSE(manager.restoreAll(row.path)) << row.path.toStdString();
        // Two entries per row, one from checkFile and one from restoreAll, since the log is
        // cleared once for both.
        EXPECT_EQ(warnings(), (Strings{row.warning, row.warning})) << row.path.toStdString();
    }
    EXPECT_EQ(install.log->entries(), Strings{});
}

TEST_F(SaveRestoreSettingsManagerTest, WithoutCurrentAdapterNothingIsSent)
{
    const QString file = path("settings.bak");
    writeAll(file, golden());
    QSignalSpy applying(&manager, &SaveRestoreSettingsManager::applyingChanged);
    EXPECT_FALSE(manager.restoreAll(file));
    // The signal pair is complete even though the restore fails, so a listener is not left showing
    // work in progress.
    EXPECT_EQ(applying.size(), 2);
    EXPECT_FALSE(manager.verifySettings(file));
    // Checking needs the file alone, so it succeeds without an adapter and adds no warning.
    EXPECT_TRUE(manager.checkFile(file));
    EXPECT_FALSE(manager.restoreDefaultSettings());
    // One warning each from restoreAll, verifySettings and restoreDefaultSettings. The parentheses
    // build a vector of three equal strings; braces would mean a list of elements.
    EXPECT_EQ(warnings(), Strings(3, "Current adapter item is NULL."));
    EXPECT_EQ(adapterConfigs(), Strings{});
}

TEST_F(SaveRestoreSettingsManagerTest, FailedSavesLeaveTheFileAsItWas)
{
    const QByteArray previous("previous backup");
    const QString file = path("settings.bak");
    using Fault = FaultySaveFile::Fault;
    // Builds a factory for the given fault. The inner lambda copies both values, so it stays valid
    // after this call has returned.
    const auto faulty = [](Fault fault, qint64 budget = 0) {
        return [fault, budget](const QString &target) {
            return std::make_unique<FaultySaveFile>(target, fault, budget);
        };
    };

    // No adapter: refused before the file is touched, and no file is created.
    writeAll(file, previous);
    EXPECT_FALSE(manager.saveAll(file));
    EXPECT_FALSE(manager.saveAll(path("new.bak")));
    EXPECT_FALSE(QFile::exists(path("new.bak")));
    EXPECT_FALSE(manager.saveAll(QString()));
    EXPECT_EQ(warnings(), (Strings{"Adapter list is empty.", "Adapter list is empty.",
                                   "Save file path is empty."}));
    EXPECT_EQ(readAll(file), previous);

    showAdapters({adapterElement(AllFeatures)});
    // The short-write row allows size - 1 bytes, one less than the complete backup, so a save that
    // ignored the returned count would lose its last byte unnoticed.
    const qint64 size = golden().size();
    struct Case
    {
        std::string name;
        SaveRestoreSettingsManager::SaveFileFactory factory;
        std::string warning;
    };
    std::vector<Case> cases = {
            {"open refused", faulty(Fault::Open), "Couldn't open save file."},
            {"write fails", faulty(Fault::Write), "Couldn't write save file:"},
            {"short write", faulty(Fault::Write, size - 1), "Couldn't write save file:"},
            {"commit fails", faulty(Fault::Commit), "Couldn't commit save file:"},
    };
    for (const Case &row : cases) {
        manager.setSaveFileFactory(row.factory);
        log.clear();
        EXPECT_FALSE(manager.saveAll(file)) << row.name;
        const Strings logged = warnings();
        ASSERT_EQ(logged.size(), 1u) << row.name;
        // rfind with position 0 matches at the start only, making this a prefix test; the text
        // after the colon may vary.
        EXPECT_EQ(logged.front().rfind(row.warning, 0), 0u) << row.name << ": " << logged.front();
        // The earlier content must survive each failure, including the commit row, where all the
        // bytes had been accepted.
        EXPECT_EQ(readAll(file), previous) << row.name;
    }
    // A failed save must not leave its temporary file beside the target.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"settings.bak"});

    // The real file system refuses a folder as the file and a missing folder.
    manager.setSaveFileFactory(
            [](const QString &target) { return std::make_unique<QSaveFile>(target); });
    log.clear();
    EXPECT_FALSE(manager.saveAll(dir.path()));
    EXPECT_FALSE(manager.saveAll(path("missing/settings.bak")));
    EXPECT_EQ(warnings(), Strings(2, "Couldn't open save file."));

    // After all the failures a normal save still works and replaces the old content completely. It
    // also covers a file URL as the target.
    EXPECT_TRUE(manager.saveAll(QUrl::fromLocalFile(file)));
    EXPECT_EQ(readAll(file).toHex(), golden().toHex());
}

TEST_F(SaveRestoreSettingsManagerTest, DefaultSettingsSendSpeed125AndKeepTheFlags)
{
    struct Case
    {
        QString features;
        const char *document;
    };
    // adapter.xml: alarm on, auto-rebuild on, SMART poll off. Flags the adapter does not support
    // go back as they are too.
    const Case cases[] = {
            {AllFeatures,
             "L:sendCommand(<AdapterConfig><AlarmOn>1</AlarmOn><AutoRebuild>1</AutoRebuild>"
             "<DiskCheckSpeed>125</DiskCheckSpeed><InitSpeed>125</InitSpeed>"
             "<MigrateSpeed>125</MigrateSpeed><RebuildSpeed>125</RebuildSpeed>"
             "<SMARTPoll>0</SMARTPoll><SyncSpeed>125</SyncSpeed><Alias></Alias></AdapterConfig>)"},
            {QStringLiteral("<SupportAutoRebuild>1</SupportAutoRebuild>"),
             "L:sendCommand(<AdapterConfig><AlarmOn>1</AlarmOn><AutoRebuild>1</AutoRebuild>"
             "<DiskCheckSpeed>125</DiskCheckSpeed><InitSpeed>125</InitSpeed>"
             "<MigrateSpeed>125</MigrateSpeed><RebuildSpeed>125</RebuildSpeed>"
             "<SMARTPoll>0</SMARTPoll><SyncSpeed>125</SyncSpeed><Alias></Alias></AdapterConfig>)"},
    };
    for (const Case &row : cases) {
        showAdapters({adapterElement(row.features)});
        EXPECT_TRUE(manager.restoreDefaultSettings());
        // The whole call log is compared, so the command must be the single device call; unlike
        // restoreAll, no new read of the adapter follows.
        EXPECT_EQ(install.log->entries(), Strings{row.document});
    }

    // A refusal is false without a warning line.
    install.log->clear();
    // From here the fake refuses the command. It is still sent once, as the count below shows, so
    // the false result comes from the device's answer and not from an earlier check.
    fake->commandCodes["AdapterConfig"] = 1;
    EXPECT_FALSE(manager.restoreDefaultSettings());
    EXPECT_EQ(adapterConfigs().size(), 1u);
    EXPECT_EQ(warnings(), Strings{});
}

} // namespace
