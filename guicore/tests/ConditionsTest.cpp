/*
 * Feeds scripted XML answers to condition objects and checks the request documents those objects
 * build. Each observe function makes one condition, wires its result signals to a text log and
 * returns an Observed that can print the current result properties. The table test passes an
 * answer to applyAnswer, then compares the return value, the signal order and the printed results
 * with the row. A second test covers a failed answer after a good one, and the last calls setters
 * and compares requestXml, including the errors logged for incomplete requests.
 */
#include "GetCreateTarget.h"
#include "GetFlashFileInfo.h"
#include "GetMigrateTarget.h"
#include "GetModifyTarget.h"
#include "GetOEMStatus.h"
#include "GetScheduleSupport.h"
#include "LogCapture.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Conditions;
using SignalLog = std::vector<std::string>;

// For an argument of exactly this type the plain function wins over the template below. An int
// would pick the template instead and fail to compile at its range-for, so pass 64-bit sizes here.
std::string text(qulonglong value)
{
    return std::to_string(value);
}

template <typename List>
std::string text(const List &values)
{
    // The separator goes in front of a value only when something is already joined, so 5120 and 0
    // give "[5120,0]" and an empty list gives "[]".
    std::string joined;
    for (const auto &value : values)
        joined += (joined.empty() ? "" : ",") + std::to_string(value);
    return "[" + joined + "]";
}

// Connects the result signals and success/error of a condition to a log, and describes its
// result properties in one line.
struct Observed
{
    // Owns the condition. The results function holds a plain pointer to the same object, so it may
    // be called only while this member is alive; moving an Observed is fine because the heap
    // object stays where it is.
    std::unique_ptr<AbstractCondition> condition;
    // Reads the properties at the time of the call, not at the time of construction, so one
    // Observed can be checked after several answers.
    std::function<std::string()> results;
};

// Works for target conditions whose three size signals carry their new value. The lambdas keep a
// reference to the log, so the log must outlive the condition; the tests declare it first for that
// reason.
template <typename Target>
Observed observeTarget(SignalLog &log)
{
    auto target = std::make_unique<Target>();
    // Taken before the unique_ptr is moved into the result, because the lambdas and the results
    // function need the object's address afterwards.
    Target *t = target.get();
    QObject::connect(t, &Target::availableChanged,
                     [&log](qulonglong v) { log.push_back("available " + text(v)); });
    QObject::connect(t, &Target::backupChanged,
                     [&log](qulonglong v) { log.push_back("backup " + text(v)); });
    QObject::connect(t, &Target::unusedChanged,
                     [&log](qulonglong v) { log.push_back("unused " + text(v)); });
    return {std::move(target), [t] {
                return text(t->available()) + " " + text(t->backup()) + " " + text(t->unused());
            }};
}

// These signals are logged by name alone, without values, so the values of a modify target are
// checked only through the results text.
Observed observeModifyTarget(SignalLog &log)
{
    auto target = std::make_unique<GetModifyTarget>();
    GetModifyTarget *t = target.get();
    // The pairs must all have one type to form a list. That holds because the six signals share a
    // signature and the names decay to const char pointers whatever their length.
    for (auto [signal, name] : {std::pair{&GetModifyTarget::availableChanged, "available"},
                                std::pair{&GetModifyTarget::backupChanged, "backup"},
                                std::pair{&GetModifyTarget::unusedChanged, "unused"},
                                std::pair{&GetModifyTarget::acceptableChanged, "acceptable"},
                                std::pair{&GetModifyTarget::diskListChanged, "diskList"},
                                std::pair{&GetModifyTarget::capacityListChanged, "capacityList"}})
        QObject::connect(t, signal, [&log, name = std::string(name)] { log.push_back(name); });
    // Prints acceptable as yes or no, then the three sizes, the disk list and the capacity list,
    // separated by spaces. The expected text in the table depends on this order.
    return {std::move(target), [t] {
                return std::string(t->acceptable() ? "yes " : "no ") + text(t->available()) + " " +
                       text(t->backup()) + " " + text(t->unused()) + " " + text(t->diskList()) +
                       " " + text(t->capacityList());
            }};
}

