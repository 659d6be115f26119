// Runs under pam_wrapper (service "nolva-raid-manager" over pam_matrix with the passdb in
// logon/) and nss_wrapper (logon/passwd, logon/group): no system account is touched.
// alice is in "sudo", carol in "wheel", bob in neither; dave has a password but no account.

#include "Logon.h"
#include "LogCapture.h"
#include "LogonLayer.h"

#include <grp.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Skips every test unless both wrapper variables are set, because the lookups would otherwise go
// to the host's own accounts and PAM services. A skip in SetUp also keeps the test body from
// running.
class LogonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!std::getenv("NSS_WRAPPER_PASSWD") || !std::getenv("PAM_WRAPPER_SERVICE_DIR"))
            GTEST_SKIP() << "needs the PAM and NSS wrappers";
    }
};

TEST_F(LogonTest, CredentialsTable)
{
    struct Row
    {
        const char *user;
        const char *password;
        const char *domain;
        bool accepted;
    };
    // An empty domain and "." are accepted, while a named one refuses even alice's right password.
    // The other refusals come from a wrong or empty password, a user outside the administrator
    // groups, or a user without an account.
    const Row table[] = {
            {"alice", "alice-secret", "", true},
            {"alice", "alice-secret", ".", true},
            {"carol", "carol-secret", "", true},
            {"root", "rootsecret", "", true},
            {"alice", "wrong", "", false},
            {"alice", "", "", false},
            {"bob", "bob-secret", "", false},
            {"dave", "dave-secret", "", false},
            {"mallory", "alice-secret", "", false},
            {"", "alice-secret", "", false},
            {"alice", "alice-secret", "WORKGROUP", false},
    };
    for (const Row &row : table) {
        LogCapture log;
        EXPECT_EQ(checkAdministratorCredentials(row.user, row.password, row.domain), row.accepted)
                << row.user << " / " << row.password << " / " << row.domain;
        // An empty password would be found at position 0 of any text, so that row searches for the
        // byte 0x01 instead.
        for (const LogCapture::Record &record : log.records())
            EXPECT_EQ(record.text.find(row.password[0] ? row.password : "\x01"), std::string::npos)
                    << "the password is never logged";
    }
}

TEST_F(LogonTest, AcceptedPasswordIsLoggedAsSuch)
{
    LogCapture log;
    // The debug text shows that bob passed the password step, so the refusal comes from the group
    // check after it.
    EXPECT_FALSE(checkAdministratorCredentials("bob", "bob-secret"));
    EXPECT_EQ(log.texts(LogCapture::Debug),
              std::vector<std::string>{"login pass correct, try to check is user an admin"});
}

TEST_F(LogonTest, MissingServiceRefusesEveryone)
{
    using namespace Nolva::Platform;
    // Proves that the password is good under the real service, so the two refusals below are due
    // to the service name alone.
    EXPECT_TRUE(verifyAccountPassword(logonService, "alice", "alice-secret"));
    EXPECT_FALSE(verifyAccountPassword("nolva-no-such-service", "alice", "alice-secret"));
    EXPECT_FALSE(verifyAccountPassword("", "alice", "alice-secret"));
}

TEST_F(LogonTest, ProcessIdentityNeedsUidZeroOrAnAdministratorGroup)
{
    using Nolva::Platform::isAdministratorIdentity;
    EXPECT_TRUE(isAdministratorIdentity(0, {}));
    // The second argument lists group ids: 1000 is accepted with 27 among its groups and 1002 with
    // 10 alone, while 1001 is refused with just its own group or none.
    EXPECT_TRUE(isAdministratorIdentity(1000, {1000, 27}));
    EXPECT_TRUE(isAdministratorIdentity(1002, {10}));
    EXPECT_FALSE(isAdministratorIdentity(1001, {1001}));
    EXPECT_FALSE(isAdministratorIdentity(1001, {}));
    // The answer depends on who runs the tests, so the two functions are compared with each other
    // and not with a fixed value.
    EXPECT_EQ(isCurrentUserAdministrator(), Nolva::Platform::isCurrentProcessAdministrator());
}

// No password is involved here: the name alone decides, and an unknown or empty name is refused.
TEST_F(LogonTest, AccountsAreReadThroughNss)
{
    using Nolva::Platform::isAdministratorAccount;
    EXPECT_TRUE(isAdministratorAccount("alice"));
    EXPECT_TRUE(isAdministratorAccount("carol"));
    EXPECT_TRUE(isAdministratorAccount("root"));
    EXPECT_FALSE(isAdministratorAccount("bob"));
    EXPECT_FALSE(isAdministratorAccount("mallory"));
    EXPECT_FALSE(isAdministratorAccount(""));
}

} // namespace
