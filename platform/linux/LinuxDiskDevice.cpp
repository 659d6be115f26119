/*
 * Answers disk queries and runs a few disk operations for one block device. Nearly everything
 * starts with check(), which confirms that the sysfs directory still describes the disk the handle
 * was created for. Simple facts then come from sysfs, udev or the mount table, while SCSI
 * commands, the layout probe and the partition re-read get a short-lived descriptor from
 * openNode() and close it themselves. Methods return 0 or an errno value and write their output
 * argument on success alone.
 */
#include "LinuxDiskDevice.h"

#include "LinuxDiskBus.h"
#include "MountInfo.h"
#include "UdevLock.h"

#include <algorithm>
#include <blkid/blkid.h>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <libudev.h>
#include <linux/fs.h>
#include <scsi/sg.h>
#include <set>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char **environ;

namespace Nolva::Platform {

namespace {

constexpr unsigned kScsiTimeoutMs = 3000;
constexpr auto kPartxLimit = std::chrono::seconds(10);
// 255 tracks of 63 sectors, the fixed geometry that geometry() reports: 16065 blocks per cylinder.
constexpr uint64_t kBlocksPerCylinder = 255 * 63;

// A sysfs attribute without its final newline; false when it cannot be read.
bool readAttribute(const std::string &file, std::string &out)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    char buffer[4096];
    in.read(buffer, sizeof buffer);
    out.assign(buffer, static_cast<size_t>(in.gcount()));
    if (!out.empty() && out.back() == '\n')
        out.pop_back();
    // A file shorter than the buffer sets the end-of-file and fail bits, which is the normal case
    // here. Only bad() signals a real read error.
    return !in.bad();
}

std::string attributeOr(const std::string &file, std::string fallback = {})
{
    std::string value;
    return readAttribute(file, value) ? value : fallback;
}

bool readNumber(const std::string &file, uint64_t &out)
{
    std::string text;
    // Digits alone are accepted, so stoull cannot throw. The limit of 19 keeps the value in range:
    // nineteen nines are below 2^64, while a number of 20 digits may not be.
    if (!readAttribute(file, text) || text.empty() ||
        text.find_first_not_of("0123456789") != std::string::npos || text.size() > 19)
        return false;
    out = std::stoull(text);
    return true;
}

std::string sysname(const std::string &sysfsPath)
{
    // ".../block/sda" gives "sda". Without a slash, npos + 1 wraps to 0 and the whole text is
    // returned.
    return sysfsPath.substr(sysfsPath.rfind('/') + 1);
}

uint32_t bigEndian32(const uint8_t *bytes)
{
    // Each byte is widened before its shift, since a plain uint8_t would become a signed int and
    // 0x80 << 24 would not fit. Bytes 00 00 02 00 give 512.
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
}

// partx from the system folders only, never through PATH.
const char *partxProgram()
{
    for (const char *candidate : {"/usr/sbin/partx", "/sbin/partx", "/usr/bin/partx", "/bin/partx"})
        if (::access(candidate, X_OK) == 0)
            return candidate;
    return nullptr;
}

// Runs "partx --update <node>" with its output discarded; 0 when it exits with 0.
int runPartxUpdate(const std::string &node)
{
    const char *program = partxProgram();
    if (!program)
        return ENOENT;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // argv needs writable char pointers, so the arguments live in local strings that outlast the
    // spawn call.
    std::string update = "--update";
    std::string target = node;
    std::string name = "partx";
    char *argv[] = {name.data(), update.data(), target.data(), nullptr};
    pid_t child = 0;
    // posix_spawn returns its error number directly and does not report it through errno.
    const int spawned = posix_spawn(&child, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return spawned;
    // The child is polled every 5 ms because waitpid has no timeout. WNOHANG gives 0 while the
    // child still runs.
    const auto deadline = std::chrono::steady_clock::now() + kPartxLimit;
    int status = 0;
    for (;;) {
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child)
            break;
        if (done < 0 && errno != EINTR)
            return errno;
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            // The blocking waitpid after SIGKILL reaps the child, so no zombie is left behind.
            return ETIMEDOUT;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Death by a signal counts as failure, just like a non-zero exit code.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : EIO;
}

// A disk without a partition table that holds a file system, a RAID member or another known
// signature on all of it is no empty disk: it gets one raw entry (number 0) over all of it.
int wholeDiskContents(int fd, DiskLayout &layout)
{
    // A separate probe with the opposite setup to layout(): superblocks on, partitions off. The
    // descriptor still belongs to the caller.
    blkid_probe probe = blkid_new_probe();
    if (!probe)
        return EIO;
    int error = EIO;
    if (blkid_probe_set_device(probe, fd, 0, 0) == 0 &&
        blkid_probe_enable_partitions(probe, 0) == 0 &&
        blkid_probe_enable_superblocks(probe, 1) == 0) {
        const int found = blkid_do_safeprobe(probe);
        const blkid_loff_t size = blkid_probe_get_size(probe);
        // 1 means that nothing was recognised, so the layout stays without entries. 0 is one clear
        // match and -2 several conflicting ones; both prove that the disk is in use, so either
        // adds the raw entry. Other results leave EIO.
        if (found == 1) {
            error = 0;
        } else if ((found == 0 || found == -2) && size >= 0) {
            layout.entries.push_back({0, 0, static_cast<uint64_t>(size), 0, {}});
            error = 0;
        }
    }
    blkid_free_probe(probe);
    return error;
}

} // namespace

std::shared_ptr<LinuxDiskDevice> LinuxDiskDevice::create(const std::string &node,
                                                         const std::string &sysfsPath, dev_t device,
                                                         bool access, bool exclusive, int &error)
{
    std::shared_ptr<LinuxDiskDevice> disk(
            new LinuxDiskDevice(node, sysfsPath, device, access, exclusive));
    // Remembered before the first check, so that later checks can notice another disk behind the
    // same number. Where the kernel has no diskseq attribute this stays empty and check() skips
    // the comparison.
    disk->m_sequence = attributeOr(sysfsPath + "/diskseq");
    error = disk->check();
    // On failure the caller gets a null pointer along with the error.
    if (error)
        disk.reset();
    return disk;
}

LinuxDiskDevice::LinuxDiskDevice(std::string node, std::string sysfsPath, dev_t device, bool access,
                                 bool exclusive)
    : m_node(std::move(node))
    , m_sysfsPath(std::move(sysfsPath))
    , m_device(device)
    , m_access(access)
    , m_exclusive(exclusive)
{}

int LinuxDiskDevice::check() const
{
    if (m_cancelled)
        return ECANCELED;
    // sysfs writes the number as "8:16". Once the disk is gone its directory is gone too, the read
    // fails and the answer is ENODEV.
    const std::string numbers =
            std::to_string(major(m_device)) + ":" + std::to_string(minor(m_device));
    std::string present;
    if (!readAttribute(m_sysfsPath + "/dev", present) || present != numbers)
        return ENODEV;
    // A new disk can take over both the path and the device number of a removed one; the sequence
    // number then differs.
    if (!m_sequence.empty() && attributeOr(m_sysfsPath + "/diskseq") != m_sequence)
        return ENODEV;
    return 0;
}

int LinuxDiskDevice::openNode(int &fd) const
{
    if (!m_access)
        return EACCES;
    // O_NONBLOCK lets drives that support it open without a medium. O_EXCL without O_CREAT makes a
    // block device fail with EBUSY while it is mounted or otherwise claimed. On success the caller
    // must close the descriptor.
    fd = ::open(m_node.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | (m_exclusive ? O_EXCL : 0));
    if (fd < 0)
        return errno;
    // The node is opened by name, which may by now lead to another device, so the opened
    // descriptor is compared with the expected number.
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISBLK(st.st_mode) || st.st_rdev != m_device) {
        ::close(fd);
        fd = -1;
        return ENODEV;
    }
    return 0;
}

