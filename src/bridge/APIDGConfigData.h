#pragma once

#include "APIRequestData.h"

// The disk group configurations (_DG_CONFIG), keyed by disk group id.
class APIDGConfigData final : public APIRequestData<DgConfigRecord>
{
public:
    APIDGConfigData();

protected:
    bool fetch() override;
};
