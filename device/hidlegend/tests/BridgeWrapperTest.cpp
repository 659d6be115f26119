#include "FakeSteadyClock.h"
#include "HIDLegendReportProtocol.h"
#include "HidLegendConstants.h"
#include "SerialKey.h"
#include "SimHidLegendEnclosure.h"
#include "TransportFixture.h"
#include "ZADUrivuzi2.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace Nolva;

namespace {

// The family back end with a hook that runs while the scan or an arrival makes an adapter.
class HookedBackend : public ZADUrivuzi2::BridgeWrapperPrivate
{
public:
    using ZADUrivuzi2::BridgeWrapperPrivate::BridgeWrapperPrivate;

    AdapterPtr makeNewAdapter(const std::wstring &devicePath) override
    {
        AdapterPtr adapter = ZADUrivuzi2::BridgeWrapperPrivate::makeNewAdapter(devicePath);
        made.push_back(adapter);
        if (onMake) {
            auto hook = std::move(onMake);
            onMake = nullptr;
            hook(devicePath);
        }
        return adapter;
    }

    std::function<void(const std::wstring &)> onMake;
    std::vector<AdapterPtr> made;
};

bool contains(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

} // namespace

class HIDLegendBridgeWrapperTest : public TransportTest
{
protected:
    void SetUp() override
    {
        TransportTest::SetUp();
        settings.clock = &clock;
        settings.seed = 3;
    }

    void TearDown() override
    {
        for (const auto &enclosure : enclosures)
            enclosure->openGate(false);
        if (backend)
            backend->release();
        backend.reset();
        TransportTest::TearDown();
    }

    // A plugged RAID 1 enclosure with two disks whose HID serial is serial.
    void plugEnclosure(const std::string &path, const std::string &serial)
    {
        Sim::SimHidLegendSetup setup;
        for (auto &bay : setup.bays) {
            bay.sectors = 1000000000ull;
            bay.serial = serial + "-disk";
            bay.model = "Model";
            bay.firmware = "FW";
        }
        auto enclosure = std::make_shared<Sim::SimHidLegendEnclosure>(setup, &clock);
        enclosures.push_back(enclosure);
        addDevice(path, Sim::SimHidLegendEnclosure::reportDescriptor(),
                  [&](Sim::SimHidDeviceSetup &hid) {
                      hid.vendorId = HidLegend::kVendorId;
                      hid.productId = HidLegend::kProductIdZADUrivuzi2;
                      hid.serialNumber = serial;
                      hid.responder = enclosure;
                  });
    }

    HookedBackend &makeBackend()
    {
        backend = std::make_unique<HookedBackend>(settings);
        return *backend;
    }

