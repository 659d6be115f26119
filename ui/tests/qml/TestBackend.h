#pragma once

#include "ListBackend.h"

#include <QObject>
#include <QStringList>

// The "TestBackend" singleton (module "NolvaTest" 1.0): QML tests script the one fake back end
// behind the Bridge front and read its call log. GUI thread only; the hub must exist before the
// first call (the runner builds it when the application is available).
class TestBackend : public QObject
{
    Q_OBJECT

public:
    TestBackend(ListBackendInstall &install, QObject *parent = nullptr);

    // The "Adapters" list answer from Adapter elements (see adapterXml).
    Q_INVOKABLE void setAdapters(const QStringList &elements);
    // An Adapter element; extra is inserted as further child elements.
    Q_INVOKABLE QString adapterXml(const QString &serial, int id, int subDevice,
                                   const QString &extra = QString()) const;
    // The single answer of (type, id), e.g. ("Adapter", serial); an empty answer removes it.
    Q_INVOKABLE void setSingle(const QString &type, const QString &id, const QString &answer);
    // The list answer of type (e.g. "PD") from its elements, wrapped in listName (e.g. "PDs").
    Q_INVOKABLE void setList(const QString &type, const QString &listName,
                             const QStringList &elements);
    Q_INVOKABLE void setCommandCode(int code);
    // The next event answer; an empty text answers no events.
    Q_INVOKABLE void setEvents(const QString &events);
    // Every call since the last clear, as "<back end>:<call>", oldest first.
    Q_INVOKABLE QStringList callLog() const;
    Q_INVOKABLE void clearCallLog();
    // No adapters, no lists, no single answers, no events, command code 0 and an empty log.
    Q_INVOKABLE void reset();

private:
    ListBackend *backend() const;

    ListBackendInstall &m_install;
};
