#pragma once

#include "SimHidDeviceSetup.h"
#include "SimHidResponder.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Nolva::Platform {
class SteadyClock;
}

namespace Nolva::Sim {

class SimAttachedDisks;
class SimCompanion;
class SimDiskBus;
struct SimDiskSetup;

// One disk bay of a simulated HID-legend enclosure.
struct SimHidLegendBay
{
    bool present = true;
    // The disk state of a present disk: 0 online, 1 offline (failed), 3 online and encrypted.
    // An absent bay reports kAbsentDiskState.
    uint8_t state = 0;
    static constexpr uint8_t kAbsentDiskState = 2;
    uint64_t sectors = 0;
    uint64_t rebuilt = 0;
    std::string firmware;
    std::string serial;
    std::string model;
};

// Misbehaviour of the enclosure; each stays until changed.
struct SimHidLegendFaults
{
    unsigned busy = 0; // busy packets [2, busyCode] queued before every answer
    uint8_t busyCode = 1;
    std::optional<uint8_t> answerCode;     // every answer carries this code and no data
    std::optional<uint8_t> transportError; // the last chunk of every answer becomes [3, 4, code]
    std::optional<uint8_t> lengthByte;     // written into byte 0 of every answer chunk
    bool endlessChunks = false;            // every GET answers a full middle chunk
    bool endlessEvents = false;            // every GET answers the event packet [3, 0, 0]
};

// What a simulated HID-legend enclosure is, read from the "enclosure" object of a scenario's
// "hid" entry (see sim/README.md).
struct SimHidLegendSetup
{
    uint8_t deviceKind = 22;
    uint8_t fans = 1;
    uint8_t sensors = 1;
    uint8_t interfaceType = 1;
    uint8_t infoFlags = 0x02; // byte 7 of the device information
    uint8_t ports = 1;
    std::string firmware = "dunmarrow-DC2-1.0.0";
    std::vector<uint8_t> capabilities = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x04,
                                         0xFF, 0xFF, 0,    0,    0,    0,    0};
    uint8_t ledApi = 2; // 1 or 2; any other: the LED version answer is empty
    uint8_t apiMinor = 0;
    uint8_t apiPatch = 0;
    bool wrongSignature = false;
    uint8_t raidMode = 1;
    uint8_t lastArrayMode = 1;
    uint8_t raidState = 0;
    uint8_t powerMode = 0;
    std::vector<uint8_t> sensorStates = {0};
    std::vector<uint8_t> fanStates = {0};
    std::vector<uint8_t> portStates = {1};
    std::string unitSerial = "SIMHIDLEGEND0001";
    std::string alias;
    uint8_t maxAliasLength = 32;
    std::vector<SimHidLegendBay> bays = {{}, {}};
    unsigned rebuildSteps = 4;
    unsigned startingSeconds = 0;
    std::optional<unsigned> autoPressMs;
    // After a confirmed mode change the disks leave at once and the new ones arrive this
    // much later, as the bridge starts again (0: at once).
    unsigned reattachDelayMs = 3000;
    SimHidLegendFaults faults;
    // The entry's "companion": the companion utility's stand-in serves the pipe and has
    // created the device's named lock.
    bool companion = false;
};

// Reads a "hid" entry given as JSON text: its "enclosure" object and "companion" flag (empty:
// all defaults). False with error set when a field is malformed.
bool readHidLegendSetup(const std::string &json, SimHidLegendSetup &setup, std::string &error);

// The device side of a HID-legend enclosure: the chunked feature-report protocol, its packets
// and functions, events, the RAID button and its control API. Thread-safe.
class SimHidLegendEnclosure : public SimHidResponder
{
public:
    // disks, when given, shows the enclosure's disks with USB parents of vendorId and
    // productId: one per present bay in JBOD, else one for the array, each with a serial that
    // the unit serial matches (the JBOD ones begin with it, the array's is it); a pulled or
    // inserted JBOD disk or a restored mode re-attaches them at once, a confirmed mode change
    // after reattachDelayMs. The clock must outlive it.
    explicit SimHidLegendEnclosure(SimHidLegendSetup setup = {},
                                   const Platform::SteadyClock *clock = nullptr,
                                   std::shared_ptr<SimDiskBus> disks = {}, uint16_t vendorId = 0,
                                   uint16_t productId = 0);
    ~SimHidLegendEnclosure() override;

    int getFeature(std::vector<uint8_t> &report) override;
    int setFeature(const std::vector<uint8_t> &report) override;
    void keepLogs(bool keep) override;

    // Control API.
    // Confirms a waiting RAID-mode change; false when none waits.
    bool pressButton();
    // Ends a waiting RAID-mode change as timed out (acknowledge state 4).
    bool expireButtonWait();
    // Ends the wait for the disks after a confirmed mode change: they arrive now; false when
    // none runs.
    bool attachDisksNow();
    bool pullDisk(unsigned bay);
    bool insertDisk(unsigned bay, SimHidLegendBay disk);
    bool setFanState(unsigned fan, uint8_t state);
    bool setSensorState(unsigned sensor, uint8_t state);
    void setPowerMode(uint8_t mode);
    // While starting the RAID state reads 15.
    void setStarting(bool starting);
    void setFaults(const SimHidLegendFaults &faults);
    // Puts any event packet on the device's event queue (subscription still applies).
    void emitEvent(const std::vector<uint8_t> &event);
    // A RAID 1 rebuild moves on no further than `step` of its rebuildSteps (a count read then
    // shows step/rebuildSteps of its disk) until released; it holds also where it has not
    // started yet.
    void holdRebuildAt(unsigned step);
    void releaseRebuild();
    // A gate, one report at a time: the next report that begins a request packet [1, function,
    // operation, ...] waits at the device, before the enclosure takes it, until openGate: then
    // it is taken, or (take false) refused with EIO without reaching the enclosure. While a
    // report waits, closeGate changes nothing. A test opens a gate that holds a report before
    // it ends.
    void closeGate(uint8_t function, uint8_t operation);
    void openGate(bool take = true);
    // Since when (on the enclosure's clock) a report waits at the gate; nothing while none does.
    std::optional<std::chrono::steady_clock::time_point> heldAtGateSince() const;
    // Reports that have waited at the gate and passed it since the enclosure was made.
    unsigned passedGate() const;

