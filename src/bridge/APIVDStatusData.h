#pragma once

#include "APIRequestData.h"

// The arrays' background-task states (_LD_STATUS), keyed by array id.
class APIVDStatusData final : public APIRequestData<LdStatusRecord>
{
public:
    APIVDStatusData();

protected:
    bool fetch() override;
};
