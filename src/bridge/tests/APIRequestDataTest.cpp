/*
 * Checks how the request wrappers split a controller's lists into paged calls: page sizes, start
 * keys, lookups, the fallback call, and pages that fail or carry spoiled data. Tests generate
 * scenario JSON, load it through the fixture, drive the wrappers, and compare the records with the
 * simulator's call log. The simulator is a single shared instance, so the fixture resets it around
 * each test, and loading clears the log so that only the wrappers' calls are counted. Expected
 * keys follow from the id pattern of the generated scenario.
 */
#include "APIBLKInfoData.h"
#include "APIDGConfigData.h"
#include "APIDGInfoData.h"
#include "APIPdBgaInfoData.h"
#include "APIPdConfigData.h"
#include "APIPdInfoData.h"
#include "APIPdRaidStatus.h"
#include "APIVDConfigData.h"
#include "APIVDInfoData.h"
#include "APIVDStatusData.h"

#include "SimController.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

namespace {

using Nolva::Sim::SimController;
using Call = SimController::Call;

// One adapter of the scenario format: `disks` disks with ids 1, 3, 5, ... (in as many bays)
// and `arrays` arrays of four of them, disk group ids 2, 5, 8, ...
std::string adapterJson(unsigned maxTransferKiB, unsigned disks, unsigned arrays)
{
    // The serial is derived from the transfer size alone, so two adapters of one scenario need
    // different sizes to have different serials. The highest disk id is 2 * disks - 1, which stays
    // below maxPd.
    std::string json = "{\"serial\": \"SIM" + std::to_string(maxTransferKiB) +
                       "\", \"maxPd\": " + std::to_string(2 * disks) +
                       ", \"maxTransferKiB\": " + std::to_string(maxTransferKiB) + ", \"disks\": [";
    for (unsigned i = 0; i < disks; ++i) {
        // The std::string is needed because the conditional yields a plain character pointer, and
        // two pointers cannot be added.
        json += (i ? ", " : "") + std::string("{\"id\": ") + std::to_string(2 * i + 1) +
                ", \"sizeKiB\": 1000000000}";
    }
    json += "], \"arrays\": [";
    for (unsigned a = 0; a < arrays; ++a) {
        json += (a ? ", " : "") + std::string("{\"dgId\": ") + std::to_string(3 * a + 2) +
                ", \"raid\": 5, \"members\": [";
        // Array a takes the disks at positions 4a to 4a + 3, so array 1 gets ids 9, 11, 13 and 15.
        // The caller must pass at least four disks for each array, or the members name disks that
        // the list above does not define.
        for (unsigned m = 0; m < 4; ++m)
            json += (m ? ", " : "") + std::to_string(2 * (4 * a + m) + 1);
        json += "]}";
    }
    return json + "]}";
}

// Joins the adapters in the order given; a wrapper addresses them by that position, counted from
// 0.
std::string scenarioJson(const std::vector<std::string> &adapters)
{
    std::string json = "{\"controller\": {\"adapters\": [";
    for (std::size_t i = 0; i < adapters.size(); ++i)
        json += (i ? ", " : "") + adapters[i];
    return json + "]}}";
}

class APIRequestDataTest : public ::testing::Test
{
protected:
    void SetUp() override { sim.reset(); }
    void TearDown() override { sim.reset(); }

    void load(const std::vector<std::string> &adapters)
    {
        std::string error;
        // A fatal failure here leaves only this helper; the calling test goes on running.
        ASSERT_TRUE(sim.loadScenarioText(scenarioJson(adapters), &error)) << error;
        sim.clearCallLog();
    }

    // Returns copies, so the calls stay usable after the log is cleared.
    std::vector<Call> callsOf(const std::string &function) const
    {
        std::vector<Call> calls;
        for (const Call &call : sim.callLog()) {
            if (call.function == function)
                calls.push_back(call);
        }
        return calls;
    }

    std::vector<std::string> functions() const
    {
        std::vector<std::string> names;
        for (const Call &call : sim.callLog())
            names.push_back(call.function);
        return names;
    }

