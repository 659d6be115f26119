#include "Bridge.h"
#include "DefaultScenarioHub.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string commOf(const std::string &task)
{
    std::ifstream comm("/proc/self/task/" + task + "/comm");
    std::string line;
    std::getline(comm, line);
    return line;
}

// The names of this process's threads other than the main one that still carry the process's
// own name, i.e. that nobody named.
std::vector<std::string> unnamedThreads()
{
    const std::string self = std::to_string(::getpid());
    const std::string processName = commOf(self);
    std::vector<std::string> unnamed;
    DIR *tasks = ::opendir("/proc/self/task");
    if (!tasks)
        return {"(no /proc/self/task)"};
    while (const dirent *entry = ::readdir(tasks)) {
        const std::string task = entry->d_name;
        if (task == "." || task == ".." || task == self)
            continue;
        if (commOf(task) == processName)
            unnamed.push_back(task);
    }
    ::closedir(tasks);
    return unnamed;
}

// Every thread that the device layer starts over the default simulated scenario, as the
// program starts it, carries a name, so a listing of the idle program's threads says whose
// each is.
TEST(DeviceLayerThreads, EveryThreadIsNamed)
{
    const DefaultScenarioHub hub(true);
    ASSERT_EQ("sim", hub.backends);
    EXPECT_FALSE(Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter).isEmpty());
    Bridge::getEvent();

    const std::vector<std::string> unnamed = unnamedThreads();
    EXPECT_TRUE(unnamed.empty()) << unnamed.size() << " unnamed threads, the first "
                                 << (unnamed.empty() ? "" : unnamed.front());
}

} // namespace
