/*
 * Pins what the command classes write and signal, without sending anything to a bridge. A command
 * is filled through its setters, and toXml turns it into a document, or into empty text plus a
 * logged error when a required field is missing or out of range. The tables hold factories and not
 * commands, so each row works on a fresh object that no other row has touched. The remaining tests
 * cover the signals of setAnswer and the setters, and the places where the written document
 * differs from the values the command itself holds.
 */
#include "AdapterConfig.h"
#include "AddSchedule.h"
#include "CancelRAIDRequest.h"
#include "CheckPackageVD.h"
#include "CheckSchedule.h"
#include "CreatePackageVD.h"
#include "DeletePackageVD.h"
#include "FreePD.h"
#include "InitPackageVD.h"
#include "InitSchedule.h"
#include "LogCapture.h"
#include "MediaPatrolPD.h"
#include "MigratePackageVD.h"
#include "ModifyPackageVD.h"
#include "OEMCommand.h"
#include "PDBGAControl.h"
#include "PDConfig.h"
#include "PackageVDBGAControl.h"
#include "PackageVDConfig.h"
#include "PackageVDDSpare.h"
#include "RebuildPackageVD.h"
#include "RemoveSchedule.h"
#include "Rescan.h"
#include "RestoreRAID.h"
#include "SetPDFree.h"
#include "SparePD.h"
#include "Upload.h"
#include "XmlAnswerReader.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Commands;
using CommandFactory = std::function<std::unique_ptr<AbstractCommand>()>;

// Returns a factory that creates a new Command on each call and runs setUp on it while its
// concrete type is still known, then hands it over as the base type. An empty setUp leaves the
// defaults in place. setUp is captured by copy, so the factory may outlive this call. Command must
// be default constructible, and it has to be spelled out, because it cannot be deduced from a
// lambda.
template <typename Command>
CommandFactory make(std::function<void(Command &)> setUp = nullptr)
{
    return [setUp] {
        auto command = std::make_unique<Command>();
        if (setUp)
            setUp(*command);
        return std::unique_ptr<AbstractCommand>(std::move(command));
    };
}

// Sets only name, level and disks and relies on the defaults for the rest. The golden row below
// shows those defaults, such as stripe size 256 and no spare. It returns the concrete type so that
// tests can go on changing the array before it becomes a base pointer.
std::unique_ptr<CreatePackageVD> raid1Array()
{
    auto command = std::make_unique<CreatePackageVD>();
    command->setName(QStringLiteral("n"));
    command->setRaid(EnumTypes::RAID_1);
    command->setDisks({0, 1});
    return command;
}

struct Golden
{
    // The class name without its namespace. It is checked against the meta-object and not only
    // printed.
    const char *name;
    CommandFactory factory;
    // The complete document in UTF-8, compared as one string, so element order and escaping count.
    // That is why the accented letter in the Upload row is spelled as the two bytes c3 a9.
    const char *document;
};

