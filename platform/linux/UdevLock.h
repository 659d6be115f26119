#pragma once

#include <mutex>

namespace Nolva::Platform {

// libudev keeps process-wide state (its hash seeds) that it fills without synchronisation on
// first use; every libudev call of this process is made under this lock.
inline std::mutex &udevLock()
{
    static std::mutex mutex;
    return mutex;
}

} // namespace Nolva::Platform
