// Over the test resource: ":/translations" holds de_DE, en_US, fr_FR and it_IT, all the German
// test catalogue; ":/qt_translations" holds de_DE and fr_FR (the catalogue) and en_US (a file
// under 32 bytes).

#include "LanguageListModel.h"

#include "LogCapture.h"
#include "RangeModel.h"
#include "SettingsManager.h"
#include "UnsavableSettings.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>

using Models::LanguageListModel;

namespace {

// Each test gets a fresh application object from this fixture but builds its own model, because
// the tests need to set saved settings or log capture in place first.
class LanguageListModelTest : public ::testing::Test
{
protected:
    // The names come before initialize() so that the settings are set up under this test's own
    // identity. EXPECT_TRUE is used because the ASSERT macros return from the function, which a
    // constructor does not allow.
    LanguageListModelTest()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Nolva"));
        QCoreApplication::setApplicationName(QStringLiteral("languages-test"));
        EXPECT_TRUE(SettingsManager::initialize());
    }

    // Plants a saved value behind the model's back, so a test can start from any text, even one
    // that is no language at all.
    static void saveLanguage(const QString &value)
    {
        SettingsManager settings;
        settings.setValue(QStringLiteral("i18n/language"), value);
        settings.sync();
    }
    static QString savedLanguage()
    {
        return SettingsManager().value(QStringLiteral("i18n/language")).toString();
    }
    // Matches a part of a message, so the variable tail of a log line need not be spelled out. An
    // empty list gives false.
    static bool contains(const std::vector<std::string> &texts, const std::string &part)
    {
        for (const std::string &text : texts) {
            if (text.find(part) != std::string::npos)
                return true;
        }
        return false;
    }

    // These stay above app: members are built in this order and destroyed in reverse, and
    // QCoreApplication keeps using argc and argv for its whole life. The array of 10 holds the
    // nine letters of "languages" and the closing zero.
    int argc = 1;
    char program[10] = "languages";
    char *argv[2] = {program, nullptr};
    QCoreApplication app{argc, argv};
};

TEST_F(LanguageListModelTest, RowsAndNames)
{
    LanguageListModel model;
    EXPECT_EQ(model.roleNames(), (QHash<int, QByteArray>{{257, "languageName"}}));
    ASSERT_EQ(model.rowCount(), 4);
    const QStringList names = {"Deutsch", "English", "Français", "Italiano"};
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(model.data(model.index(row, 0), 257).toString(), names.at(row));

    // The capture starts after the valid reads. Row 4 is one past the last of four rows, and role
    // 258 one past the only role; both must give an invalid QVariant and an error.
    LogCapture log;
    EXPECT_FALSE(model.data(model.index(4, 0), 257).isValid());
    EXPECT_FALSE(model.data(model.index(0, 0), 258).isValid());
    const auto errors = log.texts(LogCapture::Error);
    EXPECT_TRUE(contains(errors, "Language index not in range:"));
    EXPECT_TRUE(contains(errors, "unknown role: 258"));
}

TEST_F(LanguageListModelTest, RestoreTable)
{
    struct Case
    {
        const char *saved; // null: nothing saved
        // The row expected after the restore; key is the text the settings must then hold,
        // whatever they held before.
        int index;
        const char *key;
        bool qtFileEmpty;
        bool missingLanguage;
    };
    // An unknown "xx_XX" and a missing value both end at row 1 with "en_US" written back, but only
    // the unknown one logs an error. "French" is found by name and is rewritten as "fr_FR".
    const Case cases[] = {
            {"de_DE", 0, "de_DE", false, false},
            {"French", 2, "fr_FR", false, false}, // Qt's English name of the language
            {"xx_XX", 1, "en_US", true, true},
            {nullptr, 1, "en_US", true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.saved ? c.saved : "(nothing)");
        // Each restore writes a key back, so without this the last case would find the "en_US" of
        // the case before it and never meet empty settings.
        SettingsManager().clear();
        if (c.saved)
            saveLanguage(QString::fromLatin1(c.saved));
        LogCapture log;
        LanguageListModel model;
        QSignalSpy spy(&model, &LanguageListModel::currentIndexChanged);
        EXPECT_TRUE(model.restoreLanguage());
        EXPECT_EQ(model.currentIndex(), c.index);
        EXPECT_EQ(spy.count(), 1);
        EXPECT_EQ(savedLanguage(), QString::fromLatin1(c.key));
        // The program's catalogue is in force in every case.
        EXPECT_EQ(Models::RangeModel::raidDescription(EnumTypes::RAID_0), "RAID-Null");
        const auto warnings = log.texts(LogCapture::Warning);
        EXPECT_EQ(contains(warnings, "Seems like translation is empty and can't be loaded:"),
                  c.qtFileEmpty);
        // Stays empty when no such warning was logged, and then the first check below fails.
        std::string installed;
        for (const std::string &text : warnings) {
            if (text.find("Next translations successfully installed:") != std::string::npos)
                installed = text;
        }
        EXPECT_NE(installed.find(":/translations/"), std::string::npos) << installed;
        // An empty Qt file must drop out of the message without taking the program's own file with
        // it.
        EXPECT_EQ(installed.find(":/qt_translations/") != std::string::npos, !c.qtFileEmpty);
        EXPECT_EQ(contains(log.texts(LogCapture::Error), "Can't find language in translation map!"),
                  c.missingLanguage);
    }
}