    Platform::FakeSteadyClock clock;
    HIDLegendAdapterSettings settings;
    std::vector<std::shared_ptr<Sim::SimHidLegendEnclosure>> enclosures;
    std::unique_ptr<HookedBackend> backend;
};

TEST_F(HIDLegendBridgeWrapperTest, AdapterIdsFollowTheSerialOrder)
{
    plugEnclosure("/sim/hid/legendB", "B");
    plugEnclosure("/sim/hid/legendA", "A");
    HookedBackend &b = makeBackend();
    EXPECT_EQ(b.getBridgeVersion(), "1.0.0.0");
    ASSERT_TRUE(b.init());

    EXPECT_EQ(b.adapterId("A"), 1);
    EXPECT_EQ(b.adapterId("B"), 2);
    EXPECT_EQ(b.adapterId("C"), 0);
    const std::string list = b.getArrayInfo("Adapter").value_or("");
    EXPECT_TRUE(contains(list, "<ID>0</ID><MaxPD>2</MaxPD><Serial>A</Serial><SubDevice>133"))
            << list;
    EXPECT_TRUE(contains(list, "<ID>1</ID><MaxPD>2</MaxPD><Serial>B</Serial>")) << list;

    const SingleInfoAnswer single = b.getSingleInfo("Adapter", "B");
    EXPECT_TRUE(single.ok);
    EXPECT_TRUE(contains(single.answer.value_or(""), "<ID>2</ID>"));

    ASSERT_TRUE(bus->unplug("/sim/hid/legendA"));
    ASSERT_TRUE(eventually([&] { return b.adapterId("B") == 1; }));
    EXPECT_EQ(b.adapterId("A"), 0);
}

TEST_F(HIDLegendBridgeWrapperTest, SelectionOfAnUncachedSerialWorksOnceItArrives)
{
    HookedBackend &b = makeBackend();
    ASSERT_TRUE(b.init());
    EXPECT_EQ(b.getArrayInfo("Adapter"), "<Adapters/>");
    EXPECT_EQ(b.getArrayInfo("Schedule"), "<Schedules/>");
    EXPECT_EQ(b.getArrayInfo("Buzzer"), "<Buzzers/>");
    EXPECT_EQ(b.getArrayInfo("Fan"), std::nullopt);
    EXPECT_EQ(b.getArrayInfo(nullptr), std::nullopt);
    EXPECT_EQ(b.sendCommand("<Rescan/>"), 13) << "no selection";
    EXPECT_EQ(b.sendCommand(nullptr), 6);

    EXPECT_FALSE(b.selectAdapter("LATE"));
    EXPECT_EQ(b.getArrayInfo("PD"), "<PDs/>");
    EXPECT_EQ(b.getCondition("<GetOEMStatus/>"), std::nullopt);

    plugEnclosure("/sim/hid/late", "LATE");
    ASSERT_TRUE(eventually([&] { return b.adapterId("LATE") == 1; }));
    ASSERT_TRUE(eventually(
            [&] { return contains(b.getArrayInfo("PD").value_or(""), "<PD><ID>2</ID>"); }));
    const SingleInfoAnswer pd = b.getSingleInfo("PD", "1");
    EXPECT_TRUE(pd.ok);
    EXPECT_TRUE(contains(pd.answer.value_or(""), "<AdapterID>1</AdapterID>"));

    EXPECT_FALSE(b.selectAdapter(nullptr));
    EXPECT_EQ(b.getArrayInfo("PD"), "<PDs/>") << "a null serial clears the selection";
}

TEST_F(HIDLegendBridgeWrapperTest, IdsThatAreNotDecimalAnswerNothing)
{
    plugEnclosure("/sim/hid/legendA", "A");
    HookedBackend &b = makeBackend();
    ASSERT_TRUE(b.init());
    ASSERT_TRUE(b.selectAdapter("A"));
    for (const char *id : {"", "x", "1x", "-1", " 1", "0x1"}) {
        for (const char *type : {"PackageVD", "PD", "VDDistribution", "UpdateProcess"}) {
            const SingleInfoAnswer answer = b.getSingleInfo(type, id);
            EXPECT_FALSE(answer.ok) << type << " " << id;
            EXPECT_FALSE(answer.answer.has_value()) << type << " " << id;
        }
    }
    // The low 8 bits of a decimal id count.
    EXPECT_TRUE(contains(b.getSingleInfo("PackageVD", "257").answer.value_or(""), "<ID>1</ID>"));
    EXPECT_EQ(b.getSingleInfo("Buzzer", "0").answer, "<Buzzer/>");
    EXPECT_FALSE(b.getSingleInfo("Fan", "1").ok);
    EXPECT_EQ(b.getSingleInfo("Adapter", "nobody").answer, "<Adapter/>");
}

TEST_F(HIDLegendBridgeWrapperTest, ReconnectsAndStaleAdaptersOnRemoval)
{
    plugEnclosure("/sim/hid/legendA", "A");
    plugEnclosure("/sim/hid/legendB", "B");
    HookedBackend &b = makeBackend();
    ASSERT_TRUE(b.init());
    const auto a = b.findAdapter("A");
    ASSERT_TRUE(a);

    // An arrival of a cached interface changes nothing, nor does one without a path.
    b.onAdapterArrival(L"/sim/hid/legendA", L"A");
    EXPECT_EQ(b.findAdapter("A"), a);
    b.onAdapterArrival(L"", L"C");
    EXPECT_EQ(b.made.size(), 2u);
    // One that cannot be opened is not cached, whatever its serial.
    b.onAdapterArrival(L"/sim/hid/elsewhere", L"A");
    b.onAdapterArrival(L"/sim/hid/c", L"");
    EXPECT_EQ(b.made.size(), 4u);
    EXPECT_EQ(b.allAdapters().size(), 2u);
    EXPECT_EQ(b.findAdapter("A"), a);

    // A removal of an unknown path still drops adapters that are no longer available.
    b.findAdapter("B")->release();
    b.onAdapterRemoval(L"/sim/hid/unknown");
    EXPECT_EQ(b.findAdapter("B"), nullptr);
    EXPECT_EQ(b.findAdapter("A"), a);

    EXPECT_TRUE(b.release());
    EXPECT_TRUE(b.allAdapters().empty());
    EXPECT_FALSE(a->isAvailable());
}

TEST_F(HIDLegendBridgeWrapperTest, AnEnclosurePluggedDuringTheScanIsCached)
{
    plugEnclosure("/sim/hid/legendA", "A");
    HookedBackend &b = makeBackend();
    b.onMake = [&](const std::wstring &) { plugEnclosure("/sim/hid/legendB", "B"); };
    ASSERT_TRUE(b.init());
    EXPECT_TRUE(eventually([&] { return b.adapterId("B") == 2; }));
    EXPECT_EQ(b.adapterId("A"), 1);
}

TEST_F(HIDLegendBridgeWrapperTest, AnAdapterMadeTwiceForOneSerialIsKeptOnce)
{
    plugEnclosure("/sim/hid/legendA", "A");
    HookedBackend &b = makeBackend();
    // While the scan makes its adapter, the watcher reports the same enclosure.
    b.onMake = [&](const std::wstring &path) { b.onAdapterArrival(path, L"A"); };
    ASSERT_TRUE(b.init());
    ASSERT_EQ(b.made.size(), 2u);
    const auto scanned = b.made[0];
    const auto arrived = b.made[1];
    EXPECT_EQ(b.findAdapter("A"), arrived) << "the cached adapter stays";
    EXPECT_FALSE(scanned->isAvailable()) << "the other is released";
    EXPECT_TRUE(arrived->isAvailable());
    EXPECT_EQ(b.allAdapters().size(), 1u);
}

namespace {

std::string aliasConfig(const std::string &alias)
{
    return "<AdapterConfig><AlarmOn>0</AlarmOn><Alias>" + alias +
           "</Alias><AutoRebuild>0</AutoRebuild><DiskCheckSpeed>1</DiskCheckSpeed>"
           "<InitSpeed>1</InitSpeed><MigrateSpeed>1</MigrateSpeed><RebuildSpeed>1</RebuildSpeed>"
           "<SMARTPoll>0</SMARTPoll><SyncSpeed>1</SyncSpeed></AdapterConfig>";
}

std::size_t occurrences(const std::string &text, const std::string &part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

} // namespace

// Enclosures that report one serial (cheap ones do, and some report none) are each listed under
// a key of their own: the first of a serial keeps the serial's key, a later one its twin key,
// one without a serial the twin key of "" from the first, and one whose serial differs from
// another's only in a blank at its end its exact key. Each key selects, shows and commands its
// own enclosure only, and stays when its twin leaves.
class HIDLegendTwinSerialTest
    : public HIDLegendBridgeWrapperTest
    , public ::testing::WithParamInterface<bool>
{};

TEST_P(HIDLegendTwinSerialTest, EnclosuresSharingASerialEachKeepAKeyOfTheirOwn)
{
    const bool scanned = GetParam();
    struct Case
    {
        std::string path;
        std::string serial;
        std::string key;
    };
    const std::vector<Case> cases = {
            {"/sim/hid/twin-1", "TWIN", "TWIN"},
            {"/sim/hid/twin-2", "TWIN", Platform::twinSerialKey("TWIN", 2)},
            {"/sim/hid/blank-1", "", Platform::twinSerialKey("", 1)},
            {"/sim/hid/blank-2", "", Platform::twinSerialKey("", 2)},
            {"/sim/hid/solo", "SOLO", "SOLO"},
            {"/sim/hid/pad-1", "PAD", "PAD"},
            {"/sim/hid/pad-2", "PAD ", Platform::exactSerialKey(std::string("PAD "))},
    };
    // Found by the scan (in path order) or plugged one by one after the back end started (in
    // arrival order): either order gives the places above.
    HookedBackend &b = makeBackend();
    if (scanned) {
        for (const Case &c : cases)
            plugEnclosure(c.path, c.serial);
        ASSERT_TRUE(b.init());
    } else {
        ASSERT_TRUE(b.init());
        for (std::size_t i = 0; i < cases.size(); ++i) {
            plugEnclosure(cases[i].path, cases[i].serial);
            ASSERT_TRUE(eventually([&] { return b.allAdapters().size() == i + 1; }))
                    << cases[i].path;
        }
    }
    ASSERT_EQ(cases.size(), b.allAdapters().size());

    // Each is listed once its cache is read.
    std::string list;
    ASSERT_TRUE(eventually([&] {
        list = b.getArrayInfo("Adapter").value_or("");
        return occurrences(list, "<Adapter>") == cases.size();
    })) << list;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.path);
        EXPECT_EQ(1u, occurrences(list, "<Serial>" + c.key + "</Serial>")) << list;
        // The serial as the enclosure reports it goes with its record, blanks and all.
        if (!c.serial.empty()) {
            EXPECT_TRUE(contains(list, "<ExactSerial>" + Platform::exactSerialKey(c.serial) +
                                               "</ExactSerial>"))
                    << list;
        }
        ASSERT_TRUE(b.selectAdapter(c.key.c_str()));
        ASSERT_TRUE(b.findAdapter(c.key));
        EXPECT_EQ(std::wstring(c.path.begin(), c.path.end()), b.findAdapter(c.key)->devicePath());
        const std::string alias = "Own-" + std::to_string(i);
        ASSERT_TRUE(eventually([&] { return b.sendCommand(aliasConfig(alias).c_str()) == 0; }));
        for (std::size_t j = 0; j < cases.size(); ++j)
            EXPECT_EQ(j == i ? alias : (j < i ? "Own-" + std::to_string(j) : std::string()),
                      enclosures[j]->alias())
                    << "enclosure " << j;
        const std::string single = b.getSingleInfo("Adapter", c.key.c_str()).answer.value_or("");
        EXPECT_TRUE(contains(single, "<Serial>" + c.key + "</Serial>")) << single;
        EXPECT_TRUE(eventually([&] {
            return contains(b.getSingleInfo("Adapter", c.key.c_str()).answer.value_or(""),
                            "<Alias>" + alias + "</Alias>");
        }));
    }

