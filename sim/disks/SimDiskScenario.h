#pragma once

#include <string>

namespace Json {
class Value;
}

namespace Nolva::Sim {

class SimDiskBus;

// Reads the "disks" section of a scenario file into a bus (the format is in sim/README.md).
// A scenario without a "disks" section adds nothing. On error nothing is added and error says
// what is wrong.
class SimDiskScenario
{
public:
    static bool loadFile(const std::string &file, SimDiskBus &bus, std::string &error);
    static bool loadText(const std::string &text, SimDiskBus &bus, std::string &error);
    static bool load(const Json::Value &scenario, SimDiskBus &bus, std::string &error);
};

} // namespace Nolva::Sim
