#pragma once

#include "ApiRecord.h"
#include "Condition.h"
#include "VDDistribution.h"

#include <cstdint>

// "GetCreateTarget": the capacities an array of the requested level would have on the
// requested disks, answered from a dry run of the controller's disk group creation. A request
// the rules refuse (level, disk count, a "Disks" list longer than the record) answers from an
// empty distribution, without a controller call.
class CreateTarget final : public Condition<ApiRecord<ZrApi::CreateDg::Size>>
{
public:
    CreateTarget();

    void setAdapter(uint8_t adapterId) override;
    void parse(const StructMiddle &request) override;
    void run() override;
    void writeAnswer(std::string &result) override;

private:
    VDDistribution m_distribution;
    uint8_t m_diskCount = 0;
    uint8_t m_raid = 0;
    uint8_t m_parity = 0;
};
