#pragma once

#include <QObject>
#include <QString>

namespace Models {

// Whether the person using the program may manage the enclosures, and the check of an
// administrator's credentials for a sign-in dialog. All instances share one process-wide
// signed-in state, false at start, which follows the last authenticate() of any instance. GUI
// thread only; authenticate() blocks while the system checks the credentials.
class AuthorizationModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isCurrentUserAnAdmin READ isCurrentUserAnAdmin CONSTANT)
    Q_PROPERTY(bool isMacOS READ isMacOS CONSTANT)
    Q_PROPERTY(bool authenticated READ authenticated NOTIFY authenticatedChanged)

public:
    explicit AuthorizationModel(QObject *parent = nullptr);

    // Asked of the system on every read.
    bool isCurrentUserAnAdmin() const;
    // False on this platform: the sign-in screen is never needed.
    bool isMacOS() const;
    bool authenticated() const;

    // Checks the credentials (an administrator's, accepted by the system) and makes the result
    // the signed-in state; emits authenticatedChanged from this instance when the state changes.
    // The password is neither kept nor logged.
    Q_INVOKABLE bool authenticate(const QString &username, const QString &password,
                                  const QString &domain);
    Q_INVOKABLE bool authenticate(const QString &username, const QString &password);

signals:
    void authenticatedChanged(bool authenticated);
};

} // namespace Models
