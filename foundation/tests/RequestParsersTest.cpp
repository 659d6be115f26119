/*
 * Feeds hand-written request XML to the command and condition parsers and checks the argument
 * structs they fill. The fixture's root() parses the text and keeps the document alive while a
 * parser reads its root element. The cases pin what callers can rely on: parse returns false when
 * a needed field is missing, fields read before that point keep their values, and a byte that is
 * too large wraps instead of failing. The RGB test adds a table of colour entries addressed by ID.
 */
#include "AdapterConfigCommandParser.h"
#include "GetModifyTargetConditionParser.h"
#include "GetOEMStatusConditionParser.h"
#include "LEDGroupMonoConfigurationCommandParser.h"
#include "LEDGroupRGBConfigurationCommandParser.h"
#include "LEDIntegrationCommandParser.h"
#include "ModifyPackageVDCommandParser.h"
#include "OEMCommandCommandParser.h"
#include "RescanCommandParser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The root element of a parsed request; the document lives as long as the fixture.
class RequestParsersTest : public ::testing::Test
{
protected:
    // A call replaces the document of the call before, and elements from that one dangle. Use the
    // returned pointer before calling root() again.
    const tinyxml2::XMLElement *root(const std::string &text)
    {
        m_document = std::make_unique<tinyxml2::XMLDocument>();
        // EXPECT and not ASSERT, because gtest's ASSERT macros need a function that returns void.
        // After a parse error tinyxml2 empties the document, so the parser gets a null root.
        EXPECT_EQ(m_document->Parse(text.c_str()), tinyxml2::XML_SUCCESS) << text;
        return m_document->RootElement();
    }

private:
    std::unique_ptr<tinyxml2::XMLDocument> m_document;
};

// Mixes 1, true and false as booleans, holds an entity in Alias, and gives the five speeds
// different values so that swapped fields show.
const char adapterConfig[] =
        "<AdapterConfig><AlarmOn>1</AlarmOn><Alias>Desk &amp; rack</Alias>"
        "<AutoRebuild>false</AutoRebuild><DiskCheckSpeed>10</DiskCheckSpeed>"
        "<InitSpeed>20</InitSpeed><MigrateSpeed>30</MigrateSpeed><RebuildSpeed>40</RebuildSpeed>"
        "<SMARTPoll>true</SMARTPoll><SyncSpeed>50</SyncSpeed></AdapterConfig>";

TEST_F(RequestParsersTest, AdapterConfigReadsEveryField)
{
    Nolva::AdapterConfigArgs args;
    ASSERT_TRUE(Nolva::AdapterConfigCommandParser().parse(root(adapterConfig), args));
    EXPECT_TRUE(args.AlarmOn);
    EXPECT_EQ(args.Alias, "Desk & rack");
    EXPECT_FALSE(args.AutoRebuild);
    EXPECT_EQ(args.DiskCheckSpeed, 10);
    EXPECT_EQ(args.InitSpeed, 20);
    EXPECT_EQ(args.MigrateSpeed, 30);
    EXPECT_EQ(args.RebuildSpeed, 40);
    EXPECT_TRUE(args.SMARTPoll);
    EXPECT_EQ(args.SyncSpeed, 50);
}

// Fields are read in order: those before the failure are filled, and the speeds after it keep
// their default of -1.
TEST_F(RequestParsersTest, AdapterConfigStopsAtTheFirstMissingField)
{
    std::string emptyAlias = adapterConfig;
    // The spelt-out element must match adapterConfig exactly. With another alias there the length
    // would be off, and with no <Alias> at all replace would throw std::out_of_range.
    emptyAlias.replace(emptyAlias.find("<Alias>"),
                       std::string("<Alias>Desk &amp; rack</Alias>").size(), "<Alias/>");
    Nolva::AdapterConfigArgs args;
    EXPECT_FALSE(Nolva::AdapterConfigCommandParser().parse(root(emptyAlias), args));
    EXPECT_TRUE(args.AlarmOn);
    EXPECT_EQ(args.DiskCheckSpeed, -1);

    std::string noSpeed = adapterConfig;
    noSpeed.replace(noSpeed.find("<MigrateSpeed>"),
                    std::string("<MigrateSpeed>30</MigrateSpeed>").size(), "");
    Nolva::AdapterConfigArgs partial;
    EXPECT_FALSE(Nolva::AdapterConfigCommandParser().parse(root(noSpeed), partial));
    EXPECT_EQ(partial.InitSpeed, 20);
    EXPECT_EQ(partial.MigrateSpeed, -1);
    // The text still holds 40 for RebuildSpeed, yet the field stays -1 because reading ended at
    // the missing MigrateSpeed.
    EXPECT_EQ(partial.RebuildSpeed, -1);

    EXPECT_FALSE(Nolva::AdapterConfigCommandParser().parse(nullptr, partial));
}

