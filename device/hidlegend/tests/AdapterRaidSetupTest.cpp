#include "AdapterFixture.h"

#include "HIDLegendReportProtocol.h"
#include "LogCapture.h"
#include "NamedLock.h"
#include "SimCompanion.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <unistd.h>

using namespace Nolva;
using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;

namespace {

bool containsText(const std::vector<std::string> &texts, const std::string &part)
{
    return std::any_of(texts.begin(), texts.end(), [&](const std::string &text) {
        return text.find(part) != std::string::npos;
    });
}

// Real time, which a test can skip ahead: while a skip lasts, a sleep on the clock moves it on
// at once instead of waiting, until the skip is used up. A wait for a lock held elsewhere then
// times out at once, while the identity read and the exchanges before and after it run on real
// time, as they must on a loaded machine, where a clock that every poll moves would pass their
// deadlines before the device has answered.
class SkippingClock : public Platform::SteadyClock
{
public:
    time_point now() const override
    {
        return std::chrono::steady_clock::now() + std::chrono::nanoseconds(m_skipped.load());
    }
    void sleepFor(std::chrono::nanoseconds duration) const override
    {
        std::int64_t left = m_skipLeft.load();
        while (left > 0 && !m_skipLeft.compare_exchange_weak(left, left - duration.count())) {
        }
        if (left > 0) {
            m_skipped += duration.count();
            std::this_thread::yield();
        } else {
            std::this_thread::sleep_for(duration);
        }
    }
    void skip(std::chrono::milliseconds duration)
    {
        m_skipLeft = std::chrono::nanoseconds(duration).count();
    }

private:
    mutable std::atomic<std::int64_t> m_skipped{0};
    mutable std::atomic<std::int64_t> m_skipLeft{0};
};

// A RAID setup against the simulated enclosure with the companion's stand-in serving the pipe
// and owning the device's named lock, which the adapter opens (lock waits on a clock of their
// own, so a lock held elsewhere times out at once).
class AdapterRaidSetupTest : public AdapterTest
{
protected:
    void SetUp() override
    {
        AdapterTest::SetUp();
        ASSERT_EQ(0, companion.start());
        // Lock files outlive the run: a device path of this run only.
        path = "/sim/hid/raidsetup-" + std::to_string(getpid());
        lockName = "Global\\" + path.substr(8);
        int error = 0;
        ASSERT_TRUE(Platform::openOrCreateNamedLock(lockName, error)) << error;
    }
    void TearDown() override
    {
        companion.releaseLock();
        AdapterTest::TearDown();
    }

    // Plugs the enclosure and makes a served adapter whose setup steps report to states.
    void start(bool notifier = true)
    {
        plug(defaultSetup(), path);
        HIDLegendAdapterSettings settings;
        settings.clock = &clock;
        settings.ipcClock = &ipcClock;
        settings.seed = 7;
        auto d = std::make_unique<TestAdapterPrivate>(devicePath, false, settings);
        priv = d.get();
        adapter = std::make_shared<AbstractHIDLegendAdapter>(std::move(d));
        ASSERT_TRUE(adapter->startMinimalCacheReset().get());
        ASSERT_TRUE(eventually([] { return HIDLegendReportProtocol::ipcMutexOpened(); }));
        if (notifier)
            adapter->setRaidSetupNotifier([this] {
                std::lock_guard<std::mutex> lock(statesMutex);
                states.push_back(adapter->raidSetupState());
            });
    }

    // Request, prepare and execute: the command is with the device, which waits for the button.
    void runToCommandSent(uint8_t mode)
    {
        ASSERT_TRUE(adapter->requestArrayRaidMode(mode));
        ASSERT_EQ(1, adapter->raidSetupState());
        adapter->prepareRAIDSetup();
        ASSERT_EQ(2, adapter->raidSetupState());
        adapter->executeRAIDSetup();
        ASSERT_EQ(3, adapter->raidSetupState());
    }

    std::size_t sent(const Bytes &packet) const
    {
        const auto packets = enclosure->packets();
        return static_cast<std::size_t>(std::count(packets.begin(), packets.end(), packet));
    }
    bool companionGot(const Sim::SimCompanion::Message &message) const
    {
        return eventually([&] {
            const auto requests = companion.requests();
            return std::find(requests.begin(), requests.end(), message) != requests.end();
        });
    }
    std::vector<uint8_t> notified()
    {
        std::lock_guard<std::mutex> lock(statesMutex);
        return states;
    }

