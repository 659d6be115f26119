#pragma once

#include "SimModel.h"

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

namespace Nolva::Sim {

// The controller-wide values of the "controller" section.
struct SimControllerSettings
{
    std::chrono::milliseconds taskTick{1200}; // "taskTickMs"
};

// Reads the JSON scenario format (sim/README.md) into adapters. Only the section
// "controller" is read; other sections belong to other simulated devices. Every value is
// checked for type and range, and unknown keys are refused, so a faulty scenario fails with
// one line saying where and why.
class ScenarioReader
{
public:
    // A whole scenario document; `settings`, when given, gets the controller-wide values (the
    // defaults when the document fails). Events given by "secondsAgo" are dated back from
    // `loadTime` (seconds since the epoch).
    static bool read(const std::string &text, std::vector<SimAdapter> *adapters, std::string *error,
                     SimControllerSettings *settings, std::time_t loadTime);
    // One adapter object, as plugAtRescan takes it, loaded at `loadTime`.
    static bool readAdapter(const std::string &text, SimAdapter *adapter, std::string *error,
                            std::time_t loadTime);
};

} // namespace Nolva::Sim
