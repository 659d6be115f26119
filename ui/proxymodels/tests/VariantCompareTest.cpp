/*
 * Checks compareVariants against a table of value pairs with the order expected for each. Every
 * pair is compared as written and then swapped, so a rule that holds in one direction only is
 * caught. Orders are turned into words by name(), so that a failure prints readable text beside
 * the pair's label.
 */
#include "VariantCompare.h"

#include "EnumTypes.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <gtest/gtest.h>

#include <limits>

using ProxyModels::compareVariants;
using ProxyModels::VariantOrder;

namespace {

// There is no default branch, so a compiler that checks switches can point out an enumerator added
// later. Unordered leaves through the break and shares the final return, which also gives a value
// outside the enumeration a text.
const char *name(VariantOrder order)
{
    switch (order) {
    case VariantOrder::Less:
        return "less";
    case VariantOrder::Equal:
        return "equal";
    case VariantOrder::Greater:
        return "greater";
    case VariantOrder::Unordered:
        break;
    }
    return "unordered";
}

TEST(VariantCompare, Table)
{
    struct Case
    {
        const char *label;
        QVariant left;
        QVariant right;
        VariantOrder expected;
    };
    // 09:30 UTC is the same instant as 10:30 at an offset of 3600 seconds, which the row across
    // zones relies on.
    const QDateTime early(QDate(2024, 2, 29), QTime(9, 30), Qt::UTC);
    const QVariant major = QVariant::fromValue(EnumTypes::EvtSeverity_Major);
    // The rows below need this one to be negative, and Major to equal 5.
    const QVariant undefined = QVariant::fromValue(EnumTypes::EvtSeverity_Undefined);
    // The mixed number rows pin down the mathematical order. If -1 were converted to unsigned, 1u
    // would come out less than it, and it would equal the largest qulonglong; if 2.5 were cut to
    // an integer, it would equal 2. "B" precedes "a" by character code, 66 against 97. Pairs
    // without a common order, such as text with a number, a date-time with a date, two lists, or
    // anything with NaN or an invalid value, are Unordered and not Equal.
    const Case cases[] = {
            {"int < int", 2, 3, VariantOrder::Less},
            {"int == int", 3, 3, VariantOrder::Equal},
            {"int vs double", 2, 2.5, VariantOrder::Less},
            {"double vs int equal", 3.0, 3, VariantOrder::Equal},
            {"uint vs negative int", 1u, -1, VariantOrder::Greater},
            {"negative longlong vs huge ulonglong", qlonglong(-1),
             std::numeric_limits<qulonglong>::max(), VariantOrder::Less},
            {"ulonglong vs int", qulonglong(1700000000), 5, VariantOrder::Greater},
            {"bool vs int", true, 1, VariantOrder::Equal},
            {"bool false vs true", false, true, VariantOrder::Less},
            {"enum vs int constant below", major, 7, VariantOrder::Less},
            {"enum vs int constant equal", major, 5, VariantOrder::Equal},
            {"enum vs int constant above", major, 3, VariantOrder::Greater},
            {"negative enum vs 0", undefined, 0, VariantOrder::Less},
            {"enum vs enum", QVariant::fromValue(EnumTypes::EvtSeverity_Info), major,
             VariantOrder::Less},
            {"NaN", std::numeric_limits<double>::quiet_NaN(), 1.0, VariantOrder::Unordered},
            {"string case-sensitive", QStringLiteral("B"), QStringLiteral("a"), VariantOrder::Less},
            {"string equal", QStringLiteral("disk"), QStringLiteral("disk"), VariantOrder::Equal},
            {"string vs number", QStringLiteral("2"), 3, VariantOrder::Unordered},
            {"date in time", QDate(2024, 3, 1), QDate(2024, 2, 29), VariantOrder::Greater},
            {"time in time", QTime(8, 0), QTime(9, 0), VariantOrder::Less},
            {"date-time in time across zones", early,
             QDateTime(QDate(2024, 2, 29), QTime(10, 30), Qt::OffsetFromUTC, 3600),
             VariantOrder::Equal},
            {"date-time vs date", early, QDate(2024, 2, 29), VariantOrder::Unordered},
            {"invalid vs invalid", QVariant(), QVariant(), VariantOrder::Unordered},
            {"invalid vs int", QVariant(), 0, VariantOrder::Unordered},
            {"lists", QVariant::fromValue(QList<int>{1}), QVariant::fromValue(QList<int>{2}),
             VariantOrder::Unordered},
    };
    for (const Case &c : cases) {
        // EXPECT_STREQ compares the characters; comparing the pointers would prove nothing.
        EXPECT_STREQ(name(compareVariants(c.left, c.right)), name(c.expected)) << c.label;
        // The mirrored pair gives the mirrored order.
        VariantOrder mirrored = c.expected;
        // Equal and Unordered are their own mirror images, so only Less and Greater change places.
        if (c.expected == VariantOrder::Less)
            mirrored = VariantOrder::Greater;
        else if (c.expected == VariantOrder::Greater)
            mirrored = VariantOrder::Less;
        EXPECT_STREQ(name(compareVariants(c.right, c.left)), name(mirrored)) << c.label;
    }
}

} // namespace
