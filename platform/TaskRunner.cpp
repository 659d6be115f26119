/*
 * Worker threads take tasks from one queue in order of arrival; m_mutex guards the queue, the
 * thread list, the idle count and the stop flag, and is released while a task runs.
 */
#include "TaskRunner.h"

#include "ThreadName.h"

namespace Nolva::Platform {

TaskRunner::TaskRunner(size_t maxThreads)
    : m_maxThreads(maxThreads ? maxThreads : 1)
{}

TaskRunner::~TaskRunner()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread &thread : m_threads)
        thread.join();
}

void TaskRunner::post(std::function<void()> task)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_queue.push_back(std::move(task));
    // A notified worker stays in m_idle until it has the mutex again, so the count is held against
    // the queue length: one idle worker and two queued tasks, 1 < 2, start a thread.
    if (m_idle < m_queue.size() && m_threads.size() < m_maxThreads) {
        m_threads.emplace_back([this] { work(); });
        setThreadName(m_threads.back(), "device-task");
    } else {
        m_wake.notify_one();
    }
}

void TaskRunner::work()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        ++m_idle;
        m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        --m_idle;
        if (m_queue.empty())
            return;
        std::function<void()> task = std::move(m_queue.front());
        m_queue.pop_front();
        lock.unlock();
        task();
        task = nullptr;
        lock.lock();
    }
}

TaskRunner &TaskRunner::shared()
{
    static TaskRunner runner;
    return runner;
}

} // namespace Nolva::Platform
