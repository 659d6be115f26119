#pragma once

#include <dirent.h>

#include <fstream>
#include <string>

namespace Nolva::Test {

// The threads of this process named `name` (as /proc shows them, at most 15 bytes); -1 when
// the process's task list cannot be read.
inline int threadsNamed(const std::string &name)
{
    DIR *tasks = ::opendir("/proc/self/task");
    if (!tasks)
        return -1;
    int count = 0;
    while (const dirent *entry = ::readdir(tasks)) {
        std::ifstream comm(std::string("/proc/self/task/") + entry->d_name + "/comm");
        std::string line;
        if (std::getline(comm, line) && line == name)
            ++count;
    }
    ::closedir(tasks);
    return count;
}

} // namespace Nolva::Test