TEST(CommandsTest, EveryCommandWritesItsDocument)
{
    const Golden table[] = {
            {"AdapterConfig", make<AdapterConfig>([](AdapterConfig &c) {
                 // The five speeds get five different values, so two fields swapped in the
                 // document would show.
                 c.setSyncSpeed(1);
                 c.setInitSpeed(2);
                 c.setRebuildSpeed(3);
                 c.setMigrateSpeed(4);
                 c.setDiskCheckSpeed(5);
                 c.setAutoRebuild(true);
                 c.setAlarmOn(true);
                 c.setAlias(QStringLiteral("Desk"));
                 // The serial number is set but does not appear in the expected document, while
                 // SMARTPoll, which is not set, is written as 0.
                 c.setSerialNo(QStringLiteral("SN1"));
             }),
             "<AdapterConfig><AlarmOn>1</AlarmOn><AutoRebuild>1</AutoRebuild>"
             "<DiskCheckSpeed>5</DiskCheckSpeed><InitSpeed>2</InitSpeed>"
             "<MigrateSpeed>4</MigrateSpeed><RebuildSpeed>3</RebuildSpeed><SMARTPoll>0</SMARTPoll>"
             "<SyncSpeed>1</SyncSpeed><Alias>Desk</Alias></AdapterConfig>"},
            {"AddSchedule", make<AddSchedule>([](AddSchedule &c) {
                 c.setAdapterID(0);
                 c.setPackageVDID(1);
                 c.setVDBGAType(EnumTypes::VDBGA_CheckAndFix);
                 c.setScheduleType(EnumTypes::Schedule_RunOnce);
                 // The QTime and QDate overloads must produce the same text forms as the string
                 // setters: 9:30 becomes 0930 and the date becomes 20261214.
                 c.setSettingTime(QTime(9, 30));
                 c.setSettingDate(QDate(2026, 12, 14));
             }),
             "<AddSchedule><AdapterID>0</AdapterID><PackageVDID>1</PackageVDID>"
             "<ScheduleType>0</ScheduleType><SettingDate>20261214</SettingDate>"
             "<SettingDateSupplement>-1</SettingDateSupplement><SettingTime>0930</SettingTime>"
             "<VDBGAType>2</VDBGAType></AddSchedule>"},
            {"CheckPackageVD", make<CheckPackageVD>([](CheckPackageVD &c) {
                 // The check type goes out as 1 here, while the check-and-fix task of a schedule
                 // goes out as 2. The two enums are not interchangeable.
                 c.setCheckType(EnumTypes::Check_CheckAndFix);
                 c.setPackageVDID(2);
             }),
             "<CheckPackageVD><CheckType>1</CheckType><ID>2</ID></CheckPackageVD>"},
            {"CheckSchedule", make<CheckSchedule>(), "<CheckSchedule/>"},
            {"CreatePackageVD", [] { return std::unique_ptr<AbstractCommand>(raid1Array()); },
             "<CreatePackageVD><Disks><ID>0</ID><ID>1</ID></Disks><InitType>2</InitType>"
             "<Name>n</Name><ParityNumber>0</ParityNumber><PDCache>1</PDCache><RAID>1</RAID>"
             "<RoundingScheme>1</RoundingScheme><Spare>0</Spare><SpareDiskID>0</SpareDiskID>"
             "<StripeSize>256</StripeSize></CreatePackageVD>"},
            {"DeletePackageVD",
             make<DeletePackageVD>([](DeletePackageVD &c) { c.setPackageVDID(0); }),
             "<DeletePackageVD><ID>0</ID></DeletePackageVD>"},
            {"FreePD", make<FreePD>([](FreePD &c) { c.setDiskID(3); }),
             "<FreePD><DiskID>3</DiskID></FreePD>"},
            {"InitPackageVD", make<InitPackageVD>([](InitPackageVD &c) {
                 c.setPackageVDID(1);
                 c.setInitType(EnumTypes::Init_BackGround);
             }),
             "<InitPackageVD><ID>1</ID><InitType>2</InitType></InitPackageVD>"},
            {"InitSchedule", make<InitSchedule>([](InitSchedule &c) {
                 c.setDbPath(QStringLiteral("/var/db.xml"));
             }),
             "<InitSchedule><DBPath>/var/db.xml</DBPath></InitSchedule>"},
            {"MediaPatrolPD", make<MediaPatrolPD>([](MediaPatrolPD &c) { c.setPdID(4); }),
             "<MediaPatrolPD><ID>4</ID></MediaPatrolPD>"},
            {"MigratePackageVD", make<MigratePackageVD>([](MigratePackageVD &c) {
                 // This 1 becomes the ID that stands directly under the root. The IDs inside Disks
                 // are disks, kept in the given order 2, 0, 1.
                 c.setPackageVDID(1);
                 // The parity number is derived from the level: nothing sets it here, and RAID 5
                 // writes 1.
                 c.setRaid(EnumTypes::RAID_5);
                 c.setDisks({2, 0, 1});
             }),
             "<MigratePackageVD><Disks><ID>2</ID><ID>0</ID><ID>1</ID></Disks><ID>1</ID>"
             "<ParityNumber>1</ParityNumber><RAID>5</RAID></MigratePackageVD>"},
            {"ModifyPackageVD", make<ModifyPackageVD>([](ModifyPackageVD &c) {
                 c.setPackageVDID(0);
                 c.setRaid(EnumTypes::RAID_JBOD);
             }),
             "<ModifyPackageVD><ID>0</ID><RAID>255</RAID></ModifyPackageVD>"},
            {"OEMCommand", make<OEMCommand>([](OEMCommand &c) {
                 c.setOemID(0);
                 c.setOemType(EnumTypes::OEM_UserRequest);
                 c.setOemValue(EnumTypes::OEMValue_UserReqBuzzOff);
             }),
             "<OEMCommand><OEMID>0</OEMID><OEMType>8</OEMType><OEMValue>1</OEMValue></OEMCommand>"},
            {"PackageVDBGAControl",
             [] {
                 // The control and the id are constructor arguments, so make, which builds with
                 // defaults, does not fit and the factory is written by hand.
                 return std::unique_ptr<AbstractCommand>(
                         std::make_unique<PackageVDBGAControl>(EnumTypes::BGAControl_Pause, 2));
             },
             "<PackageVDBGAControl><BGAControl>2</BGAControl><PackageVDID>2</PackageVDID>"
             "</PackageVDBGAControl>"},
            {"PackageVDConfig", make<PackageVDConfig>([](PackageVDConfig &c) {
                 c.setPackageVDID(1);
                 // The name carries a character that XML reserves, so the row also proves that
                 // text is escaped, as a&lt;b.
                 c.setName(QStringLiteral("a<b"));
                 c.setPdCache(EnumTypes::PDCache_Disable);
                 c.setVdCache(EnumTypes::VDCache_Protection);
             }),
             "<PackageVDConfig><ID>1</ID><Name>a&lt;b</Name><PDCache>0</PDCache>"
             "<VDCache>1</VDCache></PackageVDConfig>"},
            {"PackageVDDSpare", make<PackageVDDSpare>([](PackageVDDSpare &c) {
                 c.setDiskID(5);
                 c.setPackageVDID(0);
             }),
             "<PackageVDDSpare><DiskID>5</DiskID><PackageVDID>0</PackageVDID></PackageVDDSpare>"},
            {"PDBGAControl",
             [] {
                 return std::unique_ptr<AbstractCommand>(
                         std::make_unique<PDBGAControl>(EnumTypes::BGAControl_Abort, 7));
             },
             "<PDBGAControl><BGAControl>4</BGAControl><PDID>7</PDID></PDBGAControl>"},
            {"PDConfig", make<PDConfig>([](PDConfig &c) {
                 c.setPdID(3);
                 c.setPdCache(EnumTypes::PDCache_Enable);
             }),
             "<PDConfig><ID>3</ID><PDCache>1</PDCache></PDConfig>"},
            {"RebuildPackageVD", make<RebuildPackageVD>([](RebuildPackageVD &c) {
                 c.setPackageVDID(0);
                 c.setDisks({4});
             }),
             "<RebuildPackageVD><Disks><ID>4</ID></Disks><ID>0</ID></RebuildPackageVD>"},
            {"RemoveSchedule", make<RemoveSchedule>([](RemoveSchedule &c) { c.setIndex(3); }),
             "<RemoveSchedule><Index>3</Index></RemoveSchedule>"},
            {"Rescan", make<Rescan>(), "<Rescan/>"},
            {"SetPDFree", make<SetPDFree>([](SetPDFree &c) { c.setPdID(2); }),
             "<SetPDFree><ID>2</ID></SetPDFree>"},
            {"SparePD", make<SparePD>([](SparePD &c) { c.setDiskID(6); }),
             "<SparePD><DiskID>6</DiskID></SparePD>"},
            {"Upload",
             make<Upload>([](Upload &c) { c.setAddress(QStringLiteral("/fw/\u00e9 & co.bin")); }),
             "<Upload><Address>/fw/\xc3\xa9 &amp; co.bin</Address><FileType>3</FileType></Upload>"},
            {"CancelRAIDRequest", make<CancelRAIDRequest>(), "<CancelRAIDRequest/>"},
            {"RestoreRAID", make<RestoreRAID>(), "<RestoreRAID/>"},
    };
    // Adding or dropping a command means changing this count on purpose.
    ASSERT_EQ(std::size(table), 26u);
    // Created before the loop so that it covers the building of each command as well as its toXml
    // call.
    LogCapture log;
    for (const Golden &row : table) {
        const auto command = row.factory();
        // A class without its own Q_OBJECT macro would report the name of its base class here.
        EXPECT_EQ(command->metaObject()->className(), std::string("Commands::") + row.name);
        EXPECT_EQ(command->toXml().toStdString(), row.document) << row.name;
    }
    // Valid commands must write their documents without logging at any level.
    EXPECT_TRUE(log.records().empty());
}

