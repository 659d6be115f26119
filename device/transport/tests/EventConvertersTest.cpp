/*
 * Checks how pairs of state snapshots turn into event XML. Each factory binds the values of a
 * snapshot and leaves its time open, so a table row can name an older and a newer state. The
 * render helper stamps them, queues them under one event kind and returns the document, which is
 * compared as text with strings built by the helpers above it. Other tests fill the queues by hand
 * to cover three consecutive snapshots and several kinds in one document, or call the writer and
 * the converters directly.
 */
#include "EventConverters.h"
#include "EventElementWriter.h"
#include "EventStates.h"
#include "XmlNodeHelpers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Nolva;

namespace {

// The expected text spells this out as a literal 3, both as AdapterID and as the DeviceID of
// events that concern the whole adapter, so the two must change together.
constexpr std::uint8_t kAdapterId = 3;
const std::wstring kSerial = L"SER-1";
// The two times differ so that an event stamped with the older snapshot's time fails the
// comparison.
constexpr std::int64_t kOlder = 100;
constexpr std::int64_t kNewer = 200;

// An element without children is printed in its short form, so an empty list needs its own text.
// {0, 1} gives "<Params><Param>0</Param><Param>1</Param></Params>".
std::string paramsText(const std::vector<int> &params)
{
    if (params.empty())
        return "<Params/>";
    std::string text = "<Params>";
    for (int value : params)
        text += "<Param>" + std::to_string(value) + "</Param>";
    return text + "</Params>";
}

// The adapter form as the event readers expect it, stamped with the newer snapshot's time.
std::string adapterEvent(int eventClass, const std::string &type, int severity, int device,
                         int code, const std::string &name, const std::vector<int> &params = {},
                         const std::string &nameAfterSerial = {})
{
    // Here Name comes after Serial, and only when given, which the acknowledge rows do. In the
    // array form it stands between DeviceID and Code, so one helper cannot serve both.
    return "<Event><Index>0</Index><AdapterID>3</AdapterID><Class>" + std::to_string(eventClass) +
           "</Class><ClassDescription>" + type + "</ClassDescription><Severity>" +
           std::to_string(severity) + "</Severity><DeviceID>" + std::to_string(device) +
           "</DeviceID><Code>" + std::to_string(code) + "</Code><CodeDescription>" + name +
           "</CodeDescription>" + paramsText(params) +
           "<TimeStamp>200</TimeStamp><Serial>SER-1</Serial>" +
           (nameAfterSerial.empty() ? "" : "<Name>" + nameAfterSerial + "</Name>") + "</Event>";
}

// The array form: Class 1, DeviceID 1 and Name "Array" after it.
std::string vdEvent(int severity, int code, const std::string &name,
                    const std::vector<int> &params = {})
{
    // The id 1 and the name "Array" are what a default PackageVDIdentity supplies, and render
    // passes just that.
    return "<Event><Index>0</Index><AdapterID>3</AdapterID><Class>1</Class>"
           "<ClassDescription>VDEventType</ClassDescription><Severity>" +
           std::to_string(severity) + "</Severity><DeviceID>1</DeviceID><Name>Array</Name><Code>" +
           std::to_string(code) + "</Code><CodeDescription>" + name + "</CodeDescription>" +
           paramsText(params) + "<TimeStamp>200</TimeStamp><Serial>SER-1</Serial></Event>";
}

// The device depends on the code: the adapter id for code 0, the array's id for code 1 and the
// disk's number for code 2.
std::string forceUpdate(int device, int code, const std::string &name)
{
    return adapterEvent(129, "EvtClass_INTERNAL_FORCE_UPDATE", 2, device, code, name);
}

using Make = std::function<EventStatePtr(std::int64_t)>;

// Returns a function instead of a snapshot because the time is set later, and because a vector's
// initializer list copies its elements, which a unique_ptr does not allow. The map is captured by
// value, so the function can outlive the call.
Make fans(EventStateMap states)
{
    return [=](std::int64_t t) { return std::make_unique<FanEventState>(states, t); };
}
// Disk keys start at 0 but events number the disks from 1: a change at key 1 is expected as
// DeviceID 2.
Make disks(EventStateMap states)
{
    return [=](std::int64_t t) { return std::make_unique<HDDEventState>(states, t); };
}
// Sensors, like fans, keep their zero-based number in the event, so the second sensor is DeviceID
// 1.
Make sensors(EventStateMap states)
{
    return [=](std::int64_t t) { return std::make_unique<TemperatureEventState>(states, t); };
}
// Only the changes 0 to 1 and 1 to 0 are expected to give an event under the power kind. The row
// from 1 to 2 expects nothing.
Make power(std::uint8_t mode)
{
    return [=](std::int64_t t) { return std::make_unique<PowerModeEventState>(mode, t); };
}
// Acknowledge mode, requested RAID mode, product code; from RAID 0 (one volume) to a mode of
// two volumes, this program's request, array normal unless vdState says otherwise.
Make acknowledge(std::uint8_t mode, std::uint8_t requested, std::uint8_t product,
                 std::uint8_t vdState = 0, std::uint8_t previous = 0, std::uint8_t suppress = 0)
{
    // The constructor takes the previous mode second and the product after the array state, unlike
    // this function, so arguments must not be passed on in the order they came. The fixed values
    // true, 1 and 2 appear as parameters in the expected events.
    return [=](std::int64_t t) {
        return std::make_unique<AcknowledgeEventState>(mode, previous, requested, true, 1, 2,
                                                       vdState, product, suppress, t);
    };
}
// The array state comes first here, but the constructor wants the acknowledge mode first. That
// mode matters in two kinds. A rebuild that ends with it at 1 counts as an error. In the
// modification rows a fall from 2 or 4 to 0 gives VD_MODIFY, while 2 to 1 is still pending, and 3
// to 0 on product 22 gives nothing.
Make array(std::uint8_t vdState, std::uint8_t ack = 0, std::uint8_t raid = 1,
           EventStateMap hdd = {{0, 0}, {1, 0}}, bool encrypted = false, std::uint8_t product = 9)
{
    return [=](std::int64_t t) {
        return std::make_unique<PackageVDEventState>(ack, vdState, raid, hdd, product, encrypted,
                                                     t);
    };
}
// The array state defaults to 1, rebuilding. With state 2 in both snapshots even 10 to 20 gives no
// event.
Make progress(std::uint8_t percent, std::uint8_t vdState = 1)
{
    return [=](std::int64_t t) {
        return std::make_unique<PackageVDRebuildProgressEventState>(
                0, vdState, 1, EventStateMap{{0, 0}, {1, 0}}, 9, false, percent, t);
    };
}
// Any of the three arguments can differ between snapshots, and each such row expects an adapter
// refresh. A change of encryption adds its own event after the refresh.
Make features(std::uint8_t link, bool encrypted, std::uint8_t feature0 = 1)
{
    return [=](std::int64_t t) {
        return std::make_unique<AdapterFeatureEventState>(
                FeatureSupportList{{0, feature0}, {1, 0}, {2, 0}, {3, 1}}, link, encrypted, t);
    };
}
// Only the second disk's serial varies, so two maps can differ in a single field of a single disk.
HDDInfoMap details(const std::string &secondSerial)
{
    return {{0, HDDInfo(1000, "FW", "A", "M", 0, 512)},
            {1, HDDInfo(1000, "FW", secondSerial, "M", 0, 512)}};
}
// Used with the same maps as the next factory, but a difference gives one refresh for the array,
// not one for each disk.
Make vdDetails(HDDInfoMap map)
{
    return [=](std::int64_t t) { return std::make_unique<ForceUpdateVDEventState>(map, t); };
}
// Refresh events follow the disks of the newer map: from none to two disks gives two events, from
// two to none gives no event.
Make pdDetails(HDDInfoMap map)
{
    return [=](std::int64_t t) { return std::make_unique<ForceUpdatePDEventState>(map, t); };
}
Make alias(const std::string &text)
{
    return [=](std::int64_t t) { return std::make_unique<AdapterAliasEventState>(text, t); };
}
// While rebuilding, power mode 0 to 1 pauses and 1 to 0 resumes. With array state 0 the same power
// change gives nothing.
Make rebuildPower(std::uint8_t mode, std::uint8_t vdState = 1)
{
    return [=](std::int64_t t) {
        return std::make_unique<RebuildProcessAffectedByPowerModeEventState>(mode, vdState, t);
    };
}

std::string render(std::size_t kind, const std::vector<Make> &snapshots)
{
    EventStateQueues queues;
    std::int64_t t = kOlder;
    // The last snapshot always gets time 200 because the expected text has that time built in. The
    // earlier ones count up from 100, so a pair is stamped 100 and 200.
    for (std::size_t i = 0; i < snapshots.size(); ++i, t += 100)
        queues[kind].push_back(snapshots[i](i + 1 == snapshots.size() ? kNewer : t));
    return renderEventQueues(queues, kSerial, kAdapterId, PackageVDIdentity());
}

} // namespace