TEST_F(RequestParsersTest, IntegerAndByteParsers)
{
    Nolva::OEMCommandArgs oem;
    EXPECT_TRUE(Nolva::OEMCommandCommandParser().parse(
            root("<OEMCommand><OEMID>0</OEMID><OEMType>8</OEMType><OEMValue>1</OEMValue></"
                 "OEMCommand>"),
            oem));
    EXPECT_EQ(oem.OEMID, 0);
    EXPECT_EQ(oem.OEMType, 8);
    EXPECT_EQ(oem.OEMValue, 1);

    Nolva::ModifyPackageVDArgs modify;
    EXPECT_TRUE(Nolva::ModifyPackageVDCommandParser().parse(
            root("<ModifyPackageVD><ID>1</ID><RAID>255</RAID></ModifyPackageVD>"), modify));
    EXPECT_EQ(modify.ID, 1);
    EXPECT_EQ(modify.RAID, 255);
    // Element names are case-sensitive: <raid> does not stand in for <RAID>, so parse fails after
    // ID has been stored.
    Nolva::ModifyPackageVDArgs idOnly;
    EXPECT_FALSE(Nolva::ModifyPackageVDCommandParser().parse(
            root("<ModifyPackageVD><ID>3</ID><raid>1</raid></ModifyPackageVD>"), idOnly));
    EXPECT_EQ(idOnly.ID, 3);

    Nolva::GetModifyTargetArgs target;
    EXPECT_TRUE(Nolva::GetModifyTargetConditionParser().parse(
            root("<GetModifyTarget><ID>2</ID><RAID>-1</RAID></GetModifyTarget>"), target));
    // RAID is a signed integer here: -1 comes through as -1 and does not wrap to 255.
    EXPECT_EQ(target.RAID, -1);

    Nolva::GetOEMStatusArgs status;
    // OEMType alone is not enough for this condition, but it is stored before parse gives up.
    EXPECT_FALSE(Nolva::GetOEMStatusConditionParser().parse(
            root("<GetOEMStatus><OEMType>12</OEMType></GetOEMStatus>"), status));
    EXPECT_EQ(status.OEMType, 12);

    Nolva::LEDGroupMonoConfigurationArgs mono;
    EXPECT_TRUE(Nolva::LEDGroupMonoConfigurationCommandParser().parse(
            root("<LEDGroupMonoConfiguration><ID>2</ID><Intensity>300</Intensity><Blink>x</Blink>"
                 "</LEDGroupMonoConfiguration>"),
            mono));
    EXPECT_EQ(mono.ID, 2);
    // A byte field keeps the low eight bits: 300 - 256 = 44. Text without a number reads as 0, so
    // Blink "x" does not fail the parse.
    EXPECT_EQ(mono.Intensity, 44);
    EXPECT_EQ(mono.Blink, 0);

    Nolva::LEDIntegrationArgs integration;
    EXPECT_TRUE(Nolva::LEDIntegrationCommandParser().parse(
            root("<LEDIntegration><Included>true</Included><Intensity>9</Intensity></"
                 "LEDIntegration>"),
            integration));
    EXPECT_TRUE(integration.Included);
    EXPECT_EQ(integration.Intensity, 9);
    // A boolean is stricter than a byte: "on" is refused, where the "x" in Blink above was taken
    // as 0.
    EXPECT_FALSE(Nolva::LEDIntegrationCommandParser().parse(
            root("<LEDIntegration><Included>on</Included><Intensity>9</Intensity></"
                 "LEDIntegration>"),
            integration));

    // These requests carry no fields, so a root element is enough and one argument type serves the
    // three parsers. A null root is still refused.
    Nolva::RescanArgs none;
    EXPECT_TRUE(Nolva::RescanCommandParser().parse(root("<Rescan/>"), none));
    EXPECT_TRUE(Nolva::CancelRAIDRequestParser().parse(root("<CancelRAIDRequest/>"), none));
    EXPECT_FALSE(Nolva::RestoreRAIDCommandParser().parse(nullptr, none));
}

