/*
 * Pins how bridge answers are read from XML: single typed fields, lists of fields, the splitting
 * of a document into its elements, and the reader's behaviour as a shared value. The documents are
 * small literals, each holding the odd cases next to the plain ones, such as empty elements, text
 * that is no number and nested tags. The typed reads go through the member overloads, which start
 * at the root's first child, except for one static call on a null node.
 */
#include "XmlAnswerReader.h"
#include "EnumTypes.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Size holds 2^64 - 1, the largest unsigned 64-bit value, and Inner lies one level below the
// fields that a read from the root can see.
const QString pd = QStringLiteral(
        "<PD><Alias/><Bad>abc</Bad><Count>42</Count><Flag>true</Flag><One>1</One><Zero>0</Zero>"
        "<Size>18446744073709551615</Size><RAID>5</RAID><Key>RAID_10</Key><Name>d\u00e9</Name>"
        "<Nested><Inner>7</Inner></Nested></PD>");

// Most defaults differ from the expected result, so a pass shows which path was taken: -1 means
// the element was not found, 0 that it was found but did not convert.
TEST(XmlAnswerReaderTest, TypedValueGivesDefaultWhenMissingAndZeroWhenNotConvertible)
{
    const XmlAnswerReader reader(pd);
    ASSERT_EQ(reader.rootTagName(), QStringLiteral("PD"));
    EXPECT_EQ(reader.typedValue<int>(QStringLiteral("Count"), -1), 42);
    EXPECT_EQ(reader.typedValue<int>(QStringLiteral("Missing"), -1), -1);
    EXPECT_EQ(reader.typedValue<int>(QStringLiteral("Bad"), -1), 0);
    // An empty element counts as found: its text is an empty string, which makes a valid QVariant,
    // so the default is not used.
    EXPECT_EQ(reader.typedValue<int>(QStringLiteral("Alias"), -1), 0);
    EXPECT_EQ(reader.typedValue<int>(QStringLiteral("count"), -1), -1);
    EXPECT_EQ(reader.typedValue<int>(QStringLiteral("count"), -1, Qt::CaseInsensitive), 42);
    // The search walks the siblings of the root's first child and never enters Nested, so Inner
    // counts as missing.
    EXPECT_EQ(reader.typedValue<int>(QStringLiteral("Inner"), -1), -1);
    EXPECT_EQ(reader.typedValue<unsigned int>(QStringLiteral("Count"), 0u), 42u);
    EXPECT_EQ(reader.typedValue<qulonglong>(QStringLiteral("Size"), 0), 18446744073709551615ull);
    EXPECT_TRUE(reader.typedValue<bool>(QStringLiteral("Flag"), false));
    EXPECT_TRUE(reader.typedValue<bool>(QStringLiteral("One"), false));
    EXPECT_FALSE(reader.typedValue<bool>(QStringLiteral("Zero"), true));
    // The default is true here, so false can only come from converting the empty text.
    EXPECT_FALSE(reader.typedValue<bool>(QStringLiteral("Alias"), true));
    EXPECT_EQ(reader.typedValue<QString>(QStringLiteral("Name"), QString()),
              QStringLiteral("d\u00e9"));
    // An enum is reached both from its number, "5", and from its key, "RAID_10".
    EXPECT_EQ(reader.typedValue<EnumTypes::RAIDType>(QStringLiteral("RAID"),
                                                     EnumTypes::RAID_Undefined),
              EnumTypes::RAID_5);
    EXPECT_EQ(reader.typedValue<EnumTypes::RAIDType>(QStringLiteral("Key"),
                                                     EnumTypes::RAID_Undefined),
              EnumTypes::RAID_10);
    EXPECT_EQ(reader.typedValue<EnumTypes::RAIDType>(QStringLiteral("Missing"),
                                                     EnumTypes::RAID_Undefined),
              EnumTypes::RAID_Undefined);
    // From a null node the sibling loop ends before its first step, which leads to the default.
    EXPECT_EQ(XmlAnswerReader::typedValue<int>(QDomNode(), QStringLiteral("Count"), -1), -1);
}

