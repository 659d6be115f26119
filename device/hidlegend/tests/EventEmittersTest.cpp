/*
 * Checks the family's event emitters without an adapter: state objects are built by hand, queued
 * as an older and a newer snapshot of one kind, rendered to an "Events" document and reduced to
 * short text lines. The small builders fix the constructor arguments that a test does not vary, so
 * that a row shows only the change under test. Tests that need the raw document or two queues at
 * once fill the queues themselves instead of going through emit.
 */
#include "EventStates.h"
#include "HIDLegendEventEmitters.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <memory>
#include <string>
#include <vector>

using namespace Nolva;

namespace {

// "CodeDescription severity code DeviceID" of every event in an "Events" document.
std::vector<std::string> summarize(const std::string &events)
{
    // The element pointers below belong to this document, so the texts are copied into strings
    // before it goes out of scope.
    tinyxml2::XMLDocument document;
    document.Parse(events.c_str());
    std::vector<std::string> lines;
    const tinyxml2::XMLElement *root = document.RootElement();
    // A document without a root element gives an empty list, the same result as one without
    // events.
    for (const tinyxml2::XMLElement *event = root ? root->FirstChildElement("Event") : nullptr;
         event; event = event->NextSiblingElement("Event")) {
        const auto text = [&](const char *name) {
            const tinyxml2::XMLElement *child = event->FirstChildElement(name);
            // GetText returns null for an element without text, and a std::string must not be
            // built from null. A missing field becomes empty text while its separating space
            // stays.
            return std::string(child && child->GetText() ? child->GetText() : "");
        };
        // For example "HD_PLUG_OUT 3 8 2" is severity 3, code 8, device 2.
        lines.push_back(text("CodeDescription") + " " + text("Severity") + " " + text("Code") +
                        " " + text("DeviceID"));
    }
    return lines;
}

// The events the family's emitter for kind writes for the pair (older, newer).
std::vector<std::string> emit(std::size_t kind, EventStatePtr older, EventStatePtr newer)
{
    EventStateQueues queues;
    // The push order makes the pair: the first entry is the state before the change, the second
    // the state after it. The queue takes over ownership of both.
    queues[kind].push_back(std::move(older));
    queues[kind].push_back(std::move(newer));
    return summarize(renderEventQueues(queues, L"SER", 3, PackageVDIdentity{1, "Array"},
                                       hidLegendEventEmitters()));
}

// Map keys are bay indexes counted from 0, while the events name the disk by index plus one: a
// change of bay1 is reported for DeviceID 2.
EventStatePtr disks(std::uint8_t bay0, std::uint8_t bay1)
{
    return std::make_unique<HDDEventState>(EventStateMap{{0, bay0}, {1, bay1}}, 100);
}

// The fixed values come back as event parameters: 1 is the previous RAID type, true the request
// flag, 1 and 2 the volume counts, and 0 says that the array was not offline.
EventStatePtr acknowledge(std::uint8_t state, std::uint8_t initiator, std::uint8_t kind = 22,
                          std::uint8_t requested = 3)
{
    return std::make_unique<AcknowledgeEventState>(state, 1, requested, true, 1, 2, 0, kind,
                                                   initiator, 100);
}

// The acknowledge state is the last parameter here but the first constructor argument, so that
// most rows can leave it out.
EventStatePtr array(std::uint8_t state, std::uint8_t raidMode = 1, bool encrypted = false,
                    std::uint8_t acknowledgeState = 0)
{
    return std::make_unique<PackageVDEventState>(acknowledgeState, state, raidMode,
                                                 EventStateMap{{0, 0}, {1, 0}}, 22, encrypted, 100);
}

} // namespace

