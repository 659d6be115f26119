#pragma once

#include "SimController.h"
#include "zr_api.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Nolva::Sim::Test {

using PageFunction = uint8_t (*)(uint8_t, uint8_t *);

// One page request as the bridge makes it: header written, records zero.
struct PageRequest
{
    std::vector<uint8_t> buffer;
    uint8_t status = 0;

    PageRequest(PageFunction function, uint8_t adapterId, uint16_t key, uint16_t req,
                uint8_t type = ZrApi::Page::TypePage, std::size_t bytes = 64 * 1024)
        : buffer(bytes, 0)
    {
        ZrApi::put8(buffer.data(), ZrApi::Page::Type, type);
        ZrApi::put16(buffer.data(), ZrApi::Page::Key, key);
        ZrApi::put16(buffer.data(), ZrApi::Page::Req, req);
        ZrApi::put16(buffer.data(), ZrApi::Page::Next, ZrApi::Page::End);
        status = function(adapterId, buffer.data());
    }

    uint16_t returned() const { return ZrApi::get16(buffer.data(), ZrApi::Page::Return); }
    uint16_t next() const { return ZrApi::get16(buffer.data(), ZrApi::Page::Next); }
    const uint8_t *record(std::size_t i, std::size_t size) const
    {
        return buffer.data() + ZrApi::Page::HeaderSize + i * size;
    }
    // The keys of the placed records, in page order.
    std::vector<uint16_t> keys(std::size_t size, std::size_t keyOffset) const
    {
        std::vector<uint16_t> result;
        for (std::size_t i = 0; i < returned() && i < 64; ++i)
            result.push_back(ZrApi::get16(record(i, size), keyOffset));
        return result;
    }
};

// One adapter with `count` disks of ids 1, 1 + step, 1 + 2 x step, ... (as many bays) and as
// many one-disk RAID 0 arrays (disk group and array ids equal to the disk ids).
inline std::string manyRecordsScenario(unsigned count, unsigned step = 1,
                                       unsigned maxTransferKiB = 32)
{
    std::string disks, arrays;
    for (unsigned i = 0; i < count; ++i) {
        const std::string id = std::to_string(1 + i * step);
        disks += std::string(i ? "," : "") + "{\"id\":" + id + ",\"sizeKiB\":1048576}";
        arrays += std::string(i ? "," : "") + "{\"dgId\":" + id + ",\"raid\":0,\"members\":[" + id +
                  "]}";
    }
    const unsigned bays = count ? 1 + (count - 1) * step : 0;
    return "{\"controller\":{\"adapters\":[{\"serial\":\"MANY\",\"maxPd\":" + std::to_string(bays) +
           ",\"maxTransferKiB\":" + std::to_string(maxTransferKiB) + ",\"disks\":[" + disks +
           "],\"arrays\":[" + arrays + "]}]}}";
}

// Resets the simulator around every test, so a whole test binary also passes in one process.
class SimTest : public ::testing::Test
{
protected:
    void SetUp() override { SimController::instance().reset(); }
    void TearDown() override { SimController::instance().reset(); }

    SimController &sim() { return SimController::instance(); }

    void load(const std::string &json)
    {
        std::string error;
        ASSERT_TRUE(sim().loadScenarioText(json, &error)) << error;
    }
};

} // namespace Nolva::Sim::Test
