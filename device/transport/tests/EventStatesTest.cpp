/*
 * Checks event snapshots at three points: which values make one valid, what time it carries, and
 * which ones get queued. The first test runs a table of factories and compares isValid() with the
 * answer expected for the row. The last one sends snapshots through addEventState and looks at
 * both sides of the result, the queues and the error log. The tests share no state; each builds
 * its own objects.
 */
#include "EventStates.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Nolva;

namespace {

// Passes on the arguments the validity rows are about and fixes the others at true, 0 and 1. The
// defaults for vdState and product let the rows about modes, states and counts leave them out.
EventStatePtr acknowledge(std::uint8_t mode, std::uint8_t previous, std::uint8_t requested,
                          std::int32_t previousCount, std::int32_t requestedCount,
                          std::uint8_t vdState = 0, std::uint8_t product = 9)
{
    return std::make_unique<AcknowledgeEventState>(mode, previous, requested, true, previousCount,
                                                   requestedCount, vdState, product, 0, 1);
}

} // namespace

TEST(EventStatesTest, ValidityOfEachClass)
{
    struct Case
    {
        const char *name;
        std::function<EventStatePtr()> make;
        bool valid;
    };
    const FeatureSupportList fourFeatures = {{0, 1}, {1, 0}, {2, 0}, {3, 1}};
    const std::vector<Case> cases = {
            {"empty fans", [] { return std::make_unique<FanEventState>(EventStateMap{}); }, true},
            {"fan 127",
             [] {
                 // One entry of 127 is enough to refuse the whole map: fan 0 holds 0, yet fan 1
                 // spoils the snapshot.
                 return std::make_unique<FanEventState>(EventStateMap{{0, 0}, {1, 127}});
             },
             false},
            {"empty sensors",
             [] { return std::make_unique<TemperatureEventState>(EventStateMap{}); }, true},
            {"sensor 127",
             [] {
                 return std::make_unique<TemperatureEventState>(EventStateMap{{0, 127}});
             },
             false},
            {"empty disks", [] { return std::make_unique<HDDEventState>(EventStateMap{}); }, false},
            {"disks",
             [] {
                 // Disks differ from fans and sensors in the empty map, which the row above
                 // refuses. With two entries, 0 and 5, the snapshot is valid.
                 return std::make_unique<HDDEventState>(EventStateMap{{0, 0}, {1, 5}});
             },
             true},
            {"disk 127",
             [] {
                 return std::make_unique<HDDEventState>(EventStateMap{{0, 127}});
             },
             false},
            // The two-bay marker 15 is no unknown value for these classes: the aggregator takes
            // no snapshot before the values are read.
            {"disk 15",
             [] {
                 return std::make_unique<HDDEventState>(EventStateMap{{0, 15}});
             },
             true},
            {"power 1", [] { return std::make_unique<PowerModeEventState>(1); }, true},
            {"power 127", [] { return std::make_unique<PowerModeEventState>(127); }, false},
            {"acknowledge", [] { return acknowledge(1, 0, 3, 1, 2); }, true},
            {"acknowledge requested 2", [] { return acknowledge(1, 0, 2, 1, 1); }, false},
            {"acknowledge requested 15", [] { return acknowledge(1, 0, 15, 1, 1); }, false},
            {"acknowledge previous 15", [] { return acknowledge(1, 15, 1, 1, 1); }, false},
            // JBOD over an empty disk map counts no volume.
            {"acknowledge previous JBOD, no disks", [] { return acknowledge(1, 3, 1, 0, 1); },
             false},
            {"acknowledge requested count 0", [] { return acknowledge(1, 0, 1, 1, 0); }, false},
            {"acknowledge mode 127", [] { return acknowledge(127, 0, 1, 1, 1); }, false},
            {"acknowledge array 127", [] { return acknowledge(1, 0, 1, 1, 1, 127); }, false},
            {"acknowledge product 255", [] { return acknowledge(1, 0, 1, 1, 1, 0, 255); }, false},
            {"array",
             [] {
                 // The disk map is empty here and the snapshot is still valid, so an array does
                 // not follow the HDDEventState rule that needs at least one disk.
                 return std::make_unique<PackageVDEventState>(0, 1, 1, EventStateMap{}, 9, false);
             },
             true},
            {"array mode 127",
             [] {
                 return std::make_unique<PackageVDEventState>(127, 1, 1, EventStateMap{}, 9, false);
             },
             false},
            {"array state 127",
             [] {
                 return std::make_unique<PackageVDEventState>(0, 127, 1, EventStateMap{}, 9, false);
             },
             false},
            {"array RAID 15",
             [] {
                 return std::make_unique<PackageVDEventState>(0, 0, 15, EventStateMap{}, 9, false);
             },
             false},
            {"array RAID 2",
             [] {
                 // Shows that 15 is refused for its own sake and not for differing from 1: with
                 // the same state 0, level 2 passes.
                 return std::make_unique<PackageVDEventState>(0, 0, 2, EventStateMap{}, 9, false);
             },
             true},
            {"array product 255",
             [] {
                 return std::make_unique<PackageVDEventState>(0, 0, 1, EventStateMap{}, 255, false);
             },
             false},
            {"progress",
             [] {
                 // Same arguments as the valid array row, with 40 added. The next row changes only
                 // the level, from 1 to 15, so the rebuild class has to refuse that level too.
                 return std::make_unique<PackageVDRebuildProgressEventState>(
                         0, 1, 1, EventStateMap{}, 9, false, 40);
             },
             true},
            {"progress RAID 15",
             [] {
                 return std::make_unique<PackageVDRebuildProgressEventState>(
                         0, 1, 15, EventStateMap{}, 9, false, 40);
             },
             false},
            {"features, link 0",
             [&] { return std::make_unique<AdapterFeatureEventState>(fourFeatures, 0, false); },
             true},
            {"features, link 127",
             [&] { return std::make_unique<AdapterFeatureEventState>(fourFeatures, 127, false); },
             false},
            {"no features",
             [] {
                 return std::make_unique<AdapterFeatureEventState>(FeatureSupportList{}, 2, false);
             },
             false},
            {"VD details", [] { return std::make_unique<ForceUpdateVDEventState>(HDDInfoMap{}); },
             true},
            {"PD details", [] { return std::make_unique<ForceUpdatePDEventState>(HDDInfoMap{}); },
             true},
            {"alias", [] { return std::make_unique<AdapterAliasEventState>(""); }, true},
            {"rebuild power",
             [] { return std::make_unique<RebuildProcessAffectedByPowerModeEventState>(1, 1); },
             true},
            {"rebuild power 127",
             [] { return std::make_unique<RebuildProcessAffectedByPowerModeEventState>(127, 1); },
             false},
            {"rebuild state 127",
             [] { return std::make_unique<RebuildProcessAffectedByPowerModeEventState>(0, 127); },
             false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.valid, c.make()->isValid()) << c.name;
}

TEST(EventStatesTest, StampsTheTimeOfConstruction)
{
    // A second argument sets the stamp as given; without it the constructor takes the current
    // time, which the rest of the test brackets.
    EXPECT_EQ(1234, PowerModeEventState(0, 1234).timestamp);
    // The stamp must lie between this reading and one taken after construction. Equality is
    // allowed at both ends because all three can fall in the same second.
    const std::int64_t before = currentEventTimestamp();
    const PowerModeEventState state(0);
    EXPECT_LE(before, state.timestamp);
    EXPECT_LE(state.timestamp, currentEventTimestamp());
    // 2020-01-01 00:00 UTC: whole seconds, not milliseconds or Windows ticks.
    EXPECT_GT(state.timestamp, 1577836800);
    // Three times the 2020 value is 4733510400, while a present time in milliseconds has 13
    // digits. The LL is needed because the product does not fit in 32 bits.
    EXPECT_LT(state.timestamp, 1577836800LL * 3);
}

TEST(EventStatesTest, PassKeepsOnlyValidSnapshotsAndLogsTheKind)
{
    LogCapture log;
    EventStateQueues queues;
    // The last constructor arguments, 1 to 4, are stamps used as tags, so the test can tell which
    // snapshot was kept.
    addEventState(queues, EventKind_PowerMode, std::make_unique<PowerModeEventState>(0, 1));
    addEventState(queues, EventKind_PowerMode, std::make_unique<PowerModeEventState>(127, 2));
    addEventState(queues, EventKind_PackageVD, nullptr);
    addEventState(queues, EventKind_Fan, std::make_unique<FanEventState>(EventStateMap{}, 3));
    // The snapshot is valid here; it is the kind that is refused, since the count itself names no
    // queue.
    addEventState(queues, kEventKindCount, std::make_unique<PowerModeEventState>(0, 4));

    ASSERT_EQ(1u, queues[EventKind_PowerMode].size());
    EXPECT_EQ(1, queues[EventKind_PowerMode].back()->timestamp);
    EXPECT_TRUE(queues[EventKind_PackageVD].empty());
    EXPECT_EQ(1u, queues[EventKind_Fan].size());
    // One line for each refused call, in call order: the 127 under kind 3, the null pointer under
    // kind 5 with its own wording, and the kind out of range, 13, worded like an invalid snapshot.
    EXPECT_EQ((std::vector<std::string>{"addEventState: event ptr is invalid for typeid(3)",
                                        "addEventState: broken event ptr for typeid(5)",
                                        "addEventState: event ptr is invalid for typeid(13)"}),
              log.texts(LogCapture::Error));
}
