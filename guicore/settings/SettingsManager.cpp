/*
 * Keeps the user's choices in an INI file inside a private application-data folder and supplies
 * the paths of other program files. initialize has to run after the program's identity is set and
 * before settings objects are created, because the identity decides the folder and
 * QSettings::setPath does not affect existing objects. Each setter goes through changeValue to
 * storeChoice, which writes at once and tells every live SettingsManager if the file could not be
 * saved.
 */
#include "SettingsManager.h"

#include "PrivateFolder.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QNetworkProxyFactory>
#include <QStandardPaths>
#include <QUrl>
#include <QVector>

namespace {

// These keys are the names in the settings file; renaming one makes a stored choice fall back to
// its default.
const QString dataUsePoliciesAcceptedKey = QStringLiteral("UI/DataUsePoliciesAccepted");
const QString showRequestPermissionPopupKey = QStringLiteral("UI/ShowRequestPermissionPopup");
const QString systemProxyKey = QStringLiteral("network/useSystemConfiguration");
const QString restoreAdapterConfigKey = QStringLiteral("UI/RestoreAdapterConfigEnabled");

// Getter and setter must use the same default. With no entry stored, switching the system proxy on
// compares true with true, so nothing is written or signalled.
constexpr bool dataUsePoliciesAcceptedDefault = false;
constexpr bool showRequestPermissionPopupDefault = true;
constexpr bool systemProxyDefault = true;
constexpr bool restoreAdapterConfigDefault = true;

// The application-data folder under the platform's private-folder rule: below the per-user
// data home each of its folders ("nolva", then "Nolva RAID Manager") is created 0700, or, when
// it exists, accepted only as the user's own and tightened to 0700.
bool preparePrivateFolder(const QString &path)
{
    // For a home of /home/u/.local/share and a path of /home/u/.local/share/nolva/Nolva RAID
    // Manager, the relative part is "nolva/Nolva RAID Manager", so both folders fall under the
    // rule. An empty home leads to the branch below.
    QString home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QString relative = home.isEmpty() ? QString() : QDir(home).relativeFilePath(path);
    if (relative.isEmpty() || relative.startsWith(QLatin1String("..")) ||
        QDir::isAbsolutePath(relative)) {
        // Not below the data home: the folder itself is the program's, its parents are not.
        home = QFileInfo(path).absolutePath();
        relative = QFileInfo(path).fileName();
    }
    return Nolva::Platform::preparePrivateFolders(QFile::encodeName(home).toStdString(),
                                                  QFile::encodeName(relative).toStdString());
}

// The SettingsManager objects alive, told when a choice could not be saved. GUI thread.
QVector<SettingsManager *> &liveManagers()
{
    // Created on the first call, so it exists whenever a constructor registers itself.
    static QVector<SettingsManager *> managers;
    return managers;
}

const char *statusName(QSettings::Status status)
{
    switch (status) {
    case QSettings::NoError:
        return "no error";
    case QSettings::AccessError:
        return "the file cannot be written";
    case QSettings::FormatError:
        return "the file is damaged";
    }
    // Reached only by a value outside the enumerators; without a default label, compilers can warn
    // when one is not handled.
    return "unknown error";
}

} // namespace

SettingsManager::SettingsManager(QObject *parent)
    : QSettings(parent)
{
    liveManagers().append(this);
}

SettingsManager::SettingsManager(const QString &fileName, QSettings::Format format, QObject *parent)
    : QSettings(fileName, format, parent)
{
    liveManagers().append(this);
}

SettingsManager::~SettingsManager()
{
    // Must happen before the object is gone, or storeChoice would emit on a dangling pointer.
    liveManagers().removeOne(this);
}

bool SettingsManager::dataUsePoliciesAccepted() const
{
    return value(dataUsePoliciesAcceptedKey, dataUsePoliciesAcceptedDefault).toBool();
}

bool SettingsManager::showRequestPermissionPopup() const
{
    return value(showRequestPermissionPopupKey, showRequestPermissionPopupDefault).toBool();
}

bool SettingsManager::systemProxyEnabled() const
{
    return value(systemProxyKey, systemProxyDefault).toBool();
}

bool SettingsManager::restoreAdapterConfigEnabled() const
{
    return value(restoreAdapterConfigKey, restoreAdapterConfigDefault).toBool();
}

void SettingsManager::setDataUsePoliciesAccepted(bool accepted)
{
    if (changeValue(dataUsePoliciesAcceptedKey, dataUsePoliciesAcceptedDefault, accepted))
        emit dataUsePoliciesAcceptedChanged();
}

