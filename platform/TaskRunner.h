#pragma once

#include <atomic>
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
#include <vector>

namespace Nolva::Platform {

// Admits one task at a time. Every task that touches one device goes through that device's
// lane, so a device whose calls never return holds one pool thread, not one per call.
class TaskLane
{
public:
    bool busy() const { return m_busy.load(); }

private:
    friend class TaskRunner;
    std::atomic<bool> m_busy{false};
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
        if (lane->m_busy.exchange(true))
            return std::nullopt;
        return run([lane, task = std::move(task)]() mutable {
            const struct Release
            {
                TaskLane &lane;
                ~Release() { lane.m_busy = false; }
            } release{*lane};
            return task();
        });
    }

    void post(std::function<void()> task);

    // The process-wide pool, joined at exit.
    static TaskRunner &shared();

private:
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