// Counts the translators owned by the model: 2 after German, still 2 after Italian, which brings
// none, and 4 after French. Replaced translators stop translating but remain children of the
// model.
TEST_F(LanguageListModelTest, SwitchingReplacesTheTranslatorsAndKeepsTheOldOnes)
{
    LanguageListModel model;
    ASSERT_TRUE(model.setCurrentIndex(0));
    EXPECT_EQ(model.findChildren<QTranslator *>().size(), 2);
    EXPECT_EQ(Models::RangeModel::raidDescription(EnumTypes::RAID_0), "RAID-Null");

    // The same index: nothing happens, nothing is saved.
    saveLanguage(QStringLiteral("marker"));
    // Made after the first switch, so the count of 0 below covers just the repeated and the
    // out-of-range indexes.
    QSignalSpy spy(&model, &LanguageListModel::currentIndexChanged);
    EXPECT_FALSE(model.setCurrentIndex(0));
    EXPECT_EQ(savedLanguage(), "marker");
    for (const int outside : {4, -1}) {
        LogCapture log;
        EXPECT_FALSE(model.setCurrentIndex(outside));
        EXPECT_TRUE(contains(log.texts(LogCapture::Error), "Language index not in range:"));
    }
    EXPECT_EQ(spy.count(), 0);

    // it_IT has no Qt file: the choice is saved first, the old translators are out (German texts
    // gone), no new one comes in; the switch still counts.
    LogCapture log;
    EXPECT_TRUE(model.setCurrentIndex(3));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(savedLanguage(), "it_IT");
    EXPECT_TRUE(contains(log.texts(LogCapture::Warning), "Translation file does not exist:"));
    EXPECT_EQ(Models::RangeModel::raidDescription(EnumTypes::RAID_0), "RAID 0");
    EXPECT_EQ(model.findChildren<QTranslator *>().size(), 2);

    // The French files hold the German catalogue too, so the German text is the sign that new
    // translators are in force.
    ASSERT_TRUE(model.setCurrentIndex(2));
    EXPECT_EQ(model.findChildren<QTranslator *>().size(), 4);
    EXPECT_EQ(Models::RangeModel::raidDescription(EnumTypes::RAID_0), "RAID-Null");
}

// A language chosen where the settings file cannot be saved: the switch happens and holds for
// the run, and the failure is logged and announced.
TEST_F(LanguageListModelTest, ChosenLanguageHoldsWhenItCannotBeSaved)
{
    LanguageListModel model;
    // Done while saving still works, so that the later move to row 2 is a real change and its
    // failure the only one counted.
    ASSERT_TRUE(model.setCurrentIndex(0));
    UnsavableSettings::belowARegularFile();
    // The model is never handed this object, so the signal has to reach a SettingsManager other
    // than the one that was writing.
    SettingsManager watcher;
    QSignalSpy notSaved(&watcher, &SettingsManager::choiceNotSaved);
    LogCapture log;
    EXPECT_TRUE(model.setCurrentIndex(2));
    EXPECT_EQ(model.currentIndex(), 2);
    // Read through a new SettingsManager: the choice is visible in this process although the file
    // did not take it.
    EXPECT_EQ(savedLanguage(), "fr_FR");
    EXPECT_EQ(notSaved.count(), 1);
    EXPECT_TRUE(contains(log.texts(LogCapture::Warning),
                         "Settings: the choice \"i18n/language\" could not be saved to "));
}

} // namespace
