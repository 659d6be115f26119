/*
 * Builds the text of a command interpreter call. The member overload collects this computer's
 * values and passes them to the static one, which works from its arguments except for the current
 * folder.
 */
#include "AbstractLaunchHelper.h"

#include <QDir>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSysInfo>

namespace {

// Whether the text starts as an absolute path does on either system: "/..." or "X:/...".
bool isAbsoluteOnAnySystem(const QString &path)
{
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:/"));
    return path.startsWith(QLatin1Char('/')) || drive.match(path).hasMatch();
}

} // namespace

AbstractLaunchHelper::AbstractLaunchHelper(QObject *parent)
    : QObject(parent)
{}

AbstractLaunchHelper::~AbstractLaunchHelper() = default;

QString AbstractLaunchHelper::cmdCommandLine(const QString &command) const
{
    return cmdCommandLine(QSysInfo::currentCpuArchitecture(), QSysInfo::buildCpuArchitecture(),
                          QProcessEnvironment::systemEnvironment().value(QStringLiteral("WINDIR")),
                          command);
}

QString AbstractLaunchHelper::cmdCommandLine(const QString &currentArchitecture,
                                             const QString &buildArchitecture,
                                             const QString &windowsFolder, const QString &command)
{
    const QString i386 = QStringLiteral("i386");
    if (currentArchitecture != QLatin1String("x86_64") && currentArchitecture != i386)
        return QString();
    if (windowsFolder.isEmpty())
        return QString();
    // Windows redirects system32 for a 32-bit process on a 64-bit system; the sysnative alias
    // reaches the real folder.
    const bool redirected = buildArchitecture == i386 && currentArchitecture != i386;
    const QString pattern = redirected ? QStringLiteral("%1/sysnative/cmd.exe /C %2")
                                       : QStringLiteral("%1/system32/cmd.exe /C %2");
    QString line = pattern.arg(windowsFolder, command);
    // This must precede the absolute test, which looks for "X:/". It covers the command too:
    // "C:\Windows" with "dir C:\Temp" gives "C:/Windows/system32/cmd.exe /C dir C:/Temp".
    line.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!isAbsoluteOnAnySystem(line))
        line = QDir::current().absoluteFilePath(line);
    return line;
}
