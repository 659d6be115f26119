/*
 * Checks how the process environment decides which back ends the program runs on. The tests set or
 * clear NOLVA_PLATFORM and NOLVA_SIM_SCENARIO, call installSelectedBackends(), then compare the
 * returned name and warning with the objects that installedBackends() hands out. The environment,
 * the installed set, the task clock request and the simulated controller belong to the whole
 * process, so what one test leaves behind reaches the next. Settings therefore come before the
 * install they are meant for, and each test ends by installing an empty set.
 */
#include "BackendSelection.h"
#include "Backends.h"
#include "LinuxHidBus.h"
#include "SimController.h"
#include "SimDiskBus.h"
#include "SimDiskStateFile.h"
#include "HidDevice.h"
#include "SimHidBus.h"
#include "SimTwoBayEnclosure.h"
#include "SimTaskClock.h"
#include "ThreadNames.h"
#include "zr_api.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

using namespace Nolva::Platform;
using Nolva::Test::threadsNamed;

TEST(BackendSelection, NamesPickTheirBackEnds)
{
    // An unset variable gives the simulation silently, while a name that is not known, here
    // "windows", gives the same simulation with a warning.
    const struct
    {
        const char *value; // nullptr: unset
        std::string name;
        bool warns;
    } table[] = {
            {nullptr, "sim", false},
            {"sim", "sim", false},
            {"linux", "linux", false},
            {"windows", "sim", true},
    };
    for (const auto &row : table) {
        SCOPED_TRACE(row.value ? row.value : "(unset)");
        if (row.value)
            setenv("NOLVA_PLATFORM", row.value, 1);
        else
            unsetenv("NOLVA_PLATFORM");
        const BackendSelection selection = installSelectedBackends();
        EXPECT_EQ(row.name, selection.name);
        EXPECT_EQ(row.warns, !selection.warning.empty()) << selection.warning;
        const Backends backends = installedBackends();
        ASSERT_TRUE(backends.hidBus && backends.deviceOpener && backends.deviceMonitor);
        // The concrete type behind the interface tells which platform was really installed; the
        // returned name alone would not show that.
        const bool simulated = dynamic_cast<Nolva::Sim::SimHidBus *>(backends.hidBus.get());
        EXPECT_EQ(row.name == "sim", simulated);
        ASSERT_TRUE(backends.diskBus);
        EXPECT_EQ(row.name == "sim",
                  dynamic_cast<Nolva::Sim::SimDiskBus *>(backends.diskBus.get()) != nullptr);
        EXPECT_NE(std::string::npos,
                  backends.lockFolder.find(row.name == "sim" ? "/sim/locks/" : "/locks/"));
        // The disk tool lies beside the running program.
        const std::string tool = row.name == "sim" ? "nolva-diskpart-sim" : "nolva-diskpart";
        // Guards the subtraction in the substr call below: the sizes are unsigned, so a shorter
        // path would wrap around and make substr throw. For "nolva-diskpart", 14 characters, the
        // path needs at least 16.
        ASSERT_GT(backends.diskPartPath.size(), tool.size() + 1);
        EXPECT_EQ('/', backends.diskPartPath.front());
        // The simulated tool learns the simulated disks' state file from its environment.
        if (row.name == "sim") {
            const char *state = std::getenv(Nolva::Sim::kSimDiskStateVariable);
            EXPECT_TRUE(state && *state == '/');
        }
        // The slash is part of the comparison, so the whole file name has to match and not just
        // its ending. For the 14-character name the last 15 characters are compared.
        EXPECT_EQ("/" + tool,
                  backends.diskPartPath.substr(backends.diskPartPath.size() - tool.size() - 1));
    }
    installBackends({});
}

TEST(BackendSelection, SimulationLoadsTheScenarioHidSection)
{
    const std::string file = ::testing::TempDir() + "/scenario.json";
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before the install reads it.
    std::ofstream(file) << R"({"adapters": [], "hid": [{"path": "/sim/hid/enclosure0",
        "vendorId": "0x1234", "productId": 22136, "serialNumber": "S-1",
        "descriptor": "06 00 FF 09 01 A1 01 75 08 95 40 B1 02 C0"}]})";
    // The table test above ends with "windows" in this variable, which would bring a warning and
    // fail the check for an empty one.
    unsetenv("NOLVA_PLATFORM");
    setenv("NOLVA_SIM_SCENARIO", file.c_str(), 1);
    const BackendSelection selection = installSelectedBackends();
    EXPECT_TRUE(selection.warning.empty()) << selection.warning;
    const auto records = installedBackends().hidBus->enumerate();
    ASSERT_EQ(1u, records.size());
    EXPECT_EQ("/sim/hid/enclosure0", records[0].path);
    EXPECT_EQ(0x1234, records[0].attributes.vendorId);
    ASSERT_TRUE(records[0].caps);
    // The length counts the report ID byte in front of 64 data bytes.
    EXPECT_EQ(65, records[0].caps->featureReportLength);

    setenv("NOLVA_SIM_SCENARIO", (file + ".missing").c_str(), 1);
    EXPECT_NE(std::string::npos, installSelectedBackends().warning.find("not loaded"));
    installBackends({});
}