// The eight header fields hold 1 to 8 so that a mix-up shows. entries goes in as raw XML after
// them, and an empty string gives a request without a table.
std::string rgbRequest(const std::string &entries)
{
    return "<LEDGroupRGBConfiguration><ID>1</ID><SequenceType>2</SequenceType>"
           "<GlobalBrightness>3</GlobalBrightness><ColorQuantity>4</ColorQuantity>"
           "<HighDelayValue>5</HighDelayValue><LowDelayValue>6</LowDelayValue>"
           "<RampUpValue>7</RampUpValue><RampDownValue>8</RampDownValue>" +
           entries + "</LEDGroupRGBConfiguration>";
}

// The colour parts are fixed; an empty white leaves the <White> element out instead of writing an
// empty one.
std::string rgbi(const std::string &id, const std::string &white = "")
{
    return "<RGBI><ID>" + id + "</ID><R>10</R><G>20</G><B>30</B><Intensity>40</Intensity>" +
           (white.empty() ? "" : "<White>" + white + "</White>") + "</RGBI>";
}

TEST_F(RequestParsersTest, RGBConfigurationReadsTheColourTable)
{
    // A second entry for ID 8, written out because rgbi() fixes its colours; it has to win over
    // the first.
    const std::string later = "<RGBI><ID>8</ID><R>1</R><G>2</G><B>3</B><Intensity>4</Intensity>"
                              "<White>5</White></RGBI>";
    Nolva::LEDGroupRGBConfigurationArgs args;
    ASSERT_TRUE(Nolva::LEDGroupRGBConfigurationCommandParser().parse(
            root(rgbRequest("<ColorTable>" + rgbi("1") + rgbi("8", "99") + later +
                            "</ColorTable>")),
            args));
    EXPECT_EQ(args.RampDownValue, 8);
    // An entry lands at index ID - 1: ID 1 in slot 0, ID 8 in slot 7.
    EXPECT_EQ(args.ColorTable[0].R, 10);
    EXPECT_EQ(args.ColorTable[0].Intensity, 40);
    // <White> is optional, and an entry without it leaves 0.
    EXPECT_EQ(args.White[0], 0);
    // The later entry replaced the earlier one as a whole: R went from 10 to 1, Intensity from 40
    // to 4, white from 99 to 5.
    EXPECT_EQ(args.ColorTable[7].R, 1);
    EXPECT_EQ(args.ColorTable[7].Intensity, 4);
    EXPECT_EQ(args.White[7], 5);
    // No entry names ID 4, so its slot keeps the initial 0.
    EXPECT_EQ(args.ColorTable[3].G, 0);

    struct Row
    {
        const char *name;
        std::string request;
    };
    // Valid IDs run from 1 to 8, so 0 and 9 are the nearest refused ones. A colour part fails the
    // request both when it is missing and when it has no text.
    const Row failures[] = {
            {"no table", rgbRequest("")},
            {"ID 0", rgbRequest("<ColorTable>" + rgbi("0") + "</ColorTable>")},
            {"ID 9", rgbRequest("<ColorTable>" + rgbi("9") + "</ColorTable>")},
            {"no Intensity",
             rgbRequest(
                     "<ColorTable><RGBI><ID>1</ID><R>1</R><G>1</G><B>1</B></RGBI></ColorTable>")},
            {"empty R",
             rgbRequest("<ColorTable><RGBI><ID>1</ID><R/><G>1</G><B>1</B><Intensity>1</Intensity>"
                        "</RGBI></ColorTable>")},
    };
    for (const Row &row : failures) {
        Nolva::LEDGroupRGBConfigurationArgs failed;
        EXPECT_FALSE(
                Nolva::LEDGroupRGBConfigurationCommandParser().parse(root(row.request), failed))
                << row.name;
        // The header fields are read before the table, so ID is filled even though the table
        // fails.
        EXPECT_EQ(failed.ID, 1) << row.name;
        // In the "no Intensity" row the text gives R as 1, yet slot 0 stays 0: an incomplete entry
        // leaves no trace in the table.
        EXPECT_EQ(failed.ColorTable[0].R, 0) << row.name;
    }
}

} // namespace