int LinuxDiskDevice::number(int32_t &out)
{
    if (const int error = check())
        return error;
    uint64_t sequence = 0;
    // Kernels without diskseq give ENOTSUP. INT_MAX itself is refused too, so the largest number
    // returned is 2147483646.
    if (!readNumber(m_sysfsPath + "/diskseq", sequence))
        return ENOTSUP;
    if (sequence >= INT_MAX)
        return EOVERFLOW;
    out = static_cast<int32_t>(sequence);
    return 0;
}

int LinuxDiskDevice::strings(DiskStrings &out)
{
    if (const int error = check())
        return error;
    DiskStrings strings;
    // A missing attribute leaves its string empty and is not an error.
    strings.vendor = attributeOr(m_sysfsPath + "/device/vendor");
    strings.product = attributeOr(m_sysfsPath + "/device/model");
    strings.revision = attributeOr(m_sysfsPath + "/device/rev");
    {
        // The inner block limits the lock to the libudev work. The device is released first, then
        // the context, then the lock. The property text belongs to the device, so it is copied
        // before the block ends.
        std::lock_guard<std::mutex> lock(udevLock());
        std::unique_ptr<udev, decltype(&udev_unref)> context(udev_new(), &udev_unref);
        std::unique_ptr<udev_device, decltype(&udev_device_unref)> device(
                context ? udev_device_new_from_syspath(context.get(), m_sysfsPath.c_str())
                        : nullptr,
                &udev_device_unref);
        const char *serial =
                device ? udev_device_get_property_value(device.get(), "ID_SERIAL_SHORT") : nullptr;
        if (serial)
            strings.serial = serial;
    }
    // Without a serial from udev, the parent device's attribute is tried, then the disk's own.
    if (strings.serial.empty())
        strings.serial =
                attributeOr(m_sysfsPath + "/device/serial", attributeOr(m_sysfsPath + "/serial"));
    out = std::move(strings);
    return 0;
}

