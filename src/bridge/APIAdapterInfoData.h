#pragma once

#include "APISingleData.h"

// The adapter information (_Adapter_Info) of the adapter whose id is the key.
class APIAdapterInfoData final : public APISingleData<AdapterInfoRecord>
{
public:
    APIAdapterInfoData() = default;

    AdapterInfoRecord *find(uint16_t key, bool &found) override;
};
