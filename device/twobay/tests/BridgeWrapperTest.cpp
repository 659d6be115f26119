/*
 * Drives the bridge wrapper against simulated enclosures and checks its XML answers, its numeric
 * command results and the keys under which it caches adapters. Enclosures plugged before init()
 * are found by its scan, later ones come in as arrivals, and both routes must lead to consistent
 * keys. Information, events and commands then go through the key chosen with selectAdapter().
 * Background work is awaited with eventually(), and some tests move a fixture clock by hand inside
 * that wait so that time passes. The fixture holds one wrapper and releases it before the base
 * fixture is torn down.
 */
#include "WrapperFixture.h"

#include "Abstract2BayAdapter.h"
#include "HidLegendConstants.h"
#include "SerialKey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

using namespace Nolva;

namespace {

// A full configuration with the alias Nas. The same text is answered 13 when no selected enclosure
// can take it and 0 when one can, so the difference comes from the selection and not from the
// document.
const char *const kAlias =
        "<AdapterConfig><AlarmOn>0</AlarmOn><Alias>Nas</Alias><AutoRebuild>0</AutoRebuild>"
        "<DiskCheckSpeed>1</DiskCheckSpeed><InitSpeed>1</InitSpeed><MigrateSpeed>1</MigrateSpeed>"
        "<RebuildSpeed>1</RebuildSpeed><SMARTPoll>0</SMARTPoll><SyncSpeed>1</SyncSpeed>"
        "</AdapterConfig>";

// The wrapper is a pointer so that a test can either call start() or build it itself, which is
// needed when a hook must be set before init() runs.
class BridgeWrapperTest : public WrapperTest
{
protected:
    // The wrapper was given the fixture's clocks, so it is released and destroyed before the base
    // class cleans up. The null check covers tests that leave the pointer empty because they use a
    // wrapper of their own.
    void TearDown() override
    {
        if (wrapper)
            wrapper->release();
        wrapper.reset();
        WrapperTest::TearDown();
    }

    // Enclosures added before this call are met by the scan, later ones by arrival. EXPECT_TRUE is
    // used because the ASSERT macros return without a value and do not compile in a function that
    // returns one. The reference is valid until TearDown().
    TestWrapper &start()
    {
        wrapper = std::make_unique<TestWrapper>(jobClock, adapterClock);
        EXPECT_TRUE(wrapper->init());
        return *wrapper;
    }

    std::unique_ptr<TestWrapper> wrapper;
};

} // namespace

TEST_F(BridgeWrapperTest, FixedAnswersAndRefusalsWithoutEnclosures)
{
    TestWrapper &w = start();
    EXPECT_EQ("1.0.0.0", w.getBridgeVersion());
    // The "none" fallback keeps a missing answer apart from an empty string, since both would
    // otherwise look alike in a failure.
    EXPECT_EQ("<Adapters/>", w.getArrayInfo("Adapter").value_or("none"));
    EXPECT_EQ("<Schedules/>", w.getArrayInfo("Schedule").value_or("none"));
    EXPECT_EQ("<Buzzers/>", w.getArrayInfo("Buzzer").value_or("none"));
    // Type names are case-sensitive: an unknown name gives no value, whereas a known type with
    // nothing to list gives an empty element.
    EXPECT_FALSE(w.getArrayInfo("adapter"));
    EXPECT_FALSE(w.getArrayInfo(nullptr));

    const SingleInfoAnswer buzzer = w.getSingleInfo("Buzzer", "42");
    EXPECT_TRUE(buzzer.ok);
    EXPECT_EQ("<Buzzer/>", buzzer.answer.value_or("none"));
    // Ids that are not decimal numbers are refused and answer nothing.
    for (const char *id : {"", "x1", "1x", "-1", " 1", "0x10"}) {
        // The whole id must consist of digits. A parser in the style of strtoul would take "1x", "
        // 1" and "-1", so these cases pin the stricter rule.
        const SingleInfoAnswer answer = w.getSingleInfo("PD", id);
        EXPECT_FALSE(answer.ok) << id;
        EXPECT_FALSE(answer.answer) << id;
    }
    EXPECT_FALSE(w.getSingleInfo("PD", nullptr).ok);
    // Schedule is a valid type for the list call above but not for a single answer, even with a
    // well-formed id.
    EXPECT_FALSE(w.getSingleInfo("Schedule", "1").ok);

    // Nothing is selected at this point, yet a null command gives 6 and not 13: the missing text
    // is reported ahead of the missing selection.
    EXPECT_EQ(6, w.sendCommand(nullptr));
    EXPECT_EQ(6, w.sendCommandNoCheck(nullptr));
    EXPECT_FALSE(w.selectAdapter("MISSING"));
    EXPECT_EQ(13, w.sendCommand(kAlias));
    EXPECT_FALSE(w.getCondition("<GetModifyTarget/>"));
    EXPECT_FALSE(w.selectAdapter(nullptr));
}

