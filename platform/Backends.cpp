/*
 * Keeps one process-wide set of back ends behind a mutex; readers get a copy, so a later install
 * leaves the pointers they already hold alive.
 */
#include "Backends.h"

#include <mutex>

namespace Nolva::Platform {

namespace {

std::mutex &backendsMutex()
{
    static std::mutex mutex;
    return mutex;
}

Backends &backendsStore()
{
    static Backends backends;
    return backends;
}

} // namespace

void installBackends(Backends backends)
{
    std::lock_guard<std::mutex> lock(backendsMutex());
    backendsStore() = std::move(backends);
}

Backends installedBackends()
{
    std::lock_guard<std::mutex> lock(backendsMutex());
    return backendsStore();
}

} // namespace Nolva::Platform
