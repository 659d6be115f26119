#pragma once

#include "APIRequestData.h"

// The blocks of disk space (_BLOCK_INFO), keyed by block id.
class APIBLKInfoData final : public APIRequestData<BlockInfoRecord>
{
public:
    APIBLKInfoData();

protected:
    bool fetch() override;
};
