/*
 * Sends a RestoreRAID request, which like Rescan consists of its name alone.
 */
#include "RestoreRAID.h"
#include "AbstractCommandPrivate.h"

namespace Commands {

class RestoreRAIDPrivate : public AbstractCommandPrivate
{
public:
    bool isValid() const override;
    QString toXml() const override;
};

bool RestoreRAIDPrivate::isValid() const
{
    // There are no properties to fill in, so nothing can be missing.
    return true;
}

QString RestoreRAIDPrivate::toXml() const
{
    return writeRequest(QStringLiteral("RestoreRAID"), nullptr);
}

RestoreRAID::RestoreRAID(QObject *parent)
    : AbstractCommand(std::make_unique<RestoreRAIDPrivate>(), parent)
{}

} // namespace Commands
