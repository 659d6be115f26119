#pragma once

#include <QString>

// Whether the program's own process runs for an administrator (uid 0, or a member of "sudo" or
// "wheel"). Fails closed: an identity that cannot be read is no administrator.
bool isCurrentUserAdministrator();

// True only when PAM accepts the password for that user (authentication and account checks)
// and that user is an administrator. A domain other than empty or "." answers false: this
// platform has no domain accounts. The password is never logged and the copies made of it
// are cleared after use.
bool checkAdministratorCredentials(const QString &user, const QString &password,
                                   const QString &domain = QString());