// An add that every rule accepts: a daily media patrol of array 0 on adapter 0 at 23:59 from
// 2024-02-29; `change` then alters what a case is about.
CommandFactory addSchedule(std::function<void(AddSchedule &)> change = nullptr)
{
    // The starting values sit on the edges of what is allowed: the last minute of a day, and a 29
    // February that exists because 2024 is a leap year.
    return make<AddSchedule>([change](AddSchedule &c) {
        c.setAdapterID(0);
        c.setPackageVDID(0);
        c.setVDBGAType(EnumTypes::VDBGA_MediaPatrol);
        c.setScheduleType(EnumTypes::Schedule_Daily);
        c.setSettingTime(QStringLiteral("2359"));
        c.setSettingDate(QStringLiteral("20240229"));
        // Runs last, so a case can override any of the values above.
        if (change)
            change(c);
    });
}

// An edit names the job its add replaces, and only then. An add never only asks: whether an
// enclosure may hold schedules is a question of its own (GetScheduleSupport).
TEST(CommandsTest, AnAddNamesTheJobItReplacesAndNeverOnlyAsks)
{
    // The first call yields the factory and the extra pair of parentheses builds the command.
    // Being a repeating job, it writes 1 as SettingDate and moves the date to StartDate.
    EXPECT_EQ(addSchedule([](AddSchedule &c) { c.setReplaces(40961); })()->toXml().toStdString(),
              "<AddSchedule><AdapterID>0</AdapterID><PackageVDID>0</PackageVDID>"
              "<Replaces>40961</Replaces><ScheduleType>1</ScheduleType><SettingDate>1</SettingDate>"
              "<SettingDateSupplement>-1</SettingDateSupplement><SettingTime>2359</SettingTime>"
              "<StartDate>20240229</StartDate><VDBGAType>33</VDBGAType></AddSchedule>");
    // indexOfProperty gives -1 for a property the class does not have.
    EXPECT_EQ(AddSchedule().metaObject()->indexOfProperty("CheckOnly"), -1);
    const std::string plain = addSchedule()()->toXml().toStdString();
    // An invalid add would give empty text, in which the two searches below would find nothing
    // either. This line shows that there is a document to search.
    EXPECT_NE(plain.find("<VDBGAType>33</VDBGAType>"), std::string::npos);
    EXPECT_EQ(plain.find("Replaces"), std::string::npos);
    EXPECT_EQ(plain.find("CheckOnly"), std::string::npos);
}

