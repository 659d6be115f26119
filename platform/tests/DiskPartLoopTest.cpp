// The nolva-diskpart program through its standard input and output: the prompt and error
// answers everywhere, and, as root, real loop disks formatted, mounted and refused.

#include "DiskPartSession.h"
#include "ToolRunner.h"
#include "UnmountBelow.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <poll.h>
#include <sstream>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace Nolva::DiskPart;
namespace fs = std::filesystem;

const std::string prompt = "DISKPART> ";

bool endsWith(const std::string &text, const std::string &tail)
{
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The peer as a child process with its standard input and output on pipes.
class Peer
{
public:
    explicit Peer(const std::vector<std::string> &arguments)
    {
        int in[2], out[2];
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0)
            return;
        std::vector<std::string> all = {NOLVA_DISKPART_PEER};
        all.insert(all.end(), arguments.begin(), arguments.end());
        std::vector<char *> argv;
        for (std::string &argument : all)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        m_pid = fork();
        if (m_pid == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        m_in = in[1];
        m_out = out[0];
    }

    ~Peer()
    {
        if (m_in >= 0)
            close(m_in);
        if (m_out >= 0)
            close(m_out);
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }

    // Everything written up to and including the next prompt (or to the end of the output, or
    // to a wait for more of it longer than boundMs).
    std::string untilPrompt(int boundMs = 120000)
    {
        std::string text;
        while (!endsWith(text, prompt)) {
            pollfd fd{m_out, POLLIN, 0};
            if (poll(&fd, 1, boundMs) <= 0)
                break;
            char buffer[4096];
            const ssize_t n = read(m_out, buffer, sizeof buffer);
            if (n <= 0)
                break;
            text.append(buffer, static_cast<size_t>(n));
        }
        return text;
    }

    // Writes the bytes as they are; false when the peer stopped reading.
    bool write(const std::string &bytes)
    {
        for (size_t done = 0; done < bytes.size();) {
            const ssize_t n = ::write(m_in, bytes.data() + done, bytes.size() - done);
            if (n <= 0)
                return false;
            done += static_cast<size_t>(n);
        }
        return true;
    }

    std::string send(const std::string &line)
    {
        return write(line + "\n") ? untilPrompt() : std::string();
    }

    int wait()
    {
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
};

std::string run(const std::vector<std::string> &argv, const std::string &input = {})
{
    ProcessToolRunner runner{std::chrono::seconds(120)};
    std::vector<std::string> call = argv;
    call[0] = findTool(call[0]);
    const ToolResult result = runner.run({call, input});
    return result.ok() ? result.output : std::string("failed: ") + result.output;
}

std::string firstLine(const std::string &path)
{
    std::string line;
    std::getline(std::ifstream(path), line);
    return line;
}

TEST(DiskPartPeerTest, AnswersEveryLineWithTheNextPrompt)
{
    const std::string log = ::testing::TempDir() + "diskpart-peer-" + std::to_string(getpid());
    Peer peer({"--log", log, "--loop-only", ::testing::TempDir()});
    EXPECT_EQ(prompt, peer.untilPrompt());
    EXPECT_EQ("The command is not valid or its arguments are not.\n" + prompt,
              peer.send("list disk"));
    EXPECT_EQ("The command is not valid or its arguments are not.\n" + prompt,
              peer.send("Format FS=NTFS Label=\"a\"\" QUICK OVERRIDE NOERR"));
    EXPECT_EQ("The command is not valid or its arguments are not.\n" + prompt,
              peer.send("Format FS=NTFS Label=\"" + std::string(50000, 'a') +
                        "\" QUICK OVERRIDE NOERR"));
    EXPECT_EQ("There is no disk selected.\n" + prompt, peer.send("clean"));
    EXPECT_EQ(prompt, peer.send(""));
    EXPECT_EQ("Leaving DiskPart...\n", peer.send("EXIT"));
    EXPECT_EQ(0, peer.wait());
    std::ifstream logged(log);
    std::stringstream text;
    text << logged.rdbuf();
    EXPECT_NE(std::string::npos, text.str().find("> list disk"));
    fs::remove(log);
}

// A line longer than the bound is refused as soon as the byte past the bound is read, before the
// line has ended; the rest of it is skipped up to its end however long it is, and never read as
// a line of its own.
TEST(DiskPartPeerTest, RefusesALongLineBeforeItEndsAndSkipsTheRest)
{
    const std::string invalid = "The command is not valid or its arguments are not.\n" + prompt;
    Peer peer({"--log", "/dev/null", "--loop-only", ::testing::TempDir()});
    ASSERT_EQ(prompt, peer.untilPrompt());
    ASSERT_TRUE(peer.write(std::string(maxLineBytes + 1, 'a')));
    EXPECT_EQ(invalid, peer.untilPrompt(20000));
    ASSERT_TRUE(peer.write("exit\n"));
    ASSERT_TRUE(peer.write(std::string(16 << 20, 'b') + "\n"));
    EXPECT_EQ(invalid, peer.untilPrompt());
    EXPECT_EQ("There is no disk selected.\n" + prompt, peer.send("clean"));
    EXPECT_EQ("Leaving DiskPart...\n", peer.send("exit"));
    EXPECT_EQ(0, peer.wait());
}

TEST(DiskPartPeerTest, RefusesBadOptions)
{
    for (const std::vector<std::string> &arguments : {std::vector<std::string>{"--mount-root"},
                                                      {"--mount-root", "relative"},
                                                      {"--tool-timeout", "0"},
                                                      {"--bogus", "x"}}) {
        Peer peer(arguments);
        EXPECT_EQ("", peer.untilPrompt());
        EXPECT_EQ(2, peer.wait());
    }
}

// A 64 MiB image file attached as a loop disk with partition scanning.
class DiskPartLoopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (geteuid() != 0 || access("/dev/loop-control", F_OK) != 0)
            GTEST_SKIP() << "needs root and /dev/loop-control for a loop device";
        for (const char *program :
             {"losetup", "mkntfs", "blkid", "sfdisk", "wipefs", "partx", "mkfs.ext4"})
            if (findTool(program).empty())
                GTEST_SKIP() << "needs " << program;
        m_root = fs::path(::testing::TempDir()) / ("diskpart-loop-" + std::to_string(getpid()));
        fs::remove_all(m_root);
        fs::create_directories(m_root / "images");
        fs::create_directories(m_root / "elsewhere");
        fs::create_directories(m_root / "mnt");
    }

    void TearDown() override
    {
        if (m_root.empty())
            return;
        unmountBelow(m_root.string());
        // Loop devices over other loop devices go first.
        for (auto node = m_nodes.rbegin(); node != m_nodes.rend(); ++node)
            run({"losetup", "-d", *node});
        fs::remove_all(m_root);
    }

    // Attaches a new image in `folder`; returns the loop node.
    std::string attach(const std::string &folder)
    {
        const fs::path image = m_root / folder / ("disk" + std::to_string(m_nodes.size()) + ".img");
        std::ofstream(image).close();
        fs::resize_file(image, 64 << 20);
        return attachImage(image);
    }

    // Attaches the image (again, when it is attached already); returns the loop node.
    std::string attachImage(const fs::path &image)
    {
        const std::string output = run({"losetup", "--show", "-f", "-P", image.string()});
        if (output.compare(0, 5, "/dev/") != 0)
            return {};
        m_nodes.push_back(output.substr(0, output.find('\n')));
        return m_nodes.back();
    }

    static std::string sequenceOf(const std::string &node)
    {
        return firstLine("/sys/block/" + node.substr(5) + "/diskseq");
    }

    Peer peer()
    {
        return Peer({"--loop-only", (m_root / "images").string(), "--mount-root",
                     (m_root / "mnt").string(), "--log", (m_root / "peer.log").string()});
    }

    std::string peerLog() const
    {
        std::stringstream text;
        text << std::ifstream(m_root / "peer.log").rdbuf();
        return text.str();
    }

    // Makes an ext4 file system on the loop device `stacked`, mounts it at a folder named
    // `folder` and writes a file into it; the folder, or an empty path when a step failed.
    fs::path mountVolumeWithAFile(const std::string &stacked, const std::string &folder)
    {
        if (!run({"mkfs.ext4", "-q", stacked}).substr(0, 7).empty()) {
            ADD_FAILURE() << "mkfs.ext4 " << stacked;
            return {};
        }
        const fs::path held = m_root / folder;
        fs::create_directories(held);
        if (mount(stacked.c_str(), held.c_str(), "ext4", 0, nullptr) != 0) {
            ADD_FAILURE() << "mount " << stacked << ": " << strerror(errno);
            return {};
        }
        std::ofstream(held / "keep") << "kept";
        return held;
    }

    // Asks the peer to select `candidate` and to clean it: the selection is refused (naming
    // `named` when it is not empty), nothing is run, and the volume on `stacked` mounted at
    // `held` keeps its file.
    void expectRefusedAndKept(const std::string &candidate, const std::string &named,
                              const std::string &stacked, const fs::path &held)
    {
        Peer p = peer();
        p.untilPrompt();
        const std::string answer = p.send("select disk " + sequenceOf(candidate));
        EXPECT_NE(std::string::npos, answer.find("refused")) << answer;
        if (!named.empty()) {
            EXPECT_NE(std::string::npos, answer.find(named)) << answer;
        }
        for (const std::string &line : {std::string("clean"), std::string("convert GPT")})
            EXPECT_EQ("There is no disk selected.\n" + prompt, p.send(line));
        EXPECT_EQ("Leaving DiskPart...\n", p.send("exit"));
        EXPECT_EQ(0, p.wait());
        EXPECT_EQ("kept", firstLine((held / "keep").string()));
        EXPECT_NE(std::string::npos,
                  run({"blkid", "-p", "-o", "export", stacked}).find("TYPE=ext4"));
        EXPECT_EQ(std::string::npos, peerLog().find("run: "));
    }

    fs::path m_root;
    std::vector<std::string> m_nodes;
};

