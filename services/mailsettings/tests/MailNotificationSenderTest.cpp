/*
 * Checks the settings object against a real settings file kept under the tests' own application
 * name. The fixture empties that file before each test, and its two static helpers reach the
 * stored switch through settings objects of their own, so what was saved is judged apart from what
 * the sender remembers. Signal spies count the notifications. Cases where saving fails share one
 * helper, and the reload test drives the event loop by hand.
 */
#include "MailNotificationSender.h"

#include "LogCapture.h"
#include "SettingsManager.h"
#include "UnsavableSettings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class MailNotificationSenderTest : public ::testing::Test
{
protected:
    MailNotificationSenderTest()
    {
        // The names come before the settings are opened, as Qt's default settings take their
        // location from them. The application object already exists, being a member.
        QCoreApplication::setOrganizationName(QStringLiteral("Nolva"));
        QCoreApplication::setApplicationName(QStringLiteral("mailsettings-test"));
        EXPECT_TRUE(SettingsManager::initialize());
        // A switch left by an earlier test would break the checks that the key is absent.
        SettingsManager().clear();
    }

    static void storeEnabled(bool enabled)
    {
        SettingsManager settings;
        settings.setValue(QStringLiteral("email/enabled"), enabled);
        // Pushes the value out to the file, so that it does not wait in memory for a later flush.
        settings.sync();
    }

    // An absent key gives an invalid QVariant, which lets a test tell "never written" from a
    // stored false.
    static QVariant storedEnabled()
    {
        SettingsManager settings;
        return settings.value(QStringLiteral("email/enabled"));
    }

    // Qt keeps referring to argc and argv for as long as the application lives, so they are
    // declared before it and destroyed after it.
    int argc = 1;
    char program[5] = "mail";
    char *argv[2] = {program, nullptr};
    QCoreApplication app{argc, argv};
};

TEST_F(MailNotificationSenderTest, LoadsOnlyTheSwitchAndWritesNothingAtConstruction)
{
    {
        MailNotificationSender fresh;
        EXPECT_FALSE(fresh.enabled());
        // Checks validity and not the value: even a written default of false would count as a
        // write.
        EXPECT_FALSE(storedEnabled().isValid());
        EXPECT_TRUE(fresh.customServerInUse());
        EXPECT_FALSE(fresh.defaultServerInUse());
        EXPECT_TRUE(fresh.mailServerIsAvailable());
        EXPECT_EQ(fresh.smtpPort(), 0);
    }
    storeEnabled(true);
    MailNotificationSender sender;
    EXPECT_TRUE(sender.enabled());
}

TEST_F(MailNotificationSenderTest, EnabledWritesAndEmitsOnlyOnAChange)
{
    MailNotificationSender sender;
    QSignalSpy spy(&sender, &MailNotificationSender::enabledChanged);
    // The switch is already off, so the setter returns before saving and the key stays absent.
    sender.setEnabled(false);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_FALSE(storedEnabled().isValid());

    sender.setEnabled(true);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_TRUE(spy.at(0).at(0).toBool());
    EXPECT_TRUE(storedEnabled().toBool());
    sender.setEnabled(true);
    EXPECT_EQ(spy.count(), 1);
}

// The switch where the settings file cannot be saved: the value chosen holds for the run, its
// signal comes as for a saved change, and the failure is logged and announced on the settings
// objects, as for every other choice the user makes.
void expectSwitchHoldsUnsaved(MailNotificationSender &sender, bool enabled)
{
    SettingsManager settings;
    // This spy sits on a different object from the temporary one that setEnabled() creates, so a
    // count of 1 shows that the announcement reaches other settings objects too.
    QSignalSpy notSaved(&settings, &SettingsManager::choiceNotSaved);
    QSignalSpy changed(&sender, &MailNotificationSender::enabledChanged);
    LogCapture log;
    sender.setEnabled(enabled);
    EXPECT_EQ(sender.enabled(), enabled);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toBool(), enabled);
    EXPECT_EQ(notSaved.count(), 1);
    const std::vector<std::string> warnings = log.texts(LogCapture::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    // Searching backwards from index 0 can match only at the start, so this tests the prefix and
    // leaves the rest of the message free.
    EXPECT_EQ(warnings[0].rfind("Settings: the choice \"email/enabled\" could not be saved", 0), 0u)
            << warnings[0];
}