// One case of the validity table. The name goes into the failure trace, and valid says whether
// toXml must give a document or empty text.
struct Validity
{
    const char *name;
    CommandFactory factory;
    bool valid;
};

// Many rows start from an accepted command and spoil one field, so the result can be put down to
// that field. Others use a bare default command, whose required fields are still unset. Limits are
// tested from both sides where they exist: a replaced index of 65535 passes and 65536 does not.
TEST(CommandsTest, ValidityRules)
{
    // Applies the change to a fresh RAID 1 array each time the factory runs.
    const auto array = [](std::function<void(CreatePackageVD &)> change) {
        return CommandFactory([change] {
            auto command = raid1Array();
            change(*command);
            return std::unique_ptr<AbstractCommand>(std::move(command));
        });
    };
    // Zero counts as a set speed and -1 as a missing one, so the argument alone decides whether
    // the command is valid.
    const auto speeds = [](int diskCheckSpeed) {
        return make<AdapterConfig>([diskCheckSpeed](AdapterConfig &c) {
            c.setSyncSpeed(0);
            c.setInitSpeed(0);
            c.setRebuildSpeed(0);
            c.setMigrateSpeed(0);
            c.setDiskCheckSpeed(diskCheckSpeed);
        });
    };
    const Validity table[] = {
            {"RAID 1 array", array([](CreatePackageVD &) {}), true},
            {"RAID 7 has no parity number",
             array([](CreatePackageVD &c) { c.setRaid(static_cast<EnumTypes::RAIDType>(7)); }),
             false},
            {"no RAID", array([](CreatePackageVD &c) { c.setRaid(EnumTypes::RAID_Undefined); }),
             false},
            {"no name", array([](CreatePackageVD &c) { c.setName(QString()); }), false},
            {"no disks", array([](CreatePackageVD &c) { c.setDisks({}); }), false},
            {"no stripe size",
             array([](CreatePackageVD &c) { c.setStripeSize(EnumTypes::StripeSize_Undefined); }),
             false},
            {"no PD cache",
             array([](CreatePackageVD &c) { c.setPdCache(EnumTypes::PDCache_Undefined); }), false},
            {"no init type",
             array([](CreatePackageVD &c) { c.setInitType(EnumTypes::Init_Undefined); }), false},
            {"spare without disk", array([](CreatePackageVD &c) {
                 // The spare flag makes the disk id required. Without the flag the same -1 is
                 // accepted, as SpareDiskIDIsWrittenWithoutSpare shows.
                 c.setSpare(true);
                 c.setSpareDiskID(-1);
             }),
             false},
            {"no rounding scheme is not checked", array([](CreatePackageVD &c) {
                 c.setRoundingScheme(EnumTypes::RoundingScheme_Undefined);
             }),
             true},
            {"daily", addSchedule([](AddSchedule &) {}), true},
            {"monthly 29", addSchedule([](AddSchedule &c) {
                 // Day 28 is the last one that every month has, so 29 is refused and 28, in the
                 // next row, is accepted.
                 c.setScheduleType(EnumTypes::Schedule_Monthly);
                 c.setSettingDateSupplement(29);
             }),
             false},
            {"monthly 28", addSchedule([](AddSchedule &c) {
                 c.setScheduleType(EnumTypes::Schedule_Monthly);
                 c.setSettingDateSupplement(28);
             }),
             true},
            {"weekly 7", addSchedule([](AddSchedule &c) {
                 // Callers count Sunday as 7. The document writes it as 0, but a caller's 0 is
                 // refused, as the next row shows.
                 c.setScheduleType(EnumTypes::Schedule_Weekly);
                 c.setSettingDateSupplement(7);
             }),
             true},
            {"weekly 0", addSchedule([](AddSchedule &c) {
                 c.setScheduleType(EnumTypes::Schedule_Weekly);
                 c.setSettingDateSupplement(0);
             }),
             false},
            {"time 2460",
             addSchedule([](AddSchedule &c) { c.setSettingTime(QStringLiteral("2460")); }), false},
            {"30 February",
             addSchedule([](AddSchedule &c) { c.setSettingDate(QStringLiteral("20260230")); }),
             false},
            {"no task",
             addSchedule([](AddSchedule &c) { c.setVDBGAType(EnumTypes::VDBGA_Undefined); }),
             false},
            {"no adapter", addSchedule([](AddSchedule &c) { c.setAdapterID(-1); }), false},
            {"four speeds", speeds(-1), false},
            {"five speeds", speeds(0), true},
            {"upload without address", make<Upload>(), false},
            {"migrate to RAID 7", make<MigratePackageVD>([](MigratePackageVD &c) {
                 // Array id and disks are valid, which leaves the level as the only reason for the
                 // refusal.
                 c.setPackageVDID(0);
                 c.setDisks({1});
                 c.setRaid(static_cast<EnumTypes::RAIDType>(7));
             }),
             false},
            {"rebuild without disks",
             make<RebuildPackageVD>([](RebuildPackageVD &c) { c.setPackageVDID(0); }), false},
            {"check without type",
             make<CheckPackageVD>([](CheckPackageVD &c) { c.setPackageVDID(0); }), false},
            {"config without name", make<PackageVDConfig>([](PackageVDConfig &c) {
                 // Everything but the name is set, so the missing name alone must stop the
                 // command.
                 c.setPackageVDID(0);
                 c.setPdCache(EnumTypes::PDCache_Enable);
                 c.setVdCache(EnumTypes::VDCache_Performance);
             }),
             false},
            {"OEM command without value", make<OEMCommand>([](OEMCommand &c) {
                 c.setOemID(0);
                 c.setOemType(EnumTypes::OEM_UserRequest);
             }),
             false},
            {"modify without RAID",
             make<ModifyPackageVD>([](ModifyPackageVD &c) { c.setPackageVDID(0); }), false},
            {"BGA control without id",
             [] {
                 return std::unique_ptr<AbstractCommand>(
                         std::make_unique<PDBGAControl>(EnumTypes::BGAControl_Pause, -1));
             },
             false},
            {"default delete", make<DeletePackageVD>(), false},
            {"default init schedule", make<InitSchedule>(), false},
            {"default remove schedule", make<RemoveSchedule>(), false},
            {"add replacing an index beyond 16 bits",
             addSchedule([](AddSchedule &c) { c.setReplaces(0x10000); }), false},
            {"add replacing the largest index",
             addSchedule([](AddSchedule &c) { c.setReplaces(0xFFFF); }), true},
            {"default spare", make<SparePD>(), false},
    };
    for (const Validity &row : table) {
        SCOPED_TRACE(row.name);
        const auto command = row.factory();
        // Opened after the command is built and anew for each row, so it holds only what the two
        // toXml calls log.
        LogCapture log;
        // Writing twice shows that toXml does not change the command and that a failed call
        // reports its error again the next time.
        const QString first = command->toXml();
        const QString second = command->toXml();
        EXPECT_EQ(first, second);
        // An invalid command gives no text at all, not a partial document.
        EXPECT_EQ(first.isEmpty(), !row.valid);
        std::vector<std::string> expected;
        if (!row.valid) {
            // Cuts off the ten characters of the namespace prefix, eight letters and two colons,
            // so Commands::Upload gives Upload in the message.
            const std::string name =
                    QString::fromLatin1(command->metaObject()->className()).mid(10).toStdString();
            const std::string message =
                    "One or more internal fields are empty... Please, check all variables for " +
                    name + "!";
            // One message for each of the two calls. For a valid row the list stays empty.
            expected = {message, message};
        }
        EXPECT_EQ(log.texts(LogCapture::Error), expected);
    }
}

