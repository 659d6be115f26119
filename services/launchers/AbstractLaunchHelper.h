#pragma once

#include <QObject>
#include <QString>

// Common base of the objects that start programs outside this one. Holds no data.
// GUI thread only.
class AbstractLaunchHelper : public QObject
{
    Q_OBJECT

public:
    explicit AbstractLaunchHelper(QObject *parent = nullptr);
    ~AbstractLaunchHelper() override;

    // The command interpreter line that runs the command on this computer (the processor
    // architectures as Qt names them, the system environment's WINDIR), or empty. The line is
    // only ever a description: nothing in this program starts a process from it, since its
    // single-string form would be split at blanks.
    QString cmdCommandLine(const QString &command) const;

    // The same line as a function of its inputs: empty unless the current architecture is
    // "x86_64" or "i386" and windowsFolder is not empty; "<windowsFolder>/sysnative/cmd.exe /C
    // <command>" for an "i386" build running on another architecture, otherwise
    // "<windowsFolder>/system32/cmd.exe /C <command>"; backslashes become forward slashes and
    // a folder that is not absolute is taken from the current folder.
    static QString cmdCommandLine(const QString &currentArchitecture,
                                  const QString &buildArchitecture, const QString &windowsFolder,
                                  const QString &command);
};
