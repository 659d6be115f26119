#pragma once

#include "FakeBridgeWrapperPrivate.h"

#include <QString>

#include <map>
#include <memory>
#include <string>

// A scripted back end for the list models: the fake's list answers, plus one single answer per
// (type, id). A single read of an unscripted id answers nothing.
class ListBackend : public FakeBridgeWrapperPrivate
{
public:
    using FakeBridgeWrapperPrivate::FakeBridgeWrapperPrivate;

    Nolva::SingleInfoAnswer getSingleInfo(const char *type, const char *id) override;

    void setSingle(const std::string &type, const QString &id, const QString &answer);
    void clearSingle(const std::string &type, const QString &id);
    void setList(const std::string &type, const QString &answer);
    void setAdapters(const QString &answer);

    std::map<std::string, std::map<std::string, std::string>> singles;
};

// Installs one ListBackend as the hub's only family; construct it before the application object
// and before any Bridge call. backend() builds the hub on first use.
class ListBackendInstall
{
public:
    ListBackendInstall();
    ListBackend *backend();
    std::shared_ptr<FakeCallLog> log = std::make_shared<FakeCallLog>();

private:
    std::shared_ptr<ListBackend *> m_backend = std::make_shared<ListBackend *>(nullptr);
};

// Element texts for scripting.
QString adapterXml(const QString &serial, int id, int subDevice, int linkType = 0,
                   const QString &extra = QString());
QString listXml(const char *listName, const QStringList &elements);