    // Walks the whole list; returns the keys visited, checking that each find hits a record
    // carrying that key.
    template <typename W>
    std::vector<uint16_t> walk(W &wrapper, uint8_t adapter, std::size_t keyOffset)
    {
        std::vector<uint16_t> keys;
        wrapper.requestAll(adapter);
        // The bound of 1000 keys turns a walk that never ends into a failed comparison instead of
        // a hang.
        while (!wrapper.isEnd() && keys.size() < 1000) {
            const uint16_t key = wrapper.currentKey();
            bool found = false;
            const auto *record = wrapper.find(key, found);
            EXPECT_TRUE(found) << key;
            EXPECT_EQ(ZrApi::get16(record->data(), keyOffset), key);
            keys.push_back(key);
            wrapper.moveToNext();
        }
        return keys;
    }

    SimController &sim = SimController::instance();
};

// The bytes of a page of `records` records of the wrapper's kind.
template <typename W>
uint32_t pageBytes(W &wrapper, std::size_t records)
{
    // This variable only completes the expression inside decltype, which is not evaluated: find is
    // not called and the wrapper stays untouched.
    bool found = false;
    using Record = std::remove_pointer_t<decltype(wrapper.find(0, found))>;
    return static_cast<uint32_t>(ZrApi::Page::HeaderSize + records * Record::Size);
}

// Mirrors the disk ids that adapterJson gives out: a count of 4 yields 1, 3, 5, 7.
std::vector<uint16_t> oddKeys(unsigned count)
{
    std::vector<uint16_t> keys;
    for (unsigned i = 0; i < count; ++i)
        keys.push_back(static_cast<uint16_t>(2 * i + 1));
    return keys;
}

// Records per page and page size, by the adapter's maximum transfer size: the first page a
// walk asks for carries the wrapper's request count.
TEST_F(APIRequestDataTest, RecordsPerPageFollowTheMaximumTransferSize)
{
    struct Case
    {
        uint16_t maxKiB;
        uint16_t ld, dg, hd, dgConfig, ldStatus, ldConfig, hdConfig, blk, hdBga, hdRaid;
    };
    // The values follow the member order above. A count stops at 32 even where more records would
    // fit: at 16 KiB only the disk-group information, with 23, is still limited by the page, and
    // at 32 KiB nothing is.
    const Case cases[] = {
            {1, 3, 1, 4, 31, 32, 32, 32, 31, 15, 32},
            {16, 32, 23, 32, 32, 32, 32, 32, 32, 32, 32},
            {32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("max transfer " + std::to_string(c.maxKiB) + " KiB");
        // Eight disks and one array are enough, because the count asked for does not depend on how
        // many records exist.
        load({adapterJson(c.maxKiB, 8, 1)});
        // The forwarding reference lets a temporary wrapper be passed, so each check starts with a
        // new wrapper that has to read the adapter information itself, exactly once.
        const auto firstRequest = [this, &c](auto &&wrapper, const char *function) {
            sim.clearCallLog();
            wrapper.requestAll(0);
            const std::vector<Call> calls = callsOf(function);
            EXPECT_EQ(sim.callCount("ZR_Adapter_GetInfo"), 1u) << function;
            EXPECT_FALSE(calls.empty()) << function;
            // The expectation above does not stop the lambda, and a fatal assertion cannot be used
            // where a value is returned, so this return protects the accesses to the first call.
            if (calls.empty())
                return 0;
            EXPECT_EQ(calls[0].headerIn.type, 1) << function;
            EXPECT_EQ(calls[0].headerIn.key, 0) << function;
            EXPECT_EQ(calls[0].headerIn.next, 0xFFFF) << function;
            EXPECT_EQ(calls[0].headerIn.returned, 0) << function;
            // The page holds what the request asks for.
            EXPECT_EQ(wrapper.pageSize(), pageBytes(wrapper, calls[0].headerIn.req)) << function;
            // The cast matches the int of the early return, since a lambda with a deduced return
            // type needs the same type in both places.
            return static_cast<int>(calls[0].headerIn.req);
        };
        EXPECT_EQ(firstRequest(APIVDInfoData(), "ZR_LD_GetInfo"), c.ld);
        EXPECT_EQ(firstRequest(APIDGInfoData(), "ZR_DG_GetInfo"), c.dg);
        EXPECT_EQ(firstRequest(APIPdInfoData(), "ZR_PD_GetHDInfo_Ext"), c.hd);
        EXPECT_EQ(firstRequest(APIDGConfigData(), "ZR_DG_GetConfig"), c.dgConfig);
        EXPECT_EQ(firstRequest(APIVDStatusData(), "ZR_LD_GetStatus"), c.ldStatus);
        EXPECT_EQ(firstRequest(APIVDConfigData(), "ZR_LD_GetConfig"), c.ldConfig);
        EXPECT_EQ(firstRequest(APIPdConfigData(), "ZR_PD_GetConfig"), c.hdConfig);
        EXPECT_EQ(firstRequest(APIBLKInfoData(), "ZR_BLK_GetInfo"), c.blk);
        EXPECT_EQ(firstRequest(APIPdBgaInfoData(), "ZR_PD_GetBGAStatus"), c.hdBga);
        EXPECT_EQ(firstRequest(APIPdRaidStatus(), "ZR_PD_GetHDRaidStatus"), c.hdRaid);
    }
}

// The page is sized for the records a request asks for, not for the maximum transfer size: a
// controller that reports 65535 KiB costs a page of 32 records, and a lookup one of 1 record.
TEST_F(APIRequestDataTest, PageFitsTheRecordsAskedFor)
{
    // The largest page any list asks for: 32 disk-group records.
    const std::size_t largestPage = ZrApi::Page::HeaderSize + 32 * ZrApi::DgInfo::Size;
    for (const uint16_t maxKiB : {1, 32, 65535}) {
        SCOPED_TRACE("max transfer " + std::to_string(maxKiB) + " KiB");
        load({adapterJson(maxKiB, 40, 10)});
        const auto check = [maxKiB, largestPage](auto &&walked, auto &&looked, uint16_t key) {
            walked.requestAll(0);
            EXPECT_EQ(walked.pageSize(), pageBytes(walked, walked.recordsPerPage()));
            // The unsigned factor also holds for the largest case: 65535 * 1024 is 67107840, well
            // within 32 bits.
            EXPECT_LE(walked.pageSize(), maxKiB * 1024u);
            EXPECT_LE(walked.pageCapacity(), largestPage);
            EXPECT_FALSE(walked.isEnd());

            // Selecting an adapter for lookups fetches no records; the page gets its size with the
            // first find that has to ask the controller.
            looked.requestOne(0);
            EXPECT_EQ(looked.pageSize(), 0u); // no request yet
            bool found = false;
            looked.find(key, found);
            EXPECT_TRUE(found);
            EXPECT_EQ(looked.pageSize(), pageBytes(looked, 1));
            EXPECT_LE(looked.pageCapacity(), largestPage);
        };
        // The last argument is a key that exists in the list: 2 is the first disk-group id of the
        // scenario and 1 the first disk id.
        check(APIVDInfoData(), APIVDInfoData(), 2);
        check(APIDGInfoData(), APIDGInfoData(), 2);
        check(APIPdInfoData(), APIPdInfoData(), 1);
        check(APIDGConfigData(), APIDGConfigData(), 2);
        check(APIVDStatusData(), APIVDStatusData(), 2);
        check(APIVDConfigData(), APIVDConfigData(), 2);
        check(APIPdConfigData(), APIPdConfigData(), 1);
        check(APIBLKInfoData(), APIBLKInfoData(), 0x100); // the simulator's first block id
        check(APIPdBgaInfoData(), APIPdBgaInfoData(), 1);
        check(APIPdRaidStatus(), APIPdRaidStatus(), 1);
    }
}

// A walk that outgrows a lookup's one-record page still reads every record, and a lookup after
// it finds the walk's records without a call.
TEST_F(APIRequestDataTest, PageGrowsFromALookupToAWalk)
{
    // Forty disks exceed the 32 records of one page, so the walk needs a second page of eight.
    load({adapterJson(32, 40, 0)});
    APIPdInfoData disks;
    disks.requestOne(0);
    bool found = false;
    disks.find(7, found);
    ASSERT_TRUE(found);
    EXPECT_EQ(disks.pageSize(), pageBytes(disks, 1));

    EXPECT_EQ(walk(disks, 0, ZrApi::HdInfo::Id), oddKeys(40));
    EXPECT_EQ(disks.pageSize(), pageBytes(disks, 32));
    // The walk ended on an empty page, so the first page is fetched again. It holds ids 1 to 63,
    // and the lookup below takes the last of its 32 records. The requestOne in between must
    // neither drop nor shrink that page.
    disks.requestAll(0);
    disks.requestOne(0);
    sim.clearCallLog();
    const HdInfoRecord *record = disks.find(63, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(ZrApi::get16(record->data(), ZrApi::HdInfo::Id), 63);
    EXPECT_TRUE(sim.callLog().empty());
}

TEST_F(APIRequestDataTest, AdapterWithoutTransferSizeGetsNoPage)
{
    load({adapterJson(0, 8, 1)});
    APIPdInfoData disks;
    disks.requestAll(0);
    EXPECT_EQ(disks.pageSize(), 0u);
    EXPECT_TRUE(disks.isEnd());
    // Starts as true so that the check below proves that find writes the flag on a miss.
    bool found = true;
    const HdInfoRecord *record = disks.find(1, found);
    EXPECT_FALSE(found);
    // A miss still returns a record that can be read; in a wrapper that has found nothing yet its
    // id is 0.
    EXPECT_EQ(ZrApi::get16(record->data(), ZrApi::HdInfo::Id), 0);
    // Moving on without a page must be harmless and make no call.
    disks.moveToNext();
    EXPECT_TRUE(disks.isEnd());
    EXPECT_EQ(functions(), std::vector<std::string>{"ZR_Adapter_GetInfo"});
}

TEST_F(APIRequestDataTest, UnreadableAdapterGetsTwoRecordPages)
{
    load({adapterJson(32, 5, 0)});
    // The adapter allows 32 KiB, which would give pages of 32 disks. With its information
    // unreadable, the wrapper must fall back to two records a page and still finish the walk.
    ASSERT_TRUE(sim.failNext("ZR_Adapter_GetInfo", 13));
    APIPdInfoData disks;
    EXPECT_EQ(walk(disks, 0, ZrApi::HdInfo::Id), oddKeys(5));
    EXPECT_EQ(disks.pageSize(), pageBytes(disks, 2));
    const std::vector<Call> calls = callsOf("ZR_PD_GetHDInfo_Ext");
    ASSERT_EQ(calls.size(), 4u); // pages of 2, 2 and 1 record, then the empty one
    for (const Call &call : calls)
        EXPECT_EQ(call.headerIn.req, 2);
}

TEST_F(APIRequestDataTest, WalkOverNPagesTakesNPlusOneRequests)
{
    struct Case
    {
        uint16_t maxKiB;
        unsigned disks;
        std::vector<uint16_t> startKeys;
    };
    // The last page reports 0xFFFF as its next key, and the wrapper still sends a request from
    // there, which comes back empty. Ten disks in pages of four start at 0, 9 and 17, then 0xFFFF.
    // Eight disks fill two pages exactly and still take a third request. An empty list ends with
    // its first request.
    const Case cases[] = {
            {32, 3, {0, 0xFFFF}},
            {1, 10, {0, 9, 17, 0xFFFF}},
            {1, 8, {0, 9, 0xFFFF}},
            {1, 0, {0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.disks) + " disks at " + std::to_string(c.maxKiB) + " KiB");
        load({adapterJson(c.maxKiB, c.disks, 0)});
        APIPdInfoData disks;
        EXPECT_EQ(walk(disks, 0, ZrApi::HdInfo::Id), oddKeys(c.disks));
        std::vector<uint16_t> startKeys;
        for (const Call &call : callsOf("ZR_PD_GetHDInfo_Ext"))
            startKeys.push_back(call.headerIn.key);
        EXPECT_EQ(startKeys, c.startKeys);
        EXPECT_EQ(sim.callCount("ZR_Adapter_GetInfo"), 1u);
        EXPECT_EQ(sim.callCount("ZR_PD_GetHDInfo"), 0u);
    }
}

TEST_F(APIRequestDataTest, WalkOfEveryPagedList)
{
    load({adapterJson(1, 12, 3)});
    // The ids 3a + 2 of the three arrays. The lists of arrays are expected to carry the same keys
    // as the lists of disk groups.
    const std::vector<uint16_t> groups = {2, 5, 8};
    APIVDInfoData arrays;
    EXPECT_EQ(walk(arrays, 0, ZrApi::LdInfo::Id), groups);
    APIDGInfoData diskGroups;
    EXPECT_EQ(walk(diskGroups, 0, ZrApi::DgInfo::Id), groups);
    APIDGConfigData groupConfigs;
    EXPECT_EQ(walk(groupConfigs, 0, ZrApi::DgConfig::Id), groups);
    APIVDStatusData arrayStates;
    EXPECT_EQ(walk(arrayStates, 0, ZrApi::LdStatus::Id), groups);
    APIVDConfigData arrayConfigs;
    EXPECT_EQ(walk(arrayConfigs, 0, ZrApi::LdConfig::Id), groups);
    APIPdConfigData diskConfigs;
    EXPECT_EQ(walk(diskConfigs, 0, ZrApi::HdConfig::Id), oddKeys(12));
    // Three groups take three pages, and the empty page that ends the walk is the fourth call.
    EXPECT_EQ(callsOf("ZR_DG_GetInfo").size(), 4u); // one record per 1 KiB page
}

TEST_F(APIRequestDataTest, FindUsesThePageOrFetchesOneStartingAtTheKey)
{
    load({adapterJson(1, 10, 0)}); // pages of 4 disks: 1-7, 9-15, 17-19
    APIPdInfoData disks;
    disks.requestAll(0);
    ASSERT_EQ(disks.currentKey(), 1);
    sim.clearCallLog();

    bool found = false;
    const HdInfoRecord *record = disks.find(7, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(ZrApi::get16(record->data(), ZrApi::HdInfo::Id), 7);
    EXPECT_TRUE(sim.callLog().empty());

    // The new page starts at the key itself and not at the page boundary 9, so it holds 13, 15, 17
    // and 19.
    record = disks.find(13, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(ZrApi::get16(record->data(), ZrApi::HdInfo::Id), 13);
    std::vector<Call> calls = callsOf("ZR_PD_GetHDInfo_Ext");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].headerIn.key, 13);
    EXPECT_EQ(calls[0].headerIn.type, 1);
    EXPECT_EQ(calls[0].headerIn.req, 4);
    EXPECT_EQ(disks.currentKey(), 13); // the cursor stands at the new page's first record

    // A miss fetches and leaves the slot as it was.
    const HdInfoRecord before = *record;
    // No disk has id 8. The request starting there brings the page from 9 to 15, so the key is
    // missing although a call was spent.
    record = disks.find(8, found);
    EXPECT_FALSE(found);
    EXPECT_EQ(std::vector<uint8_t>(record->bytes, record->bytes + HdInfoRecord::Size),
              std::vector<uint8_t>(before.bytes, before.bytes + HdInfoRecord::Size));
    EXPECT_EQ(callsOf("ZR_PD_GetHDInfo_Ext").size(), 2u);

    // find keeps the walk's saved next key: the walk goes on from the page after the first.
    sim.clearCallLog();
    // The page now holds 9 to 15 from the missed lookup. Had find replaced the saved key, the next
    // request would start at 17 and not at 9.
    while (!disks.isEnd())
        disks.moveToNext();
    calls = callsOf("ZR_PD_GetHDInfo_Ext");
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].headerIn.key, 9);
}

// peek finds with the calls of find, but reads the record where the page holds it.
TEST_F(APIRequestDataTest, PeekReadsThePageWithTheCallsOfFind)
{
    load({adapterJson(1, 10, 0)}); // pages of 4 disks: 1-7, 9-15, 17-19
    APIPdInfoData disks;
    disks.requestAll(0);
    sim.clearCallLog();

    const uint8_t *record = disks.peek(7);
    // Fatal, because the pointer is read on the next line and peek reports a miss as null.
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(ZrApi::get16(record, ZrApi::HdInfo::Id), 7);
    EXPECT_TRUE(sim.callLog().empty());
    bool found = false;
    EXPECT_EQ(disks.find(7, found)->data()[ZrApi::HdInfo::Id], record[ZrApi::HdInfo::Id]);

    // This fetch replaces the page that the previous pointer refers to, so that pointer must not
    // be used for disk 7 afterwards.
    record = disks.peek(13);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(ZrApi::get16(record, ZrApi::HdInfo::Id), 13);
    std::vector<Call> calls = callsOf("ZR_PD_GetHDInfo_Ext");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].headerIn.key, 13);
    EXPECT_EQ(calls[0].headerIn.req, 4);
    EXPECT_EQ(disks.currentKey(), 13);

    EXPECT_EQ(disks.peek(8), nullptr); // a miss fetches as find does
    EXPECT_EQ(callsOf("ZR_PD_GetHDInfo_Ext").size(), 2u);
}

