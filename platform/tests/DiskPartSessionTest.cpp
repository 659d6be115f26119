// The diskpart peer's grammar and guards against fixture sysfs and proc trees, with a tool
// runner that records instead of running: a refused disk never reaches a tool.

#include "DiskPartSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

using namespace Nolva::DiskPart;
namespace fs = std::filesystem;

// Checks the command grammar and the session's guards inside the test process, without touching a
// real disk. The fixture lays out plain files shaped like sysfs, procfs, a device folder and a
// tool folder, and options() points a Session at them. talk() feeds the session command lines and
// collects its answers, while the runner keeps the tool calls the session asked for, so a test can
// compare both. Tests rewrite the files between lines to make a disk busy or a driver disappear,
// so the order of writing and talking matters. The last test leaves the fixture aside and starts
// real programs through ProcessToolRunner.
class RecordingRunner : public ToolRunner
{
public:
    ToolResult run(const ToolCall &call) override
    {
        // Recorded before the outcome is decided, so a call scripted to fail is in the list too
        // and an empty list means that nothing was even attempted.
        calls.push_back(call);
        ToolResult result;
        result.started = true;
        result.exitCode = 0;
        // Scripts are keyed by file name, so ".../tools/usr/sbin/blkid" is looked up as "blkid"
        // wherever the fixture root lies. The argument vector must not be empty, since front()
        // needs an element.
        const std::string tool = fs::path(call.argv.front()).filename();
        if (auto it = outputs.find(tool); it != outputs.end())
            result.output = it->second;
        // Failure changes only the exit code: the tool still counts as started and still returns
        // its scripted output.
        if (failing.count(tool))
            result.exitCode = 1;
        return result;
    }

    // The calls as "tool arg arg", tool by file name.
    std::vector<std::string> lines() const
    {
        std::vector<std::string> out;
        for (const ToolCall &call : calls) {
            // Joining with blanks loses the borders between arguments: a label "a b" reads like
            // two of them. A test that cares about the borders has to look at argv in `calls`.
            std::string line = fs::path(call.argv.front()).filename();
            for (size_t i = 1; i < call.argv.size(); ++i)
                line += " " + call.argv[i];
            out.push_back(line);
        }
        return out;
    }

    // In call order and not cleared between sessions, so sessions sharing one runner add to the
    // same list.
    std::vector<ToolCall> calls;
    // Output by tool file name; a tool without an entry gets the default output of ToolResult.
    std::map<std::string, std::string> outputs;
    std::set<std::string> failing;
};

