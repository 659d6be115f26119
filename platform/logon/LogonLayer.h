#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace Nolva::Platform {

// The PAM service of the program. While the system has no file for it, PAM applies its
// "other" service.
inline constexpr char logonService[] = "nolva-raid-manager";

// Whether PAM accepts the password for the account under the service: pam_authenticate and
// pam_acct_mgmt must both succeed. The password reaches PAM only through the conversation;
// the copies made for it are cleared. Any failure, a missing service included, answers false.
// A process that is not root can verify only its own account's password through pam_unix.
bool verifyAccountPassword(const std::string &service, const std::string &user,
                           const std::string &password);

// Administrators are uid 0 and the members of the groups "sudo" and "wheel". Every check fails
// closed: an account or group that cannot be read counts as no membership.
bool isAdministratorAccount(const std::string &user);
bool isAdministratorIdentity(uid_t uid, const std::vector<gid_t> &groups);
// The same for the process's effective user and groups.
bool isCurrentProcessAdministrator();

} // namespace Nolva::Platform