TEST_F(APIRequestDataTest, RequestOneAsksForSingleRecordsAndKeepsThePage)
{
    load({adapterJson(1, 10, 0), adapterJson(32, 3, 0)});
    APIPdInfoData disks;
    disks.requestOne(0);
    EXPECT_EQ(functions(), std::vector<std::string>{"ZR_Adapter_GetInfo"});

    bool found = false;
    // The lookup asks with type 2 for one record, where a find after requestAll asks with type 1
    // for a whole page.
    EXPECT_EQ(ZrApi::get16(disks.find(11, found)->data(), ZrApi::HdInfo::Id), 11);
    EXPECT_TRUE(found);
    std::vector<Call> calls = callsOf("ZR_PD_GetHDInfo_Ext");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].headerIn.type, 2);
    EXPECT_EQ(calls[0].headerIn.key, 11);
    EXPECT_EQ(calls[0].headerIn.req, 1);

    // After a walk's page, requestOne on the same adapter finds its records without a call.
    disks.requestAll(0);
    disks.requestOne(0);
    sim.clearCallLog();
    disks.find(5, found);
    EXPECT_TRUE(found);
    EXPECT_TRUE(sim.callLog().empty());

    // Another adapter: its information is read and the page replaced.
    disks.requestOne(1);
    disks.find(5, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(functions(), (std::vector<std::string>{"ZR_Adapter_GetInfo", "ZR_PD_GetHDInfo_Ext"}));
    EXPECT_EQ(disks.pageSize(), pageBytes(disks, 1));

    // Adapter 255 is the initial id: never switched to, no page, no call.
    APIPdInfoData none;
    sim.clearCallLog();
    none.requestAll(255);
    EXPECT_TRUE(none.isEnd());
    none.find(1, found);
    EXPECT_FALSE(found);
    EXPECT_TRUE(sim.callLog().empty());
}

