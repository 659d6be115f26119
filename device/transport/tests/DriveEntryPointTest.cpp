/*
 * Checks WinDriveEntryPoint and the path, id and drive letter helpers against simulated disks. In
 * most tests addDisk plugs a disk with default properties, which the test may adjust, and returns
 * a drive with the matching device and parent paths. The test then injects failures or changes by
 * path and compares what the queries return. Because the drive keeps no disk data between calls, a
 * change on the bus shows in the next query, and the call log tells which requests were made.
 */
#include "DiskInterfaceEnumeration.h"
#include "TransportFixture.h"
#include "WideText.h"
#include "WinDriveEntryPoint.h"

#include <cerrno>
#include <climits>

using namespace Nolva;
using Kind = Sim::SimDiskCall::Kind;

namespace {

const std::string kUsbParent = "USB\\VID_1A2B&PID_3C4D\\SER0001";

class DriveEntryPointTest : public TransportTest
{
protected:
    // A plugged 64 MiB disk of 512-byte sectors below the USB parent, number 7.
    WinDriveEntryPoint addDisk(const std::string &path,
                               std::function<void(Sim::SimDiskSetup &)> adjust = {})
    {
        Sim::SimDiskSetup setup;
        setup.path = path;
        setup.parentInstanceId = kUsbParent;
        setup.number = 7;
        setup.size = 64ull << 20;
        // Vendor, product, revision and serial, in that order. The blanks are part of the values
        // and are expected back unchanged.
        setup.strings = {" ATA    ", "Model X ", "1.0", "  SER0001"};
        setup.busType = Platform::BusType::Usb;
        // Runs after the defaults, so a test names only what differs, and before the parent path
        // is built, so a changed parent id reaches the returned drive.
        if (adjust)
            adjust(setup);
        // An ASSERT macro cannot stand here, as it returns without a value and this function has
        // to return a drive.
        EXPECT_TRUE(disks->addDisk(setup));
        // The id USB\VID_1A2B&PID_3C4D\SER0001 becomes \\?\USB#VID_1A2B&PID_3C4D#SER0001# followed
        // by the class GUID in braces. Upper case matches the form in which the enumerations keep
        // parent paths.
        return WinDriveEntryPoint(utf8ToWide(path),
                                  asciiUpper(deviceInstancePath(utf8ToWide(setup.parentInstanceId),
                                                                GUID_DEVINTERFACE_DISK)),
                                  1, 1);
    }

    size_t count(Kind kind) const
    {
        size_t n = 0;
        for (const auto &call : disks->calls())
            n += call.kind == kind;
        return n;
    }
};

} // namespace

TEST_F(DriveEntryPointTest, DiskThatDoesNotOpenGivesEmptyValues)
{
    WinDriveEntryPoint drive = addDisk("/sim/disks/locked", [](auto &setup) {
        // The disk has a volume and removable media, so the false and empty answers below come
        // from the refused open and not from a bare disk.
        setup.volumes = {"/media/locked"};
        setup.hotplug.mediaRemovable = true;
    });
    disks->refuseOpen("/sim/disks/locked", EIO);
    EXPECT_FALSE(drive.isAvailable());
    EXPECT_EQ(INT_MAX, drive.deviceNumber());
    EXPECT_EQ(L"", drive.serialNumber());
    EXPECT_EQ(L"", drive.vendorString());
    EXPECT_EQ(L"", drive.productString());
    EXPECT_EQ(L"", drive.productRevision());
    EXPECT_EQ(0u, drive.diskSize());
    EXPECT_EQ(0u, drive.sectorCount());
    EXPECT_EQ(0u, drive.sectorSize());
    EXPECT_EQ(0, drive.busType());
    EXPECT_FALSE(drive.isHotplug());
    EXPECT_FALSE(drive.isMediaPresent());
    EXPECT_TRUE(drive.volumes().empty());
    EXPECT_FALSE(drive.hasVolumes());
    // No value and a count of -1 keep an unreadable disk apart from one with an empty layout,
    // whose count is 0 in the layout test.
    EXPECT_FALSE(drive.partitions());
    EXPECT_EQ(-1, drive.partitionCount());
    // A refused open counts as failure here, whereas a disk that opens and has no volumes gives
    // true.
    EXPECT_FALSE(drive.dismountVolumes());
    EXPECT_FALSE(drive.updateProperties());
    // The ids come from the parent path and need no device.
    EXPECT_EQ(0x1A2B, drive.vendorId());
    EXPECT_EQ(0x3C4D, drive.productId());
}