void SettingsManager::setShowRequestPermissionPopup(bool show)
{
    if (changeValue(showRequestPermissionPopupKey, showRequestPermissionPopupDefault, show))
        emit showRequestPermissionPopupChanged();
}

void SettingsManager::setSystemProxyEnabled(bool enabled)
{
    if (!changeValue(systemProxyKey, systemProxyDefault, enabled))
        return;
    // Applied before the signal, so that slots already run under the new proxy rule.
    QNetworkProxyFactory::setUseSystemConfiguration(enabled);
    emit useSystemProxyChanged();
}

void SettingsManager::setRestoreAdapterConfigEnabled(bool enabled)
{
    if (changeValue(restoreAdapterConfigKey, restoreAdapterConfigDefault, enabled))
        emit restoreAdapterConfigEnabledChanged();
}

// Returns whether the effective value changed, not whether it was saved. After a failed save the
// setters still notify, because QSettings objects on the same file share their values within the
// process and the new choice is already in force.
bool SettingsManager::changeValue(const QString &key, bool defaultValue, bool newValue)
{
    if (value(key, defaultValue).toBool() == newValue)
        return false;
    storeChoice(key, newValue);
    return true;
}

bool SettingsManager::storeChoice(const QString &key, const QVariant &value)
{
    // A settings object of its own: Qt keeps a failure in an object's status for good, so only
    // a fresh one tells whether this write reached the file.
    QSettings writer(fileName(), format());
    writer.setValue(key, value);
    // Forces the write now; without it the status would not yet reflect the file.
    writer.sync();
    const QSettings::Status status = writer.status();
    if (status == QSettings::NoError)
        return true;
    qWarning().noquote() << QStringLiteral("Settings: the choice \"%1\" could not be saved to "
                                           "%2 (%3); it holds until the program ends")
                                    .arg(key, writer.fileName(),
                                         QLatin1String(statusName(status)));
    // Loops over a copy, so a slot that creates another SettingsManager cannot disturb the
    // iteration.
    for (SettingsManager *manager : QVector<SettingsManager *>(liveManagers()))
        emit manager->choiceNotSaved();
    return false;
}

QString SettingsManager::licenseText() const
{
    // Read from the program's built-in resources; if the text is missing or cannot be opened the
    // result is empty.
    QFile file(QStringLiteral(":/resources/licenses/qt_en.txt"));
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void SettingsManager::showFile(const QString &path) const
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(programFilePath(path)));
}

QString SettingsManager::programFilePath(const QString &path)
{
    // Relative paths are taken from the executable's folder, not the working directory: with the
    // program in /opt/app, "doc/a.txt" gives /opt/app/doc/a.txt. Absolute paths pass unchanged.
    return QDir::isRelativePath(path) ? QDir(QCoreApplication::applicationDirPath()).filePath(path)
                                      : path;
}

bool SettingsManager::initialize()
{
    const QString path = appDataPath();
    // These three calls come before any QSettings is built, including the one in
    // applyProxySetting. Both scopes get the same folder, so the system-wide lookup does not leave
    // it.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path);
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, path);

    // The empty test comes first, so no folder is prepared for a missing location. On a false
    // return the stored proxy choice has not been applied.
    if (path.isEmpty() || !preparePrivateFolder(path) || !QFileInfo(path).isReadable())
        return false;
    // Qt keeps the INI file in a folder named after the organisation inside that folder.
    const QString organisation = QCoreApplication::organizationName().isEmpty()
                                         ? QStringLiteral("Unknown Organization")
                                         : QCoreApplication::organizationName();
    // With the organisation "nolva" this prepares <path>/nolva before Qt would create it with
    // permissions of its own.
    if (!Nolva::Platform::preparePrivateFolders(QFile::encodeName(path).toStdString(),
                                                QFile::encodeName(organisation).toStdString()))
        return false;
    applyProxySetting();
    return true;
}

void SettingsManager::applyProxySetting()
{
    // A default-built object reads the file chosen by initialize, which is why this runs after the
    // folders are ready.
    const QSettings settings;
    QNetworkProxyFactory::setUseSystemConfiguration(
            settings.value(systemProxyKey, systemProxyDefault).toBool());
}

QDir SettingsManager::appDataDir()
{
    return QDir(appDataPath());
}

QString SettingsManager::appDataPath()
{
    // The location contains the organisation and application names, so a call before they are set
    // gives another folder.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString SettingsManager::eventsFilePath()
{
    // Only composes the path; neither the file nor its folder is created here.
    return appDataDir().filePath(QStringLiteral("events.dat"));
}

QString SettingsManager::updateFilePath()
{
    return appDataDir().filePath(QStringLiteral("update.dat"));
}
