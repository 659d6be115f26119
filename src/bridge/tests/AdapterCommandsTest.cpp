/*
 * Sends XML commands and checks which changing calls reach the simulated adapter, with what record
 * bytes and what result code. After each send, changes gives the calls that command made, and last
 * gives the newest call of one function with the record passed in. Settings and kept command
 * fields live on between sends within a test, so the order of the requests matters.
 */
#include "CommandTestSupport.h"

#include <zr_api.h>

namespace {

using namespace CommandTestSupport;
using namespace ZrApi;
using Strings = std::vector<std::string>;

using AdapterCommandsTest = CommandTest;

TEST_F(AdapterCommandsTest, ConfigChangesOnlyTheSentFieldsAndSyncsTheAlarm)
{
    // Marks a byte that no request element covers. A write built from an empty record instead of
    // the one just read would lose it.
    ASSERT_TRUE(sim.patchField(0, SimController::Record::AdapterConfig, 0, 20, 0x5A, 1));
    // The alias has 25 letters for a field of 20 bytes; 19 are stored, A to S, and the last byte
    // stays zero as terminator.
    ASSERT_EQ(send("<AdapterConfig><RebuildSpeed>3</RebuildSpeed><Alias>"
                   "ABCDEFGHIJKLMNOPQRSTUVWXY</Alias></AdapterConfig>"),
              0);
    EXPECT_EQ(changes(), Strings{"ZR_Adapter_SetConfig 0"}) << "alarm off on both sides";
    const Call write = last("ZR_Adapter_SetConfig");
    ASSERT_EQ(write.recordIn.size(), AdapterConfig::Size);
    EXPECT_EQ(write.recordIn[AdapterConfig::RebuildSpeed], 3);
    EXPECT_EQ(write.recordIn[20], 0x5A) << "other bytes as read";
    EXPECT_EQ(text(write.recordIn, AdapterConfig::Serial, 20), "CMD0");
    EXPECT_EQ(text(write.recordIn, AdapterConfig::Alias, 20), "ABCDEFGHIJKLMNOPQRS");

    struct Case
    {
        const char *request;
        Strings changes;
        // The value expected in the OEM record; 0 means that no OEM call is expected and the
        // record check is skipped.
        uint8_t oemValue;
    };
    // The cases build on each other and must keep this order. The first turns the alarm on and
    // sends 5, the second finds both sides already equal and writes just the configuration, and
    // the third turns it off and sends 4.
    const Case cases[] = {
            {"<AdapterConfig><AlarmOn>1</AlarmOn></AdapterConfig>",
             {"ZR_Adapter_SetConfig 0", "ZR_Adapter_Set_OEM_Data 0"},
             5},
            {"<AdapterConfig/>", {"ZR_Adapter_SetConfig 0"}, 0},
            {"<AdapterConfig><AlarmOn>0</AlarmOn></AdapterConfig>",
             {"ZR_Adapter_SetConfig 0", "ZR_Adapter_Set_OEM_Data 0"},
             4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.request);
        EXPECT_EQ(send(c.request), 0);
        EXPECT_EQ(changes(), c.changes);
        if (c.oemValue) {
            const Call oem = last("ZR_Adapter_Set_OEM_Data");
            EXPECT_EQ(oem.recordIn[OemData::Type], OemData::TypeUserRequest);
            EXPECT_EQ(oem.recordIn[OemData::Value], c.oemValue);
            EXPECT_TRUE(Oem::hasHeader(oem.recordIn.data()));
        }
    }
}

TEST_F(AdapterCommandsTest, ConfigFailuresAndTheirSteps)
{
    // A failed read ends the command at once: its code 13 is the result, nothing is written, and
    // the OEM state is not even read.
    sim.failNext("ZR_Adapter_GetConfig", 13);
    EXPECT_EQ(send("<AdapterConfig><AlarmOn>1</AlarmOn></AdapterConfig>"), 13);
    EXPECT_EQ(changes(), Strings{});
    EXPECT_EQ(sim.callCount("ZR_Adapter_Get_OEM_Data"), 0u);

    // Both steps are set to fail with different codes, so the result tells which one is reported:
    // 5 from the write, not 19.
    sim.failNext("ZR_Adapter_SetConfig", 5);
    sim.failNext("ZR_Adapter_Set_OEM_Data", 19);
    EXPECT_EQ(send("<AdapterConfig><AlarmOn>1</AlarmOn></AdapterConfig>"), 5)
            << "the write's result; the OEM step still runs and is not reported";
    EXPECT_EQ(changes(), (Strings{"ZR_Adapter_SetConfig 0", "ZR_Adapter_Set_OEM_Data 0"}));
}

TEST_F(AdapterCommandsTest, OemCommandSendsItsKeptFields)
{
    EXPECT_EQ(send("<OEMCommand><OEMType>8</OEMType><OEMValue>2</OEMValue><OEMID>3</OEMID>"
                   "</OEMCommand>"),
              0);
    Call oem = last("ZR_Adapter_Set_OEM_Data");
    ASSERT_EQ(oem.recordIn.size(), OemData::Size);
    EXPECT_TRUE(Oem::hasHeader(oem.recordIn.data()));
    EXPECT_EQ(oem.recordIn[OemData::Type], 8);
    EXPECT_EQ(oem.recordIn[OemData::Value], 2);
    EXPECT_EQ(oem.recordIn[OemData::Id], 3);
    // The three values sent are not zero, so they must lie below byte 12; the rest of the record
    // goes out cleared.
    for (std::size_t i = 12; i < OemData::Size; ++i)
        ASSERT_EQ(oem.recordIn[i], 0) << i;

    // Type and id are left out here, and the 8 and 3 of the previous command are sent again.
    EXPECT_EQ(send("<OEMCommand><OEMValue>1</OEMValue></OEMCommand>"), 0);
    oem = last("ZR_Adapter_Set_OEM_Data");
    EXPECT_EQ(oem.recordIn[OemData::Type], 8);
    EXPECT_EQ(oem.recordIn[OemData::Id], 3);
}

TEST_F(AdapterCommandsTest, RescanInvalidatesTheCacheFromTheNewAdapterCount)
{
    // Marks every slot valid, so that each slot found invalid afterwards was cleared by the
    // rescan.
    OemDataRecord reply{};
    for (uint8_t id = 0; id < NxpVersionCache::Slots; ++id)
        management->nxpVersionCache().store(id, reply, true);
    // Even a failed rescan trims the cache. With two adapters present, ids 0 and 1 stay valid and
    // those from 2 up are dropped.
    sim.failNext("ZR_API_RescanAdapter", 1);
    EXPECT_EQ(send("<Rescan/>"), 1);
    for (uint8_t id = 0; id < NxpVersionCache::Slots; ++id)
        EXPECT_EQ(management->nxpVersionCache().valid(id), id < 2) << int(id);
}

} // namespace