    // The identity read and the cross-process mutex run on real time; a test that waits for
    // the mutex to time out skips that wait.
    SkippingClock ipcClock;
    Sim::SimCompanion companion;
    std::string path;
    std::string lockName;
    std::mutex statesMutex;
    std::vector<uint8_t> states;
};

} // namespace

TEST_F(AdapterRaidSetupTest, SetupRunsToTheButtonAndLeavesTheLockToTheCompanion)
{
    start();
    ASSERT_TRUE(adapter->isRaidModeChangeAllowed(3));
    ASSERT_TRUE(adapter->requestArrayRaidMode(3));
    EXPECT_EQ(1, adapter->raidSetupState());
    EXPECT_EQ(0, adapter->raidSetupInitiator());
    EXPECT_EQ((std::pair<uint8_t, uint8_t>{1, 3}), adapter->raidModeTransition());
    EXPECT_TRUE(companionGot({0xEE, 3, 3}));

    adapter->prepareRAIDSetup();
    EXPECT_EQ(2, adapter->raidSetupState());
    EXPECT_EQ(1, enclosure->eventBehaviour());
    EXPECT_FALSE(companion.holdLock(lockName, 50ms)) << "the setup holds the device's lock";

    adapter->executeRAIDSetup();
    EXPECT_EQ(3, adapter->raidSetupState());
    EXPECT_TRUE(enclosure->awaitingButton());
    EXPECT_EQ(1u, sent({1, 3, 1, 3}));

    // The tick reads the events the device pushes; applying them ends the setup. The clock
    // moves in small steps: a jump past a transfer's time-out would fail the transfer under way.
    ASSERT_TRUE(enclosure->pressButton());
    ASSERT_TRUE(eventually([&] {
        clock.sleepFor(5ms);
        while (adapter->processPendingChanges()) {
        }
        return adapter->raidSetupState() == 4;
    }));
    EXPECT_EQ(3, adapter->raidMode());

    adapter->finishRAIDSetup();
    EXPECT_EQ(5, adapter->raidSetupState());
    EXPECT_EQ(255, adapter->raidSetupInitiator());
    EXPECT_EQ((std::pair<uint8_t, uint8_t>{3, 3}), adapter->raidModeTransition());
    EXPECT_EQ(0, enclosure->eventBehaviour());
    EXPECT_EQ((std::vector<uint8_t>{1, 2, 4}), notified()) << "execute and finish do not notify";
    EXPECT_TRUE(companion.holdLock(lockName, 2000ms)) << "the companion may talk to it again";
}

TEST_F(AdapterRaidSetupTest, RestartInCommandSentEndsTheOldSetupAndSendsTheNewModeOnce)
{
    LogCapture log;
    start();
    runToCommandSent(3);

    ASSERT_TRUE(adapter->requestArrayRaidMode(0));
    EXPECT_EQ(1, adapter->raidSetupState());
    EXPECT_EQ(0, adapter->raidSetupInitiator());
    EXPECT_EQ(0, enclosure->eventBehaviour()) << "the old setup's behaviour was restored";
    EXPECT_EQ(1u, sent({4, 0})) << "the device dropped the old exchange";
    EXPECT_TRUE(companionGot({0xEE, 3, 0}));
    // The old setup's notification of state 4 leads to a finish that comes too late.
    adapter->finishRAIDSetup();
    EXPECT_EQ(1, adapter->raidSetupState()) << "a late finish leaves the new request alone";

    adapter->prepareRAIDSetup();
    adapter->executeRAIDSetup();
    EXPECT_EQ(3, adapter->raidSetupState());
    EXPECT_EQ(1u, sent({1, 3, 1, 0}));
    EXPECT_EQ(1u, sent({1, 3, 1, 3}));
    EXPECT_EQ((std::vector<uint8_t>{1, 2, 4, 1, 2}), notified());
    EXPECT_FALSE(companion.holdLock(lockName, 50ms)) << "the new setup holds the lock";

    adapter.reset();
    const auto warnings = log.texts(LogCapture::Warning);
    EXPECT_TRUE(containsText(warnings,
                             "RAID setup is in progress, the command to set RAID to: 0, current "
                             "state: 3"));
    EXPECT_TRUE(containsText(warnings, "Reset RAID setup to start again"));
}

TEST_F(AdapterRaidSetupTest, ReleaseOnAnotherThreadEndsTheSetupAndFreesTheLock)
{
    start();
    runToCommandSent(1);
    std::thread([this] { adapter->release(); }).join();
    EXPECT_EQ(5, adapter->raidSetupState());
    EXPECT_EQ(0, enclosure->eventBehaviour());
    EXPECT_TRUE(companion.holdLock(lockName, 2000ms));
}

