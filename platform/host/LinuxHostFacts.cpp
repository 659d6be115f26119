/*
 * Answers WMI-style class queries from files below the sys and proc roots. instances() and
 * associators() match the names without regard to case and hand known classes to methods that read
 * the files through the bounded helpers and build the objects. Nothing is cached, so a repeated
 * query reads its files again. Input that cannot be read is left out or left at its default, not
 * reported as an error.
 */
#include "LinuxHostFacts.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <sstream>
#include <unistd.h>

namespace Nolva::Platform {

namespace {

constexpr std::size_t MaxTextFileSize = 1 << 20;
// SMBIOS 3 tables may be large in principle; real ones are a few KiB.
constexpr std::size_t MaxSmbiosTableSize = 4 << 20;

// The file's bytes, at most `limit` of them; nothing when it cannot be opened or is longer.
bool readBounded(const std::string &path, std::size_t limit, std::string &bytes)
{
    // O_NONBLOCK keeps the open from waiting on a FIFO that has no writer, and O_NOCTTY keeps a
    // terminal from becoming the controlling one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return false;
    bytes.clear();
    char buffer[4096];
    bool ok = true;
    // Reads to the end of the file instead of asking for its size first, since /proc files
    // commonly report a size of zero.
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            ok = false;
            break;
        }
        if (got == 0)
            break;
        // Tested before the append, so bytes never grows past limit: a file of exactly limit bytes
        // passes, one byte more fails the read. After a failure bytes may still hold the part read
        // so far.
        if (bytes.size() + std::size_t(got) > limit) {
            ok = false;
            break;
        }
        bytes.append(buffer, std::size_t(got));
    }
    ::close(fd);
    return ok;
}

std::string trimmed(const std::string &text)
{
    const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    std::size_t begin = 0, end = text.size();
    while (begin < end && space(text[begin]))
        ++begin;
    while (end > begin && space(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

// The file's text without surrounding white space; nothing when unreadable.
bool readLine(const std::string &path, std::string &text)
{
    if (!readBounded(path, MaxTextFileSize, text))
        return false;
    text = trimmed(text);
    return true;
}

std::string upper(std::string text)
{
    for (char &c : text)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool sameName(const std::string &a, const std::string &b)
{
    return upper(a) == upper(b);
}

// The test of the first character turns away the sign and the leading white space that strtoull
// accepts, so "-1" fails instead of wrapping to a huge value. Trailing characters and overflow
// fail too, but may already have changed value.
bool parseUnsigned(const std::string &text, uint64_t &value)
{
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0])))
        return false;
    char *end = nullptr;
    // strtoull does not reset errno on success, so an older error would make a good number fail.
    errno = 0;
    value = std::strtoull(text.c_str(), &end, 10);
    return errno == 0 && end && *end == '\0';
}

