/*
 * Sends query requests through the command fixture and compares whole answer texts with expected
 * ones for the simulated disks, arrays, enclosure and firmware files. For the capacity queries the
 * number of ZR_CreateOrModify_DG calls is checked as well, because it shows whether a request was
 * refused before the controller was asked. Fields that a request leaves out keep the value of an
 * earlier request, so the order of requests within a test matters.
 */
#include "CommandTestSupport.h"

#include <PrivateFolder.h>
#include <zr_api.h>

#include <unistd.h>

#include <cstdio>

namespace {

using namespace CommandTestSupport;
using namespace ZrApi;

// Builds the expected answer with all amounts in KiB. The tests compare plain text, so the order
// Available, Backup, Unused is part of what they check.
std::string distribution(const char *name, uint64_t available, uint64_t backup, uint64_t unused)
{
    return std::string("<") + name + "><Available>" + std::to_string(available) +
           "</Available><Backup>" + std::to_string(backup) + "</Backup><Unused>" +
           std::to_string(unused) + "</Unused></" + name + ">";
}

// Capacities are counted in KiB, so one GiB is 1024 * 1024 units and 2 * GiB appears in an answer
// as 2097152.
constexpr uint64_t GiB = 1048576; // KiB

using ConditionsTest = CommandTest;

// Each disk contributes the 1 GiB of the smallest one: two shares hold data, one holds parity, and
// disks 1 and 2 each leave 1 GiB over, which makes the 2 GiB of Unused.
TEST_F(ConditionsTest, CreateTargetAnswersFromADryRun)
{
    // Disks 1 and 2 hold 2 GiB, disk 3 1 GiB: RAID 5 over the smallest gives 2 GiB.
    EXPECT_EQ(ask("<GetCreateTarget><RAID>5</RAID><Disks><ID>1</ID><ID>2</ID><ID>3</ID></Disks>"
                  "</GetCreateTarget>"),
              distribution("GetCreateTarget", 2 * GiB, GiB, 2 * GiB));
    const Call dryRun = last("ZR_CreateOrModify_DG");
    // The arguments are the adapter and the dry run flag. A real creation passes 0 as the second
    // one, so a 1 here means that the query creates no group.
    EXPECT_EQ(dryRun.arguments, (std::vector<int64_t>{0, 1}));
    EXPECT_EQ(get16(dryRun.recordIn, CreateDg::DgId), NoId);
    // The request names no stripe size, so 64 is the value the command fills in itself.
    EXPECT_EQ(get16(dryRun.recordIn, CreateDg::StripeKiB), 64);

    // Without a Disks element the ids 1, 2 and 3 still apply. RAID 0 uses 1 GiB of each for data,
    // 3 GiB in all with no backup, and the same 2 GiB stays unused.
    EXPECT_EQ(ask("<GetCreateTarget><RAID>0</RAID></GetCreateTarget>"),
              distribution("GetCreateTarget", 3 * GiB, 0, 2 * GiB))
            << "the previous request's disks";
}

TEST_F(ConditionsTest, CreateTargetRefusalsAnswerZeroWithoutACall)
{
    std::string many;
    // The list has 193 entries that all name disk 1.
    for (int i = 0; i < 193; ++i)
        many += "<ID>1</ID>";
    const std::string requests[] = {
            "<GetCreateTarget><RAID>1</RAID><Disks><ID>1</ID><ID>2</ID><ID>3</ID></Disks>"
            "</GetCreateTarget>",
            "<GetCreateTarget><RAID>17</RAID></GetCreateTarget>",
            "<GetCreateTarget><RAID>0</RAID><Disks>" + many + "</Disks></GetCreateTarget>",
    };
    for (const std::string &request : requests) {
        SCOPED_TRACE(request.substr(0, 60));
        EXPECT_EQ(ask(request), distribution("GetCreateTarget", 0, 0, 0));
        // The call count covers the latest request only, because ask starts with a fresh call log.
        // That is why the loop below can expect exactly 1 for both of its requests.
        EXPECT_EQ(sim.callCount("ZR_CreateOrModify_DG"), 0u);
    }
    // With two disks, levels 15 and 102 get past the command's own checks and reach the dry run.
    // Only the call is checked here, not the answer.
    for (const char *raid : {"15", "102"}) {
        ask(std::string("<GetCreateTarget><RAID>") + raid +
            "</RAID><Disks><ID>1</ID><ID>5</ID></Disks></GetCreateTarget>");
        EXPECT_EQ(sim.callCount("ZR_CreateOrModify_DG"), 1u) << raid;
    }
}

TEST_F(ConditionsTest, MigrateTargetChecksTheGroupsMembers)
{
    struct Case
    {
        const char *request;
        std::string answer;
        // Whether ZR_CreateOrModify_DG is expected for this request; the answer alone does not
        // show which step turned it down.
        bool dryRun;
    };
    // Array 20 is RAID 1 on disks 7 and 8 (2 GiB each) in group 0; array 21 RAID 5.
    const Case cases[] = {
            {"<GetMigrateTarget><ID>21</ID><RAID>1</RAID><Disks><ID>10</ID><ID>11</ID></Disks>"
             "</GetMigrateTarget>",
             distribution("GetMigrateTarget", 0, 0, 0), false},
            {"<GetMigrateTarget><ID>20</ID><RAID>5</RAID><Disks><ID>7</ID><ID>8</ID><ID>1</ID>"
             "</Disks></GetMigrateTarget>",
             distribution("GetMigrateTarget", 4 * GiB, 2 * GiB, 0), true},
            {"<GetMigrateTarget><Disks><ID>1</ID><ID>2</ID><ID>4</ID></Disks></GetMigrateTarget>",
             distribution("GetMigrateTarget", 0, 0, 6 * GiB), false},
            {"<GetMigrateTarget><ID>9</ID></GetMigrateTarget>",
             distribution("GetMigrateTarget", 0, 0, 0), false},
            {"<GetMigrateTarget><ID>20</ID><RAID>1</RAID><Disks><ID>7</ID><ID>7</ID></Disks>"
             "</GetMigrateTarget>",
             distribution("GetMigrateTarget", 0, 0, 4 * GiB), false},
            {"<GetMigrateTarget><ID>20</ID><RAID>0</RAID><Disks><ID>7</ID><ID>1</ID></Disks>"
             "</GetMigrateTarget>",
             distribution("GetMigrateTarget", 0, 0, 0), false},
    };
    // The cases must run in order. The third names neither array nor level and is judged with
    // array 20 and RAID 5 from the second; its disks include neither 7 nor 8, so their 2 + 2 + 2
    // GiB are reported as unused without a call. In the fifth, disk 7 is named twice and counts
    // twice: 2 + 2 = 4 GiB unused.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.request);
        EXPECT_EQ(ask(c.request), c.answer);
        EXPECT_EQ(sim.callCount("ZR_CreateOrModify_DG"), c.dryRun ? 1u : 0u);
    }
    // Makes group 0 claim 10 GiB in an eight byte field. RAID 5 over three 2 GiB disks yields only
    // 4 GiB, less than the group holds, so all 6 GiB count as unused. The request below names no
    // array and still means array 20 from the last case.
    ASSERT_TRUE(sim.patchField(0, SimController::Record::DgInfo, 0, DgInfo::TotalCapacity, 10 * GiB,
                               8));
    EXPECT_EQ(ask("<GetMigrateTarget><RAID>5</RAID><Disks><ID>7</ID><ID>1</ID><ID>2</ID>"
                  "</Disks></GetMigrateTarget>"),
              distribution("GetMigrateTarget", 0, 0, 6 * GiB))
            << "a result smaller than the group";
    EXPECT_EQ(get16(last("ZR_CreateOrModify_DG").recordIn, CreateDg::DgId), 0)
            << "the group id from the array record";
}

