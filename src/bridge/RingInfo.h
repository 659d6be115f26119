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
    // A ring state offers nothing but the mute, which harms no enclosure, so a sounding alarm can
    // be muted on a held adapter too.
    bool answersWhileHeld() const override { return true; }
};
