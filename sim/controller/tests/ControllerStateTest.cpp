/*
 * Checks what the simulated controller answers about disks, arrays, background tasks and SMART
 * data once a scenario has been loaded. Most tests load a scenario, fetch whole lists through the
 * exported ZR_ calls, and compare raw record bytes at named offsets. The model is changed through
 * `sim()` and then read back through the API, so a value must travel the whole path to pass. Maps
 * filled by `recordsByKey` are snapshots, so a list has to be fetched again after a tick or a
 * patch. A test that loads nothing runs on the default scenario.
 */
#include "SimTestSupport.h"

#include <map>

using namespace Nolva::Sim;
using namespace Nolva::Sim::Test;
using namespace ZrApi;

namespace {

using Record = SimController::Record;

// Every record of a list of adapter 0, by key.
std::map<uint16_t, std::vector<uint8_t>> recordsByKey(PageFunction function, std::size_t size,
                                                      std::size_t keyOffset)
{
    // A later record with the same key would replace the earlier one, so the size checks in the
    // tests count distinct keys, not returned records.
    std::map<uint16_t, std::vector<uint8_t>> result;
    // One request for up to 32 records starting at 0. Longer lists would not be followed to a
    // second page, so fixtures read through this helper have to stay within 32 entries.
    const PageRequest page(function, 0, 0, 32);
    EXPECT_EQ(page.status, Status::Ok);
    for (std::size_t i = 0; i < page.returned(); ++i) {
        const uint8_t *record = page.record(i, size);
        // The bytes are copied because `record` points into `page`, which ends with this function.
        result[get16(record, keyOffset)].assign(record, record + size);
    }
    return result;
}

// Asks adapter 0 for the migration target of array `ldId`. The buffer comes back whether or not
// the call succeeded, so `*status` must be checked before its fields mean anything; after a
// refusal the tests look at the status alone.
std::vector<uint8_t> target(uint16_t ldId, uint8_t *status)
{
    std::vector<uint8_t> record(LdInfo::Size);
    *status = ZR_LD_GetTargetLDInfo(0, ldId, record.data());
    return record;
}

// Disk ids that the block ids at offset 48 of an LD record name, through the block list;
// 0xFFFF entries and unknown blocks give nothing.
std::vector<uint16_t> blockDisks(const uint8_t *ld)
{
    // The block list is read from the current model on each call, so `ld` should come from the
    // same scenario. A record kept from before another load would be resolved against the wrong
    // blocks.
    const auto blocks = recordsByKey(ZR_BLK_GetInfo, BlockInfo::Size, BlockInfo::Id);
    std::vector<uint16_t> disks;
    for (std::size_t i = 0; i < LdInfo::BlockSlots; ++i) {
        // Block ids are 16 bits wide, hence the step of 2: slot 3 is read at BlockIds + 6. Disks
        // are collected in slot order and skipped slots leave no gap, so the tests can compare the
        // result directly with a member list.
        const auto it = blocks.find(get16(ld, LdInfo::BlockIds + 2 * i));
        if (it != blocks.end())
            disks.push_back(get16(it->second.data(), BlockInfo::DiskId));
    }
    return disks;
}

// A failed load is recorded with EXPECT, so the calling test carries on and later lookups may fail
// as well. The first message, with the loader's error text, is then the one to read.
std::string loadFixture(SimController &sim, const char *name)
{
    std::string error;
    EXPECT_TRUE(sim.loadScenarioFile(std::string(NOLVA_FIXTURE_DIR "/") + name, &error)) << error;
    return error;
}

using ControllerStateTest = SimTest;

// The disk RAID status follows each disk's place, its offline flag and its media patrol.
TEST_F(ControllerStateTest, DiskRaidStatusAndBackgroundStatusFollowTheModel)
{
    // Both lists are taken before any change, so the record removed further down is still present
    // in `raid`.
    loadFixture(sim(), "disks.json");
    const auto raid = recordsByKey(ZR_PD_GetHDRaidStatus, HdRaidStatus::Size, HdRaidStatus::Id);
    const auto bga = recordsByKey(ZR_PD_GetBGAStatus, HdBgaStatus::Size, HdBgaStatus::Id);
    const struct
    {
        // Each row gives the RAID status of one disk beside its patrol, because a running or
        // paused patrol changes the status value too: disks 6 and 7 are both dedicated spares of
        // group 0, and only disk 7, whose patrol is paused at 5, reports the MediaPatrol variant.
        uint16_t disk;
        uint8_t status;
        // Set for dedicated spares only. Assigned disks such as 1 and 8 answer NoId here, although
        // they belong to an array.
        uint16_t group; // offset 2
        uint8_t patrolState;
        uint16_t patrolProgress;
    } cases[] = {
            {1, HdRaidStatus::Assigned, NoId, 0, 0},
            {2, HdRaidStatus::Offline, NoId, 0, 0},
            {3, HdRaidStatus::OfflineFree, NoId, 0, 0},
            {4, HdRaidStatus::MediaPatrol, NoId, BgaState::Running, 25},
            {5, HdRaidStatus::MediaPatrolSpared, NoId, BgaState::Running, 60},
            {6, HdRaidStatus::DedicatedSpare, 0, 0, 0},
            {7, HdRaidStatus::MediaPatrolDedicatedSpare, 0, BgaState::Paused, 5},
            {8, HdRaidStatus::MediaPatrolAssigned, NoId, BgaState::Running, 90},
            {10, HdRaidStatus::Free, NoId, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("disk " + std::to_string(c.disk));
        // The ASSERT comes first because `at` throws on a missing key, which would end the test
        // without naming the cause.
        ASSERT_EQ(raid.count(c.disk), 1u);
        const uint8_t *r = raid.at(c.disk).data();
        EXPECT_EQ(get8(r, HdRaidStatus::Status), c.status);
        EXPECT_EQ(get16(r, HdRaidStatus::DgId), c.group);
        ASSERT_EQ(bga.count(c.disk), 1u);
        const uint8_t *b = bga.at(c.disk).data();
        // The kind is derived from the state: 0 means no patrol and gives kind 0, while a paused
        // patrol still counts as one, so disk 7 must report KindMediaPatrol.
        EXPECT_EQ(get8(b, HdBgaStatus::Kind), c.patrolState ? HdBgaStatus::KindMediaPatrol : 0);
        EXPECT_EQ(get8(b, HdBgaStatus::State), c.patrolState);
        EXPECT_EQ(get16(b, HdBgaStatus::Progress), c.patrolProgress);
    }
    // Disk 9 is in the background list but not in the RAID status list, so code that joins the two
    // by disk id has to cope with a missing partner.
    EXPECT_EQ(raid.count(9), 0u) << "listed without RAID status";
    EXPECT_EQ(bga.count(9), 1u);
    // The nine disks of the table and two more; a disk added to the fixture changes this number.
    EXPECT_EQ(raid.size(), 11u);

    // Removal succeeds only for an existing pair of adapter and disk. Disk 1 is present on adapter
    // 0, so the last refusal is down to adapter 1.
    ASSERT_TRUE(sim().removeDiskRaidStatus(0, 4));
    EXPECT_FALSE(sim().removeDiskRaidStatus(0, 99));
    EXPECT_FALSE(sim().removeDiskRaidStatus(1, 1));
    // Asks for one record starting at id 4, which has just been removed. The answer moves on to
    // the next id, 5, instead of coming back empty.
    const PageRequest single(ZR_PD_GetHDRaidStatus, 0, 4, 1, Page::TypeOne);
    EXPECT_EQ(get16(single.record(0, HdRaidStatus::Size), HdRaidStatus::Id), 5);

    const auto config = recordsByKey(ZR_PD_GetConfig, HdConfig::Size, HdConfig::Id);
    EXPECT_EQ(get8(config.at(1).data(), HdConfig::CurrentSpeed), 4);
    EXPECT_EQ(get8(config.at(11).data(), HdConfig::CurrentSpeed), 3);
}

// Array tasks, blocks and the migration target, on the fixture that holds every array shape.
TEST_F(ControllerStateTest, ArrayTasksBlocksAndMigrationTarget)
{
    loadFixture(sim(), "arrays.json");
    const auto groups = recordsByKey(ZR_DG_GetInfo, DgInfo::Size, DgInfo::Id);
    const auto arrays = recordsByKey(ZR_LD_GetInfo, LdInfo::Size, LdInfo::Id);
    const auto status = recordsByKey(ZR_LD_GetStatus, LdStatus::Size, LdStatus::Id);
    // ASSERT rather than EXPECT, since the lookups with `at` below rely on these groups and arrays
    // being there.
    ASSERT_EQ(groups.size(), 5u);
    ASSERT_EQ(arrays.size(), 4u) << "group 4 carries no array";
    // A group without an array still has a record: all its array slots hold NoId, its spare is
    // counted, and its whole capacity is free.
    for (std::size_t i = 0; i < DgInfo::LdSlots; ++i)
        EXPECT_EQ(get16(groups.at(4).data(), DgInfo::LdIds + 2 * i), NoId);
    EXPECT_EQ(get8(groups.at(4).data(), DgInfo::SpareCount), 1);
    EXPECT_EQ(get64(groups.at(4).data(), DgInfo::FreeCapacity),
              get64(groups.at(4).data(), DgInfo::TotalCapacity));
    // An array of capacity 0 is listed like the others, so a reader must not take zero for a
    // missing array or divide by it.
    EXPECT_EQ(get64(arrays.at(3).data(), LdInfo::Capacity), 0u);
    EXPECT_EQ(get8(groups.at(0).data(), DgInfo::SpareCount), 1);
    EXPECT_EQ(get8(groups.at(1).data(), DgInfo::SpareCount), 0);

    const struct
    {
        // Serves as array id and as group id below, so the fixture has to give each array the
        // number of its group.
        uint16_t id;
        uint8_t kind;
        uint16_t progress;
        uint8_t flag;
        // The group repeats the kind of its array's task, 0 when idle, so both records must change
        // together when a task starts or ends.
        uint16_t groupKind;
        std::vector<uint16_t> disks;
    } cases[] = {
            {0, 0, 0, 0, 0, {1, 2, 3}},
            {1, BgaKind::Rebuild, 30, 1, BgaKind::Rebuild, {5, 6}},
            {2, BgaKind::Migration, 10, 1, BgaKind::Migration, {7, 8}},
            {3, 0, 0, 0, 0, {10}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("array " + std::to_string(c.id));
        const uint8_t *ld = arrays.at(c.id).data();
        EXPECT_EQ(get8(ld, LdInfo::BgaFlag), c.flag);
        EXPECT_EQ(get8(status.at(c.id).data(), LdStatus::BgaKind), c.kind);
        EXPECT_EQ(get16(status.at(c.id).data(), LdStatus::Progress), c.progress);
        EXPECT_EQ(get16(groups.at(c.id).data(), DgInfo::ActivityKind), c.groupKind);
        EXPECT_EQ(blockDisks(ld), c.disks);
        // The slot after the last member must be NoId. For array 1 with two disks that is slot 2,
        // read at BlockIds + 4.
        EXPECT_EQ(get16(ld, LdInfo::BlockIds + 2 * c.disks.size()), NoId);
    }

    // Only the migrating array has a target: RAID 5 over 7, 8, 9, with a 0xFFFF entry and an
    // unknown block among its block ids.
    uint8_t result = 0;
    const std::vector<uint8_t> t = target(2, &result);
    ASSERT_EQ(result, Status::Ok);
    EXPECT_EQ(get16(t.data(), LdInfo::Id), 2);
    EXPECT_EQ(get8(t.data(), LdInfo::Raid), 5);
    EXPECT_EQ(get8(t.data(), LdInfo::DiskCount), 3);
    EXPECT_EQ(get64(t.data(), LdInfo::Capacity), 4000000u);
    // Slot 1 is empty and slot 3 names a block that the block list does not hold. The three disks
    // therefore sit in slots with gaps between them, and a reader that stops at the first 0xFFFF
    // would miss disks 8 and 9.
    EXPECT_EQ(get16(t.data(), LdInfo::BlockIds + 2), NoId);
    EXPECT_EQ(get16(t.data(), LdInfo::BlockIds + 6), 0x7777);
    EXPECT_EQ(blockDisks(t.data()), (std::vector<uint16_t>{7, 8, 9}));
    // Array 1 is rebuilding and is still answered with LdHasNoBga, so this status means "no
    // migration" here, not "no task at all".
    for (uint16_t id : {0, 1, 3}) {
        target(id, &result);
        EXPECT_EQ(result, Status::LdHasNoBga) << id;
    }
    // Group 4 exists but carries no array, so its number is an invalid array id. This differs from
    // the status for an array that merely has no target.
    target(4, &result);
    EXPECT_EQ(result, Status::InvalidLd);
    EXPECT_EQ(ZR_LD_GetTargetLDInfo(0, 2, nullptr), Status::InvalidParameter);
    // The temporary vector lives until the end of the full expression, so the pointer is valid
    // during the call. With a usable buffer given, the refusal can only concern the adapter.
    EXPECT_EQ(ZR_LD_GetTargetLDInfo(1, 2, std::vector<uint8_t>(LdInfo::Size).data()),
              Status::InvalidAdapter);

    // The migration target's new disk counts as assigned.
    const auto raid = recordsByKey(ZR_PD_GetHDRaidStatus, HdRaidStatus::Size, HdRaidStatus::Id);
    EXPECT_EQ(get8(raid.at(9).data(), HdRaidStatus::Status), HdRaidStatus::Assigned);
    // Disk 13 is dedicated to group 4 although that group has no array; the status follows the
    // group, not an array.
    EXPECT_EQ(get8(raid.at(13).data(), HdRaidStatus::Status), HdRaidStatus::DedicatedSpare);
    EXPECT_EQ(get16(raid.at(13).data(), HdRaidStatus::DgId), 4);
    EXPECT_EQ(get8(raid.at(14).data(), HdRaidStatus::Status), HdRaidStatus::GlobalSpare);
    EXPECT_EQ(get8(raid.at(15).data(), HdRaidStatus::Status), HdRaidStatus::Free);
}

// Progress is added per tick and a task ends once it reaches 100; a paused one keeps its value.
// The end of a migration is the case with most effects, because the array then takes over the
// target's RAID level, disks and capacity.
TEST_F(ControllerStateTest, TickAdvancesRunningTasksAndEndsThem)
{
    // Array 0 migrates and runs at 95, array 1 is paused at 10, and the patrol of disk 4 stands at
    // 98. Disk 4 thus has a paused array task and a running patrol at once, which shows that the
    // two advance independently.
    load(R"({"controller": {"adapters": [{
        "disks": [{"id": 1, "sizeKiB": 100}, {"id": 2, "sizeKiB": 100}, {"id": 3, "sizeKiB": 100},
                  {"id": 4, "sizeKiB": 100, "patrol": {"progress": 98}}],
        "arrays": [
            {"dgId": 0, "raid": 1, "members": [1, 2], "task": {"kind": 32, "progress": 95, "state": 1},
             "target": {"raid": 5, "members": [1, 2, 3]}},
            {"dgId": 1, "raid": 0, "members": [4], "task": {"kind": 16, "progress": 10, "state": 3}}
        ]}]}})");
    // Array 0 goes from 95 to 98 and stays below 100, so its target must still be answered.
    sim().tick(3);
    uint8_t result = 0;
    target(0, &result);
    EXPECT_EQ(result, Status::Ok);
    EXPECT_EQ(get16(PageRequest(ZR_LD_GetStatus, 0, 0, 1).record(0, LdStatus::Size),
                    LdStatus::Progress),
              98);
    // 98 + 5 passes 100, so the migration ends although no tick lands on 100 exactly.
    sim().tick(5);
    target(0, &result);
    EXPECT_EQ(result, Status::LdHasNoBga);
    const auto arrays = recordsByKey(ZR_LD_GetInfo, LdInfo::Size, LdInfo::Id);
    EXPECT_EQ(get8(arrays.at(0).data(), LdInfo::Raid), 5);
    EXPECT_EQ(get8(arrays.at(0).data(), LdInfo::BgaFlag), 0);
    // RAID 5 over three disks of 100 keeps one disk's worth for parity: (3 - 1) * 100 = 200.
    EXPECT_EQ(get64(arrays.at(0).data(), LdInfo::Capacity), 200u);
    EXPECT_EQ(blockDisks(arrays.at(0).data()), (std::vector<uint16_t>{1, 2, 3}));
    const auto status = recordsByKey(ZR_LD_GetStatus, LdStatus::Size, LdStatus::Id);
    EXPECT_EQ(get16(status.at(1).data(), LdStatus::Progress), 10) << "paused tasks stay";
    const auto bga = recordsByKey(ZR_PD_GetBGAStatus, HdBgaStatus::Size, HdBgaStatus::Id);
    EXPECT_EQ(get8(bga.at(4).data(), HdBgaStatus::Kind), 0) << "the patrol ended";
}

