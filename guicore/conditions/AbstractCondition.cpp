/*
 * Passes request building and answer parsing on to the private part and turns the parse result
 * into signals.
 */
#include "AbstractCondition.h"
#include "AbstractConditionPrivate.h"

#include <utility>

namespace Conditions {

AbstractCondition::AbstractCondition(std::unique_ptr<AbstractConditionPrivate> &&dd,
                                     QObject *parent)
    : QObject(parent)
    , d_ptr(std::move(dd))
{
    // This dereferences the pointer, so dd must not be null.
    d_ptr->q_ptr = this;
}

// Defaulted here, where the private class is complete, because unique_ptr needs that to delete it.
AbstractCondition::~AbstractCondition() = default;

QString AbstractCondition::requestXml() const
{
    return d_ptr->requestXml();
}

bool AbstractCondition::applyAnswer(const QString &answer)
{
    if (d_ptr->parseAnswer(answer)) {
        emit success();
        return true;
    }
    emit error();
    return false;
}

void AbstractCondition::emitStarted()
{
    emit started();
}

void AbstractCondition::emitFinished()
{
    emit finished();
}

} // namespace Conditions
