/*
 * Checks the XML answers for adapters and buzzers, both the single form for one key and the list
 * form for all adapters. Tests load a fixture or scenario, patch raw record fields or make the
 * next call fail, then compare the answer text and the answered flag. The two forms derive some
 * values differently, so several tests ask for both from the same records. The version cache
 * belongs to management and carries over from one query to the next, which is why the tests on it
 * count controller calls.
 */
#include "AnswerTestSupport.h"

#include <zr_api.h>

#include <string>

namespace {

// The text of the first element named `child` in `xml`; "(absent)" when there is none.
std::string childText(const std::string &xml, const std::string &child)
{
    // The whole opening tag is searched for, so Serial does not match inside ExactSerial. In a
    // list answer this finds the first adapter's element.
    const std::string open = "<" + child + ">";
    const std::size_t begin = xml.find(open);
    // An element without content may be written in the self-closing form, which counts as present
    // and empty, not as absent.
    if (begin == std::string::npos)
        return xml.find("<" + child + " />") == std::string::npos ? "(absent)" : "";
    const std::size_t start = begin + open.size();
    // Nested elements come back as raw markup, which lets the tests compare a whole
    // SupportRAIDMode content as one string.
    return xml.substr(start, xml.find("</" + child + ">", start) - start);
}

using AdapterAnswerTest = AnswerTest;

TEST_F(AdapterAnswerTest, GoldenAnswersOfTheAdapterFixture)
{
    loadFixture("adapters");
    // The list reads fewer fields and applies its own rules: adapter 1 shows SubDevice 4 here but
    // 3 in its single answer, and adapter 2 shows MaxPD 0 here but 5 there.
    EXPECT_EQ(list("Adapter"),
              "<Adapters>"
              "<Adapter><Alias>Spaced</Alias><ID>0</ID><MaxPD>12</MaxPD><SubDevice>4</SubDevice>"
              "</Adapter>"
              "<Adapter><Alias>Sixteen</Alias><ID>1</ID><MaxPD>16</MaxPD><SubDevice>4</SubDevice>"
              "</Adapter>"
              "<Adapter><Alias></Alias><ID>2</ID><MaxPD>0</MaxPD><SubDevice>2</SubDevice></Adapter>"
              "</Adapters>");

    // Adapter 0 reports no serial: its key is that of the first adapter without one.
    bool answered = false;
    // The three bytes at the start of Serial are the UTF-8 replacement character U+FFFD, while
    // ExactSerial stays empty. Elements follow the byte order of their names, so MaxPD comes
    // before MaxParityDisks. There is no NXPVersion element, because an adapter without a version
    // leaves it out.
    EXPECT_EQ(single("Adapter", "0", &answered),
              "<Adapter><AdapterLinkType>0</AdapterLinkType><AlarmStatus>0</AlarmStatus>"
              "<Alias>Spaced</Alias><AutoRebuild>0</AutoRebuild><Bootloader>0.0.0.0</Bootloader>"
              "<CopyBack>0</CopyBack><Device>2</Device><DiskCheckSpeed>0</DiskCheckSpeed>"
              "<Driver>0.0.0.0</Driver><ExactSerial></ExactSerial><Firmware>0.0.0.0</Firmware>"
              "<ID>0</ID>"
              "<InitSpeed>0</InitSpeed><MaxPD>12</MaxPD><MaxParityDisks>2</MaxParityDisks>"
              "<MigrateSpeed>0</MigrateSpeed><PortCount>0</PortCount>"
              "<RebuildSpeed>0</RebuildSpeed><Revision>0</Revision><SMARTPoll>0</SMARTPoll>"
              "<Serial>\xEF\xBF\xBD (#1)</Serial><SubDevice>4</SubDevice><SubVendor>0</SubVendor>"
              "<SupportIdentify>0</SupportIdentify><SupportRAIDMode><RAID>0</RAID><RAID>1</RAID>"
              "<RAID>17</RAID><RAID>5</RAID><RAID>6</RAID><RAID>16</RAID><RAID>80</RAID>"
              "<RAID>96</RAID></SupportRAIDMode><SupportStripeSize><StripeSize>32</StripeSize>"
              "<StripeSize>64</StripeSize><StripeSize>128</StripeSize><StripeSize>256</StripeSize>"
              "<StripeSize>512</StripeSize><StripeSize>1024</StripeSize></SupportStripeSize>"
              "<SyncSpeed>0</SyncSpeed><Vendor>0</Vendor></Adapter>");
    EXPECT_TRUE(answered);

    const std::string sixteen = single("Adapter", "1");
    EXPECT_EQ(childText(sixteen, "SubDevice"), "3") << "single: kind 3 is 4 only at exactly 12";
    EXPECT_EQ(childText(sixteen, "NXPVersion"), "3.1.0.2");
    EXPECT_EQ(childText(sixteen, "Serial"), "FIXADAPT16");
    EXPECT_EQ(childText(sixteen, "ExactSerial"), "FIXADAPT16");
    EXPECT_EQ(childText(sixteen, "SupportStripeSize"), "") << "bits 7 and 8 only";
    EXPECT_EQ(childText(sixteen, "SupportIdentify"), "0");

    const std::string old = single("Adapter", "2");
    EXPECT_EQ(childText(old, "MaxPD"), "5") << "falls back to the older field";
    EXPECT_EQ(childText(old, "AdapterLinkType"), "1");
    EXPECT_EQ(childText(old, "SupportIdentify"), "1");
    EXPECT_EQ(childText(old, "NXPVersion"), "(absent)");
}

TEST_F(AdapterAnswerTest, SubDeviceAndMaxPd)
{
    loadScenario(R"({"controller": {"adapters": [{"serial": "A"}]}})");
    // Kind 3 is the special one. The single answer turns it into 4 at exactly 12 disks, the list
    // from 12 up, so 16 gives 3 and 4. Other kinds pass through unchanged. For 3/0 with an older
    // value of 12, the single MaxPD falls back to 12 but its SubDevice stays 3, so the kind is
    // judged by the newer field before the fallback. The list has no fallback and reports 0.
    const struct
    {
        uint16_t kind;
        uint16_t maxPd;
        // Read by the single answer when maxPd is 0. In the last case 300 wins over 200, so a
        // newer value that is set takes precedence.
        uint8_t maxPdOld;
        const char *singleSubDevice;
        const char *listSubDevice;
        const char *singleMaxPd;
        const char *listMaxPd;
    } cases[] = {
            {3, 12, 12, "4", "4", "12", "12"},     {3, 16, 16, "3", "4", "16", "16"},
            {3, 11, 11, "3", "3", "11", "11"},     {3, 0, 12, "3", "3", "12", "0"},
            {2, 12, 12, "2", "2", "12", "12"},     {1, 0, 0, "1", "1", "0", "0"},
            {4, 300, 200, "4", "4", "300", "300"},
    };
    for (const auto &c : cases) {
        namespace Field = ZrApi::AdapterInfo;
        ASSERT_TRUE(sim.patchField(0, SimController::Record::AdapterInfo, 0, Field::SubDevice,
                                   c.kind, 2));
        ASSERT_TRUE(
                sim.patchField(0, SimController::Record::AdapterInfo, 0, Field::MaxPd, c.maxPd, 2));
        // The older field is one byte wide and is patched with width 1, unlike the two 16-bit
        // fields above.
        ASSERT_TRUE(sim.patchField(0, SimController::Record::AdapterInfo, 0, Field::MaxPdOld,
                                   c.maxPdOld, 1));
        const std::string one = single("Adapter", "0");
        const std::string all = list("Adapter");
        const std::string label = std::to_string(c.kind) + "/" + std::to_string(c.maxPd);
        EXPECT_EQ(childText(one, "SubDevice"), c.singleSubDevice) << label;
        EXPECT_EQ(childText(all, "SubDevice"), c.listSubDevice) << label;
        EXPECT_EQ(childText(one, "MaxPD"), c.singleMaxPd) << label;
        EXPECT_EQ(childText(all, "MaxPD"), c.listMaxPd) << label;
    }
}

TEST_F(AdapterAnswerTest, StripeSizeAndRaidLevelBits)
{
    loadScenario(R"({"controller": {"adapters": [{"serial": "A"}]}})");
    // Stripe bit n stands for 16 << n: bit 1 gives 32 and bit 8 gives 4096. Bits 7 to 11 on their
    // own yield an empty list, as 0x0180 and 0x0E80 show, yet bits 7 and 8 do appear as 2048 and
    // 4096 once a lower bit is set. RAID levels are a lookup by bit instead: bits 0 to 6 give 0,
    // 1, 17, 5, 6, 16 and 80, bit 8 gives 96, and bits 7 and 9 to 15 give nothing.
    const struct
    {
        // The same pattern is patched into both the stripe and the level field, so one query
        // checks both decodings.
        uint16_t bits;
        const char *stripes;
        const char *levels;
    } cases[] = {
            {0x0000, "", ""},
            {0x0180, "", "<RAID>96</RAID>"},
            {0x007E,
             "<StripeSize>32</StripeSize><StripeSize>64</StripeSize>"
             "<StripeSize>128</StripeSize><StripeSize>256</StripeSize>"
             "<StripeSize>512</StripeSize><StripeSize>1024</StripeSize>",
             "<RAID>1</RAID><RAID>17</RAID><RAID>5</RAID><RAID>6</RAID><RAID>16</RAID>"
             "<RAID>80</RAID>"},
            {0x017F,
             "<StripeSize>16</StripeSize><StripeSize>32</StripeSize>"
             "<StripeSize>64</StripeSize><StripeSize>128</StripeSize>"
             "<StripeSize>256</StripeSize><StripeSize>512</StripeSize>"
             "<StripeSize>1024</StripeSize><StripeSize>4096</StripeSize>",
             "<RAID>0</RAID><RAID>1</RAID><RAID>17</RAID><RAID>5</RAID><RAID>6</RAID>"
             "<RAID>16</RAID><RAID>80</RAID><RAID>96</RAID>"},
            // Bits 12 to 15 give 1 << 16 and above, kept as 16 bits: 0.
            {0xF081,
             "<StripeSize>16</StripeSize><StripeSize>2048</StripeSize>"
             "<StripeSize>0</StripeSize><StripeSize>0</StripeSize>"
             "<StripeSize>0</StripeSize><StripeSize>0</StripeSize>",
             "<RAID>0</RAID>"},
            {0x0E80, "", ""},
    };
    for (const auto &c : cases) {
        namespace Field = ZrApi::AdapterInfo;
        ASSERT_TRUE(sim.patchField(0, SimController::Record::AdapterInfo, 0,
                                   Field::SupportedStripeSizes, c.bits, 2));
        ASSERT_TRUE(sim.patchField(0, SimController::Record::AdapterInfo, 0,
                                   Field::SupportedRaidLevels, c.bits, 2));
        const std::string answer = single("Adapter", "0");
        EXPECT_EQ(childText(answer, "SupportStripeSize"), c.stripes) << c.bits;
        EXPECT_EQ(childText(answer, "SupportRAIDMode"), c.levels) << c.bits;
    }
}

TEST_F(AdapterAnswerTest, SupportIdentify)
{
    loadScenario(R"({"controller": {"adapters": [{"serial": "A"}]}})");
    // Device 2 answers 0 whatever the bits are. Device 2561 answers 1 until bit 0 is set, then 0.
    // The last case sets every bit except bit 0 and still answers 1, so the higher bits have no
    // say.
    const struct
    {
        uint16_t supportBits;
        uint16_t deviceId;
        const char *expected;
    } cases[] = {
            {0, 0, "1"}, {0, 2561, "1"}, {1, 2561, "0"}, {0, 2, "0"}, {1, 2, "0"}, {0xFFFE, 3, "1"},
    };
    for (const auto &c : cases) {
        // Both records are patched between queries without a rescan, so the answer has to come
        // from fresh reads of them.
        ASSERT_TRUE(sim.patchField(0, SimController::Record::OemInfo, 0,
                                   ZrApi::OemInfo::SupportBits, c.supportBits, 2));
        ASSERT_TRUE(sim.patchField(0, SimController::Record::AdapterInfo, 0,
                                   ZrApi::AdapterInfo::DeviceId, c.deviceId, 2));
        EXPECT_EQ(childText(single("Adapter", "0"), "SupportIdentify"), c.expected)
                << c.supportBits << "/" << c.deviceId;
    }
}

TEST_F(AdapterAnswerTest, NxpVersionIsReadOncePerValidSlot)
{
    loadScenario(R"({"controller": {"adapters": [
        {"serial": "A", "nxpVersion": [1, 2, 0, 5]},
        {"serial": "B", "nxpVersion": [0, 9, 9, 9]}]}})");
    sim.clearCallLog();
    // The third byte is 0 and the version still counts; just the first byte decides. The second
    // query must be served from the cache, which leaves the call count at 1.
    EXPECT_EQ(childText(single("Adapter", "0"), "NXPVersion"), "1.2.0.5");
    EXPECT_EQ(childText(single("Adapter", "0"), "NXPVersion"), "1.2.0.5");
    EXPECT_EQ(sim.callCount("ZR_Adapter_Get_OEM_Data"), 1u);
    EXPECT_TRUE(management->nxpVersionCache().valid(0));

    // A first version byte of 0 is no version: read again at every query.
    EXPECT_EQ(childText(single("Adapter", "1"), "NXPVersion"), "(absent)");
    EXPECT_EQ(childText(single("Adapter", "1"), "NXPVersion"), "(absent)");
    // One read for adapter 0 plus two for adapter 1, whose slot does not become valid.
    EXPECT_EQ(sim.callCount("ZR_Adapter_Get_OEM_Data"), 3u);

    // A failed read is kept without its flag and tried again at the next query.
    management->nxpVersionCache().invalidateFrom(0);
    sim.failNext("ZR_Adapter_Get_OEM_Data", ZrApi::Status::Failed);
    EXPECT_EQ(childText(single("Adapter", "0"), "NXPVersion"), "(absent)");
    EXPECT_EQ(childText(single("Adapter", "0"), "NXPVersion"), "1.2.0.5");
    EXPECT_EQ(childText(single("Adapter", "0"), "NXPVersion"), "1.2.0.5");
    // Three calls so far, then the failed one and the retry make five; the last query is answered
    // from the cache again.
    EXPECT_EQ(sim.callCount("ZR_Adapter_Get_OEM_Data"), 5u);
}

