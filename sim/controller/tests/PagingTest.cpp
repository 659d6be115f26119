/*
 * Drives ten list functions of the simulated controller through one table, so that the paging
 * rules are checked alike for their different records. A test loads a scenario or keeps the
 * default one, may shrink the adapter's transfer size with a patch, and then makes PageRequests,
 * which hold the call's status, page header and buffer. The checks read the returned count, the
 * record keys and the next key, which is the start key of the following page until it becomes
 * Page::End. A patch must come after the load it is meant for, since a load replaces the adapters.
 */
#include "SimTestSupport.h"

#include <algorithm>

using namespace Nolva::Sim;
using namespace Nolva::Sim::Test;
using namespace ZrApi;

namespace {

// Ties a list function to the layout of its records. The 16-bit key stands keyOffset bytes into
// each record; size and offset must belong to the function, or keys() would read other bytes as
// keys.
struct ListCase
{
    const char *name;
    PageFunction function;
    std::size_t recordSize;
    std::size_t keyOffset;
};

// The order matters: expected[i] in RecordsPerPageFollowMaxTransfer belongs to lists[i], so a row
// added or moved here needs the same change in each row of counts there.
const ListCase lists[] = {
        {"ZR_LD_GetInfo", ZR_LD_GetInfo, LdInfo::Size, LdInfo::Id},
        {"ZR_DG_GetInfo", ZR_DG_GetInfo, DgInfo::Size, DgInfo::Id},
        {"ZR_PD_GetHDInfo_Ext", ZR_PD_GetHDInfo_Ext, HdInfo::Size, HdInfo::Id},
        {"ZR_PD_GetHDInfo", ZR_PD_GetHDInfo, HdInfo::Size, HdInfo::Id},
        {"ZR_DG_GetConfig", ZR_DG_GetConfig, DgConfig::Size, DgConfig::Id},
        {"ZR_LD_GetStatus", ZR_LD_GetStatus, LdStatus::Size, LdStatus::Id},
        {"ZR_LD_GetConfig", ZR_LD_GetConfig, LdConfig::Size, LdConfig::Id},
        {"ZR_PD_GetConfig", ZR_PD_GetConfig, HdConfig::Size, HdConfig::Id},
        {"ZR_PD_GetBGAStatus", ZR_PD_GetBGAStatus, HdBgaStatus::Size, HdBgaStatus::Id},
        {"ZR_PD_GetHDRaidStatus", ZR_PD_GetHDRaidStatus, HdRaidStatus::Size, HdRaidStatus::Id},
};

using PagingTest = SimTest;

// Records per page = min(req, (max transfer x 1024 - 16) / record size): 1 KiB gives 3 arrays,
// 1 disk group, 4 disks, 31 of 32 bytes, 15 of 64 bytes, 32 of 8 bytes; 16 KiB 23 disk groups.
TEST_F(PagingTest, RecordsPerPageFollowMaxTransfer)
{
    struct Case
    {
        uint16_t maxTransferKiB;
        std::size_t expected[std::size(lists)];
    };
    // At 1 KiB, 1024 - 16 = 1008 bytes are left for records: 1008 / 32 = 31.5 gives 31, and 1008 /
    // 64 = 15.75 gives 15. At 32 KiB the 32 records asked for are the limit in each list. At 0 KiB
    // no record fits, yet the call still answers Ok.
    const Case cases[] = {
            {1, {3, 1, 4, 4, 31, 32, 32, 32, 15, 32}},
            {16, {32, 23, 32, 32, 32, 32, 32, 32, 32, 32}},
            {32, {32, 32, 32, 32, 32, 32, 32, 32, 32, 32}},
            {0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    // Forty records are more than the 32 asked for, so no page reaches the end of its list and
    // next is a key, not Page::End.
    load(manyRecordsScenario(40));
    for (const Case &c : cases) {
        ASSERT_TRUE(sim().patchField(0, SimController::Record::AdapterInfo, 0,
                                     AdapterInfo::MaxTransferKiB, c.maxTransferKiB, 2));
        for (std::size_t i = 0; i < std::size(lists); ++i) {
            SCOPED_TRACE(std::string(lists[i].name) + " at " + std::to_string(c.maxTransferKiB) +
                         " KiB");
            const PageRequest page(lists[i].function, 0, 0, 32);
            EXPECT_EQ(page.status, Status::Ok);
            EXPECT_EQ(page.returned(), c.expected[i]);
            // The following page starts at the first record not placed (keys count from 1).
            EXPECT_EQ(page.next(), c.expected[i] + 1);
            std::vector<uint16_t> keys = page.keys(lists[i].recordSize, lists[i].keyOffset);
            for (std::size_t k = 0; k < keys.size(); ++k)
                EXPECT_EQ(keys[k], k + 1);
        }
    }
}

TEST_F(PagingTest, PlacesRecordsFromStartKeyInKeyOrder)
{
    load(manyRecordsScenario(10, 3)); // keys 1, 4, ..., 28
    struct Case
    {
        uint16_t start;
        uint16_t req;
        uint8_t type;
        std::vector<uint16_t> keys;
        uint16_t next;
    };
    // The next key is that of the first record left out, not the last key plus one: after 1, 4, 7,
    // 10 it is 13.
    const Case cases[] = {
            {0, 4, Page::TypePage, {1, 4, 7, 10}, 13},
            {7, 2, Page::TypePage, {7, 10}, 13},
            {8, 2, Page::TypePage, {10, 13}, 16}, // a missing start key begins above it
            {22, 32, Page::TypePage, {22, 25, 28}, Page::End},
            {29, 32, Page::TypePage, {}, Page::End}, // past the last key
            {Page::End, 32, Page::TypePage, {}, Page::End},
            {1, 0, Page::TypePage, {}, 1}, // nothing asked: next is the start record
            {4, 1, Page::TypeOne, {4}, 7},
            {4, 32, Page::TypeOne, {4}, 7}, // type 2 reads one record whatever req says
            {5, 1, Page::TypeOne, {7}, 10},
            {28, 1, Page::TypeOne, {28}, Page::End},
    };
    for (const ListCase &list : lists) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(list.name) + " start " + std::to_string(c.start) + " req " +
                         std::to_string(c.req) + " type " + std::to_string(c.type));
            const PageRequest page(list.function, 0, c.start, c.req, c.type);
            EXPECT_EQ(page.status, Status::Ok);
            EXPECT_EQ(page.keys(list.recordSize, list.keyOffset), c.keys);
            EXPECT_EQ(page.next(), c.next);
        }
    }
}

