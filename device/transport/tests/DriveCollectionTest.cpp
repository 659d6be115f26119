/*
 * Checks how drive lists are gathered, paired, stripped of duplicates and compared on simulated
 * disks. The tests plug disks with add, call the collection functions and compare the device paths
 * that paths extracts; drives builds entry points directly, without a search. The call log of the
 * simulated bus shows how often the sort keys are read.
 */
#include "DriveCollection.h"
#include "DiskInterfaceEnumeration.h"
#include "TransportFixture.h"
#include "WideText.h"
#include "WinDriveEntryPoint.h"

#include <cerrno>

using namespace Nolva;
using Kind = Sim::SimDiskCall::Kind;

namespace {

class DriveCollectionTest : public TransportTest
{
protected:
    void add(const std::string &path, const std::string &parent, bool available = true)
    {
        Sim::SimDiskSetup setup;
        setup.path = path;
        setup.parentInstanceId = parent;
        setup.number = -1;
        setup.size = 1ull << 30;
        // The last path component serves as the serial, so /sim/disks/b has serial b and
        // differently named disks differ in it.
        setup.strings.serial = path.substr(path.rfind('/') + 1);
        // A failing assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(disks->addDisk(setup));
        if (!available)
            disks->refuseOpen(path, EIO);
    }

    static std::vector<std::wstring> paths(const DriveList &list)
    {
        std::vector<std::wstring> result;
        // The entries have to be non-null WinDriveEntryPoint objects; for another type the cast to
        // a reference throws std::bad_cast.
        for (const auto &drive : list)
            result.push_back(dynamic_cast<WinDriveEntryPoint &>(*drive).devicePath());
        return result;
    }

    static DriveList drives(const std::vector<std::string> &names)
    {
        DriveList list;
        for (const std::string &name : names)
            list.push_back(std::make_shared<WinDriveEntryPoint>(utf8ToWide("/sim/disks/" + name),
                                                                L"", 1, 1));
        return list;
    }

    size_t count(Kind kind) const
    {
        size_t n = 0;
        for (const auto &call : disks->calls())
            n += call.kind == kind;
        return n;
    }
};

const std::string kEnclosure = Sim::SimDiskBus::usbInstanceId(0x1A2B, 0x3C4D, "E1");
// Same vendor as the enclosure but another product, so a search by vendor alone finds disks of
// both.
const std::string kOtherUsb = Sim::SimDiskBus::usbInstanceId(0x1A2B, 0x9999, "E2");
const std::string kController =
        Sim::SimDiskBus::pciInstanceId(0x1E5A, 0x0A01, 0x00011E5A, 2, "0000:03:00.0");

} // namespace

TEST_F(DriveCollectionTest, IdsPickTheirDisksOnceAndInOrder)
{
    // Plugged out of path order, while the expected lists below are sorted by path.
    add("/sim/disks/d", kOtherUsb);
    add("/sim/disks/b", kEnclosure);
    add("/sim/disks/c", kController);
    add("/sim/disks/a", "");
    // Has the same ids as b but does not open, so no expected list of collectDrives contains it.
    add("/sim/disks/gone", kEnclosure, false);
    const struct
    {
        uint16_t vendorId;
        uint16_t productId;
        std::vector<std::wstring> paths;
    } table[] = {
            // Ids 0: every available disk passes both the USB and the PCI test, and stays once.
            {0, 0, {L"/sim/disks/a", L"/sim/disks/b", L"/sim/disks/c", L"/sim/disks/d"}},
            {0x1A2B, 0x3C4D, {L"/sim/disks/b"}},
            {0x1A2B, 0, {L"/sim/disks/b", L"/sim/disks/d"}},
            {0x1E5A, 0x0A01, {L"/sim/disks/c"}},
            {0x1E5A, 0x0A02, {}},
            {0x0BAD, 0, {}},
    };
    // A product id of 0 matches any product: 0x1A2B with 0 gives b and d, whose product ids are
    // 0x3C4D and 0x9999.
    for (const auto &row : table)
        EXPECT_EQ(row.paths, paths(collectDrives(row.vendorId, row.productId, 1, 1)))
                << std::hex << row.vendorId << ":" << row.productId;

    const auto pairs = enumerateUSBDiskPairs(0x1A2B, 0x3C4D);
    // The pair listing does not ask whether a disk opens, so it holds both b and gone.
    ASSERT_EQ(2u, pairs.size());
    EXPECT_EQ(L"/sim/disks/b", pairs[0].diskPath);
    EXPECT_EQ(L"\\\\?\\USB#VID_1A2B&PID_3C4D#E1#{53F56307-B6BF-11D0-94F2-00A0C91EFB8B}",
              pairs[0].parentPath);
}

