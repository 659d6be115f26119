#include "ThreadPool.h"

#include "ThreadName.h"

#include <algorithm>
#include <thread>

ThreadPool::~ThreadPool()
{
    std::deque<std::function<void()>> dropped;
    std::unique_lock<std::mutex> queue(m_queueLock);
    // No worker is started once the stop flag is set; each running one ends after its task.
    m_stop = true;
    dropped.swap(m_tasks);
    queue.unlock();
    dropped.clear();
    queue.lock();
    m_workersGone.wait(queue, [this] { return m_live == 0 && m_leaving == 0; });
}

void ThreadPool::start(int count)
{
    std::lock_guard<std::mutex> guard(m_queueLock);
    m_limit = static_cast<std::size_t>(std::max(count, 0));
}

void ThreadPool::push(std::function<void()> task)
{
    std::lock_guard<std::mutex> guard(m_queueLock);
    if (m_stop)
        return;
    m_tasks.push_back(std::move(task));
    if (m_free >= m_tasks.size() || m_live >= m_limit)
        return;
    // Detached: a worker that ends leaves nothing behind to join; the destructor waits for the
    // count of workers instead.
    std::thread worker(&ThreadPool::workerLoop, this);
    Nolva::Platform::setThreadName(worker, "telemetry");
    worker.detach();
    ++m_live;
    ++m_free;
}

void ThreadPool::workerLoop()
{
    for (;;) {
        std::unique_lock<std::mutex> run(m_runLock);
        std::function<void()> task;
        {
            std::lock_guard<std::mutex> queue(m_queueLock);
            if (m_stop || m_tasks.empty()) {
                // Counted out at once, so that a push from now on starts a new worker.
                --m_live;
                --m_free;
                ++m_leaving;
                break;
            }
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
            --m_free;
        }
        task();
        task = nullptr;
        std::lock_guard<std::mutex> queue(m_queueLock);
        ++m_free;
    }
    // The run lock is released first: once the destructor sees this worker gone, the pool's
    // members may be gone too, so the queue lock's release below is the worker's last touch.
    std::unique_lock<std::mutex> queue(m_queueLock);
    --m_leaving;
    m_workersGone.notify_all();
}
