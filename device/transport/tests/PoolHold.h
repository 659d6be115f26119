#pragma once

#include "TaskRunner.h"

#include <condition_variable>
#include <mutex>

// Holds every thread of the shared task pool, and tasks queued behind them, until released: a
// device transfer asked for meanwhile waits in the queue without beginning.
class PoolHold
{
public:
    PoolHold()
    {
        for (int task = 0; task < kTasks; ++task) {
            Nolva::Platform::TaskRunner::shared().post([this] {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [this] { return m_released; });
            });
        }
    }
    // Waits until the pool has taken every held task, so none touches the hold after it.
    ~PoolHold()
    {
        release();
        Nolva::Platform::TaskRunner::shared().run([] {}).wait();
    }
    PoolHold(const PoolHold &) = delete;
    PoolHold &operator=(const PoolHold &) = delete;

    void release()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_released = true;
        }
        m_wake.notify_all();
    }

private:
    // More than the pool's threads.
    static constexpr int kTasks = 64;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_released = false;
};