TEST_F(ControllerStateTest, SmartAnswersUpTo30AttributesWithinTheCallersRoom)
{
    loadFixture(sim(), "disks.json");
    const struct
    {
        // Count and entries differ on purpose. The count says how many attributes the disk reports
        // and ignores `max`, while the entries written follow `max` up to 30: disk 11 asked for 7
        // gives count 30 and 7 entries, and disk 12 gives count 31 with 30 entries. A caller must
        // bound its loop by its own room as well as by the count.
        uint16_t disk;
        uint8_t max;
        uint16_t count;
        std::size_t entries; // written
    } cases[] = {
            {1, 30, 3, 30}, {10, 30, 0, 30},   {11, 30, 30, 30},
            {11, 7, 30, 7}, {11, 255, 30, 30}, {12, 30, 31, 30},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("disk " + std::to_string(c.disk) + " max " + std::to_string(c.max));
        // The 64 extra bytes and the 0xCC fill make a write past the permitted entries visible
        // without overrunning the vector.
        std::vector<uint8_t> record(Smart::Size + 64, 0xCC);
        ASSERT_EQ(ZR_PD_GET_SMART_INFO(0, c.disk, c.max, record.data()), Status::Ok);
        EXPECT_EQ(get16(record.data(), Smart::Count), c.count);
        // First byte that must stay untouched. With max 7 that is Entries + 7 * EntrySize, well
        // inside the record, so the unused entries must keep 0xCC too.
        const std::size_t end = Smart::Entries + c.entries * Smart::EntrySize;
        // The last permitted entry must have been written to its end, even for disk 10, which
        // reports no attributes at all.
        EXPECT_NE(record[end - 1], 0xCC);
        for (std::size_t i = end; i < record.size(); ++i)
            ASSERT_EQ(record[i], 0xCC) << "byte " << i;
    }

    std::vector<uint8_t> record(Smart::Size);
    ASSERT_EQ(ZR_PD_GET_SMART_INFO(0, 1, 30, record.data()), Status::Ok);
    const uint8_t *first = record.data() + Smart::Entries;
    EXPECT_EQ(get8(first, Smart::AttributeId), 1);
    // The leading spaces are part of the stored name and are passed through; trimming is left to
    // the reader.
    EXPECT_STREQ(reinterpret_cast<const char *>(first + Smart::AttributeName),
                 "   Raw Read Error Rate");
    EXPECT_EQ(get8(first, Smart::StatusFlags), 15);
    EXPECT_EQ(get8(first, Smart::CurrentValue), 100);
    EXPECT_EQ(get8(first, Smart::WorstValue), 99);
    EXPECT_EQ(get8(first, Smart::RawValue0), 7);
    EXPECT_EQ(get8(first, Smart::RawValue1), 1);
    EXPECT_EQ(get8(first, Smart::Threshold), 6);
    // The third entry, which is the last that disk 1 reports, proves that entries lie EntrySize
    // apart.
    EXPECT_EQ(get8(first + 2 * Smart::EntrySize, Smart::AttributeId), 194);

    EXPECT_EQ(ZR_PD_GET_SMART_INFO(0, 99, 30, record.data()), Status::InvalidPd);
    EXPECT_EQ(ZR_PD_GET_SMART_INFO(1, 1, 30, record.data()), Status::InvalidAdapter);
    EXPECT_EQ(ZR_PD_GET_SMART_INFO(0, 1, 30, nullptr), Status::InvalidParameter);
    // The arguments of the next call are valid, so the 9 can only come from the scripted failure.
    ASSERT_TRUE(sim().failNext("ZR_PD_GET_SMART_INFO", 9));
    EXPECT_EQ(ZR_PD_GET_SMART_INFO(0, 1, 30, record.data()), 9);
}