// The spare flag is left off, so the id of -1 neither invalidates the command nor disappears from
// the document.
TEST(CommandsTest, SpareDiskIDIsWrittenWithoutSpare)
{
    auto command = raid1Array();
    command->setSpareDiskID(-1);
    EXPECT_TRUE(command->toXml().contains(
            QStringLiteral("<Spare>0</Spare><SpareDiskID>-1</SpareDiskID>")));
}

// The result signal is sent for each answer, the change signal only when the stored value differs.
TEST(CommandsTest, CompletionEmitsResultBeforeAnswerChanged)
{
    Rescan command;
    std::vector<std::string> signalLog;
    QObject::connect(&command, &AbstractCommand::success, [&] { signalLog.push_back("success"); });
    QObject::connect(&command, &AbstractCommand::error, [&](EnumTypes::ErrorType code) {
        signalLog.push_back("error " + std::to_string(code));
    });
    QObject::connect(&command, &AbstractCommand::answerChanged, [&](EnumTypes::ErrorType code) {
        signalLog.push_back("answerChanged " + std::to_string(code));
    });
    // The starting value must differ from 0, or the first successful answer would not count as a
    // change.
    EXPECT_EQ(command.answer(), EnumTypes::Error_Undefined);
    // The first 0 gives success and answerChanged, the repeated 0 gives success alone, and 181
    // gives error followed by answerChanged.
    command.setAnswer(0);
    command.setAnswer(0);
    command.setAnswer(181);
    EXPECT_EQ(signalLog, (std::vector<std::string>{"success", "answerChanged 0", "success",
                                                   "error 181", "answerChanged 181"}));
    EXPECT_EQ(command.answer(), EnumTypes::Error_DeviceIsBusy);
}

