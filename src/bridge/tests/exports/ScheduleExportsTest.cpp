/*
 * Drives the schedule commands of a loaded library copy through its C exports and checks where
 * db.xml ends up: beside the library when that folder is writable, below the data home when it is
 * not. Both tests reset the simulator, add a schedule with sendCommand and read it back as XML
 * text through getArrayInfo. The second does its library work in a forked child, so that the
 * change of user and environment stays out of the test process, and gets the findings back through
 * a pipe and the exit status.
 */
#include "LibraryCopy.h"

#include <SimController.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include <grp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Copies the answer into a string at once, because the next sendCommand or getArrayInfo ends the
// life of the library's text.
std::string schedules(const LibraryCopy &library)
{
    // The library leaves the pointer alone when it has no answer, so null must be set here;
    // "(none)" then cannot pass for an empty "<Schedules />" list.
    const char *answer = nullptr;
    library.getArrayInfo("Schedule", &answer);
    return answer ? answer : "(none)";
}

bool exists(const std::string &path)
{
    struct stat status;
    return ::stat(path.c_str(), &status) == 0;
}

TEST(ScheduleExportsTest, SchedulesLiveBesideTheLoadedLibrary)
{
    Nolva::Sim::SimController::instance().reset();
    LibraryCopy library;
    ASSERT_TRUE(library.loaded()) << dlerror();
    // The rest relies on a writable library folder; without this check a wrong db.xml location
    // would be harder to explain.
    ASSERT_EQ(::access(library.folder().c_str(), W_OK), 0);
    EXPECT_EQ(schedules(library), "<Schedules />");
    // The file is expected before any schedule has been added.
    EXPECT_TRUE(exists(library.folder() + "/db.xml"));

    ASSERT_EQ(library.sendCommand("<AddSchedule><AdapterID>1</AdapterID>"
                                  "<PackageVDID>0</PackageVDID><VDBGAType>33</VDBGAType>"
                                  "<ScheduleType>1</ScheduleType><SettingTime>0200</SettingTime>"
                                  "<SettingDate>1</SettingDate></AddSchedule>"),
              0);
    const std::string list = schedules(library);
    // 7 is the length of "<Index>": with the tag at position 20 the number starts at 27 and runs
    // up to "</Index>".
    const std::size_t begin = list.find("<Index>") + 7;
    const std::string index = list.substr(begin, list.find("</Index>") - begin);
    EXPECT_NE(list.find("<AdapterSN>NV5T23B00342</AdapterSN>"), std::string::npos) << list;
    // The request carried no such element, yet the list must show it, empty.
    EXPECT_NE(list.find("<SettingDateSupplement></SettingDateSupplement>"), std::string::npos)
            << list;
    EXPECT_EQ(library.sendCommand("<CheckSchedule/>"), 0);

    // Removes by the index read from the list, so the test does not depend on how the library
    // numbers schedules.
    EXPECT_EQ(library.sendCommand(
                      ("<RemoveSchedule><Index>" + index + "</Index></RemoveSchedule>").c_str()),
              0);
    EXPECT_EQ(schedules(library), "<Schedules />");
}

// Looks at the path itself, not at a link's target, and masks off the file type: a directory's
// 040700 gives 0700. A failure gives 0, which cannot match the mode the test expects.
mode_t modeOf(const std::string &path)
{
    struct stat status
    {};
    return ::lstat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// A folder in the temporary folder that an unprivileged user may enter, removed afterwards.
class SharedFolder
{
public:
    // mkdtemp makes the folder 0700; 0711 lets other users pass through to known paths below it
    // without listing it. The path stays empty when a step fails, which the test checks first.
    SharedFolder()
    {
        const char *tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp == '/' ? tmp : "/tmp") + "/nolva-user-XXXXXX";
        if (::mkdtemp(pattern.data()) && ::chmod(pattern.c_str(), 0711) == 0)
            m_path = pattern;
    }
    ~SharedFolder()
    {
        // With an error_code, remove_all reports a failure without throwing; an exception leaving
        // a destructor would end the program.
        std::error_code ignored;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ignored);
    }
    SharedFolder(const SharedFolder &) = delete;
    SharedFolder &operator=(const SharedFolder &) = delete;

    const std::string &path() const { return m_path; }

private:
    std::string m_path;
};

const char *const UserAdd = "<AddSchedule><AdapterID>1</AdapterID><PackageVDID>0</PackageVDID>"
                            "<VDBGAType>33</VDBGAType><ScheduleType>1</ScheduleType>"
                            "<SettingTime>0200</SettingTime><SettingDate>1</SettingDate>"
                            "</AddSchedule>";

