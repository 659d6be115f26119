/*
 * Exercises the ZR_ calls that change a simulated RAID controller and checks their status codes,
 * the records read back afterwards and the events raised. Each test starts from a freshly loaded
 * scenario with both event queues drained, builds a raw parameter buffer with the put helpers,
 * makes the call and then reads groups, arrays and disks back through the paged list functions.
 * Background tasks advance only when a test calls tick with a number of percent, so their progress
 * is exact and needs no waiting. Reading events consumes them, so where a test calls events()
 * decides which calls its next expected list covers.
 */
#include "SimTestSupport.h"

#include <array>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <tuple>

using namespace Nolva::Sim;
using namespace Nolva::Sim::Test;
using namespace ZrApi;

namespace {

// Adapter 0: free disks 1-6 (disk 3 the smallest, disk 1 with block value 4096); group 4
// carries array 9 (RAID 1 "Mirror" on 7 and 8, dedicated spare 9); disk 11 a global spare.
// Adapter 1: one-call creation, free disks 1-3.
const char *const scenario = R"({"controller":{"adapters":[
  {"serial":"MUT0","maxPd":16,"disks":[
    {"id":1,"sizeKiB":4194304,"diskBlock":4096},{"id":2,"sizeKiB":4194304},
    {"id":3,"sizeKiB":3145728},{"id":4,"sizeKiB":4194304},{"id":5,"sizeKiB":4194304},
    {"id":6,"sizeKiB":4194304},{"id":7,"sizeKiB":4194304},{"id":8,"sizeKiB":4194304},
    {"id":9,"sizeKiB":4194304},{"id":11,"sizeKiB":4194304}],
   "arrays":[{"dgId":4,"ldId":9,"raid":1,"members":[7,8],"spares":[9],"name":"Mirror"}],
   "globalSpares":[11]},
  {"serial":"MUT1","advancedFeatures2":2,"disks":[
    {"id":1,"sizeKiB":1048576},{"id":2,"sizeKiB":1048576},{"id":3,"sizeKiB":1048576}]}
]}})";

// Capacities are counted in KiB throughout, so a disk of 4194304 in the scenario is 4 * GiB and
// the 3145728 of disk 3 is 3 * GiB.
constexpr uint64_t GiB = 1048576; // KiB

using Raised = std::tuple<uint16_t, uint16_t, uint16_t>; // class, code, device

// Holds what the tests share: the scenario, the event reader, builders for the two creation
// buffers and lookups that fetch one record by its id.
class MutationsTest : public SimTest
{
protected:
    void SetUp() override
    {
        SimTest::SetUp();
        load(scenario);
        // Whatever loading queued on either adapter is thrown away here, so the first events()
        // call in a test returns only what that test caused.
        events(0);
        events(1);
    }

    // The events not handed out before, as (class, code, device).
    std::vector<Raised> events(uint8_t adapterId = 0, std::vector<uint32_t> *firstParams = nullptr)
    {
        // Batches are fetched until the controller reports none. A status other than Ok ends the
        // loop in the same way, so a failing call looks like an empty queue here.
        std::vector<Raised> result;
        std::vector<uint8_t> records(Event::BatchBytes);
        for (;;) {
            uint8_t count = 0;
            if (ZR_EVT_GetEvent(adapterId, 30, &count, records.data()) != Status::Ok || !count)
                return result;
            for (uint8_t i = 0; i < count; ++i) {
                const uint8_t *e = records.data() + i * Event::Size;
                // Only the first record of the whole call fills firstParams, because result stops
                // being empty right after it. The values are appended, so the caller passes an
                // empty vector when it wants to compare the complete list.
                if (firstParams && result.empty()) {
                    for (std::size_t p = 0; p < Event::ParamCount; ++p)
                        firstParams->push_back(get32(e, Event::Params + 4 * p));
                }
                result.emplace_back(get16(e, Event::Class), get16(e, Event::Code),
                                    get16(e, Event::DeviceId));
            }
        }
    }

    // Leaving dgId at NoId asks for a new group, while the id of an existing group describes its
    // new layout for a migration. The controller writes its answers, such as the new id and the
    // array size, into this same buffer, so a test that needs the request again has to keep a
    // copy.
    std::vector<uint8_t> groupParam(uint8_t raid, std::vector<uint16_t> disks, uint16_t dgId = NoId)
    {
        std::vector<uint8_t> param(CreateDg::Size);
        put16(param.data(), CreateDg::DgId, dgId);
        putText(param.data(), CreateDg::Name, CreateDg::NameLength, "New");
        put8(param.data(), CreateDg::Raid, raid);
        put16(param.data(), CreateDg::StripeKiB, 64);
        put8(param.data(), CreateDg::DiskCount, uint8_t(disks.size()));
        // Disk ids are 16-bit values packed one after the other, hence the step of two bytes. The
        // count above must match the number of ids written here.
        for (std::size_t i = 0; i < disks.size(); ++i)
            put16(param.data(), CreateDg::DiskIds + 2 * i, disks[i]);
        return param;
    }

    // The array takes the name "New" and no id of its own. Tests find the id the controller chose
    // in the LdIds of the group rather than in this buffer.
    std::vector<uint8_t> arrayParam(uint16_t dgId, uint8_t initType, uint8_t rounding = 0)
    {
        std::vector<uint8_t> param(CreateVd::Size);
        put16(param.data(), CreateVd::LdId, NoId);
        put16(param.data(), CreateVd::DgId, dgId);
        putText(param.data(), CreateVd::Name, CreateVd::NameLength, "New");
        put8(param.data(), CreateVd::Rounding, rounding);
        put8(param.data(), CreateVd::InitType, initType);
        return param;
    }

