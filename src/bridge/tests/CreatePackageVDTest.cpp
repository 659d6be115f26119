/*
 * Sends requests that create a disk group together with its array, and checks the resulting
 * controller calls, their order and the bytes of their records. Adapter 0 takes one call for the
 * group and a second for the array, while adapter 1 takes a single combined call and then a wait
 * and a rescan. changes() lists the modifying calls of the latest request, and last() gives the
 * arguments and input record of one call. Request fields and created groups carry over within a
 * test until the fixture is set up again.
 */
#include "CommandTestSupport.h"

#include <zr_api.h>

#include <chrono>

namespace {

using namespace CommandTestSupport;
using namespace ZrApi;
using Strings = std::vector<std::string>;

// The extra text goes in as the last children of the request, which is where the tests put the
// spare fields. The fixed values, such as stripe 128 and cache 0, are the ones the record checks
// expect back.
std::string createRequest(const std::string &disks, const std::string &extra = "")
{
    return "<CreatePackageVD><Name>New</Name><RAID>5</RAID><Disks>" + disks +
           "</Disks><StripeSize>128</StripeSize><PDCache>0</PDCache><InitType>3</InitType>"
           "<ParityNumber>1</ParityNumber><RoundingScheme>1</RoundingScheme>" +
           extra + "</CreatePackageVD>";
}

const char *const threeDisks = "<ID>1</ID><ID>2</ID><ID>4</ID>";

using CreatePackageVDTest = CommandTest;

TEST_F(CreatePackageVDTest, TwoCallFormCarriesTheNewGroupIdIntoTheArrayCall)
{
    ASSERT_EQ(send(createRequest(threeDisks)), 0);
    // The numbers are the call's arguments, adapter first. The 3 in the last entry is the id of
    // the new group, which is known only after the first call has returned.
    EXPECT_EQ(changes(), (Strings{"ZR_CreateOrModify_DG 0,0", "ZR_CreateOrModify_VD 0",
                                  "ZR_DG_SetConfig 0,3"}));

    const Call group = last("ZR_CreateOrModify_DG");
    // The reads below index into the record, so a wrong size has to end the test here.
    ASSERT_EQ(group.recordIn.size(), CreateDg::Size);
    // NoId requests a new group; an existing id in this field, as a migration sends it, refers to
    // that group instead.
    EXPECT_EQ(get16(group.recordIn, CreateDg::DgId), NoId);
    EXPECT_EQ(text(group.recordIn, CreateDg::Name, 16), "New");
    EXPECT_EQ(group.recordIn[CreateDg::Raid], 5);
    EXPECT_EQ(group.recordIn[CreateDg::ParityCount], 1);
    EXPECT_EQ(get16(group.recordIn, CreateDg::StripeKiB), 128);
    EXPECT_EQ(get32(group.recordIn, CreateDg::DiskBlock), 4096u) << "the first disk's value";
    EXPECT_EQ(group.recordIn[CreateDg::InitType], 3);
    EXPECT_EQ(group.recordIn[CreateDg::DiskCount], 3);
    // Disk ids are 16 bits wide, so offset 4 is the third entry. It holds 4 and not 3, which shows
    // that ids are written and not positions.
    EXPECT_EQ(get16(group.recordIn, CreateDg::DiskIds + 4), 4);

    const Call array = last("ZR_CreateOrModify_VD");
    ASSERT_EQ(array.recordIn.size(), CreateVd::Size);
    EXPECT_EQ(get16(array.recordIn, CreateVd::LdId), NoId);
    EXPECT_EQ(get16(array.recordIn, CreateVd::DgId), 3) << "the group the first call made";
    EXPECT_EQ(array.recordIn[CreateVd::Marker], 0xFF);
    EXPECT_EQ(array.recordIn[CreateVd::Rounding], 1);
    EXPECT_EQ(array.recordIn[CreateVd::InitType], 3);
    EXPECT_EQ(get32(array.recordIn, CreateVd::DiskBlock), 4096u);
    // Runs from the end of the 32 bit block size to the end of the record. The assertion stops at
    // the first byte that is not zero instead of reporting each one.
    for (std::size_t offset = CreateVd::DiskBlock + 4; offset < CreateVd::Size; ++offset)
        ASSERT_EQ(array.recordIn[offset], 0) << "no disk list in the array part, offset " << offset;

    // The request's PDCache value arrives as the write cache byte of the group's configuration.
    EXPECT_EQ(last("ZR_DG_SetConfig").recordIn[DgConfig::WriteCache], 0);
    EXPECT_TRUE(clock.waits.empty()) << "no rescan over Thunderbolt";
}

TEST_F(CreatePackageVDTest, OneCallFormOnUsbThenWaitsAndRescans)
{
    select(1);
    ASSERT_EQ(send(createRequest("<ID>1</ID><ID>2</ID><ID>3</ID>")), 0);
    EXPECT_EQ(changes(),
              (Strings{"ZR_Create_PackageVD 1", "ZR_DG_SetConfig 1,0", "ZR_API_RescanAdapter"}));
    const Call create = last("ZR_Create_PackageVD");
    ASSERT_EQ(create.recordIn.size(), CreatePackageVd::Size);
    // The combined record starts with the array part, so the CreateVd offsets apply to it
    // directly, while group fields need DgPart added. The group id stays NoId because group and
    // array come from the same call and there is no earlier result to hand on.
    EXPECT_EQ(get16(create.recordIn, CreateVd::DgId), NoId);
    EXPECT_EQ(create.recordIn[CreatePackageVd::DgPart + CreateDg::DiskCount], 3);
    // Exactly one wait, of two seconds, is recorded by the fixture's clock.
    EXPECT_EQ(clock.waits, (std::vector<std::chrono::nanoseconds>{std::chrono::seconds(2)}));
}

TEST_F(CreatePackageVDTest, FailuresAndTheirLaterSteps)
{
    struct Case
    {
        const char *what;
        // The call that is made to fail; an empty name injects no failure.
        const char *failing;
        uint8_t failure;
        std::string request;
        // The answered status. It can differ from the injected one: a write cache failure of 1
        // still answers 0.
        uint8_t status;
        Strings changes;
    };
    // Calls made before a failure are not undone. When the array call fails, the list ends there
    // with no deletion of the group, and when the spare call fails, its 56 is answered after three
    // successful calls.
    const Case cases[] = {
            {"failed group call: no array call",
             "ZR_CreateOrModify_DG",
             56,
             createRequest(threeDisks, "<Spare>1</Spare><SpareDiskID>5</SpareDiskID>"),
             56,
             {"ZR_CreateOrModify_DG 0,0"}},
            {"failed array call leaves the group",
             "ZR_CreateOrModify_VD",
             64,
             createRequest(threeDisks),
             64,
             {"ZR_CreateOrModify_DG 0,0", "ZR_CreateOrModify_VD 0"}},
            {"write cache failure is not reported",
             "ZR_DG_SetConfig",
             1,
             createRequest(threeDisks),
             0,
             {"ZR_CreateOrModify_DG 0,0", "ZR_CreateOrModify_VD 0", "ZR_DG_SetConfig 0,3"}},
            {"spare failure answers although the array exists",
             "ZR_PD_FreeHD2DGSpare",
             56,
             createRequest(threeDisks, "<Spare>1</Spare><SpareDiskID>5</SpareDiskID>"),
             56,
             {"ZR_CreateOrModify_DG 0,0", "ZR_CreateOrModify_VD 0", "ZR_DG_SetConfig 0,3",
              "ZR_PD_FreeHD2DGSpare 0,5,3"}},
            {"unknown first disk", "", 0, createRequest("<ID>99</ID><ID>2</ID>"), 9, {}},
            {"more disks than the record holds",
             "",
             0,
             createRequest([] {
                 std::string ids;
                 // The ids cycle from 1 to 6, so the first one is a known disk and the answer is 7
                 // for the count of 129, not 9 for an unknown disk.
                 for (int i = 0; i < 129; ++i)
                     ids += "<ID>" + std::to_string(1 + i % 6) + "</ID>";
                 return ids;
             }()),
             7,
             {}},
            {"a single value where the list belongs counts as absent: no disk, and the first "
             "disk id reads as 0, which no disk has",
             "",
             0,
             "<CreatePackageVD><Disks>5</Disks></CreatePackageVD>",
             9,
             {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh fixture, since groups made by earlier cases occupy disks, and
        // kept fields such as the spare would leak into the next request.
        TearDown();
        SetUp();
        if (*c.failing)
            sim.failNext(c.failing, c.failure);
        EXPECT_EQ(send(c.request), c.status);
        EXPECT_EQ(changes(), c.changes);
    }
}

TEST_F(CreatePackageVDTest, SpareIsAssignedOnlyWhenAskedFor)
{
    ASSERT_EQ(send(createRequest(threeDisks, "<Spare>0</Spare><SpareDiskID>6</SpareDiskID>")), 0);
    EXPECT_EQ(sim.callCount("ZR_PD_FreeHD2DGSpare"), 0u);
    // The first request's spare id 6 was stored although it was not used, and this request names
    // none. Its group is 4 because the first request already took 3.
    ASSERT_EQ(send(createRequest("<ID>3</ID><ID>5</ID><ID>14</ID>", "<Spare>1</Spare>")), 0);
    EXPECT_EQ(changes().back(), "ZR_PD_FreeHD2DGSpare 0,6,4") << "the kept spare disk, new group";
}

TEST_F(CreatePackageVDTest, UnknownDiskOnUsbStillReadsTheAdapterAndRescans)
{
    select(1);
    EXPECT_EQ(send("<CreatePackageVD><Disks><ID>7</ID></Disks></CreatePackageVD>"), 9);
    EXPECT_EQ(changes(), Strings{"ZR_API_RescanAdapter"});
    // Both searches below compare iterators, so they have to run over one and the same copy of the
    // log.
    const std::vector<Call> log = sim.callLog();
    // Searching backwards finds the latest disk read first.
    const auto lastDiskRead = std::find_if(log.rbegin(), log.rend(), [](const Call &call) {
        return call.function == "ZR_PD_GetHDInfo_Ext";
    });
    // Looks from the newest call back to that disk read. A hit before reaching it means that the
    // adapter was read later than the disk.
    EXPECT_NE(std::find_if(log.rbegin(), lastDiskRead,
                           [](const Call &call) { return call.function == "ZR_Adapter_GetInfo"; }),
              lastDiskRead)
            << "the adapter is read after the failed disk lookup";
    EXPECT_EQ(clock.waits.size(), 1u);
}

TEST_F(CreatePackageVDTest, FieldsAreKeptAndTheNameIsCut)
{
    // The name has 17 letters and the field 16 bytes. 15 letters are kept, A to O, which leaves
    // room for the terminating NUL.
    ASSERT_EQ(send("<CreatePackageVD><Name>ABCDEFGHIJKLMNOPQ</Name><RAID>5</RAID><Disks>" +
                   std::string(threeDisks) +
                   "</Disks><StripeSize>128</StripeSize><PDCache>0</PDCache></CreatePackageVD>"),
              0);
    EXPECT_EQ(text(last("ZR_CreateOrModify_DG").recordIn, CreateDg::Name, 16), "ABCDEFGHIJKLMNO");

    // Only new disks: every other field is the first request's.
    ASSERT_EQ(send("<CreatePackageVD><Disks><ID>3</ID><ID>5</ID><ID>6</ID></Disks>"
                   "</CreatePackageVD>"),
              0);
    const Call group = last("ZR_CreateOrModify_DG");
    EXPECT_EQ(group.recordIn[CreateDg::Raid], 5);
    EXPECT_EQ(get16(group.recordIn, CreateDg::StripeKiB), 128);
    EXPECT_EQ(text(group.recordIn, CreateDg::Name, 16), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(last("ZR_DG_SetConfig").recordIn[DgConfig::WriteCache], 0);
}

} // namespace