    // The first of each pair leaves: the later one keeps its key and its own enclosure.
    ASSERT_TRUE(bus->unplug(cases[0].path));
    ASSERT_TRUE(bus->unplug(cases[2].path));
    ASSERT_TRUE(eventually([&] { return b.allAdapters().size() == cases.size() - 2; }));
    EXPECT_EQ(nullptr, b.findAdapter(cases[0].key));
    EXPECT_EQ(nullptr, b.findAdapter(cases[2].key));
    for (std::size_t i : {1u, 3u}) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.path);
        ASSERT_TRUE(b.selectAdapter(c.key.c_str()));
        EXPECT_EQ(std::wstring(c.path.begin(), c.path.end()), b.findAdapter(c.key)->devicePath());
        ASSERT_TRUE(eventually([&] { return b.sendCommand(aliasConfig("Stays").c_str()) == 0; }));
        EXPECT_EQ("Stays", enclosures[i]->alias());
    }
    EXPECT_EQ("Own-4", enclosures[4]->alias());

    // The twin keys of those that left are given to none again: a later enclosure of the serial
    // gets the serial's key where it is free, otherwise a twin key never given; a serial of its
    // own has its key back.
    for (std::size_t i : {1u, 3u, 6u})
        ASSERT_TRUE(bus->unplug(cases[i].path));
    ASSERT_TRUE(eventually([&] { return b.allAdapters().size() == cases.size() - 5; }));
    const std::vector<Case> later = {
            {"/sim/hid/twin-3", "TWIN", "TWIN"},
            {"/sim/hid/twin-4", "TWIN", Platform::twinSerialKey("TWIN", 3)},
            {"/sim/hid/blank-3", "", Platform::twinSerialKey("", 3)},
            {"/sim/hid/pad-3", "PAD ", cases[6].key},
    };
    for (std::size_t i = 0; i < later.size(); ++i) {
        const Case &c = later[i];
        plugEnclosure(c.path, c.serial);
        ASSERT_TRUE(eventually([&] { return b.allAdapters().size() == cases.size() - 5 + i + 1; }))
                << c.path;
        ASSERT_NE(nullptr, b.findAdapter(c.key)) << c.path;
        EXPECT_EQ(std::wstring(c.path.begin(), c.path.end()), b.findAdapter(c.key)->devicePath());
    }
}