    // One record of a paged list, looked up by key; empty when the controller lists none.
    std::vector<uint8_t> record(PageFunction function, std::size_t size, std::size_t keyOffset,
                                uint16_t key, uint8_t adapterId = 0)
    {
        // One record is asked for, starting at the key. The id in the answer is compared as well,
        // so a record with another id counts as not found and gives an empty vector.
        PageRequest page(function, adapterId, key, 1, Page::TypeOne);
        if (page.status != Status::Ok || page.returned() == 0 ||
            get16(page.record(0, size), keyOffset) != key)
            return {};
        return std::vector<uint8_t>(page.record(0, size), page.record(0, size) + size);
    }

    uint8_t diskState(uint16_t diskId, uint8_t adapterId = 0)
    {
        const auto status = record(ZR_PD_GetHDRaidStatus, HdRaidStatus::Size, HdRaidStatus::Id,
                                   diskId, adapterId);
        // An unlisted disk gives 0 instead of indexing into an empty record.
        return status.empty() ? 0 : status[HdRaidStatus::Status];
    }

    // Empty once the group is gone, which is how tests check a deletion. Tests that read fields
    // straight from the result rely on the group existing.
    std::vector<uint8_t> group(uint16_t dgId)
    {
        return record(ZR_DG_GetInfo, DgInfo::Size, DgInfo::Id, dgId);
    }

    std::vector<uint8_t> array(uint16_t ldId)
    {
        return record(ZR_LD_GetInfo, LdInfo::Size, LdInfo::Id, ldId);
    }

    std::vector<uint8_t> arrayStatus(uint16_t ldId)
    {
        return record(ZR_LD_GetStatus, LdStatus::Size, LdStatus::Id, ldId);
    }
};

TEST_F(MutationsTest, TwoCallCreationBuildsGroupAndArrayAndStartsTheInitialisation)
{
    auto dg = groupParam(5, {1, 2, 3});
    ASSERT_EQ(ZR_CreateOrModify_DG(0, dg.data(), 0), Status::Ok);
    // The request went in with NoId. The call has replaced it with the id of the new group, which
    // the second call needs.
    const uint16_t dgId = get16(dg.data(), CreateDg::DgId);
    EXPECT_EQ(dgId, 0);
    EXPECT_EQ(get16(group(dgId).data(), DgInfo::LdIds), NoId) << "no array yet";
    EXPECT_EQ(diskState(2), HdRaidStatus::Assigned);

    // The second call puts an array on the group made above. Init type 2 starts a background
    // initialisation, as BgaKind shows further down.
    auto vd = arrayParam(dgId, 2);
    ASSERT_EQ(ZR_CreateOrModify_VD(0, vd.data()), Status::Ok);
    const std::vector<uint8_t> g = group(dgId);
    const uint16_t ldId = get16(g.data(), DgInfo::LdIds);
    EXPECT_EQ(ldId, 0);
    EXPECT_EQ(g[DgInfo::MemberCount], 3);
    // Only disk 1 has the block value 4096 in the scenario, and the group reports it although
    // disks 2 and 3 do not set it.
    EXPECT_EQ(get32(g.data(), DgInfo::DiskBlock), 4096u);
    const std::vector<uint8_t> a = array(ldId);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(get16(a.data(), LdInfo::DgId), dgId);
    // The members have 4, 4 and 3 GiB. The smallest counts for each and one disk's worth goes to
    // parity, so (3 - 1) * 3 = 6 GiB remain.
    EXPECT_EQ(get64(a.data(), LdInfo::Capacity), 2 * 3 * GiB) << "RAID 5 over the smallest";
    EXPECT_EQ(a[LdInfo::BgaFlag], 1);
    EXPECT_EQ(arrayStatus(ldId)[LdStatus::BgaKind], BgaKind::InitBackground);
    // Both events belong to the array and name its id as device: created, then initialisation
    // started. The list also covers the first call, so creating the bare group raised nothing.
    EXPECT_EQ(events(), (std::vector<Raised>{{1, 2, ldId}, {1, 50, ldId}}));

    // Ticks to 25, 50, 75 and 100 percent each pass a tenth and raise one progress event (code
    // 56). The last tick adds the completion (code 55), which makes five events.
    for (int i = 0; i < 4; ++i)
        SimController::instance().tick(25);
    const std::vector<Raised> progress = events();
    ASSERT_EQ(progress.size(), 5u);
    EXPECT_EQ(progress.front(), (Raised{1, 56, ldId}));
    EXPECT_EQ(progress.back(), (Raised{1, 55, ldId}));
    EXPECT_EQ(array(ldId)[LdInfo::BgaFlag], 0);
    EXPECT_EQ(array(ldId)[LdInfo::Status], 15);
}

