#pragma once

#include <cstdint>
#include <vector>

namespace Nolva::Sim {

enum class ControllerKind { OlderA, OlderB, Newer, SecondVendor };

// PCI identities of the simulated controllers; the miniport's build values match them.
struct ControllerIds
{
    static constexpr uint16_t kVendor = 0x1D5A;
    static constexpr uint16_t kSecondVendor = 0x1E8B;
    static constexpr uint16_t kOlderA = 0x8110;
    static constexpr uint16_t kOlderB = 0x8120;
    static constexpr uint16_t kNewer[4] = {0x8210, 0x8211, 0x8212, 0x8213};
    static constexpr uint16_t kSecondVendorDevice = 0x0042;
};

// Everything a test chooses about one controller and its firmware.
struct ControllerScenario
{
    ControllerKind kind = ControllerKind::Newer;
    uint16_t deviceId = 0;             // 0: the kind's own id
    uint16_t vendorId = 0;             // 0: the kind's own vendor
    uint32_t hostTagLow = 0xAAAA1234;  // configuration dword 0x7C
    uint32_t hostTagHigh = 0x5678BBBB; // configuration dword 0x80
    uint64_t barBase = 0xF000'0000ull;

    // Handshake.
    uint32_t hostSignature = 0x4E4F4C56;
    uint64_t handshakeLatencyUs = 50;
    bool silentFromStart = false;
    int silentFromState = -1;  // stops answering once the host sends this state
    int badStatusAtState = -1; // answers this state once with status 2
    enum class Checksum { Good, OnceBad, AlwaysBad } checksum = Checksum::Good;

    // Page 1.
    uint16_t maxDevices = 128;
    uint16_t maxOutstanding = 256;
    uint32_t maxTransferSize = 1u << 20;
    uint8_t inboundExponent = 9;
    uint8_t outboundExponent = 4;
    uint8_t depthField = 8; // byte 34: the depth, or its exponent with capability bit 14
    uint8_t firmwareByte = 0;
    uint16_t capability = 0x4000;
    bool keepSourceModeBit15 = false;

    // Rings.
    enum class Refill { AtOnce, AfterCompletions, Never } refill = Refill::AtOnce;
    unsigned refillAfter = 0;
    uint64_t completionLatencyUs = 20;

    struct Lun
    {
        enum Kind { Dense, Sparse, Null };
        uint8_t target;
        uint8_t lun;
        uint64_t blocks;
        Kind kind = Dense;
    };
    std::vector<Lun> luns = {{0, 0, 2048}};
};

} // namespace Nolva::Sim
