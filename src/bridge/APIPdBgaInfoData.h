#pragma once

#include "APIRequestData.h"

// The disks' background tasks (_HD_BGA_STATUS), keyed by disk id.
class APIPdBgaInfoData final : public APIRequestData<HdBgaStatusRecord>
{
public:
    APIPdBgaInfoData();

protected:
    bool fetch() override;
};
