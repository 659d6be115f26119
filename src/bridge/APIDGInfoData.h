#pragma once

#include "APIRequestData.h"

// The disk groups (_DG_Info), keyed by disk group id.
class APIDGInfoData final : public APIRequestData<DgInfoRecord>
{
public:
    APIDGInfoData();

protected:
    bool fetch() override;
};