// The fixtures load and hold the shapes that the answers are tested on.
TEST_F(ControllerStateTest, FixturesHoldTheirShapes)
{
    // Each load replaces the scenario before it, so the three fixtures can be checked in one test
    // as long as each is read before the next load.
    loadFixture(sim(), "adapters.json");
    ASSERT_EQ(ZR_Adapter_GetCount(), 3);
    uint8_t info[AdapterInfo::Size];
    uint8_t config[AdapterConfig::Size];
    uint8_t count = 0;
    ASSERT_EQ(ZR_Adapter_GetInfo(0, &count, info), Status::Ok);
    ASSERT_EQ(ZR_Adapter_GetConfig(0, &count, config), Status::Ok);
    EXPECT_EQ(info[AdapterInfo::Serial], 0) << "no serial";
    EXPECT_STREQ(reinterpret_cast<const char *>(config + AdapterConfig::Alias), "   Spaced");
    ASSERT_EQ(ZR_Adapter_GetInfo(2, &count, info), Status::Ok);
    // This adapter leaves MaxPd at 0 and fills only MaxPdOld, so a reader has to fall back to the
    // older field.
    EXPECT_EQ(get16(info, AdapterInfo::MaxPd), 0);
    EXPECT_EQ(get8(info, AdapterInfo::MaxPdOld), 5);
    ASSERT_EQ(ZR_Adapter_GetInfo(1, &count, info), Status::Ok);
    // 0x0180 is 0x0100 + 0x0080: exactly two bits are set, 7 and 8.
    EXPECT_EQ(get16(info, AdapterInfo::SupportedStripeSizes), 0x0180);

    loadFixture(sim(), "disks.json");
    const PageRequest disk(ZR_PD_GetHDInfo_Ext, 0, 0, 1, Page::TypeOne);
    const uint8_t *hd = disk.record(0, HdInfo::Size);
    // The text fills its field to the last byte, so readers must stop at ModelLength rather than
    // look for a terminator. The serial below fills its field in the same way.
    EXPECT_NE(get8(hd, HdInfo::Model + HdInfo::ModelLength - 1), 0) << "model without NUL";
    EXPECT_EQ(get8(hd, HdInfo::Serial + HdInfo::SerialLength - 1), 'I');

    loadFixture(sim(), "events.json");
    uint8_t events[Event::BatchBytes];
    ASSERT_EQ(ZR_EVT_GetEvent(0, 30, &count, events), Status::Ok);
    EXPECT_EQ(count, 14);
    // Index 11 is the twelfth event. Its sense length of 40 is more than the 30 sense bytes a
    // record can hold, so the length must not be used unchecked to copy from the record.
    EXPECT_EQ(get8(events + 11 * Event::Size, Event::SenseLength), 40);
    EXPECT_EQ(get16(events + 12 * Event::Size, Event::Class), 13);
    uint8_t result = 0;
    // Array 0 of this fixture must be migrating, since only then is a target answered.
    target(0, &result);
    EXPECT_EQ(result, Status::Ok);
    const auto arrays = recordsByKey(ZR_LD_GetInfo, LdInfo::Size, LdInfo::Id);
    EXPECT_EQ(get8(arrays.at(1).data(), LdInfo::Name), 1) << "name starting with a control byte";
}