TEST(HIDLegendEventEmittersTest, DiskTransitionsUseTheFamilysEncryptedState)
{
    // Bay 0 stays at 0 in both snapshots, so the expected events come from bay 1 alone.
    const struct
    {
        // As the expected events show, 0 is online, 1 offline, 2 pulled and 3 encrypted. Leaving 3
        // for 2 is reported as offline, not as a plug-out.
        std::uint8_t from;
        std::uint8_t to;
        // Order counts in the comparison: from 1 to 3 the disk has to be reported online before it
        // is reported encrypted.
        std::vector<std::string> events;
    } cases[] = {
            {0, 1, {"HD_OFFLINE 3 0 2"}},
            {0, 2, {"HD_PLUG_OUT 3 8 2"}},
            {0, 3, {"HD_SECURE_ENCRYPTED 2 512 2"}},
            {1, 3, {"HD_ONLINE 2 1 2", "HD_SECURE_ENCRYPTED 2 512 2"}},
            {2, 0, {"HD_ONLINE 2 1 2"}},
            {3, 0, {"HD_SECURE_DECRYPTED 2 513 2"}},
            {3, 2, {"HD_OFFLINE 3 0 2"}},
            {0, 5, {}}, // the two-bay families' encrypted state means nothing here
            {5, 0, {}},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(std::to_string(row.from) + " -> " + std::to_string(row.to));
        EXPECT_EQ(row.events, emit(EventKind_HDD, disks(0, row.from), disks(0, row.to)));
    }
}

TEST(HIDLegendEventEmittersTest, FanAndTemperaturePairsAreComparedUpToTheShorterMap)
{
    const auto fans = [](EventStateMap states) {
        return std::make_unique<FanEventState>(std::move(states), 100);
    };
    // Fan 0 is unchanged and stays silent. Fan 1 goes from 2 to 1, and its event carries the map
    // key itself as DeviceID, without the plus one used for disks.
    EXPECT_EQ(std::vector<std::string>{"OEM_ADAPTER_FAN_FAILURE 6 4 1"},
              emit(EventKind_Fan, fans({{0, 0}, {1, 2}}), fans({{0, 0}, {1, 1}})));
    EXPECT_TRUE(emit(EventKind_Fan, fans({{0, 0}}), fans({{0, 0}, {1, 1}})).empty())
            << "a new fan alone yields nothing";
    EXPECT_EQ(std::vector<std::string>{"OEM_ADAPTER_TEMP_CRITICAL 6 2 0"},
              emit(EventKind_Temperature,
                   std::make_unique<TemperatureEventState>(EventStateMap{{0, 1}}, 100),
                   std::make_unique<TemperatureEventState>(EventStateMap{{0, 2}}, 100)));
}

TEST(HIDLegendEventEmittersTest, AcknowledgeEventsOnlyForThisProgramsSetups)
{
    // The pair jumps from 0 to 2 without a snapshot of state 1, yet the request event is still
    // written ahead of the acknowledgement.
    const std::vector<std::string> acknowledged = {"ACKNOWLEDGE_REQUEST 2 522 255",
                                                   "ACKNOWLEDGE_ACKNOWLEDGED 2 523 255",
                                                   "INTERNAL_FORCE_UPDATE_VD 2 1 1"};
    EXPECT_EQ(acknowledged, emit(EventKind_Acknowledge, acknowledge(0, 0), acknowledge(2, 0)));
    EXPECT_TRUE(emit(EventKind_Acknowledge, acknowledge(0, 1), acknowledge(2, 1)).empty())
            << "the companion's setup";
    EXPECT_TRUE(emit(EventKind_Acknowledge, acknowledge(0, 255), acknowledge(2, 255)).empty())
            << "no initiator";
    EXPECT_TRUE(emit(EventKind_Acknowledge, acknowledge(0, 0, 13), acknowledge(2, 0, 13)).empty())
            << "a device kind without codes";
    // Going back from 2 to 0 ends the setup. The requested mode is 1 here instead of the default
    // 3.
    EXPECT_EQ(std::vector<std::string>{"ACKNOWLEDGE_FINISHED 2 526 1"},
              emit(EventKind_Acknowledge, acknowledge(2, 0, 22, 1), acknowledge(0, 0, 22, 1)));

    // Parameters: previous RAID type, the two volume counts, then for an acknowledgement the
    // request flag and whether the array was offline; the package VD's name last.
    EventStateQueues queues;
    // Filled by hand because summarize drops the parameters, the serial and the name that are
    // checked here.
    queues[EventKind_Acknowledge].push_back(acknowledge(1, 0));
    queues[EventKind_Acknowledge].push_back(acknowledge(2, 0));
    const std::string document = renderEventQueues(queues, L"SER", 3, PackageVDIdentity{1, "Array"},
                                                   hidLegendEventEmitters());
    EXPECT_NE(std::string::npos,
              document.find("<Params><Param>1</Param><Param>1</Param><Param>2</Param><Param>1"
                            "</Param><Param>0</Param></Params>"))
            << document;
    EXPECT_NE(std::string::npos, document.find("<Serial>SER</Serial><Name>Array</Name>"))
            << document;
}

