#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Nolva::Platform {

// The four registers CPUID leaf 0 answers (highest leaf and vendor text).
struct CpuidRegisters
{
    uint32_t eax = 0;
    uint32_t ebx = 0;
    uint32_t ecx = 0;
    uint32_t edx = 0;
};

// What the host's anonymous identifier is computed from. None of it is personal on its own; the
// identifier mixes the values so that they cannot be read back.
struct MachineIdentifierInputs
{
    CpuidRegisters cpuid;
    // Serial of the system volume.
    uint32_t volumeSerial = 0;
    // Hardware addresses of the network adapters, in the order the system lists them.
    std::vector<std::vector<uint8_t>> adapterAddresses;
};

// CPUID leaf 0; all zeros where the instruction is not available.
CpuidRegisters cpuidLeaf0();
// The first word of the file system id of the volume holding path; 0 when it cannot be read.
uint32_t volumeSerial(const std::string &path = "/");
// The hardware addresses of the link-layer entries of getifaddrs, loopback interfaces left
// out, in listed order; empty when the list cannot be read.
std::vector<std::vector<uint8_t>> networkAdapterAddresses();

// The inputs of this machine: the installed source, otherwise cpuidLeaf0(), volumeSerial("/")
// and networkAdapterAddresses(). Any thread.
MachineIdentifierInputs machineIdentifierInputs();
using MachineIdentifierSource = std::function<MachineIdentifierInputs()>;
// Replaces the inputs for the whole process (tests); null restores the machine's own.
void setMachineIdentifierSource(MachineIdentifierSource source);

} // namespace Nolva::Platform
