/*
 * Checks the wrappers that read single controller records by running them against a simulated
 * controller. Each test starts a wrapper with requestAll or requestOne, asks for records through
 * find, and compares both the returned bytes and the simulator's log of ZR_ calls. The simulator
 * is one shared instance, so the fixture resets it before and after each test and clears the log
 * once the scenario is loaded. The log is what shows how often a wrapper calls the controller and
 * whether a refused key reaches it.
 */
#include "APIAdapterConfigData.h"
#include "APIAdapterInfoData.h"
#include "APIBuzzBing.h"
#include "APIMigrateTargetVDInfoData.h"
#include "APINXPVer.h"
#include "APIOEMInfo.h"
#include "APISMARTData.h"

#include "SimController.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Nolva::Sim::SimController;
using Call = SimController::Call;

// An adapter's id is its position in this array. The entries differ on purpose: adapter 1 is the
// USB one, rings, and has a version starting with 0, while adapter 2 leaves out everything the
// tests do not ask of it.
const char *const scenario = R"({"controller": {"adapters": [
    {"serial": "TB-0", "link": "thunderbolt", "oemSupportBits": 1, "nxpVersion": [1, 2, 3, 4],
     "ringing": 0, "config": {"alarm": 1},
     "disks": [{"id": 4, "sizeKiB": 1000000}]},
    {"serial": "USB-1", "link": "usb", "nxpVersion": [0, 5, 6, 7], "ringing": 1,
     "config": {"alarm": 0}},
    {"serial": "TB-2", "link": "thunderbolt", "nxpVersion": [9, 8, 7, 6]}
]}})";

class APISingleDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sim.reset();
        std::string error;
        ASSERT_TRUE(sim.loadScenarioText(scenario, &error)) << error;
        // Cleared last, so that the call counts in a test hold nothing from loading the scenario.
        sim.clearCallLog();
    }
    void TearDown() override { sim.reset(); }

    std::vector<Call> callsOf(const std::string &function) const
    {
        std::vector<Call> calls;
        for (const Call &call : sim.callLog()) {
            if (call.function == function)
                calls.push_back(call);
        }
        return calls;
    }

    SimController &sim = SimController::instance();
};

// The length is capped at the field width, so a text that fills its field without a terminating
// zero does not run into the next field.
std::string textAt(const uint8_t *record, std::size_t offset, std::size_t width)
{
    const char *text = reinterpret_cast<const char *>(record + offset);
    return std::string(text, strnlen(text, width));
}

