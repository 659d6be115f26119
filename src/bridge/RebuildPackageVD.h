#pragma once

#include "ApiRecord.h"
#include "Command.h"

#include <cstdint>

// "RebuildPackageVD": rebuilds the disk group named by the key onto the listed disks. The
// group id is renewed at every request; the disk list is kept when a request leaves it out.
// A "Disks" list longer than the record holds is refused with 7.
class RebuildPackageVD final : public Command<ApiRecord<ZrApi::Rebuild::Size>>
{
public:
    RebuildPackageVD();

    void setAdapter(uint8_t adapterId) override;
    void parse(const StructMiddle &request) override;
    void run() override;
};