TEST_F(PagingTest, AWalkOverPagesVisitsEveryRecordOnce)
{
    // The keys are 1, 3, ..., 139. Seventeen full pages of 4 give 68 disks and the eighteenth the
    // last 2.
    load(manyRecordsScenario(70, 2));
    ASSERT_TRUE(sim().patchField(0, SimController::Record::AdapterInfo, 0,
                                 AdapterInfo::MaxTransferKiB, 1, 2));
    std::vector<uint16_t> seen;
    uint16_t key = 0;
    unsigned pages = 0;
    // The limit of 100 pages ends the loop should next stop advancing; the page count below then
    // fails.
    while (key != Page::End && pages < 100) {
        const PageRequest page(ZR_PD_GetHDInfo_Ext, 0, key, 32);
        ASSERT_EQ(page.status, Status::Ok);
        for (uint16_t k : page.keys(HdInfo::Size, HdInfo::Id))
            seen.push_back(k);
        key = page.next();
        ++pages;
    }
    EXPECT_EQ(pages, 18u); // 70 disks, 4 a page
    ASSERT_EQ(seen.size(), 70u);
    for (std::size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], 2 * i + 1);
    // Asking once more with Page::End gives an empty page, not the list from its start again.
    const PageRequest last(ZR_PD_GetHDInfo_Ext, 0, Page::End, 32);
    EXPECT_EQ(last.returned(), 0);
    EXPECT_EQ(last.next(), Page::End);
}

TEST_F(PagingTest, BadRequestsAreRefusedWithoutTouchingThePage)
{
    for (const ListCase &list : lists) {
        SCOPED_TRACE(list.name);
        // The default scenario has adapters 0 to 2, so 3 is the first unknown one. PageRequest
        // sets next to Page::End before the call; finding it there afterwards shows that the
        // header was left alone.
        const PageRequest unknownAdapter(list.function, 3, 0, 32);
        EXPECT_EQ(unknownAdapter.status, Status::InvalidAdapter);
        EXPECT_EQ(unknownAdapter.next(), Page::End);
        EXPECT_EQ(unknownAdapter.returned(), 0);
        const PageRequest none(list.function, NoAdapter, 0, 32);
        EXPECT_EQ(none.status, Status::InvalidAdapter);
        for (uint8_t type : {0, 3, 255}) {
            const PageRequest badType(list.function, 0, 0, 32, type);
            EXPECT_EQ(badType.status, Status::InvalidParameter);
            EXPECT_EQ(badType.returned(), 0);
        }
        EXPECT_EQ(list.function(0, nullptr), Status::InvalidParameter);
    }
}

// Records fit exactly into a page buffer of the adapter's max transfer size: the controller
// never writes past it.
TEST_F(PagingTest, NeverWritesPastTheTransferSize)
{
    load(manyRecordsScenario(40));
    ASSERT_TRUE(sim().patchField(0, SimController::Record::AdapterInfo, 0,
                                 AdapterInfo::MaxTransferKiB, 1, 2));
    for (const ListCase &list : lists) {
        // The buffer is longer than the transfer size and starts out zeroed, so a byte written
        // beyond 1024 shows. The limit matters here: 32 records of 32 bytes and the 16-byte header
        // would take 1040 bytes.
        const PageRequest page(list.function, 0, 0, 32, Page::TypePage, 1024 + 4096);
        const auto tail = page.buffer.begin() + 1024;
        EXPECT_TRUE(std::all_of(tail, page.buffer.end(), [](uint8_t b) { return b == 0; }))
                << list.name;
    }
}

} // namespace
