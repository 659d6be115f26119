/*
 * Runs timed callbacks on one worker thread. A slot table holds the tasks, and a map sorted by
 * deadline holds the slot numbers of those still waiting. The worker takes the earliest entry,
 * runs its callback without the lock, then files the task again or frees its slot. One mutex
 * guards the tables and the stop flag; scheduling, cancelling and stopping wake the worker so that
 * it looks again.
 */
#include "TimerScheduler.h"

#include "ClockWait.h"
#include "ThreadName.h"

#include <utility>

namespace Nolva {

TimerScheduler::TimerScheduler(const Platform::SteadyClock &clock, const char *threadName)
    : m_clock(clock)
{
    // Held until the thread is stored and named: run() takes the same mutex first, so no callback
    // starts before that.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_worker = std::thread([this] { run(); });
    Platform::setThreadName(m_worker, threadName);
}

TimerScheduler::~TimerScheduler()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_condition.notify_all();
    if (m_worker.joinable())
        m_worker.join();
    // Needs no lock, since the worker has been joined.
    m_tasks.clear();
    m_deadlines.clear();
    m_freeSlots.clear();
}

std::uint32_t TimerScheduler::scheduleAt(TimePoint deadline, Callback callback,
                                         std::int64_t periodUs)
{
    std::uint32_t index = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        TimerTask task;
        task.deadline = deadline;
        task.periodUs = periodUs;
        task.callback = std::make_shared<Callback>(std::move(callback));
        task.active = true;
        if (!m_freeSlots.empty()) {
            index = m_freeSlots.back();
            m_freeSlots.pop_back();
        } else {
            index = static_cast<std::uint32_t>(m_tasks.size());
            m_tasks.emplace_back();
        }
        task.index = index;
        m_tasks[index] = std::move(task);
        m_deadlines.emplace(deadline, index);
    }
    // The new deadline may be earlier than the one the worker is waiting for.
    m_condition.notify_all();
    return index;
}

std::uint32_t TimerScheduler::scheduleAfter(std::chrono::seconds delay, Callback callback,
                                            std::int64_t periodUs)
{
    return scheduleAt(m_clock.now() + delay, std::move(callback), periodUs);
}

bool TimerScheduler::cancel(std::uint32_t index)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (index >= m_tasks.size())
            return false;
        m_tasks[index].active = false;
        for (auto it = m_deadlines.begin(); it != m_deadlines.end(); ++it) {
            if (it->second == index) {
                // Freed here only when a waiting entry is found. A running task has none, and
                // run() frees its slot after the callback, so a slot is not listed twice.
                m_freeSlots.push_back(index);
                m_deadlines.erase(it);
                break;
            }
        }
    }
    m_condition.notify_all();
    return true;
}

bool TimerScheduler::stopping() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_stop;
}

void TimerScheduler::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stop) {
        if (m_deadlines.empty()) {
            m_condition.wait(lock);
            continue;
        }
        const auto earliest = m_deadlines.begin();
        const TimePoint deadline = earliest->first;
        const std::uint32_t index = earliest->second;
        if (m_clock.now() < deadline) {
            ClockWait::waitUntil(m_condition, lock, m_clock, deadline);
            continue;
        }
        m_deadlines.erase(earliest);
        // The table may grow (and move) while the callback runs: hold the callable itself.
        const std::shared_ptr<Callback> callback = m_tasks[index].callback;
        lock.unlock();
        if (callback && *callback)
            (*callback)(index);
        lock.lock();
        // Looked up only now, because the callback may have added tasks and so moved the table.
        TimerTask &task = m_tasks[index];
        if (!task.active || task.periodUs <= 0) {
            task.active = false;
            m_freeSlots.push_back(index);
        } else {
            // With a deadline of 10 s, a period of 2 s and a callback that ends at 15 s, the runs
            // for 12 s and 14 s are already due and the one for 16 s is waited for.
            task.deadline = deadline + std::chrono::microseconds(task.periodUs);
            m_deadlines.emplace(task.deadline, index);
        }
    }
}

} // namespace Nolva
