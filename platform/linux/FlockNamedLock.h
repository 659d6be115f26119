#pragma once

#include "NamedLock.h"

#include <memory>
#include <string>

namespace Nolva::Platform {

// A named lock over one lock file: one open file and one flock per process and name, shared
// by every FlockNamedLock of that name in the process; an in-process owner thread and count
// on top give the thread ownership of a Windows mutex. The holder writes its pid into the
// file and empties it when it unlocks, so a taker that finds a pid knows the lock was
// abandoned. A hold takes the same flock with no owner thread: while it lives every lock
// and hold of the name waits. Files are created 0600, never followed through a symbolic link, never
// unlinked.
class FlockNamedLock : public NamedLock
{
public:
    struct Shared;

    // folder ends with "/" and is a private folder of the user.
    static std::shared_ptr<FlockNamedLock> open(const std::string &folder, const std::string &name,
                                                bool create, int &error);

    explicit FlockNamedLock(std::shared_ptr<Shared> shared);
    ~FlockNamedLock() override;

    LockResult lock(std::chrono::milliseconds timeout, const SteadyClock &clock) override;
    int unlock() override;
    NamedLockHold hold(std::chrono::milliseconds timeout, const SteadyClock &clock) override;

private:
    std::shared_ptr<Shared> m_shared;
};

} // namespace Nolva::Platform
