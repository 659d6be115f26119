#pragma once

#include "APIRequestData.h"

// The disk configurations (_HD_CONFIG), keyed by disk id.
class APIPdConfigData final : public APIRequestData<HdConfigRecord>
{
public:
    APIPdConfigData();

protected:
    bool fetch() override;
};
