/*
 * Checks the answers about physical disks, both the short entries of the list and the full answer
 * for one disk, either as exact text or by fragments. Each test loads the same disk fixture first,
 * and some then patch a record or fail a call to see which fields change or disappear. SMART lists
 * belong to the full answer only and depend on the adapter's polling setting and on a successful
 * read at the time of the query.
 */
#include "AnswerTestSupport.h"

#include <zr_api.h>

#include <string>

namespace {

using Record = Nolva::Sim::SimController::Record;

using DiskAnswerTest = AnswerTest;

// The eight SMART lists of `items` attributes, each item built by `item(list, index)`.
template <typename Item>
std::string smartLists(std::size_t items, Item item)
{
    // Each pair is the list's element name and the name of its items. The row number is passed on
    // as the first argument of item, so tables of expected values must keep this same order.
    static const char *const lists[][2] = {
            {"SMARTAttributeName", "AttributeName"},
            {"SMARTCurrentValue", "CurrentValue"},
            {"SMARTID", "ID"},
            {"SMARTRawValue0", "RawValue0"},
            {"SMARTRawValue1", "RawValue1"},
            {"SMARTStatusFlags", "StatusFlags"},
            {"SMARTThresholdValue", "ThresholdValue"},
            {"SMARTWorstValue", "WorstValue"},
    };
    std::string out;
    for (std::size_t l = 0; l < 8; ++l) {
        // An empty list is one closed element with a blank before the slash, not an opening and a
        // closing tag.
        if (items == 0) {
            out += std::string("<") + lists[l][0] + " />";
            continue;
        }
        out += std::string("<") + lists[l][0] + ">";
        // The answer is arranged by field and not by attribute: entry i of all eight lists
        // together describes attribute i.
        for (std::size_t i = 0; i < items; ++i)
            out += std::string("<") + lists[l][1] + ">" + std::string(item(l, i)) + "</" +
                   lists[l][1] + ">";
        out += std::string("</") + lists[l][0] + ">";
    }
    return out;
}

TEST_F(DiskAnswerTest, GoldenDiskList)
{
    // The ids come in number order, 10 after 9, and PackageVDID is present for disks 6 and 7 only.
    loadFixture("disks");
    EXPECT_EQ(list("PD"), "<PDs>"
                          "<PD><ID>1</ID><PDStatus>2</PDStatus><Size>1000000</Size></PD>"
                          "<PD><ID>2</ID><PDStatus>8</PDStatus><Size>1000000</Size></PD>"
                          "<PD><ID>3</ID><PDStatus>9</PDStatus><Size>1000000</Size></PD>"
                          "<PD><ID>4</ID><PDStatus>32</PDStatus><Size>1000000</Size></PD>"
                          "<PD><ID>5</ID><PDStatus>37</PDStatus><Size>1000000</Size></PD>"
                          "<PD><ID>6</ID><PDStatus>65</PDStatus><PackageVDID>0</PackageVDID>"
                          "<Size>1000000</Size></PD>"
                          "<PD><ID>7</ID><PDStatus>97</PDStatus><PackageVDID>0</PackageVDID>"
                          "<Size>1000000</Size></PD>"
                          "<PD><ID>8</ID><PDStatus>34</PDStatus><Size>1000000</Size></PD>"
                          "<PD><ID>9</ID><PDStatus>10</PDStatus><Size>1000000</Size></PD>"
                          "<PD><ID>10</ID><PDStatus>1</PDStatus><Size>1000000</Size></PD>"
                          "<PD><ID>11</ID><PDStatus>1</PDStatus><Size>1000000</Size></PD>"
                          "<PD><ID>12</ID><PDStatus>1</PDStatus><Size>1000000</Size></PD>"
                          "</PDs>");
}

TEST_F(DiskAnswerTest, GoldenDiskWithSmart)
{
    loadFixture("disks");
    // Rows follow the order of smartLists and columns are attributes. The last column reads:
    // Temperature, current value 64, id 194, raw values 36 and 0, flags 34, threshold 0, worst
    // value 55.
    static const char *const values[][3] = {
            {"Raw Read Error Rate", "Power-On Hours", "Temperature"},
            {"100", "97", "64"},
            {"1", "9", "194"},
            {"7", "200", "36"},
            {"1", "11", "0"},
            {"15", "50", "34"},
            {"6", "0", "0"},
            {"99", "97", "55"},
    };
    bool answered = false;
    // The model fills its 40 bytes without a NUL; the first SMART name has leading blanks.
    EXPECT_EQ(single("PD", "1", &answered),
              "<PD><AdapterID>0</AdapterID><BGAPercentage>0</BGAPercentage><BGAStatus>0"
              "</BGAStatus><CurrentSpeed>4</CurrentSpeed><DeviceType>0</DeviceType>"
              "<Feature>1265</Feature><Firmware>FW123456</Firmware><ID>1</ID>"
              "<Model>ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd</Model><PDBGAType>0</PDBGAType>"
              "<PDSMART>1</PDSMART><PDStatus>2</PDStatus><ParentDeviceType>1</ParentDeviceType>"
              "<ParentID>0</ParentID><ParentPort>0</ParentPort>" +
                      smartLists(3, [](std::size_t l, std::size_t i) { return values[l][i]; }) +
                      "<Serial>S0123456789ABCDEFGHI</Serial><Size>1000000</Size></PD>");
    EXPECT_TRUE(answered);
}

TEST_F(DiskAnswerTest, SingleCases)
{
    loadFixture("disks");
    const struct
    {
        const char *key;
        // Checked apart from the text, because an answer can have content and still count as not
        // answered: disk 9 has no RAID status and gives PDStatus 0 with false, while the list
        // shows it with status 10.
        bool answered;
        // Text that must occur in the answer; null means that the answer must be empty.
        const char *contains;
        // Text that must not occur; null skips this check.
        const char *lacks;
    } cases[] = {
            {"008", true, "<ID>8</ID>", nullptr},
            {"8", true, "<BGAPercentage>90</BGAPercentage><BGAStatus>1</BGAStatus>",
             "<PackageVDID>"},
            {"8", true, "<PDBGAType>1</PDBGAType><PDSMART>1</PDSMART><PDStatus>34</PDStatus>",
             nullptr},
            {"6", true, "<PDStatus>65</PDStatus><PackageVDID>0</PackageVDID>", nullptr},
            {"7", true, "<PDBGAType>1</PDBGAType>", nullptr},
            {"1", true, "<PDStatus>2</PDStatus>", "<PackageVDID>"},
            {"2", true, "<PDStatus>8</PDStatus>", "<PackageVDID>"},  // offline member
            {"9", false, "<PDStatus>0</PDStatus>", "<PackageVDID>"}, // no RAID status
            {"10", true, "<PDSMART>1</PDSMART><PDStatus>1</PDStatus>", nullptr},
            {"11", true, "<CurrentSpeed>3</CurrentSpeed>", nullptr},
            {"40", false, nullptr, nullptr},
            {"x", false, nullptr, nullptr}, // read as disk 0, which no bay holds
    };
    for (const auto &c : cases) {
        // Starts as the opposite of the expected value, so a query that leaves the flag untouched
        // fails the test.
        bool answered = !c.answered;
        const std::string answer = single("PD", c.key, &answered);
        EXPECT_EQ(answered, c.answered) << c.key;
        if (c.contains) {
            EXPECT_NE(answer.find(c.contains), std::string::npos) << c.key << ": " << answer;
        } else {
            EXPECT_EQ(answer, "") << c.key;
        }
        if (c.lacks) {
            EXPECT_EQ(answer.find(c.lacks), std::string::npos) << c.key << ": " << answer;
        }
    }
    // With no items this function is not called; it only fills the template's parameter.
    const auto none = [](std::size_t, std::size_t) { return std::string(); };
    EXPECT_NE(single("PD", "10").find(smartLists(0, none)), std::string::npos)
            << "no attributes: eight empty lists";
}

TEST_F(DiskAnswerTest, SmartAttributeCountIsBoundedAt30)
{
    loadFixture("disks");
    const std::string answer = single("PD", "12");
    std::size_t ids = 0;
    const std::size_t begin = answer.find("<SMARTID>");
    const std::size_t end = answer.find("</SMARTID>");
    // Counts between the SMARTID tags only, because the disk's own id uses the same ID element
    // elsewhere in the answer. The loop also ends when find has no further hit, since npos is the
    // largest value and so not below end.
    for (std::size_t at = answer.find("<ID>", begin); at < end; at = answer.find("<ID>", at + 1))
        ++ids;
    EXPECT_EQ(ids, 30u);
    EXPECT_NE(answer.find("<SMARTAttributeName><AttributeName>Reallocated Sector Count"),
              std::string::npos);
}

TEST_F(DiskAnswerTest, SmartIsGatedAtEveryQuery)
{
    loadFixture("disks");
    // Drops the calls made so far, so the counts below start at 0. They add up over the queries of
    // this test: the 1 expected after the second query means that it made no further SMART read.
    sim.clearCallLog();
    EXPECT_NE(single("PD", "11").find("<SMARTID><ID>1</ID><ID>3</ID>"), std::string::npos);
    EXPECT_EQ(sim.callCount("ZR_PD_GET_SMART_INFO"), 1u);

    // Takes effect at the next query without loading the fixture again.
    ASSERT_TRUE(sim.patchField(0, Record::AdapterConfig, 0, ZrApi::AdapterConfig::SmartPoll, 0, 1));
    std::string answer = single("PD", "11");
    EXPECT_NE(answer.find("<PDSMART>0</PDSMART>"), std::string::npos);
    EXPECT_EQ(answer.find("<SMART"), std::string::npos) << answer;
    EXPECT_EQ(sim.callCount("ZR_PD_GET_SMART_INFO"), 1u) << "polling off: no SMART read";

    // Polling is switched back on first, so that the failed read is the only reason left for the
    // missing lists. The disk still counts as answered, with PDSMART 0.
    ASSERT_TRUE(sim.patchField(0, Record::AdapterConfig, 0, ZrApi::AdapterConfig::SmartPoll, 1, 1));
    sim.failNext("ZR_PD_GET_SMART_INFO", ZrApi::Status::Failed);
    bool answered = false;
    answer = single("PD", "11", &answered);
    EXPECT_TRUE(answered);
    EXPECT_NE(answer.find("<PDSMART>0</PDSMART>"), std::string::npos);
    EXPECT_EQ(answer.find("<SMART"), std::string::npos) << answer;
}

TEST_F(DiskAnswerTest, MissingRaidStatusInTheListAfterAHit)
{
    loadFixture("disks");
    // Disk 6 comes just before disk 7 in the list and has a RAID status. Disk 7 must not take over
    // its values: its status changes from 97 to 10, and Size following directly shows that no
    // PackageVDID is written.
    ASSERT_TRUE(sim.removeDiskRaidStatus(0, 7));
    const std::string disks = list("PD");
    EXPECT_NE(disks.find("<PD><ID>6</ID><PDStatus>65</PDStatus><PackageVDID>0</PackageVDID>"),
              std::string::npos);
    EXPECT_NE(disks.find("<PD><ID>7</ID><PDStatus>10</PDStatus><Size>"), std::string::npos)
            << disks;
}

} // namespace
