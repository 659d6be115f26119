/*
 * Attaches one QSignalSpy to each signal that an object's class adds to QObject, then reports,
 * looks up or resets the counts through that one list.
 */
#include "SignalLog.h"

#include <QMetaMethod>

namespace RecordTest {

SignalLog::SignalLog(QObject *object)
{
    const QMetaObject *meta = object->metaObject();
    // Starting past QObject's own methods leaves out destroyed and objectNameChanged.
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Signal)
            continue;
        m_spies.emplace_back(method.name(), std::make_unique<QSignalSpy>(object, method));
    }
}

QStringList SignalLog::emitted() const
{
    QStringList result;
    for (const auto &[name, spy] : m_spies) {
        if (spy->count() > 0)
            result.append(QString::fromLatin1(name) + QStringLiteral(" x") +
                          QString::number(spy->count()));
    }
    return result;
}

int SignalLog::count(const char *signalName) const
{
    for (const auto &[name, spy] : m_spies) {
        if (name == signalName)
            return spy->count();
    }
    // -1 tells an unknown name from a signal that was not emitted, which gives 0.
    return -1;
}

void SignalLog::clear()
{
    for (auto &entry : m_spies)
        entry.second->clear();
}

} // namespace RecordTest
