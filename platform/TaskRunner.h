#pragma once

#include "SteadyClock.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace Nolva::Platform {

// Admits one task at a time. Every task that touches one device goes through that device's
// lane, so a device whose calls never return holds one pool thread, not one per call.
//
// The lane's mutex guards m_busy only; it is never held while a task runs. The end of a task
// wakes every thread waiting for the lane (TaskRunner::runWithin).
class TaskLane
{
public:
    bool busy() const
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        return m_busy;
    }

private:
    friend class TaskRunner;
    // Takes the lane when it is free, waiting for it on clock until deadline; false (nothing
    // taken) once the deadline has passed with the lane still held.
    bool take(const SteadyClock &clock, SteadyClock::time_point deadline)
    {
        std::unique_lock<std::mutex> hold(m_mutex);
        while (m_busy) {
            if (clock.now() >= deadline)
                return false;
            clock.waitUntil(m_freed, hold, deadline);
        }
        m_busy = true;
        return true;
    }
    bool tryTake()
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        return !std::exchange(m_busy, true);
    }
    void release()
    {
        {
            std::lock_guard<std::mutex> hold(m_mutex);
            m_busy = false;
        }
        m_freed.notify_all();
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_freed;
    bool m_busy = false;
};

// A small pool for device tasks. It grows a thread while every thread is busy, up to
// maxThreads, so a task that waits on a device does not hold back the others. Futures come
// from promises: dropping one never blocks. The destructor runs what is queued, then joins.
class TaskRunner
{
public:
    explicit TaskRunner(size_t maxThreads = 32);
    ~TaskRunner();
    TaskRunner(const TaskRunner &) = delete;
    TaskRunner &operator=(const TaskRunner &) = delete;

    template <typename F>
    auto run(F task) -> std::future<std::invoke_result_t<F>>
    {
        using R = std::invoke_result_t<F>;
        auto promise = std::make_shared<std::promise<R>>();
        std::future<R> future = promise->get_future();
        post([promise, task = std::move(task)]() mutable {
            try {
                if constexpr (std::is_void_v<R>) {
                    task();
                    promise->set_value();
                } else {
                    promise->set_value(task());
                }
            } catch (...) {
                promise->set_exception(std::current_exception());
            }
        });
        return future;
    }

    // Runs task as run() does when lane is idle, and holds the lane until task has returned:
    // the lane is free again before the future becomes ready. Empty, with nothing queued,
    // while the lane is busy.
    template <typename F>
    auto tryRun(const std::shared_ptr<TaskLane> &lane, F task)
            -> std::optional<std::future<std::invoke_result_t<F>>>
    {
        if (!lane->tryTake())
            return std::nullopt;
        return runTaken(lane, std::move(task));
    }

    // As tryRun, but a busy lane is waited for on clock until deadline, the waiting thread
    // woken as the lane's running task returns. Empty, with nothing queued, when the deadline
    // passes first; the wait is the caller's, on its own thread.
    template <typename F>
    auto runWithin(const std::shared_ptr<TaskLane> &lane, const SteadyClock &clock,
                   SteadyClock::time_point deadline, F task)
            -> std::optional<std::future<std::invoke_result_t<F>>>
    {
        if (!lane->take(clock, deadline))
            return std::nullopt;
        return runTaken(lane, std::move(task));
    }

    void post(std::function<void()> task);

    // The process-wide pool, joined at exit.
    static TaskRunner &shared();

private:
    // Runs task on the pool with lane taken, releasing it once task has returned.
    template <typename F>
    auto runTaken(const std::shared_ptr<TaskLane> &lane, F task)
            -> std::future<std::invoke_result_t<F>>
    {
        return run([lane, task = std::move(task)]() mutable {
            const struct Release
            {
                TaskLane &lane;
                ~Release() { lane.release(); }
            } release{*lane};
            return task();
        });
    }

    void work();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_queue;
    std::vector<std::thread> m_threads;
    size_t m_maxThreads;
    size_t m_idle = 0;
    bool m_stopping = false;
};

} // namespace Nolva::Platform