std::vector<std::string> directoryEntries(const std::string &path)
{
    std::vector<std::string> names;
    DIR *dir = ::opendir(path.c_str());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    // readdir promises no order; sorting by name makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

// The mountinfo path field with its octal escapes (\040 and the like) decoded.
std::string decodeMountField(const std::string &field)
{
    std::string out;
    const auto octal = [](char c) { return c >= '0' && c <= '7'; };
    for (std::size_t i = 0; i < field.size(); ++i) {
        // An escape is a backslash and three octal digits: in "/a\040b" the digits 0, 4 and 0 give
        // 32, a space. A backslash followed by anything else is copied as it stands.
        if (field[i] == '\\' && i + 3 < field.size() && octal(field[i + 1]) &&
            octal(field[i + 2]) && octal(field[i + 3])) {
            out += char(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) |
                        (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

const char CimV2[] = "ROOT\\CIMV2";
const char Wmi[] = "ROOT\\WMI";

} // namespace

LinuxHostFacts::LinuxHostFacts(HostFactRoots roots)
    : m_roots(std::move(roots))
{}

bool LinuxHostFacts::hasNamespace(const std::string &nameSpace) const
{
    return sameName(nameSpace, CimV2) || sameName(nameSpace, Wmi);
}

std::vector<HostObject> LinuxHostFacts::instances(const std::string &nameSpace,
                                                  const std::string &className) const
{
    // The name is upper-cased once here, so the literals it is compared with must be in upper case
    // or they never match.
    const std::string name = upper(className);
    if (sameName(nameSpace, Wmi))
        return name == "MSSMBIOS_RAWSMBIOSTABLES" ? rawSmbiosTables() : std::vector<HostObject>();
    if (!sameName(nameSpace, CimV2))
        return {};
    if (name == "WIN32_BASEBOARD")
        return baseBoards();
    if (name == "WIN32_PROCESSOR")
        return processors();
    if (name == "WIN32_OPERATINGSYSTEM")
        return {HostObject{{{"SystemDrive", WmiValue::text("/")}}}};
    if (name == "WIN32_DISKDRIVE")
        return diskDrives();
    if (name == "WIN32_PROCESS")
        return processes();
    return {}; // Win32_PhysicalMemory included: the modules are not known here
}

// Only the step from a logical disk to its partition is answered. keyValue is passed on unchanged
// because mount points, unlike the names, are compared with regard to case.
std::vector<HostObject> LinuxHostFacts::associators(const std::string &nameSpace,
                                                    const std::string &className,
                                                    const std::string &keyProperty,
                                                    const std::string &keyValue,
                                                    const std::string &resultClass) const
{
    if (sameName(nameSpace, CimV2) && sameName(className, "Win32_LogicalDisk") &&
        sameName(keyProperty, "DeviceID") && sameName(resultClass, "Win32_DiskPartition"))
        return partitionsOfMount(keyValue);
    return {};
}

std::vector<HostObject> LinuxHostFacts::baseBoards() const
{
    static const std::pair<const char *, const char *> fields[] = {{"Manufacturer", "board_vendor"},
                                                                   {"Product", "board_name"},
                                                                   {"Version", "board_version"}};
    HostObject board;
    for (const auto &[property, file] : fields) {
        std::string text;
        // An unreadable file drops only its own property; a readable but empty one still counts
        // and gives empty text.
        if (readLine(m_roots.sys + "/class/dmi/id/" + file, text))
            board.properties.emplace_back(property, WmiValue::text(text));
    }
    if (board.properties.empty())
        return {};
    return {board};
}

std::vector<HostObject> LinuxHostFacts::processors() const
{
    std::string text;
    if (!readBounded(m_roots.proc + "/cpuinfo", MaxTextFileSize, text))
        return {};
    // One object per physical package, named after its first logical processor.
    std::vector<HostObject> objects;
    std::map<std::string, bool> seen;
    std::string model, package;
    // Ends one block of cpuinfo. A package id seen before adds nothing, so two packages of eight
    // logical processors each give two objects. Blocks without a "physical id" line share the
    // empty id and count as one package.
    auto flush = [&] {
        if (!model.empty() && !seen[package]) {
            seen[package] = true;
            objects.push_back(HostObject{{{"Name", WmiValue::text(model)}}});
        }
        // Cleared after every block, so that a line missing from the next one does not inherit
        // this processor's value.
        model.clear();
        package.clear();
    };
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const auto colon = line.find(':');
        if (trimmed(line).empty()) {
            flush();
            continue;
        }
        if (colon == std::string::npos)
            continue;
        const std::string key = trimmed(line.substr(0, colon));
        const std::string value = trimmed(line.substr(colon + 1));
        if (key == "model name")
            model = value;
        else if (key == "physical id")
            package = value;
    }
    // The last block may end without a blank line. If there was one, model is already empty and
    // this call adds nothing.
    flush();
    return objects;
}

std::vector<HostDisk> LinuxHostFacts::sysfsDisks() const
{
    std::vector<HostDisk> disks;
    for (const std::string &name : directoryEntries(m_roots.sys + "/block")) {
        const std::string base = m_roots.sys + "/block/" + name;
        std::string text;
        HostDisk disk;
        uint64_t sectors = 0;
        // The index identifies the disk, so a device without a usable diskseq is skipped, while an
        // unreadable size or model just stays 0 or empty.
        if (!readLine(base + "/diskseq", text) || !parseUnsigned(text, disk.index))
            continue;
        // sysfs gives the size in units of 512 bytes whatever the disk's own block size: 2048
        // becomes 1048576 bytes. The bound keeps the product within 64 bits.
        if (readLine(base + "/size", text) && parseUnsigned(text, sectors) &&
            sectors <= UINT64_MAX / 512)
            disk.sizeBytes = sectors * 512;
        if (readLine(base + "/device/model", text))
            disk.model = text;
        disks.push_back(std::move(disk));
    }
    std::sort(disks.begin(), disks.end(),
              [](const HostDisk &a, const HostDisk &b) { return a.index < b.index; });
    return disks;
}

std::vector<HostObject> LinuxHostFacts::diskDrives() const
{
    std::vector<HostObject> objects;
    // A disk source in the roots replaces the sysfs scan entirely, and its order is kept.
    for (const HostDisk &disk : m_roots.disks ? m_roots.disks() : sysfsDisks()) {
        HostObject object;
        object.properties.emplace_back(
                "DeviceID", WmiValue::text("\\\\.\\PHYSICALDRIVE" + std::to_string(disk.index)));
        // Index is a 32-bit property, so a larger number is left out instead of being cut;
        // DeviceID still carries it in full.
        if (disk.index <= UINT32_MAX)
            object.properties.emplace_back("Index", WmiValue::uint32(uint32_t(disk.index)));
        object.properties.emplace_back("Model", WmiValue::text(disk.model));
        object.properties.emplace_back("Size", WmiValue::text(std::to_string(disk.sizeBytes)));
        objects.push_back(std::move(object));
    }
    return objects;
}

std::vector<HostObject> LinuxHostFacts::processes() const
{
    std::vector<std::pair<uint64_t, HostObject>> found;
    for (const std::string &name : directoryEntries(m_roots.proc)) {
        uint64_t pid = 0;
        std::string comm;
        // Entries such as "self" and "cpuinfo" fail the number test. A process that ends between
        // the listing and the read of its comm file is skipped as well.
        if (!parseUnsigned(name, pid) || pid > UINT32_MAX ||
            !readLine(m_roots.proc + "/" + name + "/comm", comm))
            continue;
        found.emplace_back(pid, HostObject{{{"Caption", WmiValue::text(comm)},
                                            {"ProcessId", WmiValue::uint32(uint32_t(pid))}}});
    }
    // The directory names were sorted as text, which puts "10" before "9", so the objects are
    // ordered again by number.
    std::sort(found.begin(), found.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<HostObject> objects;
    for (auto &entry : found)
        objects.push_back(std::move(entry.second));
    return objects;
}

std::vector<HostObject> LinuxHostFacts::rawSmbiosTables() const
{
    std::string table;
    if (!readBounded(m_roots.sys + "/firmware/dmi/tables/DMI", MaxSmbiosTableSize, table) ||
        table.empty())
        return {};
    HostObject object;
    object.properties.emplace_back("InstanceName", WmiValue::text("SMBiosData"));
    // The cast loses nothing, as readBounded has capped the table at 4 << 20 = 4194304 bytes.
    object.properties.emplace_back("Size", WmiValue::uint32(uint32_t(table.size())));
    object.properties.emplace_back(
            "SMBiosData", WmiValue::bytes(std::vector<uint8_t>(table.begin(), table.end())));
    return {object};
}

std::vector<HostObject> LinuxHostFacts::partitionsOfMount(const std::string &mountPoint) const
{
    std::string text;
    if (!readBounded(m_roots.proc + "/self/mountinfo", MaxTextFileSize, text))
        return {};
    // The last mount on the point is the one in effect.
    std::string device;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string id, parent, majorMinor, root, point;
        // In "36 35 8:1 / /data" the third field is the device and the fifth the mount point. The
        // point is decoded only after the split, because an escaped space keeps a path in one
        // field.
        if (fields >> id >> parent >> majorMinor >> root >> point &&
            decodeMountField(point) == mountPoint)
            device = majorMinor;
    }
    const auto colon = device.find(':');
    uint64_t major = 0, minor = 0;
    // Without a matching mount, device is empty and has no colon, which must be tested before the
    // parts are cut out. Major number 0 marks file systems without a block device of their own,
    // such as tmpfs.
    if (colon == std::string::npos || !parseUnsigned(device.substr(0, colon), major) ||
        !parseUnsigned(device.substr(colon + 1), minor) || major == 0)
        return {};
    const std::string node = m_roots.sys + "/dev/block/" + device;
    std::string partition;
    const bool isPartition = readLine(node + "/partition", partition);
    uint64_t index = 0;
    // The entries of dev/block are links into the device tree, and ".." is resolved after the link
    // is followed. If 8:1 leads to .../sda/sda1, "/../diskseq" therefore names .../sda/diskseq,
    // the file of the whole disk.
    if (!readLine(node + (isPartition ? "/../diskseq" : "/diskseq"), text) ||
        !parseUnsigned(text, index) || index > UINT32_MAX)
        return {};
    return {HostObject{{{"DiskIndex", WmiValue::uint32(uint32_t(index))}}}};
}

} // namespace Nolva::Platform
