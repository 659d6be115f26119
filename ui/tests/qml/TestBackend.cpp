/*
 * Lets QML tests script the fake back end: the setters turn test values into the XML answers and
 * fields it serves, and the log methods read or clear its recorded calls.
 */
#include "TestBackend.h"

// Keeps a reference, so the install must outlive this object. The back end itself is looked up on
// each call.
TestBackend::TestBackend(ListBackendInstall &install, QObject *parent)
    : QObject(parent)
    , m_install(install)
{}

ListBackend *TestBackend::backend() const
{
    return m_install.backend();
}

void TestBackend::setAdapters(const QStringList &elements)
{
    backend()->setAdapters(listXml("Adapters", elements));
}

QString TestBackend::adapterXml(const QString &serial, int id, int subDevice,
                                const QString &extra) const
{
    // The leading :: is needed because the member of the same name hides the free function.
    return ::adapterXml(serial, id, subDevice, 0, extra);
}

void TestBackend::setSingle(const QString &type, const QString &id, const QString &answer)
{
    if (answer.isEmpty())
        backend()->clearSingle(type.toStdString(), id);
    else
        backend()->setSingle(type.toStdString(), id, answer);
}

void TestBackend::setList(const QString &type, const QString &listName,
                          const QStringList &elements)
{
    backend()->setList(type.toStdString(), listXml(listName.toLatin1().constData(), elements));
}

void TestBackend::setCommandCode(int code)
{
    // Keeps the low 8 bits, so 256 would be stored as 0.
    backend()->commandCode = static_cast<std::uint8_t>(code);
}

void TestBackend::setEvents(const QString &events)
{
    if (events.isEmpty())
        backend()->events.reset();
    else
        backend()->events = events.toStdString();
}

QStringList TestBackend::callLog() const
{
    QStringList entries;
    for (const std::string &entry : m_install.log->entries())
        entries.append(QString::fromStdString(entry));
    return entries;
}

void TestBackend::clearCallLog()
{
    m_install.log->clear();
}

void TestBackend::reset()
{
    ListBackend *fake = backend();
    // An empty list still leaves an answer in place, namely an "Adapters" list without elements.
    fake->setAdapters(listXml("Adapters", {}));
    fake->singles.clear();
    fake->arrays.clear();
    fake->events.reset();
    fake->commandCode = 0;
    clearCallLog();
}
