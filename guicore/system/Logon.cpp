/*
 * Answers whether the process or a given account is an administrator through the platform layer,
 * checking the password first so that a wrong one ends the call before the account's rights are
 * looked up.
 */
#include "Logon.h"

#include "Log.h"
#include "LogonLayer.h"

#include <QByteArray>

#include <string.h>

#include <string>

bool isCurrentUserAdministrator()
{
    return Nolva::Platform::isCurrentProcessAdministrator();
}

bool checkAdministratorCredentials(const QString &user, const QString &password,
                                   const QString &domain)
{
    if (user.isEmpty() || !(domain.isEmpty() || domain == QLatin1String(".")))
        return false;
    const std::string account = user.toStdString();
    // This buffer is cleared once secret holds the bytes; explicit_bzero is used because a
    // compiler may drop a plain memset of memory that is not read again.
    QByteArray passwordBytes = password.toUtf8();
    std::string secret(passwordBytes.constData(), size_t(passwordBytes.size()));
    explicit_bzero(passwordBytes.data(), size_t(passwordBytes.size()));
    const bool accepted =
            Nolva::Platform::verifyAccountPassword(Nolva::Platform::logonService, account, secret);
    explicit_bzero(secret.data(), secret.size());
    if (!accepted)
        return false;
    logDebug() << "login pass correct, try to check is user an admin";
    return Nolva::Platform::isAdministratorAccount(account);
}