// The install a user meets: the library lies in a folder the user cannot write (under root the
// test runs this part as the unprivileged user 65534, so that the system itself refuses the
// write), and the program's start-up has made its settings folder below the data home first,
// leaving "nolva" open to others as an older start-up did. Schedules then go to
// "$XDG_DATA_HOME/nolva/db.xml", made private, and last across a reload of the library.
TEST(ScheduleExportsTest, SchedulesLastWhereTheLibraryFolderIsNotWritable)
{
    Nolva::Sim::SimController::instance().reset();
    // Declared before the library copy, so it is destroyed after it: the library is unloaded
    // before its folder is removed.
    SharedFolder base;
    ASSERT_FALSE(base.path().empty());
    const std::string libraryFolder = base.path() + "/lib";
    const std::string home = base.path() + "/home";
    ASSERT_EQ(::mkdir(libraryFolder.c_str(), 0755), 0);
    // mkdir's mode is cut by the umask, chmod's is not; others need read and search rights here to
    // load the library.
    ASSERT_EQ(::chmod(libraryFolder.c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(home.c_str(), 0700), 0);
    // This constructor only copies. Loading is left to the child, after it has changed user and
    // environment, since the db.xml location is chosen at load.
    LibraryCopy library(libraryFolder);
    const bool root = ::geteuid() == 0;
    constexpr uid_t User = 65534;
    constexpr gid_t Group = 65534;
    // Root keeps the library folder and gives only the home away. Any other user owns both, so it
    // takes its own write permission from the library folder, which must come after the copy.
    if (root)
        ASSERT_EQ(::chown(home.c_str(), User, Group), 0);
    else
        ASSERT_EQ(::chmod(libraryFolder.c_str(), 0555), 0);

    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(report[0]);
        // Assertions made in the child would be recorded only in its own copy of the test state,
        // so findings are gathered as text for the parent.
        std::string failures;
        const auto check = [&failures](bool good, const std::string &what) {
            if (!good)
                failures += what + "\n";
        };
        // Groups go first and the user last, since after setuid the process may no longer change
        // its groups. Exit code 2 makes the parent skip the test.
        if (root && (::setgroups(0, nullptr) != 0 || ::setgid(Group) != 0 || ::setuid(User) != 0))
            ::_exit(2);
        ::prctl(PR_SET_DUMPABLE, 1);
        const std::string data = home + "/data";
        // "HOME" gets the home folder itself, where mkdir merely finds it present; the others get
        // folders below it, such as home + "/data".
        const std::pair<const char *, const char *> homes[] = {
                {"HOME", ""},
                {"XDG_DATA_HOME", "/data"},
                {"XDG_CONFIG_HOME", "/config"},
                {"XDG_CACHE_HOME", "/cache"},
                {"XDG_RUNTIME_DIR", "/run"},
        };
        for (const auto &[name, folder] : homes) {
            ::mkdir((home + folder).c_str(), 0700);
            ::setenv(name, (home + folder).c_str(), 1);
        }
        ::mkdir((data + "/nolva").c_str(), 0755);
        ::chmod((data + "/nolva").c_str(), 0755);
        check(::mkdir((data + "/nolva/Nolva RAID Manager").c_str(), 0700) == 0,
              "the settings folder was not made");
        check(::access(libraryFolder.c_str(), W_OK) != 0, "the library folder is writable");

        // Only the first load adds the schedule, so what the second one lists must have come from
        // the file.
        for (int load = 0; load < 2; ++load) {
            if (!library.load()) {
                check(false, std::string("load: ") + dlerror());
                // After a failed load the function pointers are null and must not be called.
                break;
            }
            if (load == 0)
                check(library.sendCommand(UserAdd) == 0, "AddSchedule did not answer 0");
            const std::string list = schedules(library);
            check(list.find("<AdapterSN>NV5T23B00342</AdapterSN>") != std::string::npos,
                  "load " + std::to_string(load) + " lists: " + list);
            // Unloads explicitly, because _exit runs no destructors.
            library.unload();
        }
        check(exists(data + "/nolva/db.xml"), "no db.xml in the data folder");
        // The folder was set to 0755 above, so 0700 shows that the library tightened it.
        check(modeOf(data + "/nolva") == 0700, "the data folder is not private");
        check(!exists(libraryFolder + "/db.xml"), "db.xml beside the library");
        (void)!::write(report[1], failures.data(), failures.size());
        ::_exit(failures.empty() ? 0 : 1);
    }
    ::close(report[1]);
    // Reads to the end before waiting: a child blocked on a full pipe would never exit. The end
    // comes only because the parent has closed its own write end.
    std::string failures;
    char buffer[512];
    for (ssize_t got; (got = ::read(report[0], buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            break;
        failures.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(report[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // False when a signal ended the child, for instance a crash in the library.
    ASSERT_TRUE(WIFEXITED(status)) << status;
    if (WEXITSTATUS(status) == 2)
        GTEST_SKIP() << "needs to give up root for an unprivileged user";
    EXPECT_EQ(failures, "");
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