TEST(BackendSelection, SimulationHoldsTheScenarioDisksSection)
{
    const std::string file = ::testing::TempDir() + "/disk-scenario.json";
    const struct
    {
        const char *disks;
        // A disk section that fails to load leaves no disks at all: the second row expects 0,
        // although only its second entry has the unusable size.
        size_t count;
        bool warns;
    } table[] = {
            {R"([{"path": "/sim/disks/a", "parent": "USB\\VID_1A2B&PID_3C4D\\S"}])", 1, false},
            {R"([{"path": "/sim/disks/a"}, {"path": "/sim/disks/b", "size": "big"}])", 0, true},
    };
    unsetenv("NOLVA_PLATFORM");
    // Only the path is fixed here; each row rewrites the file, truncating the previous one, before
    // it installs.
    setenv("NOLVA_SIM_SCENARIO", file.c_str(), 1);
    for (const auto &row : table) {
        SCOPED_TRACE(row.disks);
        std::ofstream(file) << R"({"hid": [{"path": "/sim/hid/enclosure0"}], "disks": )"
                            << row.disks << "}";
        const BackendSelection selection = installSelectedBackends();
        EXPECT_EQ(row.warns,
                  selection.warning.find("Disk scenario not loaded") != std::string::npos)
                << selection.warning;
        const Backends backends = installedBackends();
        EXPECT_EQ(row.count, backends.diskBus->enumerate().size());
        // The HID section of the same file still loads when the disk section is refused.
        EXPECT_EQ(1u, backends.hidBus->enumerate().size());
        // The opener reaches the simulated disks.
        if (row.count) {
            EXPECT_TRUE(backends.deviceOpener->open("/sim/disks/a", {}).handle);
        }
    }
    // The built-in default scenario holds disks too.
    unsetenv("NOLVA_SIM_SCENARIO");
    EXPECT_TRUE(installSelectedBackends().warning.empty());
    EXPECT_FALSE(installedBackends().diskBus->enumerate().empty());
    installBackends({});
}

// A program run advances the simulated controller's tasks on a clock thread; the simulated
// selection starts it only when asked, and the Linux one never.
TEST(BackendSelection, TheSimulatedControllerRunsItsTasksOnlyWhenAsked)
{
    // The controller of this process, as the bridge would have loaded it.
    ASSERT_EQ(Nolva::Sim::SimController::instance().taskTickInterval(),
              std::chrono::milliseconds(1200));
    const std::string name = Nolva::Sim::SimTaskClock::kThreadName;
    unsetenv("NOLVA_SIM_SCENARIO");
    // The last row repeats the one before it: selecting the simulation again must leave one clock
    // thread, not add a second.
    const struct
    {
        const char *platform;
        bool asked;
        int clocks;
    } table[] = {{"sim", false, 0}, {"linux", true, 0}, {"sim", true, 1}, {"sim", true, 1}};
    for (const auto &row : table) {
        SCOPED_TRACE(std::string(row.platform) + (row.asked ? " asked" : ""));
        setenv("NOLVA_PLATFORM", row.platform, 1);
        // The request has to precede the install, because it is the selection that starts the
        // clock.
        setSimulatedTaskClock(row.asked);
        EXPECT_TRUE(installSelectedBackends().warning.empty());
        EXPECT_EQ(threadsNamed(name), row.clocks);
    }
    setSimulatedTaskClock(false);
    unsetenv("NOLVA_PLATFORM");
    installBackends({});
}

// The simulators are the program's default devices: in a program run their call logs, kept for
// tests, record nothing, so a run of days does not grow with every call.
TEST(BackendSelection, SimulationKeepsNoCallLogs)
{
    auto &controller = Nolva::Sim::SimController::instance();
    // The controller is one instance for the process, so calls counted by earlier tests must go
    // before the exact count below.
    controller.reset();
    unsetenv("NOLVA_SIM_SCENARIO");
    unsetenv("NOLVA_PLATFORM");
    ASSERT_TRUE(installSelectedBackends().warning.empty());
    const Backends backends = installedBackends();
    auto *disks = dynamic_cast<Nolva::Sim::SimDiskBus *>(backends.diskBus.get());
    auto *hid = dynamic_cast<Nolva::Sim::SimHidBus *>(backends.hidBus.get());
    ASSERT_TRUE(disks && hid);
    const auto enclosures = hid->enumerate();
    ASSERT_FALSE(enclosures.empty());
    for (int i = 0; i < 100; ++i) {
        ASSERT_FALSE(disks->enumerate().empty());
        ASSERT_TRUE(hid->open(enclosures.front().path, {}).handle);
        ZR_API_Initialize();
        uint8_t count = ZR_Adapter_GetCount();
        ASSERT_GT(count, 0);
    }
    // The enclosures made at a device's first feature call keep no logs of their own either.
    int twoBays = 0;
    for (const auto &record : enclosures) {
        const auto opened = hid->open(record.path, {});
        auto device = std::dynamic_pointer_cast<Nolva::Platform::HidDevice>(opened.handle);
        ASSERT_TRUE(device) << record.path;
        std::vector<uint8_t> report(65, 0);
        // The first byte of a feature report buffer is the report ID, 0 for a device without
        // numbered reports. Records may lack caps, hence the test before the access.
        report[0] = record.caps && record.caps->numbered ? 1 : 0;
        (void)device->getFeature(report.data(), report.size());
        // Fetched after getFeature, since the first feature call is what creates the enclosure.
        const auto responder = hid->responder(record.path);
        if (auto *twoBay = dynamic_cast<Nolva::Sim::SimTwoBayEnclosure *>(responder.get())) {
            ++twoBays;
            EXPECT_TRUE(twoBay->requests().empty()) << record.path;
        }
    }
    // Without a two-bay enclosure the loop would have checked no request log and passed for
    // nothing.
    EXPECT_GT(twoBays, 0);
    EXPECT_TRUE(disks->calls().empty());
    EXPECT_TRUE(hid->calls().empty());
    EXPECT_TRUE(controller.callLog().empty());
    // Counting goes on while logging is off. One call in each of the 100 turns gives exactly 100,
    // which proves that the calls reached this controller and that the empty log is not just a
    // lack of calls.
    EXPECT_EQ(100u, controller.callCount("ZR_Adapter_GetCount"));
    controller.reset();
    installBackends({});
}
