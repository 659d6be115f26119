/*
 * Builds the CheckSchedule request, which has no values to set, so that the command can be sent as
 * soon as it is constructed.
 */
#include "CheckSchedule.h"
#include "AbstractCommandPrivate.h"

namespace Commands {

class CheckSchedulePrivate : public AbstractCommandPrivate
{
public:
    bool isValid() const override;
    QString toXml() const override;
};

bool CheckSchedulePrivate::isValid() const
{
    return true;
}

QString CheckSchedulePrivate::toXml() const
{
    return writeRequest(QStringLiteral("CheckSchedule"), nullptr);
}

CheckSchedule::CheckSchedule(QObject *parent)
    : AbstractCommand(std::make_unique<CheckSchedulePrivate>(), parent)
{}

} // namespace Commands
