#pragma once

#include "APIRequestData.h"

// The arrays (_LD_Info), keyed by array id.
class APIVDInfoData final : public APIRequestData<LdInfoRecord>
{
public:
    APIVDInfoData();

protected:
    bool fetch() override;
};