// The enclosures are added in the order c, b, a, so a result in path order cannot come from the
// order of plugging. WD-A is at paths a and c: a sorts first and takes the plain serial as its
// key, and c gets twin key 2.
TEST_F(BridgeWrapperTest, ScanListsTheInterfacesOfASerialInPathOrder)
{
    addWendrel("/sim/hid/wendrel-c", "WD-A");
    addWendrel("/sim/hid/wendrel-b", "WD-B");
    addWendrel("/sim/hid/wendrel-a", "WD-A");
    TestWrapper &w = start();

    ASSERT_TRUE(w.hasAdapter("WD-A"));
    ASSERT_TRUE(w.hasAdapter("WD-B"));
    ASSERT_TRUE(w.hasAdapter(Platform::twinSerialKey("WD-A", 2)));
    EXPECT_EQ(L"/sim/hid/wendrel-a", w.findAdapter("WD-A")->devicePath());
    EXPECT_EQ(L"/sim/hid/wendrel-c",
              w.findAdapter(Platform::twinSerialKey("WD-A", 2))->devicePath());
    const std::string list = w.getArrayInfo("Adapter").value_or("");
    EXPECT_NE(std::string::npos, list.find("<Serial>WD-A</Serial>")) << list;
    EXPECT_NE(std::string::npos, list.find("<Serial>WD-B</Serial>")) << list;
    EXPECT_NE(std::string::npos, list.find("<SubDevice>128</SubDevice>")) << list;
}

TEST_F(BridgeWrapperTest, SelectionWaitsForTheEnclosureAndSingleAnswersAddressTheirTarget)
{
    addWendrel("/sim/hid/wendrel-a", "WD-A");
    TestWrapper &w = start();

    // The choice is refused because the serial is absent, but it is remembered: the command
    // further down succeeds without a second selectAdapter() call.
    EXPECT_FALSE(w.selectAdapter("WD-LATE"));
    EXPECT_EQ(13, w.sendCommand(kAlias));
    auto late = addWendrel("/sim/hid/wendrel-late", "WD-LATE");
    ASSERT_TRUE(eventually([&] { return w.hasAdapter("WD-LATE"); }));
    // Being cached and having a valid minimum configuration are separate states, so both are
    // awaited before a command is expected to succeed.
    ASSERT_TRUE(eventually([&] { return w.findAdapter("WD-LATE")->isMinConfigurationValid(); }));
    EXPECT_EQ(0, w.sendCommand(kAlias));
    EXPECT_EQ("Nas", late->alias());

    // "Adapter" answers for the serial given, not the selected one.
    const SingleInfoAnswer other = w.getSingleInfo("Adapter", "WD-A");
    EXPECT_TRUE(other.ok);
    EXPECT_NE(std::string::npos, other.answer.value_or("").find("<Serial>WD-A</Serial>"));
    EXPECT_NE(std::string::npos, other.answer.value_or("").find("<ID>1</ID>"));

    // Only the low 8 bits of a numeric id count.
    const SingleInfoAnswer wide = w.getSingleInfo("PD", "257");
    // 257 is 0x101, whose low byte is 1, so the answer must equal the one for id 1 and carry that
    // id.
    EXPECT_TRUE(wide.ok);
    EXPECT_EQ(w.getSingleInfo("PD", "1").answer, wide.answer);
    EXPECT_NE(std::string::npos, wide.answer.value_or("").find("<ID>1</ID>"));
}

