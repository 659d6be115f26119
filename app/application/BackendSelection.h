#pragma once

#include <string>

namespace Nolva::Platform {

struct BackendSelection
{
    std::string name;    // "sim" or "linux"
    std::string warning; // for the log: an unknown NOLVA_PLATFORM, a scenario that failed
};

// Installs the back ends that NOLVA_PLATFORM names: "sim" (also when unset) or "linux"; any
// other value is reported and treated as "sim". "linux" also leaves the controller binding
// without its bridge library, so the simulated controller is never loaded. The simulated HID
// bus and disk bus hold the "hid" and "disks" sections of the scenario file named by
// NOLVA_SIM_SCENARIO, or of the built-in default scenario when unset (a section that does not
// load is reported and adds nothing); its named locks live in the "sim" subfolder of the
// private folder.
// With the task clock switched on (below), the "sim" selection also starts the simulated
// controller's task clock. Called once by the program's start-up.
BackendSelection installSelectedBackends();

// Whether the "sim" selection starts the simulated controller's task clock, which advances its
// background tasks as time passes, as a real controller runs them; off unless switched on. The
// program switches it on before its application object exists; tests that tick the controller
// themselves leave it off.
void setSimulatedTaskClock(bool run);

} // namespace Nolva::Platform