TEST_F(DriveEntryPointTest, IdentityIsUntrimmedAndReadAfreshEachTime)
{
    WinDriveEntryPoint drive = addDisk("/sim/disks/a");
    EXPECT_TRUE(drive.isAvailable());
    EXPECT_EQ(7, drive.deviceNumber());
    EXPECT_EQ(L" ATA    ", drive.vendorString());
    EXPECT_EQ(L"Model X ", drive.productString());
    EXPECT_EQ(L"1.0", drive.productRevision());
    EXPECT_EQ(L"  SER0001", drive.serialNumber());
    EXPECT_EQ(Platform::BusType::Usb, drive.busType());
    disks->changeSerialPerQuery("/sim/disks/a", true);
    // Both arguments call the same drive, and each call asks the disk again; a cached serial would
    // make them equal.
    EXPECT_NE(drive.serialNumber(), drive.serialNumber());
    // Every query opened the disk on its own; nothing stays open.
    size_t opens = 0, queries = 0;
    // The totals agree because each getter used above opens the disk once and asks one question. A
    // getter that falls back to a second request would ask twice for one open.
    for (const auto &call : disks->calls()) {
        opens += call.kind == Kind::Open;
        queries += call.kind != Kind::Open && call.kind != Kind::Enumerate;
    }
    EXPECT_EQ(opens, queries);
}

TEST_F(DriveEntryPointTest, ParentPathIds)
{
    const struct
    {
        std::wstring parentPath;
        uint16_t vendorId;
        uint16_t productId;
    } table[] = {
            {L"\\\\?\\USB#VID_1A2B&PID_3C4D#SER#{53F56307-B6BF-11D0-94F2-00A0C91EFB8B}", 0x1A2B,
             0x3C4D},
            {L"\\\\?\\PCI#VEN_8086&DEV_A102&SUBSYS_72708086&REV_31#3&11583659&0&B8#{GUID}", 0x8086,
             0xA102},
            {L"\\\\?\\SBP2#ACME&DISK&LUN0#1&1A2B3C4D&0#{GUID}", 0x1A2B, 0x1A2B},
            {L"\\\\?\\SBP2#ACME", 0, 0},
            {L"", 0, 0},
            {L"\\\\?\\USB#VID_ZZZZ&PID_#X", 0, 0},
            {L"\\\\?\\USB#VID_12345&PID_0001", 0x2345, 0x0001},
    };
    // In the long FireWire row both ids come from the same four characters, 1A2B, three places
    // after the second "#"; the short one has no second "#" and gives 0. VID_12345 keeps its low
    // 16 bits, 0x2345, and ZZZZ holds no hexadecimal digit, so it gives 0.
    for (const auto &row : table) {
        SCOPED_TRACE(wideToUtf8(row.parentPath));
        EXPECT_EQ(row.vendorId, vendorIdFromParentPath(row.parentPath));
        EXPECT_EQ(row.productId, productIdFromParentPath(row.parentPath));
    }
    // Ids are padded to four digits, while 0 counts as no id and gives an empty text instead of
    // 0000.
    EXPECT_EQ(L"01A2", idHexText(0x1A2));
    EXPECT_EQ(L"", idHexText(0));
    EXPECT_EQ(L"\\\\?\\USB#VID_1A2B&PID_3C4D#SER0001#{53F56307-B6BF-11D0-94F2-00A0C91EFB8B}",
              deviceInstancePath(utf8ToWide(kUsbParent), GUID_DEVINTERFACE_DISK));
    // Without an instance id the whole path is empty, not just a prefix with the class.
    EXPECT_EQ(L"", deviceInstancePath(L"", GUID_DEVINTERFACE_DISK));
}