TEST(HIDLegendEventEmittersTest, ArrayTransitions)
{
    // State 1 is a running rebuild. It ends in state 0 both here and in the next check; only the
    // mode change from 1 to 3 turns completion into an error.
    EXPECT_EQ(std::vector<std::string>{"VD_REBUILD_ERROR 3 77 1"},
              emit(EventKind_PackageVD, array(1, 1), array(0, 3)))
            << "a rebuild that ends under another RAID mode";
    EXPECT_EQ(std::vector<std::string>{"VD_REBUILD_COMPLETE 2 75 1"},
              emit(EventKind_PackageVD, array(1, 1), array(0, 1)));
    // The older state sets the severity of a degrade: 2 when coming from state 3, but 3 when
    // coming from the healthy state 0.
    EXPECT_EQ(std::vector<std::string>{"VD_DEGRADE 2 4 1"},
              emit(EventKind_PackageVD, array(3), array(2)));
    EXPECT_EQ(std::vector<std::string>{"VD_DEGRADE 3 4 1"},
              emit(EventKind_PackageVD, array(0), array(2)));
    EXPECT_EQ(std::vector<std::string>{"VD_SECURE_ENCRYPTED 2 512 1"},
              emit(EventKind_PackageVD, array(0, 1, false), array(2, 1, true)))
            << "the encryption change replaces the state change";
    // The mode changes from 1 to 3 in both modification checks. What decides is the older
    // acknowledge state: 2 yields the event, 3 does not.
    EXPECT_EQ(std::vector<std::string>{"VD_MODIFY 3 256 1"},
              emit(EventKind_PackageVDModification, array(0, 1, false, 2), array(0, 3, false, 0)));
    EXPECT_TRUE(emit(EventKind_PackageVDModification, array(0, 1, false, 3), array(0, 3, false, 0))
                        .empty())
            << "a cancelled request of device kind 22";
}

TEST(HIDLegendEventEmittersTest, PowerModeChangeOutsideARebuildIsNoRebuildPause)
{
    // One power mode change is put in both queues, and the whole document is checked so that an
    // unwanted pause event would show up.
    EventStateQueues queues;
    queues[EventKind_PowerMode].push_back(std::make_unique<PowerModeEventState>(0, 100));
    queues[EventKind_PowerMode].push_back(std::make_unique<PowerModeEventState>(1, 100));
    // The first argument is the power mode, the second tells whether a rebuild is running. It is 0
    // in both snapshots, so this queue must add nothing.
    queues[EventKind_RebuildPowerMode].push_back(
            std::make_unique<RebuildProcessAffectedByPowerModeEventState>(0, 0, 100));
    queues[EventKind_RebuildPowerMode].push_back(
            std::make_unique<RebuildProcessAffectedByPowerModeEventState>(1, 0, 100));
    EXPECT_EQ(std::vector<std::string>{"OEM_ADAPTER_STATUS_LOW_POWER 2 14 3"},
              summarize(renderEventQueues(queues, L"SER", 3, PackageVDIdentity{},
                                          hidLegendEventEmitters())));
    // The same change from 0 to 1 with the rebuild flag set in both snapshots does yield the
    // pause.
    EXPECT_EQ(std::vector<std::string>{"VD_REBUILD_AUTO_PAUSED 2 78 1"},
              emit(EventKind_RebuildPowerMode,
                   std::make_unique<RebuildProcessAffectedByPowerModeEventState>(0, 1, 100),
                   std::make_unique<RebuildProcessAffectedByPowerModeEventState>(1, 1, 100)));
}