Observed observeOEMStatus(SignalLog &log)
{
    auto status = std::make_unique<GetOEMStatus>();
    GetOEMStatus *s = status.get();
    QObject::connect(s, &GetOEMStatus::oemIDChanged, [&log] { log.push_back("oemID"); });
    return {std::move(status), [s] { return std::to_string(s->oemID()); }};
}

Observed observeFlashFileInfo(SignalLog &log)
{
    auto info = std::make_unique<GetFlashFileInfo>();
    GetFlashFileInfo *i = info.get();
    QObject::connect(i, &GetFlashFileInfo::retChanged,
                     [&log](EnumTypes::ErrorType v) { log.push_back("ret " + std::to_string(v)); });
    QObject::connect(i, &GetFlashFileInfo::typeChanged,
                     [&log](EnumTypes::FileType v) { log.push_back("type " + std::to_string(v)); });
    QObject::connect(i, &GetFlashFileInfo::deviceIDChanged,
                     [&log](int v) { log.push_back("deviceID " + std::to_string(v)); });
    QObject::connect(i, &GetFlashFileInfo::versionChanged,
                     [&log](const QString &v) { log.push_back("version " + v.toStdString()); });
    // The version comes last and may be empty, which leaves a trailing space: an object that has
    // taken no answer prints "0 -1 -1 ".
    return {std::move(info), [i] {
                return std::to_string(i->ret()) + " " + std::to_string(i->type()) + " " +
                       std::to_string(i->deviceID()) + " " + i->version().toStdString();
            }};
}

Observed observeScheduleSupport(SignalLog &log)
{
    auto support = std::make_unique<GetScheduleSupport>();
    GetScheduleSupport *s = support.get();
    QObject::connect(s, &GetScheduleSupport::answerChanged,
                     [&log](int v) { log.push_back("answer " + std::to_string(v)); });
    return {std::move(support), [s] { return std::to_string(s->answer()); }};
}

// One table case: the factory for the condition, the answer to apply, and what must be seen
// afterwards.
struct AnswerRow
{
    const char *name;
    std::function<Observed(SignalLog &)> observe;
    const char *answer;
    // Expected log in emission order. It must not be empty and must end with "success" or "error",
    // because the loop derives the expected return value from the last entry.
    SignalLog signalsEmitted;
    // Must follow the format of the results function that belongs to the chosen observe function.
    std::string results;
};

