#pragma once

#include <QProcess>
#include <QString>
#include <QVariantList>

// A process that QML starts with a program and its arguments; QML sees the process's own
// signals and properties. The program and each argument reach the new process unchanged, as
// one entry of its argument vector each: no shell reads them. GUI thread only.
class ScriptLauncher : public QProcess
{
    Q_OBJECT

public:
    explicit ScriptLauncher(QObject *parent = nullptr);
    ~ScriptLauncher() override;

    // Starts the program with each argument converted to text, opened for reading and
    // writing. A program that cannot start is reported through errorOccurred().
    Q_INVOKABLE void start(const QString &program, const QVariantList &arguments);
};
