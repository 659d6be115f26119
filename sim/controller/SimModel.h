#pragma once

// The simulated controller's state: plain data that the scenario reader fills and the record
// builder turns into controller records. Capacities are in KiB.

#include "SimController.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Nolva::Sim {

using RecordKind = SimController::Record;

// Raw bytes written over a built record at `offset`, applied last.
struct SimPatch
{
    std::size_t offset = 0;
    std::vector<uint8_t> bytes;
};

// One SMART attribute of a disk (a _SMART_ARRAY entry).
struct SimSmartAttribute
{
    uint8_t id = 0;
    std::string name; // at most 32 bytes
    uint8_t flags = 0;
    uint8_t current = 0;
    uint8_t worst = 0;
    uint8_t raw0 = 0;
    uint8_t raw1 = 0;
    uint8_t threshold = 0;
};

// The background task of an array or a disk (the _LD_STATUS and _HD_BGA_STATUS values).
struct SimTask
{
    uint8_t kind = 0; // range VDBGAType for arrays, PDBGAType for disks; 0 none
    uint16_t progress = 0;
    uint8_t state = 0; // range BGAStatus; 0 none
};

struct SimDisk
{
    uint16_t id = 0;
    uint16_t parentId = 0;
    uint8_t parentType = 1;
    uint8_t parentPort = 0;
    std::string model;
    std::string serial;
    std::string firmware;
    uint64_t sizeKiB = 0;
    uint32_t features = 0;
    uint8_t deviceType = 0;
    uint8_t writeCache = 1;
    uint8_t linkSpeed = 0;
    uint32_t diskBlock = 512;
    bool offline = false;
    bool raidStatusMissing = false; // the controller lists no _HD_RAID_STATUS for the disk
    bool staleMetadata = false;     // left by a group deleted with 76: not free until wiped
    SimTask patrol;                 // media patrol: kind 1 while one is set up
    std::vector<SimSmartAttribute> smart;
};

// The layout an array migrates to.
struct SimTarget
{
    uint8_t raid = 0;
    uint8_t parity = 0;
    std::vector<uint16_t> members;
    uint64_t sizeKiB = 0; // 0: the whole usable capacity over the target's members
};

// A disk group carrying one array, or none when hasArray is false.
struct SimArray
{
    uint16_t dgId = 0;
    uint16_t ldId = 0;
    bool hasArray = true;
    std::string name;
    uint8_t raid = 0;
    uint8_t parity = 0;
    std::vector<uint16_t> members;
    std::vector<uint16_t> spares; // dedicated spares
    uint16_t stripeKiB = 64;
    uint8_t vdCache = 0;
    uint8_t pdCache = 1;
    uint8_t status = 15;
    uint64_t sizeKiB = 0; // 0: the whole usable capacity of the group
    SimTask task;
    SimTarget target; // meaningful while task.kind is a migration
};

struct SimEvent
{
    uint16_t eventClass = 0;
    uint16_t code = 0;
    uint32_t timeStamp = 0;
    uint16_t deviceId = 0;
    uint8_t severity = 2;
    uint32_t sequence = 0;
    std::array<uint32_t, 4> params{};
    uint8_t senseLength = 0;    // as reported; may exceed the bytes below
    std::vector<uint8_t> sense; // at most 30 bytes
};

struct SimAdapter
{
    uint64_t handle = 0; // identity across renumbering; set when the adapter enters the state

    // _Adapter_Info values.
    std::array<uint32_t, 4> driverVersion{};
    std::array<uint16_t, 4> firmwareVersion{};
    std::array<uint16_t, 4> bootloaderVersion{};
    uint16_t vendorId = 0;
    uint16_t subVendorId = 0;
    uint16_t deviceId = 0;
    uint16_t subDevice = 1;
    uint8_t portCount = 0;
    uint8_t revision = 0;
    uint16_t stripeSizeBits = 0;
    uint8_t maxParityDisks = 2;
    uint16_t raidLevelBits = 0;
    uint16_t maxPd = 8;
    uint16_t maxTransferKiB = 32;
    uint32_t advancedFeatures2 = 0;
    uint16_t flashPageDelayMs = 0; // every firmware page waits this long (the GUI run's pace)
    std::string serial;

    // _Adapter_Config_V2, kept as the record itself: the controller's setting store.
    std::array<uint8_t, 64> config{};

    // OEM values.
    uint16_t oemSupportBits = 0;
    uint8_t linkType = 0;
    std::array<uint8_t, 4> nxpVersion{};
    uint8_t ringing = 0;
    uint8_t alarm = 0;     // the enclosure's audible alarm (OEM type 12), not the config byte
    bool lowPower = false; // set by the OEM user request 0

    // A scripted wipe failure: wiping this disk answers `status` (0: no failure).
    struct WipeFailure
    {
        uint16_t diskId = 0;
        uint8_t status = 0;
    } wipeFailure;

    std::map<uint16_t, SimDisk> disks;   // by disk id
    std::map<uint16_t, SimArray> arrays; // by disk group id
    std::vector<uint16_t> globalSpares;
    std::vector<SimEvent> events; // the event log, oldest first
    std::size_t eventCursor = 0;  // first event not handed out yet
    uint32_t nextSequence = 1;

    std::map<std::pair<RecordKind, uint16_t>, std::vector<SimPatch>> patches;
};

} // namespace Nolva::Sim