int LinuxDiskDevice::busType(int &out)
{
    if (const int error = check())
        return error;
    out = busTypeOfSysfsPath(m_sysfsPath);
    return 0;
}

int LinuxDiskDevice::hotplug(DiskHotplug &out)
{
    if (const int error = check())
        return error;
    DiskHotplug flags;
    // The disk's own attribute holds "0" or "1", whereas the ancestors read below use words such
    // as "removable" and "fixed".
    flags.mediaRemovable = attributeOr(m_sysfsPath + "/removable") == "1";
    for (const char *bus : {"/usb", "/firewire", "/thunderbolt"})
        flags.deviceHotplug = flags.deviceHotplug || m_sysfsPath.find(bus) != std::string::npos;
    // Ancestors that the kernel knows to be removable (a PCI device behind a hot-plug port).
    for (std::string folder = m_sysfsPath; !flags.deviceHotplug && folder.size() > 13;) {
        // Each pass drops the last path component. "/sys/devices" has 12 characters, so the climb
        // ends there at the latest.
        folder.erase(folder.rfind('/'));
        flags.deviceHotplug = attributeOr(folder + "/removable") == "removable";
    }
    out = flags;
    return 0;
}

int LinuxDiskDevice::mediaPresent()
{
    if (const int error = check())
        return error;
    uint64_t sectors = 0;
    // An unreadable size is reported as no medium as well.
    return readNumber(m_sysfsPath + "/size", sectors) && sectors > 0 ? 0 : ENOMEDIUM;
}

int LinuxDiskDevice::geometry(DiskGeometry &out)
{
    if (const int error = check())
        return error;
    uint64_t sectors = 0, blockSize = 0;
    // The sysfs size counts 512-byte units whatever the logical block size is. The last test keeps
    // the multiplication below from wrapping.
    if (!readNumber(m_sysfsPath + "/size", sectors) ||
        !readNumber(m_sysfsPath + "/queue/logical_block_size", blockSize) || blockSize == 0 ||
        blockSize > UINT32_MAX || sectors > UINT64_MAX / 512)
        return EIO;
    DiskGeometry geometry;
    geometry.diskSize = sectors * 512;
    geometry.bytesPerSector = static_cast<uint32_t>(blockSize);
    geometry.tracksPerCylinder = 255;
    geometry.sectorsPerTrack = 63;
    // Division drops the incomplete last cylinder: 1953525168 sectors of 512 bytes give 121601
    // cylinders, with 5103 sectors left over. The product of bytesPerSector, tracks, sectors and
    // cylinders can thus be less than diskSize.
    geometry.cylinders = geometry.diskSize / (kBlocksPerCylinder * blockSize);
    out = geometry;
    return 0;
}

