/*
 * Sends a Rescan request, which has a name but no fields.
 */
#include "Rescan.h"
#include "AbstractCommandPrivate.h"

namespace Commands {

class RescanPrivate : public AbstractCommandPrivate
{
public:
    bool isValid() const override;
    QString toXml() const override;
};

bool RescanPrivate::isValid() const
{
    return true;
}

QString RescanPrivate::toXml() const
{
    // With no fields to write, nullptr takes the place of the lambda other commands pass.
    return writeRequest(QStringLiteral("Rescan"), nullptr);
}

Rescan::Rescan(QObject *parent)
    : AbstractCommand(std::make_unique<RescanPrivate>(), parent)
{}

} // namespace Commands
