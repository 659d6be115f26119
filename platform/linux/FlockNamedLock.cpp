/*
 * Implements named locks between threads and processes with flock on one file per name. open()
 * finds or adds the path in a process-wide registry, so the objects of one name share one open
 * file; lock() and hold() settle ownership inside the process under its mutex and take the flock
 * for the process. Both retry every millisecond, sleeping with the mutex free. The holder's pid
 * stays in the file until the lock is given up, which tells a later taker of a holder that died.
 * Helpers choose the folder, escape names and watch for new files.
 */
#include "FlockNamedLock.h"

#include "Backends.h"
#include "PrivateFolder.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Nolva::Platform {

namespace {

// A thread's identity as a lock owner: a serial number that no other thread of the process is
// ever given (a thread id can be handed to a new thread once its holder ended), alive exactly
// as long as the thread.
struct ThreadToken
{
    uint64_t serial;
};

const std::shared_ptr<const ThreadToken> &threadToken()
{
    static std::atomic<uint64_t> next{1};
    // The thread's own reference is the only strong one that lasts: it goes when the thread ends,
    // and Shared::ownerAlive expires with it. Storing a strong copy in Shared would hide the death
    // of an owner.
    thread_local const std::shared_ptr<const ThreadToken> token =
            std::make_shared<const ThreadToken>(ThreadToken{next++});
    return token;
}

} // namespace

// Kept alive by the lock objects of the name and by each unreleased hold, whose end function has a
// copy.
struct FlockNamedLock::Shared
{
    // Closing drops the flock but leaves the pid in the file, so if the last lock object goes
    // while locked, the next taker gets Abandoned.
    ~Shared() { ::close(fd); }

    int fd = -1;
    // The process that opened the file; in a child of fork() it differs from getpid().
    pid_t pid = 0;
    std::string key;
    std::mutex mutex;
    // Guarded by mutex: the owning thread (serial 0 for none) and its lock count, or a hold
    // (never both).
    uint64_t owner = 0;
    std::weak_ptr<const ThreadToken> ownerAlive;
    unsigned count = 0;
    bool held = false;
};

namespace {

std::mutex &registryMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Path of the lock file -> the process's one open file of it.
std::map<std::string, std::weak_ptr<FlockNamedLock::Shared>> &registry()
{
    static std::map<std::string, std::weak_ptr<FlockNamedLock::Shared>> map;
    return map;
}

// True when the file still names a holder: the previous one died while holding the lock.
bool takeOver(int fd)
{
    // Call only with the flock held, or the pid read and overwritten could be that of a live
    // holder.
    char previous[32];
    const ssize_t n = ::pread(fd, previous, sizeof previous, 0);
    const bool abandoned = n > 0;
    char pid[32];
    const int length = std::snprintf(pid, sizeof pid, "%ld\n", static_cast<long>(::getpid()));
    // Emptied first, because a shorter pid would leave old digits behind: "99" written over
    // "12345" would read as "99" and "45" on two lines.
    if (::ftruncate(fd, 0) == 0 && length > 0)
        (void)!::pwrite(fd, pid, static_cast<size_t>(length), 0);
    return abandoned;
}

} // namespace

std::shared_ptr<FlockNamedLock>
FlockNamedLock::open(const std::string &folder, const std::string &name, bool create, int &error)
{
    error = 0;
    // An empty folder is also how lockFolder() reports its failure.
    if (folder.empty() || folder.back() != '/') {
        error = ENOENT;
        return {};
    }
    const std::string path = folder + namedLockFileName(name);

    // Held from the lookup to the insertion. Two threads could otherwise each open the file, and
    // as a flock belongs to the open file, they would shut each other out within one process.
    std::lock_guard<std::mutex> lock(registryMutex());
    auto &map = registry();
    if (auto it = map.find(path); it != map.end()) {
        // A child of fork() must not share its parent's open file and with it the lock.
        auto shared = it->second.lock();
        if (shared && shared->pid == ::getpid())
            return std::make_shared<FlockNamedLock>(std::move(shared));
        map.erase(it);
    }

    const int flags = O_RDWR | O_NOFOLLOW | O_CLOEXEC | (create ? O_CREAT : 0);
    const int fd = ::open(path.c_str(), flags, 0600);
    if (fd < 0) {
        error = errno;
        return {};
    }
    struct stat st;
    // Checks the opened descriptor, not the path, so the answer holds for the very file that will
    // be locked.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        error = EACCES;
        return {};
    }
    auto shared = std::make_shared<Shared>();
    shared->fd = fd;
    shared->pid = ::getpid();
    shared->key = path;
    map[path] = shared;
    return std::make_shared<FlockNamedLock>(std::move(shared));
}