TEST_F(MutationsTest, CreationRefusalsChangeNothing)
{
    // Disks 1 and 2 are free, so each row fails for a single reason: too few disks, an unsupported
    // mode, an unknown disk, a member, a global spare, a dedicated spare, and disk 1 named twice.
    // The repeated disk is refused as if already assigned.
    struct Case
    {
        uint8_t raid;
        std::vector<uint16_t> disks;
        uint8_t status;
    };
    const Case cases[] = {
            {5, {1, 2}, Status::DiskCountMismatch}, {3, {1, 2}, Status::InvalidRaidMode},
            {0, {1, 99}, Status::PdMissing},        {0, {1, 7}, Status::PdAssigned},
            {0, {1, 11}, Status::PdAssigned},       {0, {1, 9}, Status::PdAssigned},
            {0, {1, 1}, Status::PdAssigned},
    };
    for (const Case &c : cases) {
        auto dg = groupParam(c.raid, c.disks);
        // The last argument chooses between creating (0) and a dry run (1). Both must refuse with
        // the same status, so a dry run can be trusted to predict the real call.
        EXPECT_EQ(ZR_CreateOrModify_DG(0, dg.data(), 0), c.status) << int(c.raid);
        EXPECT_EQ(ZR_CreateOrModify_DG(0, dg.data(), 1), c.status) << int(c.raid);
    }
    // A first successful creation would take id 0, as the two-call test shows, so an empty record
    // here means that no refused call left a group behind.
    EXPECT_TRUE(group(0).empty());
    auto whole = std::vector<uint8_t>(CreatePackageVd::Size);
    EXPECT_EQ(ZR_Create_PackageVD(0, whole.data()), Status::NotSupported)
            << "adapter 0 lacks one-call creation";
    EXPECT_TRUE(events().empty());
}

TEST_F(MutationsTest, OneCallCreationAndQuickInit)
{
    std::vector<uint8_t> whole(CreatePackageVd::Size);
    const auto dg = groupParam(1, {1, 2});
    // The group does not exist yet, so the array part carries NoId instead of a group id.
    const auto vd = arrayParam(NoId, 0);
    // The combined buffer starts with the array's parameters, and the group's follow at DgPart.
    // Copying them to the wrong place would make the controller read one structure as the other.
    std::copy(vd.begin(), vd.end(), whole.begin());
    std::copy(dg.begin(), dg.end(), whole.begin() + CreatePackageVd::DgPart);
    ASSERT_EQ(ZR_Create_PackageVD(1, whole.data()), Status::Ok);
    // The id of the new group comes back inside the group part, at the same offset it has in a
    // separate group buffer.
    EXPECT_EQ(get16(whole.data(), CreatePackageVd::DgPart + CreateDg::DgId), 0);
    // Init type 0 leads to code 40 after the creation event, where the background initialisation
    // of type 2 gives code 50. The events wait in the queue of adapter 1, so the adapter has to be
    // named.
    EXPECT_EQ(events(1), (std::vector<Raised>{{1, 2, 0}, {1, 40, 0}}));
}

TEST_F(MutationsTest, SizesFollowTheCapacityRuleAndRounding)
{
    // Sizes in the table are multiples of the smallest member. RAID 17 over three disks keeps half
    // of 3 * 3 GiB, that is 4.5 GiB. RAID 6 over four keeps two disks' worth, 6 GiB, and RAID 80
    // over six keeps four, 12 GiB.
    struct Case
    {
        uint8_t raid;
        std::vector<uint16_t> disks;
        uint64_t size;
    };
    // Smallest member 3 GiB (disk 3).
    const Case cases[] = {
            {0, {1, 3}, 6 * GiB},
            {15, {1, 3}, 6 * GiB},
            {102, {3}, 3 * GiB},
            {1, {1, 3}, 3 * GiB},
            {17, {1, 2, 3}, 9 * GiB / 2},
            {16, {1, 2, 3, 4}, 6 * GiB},
            {5, {1, 2, 3}, 6 * GiB},
            {6, {1, 2, 3, 4}, 6 * GiB},
            {80, {1, 2, 3, 4, 5, 6}, 12 * GiB},
    };
    for (const Case &c : cases) {
        auto dg = groupParam(c.raid, c.disks);
        // A dry run fills in ArraySize but assigns no disks, so every row can use the same disks
        // without cleaning up after the one before.
        ASSERT_EQ(ZR_CreateOrModify_DG(0, dg.data(), 1), Status::Ok) << int(c.raid);
        EXPECT_EQ(get64(dg.data(), CreateDg::ArraySize), c.size) << int(c.raid);
        EXPECT_EQ(get16(dg.data(), CreateDg::DgId), NoId) << "a dry run creates nothing";
    }
    // Created arrays take the same rule, cut down to whole GiB (rounding 1) or 10 GiB (2).
    struct Rounded
    {
        uint8_t raid;
        std::vector<uint16_t> disks;
        uint8_t rounding;
        uint64_t size;
    };
    // The uncut sizes are 4.5, 18 and 18 GiB. Rounding 1 takes 4.5 down to 4 and leaves 18 alone,
    // while rounding 2 takes 18 down to 10.
    const Rounded rounded[] = {
            {17, {1, 2, 3}, 1, 4 * GiB},
            {0, {1, 2, 3, 4, 5, 6}, 2, 10 * GiB},
            {0, {1, 2, 3, 4, 5, 6}, 1, 18 * GiB},
    };
    for (const Rounded &c : rounded) {
        auto dg = groupParam(c.raid, c.disks);
        ASSERT_EQ(ZR_CreateOrModify_DG(0, dg.data(), 0), Status::Ok);
        const uint16_t dgId = get16(dg.data(), CreateDg::DgId);
        auto vd = arrayParam(dgId, 3, c.rounding);
        ASSERT_EQ(ZR_CreateOrModify_VD(0, vd.data()), Status::Ok);
        const uint16_t ldId = get16(group(dgId).data(), DgInfo::LdIds);
        EXPECT_EQ(get64(array(ldId).data(), LdInfo::Capacity), c.size) << int(c.rounding);
        // The array has to go before its group, because a group that still carries an array
        // refuses deletion. Both must go, or the next row would find its disks assigned.
        ASSERT_EQ(ZR_LD_Delete(0, ldId, 1), Status::Ok);
        ASSERT_EQ(ZR_DG_Delete(0, dgId), Status::Ok);
    }
    auto dg = groupParam(0, {3});
    ASSERT_EQ(ZR_CreateOrModify_DG(0, dg.data(), 0), Status::Ok);
    auto vd = arrayParam(get16(dg.data(), CreateDg::DgId), 3, 2);
    ASSERT_EQ(ZR_CreateOrModify_VD(0, vd.data()), Status::Ok);
    const uint16_t ldId = get16(group(get16(dg.data(), CreateDg::DgId)).data(), DgInfo::LdIds);
    EXPECT_EQ(get64(array(ldId).data(), LdInfo::Capacity), 3 * GiB)
            << "a cut down to 10 GiB would leave nothing: the whole size stays";
}

