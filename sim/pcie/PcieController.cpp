/*
 * Plays the device side of a PCIe storage controller: the host's register writes change state or
 * queue events, and advanceTo carries those out in simulated time. The doorbell starts the
 * handshake, in which pages pass through host memory and the last state sets up the rings. After
 * that a write of the inbound pointer leads to a pass over the ring, where each frame read becomes
 * a command, runs in the handler for its opcode and yields a completion. The completion waits for
 * its latency, then goes into the outbound ring and raises a cause bit that interruptLine reports.
 * Dropping the rings, on a reset or a new handshake, starts a new generation, so completions still
 * under way from the old one are discarded.
 */
#include "PcieController.h"

#include <algorithm>
#include <cstring>

namespace Nolva::Sim {

// The controller's register map as its firmware decodes it.
struct PcieController::Map
{
    // Offsets within the register BAR. The two tables at the end of the file fill this struct by
    // position, so a member added or moved here has to be added or moved in both.
    uint32_t cause, enable, resetOutEnable, controlStatus, resetMask, softReset, resetRequest,
            resetEnable, h2fDoorbell, f2hDoorbell, f2hDoorbellMask, h2fMessage0, h2fMessage1,
            f2hMessage0, f2hMessage1, inShadowBaseLow, inShadowBaseHigh, inWritePointer,
            inReadPointer, sourceMode, outShadowBaseLow, outShadowBaseHigh, outCopyPointer,
            outReadPointer, outCause;
    // Bit masks rather than offsets: the first two belong to the cause register, the next two
    // split a ring pointer into wrap toggle and slot, the last two belong to the outbound cause
    // register.
    uint32_t muBit, doorbellBit, toggleBit, slotMask, outReadyBit, outErrorBits;
};

namespace {
// The older map has no source-mode, reset-request or reset-enable register: those roles fall
// on offset 0, which the firmware takes as a plain register.
const PcieController::Map *olderMap();
// Declared ahead of the tables because the constructor needs them. The returned address also
// serves as identity: the constructor compares it to learn which map is in use.
const PcieController::Map *newerMap();

// Tag value that marks an outbound entry as free; writeEntry counts an overrun when it finds
// another value where it is about to write.
constexpr uint16_t kEmptyTag = 0xFF5A;
// A page is 128 bytes with a 4-byte header, so 124 bytes of content is the most that the checksum
// loop can sum without leaving the buffer.
constexpr uint32_t kMaxPageContent = 124;

// Registers, pages, ring entries and frame headers are little-endian; assembling the bytes by hand
// keeps this independent of the machine's own byte order and of alignment.
uint16_t get16(const uint8_t *p)
{
    return uint16_t(p[0] | p[1] << 8);
}
uint32_t get32(const uint8_t *p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
void put16(uint8_t *p, uint16_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
void put32(uint8_t *p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(v >> (8 * i));
}
// Big-endian, as SCSI command blocks carry their addresses and lengths; the descriptor list of the
// vendor commands uses it too.
uint32_t be32(const uint8_t *p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}
} // namespace

// The map choice reads m_scenario, not the moved-from parameter, and m_newerMap compares the
// address of the bound map, so these members have to be initialised in this order.
PcieController::PcieController(ControllerScenario scenario, StorPort::DmaPort &dma)
    : m_scenario(std::move(scenario))
    , m_dma(dma)
    , m_map(m_scenario.kind == ControllerKind::OlderA || m_scenario.kind == ControllerKind::OlderB
                    ? *olderMap()
                    : *newerMap())
    , m_newerMap(&m_map == newerMap())
{
    for (const ControllerScenario::Lun &l : m_scenario.luns) {
        const auto kind = l.kind == ControllerScenario::Lun::Sparse ? RamLun::Kind::Sparse
                          : l.kind == ControllerScenario::Lun::Null ? RamLun::Kind::Null
                                                                    : RamLun::Kind::Dense;
        // The key holds the target in the low byte and the LUN in the high byte: target 3, LUN 1
        // gives 0x0103. A second entry with the same address replaces the first.
        m_units[uint16_t(l.target | l.lun << 8)] = std::make_unique<RamLun>(kind, l.blocks);
    }

    const CommandHandler transfer = [](PcieController &c, Command &cmd) { return c.transfer(cmd); };
    for (uint8_t opcode : {0x08, 0x0A, 0x28, 0x2A, 0xA8, 0xAA, 0x88, 0x8A, 0x2F, 0x8F})
        m_handlers[opcode] = transfer;
    const CommandHandler vendor = [](PcieController &c, Command &cmd) { return c.vendor(cmd); };
    m_handlers[0xC9] = vendor;
    m_handlers[0xCB] = vendor;
    const CommandHandler noData = [](PcieController &c, Command &cmd) {
        // Recorded before the unit check, so a start or stop sent to an address without a unit
        // still shows in the list.
        if (cmd.cdb[0] == 0x1B)
            c.m_startStops.emplace_back(uint16_t(cmd.target | cmd.lun << 8), cmd.cdb[4] & 1);
        // Target 0x7F is accepted without a unit behind it; other addresses without one get a
        // check condition.
        if (!cmd.unit && cmd.target != 0x7F)
            return checkCondition(cmd.tag, 0x4, 0x05, 0);
        if (cmd.cdb[0] == 0x1B && cmd.unit)
            cmd.unit->started = cmd.cdb[4] & 1;
        if (cmd.cdb[0] == 0xE1 && cmd.cdb[1] == 0x01 && cmd.cdb[2] == 0x0B && cmd.target == 0x7F)
            ++c.m_coreShutdowns;
        Completion done;
        done.tag = cmd.tag;
        return done;
    };
    for (uint8_t opcode : {0x00, 0x1B, 0x35, 0xE1})
        m_handlers[opcode] = noData;

    // Posts state 1 with status 1 unasked, so the host finds a first message and a set doorbell
    // bit before it has sent anything.
    if (!m_scenario.silentFromStart)
        answer(1, 1);
}

std::array<uint8_t, 256> PcieController::configSpace() const
{
    // Starts from zeros, so the fields not set below read as zero.
    std::array<uint8_t, 256> c{};
    uint16_t vendor = ControllerIds::kVendor;
    uint16_t device = 0;
    switch (m_scenario.kind) {
    case ControllerKind::OlderA:
        device = ControllerIds::kOlderA;
        break;
    case ControllerKind::OlderB:
        device = ControllerIds::kOlderB;
        break;
    case ControllerKind::Newer:
        device = ControllerIds::kNewer[0];
        break;
    case ControllerKind::SecondVendor:
        vendor = ControllerIds::kSecondVendor;
        device = ControllerIds::kSecondVendorDevice;
        break;
    }
    // A non-zero id in the scenario overrides the one that belongs to the kind; zero keeps the
    // kind's own.
    if (m_scenario.vendorId)
        vendor = m_scenario.vendorId;
    if (m_scenario.deviceId)
        device = m_scenario.deviceId;
    put16(&c[0x00], vendor);
    put16(&c[0x02], device);
    c[0x08] = 0x03; // revision
    put32(&c[0x10], uint32_t(m_scenario.barBase));
    put32(&c[0x14], uint32_t(m_scenario.barBase + 0x100000));
    put16(&c[0x2C], ControllerIds::kVendor);
    put16(&c[0x2E], 0x0001);
    put32(&c[0x7C], m_scenario.hostTagLow);
    put32(&c[0x80], m_scenario.hostTagHigh);
    return c;
}

std::vector<StorPort::Harness::Bar> PcieController::bars() const
{
    // The register BAR is 1 MiB (the maps reach 0xF1400); the other is 64 KiB.
    const uint32_t first = m_newerMap ? 0x10000 : 0x100000;
    // The register BAR comes first on the older map and second on the newer one. The bases lie
    // 0x100000 apart, so a first BAR of 1 MiB ends exactly where the second begins.
    const uint32_t second = m_newerMap ? 0x100000 : 0x10000;
    return {{m_scenario.barBase, first}, {m_scenario.barBase + 0x100000, second}};
}

// ---- registers -----------------------------------------------------------------------------

uint32_t PcieController::cause() const
{
    // Computed from its sources at each call and never stored, so a bit goes away as soon as its
    // source is cleared. On the newer map an unmasked doorbell bit together with a ready outbound
    // entry gives 0x1000 | 0x10 = 0x1010.
    uint32_t value = 0;
    if (m_doorbell & m_doorbellMask)
        value |= m_map.doorbellBit;
    if (m_outboundCause & (m_map.outReadyBit | m_map.outErrorBits))
        value |= m_map.muBit;
    return value;
}

bool PcieController::interruptLine() const
{
    // A level, not a pulse: it stays up until the host clears the source, masks it or disables the
    // bit.
    return !m_removed && (cause() & m_enable) != 0;
}

uint32_t PcieController::readRegister(unsigned bar, uint32_t offset)
{
    // A device that is gone answers reads with all ones, which is how a host notices a surprise
    // removal.
    if (m_removed)
        return 0xFFFFFFFFu;
    // The other BAR is plain storage: it returns what was last written at the offset, and 0 where
    // nothing was written.
    if (bar != registerBar())
        return m_registers[bar & 1][offset];
    const Map &m = m_map;
    if (offset == m.cause)
        return cause();
    if (offset == m.enable)
        return m_enable;
    if (offset == m.f2hDoorbell)
        return m_doorbell;
    if (offset == m.f2hDoorbellMask)
        return m_doorbellMask;
    // The comparison doubles as the index: false selects message 0, true message 1.
    if (offset == m.h2fMessage0 || offset == m.h2fMessage1)
        return m_h2fMessage[offset == m.h2fMessage1];
    if (offset == m.f2hMessage0 || offset == m.f2hMessage1)
        return m_f2hMessage[offset == m.f2hMessage1];
    if (offset == m.outCause)
        return m_outboundCause;
    // The ring pointers live in their own members, so reads must be answered from those and not
    // from the generic register store.
    if (offset == m.inWritePointer)
        return m_hostWritePointer;
    if (offset == m.inReadPointer)
        return m_firmwareIn;
    if (offset == m.outCopyPointer)
        return m_firmwareOut;
    if (offset == m.outReadPointer)
        return m_hostReadPointer;
    return m_registers[bar][offset];
}

void PcieController::writeRegister(unsigned bar, uint32_t offset, uint32_t value)
{
    if (m_removed)
        return;
    if (bar != registerBar()) {
        m_registers[bar & 1][offset] = value;
        return;
    }
    const Map &m = m_map;
    // These registers belong to the device side: cause is computed and the other two are the
    // firmware's own ring positions, so host writes are dropped.
    if (offset == m.cause || offset == m.inReadPointer || offset == m.outCopyPointer)
        return;
    if (offset == m.enable) {
        m_enable = value;
    } else if (offset == m.f2hDoorbell) {
        // Writing a one clears the bit: with 0x5 pending, a write of 0x1 leaves 0x4. The outbound
        // cause register below works the same way.
        m_doorbell &= ~value;
    } else if (offset == m.f2hDoorbellMask) {
        m_doorbellMask = value;
    } else if (offset == m.h2fDoorbell) {
        // Bit 0 announces a handshake message, handled after the scenario's latency; the message
        // registers are read only then, so the host must leave them alone until the answer. Other
        // bits go into the trace of reset writes.
        m_registers[bar][offset] = value;
        if (value & 1)
            schedule(m_scenario.handshakeLatencyUs, [this] { onHostMessage(); });
        if (value & ~1u)
            m_resetWrites.emplace_back(offset, value);
    } else if (offset == m.h2fMessage0 || offset == m.h2fMessage1) {
        m_h2fMessage[offset == m.h2fMessage1] = value;
    } else if (offset == m.f2hMessage0 || offset == m.f2hMessage1) {
        m_f2hMessage[offset == m.f2hMessage1] = value;
    } else if (offset == m.outCause) {
        m_outboundCause &= ~value;
    } else if (offset == m.inWritePointer) {
        m_hostWritePointer = value;
        ++m_inboundPointerWrites;
        // One pass reads every entry up to the pointer: a pass already due takes this one too.
        if (m_ringsReady && !m_inboundScheduled) {
            // Cleared when the pass starts, before it reads the ring, so that a pointer written
            // during the pass schedules another one.
            m_inboundScheduled = true;
            schedule(0, [this] {
                m_inboundScheduled = false;
                processInbound();
            });
        }
    } else if (offset == m.outReadPointer) {
        // A new read pointer frees outbound slots, so entries that were waiting for room may now
        // go out. That happens as an event and not inside the register write.
        m_hostReadPointer = value;
        ++m_outboundPointerWrites;
        if (!m_backlog.empty())
            schedule(0, [this] { drainBacklog(); });
    } else if (offset == m.sourceMode) {
        // Lets a test choose whether bit 15 reads back. On the older map this role sits at offset
        // 0, so a write there ends here and does not reach the reset trace below.
        m_registers[bar][offset] = m_scenario.keepSourceModeBit15 ? value : value & ~0x8000u;
    } else {
        // Writes to the reset registers are kept in order with their values; resetSequenceMatches
        // later compares the end of that trace with the expected sequence.
        const bool reset = offset == m.resetOutEnable || offset == m.controlStatus ||
                           offset == m.resetMask || offset == m.softReset ||
                           offset == m.resetRequest || offset == m.resetEnable;
        if (reset)
            m_resetWrites.emplace_back(offset, value);
        m_registers[bar][offset] = value;
        // Only the final write of a sequence resets the device: 0x40000000 to resetRequest on the
        // newer map, 1 to softReset on OlderA. The steps before it are judged, not required.
        // OlderB has no trigger here.
        const bool trigger =
                reset && ((m_newerMap && offset == m.resetRequest && value == 0x40000000u) ||
                          (m_scenario.kind == ControllerKind::OlderA && offset == m.softReset &&
                           value == 1));
        if (trigger)
            hardwareReset();
    }
}

uint32_t PcieController::registerValue(uint32_t offset) const
{
    // Looks up without inserting, which keeps this usable on a const object; a register never
    // written counts as 0.
    const auto &registers = m_registers[registerBar()];
    const auto it = registers.find(offset);
    return it == registers.end() ? 0 : it->second;
}

uint32_t PcieController::inboundShadowBase() const
{
    return registerValue(m_map.inShadowBaseLow);
}

uint64_t PcieController::inboundShadowAddress() const
{
    // Both halves are read at each use, so a base that the host rewrites takes effect at once.
    return uint64_t(registerValue(m_map.inShadowBaseHigh)) << 32 | inboundShadowBase();
}

// ---- events --------------------------------------------------------------------------------

void PcieController::schedule(uint64_t delayUs, std::function<void()> event)
{
    // The delay counts from m_now. Events are ordered by due time, so begin() is the one to run
    // next.
    m_events.emplace(m_now + delayUs, std::move(event));
}

uint64_t PcieController::nextEventUs() const
{
    // The earlier head of the two time-ordered queues, or kNoEvent when both are empty.
    uint64_t next = m_events.empty() ? kNoEvent : m_events.begin()->first;
    if (!m_due.empty())
        next = std::min(next, m_due.front().at);
    return next;
}

void PcieController::advanceTo(uint64_t nowUs)
{
    // Time does not run backwards: an older nowUs leaves the clock as it is. The clock jumps to
    // the target before anything runs, so an event due at 50 that runs within advanceTo(100) and
    // schedules another 20 later puts it at 120, not at 70.
    m_now = std::max(m_now, nowUs);
    for (;;) {
        // Both heads are looked at afresh on each round, because what just ran may have queued
        // work that is due already; zero-delay events therefore run within the same call.
        const bool event = !m_events.empty() && m_events.begin()->first <= m_now;
        const bool due = !m_due.empty() && m_due.front().at <= m_now;
        if (!event && !due)
            break;
        // Merges the two queues by time; on a tie the event goes first.
        if (event && (!due || m_events.begin()->first <= m_due.front().at)) {
            // Taken out of the queue before it runs, because the event may itself change the queue
            // and leave the iterator invalid.
            std::function<void()> run = std::move(m_events.begin()->second);
            m_events.erase(m_events.begin());
            // After a removal the queue is still emptied, but nothing takes effect.
            if (!m_removed)
                run();
        } else {
            const DueCompletion d = m_due.front();
            m_due.pop_front();
            // A completion from before dropRings carries an older generation and is thrown away,
            // since its tag and ring position mean nothing to the new rings.
            if (!m_removed && d.generation == m_generation)
                complete(d.completion);
        }
    }
}

void PcieController::scheduleCompletion(const Completion &completion)
{
    // Keeps m_due sorted by time. The search runs from the back and stops at the first entry not
    // later than this one, so completions with equal times leave in the order they came; with an
    // unchanged latency it stops at once.
    const uint64_t at = m_now + m_scenario.completionLatencyUs;
    auto it = m_due.end();
    while (it != m_due.begin() && std::prev(it)->at > at)
        --it;
    m_due.insert(it, DueCompletion{at, m_generation, completion});
}

// ---- handshake -----------------------------------------------------------------------------

void PcieController::answer(uint32_t state, uint32_t status)
{
    // Status in the upper half, state in the lower: state 4 with status 1 reads as 0x00010004.
    m_f2hMessage[0] = status << 16 | state;
    // Counts an interrupt only when the bit goes from clear to set; an answer that the host has
    // not yet acknowledged does not count twice.
    if (!(m_doorbell & 1))
        ++m_interruptsRaised;
    m_doorbell |= 1;
}

void PcieController::onHostMessage()
{
    if (m_silent || m_scenario.silentFromStart)
        return;
    const uint32_t state = m_h2fMessage[0] & 0xFFFF;
    // Recorded before the silence check, so the state at which the firmware falls silent is still
    // in the list.
    m_hostStates.push_back(state);
    if (m_scenario.silentFromState >= 0 && state == uint32_t(m_scenario.silentFromState)) {
        // Lasts until hardwareReset clears it; silentFromStart, by contrast, survives a reset.
        m_silent = true;
        return;
    }
    uint32_t status = 1;
    // Only the status changes: the work of the state is still done below. The flag makes it happen
    // once, so a host that retries gets a good answer.
    if (!m_badStatusUsed && m_scenario.badStatusAtState >= 0 &&
        state == uint32_t(m_scenario.badStatusAtState)) {
        m_badStatusUsed = true;
        status = 2;
    }
    // The answer repeats the host's state, except for an unknown one, which is answered as state
    // 1.
    uint32_t reply = state;
    if (state == 2 && m_ringsReady)
        dropRings(); // a new handshake: the host laid its rings out again
    switch (state) {
    case 2:
        // A wrong signature is counted and answered with status 2, but the handshake is not
        // stopped: later states are still served.
        if (m_h2fMessage[1] != m_scenario.hostSignature) {
            ++m_signatureMismatches;
            status = 2;
        }
        break;
    case 3:
        // The host leaves the high half of the address in the second firmware-to-host message
        // register and the low half in its own. States 4 and 5 use this address, so state 3 has to
        // come first.
        m_pageAddress = uint64_t(m_f2hMessage[1]) << 32 | m_h2fMessage[1];
        break;
    case 4:
        writeCapabilityPage();
        break;
    case 5:
        readHostPage();
        break;
    case 6:
        configureRings();
        break;
    default:
        reply = 1;
        break;
    }
    answer(reply, status);
}

void PcieController::writeCapabilityPage()
{
    // Page layout: number, checksum and a 16-bit length in the first four bytes, then the content.
    // Offsets here count from the start of the page.
    const ControllerScenario &s = m_scenario;
    uint8_t page[128] = {};
    page[0] = 1;
    const uint16_t length = 60;
    put16(&page[2], length);
    put16(&page[6], s.maxDevices);
    put16(&page[8], s.maxOutstanding);
    put32(&page[12], s.maxTransferSize);
    page[32] = s.inboundExponent;
    page[33] = s.outboundExponent;
    page[34] = s.depthField;
    page[35] = s.firmwareByte;
    put16(&page[36], s.capability);
    // The checksum is the XOR of the 60 content bytes, 4 to 63; the header is left out.
    // readHostPage checks the host's pages by the same rule.
    uint8_t sum = 0;
    for (unsigned i = 0; i < length; ++i)
        sum ^= page[4 + i];
    page[1] = sum;
    const bool bad = s.checksum == ControllerScenario::Checksum::AlwaysBad ||
                     (s.checksum == ControllerScenario::Checksum::OnceBad && !m_badChecksumUsed);
    if (bad) {
        m_badChecksumUsed = true;
        // XOR with a non-zero value always yields a different byte, so the checksum is surely
        // wrong, whatever the content.
        page[1] ^= 0x5A;
    }
    m_dma.write(m_pageAddress, page, sizeof(page));
}

void PcieController::readHostPage()
{
    uint8_t page[128];
    // A rejected page does not change the answer to the host. It shows in m_pageErrors and in the
    // missing bit of m_pagesAccepted, which matters for page 4 when the handshake ends.
    if (!m_dma.read(m_pageAddress, page, sizeof(page))) {
        m_pageErrors.push_back("page not readable");
        return;
    }
    const unsigned code = page[0];
    const uint16_t length = get16(&page[2]);
    // Has to come before the checksum loop, which would otherwise read past the 128-byte buffer.
    if (length > kMaxPageContent) {
        m_pageErrors.push_back("page " + std::to_string(code) + ": length too large");
        return;
    }
    uint8_t sum = 0;
    for (unsigned i = 0; i < length; ++i)
        sum ^= page[4 + i];
    auto fail = [&](const std::string &what) {
        m_pageErrors.push_back("page " + std::to_string(code) + ": " + what);
    };
    if (sum != page[1])
        return fail("bad checksum");
    switch (code) {
    case 2: {
        if (length != 52)
            return fail("length");
        // The fields are stored before they are checked, so a test can look at the values of a
        // rejected page too.
        m_hostInfo.hostType = page[4];
        m_hostInfo.constant = page[5];
        for (int i = 0; i < 4; ++i)
            m_hostInfo.version[i] = get32(&page[8 + 4 * i]);
        m_hostInfo.localSeconds = uint64_t(get32(&page[40])) | uint64_t(get32(&page[44])) << 32;
        m_hostInfo.hostTag = get32(&page[48]);
        if (page[4] != 2 && page[4] != 5)
            return fail("host type");
        if (page[5] != 8)
            return fail("constant");
        for (int i = 24; i < 40; ++i) {
            if (page[i])
                return fail("reserved bytes");
        }
        break;
    }
    case 3:
        if (length != 20)
            return fail("length");
        for (unsigned i = 4; i < 24; ++i) {
            if (page[i])
                return fail("content not zero");
        }
        break;
    case 4: {
        if (length != 20)
            return fail("length");
        // Filled in before the checks as well; configureRings relies on it only once the page 4
        // bit is set.
        CommandListPage &c = m_commandList;
        c.inboundRing = uint64_t(get32(&page[4])) | uint64_t(get32(&page[8])) << 32;
        c.outboundRing = uint64_t(get32(&page[12])) | uint64_t(get32(&page[16])) << 32;
        c.inboundExponent = page[20];
        c.outboundExponent = page[21];
        c.depth22 = page[22];
        c.depth23 = page[23];
        if (c.inboundRing % 128)
            return fail("inbound ring not 128-aligned");
        if (c.depth22 != c.depth23)
            return fail("depth bytes differ");
        break;
    }
    default:
        return fail("unknown page");
    }
    // One bit per accepted page: page 4 sets 0x10. Unknown numbers have returned above, so the
    // shift stays small.
    m_pagesAccepted |= 1u << code;
}

void PcieController::configureRings()
{
    // Without an accepted page 4 there are no ring addresses to use: the rings stay down, and
    // inbound passes and completions do nothing.
    if (!(m_pagesAccepted & (1u << 4))) {
        m_pageErrors.push_back("end of handshake without page 4");
        return;
    }
    const CommandListPage &c = m_commandList;
    const bool exponent = m_scenario.capability & 0x4000;
    // Capability bit 14 turns the depth byte into an exponent: 8 gives 1 << 8 = 256, and 9 or more
    // is held at 256. Without the bit the byte is the depth itself, and 0 means 256.
    m_depth = exponent ? (c.depth22 < 9 ? 1u << c.depth22 : 256u) : (c.depth22 ? c.depth22 : 256u);
    // Entry size in bytes: exponent 0 gives 4, exponent 4 gives 64. The cap at 4 keeps an entry
    // within the 64-byte buffer of writeEntry.
    m_outEntrySize = 4u << std::min<uint8_t>(c.outboundExponent, 4);
    m_inboundRing = c.inboundRing;
    // On OlderB the first four bytes of the outbound area receive the firmware's write pointer,
    // and the entries begin right after them.
    if (m_scenario.kind == ControllerKind::OlderB) {
        m_outboundShadowB = c.outboundRing;
        m_outboundRing = c.outboundRing + 4;
    } else {
        m_outboundRing = c.outboundRing;
    }
    // Start on the last slot with the toggle set, so the first step lands on slot 0 with the
    // toggle clear. On the newer map with depth 256 that is 0x40FF, then 0x0000; a host whose
    // first pointer write is 0x0000 has thus posted one entry.
    m_firmwareIn = m_firmwareOut = (m_depth - 1) | m_map.toggleBit;
    m_inWrap = m_outWrap = false;
    m_ringsReady = true;
}

// ---- rings ---------------------------------------------------------------------------------

uint32_t PcieController::nextPointer(uint32_t pointer) const
{
    // Passing the last slot goes back to 0 and flips the toggle: with depth 256 on the newer map,
    // 0x00FF becomes 0x4000 and 0x40FF becomes 0x0000. The toggle tells a full ring from an empty
    // one when the slots are equal.
    uint32_t slot = (pointer & m_map.slotMask) + 1;
    uint32_t toggle = pointer & m_map.toggleBit;
    if (slot >= m_depth) {
        slot = 0;
        toggle ^= m_map.toggleBit;
    }
    return slot | toggle;
}

void PcieController::processInbound()
{
    if (!m_ringsReady)
        return;
    // With capability bit 3 the ring has one entry more than its depth. Slot 0 uses entry 0 the
    // first time only; on later rounds it uses the extra entry, at index 256 for a depth of 256.
    const bool spare = m_scenario.capability & 0x8;
    // The guard ends the pass after depth + 1 steps, so a host pointer that names no reachable
    // slot cannot keep the loop running.
    for (uint32_t guard = 0; m_firmwareIn != m_hostWritePointer && guard <= m_depth; ++guard) {
        m_firmwareIn = nextPointer(m_firmwareIn);
        const uint32_t slot = m_firmwareIn & m_map.slotMask;
        uint32_t index = slot;
        if (spare) {
            if (slot == 0 && m_inWrap)
                index = m_depth;
            m_inWrap = true;
        }
        uint8_t entry[16];
        // The slot is used up even when it cannot be read: the firmware pointer has moved already
        // and the pass goes on with the next one.
        if (!m_dma.read(m_inboundRing + uint64_t(index) * 16, entry, sizeof(entry)))
            continue;
        ++m_entriesIn;
        runFrame(uint64_t(get32(&entry[0])) | uint64_t(get32(&entry[4])) << 32, get32(&entry[8]));
    }
    uint32_t shadow = 0;
    // The host asks for new credits by putting 0xFFF in the inbound shadow. It is looked at only
    // after a pass, and one request is taken at a time; the completion count for AfterCompletions
    // starts here.
    if (m_dma.loadAcquire(inboundShadowAddress(), &shadow, 4) && shadow == 0xFFF &&
        !m_refillPending) {
        m_refillPending = true;
        m_completionsSinceRefillRequest = 0;
    }
    checkRefill();
}

void PcieController::checkRefill()
{
    if (!m_refillPending)
        return;
    // Asked after each inbound pass and after each entry written. With AfterCompletions and
    // refillAfter 3, the third completion after the request brings the refill; with Never the
    // request stays pending.
    const bool now = m_scenario.refill == ControllerScenario::Refill::AtOnce ||
                     (m_scenario.refill == ControllerScenario::Refill::AfterCompletions &&
                      m_completionsSinceRefillRequest >= m_scenario.refillAfter);
    if (now)
        refillCredits();
}

void PcieController::refillCredits()
{
    // Grants a whole ring's worth of entries by overwriting the host's request marker with the
    // depth.
    m_dma.storeRelease(inboundShadowAddress(), m_depth, 4);
    m_refillPending = false;
}

void PcieController::runFrame(uint64_t frame, uint32_t words)
{
    uint8_t header[32];
    // Without a header there is no tag to answer with, so the frame is only counted as an error
    // and no completion follows.
    if (!m_dma.read(frame, header, sizeof(header))) {
        ++m_frameErrors;
        return;
    }
    // One command record is reused, its segment list's storage with it.
    std::vector<Command::Segment> segments = std::move(m_command.segments);
    // clear() keeps the vector's capacity, so the list moves through the reset of m_command
    // without a new allocation.
    segments.clear();
    m_command = Command{};
    m_command.segments = std::move(segments);
    Command &cmd = m_command;
    cmd.target = header[0];
    cmd.lun = header[1];
    cmd.tag = get16(&header[2]);
    cmd.flags = header[4];
    cmd.dataLength = get32(&header[8]);
    std::memcpy(cmd.cdb.data(), &header[16], 16);
    const unsigned count = header[7];
    const bool compact = m_scenario.capability & 0x10;
    const unsigned entrySize = compact ? 12 : 16;
    const bool vendorFrame = header[16] == 0xC9 || header[16] == 0xCB;
    // The size announced in the ring entry has to fit the frame: three 16-byte entries give (32 +
    // 48) / 4 = 20 words, while a vendor frame is always 512 words, or 2048 bytes. A mismatch is
    // only counted; the command still runs.
    if (words != (vendorFrame ? 512u : (32 + entrySize * count) / 4) || count > entriesPerFrame())
        ++m_frameErrors;
    cmd.frame = frame;
    cmd.words = words;
    std::vector<uint8_t> &list = m_list;
    list.resize(size_t(count) * entrySize);
    // If the list cannot be read, the command runs without segments, and a transfer that needs
    // data then fails in its copy.
    if (count && !m_dma.read(frame + 32, list.data(), list.size())) {
        ++m_frameErrors;
        list.clear();
    }
    for (size_t at = 0; at + entrySize <= list.size(); at += entrySize) {
        const uint8_t *e = &list[at];
        const uint64_t address = uint64_t(get32(e)) | uint64_t(get32(e + 4)) << 32;
        // A compact entry keeps the length in the low 22 bits of its third word, so the upper bits
        // must be masked off; a full entry has it in the fourth word.
        const uint32_t length = compact ? get32(e + 8) & 0x3FFFFF : get32(e + 12);
        cmd.segments.push_back({address, length});
    }
    // Null when nothing answers at this address; the handlers check it themselves.
    cmd.unit = unit(cmd.target, cmd.lun);

    Completion done;
    auto handler = m_handlers.find(cmd.cdb[0]);
    if (handler == m_handlers.end())
        done = checkCondition(cmd.tag, 0x5, 0x20, 0);
    else
        done = handler->second(*this, cmd);
    // Each frame uses up one queued fault, in order. The handler has run by now, so data has been
    // moved and counters have changed even when the host is told of a failure.
    if (!m_faults.empty()) {
        const Fault f = m_faults.front();
        m_faults.pop_front();
        switch (f.kind) {
        case Fault::Status:
            done = Completion{};
            done.tag = cmd.tag;
            done.status = f.status;
            break;
        case Fault::CheckCondition:
            done = checkCondition(cmd.tag, f.key, f.asc, f.ascq);
            break;
        case Fault::Tag:
            // Only the tag is replaced; the handler's status, count and sense stay.
            done.tag = f.tag;
            break;
        case Fault::OverCount:
            done = Completion{};
            done.tag = cmd.tag;
            done.flags = 0x2;
            // Claims 4096 bytes more than the host asked for, to see how the host treats an
            // impossible count.
            done.count = cmd.dataLength + 4096;
            break;
        }
    }
    if (m_withhold) {
        // Held until releaseCompletions; dropRings empties this list, so nothing held outlives its
        // rings.
        m_held.push_back(done);
        return;
    }
    scheduleCompletion(done);
}

void PcieController::releaseCompletions()
{
    // The latency starts at the release, not when the command ran, and the order in which the
    // commands ran is kept.
    m_withhold = false;
    for (const Completion &c : m_held)
        scheduleCompletion(c);
    m_held.clear();
}

void PcieController::postCompletion(const Completion &completion)
{
    // Skips latency and withholding, but still obeys the ring: without ready rings it is dropped,
    // and with a full ring it waits.
    complete(completion);
}

bool PcieController::outboundFull() const
{
    // Full means same slot, opposite toggle. With depth 256 on the newer map and the host still at
    // 0x40FF, the 256th entry brings the firmware to 0x00FF; the XOR is 0x4000, the toggle bit
    // alone.
    return ((m_firmwareOut ^ m_hostReadPointer) & (m_map.slotMask | m_map.toggleBit)) ==
           m_map.toggleBit;
}

void PcieController::drainBacklog()
{
    // Stops when the ring fills again; the next write of the host's read pointer schedules another
    // round.
    while (!m_backlog.empty() && m_ringsReady && !outboundFull()) {
        const Completion c = m_backlog.front();
        m_backlog.pop_front();
        writeEntry(c);
    }
}

void PcieController::complete(const Completion &c)
{
    if (!m_ringsReady)
        return;
    // The firmware never writes past the host's read pointer: the entry waits.
    if (outboundFull() || !m_backlog.empty()) {
        if (outboundFull())
            ++m_outboundWaits;
        // Joins the end of the queue even if a slot is free, because writing directly would
        // overtake the entries already waiting. The drain that follows then writes as many as fit.
        m_backlog.push_back(c);
        drainBacklog();
        return;
    }
    writeEntry(c);
}

void PcieController::writeEntry(const Completion &c)
{
    // Advance first, then write: the pointer names the last entry written, not the next free one.
    m_firmwareOut = nextPointer(m_firmwareOut);
    const uint32_t slot = m_firmwareOut & m_map.slotMask;
    uint32_t index = slot;
    // The same extra-entry rule as in processInbound, with a wrap flag of its own for this ring.
    if (m_scenario.capability & 0x8) {
        if (slot == 0 && m_outWrap)
            index = m_depth;
        m_outWrap = true;
    }
    const uint64_t address = m_outboundRing + uint64_t(index) * m_outEntrySize;
    uint8_t entry[64] = {};
    // The host resets the tag to the empty value when it has consumed an entry. Another value here
    // means that the entry was not given back, which is counted and then overwritten.
    uint32_t previous = 0;
    if (m_dma.loadAcquire(address + 2, &previous, 2) && previous != kEmptyTag)
        ++m_overruns;
    put16(&entry[2], c.tag);
    entry[4] = c.status;
    entry[5] = c.flags;
    // A handler may claim more sense than it holds, or the host may choose tiny entries.
    const size_t senseRoom = m_outEntrySize > 8 ? m_outEntrySize - 8 : 0;
    if (c.flags & 0x1)
        std::memcpy(&entry[8], c.sense.data(),
                    std::min({size_t(c.senseLength), c.sense.size(), senseRoom}));
    else if (c.flags & 0x2)
        put32(&entry[8], c.count);
    // The body first, the tag last: the host owns the entry once it sees the tag.
    m_dma.write(address, entry, 2);
    m_dma.write(address + 4, entry + 4, m_outEntrySize - 4);
    m_dma.storeRelease(address + 2, c.tag, 2);

    // The pointer copy in host memory is updated after the entry, so a host that follows the
    // pointer finds the entry complete.
    if (m_scenario.kind == ControllerKind::OlderB) {
        m_dma.storeRelease(m_outboundShadowB, m_firmwareOut, 4);
    } else {
        const auto &r = m_registers[registerBar()];
        // Both halves of the shadow address must have been written; until then no pointer copy is
        // stored, as there is no address for it.
        auto low = r.find(m_map.outShadowBaseLow), high = r.find(m_map.outShadowBaseHigh);
        if (low != r.end() && high != r.end())
            m_dma.storeRelease(uint64_t(low->second) | uint64_t(high->second) << 32, m_firmwareOut,
                               4);
    }
    ++m_entriesOut;
    // Further entries while the ready bit is still set share one interrupt, so the count can be
    // lower than that of the entries.
    if (!(m_outboundCause & m_map.outReadyBit))
        ++m_interruptsRaised;
    m_outboundCause |= m_map.outReadyBit;
    ++m_completionsSinceRefillRequest;
    checkRefill();
}

// ---- commands and faults -------------------------------------------------------------------

RamLun *PcieController::unit(uint8_t target, uint8_t lun)
{
    auto it = m_units.find(uint16_t(target | lun << 8));
    return it == m_units.end() ? nullptr : it->second.get();
}

void PcieController::setCommandHandler(uint8_t opcode, CommandHandler handler)
{
    // Replaces a built-in handler for the same opcode too, which lets a test override a standard
    // command.
    m_handlers[opcode] = std::move(handler);
}

bool PcieController::copyToHost(const Command &command, const uint8_t *data, uint32_t length)
{
    // Spreads the data over the segments in order: 1536 bytes into two segments of 1024 puts 1024
    // in the first and 512 in the second. False when the segments run out or a write fails; the
    // earlier segments are filled by then.
    for (const Command::Segment &s : command.segments) {
        if (!length)
            break;
        const uint32_t n = std::min(length, s.length);
        if (!m_dma.write(s.address, data, n))
            return false;
        data += n;
        length -= n;
    }
    return length == 0;
}

bool PcieController::copyFromHost(const Command &command, uint8_t *data, uint32_t length)
{
    for (const Command::Segment &s : command.segments) {
        if (!length)
            break;
        const uint32_t n = std::min(length, s.length);
        if (!m_dma.read(s.address, data, n))
            return false;
        data += n;
        length -= n;
    }
    return length == 0;
}

bool PcieController::copyRange(const Command &command, uint64_t from, uint8_t *data,
                               uint32_t length, bool toHost)
{
    // Skips whole segments until the start offset falls within one. With two segments of 1024,
    // offset 1500 and length 400, the first is skipped and 476 remains; the second has 548 bytes
    // from there, enough for all 400.
    for (const Command::Segment &s : command.segments) {
        if (!length)
            break;
        if (from >= s.length) {
            from -= s.length;
            continue;
        }
        const uint32_t n = uint32_t(std::min<uint64_t>(length, s.length - from));
        const bool ok = toHost ? m_dma.write(s.address + from, data, n)
                               : m_dma.read(s.address + from, data, n);
        if (!ok)
            return false;
        // Only the first segment used starts in the middle; those after it are taken from their
        // beginning.
        from = 0;
        data += n;
        length -= n;
    }
    return length == 0;
}

uint32_t PcieController::entriesPerFrame() const
{
    // Until the host has sent its ring page, the exponent counts as 9: 4 << 9 = 2048 bytes, which
    // leaves room for (2048 - 32) / 16 = 126 full entries or 168 compact ones.
    const uint32_t exponent = m_commandList.inboundExponent ? m_commandList.inboundExponent : 9;
    const uint32_t size = 4u << std::min<uint32_t>(exponent, 9);
    const uint32_t entry = (m_scenario.capability & 0x10) ? 12 : 16;
    return size > 32 ? (size - 32) / entry : 0;
}

PcieController::Completion PcieController::transfer(Command &cmd)
{
    // The checks run from unit to block range to transfer length, and the first that fails decides
    // the sense data.
    if (!cmd.unit)
        return checkCondition(cmd.tag, 0x4, 0x05, 0);
    const uint8_t *cdb = cmd.cdb.data();
    uint64_t lba = 0, blocks = 0;
    switch (cdb[0]) {
    case 0x08:
    case 0x0A:
        lba = uint64_t(cdb[1] & 0x1F) << 16 | uint64_t(cdb[2]) << 8 | cdb[3];
        // In the 6-byte commands a length of 0 means 256 blocks, while in the longer ones 0 really
        // means none. Their address has only 21 bits, hence the mask on byte 1.
        blocks = cdb[4] ? cdb[4] : 256;
        break;
    case 0x28:
    case 0x2A:
    case 0x2F:
        lba = be32(&cdb[2]);
        blocks = uint32_t(cdb[7]) << 8 | cdb[8];
        break;
    case 0xA8:
    case 0xAA:
        lba = be32(&cdb[2]);
        blocks = be32(&cdb[6]);
        break;
    default: // 0x88, 0x8A, 0x8F
        lba = uint64_t(be32(&cdb[2])) << 32 | be32(&cdb[6]);
        blocks = be32(&cdb[10]);
        break;
    }
    if (!cmd.unit->contains(lba, blocks))
        return checkCondition(cmd.tag, 0x5, 0x21, 0);
    Completion done;
    done.tag = cmd.tag;
    // The two verify opcodes end after the range check: they move no data and report no count.
    if (cdb[0] == 0x2F || cdb[0] == 0x8F)
        return done;
    const uint64_t bytes = blocks * RamLun::kBlockSize;
    // The host's buffer must hold the whole transfer, and the size must fit the 32-bit lengths of
    // the copies and of the completion's count.
    if (bytes > cmd.dataLength || bytes > UINT32_MAX)
        return checkCondition(cmd.tag, 0x5, 0x24, 0);
    const bool toHost = cdb[0] == 0x08 || cdb[0] == 0x28 || cdb[0] == 0xA8 || cdb[0] == 0x88;
    RamLun &unit = *cmd.unit;
    bool ok = true;
    // Dense units copy straight between their memory and the host; sparse ones go through the
    // scratch buffer. Null units match neither branch: nothing is moved, yet the full count is
    // reported.
    if (unit.kind() == RamLun::Kind::Dense) {
        ok = toHost ? copyToHost(cmd, unit.at(lba), uint32_t(bytes))
                    : copyFromHost(cmd, unit.at(lba), uint32_t(bytes));
    } else if (unit.kind() == RamLun::Kind::Sparse) {
        m_scratch.resize(bytes);
        if (toHost) {
            unit.read(lba, blocks, m_scratch.data());
            ok = copyToHost(cmd, m_scratch.data(), uint32_t(bytes));
        } else {
            ok = copyFromHost(cmd, m_scratch.data(), uint32_t(bytes));
            // The unit is changed only once all the data has arrived, so a failed copy leaves a
            // sparse unit as it was.
            if (ok)
                unit.write(lba, blocks, m_scratch.data());
        }
    }
    if (!ok)
        return checkCondition(cmd.tag, 0x5, 0x24, 0);
    m_bytes += bytes;
    // Flag 0x2 tells writeEntry to store the count in the entry; without it the count is not sent.
    done.flags = 0x2;
    done.count = uint32_t(bytes);
    return done;
}

PcieController::Completion PcieController::vendor(Command &cmd)
{
    ++m_vendorFrames;
    auto fault = [&] {
        ++m_frameErrors;
        return checkCondition(cmd.tag, 0x5, 0x24, 0);
    };
    if (!cmd.unit)
        return checkCondition(cmd.tag, 0x4, 0x05, 0);
    const bool compact = m_scenario.capability & 0x10;
    const uint32_t entrySize = compact ? 12 : 16;
    const uint32_t count = cmd.cdb[4];
    uint8_t list[1024];
    // The descriptor list sits in the second half of the 2048-byte frame: a 16-byte header, then 8
    // bytes per descriptor. 126 of them fill the buffer exactly, 16 + 8 * 126 = 1024, so the limit
    // has to be tested before the read.
    if (count == 0 || count > (1024 - 16) / 8 ||
        !m_dma.read(cmd.frame + 1024, list, 16 + 8 * count))
        return fault();
    const uint32_t listLength = be32(&list[0]);
    const uint32_t descriptors = uint32_t(list[4]) << 8 | list[5];
    const uint32_t headerBlocks = be32(&list[8]);
    // Little-endian here, unlike the big-endian count in the list header that it has to match.
    const uint32_t cdbBlocks = uint32_t(cmd.cdb[8]) | uint32_t(cmd.cdb[9]) << 8;
    uint64_t sum = 0;
    for (uint32_t i = 0; i < count; ++i)
        sum += uint32_t(list[16 + 8 * i + 2]) << 8 | list[16 + 8 * i + 3];
    uint64_t sgBytes = 0;
    for (const Command::Segment &s : cmd.segments)
        sgBytes += s.length;
    // The header, the command block, the descriptors and the segments must all agree on the amount
    // of data before any of it moves. The last test keeps the segment list clear of the
    // descriptors at byte 1024: 62 full entries end exactly there, 32 + 62 * 16 = 1024.
    if (listLength != 16 + 8 * count || descriptors != count || headerBlocks != cdbBlocks ||
        sum != cdbBlocks || sgBytes != cmd.dataLength || sum * RamLun::kBlockSize != sgBytes ||
        32 + cmd.segments.size() * entrySize > 1024)
        return fault();
    const bool toHost = cmd.cdb[0] == 0xC9;
    RamLun &unit = *cmd.unit;
    // Position in the host's data, which runs on through all descriptors: after a first one of 8
    // blocks, the second begins 8 block sizes into the segments, wherever its blocks lie on the
    // unit.
    uint64_t at = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t *d = &list[16 + 8 * i];
        const uint64_t blocks = uint32_t(d[2]) << 8 | d[3];
        const uint64_t lba = be32(&d[4]);
        // Checked per descriptor as it is reached, so those before it have been carried out when
        // this one is refused.
        if (!unit.contains(lba, blocks))
            return checkCondition(cmd.tag, 0x5, 0x21, 0);
        const uint32_t bytes = uint32_t(blocks * RamLun::kBlockSize);
        m_scratch.resize(bytes);
        if (toHost) {
            unit.read(lba, blocks, m_scratch.data());
            if (unit.kind() != RamLun::Kind::Null &&
                !copyRange(cmd, at, m_scratch.data(), bytes, true))
                return fault();
        } else if (unit.kind() != RamLun::Kind::Null) {
            if (!copyRange(cmd, at, m_scratch.data(), bytes, false))
                return fault();
            unit.write(lba, blocks, m_scratch.data());
        }
        at += bytes;
        ++m_vendorDescriptors;
    }
    m_bytes += at;
    Completion done;
    done.tag = cmd.tag;
    return done;
}

bool PcieController::resetSequenceMatches() const
{
    const auto &w = m_resetWrites;
    // Only writes since the last reset count, so steps from an earlier sequence cannot complete
    // this one.
    const size_t n = w.size() - m_resetWritesMark;
    const Map &m = m_map;
    if (m_newerMap) {
        if (n < 5)
            return false;
        // The last five writes must be, in order, request 0, enable, soft reset, mask with both
        // bits of 0x10001000 set, and request 0x40000000. The values of enable and soft reset are
        // free, and other writes may come before the five.
        const auto *s = &w[w.size() - 5];
        return s[0] == std::make_pair(m.resetRequest, 0u) && s[1].first == m.resetEnable &&
               s[2].first == m.softReset && s[3].first == m.resetMask &&
               (s[3].second & 0x10001000u) == 0x10001000u &&
               s[4] == std::make_pair(m.resetRequest, 0x40000000u);
    }
    if (n < 3)
        return false;
    // The older sequence is the last three writes: output enable with bit 24 clear, mask with bit
    // 2 set, then soft reset with the value 1.
    const auto *s = &w[w.size() - 3];
    return s[0].first == m.resetOutEnable && !(s[0].second & (1u << 24)) &&
           s[1].first == m.resetMask && (s[1].second & 0x4) &&
           s[2] == std::make_pair(m.softReset, 1u);
}

void PcieController::hardwareReset()
{
    ++m_resets;
    // Judged before the mark moves, since the check counts the writes from the mark. The reset
    // takes place whether the sequence was right or not.
    if (resetSequenceMatches())
        ++m_goodResets;
    m_resetWritesMark = m_resetWrites.size();
    dropRings();
    m_events.clear();
    m_due.clear();
    // Must be cleared along with the events: the pass that would have cleared it is gone, and a
    // flag left set would keep later pointer writes from scheduling one.
    m_inboundScheduled = false;
    m_doorbell = 0;
    m_doorbellMask = 0;
    m_enable = 0;
    m_h2fMessage[0] = m_h2fMessage[1] = 0;
    m_f2hMessage[0] = m_f2hMessage[1] = 0;
    m_silent = false;
}

void PcieController::dropRings()
{
    // Makes completions still in m_due stale; advanceTo drops them when their time comes.
    ++m_generation;
    m_ringsReady = false;
    m_held.clear();
    m_backlog.clear();
    m_outboundCause = 0;
    // The host has to send its ring page again before configureRings will accept the next
    // handshake.
    m_pagesAccepted = 0;
    m_refillPending = false;
    m_hostWritePointer = m_hostReadPointer = 0;
}

PcieController::Completion PcieController::checkCondition(uint16_t tag, uint8_t key, uint8_t asc,
                                                          uint8_t ascq)
{
    Completion c;
    c.tag = tag;
    c.status = 2;
    c.flags = 0x1;
    // Fixed-format sense data: byte 7 gives the number of bytes after it, so 8 + 10 = 18 is the
    // full length. Flag 0x1 tells writeEntry to store the sense bytes and not a count.
    c.sense[0] = 0x70;
    c.sense[2] = key;
    c.sense[7] = 10;
    c.sense[12] = asc;
    c.sense[13] = ascq;
    c.senseLength = 18;
    return c;
}

void PcieController::raiseOutboundError()
{
    // Picks the lowest of the error bits, since x & (~x + 1) keeps just the last one set: 0x6 on
    // the newer map gives 0x2, while 0x1000 on the older one stays as it is.
    const uint32_t bit = m_map.outErrorBits & (~m_map.outErrorBits + 1);
    if (!(m_outboundCause & bit))
        ++m_interruptsRaised;
    m_outboundCause |= bit;
}

void PcieController::ringDoorbell(uint32_t bits)
{
    // Counts an interrupt on each call, even when the bits were set already, unlike answer.
    m_doorbell |= bits;
    ++m_interruptsRaised;
}

namespace {
// clang-format off
const PcieController::Map kOlder = {
    /* cause */            0x20200,
    /* enable */           0x2020C,
    /* resetOutEnable */   0xF1400,
    /* controlStatus */    0x20104,
    /* resetMask */        0x20108,
    /* softReset */        0x2010C,
    /* resetRequest */     0x0,
    /* resetEnable */      0x0,
    /* h2fDoorbell */      0x20400,
    /* f2hDoorbell */      0x20408,
    /* f2hDoorbellMask */  0x2040C,
    /* h2fMessage0 */      0x20430,
    /* h2fMessage1 */      0x20434,
    /* f2hMessage0 */      0x20438,
    /* f2hMessage1 */      0x2043C,
    /* inShadowBaseLow */  0x508,
    /* inShadowBaseHigh */ 0x50C,
    /* inWritePointer */   0x518,
    /* inReadPointer */    0x51C,
    /* sourceMode */       0x0,
    /* outShadowBaseLow */ 0x5B0,
    /* outShadowBaseHigh */0x5B4,
    /* outCopyPointer */   0x544,
    /* outReadPointer */   0x548,
    /* outCause */         0x560,
    /* muBit */            0x140,
    /* doorbellBit */      0x2,
    /* toggleBit */        0x1000,
    /* slotMask */         0xFFF,
    /* outReadyBit */      0x2,
    /* outErrorBits */     0x1000,
};

// The initialisers are positional, and the labels in front of them are only comments. Here
// softReset lies below resetMask, the reverse of the older table, so the two values must not be
// put into ascending order.
const PcieController::Map kNewer = {
    /* cause */            0x10200,
    /* enable */           0x1020C,
    /* resetOutEnable */   0xF1400,
    /* controlStatus */    0x20104,
    /* resetMask */        0x1010C,
    /* softReset */        0x10108,
    /* resetRequest */     0x10130,
    /* resetEnable */      0x10114,
    /* h2fDoorbell */      0x10460,
    /* f2hDoorbell */      0x10480,
    /* f2hDoorbellMask */  0x10484,
    /* h2fMessage0 */      0x10400,
    /* h2fMessage1 */      0x10404,
    /* f2hMessage0 */      0x10420,
    /* f2hMessage1 */      0x10424,
    /* inShadowBaseLow */  0x4008,
    /* inShadowBaseHigh */ 0x400C,
    /* inWritePointer */   0x4018,
    /* inReadPointer */    0x401C,
    /* sourceMode */       0x402C,
    /* outShadowBaseLow */ 0x4058,
    /* outShadowBaseHigh */0x405C,
    /* outCopyPointer */   0x406C,
    /* outReadPointer */   0x4070,
    /* outCause */         0x4088,
    /* muBit */            0x10,
    /* doorbellBit */      0x1000,
    /* toggleBit */        0x4000,
    /* slotMask */         0x3FFF,
    /* outReadyBit */      0x1,
    /* outErrorBits */     0x6,
};
// clang-format on

const PcieController::Map *olderMap()
{
    return &kOlder;
}
const PcieController::Map *newerMap()
{
    return &kNewer;
}
} // namespace

} // namespace Nolva::Sim
