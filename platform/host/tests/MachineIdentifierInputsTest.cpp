/*
 * Checks the machine's own inputs by properties that hold on different hosts, since their values
 * are not known in advance. The last test installs a source with fixed values, reads them back and
 * then restores the machine's own.
 */
#include "MachineIdentifierInputs.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Nolva::Platform;

// Where the instruction exists, leaf 0 names the vendor in EBX, EDX, ECX.
TEST(MachineIdentifierInputs, CpuidLeafZeroNamesTheVendor)
{
    const CpuidRegisters registers = cpuidLeaf0();
#if defined(__i386__) || defined(__x86_64__)
    // Three registers of four bytes fill 12 characters; the thirteenth byte stays zero and ends
    // the string for strlen.
    char vendor[13] = {};
    std::memcpy(vendor, &registers.ebx, 4);
    std::memcpy(vendor + 4, &registers.edx, 4);
    std::memcpy(vendor + 8, &registers.ecx, 4);
    EXPECT_EQ(12u, std::strlen(vendor)) << vendor;
    EXPECT_GT(registers.eax, 0u);
#else
    EXPECT_EQ(0u, registers.eax | registers.ebx | registers.ecx | registers.edx);
#endif
}

TEST(MachineIdentifierInputs, VolumeSerialIsZeroForAMissingPath)
{
    EXPECT_EQ(0u, volumeSerial("/nonexistent/nolva/volume"));
    // The same volume gives the same serial.
    EXPECT_EQ(volumeSerial("/"), volumeSerial("/."));
}

TEST(MachineIdentifierInputs, AdaptersHaveLinkAddresses)
{
    // The link-layer socket address of Linux has room for 8 address bytes. A host without adapters
    // passes with no check made.
    for (const std::vector<uint8_t> &address : networkAdapterAddresses())
        EXPECT_LE(address.size(), 8u);
}

TEST(MachineIdentifierInputs, InstalledSourceReplacesTheMachine)
{
    MachineIdentifierInputs fixed;
    fixed.cpuid = {1, 2, 3, 4};
    fixed.volumeSerial = 0x12345678;
    fixed.adapterAddresses = {{0x00, 0x11, 0x22, 0x33, 0x44, 0x55}};
    // The lambda holds its own copy of the values.
    setMachineIdentifierSource([fixed] { return fixed; });
    const MachineIdentifierInputs inputs = machineIdentifierInputs();
    EXPECT_EQ(4u, inputs.cpuid.edx);
    EXPECT_EQ(0x12345678u, inputs.volumeSerial);
    EXPECT_EQ(fixed.adapterAddresses, inputs.adapterAddresses);

    // An empty function counts as null, so the fixed values do not reach later tests.
    setMachineIdentifierSource({});
    EXPECT_EQ(volumeSerial("/"), machineIdentifierInputs().volumeSerial);
}
