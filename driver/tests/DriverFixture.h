#pragma once

#include "Harness.h"
#include "HbaExtension.h"
#include "PcieController.h"
#include "Ptstor.h"
#include "SrbHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace PtstorTest {

using Nolva::Sim::ControllerKind;
using Nolva::Sim::ControllerScenario;
using Nolva::Sim::PcieController;
using Nolva::StorPort::Harness;
using Nolva::StorPort::RegisterAccess;
using Nolva::StorPort::SrbHost;
using HostRequest = SrbHost::Request;

extern const char16_t kParametersKey[];

// One harness, one simulated controller and the driver's globals: one scenario per process.
class DriverFixture : public ::testing::Test
{
protected:
    // Creates the controller and attaches it; the uncached extension goes at uncachedPhysical.
    void attach(const ControllerScenario &scenario, uint64_t uncachedPhysical = 0x1'2340'0000ull);
    bool start(bool dump = false);
    // Attaches, starts and runs until the adapter is ready.
    bool startReady(const ControllerScenario &scenario, bool dump = false);
    bool runUntilReady(uint64_t boundMs = 20000);

    Ptstor::HbaExtension *hba() const
    {
        return static_cast<Ptstor::HbaExtension *>(harness.deviceExtension());
    }
    // Register writes (with the fence that follows each) on the register BAR at an offset.
    std::vector<uint32_t> writesTo(uint32_t offset) const;
    // True when every register write is directly followed by a fence.
    bool everyWriteFenced() const;

    // A request record in mapped memory whose completion is recorded in completed().
    struct Request
    {
        Ptstor::RequestContext *record = nullptr;
        SCSI_REQUEST_BLOCK srb{};
        uint8_t sense[32] = {};
        Harness::DmaBuffer data;
    };
    // A READ(10)/WRITE(10) of `blocks` blocks at lba, its data in `segments` pieces (the last takes
    // the rest).
    Request &transfer(bool write, uint32_t lba, uint16_t blocks, unsigned segments = 1);
    Request &noData(uint8_t opcode);
    // Queues requests on the pending list and sends them, under the StartIo lock.
    void submit(const std::vector<Request *> &requests);
    static const std::vector<Ptstor::RequestContext *> &completed();

    // The SRB host over the harness (created on first use).
    SrbHost &srbs();
    // A READ/WRITE/VERIFY SRB of the given CDB size, its buffer `offset` bytes into a page.
    HostRequest &transferSrb(SrbHost::Op op, unsigned cdbSize, uint64_t lba, uint32_t blocks,
                             uint8_t target = 0, uint8_t lun = 0, size_t offset = 0);
    bool runUntilSrbsDone(uint64_t boundMs = 2000);

    void TearDown() override;

    Harness harness;
    std::unique_ptr<SrbHost> host;
    std::unique_ptr<PcieController> controller;
    std::vector<std::unique_ptr<Request>> requests;
};

} // namespace PtstorTest
