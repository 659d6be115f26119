#pragma once

#include "CommandInterface.h"

// "InitSchedule": accepted and ignored, children included ("DBPath" is never read: db.xml
// lies where the library puts it). Answers 0.
class InitSchedule final : public CommandInterface
{
public:
    InitSchedule();

    void setAdapter(uint8_t adapterId) override;
    void parse(const StructMiddle &request) override;
    void run() override;
};
