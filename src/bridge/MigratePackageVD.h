#pragma once

#include "ApiRecord.h"
#include "Command.h"

#include <cstdint>

// "MigratePackageVD": moves an array to another RAID level or onto other disks. parse checks
// the target level against the array's present one (14) and prepares the 432-byte disk group
// record; run checks the disk count against the level (57) and starts the migration. A
// "Disks" list longer than the record holds is refused with 7. The record, and so the disk
// list, is kept between requests.
class MigratePackageVD final : public Command<ApiRecord<ZrApi::CreateDg::Size>>
{
public:
    MigratePackageVD();

    void setAdapter(uint8_t adapterId) override;
    void parse(const StructMiddle &request) override;
    void run() override;

private:
    uint8_t m_diskCount = 0;
    uint8_t m_raid = 0;
    uint8_t m_parity = 0;
};