TEST(CommandsTest, RaidZeroForcesQuickInitialisation)
{
    CreatePackageVD command;
    // Level and init type are set before the slots are connected, so that these steps stay out of
    // the log. They also make the later switch to RAID 0 a real change in level, parity and init
    // type.
    command.setRaid(EnumTypes::RAID_5);
    command.setInitType(EnumTypes::Init_ForeGround);
    std::vector<std::string> signalLog;
    QObject::connect(&command, &CreatePackageVD::raidChanged, [&](EnumTypes::RAIDType raid) {
        signalLog.push_back("raidChanged " + std::to_string(raid));
    });
    QObject::connect(&command, &CreatePackageVD::parityNumberChanged, [&](int parity) {
        signalLog.push_back("parityNumberChanged " + std::to_string(parity));
    });
    QObject::connect(&command, &CreatePackageVD::initTypeChanged, [&](EnumTypes::InitType type) {
        signalLog.push_back("initTypeChanged " + std::to_string(type));
    });

    // One call gives three signals in a fixed order: the level 0, the parity falling from 1 to 0,
    // and the init type forced to quick, which is 0.
    command.setRaid(EnumTypes::RAID_0);
    EXPECT_EQ(command.initType(), EnumTypes::Init_Quick);
    // While the level is RAID 0 another init type is ignored, and without a signal.
    command.setInitType(EnumTypes::Init_BackGround);
    EXPECT_EQ(command.initType(), EnumTypes::Init_Quick);
    // Leaving RAID 0 gives level 96 and parity 4 but no init signal: the foreground choice made
    // earlier does not come back. Only the next line changes the type, to 2.
    command.setRaid(EnumTypes::RAID_60);
    command.setInitType(EnumTypes::Init_BackGround);
    EXPECT_EQ(signalLog, (std::vector<std::string>{"raidChanged 0", "parityNumberChanged 0",
                                                   "initTypeChanged 0", "raidChanged 96",
                                                   "parityNumberChanged 4", "initTypeChanged 2"}));
    EXPECT_EQ(command.parityNumber(), 4);
}

