#pragma once

#include "CommandInterface.h"

// "RemoveSchedule": removes the schedule whose index is the child "Index", an index as the store
// writes it (decimal, no sign, blank or leading zero, up to 65535) stated once, read exactly as
// sent (ScheduleRequest); each request starts from nothing, so no earlier request's index stands
// in for one left out. It names a row, not an adapter: it is carried out whatever is selected.
// Answers 0 also when no schedule has that index, 6 when "Index" is missing, repeated or no
// such index, and 1 when db.xml could not be read or written; nothing is removed but on 0.
class RemoveSchedule final : public CommandInterface
{
public:
    RemoveSchedule();

    void setAdapter(uint8_t adapterId) override;
    void parseRequest(const std::string &text, const StructMiddle &record) override;
    void run() override;
};
