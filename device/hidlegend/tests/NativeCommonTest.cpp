/*
 * Checks small helpers with plain values, without a device or fixture: disk capacity and rebuild
 * arithmetic, the sorting of mode and state bytes, swapping a cached value while flagging a
 * change, and text dumps. Most tests run a table of inputs and expected results, so a new case is
 * usually one more row. Edge rows cover empty, overflowing and unknown input.
 */
#include "ChangeTracking.h"
#include "HDDInfo.h"
#include "LogText.h"
#include "RaidModes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <vector>

using namespace Nolva;

namespace {

// The division drops a remainder, so pass multiples of 512: 1000204886016 bytes give 1953525168
// sectors. The rebuild count starts at 0.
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
    // Exact values round down, 987654 bytes (964.5 KiB) giving 964, but a non-empty disk counts at
    // least 1. Rounded values match zeroing the low decimal digits of the byte count before
    // dividing by 1024: 4000787030016 becomes 4000700000000, which gives 3906933593, and 987654
    // becomes 900000, which gives 878.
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
            // A size past 64 bits (a lying sector count) saturates; it never wraps into a small
            // disk. 2^55 + 2^21 sectors of 512 bytes would wrap to 1 GiB, 2^55 to nothing.
            {HDDInfo((1ULL << 55) + (1ULL << 21), "", "", "", 0, 512), 18014394531250000ULL,
             18014398509481983ULL},
            {HDDInfo(1ULL << 55, "", "", "", 0, 512), 18014394531250000ULL, 18014398509481983ULL},
            {HDDInfo(~0ULL, "", "", "", 0, 4096), 18014394531250000ULL, 18014398509481983ULL},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.disk.sectorCount * c.disk.blockSize);
        EXPECT_EQ(c.rounded, c.disk.capacityKiB(true));
        EXPECT_EQ(c.exact, c.disk.capacityKiB(false));
    }
}

TEST(HDDInfoTest, RebuildPercentAndFolds)
{
    // Without sectors the result is 0 even with a rebuild count of 10, so nothing is divided by
    // zero. Fractions are cut: 999 of 3000 is 33.3 and gives 33.
    EXPECT_EQ(0u, HDDInfo(0, "", "", "", 10, 512).rebuildPercent());
    EXPECT_EQ(100u, HDDInfo(2000, "", "", "", 2000, 512).rebuildPercent());
    EXPECT_EQ(33u, HDDInfo(3000, "", "", "", 999, 512).rebuildPercent());

    HDDInfoMap disks;
    EXPECT_EQ(0u, totalCapacityKiB(disks, true));
    EXPECT_EQ(0u, sumRebuildPercent(disks));
    disks[0] = diskOfBytes(1000204886016ULL);
    // Half of this disk is 50 percent and a quarter of the next is 25, so the fold gives 75: it
    // adds percentages and neither averages them nor weighs them by size.
    disks[0].rebuildLbaCount = disks[0].sectorCount / 2;
    disks[1] = diskOfBytes(4000787030016ULL);
    disks[1].rebuildLbaCount = disks[1].sectorCount / 4;
    EXPECT_EQ(976562500ULL + 3906933593ULL, totalCapacityKiB(disks, true));
    EXPECT_EQ(976762584ULL + 3907018584ULL, totalCapacityKiB(disks, false));
    EXPECT_EQ(75u, sumRebuildPercent(disks));
    // A percentage above 255 (a count past the size) contributes its low byte only.
    disks[2] = HDDInfo(1, "", "", "", 3, 512);
    // 3 of 1 sectors is 300 percent, whose low byte is 44, so the sum is 119.
    EXPECT_EQ(75u + (300u & 0xFF), sumRebuildPercent(disks));
}

TEST(HDDInfoTest, EqualityComparesEveryField)
{
    const HDDInfo base(100, "FW", "SER", "MOD", 5, 512);
    EXPECT_EQ(base, HDDInfo(100, "FW", "SER", "MOD", 5, 512));
    // Each copy differs from base in exactly one field, so a comparison that skips a field fails
    // here. A new field in HDDInfo needs another copy.
    std::vector<HDDInfo> others(6, base);
    others[0].sectorCount = 101;
    others[1].firmware = "FX";
    others[2].serial = "SER2";
    // The trailing blank counts as a difference; strings are compared untrimmed.
    others[3].model = "MOD ";
    others[4].rebuildLbaCount = 6;
    others[5].blockSize = 4096;
    for (const HDDInfo &other : others)
        EXPECT_NE(base, other);
    EXPECT_EQ(512u, HDDInfo().blockSize);
}

