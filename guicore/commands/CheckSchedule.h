#pragma once

#include "AbstractCommand.h"

namespace Commands {

class CheckSchedulePrivate;

// Starts every schedule that is due. Always valid.
class CheckSchedule : public AbstractCommand
{
    Q_OBJECT

public:
    explicit CheckSchedule(QObject *parent = nullptr);

private:
    Q_DECLARE_PRIVATE(CheckSchedule)
};

} // namespace Commands