TEST_F(DiskPartLoopTest, FormatsAndMountsALoopDisk)
{
    const std::string node = attach("images");
    ASSERT_FALSE(node.empty());
    Peer p = peer();
    ASSERT_EQ(prompt, p.untilPrompt());
    for (const std::string &line :
         {std::string("rescan"), "select disk " + sequenceOf(node),
          std::string("attribute disk clear readonly"), std::string("clean"),
          std::string("convert GPT"), std::string("create partition primary"),
          std::string("select part 1"),
          std::string("Format FS=NTFS Label=\"Nolva Drive\" QUICK OVERRIDE NOERR"),
          std::string("assign")}) {
        const std::string answer = p.send(line);
        EXPECT_TRUE(endsWith(answer, prompt)) << line << ": " << answer;
        EXPECT_EQ(std::string::npos, answer.find("error")) << line << ": " << answer << peerLog();
        EXPECT_EQ(std::string::npos, answer.find("refused")) << line << ": " << answer;
    }
    // The formatter repeats "assign" until it sees the volume.
    EXPECT_NE(std::string::npos, p.send("assign").find("successfully assigned"));
    EXPECT_EQ("Leaving DiskPart...\n", p.send("exit"));
    EXPECT_EQ(0, p.wait());

    EXPECT_NE(std::string::npos, run({"blkid", "-p", "-o", "export", node}).find("PTTYPE=gpt"));
    const std::string part = run({"blkid", "-p", "-o", "export", node + "p1"});
    EXPECT_NE(std::string::npos, part.find("TYPE=ntfs\n")) << part;
    EXPECT_NE(std::string::npos, part.find("LABEL=Nolva\\ Drive\n")) << part;
    EXPECT_NE(std::string::npos, part.find("PART_ENTRY_TYPE=ebd0a0a2-b9e5-4433-87c0-68b6b72699c7"))
            << part;
    std::string uuid;
    std::istringstream lines(part);
    for (std::string line; std::getline(lines, line);)
        if (line.compare(0, 5, "UUID=") == 0)
            uuid = line.substr(5);
    ASSERT_FALSE(uuid.empty());
    const std::string folder = (m_root / "mnt" / uuid).string();
    std::ifstream info("/proc/self/mountinfo");
    bool mounted = false;
    for (std::string line; std::getline(info, line);)
        mounted = mounted || line.find(" " + folder + " ") != std::string::npos;
    EXPECT_TRUE(mounted) << folder;
}

