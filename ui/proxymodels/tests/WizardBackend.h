#pragma once

#include "EnumTypes.h"
#include "FakeBridgeWrapperPrivate.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

// One fake back end behind the real Bridge front and hub, serving adapter "SERIAL-A" with the
// lists the test scripts; the list models are the process's singletons.
class WizardFixture : public ::testing::Test
{
protected:
    WizardFixture();

    // Scripts the adapter's levels, stripe sizes and extra elements, then fetches the adapter
    // list (which selects it).
    void setAdapter(const QList<int> &levels, const QList<int> &stripeSizes = {},
                    const QString &extra = {});
    // Scripts the list and fetches the list model.
    void setArrays(const QStringList &arrays);
    void setDisks(const QStringList &disks);

    // Condition answers, keyed by the request the program will send.
    void answerCreateTarget(int level, const QList<int> &disks, const std::string &answer);
    void answerMigrateTarget(int id, int level, const QList<int> &disks, const std::string &answer);
    void answerModifyTarget(int id, int level, const std::string &answer);

    int argc = 1;
    char name[5] = "test";
    char *argv[1] = {name};
    QCoreApplication application{argc, argv};
    FakeBackends backends{{"F"}};
    FakeBridgeWrapperPrivate *fake = nullptr;
};

// Element texts; sizes are KiB as the device reports them.
QString wizardArrayXml(int id, int raid, const QList<int> &disks, int vdBGA = 0,
                       const QString &extra = {});
QString wizardDiskXml(int id, int status, qulonglong sizeKiB = 1000000000,
                      const QString &extra = {});
// A target answer of the named condition.
std::string targetAnswer(const char *condition, qulonglong availableKiB, qulonglong backupKiB,
                         const QString &extra = {});

// Turns the event loop once for the objects released with deleteLater.
void processDeferredDeletes();