TEST_F(APIRequestDataTest, DiskListFallsBackToTheOlderCallWithAFreshHeader)
{
    load({adapterJson(1, 6, 0)});
    // The newer call fails for the whole walk, and the wrapper tries it again for each page before
    // the older one: six disks take two pages and the empty one, so three calls of each kind.
    ASSERT_TRUE(sim.failAlways("ZR_PD_GetHDInfo_Ext", 19));
    APIPdInfoData disks;
    EXPECT_EQ(walk(disks, 0, ZrApi::HdInfo::Id), oddKeys(6));
    const std::vector<Call> calls = callsOf("ZR_PD_GetHDInfo");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(callsOf("ZR_PD_GetHDInfo_Ext").size(), 3u);
    const uint16_t starts[] = {0, 9, 0xFFFF};
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].headerIn.key, starts[i]);
        EXPECT_EQ(calls[i].headerIn.req, 4);
        EXPECT_EQ(calls[i].headerIn.type, 1);
        // A zero count and a next key of 0xFFFF show that the header was set up again and carries
        // nothing over from the failed call.
        EXPECT_EQ(calls[i].headerIn.returned, 0);
        EXPECT_EQ(calls[i].headerIn.next, 0xFFFF);
    }
    const std::vector<std::string> names = functions();
    // The first name is the adapter information; the two after it must be the newer call and then
    // its fallback.
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(names.begin() + 1, names.begin() + 3),
              (std::vector<std::string>{"ZR_PD_GetHDInfo_Ext", "ZR_PD_GetHDInfo"}));
}

