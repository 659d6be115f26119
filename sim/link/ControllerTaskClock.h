#pragma once

#include <string>

namespace Nolva::Sim {

// Starts the simulated controller's task clock, which advances its background tasks as time
// passes (the controller's SimTaskClock, once per process). The controller is reached at run
// time, never linked: the simulated controller library loaded already, else the one at
// controllerLibrary (loaded now, when given; it stays loaded). False when neither is there or
// the library is not the simulated one.
bool startControllerTaskClock(const std::string &controllerLibrary = {});

} // namespace Nolva::Sim
