/*
 * Checks how request text becomes fields and how fields become answer text. Reading tests feed
 * fromXml and inspect the resulting records, each a StructMiddle whose fields are single values or
 * lists. Printing tests build records by hand and compare toXml byte for byte, while appendEscaped
 * is called directly for character handling and its output is then given to a strict
 * QXmlStreamReader. The last test joins both directions by printing a request that was just read.
 */
#include "ArrayField.h"
#include "DocumentMiddle.h"
#include "SingleField.h"
#include "XmlStreamPrinter.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QXmlStreamReader>

#include <memory>
#include <string>
#include <vector>

namespace {

// One request text and the field to look up in its only record. The texts are C strings, so a case
// cannot hold a zero byte.
struct ReadCase
{
    const char *xml;
    const char *field;
    const char *value; // expected single value; nullptr: the field is absent
};

// Blanks in plain text are trimmed and runs collapse to one space, while CDATA keeps its blanks. A
// field without text of its own is absent rather than empty, the first of two equal names wins,
// and text of nested elements is left out ("x<B>y</B>" gives "x"). Text that breaks off still
// yields what was read before the break, and bytes that are not UTF-8 come through unchanged.
TEST(ReadRequestTest, SingleFields)
{
    const ReadCase cases[] = {
            {"<R><Name>  two   words\t here  </Name></R>", "Name", "two words here"},
            {"<R><Name>a</Name><Name>b</Name></R>", "Name", "a"},
            {"<R><Name/></R>", "Name", nullptr},
            {"<R><Name></Name></R>", "Name", nullptr},
            {"<R><Name>   </Name></R>", "Name", nullptr},
            {"<R><Name><!-- c --></Name></R>", "Name", nullptr},
            {"<R><Name>x<B>y</B></Name></R>", "Name", "x"},
            {"<?xml version=\"1.0\"?><!-- note --><R><ID>3</ID></R>", "ID", "3"},
            {"<R><ID>3</ID></R><S><ID>4</ID></S>", "ID", "3"},
            {"<R><T>&lt;&amp;&gt;&quot;&apos;&#x41;&#66;</T></R>", "T", "<&>\"'AB"},
            {"<R><T><![CDATA[ a<b ]]></T></R>", "T", " a<b "},
            {"<R><T>caf\xE9 \xFF</T></R>", "T", "caf\xE9 \xFF"},
            {"<R><Name>a</Name><ID>1</ID", "ID", "1"},
            {"<R><Name>a</Name><ID>1", "ID", "1"},
            {"<R><Name a=\"1\">v</Name></R>", "Name", "v"},
    };
    for (const ReadCase &c : cases) {
        DocumentMiddle document;
        document.fromXml(c.xml);
        // Has to be an ASSERT: front() on an empty vector is undefined. It also holds for the case
        // with a second root element, which adds no record.
        ASSERT_EQ(document.records().size(), 1u) << c.xml;
        const StructMiddle &record = *document.records().front();
        // The root element names both the document and its record.
        EXPECT_EQ(record.name(), document.name()) << c.xml;
        // Absence is checked through field(), which finds a field of either kind; single() would
        // also give null for a list.
        if (!c.value) {
            EXPECT_EQ(record.field(c.field), nullptr) << c.xml;
            continue;
        }
        const SingleField *field = record.single(c.field);
        ASSERT_NE(field, nullptr) << c.xml;
        EXPECT_EQ(field->value(), c.value) << c.xml;
    }
}

TEST(ReadRequestTest, ListFieldTakesItemNameAndIndexFromItsFirstItem)
{
    DocumentMiddle document;
    // The first item sets the name "ID" and, by its index attribute, the indexed flag. "Other"
    // still counts as an item, giving "2" without its own name, whereas the empty ID and the one
    // holding only a nested element are dropped, and " 3 " is trimmed. Hence three items from five
    // elements.
    document.fromXml("<CreatePackageVD><Disks><ID index=\"7\">1</ID><Other>2</Other><ID/>"
                     "<!-- c --><ID><X>9</X></ID><ID> 3 </ID></Disks></CreatePackageVD>");
    ASSERT_EQ(document.records().size(), 1u);
    const ArrayField *disks = document.records().front()->list("Disks");
    ASSERT_NE(disks, nullptr);
    EXPECT_EQ(disks->itemName(), "ID");
    EXPECT_TRUE(disks->indexed());
    EXPECT_EQ(disks->items(), (std::vector<std::string>{"1", "2", "3"}));
    // A field read as a list is not also offered as a single value.
    EXPECT_EQ(document.records().front()->single("Disks"), nullptr);
}

TEST(ReadRequestTest, EmptyOrMissingListIsAbsent)
{
    // The record itself remains even though its only child yields no field.
    for (const char *xml :
         {"<R><Disks/></R>", "<R><Disks></Disks></R>", "<R><Disks> </Disks></R>"}) {
        DocumentMiddle document;
        document.fromXml(xml);
        ASSERT_EQ(document.records().size(), 1u) << xml;
        EXPECT_TRUE(document.records().front()->fields().empty()) << xml;
    }
}

TEST(ReadRequestTest, TextWithoutElementGivesEmptyDocument)
{
    for (const char *xml : {"", "   ", "not xml", "<!-- only a comment -->", "</R>"}) {
        DocumentMiddle document;
        document.fromXml(xml);
        EXPECT_TRUE(document.name().empty()) << xml;
        EXPECT_TRUE(document.records().empty()) << xml;
    }
    DocumentMiddle document;
    // A null pointer is accepted and treated like text without an element.
    document.fromXml(nullptr);
    EXPECT_TRUE(document.records().empty());
}

TEST(ReadRequestTest, RootNameIsCaseSensitiveAndTextUnderRootIsIgnored)
{
    DocumentMiddle document;
    document.fromXml("<rescan>loose text<A>1</A></rescan>");
    EXPECT_EQ(document.name(), "rescan");
    ASSERT_EQ(document.records().size(), 1u);
    // Only A becomes a field; the loose text under the root leaves no trace.
    EXPECT_EQ(document.records().front()->fields().size(), 1u);
}

// Holds finished text, so a case does not depend on the record or document it was printed from.
struct PrintCase
{
    const char *what;
    std::string printed;
    std::string expected;
};

std::vector<PrintCase> printCases()
{
    std::vector<PrintCase> cases;
    {
        // Fields print sorted by the bytes of their names, not in the order added: "AdapterID"
        // precedes "After" because 'd' is less than 'f', and "b" comes last because capitals have
        // smaller byte values.
        StructMiddle record("R");
        record.addValue("b", "2");
        record.addValue("After", "1");
        record.addValue("AdapterID", "0");
        record.addValue("A", "3");
        cases.push_back({"byte order", record.toXml(),
                         "<R><A>3</A><AdapterID>0</AdapterID><After>1</After><b>2</b></R>"});
    }
    {
        StructMiddle record("R");
        // An empty value keeps its open and close tags, while an empty list collapses to the short
        // form with a blank before the slash.
        record.addValue("V", "");
        record.addField("L", std::make_unique<ArrayField>("I", false));
        cases.push_back({"empty value and list", record.toXml(), "<R><L /><V></V></R>"});
    }
    cases.push_back({"record without fields", StructMiddle("R").toXml(), "<R />"});
    cases.push_back({"named without records", DocumentMiddle("Events").toXml(), "<Events />"});
    cases.push_back({"unnamed without records", DocumentMiddle().toXml(), ""});
    {
        // Without a document name there is no element to wrap several records, so two of them
        // print nothing; a single one, as in the next case, prints as the root itself.
        DocumentMiddle document;
        document.addRecord("A");
        document.addRecord("B");
        cases.push_back({"unnamed with two records", document.toXml(), ""});
    }
    {
        DocumentMiddle document;
        document.addRecord("PD").addValue("ID", "4");
        cases.push_back({"single answer", document.toXml(), "<PD><ID>4</ID></PD>"});
    }
    {
        DocumentMiddle document("PDs");
        document.addRecord("PD").addValue("ID", "1");
        document.addRecord("PD").addValue("ID", "2");
        cases.push_back({"list answer", document.toXml(),
                         "<PDs><PD><ID>1</ID></PD><PD><ID>2</ID></PD></PDs>"});
    }
    {
        // The second constructor argument decides whether items carry an index attribute, counted
        // from 0. An empty item is printed, not dropped.
        StructMiddle record("R");
        auto plain = std::make_unique<ArrayField>("ID", false);
        plain->addItem("1");
        plain->addItem("");
        record.addField("Disks", std::move(plain));
        auto indexed = std::make_unique<ArrayField>("Param", true);
        indexed->addItem("a");
        indexed->addItem("b");
        record.addField("Params", std::move(indexed));
        cases.push_back({"lists", record.toXml(),
                         "<R><Disks><ID>1</ID><ID></ID></Disks><Params><Param index=\"0\">a</Param>"
                         "<Param index=\"1\">b</Param></Params></R>"});
    }
    {
        StructMiddle record("R");
        record.addValue("X", "first");
        // Adding a name that is already present leaves the earlier value in place.
        record.addValue("X", "second");
        cases.push_back({"first field stays", record.toXml(), "<R><X>first</X></R>"});
    }
    return cases;
}

TEST(PrintAnswerTest, StreamForm)
{
    for (const PrintCase &c : printCases())
        EXPECT_EQ(c.printed, c.expected) << c.what;
}

// Every character XML 1.0 cannot hold prints as U+FFFD: control bytes other than tab, line feed
// and carriage return, bytes outside a well-formed UTF-8 sequence (each one), U+FFFE and U+FFFF,
// and a character reference in the text that names such a character.
TEST(PrintAnswerTest, Escaping)
{
    const std::string r = "\xEF\xBF\xBD"; // U+FFFD
    // A reference passes unchanged only as "&#x", one to six hex digits and ";". So "&#x1F600;"
    // stays, but seven digits, decimal "&#65;" or a missing ";" get their ampersand escaped.
    // Malformed UTF-8 is replaced byte by byte: the three bytes ED A0 80 give three replacement
    // characters. Texts containing a zero byte need the explicit length, or the string would end
    // there.
    const struct
    {
        std::string text;
        std::string escaped;
    } cases[] = {
            {"a<b>c", "a&lt;b&gt;c"},
            {"\"q\" 'a'", "&quot;q&quot; &apos;a&apos;"},
            {"R&D", "R&amp;D"},
            {"&#65;", "&amp;#65;"},
            {"&#x41;&#x09;", "&#x41;&#x09;"},
            {"&#x<>;<", "&amp;#x&lt;&gt;;&lt;"},
            {"x&#x4", "x&amp;#x4"},
            {"&#x1F600;", "&#x1F600;"},
            {"&#x0000041;", "&amp;#x0000041;"},
            {"&#x;", "&amp;#x;"},
            {"tab\there\r\n", "tab&#x09;here&#x0D;&#x0A;"},
            {std::string("\x01\x1F\n", 3), r + r + "&#x0A;"},
            {std::string("a\0b", 3), "a" + r + "b"},
            {"&#x1;&#x0;&#x00001F;&#xFFFE;&#xffff;&#xD800;&#x110000;&#xFFFFFF;",
             r + r + r + r + r + r + r + r},
            {"&#xFFFD;&#x10FFFF;&#xE000;&#x7F;", "&#xFFFD;&#x10FFFF;&#xE000;&#x7F;"},
            {"caf\xE9\x7F", "caf" + r + "\x7F"},
            {"caf\xC3\xA9 \xC2\x85 \xF0\x9F\x98\x80 \xEF\xBF\xBD \xF4\x8F\xBF\xBF",
             "caf\xC3\xA9 \xC2\x85 \xF0\x9F\x98\x80 \xEF\xBF\xBD \xF4\x8F\xBF\xBF"},
            {"\xEF\xBF\xBE|\xEF\xBF\xBF", r + "|" + r},
            {"\xC0\x80|\xED\xA0\x80|\xF4\x90\x80\x80",
             r + r + "|" + r + r + r + "|" + r + r + r + r},
            {"a\xE2\x82", "a" + r + r},
            {"\x80\xBF\xFE\xFF", r + r + r + r},
    };
    for (const auto &c : cases) {
        std::string out;
        XmlStreamPrinter::appendEscaped(out, c.text);
        EXPECT_EQ(out, c.escaped) << c.text;

        // The same escaping must apply on both printing paths, a single value here and a list item
        // below.
        StructMiddle record("R");
        record.addValue("V", c.text);
        EXPECT_EQ(record.toXml(), "<R><V>" + c.escaped + "</V></R>") << c.text;
        auto list = std::make_unique<ArrayField>("I", true);
        list->addItem(c.text);
        StructMiddle listed("R");
        listed.addField("L", std::move(list));
        EXPECT_EQ(listed.toXml(), "<R><L><I index=\"0\">" + c.escaped + "</I></L></R>") << c.text;
    }
}

// A strict reader takes the printed text, whatever bytes it was given: every text of one and
// two bytes, and of three and four bytes around each lead byte of a multi-byte sequence.
TEST(PrintAnswerTest, EveryTextPrintsWellFormed)
{
    std::vector<std::string> texts;
    for (int a = 0; a < 256; ++a) {
        texts.push_back(std::string(1, char(a)));
        // Braces make a string of the two characters; parentheses would mean a repeat count and a
        // character.
        for (int b = 0; b < 256; ++b)
            texts.push_back(std::string{char(a), char(b)});
    }
    const unsigned char tails[] = {0x00, 0x26, 0x3B, 0x7F, 0x80, 0x8F, 0x90,
                                   0x9F, 0xA0, 0xBF, 0xBE, 0xC0, 0xFF};
    // Each of the 64 lead values is combined with 13 * 13 two-byte tails and 13 * 13 * 13
    // three-byte tails, which is 2366 texts per lead.
    for (int lead = 0xC0; lead < 0x100; ++lead) {
        for (const unsigned char b : tails) {
            for (const unsigned char c : tails) {
                texts.push_back(std::string{char(lead), char(b), char(c)});
                for (const unsigned char d : tails)
                    texts.push_back(std::string{char(lead), char(b), char(c), char(d)});
            }
        }
    }
    for (const char *reference : {"&#x", "&#x0", "&#xD7FF", "&#xDFFF", "&#xFFFE", "&#x10FFFF"})
        texts.push_back(std::string(reference) + ";");

    // Counts each refused text, but only the first ten are described, so a broad failure does not
    // flood the output.
    std::size_t refused = 0;
    for (const std::string &text : texts) {
        // The text is placed both in a quoted attribute and in element content, since a raw double
        // quote would break only the former.
        std::string printed = "<R a=\"";
        XmlStreamPrinter::appendEscaped(printed, text);
        printed += "\">";
        XmlStreamPrinter::appendEscaped(printed, text);
        printed += "</R>";
        // The conversion goes by length, so a zero byte that slipped through would reach the
        // reader instead of cutting the text short.
        QXmlStreamReader reader(QByteArray::fromStdString(printed));
        // atEnd() also turns true after an error, so the loop ends for malformed text too.
        while (!reader.atEnd())
            reader.readNext();
        if (reader.hasError() && refused++ < 10)
            ADD_FAILURE() << testing::PrintToString(text) << " printed as "
                          << testing::PrintToString(printed) << ": "
                          << reader.errorString().toStdString();
    }
    EXPECT_EQ(refused, 0u);
}

TEST(PrintAnswerTest, RequestReadBackPrintsTheSameFields)
{
    DocumentMiddle document;
    document.fromXml("<CreatePackageVD>\n  <Name> My  Array </Name>\n  <Disks><ID>2</ID><ID>1</ID>"
                     "</Disks>\n  <RAID>5</RAID>\n</CreatePackageVD>");
    ASSERT_EQ(document.records().size(), 1u);
    // Fields come back sorted by name and the value's blanks are normalised, but list items keep
    // their request order, 2 before 1. The line breaks between elements leave nothing behind.
    EXPECT_EQ(document.records().front()->toXml(),
              "<CreatePackageVD><Disks><ID>2</ID><ID>1</ID></Disks>"
              "<Name>My Array</Name><RAID>5</RAID></CreatePackageVD>");
}

} // namespace
