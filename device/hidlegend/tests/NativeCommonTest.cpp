#include "HDDInfo.h"
#include "LogText.h"
#include "RaidModes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace Nolva;

namespace {

HDDInfo diskOfBytes(std::uint64_t bytes)
{
    return HDDInfo(bytes / 512, "FW1", "S1", "M1", 0, 512);
}

} // namespace

TEST(HDDInfoTest, CapacityInKiB)
{
    struct Case
    {
        HDDInfo disk;
        std::uint64_t rounded;
        std::uint64_t exact;
    };
    const std::vector<Case> cases = {
            {HDDInfo(), 0, 0},
            {HDDInfo(1, "", "", "", 0, 512), 1, 1},
            {diskOfBytes(1000204886016ULL), 976562500ULL, 976762584ULL},
            {diskOfBytes(4000787030016ULL), 3906933593ULL, 3907018584ULL},
            // Below 1 MiB one digit stays, below 1 GiB two.
            {HDDInfo(1, "", "", "", 0, 987654), 878, 964},
            {HDDInfo(1, "", "", "", 0, 123456789), 117187, 120563},
            // 4096-byte blocks count in bytes, not in 512-byte sectors.
            {HDDInfo(244190646ULL, "", "", "", 0, 4096), 976562500ULL, 976762584ULL},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.disk.sectorCount * c.disk.blockSize);
        EXPECT_EQ(c.rounded, c.disk.capacityKiB(true));
        EXPECT_EQ(c.exact, c.disk.capacityKiB(false));
    }
}

TEST(HDDInfoTest, RebuildPercentAndFolds)
{
    EXPECT_EQ(0u, HDDInfo(0, "", "", "", 10, 512).rebuildPercent());
    EXPECT_EQ(100u, HDDInfo(2000, "", "", "", 2000, 512).rebuildPercent());
    EXPECT_EQ(33u, HDDInfo(3000, "", "", "", 999, 512).rebuildPercent());

    HDDInfoMap disks;
    EXPECT_EQ(0u, totalCapacityKiB(disks, true));
    EXPECT_EQ(0u, sumRebuildPercent(disks));
    disks[0] = diskOfBytes(1000204886016ULL);
    disks[0].rebuildLbaCount = disks[0].sectorCount / 2;
    disks[1] = diskOfBytes(4000787030016ULL);
    disks[1].rebuildLbaCount = disks[1].sectorCount / 4;
    EXPECT_EQ(976562500ULL + 3906933593ULL, totalCapacityKiB(disks, true));
    EXPECT_EQ(976762584ULL + 3907018584ULL, totalCapacityKiB(disks, false));
    EXPECT_EQ(75u, sumRebuildPercent(disks));
    // A percentage above 255 (a count past the size) contributes its low byte only.
    disks[2] = HDDInfo(1, "", "", "", 3, 512);
    EXPECT_EQ(75u + (300u & 0xFF), sumRebuildPercent(disks));
}

TEST(HDDInfoTest, EqualityComparesEveryField)
{
    const HDDInfo base(100, "FW", "SER", "MOD", 5, 512);
    EXPECT_EQ(base, HDDInfo(100, "FW", "SER", "MOD", 5, 512));
    std::vector<HDDInfo> others(6, base);
    others[0].sectorCount = 101;
    others[1].firmware = "FX";
    others[2].serial = "SER2";
    others[3].model = "MOD ";
    others[4].rebuildLbaCount = 6;
    others[5].blockSize = 4096;
    for (const HDDInfo &other : others)
        EXPECT_NE(base, other);
    EXPECT_EQ(512u, HDDInfo().blockSize);
}

TEST(RaidModesTest, RaidTypeFromRaidMode)
{
    const std::vector<std::pair<std::uint8_t, std::int32_t>> cases = {
            {0, 0}, {1, 1}, {3, 255}, {2, -1}, {15, -1}, {166, -1}, {229, -1}, {255, -1}};
    for (const auto &c : cases) {
        EXPECT_EQ(c.second, raidTypeFromRaidMode(c.first)) << int(c.first);
        EXPECT_EQ(c.second != -1, isArrayRaidMode(c.first)) << int(c.first);
    }
}

TEST(LogTextTest, HexDump)
{
    const std::uint8_t bytes[] = {10, 255, 0, 0xAB};
    EXPECT_EQ("0A FF 00 AB ", hexDump(bytes, 4));
    EXPECT_EQ("0A ", hexDump(bytes, 1));
    EXPECT_EQ("", hexDump(bytes, 0));
    EXPECT_EQ("", hexDump(nullptr, 4));
}
