#pragma once

#include "APIRequestData.h"

// The array configurations (_LD_Config), keyed by array id.
class APIVDConfigData final : public APIRequestData<LdConfigRecord>
{
public:
    APIVDConfigData();

protected:
    bool fetch() override;
};
