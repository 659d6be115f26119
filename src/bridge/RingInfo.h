#pragma once

#include "Info.h"

// "Buzzer": whether an enclosure's buzzer rings. The single query answers for the selected
// adapter whatever its key, and returns whether the read succeeded; the list "Buzzers" gives
// every adapter that the controller counts.
class RingInfo final : public Info
{
public:
    RingInfo();

    bool getSingle(uint8_t adapterId, const std::string &key, std::string &result) override;
    void getArray(uint8_t adapterId, std::string &result) override;
};
