#pragma once

#include "ToolRunner.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Nolva::DiskPart {

// Longest dialogue line read, in bytes without the line end; a longer line is Invalid before it
// is parsed. The longest line the formatter sends is the Format line with a label of 32 UTF-16
// units, at most 96 bytes of UTF-8: 141 bytes.
constexpr std::size_t maxLineBytes = 256;

// One parsed dialogue line. Keywords compare without regard to case; anything outside the
// grammar below is Invalid:
//   rescan | select disk N | attribute disk clear readonly | clean | convert GPT
//   create partition primary | select part K | assign | exit
//   Format FS=NTFS|ExFAT Label="text" QUICK OVERRIDE NOERR
// Words of the Format line are separated by blanks and tabs. A label holding '"' or any control
// character makes the Format line Invalid.
struct Command
{
    enum class Kind {
        Empty,
        Invalid,
        Rescan,
        SelectDisk,
        ClearReadOnly,
        Clean,
        ConvertGpt,
        CreatePrimary,
        SelectPart,
        Format,
        Assign,
        Exit
    };
    enum class FileSystem { Ntfs, ExFat };

    Kind kind = Kind::Invalid;
    unsigned long long number = 0; // disk sequence number or partition number
    FileSystem fileSystem = FileSystem::Ntfs;
    std::string label;
};

Command parseCommand(const std::string &line);

enum class LineRead { Line, TooLong, End };

// Reads the next dialogue line into `line`, without its line end, taking at most maxLineBytes + 1
// bytes: a line longer than the bound comes back as TooLong with those bytes, the rest of it
// still unread (skipLine). A last line without a line end is a Line; End when nothing is left.
LineRead readLine(std::istream &in, std::string &line);
// Reads and drops the rest of the line, through its line end, keeping none of it.
void skipLine(std::istream &in);

// Where the session looks at the system; tests point these at fixture trees.
struct SystemPaths
{
    std::string sys = "/sys";
    std::string dev = "/dev";
    std::string proc = "/proc";
    std::string run = "/run";
    std::string toolRoot; // prefix of the fixed tool folders
};

struct SessionOptions
{
    SystemPaths paths;
    std::string mountRoot = "/media/nolva";
    // Accept only loop disks backed by files in here, and none whose file also backs another
    // loop device that is in use.
    std::optional<std::string> loopOnly;
    std::chrono::milliseconds nodeWait{5000};
};

// The dialogue's state: the last accepted disk (by its sequence number, resolved again and
// guarded before every step) and the selected partition.
class Session
{
public:
    using Log = std::function<void(const std::string &)>;

    Session(SessionOptions options, ToolRunner &runner, Log log);

    // Carries out one line and writes its answer (never the prompt). False after "exit".
    bool handle(const std::string &line, std::ostream &out);

    // Why the disk with this sequence number may not be touched; empty when it may.
    std::string refusal(unsigned long long sequence) const;

private:
    struct Disk
    {
        std::string name; // the block device's name under /sys/block and /dev
        std::vector<std::string> partitions;
    };

    std::optional<Disk> findDisk(unsigned long long sequence) const;
    Disk diskNamed(const std::string &name) const;
    std::string refusalFor(const Disk &disk) const;
    // Why the disk is in use (a mounted file system, swap space, a holder or an exclusive claim,
    // also that of a lazily unmounted file system still in use); empty when it is not.
    std::string useOf(const Disk &disk) const;
    std::optional<Disk> guardedDisk(std::ostream &out) const;
    std::string partitionName(const Disk &disk, unsigned long long number) const;
    bool runTool(const std::string &tool, std::vector<std::string> arguments, std::ostream &out,
                 const std::string &input = {}, std::string *output = nullptr);
    void settle(const std::string &disk);
    void rereadTable(const Disk &disk);
    bool assign(const Disk &disk, std::ostream &out);
    std::string ownMount(const Disk &disk) const; // the selected partition's mount in the root

    SessionOptions m_options;
    ToolRunner &m_runner;
    Log m_log;
    std::optional<unsigned long long> m_disk;
    unsigned long long m_partition = 0;
};

} // namespace Nolva::DiskPart