TEST_F(BridgeWrapperTest, ArrivalOfACachedSerialKeepsTheCachedAdapter)
{
    addWendrel("/sim/hid/wendrel-a", "WD-A");
    TestWrapper &w = start();
    const auto cached = w.findAdapter("WD-A");
    const int made = w.made;

    addWendrel("/sim/hid/wendrel-a2", "WD-A");
    addWendrel("/sim/hid/wendrel-b", "WD-B");
    // WD-B was plugged last, so its presence is used as the sign that the earlier arrival of the
    // second WD-A has been dealt with too. The checks below therefore need no wait of their own.
    ASSERT_TRUE(eventually([&] { return w.hasAdapter("WD-B"); }));
    // One adapter is made for each of the two arrivals and none is made again for the cached
    // enclosure.
    EXPECT_EQ(made + 2, w.made);
    // Compares pointers, so an equal adapter built anew under the same key would fail here.
    EXPECT_EQ(cached, w.findAdapter("WD-A"));
    ASSERT_TRUE(w.hasAdapter(Platform::twinSerialKey("WD-A", 2)));
    EXPECT_EQ(L"/sim/hid/wendrel-a2",
              w.findAdapter(Platform::twinSerialKey("WD-A", 2))->devicePath());
}

TEST_F(BridgeWrapperTest, EnclosurePluggedDuringTheScanStaysCached)
{
    addWendrel("/sim/hid/wendrel-a", "WD-A");
    // start() is not used because it would call init() before the hook could be set.
    wrapper = std::make_unique<TestWrapper>(jobClock, adapterClock);
    TestWrapper &w = *wrapper;
    // The hook runs while init() is still in progress. It waits for watching to begin, since an
    // enclosure plugged earlier might not be noticed as an arrival. A failed ASSERT inside the
    // lambda leaves only the lambda, so the test checks the result again after init().
    w.afterScan = [this, &w] {
        ASSERT_TRUE(eventually([&] { return w.isWatching(); }));
        addWendrel("/sim/hid/wendrel-b", "WD-B");
        ASSERT_TRUE(eventually([&] { return w.hasAdapter("WD-B"); }));
    };
    ASSERT_TRUE(w.init());
    EXPECT_TRUE(w.hasAdapter("WD-A"));
    EXPECT_TRUE(w.hasAdapter("WD-B"));
}

TEST_F(BridgeWrapperTest, ArrivalOfAScannedSerialDuringTheScanLeavesTheKeyToTheScannedAdapter)
{
    addWendrel("/sim/hid/wendrel-a", "WD-A");
    wrapper = std::make_unique<TestWrapper>(jobClock, adapterClock);
    TestWrapper &w = *wrapper;
    // An enclosure of the scanned serial arrives while the scan runs and is cached under the
    // serial's key; the merge gives that key to the scanned one, attached first, and the
    // arrival the twin key.
    w.afterScan = [this, &w] {
        ASSERT_TRUE(eventually([&] { return w.isWatching(); }));
        addWendrel("/sim/hid/wendrel-a2", "WD-A");
        // At this moment the key belongs to the arrival at wendrel-a2, because the scanned adapter
        // has not been merged yet. An adapter looked up by key here is not the one the same key
        // gives after init().
        ASSERT_TRUE(eventually([&] { return w.hasAdapter("WD-A"); }));
    };
    ASSERT_TRUE(w.init());
    ASSERT_TRUE(w.hasAdapter("WD-A"));
    EXPECT_EQ(L"/sim/hid/wendrel-a", w.findAdapter("WD-A")->devicePath());
    ASSERT_TRUE(w.hasAdapter(Platform::twinSerialKey("WD-A", 2)));
    EXPECT_EQ(L"/sim/hid/wendrel-a2",
              w.findAdapter(Platform::twinSerialKey("WD-A", 2))->devicePath());
}

