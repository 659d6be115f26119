#pragma once

#include "DiskTypes.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Nolva::Sim {

// The partition table and mounted volumes of simulated disks, kept in a JSON file so that
// another process (the simulated disk-partitioning tool) can change them. Disks are keyed by
// their number. Readers take a shared lock and writers an exclusive one on "<file>.lock";
// writers replace the file by renaming a complete copy, so a reader never sees half of one.
struct SimDiskState
{
    Platform::DiskLayout layout;
    std::vector<std::string> volumes;
};
using SimDiskStates = std::map<int32_t, SimDiskState>;

// The environment variable that names the file for the simulated tool.
constexpr const char *kSimDiskStateVariable = "NOLVA_SIM_DISK_STATE";

// A missing file reads as no disks. False with a reason for a file that cannot be read or is
// not such a document; out is then left empty.
bool readSimDiskStates(const std::string &path, SimDiskStates &out, std::string &error);

// Reads the file, lets edit change the states and writes them back, all under the exclusive
// lock. False with a reason when the file cannot be read or written; nothing is written then.
bool editSimDiskStates(const std::string &path, const std::function<void(SimDiskStates &)> &edit,
                       std::string &error);

} // namespace Nolva::Sim
