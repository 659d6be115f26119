#pragma once

#include "ControllerScenario.h"
#include "RamLun.h"

#include "DmaPort.h"
#include "Harness.h"
#include "PciDevice.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Nolva::Sim {

// The simulated PCIe RAID controller: its registers in one of the two maps, the firmware side of
// the handshake, the message rings (read and written only through the host's DMA port) and
// RAM-backed logical units. Runs on the host's thread and virtual clock (PciDevice).
class PcieController : public StorPort::PciDevice
{
public:
    // One finished command as the firmware reports it in an outbound entry.
    struct Completion
    {
        uint16_t tag = 0;
        uint8_t status = 0;
        uint8_t flags = 0;  // bit 0 sense present, bit 1 transfer count present
        uint32_t count = 0; // transfer count
        std::array<uint8_t, 32> sense{};
        uint8_t senseLength = 0;
    };
    // A decoded request frame handed to a command handler.
    struct Command
    {
        uint8_t target = 0;
        uint8_t lun = 0;
        uint16_t tag = 0;
        uint8_t flags = 0;
        uint32_t dataLength = 0;
        std::array<uint8_t, 16> cdb{};
        struct Segment
        {
            uint64_t address;
            uint32_t length;
        };
        std::vector<Segment> segments;
        RamLun *unit = nullptr; // null when no such logical unit
        uint64_t frame = 0;     // physical address of the frame
        uint32_t words = 0;     // frame length from the inbound entry
    };
    using CommandHandler = std::function<Completion(PcieController &, Command &)>;

    struct Fault
    {
        // OverCount: success with a transfer count above the frame's data length.
        enum Kind { Status, CheckCondition, Tag, OverCount } kind;
        uint8_t status = 0;                 // Status
        uint8_t key = 0, asc = 0, ascq = 0; // CheckCondition
        uint16_t tag = 0;                   // Tag: completes with this tag instead
    };

    // Fields of the pages the host sent, as the firmware read them.
    struct HostInfoPage
    {
        uint8_t hostType = 0, constant = 0;
        uint32_t version[4] = {};
        uint64_t localSeconds = 0;
        uint32_t hostTag = 0;
    };
    struct CommandListPage
    {
        uint64_t inboundRing = 0, outboundRing = 0;
        uint8_t inboundExponent = 0, outboundExponent = 0, depth22 = 0, depth23 = 0;
    };

    struct Map; // register offsets and bits of one of the two maps

    PcieController(ControllerScenario scenario, StorPort::DmaPort &dma);

    const ControllerScenario &scenario() const { return m_scenario; }
    std::array<uint8_t, 256> configSpace() const;
    std::vector<StorPort::Harness::Bar> bars() const;
    unsigned registerBar() const { return m_newerMap ? 1 : 0; }

    // PciDevice
    uint32_t readRegister(unsigned bar, uint32_t offset) override;
    void writeRegister(unsigned bar, uint32_t offset, uint32_t value) override;
    bool interruptLine() const override;
    uint64_t nextEventUs() const override;
    void advanceTo(uint64_t nowUs) override;

    // Logical units and commands.
    RamLun *unit(uint8_t target, uint8_t lun);
    void setCommandHandler(uint8_t opcode, CommandHandler handler);
    bool copyToHost(const Command &command, const uint8_t *data, uint32_t length);
    bool copyFromHost(const Command &command, uint8_t *data, uint32_t length);
    // Copies length bytes at byte offset `from` of the command's scatter/gather stream.
    bool copyRange(const Command &command, uint64_t from, uint8_t *data, uint32_t length,
                   bool toHost);
    static Completion checkCondition(uint16_t tag, uint8_t key, uint8_t asc, uint8_t ascq);

    // Faults.
    void injectFault(const Fault &fault) { m_faults.push_back(fault); }
    void withholdCompletions(bool on) { m_withhold = on; }
    void releaseCompletions();
    void postCompletion(const Completion &completion); // an outbound entry of the test's own
    void raiseOutboundError();
    void ringDoorbell(uint32_t bits);
    void refillCredits();
    void remove() { m_removed = true; }