TEST_F(MutationsTest, DeletionNamesTheArrayAndFreesTheDisks)
{
    // Group 4 and array 9 have different ids on purpose of the checks here: a call that took one
    // kind of id for the other would hit the wrong object or none.
    EXPECT_EQ(ZR_DG_Delete(0, 4), 60) << "the group still carries its array";
    EXPECT_EQ(ZR_LD_Delete(0, 4, 1), Status::InvalidLd) << "a group id is no array id";
    ASSERT_EQ(ZR_LD_Delete(0, 9, 1), Status::Ok);
    std::vector<uint32_t> params;
    EXPECT_EQ(events(0, &params), (std::vector<Raised>{{1, 3, 9}}));
    // The deleted array can no longer be looked up, so its name has to come with the event. The
    // expected parameters are the letters of "Mirror" packed into 32-bit words.
    const auto name = SimController::paramsFromBytes({'M', 'i', 'r', 'r', 'o', 'r'});
    EXPECT_EQ(params, std::vector<uint32_t>(name.begin(), name.end()));
    ASSERT_EQ(ZR_DG_Delete(0, 4), Status::Ok);
    EXPECT_TRUE(group(4).empty());
    // Disk 9 was the dedicated spare of the group and is freed together with the members 7 and 8.
    for (uint16_t disk : {7, 8, 9})
        EXPECT_EQ(diskState(disk), HdRaidStatus::Free) << disk;
    EXPECT_EQ(ZR_DG_Delete(0, 4), Status::InvalidLd);
}

TEST_F(MutationsTest, ScriptedDeleteFailureLeavesStaleDisksUntilWiped)
{
    ASSERT_EQ(ZR_LD_Delete(0, 9, 1), Status::Ok);
    // Makes the coming group deletion answer 76. The group disappears all the same, but its disks
    // stay marked as assigned, and this half-done state is what the rest of the test works on.
    ASSERT_TRUE(sim().failNext("ZR_DG_Delete", 76));
    EXPECT_EQ(ZR_DG_Delete(0, 4), 76);
    EXPECT_TRUE(group(4).empty());
    for (uint16_t disk : {7, 8, 9})
        EXPECT_EQ(diskState(disk), HdRaidStatus::Assigned) << disk;
    auto dg = groupParam(0, {7, 8});
    EXPECT_EQ(ZR_CreateOrModify_DG(0, dg.data(), 0), Status::PdAssigned);

    // Sets the wipe of disk 8 to answer 1, so that one disk of the three stays stale while its
    // neighbours are cleared.
    ASSERT_TRUE(sim().failWipeOf(0, 8, 1));
    // Drops the events of the deletions above, so that the list below holds the wipes alone.
    events();
    EXPECT_EQ(ZR_PD_WipeHDMDD(0, 7, 1), Status::Ok);
    EXPECT_EQ(ZR_PD_WipeHDMDD(0, 8, 1), 1);
    EXPECT_EQ(ZR_PD_WipeHDMDD(0, 9, 1), Status::Ok);
    // Only wipes that succeed raise an event. The device of a class 2 event is the disk id, and
    // the failed disk 8 is absent.
    EXPECT_EQ(events(), (std::vector<Raised>{{2, 54, 7}, {2, 54, 9}}));
    EXPECT_EQ(diskState(7), HdRaidStatus::Free);
    EXPECT_EQ(diskState(8), HdRaidStatus::Assigned);
    EXPECT_EQ(ZR_PD_WipeHDMDD(0, 99, 1), Status::PdMissing);
}