TEST_F(AdapterAnswerTest, AdapterIdsFromEightAnswerForThemselves)
{
    std::string adapters;
    for (int i = 0; i < 10; ++i) {
        // The first version byte is i + 1, so it is never 0, which would mean no version, and it
        // differs for each adapter. Adapter 9 alone is on USB, so an answer taken from another
        // adapter shows in the serial, the link type and the version.
        adapters += std::string(i ? ", " : "") + "{\"serial\": \"S" + std::to_string(i) +
                    "\", \"link\": \"" + (i == 9 ? "usb" : "thunderbolt") +
                    "\", \"nxpVersion\": [" + std::to_string(i + 1) + ", 0, 0, 0]}";
    }
    loadScenario(R"({"controller": {"adapters": [)" + adapters + "]}}");
    sim.clearCallLog();
    // The second round shows that nothing was cached for id 9: each round costs one read of its
    // own.
    for (int round = 0; round < 2; ++round) {
        const std::string answer = single("Adapter", "9");
        EXPECT_EQ(childText(answer, "ID"), "9");
        EXPECT_EQ(childText(answer, "Serial"), "S9");
        EXPECT_EQ(childText(answer, "AdapterLinkType"), "1");
        EXPECT_EQ(childText(answer, "NXPVersion"), "10.0.0.0");
    }
    EXPECT_EQ(sim.callCount("ZR_Adapter_Get_OEM_Data"), 2u) << "no cache slot beyond id 7";
    EXPECT_FALSE(management->nxpVersionCache().valid(0)) << "slot 0 is not touched";
}