TEST(CommandsTest, SortAssignedDrivesWritesEvenThenOddIds)
{
    auto command = raid1Array();
    // Deliberately in neither ascending nor even-odd order, so that both documents below can be
    // told from each other.
    command->setDisks({3, 0, 1, 2});
    int sortSignals = 0;
    QObject::connect(command.get(), &CreatePackageVD::sortAssignedDrivesChanged,
                     [&] { ++sortSignals; });
    EXPECT_TRUE(command->toXml().startsWith(
            QStringLiteral("<CreatePackageVD><Disks><ID>3</ID><ID>0</ID><ID>1</ID><ID>2</ID>")));
    command->setSortAssignedDrives(true);
    // Setting the same value again must stay silent, which the signal count of 1 below confirms.
    command->setSortAssignedDrives(true);
    // Even ids come first and odd ones after them, each group ascending: 3, 0, 1, 2 is written as
    // 0, 2, 1, 3.
    EXPECT_TRUE(command->toXml().startsWith(
            QStringLiteral("<CreatePackageVD><Disks><ID>0</ID><ID>2</ID><ID>1</ID><ID>3</ID>")));
    // Sorting happens only in the written document. The command keeps the order it was given.
    EXPECT_EQ(command->disks(), (QList<int>{3, 0, 1, 2}));
    EXPECT_EQ(sortSignals, 1);
}