TEST_F(BridgeWrapperTest, RemovalDropsTheAdapterAndItsEventsStayDeliverable)
{
    addWendrel("/sim/hid/wendrel-a", "WD-A");
    addWendrel("/sim/hid/wendrel-b", "WD-B");
    TestWrapper &w = start();
    ASSERT_TRUE(w.selectAdapter("WD-A"));
    // The result is dropped on purpose: it takes out events from start-up so that the later call
    // concerns the removal.
    w.getEvent();

    ASSERT_TRUE(bus->unplug("/sim/hid/wendrel-a"));
    ASSERT_TRUE(eventually([&] { return !w.hasAdapter("WD-A"); }));
    EXPECT_TRUE(w.hasAdapter("WD-B"));
    EXPECT_FALSE(w.selectAdapter("WD-A"));
    EXPECT_EQ(13, w.sendCommand(kAlias));
    // The selected enclosure is gone, yet an event document must still come back.
    const std::string events = w.getEvent().value_or("none");
    // rfind with position 0 tests for a prefix. The tag is left open in the pattern so that both
    // an empty element and one with content match.
    EXPECT_EQ(0u, events.rfind("<Events", 0)) << events;
    // With the selected enclosure gone the list is an empty element, not a missing answer.
    EXPECT_EQ("<PDs/>", w.getArrayInfo("PD").value_or("none"));
}

TEST_F(BridgeWrapperTest, PeriodicJobRunsEverySecondOnTheSchedulerClock)
{
    auto enclosure = addWendrel("/sim/hid/wendrel-a", "WD-A");
    TestWrapper &w = start();
    ASSERT_TRUE(w.selectAdapter("WD-A"));
    w.getEvent();
    // A pulled disk reaches the cache through the job's update, without any bridge call.
    ASSERT_TRUE(enclosure->pullDisk(1));
    // The adapter is held directly so that the loop reads its cached state without a call through
    // the wrapper, which could refresh the cache itself and hide a job that does not run.
    const auto adapter = w.findAdapter("WD-A");
    // Each try moves the scheduler clock one second further, so the job becomes due again until
    // its update shows the single remaining disk.
    ASSERT_TRUE(eventually([&] {
        jobClock.advance(std::chrono::seconds(1));
        return adapter->hddStates().size() == 1;
    }));
}

TEST_F(BridgeWrapperTest, FamilyWithoutAggregatorWritesNoEventsOrConditions)
{
    Sim::SimTwoBaySetup setup = Sim::twoBayPreset(Sim::SimTwoBayFamily::Eskvin);
    addEnclosure("/sim/hid/eskvin-a", "ES-A", setup, TwoBay::kParentVendorId,
                 TwoBay::kProductIdEskvin);
    // This wrapper is a local of another type, so TearDown() does not see it and the test must
    // call release() itself.
    Eskvin::BridgeWrapperPrivate w;
    ASSERT_TRUE(w.init());
    EXPECT_TRUE(w.selectAdapter("ES-A"));
    // For this family there is no event document at all, unlike the Wendrel tests, where one comes
    // back even after the enclosure has left.
    EXPECT_FALSE(w.getEvent());
    EXPECT_FALSE(w.getCondition("<GetModifyTarget/>"));
    const SingleInfoAnswer single = w.getSingleInfo("Adapter", "ES-A");
    EXPECT_TRUE(single.ok);
    // The request succeeds with an empty string, which is different from having no answer; the
    // fallback "none" would expose the latter.
    EXPECT_EQ("", single.answer.value_or("none"));
    EXPECT_TRUE(w.getSingleInfo("PD", "0").ok);
    EXPECT_EQ("", w.getSingleInfo("PD", "0").answer.value_or("none"));
    EXPECT_TRUE(w.release());
    // The list call still answers after release(), with no adapters in it.
    EXPECT_EQ("<Adapters/>", w.getArrayInfo("Adapter").value_or("none"));
}

namespace {

// Collects the text between each opening tag and the next '<', in document order and with repeats.
// For "<CodeDescription>VD_MODIFY</CodeDescription>" the tag is 17 characters long, so the name
// starts at 17, the next '<' is at 26 and 9 characters are taken. The closing tag does not match
// the search because of its slash.
std::vector<std::string> eventNames(const std::string &document)
{
    std::vector<std::string> names;
    for (std::size_t at = document.find("<CodeDescription>"); at != std::string::npos;
         at = document.find("<CodeDescription>", at + 1)) {
        const std::size_t begin = at + std::strlen("<CodeDescription>");
        names.push_back(document.substr(begin, document.find('<', begin) - begin));
    }
    return names;
}

} // namespace

