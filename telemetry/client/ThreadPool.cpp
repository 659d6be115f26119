#include "ThreadPool.h"

#include "ThreadName.h"

#include <algorithm>

ThreadPool::~ThreadPool()
{
    std::vector<std::unique_ptr<Worker>> workers;
    std::deque<std::function<void()>> dropped;
    {
        // No worker is started once the stop flag is set, so the list taken here is final.
        std::lock_guard<std::mutex> guard(m_queueLock);
        m_stop = true;
        dropped.swap(m_tasks);
        workers.swap(m_workers);
    }
    dropped.clear();
    for (const std::unique_ptr<Worker> &worker : workers)
        worker->thread.join();
}

void ThreadPool::start(int count)
{
    std::lock_guard<std::mutex> guard(m_queueLock);
    m_limit = static_cast<std::size_t>(std::max(count, 0));
}

void ThreadPool::push(std::function<void()> task)
{
    std::vector<std::unique_ptr<Worker>> ended;
    {
        std::lock_guard<std::mutex> guard(m_queueLock);
        if (m_stop)
            return;
        m_tasks.push_back(std::move(task));
        if (m_free >= m_tasks.size() || m_live >= m_limit)
            return;
        // Workers that ended are joined here, outside the lock: each has left its last locked
        // step, so the join waits only for its thread to return.
        const auto done = std::stable_partition(m_workers.begin(), m_workers.end(),
                                                [](const auto &worker) { return !worker->ended; });
        std::move(done, m_workers.end(), std::back_inserter(ended));
        m_workers.erase(done, m_workers.end());
        auto worker = std::make_unique<Worker>();
        worker->thread = std::thread(&ThreadPool::workerLoop, this, worker.get());
        Nolva::Platform::setThreadName(worker->thread, "telemetry");
        m_workers.push_back(std::move(worker));
        ++m_live;
        ++m_free;
    }
    for (const std::unique_ptr<Worker> &worker : ended)
        worker->thread.join();
}

void ThreadPool::workerLoop(Worker *self)
{
    for (;;) {
        std::lock_guard<std::mutex> run(m_runLock);
        std::function<void()> task;
        {
            std::lock_guard<std::mutex> queue(m_queueLock);
            if (m_stop || m_tasks.empty()) {
                --m_live;
                --m_free;
                self->ended = true;
                return;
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
}
