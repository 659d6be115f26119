/*
 * Runs reads of three data wrappers against the simulated controller with call logging switched
 * on, then compares the log lines and the dump files with exact expected text. The fixture writes
 * the ini file, loads a scenario of one adapter, and the test reads its results back from the
 * private folder. That folder and the simulator instance are shared, so both are cleared before
 * and after a test.
 */
#include "APIAdapterConfigData.h"
#include "APIBLKInfoData.h"
#include "APIPdInfoData.h"

#include "PrivateFolder.h"
#include "SimController.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Nolva::Sim::SimController;

std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The data wrappers' lines under api_data, with the dump files they name.
class APIDataLogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = Nolva::Platform::privateFolder();
        ASSERT_FALSE(folder.empty());
        removeFiles();
        // The temporary stream closes at the end of this statement, so the setting is on disk
        // before a wrapper runs.
        std::ofstream(folder + "bridge.ini") << "api_data=1\n";
        sim.reset();
        std::string error;
        ASSERT_TRUE(sim.loadScenarioText(
                R"({"controller": {"adapters": [{"serial": "LOG", "maxPd": 16, "maxTransferKiB": 1,
                    "config": {"alarm": 1}, "disks": [{"id": 1}, {"id": 3}, {"id": 5},
                    {"id": 7}, {"id": 9}]}]}})",
                &error))
                << error;
    }
    void TearDown() override
    {
        removeFiles();
        sim.reset();
    }

    void removeFiles() const
    {
        for (const char *name : {"bridge.ini", "bridge.log", "1_bin.bridge", "2_bin.bridge"})
            std::remove((folder + name).c_str());
    }

    // The second line of every entry: the entry name and its fragments.
    std::vector<std::string> bodies() const
    {
        std::istringstream log(readFile(folder + "bridge.log"));
        std::vector<std::string> lines;
        std::string head;
        std::string body;
        // Lines are taken in pairs; a last head line without a body ends the loop and is not
        // returned.
        while (std::getline(log, head) && std::getline(log, body)) {
            EXPECT_EQ(head.rfind("[api_data] ", 0), 0u) << head;
            EXPECT_EQ(body.rfind("  ", 0), 0u) << body;
            lines.push_back(body.substr(2));
        }
        return lines;
    }

    std::string folder;
    SimController &sim = SimController::instance();
};

TEST_F(APIDataLogTest, PagedAndSingleReadsLogTheirCalls)
{
    {
        APIPdInfoData disks;
        disks.requestAll(0);
        while (!disks.isEnd())
            disks.moveToNext();

        APIBLKInfoData blocks;
        blocks.requestAll(0);
        EXPECT_TRUE(blocks.isEnd());

        APIAdapterConfigData config;
        config.requestOne(0);
        bool found = false;
        const AdapterConfigRecord *record = config.find(0, found);
        EXPECT_TRUE(found);
        // The dump is the bare record without a page header, compared by length because it may
        // contain zero bytes.
        EXPECT_EQ(readFile(folder + "2_bin.bridge"),
                  std::string(reinterpret_cast<const char *>(record->bytes),
                              AdapterConfigRecord::Size));
    }
    // With four disk records to a page, the five disks take a page of four (next 9), a page of one
    // (next 65535) and an empty page that ends the walk. The dump files are numbered in the order
    // of the calls that wrote them.
    const std::vector<std::string> expected = {
            "resetHeader:(key is 0)(req is 4)(type is 1)",
            "ZR_PD_GetHDInfo_Ext:(ret 0)(return 4)(next 9)",
            "moveToNext:(move to next 9)",
            "resetHeader:(key is 9)(req is 4)(type is 1)",
            "ZR_PD_GetHDInfo_Ext:(ret 0)(return 1)(next 65535)",
            "moveToNext:(move to next 65535)",
            "resetHeader:(key is 65535)(req is 4)(type is 1)",
            "ZR_PD_GetHDInfo_Ext:(ret 0)(return 0)(next 65535)",
            "resetHeader:(key is 0)(req is 31)(type is 1)",
            "ZR_BLK_GetInfo Info_Request:(key is 0)(file " + folder + "1_bin.bridge)",
            "ZR_Adapter_GetConfig Adapter_Config_V2:(key is 0)(file " + folder + "2_bin.bridge)",
    };
    EXPECT_EQ(bodies(), expected);

    // The block request's dump is the page header as sent and the first two record bytes.
    const std::string header = readFile(folder + "1_bin.bridge");
    // The eight bytes not listed are zero. The string needs an explicit length, since the leading
    // zero would end a C string.
    const unsigned char sent[18] = {0, 1, 0, 0, 31, 0, 0, 0, 0xFF, 0xFF};
    EXPECT_EQ(header, std::string(reinterpret_cast<const char *>(sent), sizeof sent));
}

} // namespace
