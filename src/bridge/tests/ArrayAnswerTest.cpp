/*
 * Checks the XML that the bridge answers for disk groups, their arrays and the way their space is
 * shared out, both as lists and for one key at a time. Most tests load the "arrays" fixture into
 * the simulated controller, patch single record fields or make calls fail, and read the answers
 * again through the list and single helpers. Patches build on one another within a test, so the
 * order of its steps matters. One test leaves the controller out and feeds VDDistribution its
 * numbers directly. Many expectations are whole strings, so the order of children and the absence
 * of a child count as much as the values.
 */
#include "AnswerTestSupport.h"
#include "StructMiddle.h"
#include "VDDistribution.h"

#include <zr_api.h>

#include <string>
#include <vector>

namespace {

using Record = Nolva::Sim::SimController::Record;

using ArrayAnswerTest = AnswerTest;

// Compares the list and the single answers for the same groups as whole strings. The single answer
// adds children such as Disks, Used and StripeSize to what the list shows, and in both the
// children stand in alphabetical order. Groups 3 and 4 appear in the list with just their own
// fields, though neither gives a record when asked for alone.
TEST_F(ArrayAnswerTest, GoldenPackageVdAnswers)
{
    loadFixture("arrays");
    EXPECT_EQ(list("PackageVD"),
              "<PackageVDs>"
              "<PackageVD><BGAPercentage>0</BGAPercentage><BGAStatus>0</BGAStatus><ID>0</ID>"
              "<Name>Idle</Name><PDCount>3</PDCount><RAID>5</RAID><Size>2000000</Size>"
              "<SpareDisks><ID>4</ID></SpareDisks><VDBGAType>0</VDBGAType><VDStatus>15</VDStatus>"
              "</PackageVD>"
              "<PackageVD><BGAPercentage>30</BGAPercentage><BGAStatus>1</BGAStatus><ID>1</ID>"
              "<Name>Rebuilding</Name><PDCount>2</PDCount><RAID>1</RAID><Size>2000000</Size>"
              "<VDBGAType>1</VDBGAType><VDStatus>3</VDStatus></PackageVD>"
              "<PackageVD><BGAPercentage>10</BGAPercentage><BGAStatus>1</BGAStatus><ID>2</ID>"
              "<Name>Migrating</Name><PDCount>2</PDCount><RAID>1</RAID><Size>2000000</Size>"
              "<VDBGAType>32</VDBGAType><VDStatus>15</VDStatus></PackageVD>"
              "<PackageVD><ID>3</ID><Name>Empty</Name><RAID>0</RAID></PackageVD>"
              "<PackageVD><ID>4</ID><Name>Bare</Name><RAID>1</RAID><SpareDisks><ID>13</ID>"
              "</SpareDisks></PackageVD>"
              "</PackageVDs>");

    // An empty answer has two meanings, told apart by the truth value. Group 3 gives true because
    // its array was found, with capacity 0; groups 4 and 7 give false because there was no array
    // or no group to find. For group 2 the five named blocks end up as the three target disks 7, 8
    // and 9, so 0xFFFF and the unknown 0x7777 add none.
    const struct
    {
        const char *key;
        bool answered;
        const char *answer;
    } singles[] = {
            {"0", true,
             "<PackageVD><Available>0</Available><BGAPercentage>0</BGAPercentage>"
             "<BGAStatus>0</BGAStatus><DiskBlock>512</DiskBlock><Disks><ID>1</ID><ID>2</ID>"
             "<ID>3</ID></Disks><ID>0</ID><Name>Idle</Name><PDCache>1</PDCache>"
             "<PDCount>3</PDCount><RAID>5</RAID><Size>2000000</Size><SpareDisks><ID>4</ID>"
             "</SpareDisks><StripeSize>64</StripeSize><Used>2000000</Used>"
             "<VDBGAType>0</VDBGAType><VDCache>0</VDCache><VDStatus>15</VDStatus></PackageVD>"},
            {"1", true,
             "<PackageVD><Available>0</Available><BGAPercentage>30</BGAPercentage>"
             "<BGAStatus>1</BGAStatus><DiskBlock>512</DiskBlock><Disks><ID>5</ID><ID>6</ID>"
             "</Disks><ID>1</ID><Name>Rebuilding</Name><PDCache>1</PDCache><PDCount>2</PDCount>"
             "<RAID>1</RAID><Size>2000000</Size><StripeSize>64</StripeSize><Used>2000000</Used>"
             "<VDBGAType>1</VDBGAType><VDCache>0</VDCache><VDStatus>3</VDStatus></PackageVD>"},
            // The target names blocks 0x0108, 0xFFFF, 0x0109, the unknown 0x7777 and 0x010A.
            {"2", true,
             "<PackageVD><Available>0</Available><BGAPercentage>10</BGAPercentage>"
             "<BGAStatus>1</BGAStatus><DiskBlock>512</DiskBlock><Disks><ID>7</ID><ID>8</ID>"
             "</Disks><ID>2</ID><Name>Migrating</Name><PDCache>1</PDCache><PDCount>2</PDCount>"
             "<RAID>1</RAID><Size>2000000</Size><StripeSize>64</StripeSize><TargetDisks>"
             "<ID>7</ID><ID>8</ID><ID>9</ID></TargetDisks><TargetRAID>5</TargetRAID>"
             "<TargetSize>4000000</TargetSize><Used>2000000</Used><VDBGAType>32</VDBGAType>"
             "<VDCache>0</VDCache><VDStatus>15</VDStatus></PackageVD>"},
            {"3", true, ""},  // an array of capacity 0
            {"4", false, ""}, // a disk group without an array
            {"7", false, ""}, // no such disk group
    };
    for (const auto &c : singles) {
        // Seeded with the opposite of the expected value, so the check below fails if the call
        // leaves the flag untouched.
        bool answered = !c.answered;
        EXPECT_EQ(single("PackageVD", c.key, &answered), c.answer) << c.key;
        EXPECT_EQ(answered, c.answered) << c.key;
    }
}

// The list and the single answers are compared with the same three strings, so both ways of asking
// must agree to the letter.
TEST_F(ArrayAnswerTest, GoldenDistributionAnswers)
{
    loadFixture("arrays");
    // RAID 5 over three disks gives up one disk's share to parity: 2000000 / (3 - 1) = 1000000 of
    // backup.
    const std::string idle = "<VDDistribution><Available>2000000</Available><Backup>1000000"
                             "</Backup><ID>0</ID><Unused>0</Unused></VDDistribution>";
    // A mirror holds its data twice, so backup equals the size of 2000000.
    const std::string rebuilding = "<VDDistribution><Available>2000000</Available><Backup>2000000"
                                   "</Backup><ID>1</ID><Unused>0</Unused></VDDistribution>";
    // While it migrates, the group is still reckoned by its present RAID 1 and size, not by the
    // target's RAID 5 and 4000000.
    const std::string migrating = "<VDDistribution><Available>2000000</Available><Backup>2000000"
                                  "</Backup><ID>2</ID><Unused>0</Unused></VDDistribution>";
    // Groups 3 and 4 are missing here although the PackageVD list keeps them: without an array of
    // some size there is nothing to share out.
    EXPECT_EQ(list("VDDistribution"),
              "<VDDistributions>" + idle + rebuilding + migrating + "</VDDistributions>");

    const struct
    {
        const char *key;
        bool answered;
        std::string answer;
    } singles[] = {
            {"0", true, idle}, {"1", true, rebuilding}, {"3", true, ""},
            {"4", false, ""},  {"7", false, ""},
    };
    for (const auto &c : singles) {
        bool answered = !c.answered;
        EXPECT_EQ(single("VDDistribution", c.key, &answered), c.answer) << c.key;
        EXPECT_EQ(answered, c.answered) << c.key;
    }
}

// Feeds the distribution plain numbers and reads its three fields. The rows for levels 5, 6 and 96
// agree with size * parity / (disks - parity): 300 * 1 / 3 = 100, 400 * 2 / 4 = 200 and 400 * 4 /
// 4 = 400. Where parity equals the disk count, as in 1 of 1 or 6 of 6, backup is 0 instead of a
// division by zero. Unused is the total less size and backup, held at 0: 480 - 300 - 100 = 80, but
// 100 - 300 - 150 gives 0.
TEST_F(ArrayAnswerTest, DistributionFields)
{
    // Level 80 with parity 2 gives a backup of 200 for six and for seven disks, so the odd disk
    // changes nothing, and 0 for four. Levels 1 and 16 count the size a second time as backup;
    // levels 0 and 17 have none. In the UINT64_MAX row size plus backup does not fit 64 bits, and
    // wrapping arithmetic would report 1 unused instead of 0.
    const struct
    {
        uint8_t raid;
        uint8_t disks;
        uint8_t parity;
        uint64_t size;
        // Sum of the member disks' sizes, handed over in two parts by the loop below.
        uint64_t total;
        const char *expected;
    } cases[] = {
            {5, 4, 1, 300, 400, "<Available>300</Available><Backup>100</Backup><Unused>0</Unused>"},
            {5, 4, 1, 300, 480,
             "<Available>300</Available><Backup>100</Backup><Unused>80</Unused>"},
            {5, 1, 1, 300, 480, "<Available>300</Available><Backup>0</Backup><Unused>180</Unused>"},
            {6, 6, 2, 400, 600, "<Available>400</Available><Backup>200</Backup><Unused>0</Unused>"},
            {6, 6, 6, 400, 600, "<Available>400</Available><Backup>0</Backup><Unused>200</Unused>"},
            {96, 8, 4, 400, 800,
             "<Available>400</Available><Backup>400</Backup><Unused>0</Unused>"},
            {80, 6, 2, 400, 700,
             "<Available>400</Available><Backup>200</Backup><Unused>100</Unused>"},
            {80, 7, 2, 400, 700,
             "<Available>400</Available><Backup>200</Backup><Unused>100</Unused>"},
            {80, 4, 2, 400, 700,
             "<Available>400</Available><Backup>0</Backup><Unused>300</Unused>"},
            {1, 2, 0, 500, 1000,
             "<Available>500</Available><Backup>500</Backup><Unused>0</Unused>"},
            {16, 4, 0, 500, 900,
             "<Available>500</Available><Backup>500</Backup><Unused>0</Unused>"},
            {0, 3, 0, 300, 330, "<Available>300</Available><Backup>0</Backup><Unused>30</Unused>"},
            {17, 3, 0, 300, 600,
             "<Available>300</Available><Backup>0</Backup><Unused>300</Unused>"},
            {5, 3, 1, 300, 100, "<Available>300</Available><Backup>150</Backup><Unused>0</Unused>"},
            {1, 2, 0, UINT64_MAX, UINT64_MAX,
             "<Available>18446744073709551615</Available><Backup>18446744073709551615</Backup>"
             "<Unused>0</Unused>"},
    };
    for (const auto &c : cases) {
        VDDistribution distribution;
        // reset has to come before addDisk, because it clears the disk total that those calls
        // build up.
        distribution.reset(c.raid, c.disks, c.parity);
        distribution.setVDSize(c.size);
        distribution.addDisk(c.total / 2);
        // The rest of the total, not a second half, so an odd total such as UINT64_MAX loses
        // nothing to rounding.
        distribution.addDisk(c.total - c.total / 2);
        StructMiddle record("VDDistribution");
        distribution.writeFields(record);
        EXPECT_EQ(record.toXml(),
                  std::string("<VDDistribution>") + c.expected + "</VDDistribution>")
                << int(c.raid) << " over " << int(c.disks);
    }

    VDDistribution again;
    again.reset(5, 4, 1);
    again.setVDSize(300);
    again.addDisk(1000);
    // No disk is added after this reset, so the total is 0. Had the 1000 survived, unused would be
    // 1000 - 300 - 100 = 600.
    again.reset(5, 4, 1);
    again.setVDSize(300);
    EXPECT_EQ(again.unused(), 0u) << "reset clears the total";
}

// Lookups that miss contribute zeros, never what a record slot kept from an earlier hit.
TEST_F(ArrayAnswerTest, MissesCountAsZeros)
{
    loadFixture("arrays");
    // Group 1 (RAID 1 over disks 5 and 6 of 2000000) with an array of 1000000: 2000000 unused.
    ASSERT_TRUE(sim.patchField(0, Record::LdInfo, 1, ZrApi::LdInfo::Capacity, 1000000, 8));
    // Two disks of 2000000 make 4000000; less 1000000 of size and 1000000 of mirror, 2000000 stay
    // unused.
    EXPECT_EQ(single("VDDistribution", "1"),
              "<VDDistribution><Available>1000000</Available><Backup>1000000</Backup><ID>1</ID>"
              "<Unused>2000000</Unused></VDDistribution>");
    // Its second member names a disk the controller does not list: it adds 0.
    ASSERT_TRUE(sim.patchField(0, Record::DgInfo, 1, ZrApi::DgInfo::MemberIds + 2, 99, 2));
    // Ids are two bytes wide, so MemberIds + 2 is the second member. The first member alone now
    // counts: 2000000 - 1000000 - 1000000 = 0. A slot still holding disk 5 would count that disk
    // twice and answer 2000000 as before.
    const std::string halfMissing =
            "<VDDistribution><Available>1000000</Available><Backup>1000000</Backup><ID>1</ID>"
            "<Unused>0</Unused></VDDistribution>";
    EXPECT_EQ(single("VDDistribution", "1"), halfMissing);
    EXPECT_NE(list("VDDistribution").find(halfMissing), std::string::npos);

    // Group 2 names an array that is not listed: no array children in the list, not those of
    // the array before it.
    ASSERT_TRUE(sim.patchField(0, Record::DgInfo, 2, ZrApi::DgInfo::LdIds, 50, 2));
    // The match runs up to the closing tag, so a Size or VDStatus left over from array 1 would
    // break it.
    const std::string arrays = list("PackageVD");
    EXPECT_NE(arrays.find("<PackageVD><ID>2</ID><Name>Migrating</Name><RAID>1</RAID>"
                          "</PackageVD>"),
              std::string::npos)
            << arrays;
    // Without an array the group drops out of this list altogether, while the PackageVD list above
    // still names it.
    EXPECT_EQ(list("VDDistribution").find("<ID>2</ID>"), std::string::npos);
    bool answered = true;
    EXPECT_EQ(single("PackageVD", "2", &answered), "");
    EXPECT_FALSE(answered);

    // Array 2's status record carries another key, so its lookup misses right after array 1's
    // hit: group 2 answers a task of zeros, not the rebuild of group 1, and no target.
    ASSERT_TRUE(sim.patchField(0, Record::DgInfo, 2, ZrApi::DgInfo::LdIds, 2, 2));
    // The patch before this one gave group 2 its array back, so the array lookup hits again and
    // the status lookup alone misses.
    ASSERT_TRUE(sim.patchField(0, Record::LdStatus, 2, ZrApi::LdStatus::Id, 77, 2));
    const std::string withStatus = list("PackageVD");
    EXPECT_NE(withStatus.find("<PackageVD><BGAPercentage>0</BGAPercentage><BGAStatus>0"
                              "</BGAStatus><ID>2</ID><Name>Migrating</Name><PDCount>2</PDCount>"
                              "<RAID>1</RAID><Size>2000000</Size><VDBGAType>0</VDBGAType>"),
              std::string::npos)
            << withStatus;
    // A full record comes back here although the truth value is false, so false does not imply an
    // empty answer.
    const std::string migrating = single("PackageVD", "2", &answered);
    EXPECT_NE(migrating.find("<VDBGAType>0</VDBGAType>"), std::string::npos) << migrating;
    EXPECT_EQ(migrating.find("Target"), std::string::npos) << migrating;
    EXPECT_FALSE(answered) << "the status lookup was the last one made";
}

// A list whose walk of its records fails has no answer: not read, never an empty or a shorter
// list. A lookup beside the walk that fails (task statuses, RAID statuses) still lists, its
// values read as zeros or unknown.
TEST_F(ArrayAnswerTest, ListsThatCannotBeReadHaveNoAnswer)
{
    struct Case
    {
        const char *info;
        // Functions that fail together in this case; the last one names it in the trace.
        std::vector<std::string> failing;
        bool answered;
    };
    // ZR_PD_GetHDInfo_Ext failing alone leaves the PD list readable. The list is lost when
    // ZR_PD_GetHDInfo fails as well, so that call can stand in for the first.
    const Case cases[] = {
            {"PackageVD", {"ZR_DG_GetInfo"}, false},
            {"PackageVD", {"ZR_LD_GetInfo"}, false},
            {"PackageVD", {"ZR_LD_GetStatus"}, true},
            {"PD", {"ZR_PD_GetHDInfo_Ext", "ZR_PD_GetHDInfo"}, false},
            {"PD", {"ZR_PD_GetHDInfo_Ext"}, true},
            {"PD", {"ZR_PD_GetHDRaidStatus"}, true},
    };
    loadFixture("arrays");
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.info) + " with " + c.failing.back() + " failing");
        // Taken before the faults go in: it shows that the list can be read at all, and it is the
        // text the list must return to.
        const std::string whole = list(c.info);
        // rfind with position 0 can match at the very start and nowhere else, which makes it a
        // test for a prefix. The root tag is the info's name with an s added.
        ASSERT_EQ(whole.rfind(std::string("<") + c.info + "s>", 0), 0u) << whole;
        for (const std::string &function : c.failing)
            ASSERT_TRUE(sim.failAlways(function, ZrApi::Status::Failed));
        const std::string answer = list(c.info);
        if (c.answered)
            EXPECT_EQ(answer.rfind(std::string("<") + c.info + "s>", 0), 0u) << answer;
        else
            EXPECT_EQ(answer, "(no answer)");
        // failAlways holds until it is cleared and would otherwise carry over into the next case.
        // Getting the earlier text back also shows that a failed walk leaves nothing behind.
        sim.clearFaults();
        EXPECT_EQ(list(c.info), whole);
    }
}