TEST(EventConvertersTest, TransitionsGiveExactEvents)
{
    // One row is one pair of snapshots with the exact text it must give. An empty text is a real
    // expectation too: the pair must produce no event at all.
    struct Case
    {
        // Printed when a row fails, since all rows share one assertion and would otherwise look
        // alike.
        const char *name;
        // Chooses the queue and with it the conversion. The snapshots must be of the class that
        // belongs to the kind: the last row mixes an array and a progress snapshot and expects
        // nothing.
        std::size_t kind;
        // Entries are matched by position, not by key, at least for fans: {3, 0} against {7, 2}
        // reports fan 0 as absent.
        Make older;
        // Entries without a partner in the older snapshot are skipped, so an added disk in state
        // 1, or a failed fan against an empty map, gives no event.
        Make newer;
        // Without the root element. Where one pair gives several events they are joined in the
        // order in which they must be written, for example degraded before rebuild start.
        std::string events;
    };
    // Class 15, shared by fans, sensors and power. The severity goes with the new state: 6 for a
    // failed fan or a critical sensor, 3 for an absent fan, 2 for a return to optimal.
    const std::string oem = "OEMEventType";
    // Class 2. One disk can give two events: from state 1 to 5 it comes online and is encrypted,
    // in that order. State 3 has no meaning here and gives nothing.
    const std::string hd = "HDEventType";
    // Class 12, where the code depends on the product: acknowledged is 513 on product 9 but 523 on
    // product 22. The DeviceID is the requested mode, with 3 written as 255. The first parameter
    // is the previous mode, again with 3 as 255, and -1 for the unusable mode 2. Jumping from 0
    // straight to 2 must still report the request before the acknowledgement.
    const std::string misc = "MiscEventType";
    // The array rows hold an order of precedence. Leaving state 1 is a completed rebuild only if
    // the state becomes 0, no request is pending and the RAID mode is unchanged; otherwise it is
    // an error. A change of encryption hides a change of state: 0 to 3 with encryption switched on
    // gives just the encrypted event. Degraded has severity 2 when coming from offline and 3
    // otherwise. Progress is reported at 10 and 20, but not from 10 to 15 or from 0 to 0.
    const std::vector<Case> cases = {
            {"fan absent to failure", EventKind_Fan, fans({{0, 0}, {1, 2}}), fans({{0, 0}, {1, 1}}),
             adapterEvent(15, oem, 6, 1, 4, "OEM_ADAPTER_FAN_FAILURE")},
            {"fans compared by position, not key", EventKind_Fan, fans({{3, 0}}), fans({{7, 2}}),
             adapterEvent(15, oem, 3, 0, 5, "OEM_ADAPTER_FAN_ABSENT")},
            {"no older fans", EventKind_Fan, fans({}), fans({{0, 1}}), ""},
            {"fan value outside the table", EventKind_Fan, fans({{0, 0}}), fans({{0, 3}}), ""},
            {"second disk plugged out", EventKind_HDD, disks({{0, 0}, {1, 0}, {2, 0}}),
             disks({{0, 0}, {1, 2}, {2, 0}}), adapterEvent(2, hd, 3, 2, 8, "HD_PLUG_OUT")},
            {"extra newer disk not compared", EventKind_HDD, disks({{0, 0}}),
             disks({{0, 0}, {1, 1}}), ""},
            {"offline disk comes back encrypted", EventKind_HDD, disks({{0, 1}}), disks({{0, 5}}),
             adapterEvent(2, hd, 2, 1, 1, "HD_ONLINE") +
                     adapterEvent(2, hd, 2, 1, 512, "HD_SECURE_ENCRYPTED")},
            {"encrypted disk decrypted", EventKind_HDD, disks({{0, 0}, {1, 5}}),
             disks({{0, 0}, {1, 0}}), adapterEvent(2, hd, 2, 2, 513, "HD_SECURE_DECRYPTED")},
            {"disk state 3 is no two-bay state", EventKind_HDD, disks({{0, 0}}), disks({{0, 3}}),
             ""},
            {"sensor critical", EventKind_Temperature, sensors({{0, 0}}), sensors({{0, 2}}),
             adapterEvent(15, oem, 6, 0, 2, "OEM_ADAPTER_TEMP_CRITICAL")},
            {"sensor back to optimal", EventKind_Temperature, sensors({{0, 0}, {1, 1}}),
             sensors({{0, 0}, {1, 0}}), adapterEvent(15, oem, 2, 1, 0, "OEM_ADAPTER_TEMP_OPTIMAL")},
            {"low power", EventKind_PowerMode, power(0), power(1),
             adapterEvent(15, oem, 2, 3, 14, "OEM_ADAPTER_STATUS_LOW_POWER")},
            {"idle", EventKind_PowerMode, power(1), power(0),
             adapterEvent(15, oem, 2, 3, 15, "OEM_ADAPTER_STATUS_IDLE")},
            {"power 1 to 2", EventKind_PowerMode, power(1), power(2), ""},
            {"acknowledged on product 9", EventKind_Acknowledge, acknowledge(1, 1, 9),
             acknowledge(2, 1, 9),
             adapterEvent(12, misc, 2, 1, 513, "ACKNOWLEDGE_ACKNOWLEDGED", {0, 1, 2, 1, 0},
                          "Array") +
                     forceUpdate(1, 1, "INTERNAL_FORCE_UPDATE_VD")},
            {"request on product 8", EventKind_Acknowledge, acknowledge(0, 1, 8),
             acknowledge(1, 1, 8), ""},
            {"request and acknowledge at once on product 22, array offline before",
             EventKind_Acknowledge, acknowledge(0, 3, 22, 3), acknowledge(2, 3, 22),
             adapterEvent(12, misc, 2, 255, 522, "ACKNOWLEDGE_REQUEST", {0, 1, 2, 1, 1}, "Array") +
                     adapterEvent(12, misc, 2, 255, 523, "ACKNOWLEDGE_ACKNOWLEDGED",
                                  {0, 1, 2, 1, 1}, "Array") +
                     forceUpdate(1, 1, "INTERNAL_FORCE_UPDATE_VD")},
            {"cancel from JBOD on product 6", EventKind_Acknowledge, acknowledge(1, 1, 6, 0, 3),
             acknowledge(3, 1, 6, 0, 3),
             adapterEvent(12, misc, 3, 1, 258, "ACKNOWLEDGE_CANCEL", {255, 1, 2}, "Array")},
            {"time-out from an unusable mode on product 11", EventKind_Acknowledge,
             acknowledge(1, 0, 11, 0, 2), acknowledge(4, 0, 11, 0, 2),
             adapterEvent(12, misc, 3, 0, 520, "ACKNOWLEDGE_TIMEOUT", {-1, 1, 2}, "Array")},
            {"finished on product 7", EventKind_Acknowledge, acknowledge(2, 1, 7),
             acknowledge(0, 1, 7),
             adapterEvent(12, misc, 2, 1, 265, "ACKNOWLEDGE_FINISHED", {0, 1, 2}, "Array")},
            {"product without codes", EventKind_Acknowledge, acknowledge(1, 1, 13),
             acknowledge(2, 1, 13), ""},
            {"product 254 without codes", EventKind_Acknowledge, acknowledge(0, 1, 254),
             acknowledge(1, 1, 254), ""},
            {"requested mode not usable", EventKind_Acknowledge, acknowledge(0, 2, 9),
             acknowledge(1, 2, 9), ""},
            {"suppressed", EventKind_Acknowledge, acknowledge(0, 1, 9),
             acknowledge(1, 1, 9, 0, 0, 1), ""},
            {"acknowledge pair outside the table", EventKind_Acknowledge, acknowledge(3, 1, 9),
             acknowledge(4, 1, 9), ""},
            {"rebuild starts", EventKind_PackageVD, array(0), array(1),
             vdEvent(3, 4, "VD_DEGRADE") + vdEvent(2, 70, "VD_REBUILD_START")},
            {"rebuild completes", EventKind_PackageVD, array(1), array(0),
             vdEvent(2, 75, "VD_REBUILD_COMPLETE")},
            {"rebuild ends while a request is pending", EventKind_PackageVD, array(1), array(0, 1),
             vdEvent(3, 77, "VD_REBUILD_ERROR")},
            {"rebuild ends in another RAID mode", EventKind_PackageVD, array(1, 0, 1),
             array(0, 0, 0), vdEvent(3, 77, "VD_REBUILD_ERROR")},
            {"rebuild fails into degraded", EventKind_PackageVD, array(1), array(2),
             vdEvent(3, 77, "VD_REBUILD_ERROR") + vdEvent(3, 4, "VD_DEGRADE")},
            {"offline to degraded is information", EventKind_PackageVD, array(3), array(2),
             vdEvent(2, 4, "VD_DEGRADE")},
            {"normal to degraded is a warning", EventKind_PackageVD, array(0), array(2),
             vdEvent(3, 4, "VD_DEGRADE")},
            {"degraded array encrypted", EventKind_PackageVD, array(2),
             array(2, 0, 1, {{0, 0}, {1, 0}}, true), vdEvent(2, 512, "VD_SECURE_ENCRYPTED")},
            {"offline and encrypted at once", EventKind_PackageVD, array(0),
             array(3, 0, 1, {{0, 0}, {1, 0}}, true), vdEvent(2, 512, "VD_SECURE_ENCRYPTED")},
            {"decrypted", EventKind_PackageVD, array(0, 0, 1, {{0, 0}}, true),
             array(0, 0, 1, {{0, 0}}, false), vdEvent(2, 513, "VD_SECURE_DECRYPTED")},
            {"disks appear", EventKind_PackageVD, array(0, 0, 1, {}), array(0),
             vdEvent(2, 1, "VD_ONLINE")},
            {"disks vanish", EventKind_PackageVD, array(0), array(0, 0, 1, {}),
             vdEvent(6, 0, "VD_OFFLINE")},
            {"array state outside the table", EventKind_PackageVD, array(0), array(5), ""},
            {"progress 9 to 10", EventKind_RebuildProgress, progress(9), progress(10),
             vdEvent(2, 76, "VD_REBUILD_PROGRESS", {10})},
            {"progress 10 to 15", EventKind_RebuildProgress, progress(10), progress(15), ""},
            {"progress 15 to 20", EventKind_RebuildProgress, progress(15), progress(20),
             vdEvent(2, 76, "VD_REBUILD_PROGRESS", {20})},
            {"progress 0 to 0", EventKind_RebuildProgress, progress(0), progress(0), ""},
            {"progress while not rebuilding", EventKind_RebuildProgress, progress(10, 2),
             progress(20, 2), ""},
            {"modified to JBOD", EventKind_PackageVDModification, array(0, 2, 3), array(0, 0, 3),
             vdEvent(3, 256, "VD_MODIFY", {255})},
            {"modification still pending", EventKind_PackageVDModification, array(0, 2, 0),
             array(0, 1, 1), ""},
            {"cancelled on product 22", EventKind_PackageVDModification,
             array(0, 3, 0, {{0, 0}}, false, 22), array(0, 0, 0, {{0, 0}}, false, 22), ""},
            {"timed out on product 9", EventKind_PackageVDModification, array(0, 4, 0),
             array(0, 0, 0), vdEvent(3, 256, "VD_MODIFY", {0})},
            {"modified from an unknown mode", EventKind_PackageVDModification, array(0, 2, 2),
             array(0, 0, 1), ""},
            {"link type changes", EventKind_AdapterFeature, features(1, false), features(2, false),
             forceUpdate(3, 0, "INTERNAL_FORCE_UPDATE_ADAPTER")},
            {"feature lost", EventKind_AdapterFeature, features(1, false), features(1, false, 0),
             forceUpdate(3, 0, "INTERNAL_FORCE_UPDATE_ADAPTER")},
            {"adapter encrypted", EventKind_AdapterFeature, features(1, false), features(1, true),
             forceUpdate(3, 0, "INTERNAL_FORCE_UPDATE_ADAPTER") +
                     adapterEvent(0, "EvtClass_ADAPTER", 2, 3, 512, "Adapter_SECURE_ENCRYPTED")},
            {"adapter decrypted", EventKind_AdapterFeature, features(1, true), features(1, false),
             forceUpdate(3, 0, "INTERNAL_FORCE_UPDATE_ADAPTER") +
                     adapterEvent(0, "EvtClass_ADAPTER", 2, 3, 513, "Adapter_SECURE_DECRYPTED")},
            {"disk serial differs", EventKind_ForceUpdateVD, vdDetails(details("B")),
             vdDetails(details("C")), forceUpdate(1, 1, "INTERNAL_FORCE_UPDATE_VD")},
            {"same disk details", EventKind_ForceUpdateVD, vdDetails(details("B")),
             vdDetails(details("B")), ""},
            {"disk details of each disk", EventKind_ForceUpdatePD, pdDetails({}),
             pdDetails(details("B")),
             forceUpdate(1, 2, "INTERNAL_FORCE_UPDATE_PD") +
                     forceUpdate(2, 2, "INTERNAL_FORCE_UPDATE_PD")},
            {"disk details gone", EventKind_ForceUpdatePD, pdDetails(details("B")), pdDetails({}),
             ""},
            {"alias", EventKind_AdapterAlias, alias("a"), alias("b"),
             forceUpdate(3, 0, "INTERNAL_FORCE_UPDATE_ADAPTER")},
            {"rebuild paused", EventKind_RebuildPowerMode, rebuildPower(0), rebuildPower(1),
             vdEvent(2, 78, "VD_REBUILD_AUTO_PAUSED")},
            {"rebuild resumed", EventKind_RebuildPowerMode, rebuildPower(1), rebuildPower(0),
             vdEvent(2, 79, "VD_REBUILD_AUTO_RESUMED")},
            {"power change without rebuild", EventKind_RebuildPowerMode, rebuildPower(0, 0),
             rebuildPower(1, 0), ""},
            {"snapshots of different classes", EventKind_PackageVD, array(0), progress(10), ""},
    };
    for (const Case &c : cases) {
        // An empty root is printed in its short form, so wrapping an empty text in opening and
        // closing tags would never match.
        const std::string expected =
                c.events.empty() ? "<Events/>" : "<Events>" + c.events + "</Events>";
        // EXPECT lets the remaining rows run after a failure.
        EXPECT_EQ(expected, render(c.kind, {c.older, c.newer})) << c.name;
    }
}

