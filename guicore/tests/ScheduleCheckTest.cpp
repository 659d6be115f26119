#include "AddSchedule.h"
#include "Bridge.h"
#include "FakeBridgeWrapperPrivate.h"
#include "QuintorBridgeWrapper.h"
#include "ScheduleChecker.h"

#include "Management.h"
#include "ScheduleDataAccess.h"
#include "SimController.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Nolva::Sim::SimController;
using std::chrono::system_clock;

// The bridge library's code in this process, called as its exports are: the schedules' clock
// can then be this test's.
Management *theBridge = nullptr;

const char *bridgeVersion()
{
    return Management::bridgeVersion();
}
void bridgeSelect(const char *id)
{
    theBridge->select(id);
}
unsigned char bridgeSingle(const char *name, const char *key, const char **answer)
{
    return theBridge->getSingle(name, key, answer) ? 1 : 0;
}
void bridgeArray(const char *name, const char **answer)
{
    theBridge->getArray(name, answer);
}
void bridgeCondition(const char *request, const char **answer)
{
    theBridge->condition(request, answer);
}
unsigned char bridgeCommand(const char *request)
{
    return theBridge->command(request);
}
void bridgeEvent(const char **answer)
{
    theBridge->getEvent(answer);
}

const char *const Controller = "NV8T26S00001";
const char *const HidEnclosure = "HIDLEGEND0001";
const char *const ConsistencyCheck = "ZR_LD_StartConsistencyCheck";

// 2026-03-09 is a Monday.
system_clock::time_point utc(int year, int month, int day, int hour, int minute)
{
    std::tm moment{};
    moment.tm_year = year - 1900;
    moment.tm_mon = month - 1;
    moment.tm_mday = day;
    moment.tm_hour = hour;
    moment.tm_min = minute;
    return system_clock::from_time_t(timegm(&moment));
}