INSTANTIATE_TEST_SUITE_P(ScanAndArrival, HIDLegendTwinSerialTest, ::testing::Bool());

namespace {

// The name writes that reached the enclosure: packets of function 6 that set.
std::size_t nameWrites(const Sim::SimHidLegendEnclosure &enclosure)
{
    std::size_t count = 0;
    for (const std::vector<uint8_t> &packet : enclosure.packets())
        count += packet.size() > 2 && packet[0] == 1 && packet[1] == 6 && packet[2] != 2 ? 1 : 0;
    return count;
}

} // namespace

// A selection names the enclosure it was chosen for. Once that one has left and another of its
// serial has taken its key, every request through the selection answers as without a selection
// (a command 13) and nothing reaches the newcomer; a new choice of the key reaches it.
TEST_F(HIDLegendBridgeWrapperTest, ASelectionReachesTheEnclosureItWasChosenForOrNothing)
{
    plugEnclosure("/sim/hid/chosen", "SWAP");
    HookedBackend &b = makeBackend();
    ASSERT_TRUE(b.init());
    ASSERT_TRUE(b.selectAdapter("SWAP"));
    ASSERT_TRUE(eventually([&] { return b.sendCommand(aliasConfig("Chosen").c_str()) == 0; }));
    const std::shared_ptr<Sim::SimHidLegendEnclosure> chosen = enclosures.back();
    ASSERT_EQ("Chosen", chosen->alias());
    const std::optional<std::uint64_t> first = b.attachmentOf("SWAP");
    ASSERT_TRUE(first);

    ASSERT_TRUE(bus->unplug("/sim/hid/chosen"));
    plugEnclosure("/sim/hid/newcomer", "SWAP");
    const std::shared_ptr<Sim::SimHidLegendEnclosure> newcomer = enclosures.back();
    ASSERT_TRUE(eventually([&] {
        const auto adapter = b.findAdapter("SWAP");
        return adapter && adapter->devicePath() == L"/sim/hid/newcomer" &&
               adapter->isMinConfigurationValid();
    }));
    ASSERT_NE(first, b.attachmentOf("SWAP"));
    const std::size_t chosenWrites = nameWrites(*chosen);
    const std::string newcomerAlias = newcomer->alias();

    // Every request that goes through the selection, and its answer.
    const auto ask = [&b] {
        return std::vector<std::string>{
                b.getArrayInfo("PD").value_or("none"),
                b.getArrayInfo("PackageVD").value_or("none"),
                b.getArrayInfo("VDDistribution").value_or("none"),
                b.getSingleInfo("PD", "1").answer.value_or("none"),
                b.getSingleInfo("PackageVD", "1").answer.value_or("none"),
                b.getSingleInfo("VDDistribution", "1").answer.value_or("none"),
                b.getCondition("<GetOEMStatus><OEMType>8</OEMType><OEMValue>0</OEMValue>"
                               "</GetOEMStatus>")
                        .value_or("none"),
                b.getEvent().value_or("none"),
                std::to_string(b.sendCommand(aliasConfig("Stray").c_str())),
                std::to_string(b.sendCommandNoCheck(aliasConfig("Stray").c_str())),
        };
    };
    const std::vector<std::string> stale = ask();
    EXPECT_EQ("13", stale[8]);
    EXPECT_EQ(0u, nameWrites(*newcomer));
    EXPECT_EQ(chosenWrites, nameWrites(*chosen));
    EXPECT_EQ(newcomerAlias, newcomer->alias());
    EXPECT_FALSE(b.selectAdapter(nullptr));
    EXPECT_EQ(ask(), stale) << "as without a selection";

    ASSERT_TRUE(b.selectAdapter("SWAP"));
    EXPECT_NE(ask(), stale);
    EXPECT_EQ("Stray", newcomer->alias());
    EXPECT_EQ("Chosen", chosen->alias());
}