TEST_F(MutationsTest, MigrationRunsOnTheGroupAndChangesItAtTheEnd)
{
    auto dg = groupParam(5, {7, 8, 1}, 4);
    // The dry run writes into its buffer, so it gets a copy and dg stays the untouched request for
    // the real migration.
    auto dryRun = dg;
    ASSERT_EQ(ZR_CreateOrModify_DG(0, dryRun.data(), 1), Status::Ok) << "own members count free";
    // Disks 7, 8 and 1 have 4 GiB each, so RAID 5 gives (3 - 1) * 4 = 8 GiB. Disks 7 and 8 are
    // accepted because the request names their own group 4.
    EXPECT_EQ(get64(dryRun.data(), CreateDg::ArraySize), 8 * GiB);
    uint8_t target[LdInfo::Size] = {};
    // Without a migration there is no target to describe, so the call must fail now and succeed
    // once the migration runs.
    EXPECT_NE(ZR_LD_GetTargetLDInfo(0, 9, target), Status::Ok);

    ASSERT_EQ(ZR_DG_StartMigration(0, dg.data()), Status::Ok);
    const std::vector<uint8_t> g = group(4);
    EXPECT_EQ(get16(g.data(), DgInfo::ActivityKind), BgaKind::Migration);
    EXPECT_NE(g[DgInfo::Activity], 0);
    EXPECT_EQ(arrayStatus(9)[LdStatus::BgaKind], BgaKind::Migration);
    EXPECT_EQ(ZR_LD_GetTargetLDInfo(0, 9, target), Status::Ok);
    EXPECT_EQ(target[LdInfo::Raid], 5);
    // While the migration runs, a second one and an initialisation of the array are both refused
    // with 61.
    EXPECT_EQ(ZR_DG_StartMigration(0, dg.data()), 61);
    EXPECT_EQ(ZR_LD_StartINIT(0, 9, 0), 61);

    SimController::instance().tick(100);
    // One tick over the full range raises a single progress event (86) between start (80) and end
    // (85). The two refused starts add nothing.
    EXPECT_EQ(events(), (std::vector<Raised>{{1, 80, 9}, {1, 86, 9}, {1, 85, 9}}));
    const std::vector<uint8_t> done = array(9);
    EXPECT_EQ(done[LdInfo::Raid], 5);
    EXPECT_EQ(done[LdInfo::DiskCount], 3);
    EXPECT_EQ(get64(done.data(), LdInfo::Capacity), 8 * GiB);
    EXPECT_EQ(group(4)[DgInfo::Activity], 0);
}

TEST_F(MutationsTest, RebuildTakesFreeDisksOrTheGroupsSpares)
{
    // Asks to rebuild group 4 onto disk 9, its dedicated spare. The same buffer is used again
    // after the scenario is replaced.
    std::vector<uint8_t> param(Rebuild::Size);
    put16(param.data(), Rebuild::DgId, 4);
    put8(param.data(), Rebuild::Constant, 2);
    put8(param.data(), Rebuild::DiskCount, 1);
    put16(param.data(), Rebuild::DiskIds, 9);
    EXPECT_EQ(ZR_LD_DG_StartRebuild(0, param.data()), 60) << "nothing to rebuild";

    // Replaces the whole scenario with a mirror whose member 8 is offline, which gives the rebuild
    // something to do. The ids stay the same, so param still fits.
    ASSERT_TRUE(sim().loadScenarioText(
            R"({"controller":{"adapters":[{"maxPd":16,"disks":[{"id":7,"sizeKiB":1048576},
            {"id":8,"sizeKiB":1048576,"offline":true},{"id":9,"sizeKiB":1048576}],
            "arrays":[{"dgId":4,"ldId":9,"raid":1,"members":[7,8],"spares":[9],
            "status":1}]}]}})"));
    events();
    ASSERT_EQ(ZR_LD_DG_StartRebuild(0, param.data()), Status::Ok);
    EXPECT_EQ(get16(group(4).data(), DgInfo::ActivityKind), BgaKind::Rebuild);
    // Disk 9 was the only spare, and starting the rebuild has taken it, so none is left.
    EXPECT_EQ(group(4)[DgInfo::SpareCount], 0);
    // Control 2 pauses and 3 resumes. The full tick in between must not move the paused task: the
    // expected list has no progress event between pause (72) and resume (73).
    EXPECT_EQ(ZR_DG_BGAControl(0, 4, 2), Status::Ok);
    SimController::instance().tick(100);
    EXPECT_EQ(ZR_DG_BGAControl(0, 4, 3), Status::Ok);
    SimController::instance().tick(100);
    EXPECT_EQ(events(),
              (std::vector<Raised>{{1, 70, 9}, {1, 72, 9}, {1, 73, 9}, {1, 76, 9}, {1, 75, 9}}));
    EXPECT_EQ(array(9)[LdInfo::Status], 15);
    // The rebuild has ended, so there is no task left to control.
    EXPECT_EQ(ZR_DG_BGAControl(0, 4, 2), Status::LdHasNoBga);
}

TEST_F(MutationsTest, InitCheckAndTheirControls)
{
    EXPECT_EQ(ZR_LD_StartINIT(0, 255, 0), Status::InvalidLd);
    EXPECT_EQ(ZR_LD_StartConsistencyCheck(0, 4, 0), Status::InvalidLd) << "a group id";
    EXPECT_EQ(ZR_LD_BGAControl(0, 9, 2), Status::LdHasNoBga);
    // The last argument selects the kind of check: 1 repairs what it finds and is reported as
    // CheckAndFix, and its start event is code 30. The plain check started at the end with 0 gives
    // code 20.
    ASSERT_EQ(ZR_LD_StartConsistencyCheck(0, 9, 1), Status::Ok);
    EXPECT_EQ(arrayStatus(9)[LdStatus::BgaKind], BgaKind::CheckAndFix);
    EXPECT_EQ(ZR_LD_StartConsistencyCheck(0, 9, 0), 61);
    EXPECT_EQ(ZR_LD_BGAControl(0, 9, 2), Status::Ok);
    EXPECT_EQ(arrayStatus(9)[LdStatus::BgaState], BgaState::Paused);
    // Control 7 ends the task even while it is paused. The kind falls back to 0, and a new check
    // can start at once.
    EXPECT_EQ(ZR_LD_BGAControl(0, 9, 7), Status::Ok);
    EXPECT_EQ(arrayStatus(9)[LdStatus::BgaKind], 0);
    ASSERT_EQ(ZR_LD_StartConsistencyCheck(0, 9, 0), Status::Ok);
    EXPECT_EQ(events(), (std::vector<Raised>{{1, 30, 9}, {1, 32, 9}, {1, 34, 9}, {1, 20, 9}}));
}

