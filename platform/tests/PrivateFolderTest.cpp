#include "PrivateFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using Nolva::Platform::preparePrivateFolder;
using Nolva::Platform::privateFolder;

namespace {

mode_t modeOf(const std::string &path)
{
    struct stat st {};
    EXPECT_EQ(0, lstat(path.c_str(), &st)) << path;
    return st.st_mode & 07777;
}

} // namespace

TEST(PrivateFolder, RuntimeFolderFirstCreated0700)
{
    const std::string runtime = std::getenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(runtime + "/nolva/", privateFolder());
    EXPECT_EQ(0700u, modeOf(runtime + "/nolva"));
}

TEST(PrivateFolder, FallsBackToCacheFolder)
{
    const std::string cache = std::getenv("XDG_CACHE_HOME");
    unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(cache + "/nolva/", privateFolder());
}

TEST(PrivateFolder, RefusesFolderOpenToOthersAndSymlinks)
{
    const std::string runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string cache = std::getenv("XDG_CACHE_HOME");
    ASSERT_EQ(0, mkdir((runtime + "/nolva").c_str(), 0700));
    ASSERT_EQ(0, chmod((runtime + "/nolva").c_str(), 0755));
    EXPECT_FALSE(preparePrivateFolder(runtime + "/nolva"));
    EXPECT_EQ(cache + "/nolva/", privateFolder());

    ASSERT_EQ(0, symlink(runtime.c_str(), (runtime + "/link").c_str()));
    EXPECT_FALSE(preparePrivateFolder(runtime + "/link"));
}

TEST(PrivateFolder, NoUsableFolderGivesEmptyPath)
{
    unsetenv("XDG_RUNTIME_DIR");
    setenv("XDG_CACHE_HOME", "/proc/nonexistent", 1);
    EXPECT_EQ("", privateFolder());
}
