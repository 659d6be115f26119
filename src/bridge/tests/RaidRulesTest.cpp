/*
 * Pins the numeric RAID level rules: which levels are valid, how levels are ordered for migration,
 * and which disk counts a level accepts.
 */
#include "RaidRules.h"

#include <gtest/gtest.h>

namespace {

TEST(RaidRulesTest, ValidLevelsAndMigrationOrder)
{
    for (int raid = 0; raid < 256; ++raid) {
        const bool valid = raid == 0 || raid == 1 || raid == 5 || raid == 6 || raid == 15 ||
                           raid == 16 || raid == 80 || raid == 96 || raid == 102;
        EXPECT_EQ(RaidRules::valid_raid_mode(uint8_t(raid)), valid) << raid;
    }
    // Levels without an order of their own map to themselves, as 3 and 200 do. Level 17 has an
    // order although it is not valid above.
    const std::pair<int, int> orders[] = {{0, 0}, {15, 0}, {102, 0}, {1, 1},  {16, 1}, {17, 1},
                                          {5, 5}, {80, 6}, {6, 7},   {96, 8}, {3, 3},  {200, 200}};
    for (const auto &[raid, order] : orders)
        EXPECT_EQ(RaidRules::RAID_MODE_MAP(uint8_t(raid)), order) << raid;
}

TEST(RaidRulesTest, DiskCountPerLevel)
{
    struct Case
    {
        uint8_t raid, parity, fits, fails;
    };
    // For each level a count that fits and one that does not.
    const Case cases[] = {
            {0, 0, 2, 1},  {1, 0, 2, 3},  {5, 1, 3, 2},  {6, 2, 2, 1},  {16, 0, 4, 5},
            {16, 0, 6, 2}, {80, 2, 6, 7}, {80, 2, 8, 4}, {96, 4, 4, 5}, {96, 4, 6, 2},
    };
    // The result is 0 for a count that fits and 57 for one that does not. Level 16 takes 4 or 6
    // disks but neither 5 nor 2.
    for (const Case &c : cases) {
        EXPECT_EQ(RaidRules::check_migration_para(c.fits, c.raid, c.parity), 0) << int(c.raid);
        EXPECT_EQ(RaidRules::check_migration_para(c.fails, c.raid, c.parity), 57) << int(c.raid);
    }
    EXPECT_EQ(RaidRules::check_migration_para(0, 17, 0), 0) << "other levels always pass";
}

} // namespace
