#pragma once

#include "APISingleData.h"

// The OEM information (_Adapter_OEM_Info: support bits, link type) of the adapter given to
// requestAll or requestOne; find does not use its key.
class APIOEMInfo final : public APISingleData<OemInfoRecord>
{
public:
    APIOEMInfo() = default;

    OemInfoRecord *find(uint16_t key, bool &found) override;
};