TEST_F(DriveEntryPointTest, SizesFromGeometryOrReadCapacity)
{
    using Capacity = Sim::SimDiskBus::ScriptedCapacity;
    const uint64_t tebi = 1ull << 40;
    const struct
    {
        const char *name;
        uint64_t size;
        uint32_t sectorSize;
        std::optional<Platform::DiskGeometry> geometry; // none: made from the size
        int geometryError;
        std::optional<Capacity> capacity10;
        // In the last row the last LBA is UINT64_MAX, and adding 1 would wrap to 0. Such a reply
        // is rejected as a whole, so the sector size is 0 too and not 4096.
        std::optional<Capacity> capacity16;
        // The "fallback 10" row expects (16777215 + 1) × 512 = 8589934592 bytes.
        uint64_t diskSize;
        // With a usable geometry this counts whole cylinders only: 64 MiB hold 16384 sectors of
        // 4096 bytes, but one cylinder has 255 × 63 = 16065. The size in bytes is not rounded that
        // way.
        uint64_t sectorCount;
        uint32_t expectedSectorSize;
        // READ CAPACITY (10) returns a 32-bit last LBA, at most 4294967295. A disk of 3 TiB has
        // 6442450944 sectors of 512 bytes, so its size needs the 16-byte command; the scripted
        // reply 0xFFFFFFFF leads there as well.
        bool asks16;
    } table[] = {
            // 64 MiB of 4096-byte sectors make one whole cylinder of 255 × 63 sectors.
            {"geometry", 64ull << 20, 4096, {}, 0, {}, {}, 64ull << 20, 16065, 4096, false},
            {"fallback 10",
             0,
             512,
             {},
             EIO,
             Capacity{0, {16777215, 512}},
             {},
             8589934592ull,
             16777216,
             512,
             false},
            {"3 TiB asks 16", 3 * tebi, 512, {}, EIO, {}, {}, 3 * tebi, 3 * tebi / 512, 512, true},
            {"16 fails", 3 * tebi, 512, {}, EIO, {}, Capacity{EIO, {}}, 0, 0, 0, true},
            {"10 fails", 3 * tebi, 512, {}, EIO, Capacity{EIO, {}}, {}, 0, 0, 0, false},
            // A geometry of size 0 is kept; zero cylinders leave the count to READ CAPACITY.
            {"zero geometry",
             0,
             512,
             Platform::DiskGeometry{0, 255, 63, 512, 0},
             0,
             Capacity{0, {99, 512}},
             {},
             0,
             100,
             512,
             false},
            {"garbage capacity",
             0,
             512,
             {},
             EIO,
             Capacity{0, {0xFFFFFFFF, 512}},
             Capacity{0, {UINT64_MAX, 4096}},
             0,
             0,
             0,
             true},
    };
    int index = 0;
    for (const auto &row : table) {
        SCOPED_TRACE(row.name);
        // The disks of earlier rows stay plugged, so each row needs a path of its own.
        const std::string path = "/sim/disks/size" + std::to_string(index++);
        WinDriveEntryPoint drive = addDisk(path, [&](Sim::SimDiskSetup &setup) {
            setup.size = row.size;
            setup.sectorSize = row.sectorSize;
            setup.geometry = row.geometry;
            setup.number = -1;
        });
        // An error of 0 injects nothing, and an unset capacity lets the bus answer from the disk's
        // size, as the 3 TiB row needs. The same calls therefore serve all rows.
        disks->failGeometry(path, row.geometryError);
        disks->scriptCapacity10(path, row.capacity10);
        disks->scriptCapacity16(path, row.capacity16);
        // Cleared after the setup, so the check for the 16-byte command covers just the three
        // queries below.
        disks->clearCalls();
        EXPECT_EQ(row.diskSize, drive.diskSize());
        EXPECT_EQ(row.sectorCount, drive.sectorCount());
        EXPECT_EQ(row.expectedSectorSize, drive.sectorSize());
        EXPECT_EQ(row.asks16, count(Kind::ReadCapacity16) > 0);
    }
}

