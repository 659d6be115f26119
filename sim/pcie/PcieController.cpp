#include "PcieController.h"

#include <algorithm>
#include <cstring>

namespace Nolva::Sim {

// The controller's register map as its firmware decodes it.
struct PcieController::Map
{
    uint32_t cause, enable, resetOutEnable, controlStatus, resetMask, softReset, resetRequest,
            resetEnable, h2fDoorbell, f2hDoorbell, f2hDoorbellMask, h2fMessage0, h2fMessage1,
            f2hMessage0, f2hMessage1, inShadowBaseLow, inShadowBaseHigh, inWritePointer,
            inReadPointer, sourceMode, outShadowBaseLow, outShadowBaseHigh, outCopyPointer,
            outReadPointer, outCause;
    uint32_t muBit, doorbellBit, toggleBit, slotMask, outReadyBit, outErrorBits;
};

namespace {
// The older map has no source-mode, reset-request or reset-enable register: those roles fall
// on offset 0, which the firmware takes as a plain register.
const PcieController::Map *olderMap();
const PcieController::Map *newerMap();

constexpr uint16_t kEmptyTag = 0xFF5A;
constexpr uint32_t kMaxPageContent = 124;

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
uint32_t be32(const uint8_t *p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}
} // namespace

PcieController::PcieController(ControllerScenario scenario, StorPort::DmaPort &dma)
    : m_scenario(std::move(scenario))
    , m_dma(dma)
    , m_map(m_scenario.kind == ControllerKind::OlderA || m_scenario.kind == ControllerKind::OlderB
                    ? *olderMap()
                    : *newerMap())
    , m_newerMap(&m_map == newerMap())
{
    for (const ControllerScenario::Lun &l : m_scenario.luns)
        m_units[uint16_t(l.target | l.lun << 8)] = std::make_unique<RamLun>(l.blocks);

    auto transfer = [](bool toHost) {
        return [toHost](PcieController &c, Command &cmd) {
            if (!cmd.unit)
                return checkCondition(cmd.tag, 0x4, 0x05, 0);
            const uint64_t lba = be32(&cmd.cdb[2]);
            const uint32_t blocks = uint32_t(cmd.cdb[7]) << 8 | cmd.cdb[8];
            if (!cmd.unit->contains(lba, blocks))
                return checkCondition(cmd.tag, 0x5, 0x21, 0);
            const uint32_t bytes = blocks * RamLun::kBlockSize;
            const bool ok = toHost ? c.copyToHost(cmd, cmd.unit->at(lba), bytes)
                                   : c.copyFromHost(cmd, cmd.unit->at(lba), bytes);
            if (!ok)
                return checkCondition(cmd.tag, 0x5, 0x24, 0);
            Completion done;
            done.tag = cmd.tag;
            done.flags = 0x2;
            done.count = bytes;
            return done;
        };
    };
    m_handlers[0x28] = transfer(true);
    m_handlers[0x2A] = transfer(false);
    const CommandHandler noData = [](PcieController &, Command &cmd) {
        if (!cmd.unit && cmd.target != 0x7F)
            return checkCondition(cmd.tag, 0x4, 0x05, 0);
        Completion done;
        done.tag = cmd.tag;
        return done;
    };
    for (uint8_t opcode : {0x00, 0x1B, 0x35, 0xE1})
        m_handlers[opcode] = noData;

    if (!m_scenario.silentFromStart)
        answer(1, 1);
}

std::array<uint8_t, 256> PcieController::configSpace() const
{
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
    const uint32_t second = m_newerMap ? 0x100000 : 0x10000;
    return {{m_scenario.barBase, first}, {m_scenario.barBase + 0x100000, second}};
}

// ---- registers -----------------------------------------------------------------------------

uint32_t PcieController::cause() const
{
    uint32_t value = 0;
    if (m_doorbell & m_doorbellMask)
        value |= m_map.doorbellBit;
    if (m_outboundCause & (m_map.outReadyBit | m_map.outErrorBits))
        value |= m_map.muBit;
    return value;
}

bool PcieController::interruptLine() const
{
    return !m_removed && (cause() & m_enable) != 0;
}

uint32_t PcieController::readRegister(unsigned bar, uint32_t offset)
{
    if (m_removed)
        return 0xFFFFFFFFu;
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
    if (offset == m.h2fMessage0 || offset == m.h2fMessage1)
        return m_h2fMessage[offset == m.h2fMessage1];
    if (offset == m.f2hMessage0 || offset == m.f2hMessage1)
        return m_f2hMessage[offset == m.f2hMessage1];
    if (offset == m.outCause)
        return m_outboundCause;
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
    if (offset == m.cause || offset == m.inReadPointer || offset == m.outCopyPointer)
        return;
    if (offset == m.enable) {
        m_enable = value;
    } else if (offset == m.f2hDoorbell) {
        m_doorbell &= ~value;
    } else if (offset == m.f2hDoorbellMask) {
        m_doorbellMask = value;
    } else if (offset == m.h2fDoorbell) {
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
        if (m_ringsReady)
            schedule(0, [this] { processInbound(); });
    } else if (offset == m.outReadPointer) {
        m_hostReadPointer = value;
    } else if (offset == m.sourceMode) {
        m_registers[bar][offset] = m_scenario.keepSourceModeBit15 ? value : value & ~0x8000u;
    } else {
        if (offset == m.resetOutEnable || offset == m.controlStatus || offset == m.resetMask ||
            offset == m.softReset || offset == m.resetRequest || offset == m.resetEnable)
            m_resetWrites.emplace_back(offset, value);
        m_registers[bar][offset] = value;
    }
}

uint32_t PcieController::registerValue(uint32_t offset) const
{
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
    return uint64_t(registerValue(m_map.inShadowBaseHigh)) << 32 | inboundShadowBase();
}

// ---- events --------------------------------------------------------------------------------

void PcieController::schedule(uint64_t delayUs, std::function<void()> event)
{
    m_events.emplace(m_now + delayUs, std::move(event));
}

uint64_t PcieController::nextEventUs() const
{
    return m_events.empty() ? kNoEvent : m_events.begin()->first;
}

void PcieController::advanceTo(uint64_t nowUs)
{
    m_now = std::max(m_now, nowUs);
    while (!m_events.empty() && m_events.begin()->first <= m_now) {
        std::function<void()> event = std::move(m_events.begin()->second);
        m_events.erase(m_events.begin());
        if (!m_removed)
            event();
    }
}

// ---- handshake -----------------------------------------------------------------------------

void PcieController::answer(uint32_t state, uint32_t status)
{
    m_f2hMessage[0] = status << 16 | state;
    if (!(m_doorbell & 1))
        ++m_interruptsRaised;
    m_doorbell |= 1;
}

void PcieController::onHostMessage()
{
    if (m_silent || m_scenario.silentFromStart)
        return;
    const uint32_t state = m_h2fMessage[0] & 0xFFFF;
    m_hostStates.push_back(state);
    if (m_scenario.silentFromState >= 0 && state == uint32_t(m_scenario.silentFromState)) {
        m_silent = true;
        return;
    }
    uint32_t status = 1;
    if (!m_badStatusUsed && m_scenario.badStatusAtState >= 0 &&
        state == uint32_t(m_scenario.badStatusAtState)) {
        m_badStatusUsed = true;
        status = 2;
    }
    uint32_t reply = state;
    switch (state) {
    case 2:
        if (m_h2fMessage[1] != m_scenario.hostSignature) {
            ++m_signatureMismatches;
            status = 2;
        }
        break;
    case 3:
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
    uint8_t sum = 0;
    for (unsigned i = 0; i < length; ++i)
        sum ^= page[4 + i];
    page[1] = sum;
    const bool bad = s.checksum == ControllerScenario::Checksum::AlwaysBad ||
                     (s.checksum == ControllerScenario::Checksum::OnceBad && !m_badChecksumUsed);
    if (bad) {
        m_badChecksumUsed = true;
        page[1] ^= 0x5A;
    }
    m_dma.write(m_pageAddress, page, sizeof(page));
}

void PcieController::readHostPage()
{
    uint8_t page[128];
    if (!m_dma.read(m_pageAddress, page, sizeof(page))) {
        m_pageErrors.push_back("page not readable");
        return;
    }
    const unsigned code = page[0];
    const uint16_t length = get16(&page[2]);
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
    m_pagesAccepted |= 1u << code;
}

void PcieController::configureRings()
{
    if (!(m_pagesAccepted & (1u << 4))) {
        m_pageErrors.push_back("end of handshake without page 4");
        return;
    }
    const CommandListPage &c = m_commandList;
    const bool exponent = m_scenario.capability & 0x4000;
    m_depth = exponent ? (c.depth22 < 9 ? 1u << c.depth22 : 256u) : (c.depth22 ? c.depth22 : 256u);
    m_outEntrySize = 4u << std::min<uint8_t>(c.outboundExponent, 4);
    m_inboundRing = c.inboundRing;
    if (m_scenario.kind == ControllerKind::OlderB) {
        m_outboundShadowB = c.outboundRing;
        m_outboundRing = c.outboundRing + 4;
    } else {
        m_outboundRing = c.outboundRing;
    }
    m_firmwareIn = m_firmwareOut = (m_depth - 1) | m_map.toggleBit;
    m_inWrap = m_outWrap = false;
    m_ringsReady = true;
}

// ---- rings ---------------------------------------------------------------------------------

uint32_t PcieController::nextPointer(uint32_t pointer) const
{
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
    const bool spare = m_scenario.capability & 0x8;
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
        if (!m_dma.read(m_inboundRing + uint64_t(index) * 16, entry, sizeof(entry)))
            continue;
        ++m_entriesIn;
        runFrame(uint64_t(get32(&entry[0])) | uint64_t(get32(&entry[4])) << 32, get32(&entry[8]));
    }
    uint8_t shadow[4];
    if (m_dma.read(inboundShadowAddress(), shadow, 4) && get32(shadow) == 0xFFF &&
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
    const bool now = m_scenario.refill == ControllerScenario::Refill::AtOnce ||
                     (m_scenario.refill == ControllerScenario::Refill::AfterCompletions &&
                      m_completionsSinceRefillRequest >= m_scenario.refillAfter);
    if (now)
        refillCredits();
}

void PcieController::refillCredits()
{
    uint8_t shadow[4];
    put32(shadow, m_depth);
    m_dma.write(inboundShadowAddress(), shadow, 4);
    m_refillPending = false;
}

void PcieController::runFrame(uint64_t frame, uint32_t words)
{
    uint8_t header[32];
    if (!m_dma.read(frame, header, sizeof(header))) {
        ++m_frameErrors;
        return;
    }
    Command cmd;
    cmd.target = header[0];
    cmd.lun = header[1];
    cmd.tag = get16(&header[2]);
    cmd.flags = header[4];
    cmd.dataLength = get32(&header[8]);
    std::memcpy(cmd.cdb.data(), &header[16], 16);
    const unsigned count = header[7];
    const bool compact = m_scenario.capability & 0x10;
    const unsigned entrySize = compact ? 12 : 16;
    if (words != (32 + entrySize * count) / 4)
        ++m_frameErrors;
    std::vector<uint8_t> list(size_t(count) * entrySize);
    if (count && !m_dma.read(frame + 32, list.data(), list.size())) {
        ++m_frameErrors;
        list.clear();
    }
    for (size_t at = 0; at + entrySize <= list.size(); at += entrySize) {
        const uint8_t *e = &list[at];
        const uint64_t address = uint64_t(get32(e)) | uint64_t(get32(e + 4)) << 32;
        const uint32_t length = compact ? get32(e + 8) & 0x3FFFFF : get32(e + 12);
        cmd.segments.push_back({address, length});
    }
    cmd.unit = unit(cmd.target, cmd.lun);

    Completion done;
    auto handler = m_handlers.find(cmd.cdb[0]);
    if (handler == m_handlers.end())
        done = checkCondition(cmd.tag, 0x5, 0x20, 0);
    else
        done = handler->second(*this, cmd);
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
            done.tag = f.tag;
            break;
        }
    }
    if (m_withhold) {
        m_held.push_back(done);
        return;
    }
    schedule(m_scenario.completionLatencyUs, [this, done] { complete(done); });
}

