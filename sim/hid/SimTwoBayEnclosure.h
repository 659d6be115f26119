#pragma once

#include "SimHidDeviceSetup.h"
#include "SimHidResponder.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Nolva::Platform {
class SteadyClock;
}

namespace Nolva::Sim {

class SimDiskBus;

// One disk bay of a simulated two-bay enclosure.
struct SimTwoBayBay
{
    bool present = true;
    uint8_t state = 0; // reported while present: 0 online, 1 offline, 5 encrypted; absent: 2
    uint64_t sectors = 0;
    uint64_t rebuilt = 0;
    std::string firmware; // 8 bytes on the wire, 20 for the serial, 40 for the model
    std::string serial;
    std::string model;
};

// A fault that spares the first `after` answers it applies to, then hits the next `times`.
struct SimTwoBayCountdown
{
    unsigned after = 0;
    unsigned times = 0;
};

// Misbehaviour of the enclosure's answers to GET requests.
struct SimTwoBayFaults
{
    SimTwoBayCountdown echoMismatch; // the last echoed request byte is off by one
    SimTwoBayCountdown shortAnswers; // the answer ends one byte before the payload does
    SimTwoBayCountdown busy;         // 02 01 .. 02 04 answer 0x0F
    SimTwoBayCountdown blank;        // the payload is blankByte throughout
    uint8_t blankByte = 0x00;
    // Input reports (id first) sent at the first feature request, before it is answered.
    std::vector<std::vector<uint8_t>> inputAtOpen;
};

enum class SimTwoBayFamily { Wendrel, TundroRaidPro, Korvel, TundroRaidShuttle, Eskvin };

// What a simulated two-bay enclosure is, read from the "enclosure" object of a scenario's
// "hid" entry (see sim/README.md); twoBayPreset gives each family's starting point.
struct SimTwoBaySetup
{
    SimTwoBayFamily family = SimTwoBayFamily::Wendrel;
    std::array<uint8_t, 5> nxp{};        // 03 01: [0] product code, [1]..[4] firmware
    std::array<uint8_t, 7> deviceInfo{}; // 03 02: bays, fans, sensors, -, -, identify, caps
    uint8_t linkType = 2;
    uint8_t raidMode = 1;      // the byte 01 reads; 0, 1, 3 or any other byte as given
    uint8_t lastArrayMode = 1; // what 176 restores (raidMode when that is an array mode)
    uint8_t arrayState = 0;
    uint8_t acknowledgeMode = 0;
    uint8_t powerMode = 0;
    std::vector<uint8_t> sensorStates;
    std::vector<uint8_t> fanStates;
    std::array<uint8_t, 3> statusItems{}; // 02 07 00, 02 08 00, 02 09 00
    std::array<uint8_t, 3> recordFF{};
    std::string bridgeSerial; // 08, at most 16 bytes
    std::string alias;        // 06, at most 32 bytes
    std::vector<SimTwoBayBay> bays;
    std::array<uint8_t, 3> ledVersion{};
    std::array<uint8_t, 7> ledLayout{};
    // 20 i: the 39 bytes after the group id, for i = 1 .. 6 (index 0 unused).
    std::array<std::array<uint8_t, 39>, 7> ledGroups{};
    bool inputReports = true;
    unsigned startingSeconds = 0; // 01 reads 229 this long after plug
    std::optional<unsigned> autoPressMs;
    std::optional<unsigned> buttonTimeoutMs;
    unsigned acknowledgeDelayMs = 0;
    // After a confirmed mode change the disks leave at once and the new ones arrive this
    // much later, as the bridge starts again (0: at once).
    unsigned reattachDelayMs = 3000;
    unsigned rebuildSteps = 4;
    SimTwoBayFaults faults;
};

SimTwoBaySetup twoBayPreset(SimTwoBayFamily family);
// The family of a USB id pair; none for other ids.
std::optional<SimTwoBayFamily> twoBayFamilyOf(uint16_t vendorId, uint16_t productId);

// Reads an "enclosure" object given as the scenario entry's JSON text over the preset of
// fallback (the entry's "preset" overrides it). False with error set when a field is
// malformed.
bool readTwoBaySetup(const std::string &json, SimTwoBayFamily fallback, SimTwoBaySetup &setup,
                     std::string &error);

// One request the host made, as the enclosure understood it.
struct SimTwoBayRequest
{
    bool set = false;
    std::vector<uint8_t> bytes; // a SET's report; a GET's report id alone
};

// The device side of a two-bay enclosure: numbered feature reports with the echo rule, its
// items and writes, input reports on every change, the RAID button, faults, and the disks it
// shows on a simulated disk bus (after a confirmed mode change, only once reattachDelayMs has
// passed). Thread-safe; timers run on the given clock, on a thread of
// the enclosure's own and at every call.
class SimTwoBayEnclosure : public SimHidResponder
{
public:
    using InputSink = std::function<bool(const std::vector<uint8_t> &)>;
    struct State;

