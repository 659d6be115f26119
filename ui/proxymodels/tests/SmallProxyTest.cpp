/*
 * Checks three small proxy models: a table built from a disk's SMART lists, a window of rows over
 * another list, and the languages sorted by name. The fixture only provides the application
 * object; each test builds its own sources and proxies. Signal spies count the change
 * notifications, and LogCapture holds the messages expected for wrong roles, rows and sources.
 */
#include "LanguageSortingProxyModel.h"
#include "LimitedProxyModel.h"
#include "PDSMARTListProxyModel.h"

#include "LanguageListModel.h"
#include "PDItem.h"

#include "LogCapture.h"
#include "SettingsManager.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStringListModel>

#include <gtest/gtest.h>

using namespace ProxyModels;

namespace {

class SmallProxyTest : public ::testing::Test
{
protected:
    int argc = 1;
    char program[5] = "test";
    char *argv[1] = {program};
    QCoreApplication application{argc, argv};
};

// Fills the disk's parallel lists with count entries each, apart from the worst values, which get
// their own length so that a test can make the lists disagree. Entry i is 100 + i in the other
// number lists and 50 + i in the worst values, so row 6 reads 106 and 56.
void fillSmart(Models::PDItem &disk, int count, int worstCount)
{
    QStringList names;
    QList<int> values;
    QList<int> worst;
    for (int i = 0; i < count; ++i) {
        names.append(QStringLiteral("Attribute %1").arg(i));
        values.append(100 + i);
    }
    for (int i = 0; i < worstCount; ++i)
        worst.append(50 + i);
    disk.setSmartAttributeNames(names);
    disk.setSmartCurrentValues(values);
    disk.setSmartIDs(values);
    disk.setSmartRAWValues0(values);
    disk.setSmartRAWValues1(values);
    disk.setSmartStatusFlags(values);
    disk.setSmartThresholdValues(values);
    disk.setSmartWorstValues(worst);
}

TEST_F(SmallProxyTest, SmartTable)
{
    Models::PDItem full;
    fillSmart(full, 7, 7);
    Models::PDItem partial;
    fillSmart(partial, 7, 6);

    PDSMARTListProxyModel smart;
    QSignalSpy source(&smart, &PDSMARTListProxyModel::smartSourceChanged);
    QSignalSpy reset(&smart, &QAbstractItemModel::modelReset);
    smart.setSmartSource(&full);
    // Setting the same disk again must neither signal nor reset, hence the counts of one.
    smart.setSmartSource(&full);
    EXPECT_EQ(source.count(), 1);
    EXPECT_EQ(reset.count(), 1);
    ASSERT_EQ(smart.rowCount(), 7);
    const QHash<int, QByteArray> roles = smart.roleNames();
    // The roles run from 257 to 264, one for each of the eight lists.
    EXPECT_EQ(roles.value(257), "smartAttributeName");
    EXPECT_EQ(roles.value(264), "smartWorstValue");
    EXPECT_EQ(smart.data(smart.index(6), 257).toString(), QStringLiteral("Attribute 6"));
    EXPECT_EQ(smart.data(smart.index(6), 258).toInt(), 106);
    EXPECT_EQ(smart.data(smart.index(6), 264).toInt(), 56);

    // The lists are copies: a later change shows only when the source is set again.
    fillSmart(full, 2, 2);
    EXPECT_EQ(smart.rowCount(), 7);

    LogCapture log;
    // 265 is the first number past the last role. An invalid index has row -1, which is the row
    // the second message names.
    EXPECT_FALSE(smart.data(smart.index(0), 265).isValid());
    EXPECT_FALSE(smart.data(QModelIndex(), 257).isValid());
    EXPECT_EQ(log.texts(LogCapture::Error),
              (std::vector<std::string>{"unknown role: 265", "SMART row not in range: -1"}));

    // Seven names but six worst values: lists of unequal length give an empty table, not one cut
    // to six rows.
    smart.setSmartSource(&partial);
    EXPECT_EQ(smart.rowCount(), 0);
    smart.setSmartSource(nullptr);
    EXPECT_EQ(smart.rowCount(), 0);
}

TEST_F(SmallProxyTest, LimitedWindow)
{
    // Each row's text is its own number.
    QStringListModel rows(QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
    LimitedProxyModel limited;
    limited.setSourceModel(&rows);
    EXPECT_EQ(limited.count(), 10);
    QSignalSpy max(&limited, &LimitedProxyModel::maxIndexChanged);
    limited.setMinIndex(2);
    limited.setMaxIndex(4);
    limited.setMaxIndex(4);
    EXPECT_EQ(max.count(), 1);
    // Both limits belong to the window: 2 to 4 is three rows, and row r of the proxy is row 2 + r
    // of the source.
    ASSERT_EQ(limited.count(), 3);
    EXPECT_EQ(limited.mapToSource(0), 2);
    EXPECT_EQ(limited.mapToSource(2), 4);
    // A lower limit above the upper one, 5 against 4, leaves an empty window.
    limited.setMinIndex(5);
    EXPECT_EQ(limited.count(), 0);
}

TEST_F(SmallProxyTest, LanguagesSortedByName)
{
    // Qt derives its default settings location from these two names, so they are set before the
    // settings are initialized.
    QCoreApplication::setOrganizationName(QStringLiteral("Nolva"));
    QCoreApplication::setApplicationName(QStringLiteral("language-proxy-test"));
    ASSERT_TRUE(SettingsManager::initialize());
    Models::LanguageListModel languages;
    ASSERT_EQ(languages.rowCount(), 3);

    LanguageSortingProxyModel proxy;
    EXPECT_EQ(proxy.currentIndex(), -1);
    QSignalSpy current(&proxy, &LanguageSortingProxyModel::currentIndexChanged);
    proxy.setSourceModel(&languages);
    EXPECT_EQ(current.count(), 1);
    QStringList names;
    for (int row = 0; row < proxy.count(); ++row)
        names.append(proxy.get(row, QStringLiteral("languageName")).toString());
    // Source order follows the file names: de_DE, en_US, nl_NL.
    EXPECT_EQ(names, (QStringList{"Deutsch", "Dutch", "English"}));

    // Row 1 of the proxy is "Dutch", which is row 2 of the source, so the index must be translated
    // on the way in and back again on the way out.
    proxy.setCurrentIndex(1);
    EXPECT_EQ(languages.currentIndex(), 2);
    EXPECT_EQ(proxy.currentIndex(), 1);
    // One signal came from setting the source and at least one more from the new index; the exact
    // number is left open.
    EXPECT_GE(current.count(), 2);
    // -1 names no row, so the source keeps its current language.
    proxy.setCurrentIndex(-1);
    EXPECT_EQ(languages.currentIndex(), 2);

    // Another source: reported; reads -1, writes are refused.
    QStandardItemModel other;
    LanguageSortingProxyModel wrong;
    LogCapture log;
    wrong.setSourceModel(&other);
    wrong.setCurrentIndex(0);
    EXPECT_EQ(wrong.currentIndex(), -1);
    const auto errors = log.texts(LogCapture::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.at(0).find("for LanguageSortingProxyModel, because LanguageListModel "
                                "expected!"),
              std::string::npos);
    const auto warnings = log.texts(LogCapture::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    // rfind() with position 0 can match only at the very start, so this asks whether the warning
    // begins with the text; what follows "Found source: " is left open.
    EXPECT_EQ(warnings.at(0).rfind("Can't set current index for LanguageSortingProxyModel, "
                                   "because LanguageListModel expected! Found source: ",
                                   0),
              0u);
}

} // namespace