TEST_F(DiskPartLoopTest, RefusesDisksOutsideTheFolderOrInUseAndInjectedLabels)
{
    // A disk outside the --loop-only folder and a disk holding a mounted file system.
    const std::string outside = attach("elsewhere");
    const std::string held = attach("images");
    ASSERT_FALSE(outside.empty());
    ASSERT_FALSE(held.empty());
    for (const std::string &node : {outside, held})
        ASSERT_EQ("", run({"mkfs.ext4", "-q", node}).substr(0, 7));
    fs::create_directories(m_root / "held");
    ASSERT_EQ(0, mount(held.c_str(), (m_root / "held").c_str(), "ext4", 0, nullptr))
            << strerror(errno);
    std::ofstream(m_root / "held/keep") << "kept";

    Peer p = peer();
    p.untilPrompt();
    for (const std::string &node : {outside, held}) {
        SCOPED_TRACE(node);
        EXPECT_NE(std::string::npos, p.send("select disk " + sequenceOf(node)).find("refused"));
        EXPECT_EQ("There is no disk selected.\n" + prompt, p.send("clean"));
        EXPECT_NE(std::string::npos, run({"blkid", "-p", "-o", "export", node}).find("TYPE=ext4"));
    }
    EXPECT_EQ("kept", firstLine((m_root / "held/keep").string()));
    EXPECT_EQ(std::string::npos, peerLog().find("run: "));

    // An accepted disk up to the Format step; labels that would leave their quotes are refused
    // and nothing is formatted.
    const std::string fresh = attach("images");
    ASSERT_FALSE(fresh.empty());
    for (const std::string &line :
         {"select disk " + sequenceOf(fresh), std::string("convert GPT"),
          std::string("create partition primary"), std::string("select part 1")})
        EXPECT_EQ(std::string::npos, p.send(line).find("error")) << line;
    for (const std::string &line :
         {std::string("Format FS=NTFS Label=\"a\" b\" QUICK OVERRIDE NOERR"),
          std::string("Format FS=NTFS Label=\"a\x01\" QUICK OVERRIDE NOERR"),
          std::string("Format FS=NTFS Label=\"a\"")})
        EXPECT_EQ("The command is not valid or its arguments are not.\n" + prompt, p.send(line));
    EXPECT_EQ(std::string::npos,
              run({"blkid", "-p", "-o", "export", fresh + "p1"}).find("TYPE=ntfs"));
    EXPECT_EQ(std::string::npos, peerLog().find("mkntfs"));
}

