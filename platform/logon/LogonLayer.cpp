/*
 * Answers two questions for the logon: does PAM accept a password for an account, and does an
 * identity count as administrator. The password check runs one PAM transaction whose prompts are
 * answered by a conversation callback. The administrator checks gather a uid and a group list,
 * from the account database or from the running process, and share one final decision. Errors on
 * these paths end as false.
 */
#include "LogonLayer.h"

#include <security/pam_appl.h>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace Nolva::Platform {

namespace {

constexpr const char *administratorGroups[] = {"sudo", "wheel"};
// Upper bound of the buffers handed to the reentrant NSS look-ups.
constexpr size_t maxLookupBuffer = 1 << 20;
constexpr int maxGroups = 65536;

void clearText(char *text)
{
    // The length is read before the wipe, since strlen finds nothing afterwards. explicit_bzero is
    // used because a plain memset ahead of free may be optimised away.
    if (text)
        explicit_bzero(text, std::strlen(text));
}

void freeReplies(pam_response *replies, int count)
{
    // Entries not yet filled are null from calloc, so the whole array can be walked after a
    // failure halfway through.
    for (int i = 0; i < count; ++i) {
        clearText(replies[i].resp);
        std::free(replies[i].resp);
    }
    std::free(replies);
}

// Answers every hidden prompt with the password; visible prompts are refused, since the user
// name is given to pam_start. PAM frees the replies.
int converse(int count, const pam_message **messages, pam_response **answer, void *data)
{
    if (count <= 0 || count > PAM_MAX_NUM_MSG)
        return PAM_CONV_ERR;
    auto *replies = static_cast<pam_response *>(std::calloc(count, sizeof(pam_response)));
    if (!replies)
        return PAM_BUF_ERR;
    const auto *password = static_cast<const std::string *>(data);
    for (int i = 0; i < count; ++i) {
        switch (messages[i]->msg_style) {
        case PAM_PROMPT_ECHO_OFF:
            replies[i].resp = strdup(password->c_str());
            if (!replies[i].resp) {
                freeReplies(replies, count);
                return PAM_BUF_ERR;
            }
            break;
        case PAM_ERROR_MSG:
        case PAM_TEXT_INFO:
            break;
        default:
            freeReplies(replies, count);
            return PAM_CONV_ERR;
        }
    }
    *answer = replies;
    return PAM_SUCCESS;
}

template <typename Lookup>
bool lookUpWithBuffer(Lookup lookup)
{
    // Tries 4096, 16384, 65536, 262144 and 1048576 bytes. Only ERANGE, a buffer too small, leads
    // to another round; a different error ends the search at once.
    for (size_t size = 4096; size <= maxLookupBuffer; size *= 4) {
        std::vector<char> buffer(size);
        const int error = lookup(buffer);
        if (error != ERANGE)
            return error == 0;
    }
    return false;
}

bool findAccount(const std::string &user, uid_t &uid, gid_t &gid)
{
    return lookUpWithBuffer([&](std::vector<char> &buffer) {
        passwd entry{};
        passwd *found = nullptr;
        const int error = getpwnam_r(user.c_str(), &entry, buffer.data(), buffer.size(), &found);
        // getpwnam_r reports an unknown name as success with a null result, so it is turned into
        // an error here.
        if (error == 0 && !found)
            return ENOENT;
        if (error == 0) {
            uid = entry.pw_uid;
            gid = entry.pw_gid;
        }
        return error;
    });
}

bool findGroup(const char *name, gid_t &gid)
{
    return lookUpWithBuffer([&](std::vector<char> &buffer) {
        group entry{};
        group *found = nullptr;
        const int error = getgrnam_r(name, &entry, buffer.data(), buffer.size(), &found);
        if (error == 0 && !found)
            return ENOENT;
        if (error == 0)
            gid = entry.gr_gid;
        return error;
    });
}

} // namespace

bool verifyAccountPassword(const std::string &service, const std::string &user,
                           const std::string &password)
{
    if (service.empty() || user.empty())
        return false;
    // PAM passes this pointer back to converse, which only reads it. The const_cast is there
    // because appdata_ptr is a plain void pointer.
    const pam_conv conversation{converse, const_cast<std::string *>(&password)};
    pam_handle_t *handle = nullptr;
    int status = pam_start(service.c_str(), user.c_str(), &conversation, &handle);
    if (status != PAM_SUCCESS)
        return false;
    status = pam_authenticate(handle, PAM_SILENT | PAM_DISALLOW_NULL_AUTHTOK);
    // A correct password is not enough: an expired or locked account is refused at this second
    // step.
    if (status == PAM_SUCCESS)
        status = pam_acct_mgmt(handle, PAM_SILENT | PAM_DISALLOW_NULL_AUTHTOK);
    pam_end(handle, status);
    return status == PAM_SUCCESS;
}

bool isAdministratorIdentity(uid_t uid, const std::vector<gid_t> &groups)
{
    if (uid == 0)
        return true;
    for (const char *name : administratorGroups) {
        gid_t gid = 0;
        // findGroup must succeed before gid is compared. After a failed look-up gid is still 0 and
        // would match a member of group 0.
        if (findGroup(name, gid) && std::find(groups.begin(), groups.end(), gid) != groups.end())
            return true;
    }
    return false;
}

bool isAdministratorAccount(const std::string &user)
{
    uid_t uid = 0;
    gid_t primaryGroup = 0;
    if (user.empty() || !findAccount(user, uid, primaryGroup))
        return false;
    int count = 64;
    std::vector<gid_t> groups;
    // When 64 entries are too few, getgrouplist stores the needed number in count. With 100 groups
    // the first call fails, count becomes 100 and the second call fits.
    for (int attempt = 0; attempt < 2 && count > 0 && count <= maxGroups; ++attempt) {
        groups.resize(count);
        const int previous = count;
        if (getgrouplist(user.c_str(), primaryGroup, groups.data(), &count) >= 0) {
            groups.resize(count);
            return isAdministratorIdentity(uid, groups);
        }
        if (count <= previous)
            break;
    }
    return false;
}

bool isCurrentProcessAdministrator()
{
    const int count = getgroups(0, nullptr);
    if (count < 0 || count > maxGroups)
        return false;
    std::vector<gid_t> groups(count);
    const int read = getgroups(count, groups.data());
    if (read < 0)
        return false;
    groups.resize(read);
    // The effective group is added by hand because POSIX leaves open whether getgroups includes
    // it.
    groups.push_back(getegid());
    return isAdministratorIdentity(geteuid(), groups);
}

} // namespace Nolva::Platform