TEST_F(DriveEntryPointTest, LayoutUnreadableIsNoValueAndHasNoCap)
{
    Platform::DiskLayout gpt40{Platform::PartitionStyle::Gpt, {}};
    // Entry i starts at i MiB and is 1 MiB long, so the entries adjoin and the fortieth ends at 41
    // MiB, within the 64 MiB disk.
    for (uint32_t i = 1; i <= 40; ++i)
        gpt40.entries.push_back(
                {i, i * 1048576ull, 1048576, 0, "0fc63daf-8483-4772-8e79-3d69d8477de4"});
    Platform::DiskLayout mbr{Platform::PartitionStyle::Mbr, {{1, 1048576, 4096, 0x07, ""}}};

    WinDriveEntryPoint drive = addDisk("/sim/disks/layout");
    // A readable disk without entries gives 0, not -1.
    EXPECT_EQ(0, drive.partitionCount());
    // With false the new table shows at once. The later call that omits the argument leaves the
    // old table in view until updateProperties().
    disks->writeLayout("/sim/disks/layout", gpt40, false);
    const auto entries = drive.partitions();
    ASSERT_TRUE(entries);
    ASSERT_EQ(40u, entries->size());
    EXPECT_EQ(1, entries->back().partitionStyle);
    EXPECT_EQ(40u, entries->back().partitionNumber);
    EXPECT_EQ(40 * 1048576ull, entries->back().startingOffset);
    // The bus holds the type as lower-case text without braces; it is parsed into a GUID, which
    // prints in upper case with braces.
    EXPECT_EQ(L"{0FC63DAF-8483-4772-8E79-3D69D8477DE4}",
              guidToString(entries->back().gptPartitionType));

    disks->failLayout("/sim/disks/layout", EIO);
    EXPECT_FALSE(drive.partitions());
    EXPECT_EQ(-1, drive.partitionCount());
    // An error of 0 lifts the injected failure for the rest of the test.
    disks->failLayout("/sim/disks/layout", 0);

    // A new table shows after the re-read; a failing re-read reports false.
    disks->writeLayout("/sim/disks/layout", mbr);
    EXPECT_EQ(40, drive.partitionCount());
    EXPECT_TRUE(drive.updateProperties());
    // Ends the test unless there is exactly one entry, which guards the dereference and front()
    // below.
    ASSERT_EQ(1, drive.partitionCount());
    EXPECT_EQ(0x07, drive.partitions()->front().mbrPartitionType);
    EXPECT_EQ(0, drive.partitions()->front().partitionStyle);
    disks->failReread("/sim/disks/layout", EBUSY);
    EXPECT_FALSE(drive.updateProperties());
}

TEST_F(DriveEntryPointTest, UnprivilegedOpenerSeesIdentityButNoLayout)
{
    WinDriveEntryPoint drive = addDisk("/sim/disks/guarded", [](auto &setup) {
        // Leaves only the query-only open, the last one the drive tries. Identity, size and
        // volumes can be had through it, while the layout and its re-read cannot.
        setup.readable = false;
        setup.volumes = {"/media/guarded"};
    });
    EXPECT_TRUE(drive.isAvailable());
    EXPECT_EQ(L"  SER0001", drive.serialNumber());
    EXPECT_EQ(64ull << 20, drive.diskSize());
    EXPECT_EQ(std::vector<std::wstring>{L"/media/guarded"}, drive.volumes());
    EXPECT_EQ(-1, drive.partitionCount());
    EXPECT_FALSE(drive.updateProperties());
}