int LinuxDiskDevice::scsiCommand(const uint8_t *cdb, uint8_t cdbLength, uint8_t *data,
                                 uint32_t length, uint32_t needed)
{
    // needed is the least number of bytes the caller must receive. It must not exceed length, or
    // the unsigned subtraction in the final test would wrap.
    if (const int error = check())
        return error;
    int fd = -1;
    if (const int error = openNode(fd))
        return error;
    uint8_t sense[32] = {};
    sg_io_hdr_t io{};
    io.interface_id = 'S';
    io.dxfer_direction = SG_DXFER_FROM_DEV;
    io.cmd_len = cdbLength;
    io.mx_sb_len = sizeof sense;
    io.dxfer_len = length;
    io.dxferp = data;
    io.cmdp = const_cast<uint8_t *>(cdb);
    io.sbp = sense;
    io.timeout = kScsiTimeoutMs;
    const int result = ::ioctl(fd, SG_IO, &io);
    // errno is saved before close can overwrite it.
    const int error = result < 0 ? errno : 0;
    ::close(fd);
    if (error)
        return error;
    // A successful ioctl only means that the command was sent, so the SCSI, host and driver
    // results are tested too. resid counts the bytes that did not arrive: with length 32 and
    // needed 12, up to 20 may be missing.
    if ((io.info & SG_INFO_OK_MASK) != SG_INFO_OK || io.status || io.host_status ||
        io.driver_status || io.resid < 0 || static_cast<uint32_t>(io.resid) > length - needed)
        return EIO;
    return 0;
}

int LinuxDiskDevice::readCapacity10(DiskCapacity &out)
{
    const uint8_t cdb[10] = {0x25};
    uint8_t data[8] = {};
    // The reply is exactly 8 bytes, so a short transfer is an error. A last block of 0xFFFFFFFF is
    // passed on as it is; by the SCSI standard it means that the disk needs the 16-byte command.
    if (const int error = scsiCommand(cdb, sizeof cdb, data, sizeof data, 8))
        return error;
    out.lastLba = bigEndian32(data);
    out.blockLength = bigEndian32(data + 4);
    return 0;
}

int LinuxDiskDevice::readCapacity16(DiskCapacity &out)
{
    uint8_t cdb[16] = {0x9E, 0x10};
    uint8_t data[32] = {};
    // Low byte of the big-endian allocation length in bytes 10 to 13, telling the device that 32
    // bytes are wanted. The 12 below cover the fields used here: 8 bytes of last block and 4 of
    // block length.
    cdb[13] = sizeof data;
    if (const int error = scsiCommand(cdb, sizeof cdb, data, sizeof data, 12))
        return error;
    out.lastLba = uint64_t(bigEndian32(data)) << 32 | bigEndian32(data + 4);
    out.blockLength = bigEndian32(data + 8);
    return 0;
}

int LinuxDiskDevice::layout(DiskLayout &out)
{
    if (const int error = check())
        return error;
    int fd = -1;
    if (const int error = openNode(fd))
        return error;
    DiskLayout layout;
    // Stays EIO unless a probe finishes, so a failed setup step needs no branch of its own.
    int error = EIO;
    if (blkid_probe probe = blkid_new_probe()) {
        if (blkid_probe_set_device(probe, fd, 0, 0) == 0 &&
            blkid_probe_enable_superblocks(probe, 0) == 0 &&
            blkid_probe_enable_partitions(probe, 1) == 0) {
            // 1: no partition table was found (a blank disk, or a file system on all of it).
            const int found = blkid_do_fullprobe(probe);
            if (found == 1)
                error = wholeDiskContents(fd, layout);
            else if (blkid_partlist list =
                             found == 0 ? blkid_probe_get_partitions(probe) : nullptr) {
                error = 0;
                if (blkid_parttable table = blkid_partlist_get_table(list)) {
                    const std::string type = blkid_parttable_get_type(table);
                    // Other table types are reported as Raw, yet their partitions are still listed
                    // below.
                    layout.style = type == "gpt"   ? PartitionStyle::Gpt
                                   : type == "dos" ? PartitionStyle::Mbr
                                                   : PartitionStyle::Raw;
                }
                const int count = blkid_partlist_numof_partitions(list);
                for (int i = 0; i < count && !error; ++i) {
                    blkid_partition partition = blkid_partlist_get_partition(list, i);
                    if (!partition) {
                        error = EIO;
                        break;
                    }
                    PartitionEntry entry;
                    const int number = blkid_partition_get_partno(partition);
                    const blkid_loff_t start = blkid_partition_get_start(partition);
                    const blkid_loff_t size = blkid_partition_get_size(partition);
                    if (number < 0 || start < 0 || size < 0) {
                        error = EIO;
                        break;
                    }
                    // libblkid counts in 512-byte sectors whatever the disk's sector size.
                    entry.number = static_cast<uint32_t>(number);
                    // A start of 2048 becomes byte 1048576, on a disk with 4096-byte sectors too.
                    entry.start = static_cast<uint64_t>(start) * 512;
                    entry.length = static_cast<uint64_t>(size) * 512;
                    if (layout.style == PartitionStyle::Gpt) {
                        // The text belongs to the probe, so it is copied into the entry before the
                        // probe is freed.
                        const char *guid = blkid_partition_get_type_string(partition);
                        entry.gptType = guid ? guid : "";
                    } else {
                        entry.mbrType = static_cast<uint8_t>(blkid_partition_get_type(partition));
                    }
                    layout.entries.push_back(std::move(entry));
                }
            }
        }
        blkid_free_probe(probe);
    }
    ::close(fd);
    // An error part way through the partitions discards the entries gathered so far and leaves out
    // untouched.
    if (!error)
        out = std::move(layout);
    return error;
}