// Result signals must come before success, so that a success handler can already read the new
// values. A rejected answer emits error alone and leaves the properties as they were.
TEST(ConditionsTest, AnswersFillTheResultsBeforeSuccess)
{
    // Sizes are multiplied by 1024: 10 becomes 10240, and 4294967296 becomes 4398046511104, which
    // needs 64-bit arithmetic. A missing or non-numeric size becomes 0. Capacity entries are
    // scaled too (5 gives 5120) while disk ids are not. Signals follow a fixed order even where
    // the document lists Unused first. A missing Ret, OEMID or Answer reads as -1; for Ret this
    // differs from the 0 of an object without an answer. An empty text, another root name or a
    // root in different case is an error.
    const AnswerRow table[] = {
            {"create target, no Unused",
             observeTarget<GetCreateTarget>,
             "<GetCreateTarget><Available>10</Available><Backup>2</Backup></GetCreateTarget>",
             {"available 10240", "backup 2048", "unused 0", "success"},
             "10240 2048 0"},
            {"create target answer to a migrate target",
             observeTarget<GetMigrateTarget>,
             "<GetCreateTarget><Available>10</Available><Backup>2</Backup></GetCreateTarget>",
             {"error"},
             "0 0 0"},
            {"migrate target beyond 32 bits",
             observeTarget<GetMigrateTarget>,
             "<GetMigrateTarget><Unused>4294967296</Unused><Available>x</Available>"
             "<Backup>1</Backup></GetMigrateTarget>",
             {"available 0", "backup 1024", "unused 4398046511104", "success"},
             "0 1024 4398046511104"},
            {"modify target",
             observeModifyTarget,
             "<GetModifyTarget><Acceptable>1</Acceptable><Available>3</Available><Backup>0</Backup>"
             "<Unused>1</Unused><Disks><ID>0</ID><ID>1</ID></Disks><Capacity><ID>5</ID><ID>x</ID>"
             "</Capacity></GetModifyTarget>",
             {"available", "backup", "unused", "acceptable", "diskList", "capacityList", "success"},
             "yes 3072 0 1024 [0,1] [5120,0]"},
            {"modify target refused",
             observeModifyTarget,
             "<GetModifyTarget/>",
             {"available", "backup", "unused", "acceptable", "diskList", "capacityList", "success"},
             "no 0 0 0 [] []"},
            {"OEM status without OEMID",
             observeOEMStatus,
             "<GetOEMStatus><OEMType>8</OEMType><OEMValue>1</OEMValue></GetOEMStatus>",
             {"oemID", "success"},
             "-1"},
            {"OEM status",
             observeOEMStatus,
             "<GetOEMStatus><OEMID>13</OEMID></GetOEMStatus>",
             {"oemID", "success"},
             "13"},
            {"flash file without Ret",
             observeFlashFileInfo,
             "<GetFlashFileInfo><Type>3</Type><DeviceID>4660</DeviceID><Version>1.0.12.7</Version>"
             "</GetFlashFileInfo>",
             {"ret -1", "type 3", "deviceID 4660", "version 1.0.12.7", "success"},
             "-1 3 4660 1.0.12.7"},
            {"flash file, empty answer", observeFlashFileInfo, "", {"error"}, "0 -1 -1 "},
            {"schedule support",
             observeScheduleSupport,
             "<GetScheduleSupport><Answer>19</Answer></GetScheduleSupport>",
             {"answer 19", "success"},
             "19"},
            {"schedule support without Answer",
             observeScheduleSupport,
             "<GetScheduleSupport/>",
             {"answer -1", "success"},
             "-1"},
            {"schedule support, no answer (a device layer without the question)",
             observeScheduleSupport,
             "",
             {"error"},
             "-1"},
            {"flash file, lower-case root",
             observeFlashFileInfo,
             "<getflashfileinfo><Ret>0</Ret></getflashfileinfo>",
             {"error"},
             "0 -1 -1 "},
    };
    for (const AnswerRow &row : table) {
        SCOPED_TRACE(row.name);
        // A new log and a new condition for every row, so no signal or value carries over. The log
        // is declared before the condition and is therefore destroyed after it.
        SignalLog log;
        Observed observed = row.observe(log);
        // Connected here rather than in the observe functions because both signals belong to the
        // common base class.
        QObject::connect(observed.condition.get(), &AbstractCondition::success,
                         [&log] { log.push_back("success"); });
        QObject::connect(observed.condition.get(), &AbstractCondition::error,
                         [&log] { log.push_back("error"); });
        const bool expectSuccess = row.signalsEmitted.back() == "success";
        // The log is compared straight after this call with no event loop in between, so the
        // condition has to emit its signals before applyAnswer returns.
        EXPECT_EQ(observed.condition->applyAnswer(QString::fromUtf8(row.answer)), expectSuccess);
        EXPECT_EQ(log, row.signalsEmitted);
        EXPECT_EQ(observed.results(), row.results);
    }
}

TEST(ConditionsTest, FailedAnswerKeepsEarlierResults)
{
    SignalLog log;
    Observed observed = observeTarget<GetCreateTarget>(log);
    // An assertion rather than an expectation, since the later checks mean nothing unless the
    // first answer has set available to 1024.
    ASSERT_TRUE(observed.condition->applyAnswer(
            QStringLiteral("<GetCreateTarget><Available>1</Available></GetCreateTarget>")));
    // The root element is never closed, so parsing fails after a valid start tag. The result must
    // still be 1024 and not be reset to 0.
    EXPECT_FALSE(observed.condition->applyAnswer(QStringLiteral("<GetCreateTarget>")));
    EXPECT_EQ(observed.results(), "1024 0 0");
}