// Device settings saved after a request of the enclosure gave up (busy beyond the protocol's
// rereads) are answered, and read back, as the enclosure holds them, save after save.
TEST_F(HIDLegendBridgeWrapperTest, SavesAfterARequestThatGaveUpReadBackWhatTheEnclosureHolds)
{
    plugEnclosure("/sim/hid/legendS", "S");
    HookedBackend &b = makeBackend();
    ASSERT_TRUE(b.init());
    ASSERT_TRUE(b.selectAdapter("S"));
    ASSERT_TRUE(eventually([&] { return b.sendCommand(aliasConfig("Studio").c_str()) == 0; }));
    Sim::SimHidLegendFaults busy;
    busy.busy = 25;
    enclosures[0]->setFaults(busy);
    EXPECT_EQ(1, b.sendCommand(aliasConfig("Lost").c_str())) << "its first read gives up";
    enclosures[0]->setFaults({});
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        const std::string alias = round == 0 ? "NEW" : "NEW" + std::to_string(round);
        EXPECT_EQ(0, b.sendCommand(aliasConfig(alias).c_str()));
        EXPECT_EQ(alias, enclosures[0]->alias());
        EXPECT_EQ(alias, b.findAdapter("S")->alias());
        EXPECT_TRUE(contains(b.getSingleInfo("Adapter", "S").answer.value_or(""),
                             "<Alias>" + alias + "</Alias>"));
    }
}