// Repeating schedules and run-once ones place their date differently, and the weekly day is
// translated on the way out. Each row holds the caller's values first and then the values expected
// in the document.
TEST(CommandsTest, AddScheduleWritesTheBridgeTerms)
{
    struct Row
    {
        const char *name;
        EnumTypes::ScheduleType type;
        // The caller's day: 1 to 7 in a week, a day of the month, or a value without a weekday
        // meaning for the other types.
        int supplement;
        EnumTypes::VDBGAType task;
        // Expected SettingDate. Repeating types write 1 and put the real date into StartDate,
        // while a run-once job writes the date itself here.
        const char *date;
        const char *startDate; // none when null
        // Equals the caller's value except for a weekly Sunday, where 7 becomes 0. Wednesday stays
        // 3, and the run-once row passes its 5 through unchanged.
        int wireSupplement;
        int wireTask;
    };
    const Row table[] = {
            {"weekly Sunday", EnumTypes::Schedule_Weekly, 7, EnumTypes::VDBGA_CheckOnly, "1",
             "20261214", 0, 4},
            {"weekly Wednesday", EnumTypes::Schedule_Weekly, 3, EnumTypes::VDBGA_CheckAndFix, "1",
             "20261214", 3, 2},
            {"monthly 28", EnumTypes::Schedule_Monthly, 28, EnumTypes::VDBGA_InitBackGround, "1",
             "20261214", 28, 16},
            {"daily", EnumTypes::Schedule_Daily, -1, EnumTypes::VDBGA_MediaPatrol, "1", "20261214",
             -1, 33},
            {"run once", EnumTypes::Schedule_RunOnce, 5, EnumTypes::VDBGA_MediaPatrol, "20261214",
             nullptr, 5, 33},
    };
    for (const Row &row : table) {
        SCOPED_TRACE(row.name);
        AddSchedule command;
        command.setAdapterID(1);
        command.setPackageVDID(2);
        command.setScheduleType(row.type);
        command.setSettingDateSupplement(row.supplement);
        command.setVDBGAType(row.task);
        command.setSettingDate(QStringLiteral("20261214"));
        command.setSettingTime(QStringLiteral("0005"));
        // Reads the values back by tag, so element order plays no part here. The golden table
        // covers that.
        const XmlAnswerReader document(command.toXml());
        ASSERT_EQ(document.rootTagName(), QStringLiteral("AddSchedule"));
        EXPECT_EQ(document.typedValue<QString>(QStringLiteral("SettingDate"), QString()),
                  QString::fromLatin1(row.date));
        // The dash is the fallback for an absent element, so a row without a start date passes
        // only when the tag is missing.
        EXPECT_EQ(document.typedValue<QString>(QStringLiteral("StartDate"), QStringLiteral("-")),
                  QString::fromLatin1(row.startDate ? row.startDate : "-"));
        // The fallback is -2 because -1 is a real value in the document, written for a daily
        // schedule. A missing element therefore cannot pass as one.
        EXPECT_EQ(document.typedValue<int>(QStringLiteral("SettingDateSupplement"), -2),
                  row.wireSupplement);
        EXPECT_EQ(document.typedValue<int>(QStringLiteral("VDBGAType"), -2), row.wireTask);
        // Read as text, because the leading zeros of 0005 belong to the format and a number would
        // lose them.
        EXPECT_EQ(document.typedValue<QString>(QStringLiteral("SettingTime"), QString()),
                  QStringLiteral("0005"));
        // The translation touches the document alone: after writing 0 for Sunday the command still
        // reports 7.
        EXPECT_EQ(command.SettingDateSupplement(), row.supplement);
        EXPECT_EQ(command.VDBGAType(), row.task);
    }
}

} // namespace
