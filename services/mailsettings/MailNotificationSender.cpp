/*
 * Holds the notification settings in a private record and tells listeners when a value changes.
 * Most setters go through one helper that ignores an equal value, stores a new one and then emits.
 * The enabled switch alone also passes through SettingsManager: its setter saves it, and
 * loadSettings() takes it back without saving. updateConfig() only delays such a load, so it needs
 * a running event loop to take effect.
 */
#include "MailNotificationSender.h"

#include "SettingsManager.h"

#include <QTimer>

namespace {

// Used for both loading and saving, so the two cannot drift to different entries.
const QString enabledKey = QStringLiteral("email/enabled");

} // namespace

// The settings record: all values zero or empty at creation, but the server's availability,
// which stays true.
class MailNotificationSenderPrivate
{
public:
    explicit MailNotificationSenderPrivate(int delay)
        : reloadDelayMs(delay)
    {}

    // Handed to each timer that updateConfig() starts; 0 makes the reload due at the next pass of
    // the event loop.
    int reloadDelayMs;
    bool enabled = false;
    // Backs both server properties: the custom server is in use exactly when this is false, as it
    // is at the start.
    bool defaultServer = false;
    bool informationalEnabled = false;
    bool warningsEnabled = false;
    bool errorsEnabled = false;
    QString email;
    QString smtpServer;
    ushort smtpPort = 0;
    bool smtpUseSSL = false;
    QString userName;
    QString password;
    bool mailServerAvailable = true;
};

namespace {

// Compare, assign, then emit with the new value.
template <typename T, typename Signal>
void assign(MailNotificationSender *q, T &field, const T &value, Signal signal)
{
    // Stops the echo of a two-way binding: a port set to 25 twice emits once, and a slot that
    // writes the same value back ends here.
    if (field == value)
        return;
    // Stored before the signal, so a slot that calls the getter already sees the new value.
    field = value;
    emit(q->*signal)(value);
}

} // namespace

MailNotificationSender::MailNotificationSender(QObject *parent, int reloadDelayMs)
    : QObject(parent)
    , d(std::make_unique<MailNotificationSenderPrivate>(reloadDelayMs))
{
    // Nothing can be connected to this object yet, so a switch loaded as on is not heard as a
    // signal; users read enabled() after construction.
    loadSettings();
}

// Defaulted here and not in the header, because unique_ptr needs the complete private type to
// delete it.
MailNotificationSender::~MailNotificationSender() = default;

bool MailNotificationSender::enabled() const
{
    return d->enabled;
}

void MailNotificationSender::setEnabled(bool enabled)
{
    if (d->enabled == enabled)
        return;
    // Written out instead of using assign(), as saving has to come between the two other steps.
    // The field is set first, so the choice holds even if it cannot be saved, and listeners of
    // enabledChanged run after the attempt to save.
    d->enabled = enabled;
    SettingsManager().storeChoice(enabledKey, enabled);
    emit enabledChanged(enabled);
}

bool MailNotificationSender::customServerInUse() const
{
    return !d->defaultServer;
}

void MailNotificationSender::setCustomServerInUse(bool inUse)
{
    // The flag is inverted on the way in but not in the signal: choosing the custom server while
    // the default one is on emits false.
    setDefaultServerInUse(!inUse);
}

bool MailNotificationSender::defaultServerInUse() const
{
    return d->defaultServer;
}

void MailNotificationSender::setDefaultServerInUse(bool inUse)
{
    assign(this, d->defaultServer, inUse, &MailNotificationSender::notificationServerChanged);
}

bool MailNotificationSender::informationalEnabled() const
{
    return d->informationalEnabled;
}

void MailNotificationSender::setInformationalEnabled(bool enabled)
{
    assign(this, d->informationalEnabled, enabled,
           &MailNotificationSender::informationalEnabledChanged);
}

bool MailNotificationSender::warningsEnabled() const
{
    return d->warningsEnabled;
}

void MailNotificationSender::setWarningsEnabled(bool enabled)
{
    assign(this, d->warningsEnabled, enabled, &MailNotificationSender::warningsEnabledChanged);
}

bool MailNotificationSender::errorsEnabled() const
{
    return d->errorsEnabled;
}

void MailNotificationSender::setErrorsEnabled(bool enabled)
{
    assign(this, d->errorsEnabled, enabled, &MailNotificationSender::errorsEnabledChanged);
}

QString MailNotificationSender::email() const
{
    return d->email;
}

void MailNotificationSender::setEmail(const QString &email)
{
    assign(this, d->email, email, &MailNotificationSender::emailChanged);
}

bool MailNotificationSender::mailServerIsAvailable() const
{
    return d->mailServerAvailable;
}

QString MailNotificationSender::smtpServer() const
{
    return d->smtpServer;
}

void MailNotificationSender::setSmtpServer(const QString &server)
{
    assign(this, d->smtpServer, server, &MailNotificationSender::SMTPServerChanged);
}

ushort MailNotificationSender::smtpPort() const
{
    return d->smtpPort;
}

void MailNotificationSender::setSmtpPort(ushort port)
{
    assign(this, d->smtpPort, port, &MailNotificationSender::SMTPPortChanged);
}

bool MailNotificationSender::smtpUseSSL() const
{
    return d->smtpUseSSL;
}

void MailNotificationSender::setSmtpUseSSL(bool useSSL)
{
    assign(this, d->smtpUseSSL, useSSL, &MailNotificationSender::SMTPUseSSLChanged);
}

QString MailNotificationSender::userName() const
{
    return d->userName;
}

void MailNotificationSender::setUserName(const QString &userName)
{
    assign(this, d->userName, userName, &MailNotificationSender::userNameChanged);
}

QString MailNotificationSender::password() const
{
    return d->password;
}

void MailNotificationSender::setPassword(const QString &password)
{
    assign(this, d->password, password, &MailNotificationSender::passwordChanged);
}

// Text converts by QVariant's rule: empty, "0" and "false" give false, other text gives true. If
// the key has gone since the last load, an enabled switch turns off and emits.
void MailNotificationSender::loadSettings()
{
    // The value read is the file's own: it is taken without being written back.
    assign(this, d->enabled, SettingsManager().value(enabledKey, false).toBool(),
           &MailNotificationSender::enabledChanged);
}

void MailNotificationSender::updateConfig()
{
    // One timer per call, so that every call reloads; each timer goes with its shot.
    auto *timer = new QTimer(this);
    // The object owns the timer, so a reload still pending when the object is destroyed goes with
    // it. With a delay of 750, calls at 0 and 200 ms reload at about 750 and 950 ms.
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, timer] {
        // Deletion is deferred because this runs inside the timer's own signal, where deleting the
        // sender directly would pull it away under the emission.
        timer->deleteLater();
        loadSettings();
    });
    timer->start(d->reloadDelayMs);
}

bool MailNotificationSender::isOnline() const
{
    return false;
}

bool MailNotificationSender::sendMessage(Models::EventItem::Ptr, EnumTypes::SubDeviceType)
{
    return false;
}

bool MailNotificationSender::sendMessage(const Models::EventItem *, EnumTypes::SubDeviceType)
{
    // The event is not looked at, so a null pointer gets the same answer.
    return false;
}