int LinuxDiskDevice::rereadPartitions()
{
    if (const int error = check())
        return error;
    int fd = -1;
    if (const int error = openNode(fd))
        return error;
    // Without a parser for the table in the kernel, BLKRRPART only drops the partitions;
    // partx then adds them through BLKPG. EBUSY (a partition in use) leaves partx to update
    // the others.
    const int reread = ::ioctl(fd, BLKRRPART) == 0 ? 0 : errno;
    ::close(fd);
    if (reread && reread != EBUSY)
        return reread;
    // An error from here, such as ENOENT without a partx program or ETIMEDOUT, can follow a
    // BLKRRPART that has already taken effect.
    return runPartxUpdate(m_node);
}

int LinuxDiskDevice::volumes(std::vector<std::string> &out)
{
    if (const int error = check())
        return error;
    // Holds "major:minor" of the disk and its partitions, the form in which mounts are matched
    // below. The disk itself is included because a file system may fill it without a table.
    std::set<std::string> devices = {std::to_string(major(m_device)) + ":" +
                                     std::to_string(minor(m_device))};
    const std::string name = sysname(m_sysfsPath);
    if (DIR *folder = ::opendir(m_sysfsPath.c_str())) {
        while (dirent *entry = ::readdir(folder)) {
            // For "sda" this takes directories such as "sda1". The "partition" file confirms that
            // the entry really is a partition. If the folder cannot be opened, just the whole disk
            // is matched.
            const std::string child = entry->d_name;
            std::string numbers;
            if (child.rfind(name, 0) == 0 &&
                ::access((m_sysfsPath + "/" + child + "/partition").c_str(), F_OK) == 0 &&
                readAttribute(m_sysfsPath + "/" + child + "/dev", numbers))
                devices.insert(numbers);
        }
        ::closedir(folder);
    }
    std::string text;
    {
        std::ifstream in("/proc/self/mountinfo", std::ios::binary);
        if (!in)
            return errno ? errno : EIO;
        // Read to the end as a stream, since files in /proc do not tell their size beforehand.
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::vector<std::string> roots;
    for (const MountEntry &mount : parseMountInfo(text)) {
        struct statvfs fs;
        // Mount points that statvfs cannot query are left out. A file system mounted in two places
        // appears twice.
        if (devices.count(std::to_string(mount.major) + ":" + std::to_string(mount.minor)) &&
            ::statvfs(mount.mountPoint.c_str(), &fs) == 0)
            roots.push_back(mount.mountPoint);
    }
    out = std::move(roots);
    return 0;
}

int LinuxDiskDevice::dismount(const std::string &root)
{
    // The mounts are listed afresh, so a root that is not currently on this disk is refused with
    // EINVAL. The text must match exactly: "/mnt/a/" does not match "/mnt/a".
    std::vector<std::string> roots;
    if (const int error = volumes(roots))
        return error;
    if (std::find(roots.begin(), roots.end(), root) == roots.end())
        return EINVAL;
    // No flags means a plain unmount, neither forced nor lazy, so a file system in use fails with
    // EBUSY.
    return ::umount2(root.c_str(), 0) == 0 ? 0 : errno;
}

} // namespace Nolva::Platform
