/*
 * Rebuilds the lock and socket folders under the process's private folder and installs them as
 * backends before each test, then installs empty backends afterwards.
 */
#include "IPCFixture.h"

#include "Backends.h"
#include "LocalSocket.h"
#include "PrivateFolder.h"

#include <filesystem>

using namespace Nolva;

void IPCTest::SetUp()
{
    const std::string base = Platform::privateFolder();
    // Leaves SetUp at once: with an empty base, the removals below would act on relative paths in
    // the working directory.
    ASSERT_FALSE(base.empty());
    const std::string locks = base + "locks";
    const std::string sockets = base + "sockets";
    // What an earlier test of this process left (a repeated test's own lock) is gone.
    std::error_code ignored;
    std::filesystem::remove_all(locks, ignored);
    std::filesystem::remove_all(sockets, ignored);
    ASSERT_TRUE(Platform::preparePrivateFolder(locks));
    ASSERT_TRUE(Platform::preparePrivateFolder(sockets));
    Platform::Backends backends;
    backends.lockFolder = locks + "/";
    backends.socketFolder = socketFolder = sockets + "/";
    Platform::installBackends(backends);
}

void IPCTest::TearDown()
{
    Platform::setLocalSocketChecks({});
    Platform::installBackends({});
}

void IPCTest::useSocketFolder(const std::string &folder)
{
    // Starts from the installed backends so the lock folder stays as it was.
    Platform::Backends backends = Platform::installedBackends();
    backends.socketFolder = socketFolder = folder;
    Platform::installBackends(backends);
}