TEST_F(BridgeWrapperTest, RaidChangeAcknowledgedAtTheButtonGivesItsEventsInOrder)
{
    // The enclosure starts in mode 3 so that the command for RAID 1 is a real change, which has to
    // be confirmed at the button.
    Sim::SimTwoBaySetup setup = Sim::twoBayPreset(Sim::SimTwoBayFamily::Wendrel);
    setup.raidMode = 3;
    setup.bridgeSerial = "WD-A";
    auto enclosure = addEnclosure("/sim/hid/wendrel-a", "WD-A", setup, HidLegend::kVendorId,
                                  TwoBay::kProductIdWendrel);
    TestWrapper &w = start();
    ASSERT_TRUE(w.selectAdapter("WD-A"));
    w.getEvent();

    ASSERT_EQ(0, w.sendCommand("<ModifyPackageVD><ID>1</ID><RAID>1</RAID></ModifyPackageVD>"));
    // Names gather here across both waits, so events handed out before the button press still
    // count in the final order.
    std::vector<std::string> seen;
    // Moves the enclosure's clock by 100 ms and then fetches events. Both waits call it on every
    // try, because the simulated change needs time to go on.
    const auto poll = [&] {
        enclosureClock.advance(std::chrono::milliseconds(100));
        for (const std::string &name : eventNames(w.getEvent().value_or("")))
            seen.push_back(name);
    };
    // Waiting for the button is not enough: the mode to be acknowledged must also be the requested
    // one before the press means anything.
    ASSERT_TRUE(eventually([&] {
        poll();
        return enclosure->awaitingButton() && enclosure->acknowledgeMode() == 1;
    }));
    ASSERT_TRUE(enclosure->pressButton());
    ASSERT_TRUE(eventually([&] {
        poll();
        return std::find(seen.begin(), seen.end(), "VD_MODIFY") != seen.end();
    })) << ::testing::PrintToString(seen);

    const std::vector<std::string> expected = {"ACKNOWLEDGE_REQUEST", "ACKNOWLEDGE_ACKNOWLEDGED",
                                               "INTERNAL_FORCE_UPDATE_VD", "ACKNOWLEDGE_FINISHED",
                                               "VD_MODIFY"};
    // Keeps the first appearance of each expected name and ignores others, so repeats and
    // unrelated events do no harm. If A, X, A, B were seen and A, B expected, the result is A, B;
    // a missing or misplaced name makes the comparison fail.
    std::vector<std::string> ordered;
    for (const std::string &name : seen)
        if (std::find(expected.begin(), expected.end(), name) != expected.end() &&
            std::find(ordered.begin(), ordered.end(), name) == ordered.end())
            ordered.push_back(name);
    EXPECT_EQ(expected, ordered) << ::testing::PrintToString(seen);
}

