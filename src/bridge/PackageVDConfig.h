#pragma once

#include "ApiRecord.h"
#include "Command.h"

#include <cstdint>

// _PVD_CONFIG: a disk group's configuration followed by its first array's.
struct PVDConfig
{
    DgConfigRecord group;
    LdConfigRecord array;
};

// "PackageVDConfig": renames an array and sets its cache policy and its disks' write cache.
// Both configuration records are read from the controller at every request and written back
// whole, so fields the request leaves out keep the controller's values. A disk group that
// does not exist, carries no array or has no configuration answers 8 and nothing is written.
class PackageVDConfig final : public Command<PVDConfig>
{
public:
    PackageVDConfig();

    void setAdapter(uint8_t adapterId) override;
    void parse(const StructMiddle &request) override;
    void run() override;

private:
    uint16_t m_ldId = 0;
    uint8_t m_found = 0; // whether the array's configuration was found
};
