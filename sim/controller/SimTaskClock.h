#pragma once

#include "SteadyClock.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace Nolva::Sim {

// Runs the simulated controller's background tasks as time passes, as a real controller runs
// its own: a thread named "sim-task-clock" advances every running task by 1 % each time the
// scenario's task interval ("taskTickMs") passes on the clock, several percent at once when
// more than one interval has passed. The interval is read again for every step, so a scenario
// loaded later sets the pace from the next step on. Between steps the thread sleeps until the
// next step's deadline or until it is stopped.
//
// A program run starts one through nolva_sim_start_task_clock; tests that tick the controller
// themselves start none.
class SimTaskClock
{
public:
    using Tick = std::function<void(unsigned percent)>;

    // Starts the thread. `tick` advances the tasks (SimController::tick when empty); `clock`
    // must outlive this object.
    explicit SimTaskClock(const Platform::SteadyClock &clock = Platform::SteadyClock::system(),
                          Tick tick = Tick());
    // Stops the thread and joins it; a step under way ends first.
    ~SimTaskClock();

    SimTaskClock(const SimTaskClock &) = delete;
    SimTaskClock &operator=(const SimTaskClock &) = delete;

    static constexpr char kThreadName[] = "sim-task-clock";

private:
    // Steps from `last`, the moment the clock was started.
    void run(Platform::SteadyClock::time_point last);

    const Platform::SteadyClock &m_clock;
    const Tick m_tick;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false; // guarded by m_mutex
    std::thread m_thread;
};

// The name under which the controller library exports nolva_sim_start_task_clock, for dlsym.
inline constexpr char kTaskClockHook[] = "nolva_sim_start_task_clock";

} // namespace Nolva::Sim

// For a program that must not link the controller library: starts the process's one task clock
// on the system clock (later calls do nothing). It runs until the library is unloaded or the
// process exits, when its destruction joins the thread.
extern "C" void nolva_sim_start_task_clock(void);