TEST_F(ControllerStateTest, DefaultScenarioRunsATaskAndPollsSmart)
{
    // Nothing is loaded here, so adapter 2 belongs to the default scenario, and a change to that
    // scenario can break these expectations.
    uint8_t config[AdapterConfig::Size];
    uint8_t count = 0;
    ASSERT_EQ(ZR_Adapter_GetConfig(2, &count, config), Status::Ok);
    EXPECT_EQ(get8(config, AdapterConfig::SmartPoll), 1);
    const PageRequest status(ZR_LD_GetStatus, 2, 0, 32);
    ASSERT_EQ(status.returned(), 1);
    EXPECT_EQ(get8(status.record(0, LdStatus::Size), LdStatus::BgaKind), BgaKind::InitBackground);
    std::vector<uint8_t> smart(Smart::Size);
    ASSERT_EQ(ZR_PD_GET_SMART_INFO(2, 1, 30, smart.data()), Status::Ok);
    EXPECT_EQ(get16(smart.data(), Smart::Count), 4);
    // Vault's disk 1 is healthy: every attribute above its threshold carries no status flag,
    // which the SMART pop-up shows as "OK".
    for (std::size_t i = 0; i < 4; ++i) {
        const uint8_t *entry = smart.data() + Smart::Entries + i * Smart::EntrySize;
        // Sets the condition for the next check: a flag of 0 is expected only because the value
        // lies strictly above the threshold. ASSERT stops here if the scenario no longer fits.
        ASSERT_GT(get8(entry, Smart::CurrentValue), get8(entry, Smart::Threshold))
                << "attribute " << i;
        EXPECT_EQ(get8(entry, Smart::StatusFlags), 0) << "attribute " << i;
    }
}

