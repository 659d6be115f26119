#include "PrivateFolder.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Nolva::Platform {

namespace {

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
    if (getpwuid_r(getuid(), &pw, buffer, sizeof buffer, &result) == 0 && result
        && result->pw_dir && result->pw_dir[0] == '/')
        return result->pw_dir;
    return {};
}

bool makeFolder(const std::string &path, mode_t mode)
{
    return mkdir(path.c_str(), mode) == 0 || errno == EEXIST;
}

} // namespace

bool preparePrivateFolder(const std::string &path)
{
    if (path.empty())
        return false;
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st;
    if (lstat(path.c_str(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 0077) == 0;
}

std::string privateFolder()
{
    const std::string runtime = envValue("XDG_RUNTIME_DIR");
    if (!runtime.empty() && preparePrivateFolder(runtime + "/nolva"))
        return runtime + "/nolva/";

    std::string cache = envValue("XDG_CACHE_HOME");
    if (cache.empty()) {
        const std::string home = homeFolder();
        if (home.empty())
            return {};
        cache = home + "/.cache";
        makeFolder(cache, 0700);
    }
    if (preparePrivateFolder(cache + "/nolva"))
        return cache + "/nolva/";
    return {};
}

} // namespace Nolva::Platform
