/*
 * Checks the locale lists taken from the translation resource, the tables of supported locales,
 * and the switch of the application's default locale.
 */
#include "Languages.h"
#include "LogCapture.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// The test resource holds ":/translations/de_DE.qm", ":/translations/fr_FR.qm" and a folder
// ":/translations/xx.qm"; there is no ":/qt_translations".
TEST(LanguagesTest, LocalesAreTheSortedTranslationFiles)
{
    // "xx" is left out because xx.qm is a folder, and the Qt list still holds en_US although its
    // directory does not exist.
    EXPECT_EQ(availableAppLocales(), QStringList({"de_DE", "fr_FR"}));
    EXPECT_EQ(availableQtLocales(), QStringList({"en_US"}));
    EXPECT_EQ(appTranslationsDir(), QStringLiteral(":/translations"));
    EXPECT_EQ(qtTranslationsDir(), QStringLiteral(":/qt_translations"));
    EXPECT_EQ(defaultLocaleName(), QStringLiteral("en_US"));
}

TEST(LanguagesTest, TablesHoldTheThirteenLocales)
{
    const QHash<QString, QString> &names = supportedLanguageNames();
    EXPECT_EQ(names.size(), 13);
    // The literal is split because a hex escape takes in every hex digit after it, and the "e" of
    // "esk" is one.
    EXPECT_EQ(names.value("cs_CZ"), QString::fromUtf8("\xc4\x8c"
                                                      "esk\xc3\xbd"));
    EXPECT_EQ(names.value("ja_JP"), QString::fromUtf8("\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e"));
    EXPECT_EQ(names.value("nl_NL"), QStringLiteral("Dutch"));
    EXPECT_EQ(names.value("zh_TW"),
              QString::fromUtf8("\xe7\xb9\x81\xe4\xbd\x93\xe4\xb8\xad\xe6\x96\x87"));
    const QHash<QString, QLocale> &locales = supportedLocales();
    EXPECT_EQ(locales.keys().size(), 13);
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        EXPECT_EQ(locales.value(it.key()), QLocale(it.key())) << it.key().toStdString();
}

TEST(LanguagesTest, SwitchesTheDefaultLocaleOnlyForASupportedCode)
{
    LogCapture log;
    EXPECT_TRUE(setApplicationLocale("nl_NL"));
    EXPECT_EQ(QLocale(), QLocale("nl_NL"));

    // Having nl_NL in force first shows that a refused code leaves the current locale alone
    // instead of falling back to another.
    EXPECT_FALSE(setApplicationLocale("nl_BE"));
    EXPECT_EQ(QLocale(), QLocale("nl_NL"));
    // A single debug record also shows that the accepted switch logged nothing at this level.
    EXPECT_EQ(log.texts(LogCapture::Debug),
              std::vector<std::string>{"WQT doesn't support \"nl_BE\" locale!"});
}

} // namespace
