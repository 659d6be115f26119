#pragma once

#include "APISingleData.h"

// The SMART attributes (_SMART_ARRAY, room for 30) of the disk whose id is the key, on the
// adapter given to requestAll or requestOne. Lookups only: a walk is always at its end.
// find does not clear the record first: a failed read leaves what the controller wrote.
class APISMARTData final : public APISingleData<SmartRecord>
{
public:
    APISMARTData() = default;

    SmartRecord *find(uint16_t key, bool &found) override;
    void moveToNext() override {}
    bool isEnd() override { return true; }
    bool fetch() override { return true; }
};
