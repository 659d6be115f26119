#pragma once

#include "APIRequestData.h"

// The disks' places in the RAID configuration (_HD_RAID_STATUS), keyed by disk id.
class APIPdRaidStatus final : public APIRequestData<HdRaidStatusRecord>
{
public:
    APIPdRaidStatus();

protected:
    bool fetch() override;
};