// New scenario fields are checked like the others: the whole scenario is refused.
TEST_F(ControllerStateTest, FaultyNewFieldsAreRefused)
{
    // Four valid disks shared by the array cases, so that a refusal can only come from the array
    // text appended to them.
    const std::string disks = R"("disks": [{"id": 1}, {"id": 2}, {"id": 3}, {"id": 4}])";
    const struct
    {
        // The inside of one adapter object. Limits are tested just past their edge: a name of 33
        // characters, 31 attributes, 17 parameter bytes and a sense length of 256.
        std::string adapter;
        // Part of the expected error text. It proves that the load failed for the intended reason
        // and not over some other slip in the JSON.
        const char *where;
    } cases[] = {
            {disks + R"(, "arrays": [{"dgId": 0, "raid": 1, "members": [1, 2],
                 "target": {"raid": 5, "members": [1, 2, 3]}}])",
             "needs a migration task"},
            {disks + R"(, "arrays": [{"dgId": 0, "raid": 1, "members": [1, 2],
                 "task": {"kind": 32}, "target": {"raid": 5, "members": [1, 2, 4]}},
                 {"dgId": 1, "raid": 0, "members": [4]}])",
             "already serves"},
            {disks + R"(, "arrays": [{"dgId": 0, "raid": 1, "members": [1, 2],
                 "task": {"kind": 32}, "target": {"raid": 3, "members": [1]}}])",
             "target.raid"},
            {disks + R"(, "arrays": [{"dgId": 0, "raid": 1, "members": [1, 2],
                 "task": {"kind": 32}, "target": {"members": [1]}}])",
             "are required"},
            {disks + R"(, "arrays": [{"dgId": 0, "noArray": true, "raid": 1, "members": [1, 2],
                 "task": {"kind": 16}}])",
             "noArray"},
            {R"("disks": [{"id": 1, "offline": 1}])", "true or false"},
            {R"("disks": [{"id": 1, "patrol": {"speed": 1}}])", "unknown key \"speed\""},
            {R"("disks": [{"id": 1, "smart": [{"name": "123456789012345678901234567890123"}]}])",
             "smart[0].name"},
            {R"("disks": [{"id": 1, "smart": )" + std::string(R"([{}, {}, {}, {}, {}, {}, {}, {},
                 {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
                 {}, {}, {}]}])"),
             "at most 30 attributes"},
            {R"("events": [{"params": [1], "paramBytes": [1]}])", "exclude each other"},
            {R"("events": [{"paramBytes": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,
                 17]}])",
             "paramBytes"},
            {R"("events": [{"senseLength": 256}])", "senseLength"},
            {R"("overrides": [{"record": "Smart", "key": 1, "offset": 1440, "width": 8}])",
             "do not fit"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.adapter);
        std::string error;
        EXPECT_FALSE(sim().loadScenarioText(
                R"({"controller": {"adapters": [{)" + c.adapter + "}]}}", &error));
        EXPECT_NE(error.find(c.where), std::string::npos) << error;
        // A refused load does not keep the scenario that was active before: the controller is left
        // with no adapters.
        EXPECT_EQ(ZR_Adapter_GetCount(), 0);
    }
}

