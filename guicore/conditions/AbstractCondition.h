#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace Conditions {

class AbstractConditionPrivate;

// A query object: the caller sets its request properties, the sender hands its request document
// to the device layer and gives the answer back to applyAnswer, which fills the read-only result
// properties (their change signals fire before success()). A failed or wrong answer changes no
// result. GUI thread only. The sender calls: emitStarted, requestXml, applyAnswer, emitFinished.
class AbstractCondition : public QObject
{
    Q_OBJECT

public:
    ~AbstractCondition() override;

    // The request document, or an empty text when a required field is unset.
    QString requestXml() const;
    // Reads the answer; emits success() and gives true when it was this condition's answer,
    // otherwise emits error() and gives false.
    bool applyAnswer(const QString &answer);
    void emitStarted();
    void emitFinished();

signals:
    void started();
    void success();
    void error();
    void finished();

protected:
    // Takes ownership of the private part and points it back at this condition.
    AbstractCondition(std::unique_ptr<AbstractConditionPrivate> &&dd, QObject *parent);

    std::unique_ptr<AbstractConditionPrivate> d_ptr;
};

} // namespace Conditions