TEST_F(MailNotificationSenderTest, SwitchThatCannotBeSavedIsReported)
{
    UnsavableSettings::belowARegularFile();
    MailNotificationSender sender;
    // The helper needs a real change: from a switch already on, setting true would return early
    // with no signal and no warning.
    ASSERT_FALSE(sender.enabled());
    expectSwitchHoldsUnsaved(sender, true);
}

// "Do not show again" on a full file system: the notice stays off for the run and the user is
// told, though the file, and so the next start, still holds the switch on.
TEST_F(MailNotificationSenderTest, DoNotShowAgainOnAFullFileSystemIsReported)
{
    QString reason;
    // The callback puts the switch on in the file, which the sender must then load. Where such a
    // file system cannot be had, the reason becomes the skip message.
    if (!UnsavableSettings::onAFullTmpfs(&reason, [] { storeEnabled(true); }))
        GTEST_SKIP() << reason.toStdString();
    {
        MailNotificationSender sender;
        ASSERT_TRUE(sender.enabled());
        expectSwitchHoldsUnsaved(sender, false);
    }
    // The file's bytes are read directly, because a settings object might answer with the unsaved
    // value of this run.
    QFile file(SettingsManager().fileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("enabled=true"));
}

TEST_F(MailNotificationSenderTest, ServerFlagsAreOneValue)
{
    MailNotificationSender sender;
    QSignalSpy spy(&sender, &MailNotificationSender::notificationServerChanged);
    sender.setCustomServerInUse(true); // already: the default server is off
    EXPECT_EQ(spy.count(), 0);

    sender.setDefaultServerInUse(true);
    ASSERT_EQ(spy.count(), 1);
    // Taking the record out empties the spy, so the next step can again expect a count of 1.
    EXPECT_TRUE(spy.takeFirst().at(0).toBool());
    EXPECT_FALSE(sender.customServerInUse());

    sender.setCustomServerInUse(true);
    ASSERT_EQ(spy.count(), 1);
    // The signal carries the default-server flag, so choosing the custom server reports false.
    EXPECT_FALSE(spy.takeFirst().at(0).toBool());
    EXPECT_FALSE(sender.defaultServerInUse());
}

TEST_F(MailNotificationSenderTest, EveryUpdateConfigReloadsOnce)
{
    // With a delay of 0 both shots are due at once, yet they fire only when events are processed,
    // so both timers can still be counted below.
    MailNotificationSender sender(nullptr, 0);
    sender.updateConfig();
    sender.updateConfig();
    EXPECT_EQ(sender.findChildren<QTimer *>().size(), 2);

    // Stored after the calls and before any event runs, which proves that the value is read at the
    // shot and not when it is scheduled.
    storeEnabled(true);
    QSignalSpy spy(&sender, &MailNotificationSender::enabledChanged);
    QElapsedTimer bound;
    bound.start();
    while (!sender.findChildren<QTimer *>().isEmpty() && bound.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Delivers any deferred deletion still queued, as no exec() loop is running here to do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sender.findChildren<QTimer *>().isEmpty());
    EXPECT_TRUE(sender.enabled());
    // Two reloads but one signal: the second finds the switch already on.
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(MailNotificationSenderTest, SendsNothingAndKeepsThePasswordOutOfTheSettings)
{
    MailNotificationSender sender;
    sender.setUserName(QStringLiteral("admin"));
    sender.setPassword(QStringLiteral("s3cret-Pa55"));
    sender.setSmtpServer(QStringLiteral("mail.example"));
    // Saving the switch gives the settings a file that can be searched below.
    sender.setEnabled(true);

    auto event = std::make_shared<Models::EventItem>();
    EXPECT_FALSE(sender.isOnline());
    EXPECT_FALSE(sender.sendMessage(event, EnumTypes::SubDeviceType(1)));
    EXPECT_FALSE(sender.sendMessage(event.get(), EnumTypes::SubDeviceType(1)));
    // A bare nullptr selects the raw-pointer overload.
    EXPECT_FALSE(sender.sendMessage(nullptr, EnumTypes::SubDeviceType(1)));

    SettingsManager settings;
    // The exact list also rules out the user name and the server, not just the password.
    EXPECT_EQ(settings.allKeys(), QStringList{QStringLiteral("email/enabled")});
    QFile file(settings.fileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("s3cret"));
}

} // namespace