TEST(EventConvertersTest, RebuildCycleAndConsecutivePairs)
{
    EXPECT_EQ("<Events>" + vdEvent(3, 4, "VD_DEGRADE") + vdEvent(2, 70, "VD_REBUILD_START") +
                      vdEvent(2, 75, "VD_REBUILD_COMPLETE") + "</Events>",
              [&] {
                  EventStateQueues queues;
                  queues[EventKind_PackageVD].push_back(array(0)(kOlder));
                  // The middle snapshot serves twice: as the newer half of 0 to 1, which starts
                  // the rebuild, and as the older half of 1 to 0, which completes it. A converter
                  // that compared only the first and last snapshot would find no difference.
                  queues[EventKind_PackageVD].push_back(array(1)(kNewer));
                  // Stamped 200 like the one before, because the vdEvent text carries that time
                  // for both pairs.
                  queues[EventKind_PackageVD].push_back(array(0)(kNewer));
                  return renderEventQueues(queues, kSerial, kAdapterId, PackageVDIdentity());
              }());
}

TEST(EventConvertersTest, GoldenDocumentInKindOrder)
{
    EventStateQueues queues;
    // Each newer snapshot has a time of its own, so the TimeStamp in the document shows which pair
    // an event came from. Fan 0 fails at 60 and fan 1 is gone at 70.
    queues[EventKind_Fan].push_back(fans({{0, 0}, {1, 0}})(50));
    queues[EventKind_Fan].push_back(fans({{0, 1}, {1, 0}})(60));
    queues[EventKind_Fan].push_back(fans({{0, 1}, {1, 2}})(70));
    queues[EventKind_PowerMode].push_back(power(0)(50));
    queues[EventKind_PowerMode].push_back(power(1)(80));
    // Product 9 with a request for mode 1: code 512, device 1 and the parameters 0, 1 and 2.
    // Unlike acknowledged on the same product, the request carries three parameters, not five.
    queues[EventKind_Acknowledge].push_back(acknowledge(0, 1, 9)(50));
    queues[EventKind_Acknowledge].push_back(acknowledge(1, 1, 9)(90));
    // From 0 to 10 while rebuilding, which gives one progress event with the parameter 10.
    queues[EventKind_RebuildProgress].push_back(progress(0)(50));
    queues[EventKind_RebuildProgress].push_back(progress(10)(95));
    queues[EventKind_AdapterAlias].push_back(alias("x")(50));
    queues[EventKind_AdapterAlias].push_back(alias("y")(99));
    // An array snapshot alone is the reference for the next pass: nothing to convert.
    queues[EventKind_PackageVD].push_back(array(0)(50));

    // Differs from the default identity, to show that id and name are taken from the argument. The
    // angle brackets must come out escaped.
    const PackageVDIdentity packageVD{7, "Vol<1>"};
    // The ampersand must be escaped, and the wide character U+00DC must become the two UTF-8 bytes
    // C3 9C.
    const std::string document = renderEventQueues(queues, L"S&N-\u00dc", 4, packageVD);
    // Events are grouped by kind, and within a kind they run from oldest to newest. The array's id
    // 7 shows up only in the progress event, as the acknowledge event uses the requested mode for
    // its DeviceID, while both carry the array's name.
    EXPECT_EQ(
            "<Events>"
            "<Event><Index>0</Index><AdapterID>4</AdapterID><Class>15</Class>"
            "<ClassDescription>OEMEventType</ClassDescription><Severity>6</Severity>"
            "<DeviceID>0</DeviceID><Code>4</Code><CodeDescription>OEM_ADAPTER_FAN_FAILURE"
            "</CodeDescription><Params/><TimeStamp>60</TimeStamp><Serial>S&amp;N-\xc3\x9c</Serial>"
            "</Event>"
            "<Event><Index>0</Index><AdapterID>4</AdapterID><Class>15</Class>"
            "<ClassDescription>OEMEventType</ClassDescription><Severity>3</Severity>"
            "<DeviceID>1</DeviceID><Code>5</Code><CodeDescription>OEM_ADAPTER_FAN_ABSENT"
            "</CodeDescription><Params/><TimeStamp>70</TimeStamp><Serial>S&amp;N-\xc3\x9c</Serial>"
            "</Event>"
            "<Event><Index>0</Index><AdapterID>4</AdapterID><Class>15</Class>"
            "<ClassDescription>OEMEventType</ClassDescription><Severity>2</Severity>"
            "<DeviceID>4</DeviceID><Code>14</Code><CodeDescription>OEM_ADAPTER_STATUS_LOW_POWER"
            "</CodeDescription><Params/><TimeStamp>80</TimeStamp><Serial>S&amp;N-\xc3\x9c</Serial>"
            "</Event>"
            "<Event><Index>0</Index><AdapterID>4</AdapterID><Class>12</Class>"
            "<ClassDescription>MiscEventType</ClassDescription><Severity>2</Severity>"
            "<DeviceID>1</DeviceID><Code>512</Code><CodeDescription>ACKNOWLEDGE_REQUEST"
            "</CodeDescription><Params><Param>0</Param><Param>1</Param><Param>2</Param></Params>"
            "<TimeStamp>90</TimeStamp><Serial>S&amp;N-\xc3\x9c</Serial><Name>Vol&lt;1&gt;</Name>"
            "</Event>"
            "<Event><Index>0</Index><AdapterID>4</AdapterID><Class>1</Class>"
            "<ClassDescription>VDEventType</ClassDescription><Severity>2</Severity>"
            "<DeviceID>7</DeviceID><Name>Vol&lt;1&gt;</Name><Code>76</Code>"
            "<CodeDescription>VD_REBUILD_PROGRESS</CodeDescription>"
            "<Params><Param>10</Param></Params><TimeStamp>95</TimeStamp>"
            "<Serial>S&amp;N-\xc3\x9c</Serial></Event>"
            "<Event><Index>0</Index><AdapterID>4</AdapterID><Class>129</Class>"
            "<ClassDescription>EvtClass_INTERNAL_FORCE_UPDATE</ClassDescription>"
            "<Severity>2</Severity><DeviceID>4</DeviceID><Code>0</Code>"
            "<CodeDescription>INTERNAL_FORCE_UPDATE_ADAPTER</CodeDescription><Params/>"
            "<TimeStamp>99</TimeStamp><Serial>S&amp;N-\xc3\x9c</Serial></Event>"
            "</Events>",
            document);
    // Rendering uses up the older snapshots and keeps the newest of each kind, since the next pass
    // needs it as its reference.
    for (const EventStateQueue &queue : queues)
        EXPECT_LE(queue.size(), 1u);
    EXPECT_EQ(1u, queues[EventKind_PackageVD].size());
    // With one snapshot left in a queue there is no pair, so nothing is reported twice.
    EXPECT_EQ("<Events/>", renderEventQueues(queues, L"S", 4, packageVD));
}