void PcieController::releaseCompletions()
{
    m_withhold = false;
    for (const Completion &c : m_held)
        schedule(m_scenario.completionLatencyUs, [this, c] { complete(c); });
    m_held.clear();
}

void PcieController::postCompletion(const Completion &completion)
{
    complete(completion);
}

void PcieController::complete(const Completion &c)
{
    if (!m_ringsReady)
        return;
    m_firmwareOut = nextPointer(m_firmwareOut);
    const uint32_t slot = m_firmwareOut & m_map.slotMask;
    uint32_t index = slot;
    if (m_scenario.capability & 0x8) {
        if (slot == 0 && m_outWrap)
            index = m_depth;
        m_outWrap = true;
    }
    const uint64_t address = m_outboundRing + uint64_t(index) * m_outEntrySize;
    uint8_t entry[64] = {};
    if (m_dma.read(address, entry, 4) && get16(&entry[2]) != kEmptyTag)
        ++m_overruns;
    std::memset(entry, 0, sizeof(entry));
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
    m_dma.write(address, entry, m_outEntrySize);

    uint8_t shadow[8] = {};
    put32(shadow, m_firmwareOut);
    if (m_scenario.kind == ControllerKind::OlderB) {
        m_dma.write(m_outboundShadowB, shadow, 4);
    } else {
        const auto &r = m_registers[registerBar()];
        auto low = r.find(m_map.outShadowBaseLow), high = r.find(m_map.outShadowBaseHigh);
        if (low != r.end() && high != r.end())
            m_dma.write(uint64_t(low->second) | uint64_t(high->second) << 32, shadow, 8);
    }
    ++m_entriesOut;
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
    m_handlers[opcode] = std::move(handler);
}

bool PcieController::copyToHost(const Command &command, const uint8_t *data, uint32_t length)
{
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

PcieController::Completion PcieController::checkCondition(uint16_t tag, uint8_t key, uint8_t asc,
                                                          uint8_t ascq)
{
    Completion c;
    c.tag = tag;
    c.status = 2;
    c.flags = 0x1;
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
    const uint32_t bit = m_map.outErrorBits & (~m_map.outErrorBits + 1);
    if (!(m_outboundCause & bit))
        ++m_interruptsRaised;
    m_outboundCause |= bit;
}

void PcieController::ringDoorbell(uint32_t bits)
{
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