    // Observations.
    uint8_t raidMode() const;
    uint8_t raidState() const;
    uint8_t acknowledgeState() const;
    uint8_t eventBehaviour() const;
    bool awaitingButton() const;
    std::string alias() const;
    // The packets the host completed, in order (the latest 1024).
    std::vector<std::vector<uint8_t>> packets() const;
    std::vector<std::vector<uint8_t>> pendingEvents() const;
    // Paths of the disks it shows on the disk bus, in bay order.
    std::vector<std::string> diskPaths() const;
    // True from a confirmed mode change until its disks arrive.
    bool reattaching() const;
    // The stand-in started for the entry's "companion", else null.
    std::shared_ptr<SimCompanion> companion() const { return m_companion; }
    // Starts (or joins) the process's companion stand-in and creates the named lock of the
    // device at devicePath, as the companion utility does.
    void attachCompanion(const std::string &devicePath);

    static std::vector<uint8_t> reportDescriptor();

private:
    struct Answer
    {
        uint8_t code = 0;
        std::vector<uint8_t> data;
    };

    struct Gate
    {
        uint8_t function = 0;
        uint8_t operation = 0;
        std::optional<std::chrono::steady_clock::time_point> heldSince;
        bool open = false;
        bool take = true;
    };

    // False when the gate refused the report.
    bool passGate(const std::vector<uint8_t> &report);
    void answerGet(std::vector<uint8_t> &report);
    void takeSet(const std::vector<uint8_t> &report);
    void tickLocked();
    void handlePacket(const std::vector<uint8_t> &packet);
    void queuePacket(const std::vector<uint8_t> &packet);
    void queueAnswer(const std::vector<uint8_t> &packet);
    void queueEvent(std::vector<uint8_t> event);
    Answer handleRequest(uint8_t function, uint8_t op, const std::vector<uint8_t> &payload);
    Answer deviceInfo() const;
    Answer ledVersion() const;
    Answer deviceState(const std::vector<uint8_t> &payload) const;
    Answer raidModeRequest(uint8_t op, const std::vector<uint8_t> &payload);
    Answer diskInfo(const std::vector<uint8_t> &payload);
    Answer deviceName(uint8_t op, const std::vector<uint8_t> &payload);
    Answer events(uint8_t op, const std::vector<uint8_t> &payload);
    Answer leds(uint8_t op, const std::vector<uint8_t> &payload);
    uint8_t reportedRaidState() const;
    void pressLocked();
    void endButtonWait(uint8_t acknowledge);
    void advanceRebuildLocked();
    std::chrono::steady_clock::time_point now() const;
    std::vector<SimDiskSetup> wantedDisksLocked() const;
    // Brings the disk bus in line after a change of mode or bays (m_mutex not held).
    void syncDisks();

    mutable std::mutex m_mutex;
    SimHidLegendSetup m_setup;
    const Platform::SteadyClock *m_clock;
    std::chrono::steady_clock::time_point m_plugged;
    std::vector<uint8_t> m_gathered;
    bool m_gathering = false;
    std::deque<std::vector<uint8_t>> m_output; // chunks, as the device sends them
    std::deque<std::vector<uint8_t>> m_events;
    std::vector<std::vector<uint8_t>> m_packets;
    bool m_keepLogs = true;
    std::optional<std::vector<uint8_t>> m_signatureAnswer;
    uint16_t m_subscribed = 0;
    uint8_t m_behaviour = 0;
    uint8_t m_acknowledge = 0;
    bool m_awaiting = false;
    uint8_t m_pendingMode = 15;
    std::chrono::steady_clock::time_point m_waitStart;
    bool m_starting = false;
    bool m_rebuilding = false;
    std::optional<unsigned> m_rebuildHold; // the step a rebuild stops at, while held
    // LEDs.
    std::vector<std::vector<uint8_t>> m_groups; // [id, members...]
    std::array<std::vector<uint8_t>, 256> m_monoConfig;
    std::array<std::vector<uint8_t>, 256> m_rgbConfig;
    std::array<std::array<uint8_t, 2>, 256> m_brightness{};
    uint8_t m_outputMode = 0;
    // Disks.
    uint16_t m_vendorId = 0;
    uint16_t m_productId = 0;
    bool m_disksChanged = false;
    bool m_reattachDisks = false;   // a confirmed mode change waits for its sync
    mutable std::mutex m_diskMutex; // taken before m_mutex; serialises syncs
    std::unique_ptr<SimAttachedDisks> m_disks;
    std::shared_ptr<SimCompanion> m_companion;
    // The gate, apart from m_mutex: a report waits at it without holding the enclosure.
    mutable std::mutex m_gateMutex;
    std::condition_variable m_gateChanged;
    std::optional<Gate> m_gate;
    unsigned m_gatePassed = 0;
};

// Registers the enclosure for the maker's vendor id and both family product ids: a device of
// those ids without a responder of its own gets an enclosure built from its scenario entry,
// showing its disks on the installed simulated disk bus. clock (none: the system's) must
// outlive every such device.
void registerHidLegendEnclosures(const Platform::SteadyClock *clock = nullptr);

} // namespace Nolva::Sim