TEST_F(AdapterRaidSetupTest, SpecialModesTakeOnePlainRequest)
{
    start();
    const struct
    {
        bool array;
        uint8_t mode;
        Bytes packet;
    } cases[] = {{false, 176, {1, 3, 1, 176}}, {true, 176, {1, 3, 1, 15}}};
    for (const auto &row : cases) {
        SCOPED_TRACE(row.array);
        EXPECT_TRUE(row.array ? adapter->requestArrayRaidMode(row.mode)
                              : adapter->requestRaidMode(row.mode));
        EXPECT_EQ(1u, sent(row.packet));
        EXPECT_EQ(5, adapter->raidSetupState());
        EXPECT_EQ(255, adapter->raidSetupInitiator());
    }
    EXPECT_TRUE(notified().empty());
}

TEST_F(AdapterRaidSetupTest, FailedStepsEndTheSetupWithAReset)
{
    LogCapture log;
    start();

    // The behaviour SET cannot get the device's lock: the companion holds it.
    ASSERT_TRUE(adapter->requestArrayRaidMode(3));
    ASSERT_TRUE(companion.holdLock(lockName, 2000ms));
    ipcClock.skip(std::chrono::milliseconds(HIDLegendReportProtocol::kIpcTimeoutMs));
    adapter->prepareRAIDSetup();
    EXPECT_EQ(4, adapter->raidSetupState());
    EXPECT_EQ(0u, sent({1, 8, 1, 2, 1}));
    EXPECT_EQ(1u, sent({4, 0}));
    companion.releaseLock();
    adapter->finishRAIDSetup();
    EXPECT_EQ(5, adapter->raidSetupState());

    // Execute before prepare.
    ASSERT_TRUE(adapter->requestArrayRaidMode(1));
    adapter->executeRAIDSetup();
    EXPECT_EQ(4, adapter->raidSetupState());
    EXPECT_EQ(2u, sent({4, 0}));
    EXPECT_EQ(0u, sent({1, 3, 1, 1}));
    adapter->finishRAIDSetup();
    adapter->executeRAIDSetup();
    adapter->prepareRAIDSetup();
    EXPECT_EQ(5, adapter->raidSetupState()) << "steps of an ended setup do nothing";
    EXPECT_EQ(2u, sent({4, 0}));
    EXPECT_EQ((std::vector<uint8_t>{1, 4, 1, 4}), notified());

    adapter.reset();
    const auto errors = log.texts(LogCapture::Error);
    EXPECT_TRUE(
            containsText(errors, "prepareRAIDSetup: failed to set up event behavior, fallback"));
    EXPECT_TRUE(containsText(errors, "executeRAIDSetup: RAID Setup SM is not in Progress state"));
}

TEST_F(AdapterRaidSetupTest, WithoutANotifierARequestIsCancelled)
{
    LogCapture log;
    start(false);
    EXPECT_FALSE(adapter->requestArrayRaidMode(1));
    EXPECT_EQ(5, adapter->raidSetupState());
    EXPECT_EQ(1u, sent({4, 0}));
    EXPECT_EQ(0, enclosure->eventBehaviour());
    adapter.reset();
    EXPECT_TRUE(containsText(log.texts(LogCapture::Error),
                             "RAID setup: cancel operation due to error"));
}

TEST_F(AdapterRaidSetupTest, ChangeAllowedNeedsAUsableArrayAndDisks)
{
    start();
    TestAdapterPrivate &d = *priv;
    struct Case
    {
        const char *name;
        uint8_t powerMode;
        uint8_t raidMode;
        std::size_t records;
        bool allowed[4]; // targets 0, 1, 2, 3
    };
    const Case cases[] = {
            {"both disks", 0, 1, 2, {true, true, false, true}},
            {"low power", 1, 1, 2, {false, false, false, false}},
            {"no disk records", 0, 1, 0, {false, false, false, false}},
            {"one disk: JBOD only", 0, 1, 1, {false, false, false, true}},
            {"unknown current mode", 0, 15, 2, {false, false, false, false}},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        {
            std::unique_lock<std::shared_mutex> lock(d.m_stateLock);
            d.m_powerMode = row.powerMode;
            d.m_raidMode = row.raidMode;
            d.m_hddInfos.clear();
            for (uint8_t bay = 0; bay < row.records; ++bay)
                d.m_hddInfos[bay] = HDDInfo();
        }
        for (uint8_t target = 0; target < 4; ++target)
            EXPECT_EQ(row.allowed[target], adapter->isRaidModeChangeAllowed(target)) << int(target);
    }
}
