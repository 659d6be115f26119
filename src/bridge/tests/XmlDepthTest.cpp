/*
 * Checks the scan that measures how deeply XML elements are nested without parsing them, and the
 * limit that DocumentMiddle::fromXml applies with it. Texts of 64 levels are accepted; deeper ones
 * leave the document without records.
 */
#include "XmlDepth.h"
#include "DocumentMiddle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Wraps inner in the given number of elements, so an element in inner adds a level: nested(63,
// "<b/>") is 64 deep.
std::string nested(std::size_t levels, const std::string &inner = "x")
{
    std::string text;
    for (std::size_t i = 0; i < levels; ++i)
        text += "<a>";
    text += inner;
    for (std::size_t i = 0; i < levels; ++i)
        text += "</a>";
    return text;
}

TEST(XmlDepthTest, CountsElementsAndNothingThatOnlyLooksLikeThem)
{
    struct Case
    {
        std::string text;
        std::size_t depth;
    };
    // The depth is the greatest nesting, not the number of elements. Stray end tags do not take it
    // below zero, so "</a></a><a><b/></a>" is still 2. Quoted text does not end a tag, whether it
    // holds ">" or "/>".
    const Case cases[] = {
            {"", 0},
            {"plain text", 0},
            {"<a/>", 1},
            {"<a><b/></a>", 2},
            {"<a><b></b><c><d x='1'/></c></a>", 3},
            {"<?xml version=\"1.0\"?><!-- <b><b> --><a>1</a>", 1},
            {"<a><![CDATA[<b><c><d>]]></a>", 1},
            {"<a x=\"><b><c>\" y='/>'><d/></a>", 2},
            {"<!DOCTYPE a><a>&lt;b&gt;</a>", 1},
            {"<a></a><b><c/></b>", 2},
            {"</a></a><a><b/></a>", 2},
            {"<a>< b>< c>", 1}, // "< " begins no element
            {"<a><b><c>", 3},   // never closed: still as deep
            {"<a><_b><\xc3\xa9>", 3},
            {"<a><!-- never closed <b><c>", 1},
            {"<a x=\"never closed <b><c>", 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(XmlDepth::measure(c.text.c_str()), c.depth) << c.text;
    EXPECT_EQ(XmlDepth::measure(nullptr), 0u);
}

TEST(XmlDepthTest, SixtyFourLevelsAreReadAndSixtyFiveRefused)
{
    EXPECT_FALSE(XmlDepth::exceeds(nested(64).c_str()));
    EXPECT_TRUE(XmlDepth::exceeds(nested(65).c_str()));
    EXPECT_FALSE(XmlDepth::exceeds(nested(63, "<b/>").c_str()));
    EXPECT_TRUE(XmlDepth::exceeds(nested(64, "<b/>").c_str()));

    // The codec reads a request of 64 levels and refuses one level more unparsed.
    const std::string request = "<Rescan>" + nested(63, "1") + "<ID>7</ID></Rescan>";
    DocumentMiddle accepted;
    accepted.fromXml(request.c_str());
    ASSERT_EQ(accepted.records().size(), 1u);
    EXPECT_EQ(accepted.name(), "Rescan");
    EXPECT_NE(accepted.records().front()->single("ID"), nullptr);

    DocumentMiddle refused;
    refused.fromXml(("<Rescan>" + nested(64, "1") + "</Rescan>").c_str());
    EXPECT_EQ(refused.name(), "");
    EXPECT_TRUE(refused.records().empty());
}

// A host's request nested 50,000 levels deep (about 350 KB) would overflow the stack of a
// recursive parser; the scan stops at the limit.
TEST(XmlDepthTest, AHostileDepthIsRefusedWithoutParsing)
{
    const std::string deep = nested(50000);
    // The result is 65 and not 50000, because counting ends at the first level past the limit.
    EXPECT_EQ(XmlDepth::measure(deep.c_str()), XmlDepth::Limit + 1);
    DocumentMiddle document;
    document.fromXml(deep.c_str());
    EXPECT_TRUE(document.records().empty());

    // No "<" here is followed by a name, so nothing opens an element.
    const std::string unclosed(350000, '<');
    EXPECT_EQ(XmlDepth::measure(unclosed.c_str()), 0u);
    std::string openings;
    for (int i = 0; i < 50000; ++i)
        openings += "<a b='1'>";
    document.fromXml(openings.c_str());
    EXPECT_TRUE(document.records().empty());
}

} // namespace
