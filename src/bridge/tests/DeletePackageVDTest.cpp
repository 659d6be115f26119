/*
 * Checks how a disk group and its array are deleted: running activity is stopped, then the array
 * goes, then the group, and the disks are wiped if the group deletion answers 76. Failures are put
 * into single calls to see which later steps still happen and which status is answered. Adapter 1
 * adds a wait and a rescan, even when the group is unknown.
 */
#include "CommandTestSupport.h"

#include <PrivateFolder.h>
#include <zr_api.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

using namespace CommandTestSupport;
using namespace ZrApi;
using Strings = std::vector<std::string>;

using DeletePackageVDTest = CommandTest;

TEST_F(DeletePackageVDTest, UnknownGroupAnswers8AndStillRescansOverUsb)
{
    EXPECT_EQ(send("<DeletePackageVD><ID>9</ID></DeletePackageVD>"), 8);
    EXPECT_EQ(changes(), Strings{});
    select(1);
    EXPECT_EQ(send("<DeletePackageVD><ID>9</ID></DeletePackageVD>"), 8);
    EXPECT_EQ(changes(), Strings{"ZR_API_RescanAdapter"});
    EXPECT_EQ(clock.waits.size(), 1u);
}

TEST_F(DeletePackageVDTest, RunningTaskIsStoppedBeforeTheArrayAndGroupGo)
{
    EXPECT_EQ(send("<DeletePackageVD><ID>1</ID></DeletePackageVD>"), 0);
    // The request names group 1 only; the command finds array 21 in it and stops the array's task
    // before it deletes anything.
    EXPECT_EQ(changes(),
              (Strings{"ZR_LD_BGAControl 0,21,7", "ZR_LD_Delete 0,21,1", "ZR_DG_Delete 0,1"}));
    EXPECT_EQ(send("<DeletePackageVD/>"), 8) << "the key is kept; the group is gone";
}

TEST_F(DeletePackageVDTest, GroupActivityIsStoppedFirstAndOnlyItsFailureStopsTheDeletion)
{
    struct Case
    {
        uint8_t stopResult;
        uint8_t status;
        Strings changes;
    };
    // Results 17 and 8 from the group's stop end the deletion with status 8, while 62 is passed
    // over and the deletion goes on. The array's stop is sent in all three cases, even after the
    // group's stop has failed.
    const Case cases[] = {
            {17, 8, {"ZR_DG_BGAControl 0,0,7", "ZR_LD_BGAControl 0,20,7"}},
            {8, 8, {"ZR_DG_BGAControl 0,0,7", "ZR_LD_BGAControl 0,20,7"}},
            {62,
             0,
             {"ZR_DG_BGAControl 0,0,7", "ZR_LD_BGAControl 0,20,7", "ZR_LD_Delete 0,20,1",
              "ZR_DG_Delete 0,0"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.stopResult));
        TearDown();
        SetUp();
        // Marks group 0 as active. Without this no stop call is made for it, as the call list of
        // the next test shows.
        ASSERT_TRUE(sim.patchField(0, SimController::Record::DgInfo, 0, DgInfo::Activity, 1, 1));
        sim.failNext("ZR_DG_BGAControl", c.stopResult);
        EXPECT_EQ(send("<DeletePackageVD><ID>0</ID></DeletePackageVD>"), c.status);
        EXPECT_EQ(changes(), c.changes);
    }
}

TEST_F(DeletePackageVDTest, Answer76WipesMembersThenSparesAndNeedsEveryWipe)
{
    // Disks 7 and 8 are the members and 9 is the spare. The list is the same for both runs below,
    // because a failed wipe does not keep the later ones from running.
    const Strings calls = {"ZR_LD_Delete 0,20,1", "ZR_DG_Delete 0,0", "ZR_PD_WipeHDMDD 0,7,1",
                           "ZR_PD_WipeHDMDD 0,8,1", "ZR_PD_WipeHDMDD 0,9,1"};
    sim.failNext("ZR_DG_Delete", 76);
    EXPECT_EQ(send("<DeletePackageVD><ID>0</ID></DeletePackageVD>"), 0);
    EXPECT_EQ(changes(), calls);

    TearDown();
    SetUp();
    sim.failNext("ZR_DG_Delete", 76);
    ASSERT_TRUE(sim.failWipeOf(0, 8, 1));
    EXPECT_EQ(send("<DeletePackageVD><ID>0</ID></DeletePackageVD>"), 181)
            << "the second of three wipes failed, the last succeeded";
    EXPECT_EQ(changes(), calls);
}

TEST_F(DeletePackageVDTest, LogLinesOfTheDeletionAndTheWipes)
{
    const std::string folder = Nolva::Platform::privateFolder();
    ASSERT_FALSE(folder.empty());
    // The ini file must be written and the old log removed between TearDown and SetUp, so that the
    // bridge starts with the setting and without earlier lines.
    TearDown();
    std::ofstream(folder + "bridge.ini") << "api_data=1\n";
    std::remove((folder + "bridge.log").c_str());
    SetUp();

    sim.failNext("ZR_DG_Delete", 76);
    ASSERT_TRUE(sim.failWipeOf(0, 8, 1));
    EXPECT_EQ(send("<DeletePackageVD><ID>0</ID></DeletePackageVD>"), 181);
    // Ends the bridge before its log is read, so that no line is still to come.
    TearDown();
    std::stringstream log;
    log << std::ifstream(folder + "bridge.log").rdbuf();
    // The blanks are part of the format: two after ret in this line, one in the wipe line.
    EXPECT_NE(log.str().find("  DeletePackageVD:(ZR_LD_Delete 20)( ret  0)(ZR_DG_Delete 0)"
                             "( ret  76)\n"),
              std::string::npos)
            << log.str();
    EXPECT_NE(
            log.str().find("  DeletePackageVD retry:(wipe 7 ret 0)(wipe 8 ret 1)(wipe 9 ret 0)\n"),
            std::string::npos)
            << log.str();
    // Removes the setting for later tests; the SetUp after it gives the fixture's own TearDown
    // something to end.
    std::remove((folder + "bridge.ini").c_str());
    SetUp();
}

TEST_F(DeletePackageVDTest, DeleteMbrReturnsTo1)
{
    EXPECT_EQ(send("<DeletePackageVD><ID>0</ID><DeleteMBR>0</DeleteMBR></DeletePackageVD>"), 0);
    EXPECT_EQ(changes().front(), "ZR_LD_Delete 0,20,0");
    EXPECT_EQ(send("<DeletePackageVD><ID>1</ID></DeletePackageVD>"), 0);
    // Unlike the group id, DeleteMBR is not kept: the third argument is 1 again. The deletion is
    // at index 1 because stopping array 21's task comes first.
    EXPECT_EQ(changes().at(1), "ZR_LD_Delete 0,21,1");
}

} // namespace
