#pragma once

#include "FakeSteadyClock.h"

#include <map>
#include <mutex>
#include <pthread.h>
#include <string>

namespace Nolva::Platform {

// A FakeSteadyClock that counts the timed waits made on it (waitUntil and waitReady), by the
// name of the waiting thread: a thread that sleeps until it is told, without a deadline, adds
// nothing, one that wakes up to look adds one per look.
class WaitCountingClock : public FakeSteadyClock
{
public:
    void waitUntil(std::condition_variable &condition, std::unique_lock<std::mutex> &lock,
                   time_point deadline) const override
    {
        count();
        FakeSteadyClock::waitUntil(condition, lock, deadline);
    }
    void waitReady(pollfd *fds, std::size_t count, time_point deadline) const override
    {
        this->count();
        FakeSteadyClock::waitReady(fds, count, deadline);
    }
    int timedWaits(const std::string &threadName) const
    {
        std::lock_guard<std::mutex> guard(m_countMutex);
        const auto found = m_counts.find(threadName);
        return found == m_counts.end() ? 0 : found->second;
    }

private:
    void count() const
    {
        char name[16] = {};
        pthread_getname_np(pthread_self(), name, sizeof name);
        std::lock_guard<std::mutex> guard(m_countMutex);
        ++m_counts[name];
    }

    mutable std::mutex m_countMutex;
    mutable std::map<std::string, int> m_counts;
};

} // namespace Nolva::Platform
