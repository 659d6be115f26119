#pragma once

#include "APISingleData.h"

// The migration target (_LD_Info layout) of the array whose id is the key, on the adapter
// given to requestAll or requestOne. Lookups only: a walk is always at its end. find does not
// clear the record first.
class APIMigrateTargetVDInfoData final : public APISingleData<LdInfoRecord>
{
public:
    APIMigrateTargetVDInfoData() = default;

    LdInfoRecord *find(uint16_t key, bool &found) override;
    void moveToNext() override {}
    bool isEnd() override { return true; }
    bool fetch() override { return true; }
};
