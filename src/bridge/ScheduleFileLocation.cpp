#include "ScheduleFileLocation.h"

#include <PrivateFolder.h>

#include <cerrno>
#include <cstdlib>

#include <dlfcn.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char *const FileName = "db.xml";

std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return std::string();
    return path.substr(0, slash + 1);
}

std::string withSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

std::string homeFolder()
{
    const char *home = std::getenv("HOME");
    if (home && *home == '/')
        return home;
    struct passwd entry;
    struct passwd *result = nullptr;
    char buffer[4096];
    if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &result) == 0 && result &&
        result->pw_dir && *result->pw_dir == '/')
        return result->pw_dir;
    return std::string();
}

// Creates every missing folder of `path` (an absolute path ending in '/') 0700.
bool makeFolders(const std::string &path)
{
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

std::string decide()
{
    const ScheduleFileLocation::Facts facts = ScheduleFileLocation::processFacts();
    const std::string path = ScheduleFileLocation::choose(facts);
    if (path.empty() || folderOf(path) == folderOf(facts.libraryPath))
        return path;
    const std::string folder = folderOf(path);
    if (!makeFolders(withSlash(facts.dataHome)) ||
        !Nolva::Platform::preparePrivateFolder(folder.substr(0, folder.size() - 1)))
        return std::string();
    return path;
}

} // namespace

std::string ScheduleFileLocation::choose(const Facts &facts)
{
    const std::string libraryFolder = folderOf(facts.libraryPath);
    if (!libraryFolder.empty() && facts.libraryFolderWritable)
        return libraryFolder + FileName;
    if (facts.dataHome.empty() || facts.dataHome.front() != '/')
        return std::string();
    return withSlash(facts.dataHome) + "nolva/" + FileName;
}

ScheduleFileLocation::Facts ScheduleFileLocation::processFacts()
{
    Facts facts;
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&ScheduleFileLocation::processFacts), &info) &&
        info.dli_fname && *info.dli_fname == '/') {
        facts.libraryPath = info.dli_fname;
        facts.libraryFolderWritable = ::access(folderOf(facts.libraryPath).c_str(), W_OK) == 0;
    }
    const char *dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome == '/') {
        facts.dataHome = dataHome;
    } else {
        const std::string home = homeFolder();
        if (!home.empty())
            facts.dataHome = withSlash(home) + ".local/share";
    }
    return facts;
}

const std::string &ScheduleFileLocation::path()
{
    static const std::string path = decide();
    return path;
}
