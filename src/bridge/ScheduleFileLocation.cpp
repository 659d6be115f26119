/*
 * Settles once per process which path db.xml has. processFacts() gathers the library's path,
 * whether its folder is writable and the user's data home; choose() turns such facts into a path
 * without touching the file system, and prepare() adds the making of the private folder when the
 * data home was chosen. path() runs this chain on its first call and keeps the result, even an
 * empty one, until the process ends.
 */
#include "ScheduleFileLocation.h"

#include <PrivateFolder.h>

#include <cstdlib>
#include <filesystem>

#include <dlfcn.h>
#include <pwd.h>
#include <unistd.h>

namespace {

const char *const FileName = "db.xml";
const char *const DataFolder = "nolva";

std::string folderOf(const std::string &path)
{
    // The slash stays on, so a file name can be appended directly: "/a/b/lib.so" gives "/a/b/". A
    // path without a slash names no folder and gives an empty text.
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

// Whether `folder` is `prefix` or lies below it, after both are made lexically normal (no "."
// or ".." components, no doubled slashes).
bool isWithin(const std::string &folder, const std::string &prefix)
{
    if (prefix.empty() || prefix.front() != '/')
        return false;
    const std::filesystem::path normalFolder = std::filesystem::path(folder).lexically_normal();
    std::filesystem::path normalPrefix = std::filesystem::path(prefix).lexically_normal();
    // "/opt/" ends in an empty component, which would not match "nolva" in "/opt/nolva/"; dropping
    // it makes the prefix compare like "/opt".
    if (!normalPrefix.has_filename())
        normalPrefix = normalPrefix.parent_path();
    auto f = normalFolder.begin();
    // Whole components are compared, not characters, so "/usr" covers "/usr/lib/" but not
    // "/usrdata/". A folder with fewer components than the prefix is not within it.
    for (auto p = normalPrefix.begin(); p != normalPrefix.end(); ++p, ++f) {
        if (f == normalFolder.end() || *f != *p)
            return false;
    }
    return true;
}

bool isUnderSystemPrefix(const std::string &folder, const std::vector<std::string> &prefixes)
{
    for (const std::string &prefix : prefixes) {
        if (isWithin(folder, prefix))
            return true;
    }
    return false;
}

// The library's folder when db.xml may lie there; empty otherwise.
std::string libraryDataFolder(const ScheduleFileLocation::Facts &facts)
{
    const std::string folder = folderOf(facts.libraryPath);
    if (folder.empty() || !facts.libraryFolderWritable ||
        isUnderSystemPrefix(folder, facts.systemPrefixes))
        return std::string();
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
    // pw_dir points into `buffer`, so the text is copied into the returned string before the
    // buffer goes. An entry too long for the buffer makes the call fail, and no home is known.
    if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &result) == 0 && result &&
        result->pw_dir && *result->pw_dir == '/')
        return result->pw_dir;
    return std::string();
}

} // namespace

std::vector<std::string> ScheduleFileLocation::defaultSystemPrefixes()
{
    return {"/usr",   "/opt",   "/bin",    "/sbin", "/lib",
            "/lib32", "/lib64", "/libx32", "/etc",  "/boot"};
}

std::string ScheduleFileLocation::prepare(const Facts &facts)
{
    const std::string path = choose(facts);
    // A non-empty library folder means choose() took it, and that folder needs no preparing.
    if (path.empty() || !libraryDataFolder(facts).empty())
        return path;
    return Nolva::Platform::preparePrivateFolders(facts.dataHome, DataFolder) ? path
                                                                              : std::string();
}

std::string ScheduleFileLocation::choose(const Facts &facts)
{
    const std::string libraryFolder = libraryDataFolder(facts);
    if (!libraryFolder.empty())
        return libraryFolder + FileName;
    if (facts.dataHome.empty() || facts.dataHome.front() != '/')
        return std::string();
    return withSlash(facts.dataHome) + DataFolder + "/" + FileName;
}

ScheduleFileLocation::Facts ScheduleFileLocation::processFacts()
{
    Facts facts;
    Dl_info info{};
    // The address of a function in this library leads dladdr to the library's own file, not to the
    // program that loaded it. When the name is not absolute, both library facts keep their
    // defaults and the choice falls to the data home.
    if (dladdr(reinterpret_cast<void *>(&ScheduleFileLocation::processFacts), &info) &&
        info.dli_fname && *info.dli_fname == '/') {
        facts.libraryPath = info.dli_fname;
        facts.libraryFolderWritable =
                Nolva::Platform::isWritableFolder(folderOf(facts.libraryPath));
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
    static const std::string path = prepare(processFacts());
    return path;
}
