#pragma once

#include "ScheduleBridgeDataPrivate.h"

namespace Models {

// The schedule record's private plus the name of the array the job acts on; nothing is added to
// the stored form.
class ScheduleItemPrivate : public ScheduleBridgeDataPrivate
{
public:
    QString target;
};

} // namespace Models
