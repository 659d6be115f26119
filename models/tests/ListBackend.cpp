/*
 * Answers the bridge's reads from texts that a test has scripted, and builds such texts. The
 * setters fill maps keyed by type, and for single answers also by id; getSingleInfo() looks them
 * up at each call, so a test can change an answer between two reads. ListBackendInstall registers
 * a factory that creates the back end and leaves a plain pointer to it for the test.
 */
#include "ListBackend.h"

#include "Bridge.h"

#include <QStringList>

// The base call is made for its side effects alone; its answer is dropped.
Nolva::SingleInfoAnswer ListBackend::getSingleInfo(const char *type, const char *id)
{
    FakeBridgeWrapperPrivate::getSingleInfo(type, id);
    const auto kind = singles.find(type);
    if (kind == singles.end())
        return {false, std::nullopt};
    const auto answer = kind->second.find(id);
    if (answer == kind->second.end())
        return {false, std::nullopt};
    return {true, answer->second};
}

void ListBackend::setSingle(const std::string &type, const QString &id, const QString &answer)
{
    singles[type][id.toStdString()] = answer.toStdString();
}

void ListBackend::clearSingle(const std::string &type, const QString &id)
{
    singles[type].erase(id.toStdString());
}

void ListBackend::setList(const std::string &type, const QString &answer)
{
    arrays[type] = answer.toStdString();
}

void ListBackend::setAdapters(const QString &answer)
{
    adapters = answer.toStdString();
}

ListBackendInstall::ListBackendInstall()
{
    // The lambda copies both shared pointers, so it can outlive this object. The wrapper owns the
    // back end; holder only points at it.
    Bridge::setBackendFactories({[log = log, holder = m_backend] {
        auto backend = std::make_unique<ListBackend>("L", log);
        *holder = backend.get();
        return std::make_unique<Nolva::AbstractBridgeWrapper>(std::move(backend));
    }});
}

ListBackend *ListBackendInstall::backend()
{
    // Makes the hub run the factory first; until then the pointer is null.
    Bridge::adapterWrapper();
    return *m_backend;
}

QString adapterXml(const QString &serial, int id, int subDevice, int linkType, const QString &extra)
{
    return QStringLiteral("<Adapter><AdapterLinkType>%1</AdapterLinkType><ID>%2</ID>"
                          "<Serial>%3</Serial><SubDevice>%4</SubDevice>%5</Adapter>")
            .arg(linkType)
            .arg(id)
            .arg(serial)
            .arg(subDevice)
            .arg(extra);
}

QString listXml(const char *listName, const QStringList &elements)
{
    const QString name = QString::fromLatin1(listName);
    if (elements.isEmpty())
        return QStringLiteral("<%1/>").arg(name);
    return QStringLiteral("<%1>%2</%1>").arg(name, elements.join(QString()));
}
