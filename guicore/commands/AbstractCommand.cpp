/*
 * Holds what the commands share: the request text comes from the private part, and a result code
 * becomes signals and a stored answer.
 */
#include "AbstractCommand.h"
#include "AbstractCommandPrivate.h"

#include <utility>

namespace Commands {

AbstractCommand::AbstractCommand(std::unique_ptr<AbstractCommandPrivate> &&dd, QObject *parent)
    : QObject(parent)
    , d_ptr(std::move(dd))
{
    d_ptr->q_ptr = this;
}

AbstractCommand::~AbstractCommand() = default;

QString AbstractCommand::toXml() const
{
    return d_ptr->toXml();
}

void AbstractCommand::setAnswer(int code)
{
    const auto answer = static_cast<EnumTypes::ErrorType>(code);
    // These signals go out before the code is stored, so a slot on them that calls answer() still
    // reads the previous code.
    if (code == EnumTypes::Error_NoError)
        emit success();
    else
        emit error(answer);
    if (code != d_ptr->answer) {
        d_ptr->answer = code;
        emit answerChanged(answer);
    }
}

void AbstractCommand::emitStarted()
{
    emit started();
}

void AbstractCommand::emitFinished()
{
    emit finished();
}

EnumTypes::ErrorType AbstractCommand::answer() const
{
    return static_cast<EnumTypes::ErrorType>(d_ptr->answer);
}

} // namespace Commands
