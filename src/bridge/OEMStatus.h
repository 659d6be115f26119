#pragma once

#include "AdapterOEMCommand.h"
#include "Condition.h"

#include <cstdint>

// "GetOEMStatus": reads one OEM status value of the enclosure ("OEMType", "OEMValue") and
// answers the OEM id the enclosure reports with it.
class OEMStatus final : public Condition<NolvaData>
{
public:
    OEMStatus();

    void setAdapter(uint8_t adapterId) override;
    void parse(const StructMiddle &request) override;
    void run() override;
    void writeAnswer(std::string &result) override;
};
