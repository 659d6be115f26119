#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The "TestLog" singleton (module "NolvaTest" 1.0): the records the program's log received while
// the runner ran, by level ("trace", "debug", "info", "warning", "error"), oldest first. The
// runner installs the capture before anything logs; device threads may log at any time, so the
// records are kept under a lock, the most recent ones only.
class TestLog : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Replaces the log's level sinks with the capture. Call it once, before anything logs and
    // while no other thread runs.
    static void install();

    // The texts of the records of that level.
    Q_INVOKABLE QStringList lines(const QString &level) const;
    // Whether a record of that level holds exactly this text.
    Q_INVOKABLE bool contains(const QString &level, const QString &text) const;
    // Forgets every record received so far.
    Q_INVOKABLE void clear();
};
