// The drive entry point and the drive collection on the Linux disk bus, against a real loop
// device of 64 MiB with 4096-byte sectors. Root only; skipped where a facility is missing.
#include "Backends.h"
#include "DriveCollection.h"
#include "LinuxDeviceOpener.h"
#include "LinuxDiskBus.h"
#include "WideText.h"
#include "WinDriveEntryPoint.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Nolva;

namespace {

// Looks in fixed folders instead of PATH, since the sbin folders are often missing from a user's
// PATH.
bool executable(const char *program)
{
    for (const char *folder : {"/usr/sbin/", "/sbin/", "/usr/bin/", "/bin/"})
        if (access((std::string(folder) + program).c_str(), X_OK) == 0)
            return true;
    return false;
}

// Runs argv with input on stdin; its exit status, and what it printed on stdout.
int run(const std::vector<std::string> &argv, const std::string &input,
        std::string *output = nullptr)
{
    // The first pipe feeds the child's stdin, the second carries its stdout back.
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        // The child must drop its copy of the write end, or its own stdin would never reach end of
        // file.
        close(in[1]);
        close(out[0]);
        std::vector<char *> args;
        for (const std::string &arg : argv)
            args.push_back(const_cast<char *>(arg.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        // Reached only if execvp failed. _exit leaves out the exit handlers and buffered output
        // copied from the test process, and 127 is the shell's status for a command that can't be
        // run.
        _exit(127);
    }
    close(in[0]);
    // While the parent held this write end, the read loop below would never see the end of the
    // output.
    close(out[1]);
    // The input is written whole before any output is read, so it must be small enough to fit in
    // the pipe, as the short sfdisk script is.
    if (!input.empty() && write(in[1], input.data(), input.size()) < 0)
        ADD_FAILURE() << "cannot feed " << argv[0];
    close(in[1]);
    char buffer[256];
    ssize_t n;
    // Reads to the end even when the caller wants no output, so the child can't block on a full
    // pipe.
    while ((n = read(out[0], buffer, sizeof buffer)) > 0)
        if (output)
            output->append(buffer, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit status and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Reads the first line of a file without its newline. A file that can't be opened gives an empty
// string.
std::string attribute(const std::string &file)
{
    std::string value;
    std::getline(std::ifstream(file), value);
    return value;
}

class LoopDiskTest : public ::testing::Test
{
protected:
    // Each member is set once its resource is there, and TearDown, which also runs after a skip,
    // undoes just those that are set.
    void SetUp() override
    {
        if (geteuid() != 0 || access("/dev/loop-control", F_OK) != 0)
            GTEST_SKIP() << "needs root and /dev/loop-control for a loop device";
        for (const char *program : {"losetup", "sfdisk", "mkfs.ext4"})
            if (!executable(program))
                GTEST_SKIP() << "needs " << program;
        m_image = ::testing::TempDir() + "loop-disk-" + std::to_string(getpid()) + ".img";
        const int fd = open(m_image.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        // Sets the size to 64 MiB, 67108864 bytes, without writing any data.
        ASSERT_EQ(0, ftruncate(fd, 64 << 20));
        close(fd);
        std::string node;
        if (run({"losetup", "--show", "-f", "-P", "--sector-size", "4096", m_image}, {}, &node) !=
                    0 ||
            node.empty())
            GTEST_SKIP() << "losetup could not attach a loop device with 4096-byte sectors";
        // losetup prints the node with a newline: "/dev/loop3\n" gives the node /dev/loop3 and the
        // name loop3.
        m_node = node.substr(0, node.find('\n'));
        m_name = m_node.substr(m_node.rfind('/') + 1);

        Platform::Backends backends;
        backends.diskBus = std::make_shared<Platform::LinuxDiskBus>();
        backends.deviceOpener = std::make_shared<Platform::LinuxDeviceOpener>(backends.diskBus);
        Platform::installBackends(backends);
    }

    void TearDown() override
    {
        // Undone in reverse order: the mount holds the loop device, and the loop device holds the
        // image. MNT_DETACH works even if a failed test left a file open, and if the test already
        // unmounted the volume, just the folder is removed.
        if (!m_mountPoint.empty()) {
            umount2(m_mountPoint.c_str(), MNT_DETACH);
            rmdir(m_mountPoint.c_str());
        }
        if (!m_node.empty())
            run({"losetup", "-d", m_node}, {});
        if (!m_image.empty())
            unlink(m_image.c_str());
        Platform::installBackends({});
    }

    std::string m_image;
    std::string m_node;
    std::string m_name;
    std::string m_mountPoint;
};

} // namespace

TEST_F(LoopDiskTest, IdentitySizeLayoutVolumesAndCollection)
{
    WinDriveEntryPoint drive(utf8ToWide(m_node), L"", 3, 1);
    ASSERT_TRUE(drive.isAvailable());
    // The device number is the kernel's disk sequence number, not the number in the node's name.
    EXPECT_EQ(std::stoi(attribute("/sys/block/" + m_name + "/diskseq")), drive.deviceNumber());
    EXPECT_EQ(64u << 20, drive.diskSize());
    EXPECT_EQ(4096u, drive.sectorSize());
    EXPECT_EQ(Platform::BusType::FileBackedVirtual, drive.busType());
    EXPECT_EQ(0, drive.partitionCount());
    // A file system on the whole disk is no empty disk.
    ASSERT_EQ(0, run({"mkfs.ext4", "-q", "-F", m_node}, {}));
    // The count goes from 0 to 1: the file system shows up as a single entry of raw style, 2,
    // spanning all 64 MiB.
    ASSERT_EQ(1, drive.partitionCount());
    EXPECT_EQ(2, drive.partitions()->front().partitionStyle);
    EXPECT_EQ(64u << 20, drive.partitions()->front().partitionLength);

    // The script asks for a GPT label and one Linux partition filling the disk. Wiping removes the
    // file system signature made above. sfdisk is told not to inform the kernel, so the partition
    // node checked below has to come from updateProperties.
    ASSERT_EQ(0,
              run({"sfdisk", "-q", "--wipe", "always", "--no-reread", "--no-tell-kernel", m_node},
                  "label: gpt\n,,L\n"));
    // A disk name ending in a digit gets a p before the partition number, as in loop3p1.
    const std::string partition = m_node + "p1";
    EXPECT_TRUE(drive.updateProperties());
    ASSERT_EQ(1, drive.partitionCount());
    const auto entries = drive.partitions();
    EXPECT_EQ(1, entries->front().partitionStyle);
    EXPECT_EQ(1u, entries->front().partitionNumber);
    EXPECT_EQ(L"{0FC63DAF-8483-4772-8E79-3D69D8477DE4}",
              guidToString(entries->front().gptPartitionType));
    struct stat node;
    ASSERT_EQ(0, stat(partition.c_str(), &node)) << partition;

    ASSERT_EQ(0, run({"mkfs.ext4", "-q", "-F", partition}, {}));
    std::string folder = ::testing::TempDir();
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    // The blanks in the name are part of the test: the kernel's mount tables write a blank as
    // \040, while volumes() must return the plain path.
    m_mountPoint = folder + "loop mount " + std::to_string(getpid());
    ASSERT_EQ(0, mkdir(m_mountPoint.c_str(), 0700));
    ASSERT_EQ(0, mount(partition.c_str(), m_mountPoint.c_str(), "ext4", 0, nullptr)) << errno;
    EXPECT_EQ(std::vector<std::wstring>{utf8ToWide(m_mountPoint)}, drive.volumes());

    // Never forced: an open file keeps the volume mounted.
    const int busy = open((m_mountPoint + "/held").c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
    ASSERT_GE(busy, 0);
    // The refused dismount must leave the volume listed. Once the file is closed, the same call
    // succeeds.
    EXPECT_FALSE(drive.dismountVolumes());
    EXPECT_TRUE(drive.hasVolumes());
    close(busy);
    EXPECT_TRUE(drive.dismountVolumes());
    EXPECT_FALSE(drive.hasVolumes());

    size_t found = 0;
    // Each match adds 1, so the total also shows that the disk isn't listed twice. Other drives of
    // the machine may be in the collection and add 0.
    for (const auto &entry : collectDrives(0, 0, 3, 1))
        found += dynamic_cast<WinDriveEntryPoint &>(*entry).devicePath() == utf8ToWide(m_node);
    EXPECT_EQ(1u, found);
}