TEST_F(DriveCollectionTest, FireWireDisksPairWithUsbPaths)
{
    const struct
    {
        std::vector<std::string> fireWire;
        std::vector<std::string> usb;
        size_t drives;
    } table[] = {
            {{"/sim/disks/sbp2#acme&1a2b&pid_3c4d#1"}, {"/sim/disks/u1"}, 1},
            {{"/sim/disks/sbp2#acme&1a2b&pid_3c4d#1"}, {"/sim/disks/u1", "/sim/disks/u2"}, 0},
            {{}, {}, 0},
            {{"/sim/disks/sbp2#acme&ffff&pid_3c4d#1"}, {"/sim/disks/u1"}, 0},
    };
    // One FireWire path pairs with one USB disk. One against two gives no drive, and neither does
    // a path with ffff in place of 1a2b.
    for (const auto &row : table) {
        // Gives each row an empty bus. The framework also calls SetUp before and TearDown after
        // the test body, so both have to bear repeated calls.
        SetUp();
        // None of these disks opens, so the pairing cannot rest on anything read from them.
        for (const auto &path : row.fireWire)
            add(path, "", false);
        for (const auto &path : row.usb)
            add(path, kEnclosure, false);
        DriveList list;
        appendFireWireDrives(list, 0x1A2B, 0x3C4D, 1, 1);
        ASSERT_EQ(row.drives, list.size());
        if (row.drives) {
            // Added although the disk does not answer.
            const auto &drive = dynamic_cast<WinDriveEntryPoint &>(*list[0]);
            EXPECT_EQ(L"/sim/disks/u1", drive.devicePath());
            EXPECT_EQ(L"/SIM/DISKS/SBP2#ACME&1A2B&PID_3C4D#1", drive.parentPath());
            EXPECT_FALSE(drive.isAvailable());
        }
        TearDown();
    }
}

TEST_F(DriveCollectionTest, Difference)
{
    for (const char *name : {"d1", "d2", "d3"})
        add(std::string("/sim/disks/") + name, kEnclosure);
    const struct
    {
        std::vector<std::string> a;
        std::vector<std::string> b;
        std::vector<std::wstring> difference;
    } table[] = {
            {{"d1", "d2"}, {"d1", "d2", "d3"}, {L"/sim/disks/d3"}},
            {{"d3", "d1", "d2"}, {"d2", "d1"}, {L"/sim/disks/d3"}},
            {{"d1", "d2"}, {"d3", "d1"}, {L"/sim/disks/d3"}},
            {{}, {}, {}},
            {{}, {"d1"}, {L"/sim/disks/d1"}},
            {{"d1"}, {}, {L"/sim/disks/d1"}},
            // Duplicates count once.
            {{"d1", "d1", "d2"}, {"d1", "d2"}, {}},
    };
    // The difference is one-sided: the rows expect the entries of the longer list that the shorter
    // one lacks, whichever argument is longer. At equal length, {d1, d2} against {d3, d1} gives d3
    // from the second list but not d2.
    for (const auto &row : table)
        EXPECT_EQ(row.difference, paths(driveListDifference(drives(row.a), drives(row.b))))
                << row.a.size() << " " << row.b.size();
}

TEST_F(DriveCollectionTest, KeysAreReadOncePerDriveEvenWhenTheyChange)
{
    std::vector<std::string> names;
    for (int i = 0; i < 12; ++i) {
        names.push_back("s" + std::to_string(i));
        add("/sim/disks/" + names.back(), kEnclosure);
        // Each serial query now gives a new text, so a sort that read keys inside its comparisons
        // could contradict itself.
        disks->changeSerialPerQuery("/sim/disks/" + names.back(), true);
    }
    // Two drives on each disk: their serials differ by the time they are read.
    std::vector<std::string> twice = names;
    twice.insert(twice.end(), names.rbegin(), names.rend());
    DriveList list = drives(twice);
    // Makes 25 entries. The sort removes the null one and keeps the 24 drives, because their
    // changing serials make no two equal.
    list.push_back(nullptr);
    disks->clearCalls();
    sortUniqueDrives(list);
    EXPECT_EQ(twice.size(), list.size());
    EXPECT_EQ(twice.size(), count(Kind::Number));
    // Three string queries per drive make 72 for 24 drives, beside 24 each for number and bus
    // type; reads inside comparisons would exceed that.
    EXPECT_EQ(3 * twice.size(), count(Kind::Strings));
    EXPECT_EQ(twice.size(), count(Kind::BusType));
    // Paths are ordered as text, so s10 comes before s2.
    for (size_t i = 1; i < list.size(); ++i)
        EXPECT_LE(paths({list[i - 1]})[0], paths({list[i]})[0]);

    disks->clearCalls();
    driveListDifference(drives(names), drives(twice));
    // The difference reads its keys once per drive too: 12 + 24 = 36 number queries.
    EXPECT_EQ(names.size() + twice.size(), count(Kind::Number));

    // Without a changing key the second drive of each disk goes.
    for (const auto &name : names)
        disks->changeSerialPerQuery("/sim/disks/" + name, false);
    list = drives(twice);
    sortUniqueDrives(list);
    EXPECT_EQ(names.size(), list.size());
}
