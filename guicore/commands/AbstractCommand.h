#pragma once

#include "EnumTypes.h"

#include <QObject>
#include <QString>

#include <memory>

namespace Commands {

class AbstractCommandPrivate;

// A request object that QML or the program fills through properties and hands to the sender.
// It writes its own request document (toXml) and receives the result code as its answer.
// GUI thread only. The sender calls, for one send: emitStarted, toXml, setAnswer, emitFinished.
class AbstractCommand : public QObject
{
    Q_OBJECT
    Q_PROPERTY(EnumTypes::ErrorType answer READ answer NOTIFY answerChanged)

public:
    ~AbstractCommand() override;

    // The request document, or an empty text (after a critical log line) when a required field
    // is unset.
    QString toXml() const;

    // Completion: success() for 0, otherwise error(code); then, when code differs from the
    // stored answer, stores it and emits answerChanged(code).
    void setAnswer(int code);
    void emitStarted();
    void emitFinished();
    EnumTypes::ErrorType answer() const;

signals:
    void started();
    void success();
    void error(EnumTypes::ErrorType error);
    void finished();
    void answerChanged(EnumTypes::ErrorType answer);

protected:
    // Takes ownership of the private part and points it back at this command.
    AbstractCommand(std::unique_ptr<AbstractCommandPrivate> &&dd, QObject *parent);

    std::unique_ptr<AbstractCommandPrivate> d_ptr;
};

} // namespace Commands
