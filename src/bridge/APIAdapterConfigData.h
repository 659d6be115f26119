#pragma once

#include "APISingleData.h"

// The adapter configuration (_Adapter_Config_V2) of the adapter whose id is the key.
class APIAdapterConfigData final : public APISingleData<AdapterConfigRecord>
{
public:
    APIAdapterConfigData() = default;

    AdapterConfigRecord *find(uint16_t key, bool &found) override;
};
