#pragma once

#include <QDir>
#include <QSettings>
#include <QString>

// The program's INI settings in the per-user application-data folder, as QML and the program's
// parts read and change them. Every instance made with a parent only uses the one default file
// that initialize() locates; the other constructor opens an explicit file. Setters compare
// with the key's default applied and write and emit only on a change; they store through
// storeChoice. GUI thread.
class SettingsManager : public QSettings
{
    Q_OBJECT
    Q_PROPERTY(bool dataUsePoliciesAccepted READ dataUsePoliciesAccepted WRITE
                       setDataUsePoliciesAccepted NOTIFY dataUsePoliciesAcceptedChanged)
    Q_PROPERTY(bool showRequestPermissionPopup READ showRequestPermissionPopup WRITE
                       setShowRequestPermissionPopup NOTIFY showRequestPermissionPopupChanged)
    Q_PROPERTY(bool systemProxyEnabled READ systemProxyEnabled WRITE setSystemProxyEnabled NOTIFY
                       useSystemProxyChanged)
    Q_PROPERTY(bool restoreAdapterConfigEnabled READ restoreAdapterConfigEnabled WRITE
                       setRestoreAdapterConfigEnabled NOTIFY restoreAdapterConfigEnabledChanged)

public:
    explicit SettingsManager(QObject *parent = nullptr);
    SettingsManager(const QString &fileName, QSettings::Format format, QObject *parent = nullptr);
    ~SettingsManager() override;

    bool dataUsePoliciesAccepted() const;
    bool showRequestPermissionPopup() const;
    bool systemProxyEnabled() const;
    bool restoreAdapterConfigEnabled() const;

    void setDataUsePoliciesAccepted(bool accepted);
    void setShowRequestPermissionPopup(bool show);
    // Also switches Qt's network access to the system proxy configuration, before emitting.
    void setSystemProxyEnabled(bool enabled);
    void setRestoreAdapterConfigEnabled(bool enabled);

    // The text of ":/resources/licenses/qt_en.txt" decoded as UTF-8; empty when it is missing.
    Q_INVOKABLE QString licenseText() const;
    // Asks the desktop to open the local file with its default application; a relative path
    // is taken from the program's folder (programFilePath).
    Q_INVOKABLE void showFile(const QString &path) const;
    // A relative path resolved against the folder of the running program, where the documents
    // installed beside it lie; an absolute path as it is.
    static QString programFilePath(const QString &path);

    // Stores a choice the user made (a consent, the language, a switch of a settings page):
    // writes value under key into this object's settings file through a settings object of its
    // own, syncs it and checks that the file took it. A value the file did not take stays in
    // Qt's cache of the file, which every settings object of the file reads while one of them
    // lives (the program keeps some for its whole run), so the choice holds until the program
    // ends; the failure is logged at warning level, every SettingsManager alive emits
    // choiceNotSaved, and the result is false.
    bool storeChoice(const QString &key, const QVariant &value);

    // Start-up: INI becomes the default settings format, with the application-data folder as
    // the path of both scopes (Qt adds the organisation sub-folder). The folders below the
    // per-user data home ("nolva", "Nolva RAID Manager" and the organisation sub-folder) go
    // through the platform's private-folder rule: created 0700, or accepted only as the user's
    // own and tightened to 0700; then the proxy setting is applied. False, with no proxy
    // setting applied, when a folder is refused, unreadable or cannot be made. Needs the
    // organisation and application names set.
    static bool initialize();
    static void applyProxySetting();
    static QDir appDataDir();
    static QString appDataPath();
    static QString eventsFilePath();
    static QString updateFilePath();

signals:
    void dataUsePoliciesAcceptedChanged();
    void showRequestPermissionPopupChanged();
    void useSystemProxyChanged();
    void restoreAdapterConfigEnabledChanged();
    // A choice could not be saved (storeChoice, on any SettingsManager of the program).
    void choiceNotSaved();

private:
    bool changeValue(const QString &key, bool defaultValue, bool value);
};
