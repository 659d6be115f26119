#include "ThreadPool.h"

#include "ThreadName.h"

ThreadPool::~ThreadPool()
{
    {
        std::lock_guard<std::mutex> guard(m_queueLock);
        m_stop = true;
        m_tasks.clear();
    }
    m_notifier.notify_all();
    for (std::thread &worker : m_workers)
        worker.join();
}

void ThreadPool::start(int count)
{
    for (int i = 0; i < count; ++i) {
        m_workers.emplace_back(&ThreadPool::workerLoop, this);
        Nolva::Platform::setThreadName(m_workers.back(), "telemetry");
    }
}

void ThreadPool::workerLoop()
{
    for (;;) {
        std::lock_guard<std::mutex> run(m_runLock);
        std::function<void()> task;
        {
            std::unique_lock<std::mutex> queue(m_queueLock);
            m_notifier.wait(queue, [this] { return m_stop || !m_tasks.empty(); });
            if (m_stop)
                return;
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
        }
        task();
    }
}
