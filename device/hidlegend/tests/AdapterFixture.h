/*
 * Gives adapter tests a real adapter on a simulated device. plug() builds an enclosure, puts a
 * responder with scriptable answers in front of it and registers both as a HID device; make() then
 * opens an adapter on that device's path. A request goes from the adapter to the responder, which
 * answers it or leaves it to the enclosure. Enclosure and adapter share one fake clock. The
 * adapter's private side reads its feature switches from the test and fills its status from the
 * device's answers.
 */
#pragma once

#include "AbstractHIDLegendAdapter.h"
#include "WaitCountingClock.h"
#include "HidLegendConstants.h"
#include "OverridingEnclosure.h"
#include "RaidModes.h"
#include "SimHidLegendEnclosure.h"
#include "TransportFixture.h"

#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

// The adapter's private side as a family makes it: feature answers chosen by the test and a
// status refresh that fills what the minimum configuration needs. Its fields are opened up
// for the tests.
class TestAdapterPrivate : public Nolva::AbstractHIDLegendAdapterPrivate
{
public:
    using AbstractHIDLegendAdapterPrivate::AbstractHIDLegendAdapterPrivate;
    // The preparation threads call the overrides below: stop them before this part goes.
    ~TestAdapterPrivate() override { release(); }

    // These four read the switches at each call, so a test can change a feature on an adapter that
    // is already running.
    bool isFeature0Supported() const override { return features[0]; }
    bool isFeature1Supported() const override { return features[1]; }
    bool isFeature2Supported() const override { return features[2]; }
    bool isFeature3Supported() const override { return features[3]; }

    // Reads the status in one pass. Without device information, or while the array state is
    // starting or unknown, it returns false before any field is written, so the earlier status
    // stays whole. Otherwise it replaces the status fields, drops the detail tables and goes on to
    // completeCache().
    bool refreshStatus(bool *) override
    {
        if (!hasDeviceInfo())
            return false;
        const uint8_t state = claimRAIDState();
        if (state == kRaidStateStarting || state == kUnknownState)
            return false;
        m_raidState = state;
        m_interfaceType = claimInterfaceType();
        // A special mode is not kept as the array mode: 176, for example, is stored as 15.
        m_raidMode = Nolva::arrayRaidMode(claimRAIDMode());
        Nolva::ByteTable states = claimHDDStates();
        Nolva::swapAndFlagChange(m_hddStates, states, nullptr);
        m_raidButtonAcknowledgeState = claimRAIDBtnAck();
        m_powerMode = claimPowerModeState();
        // Details belong to the status they were read with, so they are emptied before
        // completeCache() and not left beside new disk states.
        m_hddInfos.clear();
        m_temperatureStates.clear();
        m_fanStates.clear();
        completeCache(nullptr);
        return true;
    }

    // Atomic, because preparation threads may read a switch while the test changes it.
    std::array<std::atomic<bool>, 4> features{{{true}, {false}, {true}, {true}}};

    using AbstractHIDLegendAdapterPrivate::m_acknowledgeRequestTime;
    using AbstractHIDLegendAdapterPrivate::m_deviceInfo;
    using AbstractHIDLegendAdapterPrivate::m_fanStates;
    using AbstractHIDLegendAdapterPrivate::m_functionCapability;
    using AbstractHIDLegendAdapterPrivate::m_hddInfos;
    using AbstractHIDLegendAdapterPrivate::m_hddStates;
    using AbstractHIDLegendAdapterPrivate::m_portConnections;
    using AbstractHIDLegendAdapterPrivate::m_powerMode;
    using AbstractHIDLegendAdapterPrivate::m_previousRaidMode;
    using AbstractHIDLegendAdapterPrivate::m_protocol;
    using AbstractHIDLegendAdapterPrivate::m_raidButtonAcknowledgeState;
    using AbstractHIDLegendAdapterPrivate::m_raidMode;
    using AbstractHIDLegendAdapterPrivate::m_raidModeRequestTime;
    using AbstractHIDLegendAdapterPrivate::m_raidState;
    using AbstractHIDLegendAdapterPrivate::m_requestedRaidMode;
    using AbstractHIDLegendAdapterPrivate::m_stateLock;
    using AbstractHIDLegendAdapterPrivate::m_temperatureStates;
    using AbstractHIDLegendAdapterPrivate::m_unitSerialNumber;
};

// One simulated enclosure on the installed HID bus (behind a responder that can answer chosen
// requests itself) and one adapter on it, on a fake clock.
class AdapterTest : public TransportTest
{
protected:
    // The adapter goes first, while the simulated device it talks to is still there.
    void TearDown() override
    {
        adapter.reset();
        TransportTest::TearDown();
    }

    // The members describe the device plugged last. A test that plugs several in turn gives each a
    // path of its own.
    void plug(Nolva::Sim::SimHidLegendSetup setup = defaultSetup(),
              const std::string &path = "/sim/hid/legend0")
    {
        enclosure = std::make_shared<Nolva::Sim::SimHidLegendEnclosure>(std::move(setup), &clock);
        overrides = std::make_shared<OverridingEnclosure>(enclosure);
        devicePath = addDevice(path, Nolva::Sim::SimHidLegendEnclosure::reportDescriptor(),
                               [&](Nolva::Sim::SimHidDeviceSetup &hid) {
                                   hid.vendorId = Nolva::HidLegend::kVendorId;
                                   hid.productId = Nolva::HidLegend::kProductIdZADUrivuzi2;
                                   hid.responder = overrides;
                               });
    }

    // Needs plug() first. The returned reference and priv only borrow the object, which the
    // adapter owns: both are stale after the next make() or after adapter.reset().
    TestAdapterPrivate &make(bool inputReports = false)
    {
        // The old adapter is released before a new one is built, so two never work on the device
        // at once.
        adapter.reset();
        Nolva::HIDLegendAdapterSettings settings;
        settings.clock = &clock;
        // A fixed seed keeps the runs repeatable.
        settings.seed = 7;
        auto d = std::make_unique<TestAdapterPrivate>(devicePath, inputReports, settings);
        // Taken before the move below, which leaves d empty.
        priv = d.get();
        adapter = std::make_shared<Nolva::AbstractHIDLegendAdapter>(std::move(d));
        return *priv;
    }

    // Two ready disks with details, one sensor and one fan, RAID 1.
    static Nolva::Sim::SimHidLegendSetup defaultSetup()
    {
        Nolva::Sim::SimHidLegendSetup setup;
        setup.bays = {disk("SER-A", 2000000000000ull), disk("SER-B", 1000000000000ull)};
        return setup;
    }
    static Nolva::Sim::SimHidLegendBay disk(const std::string &serial, uint64_t bytes)
    {
        Nolva::Sim::SimHidLegendBay bay;
        // 2000000000000 bytes make 3906250000 sectors.
        bay.sectors = bytes / 512;
        bay.firmware = "FW01";
        bay.serial = serial;
        bay.model = "Model " + serial;
        return bay;
    }

    // Declared before the enclosure and the adapter, which keep a pointer to it, and so destroyed
    // after them.
    Nolva::Platform::WaitCountingClock clock;
    std::shared_ptr<Nolva::Sim::SimHidLegendEnclosure> enclosure;
    std::shared_ptr<OverridingEnclosure> overrides;
    std::wstring devicePath;
    TestAdapterPrivate *priv = nullptr;
    std::shared_ptr<Nolva::AbstractHIDLegendAdapter> adapter;
};
