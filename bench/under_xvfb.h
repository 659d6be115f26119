#pragma once

// Benchmarks that show a window run in a private X server and private settings folders: without
// NOLVA_BENCH_UNDER_XVFB set, the program runs itself again under
// tests/support/test-env --xvfb (whose path is handed in as testEnv).

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

namespace bench {

// True when the caller is already in the private environment, or, unless alwaysPrivate, has a
// display. Otherwise replaces the process by test-env running it again with the same arguments;
// returns false only when that failed.
inline bool runUnderXvfb(const char *testEnv, bool alwaysPrivate, int argc, char **argv)
{
    const char *display = std::getenv("DISPLAY");
    if (std::getenv("NOLVA_BENCH_UNDER_XVFB") || (!alwaysPrivate && display && *display))
        return true;
    ::setenv("NOLVA_BENCH_UNDER_XVFB", "1", 1);
    std::string self(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", self.data(), self.size() - 1);
    if (length <= 0)
        return false;
    self.resize(std::size_t(length));
    char xvfb[] = "--xvfb";
    std::vector<char *> args = {const_cast<char *>(testEnv), xvfb, self.data()};
    for (int i = 1; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);
    ::execv(testEnv, args.data());
    std::perror("test-env");
    return false;
}

} // namespace bench
