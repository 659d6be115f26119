/*
 * Passes the administrator questions to helper functions and keeps the outcome of the last sign-in
 * in one atomic flag for the whole process.
 */
#include "AuthorizationModel.h"

#include "Logon.h"

#include <atomic>

namespace Models {

namespace {

std::atomic<bool> &signedIn()
{
    static std::atomic<bool> state{false};
    return state;
}

} // namespace

AuthorizationModel::AuthorizationModel(QObject *parent)
    : QObject(parent)
{}

bool AuthorizationModel::isCurrentUserAnAdmin() const
{
    return isCurrentUserAdministrator();
}

bool AuthorizationModel::isMacOS() const
{
    return false;
}

bool AuthorizationModel::authenticated() const
{
    return signedIn().load();
}

bool AuthorizationModel::authenticate(const QString &username, const QString &password,
                                      const QString &domain)
{
    const bool accepted = checkAdministratorCredentials(username, password, domain);
    // The swap returns the previous state, so a rejected attempt after an accepted one signs out
    // and emits false, while a repeated result stays silent.
    if (signedIn().exchange(accepted) != accepted)
        emit authenticatedChanged(accepted);
    return accepted;
}

bool AuthorizationModel::authenticate(const QString &username, const QString &password)
{
    return authenticate(username, password, QString());
}

} // namespace Models
