#include "ScheduleFileLocation.h"

#include <PrivateFolder.h>

#include <gtest/gtest.h>

#include <cstdlib>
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
            {{"/opt/nolva/lib/libzrbridge.so", true, "/home/u/.local/share"},
             "/opt/nolva/lib/db.xml"},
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

mode_t modeOf(const std::string &path)
{
    struct stat status
    {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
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
    facts.libraryPath = "/opt/nolva/lib/libzrbridge.so";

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
    EXPECT_EQ(ScheduleFileLocation::prepare(facts), "/opt/nolva/lib/db.xml");
}

} // namespace