TEST_F(DriveEntryPointTest, VolumesAndDismount)
{
    WinDriveEntryPoint drive = addDisk("/sim/disks/vol", [](auto &setup) {
        setup.volumes = {"/media/one", "/media/two"};
    });
    WinDriveEntryPoint bare = addDisk("/sim/disks/bare", [](auto &setup) {
        setup.number = 8;
        setup.parentInstanceId = "USB\\VID_1A2B&PID_3C4D\\SER0002";
    });
    EXPECT_EQ((std::vector<std::wstring>{L"/media/one", L"/media/two"}), drive.volumes());
    // The lookup by device number finds the same volumes as the drive itself, and a number that no
    // disk has gives an empty list.
    EXPECT_EQ(drive.volumes(), driveLettersOfDisk(7));
    EXPECT_TRUE(driveLettersOfDisk(99).empty());
    EXPECT_TRUE(drive.hasVolumes());

    // A busy volume stops the operation and leaves it and the rest mounted.
    disks->failDismount("/sim/disks/vol", "/media/one", EBUSY);
    EXPECT_FALSE(drive.dismountVolumes());
    // The first volume is the busy one, so the second was not tried and both are still there.
    EXPECT_EQ(2u, drive.volumes().size());
    disks->failDismount("/sim/disks/vol", "/media/one", 0);
    // The new attempt starts again at the first volume, so both go once the failure is lifted.
    EXPECT_TRUE(drive.dismountVolumes());
    EXPECT_FALSE(drive.hasVolumes());

    EXPECT_FALSE(bare.hasVolumes());
    EXPECT_TRUE(bare.dismountVolumes());

    const struct
    {
        uint32_t mask;
        std::vector<std::wstring> letters;
    } masks[] = {{0x15, {L"C", L"E", L"A"}}, {0x14, {L"C", L"E"}}, {0x1, {L"A"}}, {0, {}}};
    // Bit 0 stands for A, bit 2 for C and bit 4 for E, so 0x15 holds all three. A is expected last
    // although its bit is the lowest.
    for (const auto &row : masks)
        EXPECT_EQ(row.letters, driveLettersOfMask(row.mask)) << row.mask;
    EXPECT_TRUE(logicalDriveLetters().empty());
}

TEST_F(DriveEntryPointTest, CurrentDevicePathFindsTheParentAgainIgnoringCase)
{
    // The enumerations keep parent paths in upper case; the bus reports a lower-case serial.
    WinDriveEntryPoint drive = addDisk("/sim/disks/old", [](auto &setup) {
        setup.parentInstanceId = "USB\\VID_1A2B&PID_3C4D\\abc1";
    });
    // Makes sure that the drive holds the serial in upper case, so the match further down really
    // depends on ignoring case.
    EXPECT_EQ(std::wstring::npos, drive.parentPath().find(L"abc1"));
    disks->removeDisk("/sim/disks/old");
    EXPECT_EQ(L"", drive.currentDevicePath());
    // This disk keeps the default parent, so a search that took any present disk could return it
    // by mistake.
    addDisk("/sim/disks/other", [](auto &setup) { setup.number = 3; });
    addDisk("/sim/disks/new",
            [](auto &setup) { setup.parentInstanceId = "USB\\VID_1A2B&PID_3C4D\\abc1"; });
    // The drive was built for /sim/disks/old and finds the disk under its new path through the
    // parent alone.
    EXPECT_EQ(L"/sim/disks/new", drive.currentDevicePath());
    // The disk is present under this very path, but without a parent path there is nothing to
    // match.
    EXPECT_EQ(L"", WinDriveEntryPoint(L"/sim/disks/new", L"", 1, 1).currentDevicePath());
}

TEST_F(DriveEntryPointTest, HotplugMediaAndLabel)
{
    const struct
    {
        Platform::DiskHotplug flags;
        bool hotplug;
    } table[] = {{{false, false, false}, false},
                 {{true, false, false}, true},
                 {{false, true, false}, true},
                 {{false, false, true}, true}};
    int index = 0;
    for (const auto &row : table) {
        // The increment takes effect here, so index is already 1 while hp0 is set up. That makes
        // hp0 the one disk without media.
        const std::string path = "/sim/disks/hp" + std::to_string(index++);
        WinDriveEntryPoint drive = addDisk(path, [&](auto &setup) {
            // A single set flag, whichever of the three it is, is enough for a hotplug disk.
            setup.hotplug = row.flags;
            setup.number = -1;
            setup.mediaPresent = index != 1;
        });
        EXPECT_EQ(row.hotplug, drive.isHotplug()) << path;
        EXPECT_EQ(index != 1, drive.isMediaPresent()) << path;
    }
    // The label is kept in the drive object, so it starts empty and setting it needs no disk
    // access.
    WinDriveEntryPoint drive(L"/sim/disks/hp0", L"", 3, 1);
    EXPECT_EQ(L"", drive.label());
    drive.setLabel(L"Backup");
    EXPECT_EQ(L"Backup", drive.label());
}
