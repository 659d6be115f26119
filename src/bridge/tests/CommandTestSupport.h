#pragma once

// A dispatcher over the simulated controller for the tests of the commands and conditions:
// requests go through Management as the exports pass them; what reached the controller is
// read back from the simulator's call log. The USB rescan wait is recorded, never slept.

#include "Management.h"
#include "UsbRescan.h"

#include <SimController.h>
#include <SteadyClock.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace CommandTestSupport {

using Call = Nolva::Sim::SimController::Call;

// Adapter 0 (Thunderbolt, two-call creation): disks 1-15; disk 1 carries the block value 4096
// and disk 3 is the smallest. Disk groups 0 and 1 carry arrays 20 and 21 (group ids differ
// from array ids): RAID 1 "Mirror" on 7 and 8 with the dedicated spare 9, and RAID 5 "Parity"
// on 10 to 12 with a background initialisation at 10 %. Group 2 holds disk 13 without an array.
// Adapter 1 (USB, one-call creation): free disks 1-3.
inline const char *const scenario = R"({"controller":{"adapters":[
  {"serial":"CMD0","maxPd":16,"disks":[
    {"id":1,"sizeKiB":2097152,"diskBlock":4096},{"id":2,"sizeKiB":2097152},
    {"id":3,"sizeKiB":1048576},{"id":4,"sizeKiB":2097152},{"id":5,"sizeKiB":2097152},
    {"id":6,"sizeKiB":2097152},{"id":7,"sizeKiB":2097152},{"id":8,"sizeKiB":2097152},
    {"id":9,"sizeKiB":2097152},{"id":10,"sizeKiB":2097152},{"id":11,"sizeKiB":2097152},
    {"id":12,"sizeKiB":2097152},{"id":13,"sizeKiB":2097152},{"id":14,"sizeKiB":2097152},
    {"id":15,"sizeKiB":2097152}],
   "arrays":[
    {"dgId":0,"ldId":20,"raid":1,"members":[7,8],"spares":[9],"name":"Mirror"},
    {"dgId":1,"ldId":21,"raid":5,"members":[10,11,12],"name":"Parity",
     "task":{"kind":16,"progress":10,"state":1}},
    {"dgId":2,"raid":0,"members":[13],"noArray":true}]},
  {"serial":"USB1","link":"usb","advancedFeatures2":2,"disks":[
    {"id":1,"sizeKiB":1048576},{"id":2,"sizeKiB":1048576},{"id":3,"sizeKiB":1048576}]}
]}})";

// The controller functions that change state (or would, but for a dry run).
inline bool isChange(const std::string &function)
{
    static const std::set<std::string> changes = {
            "ZR_Adapter_SetConfig",
            "ZR_Adapter_Set_OEM_Data",
            "ZR_Create_PackageVD",
            "ZR_CreateOrModify_DG",
            "ZR_CreateOrModify_VD",
            "ZR_DG_SetConfig",
            "ZR_LD_SetConfig",
            "ZR_DG_Delete",
            "ZR_LD_Delete",
            "ZR_DG_StartMigration",
            "ZR_LD_DG_StartRebuild",
            "ZR_LD_StartINIT",
            "ZR_LD_StartConsistencyCheck",
            "ZR_DG_BGAControl",
            "ZR_LD_BGAControl",
            "ZR_PD_SetConfig",
            "ZR_PD_BGAControl",
            "ZR_PD_StartMediaPatrol",
            "ZR_PD_Spare2FreeHD",
            "ZR_PD_FreeHD2GlobalSpare",
            "ZR_PD_FreeHD2DGSpare",
            "ZR_PD_WipeHDMDD",
            "ZR_API_RescanAdapter",
    };
    return changes.count(function) != 0;
}

// Records the requested waits instead of sleeping.
class RecordingClock : public Nolva::Platform::SteadyClock
{
public:
    time_point now() const override { return time_point(); }
    void sleepFor(std::chrono::nanoseconds duration) const override { waits.push_back(duration); }

    mutable std::vector<std::chrono::nanoseconds> waits;
};

class CommandTest : public ::testing::Test
{
protected:
    using SimController = Nolva::Sim::SimController;

    void SetUp() override
    {
        sim.reset();
        management = std::make_unique<Management>();
        std::string error;
        ASSERT_TRUE(sim.loadScenarioText(scenario, &error)) << error;
        UsbRescan::setClock(&clock);
        sim.clearCallLog();
    }

    void TearDown() override
    {
        UsbRescan::setClock(nullptr);
        management.reset();
        sim.reset();
    }

    void select(uint8_t adapterId) { management->select(std::to_string(adapterId).c_str()); }

    // Sends a command with a fresh call log.
    uint8_t send(const std::string &request)
    {
        sim.clearCallLog();
        clock.waits.clear();
        return management->command(request.c_str());
    }

    // Asks a condition with a fresh call log; "(no answer)" when the pointer stays untouched.
    std::string ask(const std::string &request)
    {
        sim.clearCallLog();
        const char *answer = nullptr;
        management->condition(request.c_str(), &answer);
        return answer ? answer : "(no answer)";
    }

    // The changing calls of the last request, as "function arg,arg,...".
    std::vector<std::string> changes() const
    {
        std::vector<std::string> result;
        for (const Call &call : sim.callLog()) {
            if (!isChange(call.function))
                continue;
            std::string text = call.function;
            for (std::size_t i = 0; i < call.arguments.size(); ++i)
                text += (i ? "," : " ") + std::to_string(call.arguments[i]);
            result.push_back(text);
        }
        return result;
    }

    // The last call of `function` in the log; fails the test when there is none.
    Call last(const std::string &function) const
    {
        const std::vector<Call> log = sim.callLog();
        const auto it = std::find_if(log.rbegin(), log.rend(),
                                     [&](const Call &call) { return call.function == function; });
        EXPECT_NE(it, log.rend()) << "no call of " << function;
        return it == log.rend() ? Call() : *it;
    }

    SimController &sim = SimController::instance();
    std::unique_ptr<Management> management;
    RecordingClock clock;
};

inline uint16_t get16(const std::vector<uint8_t> &bytes, std::size_t offset)
{
    return offset + 1 < bytes.size() ? uint16_t(bytes[offset] | (bytes[offset + 1] << 8)) : 0xDEAD;
}

inline uint32_t get32(const std::vector<uint8_t> &bytes, std::size_t offset)
{
    return uint32_t(get16(bytes, offset)) | (uint32_t(get16(bytes, offset + 2)) << 16);
}

inline std::string text(const std::vector<uint8_t> &bytes, std::size_t offset, std::size_t width)
{
    if (offset + width > bytes.size())
        return "(out of record)";
    std::string result(reinterpret_cast<const char *>(bytes.data()) + offset, width);
    return result.substr(0, result.find('\0'));
}

} // namespace CommandTestSupport
