#pragma once

#include "CommandInterface.h"

// "RemoveSchedule": removes the schedule whose index is the key "Index". Answers 0 also when
// no schedule has that index, and 1 when db.xml could not be read or written.
class RemoveSchedule final : public CommandInterface
{
public:
    RemoveSchedule();

    void setAdapter(uint8_t adapterId) override;
    void parse(const StructMiddle &request) override;
    void run() override;
};