FlockNamedLock::FlockNamedLock(std::shared_ptr<Shared> shared)
    : m_shared(std::move(shared))
{}

FlockNamedLock::~FlockNamedLock()
{
    std::lock_guard<std::mutex> lock(registryMutex());
    // A living hold keeps the count above 1 and the entry in place, so a later open() still shares
    // its file. In a child of fork() the entry may already be the child's own, hence the pid
    // check.
    if (m_shared.use_count() == 1 && m_shared->pid == ::getpid())
        registry().erase(m_shared->key);
    // Dropped under the registry mutex, so of two objects destroyed at once the second sees a
    // count of 1.
    m_shared.reset();
}

NamedLock::LockResult FlockNamedLock::lock(std::chrono::milliseconds timeout,
                                           const SteadyClock &clock)
{
    Shared &s = *m_shared;
    const std::shared_ptr<const ThreadToken> &self = threadToken();
    const auto deadline = lockDeadline(clock.now(), timeout);
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(s.mutex);
            // Locking again by the owner only counts up; each success needs its own unlock().
            if (s.count > 0 && s.owner == self->serial) {
                ++s.count;
                return LockResult::Acquired;
            }
            // The owning thread ended while holding: the file lock is still this process's.
            if (s.count > 0 && s.ownerAlive.expired()) {
                // The file already holds this process's pid, so neither flock nor takeOver() is
                // needed. The count restarts at 1, however deep the ended thread had locked.
                s.owner = self->serial;
                s.ownerAlive = self;
                s.count = 1;
                return LockResult::Abandoned;
            }
            if (s.count == 0 && !s.held) {
                // Nonblocking, because a wait in here would keep the mutex from the process's
                // other threads and ignore the timeout.
                if (::flock(s.fd, LOCK_EX | LOCK_NB) == 0) {
                    s.owner = self->serial;
                    s.ownerAlive = self;
                    s.count = 1;
                    return takeOver(s.fd) ? LockResult::Abandoned : LockResult::Acquired;
                }
                if (errno != EWOULDBLOCK && errno != EINTR)
                    return LockResult::Failed;
            }
        }
        // Checked after the attempt, so a deadline already past still allows one try.
        if (clock.now() >= deadline)
            return LockResult::TimedOut;
        clock.sleepFor(std::chrono::milliseconds(1));
    }
}

// A hold has no owner thread, so a thread that owns the lock through lock() waits here like the
// others, until the timeout.
NamedLockHold FlockNamedLock::hold(std::chrono::milliseconds timeout, const SteadyClock &clock)
{
    std::shared_ptr<Shared> shared = m_shared;
    Shared &s = *shared;
    // Ends the hold: the file names no holder any more and the flock goes.
    auto end = [shared] {
        // The file must be emptied before the flock goes: afterwards another process may have
        // written its pid, and the truncation would wipe it.
        std::lock_guard<std::mutex> lock(shared->mutex);
        (void)!::ftruncate(shared->fd, 0);
        ::flock(shared->fd, LOCK_UN);
        shared->held = false;
    };
    const auto deadline = lockDeadline(clock.now(), timeout);
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(s.mutex);
            // The owning thread ended while holding: the file lock passes to the hold.
            if (s.count > 0 && s.ownerAlive.expired()) {
                s.owner = 0;
                s.ownerAlive.reset();
                s.count = 0;
                s.held = true;
                return NamedLockHold(LockResult::Abandoned, std::move(end));
            }
            if (s.count == 0 && !s.held) {
                if (::flock(s.fd, LOCK_EX | LOCK_NB) == 0) {
                    s.held = true;
                    const bool abandoned = takeOver(s.fd);
                    return NamedLockHold(abandoned ? LockResult::Abandoned : LockResult::Acquired,
                                         std::move(end));
                }
                if (errno != EWOULDBLOCK && errno != EINTR)
                    return NamedLockHold(LockResult::Failed);
            }
        }
        if (clock.now() >= deadline)
            return NamedLockHold(LockResult::TimedOut);
        clock.sleepFor(std::chrono::milliseconds(1));
    }
}

