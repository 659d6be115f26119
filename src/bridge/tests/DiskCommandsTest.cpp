/*
 * Checks the commands that act on a single disk: each request leads to one modifying call, or to
 * none if the disk's configuration cannot be found. Status and calls are compared for each
 * request, and the simulator's state and kept fields carry over between requests.
 */
#include "CommandTestSupport.h"

#include <zr_api.h>

namespace {

using namespace CommandTestSupport;
using namespace ZrApi;
using Strings = std::vector<std::string>;

using DiskCommandsTest = CommandTest;

TEST_F(DiskCommandsTest, EachCommandMakesOneCallWithItsKeptOrResetDisk)
{
    struct Case
    {
        const char *request;
        uint8_t status;
        Strings changes;
    };
    // The order matters, as nothing is reset between cases. SparePD without an id goes to disk 4
    // again and now answers 56, while FreePD without an id falls back to disk 0. PDBGAControl
    // keeps the control value 2 for disk 6.
    const Case cases[] = {
            {"<SparePD><DiskID>4</DiskID></SparePD>", 0, {"ZR_PD_FreeHD2GlobalSpare 0,4"}},
            {"<SparePD/>", 56, {"ZR_PD_FreeHD2GlobalSpare 0,4"}},
            {"<FreePD><DiskID>4</DiskID></FreePD>", 0, {"ZR_PD_Spare2FreeHD 0,4"}},
            {"<FreePD/>", 55, {"ZR_PD_Spare2FreeHD 0,0"}}, // disk 0: no bay, no disk
            {"<SetPDFree><ID>9</ID></SetPDFree>", 0, {"ZR_PD_WipeHDMDD 0,9,1"}},
            {"<SetPDFree/>", 0, {"ZR_PD_WipeHDMDD 0,9,1"}},
            {"<MediaPatrolPD><ID>5</ID></MediaPatrolPD>", 0, {"ZR_PD_StartMediaPatrol 0,5"}},
            {"<MediaPatrolPD/>", 88, {"ZR_PD_StartMediaPatrol 0,5"}},
            {"<PDBGAControl><PDID>5</PDID><BGAControl>2</BGAControl></PDBGAControl>",
             0,
             {"ZR_PD_BGAControl 0,5,2"}},
            {"<PDBGAControl><PDID>6</PDID></PDBGAControl>", 62, {"ZR_PD_BGAControl 0,6,2"}},
            {"<PDConfig><ID>6</ID><PDCache>0</PDCache></PDConfig>", 0, {"ZR_PD_SetConfig 0,6"}},
            {"<PDConfig><ID>99</ID><PDCache>0</PDCache></PDConfig>", 9, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.request);
        EXPECT_EQ(send(c.request), c.status);
        EXPECT_EQ(changes(), c.changes);
    }
}

TEST_F(DiskCommandsTest, DiskConfigIsWrittenBackWholeFromTheControllersRecord)
{
    // Plants a value in a byte that the command does not set. Finding 0xAB in the written record
    // shows that the record was read from the controller and only the cache byte replaced.
    ASSERT_TRUE(sim.patchField(0, SimController::Record::HdConfig, 6, 1, 0xAB, 1));
    ASSERT_EQ(send("<PDConfig><ID>6</ID><PDCache>0</PDCache></PDConfig>"), 0);
    Call write = last("ZR_PD_SetConfig");
    ASSERT_EQ(write.recordIn.size(), HdConfig::Size);
    EXPECT_EQ(write.recordIn[HdConfig::WriteCache], 0);
    EXPECT_EQ(write.recordIn[1], 0xAB);
    EXPECT_EQ(get16(write.recordIn, HdConfig::Id), 6);

    // With no PDCache in the request, the 0 written here is what the first request left in the
    // controller.
    ASSERT_EQ(send("<PDConfig><ID>6</ID></PDConfig>"), 0);
    EXPECT_EQ(last("ZR_PD_SetConfig").recordIn[HdConfig::WriteCache], 0)
            << "the controller's value, written back unchanged";
}

} // namespace
