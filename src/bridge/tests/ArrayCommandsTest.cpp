/*
 * Sends XML commands for disk groups and checks three things: the status that comes back, the
 * controller calls that were made and the bytes of the records passed to them. Refused requests
 * matter as much as accepted ones, since most of them must leave the controller without any
 * changing call. Several tests send a request that lacks a value and expect the one from an
 * earlier request, so the order of requests within a test is part of what it checks.
 */
#include "CommandTestSupport.h"

#include <zr_api.h>

namespace {

using namespace CommandTestSupport;
using namespace ZrApi;
using Strings = std::vector<std::string>;

using ArrayCommandsTest = CommandTest;

// Follows one sequence of requests through the translation of schedule codes. InitType 16 is
// passed on as 2 and 8 as 0; CheckType 2 is passed on as 1 and 4 as 0. A request without the
// element repeats the last value, which is why the second row again starts with 2. InitType 1 has
// no translation and is refused with status 1 before any call.
TEST_F(ArrayCommandsTest, InitAndCheckTranslateScheduleCodesAndKeepThem)
{
    struct Case
    {
        const char *request;
        uint8_t status;
        // The changing calls this one request should cause, with their arguments. Group 2 still
        // reaches the controller, with 255 where the array's id would stand, and gets status 8;
        // group 7 is refused before that.
        Strings changes;
    };
    // Group 0 carries array 20 without a task; each start is stopped again by the next
    // request's own controller check, so the cases run one after the other.
    const Case cases[] = {
            {"<InitPackageVD><ID>0</ID><InitType>16</InitType></InitPackageVD>",
             0,
             {"ZR_LD_StartINIT 0,20,2"}},
            {"<InitPackageVD><ID>0</ID></InitPackageVD>", 61, {"ZR_LD_StartINIT 0,20,2"}},
            {"<InitPackageVD><ID>0</ID><InitType>8</InitType></InitPackageVD>",
             61,
             {"ZR_LD_StartINIT 0,20,0"}},
            {"<InitPackageVD><ID>0</ID><InitType>1</InitType></InitPackageVD>", 1, {}},
            {"<InitPackageVD><ID>7</ID><InitType>0</InitType></InitPackageVD>", 1, {}},
            {"<InitPackageVD><ID>2</ID><InitType>0</InitType></InitPackageVD>",
             8,
             {"ZR_LD_StartINIT 0,255,0"}},
            {"<CheckPackageVD><ID>0</ID><CheckType>2</CheckType></CheckPackageVD>",
             61,
             {"ZR_LD_StartConsistencyCheck 0,20,1"}},
            {"<CheckPackageVD><ID>0</ID></CheckPackageVD>",
             61,
             {"ZR_LD_StartConsistencyCheck 0,20,1"}},
            {"<CheckPackageVD><ID>0</ID><CheckType>4</CheckType></CheckPackageVD>",
             61,
             {"ZR_LD_StartConsistencyCheck 0,20,0"}},
            {"<CheckPackageVD><ID>2</ID><CheckType>0</CheckType></CheckPackageVD>",
             8,
             {"ZR_LD_StartConsistencyCheck 0,255,0"}},
            {"<CheckPackageVD><ID>7</ID></CheckPackageVD>", 1, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.request);
        EXPECT_EQ(send(c.request), c.status);
        EXPECT_EQ(changes(), c.changes);
    }
}

// Status 14 comes back both for a level the group cannot move to and for group 9. Status 57 is
// about the number of disks: RAID 5 is refused with two and accepted with three. The row that
// starts a migration has to stay last, because the record read after the loop is the one it sent.
TEST_F(ArrayCommandsTest, MigrationChecksLevelOrderAndDiskCount)
{
    struct Case
    {
        const char *request;
        uint8_t status;
        bool started;
    };
    const Case cases[] = {
            {"<MigratePackageVD><ID>1</ID><RAID>1</RAID><Disks><ID>10</ID><ID>11</ID></Disks>"
             "</MigratePackageVD>",
             14, false},
            {"<MigratePackageVD><ID>0</ID><RAID>17</RAID><Disks><ID>7</ID><ID>8</ID><ID>1</ID>"
             "</Disks></MigratePackageVD>",
             14, false},
            {"<MigratePackageVD><ID>9</ID><RAID>5</RAID></MigratePackageVD>", 14, false},
            {"<MigratePackageVD><ID>0</ID><RAID>5</RAID><Disks><ID>7</ID><ID>8</ID></Disks>"
             "</MigratePackageVD>",
             57, false},
            {"<MigratePackageVD><ID>0</ID><RAID>5</RAID><Disks><ID>7</ID><ID>8</ID><ID>1</ID>"
             "</Disks><ParityNumber>1</ParityNumber></MigratePackageVD>",
             0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.request);
        EXPECT_EQ(send(c.request), c.status);
        EXPECT_EQ(sim.callCount("ZR_DG_StartMigration"), c.started ? 1u : 0u);
    }
    // The request named neither stripe nor block size, so both must come from the group's own
    // record.
    const Call start = last("ZR_DG_StartMigration");
    ASSERT_EQ(start.recordIn.size(), CreateDg::Size);
    EXPECT_EQ(get16(start.recordIn, CreateDg::DgId), 0);
    EXPECT_EQ(start.recordIn[CreateDg::Raid], 5);
    EXPECT_EQ(start.recordIn[CreateDg::ParityCount], 1);
    EXPECT_EQ(get16(start.recordIn, CreateDg::StripeKiB), 64) << "the group's stripe";
    EXPECT_EQ(get32(start.recordIn, CreateDg::DiskBlock), 512u) << "the group's block value";
    EXPECT_EQ(start.recordIn[CreateDg::DiskCount], 3);
    // Ids take two bytes each, so offset 4 is the third one. It is disk 1, which shows that the
    // request's order 7, 8, 1 is kept and not sorted.
    EXPECT_EQ(get16(start.recordIn, CreateDg::DiskIds + 4), 1);
    EXPECT_EQ(text(start.recordIn, CreateDg::Name, 16), "");
}

TEST_F(ArrayCommandsTest, ControllerRefusalOfAMigrationPassesThrough)
{
    // The start is refused with 70, a status chosen by the test, so seeing it again proves that it
    // is handed on unchanged.
    sim.failNext("ZR_DG_StartMigration", 70);
    EXPECT_EQ(send("<MigratePackageVD><ID>0</ID><RAID>5</RAID><Disks><ID>7</ID><ID>8</ID>"
                   "<ID>1</ID></Disks></MigratePackageVD>"),
              70);
    std::string many;
    for (int i = 0; i < 193; ++i)
        many += "<ID>1</ID>";
    // With 193 ids the list is refused with 7 before any changing call. The request names no group
    // or level, and still the answer is about the list.
    EXPECT_EQ(send("<MigratePackageVD><Disks>" + many + "</Disks></MigratePackageVD>"), 7);
    EXPECT_EQ(changes(), Strings{});
}

// The second request names group 1 and no disks. Its record must carry the new group id but still
// disk 4 from the first request, so the disk list outlives a request while the group does not.
TEST_F(ArrayCommandsTest, RebuildRenewsTheGroupAndKeepsTheDisks)
{
    ASSERT_TRUE(sim.patchField(0, SimController::Record::LdInfo, 20, LdInfo::Status, 1, 1));
    send("<RebuildPackageVD><ID>0</ID><Disks><ID>4</ID></Disks></RebuildPackageVD>");
    Call rebuild = last("ZR_LD_DG_StartRebuild");
    ASSERT_EQ(rebuild.recordIn.size(), Rebuild::Size);
    EXPECT_EQ(get16(rebuild.recordIn, Rebuild::DgId), 0);
    EXPECT_EQ(rebuild.recordIn[Rebuild::Constant], 2);
    EXPECT_EQ(rebuild.recordIn[Rebuild::DiskCount], 1);
    EXPECT_EQ(get16(rebuild.recordIn, Rebuild::DiskIds), 4);

    send("<RebuildPackageVD><ID>1</ID></RebuildPackageVD>");
    rebuild = last("ZR_LD_DG_StartRebuild");
    EXPECT_EQ(get16(rebuild.recordIn, Rebuild::DgId), 1);
    EXPECT_EQ(get16(rebuild.recordIn, Rebuild::DiskIds), 4);

    // A list of 161 ids is refused with 7, and no rebuild is started with a part of it.
    std::string many;
    for (int i = 0; i < 161; ++i)
        many += "<ID>1</ID>";
    EXPECT_EQ(send("<RebuildPackageVD><ID>0</ID><Disks>" + many + "</Disks></RebuildPackageVD>"),
              7);
    EXPECT_EQ(changes(), Strings{});
}

// Group 1 is controlled through its array, 21. Once group 0 is patched to show an activity, the
// call goes to the group and carries its id, 0, in place of an array's id.
TEST_F(ArrayCommandsTest, BackgroundControlGoesToTheGroupOnlyWhileItRebuildsOrMigrates)
{
    EXPECT_EQ(send("<PackageVDBGAControl><PackageVDID>1</PackageVDID><BGAControl>2</BGAControl>"
                   "</PackageVDBGAControl>"),
              0);
    EXPECT_EQ(changes(), Strings{"ZR_LD_BGAControl 0,21,2"});

    ASSERT_TRUE(sim.patchField(0, SimController::Record::DgInfo, 0, DgInfo::ActivityKind, 1, 2));
    // There is no BGAControl here, so the 2 of the first request is used again.
    send("<PackageVDBGAControl><PackageVDID>0</PackageVDID></PackageVDBGAControl>");
    EXPECT_EQ(changes(), Strings{"ZR_DG_BGAControl 0,0,2"});

    EXPECT_EQ(send("<PackageVDBGAControl><PackageVDID>7</PackageVDID></PackageVDBGAControl>"), 8);
    EXPECT_EQ(changes(), Strings{});
}

// The group's record is written first and the array's second. Each starts from what the controller
// holds, so a request that names one field must leave the others as they were.
TEST_F(ArrayCommandsTest, ConfigWritesBothRecordsWithOnlyTheRequestedFieldsChanged)
{
    ASSERT_EQ(send("<PackageVDConfig><ID>0</ID><VDCache>1</VDCache></PackageVDConfig>"), 0);
    EXPECT_EQ(changes(), (Strings{"ZR_DG_SetConfig 0,0", "ZR_LD_SetConfig 0,20"}));
    const Call group = last("ZR_DG_SetConfig");
    EXPECT_EQ(get16(group.recordIn, DgConfig::Id), 0);
    EXPECT_EQ(group.recordIn[DgConfig::WriteCache], 1) << "as the controller had it";
    EXPECT_EQ(text(group.recordIn, DgConfig::Name, 16), "Mirror");
    EXPECT_EQ(last("ZR_LD_SetConfig").recordIn[LdConfig::Cache], 1);

    ASSERT_EQ(send("<PackageVDConfig><ID>0</ID><Name>ABCDEFGHIJKLMNOPQ</Name></PackageVDConfig>"),
              0);
    // The 17 characters sent are cut to 15, which leaves the last byte of the 16-byte field for
    // the terminator.
    EXPECT_EQ(text(last("ZR_DG_SetConfig").recordIn, DgConfig::Name, 16), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(text(last("ZR_LD_SetConfig").recordIn, LdConfig::Name, 16), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(last("ZR_LD_SetConfig").recordIn[LdConfig::Cache], 1) << "re-read, now 1";

    // When the group's write fails, its status is the answer and the array's record is not
    // written.
    sim.failNext("ZR_DG_SetConfig", 59);
    EXPECT_EQ(send("<PackageVDConfig><ID>0</ID></PackageVDConfig>"), 59);
    EXPECT_EQ(changes(), Strings{"ZR_DG_SetConfig 0,0"});

    // Neither group offers an array to configure, so nothing is written, not even the group's own
    // record.
    for (const char *request :
         {"<PackageVDConfig><ID>2</ID><VDCache>1</VDCache></PackageVDConfig>",
          "<PackageVDConfig><ID>7</ID><VDCache>1</VDCache></PackageVDConfig>"}) {
        EXPECT_EQ(send(request), 8) << request;
        EXPECT_EQ(changes(), Strings{});
    }
}

TEST_F(ArrayCommandsTest, DedicatedSpareTakesItsIdsFromChildren)
{
    EXPECT_EQ(send("<PackageVDDSpare><PackageVDID>1</PackageVDID><DiskID>5</DiskID>"
                   "</PackageVDDSpare>"),
              0);
    // The arguments are controller, disk and group, so the disk comes before the group although
    // the request names them the other way round.
    EXPECT_EQ(changes(), Strings{"ZR_PD_FreeHD2DGSpare 0,5,1"});
    EXPECT_EQ(send("<PackageVDDSpare><DiskID>5</DiskID></PackageVDDSpare>"), 56);
}

} // namespace
