// nolva-diskpart: the disk-partitioning dialogue on standard input and output. It prints the
// prompt "DISKPART> " at start and after each command and nothing after it; tool output and
// its own notes go to the log file. It needs write access to the disk it formats and does not
// elevate itself.

#include "DiskPartSession.h"

#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <iostream>
#include <sstream>
#include <unistd.h>

namespace {

int usage()
{
    std::cerr << "usage: nolva-diskpart [--mount-root DIR] [--loop-only DIR] [--log FILE]"
                 " [--tool-timeout SECONDS]\n";
    return 2;
}

std::string defaultLog()
{
    if (geteuid() == 0)
        return "/var/log/nolva-diskpart.log";
    const char *home = getenv("HOME");
    return home && *home ? std::string(home) + "/.cache/nolva-diskpart.log" : std::string();
}

} // namespace

int main(int argc, char **argv)
{
    using namespace Nolva::DiskPart;
    signal(SIGPIPE, SIG_IGN);
    SessionOptions options;
    std::string logPath = defaultLog();
    long timeoutSeconds = 300;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc)
            return usage();
        const std::string value = argv[++i];
        if (option == "--mount-root" && !value.empty() && value[0] == '/')
            options.mountRoot = value;
        else if (option == "--loop-only" && !value.empty())
            options.loopOnly = value;
        else if (option == "--log")
            logPath = value;
        else if (option == "--tool-timeout") {
            char *end = nullptr;
            timeoutSeconds = std::strtol(value.c_str(), &end, 10);
            if (!end || *end || timeoutSeconds <= 0 || timeoutSeconds > 86400)
                return usage();
        } else
            return usage();
    }

    const int logFd = logPath.empty()
                              ? -1
                              : open(logPath.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
    const auto log = [logFd](const std::string &text) {
        if (logFd < 0 || text.empty())
            return;
        char stamp[32] = {};
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S ", &local);
        std::string line = stamp + text;
        if (line.back() != '\n')
            line += '\n';
        (void)!write(logFd, line.data(), line.size());
    };

    ProcessToolRunner runner{std::chrono::seconds(timeoutSeconds)};
    Session session(options, runner, log);
    std::cout << "DISKPART> " << std::flush;
    std::string line;
    for (LineRead read; (read = readLine(std::cin, line)) != LineRead::End;) {
        // A line past the bound is answered (as not valid) from its first maxLineBytes + 1
        // bytes; the rest of it is then read and dropped, never kept.
        std::ostringstream answer;
        const bool more = session.handle(line, answer);
        std::cout << answer.str();
        if (!more)
            break;
        std::cout << "DISKPART> " << std::flush;
        if (read == LineRead::TooLong)
            skipLine(std::cin);
    }
    std::cout << std::flush;
    if (logFd >= 0)
        close(logFd);
    return 0;
}
