/*
 * Finds the controller library at run time and starts its task clock through an exported hook.
 */
#include "ControllerTaskClock.h"

#include "SimTaskClock.h"

#include <dlfcn.h>

namespace Nolva::Sim {

namespace {

constexpr char kControllerLibrary[] = "libzr_api.so";

} // namespace

bool startControllerTaskClock(const std::string &controllerLibrary)
{
    void *library = ::dlopen(kControllerLibrary, RTLD_NOW | RTLD_NOLOAD);
    if (!library && !controllerLibrary.empty())
        library = ::dlopen(controllerLibrary.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return false;
    using StartHook = void (*)();
    const auto start = reinterpret_cast<StartHook>(::dlsym(library, kTaskClockHook));
    if (!start)
        return false;
    // The library handle is not closed, since unloading could take the code away from a running
    // clock.
    start();
    return true;
}

} // namespace Nolva::Sim
