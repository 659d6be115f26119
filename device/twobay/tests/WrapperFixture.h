#pragma once

#include "Abstract2BayBridgeWrapperPrivate.h"
#include "FakeSteadyClock.h"
#include "SimTwoBayEnclosure.h"
#include "SlicedClock.h"
#include "TransportFixture.h"
#include "TwoBayFamilies.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

// A family's private that waits long for each transfer: the fake clock moves by real slices
// while a transfer is awaited, and the tests are not about those bounds.
template <class Private>
class PatientPrivate : public Private
{
public:
    using Private::Private;
    std::chrono::milliseconds sendTimeout() const override { return std::chrono::seconds(60); }
    std::chrono::milliseconds answerTimeout() const override { return std::chrono::seconds(60); }
};

// The Wendrel back end with patient adapters: the periodic job runs on jobClock, the adapters
// on adapterClock. Hooks run on the thread that scans or makes an adapter.
class TestWrapper : public Nolva::Abstract2BayBridgeWrapperPrivate
{
public:
    TestWrapper(const Nolva::Platform::SteadyClock &jobClock,
                const Nolva::Platform::SteadyClock &adapterClock);

    AdapterPtr makeNewAdapter(const std::wstring &devicePath) override;
    AdapterList scan(std::uint16_t vendorId, std::uint16_t productId) override;

    using Abstract2BayBridgeWrapperPrivate::findAdapter;
    using Abstract2BayBridgeWrapperPrivate::hasAdapter;
    using Abstract2BayBridgeWrapperPrivate::isWatching;

    std::atomic<int> made{0};
    std::function<void()> afterScan;

private:
    const Nolva::Platform::SteadyClock &m_adapterClock;
};

class WrapperTest : public TransportTest
{
protected:
    // Drops the buses, and with them the enclosures and their timer threads, while the clocks
    // they read still exist.
    void TearDown() override;

    // Adds a simulated enclosure of the family's ids at path with serial; returns it.
    std::shared_ptr<Nolva::Sim::SimTwoBayEnclosure>
    addEnclosure(const std::string &path, const std::string &serial,
                 Nolva::Sim::SimTwoBaySetup setup, std::uint16_t vendorId, std::uint16_t productId);
    std::shared_ptr<Nolva::Sim::SimTwoBayEnclosure> addWendrel(const std::string &path,
                                                               const std::string &serial);

    SlicedClock adapterClock;
    Nolva::Platform::FakeSteadyClock enclosureClock;
    Nolva::Platform::FakeSteadyClock jobClock;
};