TEST_F(AdapterAnswerTest, SingleReadsTheKeysAdapterAndReportsTheConfigurationRead)
{
    loadFixture("adapters");
    // Adapter 2 is selected while others are asked for, so an answer that followed the selection
    // instead of the key would give the wrong alias.
    select(2);
    bool answered = false;
    // The key is read as a number: 01 means adapter 1, and text that is no number falls back to
    // adapter 0.
    EXPECT_EQ(childText(single("Adapter", "01", &answered), "Alias"), "Sixteen");
    EXPECT_TRUE(answered);
    EXPECT_EQ(childText(single("Adapter", "junk"), "ID"), "0");

    // Alias comes from the configuration record and Serial from the info record. Just the first
    // read fails, so the answer is still built with its serial, and the flag is the sign that part
    // of it is not real.
    sim.failNext("ZR_Adapter_GetConfig", ZrApi::Status::Failed);
    const std::string failed = single("Adapter", "1", &answered);
    EXPECT_FALSE(answered);
    EXPECT_EQ(childText(failed, "Alias"), "") << "a failed read answers zeros";
    EXPECT_EQ(childText(failed, "Serial"), "FIXADAPT16");

    // Searching backwards from position 0 can match at the very start alone, so this is a prefix
    // test: an element is returned even for an adapter that does not exist.
    EXPECT_EQ(single("Adapter", "5", &answered).rfind("<Adapter>", 0), 0u);
    EXPECT_FALSE(answered) << "an adapter that does not exist";
}

