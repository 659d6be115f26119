/*
 * Builds the CancelRAIDRequest request, which carries no values: the private class answers isValid
 * and toXml, and the public class adds no state of its own.
 */
#include "CancelRAIDRequest.h"
#include "AbstractCommandPrivate.h"

namespace Commands {

class CancelRAIDRequestPrivate : public AbstractCommandPrivate
{
public:
    bool isValid() const override;
    QString toXml() const override;
};

bool CancelRAIDRequestPrivate::isValid() const
{
    return true;
}

QString CancelRAIDRequestPrivate::toXml() const
{
    // With no fields to send, nullptr stands in place of a value-writing function.
    return writeRequest(QStringLiteral("CancelRAIDRequest"), nullptr);
}

CancelRAIDRequest::CancelRAIDRequest(QObject *parent)
    : AbstractCommand(std::make_unique<CancelRAIDRequestPrivate>(), parent)
{}

} // namespace Commands