// The steps share one log capture and depend on their order: complete requests first, then a check
// that nothing was logged, then the incomplete ones.
TEST(ConditionsTest, RequestDocuments)
{
    LogCapture log;
    GetCreateTarget create;
    SignalLog raidSignals;
    QObject::connect(&create, &GetCreateTarget::RAIDChanged, [&](EnumTypes::RAIDType raid) {
        raidSignals.push_back("RAID " + std::to_string(raid));
    });
    QObject::connect(&create, &GetCreateTarget::parityNumberChanged, [&](int parity) {
        raidSignals.push_back("parity " + std::to_string(parity));
    });
    // Setting the RAID type also sets the parity number, without any disks being known: RAID_60
    // reports 96 and parity 4. The type is signalled before the parity.
    create.setRAID(EnumTypes::RAID_60);
    // The extra parentheses keep the commas inside the braces from being read as macro argument
    // separators.
    EXPECT_EQ(raidSignals, (SignalLog{"RAID 96", "parity 4"}));
    create.setRAID(EnumTypes::RAID_5);
    create.setDisks({1, 2, 3});
    // RAID_5 has replaced the parity 4 with 1. Disks are written ahead of the RAID type although
    // they were set after it, so the document order does not follow the setter order.
    EXPECT_EQ(create.requestXml(),
              QStringLiteral("<GetCreateTarget><Disks><ID>1</ID><ID>2</ID><ID>3</ID></Disks>"
                             "<RAID>5</RAID><ParityNumber>1</ParityNumber></GetCreateTarget>"));

    GetMigrateTarget migrate;
    // A negative id counts as set and is written as it stands; only the object further down, whose
    // setID is never called, is refused.
    migrate.setID(-5);
    migrate.setRAID(EnumTypes::RAID_1);
    migrate.setDisks({0});
    EXPECT_EQ(migrate.requestXml(),
              QStringLiteral("<GetMigrateTarget><Disks><ID>0</ID></Disks><ID>-5</ID><RAID>1</RAID>"
                             "<ParityNumber>0</ParityNumber></GetMigrateTarget>"));

    GetOEMStatus status;
    status.setOemType(EnumTypes::OEM_BuzzerStatus);
    status.setOemValue(EnumTypes::OEMValue_UserReqBuzzOff);
    EXPECT_EQ(status.requestXml(),
              QStringLiteral("<GetOEMStatus><OEMType>12</OEMType><OEMValue>1</OEMValue>"
                             "</GetOEMStatus>"));

    GetFlashFileInfo flash;
    // A new object already holds an address, so its request is complete without any setter call.
    EXPECT_EQ(flash.requestXml(),
              QStringLiteral("<GetFlashFileInfo><Address>xxxxxx</Address></GetFlashFileInfo>"));

    GetModifyTarget modify;
    modify.setID(2);
    // With an id but no RAID type the request is empty, and the check of the records below shows
    // that this case logs nothing, unlike the incomplete requests of the other conditions.
    // Comparing with QString() accepts both a null and an empty string.
    EXPECT_EQ(modify.requestXml(), QString());
    modify.setRAID(EnumTypes::RAID_1);
    EXPECT_EQ(modify.requestXml(),
              QStringLiteral("<GetModifyTarget><ID>2</ID><RAID>1</RAID></GetModifyTarget>"));
    // Has to stay ahead of the incomplete requests below, which do log errors.
    EXPECT_TRUE(log.records().empty());

    flash.setAddress(QString());
    EXPECT_EQ(flash.requestXml(), QString());
    EXPECT_EQ(GetOEMStatus().requestXml(), QString());
    EXPECT_EQ(GetCreateTarget().requestXml(), QString());
    GetMigrateTarget noID;
    noID.setRAID(EnumTypes::RAID_1);
    noID.setDisks({0});
    EXPECT_EQ(noID.requestXml(), QString());
    const std::string prefix =
            "One or more internal fields are empty... Please, check all variables for ";
    // One error for each of the four refused requests, in call order, each naming its condition.
    // The exact comparison also proves that no other error was logged so far.
    EXPECT_EQ(
            log.texts(LogCapture::Error),
            (std::vector<std::string>{prefix + "GetFlashFileInfo!", prefix + "GetOEMStatus!",
                                      prefix + "GetCreateTarget!", prefix + "GetMigrateTarget!"}));

    // Comes after the error comparison, so whatever these calls log is not part of the expected
    // list.
    GetScheduleSupport support;
    support.setAdapterID(2);
    EXPECT_EQ(support.requestXml(),
              QStringLiteral("<GetScheduleSupport><AdapterID>2</AdapterID></GetScheduleSupport>"));
    // Here -1 means that no adapter is set, so the request becomes empty again.
    support.setAdapterID(-1);
    EXPECT_EQ(support.requestXml(), QString());
}

} // namespace