TEST_F(MutationsTest, SparesAndPatrol)
{
    EXPECT_EQ(ZR_PD_FreeHD2GlobalSpare(0, 1), Status::Ok);
    EXPECT_EQ(diskState(1), HdRaidStatus::GlobalSpare);
    EXPECT_EQ(ZR_PD_FreeHD2DGSpare(0, 2, 4), Status::Ok);
    EXPECT_EQ(diskState(2), HdRaidStatus::DedicatedSpare);
    const std::vector<uint8_t> g = group(4);
    EXPECT_EQ(g[DgInfo::SpareCount], 2);
    // Spare ids are 16-bit, so an offset of 2 is the second entry. The first belongs to the spare
    // the group had from the scenario.
    EXPECT_EQ(get16(g.data(), DgInfo::SpareIds + 2), 2);
    EXPECT_EQ(ZR_PD_FreeHD2DGSpare(0, 2, 4), Status::PdAssigned);
    EXPECT_EQ(ZR_PD_FreeHD2DGSpare(0, 3, 9), Status::InvalidLd) << "an array id is no group id";
    EXPECT_EQ(ZR_PD_Spare2FreeHD(0, 1), Status::Ok);
    EXPECT_EQ(ZR_PD_Spare2FreeHD(0, 1), Status::NotSpare);
    EXPECT_EQ(diskState(1), HdRaidStatus::Free);

    EXPECT_EQ(ZR_PD_StartMediaPatrol(0, 4), Status::Ok);
    EXPECT_EQ(ZR_PD_StartMediaPatrol(0, 4), 88);
    EXPECT_EQ(diskState(4), HdRaidStatus::MediaPatrol);
    EXPECT_EQ(ZR_PD_BGAControl(0, 4, 2), Status::Ok);
    EXPECT_EQ(ZR_PD_BGAControl(0, 4, 3), Status::Ok);
    // Disk 5 runs no patrol, so the control is refused even though disk 4 on the same adapter has
    // one.
    EXPECT_EQ(ZR_PD_BGAControl(0, 5, 2), Status::LdHasNoBga);
    SimController::instance().tick(100);
    uint8_t config[HdConfig::Size] = {};
    put16(config, HdConfig::Id, 4);
    EXPECT_EQ(ZR_PD_SetConfig(0, 4, config), Status::Ok);
    // Global and dedicated spares raise the same code 9, and releasing a spare raises 10. The
    // patrol of disk 4 then runs through start, pause, resume, progress and end, and the stored
    // configuration gives 16. Refused calls leave no trace in the list.
    EXPECT_EQ(events(), (std::vector<Raised>{{2, 9, 1},
                                             {2, 9, 2},
                                             {2, 10, 1},
                                             {2, 17, 4},
                                             {2, 19, 4},
                                             {2, 20, 4},
                                             {2, 23, 4},
                                             {2, 22, 4},
                                             {2, 16, 4}}));
}

// A controller tells of a task's progress once per tenth of it, as the native enclosures tell
// of a rebuild's: every such event is a row of the program's history and a notice, so one per
// percent would bury every other event. A tick that passes a tenth raises one event with the
// progress reached; ticks within a tenth raise none.
TEST_F(MutationsTest, ProgressIsRaisedOncePerTenthOfATask)
{
    load(R"({"controller":{"adapters":[{"disks":[
        {"id":1,"sizeKiB":1048576},{"id":2,"sizeKiB":1048576},{"id":3,"sizeKiB":1048576,
         "patrol":{"progress":0}}],
        "arrays":[{"dgId":0,"raid":1,"members":[1,2],
                   "task":{"kind":16,"progress":40,"state":1}}]}]}})");
    // One tick and what it must raise. The array task starts at 40 percent and the patrol at 0,
    // and both move by the same amount in each tick.
    struct Step
    {
        unsigned percent;
        std::vector<uint32_t> arrayProgress; // of the VD_INIT_BACK_PROGRESS events raised
        std::vector<uint32_t> patrolProgress; // of the HD_MP_PROGRESS events raised
        bool arrayDone;
    };
    // The rows build on each other, so changing one percentage shifts the progress of every later
    // row.
    const Step steps[] = {
            {1, {}, {}, false},           // 41 %, 1 %
            {8, {}, {}, false},           // 49 %, 9 %
            {1, {50}, {10}, false},       // 50 %, 10 %
            {23, {73}, {33}, false},      // passes two tenths at once: one event each
            {5, {}, {}, false},           // 78 %, 38 %
            {22, {100}, {60}, true},      // the array's task ends at 100 %
            {40, {}, {100}, false},       // the patrol ends
            {5, {}, {}, false},           // nothing runs
    };
    for (const Step &step : steps) {
        sim().tick(step.percent);
        std::vector<uint32_t> arrayProgress, patrolProgress;
        bool arrayDone = false;
        std::vector<uint8_t> records(Event::BatchBytes);
        uint8_t count = 0;
        // Records are decoded here rather than through events(), which hands out the parameters of
        // the first record alone. Codes other than the three tested for are passed over.
        while (ZR_EVT_GetEvent(0, 30, &count, records.data()) == Status::Ok && count) {
            for (uint8_t i = 0; i < count; ++i) {
                const uint8_t *e = records.data() + i * Event::Size;
                const uint16_t code = get16(e, Event::Code);
                if (get16(e, Event::Class) == 1 && code == 56)
                    arrayProgress.push_back(get32(e, Event::Params));
                else if (get16(e, Event::Class) == 1 && code == 55)
                    arrayDone = true;
                else if (get16(e, Event::Class) == 2 && code == 23)
                    patrolProgress.push_back(get32(e, Event::Params));
            }
        }
        EXPECT_EQ(arrayProgress, step.arrayProgress) << "tick of " << step.percent;
        EXPECT_EQ(patrolProgress, step.patrolProgress) << "tick of " << step.percent;
        EXPECT_EQ(arrayDone, step.arrayDone) << "tick of " << step.percent;
    }
}

