/*
 * Checks which private folder is chosen, how missing folders are created and open ones tightened
 * to mode 0700, and which folders are refused untouched. The tests work below the places that the
 * XDG environment variables name, so these must be set before they run. Through setFolderChecks a
 * test can replace the user id or the writability answer, which makes the results independent of
 * the user running them. The fixture resets these checks after each test.
 */
#include "PrivateFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using Nolva::Platform::FolderChecks;
using Nolva::Platform::isWritableFolder;
using Nolva::Platform::preparePrivateFolder;
using Nolva::Platform::preparePrivateFolders;
using Nolva::Platform::privateFolder;
using Nolva::Platform::setFolderChecks;

namespace {

mode_t modeOf(const std::string &path)
{
    // Zeroed so that a failed lstat gives mode 0 after the reported failure. lstat looks at a link
    // itself, and the mask 07777 keeps the sticky bit that one case below expects to vanish.
    struct stat st
    {};
    EXPECT_EQ(0, lstat(path.c_str(), &st)) << path;
    return st.st_mode & 07777;
}

std::string dataHome()
{
    // The variable has to be set, because a std::string cannot be made from a null pointer.
    return std::getenv("XDG_DATA_HOME");
}

class PrivateFolderTest : public testing::Test
{
protected:
    // Also covers a test that a fatal assertion ends while its own checks are still installed.
    void TearDown() override { setFolderChecks({}); }
};

} // namespace

TEST_F(PrivateFolderTest, RuntimeFolderFirstCreated0700)
{
    const std::string runtime = std::getenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(runtime + "/nolva/", privateFolder());
    EXPECT_EQ(0700u, modeOf(runtime + "/nolva"));
}

TEST_F(PrivateFolderTest, FallsBackToCacheFolderCreatingItsMissingParents)
{
    const std::string cache = std::string(std::getenv("XDG_CACHE_HOME")) + "/a/b";
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    // The runtime folder is preferred while it is set, so it has to go before the cache folder is
    // tried.
    unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(cache + "/nolva/", privateFolder());
    EXPECT_EQ(0700u, modeOf(cache));
    EXPECT_EQ(0700u, modeOf(cache + "/nolva"));
}

// What the rule makes of a folder that exists already; "owner" false gives the folder to
// another user (through the injected user id, so the case holds under root as well).
TEST_F(PrivateFolderTest, ExistingFoldersAreTightenedOrRefused)
{
    struct Case
    {
        const char *what;
        mode_t mode;
        bool owner;
        bool usable;
        mode_t after;
    };
    // Folders of one's own lose the access of others and any sticky bit, but a missing owner write
    // permission is not added: 0500 is refused and stays 0500. Another user's folder is refused
    // whatever its mode, and keeps it.
    const Case cases[] = {
            {"private", 0700, true, true, 0700},
            {"open to others", 0755, true, true, 0700},
            {"writable by all, sticky", 01777, true, true, 0700},
            {"group only", 0770, true, true, 0700},
            {"closed by its owner", 0500, true, false, 0500},
            {"another user's, private", 0700, false, false, 0700},
            {"another user's, open", 0755, false, false, 0755},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = dataHome() + "/case" + std::to_string(n++);
        ASSERT_EQ(0, mkdir(folder.c_str(), 0700));
        // The mode given to mkdir is filtered by the umask, so the exact bits are set separately.
        ASSERT_EQ(0, chmod(folder.c_str(), c.mode));
        // One more than the real id makes the folder look like another user's without chown, which
        // needs privileges.
        if (!c.owner)
            setFolderChecks({[] { return geteuid() + 1; }, nullptr});
        EXPECT_EQ(c.usable, preparePrivateFolder(folder));
        // Meets the folder as the first call left it and must judge it the same. The substr drops
        // the home and its slash, leaving for example "case0".
        EXPECT_EQ(c.usable,
                  preparePrivateFolders(dataHome(), folder.substr(dataHome().size() + 1)));
        setFolderChecks({});
        EXPECT_EQ(c.after, modeOf(folder));
    }
}

TEST_F(PrivateFolderTest, SymbolicLinksAndFilesAreRefusedAndTheirTargetsLeftAlone)
{
    const std::string target = dataHome() + "/target";
    ASSERT_EQ(0, mkdir(target.c_str(), 0755));
    ASSERT_EQ(0, chmod(target.c_str(), 0755));
    ASSERT_EQ(0, symlink(target.c_str(), (dataHome() + "/link").c_str()));
    EXPECT_FALSE(preparePrivateFolder(dataHome() + "/link"));
    EXPECT_FALSE(preparePrivateFolders(dataHome(), "link"));
    // The link is an inner step of the path here. Following it would create "inner" inside the
    // target, which the access check below rules out.
    EXPECT_FALSE(preparePrivateFolders(dataHome(), "link/inner"));
    EXPECT_EQ(0755u, modeOf(target));
    EXPECT_NE(0, access((target + "/inner").c_str(), F_OK));

    // The temporary stream closes at the end of the statement, so the file exists before the next
    // line.
    std::ofstream(dataHome() + "/file") << "x";
    EXPECT_FALSE(preparePrivateFolder(dataHome() + "/file"));
    EXPECT_FALSE(preparePrivateFolders(dataHome(), "file"));

    EXPECT_FALSE(preparePrivateFolders(dataHome(), "a/../b"));
    EXPECT_FALSE(preparePrivateFolders(dataHome(), ""));
    EXPECT_FALSE(preparePrivateFolder("relative"));
    EXPECT_FALSE(preparePrivateFolder("/"));
}

// The program's own chain: the settings folder below the data home, after an older start-up
// left its "nolva" parent open to others.
TEST_F(PrivateFolderTest, ChainBelowAHomeIsCreatedAndTightenedFolderByFolder)
{
    const std::string home = dataHome() + "/new/share";
    ASSERT_TRUE(preparePrivateFolders(home, "nolva/Nolva RAID Manager"));
    for (const std::string &folder : std::vector<std::string>{
                 dataHome() + "/new", home, home + "/nolva", home + "/nolva/Nolva RAID Manager"})
        EXPECT_EQ(0700u, modeOf(folder)) << folder;

    ASSERT_EQ(0, chmod((home + "/nolva").c_str(), 0755));
    ASSERT_EQ(0, chmod(home.c_str(), 0755));
    // Doubled and closing slashes must count as the same chain, with nothing created for the empty
    // parts.
    EXPECT_TRUE(preparePrivateFolders(home + "/", "nolva//Nolva RAID Manager/"));
    EXPECT_EQ(0700u, modeOf(home + "/nolva"));
    EXPECT_EQ(0755u, modeOf(home)) << "the home itself is the user's to choose";
}

TEST_F(PrivateFolderTest, WritabilityIsInjectable)
{
    EXPECT_TRUE(isWritableFolder(dataHome()));
    EXPECT_FALSE(isWritableFolder(dataHome() + "/missing"));
    setFolderChecks({nullptr, [](const std::string &) { return false; }});
    EXPECT_FALSE(isWritableFolder(dataHome()));
    setFolderChecks({});
    EXPECT_TRUE(isWritableFolder(dataHome()));
}

TEST_F(PrivateFolderTest, NoUsableFolderGivesEmptyPath)
{
    unsetenv("XDG_RUNTIME_DIR");
    // No folders can be created below /proc, not even by root, so the fallback fails for any user.
    setenv("XDG_CACHE_HOME", "/proc/nonexistent", 1);
    EXPECT_EQ("", privateFolder());
}
