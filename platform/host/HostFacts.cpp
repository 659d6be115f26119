/*
 * Keeps one process-wide catalogue behind a mutex and creates the Linux one on the first request
 * when none is installed. Callers share ownership, so a replaced catalogue lives until its last
 * holder drops it.
 */
#include "HostFacts.h"

#include "LinuxHostFacts.h"

#include <mutex>

namespace Nolva::Platform {

namespace {

std::mutex &factsMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<HostFacts> &installedFacts()
{
    static std::shared_ptr<HostFacts> facts;
    return facts;
}

} // namespace

std::shared_ptr<HostFacts> makeLinuxHostFacts(HostFactRoots roots)
{
    return std::make_shared<LinuxHostFacts>(std::move(roots));
}

std::shared_ptr<HostFacts> hostFacts()
{
    std::lock_guard<std::mutex> guard(factsMutex());
    if (!installedFacts())
        installedFacts() = makeLinuxHostFacts();
    return installedFacts();
}

void installHostFacts(std::shared_ptr<HostFacts> facts)
{
    std::lock_guard<std::mutex> guard(factsMutex());
    installedFacts() = std::move(facts);
}

} // namespace Nolva::Platform