// The program's schedule checks over the real Bridge front, hub, controller binding and bridge
// code, on the simulated controller (one enclosure with a RAID 1 array) and a native enclosure
// that is selected, as the user's enclosure may be. The schedules' clock and the checker's
// minute are the test's.
class ScheduleCheckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ScheduleDataAccess::Settings settings = ScheduleDataAccess::defaultSettings();
        settings.path = std::string(std::getenv("XDG_DATA_HOME")) + "/db.xml";
        settings.clock = [this] { return now; };
        ScheduleDataAccess::setCurrentSettings(std::move(settings));
        management = std::make_unique<Management>();
        theBridge = management.get();
        std::string error;
        ASSERT_TRUE(SimController::instance().loadScenarioText(
                std::string(R"({"controller": {"adapters": [{"serial": ")") + Controller +
                        R"(", "subDevice": 1, "raidLevels": [0, 1],
                 "disks": [{"id": 1, "sizeKiB": 1000000}, {"id": 2, "sizeKiB": 1000000}],
                 "arrays": [{"dgId": 0, "name": "Mirror", "raid": 1, "members": [1, 2]}]}]}})",
                &error))
                << error;

        Nolva::Quintor::BridgeApi api;
        api.getBridgeVersion = bridgeVersion;
        api.selectAdapter = bridgeSelect;
        api.getSingleInfo = bridgeSingle;
        api.getArrayInfo = bridgeArray;
        api.getCondition = bridgeCondition;
        api.sendCommand = bridgeCommand;
        api.getEvent = bridgeEvent;
        factories = native.factories();
        factories.insert(factories.begin(),
                         [api] { return std::make_unique<Nolva::Quintor::BridgeWrapper>(api); });
        Bridge::setBackendFactories(factories);
        Bridge::createAdapterWrapper();
        native[0]->adapters =
                adaptersXml({{HidEnclosure, 0, EnumTypes::SubDevice_Nolva_DunmarrowDCv2}});
        ASSERT_TRUE(Bridge::selectAdapter(QString::fromLatin1(HidEnclosure)));
    }

    void TearDown() override
    {
        Bridge::releaseAdapterWrapper();
        Bridge::setBuildInBackground(false);
        theBridge = nullptr;
        management.reset();
        ScheduleDataAccess::setCurrentSettings(ScheduleDataAccess::defaultSettings());
        SimController::instance().reset();
    }

    // Adds a check of the array, as the maintenance page does, to the controller enclosure.
    void addCheck(EnumTypes::ScheduleType type, const QString &date, int weekday = -1)
    {
        Commands::AddSchedule schedule;
        schedule.setAdapterID(0);
        schedule.setPackageVDID(0);
        schedule.setVDBGAType(EnumTypes::VDBGA_CheckOnly);
        schedule.setScheduleType(type);
        schedule.setSettingDate(date);
        schedule.setSettingTime(QStringLiteral("0200"));
        schedule.setSettingDateSupplement(weekday);
        ASSERT_TRUE(Bridge::selectAdapter(QString::fromLatin1(Controller)));
        ASSERT_EQ(Bridge::sendCommand(&schedule), 0);
        ASSERT_TRUE(Bridge::selectAdapter(QString::fromLatin1(HidEnclosure)));
    }

    // The event loop runs until the checker's first check, which waits for a turn with nothing
    // else to do, has run.
    static void firstCheckRuns(ScheduleChecker &checker)
    {
        const auto waiting = [&checker] {
            const QList<QTimer *> timers = checker.findChildren<QTimer *>();
            return std::any_of(timers.begin(), timers.end(),
                               [](const QTimer *timer) { return timer->isSingleShot() &&
                                                                timer->isActive(); });
        };
        QCoreApplication::sendPostedEvents();
        for (int turn = 0; turn < 100 && waiting(); ++turn)
            QCoreApplication::processEvents();
        EXPECT_FALSE(waiting());
    }

    // The checker's minute: its timer, started and running every minute, fires once.
    void minutePasses(ScheduleChecker &checker)
    {
        QTimer *timer = nullptr;
        for (QTimer *child : checker.findChildren<QTimer *>())
            timer = child->isSingleShot() ? timer : child;
        ASSERT_TRUE(timer);
        ASSERT_TRUE(timer->isActive());
        ASSERT_FALSE(timer->isSingleShot());
        ASSERT_EQ(timer->interval(), 60000);
        QMetaObject::invokeMethod(timer, "timeout");
    }

    // The array's running task as the pages read it: its kind while it runs, else 0.
    int runningTask()
    {
        Bridge::selectAdapter(QString::fromLatin1(Controller));
        const QString arrays = Bridge::getArrayInfo(Bridge::ArrayInfo_PackageVD);
        Bridge::selectAdapter(QString::fromLatin1(HidEnclosure));
        if (!arrays.contains(QStringLiteral("<BGAStatus>1</BGAStatus>")))
            return 0;
        const int begin = arrays.indexOf(QStringLiteral("<VDBGAType>")) + 11;
        return arrays.mid(begin, arrays.indexOf(QStringLiteral("</VDBGAType>")) - begin).toInt();
    }

    int argc = 1;
    char name[5] = "test";
    char *argv[1] = {name};
    QCoreApplication application{argc, argv};
    system_clock::time_point now = utc(2026, 3, 9, 1, 58);
    FakeBackends native{{"HID"}};
    std::vector<UniversalAdapterWrapper::Factory> factories;
    std::unique_ptr<Management> management;
};

TEST_F(ScheduleCheckTest, ARunOnceCheckStartsWithinAMinuteOfItsTime)
{
    addCheck(EnumTypes::Schedule_RunOnce, QStringLiteral("20260309"));
    ScheduleChecker checker;
    checker.start();
    firstCheckRuns(checker);
    EXPECT_EQ(runningTask(), 0) << "not due at 01:58";

    std::vector<int> minutesToStart;
    for (int minute = 59; minute <= 63; ++minute) {
        now = utc(2026, 3, 9, minute / 60 + 1, minute % 60) + std::chrono::seconds(30);
        minutePasses(checker);
        if (runningTask() == EnumTypes::VDBGA_CheckOnly) {
            minutesToStart.push_back(minute);
            SimController::instance().tick(100);
        }
    }
    EXPECT_EQ(minutesToStart, std::vector<int>{60}) << "01:59:30 no, 02:00:30 yes, then never";
    EXPECT_EQ(SimController::instance().callCount(ConsistencyCheck), 1u);
    EXPECT_EQ(Bridge::currentAdapterSerial(), QString::fromLatin1(HidEnclosure));
}

