#pragma once

#include <algorithm>
#include <cstring>
#include <pthread.h>
#include <thread>

namespace Nolva::Platform {

// Thread names as the system's listings show them (/proc/<pid>/task/<tid>/comm, top, gdb): at
// most 15 bytes, a longer name is cut. Naming is a diagnostic aid: a failure changes nothing.

inline void setThreadName(pthread_t thread, const char *name)
{
    char cut[16] = {};
    std::memcpy(cut, name, std::min(std::strlen(name), sizeof cut - 1));
    (void)::pthread_setname_np(thread, cut);
}

// Names a started thread; call before anything may join it.
inline void setThreadName(std::thread &thread, const char *name)
{
    if (thread.joinable())
        setThreadName(thread.native_handle(), name);
}

// Names the calling thread (for threads that others start, such as std::async's).
inline void setCurrentThreadName(const char *name)
{
    setThreadName(::pthread_self(), name);
}

} // namespace Nolva::Platform