TEST_F(APISingleDataTest, AdapterWrappersWalkEveryAdapter)
{
    APIAdapterInfoData info;
    std::vector<std::string> serials;
    // Each step looks up its own current key. The counts below allow one adapter count and one
    // info read per adapter, so walking and finding together must not read a record twice.
    for (info.requestAll(0); !info.isEnd(); info.moveToNext()) {
        bool found = false;
        const AdapterInfoRecord *record = info.find(info.currentKey(), found);
        EXPECT_TRUE(found);
        serials.push_back(textAt(record->data(), ZrApi::AdapterInfo::Serial,
                                 ZrApi::AdapterInfo::SerialLength));
    }
    EXPECT_EQ(serials, (std::vector<std::string>{"TB-0", "USB-1", "TB-2"}));
    EXPECT_EQ(sim.callCount("ZR_Adapter_GetCount"), 1u);
    EXPECT_EQ(sim.callCount("ZR_Adapter_GetInfo"), 3u);

    APIAdapterConfigData config;
    config.requestOne(0);
    bool found = false;
    // The key given to find picks the adapter, not the 0 given to requestOne: key 1 yields USB-1.
    const AdapterConfigRecord *record = config.find(1, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(
            textAt(record->data(), ZrApi::AdapterConfig::Serial, ZrApi::AdapterConfig::TextLength),
            "USB-1");
    EXPECT_EQ(record->bytes[ZrApi::AdapterConfig::Alarm], 0);
    record = config.find(0, found);
    EXPECT_EQ(record->bytes[ZrApi::AdapterConfig::Alarm], 1);
}

TEST_F(APISingleDataTest, AdapterReadsClearTheRecordAndRefuseTheAllAdaptersId)
{
    APIAdapterInfoData info;
    // Fills the record with TB-0 first, so that bytes left over from this read would show up in
    // the checks below.
    info.requestOne(0);
    bool found = false;
    const AdapterInfoRecord *record = info.find(0, found);
    ASSERT_TRUE(found);

    sim.clearCallLog();
    // These keys must be refused before they are cut to 8 bits: 256 would become 0 and read
    // adapter 0, and 0xFFFF would become 255.
    for (uint16_t key : {255, 256, 0xFFFF}) {
        record = info.find(key, found);
        EXPECT_FALSE(found) << key;
    }
    EXPECT_EQ(sim.callCount("ZR_Adapter_GetInfo"), 0u);
    // The record comes back zeroed even though no call was made; the serial's first byte was a T
    // before.
    EXPECT_EQ(record->bytes[ZrApi::AdapterInfo::Serial], 0);

    // Key 7 is in range, so it does reach the controller, and the failed call is what clears
    // found.
    record = info.find(7, found); // no such adapter
    EXPECT_FALSE(found);
    EXPECT_EQ(sim.callCount("ZR_Adapter_GetInfo"), 1u);
}

TEST_F(APISingleDataTest, OemReadersWriteTheHeaderAndReadTheirValues)
{
    APIOEMInfo oemInfo;
    // Here the request picks the adapter. The numbers are crossed, request 1 with key 0 and then
    // request 0 with key 1, so using the key would swap the two link types.
    oemInfo.requestOne(1);
    bool found = false;
    const OemInfoRecord *info = oemInfo.find(0, found); // the key is not used
    EXPECT_TRUE(found);
    EXPECT_EQ(info->bytes[ZrApi::OemInfo::LinkType], ZrApi::OemInfo::LinkUsb);
    oemInfo.requestOne(0);
    info = oemInfo.find(1, found);
    EXPECT_EQ(info->bytes[ZrApi::OemInfo::LinkType], ZrApi::OemInfo::LinkThunderbolt);
    EXPECT_EQ(ZrApi::get16(info->data(), ZrApi::OemInfo::SupportBits), 1);

    const std::vector<Call> infoCalls = callsOf("ZR_Adapter_Get_OEM_Info");
    ASSERT_EQ(infoCalls.size(), 2u);
    ASSERT_FALSE(infoCalls[0].arguments.empty());
    EXPECT_EQ(infoCalls[0].arguments[0], 1);
    // recordIn holds the bytes as they went into the call, which shows that the header was written
    // beforehand.
    ASSERT_GE(infoCalls[0].recordIn.size(), ZrApi::Oem::RecordSize);
    EXPECT_TRUE(ZrApi::Oem::hasHeader(infoCalls[0].recordIn.data()));

    APINXPVer nxp;
    nxp.requestOne(0);
    const OemDataRecord *version = nxp.find(2, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(std::vector<uint8_t>(version->bytes + 9, version->bytes + 13),
              (std::vector<uint8_t>{9, 8, 7, 6}));
    nxp.find(1, found); // first version byte 0: no version
    EXPECT_FALSE(found);

    APIBuzzBing buzzer;
    buzzer.requestOne(0);
    EXPECT_EQ(buzzer.find(1, found)->bytes[ZrApi::OemData::RingState], 1);
    EXPECT_TRUE(found);
    // A ring state of 0 is a real answer and stays found, whereas a version starting with 0 does
    // not.
    EXPECT_EQ(buzzer.find(0, found)->bytes[ZrApi::OemData::RingState], 0);
    EXPECT_TRUE(found);

    const std::vector<Call> dataCalls = callsOf("ZR_Adapter_Get_OEM_Data");
    // Two version reads came first, then two buzzer reads. The lookup that found no version still
    // counts as a call.
    ASSERT_EQ(dataCalls.size(), 4u);
    const uint8_t types[] = {9, 9, 13, 13};
    for (std::size_t i = 0; i < dataCalls.size(); ++i) {
        ASSERT_GE(dataCalls[i].recordIn.size(), ZrApi::Oem::RecordSize);
        EXPECT_TRUE(ZrApi::Oem::hasHeader(dataCalls[i].recordIn.data()));
        EXPECT_EQ(dataCalls[i].recordIn[ZrApi::OemData::Type], types[i]);
    }
}

TEST_F(APISingleDataTest, LookupOnlyWrappersCallPerKeyAndNeverWalk)
{
    APISMARTData smart;
    smart.requestAll(0);
    EXPECT_TRUE(smart.isEnd());
    // Starts as true, so the check passes only if find itself sets it to false.
    bool found = true;
    ASSERT_TRUE(sim.failNext("ZR_PD_GET_SMART_INFO", 9));
    smart.find(4, found);
    EXPECT_FALSE(found);
    const std::vector<Call> smartCalls = callsOf("ZR_PD_GET_SMART_INFO");
    ASSERT_EQ(smartCalls.size(), 1u);
    // The 0 comes from requestAll and the 4 from find; the wrapper adds the 30 itself.
    EXPECT_EQ(smartCalls[0].arguments, (std::vector<int64_t>{0, 4, 30}));

    APIMigrateTargetVDInfoData target;
    target.requestOne(2);
    // Moving on changes nothing for a wrapper that has no list to walk, and the lookup below still
    // works afterwards.
    target.moveToNext();
    EXPECT_TRUE(target.isEnd());
    ASSERT_TRUE(sim.failNext("ZR_LD_GetTargetLDInfo", 8));
    target.find(3, found);
    EXPECT_FALSE(found);
    const std::vector<Call> targetCalls = callsOf("ZR_LD_GetTargetLDInfo");
    ASSERT_EQ(targetCalls.size(), 1u);
    EXPECT_EQ(targetCalls[0].arguments, (std::vector<int64_t>{2, 3}));
    EXPECT_EQ(sim.callCount("ZR_Adapter_GetCount"), 0u);
}

} // namespace
