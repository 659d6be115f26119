#include "IPCFixture.h"

#include "Backends.h"
#include "LocalSocket.h"
#include "PrivateFolder.h"

using namespace Nolva;

void IPCTest::SetUp()
{
    const std::string locks = Platform::privateFolder() + "locks";
    const std::string sockets = Platform::privateFolder() + "sockets";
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
    Platform::Backends backends = Platform::installedBackends();
    backends.socketFolder = socketFolder = folder;
    Platform::installBackends(backends);
}