int FlockNamedLock::unlock()
{
    Shared &s = *m_shared;
    std::lock_guard<std::mutex> lock(s.mutex);
    // While a hold is active count is 0, so unlock() cannot end it.
    if (s.count == 0 || s.owner != threadToken()->serial)
        return EPERM;
    // After three lock() calls the first two unlock() calls stop here, and the third frees the
    // file.
    if (--s.count == 0) {
        (void)!::ftruncate(s.fd, 0);
        ::flock(s.fd, LOCK_UN);
        s.owner = 0;
        s.ownerAlive.reset();
    }
    return 0;
}

// Without a state there is nothing to end: isHeld() and release() return false.
NamedLockHold::NamedLockHold(Result result)
    : m_result(result)
{}

NamedLockHold::NamedLockHold(Result result, std::function<void()> end)
    : m_result(result)
    , m_state(std::make_unique<State>())
{
    m_state->end = std::move(end);
}

NamedLockHold::~NamedLockHold()
{
    release();
}

NamedLockHold::NamedLockHold(NamedLockHold &&other) noexcept
    : m_result(other.m_result)
    , m_state(std::move(other.m_state))
{}

NamedLockHold &NamedLockHold::operator=(NamedLockHold &&other) noexcept
{
    if (this != &other) {
        // Ends the hold this object had; without the self-check, assigning an object to itself
        // would end its own hold.
        release();
        m_result = other.m_result;
        m_state = std::move(other.m_state);
    }
    return *this;
}

bool NamedLockHold::isHeld() const
{
    return m_state && !m_state->ended.load();
}

bool NamedLockHold::release()
{
    // The exchange lets one caller through, so the end function runs once even if two threads
    // release together.
    if (!m_state || m_state->ended.exchange(true))
        return false;
    if (m_state->end)
        m_state->end();
    return true;
}

namespace {

std::string lockFolder()
{
    std::string folder = installedBackends().lockFolder;
    if (!folder.empty())
        return folder;
    const std::string base = privateFolder();
    if (base.empty() || !preparePrivateFolder(base + "locks"))
        return {};
    return base + "locks/";
}

} // namespace

std::shared_ptr<NamedLock> openOrCreateNamedLock(const std::string &name, int &error)
{
    return FlockNamedLock::open(lockFolder(), name, true, error);
}

std::shared_ptr<NamedLock> openExistingNamedLock(const std::string &name, int &error)
{
    return FlockNamedLock::open(lockFolder(), name, false, error);
}

NamedLockCreationWatch::NamedLockCreationWatch()
{
    const std::string folder = lockFolder();
    if (folder.empty())
        return;
    m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd < 0)
        return;
    // The folder is watched, since a lock file that does not exist yet cannot be. Opening an
    // existing file raises neither event.
    if (::inotify_add_watch(m_fd, folder.c_str(), IN_CREATE | IN_MOVED_TO) < 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

NamedLockCreationWatch::~NamedLockCreationWatch()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void NamedLockCreationWatch::clear()
{
    if (m_fd < 0)
        return;
    char events[4096];
    // IN_NONBLOCK ends the loop once the queue is empty. Creations before this point are no longer
    // signalled, so look for the lock after clearing, not before.
    while (::read(m_fd, events, sizeof events) > 0) {
    }
}

std::string namedLockFileName(const std::string &name)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string escaped;
    for (const unsigned char c : name) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        if (plain) {
            escaped += static_cast<char>(c);
        } else {
            // "a/b" becomes "a%2Fb". "%" is escaped itself, as "%25", so two names cannot share an
            // escaped form.
            escaped += '%';
            escaped += digits[c >> 4];
            escaped += digits[c & 15];
        }
    }
    // "." and ".." are names of folders, not of lock files.
    if (escaped == "." || escaped == ".." || escaped.empty())
        escaped = "%" + escaped;
    // Longer results are cut to 180 characters plus "~" and 16 hash digits, 197 in all, below the
    // usual limit of 255 bytes for a file name. "~" is escaped in short names, so the two forms
    // cannot meet.
    if (escaped.size() <= 200)
        return escaped;
    // Taken over the whole unescaped name, so long names with the same first 180 characters still
    // get different files unless their hashes collide.
    uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : name) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    std::string suffix(16, '0');
    for (int i = 15; i >= 0; --i, hash >>= 4)
        suffix[static_cast<size_t>(i)] = digits[hash & 15];
    return escaped.substr(0, 180) + "~" + suffix;
}

} // namespace Nolva::Platform
