/*
 * Holds four on/off preferences in QSettings and decides where they are stored. Each getter reads
 * its key with the same default its setter passes to changeValue, so an absent key reads as that
 * default on both sides. initialize has to run before a default-constructed object of this class
 * is made, because it sets the format and folder such an object takes up.
 */
#include "SettingsManager.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QNetworkProxyFactory>
#include <QStandardPaths>
#include <QUrl>

#include <sys/stat.h>
#include <sys/types.h>

namespace {

const QString dataUsePoliciesAcceptedKey = QStringLiteral("UI/DataUsePoliciesAccepted");
const QString showRequestPermissionPopupKey = QStringLiteral("UI/ShowRequestPermissionPopup");
const QString systemProxyKey = QStringLiteral("network/useSystemConfiguration");
const QString restoreAdapterConfigKey = QStringLiteral("UI/RestoreAdapterConfigEnabled");

constexpr bool dataUsePoliciesAcceptedDefault = false;
constexpr bool showRequestPermissionPopupDefault = true;
constexpr bool systemProxyDefault = true;
constexpr bool restoreAdapterConfigDefault = true;

// Creates the folder 0700 in one step, so it is never open to others; its missing parents get
// the usual mode.
bool makePrivateFolder(const QString &path)
{
    const QString parent = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(parent))
        return false;
    // mkdir also fails when something already has the name, for instance a folder made since the
    // caller looked; isDir turns that case into success and leaves the folder's mode as it is.
    return ::mkdir(QFile::encodeName(path).constData(), 0700) == 0 || QFileInfo(path).isDir();
}

} // namespace

SettingsManager::SettingsManager(QObject *parent)
    : QSettings(parent)
{}

SettingsManager::SettingsManager(const QString &fileName, QSettings::Format format, QObject *parent)
    : QSettings(fileName, format, parent)
{}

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
    // Takes effect for the whole process before listeners hear of the change.
    QNetworkProxyFactory::setUseSystemConfiguration(enabled);
    emit useSystemProxyChanged();
}

void SettingsManager::setRestoreAdapterConfigEnabled(bool enabled)
{
    if (changeValue(restoreAdapterConfigKey, restoreAdapterConfigDefault, enabled))
        emit restoreAdapterConfigEnabledChanged();
}

bool SettingsManager::changeValue(const QString &key, bool defaultValue, bool newValue)
{
    // Compares with the value in effect, not with what is stored: with no proxy key stored,
    // setSystemProxyEnabled(true) finds true == true, writes nothing and emits nothing.
    if (value(key, defaultValue).toBool() == newValue)
        return false;
    setValue(key, newValue);
    return true;
}

QString SettingsManager::licenseText() const
{
    QFile file(QStringLiteral(":/resources/licenses/qt_en.txt"));
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void SettingsManager::showFile(const QString &path) const
{
    // fromLocalFile keeps characters such as # part of the path instead of reading them as URL
    // syntax.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool SettingsManager::initialize()
{
    const QString path = appDataPath();
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path);
    // QSettings falls back to the system scope for missing keys; the same folder there keeps
    // machine-wide files out.
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, path);

    // An empty path does not exist either, so it reaches the else branch and fails before
    // makePrivateFolder. A false return leaves the format and paths above set but skips the proxy
    // choice.
    const QFileInfo folder(path);
    if (folder.exists()) {
        if (!folder.isReadable())
            return false;
    } else if (path.isEmpty() || !makePrivateFolder(path)) {
        return false;
    }
    applyProxySetting();
    return true;
}

void SettingsManager::applyProxySetting()
{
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
    // Qt builds this from the organization and application names, so both must be set before the
    // first call.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString SettingsManager::eventsFilePath()
{
    return appDataDir().filePath(QStringLiteral("events.dat"));
}

QString SettingsManager::updateFilePath()
{
    return appDataDir().filePath(QStringLiteral("update.dat"));
}
