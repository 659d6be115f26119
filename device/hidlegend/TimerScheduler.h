#pragma once

#include "SteadyClock.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Nolva {

// One worker thread that runs callbacks at deadlines, once or periodically. A task's id is its
// slot in the task table; slots of one-shot tasks that ran are reused, last freed first.
//
// Any thread may call it, also a callback (callbacks run one at a time on the worker, without
// the scheduler's mutex). The owner destroys it from another thread than the worker. Deadlines
// are read on the given clock, which must outlive the scheduler.
class TimerScheduler
{
public:
    using Callback = std::function<void(std::uint32_t index)>;
    using TimePoint = Platform::SteadyClock::time_point;

    // threadName names the worker in the system's thread listings.
    explicit TimerScheduler(const Platform::SteadyClock &clock = Platform::SteadyClock::system(),
                            const char *threadName = "timer");
    // Stops and joins the worker (a running callback finishes first); no callback runs after.
    ~TimerScheduler();
    TimerScheduler(const TimerScheduler &) = delete;
    TimerScheduler &operator=(const TimerScheduler &) = delete;

    // Files a task due at deadline; periodUs > 0 repeats it every periodUs microseconds counted
    // from the deadline that fell due (missed runs follow back to back). Returns its index.
    std::uint32_t scheduleAt(TimePoint deadline, Callback callback, std::int64_t periodUs);
    // The same, due delay seconds from now.
    std::uint32_t scheduleAfter(std::chrono::seconds delay, Callback callback,
                                std::int64_t periodUs);
    // Withdraws a task; one whose callback is running is not filed again. False when index
    // names no table entry. Cancelling a one-shot task that already ran changes nothing.
    bool cancel(std::uint32_t index);
    // True once the destructor has begun: no callback starts any more. A running callback may
    // ask it (on the worker) to end early.
    bool stopping() const;

private:
    struct TimerTask
    {
        std::uint32_t index = 0;
        TimePoint deadline;
        std::int64_t periodUs = 0;
        std::shared_ptr<Callback> callback;
        bool active = false;
    };

    void run();

    const Platform::SteadyClock &m_clock;
    mutable std::mutex m_mutex;
    std::condition_variable m_condition;
    bool m_stop = false;
    std::vector<TimerTask> m_tasks;
    std::multimap<TimePoint, std::uint32_t> m_deadlines;
    std::deque<std::uint32_t> m_freeSlots;
    std::thread m_worker;
};

} // namespace Nolva