TEST(EventConvertersTest, WritersAndTypedConverters)
{
    tinyxml2::XMLDocument document;
    EventRecord record;
    // An element can only be created by a document, so a record without one yields a null pointer.
    EXPECT_EQ(nullptr, writeEventElement(record));
    record.document = &document;
    record.timestamp = 5;
    // The numbers in this record sit at the edges: 255, negative values and the largest 32-bit
    // integer must all be printed as plain decimals.
    record.adapterId = 255;
    record.serial = "s";
    record.deviceId = -2;
    record.eventClass = 0;
    // The order is name, type, severity, code. They are written as CodeDescription,
    // ClassDescription, Severity and Code.
    record.descriptor = EventDescriptor{"X", "T", 7, -9};
    record.params = {-1, 2147483647};
    // The element belongs to the document in the record but is not part of its tree until it is
    // inserted here.
    document.InsertEndChild(writeEventElement(record));
    EXPECT_EQ("<Event><Index>0</Index><AdapterID>255</AdapterID><Class>0</Class>"
              "<ClassDescription>T</ClassDescription><Severity>7</Severity><DeviceID>-2</DeviceID>"
              "<Code>-9</Code><CodeDescription>X</CodeDescription><Params><Param>-1</Param>"
              "<Param>2147483647</Param></Params><TimeStamp>5</TimeStamp><Serial>s</Serial>"
              "</Event>",
              documentToString(document));

    // The converters named for both families' use take their own snapshot classes, and yield
    // nothing without an "Events" element to write into.
    tinyxml2::XMLDocument events;
    tinyxml2::XMLElement *root = events.NewElement("Events");
    // The root must come from the same document that is passed to the converters, because nodes
    // cannot be linked into another document's tree.
    events.InsertEndChild(root);
    // Progress 20 against 30 while rebuilding, the same pair for both calls below, so that the
    // missing root is the only difference between their results.
    const PackageVDRebuildProgressEventState older(0, 1, 1, {}, 9, false, 20, 1);
    const PackageVDRebuildProgressEventState newer(0, 1, 1, {}, 9, false, 30, 2);
    EXPECT_EQ(1, convertRebuildProgress(older, newer, events, root, "s", 0));
    EXPECT_EQ(0, convertRebuildProgress(older, newer, events, nullptr, "s", 0));
    EXPECT_EQ(1, convertAlias(AdapterAliasEventState("a", 1), AdapterAliasEventState("b", 2),
                              events, root, "s", 0));
    // The newer snapshot has the wrong class, so the pair is turned down with 0 and nothing is
    // written.
    EXPECT_EQ(0, convertAlias(AdapterAliasEventState("a", 1), PowerModeEventState(0, 2), events,
                              root, "s", 0));
    EXPECT_EQ(2, convertPDRefresh(ForceUpdatePDEventState({}, 1),
                                  ForceUpdatePDEventState(details("B"), 2), events, root, "s", 0));
    // Encryption is switched off between the two, which gives the adapter refresh and the
    // decrypted event.
    EXPECT_EQ(2, convertAdapterFeatures(AdapterFeatureEventState({{0, 1}}, 1, true, 1),
                                        AdapterFeatureEventState({{0, 1}}, 1, false, 2), events,
                                        root, "s", 0));
    // The calls returned 1, 1, 2 and 2, so six elements are expected. The count also shows that
    // the calls returning 0 left nothing behind.
    int written = 0;
    for (auto *event = root->FirstChildElement(); event; event = event->NextSiblingElement())
        ++written;
    EXPECT_EQ(6, written);
}

TEST(EventConvertersTest, ClassifyAcknowledgeState)
{
    // The modes 0, 1 and 3 belong to class 0, and the others tried here to class 2, including 127
    // and 255, which lie far beyond the modes used elsewhere.
    const std::vector<std::pair<std::uint8_t, int>> cases = {{0, 0}, {1, 0},   {3, 0},  {2, 2},
                                                             {4, 2}, {127, 2}, {255, 2}};
    // The cast makes a failure print the mode as a number, since a stream would write an 8-bit
    // value as a character.
    for (const auto &c : cases)
        EXPECT_EQ(c.second, classifyAcknowledgeState(c.first)) << int(c.first);
}
