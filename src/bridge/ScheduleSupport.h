#pragma once

#include "ConditionInterface.h"

#include <cstdint>

class AdapterKeys;

// "GetScheduleSupport": asks whether the adapter that the child "AdapterID" names may hold
// schedules, and answers "Answer" with the code an "AddSchedule" for it would meet for that
// reason, by the same checks (AddSchedule::admission): 0 when it may, 13 when it or the adapter
// list cannot be read or it is listed alike or held, 19 when another attached adapter reports
// the same serial. Like the add it addresses the adapter it names whatever is selected (nothing
// selected too), never the selection (addressesNamed); 6 when "AdapterID" is
// missing, repeated or no adapter id as the store writes it (AddSchedule::readAdapterId, read
// exactly as sent: ScheduleRequest), also where an earlier question named one. Reads db.xml not at
// all and writes nothing. A library that does not know the question answers nothing, so an asker
// never has it carried out as an add.
class ScheduleSupport final : public ConditionInterface
{
public:
    // `keys` is Management's and outlives the condition.
    explicit ScheduleSupport(AdapterKeys &keys);

    void setAdapter(uint8_t adapterId) override;
    void parseRequest(const std::string &text, const StructMiddle &record) override;
    void run() override;
    void writeAnswer(std::string &result) override;
    bool addressesNamed() const override { return true; }

private:
    AdapterKeys &m_keys;
};