// The program drops an event whose time stamp, class, code and parameters equal those of one it
// already holds, whatever disk it names: the controller's events carry the time they happened.
TEST_F(MutationsTest, RaisedEventsCarryTheTimeTheyHappened)
{
    // The clock counts whole seconds, so a stamp may equal either bound. The first bound is
    // therefore taken before anything is raised and the second after the fetch, and both
    // comparisons allow equality.
    const uint32_t before = static_cast<uint32_t>(std::time(nullptr));
    ASSERT_EQ(ZR_PD_FreeHD2DGSpare(0, 2, 4), Status::Ok);
    ASSERT_EQ(ZR_PD_FreeHD2GlobalSpare(0, 3), Status::Ok);
    std::vector<uint8_t> records(Event::BatchBytes);
    uint8_t count = 0;
    // Reads the raw batch because events() does not return time stamps. Both events are expected
    // in this one batch.
    ASSERT_EQ(ZR_EVT_GetEvent(0, 30, &count, records.data()), Status::Ok);
    ASSERT_EQ(count, 2);
    const uint32_t after = static_cast<uint32_t>(std::time(nullptr));
    for (uint8_t i = 0; i < count; ++i) {
        const uint32_t stamp = get32(records.data() + i * Event::Size, Event::TimeStamp);
        EXPECT_GE(stamp, before) << "event " << int(i);
        EXPECT_LE(stamp, after) << "event " << int(i);
    }
}

// A rename changes the name and raises nothing (the array-modified event tells of a RAID
// change); a cache change raises the cache event.
TEST_F(MutationsTest, ConfigurationsRaiseTheirEvents)
{
    uint8_t dgConfig[DgConfig::Size] = {};
    put16(dgConfig, DgConfig::Id, 4);
    // The cache value sent with the new name is the one already in force, so no cache event may
    // follow. Setting it to 0 further down is a real change and raises one.
    put8(dgConfig, DgConfig::WriteCache, 1);
    putText(dgConfig, DgConfig::Name, DgConfig::NameLength, "Group Name");
    EXPECT_EQ(ZR_DG_SetConfig(0, 4, dgConfig), Status::Ok);
    EXPECT_EQ(events(), std::vector<Raised>{});
    uint8_t ldConfig[LdConfig::Size] = {};
    putText(ldConfig, LdConfig::Name, LdConfig::NameLength, "Renamed");
    EXPECT_EQ(ZR_LD_SetConfig(0, 9, ldConfig), Status::Ok);
    EXPECT_EQ(events(), std::vector<Raised>{});
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(array(9).data() + LdInfo::Name)),
              "Renamed");
    put8(ldConfig, LdConfig::Cache, 1);
    EXPECT_EQ(ZR_LD_SetConfig(0, 9, ldConfig), Status::Ok);
    EXPECT_EQ(ZR_LD_SetConfig(0, 4, ldConfig), Status::InvalidLd);
    put8(dgConfig, DgConfig::WriteCache, 0);
    EXPECT_EQ(ZR_DG_SetConfig(0, 4, dgConfig), Status::Ok);
    // One event comes from the array's cache change and one from the group's. The group's event
    // names array 9 as its device, not group 4, and the refused call with id 4 adds none.
    EXPECT_EQ(events(), (std::vector<Raised>{{1, 6, 9}, {1, 6, 9}}));

    uint8_t adapter[AdapterConfig::Size] = {};
    uint8_t count = 1;
    // The current configuration is read first and only three bytes are changed, so the remaining
    // settings are written back as they were.
    ASSERT_EQ(ZR_Adapter_GetConfig(0, &count, adapter), Status::Ok);
    adapter[AdapterConfig::RebuildSpeed] = 7;
    adapter[AdapterConfig::AutoRebuild] = 1;
    adapter[AdapterConfig::Alarm] = 1;
    ASSERT_EQ(ZR_Adapter_SetConfig(0, adapter), Status::Ok);
    std::vector<uint32_t> params;
    EXPECT_EQ(events(0, &params), (std::vector<Raised>{{12, 24, 0}, {0, 4, 0}}));
    // The first event's first parameter carries the new rebuild speed.
    EXPECT_EQ(params.at(0), 7u);
    uint8_t stored[AdapterConfig::Size] = {};
    ASSERT_EQ(ZR_Adapter_GetConfig(0, &count, stored), Status::Ok);
    EXPECT_EQ(stored[AdapterConfig::RebuildSpeed], 7);

    std::array<uint8_t, Oem::RecordSize> oem{};
    Oem::putHeader(oem.data());
    put8(oem.data(), OemData::Type, OemData::TypeBuzzerStatus);
    ASSERT_EQ(ZR_Adapter_Get_OEM_Data(0, oem.data()), Status::Ok);
    EXPECT_EQ(oem[OemData::Value], 0) << "the configuration's alarm byte is not the enclosure's";
}

