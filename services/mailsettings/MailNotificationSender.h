#pragma once

#include "EnumTypes.h"
#include "EventItem.h"
#include "EventNotificationSender.h"

#include <QObject>
#include <QString>

#include <memory>

class MailNotificationSenderPrivate;

// The settings behind the e-mail notification wizard. Only "enabled" is persisted, under
// "email/enabled" of the application's default settings; the other values live in memory only
// and the password is never written or logged. Sending is withdrawn: isOnline() and the
// sendMessage overloads answer false and send nothing. It is the event list's notification
// sender, which the composition root gives the list. GUI thread.
class MailNotificationSender
    : public QObject
    , public Models::EventNotificationSender
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool customServerInUse READ customServerInUse WRITE setCustomServerInUse NOTIFY
                       notificationServerChanged)
    Q_PROPERTY(bool defaultServerInUse READ defaultServerInUse WRITE setDefaultServerInUse NOTIFY
                       notificationServerChanged)
    Q_PROPERTY(bool informationalEnabled READ informationalEnabled WRITE setInformationalEnabled
                       NOTIFY informationalEnabledChanged)
    Q_PROPERTY(bool warningsEnabled READ warningsEnabled WRITE setWarningsEnabled NOTIFY
                       warningsEnabledChanged)
    Q_PROPERTY(bool errorsEnabled READ errorsEnabled WRITE setErrorsEnabled NOTIFY
                       errorsEnabledChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(bool mailServerIsAvailable READ mailServerIsAvailable NOTIFY
                       mailServerIsAvailableChanged)
    Q_PROPERTY(QString smtpServer READ smtpServer WRITE setSmtpServer NOTIFY SMTPServerChanged)
    Q_PROPERTY(ushort smtpPort READ smtpPort WRITE setSmtpPort NOTIFY SMTPPortChanged)
    Q_PROPERTY(bool smtpUseSSL READ smtpUseSSL WRITE setSmtpUseSSL NOTIFY SMTPUseSSLChanged)
    Q_PROPERTY(QString userName READ userName WRITE setUserName NOTIFY userNameChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)

public:
    static constexpr int DefaultReloadDelayMs = 750;

    // Loads the settings at once. reloadDelayMs is the wait of updateConfig().
    explicit MailNotificationSender(QObject *parent = nullptr,
                                    int reloadDelayMs = DefaultReloadDelayMs);
    ~MailNotificationSender() override;

    bool enabled() const;
    // Stores the value, saves "email/enabled" as a choice of the user (SettingsManager::
    // storeChoice: a value the file did not take holds for the run and the failure is
    // announced), then emits; an unchanged value does nothing.
    void setEnabled(bool enabled);

    // The negation of defaultServerInUse; both notify with the default-server flag.
    bool customServerInUse() const;
    void setCustomServerInUse(bool inUse);
    bool defaultServerInUse() const;
    void setDefaultServerInUse(bool inUse);

    bool informationalEnabled() const;
    void setInformationalEnabled(bool enabled);
    bool warningsEnabled() const;
    void setWarningsEnabled(bool enabled);
    bool errorsEnabled() const;
    void setErrorsEnabled(bool enabled);
    QString email() const;
    void setEmail(const QString &email);
    bool mailServerIsAvailable() const;
    QString smtpServer() const;
    void setSmtpServer(const QString &server);
    ushort smtpPort() const;
    void setSmtpPort(ushort port);
    bool smtpUseSSL() const;
    void setSmtpUseSSL(bool useSSL);
    QString userName() const;
    void setUserName(const QString &userName);
    QString password() const;
    void setPassword(const QString &password);

    // Reads "email/enabled" (absent: false) and takes it as enabled, emitting on a change; the
    // value read is not written back.
    Q_INVOKABLE void loadSettings();
    // Schedules one loadSettings() after the reload delay; every call schedules its own.
    Q_INVOKABLE void updateConfig();
    Q_INVOKABLE bool isOnline() const;
    Q_INVOKABLE bool sendMessage(Models::EventItem::Ptr evt,
                                 EnumTypes::SubDeviceType subDevice) override;
    Q_INVOKABLE bool sendMessage(const Models::EventItem *evt, EnumTypes::SubDeviceType subDevice);

signals:
    void enabledChanged(bool enabled);
    void notificationServerChanged(bool isDefaultServerInUse);
    void informationalEnabledChanged(bool enabled);
    void warningsEnabledChanged(bool enabled);
    void errorsEnabledChanged(bool enabled);
    void emailChanged(QString email);
    void mailServerIsAvailableChanged(bool isAvailable);
    void SMTPServerChanged(QString server);
    void SMTPPortChanged(ushort port);
    void SMTPUseSSLChanged(bool useSSL);
    void userNameChanged(QString userName);
    void passwordChanged(QString password);
    // Declared for the object's users; not raised while sending is withdrawn.
    void mailServerIsUnavailable();
    void mailFailed(QString message);

private:
    std::unique_ptr<MailNotificationSenderPrivate> d;
};