// Two RAIDs elements with another element between them must give one joined list.
TEST(XmlAnswerReaderTest, ListsGatherItemsOfEveryListElement)
{
    const XmlAnswerReader reader(QStringLiteral(
            "<Adapter><RAIDs><ID>0</ID><ID>5</ID><Other>9</Other></RAIDs><X/>"
            "<RAIDs><ID>x</ID><ID>255</ID></RAIDs><Names><N>a</N><N>b</N></Names></Adapter>"));
    // Other is skipped for its tag, while "x" stays in the list as 0: an item that does not
    // convert keeps its place, so positions still match the document.
    EXPECT_EQ(reader.typedList<int>(QStringLiteral("RAIDs"), QStringLiteral("ID")),
              (QList<int>{0, 5, 0, 255}));
    EXPECT_EQ(reader.typedList<EnumTypes::RAIDType>(QStringLiteral("RAIDs"), QStringLiteral("ID")),
              (EnumTypes::RAIDTypeList{EnumTypes::RAID_0, EnumTypes::RAID_5, EnumTypes::RAID_0,
                                       EnumTypes::RAID_JBOD}));
    EXPECT_EQ(reader.typedList<QString>(QStringLiteral("Names"), QStringLiteral("N")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_TRUE(reader.typedList<int>(QStringLiteral("None"), QStringLiteral("ID")).isEmpty());
}

// One Event lies directly under the root and the other inside Group, so looking at the root's
// children alone would find just the first.
TEST(XmlAnswerReaderTest, SplitElementsFindsElementsAtAnyDepth)
{
    const QStringList events = XmlAnswerReader::splitElements(
            QStringLiteral("<Events><Event><Class>1</Class></Event><Group><Event><Code>2</Code>"
                           "</Event></Group></Events>"),
            QStringLiteral("Event"));
    ASSERT_EQ(events.size(), 2);
    // The element was at depth 1, hence 4 spaces before it and 8 before its child; the piece ends
    // with a line break.
    EXPECT_EQ(events[0], QStringLiteral("    <Event>\n        <Class>1</Class>\n    </Event>\n"));
    // A piece is a document of its own: parsed again, Event is its root and Code a direct child.
    EXPECT_EQ(XmlAnswerReader(events[1]).typedValue<int>(QStringLiteral("Code"), -1), 2);

    EXPECT_TRUE(XmlAnswerReader::splitElements(QStringLiteral("<Events/>"), QStringLiteral("Event"))
                        .isEmpty());
    EXPECT_TRUE(XmlAnswerReader::splitElements(QStringLiteral("<Events><Event>"),
                                               QStringLiteral("Event"))
                        .isEmpty());
    EXPECT_TRUE(XmlAnswerReader::splitElements(QStringLiteral("<Event/>"), QString()).isEmpty());
    EXPECT_TRUE(XmlAnswerReader::splitElements(QString(), QStringLiteral("Event")).isEmpty());
}

// First a failed parse followed by a good one on the same reader, then a copy that takes new
// content.
TEST(XmlAnswerReaderTest, ContentAndSharing)
{
    XmlAnswerReader reader;
    EXPECT_FALSE(reader.hasChildNodes());
    EXPECT_FALSE(reader.setContent(QStringLiteral("<Adapter><ID>1</ID>")));
    EXPECT_TRUE(reader.rootTagName().isEmpty());
    EXPECT_TRUE(reader.setContent(QStringLiteral("<Adapter><ID>1</ID></Adapter>")));
    EXPECT_TRUE(reader.hasChildNodes());

    // The copy shares the reader's data until setContent; after that the reader must still show
    // its own root and ID.
    XmlAnswerReader copy = reader;
    EXPECT_TRUE(copy.setContent(QStringLiteral("<PD><ID>2</ID></PD>")));
    EXPECT_EQ(reader.rootTagName(), QStringLiteral("Adapter"));
    EXPECT_EQ(reader.typedValue<int>(QStringLiteral("ID"), -1), 1);
    EXPECT_EQ(copy.rootTagName(), QStringLiteral("PD"));
    EXPECT_EQ(copy.text(), QStringLiteral("<PD><ID>2</ID></PD>"));
}

} // namespace
