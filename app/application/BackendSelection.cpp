#include "BackendSelection.h"

#include "Backends.h"
#include "BridgeLibrary.h"
#include "ControllerCallLog.h"
#include "ControllerTaskClock.h"
#include "LinuxDeviceMonitor.h"
#include "LinuxDeviceOpener.h"
#include "LinuxDiskBus.h"
#include "LinuxHidBus.h"
#include "PrivateFolder.h"
#include "SimArrayDisks.h"
#include "SimDeviceMonitor.h"
#include "SimDeviceOpener.h"
#include "SimDiskBus.h"
#include "SimDiskScenario.h"
#include "SimDiskStateFile.h"
#include "SimHidBus.h"
#include "SimHidLegendEnclosure.h"
#include "SimHidScenario.h"
#include "SimTwoBayEnclosure.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace Nolva::Platform {

namespace {

std::atomic<bool> taskClockRequested{false};

std::string lockFolder(const std::string &subfolder)
{
    std::string folder = privateFolder();
    if (folder.empty())
        return {};
    if (!subfolder.empty()) {
        folder += subfolder;
        if (!preparePrivateFolder(folder))
            return {};
        folder += "/";
    }
    return preparePrivateFolder(folder + "locks") ? folder + "locks/" : std::string();
}

// The folder of the running executable, ending with "/"; empty when it cannot be read.
std::string executableFolder()
{
    std::string path(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0)
        return {};
    path.resize(static_cast<size_t>(length));
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string besideExecutable(const std::string &name)
{
    const std::string folder = executableFolder();
    return folder.empty() ? std::string() : folder + name;
}

} // namespace

BackendSelection installSelectedBackends()
{
    BackendSelection selection;
    const char *requested = std::getenv("NOLVA_PLATFORM");
    const std::string name = requested ? requested : "";

    if (name == "linux") {
        Backends backends;
        backends.hidBus = std::make_shared<LinuxHidBus>();
        backends.diskBus = std::make_shared<LinuxDiskBus>();
        backends.deviceOpener = std::make_shared<LinuxDeviceOpener>(backends.diskBus);
        backends.deviceMonitor = std::make_shared<LinuxDeviceMonitor>();
        backends.lockFolder = lockFolder({});
        backends.diskPartPath = besideExecutable("nolva-diskpart");
        Sim::linkControllerArraysToDisks(nullptr);
        // Linux has no controller library: the one beside the program is the simulated
        // controller, which the bridge library would load.
        Quintor::BridgeLibrary::setAbsent();
        installBackends(std::move(backends));
        selection.name = "linux";
        return selection;
    }

    if (!name.empty() && name != "sim")
        selection.warning = "NOLVA_PLATFORM \"" + name + "\" is unknown; using \"sim\". ";
    Sim::registerHidLegendEnclosures();
    Sim::registerTwoBayEnclosures();
    auto monitor = std::make_shared<Sim::SimDeviceMonitor>();
    auto hidBus = std::make_shared<Sim::SimHidBus>(monitor);
    std::string error;
    const char *scenario = std::getenv("NOLVA_SIM_SCENARIO");
    const bool loaded =
            scenario && *scenario
                    ? Sim::SimHidScenario::loadFile(scenario, *hidBus, error)
                    : Sim::SimHidScenario::loadText(Sim::SimHidScenario::defaultScenarioText(),
                                                    *hidBus, error);
    if (!loaded)
        selection.warning += "HID scenario not loaded: " + error;
    auto diskBus = std::make_shared<Sim::SimDiskBus>(monitor);
    std::string diskError;
    const bool disksLoaded =
            scenario && *scenario
                    ? Sim::SimDiskScenario::loadFile(scenario, *diskBus, diskError)
                    : Sim::SimDiskScenario::loadText(Sim::SimHidScenario::defaultScenarioText(),
                                                     *diskBus, diskError);
    if (!disksLoaded)
        selection.warning += std::string(selection.warning.empty() ? "" : " ") +
                             "Disk scenario not loaded: " + diskError;
    Backends backends;
    backends.hidBus = hidBus;
    backends.diskBus = diskBus;
    backends.deviceOpener = std::make_shared<Sim::SimDeviceOpener>(hidBus, diskBus);
    backends.deviceMonitor = monitor;
    backends.lockFolder = lockFolder("sim");
    // Beside the sim's lock folder, so a simulated run never meets a real companion utility.
    if (!backends.lockFolder.empty())
        backends.socketFolder = privateFolder() + "sim/";
    // The simulated disk tool changes the simulated disks through a state file that its
    // environment names; one given by the caller's environment is kept. The default one
    // starts empty, so the scenario's disks are what a run begins with.
    const char *stateFile = std::getenv(Sim::kSimDiskStateVariable);
    std::string statePath = stateFile ? stateFile : "";
    if (statePath.empty() && !backends.socketFolder.empty()) {
        statePath = backends.socketFolder + "disk-state.json";
        std::remove(statePath.c_str());
        ::setenv(Sim::kSimDiskStateVariable, statePath.c_str(), 1);
    }
    diskBus->setStateFile(statePath);
    // The simulators are the program's devices here: their call logs serve tests only, and
    // would grow with every call of a run that lasts for days.
    hidBus->setCallLogEnabled(false);
    diskBus->setCallLogEnabled(false);
    (void)Sim::setControllerCallLog(false, besideExecutable("libzr_api.so"));
    // Arrays created on the simulated controller arrive as new disks, as on real hardware.
    // The controller library is the one beside the program, loaded here when the bridge has
    // not loaded it yet; without it arrays add no disks.
    (void)Sim::linkControllerArraysToDisks(diskBus, besideExecutable("libzr_api.so"));
    // The same library's tasks then advance as time passes; a vendor's has no task clock.
    if (taskClockRequested)
        (void)Sim::startControllerTaskClock(besideExecutable("libzr_api.so"));
    backends.diskPartPath = besideExecutable("nolva-diskpart-sim");
    installBackends(std::move(backends));
    selection.name = "sim";
    return selection;
}

void setSimulatedTaskClock(bool run)
{
    taskClockRequested = run;
}

} // namespace Nolva::Platform