TEST_F(ControllerStateTest, PatchesReachTheNewRecords)
{
    loadFixture(sim(), "arrays.json");
    // The arguments are adapter, record kind, key, offset, value and width in bytes. The key is
    // whatever identifies that record kind: a block id here, a disk or array id below. An unknown
    // key is refused with false.
    EXPECT_TRUE(sim().patchField(0, Record::BlockInfo, 0x100, BlockInfo::DiskId, 77, 2));
    EXPECT_FALSE(sim().patchField(0, Record::BlockInfo, 0x200, BlockInfo::DiskId, 77, 2));
    EXPECT_TRUE(sim().patchField(0, Record::HdRaidStatus, 15, HdRaidStatus::Status, 16, 1));
    EXPECT_TRUE(sim().patchField(0, Record::HdBgaStatus, 15, HdBgaStatus::Progress, 3, 2));
    EXPECT_TRUE(sim().patchField(0, Record::Smart, 15, Smart::Count, 2, 2));
    // Array 2 is the migrating one, so it has a target record to patch.
    EXPECT_TRUE(sim().patchField(0, Record::LdTarget, 2, LdInfo::Raid, 6, 1));
    EXPECT_FALSE(sim().patchField(0, Record::LdTarget, 4, LdInfo::Raid, 6, 1)) << "no array";
    EXPECT_FALSE(sim().patchField(0, Record::Smart, 99, 0, 1, 1));

    const auto blocks = recordsByKey(ZR_BLK_GetInfo, BlockInfo::Size, BlockInfo::Id);
    EXPECT_EQ(get16(blocks.at(0x100).data(), BlockInfo::DiskId), 77);
    const auto raid = recordsByKey(ZR_PD_GetHDRaidStatus, HdRaidStatus::Size, HdRaidStatus::Id);
    // The patched 16 reads back as SmartChecking, on a disk that this fixture otherwise reports as
    // Free.
    EXPECT_EQ(get8(raid.at(15).data(), HdRaidStatus::Status), HdRaidStatus::SmartChecking);
    const auto bga = recordsByKey(ZR_PD_GetBGAStatus, HdBgaStatus::Size, HdBgaStatus::Id);
    EXPECT_EQ(get16(bga.at(15).data(), HdBgaStatus::Progress), 3);
    std::vector<uint8_t> smart(Smart::Size);
    ASSERT_EQ(ZR_PD_GET_SMART_INFO(0, 15, 30, smart.data()), Status::Ok);
    // The patch changes only the reported count, which the answer must take over as it stands.
    EXPECT_EQ(get16(smart.data(), Smart::Count), 2);
    uint8_t result = 0;
    EXPECT_EQ(get8(target(2, &result).data(), LdInfo::Raid), 6);
}

} // namespace