namespace {

// Lets the alias write held at an enclosure's gate go once the saving thread has given up on it:
// the saving thread's sleeps on the clock tell. After one that ends a transfer's time-out past
// the moment the write reached the gate, the wait for that write has ended (it looks at the
// clock after each of its sleeps); at the saving thread's next sleep the gate opens, and the
// thread goes on once the enclosure has taken or refused the write.
struct GateAfterGivingUp
{
    std::shared_ptr<Sim::SimHidLegendEnclosure> enclosure;
    const Platform::FakeSteadyClock *clock = nullptr;
    std::atomic<std::thread::id> saving{};
    std::atomic<bool> take{true};
    std::atomic<int> phase{0};

    void onSleep()
    {
        if (std::this_thread::get_id() != saving.load())
            return;
        if (phase == 0) {
            const auto since = enclosure->heldAtGateSince();
            if (since && clock->now() >= *since + HIDLegendReportProtocol::kTransferTimeout +
                                                 std::chrono::milliseconds(1))
                phase = 1;
        } else if (phase == 1) {
            phase = 2;
            const unsigned passed = enclosure->passedGate();
            enclosure->openGate(take);
            EXPECT_TRUE(eventually([&] { return enclosure->passedGate() > passed; }));
        }
    }
};

} // namespace

