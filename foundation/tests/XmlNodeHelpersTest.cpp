/*
 * Tests the XML building blocks of the device layer: the append, print and clone helpers, the
 * typed element readers and the string trimmers. The writing tests build a tinyxml2 document,
 * print it and compare the exact text, or read it back through Qt's stream reader to prove that a
 * second parser accepts it. The reader tests go the other way, from literal XML to values, and
 * start from preset values so that an untouched output shows. The tests share no state.
 */
#include "XmlNodeHelpers.h"
#include "StringTrim.h"
#include "XmlElementReaders.h"

#include <QString>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

// Uses the extreme values of the integer types, where a wrong width or sign would change the
// digits. The expected string also fixes that elements appear in the order they were appended.
TEST(XmlNodeHelpersTest, AppendHelpersWriteDecimalTextAndLists)
{
    XMLDocument document;
    XMLElement *root = document.NewElement("PD");
    document.InsertEndChild(root);

    Nolva::appendIntElement(document, root, "Int", -5);
    Nolva::appendUInt8Element(document, root, "Flag", true);
    Nolva::appendUInt16Element(document, root, "U16", 65535);
    Nolva::appendUIntElement(document, root, "U32", 4294967295u);
    Nolva::appendUInt64Element(document, root, "U64", std::numeric_limits<std::uint64_t>::max());
    Nolva::appendInt64Element(document, root, "I64", std::numeric_limits<std::int64_t>::min());
    Nolva::appendStringElement(document, root, "Name", "a<b&c");
    Nolva::appendWideStringElement(document, root, "Wide", L"\u00e9\U0001F600");
    Nolva::appendStringListElement(document, root, "Names", "Name", {"x", "y"});
    Nolva::appendByteListElement(document, root, "Bytes", "B", {0, 255});
    // An empty list still writes its element, which prints as <Disks/>, so a reader can tell "no
    // values" from "no list".
    Nolva::appendIntListElement(document, root, "Disks", "ID", {});
    // The null parent makes this call do nothing, and "Ignored" is absent from the print.
    Nolva::appendIntElement(document, nullptr, "Ignored", 1);

    EXPECT_EQ(Nolva::printDocument(document),
              "<PD><Int>-5</Int><Flag>1</Flag><U16>65535</U16><U32>4294967295</U32>"
              "<U64>18446744073709551615</U64><I64>-9223372036854775808</I64>"
              "<Name>a&lt;b&amp;c</Name><Wide>\xc3\xa9\xf0\x9f\x98\x80</Wide>"
              "<Names><Name>x</Name><Name>y</Name></Names><Bytes><B>0</B><B>255</B></Bytes>"
              "<Disks/></PD>");
    EXPECT_EQ(Nolva::documentToString(document), Nolva::printDocument(document));
}

TEST(XmlNodeHelpersTest, PrintAndCloneHelpers)
{
    EXPECT_EQ(Nolva::printEmptyRootDocument("Events"), "<Events/>");
    EXPECT_EQ(Nolva::printEmptyRootDocument(nullptr), "");

    XMLDocument source;
    ASSERT_EQ(source.Parse("<Adapter><ID>1</ID><Serial> s </Serial></Adapter>"),
              tinyxml2::XML_SUCCESS);
    XMLDocument target;
    XMLElement *list = target.NewElement("Adapters");
    target.InsertEndChild(list);
    // The clone has to be made for target: tinyxml2 links a node just into the document that
    // created it, so one made for source would not be inserted.
    list->InsertEndChild(Nolva::cloneNodeDeep(source.RootElement(), &target));
    // The blanks around "s" must survive both the parse and the copy.
    EXPECT_EQ(Nolva::documentToString(target),
              "<Adapters><Adapter><ID>1</ID><Serial> s </Serial></Adapter></Adapters>");
    EXPECT_EQ(Nolva::cloneNodeDeep(nullptr, &target), nullptr);
    EXPECT_EQ(Nolva::cloneNodeDeep(source.RootElement(), nullptr), nullptr);
}

// The text of the one element of a compact document, as Qt's stream reader reads it; a
// document it refuses reads as "<refused: reason>".
std::string readBack(const std::string &printed)
{
    // The size is passed along so that a NUL inside the print would reach the reader instead of
    // cutting the input short.
    QXmlStreamReader reader(QString::fromUtf8(printed.data(), int(printed.size())));
    QString text;
    // Qt may deliver one text in several Characters tokens, so the pieces are added up. atEnd also
    // turns true on an error, which ends the loop for a refused document.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::Characters)
            text += reader.text();
    }
    if (reader.hasError())
        return "<refused: " + reader.errorString().toStdString() + ">";
    return text.toStdString();
}