    // Observation.
    bool handshakeComplete() const { return m_ringsReady; }
    unsigned pagesAccepted() const { return m_pagesAccepted; } // bit k: page k accepted
    const std::vector<std::string> &pageErrors() const { return m_pageErrors; }
    const HostInfoPage &hostInfo() const { return m_hostInfo; }
    const CommandListPage &commandList() const { return m_commandList; }
    const std::vector<uint32_t> &hostStates() const { return m_hostStates; }
    unsigned signatureMismatches() const { return m_signatureMismatches; }
    uint32_t ringDepth() const { return m_depth; }
    unsigned interruptsRaised() const { return m_interruptsRaised; }
    uint64_t entriesIn() const { return m_entriesIn; }
    uint64_t entriesOut() const { return m_entriesOut; }
    unsigned frameErrors() const { return m_frameErrors; }
    unsigned outboundOverruns() const { return m_overruns; }
    size_t heldCompletions() const { return m_held.size(); }
    const std::vector<std::pair<uint32_t, uint32_t>> &resetWrites() const { return m_resetWrites; }
    uint32_t inboundShadowBase() const;
    uint64_t pageAddress() const { return m_pageAddress; }
    uint64_t inboundPointerWrites() const { return m_inboundPointerWrites; }
    uint64_t outboundPointerWrites() const { return m_outboundPointerWrites; }
    uint64_t vendorFrames() const { return m_vendorFrames; }
    uint64_t vendorDescriptors() const { return m_vendorDescriptors; }
    uint64_t bytesMoved() const { return m_bytes; }
    unsigned coreShutdowns() const { return m_coreShutdowns; }
    // START STOP UNIT commands in order: (target | LUN << 8, start bit).
    const std::vector<std::pair<uint16_t, bool>> &startStops() const { return m_startStops; }
    // Scatter/gather entries one frame may hold, from the negotiated inbound entry size.
    uint32_t entriesPerFrame() const;
    // Hardware resets seen, and how many of them followed the family's sequence.
    unsigned resets() const { return m_resets; }
    unsigned goodResets() const { return m_goodResets; }
    // Completions refused because the host had not read the outbound ring that far.
    uint64_t outboundWaits() const { return m_outboundWaits; }
    // Frames per service time: the latency of each completion (0: at once).
    void setServiceTime(uint64_t us) { m_scenario.completionLatencyUs = us; }

private:
    void schedule(uint64_t delayUs, std::function<void()> event);
    void onHostMessage();
    void answer(uint32_t state, uint32_t status);
    void writeCapabilityPage();
    void readHostPage();
    void configureRings();
    void processInbound();
    void runFrame(uint64_t frame, uint32_t words);
    void complete(const Completion &completion);
    void scheduleCompletion(const Completion &completion);
    bool outboundFull() const;
    void writeEntry(const Completion &completion);
    void drainBacklog();
    void hardwareReset();
    void dropRings();
    bool resetSequenceMatches() const;
    Completion transfer(Command &cmd);
    Completion vendor(Command &cmd);
    void checkRefill();
    uint32_t cause() const;
    uint32_t nextPointer(uint32_t pointer) const;
    // A plain register of the register BAR (0 until written).
    uint32_t registerValue(uint32_t offset) const;
    uint64_t inboundShadowAddress() const;

    ControllerScenario m_scenario;
    StorPort::DmaPort &m_dma;
    const Map &m_map;
    bool m_newerMap;
    uint64_t m_now = 0;
    uint64_t m_sequence = 0;
    std::multimap<uint64_t, std::function<void()>> m_events;
    std::map<uint32_t, uint32_t> m_registers[2];
    std::map<uint16_t, std::unique_ptr<RamLun>> m_units;
    std::map<uint8_t, CommandHandler> m_handlers;

    uint32_t m_enable = 0;
    uint32_t m_doorbell = 0; // firmware-to-host pending bits
    uint32_t m_doorbellMask = 0;
    uint32_t m_outboundCause = 0;
    uint32_t m_h2fMessage[2] = {};
    uint32_t m_f2hMessage[2] = {};
    uint32_t m_hostWritePointer = 0;
    uint32_t m_hostReadPointer = 0;
    bool m_removed = false;

    bool m_silent = false;
    bool m_badStatusUsed = false;
    bool m_badChecksumUsed = false;
    uint64_t m_pageAddress = 0;
    unsigned m_pagesAccepted = 0;
    std::vector<std::string> m_pageErrors;
    HostInfoPage m_hostInfo;
    CommandListPage m_commandList;
    std::vector<uint32_t> m_hostStates;
    unsigned m_signatureMismatches = 0;

    bool m_ringsReady = false;
    uint32_t m_depth = 0;
    uint32_t m_outEntrySize = 64;
    uint64_t m_inboundRing = 0, m_outboundRing = 0, m_outboundShadowB = 0;
    uint32_t m_firmwareIn = 0, m_firmwareOut = 0;
    bool m_inWrap = false, m_outWrap = false;
    bool m_refillPending = false;
    unsigned m_completionsSinceRefillRequest = 0;

    std::deque<Fault> m_faults;
    bool m_withhold = false;
    std::vector<Completion> m_held;

    unsigned m_interruptsRaised = 0;
    uint64_t m_entriesIn = 0, m_entriesOut = 0;
    unsigned m_frameErrors = 0, m_overruns = 0;
    std::vector<std::pair<uint32_t, uint32_t>> m_resetWrites;
    size_t m_resetWritesMark = 0;
    uint64_t m_generation = 0; // completions of an older generation are dropped
    unsigned m_resets = 0, m_goodResets = 0;
    std::deque<Completion> m_backlog;
    uint64_t m_outboundWaits = 0;
    uint64_t m_inboundPointerWrites = 0, m_outboundPointerWrites = 0, m_vendorFrames = 0,
             m_vendorDescriptors = 0;
    uint64_t m_bytes = 0;
    unsigned m_coreShutdowns = 0;
    std::vector<std::pair<uint16_t, bool>> m_startStops;
    std::vector<uint8_t> m_scratch;
    // Completions in time order (the service time is fixed, so mostly appended).
    struct DueCompletion
    {
        uint64_t at;
        uint64_t generation;
        Completion completion;
    };
    std::deque<DueCompletion> m_due;
    bool m_inboundScheduled = false;
    Command m_command;
    std::vector<uint8_t> m_list;
};

} // namespace Nolva::Sim
