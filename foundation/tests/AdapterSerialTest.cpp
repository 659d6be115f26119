/*
 * Checks the two-way mapping between a device's wide serial and the text the bridge carries for
 * it. A table pairs serials with expected texts: adapterSerial must give the text, deviceSerialOf
 * must lead back, and the text must survive printing and reading by tinyxml2 and by Qt. A second
 * test feeds deviceSerialOf texts that no serial produces and expects nullopt.
 */
#include "AdapterSerial.h"
#include "XmlNodeHelpers.h"

#include <QString>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

namespace {

struct Case
{
    std::wstring device;
    std::string text;
};

// gtest finds this by argument-dependent lookup on Case, so it has to stay in Case's namespace;
// without it PrintToString dumps the struct's raw bytes.
void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.text;
}

// The "Serial" text as the hub (tinyxml2) and the GUI (Qt's reader) read it back from an
// answer the device layer printed.
std::string readBackByHub(const std::string &text)
{
    tinyxml2::XMLDocument written;
    tinyxml2::XMLElement *adapter = written.NewElement("Adapter");
    written.InsertEndChild(adapter);
    Nolva::appendStringElement(written, adapter, "Serial", text);
    tinyxml2::XMLDocument read(true, tinyxml2::PRESERVE_WHITESPACE);
    const std::string printed = Nolva::printDocument(written);
    // A refused document gives a marker that equals no expected text, so the caller's comparison
    // fails.
    if (read.Parse(printed.c_str(), printed.size()) != tinyxml2::XML_SUCCESS)
        return "(refused)";
    const char *serial = read.RootElement()->FirstChildElement("Serial")->GetText();
    return serial ? serial : "";
}

std::string readBackByGui(const std::string &text)
{
    tinyxml2::XMLDocument written;
    tinyxml2::XMLElement *serial = written.NewElement("Serial");
    written.InsertEndChild(serial);
    // Set directly and not through appendStringElement, so that no replacement comes between the
    // text and Qt's reader.
    serial->SetText(text.c_str());
    QXmlStreamReader reader(QString::fromStdString(Nolva::printDocument(written)));
    reader.readNextStartElement();
    const QString read = reader.readElementText();
    return reader.hasError() ? "(refused)" : read.toStdString();
}

// A character that cannot be carried becomes U+FFFD and its value joins a list at the end, in
// order: HL, 0x01, X gives HL, U+FFFD, X and " (U+0001)". U+FFFD itself is listed too, which tells
// a real one from a replaced one. CR is replaced as well, since XML readers turn it into a line
// feed. The value 0x110000 needs a 32-bit wchar_t.
const Case kCases[] = {
        {L"HLCLEAN00000001", "HLCLEAN00000001"},
        {L"caf\u00e9 \U0001F600\tA\nB", "caf\xc3\xa9 \xf0\x9f\x98\x80\tA\nB"},
        {L"HL (U+0001)", "HL (U+0001)"},
        {L"HL\x01X", "HL\xef\xbf\xbdX (U+0001)"},
        {L"HL\x02X", "HL\xef\xbf\xbdX (U+0002)"},
        {L"HL\uFFFDX", "HL\xef\xbf\xbdX (U+FFFD)"},
        {L"HL\x01\uFFFE\uFFFF01", "HL\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"
                                  "01 (U+0001 U+FFFE U+FFFF)"},
        {L"\uFFFF\uFFFF\uFFFF\uFFFF", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"
                                      " (U+FFFF U+FFFF U+FFFF U+FFFF)"},
        {L"A\rB", "A\xef\xbf\xbd"
                  "B (U+000D)"},
        {std::wstring(L"A\0B", 3), "A\xef\xbf\xbd"
                                   "B (U+0000)"},
        {std::wstring(1, static_cast<wchar_t>(0xD800)) + L" (", "\xef\xbf\xbd ( (U+D800)"},
        {std::wstring(1, static_cast<wchar_t>(0x110000)), "\xef\xbf\xbd (U+110000)"},
};

// Each serial has one text, which both readers read back as written, which is its own safe
// form, and which leads back to that serial alone.
TEST(AdapterSerialTest, EachSerialHasOneTextThatReadsBackAndLeadsBackToIt)
{
    std::set<std::string> texts;
    for (const Case &c : kCases) {
        SCOPED_TRACE(::testing::PrintToString(c));
        EXPECT_EQ(Nolva::adapterSerial(c.device), c.text);
        EXPECT_EQ(Nolva::xmlSafeText(c.text), c.text);
        EXPECT_EQ(readBackByHub(c.text), c.text);
        EXPECT_EQ(readBackByGui(c.text), c.text);
        EXPECT_EQ(Nolva::deviceSerialOf(c.text), std::optional<std::wstring>(c.device));
        // insert reports false for a text already in the set, so two serials that map to one text
        // fail here.
        EXPECT_TRUE(texts.insert(c.text).second) << "two serials share one text";
    }
}

TEST(AdapterSerialTest, TextsNoSerialGivesLeadNowhere)
{
    // The rows without a remark break the form in other ways: two values for one mark, a
    // lower-case u, no closing bracket, a value beyond Unicode, a raw CR or 0x01 that the written
    // form replaces, a byte outside UTF-8, and an empty list.
    const std::string refused[] = {
            "HL\xef\xbf\xbdX",          // the replaced form without the values
            "HL\xef\xbf\xbdX (U+01)",   // values are written with four digits at least
            "HL\xef\xbf\xbdX (U+0041)", // a character shown as it is
            "HL\xef\xbf\xbdX (U+0001 U+0002)",
            "HL\xef\xbf\xbdX (u+0001)",
            "HL\xef\xbf\xbdX (U+0001",
            "HL\xef\xbf\xbdX (U+1000000000)",
            "A\rB",
            "A\x01"
            "B",
            "HL\xff",
            "\xef\xbf\xbd ()",
    };
    for (const std::string &text : refused)
        EXPECT_EQ(Nolva::deviceSerialOf(text), std::nullopt) << text;
}

} // namespace