// Device texts arrive as any bytes: whatever they hold, the document stays well-formed XML 1.0
// and the text reads back with U+FFFD where XML 1.0 has no character for it.
TEST(XmlNodeHelpersTest, TextsAreWrittenAsXmlCanHoldThem)
{
    const std::string R = "\xef\xbf\xbd"; // U+FFFD
    struct Case
    {
        std::string name;
        std::string text;
        std::string shown;
    };
    // A broken UTF-8 sequence gives one mark per byte: E2 82 gives two and the encoded surrogate
    // ED A0 80 gives three. U+FFFE is a well-formed sequence of three bytes and gives one. DEL and
    // the C1 control stay, since XML 1.0 allows them. Literals are split where a hex digit
    // follows, as "\x7f" "b" would otherwise read as the one escape \x7fb. The NUL case passes its
    // length, because the plain constructor would stop at the NUL itself.
    std::vector<Case> cases = {
            {"tab, line feed", "a\tb\nc", "a\tb\nc"},
            {"carriage return", "a\rb", "a\nb"}, // XML's line-end rule, as every reader does
            {"DEL",
             "a\x7f"
             "b",
             "a\x7f"
             "b"},
            {"C1 control",
             "a\xc2\x85"
             "b",
             "a\xc2\x85"
             "b"},
            {"ESC sequence", "\x1b[31mred\x1b[0m", R + "[31mred" + R + "[0m"},
            {"NUL ends the text", std::string("Al\0ias", 6), "Al"},
            {"CDATA end", "a]]>b", "a]]>b"},
            {"markup", "<Alias>x</Alias>&amp;", "<Alias>x</Alias>&amp;"},
            {"lone continuation byte",
             "a\x80"
             "b",
             "a" + R + "b"},
            {"invalid byte",
             "a\xff"
             "b",
             "a" + R + "b"},
            {"truncated sequence", "a\xe2\x82", "a" + R + R},
            {"overlong slash", "\xc0\xaf", R + R},
            {"encoded surrogate", "\xed\xa0\x80", R + R + R},
            {"U+FFFE", "\xef\xbf\xbe", R},
            {"U+FFFF", "\xef\xbf\xbf", R},
            {"valid UTF-8 kept", "d\xc3\xa9j\xc3\xa0 \xf0\x9f\x98\x80",
             "d\xc3\xa9j\xc3\xa0 \xf0\x9f\x98\x80"},
    };
    // Adds the 28 control characters below the space that XML 1.0 lacks: 31 values from 0x01 to
    // 0x1F less tab, line feed and carriage return. Zero is left out because it ends the text.
    for (int byte = 0x01; byte < 0x20; ++byte) {
        if (byte != '\t' && byte != '\n' && byte != '\r')
            cases.push_back({"control " + std::to_string(byte),
                             "Al" + std::string(1, char(byte)) + "ias", "Al" + R + "ias"});
    }
    // A document of its own for each case, so one text cannot affect the next.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        XMLDocument document;
        XMLElement *root = document.NewElement("Adapter");
        document.InsertEndChild(root);
        Nolva::appendStringElement(document, root, "Alias", c.text);
        EXPECT_EQ(readBack(Nolva::printDocument(document)), c.shown);
    }

    XMLDocument document;
    XMLElement *root = document.NewElement("Event");
    document.InsertEndChild(root);
    // The wide path reaches the same result: 0x01, U+FFFE and U+FFFF are one character each and
    // give one mark each.
    Nolva::appendWideStringElement(document, root, "Serial", std::wstring(L"S\x01N\xfffe\xffff"));
    EXPECT_EQ(readBack(Nolva::printDocument(document)), "S" + R + "N" + R + R);

    // Every byte anywhere in a text.
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        XMLDocument single;
        XMLElement *element = single.NewElement("Model");
        single.InsertEndChild(element);
        // The byte stands once before "y" and once at the very end, so a UTF-8 lead byte such as
        // 0xC3 meets both a wrong follower and no follower. For byte 0 just "x" is written.
        Nolva::appendStringElement(single, element, "Text",
                                   "x" + std::string(1, char(byte)) + "y" +
                                           std::string(1, char(byte)));
        // rfind with position 0 can match at the start alone, so npos means the result does not
        // begin with the refusal marker.
        EXPECT_EQ(readBack(Nolva::printDocument(single)).rfind("<refused", 0), std::string::npos);
    }
}