    // input receives the input reports (id first); disks, when given, shows the enclosure's
    // disks, with USB parents of vendorId and productId. The clock must outlive the enclosure.
    explicit SimTwoBayEnclosure(SimTwoBaySetup setup, InputSink input = {},
                                std::shared_ptr<SimDiskBus> disks = {}, uint16_t vendorId = 0,
                                uint16_t productId = 0,
                                const Platform::SteadyClock *clock = nullptr);
    ~SimTwoBayEnclosure() override;
    SimTwoBayEnclosure(const SimTwoBayEnclosure &) = delete;
    SimTwoBayEnclosure &operator=(const SimTwoBayEnclosure &) = delete;

    int getFeature(std::vector<uint8_t> &report) override;
    int setFeature(const std::vector<uint8_t> &report) override;
    void keepLogs(bool keep) override;

    // Control API.
    // Confirms a waiting RAID-mode change; false when none waits.
    bool pressButton();
    // Ends a waiting RAID-mode change as timed out (acknowledge 4).
    bool expireButtonWait();
    // Ends a running rebuild at once; false when none runs.
    bool finishRebuild();
    bool pullDisk(unsigned bay);
    bool insertDisk(unsigned bay, SimTwoBayBay disk);
    bool setDiskState(unsigned bay, uint8_t state);
    bool setFanState(unsigned fan, uint8_t state);
    bool setSensorState(unsigned sensor, uint8_t state);
    void setArrayState(uint8_t state);
    void setPowerMode(uint8_t mode);
    // Leaves low power (power mode 0).
    void wake();
    // The byte 01 reads from now on (an array mode also becomes the applied mode).
    void setRaidMode(uint8_t mode);
    // Power cycle: the starting time begins again.
    void restart();
    // Ends the wait for the disks after a confirmed mode change: they arrive now; false when
    // none runs.
    bool attachDisksNow();
    void setFaults(const SimTwoBayFaults &faults);

    // Observations.
    uint8_t raidMode() const; // the byte 01 reads now
    uint8_t arrayState() const;
    uint8_t acknowledgeMode() const;
    uint8_t powerMode() const;
    bool awaitingButton() const;
    // True from a confirmed mode change until its disks arrive.
    bool reattaching() const;
    std::string alias() const;
    std::array<uint8_t, 39> ledGroup(uint8_t group) const;
    std::vector<SimTwoBayBay> bays() const;
    // Paths of the disks it shows on the disk bus, in bay order.
    std::vector<std::string> diskPaths() const;
    // The requests taken and the input reports sent, in order (the latest 1024 of each).
    std::vector<SimTwoBayRequest> requests() const;
    std::vector<std::vector<uint8_t>> inputs() const;
    void clearLogs();

    // Numbered feature reports 01 02 03 04 06 07 08 20 21 FF of 63 bytes and, with input
    // reports, input report 02 of 3 bytes.
    static std::vector<uint8_t> reportDescriptor(bool inputReports);

private:
    std::shared_ptr<State> m_state;
    std::thread m_timer;
};

// Registers the enclosure and its family's descriptor for the five families' USB ids: a
// device of those ids without a responder of its own gets an enclosure built from its
// scenario entry, sending input through the device's sink and showing its disks on the
// installed simulated disk bus. clock (none: the system's) must outlive every such device.
void registerTwoBayEnclosures(const Platform::SteadyClock *clock = nullptr);

} // namespace Nolva::Sim
