#pragma once

#include "ApiRecord.h"
#include "Condition.h"
#include "VDDistribution.h"

#include <cstdint>

// "GetMigrateTarget": the capacities the array named by the key "ID" would have after a
// migration to the requested level and disks, answered from a dry run. The target must keep
// the disk group's first member, bring a different disk when it keeps the member count, and
// be no smaller than the group (7 otherwise).
class MigrateTarget final : public Condition<ApiRecord<ZrApi::CreateDg::Size>>
{
public:
    MigrateTarget();

    void setAdapter(uint8_t adapterId) override;
    void parse(const StructMiddle &request) override;
    void run() override;
    void writeAnswer(std::string &result) override;

private:
    void fail(uint8_t status, const char *title);

    VDDistribution m_distribution;
    uint8_t m_diskCount = 0;
    uint8_t m_raid = 0;
    uint8_t m_parity = 0;
};
