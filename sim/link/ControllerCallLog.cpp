/*
 * Finds the controller library at run time and switches its call log through an exported hook.
 */
#include "ControllerCallLog.h"

#include "SimController.h"

#include <dlfcn.h>

namespace Nolva::Sim {

namespace {

constexpr char kControllerLibrary[] = "libzr_api.so";

} // namespace

bool setControllerCallLog(bool enabled, const std::string &controllerLibrary)
{
    // RTLD_NOLOAD finds only a library already in the process, so the given path is a fallback and
    // cannot bring in a second controller.
    void *library = ::dlopen(kControllerLibrary, RTLD_NOW | RTLD_NOLOAD);
    if (!library && !controllerLibrary.empty())
        library = ::dlopen(controllerLibrary.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return false;
    using CallLogHook = void (*)(int);
    const auto set = reinterpret_cast<CallLogHook>(::dlsym(library, kCallLogHook));
    if (!set)
        return false;
    set(enabled ? 1 : 0);
    return true;
}

} // namespace Nolva::Sim