// One image attached twice, its file system mounted through the second loop device: the first,
// though its image lies in the --loop-only folder, is refused and the volume stays as it was.
TEST_F(DiskPartLoopTest, RefusesALoopDiskWhoseImageIsMountedThroughAnother)
{
    const std::string candidate = attach("images");
    ASSERT_FALSE(candidate.empty());
    const std::string mounted = attachImage(m_root / "images/disk0.img");
    ASSERT_FALSE(mounted.empty());
    ASSERT_NE(candidate, mounted);
    ASSERT_EQ("", run({"mkfs.ext4", "-q", mounted}).substr(0, 7));
    fs::create_directories(m_root / "held");
    ASSERT_EQ(0, mount(mounted.c_str(), (m_root / "held").c_str(), "ext4", 0, nullptr))
            << strerror(errno);
    std::ofstream(m_root / "held/keep") << "kept";

    Peer p = peer();
    p.untilPrompt();
    const std::string answer = p.send("select disk " + sequenceOf(candidate));
    EXPECT_NE(std::string::npos, answer.find("refused")) << answer;
    EXPECT_NE(std::string::npos, answer.find(mounted.substr(5))) << answer;
    for (const std::string &line : {std::string("clean"), std::string("convert GPT")})
        EXPECT_EQ("There is no disk selected.\n" + prompt, p.send(line));
    EXPECT_EQ("kept", firstLine((m_root / "held/keep").string()));
    EXPECT_NE(std::string::npos, run({"blkid", "-p", "-o", "export", mounted}).find("TYPE=ext4"));
    EXPECT_EQ(std::string::npos, peerLog().find("run: "));
}