TEST_F(ArrayAnswerTest, UsedIsZeroWhenFreeExceedsTotal)
{
    loadFixture("arrays");
    // In the golden answer group 0 has 0 available and 2000000 used. With 5000000 free, an
    // unsigned subtraction would wrap to a huge number, so the result has to be held at 0.
    ASSERT_TRUE(sim.patchField(0, Record::DgInfo, 0, ZrApi::DgInfo::FreeCapacity, 5000000, 8));
    const std::string answer = single("PackageVD", "0");
    EXPECT_NE(answer.find("<Available>5000000</Available>"), std::string::npos);
    EXPECT_NE(answer.find("<Used>0</Used>"), std::string::npos) << answer;
}

TEST_F(ArrayAnswerTest, SparesAreBoundedByTheRecord)
{
    loadFixture("arrays");
    // 255 is the largest count one byte can hold and far more than the record has room for. At two
    // bytes an id, (688 - 644) / 2 = 22 fit, and reading must stop there.
    ASSERT_TRUE(sim.patchField(0, Record::DgInfo, 4, ZrApi::DgInfo::SpareCount, 255, 1));
    const std::string answer = single("PackageVD", "4");
    EXPECT_EQ(answer, "") << "group 4 carries no array";
    const std::string arrays = list("PackageVD");
    // The inner search finds group 4 first, since group 0 has a SpareDisks element of its own
    // earlier in the list.
    const std::size_t begin = arrays.find("<SpareDisks>", arrays.find("<PackageVD><ID>4</ID>"));
    ASSERT_NE(begin, std::string::npos);
    std::size_t items = 0;
    // Group 4 closes the list, so each ID element from here to the end is one of its spares.
    for (std::size_t at = arrays.find("<ID>", begin); at != std::string::npos;
         at = arrays.find("<ID>", at + 1))
        ++items;
    EXPECT_EQ(items, 22u) << "room for 22 ids from offset 644 of a 688-byte record";
}

TEST_F(ArrayAnswerTest, MigrationTargetChildrenOnlyWhileTheTargetReads)
{
    loadFixture("arrays");
    // This fault hits one call. Unlike the missed status lookup in MissesCountAsZeros, a target
    // that cannot be read leaves the truth value true; the answer just lacks its Target children.
    sim.failNext("ZR_LD_GetTargetLDInfo", ZrApi::Status::Failed);
    bool answered = false;
    const std::string answer = single("PackageVD", "2", &answered);
    EXPECT_TRUE(answered);
    EXPECT_NE(answer.find("<VDBGAType>32</VDBGAType>"), std::string::npos);
    EXPECT_EQ(answer.find("Target"), std::string::npos) << answer;
}

} // namespace
