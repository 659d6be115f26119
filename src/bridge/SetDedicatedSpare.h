#pragma once

#include "Command.h"

#include <cstdint>

// _SetDSpareDate: the array and the disk of a dedicated-spare request.
struct SetDSpareData
{
    uint16_t arrayId;
    uint16_t diskId;
};

// "PackageVDDSpare": makes a free disk a dedicated spare of an array. Both ids are ordinary
// children ("PackageVDID", "DiskID"), not keys, and are kept between requests.
class SetDedicatedSpare final : public Command<SetDSpareData>
{
public:
    SetDedicatedSpare();

    void setAdapter(uint8_t adapterId) override;
    void parse(const StructMiddle &request) override;
    void run() override;
};
