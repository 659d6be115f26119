#pragma once

#include "SteadyClock.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <poll.h>
#include <thread>
#include <vector>

namespace Nolva::Platform {

// A steady clock that moves only when slept on or advanced: timeouts pass without real
// waiting. A sleep yields the thread, so threads that the code under test waits for still
// make progress. Every move wakes the threads in waitUntil on this clock, so a deadline that
// the move reached is seen at once. onSleep, when set before use, runs after each sleep with
// the number of sleeps so far.
class FakeSteadyClock : public SteadyClock
{
public:
    // Bound of one wait on a condition: covers a move that lands between a waiter's look at
    // the time and its going to sleep, which the move's wake-up cannot reach.
    static constexpr std::chrono::milliseconds kMissedWakeBound{5};

    explicit FakeSteadyClock(time_point start = time_point(std::chrono::seconds(1)))
        : m_now(start.time_since_epoch().count())
    {}

    time_point now() const override { return time_point(time_point::duration(m_now.load())); }
    void sleepFor(std::chrono::nanoseconds duration) const override
    {
        advance(duration);
        const int count = ++m_sleeps;
        std::this_thread::yield();
        if (onSleep)
            onSleep(count);
    }
    void waitUntil(std::condition_variable &condition, std::unique_lock<std::mutex> &lock,
                   time_point deadline) const override
    {
        {
            std::lock_guard<std::mutex> guard(m_waitersMutex);
            if (now() >= deadline)
                return;
            m_waiters.push_back(&condition);
        }
        condition.wait_for(lock, kMissedWakeBound);
        std::lock_guard<std::mutex> guard(m_waitersMutex);
        m_waiters.erase(std::find(m_waiters.begin(), m_waiters.end(), &condition));
    }
    // Polls the descriptors for at most kMissedWakeBound of real time; records the deadline.
    void waitReady(pollfd *fds, std::size_t count, time_point deadline) const override
    {
        {
            std::lock_guard<std::mutex> guard(m_waitersMutex);
            if (m_readyDeadlines.empty() || m_readyDeadlines.back() != deadline)
                m_readyDeadlines.push_back(deadline);
        }
        for (std::size_t i = 0; i < count; ++i)
            fds[i].revents = 0;
        if (now() >= deadline)
            return;
        (void)::poll(fds, nfds_t(count), int(kMissedWakeBound.count()));
    }
    // The deadlines of waitReady calls, in order, a deadline repeated at once listed once.
    std::vector<time_point> readyDeadlines() const
    {
        std::lock_guard<std::mutex> guard(m_waitersMutex);
        return m_readyDeadlines;
    }
    // Moves the clock without counting a sleep.
    void advance(std::chrono::nanoseconds duration) const
    {
        std::lock_guard<std::mutex> guard(m_waitersMutex);
        m_now += duration.count();
        for (std::condition_variable *waiter : m_waiters)
            waiter->notify_all();
    }
    int sleeps() const { return m_sleeps; }

    std::function<void(int)> onSleep;

private:
    mutable std::atomic<int64_t> m_now;
    mutable std::atomic<int> m_sleeps{0};
    mutable std::mutex m_waitersMutex;
    // Conditions that threads wait on in waitUntil, once per waiting thread.
    mutable std::vector<std::condition_variable *> m_waiters;
    mutable std::vector<time_point> m_readyDeadlines;
};

} // namespace Nolva::Platform