TEST(XmlElementReadersTest, ReadersTable)
{
    struct Row
    {
        const char *document;
        bool uint8Ok;
        int uint8Value;
        bool intOk;
        int intValue;
    };
    // The byte reader keeps the low eight bits: 300 - 256 = 44 and 256 - 5 = 251. Text without a
    // number succeeds with 0. An element with no text of its own fails, even when a child has
    // some.
    const Row table[] = {
            {"<X>300</X>", true, 44, true, 300}, {"<X>7</X>", true, 7, true, 7},
            {"<X>abc</X>", true, 0, true, 0},    {"<X>-5</X>", true, 251, true, -5},
            {"<X/>", false, 99, false, 99},      {"<X><Y>1</Y></X>", false, 99, false, 99},
    };
    for (const Row &row : table) {
        SCOPED_TRACE(row.document);
        XMLDocument document;
        ASSERT_EQ(document.Parse(row.document), tinyxml2::XML_SUCCESS);
        // 99 is in no row's text, so finding it afterwards proves that a failed read left the
        // output alone.
        std::uint8_t byte = 99;
        int number = 99;
        EXPECT_EQ(Nolva::readUInt8(document.RootElement(), byte), row.uint8Ok);
        EXPECT_EQ(byte, row.uint8Value);
        EXPECT_EQ(Nolva::readInt(document.RootElement(), number), row.intOk);
        EXPECT_EQ(number, row.intValue);
    }
    std::string text = "kept";
    EXPECT_FALSE(Nolva::readString(nullptr, text));
    EXPECT_EQ(text, "kept");
}

TEST(XmlElementReadersTest, BoolChildAcceptsDecimalOrExactWords)
{
    struct Row
    {
        const char *document;
        bool ok;
        bool value;
    };
    // A number is true unless it is 0, so -3 is true. Words must match in lower case exactly, and
    // "yes" is refused here although readInt takes "abc" as 0. An empty or missing child fails as
    // well.
    const Row table[] = {
            {"<R><B>1</B></R>", true, true},      {"<R><B>0</B></R>", true, false},
            {"<R><B>-3</B></R>", true, true},     {"<R><B>true</B></R>", true, true},
            {"<R><B>false</B></R>", true, false}, {"<R><B>True</B></R>", false, false},
            {"<R><B>TRUE</B></R>", false, false}, {"<R><B>yes</B></R>", false, false},
            {"<R><B/></R>", false, false},        {"<R><C>1</C></R>", false, false},
    };
    for (const Row &row : table) {
        SCOPED_TRACE(row.document);
        XMLDocument document;
        ASSERT_EQ(document.Parse(row.document), tinyxml2::XML_SUCCESS);
        bool value = false;
        EXPECT_EQ(Nolva::readBoolChild(document.RootElement(), "B", value), row.ok);
        EXPECT_EQ(value, row.value);
    }
    bool value = false;
    // A null parent is a failed read, the same as a missing child.
    EXPECT_FALSE(Nolva::readBoolChild(nullptr, "B", value));
}

TEST(StringTrimTest, TrimsTheSixWhiteSpaceCharactersOnly)
{
    // The blank inside "a b" stays: trimming stops at the first other character from either end.
    EXPECT_EQ(trimmedString(" \t\n\v\f\ra b\r\n "), "a b");
    EXPECT_EQ(trimmedString(" \t "), "");
    // These two change their argument in place and leave the opposite end alone.
    std::string left = "  x  ";
    trimStringLeft(left);
    EXPECT_EQ(left, "x  ");
    std::string right = "  x  ";
    trimStringRight(right);
    EXPECT_EQ(right, "  x");

    EXPECT_EQ(Nolva::trimmedWide(L" \t\u00e9\U0001F600\r\n"), L"\u00e9\U0001F600");
    // Characters above 255 whose low byte is a space or a tab are not white space.
    EXPECT_EQ(Nolva::trimmedWide(L"\u0120x\u0109"), L"\u0120x\u0109");
    // U+3000 and U+00A0 are spaces in Unicode but not among the six, so they stay.
    EXPECT_EQ(Nolva::trimmedWide(L"\u3000x\u00a0"), L"\u3000x\u00a0");
}

} // namespace
