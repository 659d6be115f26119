#include "ScheduleFileLocation.h"
#include "ScheduleDataAccess.h"

#include <PrivateFolder.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(ScheduleFileLocationTest, TheLibraryFolderWhenWritableElseThePrivateDataFolder)
{
    struct Case
    {
        ScheduleFileLocation::Facts facts;
        const char *path;
    };
    const Case cases[] = {
            {{"/home/u/nolva/lib/libzrbridge.so", true, "/home/u/.local/share"},
             "/home/u/nolva/lib/db.xml"},
            {{"/opt/nolva/lib/libzrbridge.so", false, "/home/u/.local/share"},
             "/home/u/.local/share/nolva/db.xml"},
            {{"/opt/nolva/lib/libzrbridge.so", false, "/data/"}, "/data/nolva/db.xml"},
            {{"", true, "/data"}, "/data/nolva/db.xml"},
            {{"/opt/nolva/lib/libzrbridge.so", false, ""}, ""},
            {{"/opt/nolva/lib/libzrbridge.so", false, "relative/share"}, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ScheduleFileLocation::choose(c.facts), c.path) << c.facts.libraryPath;
}

// An installed program's library folder belongs to the system, whoever may write there (root
// may write anywhere): the data goes to the user's own data folder.
TEST(ScheduleFileLocationTest, ALibraryFolderUnderASystemPrefixIsNeverTheDataLocation)
{
    struct Case
    {
        const char *libraryPath;
        const char *path;
    };
    const Case cases[] = {
            {"/usr/lib/nolva-raid-manager/libzrbridge.so", "/root/.local/share/nolva/db.xml"},
            {"/usr/local/lib/nolva-raid-manager/libzrbridge.so", "/root/.local/share/nolva/db.xml"},
            {"/opt/nolva/lib/libzrbridge.so", "/root/.local/share/nolva/db.xml"},
            {"/lib/x86_64-linux-gnu/libzrbridge.so", "/root/.local/share/nolva/db.xml"},
            {"//usr/./lib/nolva-raid-manager/libzrbridge.so", "/root/.local/share/nolva/db.xml"},
            {"/home/u/../../usr/lib/libzrbridge.so", "/root/.local/share/nolva/db.xml"},
            {"/usrlocal/lib/libzrbridge.so", "/usrlocal/lib/db.xml"},
            {"/home/u/usr/lib/libzrbridge.so", "/home/u/usr/lib/db.xml"},
    };
    for (const Case &c : cases) {
        const ScheduleFileLocation::Facts facts{c.libraryPath, true, "/root/.local/share"};
        EXPECT_EQ(ScheduleFileLocation::choose(facts), c.path) << c.libraryPath;
    }
    EXPECT_FALSE(ScheduleFileLocation::processFacts().systemPrefixes.empty());
}

mode_t modeOf(const std::string &path)
{
    struct stat status
    {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

bool exists(const std::string &path)
{
    struct stat status
    {};
    return ::lstat(path.c_str(), &status) == 0;
}

// Root starting an install whose prefix this test marks as a system prefix: db.xml and its
// lock are made in root's own data folder, and nothing lands beside the library.
TEST(ScheduleFileLocationTest, AnInstallUnderASystemPrefixKeepsItsSchedulesInTheDataFolder)
{
    const std::string home = std::getenv("XDG_DATA_HOME");
    const std::string prefix = home + "/prefix";
    const std::string libraryFolder = prefix + "/lib/nolva-raid-manager";
    std::filesystem::create_directories(libraryFolder);

    ScheduleFileLocation::Facts facts = ScheduleFileLocation::processFacts();
    facts.libraryPath = libraryFolder + "/libzrbridge.so";
    facts.libraryFolderWritable = true;
    facts.systemPrefixes = {"/somewhere/else", prefix + "/"};
    const std::string path = ScheduleFileLocation::prepare(facts);
    ASSERT_EQ(path, home + "/nolva/db.xml");

    ScheduleDataAccess::Settings settings = ScheduleDataAccess::defaultSettings();
    settings.path = path;
    ScheduleRecord record;
    record[ScheduleRecord::AdapterID] = "0";
    record[ScheduleRecord::ScheduleType] = "1";
    ScheduleDataAccess access(settings);
    EXPECT_EQ(access.AddSchedule(record), ScheduleDataAccess::AddResult::Added);

    EXPECT_TRUE(exists(path));
    EXPECT_TRUE(std::filesystem::is_empty(libraryFolder)) << libraryFolder;
    EXPECT_EQ(modeOf(home + "/nolva"), 0700u);
}

// The user's case: the program's start-up made "nolva/Nolva RAID Manager" below the data home
// first (an older start-up left "nolva" open to others), and the library's folder is not
// writable. db.xml goes to the data folder, which is tightened to 0700; another user's folder,
// or a symbolic link there, gives no location.
TEST(ScheduleFileLocationTest, TheDataFolderTheProgramMadeFirstIsUsed)
{
    const std::string home = std::getenv("XDG_DATA_HOME");
    const std::string nolva = home + "/nolva";
    ASSERT_EQ(::mkdir(nolva.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(nolva.c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((nolva + "/Nolva RAID Manager").c_str(), 0700), 0);

    Nolva::Platform::setFolderChecks({nullptr, [](const std::string &) { return false; }});
    ScheduleFileLocation::Facts facts = ScheduleFileLocation::processFacts();
    Nolva::Platform::setFolderChecks({});
    EXPECT_FALSE(facts.libraryFolderWritable);
    EXPECT_EQ(facts.dataHome, home);
    facts.libraryPath = "/home/u/nolva/lib/libzrbridge.so";

    Nolva::Platform::setFolderChecks({[] { return ::geteuid() + 1; }, nullptr});
    EXPECT_EQ(ScheduleFileLocation::prepare(facts), "");
    EXPECT_EQ(modeOf(nolva), 0755u);
    Nolva::Platform::setFolderChecks({});

    EXPECT_EQ(ScheduleFileLocation::prepare(facts), nolva + "/db.xml");
    EXPECT_EQ(modeOf(nolva), 0700u);
    EXPECT_EQ(ScheduleFileLocation::prepare(facts), nolva + "/db.xml");

    ASSERT_EQ(::rename(nolva.c_str(), (home + "/elsewhere").c_str()), 0);
    ASSERT_EQ(::symlink((home + "/elsewhere").c_str(), nolva.c_str()), 0);
    EXPECT_EQ(ScheduleFileLocation::prepare(facts), "");

    facts.libraryFolderWritable = true;
    EXPECT_EQ(ScheduleFileLocation::prepare(facts), "/home/u/nolva/lib/db.xml");
}

} // namespace
