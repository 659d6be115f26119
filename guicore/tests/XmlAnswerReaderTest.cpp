/*
 * Tests how XmlAnswerReader turns answer texts into typed values, lists and split-off elements,
 * and how it refuses texts that do not parse. Most tests build a small XML text, load it through
 * the constructor or setContent, and compare what typedValue, typedList or splitElements give
 * back. The tables for number ranges, nesting depth and refused answers put each text through
 * several entries, so that these have to agree. The logging test also captures the log, which it
 * clears before each case so that warnings are counted per answer.
 */
#include "XmlAnswerReader.h"
#include "EnumTypes.h"
#include "XmlDepthLimit.h"

#include "LogCapture.h"
#include "QtPrinters.h"

#include <QDomDocument>
#include <QTextStream>

#include <gtest/gtest.h>

#include <limits>

namespace {

// Alias is present but empty, Bad holds no number, Size is the largest 64-bit unsigned value, and
// Inner sits one level below the other fields. The tests of missing, empty and nested fields rely
// on these differences.
const QString pd = QStringLiteral(
        "<PD><Alias/><Bad>abc</Bad><Count>42</Count><Flag>true</Flag><One>1</One><Zero>0</Zero>"
        "<Size>18446744073709551615</Size><RAID>5</RAID><Key>RAID_10</Key><Name>d\u00e9</Name>"
        "<Nested><Inner>7</Inner></Nested></PD>");

// Two fallbacks are kept apart here: the caller's default stands for an element that is not there,
// while an element whose text does not convert gives the type's zero value. With a default of -1,
// Missing reads as -1 and Bad as 0.
TEST(XmlAnswerReaderTest, TypedValueGivesDefaultWhenMissingAndZeroWhenNotConvertible)
{
    const XmlAnswerReader reader(pd);
    ASSERT_EQ(reader.rootTagName(), QStringLiteral("PD"));
    EXPECT_EQ(reader.typedValue<int>(QStringLiteral("Count"), -1), 42);
    EXPECT_EQ(reader.typedValue<int>(QStringLiteral("Missing"), -1), -1);
    EXPECT_EQ(reader.typedValue<int>(QStringLiteral("Bad"), -1), 0);
    // An empty element counts as present, so it gives 0 and not the default.
    EXPECT_EQ(reader.typedValue<int>(QStringLiteral("Alias"), -1), 0);
    // Names match case-sensitively unless the caller asks otherwise.
    EXPECT_EQ(reader.typedValue<int>(QStringLiteral("count"), -1), -1);
    EXPECT_EQ(reader.typedValue<int>(QStringLiteral("count"), -1, Qt::CaseInsensitive), 42);
    // Inner is a grandchild of the root, and the lookup covers direct children only, so the
    // default comes back.
    EXPECT_EQ(reader.typedValue<int>(QStringLiteral("Inner"), -1), -1);
    EXPECT_EQ(reader.typedValue<unsigned int>(QStringLiteral("Count"), 0u), 42u);
    EXPECT_EQ(reader.typedValue<qulonglong>(QStringLiteral("Size"), 0), 18446744073709551615ull);
    EXPECT_TRUE(reader.typedValue<bool>(QStringLiteral("Flag"), false));
    EXPECT_TRUE(reader.typedValue<bool>(QStringLiteral("One"), false));
    // The default is the opposite of the expected value in each of the bool checks, so a returned
    // default would fail them.
    EXPECT_FALSE(reader.typedValue<bool>(QStringLiteral("Zero"), true));
    EXPECT_FALSE(reader.typedValue<bool>(QStringLiteral("Alias"), true));
    EXPECT_EQ(reader.typedValue<QString>(QStringLiteral("Name"), QString()),
              QStringLiteral("d\u00e9"));
    // An enum is read from its number, as here with 5, or from its key name, as in the next check.
    EXPECT_EQ(reader.typedValue<EnumTypes::RAIDType>(QStringLiteral("RAID"),
                                                     EnumTypes::RAID_Undefined),
              EnumTypes::RAID_5);
    EXPECT_EQ(reader.typedValue<EnumTypes::RAIDType>(QStringLiteral("Key"),
                                                     EnumTypes::RAID_Undefined),
              EnumTypes::RAID_10);
    EXPECT_EQ(reader.typedValue<EnumTypes::RAIDType>(QStringLiteral("Missing"),
                                                     EnumTypes::RAID_Undefined),
              EnumTypes::RAID_Undefined);
    // The static form takes the parent node itself; a null node has no children, so the default is
    // returned.
    EXPECT_EQ(XmlAnswerReader::typedValue<int>(QDomNode(), QStringLiteral("Count"), -1), -1);
}

// Items come from both RAIDs elements in document order, although another element stands between
// them. Other is skipped because its name differs from the item name, and the text x keeps its
// place as 0, giving 0, 5, 0, 255.
TEST(XmlAnswerReaderTest, ListsGatherItemsOfEveryListElement)
{
    const XmlAnswerReader reader(QStringLiteral(
            "<Adapter><RAIDs><ID>0</ID><ID>5</ID><Other>9</Other></RAIDs><X/>"
            "<RAIDs><ID>x</ID><ID>255</ID></RAIDs><Names><N>a</N><N>b</N></Names></Adapter>"));
    EXPECT_EQ(reader.typedList<int>(QStringLiteral("RAIDs"), QStringLiteral("ID")),
              (QList<int>{0, 5, 0, 255}));
    // The unconvertible x turns into the enumerator with value 0, here RAID_0, so it cannot be
    // told from a real 0 in the list.
    EXPECT_EQ(reader.typedList<EnumTypes::RAIDType>(QStringLiteral("RAIDs"), QStringLiteral("ID")),
              (EnumTypes::RAIDTypeList{EnumTypes::RAID_0, EnumTypes::RAID_5, EnumTypes::RAID_0,
                                       EnumTypes::RAID_JBOD}));
    EXPECT_EQ(reader.typedList<QString>(QStringLiteral("Names"), QStringLiteral("N")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    // A missing list element gives an empty list, not an error.
    EXPECT_TRUE(reader.typedList<int>(QStringLiteral("None"), QStringLiteral("ID")).isEmpty());
}

// The second Event is found although it lies inside Group. Each part is a text that a new reader
// can load, with the Event as its root.
TEST(XmlAnswerReaderTest, SplitElementsFindsElementsAtAnyDepth)
{
    const QStringList events = XmlAnswerReader::splitElements(
            QStringLiteral("<Events><Event><Class>1</Class></Event><Group><Event><Code>2</Code>"
                           "</Event></Group></Events>"),
            QStringLiteral("Event"));
    ASSERT_EQ(events.size(), 2);
    // A part is saved again from the parsed tree, not cut from the input: it gains line breaks and
    // four-space steps, and keeps the indentation of its depth in the document.
    EXPECT_EQ(events[0], QStringLiteral("    <Event>\n        <Class>1</Class>\n    </Event>\n"));
    EXPECT_EQ(XmlAnswerReader(events[1]).typedValue<int>(QStringLiteral("Code"), -1), 2);

    EXPECT_TRUE(XmlAnswerReader::splitElements(QStringLiteral("<Events/>"), QStringLiteral("Event"))
                        .isEmpty());
    // Text that does not parse yields no parts at all, even though an Event tag was opened.
    EXPECT_TRUE(XmlAnswerReader::splitElements(QStringLiteral("<Events><Event>"),
                                               QStringLiteral("Event"))
                        .isEmpty());
    // An empty tag name matches nothing, and empty text has nothing to split.
    EXPECT_TRUE(XmlAnswerReader::splitElements(QStringLiteral("<Event/>"), QString()).isEmpty());
    EXPECT_TRUE(XmlAnswerReader::splitElements(QString(), QStringLiteral("Event")).isEmpty());
}

// Numbers outside the requested type's range read as texts that do not convert: the type's zero
// value, never a wrapped number.
TEST(XmlAnswerReaderTest, IntegersOutOfRangeAreNotWrapped)
{
    using R = EnumTypes::RAIDType;
    constexpr qlonglong llMax = std::numeric_limits<qlonglong>::max();
    constexpr qulonglong ullMax = std::numeric_limits<qulonglong>::max();
    struct Case
    {
        const char *text;
        int asInt;
        uint asUInt;
        qlonglong asLongLong;
        qulonglong asULongLong;
        short asShort;
        uchar asUChar;
        R asEnum;
    };
    // Each row gives one text and the value expected for each type. For example, 4294967298 is
    // 2^32 + 2: cut to 32 bits it would read as 2, but int and uint must give 0, while both 64-bit
    // types keep the full number. The smallest int is written as -2147483647 - 1 because the
    // literal 2147483648 does not fit an int. Surrounding blanks and a plus sign are accepted;
    // trailing letters, exponents and hex prefixes are not.
    const Case cases[] = {
            {"2147483647", 2147483647, 2147483647u, 2147483647, 2147483647, 0, 0, R(2147483647)},
            {"2147483648", 0, 2147483648u, 2147483648, 2147483648u, 0, 0, R(0)},
            {"-2147483648", -2147483647 - 1, 0, -2147483648LL, 0, 0, 0, R(-2147483647 - 1)},
            {"-2147483649", 0, 0, -2147483649LL, 0, 0, 0, R(0)},
            {"4294967295", 0, 4294967295u, 4294967295, 4294967295u, 0, 0, R(0)},
            {"4294967298", 0, 0, 4294967298, 4294967298u, 0, 0, R(0)},
            {"9223372036854775807", 0, 0, llMax, qulonglong(llMax), 0, 0, R(0)},
            {"9223372036854775808", 0, 0, 0, qulonglong(llMax) + 1, 0, 0, R(0)},
            {"18446744073709551615", 0, 0, 0, ullMax, 0, 0, R(0)},
            {"18446744073709551616", 0, 0, 0, 0, 0, 0, R(0)},
            {"-9223372036854775809", 0, 0, 0, 0, 0, 0, R(0)},
            {"32768", 32768, 32768, 32768, 32768, 0, 0, R(32768)},
            {"-32768", -32768, 0, -32768, 0, -32768, 0, R(-32768)},
            {"256", 256, 256, 256, 256, 256, 0, R(256)},
            {"255", 255, 255, 255, 255, 255, 255, EnumTypes::RAID_JBOD},
            {"-1", -1, 0, -1, 0, -1, 0, EnumTypes::RAID_Undefined},
            {"-0", 0, 0, 0, 0, 0, 0, R(0)},
            {" 12 ", 12, 12, 12, 12, 12, 12, R(12)},
            {"+5", 5, 5, 5, 5, 5, 5, EnumTypes::RAID_5},
            {"", 0, 0, 0, 0, 0, 0, R(0)},
            {"x", 0, 0, 0, 0, 0, 0, R(0)},
            {"12abc", 0, 0, 0, 0, 0, 0, R(0)},
            {"1e3", 0, 0, 0, 0, 0, 0, R(0)},
            {"0x10", 0, 0, 0, 0, 0, 0, R(0)},
            {"RAID_10", 0, 0, 0, 0, 0, 0, EnumTypes::RAID_10},
    };
    const QString tag = QStringLiteral("V");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // The text is inserted unescaped, so a row must not contain markup characters such as < or
        // &.
        const XmlAnswerReader reader(QStringLiteral("<R><V>%1</V></R>").arg(QLatin1String(c.text)));
        ASSERT_EQ(reader.rootTagName(), QStringLiteral("R"));
        // The defaults -7 and 7 appear in no row as an expected number, so falling back to the
        // default instead of zero would show up.
        EXPECT_EQ(reader.typedValue<int>(tag, -7), c.asInt);
        EXPECT_EQ(reader.typedValue<uint>(tag, 7u), c.asUInt);
        EXPECT_EQ(reader.typedValue<qlonglong>(tag, -7), c.asLongLong);
        EXPECT_EQ(reader.typedValue<qulonglong>(tag, 7u), c.asULongLong);
        EXPECT_EQ(reader.typedValue<short>(tag, short(-7)), c.asShort);
        EXPECT_EQ(reader.typedValue<uchar>(tag, uchar(7)), c.asUChar);
        EXPECT_EQ(reader.typedValue<R>(tag, EnumTypes::RAID_6), c.asEnum);
    }
    // Out-of-range items in a list become 0 in place and are not dropped, so the positions of the
    // others hold.
    const XmlAnswerReader list(
            QStringLiteral("<R><L><I>4294967298</I><I>2</I><I>-2147483649</I></L></R>"));
    EXPECT_EQ(list.typedList<int>(QStringLiteral("L"), QStringLiteral("I")), (QList<int>{0, 2, 0}));
}

// Returns `inner` wrapped in `depth` elements of the same name: tag a, depth 2 and inner 1 give
// <a><a>1</a></a>. With depth 0 the result is just `inner`.
QString nested(const QString &tag, int depth, const QString &inner = QString())
{
    const QString open = QLatin1Char('<') + tag + QLatin1Char('>');
    const QString close = QStringLiteral("</") + tag + QLatin1Char('>');
    QString text;
    // Reserving the exact length avoids regrowth in the large cases: for tag a and depth 100000
    // that is (3 + 4) * 100000 = 700000 characters.
    text.reserve((open.size() + close.size()) * depth + inner.size());
    for (int i = 0; i < depth; ++i)
        text += open;
    text += inner;
    for (int i = 0; i < depth; ++i)
        text += close;
    return text;
}

// The DOM builds, saves and frees its trees recursively: a text nested past the bound never
// reaches it and reads as one that does not parse, whichever entry it comes through.
TEST(XmlAnswerReaderTest, AnswersNestedPastTheBoundDoNotParse)
{
    const int bound = XmlDepthLimit::maxDepth;
    // Pins the bound as a literal, so changing the constant fails here and has to be done
    // knowingly.
    ASSERT_EQ(bound, 64);
    // Exactly 64 nested elements must still parse; the first case below has 65 and must not.
    const QString deepest = nested(QStringLiteral("a"), bound, QStringLiteral("1"));
    // The same reader is used for the cases below. It starts with content that parsed, so a
    // refused text also has to clear what was loaded before.
    XmlAnswerReader reader;
    EXPECT_TRUE(reader.setContent(deepest));
    EXPECT_EQ(reader.rootTagName(), QStringLiteral("a"));
    EXPECT_EQ(XmlAnswerReader::splitElements(deepest, QStringLiteral("a")).size(), 1);

    const QString event = QStringLiteral("<Event><Class>1</Class></Event>");
    struct Case
    {
        const char *name;
        QString text;
    };
    // The cases place the depth differently: just over the bound, far over it, after a well-formed
    // Event, without any closing tags, and behind a mismatched tag. The third shows that an early
    // good Event is not returned when a later part is too deep.
    const Case cases[] = {
            {"one level past", nested(QStringLiteral("a"), bound + 1, QStringLiteral("1"))},
            {"100,000 levels", nested(QStringLiteral("a"), 100000)},
            {"100,000 events", QStringLiteral("<Events>") + event +
                                       nested(QStringLiteral("Event"), 100000) +
                                       QStringLiteral("</Events>")},
            {"100,000 levels, never closed", QStringLiteral("<a>").repeated(100000)},
            {"deep after an error",
             QStringLiteral("<a></b>") + nested(QStringLiteral("a"), 100000)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(reader.setContent(c.text));
        EXPECT_FALSE(reader.hasChildNodes());
        EXPECT_TRUE(reader.rootTagName().isEmpty());
        // The refused text stays readable through text() although no tree exists for it.
        EXPECT_EQ(reader.text(), c.text);
        const XmlAnswerReader constructed(c.text);
        EXPECT_FALSE(constructed.hasChildNodes());
        // Both names are tried because the cases are built from different elements; a search for a
        // name the text lacks would be empty anyway.
        EXPECT_TRUE(XmlAnswerReader::splitElements(c.text, QStringLiteral("a")).isEmpty());
        EXPECT_TRUE(XmlAnswerReader::splitElements(c.text, QStringLiteral("Event")).isEmpty());
    }
}

// Event elements nested in one another form one part, the outermost: the parts never add up to
// more than the document saved whole.
TEST(XmlAnswerReaderTest, SplitElementsKeepsNestedElementsInTheirAncestor)
{
    // Builds 60 Events, each inside the one before, with codes 0 to 59. Together with the Events
    // root and the innermost Code this is 62 levels deep, so it stays within the bound of 64.
    QString chain;
    for (int i = 0; i < 60; ++i)
        chain += QStringLiteral("<Event><Code>%1</Code>").arg(i);
    chain += QStringLiteral("</Event>").repeated(60);
    const QString xml = QStringLiteral("<Events>") + chain +
                        QStringLiteral("<Group><Event><Code>x</Code><Event/></Event></Group>"
                                       "<Event><Code>y</Code></Event></Events>");
    const QStringList parts = XmlAnswerReader::splitElements(xml, QStringLiteral("Event"));
    // The three parts are the whole chain, the Event inside Group with its nested empty Event, and
    // the last Event.
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[0].count(QStringLiteral("<Event>")), 60);
    // Only the outermost Code is a direct child of the part's root, hence 0 and not one of the 59
    // deeper codes.
    EXPECT_EQ(XmlAnswerReader(parts[0]).typedValue<int>(QStringLiteral("Code"), -1), 0);
    // The search text leaves out the closing bracket so that it also counts the empty inner Event,
    // which may be saved as a self-closing tag.
    EXPECT_EQ(parts[1].count(QStringLiteral("<Event")), 2);
    EXPECT_EQ(XmlAnswerReader(parts[2]).typedValue<QString>(QStringLiteral("Code"), QString()),
              QStringLiteral("y"));

    QDomDocument document;
    ASSERT_TRUE(document.setContent(xml));
    QString whole;
    QTextStream stream(&whole);
    // An indent of 4 matches the steps splitElements uses, so the two sizes can be compared. One
    // part per nested Event would repeat the inner ones again and again and exceed the whole.
    document.save(stream, 4);
    stream.flush();
    EXPECT_LE(parts.join(QString()).size(), whole.size());

    // The document element itself may be the one part.
    EXPECT_EQ(XmlAnswerReader::splitElements(chain, QStringLiteral("Event")).size(), 1);
}

// A reader can be loaded again after a failed attempt, and loading a copy leaves the original's
// tree as it was.
TEST(XmlAnswerReaderTest, ContentAndSharing)
{
    XmlAnswerReader reader;
    EXPECT_FALSE(reader.hasChildNodes());
    EXPECT_FALSE(reader.setContent(QStringLiteral("<Adapter><ID>1</ID>")));
    EXPECT_TRUE(reader.rootTagName().isEmpty());
    EXPECT_TRUE(reader.setContent(QStringLiteral("<Adapter><ID>1</ID></Adapter>")));
    EXPECT_TRUE(reader.hasChildNodes());

    XmlAnswerReader copy = reader;
    EXPECT_TRUE(copy.setContent(QStringLiteral("<PD><ID>2</ID></PD>")));
    EXPECT_EQ(reader.rootTagName(), QStringLiteral("Adapter"));
    EXPECT_EQ(reader.typedValue<int>(QStringLiteral("ID"), -1), 1);
    EXPECT_EQ(copy.rootTagName(), QStringLiteral("PD"));
    EXPECT_EQ(copy.text(), QStringLiteral("<PD><ID>2</ID></PD>"));
}

// The GUI refuses a broken answer whole, and never silently: each refused answer is logged
// once, by its root name, however often it is read and through whichever entry.
TEST(XmlAnswerReaderTest, RefusedAnswersAreLoggedOnceByRootName)
{
    struct Case
    {
        const char *name;
        QString text;
        const char *root; // as the log line names it
    };
    // XML 1.0 forbids the characters U+0001, U+0002 and U+FFFE, so one of them makes the whole
    // answer unreadable. The depth of 100 exceeds the bound of 64. The last text has no element to
    // name, so its log line must say so instead.
    const Case cases[] = {
            {"control character in a list",
             QStringLiteral("<Adapters><Adapter><Alias>Al\u0002ias</Alias></Adapter>"
                            "<Adapter><Alias>Clean</Alias></Adapter></Adapters>"),
             "\"Adapters\""},
            {"control character in a record",
             QStringLiteral("<PD><ID>1</ID><Model>M\u0001</Model></PD>"), "\"PD\""},
            {"U+FFFE in an event",
             QStringLiteral("<Events><Event><Serial>\ufffe</Serial>"
                            "</Event></Events>"),
             "\"Events\""},
            {"cut short", QStringLiteral("<VDDistributions><VDDistribution>"),
             "\"VDDistributions\""},
            {"nested too deep", nested(QStringLiteral("Deep"), 100), "\"Deep\""},
            {"no element", QStringLiteral("not a document"), "without a root element"},
    };
    LogCapture log;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the previous case's warnings, so the count below belongs to this answer alone.
        log.clear();
        XmlAnswerReader reader;
        EXPECT_FALSE(reader.setContent(c.text));
        EXPECT_FALSE(reader.hasChildNodes()) << "still refused whole";
        // In the first case the second Adapter is well-formed by itself, yet it is not returned
        // either.
        EXPECT_TRUE(XmlAnswerReader::splitElements(c.text, QStringLiteral("Adapter")).isEmpty());
        EXPECT_FALSE(XmlAnswerReader(c.text).hasChildNodes());
        const std::vector<std::string> warnings = log.texts(LogCapture::Warning);
        // The same text has been refused three times by now, through setContent, splitElements and
        // the constructor, and must have left one warning.
        ASSERT_EQ(warnings.size(), 1u) << ::testing::PrintToString(warnings);
        EXPECT_NE(warnings[0].find(std::string("refused an answer ") + c.root), std::string::npos)
                << warnings[0];
    }

    // No answer is not a refused one; neither are answers that read.
    log.clear();
    XmlAnswerReader reader;
    // Empty or blank text also makes setContent return false, so that result alone does not mean a
    // warning was logged.
    EXPECT_FALSE(reader.setContent(QString()));
    EXPECT_FALSE(reader.setContent(QStringLiteral("  \n")));
    EXPECT_TRUE(XmlAnswerReader::splitElements(QString(), QStringLiteral("Event")).isEmpty());
    EXPECT_TRUE(reader.setContent(QStringLiteral("<Adapters><Adapter/></Adapters>")));
    EXPECT_EQ(XmlAnswerReader::splitElements(QStringLiteral("<Events><Event/></Events>"),
                                             QStringLiteral("Event"))
                      .size(),
              1);
    EXPECT_TRUE(log.records().empty()) << ::testing::PrintToString(log.records());
}

} // namespace