TEST_F(MutationsTest, OemUserRequests)
{
    std::array<uint8_t, Oem::RecordSize> oem{};
    // Get writes its reply into the buffer that carried the request, so header, type and value are
    // set again for each new request.
    const auto request = [&](uint8_t type, uint8_t value) {
        Oem::putHeader(oem.data());
        put8(oem.data(), OemData::Type, type);
        put8(oem.data(), OemData::Value, value);
    };
    request(8, 5);
    EXPECT_EQ(ZR_Adapter_Set_OEM_Data(0, oem.data()), Status::Ok);
    request(12, 0);
    ASSERT_EQ(ZR_Adapter_Get_OEM_Data(0, oem.data()), Status::Ok);
    EXPECT_EQ(oem[OemData::Value], 1) << "alarm on";

    request(8, 0);
    ASSERT_EQ(ZR_Adapter_Get_OEM_Data(0, oem.data()), Status::Ok);
    // For type 8 it is the Id byte of the reply that tells of low power: 0 before the request is
    // set, something else after it.
    EXPECT_EQ(oem[OemData::Id], 0);
    EXPECT_EQ(ZR_Adapter_Set_OEM_Data(0, oem.data()), Status::Ok);
    request(8, 0);
    ASSERT_EQ(ZR_Adapter_Get_OEM_Data(0, oem.data()), Status::Ok);
    EXPECT_NE(oem[OemData::Id], 0) << "low power";

    request(8, 2);
    EXPECT_EQ(ZR_Adapter_Set_OEM_Data(0, oem.data()), Status::Ok);
    // These types only have to be answered with Ok; their contents are not looked at.
    for (uint8_t type : {2, 3, 6}) {
        request(type, 0);
        ASSERT_EQ(ZR_Adapter_Get_OEM_Data(0, oem.data()), Status::Ok) << int(type);
    }
    EXPECT_EQ(events(), (std::vector<Raised>{{0, 2, 0}, {15, 14, 0}, {15, 10, 0}}));

    request(8, 1);
    // Type and value are valid, so the damaged signature in the header is the only reason for the
    // refusal.
    oem[Oem::Signature] = 'X';
    EXPECT_EQ(ZR_Adapter_Set_OEM_Data(0, oem.data()), Status::InvalidParameter);
}

TEST_F(MutationsTest, FirmwareHeaderIsReadFromTheImageFile)
{
    const std::string path = ::testing::TempDir() + "mutations-image.bin";
    // Writes an image of type 3 whose version consists of four 16-bit words. The first, 2, is read
    // back at byte 0 and the last, 7, at byte 6.
    ASSERT_TRUE(sim().writeFirmwareImage(path, 4096, 3, {2, 1, 0, 7}));
    uint8_t type = 0;
    uint8_t version[FlashVersionSize] = {};
    uint16_t device = 0;
    ASSERT_EQ(ZR_Flash_GetHeaderInfo(path.c_str(), &type, version, &device), Status::Ok);
    EXPECT_EQ(type, 3);
    EXPECT_EQ(get16(version, 0), 2);
    EXPECT_EQ(get16(version, 6), 7);
    uint8_t info[AdapterInfo::Size] = {};
    uint8_t count = 0;
    ASSERT_EQ(ZR_Adapter_GetInfo(0, &count, info), Status::Ok);
    EXPECT_EQ(device, get16(info, AdapterInfo::DeviceId)) << "the adapter's device by default";

    {
        // The block closes the stream at its end, so the file is complete on disk before the
        // header is read. These 64 bytes differ from an accepted image in their signature.
        std::ofstream bad(path, std::ios::binary | std::ios::trunc);
        bad << "ZRFX" << std::string(60, '\0');
    }
    // A value the image never held, so any write to the output by a failing call would show.
    type = 77;
    EXPECT_NE(ZR_Flash_GetHeaderInfo(path.c_str(), &type, version, &device), Status::Ok);
    EXPECT_EQ(type, 77) << "outputs untouched";
    {
        // The signature is right this time, but the file ends after its four bytes.
        std::ofstream shortFile(path, std::ios::binary | std::ios::trunc);
        shortFile << "ZRFW";
    }
    EXPECT_NE(ZR_Flash_GetHeaderInfo(path.c_str(), &type, version, &device), Status::Ok);
    // Removing the file cleans up and also sets up the next case, a path that no longer exists.
    std::remove(path.c_str());
    EXPECT_NE(ZR_Flash_GetHeaderInfo(path.c_str(), &type, version, &device), Status::Ok);
    EXPECT_NE(ZR_Flash_GetHeaderInfo(nullptr, &type, version, &device), Status::Ok);
    EXPECT_EQ(type, 77);
}

} // namespace
