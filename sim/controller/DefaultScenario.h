#pragma once

namespace Nolva::Sim {

// The scenario of sim/scenarios/default.json, compiled into the library.
const char *defaultScenario();

} // namespace Nolva::Sim
