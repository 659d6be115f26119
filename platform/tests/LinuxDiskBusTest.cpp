/*
 * Checks the disk side of the Linux back end in two ways. Mount table text and sysfs paths are
 * parsed from fixed strings, so those results do not depend on the machine. Opening is tried on
 * paths that are no disk and then on the disks the machine really lists, which may be none.
 */
#include "LinuxDiskBus.h"
#include "DiskDevice.h"
#include "LinuxDeviceOpener.h"
#include "MountInfo.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace Nolva::Platform;

TEST(LinuxDiskBus, MountInfoLinesAndEscapes)
{
    // Doubled backslashes put a literal octal escape into the text: \040 is a space, \011 a tab
    // and \134 a backslash. The last line ends without a newline and must still be parsed.
    const std::string text =
            "36 35 98:0 /mnt1 /mnt/parent\\040dir rw,noatime master:1 - ext3 /dev/root rw\n"
            "37 35 8:17 / /media/tab\\011and\\134slash rw - ext4 /dev/sdb1 rw\n"
            "garbage line\n"
            "38 35 x:1 / /bad rw - ext4 /dev/sdc rw\n"
            "39 35 8:\n"
            "40 35 99999999999:1 / /huge rw - ext4 /dev/sdd rw\n"
            "41 35 0:52 / /ends\\04 rw - tmpfs tmpfs rw";
    const auto entries = parseMountInfo(text);
    // Four of the seven lines are dropped without stopping the parse: one is no entry at all, one
    // has a letter as major number, one ends after the colon, and one has a major number too large
    // for 32 bits.
    ASSERT_EQ(3u, entries.size());
    EXPECT_EQ(98u, entries[0].major);
    EXPECT_EQ(0u, entries[0].minor);
    EXPECT_EQ("/mnt1", entries[0].root);
    EXPECT_EQ("/mnt/parent dir", entries[0].mountPoint);
    EXPECT_EQ(8u, entries[1].major);
    EXPECT_EQ(17u, entries[1].minor);
    EXPECT_EQ("/media/tab\tand\\slash", entries[1].mountPoint);
    // An incomplete escape stays as it is.
    EXPECT_EQ("/ends\\04", entries[2].mountPoint);
}

TEST(LinuxDiskBus, BusTypesFromSysfsPaths)
{
    // Several paths match more than one kind, so precedence matters: the USB and SATA disks also
    // sit below a host and target directory, yet only the path with nothing more specific is Scsi.
    // Likewise loop3 and dm-0 share the virtual directory but differ in type.
    const struct
    {
        const char *path;
        int busType;
    } table[] = {
            {"/sys/devices/pci0000:00/0000:00:14.0/usb2/2-1/2-1:1.0/host6/target6:0:0/6:0:0:0/"
             "block/sdb",
             BusType::Usb},
            {"/sys/devices/pci0000:00/0000:00:1d.0/0000:03:00.0/nvme/nvme0/nvme0n1", BusType::Nvme},
            {"/sys/devices/pci0000:00/0000:00:17.0/ata1/host0/target0:0:0/0:0:0:0/block/sda",
             BusType::Sata},
            {"/sys/devices/virtual/block/loop3", BusType::FileBackedVirtual},
            {"/sys/devices/virtual/block/dm-0", BusType::Virtual},
            {"/sys/devices/platform/host2/target2:0:0/2:0:0:0/block/sdc", BusType::Scsi},
            {"/sys/devices/platform/other/block/xyz", BusType::Unknown},
    };
    for (const auto &row : table)
        EXPECT_EQ(row.busType, busTypeOfSysfsPath(row.path)) << row.path;
}

TEST(LinuxDiskBus, OpenRefusesWhatIsNoWholeDisk)
{
    LinuxDiskBus bus;
    OpenRequest request;
    EXPECT_EQ(ENOENT, bus.open("/dev/no-such-disk", request).error);
    // The node exists but is a character device, hence a different error than for a missing path.
    EXPECT_EQ(ENOTBLK, bus.open("/dev/null", request).error);
    EXPECT_FALSE(bus.owns("/dev/null"));
    EXPECT_FALSE(bus.owns("/dev/no-such-disk"));
    // The opener routes paths the disk bus does not own to the HID back end.
    auto diskBus = std::make_shared<LinuxDiskBus>();
    OpenResult result = LinuxDeviceOpener(diskBus).open("/dev/null", request);
    // Without a handle the cast below would give null as well and the check would pass for the
    // wrong reason.
    ASSERT_TRUE(result.handle);
    EXPECT_FALSE(dynamic_cast<DiskDevice *>(result.handle.get()));
}

TEST(LinuxDiskBus, EveryListedDiskOpensForQueries)
{
    LinuxDiskBus bus;
    // With no disks listed the loop body never runs and the test passes.
    for (const DiskRecord &record : bus.enumerate()) {
        SCOPED_TRACE(record.path);
        EXPECT_TRUE(bus.owns(record.path));
        // A default request asks for no read access, which is enough for the geometry but not for
        // the layout.
        OpenResult result = bus.open(record.path, OpenRequest{});
        // The pointer borrows from result, which owns the device until the end of the iteration.
        auto *disk = dynamic_cast<DiskDevice *>(result.handle.get());
        ASSERT_TRUE(disk) << result.error;
        DiskGeometry geometry;
        EXPECT_EQ(0, disk->geometry(geometry));
        EXPECT_EQ(255u, geometry.tracksPerCylinder);
        EXPECT_NE(0u, geometry.bytesPerSector);
        // A query-only handle reads no layout.
        DiskLayout layout;
        EXPECT_EQ(EACCES, disk->layout(layout));
        // Comes last because queries after it report ECANCELED instead of their own result.
        result.handle->cancel();
        int32_t number = 0;
        EXPECT_EQ(ECANCELED, disk->number(number));
    }
}
