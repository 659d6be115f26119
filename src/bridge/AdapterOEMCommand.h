#pragma once

#include "Command.h"

#include <cstdint>

// _Nolva_Data: the four request bytes of an OEM data record (offsets 8 to 11).
struct NolvaData
{
    uint8_t oemType;
    uint8_t oemValue;
    uint8_t oemId;
    uint8_t force;
};

// "OEMCommand": sends one OEM request to the enclosure. The four fields are kept between
// requests.
class AdapterOEMCommand final : public Command<NolvaData>
{
public:
    AdapterOEMCommand();

    void setAdapter(uint8_t adapterId) override;
    void parse(const StructMiddle &request) override;
    void run() override;
};
