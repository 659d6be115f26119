#include "FakeSteadyClock.h"
#include "HidLegendConstants.h"
#include "SimHidLegendEnclosure.h"
#include "TransportFixture.h"
#include "ZADUrivuzi2.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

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

    // An arrival of a cached serial changes nothing.
    b.onAdapterArrival(L"/sim/hid/elsewhere", L"A");
    EXPECT_EQ(b.findAdapter("A"), a);
    EXPECT_EQ(b.made.size(), 2u);
    b.onAdapterArrival(L"", L"C");
    b.onAdapterArrival(L"/sim/hid/c", L"");
    EXPECT_EQ(b.made.size(), 2u);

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