// Replaces the whole content when the file exists, which is how tests change the mount table
// halfway. The temporary stream is closed at the end of its statement, so the text is on disk
// before the next session step reads it.
void writeFile(const fs::path &path, const std::string &text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// A small machine made of files: one system disk, two disks that may be selected and two loop
// disks, one on each side of the "images" folder. Tests refer to the disks by their sequence
// numbers 1, 7, 8, 20 and 21.
class DiskPartSessionTest : public ::testing::Test
{
protected:
    // Also called directly by the guard test before each of its cases, so it must be able to
    // rebuild everything from any earlier state.
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's trees.
        m_root = fs::path(::testing::TempDir()) / ("diskpart-session-" + std::to_string(getpid()));
        fs::remove_all(m_root);
        // 259:2 is the number addDisk gives nvme0n1p2 below (259:0 plus index 2), so the system
        // disk carries the mounted root.
        writeFile(m_root / "proc/self/mountinfo",
                  "22 1 259:2 / / rw,relatime shared:1 - ext4 /dev/nvme0n1p2 rw\n");
        // Only the heading line, meaning that no swap is in use.
        writeFile(m_root / "proc/swaps", "Filename\tType\tSize\tUsed\tPriority\n");
        // ntfs3 is listed and exfat is not; the assign tests rely on this list to decide between a
        // kernel driver and a user space one.
        writeFile(m_root / "proc/filesystems", "nodev\tproc\n\text4\n\tntfs3\n");
        for (const char *tool : {"blockdev", "wipefs", "sfdisk", "partx", "mkntfs", "mkfs.exfat",
                                 "blkid", "mount", "ntfs-3g", "mount.exfat-fuse", "udevadm"}) {
            // Empty files are enough, because the recording runner starts nothing; they only have
            // to be found, with the execute bit of an installed program.
            writeFile(m_root / "tools/usr/sbin" / tool, "");
            fs::permissions(m_root / "tools/usr/sbin" / tool, fs::perms::owner_all);
        }
        // The system disk, a removable card reader disk with one partition, a disk on a USB
        // bridge, and two loop disks.
        addDisk("nvme0n1", 1, "259:0", "0", {"nvme0n1p1", "nvme0n1p2"});
        // The removable flag "1" is what makes this disk acceptable. Its partition sdb1 gets 8:17,
        // the number used in the mount tables of the tests.
        addDisk("sdb", 7, "8:16", "1", {"sdb1"});
        // Not flagged removable, so only the USB part of its device path, built next, can make it
        // acceptable.
        addDisk("sdc", 8, "8:32", "0", {});
        // In real sysfs the entries of /sys/block are links into the device tree, and the bus
        // shows only in the link's target. The disk made by addDisk is therefore moved under a
        // "usb2" path and linked back.
        fs::create_directories(m_root / "devices/pci0000:00/usb2/2-1/host6/block/sdc");
        fs::copy(m_root / "sys/block/sdc", m_root / "devices/pci0000:00/usb2/2-1/host6/block/sdc",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        // The directory has to go before the link is made, since a link cannot be created over an
        // existing name.
        fs::remove_all(m_root / "sys/block/sdc");
        fs::create_directory_symlink(m_root / "devices/pci0000:00/usb2/2-1/host6/block/sdc",
                                     m_root / "sys/block/sdc");
        fs::create_directories(m_root / "images");
        fs::create_directories(m_root / "elsewhere");
        writeFile(m_root / "images/disk.img", "");
        writeFile(m_root / "elsewhere/disk.img", "");
        // loop0 lies on an image inside "images" and loop1 on one outside it, so a session limited
        // to that folder should take 20 and refuse 21.
        addDisk("loop0", 20, "7:0", "0", {});
        writeFile(m_root / "sys/block/loop0/loop/backing_file",
                  (m_root / "images/disk.img").string() + "\n");
        addDisk("loop1", 21, "7:1", "0", {});
        writeFile(m_root / "sys/block/loop1/loop/backing_file",
                  (m_root / "elsewhere/disk.img").string() + "\n");
    }

    void TearDown() override { fs::remove_all(m_root); }

    // Writes the sysfs entries and device nodes of one disk. `sequence` becomes its diskseq, which
    // is the number "select disk" takes; `number` is its "major:minor"; partitions are numbered
    // from 1 in list order. The nodes are ordinary empty files.
    void addDisk(const std::string &name, int sequence, const std::string &number,
                 const std::string &removable, const std::vector<std::string> &partitions)
    {
        const fs::path base = m_root / "sys/block" / name;
        writeFile(base / "diskseq", std::to_string(sequence) + "\n");
        writeFile(base / "dev", number + "\n");
        writeFile(base / "removable", removable + "\n");
        // An empty folder means that nothing is stacked on the disk; a test marks it as held by
        // adding a file here.
        fs::create_directories(base / "holders");
        writeFile(m_root / "dev" / name, "");
        int index = 0;
        for (const std::string &partition : partitions) {
            ++index;
            writeFile(base / partition / "partition", std::to_string(index) + "\n");
            // A partition keeps the major number and adds its index to the disk's minor: "8:16"
            // with index 1 gives "8:17", and "259:8" gives "259:9". Mount tables written by the
            // tests must use these sums to hit a partition.
            writeFile(
                    base / partition / "dev",
                    number.substr(0, number.find(':')) + ":" +
                            std::to_string(std::stoi(number.substr(number.find(':') + 1)) + index) +
                            "\n");
            fs::create_directories(base / partition / "holders");
            writeFile(m_root / "dev" / partition, "");
        }
    }

    // Moves every path the session is given into the fixture tree. `loopOnly` is the full path of
    // the folder that loop images must lie in; without it loop disks are refused.
    SessionOptions options(std::optional<std::string> loopOnly = std::nullopt) const
    {
        SessionOptions o;
        o.paths.sys = (m_root / "sys").string();
        o.paths.dev = (m_root / "dev").string();
        o.paths.proc = (m_root / "proc").string();
        o.paths.run = (m_root / "run").string();
        o.paths.toolRoot = (m_root / "tools").string();
        // SetUp does not create this folder, so a volume folder found below it was made by the
        // session.
        o.mountRoot = (m_root / "media/nolva").string();
        o.loopOnly = std::move(loopOnly);
        o.nodeWait = std::chrono::milliseconds(0);
        return o;
    }

    // Runs the lines; returns the answers, one per line.
    std::vector<std::string> talk(Session &session, const std::vector<std::string> &lines)
    {
        // Each line gets a stream of its own, so answers[i] belongs to lines[i]. The selection
        // lives in the session and carries over from one call to the next. The answers hold no
        // prompt, unlike those read from the whole program.
        std::vector<std::string> answers;
        for (const std::string &line : lines) {
            std::ostringstream out;
            session.handle(line, out);
            answers.push_back(out.str());
        }
        return answers;
    }

    fs::path m_root;
    // GoogleTest builds a new fixture object for each test, so this list starts empty in every one
    // of them.
    RecordingRunner m_runner;
    Session::Log m_log = [](const std::string &) {};
};

std::string repeat(const std::string &text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// The line with blanks appended up to `length` bytes.
std::string padded(std::string line, std::size_t length)
{
    // resize() would also cut a line longer than `length`, so callers pass lines shorter than the
    // length they ask for.
    line.resize(length, ' ');
    return line;
}

// Each row gives a line and the complete result expected for it. Number and label are compared for
// invalid lines as well, so a parser that stops halfway must not leave "select disk 1 2" with the
// number 1.
TEST(DiskPartGrammarTest, AcceptsExactlyTheDialogue)
{
    using K = Command::Kind;
    const struct
    {
        std::string line;
        K kind;
        // Zero where the command carries no number. The row of twenty nines exceeds the largest
        // 64-bit value, 18446744073709551615, and has to be invalid rather than wrap around to the
        // number of some other disk.
        unsigned long long number;
        // The bytes between the quotes, unchanged in case and spacing; the row of 32 three-byte
        // characters expects 96 bytes back.
        std::string label;
    } cases[] = {
            {"rescan", K::Rescan, 0, ""},
            {"  RESCAN  ", K::Rescan, 0, ""},
            {"", K::Empty, 0, ""},
            {"select disk 42", K::SelectDisk, 42, ""},
            {"Select Disk 7", K::SelectDisk, 7, ""},
            {"select disk", K::Invalid, 0, ""},
            {"select disk -1", K::Invalid, 0, ""},
            {"select disk 4x", K::Invalid, 0, ""},
            {"select disk 1 2", K::Invalid, 0, ""},
            {"select disk 99999999999999999999", K::Invalid, 0, ""},
            {"attribute disk clear readonly", K::ClearReadOnly, 0, ""},
            {"attribute disk set readonly", K::Invalid, 0, ""},
            {"clean", K::Clean, 0, ""},
            {"clean all", K::Invalid, 0, ""},
            {"convert GPT", K::ConvertGpt, 0, ""},
            {"convert mbr", K::Invalid, 0, ""},
            {"create partition primary", K::CreatePrimary, 0, ""},
            {"create partition primary size=10", K::Invalid, 0, ""},
            {"select part 2", K::SelectPart, 2, ""},
            {"select partition 2", K::Invalid, 0, ""},
            {"assign", K::Assign, 0, ""},
            {"assign letter=E", K::Invalid, 0, ""},
            {"exit", K::Exit, 0, ""},
            {"EXIT", K::Exit, 0, ""},
            {"list disk", K::Invalid, 0, ""},
            {"clean\r", K::Clean, 0, ""},
            {"Format FS=NTFS Label=\"Nolva Drive\" QUICK OVERRIDE NOERR", K::Format, 0,
             "Nolva Drive"},
            {"format fs=exfat label=\"\" quick override noerr", K::Format, 0, ""},
            {"Format FS=FAT32 Label=\"x\" QUICK OVERRIDE NOERR", K::Invalid, 0, ""},
            {"Format FS=NTFS Label=\"x\" QUICK OVERRIDE", K::Invalid, 0, ""},
            {"Format FS=NTFS Label=x QUICK OVERRIDE NOERR", K::Invalid, 0, ""},
            // A label that tries to leave its quotes or carries control characters.
            {"Format FS=NTFS Label=\"a\"\" QUICK OVERRIDE NOERR", K::Invalid, 0, ""},
            {"Format FS=NTFS Label=\"a\" b\" QUICK OVERRIDE NOERR", K::Invalid, 0, ""},
            {"Format FS=NTFS Label=\"a\tb\" QUICK OVERRIDE NOERR", K::Invalid, 0, ""},
            {"Format FS=NTFS Label=\"a\rb\" QUICK OVERRIDE NOERR", K::Invalid, 0, ""},
            {"Format FS=NTFS Label=\"a\x1b[2Jb\" QUICK OVERRIDE NOERR", K::Invalid, 0, ""},
            {"Format FS=NTFS Label=\"a\x7f\" QUICK OVERRIDE NOERR", K::Invalid, 0, ""},
            {"Format FS=NTFS Label=\"a\"", K::Invalid, 0, ""},
            {"Format FS=NTFS Label=\"a\"QUICK OVERRIDE NOERR", K::Invalid, 0, ""},
            {"Format FS=NTFSX Label=\"a\" QUICK OVERRIDE NOERR", K::Invalid, 0, ""},
            {"Format FS=NTFS Label=\"a\" QUICK OVERRIDE NOERRS", K::Invalid, 0, ""},
            {"FormatFS=NTFS Label=\"a\" QUICK OVERRIDE NOERR", K::Invalid, 0, ""},
            {"\t Format\tFS=NTFS  Label=\"a b\"\tQUICK OVERRIDE NOERR \t", K::Format, 0, "a b"},
            // The longest label the formatter sends: 32 characters of three bytes each.
            {"Format FS=ExFAT Label=\"" + repeat("\xe2\x82\xac", 32) + "\" QUICK OVERRIDE NOERR",
             K::Format, 0, repeat("\xe2\x82\xac", 32)},
            // Lines are bounded before they are parsed: a line of the longest length passes,
            // one byte more does not, and a huge label is refused without a stack to spare.
            {padded("Format FS=NTFS Label=\"x\" QUICK OVERRIDE NOERR", maxLineBytes), K::Format,
             0, "x"},
            {padded("Format FS=NTFS Label=\"x\" QUICK OVERRIDE NOERR", maxLineBytes + 1),
             K::Invalid, 0, ""},
            {padded("rescan", maxLineBytes + 1), K::Invalid, 0, ""},
            {"Format FS=NTFS Label=\"" + std::string(50000, 'a') + "\" QUICK OVERRIDE NOERR",
             K::Invalid, 0, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        const Command command = parseCommand(c.line);
        EXPECT_EQ(c.kind, command.kind);
        EXPECT_EQ(c.number, command.number);
        EXPECT_EQ(c.label, command.label);
    }
    // The table has no column for the file system, so the mixed-case "ExFAT" is checked here.
    EXPECT_EQ(Command::FileSystem::ExFat,
              parseCommand("Format FS=ExFAT Label=\"A\" QUICK OVERRIDE NOERR").fileSystem);
}

// Each case makes one disk unacceptable, then plays the dialogue to the end as a client that
// ignores the refusal would. The selection must be refused, the later steps must find no disk, and
// no tool may be called.
TEST_F(DiskPartSessionTest, GuardsRefuseBeforeAnyToolRuns)
{
    const struct
    {
        const char *name;
        // Runs after SetUp, so it edits a fresh tree and leaves nothing behind for the next case.
        std::function<void()> arrange;
        // The sequence number, not a position: 1 is nvme0n1, 7 is sdb, 20 is loop0, 21 is loop1,
        // and 99 belongs to no disk.
        int disk;
        // Given relative to the fixture root and made absolute when the session is built.
        std::optional<std::string> loopOnly;
    } cases[] = {
            {"no such disk", [] {}, 99, std::nullopt},
            {"system disk, not removable", [] {}, 1, std::nullopt},
            {"loop disk without --loop-only", [] {}, 20, std::nullopt},
            {"partition mounted",
             [this] {
                 // 8:17 is sdb1, so the mount sits on a partition while the disk is what gets
                 // selected.
                 writeFile(m_root / "proc/self/mountinfo",
                           "30 1 8:17 / /media/card rw - vfat /dev/sdb1 rw\n");
             },
             7, std::nullopt},
            {"mounted by source only (anonymous device numbers)",
             [this] {
                 // File systems such as btrfs report a number of their own, here 0:33, that
                 // matches no disk. Only the source path leads back to sdb1, so it has to be the
                 // path inside the fixture's device folder.
                 writeFile(m_root / "proc/self/mountinfo",
                           "30 1 0:33 / / rw - btrfs " + (m_root / "dev/sdb1").string() + " rw\n");
             },
             7, std::nullopt},
            {"swap partition",
             [this] {
                 // The swap table carries no device numbers, so the partition is recognised by its
                 // path.
                 writeFile(m_root / "proc/swaps", "Filename Type Size Used Priority\n" +
                                                          (m_root / "dev/sdb1").string() +
                                                          " partition 1024 0 -2\n");
             },
             7, std::nullopt},
            {"disk held", [this] { writeFile(m_root / "sys/block/sdb/holders/dm-0", ""); }, 7,
             std::nullopt},
            {"partition held", [this] { writeFile(m_root / "sys/block/sdb/sdb1/holders/md0", ""); },
             7, std::nullopt},
            {"not a loop disk under --loop-only", [] {}, 7, "images"},
            {"loop disk backed outside the folder", [] {}, 21, "images"},
            {"loop disk whose backing file is gone",
             [this] { fs::remove(m_root / "images/disk.img"); }, 20, "images"},
            {"backing file also backs a mounted loop disk",
             [this] {
                 // The mount is on loop2 (7:2), and nothing in the mount table names loop0 (7:0).
                 // Only the backing file they share shows that wiping loop0 would wipe the mounted
                 // volume.
                 addDisk("loop2", 22, "7:2", "0", {});
                 writeFile(m_root / "sys/block/loop2/loop/backing_file",
                           (m_root / "images/disk.img").string() + "\n");
                 writeFile(m_root / "proc/self/mountinfo",
                           "30 1 7:2 / /mnt/image rw - ext4 /dev/loop2 rw\n");
             },
             20, "images"},
            {"backing file, by another name, backs a loop disk with a mounted partition",
             [this] {
                 // A hard link gives the same file a second path, so comparing the two backing
                 // paths as text would miss the match.
                 fs::create_hard_link(m_root / "images/disk.img", m_root / "elsewhere/link.img");
                 // Starting at 259:8 makes loop3p1 259:9, the number mounted below. The
                 // partition's major differs from the 7 of the other loop disks, so it cannot be
                 // taken for one of them by number.
                 addDisk("loop3", 23, "259:8", "0", {"loop3p1"});
                 writeFile(m_root / "sys/block/loop3/loop/backing_file",
                           (m_root / "elsewhere/link.img").string() + "\n");
                 writeFile(m_root / "proc/self/mountinfo",
                           "30 1 259:9 / /mnt/part rw - ext4 /dev/loop3p1 rw\n");
             },
             20, "images"},
            // Wiping a disk wipes what every loop device over its nodes shows, used or not.
            {"a loop device over the loop disk's node",
             [this] {
                 // loop2 is backed by the node of loop0 itself and is not mounted; its being there
                 // is enough for a refusal.
                 addDisk("loop2", 22, "7:2", "0", {});
                 writeFile(m_root / "sys/block/loop2/loop/backing_file",
                           (m_root / "dev/loop0").string() + "\n");
             },
             20, "images"},
            {"a loop device over a partition of a removable disk",
             [this] {
                 addDisk("loop2", 22, "7:2", "0", {});
                 writeFile(m_root / "sys/block/loop2/loop/backing_file",
                           (m_root / "dev/sdb1").string() + "\n");
             },
             7, std::nullopt},
            {"backing file also backs a loop disk that a loop device is over",
             [this] {
                 // A chain of two steps: loop0 and loop2 show the same image, and loop3 lies on
                 // the node of loop2. Wiping loop0 changes what loop3 shows, although neither
                 // names the other.
                 addDisk("loop2", 22, "7:2", "0", {});
                 writeFile(m_root / "sys/block/loop2/loop/backing_file",
                           (m_root / "images/disk.img").string() + "\n");
                 addDisk("loop3", 23, "7:3", "0", {});
                 writeFile(m_root / "sys/block/loop3/loop/backing_file",
                           (m_root / "dev/loop2").string() + "\n");
             },
             20, "images"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest has already called this once for the test; calling it again drops the files
        // left by the previous case.
        SetUp();
        c.arrange();
        // One runner per case, so that the check for an empty call list speaks of this case alone.
        // It is declared before the session and therefore outlives it.
        RecordingRunner runner;
        Session session(
                options(c.loopOnly ? std::optional<std::string>((m_root / *c.loopOnly).string())
                                   : std::nullopt),
                runner, m_log);
        const auto answers = talk(session, {"select disk " + std::to_string(c.disk),
                                            "attribute disk clear readonly", "clean", "convert GPT",
                                            "create partition primary", "select part 1", "assign"});
        // Only the word is checked, so the reason given may be reworded without breaking the
        // cases.
        EXPECT_NE(std::string::npos, answers[0].find("refused")) << answers[0];
        for (size_t i = 1; i < answers.size(); ++i)
            EXPECT_EQ("There is no disk selected.\n", answers[i]);
        EXPECT_TRUE(runner.calls.empty());
    }
}

// One disk for each way of being accepted: 7 by its removable flag, 8 by its USB path, and 20 as a
// loop disk with its image in the permitted folder.
TEST_F(DiskPartSessionTest, AcceptsRemovableUsbAndLoopDisks)
{
    const struct
    {
        int disk;
        std::optional<std::string> loopOnly;
    } cases[] = {{7, std::nullopt}, {8, std::nullopt}, {20, "images"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.disk);
        Session session(
                options(c.loopOnly ? std::optional<std::string>((m_root / *c.loopOnly).string())
                                   : std::nullopt),
                m_runner, m_log);
        EXPECT_EQ("Disk " + std::to_string(c.disk) + " is now the selected disk.\n",
                  talk(session, {"select disk " + std::to_string(c.disk)})[0]);
    }

    // Another loop disk over the same image that is not in use does not stand in the way.
    addDisk("loop2", 22, "7:2", "0", {});
    // The counterpart of the guard cases with a shared image: loop2 has no mount, no holder and no
    // loop device over it, so sharing alone must not block loop0.
    writeFile(m_root / "sys/block/loop2/loop/backing_file",
              (m_root / "images/disk.img").string() + "\n");
    Session session(options((m_root / "images").string()), m_runner, m_log);
    EXPECT_EQ("Disk 20 is now the selected disk.\n", talk(session, {"select disk 20"})[0]);
}

TEST_F(DiskPartSessionTest, ActsOnlyOnTheLastAcceptedDisk)
{
    Session session(options(), m_runner, m_log);
    // Disk 7 is accepted, then the system disk is refused. The refusal must also drop disk 7, or
    // "clean" would wipe a disk the client no longer means.
    talk(session, {"select disk 7", "select disk 1", "clean"});
    EXPECT_TRUE(m_runner.calls.empty());

    // A disk that becomes mounted after its selection is refused at the next step.
    talk(session, {"select disk 7"});
    // The mount appears between selection and "clean", so the guards have to be applied again at
    // the step itself and not only when the disk is selected.
    writeFile(m_root / "proc/self/mountinfo", "30 1 8:17 / /media/card rw - vfat /dev/sdb1 rw\n");
    EXPECT_NE(std::string::npos, talk(session, {"clean"})[0].find("refused"));
    EXPECT_TRUE(m_runner.calls.empty());
}

TEST_F(DiskPartSessionTest, RepeatedAssignFindsItsOwnMountOnly)
{
    Session session(options(), m_runner, m_log);
    talk(session, {"select disk 7", "select part 1"});
    const std::string own = (m_root / "media/nolva/AB12").string();
    // Written after the selection, because a disk with a mounted partition is refused at "select
    // disk". The mount point lies below the mount root, which marks it as one of the session's
    // own.
    writeFile(m_root / "proc/self/mountinfo", "30 1 8:17 / " + own + " rw - ntfs3 /dev/sdb1 rw\n");
    EXPECT_EQ("DiskPart successfully assigned the volume (" + own + ").\n",
              talk(session, {"assign"})[0]);
    // The same partition, now mounted outside the mount root: the answer has to be a refusal, not
    // a success naming a folder the session did not choose.
    writeFile(m_root / "proc/self/mountinfo", "30 1 8:17 / /media/other rw - ntfs3 /dev/sdb1 rw\n");
    EXPECT_NE(std::string::npos, talk(session, {"assign"})[0].find("refused"));
    // Neither answer may cost a tool call: both are found from the mount table, without probing or
    // mounting.
    EXPECT_TRUE(m_runner.calls.empty());
}

TEST_F(DiskPartSessionTest, RunsEachStepAsAnArgumentVector)
{
    Session session(options(), m_runner, m_log);
    const std::string dev = (m_root / "dev").string();
    const std::string mountRoot = (m_root / "media/nolva").string();
    // Shaped like the export output of blkid. The UUID becomes the name of the mount folder and
    // the type decides the driver.
    m_runner.outputs["blkid"] = "DEVNAME=" + dev + "/sdb1\nUUID=0A1B2C3D4E5F6789\nTYPE=ntfs\n";
    // The runner changes nothing, so sdb1 stays in the fixture through "clean" and "convert GPT"
    // and can still be selected as part 1. The label holds shell characters to show that they
    // reach the formatter as plain text.
    const auto answers =
            talk(session, {"rescan", "select disk 7", "attribute disk clear readonly", "clean",
                           "convert GPT", "create partition primary", "select part 1",
                           "Format FS=NTFS Label=\"Nolva Drive; rm -rf /\" QUICK "
                           "OVERRIDE NOERR",
                           "assign"});
    // The order is part of the check: signatures are wiped on the partition before the disk, and
    // the kernel's view is refreshed with partx after each change to the table. Nine lines give
    // eleven calls; "rescan" and the two selections give none.
    const std::vector<std::string> expected = {
            "blockdev --setrw " + dev + "/sdb",
            "wipefs -a " + dev + "/sdb1",
            "wipefs -a " + dev + "/sdb",
            "partx --update " + dev + "/sdb",
            "sfdisk --no-reread --no-tell-kernel " + dev + "/sdb",
            "partx --update " + dev + "/sdb",
            "sfdisk --append --no-reread --no-tell-kernel " + dev + "/sdb",
            "partx --update " + dev + "/sdb",
            "mkntfs -Q -L Nolva Drive; rm -rf / " + dev + "/sdb1",
            "blkid -p -o export " + dev + "/sdb1",
            "mount -t ntfs3 -o nosuid,nodev " + dev + "/sdb1 " + mountRoot + "/0A1B2C3D4E5F6789",
    };
    EXPECT_EQ(expected, m_runner.lines());
    // Stops the test when the count is wrong, since the checks below index into the list.
    ASSERT_EQ(11u, m_runner.calls.size());
    // The joined text above cannot show that the label stayed one argument; argv can. Its
    // positions are program, -Q, -L, label, node.
    EXPECT_EQ("Nolva Drive; rm -rf /", m_runner.calls[8].argv[3]);
    // sfdisk takes its instructions on standard input, which the joined lines leave out: call 4
    // makes the empty table and call 6 appends the partition.
    EXPECT_EQ("label: gpt\n", m_runner.calls[4].input);
    EXPECT_EQ("type=EBD0A0A2-B9E5-4433-87C0-68B6B72699C7\n", m_runner.calls[6].input);
    // The full path inside the fixture's tool folder, so the host's own mkntfs is not what was
    // picked.
    EXPECT_EQ(m_root / "tools/usr/sbin/mkntfs", m_runner.calls[8].argv[0]);
    // The mount was only recorded, so the session itself must have created the folder.
    EXPECT_TRUE(fs::is_directory(mountRoot + "/0A1B2C3D4E5F6789"));
    EXPECT_EQ("DiskPart successfully assigned the volume (" + mountRoot + "/0A1B2C3D4E5F6789).\n",
              answers.back());
}

// Each case pairs a list of kernel file systems with a blkid answer. A listed driver leads to
// "mount -t", an unlisted one to the user space program, and an unsuitable volume to an error
// after the probe.
TEST_F(DiskPartSessionTest, AssignFallsBackToUserSpaceDriversAndRefusesOddVolumes)
{
    const std::string dev = (m_root / "dev").string();
    const std::string mountRoot = (m_root / "media/nolva").string();
    const struct
    {
        const char *name;
        std::string filesystems;
        // "../../etc" as a folder name under media/nolva would resolve to "etc" beside "media",
        // outside the mount root, so such a UUID must end in an error before any mount.
        std::string probe;
        std::string expected; // the last tool call; empty when only blkid runs
    } cases[] = {
            {"ntfs without ntfs3", "nodev\tproc\n", "UUID=AB12\nTYPE=ntfs\n",
             "ntfs-3g -o nosuid,nodev " + dev + "/sdb1 " + mountRoot + "/AB12"},
            {"exfat in the kernel", "\texfat\n", "UUID=AB12-CD34\nTYPE=exfat\n",
             "mount -t exfat -o nosuid,nodev " + dev + "/sdb1 " + mountRoot + "/AB12-CD34"},
            {"exfat without the kernel's driver", "\text4\n", "UUID=AB12-CD34\nTYPE=exfat\n",
             "mount.exfat-fuse -o nosuid,nodev " + dev + "/sdb1 " + mountRoot + "/AB12-CD34"},
            {"a UUID that would leave the mount root", "\tntfs3\n", "UUID=../../etc\nTYPE=ntfs\n",
             ""},
            {"no file system", "\tntfs3\n", "PTTYPE=gpt\n", ""},
            {"another file system", "\tntfs3\n", "UUID=AB12\nTYPE=ext4\n", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(m_root / "proc/filesystems", c.filesystems);
        RecordingRunner runner;
        runner.outputs["blkid"] = c.probe;
        Session session(options(), runner, m_log);
        const auto answers = talk(session, {"select disk 7", "select part 1", "assign"});
        const auto lines = runner.lines();
        // back() on an empty list is undefined, so the test stops here if nothing was called.
        ASSERT_FALSE(lines.empty());
        if (c.expected.empty()) {
            // The single call is the probe; a second one would mean that a mount was tried.
            EXPECT_EQ(1u, lines.size());
            EXPECT_NE(std::string::npos, answers.back().find("error"));
        } else {
            EXPECT_EQ(c.expected, lines.back());
        }
    }
}

TEST_F(DiskPartSessionTest, ToolFailuresAndMissingSelectionsAnswerWithAnError)
{
    Session session(options(), m_runner, m_log);
    // Failing tools are matched by whole file name, so "mount" does not affect "mount.exfat-fuse".
    m_runner.failing = {"wipefs", "mount"};
    m_runner.outputs["blkid"] = "UUID=AB12\nTYPE=ntfs\n";
    const auto answers = talk(session, {"select disk 7", "clean", "select part 9",
                                        "Format FS=NTFS Label=\"x\" QUICK OVERRIDE NOERR",
                                        "select part 1", "assign"});
    // One line for sdb1 and one for sdb: "clean" goes on to the disk after wiping the partition
    // has failed, and reports both.
    EXPECT_EQ("DiskPart has encountered an error: wipefs failed.\n"
              "DiskPart has encountered an error: wipefs failed.\n",
              answers[1]);
    EXPECT_EQ("The specified partition is not valid.\n", answers[2]);
    // The refused "select part 9" leaves no partition selected, so formatting stops before it
    // reaches a tool.
    EXPECT_EQ("There is no partition selected.\n", answers[3]);
    EXPECT_EQ("DiskPart has encountered an error: mount failed.\n", answers[5]);
    EXPECT_FALSE(fs::exists(m_root / "media/nolva/AB12")); // the empty folder is removed

    // Removed while the session is running and disk 7 is still selected, which shows that a tool
    // is looked up when it is needed and not once at the start.
    fs::remove(m_root / "tools/usr/sbin/blockdev");
    EXPECT_EQ("DiskPart has encountered an error: blockdev is not installed.\n",
              talk(session, {"attribute disk clear readonly"})[0]);
}

TEST(DiskPartToolRunnerTest, RunsWithoutAShellAndKillsAtTheTimeOut)
{
    ProcessToolRunner runner{std::chrono::seconds(60)};
    const std::string marker = ::testing::TempDir() + "diskpart-runner-" + std::to_string(getpid());
    // cat ends only when its input is closed, so this also checks that the runner closes the pipe
    // after "in". The error output lands in the same text, and the exit code 3 comes through
    // unchanged.
    ToolResult result = runner.run({{findTool("sh"), "-c", "cat; echo err >&2; exit 3"}, "in\n"});
    EXPECT_TRUE(result.started);
    EXPECT_EQ(3, result.exitCode);
    EXPECT_EQ("in\nerr\n", result.output);

    // A shell would run the part after the semicolon and create the marker; echo started directly
    // prints it as text.
    result = runner.run({{findTool("echo"), "a; touch " + marker}, ""});
    EXPECT_TRUE(result.ok());
    EXPECT_EQ("a; touch " + marker + "\n", result.output);
    EXPECT_FALSE(fs::exists(marker));

    // The program would run for 30 seconds against a limit of 200 milliseconds, so only the time
    // limit can end it this early, and the result must not count as a success.
    result = ProcessToolRunner(std::chrono::milliseconds(200)).run({{findTool("sleep"), "30"}, ""});
    EXPECT_TRUE(result.timedOut);
    EXPECT_FALSE(result.ok());

    EXPECT_FALSE(runner.run({{"sleep", "1"}, ""}).started); // never a PATH search
    // Joined to a folder such as /usr/sbin, this name would lead to a real shell, so a name
    // containing a path must find nothing.
    EXPECT_EQ("", findTool("../bin/sh"));
}

} // namespace