TEST_F(ScheduleCheckTest, ACheckThatFellDueWhileTheProgramWasClosedStartsAtTheNextStart)
{
    addCheck(EnumTypes::Schedule_RunOnce, QStringLiteral("20260308"));
    ScheduleChecker checker;
    checker.start();
    EXPECT_EQ(SimController::instance().callCount(ConsistencyCheck), 0u) << "not before the loop";
    firstCheckRuns(checker);
    EXPECT_EQ(runningTask(), EnumTypes::VDBGA_CheckOnly);
    EXPECT_EQ(Bridge::currentAdapterSerial(), QString::fromLatin1(HidEnclosure));
}

// Checked every minute around 02:00 and every hour otherwise for two weeks from a Monday,
// a weekly check on Mondays runs on the two Mondays, once each.
TEST_F(ScheduleCheckTest, AWeeklyCheckRunsOncePerWeek)
{
    now = utc(2026, 3, 9, 0, 0);
    addCheck(EnumTypes::Schedule_Weekly, QStringLiteral("20260309"), 1);
    ScheduleChecker checker;
    checker.start();
    firstCheckRuns(checker);

    std::vector<std::string> starts;
    unsigned counted = 0;
    for (int day = 0; day < 14; ++day) {
        for (int hour = 0; hour < 24; ++hour) {
            const int first = hour == 1 ? 50 : 0;
            const int last = hour == 1 ? 59 : hour == 2 ? 20 : 0;
            for (int minute = first; minute <= last; ++minute) {
                now = utc(2026, 3, 9 + day, hour, minute);
                minutePasses(checker);
                if (SimController::instance().callCount(ConsistencyCheck) != counted) {
                    counted = SimController::instance().callCount(ConsistencyCheck);
                    EXPECT_EQ(runningTask(), EnumTypes::VDBGA_CheckOnly);
                    starts.push_back(std::to_string(9 + day) + " " + std::to_string(hour) + ":" +
                                     std::to_string(minute));
                    SimController::instance().tick(100);
                }
            }
        }
    }
    EXPECT_EQ(starts, (std::vector<std::string>{"9 2:0", "16 2:0"}));
}

// While a device family is still being prepared, as the program prepares them behind its
// window, the checker does not check: a check then returns at once, and the first check runs
// once every family has joined.
TEST_F(ScheduleCheckTest, ChecksBeginOnceTheDeviceLayerIsReadyWithoutWaitingForIt)
{
    addCheck(EnumTypes::Schedule_RunOnce, QStringLiteral("20260308"));
    std::promise<void> gate;
    const std::shared_future<void> opened = gate.get_future().share();
    const auto open = [&gate] {
        try {
            gate.set_value();
        } catch (const std::future_error &) {
        }
    };
    std::vector<UniversalAdapterWrapper::Factory> held = factories;
    held.front() = [first = factories.front(), opened] {
        opened.wait();
        return first();
    };
    Bridge::setBackendFactories(held);
    Bridge::setBuildInBackground(true);
    Bridge::createAdapterWrapper();

    ScheduleChecker checker;
    checker.start();
    EXPECT_EQ(checker.check(), -1);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(SimController::instance().callCount(ConsistencyCheck), 0u);

    open();
    while (!Bridge::isAdapterWrapperReady())
        std::this_thread::yield();
    // The end of the build posts the last family's listing beside the checker's start: the check
    // reads every family's adapters too, and runs in a later turn, behind the input and timers
    // that wait, not in the same pass as that listing.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(SimController::instance().callCount(ConsistencyCheck), 0u)
            << "checked in the same pass of posted events as the build's end";
    firstCheckRuns(checker);
    EXPECT_EQ(SimController::instance().callCount(ConsistencyCheck), 1u)
            << "the first check follows the layer's readiness";
}

// With no controller-based enclosure attached nothing is sent, and the selection stays.
TEST_F(ScheduleCheckTest, NothingIsSentWithoutAControllerEnclosure)
{
    ASSERT_TRUE(SimController::instance().unplugAtRescan(0));
    ScheduleChecker checker;
    native.log->clear();
    EXPECT_EQ(checker.check(), -1);
    EXPECT_TRUE(native.log->matching("CheckSchedule").empty());
    EXPECT_EQ(Bridge::currentAdapterSerial(), QString::fromLatin1(HidEnclosure));
}

} // namespace
