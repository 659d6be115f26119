#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

// A pool whose workers run queued tasks strictly one after another, in queue order: a worker
// holds the run lock while it waits for and runs a task, so the other workers wait for it.
// Lock order: run lock, then queue lock; enqueue takes only the queue lock.
// The telemetry client never destroys its pools; the destructor, for other owners, lets the
// running task finish, drops the tasks still queued and joins the workers.
class ThreadPool
{
public:
    ThreadPool() = default;
    ~ThreadPool();
    ThreadPool(const ThreadPool &) = delete;
    ThreadPool &operator=(const ThreadPool &) = delete;

    void start(int count);

    // Queues f with copies of args; the future carries the result or the task's exception.
    template <typename F, typename... Args>
    auto enqueue(F &&f, Args &&...args) -> std::future<std::invoke_result_t<F, Args...>>
    {
        using Result = std::invoke_result_t<F, Args...>;
        auto task = std::make_shared<std::packaged_task<Result()>>(
                std::bind(std::forward<F>(f), std::forward<Args>(args)...));
        std::future<Result> future = task->get_future();
        {
            std::lock_guard<std::mutex> guard(m_queueLock);
            m_tasks.emplace_back([task] { (*task)(); });
        }
        m_notifier.notify_one();
        return future;
    }

private:
    void workerLoop();

    std::vector<std::thread> m_workers;
    std::mutex m_runLock;
    std::mutex m_queueLock;
    std::condition_variable m_notifier;        // waited on with the queue lock
    std::deque<std::function<void()>> m_tasks; // guarded by m_queueLock
    bool m_stop = false;                       // guarded by m_queueLock
};
