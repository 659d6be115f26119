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
// requests. The buzzer's mute (a user request, value 1, id 0) harms no enclosure whichever it
// reaches: it is the one request carried out on a twin or a held adapter.
class AdapterOEMCommand final : public Command<NolvaData>
{
public:
    AdapterOEMCommand();

    void setAdapter(uint8_t adapterId) override;
    void parse(const StructMiddle &request) override;
    bool harmsNone() const override;
    void run() override;
};
