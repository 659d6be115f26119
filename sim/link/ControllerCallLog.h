#pragma once

#include <string>

namespace Nolva::Sim {

// Turns the simulated controller's call log on or off (SimController::setCallLogEnabled). The
// controller is reached at run time, never linked: the simulated controller library loaded
// already, else the one at controllerLibrary (loaded now, when given; it stays loaded). False
// when neither is there or the library is not the simulated one.
bool setControllerCallLog(bool enabled, const std::string &controllerLibrary = {});

} // namespace Nolva::Sim
