#pragma once

// What the tests of the disk-formatting dialogue share: the simulated disk tool's script and
// transcript files, the simulated disks' state file, and waiting on the Qt event loop.

#include "SimDiskStateFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList &list, std::ostream *out)
{
    *out << "{\"" << list.join("\", \"").toStdString() << "\"}";
}
QT_END_NAMESPACE

namespace DiskToolTest {

// Writes the simulated tool's script: the knobs, its transcript file and volume folder.
inline bool writeScript(const QString &scriptFile, QJsonObject knobs, const QString &transcriptFile,
                        const QString &volumeRoot)
{
    knobs["transcript"] = transcriptFile;
    knobs["volumeRoot"] = volumeRoot;
    QFile file(scriptFile);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(QJsonDocument(knobs).toJson()) > 0;
}

// The lines of a text file; none when it does not exist.
inline QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

inline Nolva::Sim::SimDiskStates readStates(const QString &stateFile)
{
    Nolva::Sim::SimDiskStates result;
    std::string error;
    EXPECT_TRUE(Nolva::Sim::readSimDiskStates(stateFile.toStdString(), result, error)) << error;
    return result;
}

// Runs the event loop until the condition holds or the time is up; whether it holds.
inline bool spinUntil(const std::function<bool()> &condition, int milliseconds = 30000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Outside a running event loop, deletions asked for at this level wait for this call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return condition();
}

inline void spinFor(int milliseconds)
{
    spinUntil([] { return false; }, milliseconds);
}

} // namespace DiskToolTest