// A loop device over the candidate's own node, or over the node of another loop disk on the
// candidate's image, with its file system mounted: wiping the candidate would wipe it, so the
// candidate is refused and the volume stays as it was.
TEST_F(DiskPartLoopTest, RefusesALoopDiskUnderAStackedLoopDevice)
{
    for (const bool throughAnother : {false, true}) {
        SCOPED_TRACE(throughAnother ? "over another loop disk on the image" : "over the disk");
        const std::string candidate = attach("images");
        ASSERT_FALSE(candidate.empty());
        std::string under = candidate;
        if (throughAnother) {
            under = attachImage(m_root / "images" /
                                ("disk" + std::to_string(m_nodes.size() - 1) + ".img"));
            ASSERT_FALSE(under.empty());
        }
        const std::string stacked = attachImage(under);
        ASSERT_FALSE(stacked.empty());
        const fs::path held = mountVolumeWithAFile(stacked, "held" + std::to_string(throughAnother));
        ASSERT_FALSE(held.empty());
        expectRefusedAndKept(candidate, {}, stacked, held);
    }
}

// A loop device attached through a second name of what the candidate holds, the name removed
// once attached, with its file system mounted: a device node of the candidate made with mknod,
// or a hard link to the candidate's image. The loop's backing path no longer names anything,
// yet wiping the candidate would wipe the volume, so the candidate is refused and the volume
// stays as it was.
TEST_F(DiskPartLoopTest, RefusesALoopDiskUnderALoopDeviceOnARemovedName)
{
    for (const bool throughNode : {true, false}) {
        SCOPED_TRACE(throughNode ? "through a device node of the disk"
                                 : "through a link to the image");
        const std::string candidate = attach("images");
        ASSERT_FALSE(candidate.empty());
        const fs::path name = m_root / "elsewhere" / ("name" + std::to_string(m_nodes.size()));
        if (throughNode) {
            unsigned major = 0, minor = 0;
            ASSERT_EQ(2,
                      std::sscanf(firstLine("/sys/block/" + candidate.substr(5) + "/dev").c_str(),
                                  "%u:%u", &major, &minor));
            ASSERT_EQ(0, mknod(name.c_str(), S_IFBLK | 0600, makedev(major, minor)))
                    << strerror(errno);
        } else {
            fs::create_hard_link(m_root / "images" /
                                         ("disk" + std::to_string(m_nodes.size() - 1) + ".img"),
                                 name);
        }
        const std::string stacked = attachImage(name);
        ASSERT_FALSE(stacked.empty());
        fs::remove(name);
        const fs::path held = mountVolumeWithAFile(stacked, "held" + std::to_string(throughNode));
        ASSERT_FALSE(held.empty());
        expectRefusedAndKept(candidate, stacked.substr(5), stacked, held);
    }
}

// A loop device over an image that lies on the candidate's own file system, with a volume of its
// own mounted, and the candidate's file system then lazily unmounted: gone from the mount table,
// it lives on as long as the loop device holds the image, and wiping the candidate would wipe
// the image under that volume. The candidate is refused and the volume stays as it was.
TEST_F(DiskPartLoopTest, RefusesALoopDiskHoldingTheImageOfALoopDeviceOnALazilyUnmountedVolume)
{
    const std::string candidate = attach("images");
    ASSERT_FALSE(candidate.empty());
    const fs::path outer = mountVolumeWithAFile(candidate, "outer");
    ASSERT_FALSE(outer.empty());
    const fs::path image = outer / "inner.img";
    std::ofstream(image).close();
    fs::resize_file(image, 16 << 20);
    const std::string inner = attachImage(image);
    ASSERT_FALSE(inner.empty());
    ASSERT_EQ(0, umount2(outer.c_str(), MNT_DETACH)) << strerror(errno);
    std::ifstream mounts("/proc/self/mountinfo");
    for (std::string line; std::getline(mounts, line);)
        ASSERT_EQ(std::string::npos, line.find(" " + outer.string() + " ")) << line;
    const fs::path held = mountVolumeWithAFile(inner, "held");
    ASSERT_FALSE(held.empty());
    expectRefusedAndKept(candidate, inner.substr(5), inner, held);
}

