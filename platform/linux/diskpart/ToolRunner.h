#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace Nolva::DiskPart {

// One run of an outside tool: the absolute program path first, then its arguments, each one
// argument of its own (never a shell line), and the text fed to its standard input.
struct ToolCall
{
    std::vector<std::string> argv;
    std::string input;
};

struct ToolResult
{
    bool started = false;
    bool timedOut = false;
    int exitCode = -1;  // the exit status; -1 when killed by a signal or not started
    std::string output; // standard output and standard error, merged

    bool ok() const { return started && !timedOut && exitCode == 0; }
};

class ToolRunner
{
public:
    virtual ~ToolRunner() = default;
    virtual ToolResult run(const ToolCall &call) = 0;
};

// Runs tools with fork and exec: no shell, no PATH search, a fixed environment, every other
// descriptor closed; a tool still running at the time-out is killed.
class ProcessToolRunner : public ToolRunner
{
public:
    explicit ProcessToolRunner(std::chrono::milliseconds timeout)
        : m_timeout(timeout)
    {}
    ToolResult run(const ToolCall &call) override;

private:
    std::chrono::milliseconds m_timeout;
};

// The absolute path of a tool found in the fixed system folders (/usr/sbin, /usr/bin, /sbin,
// /bin, under `root`); empty when none holds an executable of that name.
std::string findTool(const std::string &name, const std::string &root = {});

} // namespace Nolva::DiskPart
