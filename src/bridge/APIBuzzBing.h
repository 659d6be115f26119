#pragma once

#include "APIOEMData.h"

// Whether the buzzer of the adapter whose id is the key is ringing (OEM data type 13): the
// byte at ZrApi::OemData::RingState.
class APIBuzzBing final : public APIOEMData
{
public:
    APIBuzzBing() = default;

    OemDataRecord *find(uint16_t key, bool &found) override;
};