TEST_F(APIRequestDataTest, FailedPageEndsTheWalk)
{
    load({adapterJson(1, 10, 0)});
    // Both calls have to fail, since a failure of the first alone would be made good by the
    // second.
    ASSERT_TRUE(sim.failNext("ZR_PD_GetHDInfo_Ext", 1));
    ASSERT_TRUE(sim.failNext("ZR_PD_GetHDInfo", 1));
    APIPdInfoData disks;
    EXPECT_TRUE(walk(disks, 0, ZrApi::HdInfo::Id).empty());

    // A failure in the middle ends the walk after the pages read so far.
    APIPdInfoData more;
    // The first page is read before the failures are set, so they hit the request for the second
    // page, and only keys 1 to 7 are seen.
    more.requestAll(0);
    ASSERT_TRUE(sim.failNext("ZR_PD_GetHDInfo_Ext", 1));
    ASSERT_TRUE(sim.failNext("ZR_PD_GetHDInfo", 1));
    std::vector<uint16_t> keys;
    for (; !more.isEnd(); more.moveToNext())
        keys.push_back(more.currentKey());
    EXPECT_EQ(keys, oddKeys(4));
}

TEST_F(APIRequestDataTest, SpoiledPagesNeitherOverrunNorLoop)
{
    load({adapterJson(1, 10, 0)}); // 4 disk records per 1 KiB page

    {
        SCOPED_TRACE("return above capacity");
        // The page claims more records than it has room for; the wrapper must stop at the fourth
        // and go on with the next page.
        ASSERT_TRUE(sim.tamperNextPage("ZR_PD_GetHDInfo_Ext",
                                       SimController::PageTamper::ReturnAboveCapacity));
        APIPdInfoData disks;
        disks.requestAll(0);
        std::vector<uint16_t> keys;
        for (; !disks.isEnd() && keys.size() < 100; disks.moveToNext())
            keys.push_back(disks.currentKey());
        EXPECT_EQ(keys, oddKeys(10)); // the claimed fifth record lies past the page's end
    }
    {
        SCOPED_TRACE("next key not advancing");
        // Following a next key that does not advance would fetch the same records forever, so the
        // walk ends after this page, with a single call.
        ASSERT_TRUE(sim.tamperNextPage("ZR_PD_GetHDInfo_Ext",
                                       SimController::PageTamper::NextNotAdvancing));
        sim.clearCallLog();
        APIPdInfoData disks;
        EXPECT_EQ(walk(disks, 0, ZrApi::HdInfo::Id), oddKeys(4));
        EXPECT_EQ(sim.callCount("ZR_PD_GetHDInfo_Ext"), 1u);
    }
    {
        SCOPED_TRACE("unordered keys");
        ASSERT_TRUE(sim.tamperNextPage("ZR_PD_GetHDInfo_Ext",
                                       SimController::PageTamper::UnorderedKeys));
        APIPdInfoData disks;
        // The keys still come out in ascending order, whatever the order of the records in the
        // page.
        EXPECT_EQ(walk(disks, 0, ZrApi::HdInfo::Id), oddKeys(10));

        // A page fetched by find holds the key's record somewhere else than first.
        ASSERT_TRUE(sim.tamperNextPage("ZR_PD_GetHDInfo_Ext",
                                       SimController::PageTamper::UnorderedKeys));
        bool found = false;
        const HdInfoRecord *record = disks.find(9, found);
        EXPECT_TRUE(found);
        EXPECT_EQ(ZrApi::get16(record->data(), ZrApi::HdInfo::Id), 9);
    }
    {
        SCOPED_TRACE("duplicate keys");
        ASSERT_TRUE(sim.tamperNextPage("ZR_PD_GetHDInfo_Ext",
                                       SimController::PageTamper::DuplicateKeys));
        APIPdInfoData disks;
        const std::vector<uint16_t> keys = walk(disks, 0, ZrApi::HdInfo::Id);
        // The four records of the first page share key 1, which is visited once. Keys 3, 5 and 7
        // are lost with the spoiled page, and the walk continues from 9 with the second one.
        const std::vector<uint16_t> expected = {1, 9, 11, 13, 15, 17, 19};
        EXPECT_EQ(keys, expected);
    }
}

} // namespace