TEST_F(AdapterAnswerTest, BuzzerAnswersForTheSelectedAdapter)
{
    loadScenario(R"({"controller": {"adapters": [
        {"serial": "A", "ringing": 0}, {"serial": "B", "ringing": 1}]}})");
    bool answered = false;
    // The opposite of the Adapter query: the selection decides and the key is ignored, so even key
    // 7, which no adapter has, answers for adapter 1.
    select(1);
    for (const char *key : {"0", "1", "7", ""}) {
        EXPECT_EQ(single("Buzzer", key, &answered), "<Buzzer><RingStatus>1</RingStatus></Buzzer>")
                << key;
        EXPECT_TRUE(answered);
    }
    // The list ignores the selection and covers both adapters, which is why its entries carry an
    // AdapterID and the single answer does not.
    EXPECT_EQ(list("Buzzer"), "<Buzzers>"
                              "<Buzzer><AdapterID>0</AdapterID><RingStatus>0</RingStatus></Buzzer>"
                              "<Buzzer><AdapterID>1</AdapterID><RingStatus>1</RingStatus></Buzzer>"
                              "</Buzzers>");

    // A failed read still gives RingStatus 0, the same text as a silent buzzer; the answered flag
    // alone tells the two apart.
    sim.failNext("ZR_Adapter_Get_OEM_Data", ZrApi::Status::Failed);
    EXPECT_EQ(single("Buzzer", "1", &answered), "<Buzzer><RingStatus>0</RingStatus></Buzzer>");
    EXPECT_FALSE(answered);
    // With nothing selected there is no element at all, unlike the failed read above, which
    // returns one with a zero status.
    select(4);
    EXPECT_EQ(single("Buzzer", "1", &answered), "") << "no adapter is listed as 4: none selected";
    EXPECT_FALSE(answered);
}

TEST_F(AdapterAnswerTest, NoAdapters)
{
    // With no adapters the lists keep their outer element, in the self-closing form, instead of
    // returning an empty text.
    loadScenario(R"({"controller": {"adapters": []}})");
    EXPECT_EQ(list("Adapter"), "<Adapters />");
    EXPECT_EQ(list("Buzzer"), "<Buzzers />");
}

} // namespace
