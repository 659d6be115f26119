#pragma once

#include "Abstract2BayAdapterPrivate.h"
#include "FakeSteadyClock.h"
#include "TransportFixture.h"
#include "TwoBayTestDevice.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// An adapter private whose feature answers a test chooses, and whose status refresh reads
// the single states and disk states (as the families' refreshes do).
class TestPrivate : public Nolva::Abstract2BayAdapterPrivate
{
public:
    using Abstract2BayAdapterPrivate::Abstract2BayAdapterPrivate;

    bool supportsFeature0() const override { return feature0; }
    bool supportsFeature1() const override { return feature1; }
    bool supportsFeature2() const override { return feature2; }
    bool refreshStatus(bool *changed) override;
    // The fake clock moves while a transfer is awaited, by real time slices: on a loaded
    // machine the 50 ms and 200 ms bounds pass before a healthy answer. Tests that are not
    // about those bounds wait longer.
    std::chrono::milliseconds sendTimeout() const override
    {
        return realTimeouts ? Abstract2BayAdapterPrivate::sendTimeout() : kPatient;
    }
    std::chrono::milliseconds answerTimeout() const override
    {
        return realTimeouts ? Abstract2BayAdapterPrivate::answerTimeout() : kPatient;
    }

    static constexpr std::chrono::milliseconds kPatient{60000};
    std::atomic<bool> realTimeouts{false};

    std::atomic<bool> feature0{true};
    std::atomic<bool> feature1{false};
    std::atomic<bool> feature2{true};
    std::atomic<int> refreshes{0};
};

// A fake clock that also records every sleep other than the 1 ms slices of transfer waits:
// the settle pauses and waits of the code under test.
class PauseRecordingClock : public Nolva::Platform::FakeSteadyClock
{
public:
    void sleepFor(std::chrono::nanoseconds duration) const override
    {
        if (duration == std::chrono::milliseconds(1))
            ++slices;
        if (frozen) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            return;
        }
        if (duration != std::chrono::milliseconds(1)) {
            std::lock_guard<std::mutex> hold(m_mutex);
            m_pauses.push_back(std::chrono::duration_cast<std::chrono::milliseconds>(duration));
            FakeSteadyClock::sleepFor(duration);
        } else {
            FakeSteadyClock::sleepFor(std::chrono::milliseconds(sliceMs.load()));
        }
        if (duration != std::chrono::milliseconds(1) && onPause)
            onPause();
    }
    // A timed wait (for the device's lane) counts in waits; it moves the clock as a 1 ms slice
    // does, after a short real wait that a notification ends early. Frozen, it moves nothing
    // and ends when notified (or after the fake clock's bound).
    void waitUntil(std::condition_variable &condition, std::unique_lock<std::mutex> &lock,
                   time_point deadline) const override
    {
        ++waits;
        if (frozen) {
            FakeSteadyClock::waitUntil(condition, lock, deadline);
            return;
        }
        if (now() >= deadline)
            return;
        condition.wait_for(lock, std::chrono::microseconds(100));
        advance(std::chrono::milliseconds(sliceMs.load()));
    }
    // While set, sleeps pass real time only: polls wait for what they poll.
    std::atomic<bool> frozen{false};
    // How far a 1 ms slice of a transfer wait moves the clock: long bounds pass in few slices.
    std::atomic<int> sliceMs{1};
    // The 1 ms slices slept so far, frozen or not: a poll under way shows here.
    mutable std::atomic<int> slices{0};
    // The timed waits made so far, frozen or not: a wait for the lane under way shows here.
    mutable std::atomic<int> waits{0};
    // Runs after each recorded pause, on the pausing thread; set before use.
    std::function<void()> onPause;

    std::vector<std::chrono::milliseconds> takePauses()
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        return std::exchange(m_pauses, {});
    }

private:
    mutable std::mutex m_mutex;
    mutable std::vector<std::chrono::milliseconds> m_pauses;
};

class TwoBayTest : public TransportTest
{
protected:
    static constexpr const char *kPath = "/sim/hid/twobay0";

    void SetUp() override;
    void TearDown() override;

    // Adds the device at kPath answered by `device` and opens an adapter private on `clock`.
    std::unique_ptr<TestPrivate> openPrivate(bool inputReports = false);
    // Items of a two-bay enclosure in RAID 1 with two disks at normal power.
    void fillHealthyEnclosure();

    PauseRecordingClock clock;
    std::shared_ptr<TwoBayTestDevice> device = std::make_shared<TwoBayTestDevice>();
    bool added = false;
};

// The 8 little-endian bytes of value.
std::vector<uint8_t> le64(uint64_t value);
// The text as the device sends it: padded with blanks to length, byte pairs swapped.
std::vector<uint8_t> ataText(const std::string &text, size_t length);
