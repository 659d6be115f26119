/*
 * Turns elapsed steady time into percent steps for the simulated controller's tasks, on a thread
 * that lives from constructor to destructor.
 */
#include "SimTaskClock.h"

#include "SimController.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include <pthread.h>

namespace Nolva::Sim {

namespace {

// A task ends at 100 %: more at once changes nothing.
constexpr long long kMaxStepPercent = 100;

} // namespace

SimTaskClock::SimTaskClock(const Platform::SteadyClock &clock, Tick tick)
    : m_clock(clock)
    , m_tick(tick ? std::move(tick)
                  : Tick([](unsigned percent) { SimController::instance().tick(percent); }))
{
    m_thread = std::thread([this, start = m_clock.now()] { run(start); });
    pthread_setname_np(m_thread.native_handle(), kThreadName);
}

SimTaskClock::~SimTaskClock()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the mutex, so the stop cannot fall between run()'s check and its wait and lose
        // the wake.
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void SimTaskClock::run(Platform::SteadyClock::time_point last)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stopping) {
        lock.unlock();
        const std::chrono::nanoseconds interval = SimController::instance().taskTickInterval();
        const long long steps = (m_clock.now() - last) / interval;
        if (steps > 0) {
            // Advances by whole intervals, so the rest counts later: 250 ms at a 100 ms interval
            // gives 2 steps and keeps 50 ms.
            last += steps * interval;
            m_tick(static_cast<unsigned>(std::min(steps, kMaxStepPercent)));
        }
        lock.lock();
        // Rechecks the flag, which may have been set while unlocked; after a tick, time is
        // measured again without waiting.
        if (steps == 0 && !m_stopping)
            m_clock.waitUntil(m_wake, lock, last + interval);
    }
}

} // namespace Nolva::Sim

extern "C" void nolva_sim_start_task_clock(void)
{
    // The controller front is made first, so the clock that ticks it is destroyed before it.
    Nolva::Sim::SimController::instance();
    // Built on the first call; later calls start no second thread.
    static const Nolva::Sim::SimTaskClock clock;
}
