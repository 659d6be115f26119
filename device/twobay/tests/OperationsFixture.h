#pragma once

#include "Abstract2BayAdapter.h"
#include "Abstract2BayConstants.h"
#include "TaskRunner.h"
#include "TwoBayFixture.h"

#include <atomic>
#include <memory>

// The test private with the remaining per-family answers a test chooses. Its lock, send and
// answer bounds are long: on the test clock they pass in short real slices, of which a loaded
// machine may need many.
class OperationsPrivate : public TestPrivate
{
public:
    using TestPrivate::TestPrivate;

    std::chrono::milliseconds ipcLockTimeout() const override { return std::chrono::seconds(10); }
    std::chrono::milliseconds sendTimeout() const override { return send.load(); }
    std::chrono::milliseconds answerTimeout() const override { return std::chrono::seconds(10); }

    bool supportsFeature3() const override { return feature3; }
    bool supportsLedIntegration() const override { return ledIntegration; }
    bool isLedIntegrationIncluded() const override { return ledIncluded; }

    // Whether a transfer of the device runs or waits for a pool thread.
    bool laneBusy() const { return deviceLane()->busy(); }

    std::atomic<std::chrono::milliseconds> send{std::chrono::seconds(10)};
    std::atomic<bool> feature3{false};
    std::atomic<bool> ledIntegration{false};
    std::atomic<bool> ledIncluded{false};
};

// Constants of a family sold under the maker's vendor id as sub-device 128.
class TestConstants : public Nolva::Abstract2BayConstants
{
public:
    std::int32_t subDevice() const override { return 128; }
    std::uint16_t vendorId() const override { return 0x2F4C; }
    std::uint16_t productId() const override { return 0x0081; }
    std::uint8_t packageVDId() const override { return 1; }
    std::string packageVDName() const override { return "Array"; }
    std::uint8_t pdPackageVDId() const override { return 1; }
};

// An adapter handle over OperationsPrivate on the scripted device of TwoBayTest; the cache is
// set directly where a test needs a given state.
class OperationsTest : public TwoBayTest
{
protected:
    // Sectors of 512 bytes of a 1 TB and a 2 TB disk.
    static constexpr std::uint64_t k1TB = 1953525168;
    static constexpr std::uint64_t k2TB = 3907029168;

    void SetUp() override;
    void TearDown() override;

    // Opens the adapter (once).
    void open();
    // Sets the cache of a two-bay RAID 1 of a 1 TB and a 2 TB disk at normal power, fully read.
    void fillCache();
    // Runs f on the private under its exclusive lock.
    template <typename F>
    void withCache(F &&f)
    {
        std::unique_lock<std::shared_mutex> hold(p->lock);
        f(*p);
    }

    std::shared_ptr<Nolva::Abstract2BayAdapter> adapter;
    OperationsPrivate *p = nullptr;
};

Nolva::HDDInfo diskOf(std::uint64_t sectors, const std::string &name, std::uint64_t rebuilt = 0);
