#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <type_traits>

// A pool whose workers run queued tasks strictly one after another, in queue order: a worker
// holds the run lock while it takes and runs a task, so the other workers wait for it.
// Workers are started on demand, at most the pool's size: enqueue starts one when fewer
// workers are free to take a task than tasks wait; a worker that finds the queue empty ends, so
// an idle pool holds no thread.
// Lock order: run lock, then queue lock; enqueue takes only the queue lock.
// Workers are detached: one that ended leaves no thread behind. The telemetry client never
// destroys its pools; the destructor, for other owners, lets the running task finish, drops the
// tasks still queued and waits until every worker has left.
class ThreadPool
{
public:
    ThreadPool() = default;
    ~ThreadPool();
    ThreadPool(const ThreadPool &) = delete;
    ThreadPool &operator=(const ThreadPool &) = delete;

    // Sets the most workers the pool may run at once; none is started before work is queued.
    void start(int count);

    // Queues f with copies of args; the future carries the result or the task's exception.
    template <typename F, typename... Args>
    auto enqueue(F &&f, Args &&...args) -> std::future<std::invoke_result_t<F, Args...>>
    {
        using Result = std::invoke_result_t<F, Args...>;
        auto task = std::make_shared<std::packaged_task<Result()>>(
                std::bind(std::forward<F>(f), std::forward<Args>(args)...));
        std::future<Result> future = task->get_future();
        push([task] { (*task)(); });
        return future;
    }

private:
    void push(std::function<void()> task);
    void workerLoop();

    std::mutex m_runLock;
    std::mutex m_queueLock;
    std::condition_variable m_workersGone;        // with m_queueLock; for the destructor
    std::deque<std::function<void()>> m_tasks;    // guarded by m_queueLock
    std::size_t m_limit = 0;                      // guarded by m_queueLock
    std::size_t m_live = 0;    // workers not yet ended; guarded by m_queueLock
    std::size_t m_free = 0;    // live workers not running a task; guarded by m_queueLock
    std::size_t m_leaving = 0; // ended workers still on their way out; guarded by m_queueLock
    bool m_stop = false;       // guarded by m_queueLock
};
