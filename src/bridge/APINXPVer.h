#pragma once

#include "APIOEMData.h"

// The NXP firmware version (OEM data type 9) of the adapter whose id is the key: four bytes
// from ZrApi::OemData::NxpVersion. A first byte of 0 means the adapter has none: not found.
class APINXPVer final : public APIOEMData
{
public:
    APINXPVer() = default;

    OemDataRecord *find(uint16_t key, bool &found) override;
};
