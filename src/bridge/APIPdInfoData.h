#pragma once

#include "APIRequestData.h"

// The disks (_HD_Info), keyed by disk id.
// Read with ZR_PD_GetHDInfo_Ext, and with ZR_PD_GetHDInfo into a freshly written header when
// that fails.
class APIPdInfoData final : public APIRequestData<HdInfoRecord>
{
public:
    APIPdInfoData();

protected:
    bool fetch() override;
};