namespace {

// Builds the same document as kAlias around another alias. The alias is inserted without escaping,
// so callers must pass text free of XML special characters.
std::string aliasConfig(const std::string &alias)
{
    return "<AdapterConfig><AlarmOn>0</AlarmOn><Alias>" + alias +
           "</Alias><AutoRebuild>0</AutoRebuild><DiskCheckSpeed>1</DiskCheckSpeed>"
           "<InitSpeed>1</InitSpeed><MigrateSpeed>1</MigrateSpeed><RebuildSpeed>1</RebuildSpeed>"
           "<SMARTPoll>0</SMARTPoll><SyncSpeed>1</SyncSpeed></AdapterConfig>";
}

// The search resumes one character after each match, so overlapping matches would count: "aa"
// occurs twice in "aaa". The complete tags passed here cannot overlap themselves.
std::size_t occurrences(const std::string &text, const std::string &part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The parameter is true when the enclosures are plugged before the wrapper starts and false when
// they arrive afterwards.
class TwinSerialTest
    : public BridgeWrapperTest
    , public ::testing::WithParamInterface<bool>
{};

} // namespace

// Enclosures that report one serial (cheap ones do, and some report none) are each listed under
// a key of their own: the first of a serial keeps the serial's key, a later one its twin key,
// one without a serial the twin key of "" from the first, and one whose serial differs from
// another's only in a blank at its end its exact key. Each key selects, shows and commands its
// own enclosure only, names its events, and stays when its twin leaves.
TEST_P(TwinSerialTest, EnclosuresSharingASerialEachKeepAKeyOfTheirOwn)
{
    const bool scanned = GetParam();
    struct Case
    {
        std::string path;
        std::string serial;
        std::string key;
    };
    // Within each serial the rows stand both in path order and in arrival order, which is why one
    // table serves both runs. Later steps refer to rows by index, so inserting or moving a row
    // means changing those indexes as well.
    const std::vector<Case> cases = {
            {"/sim/hid/twin-1", "WD-TWIN", "WD-TWIN"},
            {"/sim/hid/twin-2", "WD-TWIN", Platform::twinSerialKey("WD-TWIN", 2)},
            {"/sim/hid/blank-1", "", Platform::twinSerialKey("", 1)},
            {"/sim/hid/blank-2", "", Platform::twinSerialKey("", 2)},
            {"/sim/hid/solo", "WD-SOLO", "WD-SOLO"},
            {"/sim/hid/pad-1", "WD-PAD", "WD-PAD"},
            {"/sim/hid/pad-2", "WD-PAD ", Platform::exactSerialKey(std::string("WD-PAD "))},
    };
    // Runs parallel to cases: entry i is the enclosure plugged for row i. The handles stay usable
    // after an unplug, and later arrivals are appended behind them.
    std::vector<std::shared_ptr<Sim::SimTwoBayEnclosure>> enclosures;
    // Found by the scan (in path order) or plugged one by one after the back end started (in
    // arrival order): either order gives the places above.
    if (scanned) {
        for (const Case &c : cases)
            enclosures.push_back(addWendrel(c.path, c.serial));
    }
    TestWrapper &w = start();
    if (!scanned) {
        for (const Case &c : cases) {
            enclosures.push_back(addWendrel(c.path, c.serial));
            // The next enclosure is plugged only once this key exists. Twin numbers depend on the
            // order of arrival, so plugging all at once could mix them up.
            ASSERT_TRUE(eventually([&] { return w.hasAdapter(c.key); })) << c.path;
        }
    }
    for (const Case &c : cases) {
        ASSERT_TRUE(w.hasAdapter(c.key)) << c.path;
        ASSERT_TRUE(eventually([&] { return w.findAdapter(c.key)->isMinConfigurationValid(); }));
    }

    const std::string list = w.getArrayInfo("Adapter").value_or("");
    // The closing bracket keeps the enclosing <Adapters> tag out of the count, so the total is one
    // record for each row.
    EXPECT_EQ(cases.size(), occurrences(list, "<Adapter>")) << list;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.path);
        // Both tags are part of the pattern, so a key that is merely the beginning of another,
        // such as WD-PAD, is not counted for the longer one.
        EXPECT_EQ(1u, occurrences(list, "<Serial>" + c.key + "</Serial>")) << list;
        // The serial as the enclosure reports it goes with its record, blanks and all.
        if (!c.serial.empty()) {
            EXPECT_NE(std::string::npos,
                      list.find("<ExactSerial>" + Platform::exactSerialKey(c.serial) +
                                "</ExactSerial>"))
                    << list;
        }
        ASSERT_TRUE(w.selectAdapter(c.key.c_str()));
        EXPECT_EQ(std::wstring(c.path.begin(), c.path.end()), w.findAdapter(c.key)->devicePath());
        w.getEvent();
        const std::string alias = "Own-" + std::to_string(i);
        ASSERT_EQ(0, w.sendCommand(aliasConfig(alias).c_str()));
        // After round i, enclosures 0 to i hold their own alias and the rest still have none. In
        // round 2 that means Own-0, Own-1, Own-2 and four empty ones, so a command that went to
        // the wrong twin shows up at once.
        for (std::size_t j = 0; j < cases.size(); ++j)
            EXPECT_EQ(j <= i ? "Own-" + std::to_string(j) : std::string(), enclosures[j]->alias())
                    << "enclosure " << j;
        const std::string single = w.getSingleInfo("Adapter", c.key.c_str()).answer.value_or("");
        EXPECT_NE(std::string::npos, single.find("<Serial>" + c.key + "</Serial>")) << single;
        EXPECT_NE(std::string::npos, single.find("<Alias>" + alias + "</Alias>")) << single;
        // A disk pulled from this enclosure is told under its key.
        ASSERT_TRUE(enclosures[i]->pullDisk(1));
        // A call may return a document without events, so the texts are joined until one appears.
        std::string events;
        ASSERT_TRUE(eventually([&] {
            events += w.getEvent().value_or("");
            return events.find("<Event>") != std::string::npos;
        }));
        // Equal counts mean that no event of this enclosure was told under a twin's key.
        EXPECT_EQ(occurrences(events, "<Event>"),
                  occurrences(events, "<Serial>" + c.key + "</Serial>"))
                << events;
    }

    // The first of each pair leaves: the later one keeps its key and its own enclosure.
    ASSERT_TRUE(bus->unplug(cases[0].path));
    ASSERT_TRUE(bus->unplug(cases[2].path));
    ASSERT_TRUE(eventually([&] { return !w.hasAdapter(cases[0].key); }));
    ASSERT_TRUE(eventually([&] { return !w.hasAdapter(cases[2].key); }));
    // Rows 1 and 3 are the later enclosures of the two serials whose first one has just left. They
    // must not move up to the freed keys.
    for (std::size_t i : {1u, 3u}) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.path);
        ASSERT_TRUE(w.selectAdapter(c.key.c_str()));
        EXPECT_EQ(std::wstring(c.path.begin(), c.path.end()), w.findAdapter(c.key)->devicePath());
        ASSERT_EQ(0, w.sendCommand(aliasConfig("Stays").c_str()));
        EXPECT_EQ("Stays", enclosures[i]->alias());
    }
    // Row 4 shares its serial with none, and its alias from the first loop shows that the commands
    // to the remaining twins went nowhere else.
    EXPECT_EQ("Own-4", enclosures[4]->alias());

    // The twin keys of those that left are given to none again: a later enclosure of the serial
    // gets the serial's key where it is free, otherwise a twin key never given; a serial of its
    // own has its key back.
    for (std::size_t i : {1u, 3u, 6u}) {
        ASSERT_TRUE(bus->unplug(cases[i].path));
        ASSERT_TRUE(eventually([&] { return !w.hasAdapter(cases[i].key); })) << cases[i].path;
    }
    // twin-3 finds the plain serial free and takes it. twin-4 then needs a twin key, and as number
    // 2 was given before, it gets 3. For the empty serial 1 and 2 are used up, so blank-3 also
    // gets 3, while pad-3 has the same exact key as the enclosure that left.
    const std::vector<Case> later = {
            {"/sim/hid/twin-3", "WD-TWIN", "WD-TWIN"},
            {"/sim/hid/twin-4", "WD-TWIN", Platform::twinSerialKey("WD-TWIN", 3)},
            {"/sim/hid/blank-3", "", Platform::twinSerialKey("", 3)},
            {"/sim/hid/pad-3", "WD-PAD ", cases[6].key},
    };
    // Each arrival is awaited before the next, because the key of twin-4 depends on twin-3 already
    // holding the plain one.
    for (const Case &c : later) {
        enclosures.push_back(addWendrel(c.path, c.serial));
        ASSERT_TRUE(eventually([&] { return w.hasAdapter(c.key); })) << c.path;
        EXPECT_EQ(std::wstring(c.path.begin(), c.path.end()), w.findAdapter(c.key)->devicePath());
    }
}

