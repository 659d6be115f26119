/*
 * Finds an installed program through a settings file in the configuration folders, then starts it,
 * and can open its support page in the browser. installLocation() feeds executablePath(), on which
 * both isInstalled() and launch() rest. Nothing is cached, so each call sees the files as they are
 * at that moment.
 */
#include "VexaPelloreLauncher.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QUrl>

namespace {

const char UninstallFile[] = "nolva/uninstall.ini";
// In the INI file this is the entry InstallLocation in the section [Pellore].
const char InstallLocationKey[] = "Pellore/InstallLocation";

// The configuration folders to look in, system ones first. Relative entries are ignored, as
// the desktop's folder rules require.
QStringList configurationFolders()
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QStringList folders;
    QString systemFolders = environment.value(QStringLiteral("XDG_CONFIG_DIRS"));
    // An empty variable counts as unset, here and for the user's folder.
    if (systemFolders.isEmpty())
        systemFolders = QStringLiteral("/etc/xdg");
    for (const QString &folder : systemFolders.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        folders << folder;
    QString userFolder = environment.value(QStringLiteral("XDG_CONFIG_HOME"));
    if (userFolder.isEmpty())
        userFolder = QDir::homePath() + QStringLiteral("/.config");
    folders << userFolder;
    // Filtered last so that the rule covers the user's folder too: "/etc/xdg:conf" leaves
    // "/etc/xdg" and then the user's folder.
    QStringList absolute;
    for (const QString &folder : folders)
        if (QDir::isAbsolutePath(folder))
            absolute << folder;
    return absolute;
}

} // namespace

VexaPelloreLauncher::VexaPelloreLauncher(QObject *parent)
    : AbstractLaunchHelper(parent)
{}

VexaPelloreLauncher::~VexaPelloreLauncher() = default;

// The first non-empty location wins, so a system entry goes before the user's. A file without the
// entry does not stop the search.
QString VexaPelloreLauncher::installLocation() const
{
    for (const QString &folder : configurationFolders()) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(UninstallFile);
        if (!QFileInfo(path).isFile())
            continue;
        const QSettings file(path, QSettings::IniFormat);
        const QString location = file.value(QLatin1String(InstallLocationKey)).toString();
        if (!location.isEmpty())
            return location;
    }
    return QString();
}

QString VexaPelloreLauncher::executablePath() const
{
    const QString location = installLocation();
    // A relative location would depend on the current folder, so it counts as not installed.
    if (location.isEmpty() || !QDir::isAbsolutePath(location))
        return QString();
    const QString path =
            QDir::cleanPath(location + QLatin1Char('/') + QLatin1String(NOLVA_PELLORE_EXECUTABLE));
    // An entry whose program file is gone also counts as not installed.
    return QFileInfo(path).isFile() ? path : QString();
}

bool VexaPelloreLauncher::isInstalled() const
{
    return !executablePath().isEmpty();
}

bool VexaPelloreLauncher::launch()
{
    const QString path = executablePath();
    if (path.isEmpty())
        return false;
    return QProcess::startDetached(path, QStringList());
}

bool VexaPelloreLauncher::openExternalURL()
{
    QUrl page;
    // The page is put together from its parts and does not depend on whether the program is
    // installed.
    page.setScheme(QStringLiteral("https"));
    page.setHost(QStringLiteral(NOLVA_PELLORE_SUPPORT_HOST));
    page.setPath(QStringLiteral("/gb/en/support/software/pellore/"));
    page.setFragment(QStringLiteral(""));
    return QDesktopServices::openUrl(page);
}