// A save whose alias write began and outlived its time-out (held at the enclosure's gate until
// the save gave up on it) is answered as the enclosure holds it once the write has ended: done
// where the write landed then, not done where the enclosure refused it; the listing shows what
// the enclosure holds.
TEST_F(HIDLegendBridgeWrapperTest, ASaveWhoseWriteOutlivedItsTimeOutIsAnsweredAsTheEnclosureHoldsIt)
{
    plugEnclosure("/sim/hid/legendS", "S");
    auto gate = std::make_shared<GateAfterGivingUp>();
    gate->enclosure = enclosures[0];
    gate->clock = &clock;
    clock.onSleep = [gate](int) { gate->onSleep(); };
    HookedBackend &b = makeBackend();
    ASSERT_TRUE(b.init());
    ASSERT_TRUE(b.selectAdapter("S"));
    ASSERT_TRUE(eventually([&] { return b.sendCommand(aliasConfig("Studio").c_str()) == 0; }));

    struct Case
    {
        const char *name;
        bool lands;
        int answer;
        const char *held;
    };
    for (const Case &c : {Case{"refused", false, 1, "Studio"}, Case{"lands", true, 0, "NEW"}}) {
        SCOPED_TRACE(c.name);
        gate->take = c.lands;
        gate->phase = 0;
        enclosures[0]->closeGate(6, 1);
        gate->saving = std::this_thread::get_id();
        EXPECT_EQ(c.answer, b.sendCommand(aliasConfig("NEW").c_str()));
        gate->saving = std::thread::id();
        EXPECT_EQ(2, gate->phase.load()) << "the write waited at the gate until given up";
        EXPECT_EQ(c.held, enclosures[0]->alias());
        const std::string alias = std::string("<Alias>") + c.held + "</Alias>";
        EXPECT_TRUE(contains(b.getArrayInfo("Adapter").value_or(""), alias));
        EXPECT_TRUE(contains(b.getSingleInfo("Adapter", "S").answer.value_or(""), alias));
    }
}

// A save whose alias write still runs when the save has read back all it may (held at the
// enclosure's gate throughout) leaves the alias unknown: the listing names it as not read, never
// the alias the enclosure may no longer hold, and shows what the enclosure holds once it can be
// read again, whether the write landed or was refused.
TEST_F(HIDLegendBridgeWrapperTest, AnAliasThatMayHaveLandedIsNotListedUntilReadAgain)
{
    plugEnclosure("/sim/hid/legendS", "S");
    HookedBackend &b = makeBackend();
    ASSERT_TRUE(b.init());
    ASSERT_TRUE(b.selectAdapter("S"));
    ASSERT_TRUE(eventually([&] { return b.sendCommand(aliasConfig("Studio").c_str()) == 0; }));

    struct Case
    {
        const char *name;
        bool lands;
        const char *held;
    };
    for (const Case &c : {Case{"refused", false, "Studio"}, Case{"lands", true, "NEW"}}) {
        SCOPED_TRACE(c.name);
        enclosures[0]->closeGate(6, 1);
        EXPECT_NE(0, b.sendCommand(aliasConfig("NEW").c_str())) << "not known to be done";
        ASSERT_TRUE(enclosures[0]->heldAtGateSince()) << "the write is still held";
        for (const std::string &record : {b.getArrayInfo("Adapter").value_or(""),
                                          b.getSingleInfo("Adapter", "S").answer.value_or("")}) {
            EXPECT_FALSE(contains(record, "<Alias>")) << record;
            EXPECT_TRUE(contains(record, "<NotReadNow>Alias</NotReadNow>")) << record;
        }
        enclosures[0]->openGate(c.lands);
        const std::string alias = std::string("<Alias>") + c.held + "</Alias>";
        // The tick reads the alias again; the clock brings it round.
        EXPECT_TRUE(eventually([&] {
            clock.advance(std::chrono::milliseconds(100));
            return contains(b.getArrayInfo("Adapter").value_or(""), alias);
        }));
        EXPECT_EQ(c.held, enclosures[0]->alias());
        EXPECT_TRUE(contains(b.getSingleInfo("Adapter", "S").answer.value_or(""), alias));
    }
}