// Bool() supplies false and true, so the whole sequence runs once by arrival and once by scan.
INSTANTIATE_TEST_SUITE_P(ScanAndArrival, TwinSerialTest, ::testing::Bool());

namespace {

// The alias writes that reached the enclosure: sets of report 06.
std::size_t aliasWrites(const Sim::SimTwoBayEnclosure &enclosure)
{
    std::size_t count = 0;
    // The entire && chain is the condition of the conditional operator, so a request adds 1 only
    // if all parts hold. The test for emptiness must stay ahead of the access to the first byte.
    for (const Sim::SimTwoBayRequest &request : enclosure.requests())
        count += request.set && !request.bytes.empty() && request.bytes[0] == 0x06 ? 1 : 0;
    return count;
}

} // namespace

// A selection names the enclosure it was chosen for. Once that one has left and another of its
// serial has taken its key, every request through the selection answers as without a selection
// (a command 13) and nothing reaches the newcomer; a new choice of the key reaches it.
TEST_F(BridgeWrapperTest, ASelectionReachesTheEnclosureItWasChosenForOrNothing)
{
    const auto chosen = addWendrel("/sim/hid/wendrel-chosen", "WD-SWAP");
    TestWrapper &w = start();
    ASSERT_TRUE(w.selectAdapter("WD-SWAP"));
    // The command is repeated until it is accepted, since selecting does not wait for the
    // adapter's configuration to become valid.
    ASSERT_TRUE(eventually([&] { return w.sendCommand(aliasConfig("Chosen").c_str()) == 0; }));
    ASSERT_EQ("Chosen", chosen->alias());
    // The attachment tells two enclosures apart that hold the same key one after the other; the
    // key alone cannot.
    const std::optional<std::uint64_t> first = w.attachmentOf("WD-SWAP");
    ASSERT_TRUE(first);

    ASSERT_TRUE(bus->unplug("/sim/hid/wendrel-chosen"));
    const auto newcomer = addWendrel("/sim/hid/wendrel-newcomer", "WD-SWAP");
    // Looking for the key alone could be satisfied by the old adapter before its removal is
    // handled, so the path is compared as well.
    ASSERT_TRUE(eventually([&] {
        const auto adapter = w.findAdapter("WD-SWAP");
        return adapter && adapter->devicePath() == L"/sim/hid/wendrel-newcomer" &&
               adapter->isMinConfigurationValid();
    }));
    ASSERT_NE(first, w.attachmentOf("WD-SWAP"));
    // The chosen enclosure has already taken at least one alias write, so its count is compared
    // with this starting value and not with zero.
    const std::size_t chosenWrites = aliasWrites(*chosen);
    const std::string newcomerAlias = newcomer->alias();

    // Every request that goes through the selection, and its answer.
    const auto ask = [&w] {
        // A braced list is evaluated from left to right, so the two writes come after all the
        // reads. The ninth entry, index 8, is the checked command, which a new entry ahead of it
        // would shift.
        return std::vector<std::string>{
                w.getArrayInfo("PD").value_or("none"),
                w.getArrayInfo("PackageVD").value_or("none"),
                w.getArrayInfo("VDDistribution").value_or("none"),
                w.getSingleInfo("PD", "1").answer.value_or("none"),
                w.getSingleInfo("PackageVD", "1").answer.value_or("none"),
                w.getSingleInfo("VDDistribution", "1").answer.value_or("none"),
                w.getCondition("<GetOEMStatus><OEMType>8</OEMType><OEMValue>0</OEMValue>"
                               "</GetOEMStatus>")
                        .value_or("none"),
                w.getEvent().value_or("none"),
                std::to_string(w.sendCommand(aliasConfig("Stray").c_str())),
                std::to_string(w.sendCommandNoCheck(aliasConfig("Stray").c_str())),
        };
    };
    const std::vector<std::string> stale = ask();
    EXPECT_EQ("13", stale[8]);
    EXPECT_EQ(0u, aliasWrites(*newcomer));
    EXPECT_EQ(chosenWrites, aliasWrites(*chosen));
    EXPECT_EQ(newcomerAlias, newcomer->alias());
    // Drops the selection, so the next round of requests shows what having none looks like, and
    // the stale answers must equal it entry by entry.
    EXPECT_FALSE(w.selectAdapter(nullptr));
    EXPECT_EQ(ask(), stale) << "as without a selection";

    ASSERT_TRUE(w.selectAdapter("WD-SWAP"));
    // One differing entry is enough here; the two alias checks below show which enclosure the
    // writes really reached.
    EXPECT_NE(ask(), stale);
    EXPECT_EQ("Stray", newcomer->alias());
    EXPECT_EQ("Chosen", chosen->alias());
}