// A file system lazily unmounted while a file on it is open, on the whole disk or on its
// partition: gone from the mount table, it holds the disk until the file is closed. The disk is
// refused with that reason and nothing is run while it is held; once the file is closed nothing
// holds it and it is selected.
TEST_F(DiskPartLoopTest, RefusesADiskWhileItsLazilyUnmountedFileSystemIsHeld)
{
    for (const bool onPartition : {false, true}) {
        SCOPED_TRACE(onPartition ? "on a partition" : "on the whole disk");
        const std::string candidate = attach("images");
        ASSERT_FALSE(candidate.empty());
        std::string holder = "the disk";
        std::string volumeNode = candidate;
        if (onPartition) {
            ASSERT_NE("failed:",
                      run({"sfdisk", "--quiet", candidate}, "label: gpt\n,\n").substr(0, 7));
            ASSERT_NE("failed:", run({"partx", "--update", candidate}).substr(0, 7));
            volumeNode = candidate + "p1";
            holder = "partition " + volumeNode.substr(5);
        }
        const fs::path volume =
                mountVolumeWithAFile(volumeNode, "lazy" + std::to_string(onPartition));
        ASSERT_FALSE(volume.empty());
        std::unique_ptr<FILE, int (*)(FILE *)> file(fopen((volume / "keep").c_str(), "re"), fclose);
        ASSERT_TRUE(file) << strerror(errno);
        ASSERT_EQ(0, umount2(volume.c_str(), MNT_DETACH)) << strerror(errno);

        Peer p = peer();
        p.untilPrompt();
        const std::string sequence = sequenceOf(candidate);
        EXPECT_EQ("DiskPart refused disk " + sequence + ": " + holder +
                          " is held open exclusively, by a file system still in use or by "
                          "another program.\n" +
                          prompt,
                  p.send("select disk " + sequence));
        for (const std::string &line : {std::string("clean"), std::string("convert GPT")})
            EXPECT_EQ("There is no disk selected.\n" + prompt, p.send(line));
        EXPECT_EQ(std::string::npos, peerLog().find("run: "));
        char kept[5] = {};
        EXPECT_EQ(4u, fread(kept, 1, 4, file.get()));
        EXPECT_STREQ("kept", kept);

        fclose(file.release());
        EXPECT_EQ("Disk " + sequence + " is now the selected disk.\n" + prompt,
                  p.send("select disk " + sequence));
        EXPECT_EQ("Leaving DiskPart...\n", p.send("exit"));
        EXPECT_EQ(0, p.wait());
    }
}

// A bind mount of the file system, made before its first mount point was lazily unmounted,
// stays in the mount table: the disk is refused, naming it, and the volume stays as it was.
TEST_F(DiskPartLoopTest, RefusesADiskWhoseFileSystemKeepsABindMountAfterALazyUnmount)
{
    const std::string candidate = attach("images");
    ASSERT_FALSE(candidate.empty());
    const fs::path volume = mountVolumeWithAFile(candidate, "lazy");
    ASSERT_FALSE(volume.empty());
    const fs::path bound = m_root / "bound";
    fs::create_directories(bound);
    ASSERT_EQ(0, mount(volume.c_str(), bound.c_str(), nullptr, MS_BIND, nullptr))
            << strerror(errno);
    ASSERT_EQ(0, umount2(volume.c_str(), MNT_DETACH)) << strerror(errno);
    expectRefusedAndKept(candidate, bound.string(), candidate, bound);
}

} // namespace
