/*
 * Finds or creates the per-user folder and makes sure it belongs to the expected user with mode
 * 0700. privateFolder() tries the runtime directory first and falls back to the cache directory;
 * both routes end in openPrivate(), which creates, opens, checks and tightens one path component
 * relative to its already open parent. Failure at any step comes back as an invalid descriptor,
 * false or an empty string. The user and writability checks can be replaced through a slot guarded
 * by a mutex.
 */
#include "PrivateFolder.h"

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <utility>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Nolva::Platform {

namespace {

std::mutex &checksMutex()
{
    static std::mutex mutex;
    return mutex;
}

FolderChecks &checksSlot()
{
    static FolderChecks checks;
    return checks;
}

uid_t folderUser()
{
    // The callback is copied under the lock and called after it is released, so a callback that
    // itself calls setFolderChecks() does not deadlock on the non-recursive mutex.
    std::function<uid_t()> user;
    {
        std::lock_guard<std::mutex> lock(checksMutex());
        user = checksSlot().user;
    }
    return user ? user() : ::geteuid();
}

// A relative value counts as unset, so callers get an absolute path or an empty string.
std::string envValue(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value == '/' ? std::string(value) : std::string();
}

std::string homeFolder()
{
    std::string home = envValue("HOME");
    if (!home.empty())
        return home;
    struct passwd pw;
    struct passwd *result = nullptr;
    char buffer[4096];
    // pw_dir points into the local buffer; the return converts it to a string before the buffer
    // goes away.
    if (getpwuid_r(getuid(), &pw, buffer, sizeof buffer, &result) == 0 && result &&
        result->pw_dir && result->pw_dir[0] == '/')
        return result->pw_dir;
    return {};
}

class Descriptor
{
public:
    explicit Descriptor(int fd = -1)
        : m_fd(fd)
    {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(Descriptor &&other) noexcept
        : m_fd(other.m_fd)
    {
        other.m_fd = -1;
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    // Swapping hands the old descriptor to the expiring source, whose destructor closes it.
    Descriptor &operator=(Descriptor &&other) noexcept
    {
        std::swap(m_fd, other.m_fd);
        return *this;
    }

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }

private:
    int m_fd;
};

// The rule for the folder `name` inside the open folder `parent`: the opened folder when it is
// usable (tightened to 0700 when needed), otherwise an invalid descriptor.
Descriptor openPrivate(int parent, const std::string &name)
{
    // Only a single component is accepted, so the name cannot lead out of the parent.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
        return Descriptor();
    const bool created = ::mkdirat(parent, name.c_str(), 0700) == 0;
    if (!created && errno != EEXIST)
        return Descriptor();
    // O_NOFOLLOW refuses a symbolic link in the folder's place. The checks and fchmod below use
    // this descriptor, so they act on the same folder even if the name is replaced meanwhile.
    Descriptor folder(
            ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder.valid())
        return Descriptor();
    struct stat st;
    if (::fstat(folder.get(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != folderUser())
        return Descriptor();
    // Owner rights missing from an existing folder were taken away on purpose: it is refused,
    // never widened. Only a mode that is too wide is corrected.
    if (!created && (st.st_mode & S_IRWXU) != S_IRWXU)
        return Descriptor();
    // Existing 0755 becomes 0700. A folder just created may also need this: a umask of 0200 leaves
    // it at 0500.
    if ((st.st_mode & 07777) != 0700 && ::fchmod(folder.get(), 0700) != 0)
        return Descriptor();
    return folder;
}

// Creates every missing folder of the absolute `path` 0700; existing ones stay as they are.
bool makeMissingFolders(const std::string &path)
{
    if (path.empty() || path.front() != '/')
        return false;
    // For "/a/b" this makes "/a", then "/a/b" when no slash is left. Prefixes ending in a slash,
    // from "/" or a doubled slash, are skipped.
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        if (!folder.empty() && folder.back() != '/' && ::mkdir(folder.c_str(), 0700) != 0 &&
            errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            return true;
    }
}

std::string withoutTrailingSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

} // namespace

bool preparePrivateFolder(const std::string &path)
{
    const std::string folder = withoutTrailingSlashes(path);
    const std::size_t slash = folder.rfind('/');
    // The root folder has no last component and is refused; "/x" has slash 0 and so the parent
    // "/".
    if (folder.empty() || folder.front() != '/' || slash == std::string::npos ||
        slash + 1 == folder.size())
        return false;
    const std::string parentPath = slash == 0 ? std::string("/") : folder.substr(0, slash);
    const Descriptor parent(::open(parentPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return parent.valid() && openPrivate(parent.get(), folder.substr(slash + 1)).valid();
}

bool preparePrivateFolders(const std::string &home, const std::string &relative)
{
    const std::string base = withoutTrailingSlashes(home);
    if (!makeMissingFolders(base))
        return false;
    Descriptor current(::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    bool any = false;
    std::size_t begin = 0;
    while (current.valid() && begin <= relative.size()) {
        std::size_t end = relative.find('/', begin);
        if (end == std::string::npos)
            end = relative.size();
        if (end > begin) {
            // The parent stays open until the child has been opened through it. Empty parts, as in
            // "a//b", are skipped, and a relative path with no parts at all leaves any false.
            current = openPrivate(current.get(), relative.substr(begin, end - begin));
            any = true;
        }
        begin = end + 1;
    }
    return current.valid() && any;
}

bool isWritableFolder(const std::string &path)
{
    std::function<bool(const std::string &)> writable;
    {
        std::lock_guard<std::mutex> lock(checksMutex());
        writable = checksSlot().writable;
    }
    return writable ? writable(path) : ::access(path.c_str(), W_OK | X_OK) == 0;
}

void setFolderChecks(FolderChecks checks)
{
    std::lock_guard<std::mutex> lock(checksMutex());
    checksSlot() = std::move(checks);
}

std::string privateFolder()
{
    const std::string runtime = envValue("XDG_RUNTIME_DIR");
    // The runtime directory itself must already exist, whereas the cache route below creates
    // missing folders.
    if (!runtime.empty() && preparePrivateFolder(runtime + "/nolva"))
        return runtime + "/nolva/";

    std::string cache = envValue("XDG_CACHE_HOME");
    if (cache.empty()) {
        const std::string home = homeFolder();
        if (home.empty())
            return {};
        cache = home + "/.cache";
    }
    if (preparePrivateFolders(cache, "nolva"))
        return withoutTrailingSlashes(cache) + "/nolva/";
    return {};
}

} // namespace Nolva::Platform
