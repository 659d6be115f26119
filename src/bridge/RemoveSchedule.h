#pragma once

#include "AttachedAdapters.h"
#include "CommandInterface.h"

#include <optional>

// "RemoveSchedule": removes the schedule whose index is the child "Index", an index as the store
// writes it (decimal, no sign, blank or leading zero, up to 65535) stated once; each request
// starts from nothing, so no earlier request's index stands in for one left out. "AdapterID"
// (an adapter id as the store writes it, AddSchedule::readAdapterId; absent for none) names the
// adapter the schedule belongs to: the row is then removed only where it is the one row of the
// list with that index and holds that adapter's serial. Answers 0 also when no schedule has that
// index, 6 when "Index" is missing, repeated or no such index or "AdapterID" is present but no
// such id, 13 or 19 where "AdapterID" names an adapter that an add could not name
// (AddSchedule::findOwner), 7 when the row is another adapter's or its index is held by several
// rows, and 1 when db.xml could not be read or written; nothing is removed but on 0.
class RemoveSchedule final : public CommandInterface
{
public:
    RemoveSchedule();

    void setAdapter(uint8_t adapterId) override;
    void parse(const StructMiddle &request) override;
    void run() override;

private:
    std::optional<AttachedAdapters::Adapter> m_owner; // the adapter named, where one is
};