TEST(RaidModesTest, ModeByteTable)
{
    // mode byte, RAID type, arrayRaidMode, category, known mode
    struct Case
    {
        std::uint8_t mode;
        std::int32_t raidType;
        std::uint8_t array;
        std::uint8_t category;
        bool known;
    };
    // Modes 0, 1 and 3 have a RAID type and keep their value in the array column; the others give
    // -1 and 15. Being known does not follow from the category: 255 and 254 share category 2, yet
    // only 255 is known.
    const std::vector<Case> cases = {
            {0, 0, 0, 0, true},      {1, 1, 1, 0, true},     {3, 255, 3, 0, true},
            {2, -1, 15, 2, false},   {15, -1, 15, 2, false}, {166, -1, 15, 1, true},
            {176, -1, 15, 1, true},  {229, -1, 15, 1, true}, {255, -1, 15, 2, true},
            {254, -1, 15, 2, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.mode));
        EXPECT_EQ(c.raidType, raidTypeFromRaidMode(c.mode));
        EXPECT_EQ(c.raidType != -1, isArrayRaidMode(c.mode));
        EXPECT_EQ(c.array, arrayRaidMode(c.mode));
        EXPECT_EQ(c.category, raidModeCategory(c.mode));
        EXPECT_EQ(c.known, isKnownRaidMode(c.mode));
    }
    // The way back from type to mode. Types and modes are numbered differently: type 255 gives
    // mode 3, while type 3 is no valid type and gives 15.
    const std::vector<std::pair<std::int32_t, std::uint8_t>> types = {
            {0, 0}, {1, 1}, {255, 3}, {5, 15}, {-1, 15}, {3, 15}, {10, 15}};
    for (const auto &t : types)
        EXPECT_EQ(t.second, raidModeFromRaidType(t.first)) << t.first;
}

TEST(RaidModesTest, StateByteTests)
{
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never
    // end.
    for (int value = 0; value < 256; ++value) {
        const auto byte = static_cast<std::uint8_t>(value);
        EXPECT_EQ(value <= 3 || value == 15, isKnownRaidState(byte)) << value;
        EXPECT_EQ(value <= 3, isKnownHddState(byte)) << value;
        EXPECT_EQ(value <= 2, isKnownSensorState(byte)) << value;
    }
}

TEST(ChangeTrackingTest, SwapsAndFlagsDifferences)
{
    std::string cached = "old", fresh = "new";
    bool changed = false;
    swapAndFlagChange(cached, fresh, &changed);
    EXPECT_TRUE(changed);
    EXPECT_EQ("new", cached);
    EXPECT_EQ("old", fresh);

    // Equal values leave the flag as it was, in both directions.
    std::string same = "new";
    changed = false;
    swapAndFlagChange(cached, same, &changed);
    EXPECT_FALSE(changed);
    // The flag is only ever set, not cleared, so one flag can gather the result of several swaps;
    // the caller resets it.
    changed = true;
    swapAndFlagChange(cached, same, &changed);
    EXPECT_TRUE(changed);

    // Without a flag it still swaps; with itself it does nothing.
    std::string other = "x";
    swapAndFlagChange(cached, other, nullptr);
    EXPECT_EQ("x", cached);
    changed = false;
    swapAndFlagChange(cached, cached, &changed);
    EXPECT_EQ("x", cached);
    EXPECT_FALSE(changed);

    struct Case
    {
        ByteTable cached;
        ByteTable fresh;
        bool differs;
    };
    // The differing rows cover a changed value, a changed key with the same number of entries, and
    // an added entry.
    const std::vector<Case> tables = {
            {{{0, 1}, {1, 2}}, {{0, 1}, {1, 2}}, false},
            {{{0, 1}, {1, 2}}, {{0, 1}, {1, 3}}, true},
            {{{0, 1}, {1, 2}}, {{0, 1}, {2, 2}}, true},
            {{{0, 1}}, {{0, 1}, {1, 2}}, true},
            {{}, {}, false},
    };
    for (const Case &c : tables) {
        // The swap alters both sides, so it works on copies and the row stays intact for the
        // comparisons below.
        ByteTable a = c.cached, b = c.fresh;
        bool flag = false;
        swapAndFlagChange(a, b, &flag);
        EXPECT_EQ(c.differs, flag);
        EXPECT_EQ(c.fresh, a);
        EXPECT_EQ(c.cached, b);
    }
}

TEST(LogTextTest, HexDump)
{
    const std::uint8_t bytes[] = {10, 255, 0, 0xAB};
    EXPECT_EQ("0A FF 00 AB ", hexDump(bytes, 4));
    EXPECT_EQ("0A ", hexDump(bytes, 1));
    EXPECT_EQ("", hexDump(bytes, 0));
    // A null pointer gives an empty text even with a count of 4.
    EXPECT_EQ("", hexDump(nullptr, 4));

    EXPECT_EQ("0x0A", byteToHex(10));
    EXPECT_EQ("0xFF", byteToHex(255));
    EXPECT_EQ("0x00", byteToHex(0));

    std::ostringstream text;
    writeVersionTriple(text, {1, 2, 0});
    text << ' ';
    writeVersionTriple(text, {255, 10, 7});
    EXPECT_EQ("1.2.0 255.10.7", text.str());
}