TEST_F(ConditionsTest, OemStatusAnswersTheEnclosuresId)
{
    const char *request = "<GetOEMStatus><OEMType>8</OEMType><OEMValue>0</OEMValue></GetOEMStatus>";
    EXPECT_EQ(ask(request),
              "<GetOEMStatus><OEMID>0</OEMID><OEMType>8</OEMType><OEMValue>0</OEMValue>"
              "</GetOEMStatus>");
    // The command carries the same type and value as the query. It moves OEMID from 0 to 1, while
    // the echoed type and value stay 8 and 0.
    ASSERT_EQ(send("<OEMCommand><OEMType>8</OEMType><OEMValue>0</OEMValue></OEMCommand>"), 0);
    EXPECT_EQ(ask(request),
              "<GetOEMStatus><OEMID>1</OEMID><OEMType>8</OEMType><OEMValue>0</OEMValue>"
              "</GetOEMStatus>")
            << "low power on";
}

TEST_F(ConditionsTest, FlashFileInfoChecksTypeAndSize)
{
    const std::string folder = Nolva::Platform::privateFolder();
    // An empty folder would turn the path into a bare image.bin in the current directory, so the
    // test stops here instead.
    ASSERT_FALSE(folder.empty());
    const std::string path = folder + "image.bin";
    struct Case
    {
        std::size_t size;
        uint8_t type;
        const char *ret;
    };
    // The size must be exactly 1048576 bytes; one byte less or more answers 185. Type 9 answers
    // 155 at the right size but 185 at 1048577, so the size decides before the type does.
    const Case cases[] = {
            {1048576, 3, "0"},   {1048575, 3, "185"}, {1048577, 3, "185"},
            {1048576, 9, "155"}, {1048577, 9, "185"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.size);
        // The header values come back even when Ret reports an error: 0x1234 is 4660 in the
        // answer, and the four version bytes are joined with dots.
        ASSERT_TRUE(sim.writeFirmwareImage(path, c.size, c.type, {1, 2, 3, 4}, 0x1234));
        EXPECT_EQ(ask("<GetFlashFileInfo><Address>" + path + "</Address></GetFlashFileInfo>"),
                  std::string("<GetFlashFileInfo><DeviceID>4660</DeviceID><Ret>") + c.ret +
                          "</Ret><Type>" + std::to_string(c.type) +
                          "</Type><Version>1.2.3.4</Version></GetFlashFileInfo>");
    }
    std::remove(path.c_str());

    // When no header could be read, the device id and type are the largest 16 bit and 8 bit
    // values, and Ret is the same 185 as for a wrong size.
    const std::string defaults = "<DeviceID>65535</DeviceID><Ret>185</Ret><Type>255</Type>"
                                 "<Version>0.0.0.0</Version>";
    EXPECT_EQ(ask("<GetFlashFileInfo><Address>" + path + "</Address></GetFlashFileInfo>"),
              "<GetFlashFileInfo>" + defaults + "</GetFlashFileInfo>")
            << "a missing file";
    EXPECT_EQ(ask("<GetFlashFileInfo><Address>" + folder + std::string(600, 'a') +
                  "</Address></GetFlashFileInfo>"),
              "<GetFlashFileInfo>" + defaults + "</GetFlashFileInfo>")
            << "a path longer than the field";
    // The answer equals the one for a missing file, so only the call count shows that the long
    // path was turned down before any read.
    EXPECT_EQ(sim.callCount("ZR_Flash_GetHeaderInfo"), 0u) << "the long path is not read";
}

} // namespace
