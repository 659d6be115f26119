/*
 * Carries out a small DiskPart-style command language on Linux disks. readLine takes a line from a
 * stream, parseCommand turns one into a Command, and Session::handle acts on it, mostly by running
 * external tools through runTool. Between commands the session remembers a disk's sequence number
 * and a partition number, not names, and looks both up in sysfs again when needed. Before a tool
 * changes the selected disk, guardedDisk checks anew that it is present, acceptable and not in
 * use. Changes to the partition table end in rereadTable, so that the next command sees the new
 * partitions.
 */
#include "DiskPartSession.h"

#include "MountInfo.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <linux/fs.h>
#include <linux/loop.h>
#include <set>
#include <sstream>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

namespace Nolva::DiskPart {

namespace {

const char *const basicDataType = "EBD0A0A2-B9E5-4433-87C0-68B6B72699C7";

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Splits at white space and lowers the case, so "SELECT  Disk 3" becomes select, disk, 3. Text
// whose case matters, such as a label, must be taken from the raw line instead.
std::vector<std::string> words(const std::string &line)
{
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string word;
    while (in >> word)
        out.push_back(lower(word));
    return out;
}

bool parseNumber(const std::string &text, unsigned long long &number)
{
    // Eighteen digits reach at most 999999999999999999, well inside 64 bits, so the loop below
    // needs no overflow check. On failure number keeps its old value.
    if (text.empty() || text.size() > 18)
        return false;
    unsigned long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    number = value;
    return true;
}

bool hasControl(const std::string &text)
{
    // Bytes from 0x80 up pass, so UTF-8 labels are accepted.
    return std::any_of(text.begin(), text.end(),
                       [](unsigned char c) { return c < 0x20 || c == 0x7F; });
}

// A missing or unreadable file gives an empty string, the same as an empty first line; callers
// treat empty as "no such attribute".
std::string readFirstLine(const std::string &path)
{
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

std::string readAll(const std::string &path)
{
    std::ifstream in(path);
    std::ostringstream text;
    // Reads to the end of the stream rather than by file size, which procfs reports as 0.
    text << in.rdbuf();
    return text.str();
}

bool exists(const std::string &path)
{
    struct stat info
    {};
    return stat(path.c_str(), &info) == 0;
}

// A folder that cannot be opened gives an empty list. The order is by text, so sda10 comes before
// sda2; a position in the list is therefore not a partition number, and partitionName reads the
// number from sysfs.
std::vector<std::string> entries(const std::string &folder)
{
    std::vector<std::string> names;
    if (DIR *dir = opendir(folder.c_str())) {
        while (const dirent *entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.push_back(name);
        }
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Resolves symbolic links and dot parts to an absolute path; empty when some part of the path does
// not exist.
std::string canonical(const std::string &path)
{
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

// The value of KEY in `blkid -o export` output.
std::string exportValue(const std::string &output, const std::string &key)
{
    std::istringstream lines(output);
    std::string line;
    // The "=" is part of the comparison, so a search for UUID passes over a UUID_SUB= line, and
    // matching at the line start passes over PARTUUID=.
    while (std::getline(lines, line))
        if (line.compare(0, key.size() + 1, key + "=") == 0)
            return line.substr(key.size() + 1);
    return {};
}

// Whether two paths name one file (hard links and bind mounts included); an empty path is no file.
bool sameFile(const std::string &a, const std::string &b)
{
    if (a.empty() || b.empty())
        return false;
    struct stat first
    {};
    struct stat second
    {};
    // When either file cannot be examined, equal text is the remaining evidence that they are one
    // file.
    if (stat(a.c_str(), &first) != 0 || stat(b.c_str(), &second) != 0)
        return a == b;
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// A device number as sysfs writes it, "major:minor".
std::string numberText(dev_t number)
{
    return std::to_string(major(number)) + ":" + std::to_string(minor(number));
}

// The device number of the block device at path; empty for any other file.
std::string blockNumber(const std::string &path)
{
    struct stat info
    {};
    if (path.empty() || stat(path.c_str(), &info) != 0 || !S_ISBLK(info.st_mode))
        return {};
    return numberText(info.st_rdev);
}

// Whether the block device at path, seen to be the device numbered `number` ("major:minor"), is
// claimed, so that an exclusive open fails with EBUSY: by a file system (also one lazily
// unmounted and still in use, which has left the mount table), swap space, a device stacked on
// it, or a program that opened it exclusively. The open claims nothing beyond its own close.
bool claimed(const std::string &path, const std::string &number)
{
    // Without this match the result would describe whichever device now has the node's name. An
    // unreadable number ends here too.
    if (number.empty() || blockNumber(path) != number)
        return false;
    // On a block device O_EXCL without O_CREAT asks for the exclusive claim that mounts and swap
    // also take.
    const int fd = open(path.c_str(), O_RDONLY | O_EXCL | O_CLOEXEC | O_NONBLOCK);
    if (fd >= 0) {
        close(fd);
        return false;
    }
    // Other errors, such as a missing medium or missing rights, say nothing about a claim.
    return errno == EBUSY;
}

// What the kernel records of the file under a loop device: the file system and inode of the
// file, and the device it names when it is a device node (0 for a plain file). The record still
// holds once the name the file was attached through is removed, when the path sysfs shows for
// the loop names nothing.
struct LoopBacking
{
    dev_t fileSystem = 0;
    ino_t inode = 0;
    dev_t named = 0;

    bool sameFileAs(const LoopBacking &other) const
    {
        // named is 0 for plain files, so without the test for 0 two unrelated image files would
        // compare equal.
        return (fileSystem == other.fileSystem && inode == other.inode) ||
               (named != 0 && named == other.named);
    }
};

// The record of the loop device called name, asked through its node under paths.dev once that
// node is seen to be the device sysfs lists under the name; nothing when it is not, when the
// loop device is not attached, or when the kernel does not answer.
std::optional<LoopBacking> loopBacking(const SystemPaths &paths, const std::string &name)
{
    const std::string number = readFirstLine(paths.sys + "/block/" + name + "/dev");
    const int fd = open((paths.dev + "/" + name).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    struct stat info
    {};
    // The identity is checked with fstat on the open descriptor, the same one the ioctl then uses,
    // so a node replaced in between cannot mix up two devices.
    loop_info64 status{};
    const bool known = fstat(fd, &info) == 0 && S_ISBLK(info.st_mode) &&
                       numberText(info.st_rdev) == number &&
                       ioctl(fd, LOOP_GET_STATUS64, &status) == 0;
    close(fd);
    if (!known)
        return std::nullopt;
    return LoopBacking{static_cast<dev_t>(status.lo_device), static_cast<ino_t>(status.lo_inode),
                       static_cast<dev_t>(status.lo_rdevice)};
}

// The UUID read from the disk becomes a folder name under the mount root in assign. Hex digits and
// dashes leave no room for "/" or "..", so the folder stays directly below that root; "1234-ABCD"
// passes, an empty text does not.
bool safeUuid(const std::string &uuid)
{
    return !uuid.empty() && uuid.size() <= 64 &&
           std::all_of(uuid.begin(), uuid.end(),
                       [](unsigned char c) { return std::isxdigit(c) || c == '-'; });
}

// Creates one level at a time: for "/a/b" first "/a", then "/a/b". Levels that exist already are
// accepted, and a relative path is refused.
bool makeFolders(const std::string &path)
{
    std::string partial;
    std::istringstream parts(path);
    std::string part;
    if (path.empty() || path[0] != '/')
        return false;
    while (std::getline(parts, part, '/')) {
        if (part.empty())
            continue;
        partial += "/" + part;
        if (mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
    }
    struct stat info
    {};
    // lstat does not follow a link, so a symbolic link in the last place is refused even when it
    // leads to a folder.
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A cursor over one line for the Format grammar; reads left to right, never backtracks.
class FormatReader
{
public:
    explicit FormatReader(const std::string &line)
        : m_line(line)
    {}

    // One or more blanks or tabs (`required`), or any number of them.
    bool blanks(bool required = true)
    {
        const std::size_t start = m_at;
        while (m_at < m_line.size() && (m_line[m_at] == ' ' || m_line[m_at] == '\t'))
            ++m_at;
        return !required || m_at > start;
    }

    // The keyword, compared without regard to case.
    bool keyword(const char *word)
    {
        // The cursor moves only after a full match, so a caller can try one word and then another
        // at the same place, as parseFormat does with exfat and ntfs. The word must be given in
        // lower case, because only the line's characters are lowered.
        std::size_t at = m_at;
        for (const char *p = word; *p; ++p, ++at) {
            if (at >= m_line.size() ||
                std::tolower(static_cast<unsigned char>(m_line[at])) != *p)
                return false;
        }
        m_at = at;
        return true;
    }

    // The text up to the next '"', which is consumed.
    bool quoted(std::string &text)
    {
        const std::size_t end = m_line.find('"', m_at);
        if (end == std::string::npos)
            return false;
        text = m_line.substr(m_at, end - m_at);
        m_at = end + 1;
        return true;
    }

    bool atEnd() const { return m_at == m_line.size(); }

private:
    // A reference, not a copy: the line must outlive the reader.
    const std::string &m_line;
    std::size_t m_at = 0;
};

// Format FS=NTFS|ExFAT Label="text" QUICK OVERRIDE NOERR, blanks and tabs around the words.
void parseFormat(const std::string &line, Command &command)
{
    // Works on the raw line so that the label keeps its case and blanks. The command is written to
    // only once the whole line has matched, so a line that goes wrong late leaves no half-filled
    // result. Format FS=NTFS Label="My Disk" QUICK OVERRIDE NOERR gives Ntfs and the label My
    // Disk.
    FormatReader reader(line);
    reader.blanks(false);
    if (!reader.keyword("format") || !reader.blanks() || !reader.keyword("fs="))
        return;
    Command::FileSystem fileSystem = Command::FileSystem::Ntfs;
    if (reader.keyword("exfat"))
        fileSystem = Command::FileSystem::ExFat;
    else if (!reader.keyword("ntfs"))
        return;
    std::string label;
    if (!reader.blanks() || !reader.keyword("label=\"") || !reader.quoted(label) ||
        hasControl(label) || !reader.blanks() || !reader.keyword("quick") || !reader.blanks() ||
        !reader.keyword("override") || !reader.blanks() || !reader.keyword("noerr"))
        return;
    reader.blanks(false);
    // Words after NOERR make the whole command fail to match.
    if (!reader.atEnd())
        return;
    command.kind = Command::Kind::Format;
    command.fileSystem = fileSystem;
    command.label = label;
}

} // namespace

// Accepts a fixed set of commands in full. A line that is too long, has extra words or a number
// that does not parse comes back with the kind a new Command starts with.
Command parseCommand(const std::string &line)
{
    Command command;
    if (line.size() > maxLineBytes)
        return command;
    const std::vector<std::string> w = words(line);
    using K = Command::Kind;
    const auto is = [&w](std::initializer_list<const char *> expected) {
        // The four-iterator form compares lengths as well, so "clean all" does not pass for
        // "clean".
        return std::equal(w.begin(), w.end(), expected.begin(), expected.end(),
                          [](const std::string &a, const char *b) { return a == b; });
    };
    if (w.empty())
        command.kind = K::Empty;
    else if (is({"rescan"}))
        command.kind = K::Rescan;
    else if (w.size() == 3 && w[0] == "select" && w[1] == "disk" &&
             parseNumber(w[2], command.number))
        command.kind = K::SelectDisk;
    else if (is({"attribute", "disk", "clear", "readonly"}))
        command.kind = K::ClearReadOnly;
    else if (is({"clean"}))
        command.kind = K::Clean;
    else if (is({"convert", "gpt"}))
        command.kind = K::ConvertGpt;
    else if (is({"create", "partition", "primary"}))
        command.kind = K::CreatePrimary;
    else if (w.size() == 3 && w[0] == "select" && w[1] == "part" &&
             parseNumber(w[2], command.number))
        command.kind = K::SelectPart;
    else if (is({"assign"}))
        command.kind = K::Assign;
    else if (is({"exit"}))
        command.kind = K::Exit;
    else if (!w.empty() && w[0] == "format")
        parseFormat(line, command);
    return command;
}

// Takes one character at a time, so that memory stays bounded by maxLineBytes and nothing past the
// newline is consumed. A last line without a newline still counts as a line, and the next call
// returns End. After TooLong the rest of the line is still in the stream, and skipLine must drop
// it before the next read.
LineRead readLine(std::istream &in, std::string &line)
{
    line.clear();
    std::streambuf *source = in.rdbuf();
    for (;;) {
        const int c = source->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            return line.empty() ? LineRead::End : LineRead::Line;
        }
        if (c == '\n')
            return LineRead::Line;
        line.push_back(static_cast<char>(c));
        if (line.size() > maxLineBytes)
            return LineRead::TooLong;
    }
}

void skipLine(std::istream &in)
{
    // The largest streamsize means no limit on the count, so this runs to the newline or the end
    // of input.
    in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

// The runner is kept by reference and must outlive the session.
Session::Session(SessionOptions options, ToolRunner &runner, Log log)
    : m_options(std::move(options))
    , m_runner(runner)
    , m_log(std::move(log))
{}

// The number a user selects is the kernel's diskseq, not a position. It changes when another disk
// takes over a name, so a stale number finds nothing instead of the new disk. Devices without a
// readable diskseq are passed over.
std::optional<Session::Disk> Session::findDisk(unsigned long long sequence) const
{
    const std::string block = m_options.paths.sys + "/block";
    for (const std::string &name : entries(block)) {
        unsigned long long value = 0;
        if (!parseNumber(readFirstLine(block + "/" + name + "/diskseq"), value) ||
            value != sequence)
            continue;
        return diskNamed(name);
    }
    return std::nullopt;
}

Session::Disk Session::diskNamed(const std::string &name) const
{
    const std::string block = m_options.paths.sys + "/block";
    Disk disk;
    disk.name = name;
    // A disk's sysfs folder also holds children such as queue and holders; the file "partition"
    // marks the ones that are partitions.
    for (const std::string &child : entries(block + "/" + name))
        if (exists(block + "/" + name + "/" + child + "/partition"))
            disk.partitions.push_back(child);
    return disk;
}

std::string Session::refusal(unsigned long long sequence) const
{
    const std::optional<Disk> disk = findDisk(sequence);
    return disk ? refusalFor(*disk) : "there is no disk " + std::to_string(sequence);
}

// Decides whether a disk may be worked on and returns the reason against it, or an empty string.
// With loopOnly set, the disk must be a loop device whose image lies under that folder; otherwise
// it must be removable or attached externally. Both ways end in useOf, which looks for current
// use.
std::string Session::refusalFor(const Disk &disk) const
{
    const std::string base = m_options.paths.sys + "/block/" + disk.name;
    if (m_options.loopOnly) {
        if (disk.name.compare(0, 4, "loop") != 0)
            return "only loop disks are accepted";
        const std::string backing = canonical(readFirstLine(base + "/loop/backing_file"));
        const std::string folder = canonical(*m_options.loopOnly);
        // compare returns 0 for a match, so a nonzero result means outside. The added "/" keeps
        // the folder /tmp/img from accepting an image in /tmp/img2.
        if (backing.empty() || folder.empty() ||
            backing.compare(0, folder.size() + 1, folder + "/"))
            return "the loop disk's backing file lies outside " + *m_options.loopOnly;
        // Wiping this disk wipes the image under every other loop device over the same file,
        // whichever name that device was attached through, also one renamed or removed since.
        const std::optional<LoopBacking> own = loopBacking(m_options.paths, disk.name);
        const std::string block = m_options.paths.sys + "/block/";
        for (const std::string &name : entries(block)) {
            if (name == disk.name || name.compare(0, 4, "loop") != 0)
                continue;
            const std::optional<LoopBacking> other = loopBacking(m_options.paths, name);
            // Either proof is enough: the kernel's records of the two loops agree, or their
            // backing paths lead to one file. The second also works when a record could not be
            // read.
            if (!(own && other && own->sameFileAs(*other)) &&
                !sameFile(canonical(readFirstLine(block + name + "/loop/backing_file")), backing))
                continue;
            // useOf rather than refusalFor: the other loop only has to be idle, and two loops over
            // one image would otherwise check each other without end.
            const std::string reason = useOf(diskNamed(name));
            if (!reason.empty())
                return "the loop disk's backing file also backs " + name + " (" + reason + ")";
        }
    } else {
        // /sys/block holds links into the device tree, and the resolved path names the buses on
        // the way. This admits a USB hard disk that reports removable as 0.
        const std::string device = canonical(base);
        const bool external = device.find("/usb") != std::string::npos ||
                              device.find("thunderbolt") != std::string::npos;
        if (readFirstLine(base + "/removable") != "1" && !external)
            return "the disk is not removable";
    }
    return useOf(disk);
}

// Returns the first sign that the disk or one of its partitions is in use, or an empty string. It
// gathers their device numbers and node paths first, then looks in turn at stacked devices, loop
// devices, mounts, swap and exclusive opens, since each source can show uses that the others miss.
std::string Session::useOf(const Disk &disk) const
{
    const std::string base = m_options.paths.sys + "/block/" + disk.name;
    std::set<std::string> numbers;
    std::set<std::string> nodes;
    numbers.insert(readFirstLine(base + "/dev"));
    nodes.insert(m_options.paths.dev + "/" + disk.name);
    for (const std::string &partition : disk.partitions) {
        numbers.insert(readFirstLine(base + "/" + partition + "/dev"));
        nodes.insert(m_options.paths.dev + "/" + partition);
        if (!entries(base + "/" + partition + "/holders").empty())
            return "partition " + partition + " is in use by another device";
    }
    // An unreadable dev file adds an empty text, and blockNumber returns the same for anything but
    // a block device. Left in the set, it would make a loop over an ordinary file look like one
    // over this disk.
    numbers.erase("");
    if (!entries(base + "/holders").empty())
        return "the disk is in use by another device";

    // A loop device over the disk or one of its partitions (named by its node or by any other
    // node of the same device, also one renamed or removed since: the kernel's record of the
    // loop names the device) shows what wiping the disk would wipe; loop devices list no holders.
    // So does one over a file on a file system of the disk: the record names the file system's
    // device, which a lazily unmounted file system keeps though it has left the mount table.
    const std::string block = m_options.paths.sys + "/block/";
    for (const std::string &name : entries(block)) {
        if (name == disk.name || name.compare(0, 4, "loop") != 0)
            continue;
        const std::optional<LoopBacking> record = loopBacking(m_options.paths, name);
        const std::string backing = readFirstLine(block + name + "/loop/backing_file");
        if ((record && record->named != 0 && numbers.count(numberText(record->named))) ||
            (!backing.empty() && (nodes.count(backing) || numbers.count(blockNumber(backing)))))
            return "the disk backs the loop device " + name;
        if (record && record->fileSystem != 0 && numbers.count(numberText(record->fileSystem)))
            return "the disk holds the file under the loop device " + name;
    }

    const std::string mountInfo = readAll(m_options.paths.proc + "/self/mountinfo");
    for (const Platform::MountEntry &mount : Platform::parseMountInfo(mountInfo))
        if (numbers.count(std::to_string(mount.major) + ":" + std::to_string(mount.minor)))
            return "the disk holds a mounted file system (" + mount.mountPoint + ")";
    std::istringstream lines(mountInfo);
    std::string line;
    while (std::getline(lines, line)) {
        // Some file systems, btrfs among them, show a device number of their own in the mount
        // table, which the check by number misses. The source after " - " still names the node: "-
        // btrfs /dev/sdb1 rw" gives the type btrfs and the source /dev/sdb1.
        const size_t separator = line.find(" - ");
        std::istringstream tail(separator == std::string::npos ? "" : line.substr(separator + 3));
        std::string type, source;
        if (tail >> type >> source && nodes.count(source))
            return "the disk holds a mounted file system (" + source + ")";
    }
    std::istringstream swaps(readAll(m_options.paths.proc + "/swaps"));
    while (std::getline(swaps, line)) {
        // The heading line of the table needs no special case, as its first word is not a node
        // path.
        std::istringstream fields(line);
        std::string source;
        if (fields >> source && nodes.count(source))
            return "the disk holds swap space (" + source + ")";
    }
    const std::string heldBy = " is held open exclusively, by a file system still in use or by "
                               "another program";
    // Partitions are tried before the whole disk, so the reason names the partition that is
    // claimed.
    for (const std::string &partition : disk.partitions)
        if (claimed(m_options.paths.dev + "/" + partition,
                    readFirstLine(base + "/" + partition + "/dev")))
            return "partition " + partition + heldBy;
    if (claimed(m_options.paths.dev + "/" + disk.name, readFirstLine(base + "/dev")))
        return "the disk" + heldBy;
    return {};
}

// Repeats the lookup and the refusal check for each command, because a disk accepted at selection
// may since have been removed, mounted or claimed. It prints the reason itself, so a caller that
// gets nothing back just stops.
std::optional<Session::Disk> Session::guardedDisk(std::ostream &out) const
{
    if (!m_disk) {
        out << "There is no disk selected.\n";
        return std::nullopt;
    }
    const std::optional<Disk> disk = findDisk(*m_disk);
    if (!disk) {
        out << "The selected disk is no longer present.\n";
        return std::nullopt;
    }
    const std::string reason = refusalFor(*disk);
    if (!reason.empty()) {
        out << "DiskPart refused the selected disk: " << reason << ".\n";
        return std::nullopt;
    }
    return disk;
}

// Finds the sysfs name by the kernel's own number, as names do not simply append it: partition 2
// of nvme0n1 is nvme0n1p2, that of sdb is sdb2. Empty when the disk has no such partition.
std::string Session::partitionName(const Disk &disk, unsigned long long number) const
{
    const std::string base = m_options.paths.sys + "/block/" + disk.name + "/";
    for (const std::string &partition : disk.partitions) {
        unsigned long long value = 0;
        if (parseNumber(readFirstLine(base + partition + "/partition"), value) && value == number)
            return partition;
    }
    return {};
}

// Runs one tool and reports a missing tool, a failure or a timeout to out, so callers print just
// their own success text. When the tool is missing, *output is left untouched; after a failed run
// it still holds what the tool wrote.
bool Session::runTool(const std::string &tool, std::vector<std::string> arguments,
                      std::ostream &out, const std::string &input, std::string *output)
{
    const std::string path = findTool(tool, m_options.paths.toolRoot);
    if (path.empty()) {
        m_log("missing tool " + tool);
        out << "DiskPart has encountered an error: " << tool << " is not installed.\n";
        return false;
    }
    arguments.insert(arguments.begin(), path);
    std::string line;
    // The joined line is for the log; the runner gets the arguments as a list, so a label with
    // blanks remains one argument.
    for (const std::string &argument : arguments)
        line += (line.empty() ? "" : " ") + argument;
    m_log("run: " + line);
    const ToolResult result = m_runner.run({arguments, input});
    m_log(result.output);
    if (output)
        *output = result.output;
    if (result.ok())
        return true;
    m_log(result.timedOut ? "timed out" : "exit code " + std::to_string(result.exitCode));
    out << "DiskPart has encountered an error: " << tool
        << (result.timedOut ? " timed out" : " failed") << ".\n";
    return false;
}

// Waits until device nodes have caught up with sysfs. With a running udev it first lets the event
// queue drain, then, if a disk is named, polls every 50 ms until each partition has its node or
// nodeWait has passed. Running out of time is not reported; a later command on the missing node
// fails by itself.
void Session::settle(const std::string &disk)
{
    if (exists(m_options.paths.run + "/udev/control")) {
        std::ostringstream ignored;
        runTool("udevadm", {"settle", "--timeout=30"}, ignored);
    }
    if (disk.empty())
        return;
    const auto deadline = std::chrono::steady_clock::now() + m_options.nodeWait;
    for (;;) {
        const std::string base = m_options.paths.sys + "/block/" + disk;
        // Stays true for a disk without partitions, which therefore needs no waiting.
        bool all = true;
        for (const std::string &child : entries(base))
            if (exists(base + "/" + child + "/partition") &&
                !exists(m_options.paths.dev + "/" + child))
                all = false;
        if (all || std::chrono::steady_clock::now() >= deadline)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

void Session::rereadTable(const Disk &disk)
{
    const std::string node = m_options.paths.dev + "/" + disk.name;
    const int fd = open(node.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        // A failure is only logged, since partx below updates the kernel's partitions by another
        // way.
        if (ioctl(fd, BLKRRPART) != 0)
            m_log("BLKRRPART on " + node + " failed");
        close(fd);
    }
    // Kernels without a parser for the table get the partition nodes only from partx; a disk
    // left without a table keeps none.
    std::ostringstream ignored;
    if (!runTool("partx", {"--update", node}, ignored))
        runTool("partx", {"--delete", node}, ignored);
    // Callers may look up the new partitions right after this returns, so their nodes are waited
    // for here.
    settle(disk.name);
}

// Finds where the selected partition is mounted below mountRoot; mounts elsewhere are not the
// session's and are ignored. Empty when nothing is selected, the partition is gone or no such
// mount exists.
std::string Session::ownMount(const Disk &disk) const
{
    const std::string partition = partitionName(disk, m_partition);
    if (m_partition == 0 || partition.empty())
        return {};
    const std::string number =
            readFirstLine(m_options.paths.sys + "/block/" + disk.name + "/" + partition + "/dev");
    const std::string root = m_options.mountRoot + "/";
    for (const Platform::MountEntry &mount :
         Platform::parseMountInfo(readAll(m_options.paths.proc + "/self/mountinfo")))
        if (std::to_string(mount.major) + ":" + std::to_string(mount.minor) == number &&
            mount.mountPoint.compare(0, root.size(), root) == 0)
            return mount.mountPoint;
    return {};
}

// Mounts the selected partition in a folder named after its file system's UUID. Everything blkid
// reports is checked before a folder is made.
bool Session::assign(const Disk &disk, std::ostream &out)
{
    const std::string partition = partitionName(disk, m_partition);
    if (m_partition == 0 || partition.empty()) {
        out << "There is no partition selected.\n";
        return false;
    }
    const std::string node = m_options.paths.dev + "/" + partition;
    std::string probe;
    // -p probes the device itself instead of the blkid cache, which could still describe the
    // contents from before a format.
    if (!runTool("blkid", {"-p", "-o", "export", node}, out, {}, &probe))
        return false;
    const std::string uuid = exportValue(probe, "UUID");
    const std::string type = exportValue(probe, "TYPE");
    if (!safeUuid(uuid) || (type != "ntfs" && type != "exfat")) {
        out << "DiskPart has encountered an error: the partition holds no usable file system.\n";
        return false;
    }
    const std::string folder = m_options.mountRoot + "/" + uuid;
    if (!makeFolders(folder)) {
        out << "DiskPart has encountered an error: cannot create " << folder << ".\n";
        return false;
    }
    const std::string filesystems = readAll(m_options.paths.proc + "/filesystems");
    // Lines read "nodev tmpfs" or just "ext4", so the last word is the file system's name.
    const auto kernelHas = [&filesystems](const std::string &name) {
        std::istringstream lines(filesystems);
        std::string line;
        while (std::getline(lines, line)) {
            std::istringstream fields(line);
            std::string field, last;
            while (fields >> field)
                last = field;
            if (last == name)
                return true;
        }
        return false;
    };
    // Setuid bits and device nodes on the volume have no effect under these options.
    const std::string options = "nosuid,nodev";
    bool mounted = false;
    // A kernel driver is used when listed, otherwise a FUSE program: ntfs goes to ntfs3 or
    // ntfs-3g, exfat to exfat or mount.exfat-fuse.
    if (type == "ntfs" && kernelHas("ntfs3"))
        mounted = runTool("mount", {"-t", "ntfs3", "-o", options, node, folder}, out);
    else if (type == "ntfs")
        mounted = runTool("ntfs-3g", {"-o", options, node, folder}, out);
    else if (kernelHas("exfat"))
        mounted = runTool("mount", {"-t", "exfat", "-o", options, node, folder}, out);
    else
        mounted = runTool("mount.exfat-fuse", {"-o", options, node, folder}, out);
    if (!mounted) {
        // rmdir removes an empty folder only, so one with contents stays as it is.
        rmdir(folder.c_str());
        return false;
    }
    out << "DiskPart successfully assigned the volume (" << folder << ").\n";
    return true;
}

// Returns false for exit alone; failed or refused commands are reported to out and the session
// goes on. Commands that need no selected disk are finished in the first switch, the rest pass
// guardedDisk before the second.
bool Session::handle(const std::string &line, std::ostream &out)
{
    m_log("> " + line);
    const Command command = parseCommand(line);
    using K = Command::Kind;
    switch (command.kind) {
    case K::Empty:
        return true;
    case K::Invalid:
        out << "The command is not valid or its arguments are not.\n";
        return true;
    case K::Exit:
        out << "Leaving DiskPart...\n";
        return false;
    case K::Rescan:
        // The empty name means waiting for udev alone, with no disk's nodes to check.
        settle({});
        out << "DiskPart has finished scanning your configuration.\n";
        return true;
    case K::SelectDisk: {
        // The old selection is dropped before the new disk is judged. After a refusal no disk is
        // selected, so a following clean cannot reach the disk chosen earlier.
        m_disk.reset();
        m_partition = 0;
        const std::string reason = refusal(command.number);
        if (!reason.empty()) {
            m_log("refused disk " + std::to_string(command.number) + ": " + reason);
            out << "DiskPart refused disk " << command.number << ": " << reason << ".\n";
            return true;
        }
        m_disk = command.number;
        out << "Disk " << command.number << " is now the selected disk.\n";
        return true;
    }
    default:
        break;
    }

    // A repeated "assign" finds the volume it mounted before, which the guards would refuse.
    if (command.kind == K::Assign && m_disk) {
        if (const std::optional<Disk> selected = findDisk(*m_disk)) {
            const std::string point = ownMount(*selected);
            if (!point.empty()) {
                out << "DiskPart successfully assigned the volume (" << point << ").\n";
                return true;
            }
        }
    }

    const std::optional<Disk> disk = guardedDisk(out);
    if (!disk)
        return true;
    const std::string node = m_options.paths.dev + "/" + disk->name;
    switch (command.kind) {
    case K::ClearReadOnly:
        if (runTool("blockdev", {"--setrw", node}, out))
            out << "Disk attributes cleared successfully.\n";
        break;
    case K::Clean: {
        bool ok = true;
        // Partitions are wiped before the disk, because their nodes can vanish once its table is
        // gone. runTool stands left of && so that a failure does not keep the remaining wipes from
        // running.
        for (const std::string &partition : disk->partitions)
            ok = runTool("wipefs", {"-a", m_options.paths.dev + "/" + partition}, out) && ok;
        ok = runTool("wipefs", {"-a", node}, out) && ok;
        m_partition = 0;
        // Done even after a failure, as some of the signatures may already be erased.
        rereadTable(*disk);
        if (ok)
            out << "DiskPart succeeded in cleaning the disk.\n";
        break;
    }
    case K::ConvertGpt: {
        // The two options leave the kernel's view of the disk alone during the write; rereadTable
        // brings it up to date afterwards.
        const bool ok =
                runTool("sfdisk", {"--no-reread", "--no-tell-kernel", node}, out, "label: gpt\n");
        rereadTable(*disk);
        if (ok)
            out << "DiskPart successfully converted the selected disk to GPT format.\n";
        break;
    }
    case K::CreatePrimary: {
        // The script line gives just a type, so sfdisk picks start and size by its defaults from
        // the free space.
        const bool ok = runTool("sfdisk", {"--append", "--no-reread", "--no-tell-kernel", node},
                                out, std::string("type=") + basicDataType + "\n");
        rereadTable(*disk);
        if (ok)
            out << "DiskPart succeeded in creating the specified partition.\n";
        break;
    }
    case K::SelectPart:
        if (partitionName(*disk, command.number).empty()) {
            // A failed choice also clears the earlier one, so a following format cannot hit the
            // previous partition.
            m_partition = 0;
            out << "The specified partition is not valid.\n";
        } else {
            m_partition = command.number;
            out << "Partition " << command.number << " is now the selected partition.\n";
        }
        break;
    case K::Format: {
        // The number is looked up in the partitions found just now; one that has vanished since
        // its selection counts as not selected.
        const std::string partition = partitionName(*disk, m_partition);
        if (m_partition == 0 || partition.empty()) {
            out << "There is no partition selected.\n";
            break;
        }
        const std::string target = m_options.paths.dev + "/" + partition;
        const bool ok = command.fileSystem == Command::FileSystem::Ntfs
                                ? runTool("mkntfs", {"-Q", "-L", command.label, target}, out)
                                : runTool("mkfs.exfat", {"-L", command.label, target}, out);
        // Lets udev finish with events set off by the format before a following assign probes the
        // partition.
        settle(disk->name);
        if (ok)
            out << "DiskPart successfully formatted the volume.\n";
        break;
    }
    case K::Assign:
        assign(*disk, out);
        break;
    default:
        break;
    }
    return true;
}

} // namespace Nolva::DiskPart
