// Runs under pam_wrapper and nss_wrapper with the logon fixtures (guicore/tests/logon): alice is an
// administrator ("sudo"), bob is not. No system account is touched.

#include "AuthorizationModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstdlib>

using Models::AuthorizationModel;

namespace {

class AuthorizationModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!std::getenv("NSS_WRAPPER_PASSWD") || !std::getenv("PAM_WRAPPER_SERVICE_DIR"))
            GTEST_SKIP() << "needs the PAM and NSS wrappers";
    }
};

// One process-wide state: the steps run in order within one test process.
TEST_F(AuthorizationModelTest, SharedSignedInStateFollowsTheLastAttempt)
{
    AuthorizationModel first;
    EXPECT_FALSE(first.isMacOS());
    EXPECT_FALSE(first.authenticated());
    QSignalSpy firstSpy(&first, &AuthorizationModel::authenticatedChanged);

    struct Step
    {
        const char *user;
        const char *password;
        const char *domain;
        bool result;
        int emitted; // by the instance that authenticates
    };
    const Step steps[] = {
            {"bob", "bob-secret", "", false, 0},              // no administrator: stays signed out
            {"alice", "wrong", "", false, 0},                 // wrong password
            {"alice", "alice-secret", "", true, 1},           // signs in
            {"alice", "alice-secret", ".", true, 0},          // again: no change, no signal
            {"alice", "alice-secret", "WORKGROUP", false, 1}, // domain account: signs out
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(std::string(step.user) + " / " + step.password + " / " + step.domain);
        firstSpy.clear();
        EXPECT_EQ(first.authenticate(step.user, step.password, step.domain), step.result);
        EXPECT_EQ(first.authenticated(), step.result);
        ASSERT_EQ(firstSpy.count(), step.emitted);
        if (step.emitted) {
            EXPECT_EQ(firstSpy.at(0).at(0).toBool(), step.result);
        }
    }

    // The two-argument form passes an empty domain; a second instance sees the state at once,
    // and only the instance that changed it signals.
    EXPECT_TRUE(first.authenticate(QStringLiteral("alice"), QStringLiteral("alice-secret")));
    AuthorizationModel second;
    EXPECT_TRUE(second.authenticated());
    QSignalSpy secondSpy(&second, &AuthorizationModel::authenticatedChanged);
    firstSpy.clear();
    EXPECT_FALSE(second.authenticate(QStringLiteral("alice"), QStringLiteral("nope")));
    EXPECT_EQ(secondSpy.count(), 1);
    EXPECT_EQ(firstSpy.count(), 0);
    EXPECT_FALSE(first.authenticated());
}

} // namespace
