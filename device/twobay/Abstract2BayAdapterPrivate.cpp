/*
 * Speaks the enclosure's command protocol over HID feature reports and turns the answers into
 * states, texts and records. A read normally sends a request, pauses for the time that command
 * needs, then fetches a report that must begin with the same request bytes; the cross-process lock
 * is held over both halves. A read without a usable answer yields a fallback such as 15, zero, an
 * empty text or a default record, and failed transfers are counted in a shared counter. Writes
 * wait for a limited time and are withdrawn when they have not begun by then.
 */
#include "Abstract2BayAdapterPrivate.h"

#include "ClockWait.h"
#include "RaidModes.h"
#include "TaskRunner.h"

#include <algorithm>

namespace Nolva {

namespace {

using Bytes = Abstract2BayAdapterPrivate::Bytes;

// Size of the alias field in both directions; writeAlias cuts longer texts to it.
constexpr std::size_t kAliasLength = 32;
constexpr std::size_t kBridgeSerialLength = 16;
// Stands for no answer as well as for an answer outside the range a query accepts.
constexpr std::uint8_t kUnknown = 15;

bool allBytesAre(const Bytes &bytes, std::uint8_t value)
{
    return std::all_of(bytes.begin(), bytes.end(), [value](std::uint8_t b) { return b == value; });
}

bool isBlank(const Bytes &payload)
{
    // An answer of only 0x00 or only 0xFF bytes carries no data. An empty payload counts as blank
    // too.
    return allBytesAre(payload, 0x00) || allBytesAre(payload, 0xFF);
}

bool isBusy(const Bytes &payload)
{
    // Busy is 0x0F followed by nothing but zeros, so a one-byte payload of 0x0F is enough. The
    // empty test must come first, as begin() + 1 would otherwise pass the end.
    return !payload.empty() && payload[0] == 0x0F &&
           std::all_of(payload.begin() + 1, payload.end(), [](std::uint8_t b) { return b == 0; });
}

// Text up to the first NUL, or every byte when there is none.
std::string textToNul(const Bytes &payload)
{
    const auto end = std::find(payload.begin(), payload.end(), std::uint8_t(0));
    return std::string(payload.begin(), end);
}

// ATA identify text: every pair of bytes swapped, every byte kept.
std::string swappedText(const Bytes &payload)
{
    std::string text(payload.begin(), payload.end());
    // Stopping at i + 1 leaves the last byte of an odd length in place. The bytes "TS31" become
    // "ST13".
    for (std::size_t i = 0; i + 1 < text.size(); i += 2)
        std::swap(text[i], text[i + 1]);
    return text;
}

std::uint64_t littleEndian64(const Bytes &payload)
{
    std::uint64_t value = 0;
    // The lowest byte comes first, so 00 01 followed by zeros gives 256, and an empty payload
    // gives 0. Each byte is widened before the shift, since shifting a plain int by 32 or more is
    // undefined.
    for (std::size_t i = 0; i < 8 && i < payload.size(); ++i)
        value |= std::uint64_t(payload[i]) << (8 * i);
    return value;
}

template <typename Record>
Record recordFrom(const Bytes &payload)
{
    // All or nothing: a payload that is too short leaves the record in its default state instead
    // of half filled.
    Record record;
    if (payload.size() >= record.bytes.size())
        std::copy_n(payload.begin(), record.bytes.size(), record.bytes.begin());
    return record;
}

std::uint8_t firstByteOr(const Bytes &payload, std::uint8_t fallback)
{
    return payload.empty() ? fallback : payload[0];
}

std::uint8_t upTo(std::uint8_t value, std::uint8_t highest)
{
    // With a highest value of 2, an answer of 2 is kept and 3 becomes 15.
    return value <= highest ? value : kUnknown;
}

} // namespace

Abstract2BayAdapterPrivate::PreparationWaits
Abstract2BayAdapterPrivate::drawPreparationWaits(std::mt19937 &generator)
{
    using std::chrono::milliseconds;
    // Both ends of the range can be drawn.
    auto draw = [&generator](int low, int high) {
        return milliseconds(std::uniform_int_distribution<int>(low, high)(generator));
    };
    // The draws share one generator, so changing their order would change which wait a given seed
    // produces.
    PreparationWaits waits;
    waits.a = draw(100, 150);
    waits.b = draw(250, 2500);
    waits.c = draw(10, 100);
    waits.d = draw(1000, 1100);
    waits.e = draw(2000, 3000);
    return waits;
}

// The three later times copy the first one, which therefore has to be declared before them in the
// class. As all start equal, acknowledgeMatchesRequest is true until a request or an
// acknowledgement moves one of them.
Abstract2BayAdapterPrivate::Abstract2BayAdapterPrivate(const std::wstring &devicePath,
                                                       bool enableInputReports,
                                                       const Platform::SteadyClock &clock)
    : HIDEntryPoint(devicePath, 3, 1, clock)
    , lastRaidSetupRequestTime(clock.now())
    , acknowledgeRequestTime(lastRaidSetupRequestTime)
    , lastRebuildProgressUpdate(lastRaidSetupRequestTime)
    , lastFullCacheUpdate(lastRaidSetupRequestTime)
    , m_clock(clock)
{
    open(enableInputReports);
}

Abstract2BayAdapterPrivate::~Abstract2BayAdapterPrivate()
{
    // Done here while the members still exist, since the base class destructor runs only after
    // they are gone.
    closeAndJoin();
}

std::chrono::milliseconds Abstract2BayAdapterPrivate::ipcLockTimeout() const
{
    // Longer than another holder's usual exchange, whose limits add up to 50 ms for sending, at
    // most 350 ms of settling and 200 ms for the answer, 600 ms together.
    return std::chrono::milliseconds(1000);
}

std::chrono::milliseconds Abstract2BayAdapterPrivate::sendTimeout() const
{
    return std::chrono::milliseconds(50);
}

std::chrono::milliseconds Abstract2BayAdapterPrivate::answerTimeout() const
{
    return std::chrono::milliseconds(200);
}

std::chrono::milliseconds Abstract2BayAdapterPrivate::commandSettleTime(const Bytes &request) const
{
    using std::chrono::milliseconds;
    if (request.empty())
        return milliseconds(0);
    // The pause depends on the first byte of the request. A command that is not listed gets 0, and
    // exchange then never fetches an answer for it, so a new command that is read through exchange
    // needs an entry here.
    switch (request[0]) {
    case 0x01:
    case 0x02:
    case 0x03:
    case 0xFF:
        return milliseconds(1);
    case 0x04:
    case 0x08:
        return milliseconds(350);
    case 0x06:
    case 0x20:
    case 0x21:
        return milliseconds(15);
    case 0x07:
        return milliseconds(5);
    default:
        return milliseconds(0);
    }
}

Bytes Abstract2BayAdapterPrivate::exchange(const Bytes &request, std::size_t n, bool rejectBlank,
                                           bool rejectBusy)
{
    if (request.empty())
        return {};
    // Held from the request to the answer, so another process that uses the same lock cannot put
    // its own request between the two.
    if (!lockIPCMutex(ipcLockTimeout().count()))
        return {};
    Bytes answer;
    // The same deadline limits the transfer and the wait for it.
    const auto deadline = m_clock.now() + sendTimeout();
    auto sent = setFeatureReport(request, m_clock, deadline);
    if (ClockWait::waitReadyUntil(sent, deadline, m_clock)) {
        const auto settle = commandSettleTime(request);
        if (settle.count() > 0) {
            m_clock.sleepFor(settle);
            // Passes false because the lock is already held here.
            answer = readAnswer(false, request, n, rejectBlank, rejectBusy, true);
        }
    } else {
        ++unanswered;
    }
    unlockIPCMutex();
    return answer;
}

Bytes Abstract2BayAdapterPrivate::readAnswer(bool lockMutex, const Bytes &request, std::size_t n,
                                             bool rejectBlank, bool rejectBusy,
                                             bool useAnswerTimeout)
{
    if (lockMutex) {
        if (!lockIPCMutex(ipcLockTimeout().count()))
            return {};
        // The locking form takes the lock and calls itself without locking, so each return of the
        // inner call passes the unlock.
        Bytes answer = readAnswer(false, request, n, rejectBlank, rejectBusy, useAnswerTimeout);
        unlockIPCMutex();
        return answer;
    }
    if (request.empty() || n == 0)
        return {};
    const auto deadline =
            m_clock.now() + (useAnswerTimeout ? answerTimeout() : std::chrono::milliseconds(1));
    auto pending = getFeatureReport(request, m_clock, deadline);
    if (!ClockWait::waitReadyUntil(pending, deadline, m_clock)) {
        ++unanswered;
        return {};
    }
    const auto result = pending.get();
    const Bytes &report = result.first;
    // The size is checked before the comparison so that it cannot run past the report. For the
    // request 02 02 01 with one byte wanted, the report needs at least four bytes: the three
    // echoed ones and the state.
    if (!result.second || report.size() < request.size() + n ||
        !std::equal(request.begin(), request.end(), report.begin())) {
        ++unanswered;
        return {};
    }
    const auto payloadStart = report.begin() + std::ptrdiff_t(request.size());
    // Exactly n bytes are taken; whatever the report holds after them is dropped.
    Bytes payload(payloadStart, payloadStart + std::ptrdiff_t(n));
    // A blank or busy payload returns empty like a failure but is not added to the unanswered
    // count, because the device did reply.
    if (rejectBlank && isBlank(payload))
        return {};
    if (rejectBusy && isBusy(payload))
        return {};
    return payload;
}

std::uint8_t Abstract2BayAdapterPrivate::readRaidMode()
{
    // Fetches the report without sending a request first, and takes the lock itself as no exchange
    // surrounds it. A report of 0x01 and a mode is the command that writeRaidMode sends.
    const Bytes payload = readAnswer(true, {0x01}, 1, false, false, true);
    if (payload.empty())
        return kUnknown;
    return isKnownRaidMode(payload[0]) ? payload[0] : kUnknown;
}

std::string Abstract2BayAdapterPrivate::readAlias()
{
    return readAliasAnswer().value_or(std::string());
}

std::optional<std::string> Abstract2BayAdapterPrivate::readAliasAnswer()
{
    // Blank answers are let through: an alias of only zeros is a valid empty text, whereas a
    // missing answer becomes nullopt.
    const Bytes payload = readAnswer(true, {0x06}, kAliasLength, false, false, true);
    if (payload.empty())
        return std::nullopt;
    return textToNul(payload);
}

bool Abstract2BayAdapterPrivate::refreshAlias(bool *changed)
{
    std::optional<std::string> fresh = readAliasAnswer();
    // A failed read leaves the cached alias as it was and marks it to be read again; a successful
    // one clears the mark.
    aliasReadAgain = !fresh;
    if (!fresh)
        return false;
    // The first alias ever read also counts as a change, since the empty optional differs from any
    // text. The flag is never reset here.
    if (changed && alias != fresh)
        *changed = true;
    alias = std::move(fresh);
    return true;
}

bool Abstract2BayAdapterPrivate::laneHeld() const
{
    const std::shared_ptr<Platform::TaskLane> &lane = deviceLane();
    // Without a lane nothing can be holding it, so the answer is false.
    return lane && lane->busy();
}

std::uint8_t Abstract2BayAdapterPrivate::readPackageVDState()
{
    const std::uint8_t state = firstByteOr(exchange({0x02, 0x01, 0x00}, 1, false, true), kUnknown);
    // The states 0 to 3 and 127 are kept and others become 15.
    return state <= 3 || state == 127 ? state : kUnknown;
}

namespace {

// Each index from 0 up gets an entry, also when its read fails, so the table size equals the count
// rather than the number of answers.
template <typename Read>
ByteTable readIndexedStates(std::uint8_t count, Read read)
{
    ByteTable states;
    for (std::uint8_t i = 0; i < count; ++i)
        states[i] = read(i);
    return states;
}

} // namespace

ByteTable Abstract2BayAdapterPrivate::readHddStates(const DeviceInfoRecord &info)
{
    return readIndexedStates(info.bayCount(), [this](std::uint8_t i) {
        const std::uint8_t state = firstByteOr(exchange({0x02, 0x02, i}, 1, false, true), kUnknown);
        // State 5 is valid although 3 and 4 are not, so upTo does not fit here.
        return state <= 2 || state == 5 ? state : kUnknown;
    });
}

ByteTable Abstract2BayAdapterPrivate::readTemperatureStates(const DeviceInfoRecord &info)
{
    return readIndexedStates(info.temperatureSensorCount(), [this](std::uint8_t i) {
        return upTo(firstByteOr(exchange({0x02, 0x03, i}, 1, false, true), kUnknown), 2);
    });
}

ByteTable Abstract2BayAdapterPrivate::readFanStates(const DeviceInfoRecord &info)
{
    return readIndexedStates(info.fanCount(), [this](std::uint8_t i) {
        return upTo(firstByteOr(exchange({0x02, 0x04, i}, 1, false, true), kUnknown), 2);
    });
}

std::uint8_t Abstract2BayAdapterPrivate::readAcknowledgeMode()
{
    // A busy answer need not be rejected: its 0x0F is above 4 and becomes 15 anyway.
    return upTo(firstByteOr(exchange({0x02, 0x05, 0x00}, 1, false, false), kUnknown), 4);
}

std::uint8_t Abstract2BayAdapterPrivate::readPowerMode()
{
    return upTo(firstByteOr(exchange({0x02, 0x06, 0x00}, 1, false, false), kUnknown), 1);
}

NxpVersionRecord Abstract2BayAdapterPrivate::readNxpVersion()
{
    return recordFrom<NxpVersionRecord>(
            exchange({0x03, 0x01}, NxpVersionRecord::kSize, false, false));
}

DeviceInfoRecord Abstract2BayAdapterPrivate::readDeviceInfo()
{
    return recordFrom<DeviceInfoRecord>(
            exchange({0x03, 0x02}, DeviceInfoRecord::kSize, false, false));
}

std::uint8_t Abstract2BayAdapterPrivate::readLinkType()
{
    return upTo(firstByteOr(exchange({0x03, 0x03}, 1, false, false), kUnknown), 2);
}

std::string Abstract2BayAdapterPrivate::readUsbBridgeSerial()
{
    // Rejecting blanks turns an answer of only 0xFF bytes into an empty text instead of sixteen
    // stray characters.
    return textToNul(exchange({0x08}, kBridgeSerialLength, true, false));
}

std::uint64_t Abstract2BayAdapterPrivate::readDiskSectorCount(std::uint8_t bay)
{
    // A blank answer becomes 0, which the capacity checks treat as an unusable disk; without the
    // rejection, all 0xFF would read as a huge count.
    return littleEndian64(exchange({0x04, 0x01, bay}, 8, true, false));
}

std::string Abstract2BayAdapterPrivate::readDiskFirmware(std::uint8_t bay)
{
    return swappedText(exchange({0x04, 0x02, bay}, 8, true, false));
}

std::string Abstract2BayAdapterPrivate::readDiskSerial(std::uint8_t bay)
{
    return swappedText(exchange({0x04, 0x03, bay}, 20, true, false));
}

std::string Abstract2BayAdapterPrivate::readDiskModel(std::uint8_t bay)
{
    return swappedText(exchange({0x04, 0x04, bay}, 40, true, false));
}

std::uint64_t Abstract2BayAdapterPrivate::readDiskRebuildLbaCount(std::uint8_t bay)
{
    // Here 0 means that no count is available, and rebuildProgress then reports its result as
    // unknown.
    return littleEndian64(exchange({0x04, 0x05, bay}, 8, true, false));
}

std::array<std::uint8_t, 3> Abstract2BayAdapterPrivate::readRecordFF()
{
    std::array<std::uint8_t, 3> record{};
    const Bytes payload = exchange({0xFF}, record.size(), false, false);
    if (payload.size() >= record.size())
        std::copy_n(payload.begin(), record.size(), record.begin());
    return record;
}

LedCommandVersion Abstract2BayAdapterPrivate::readLedCommandVersion()
{
    return recordFrom<LedCommandVersion>(
            exchange({0x03, 0x04}, LedCommandVersion::kSize, false, false));
}

LedGroupLayout Abstract2BayAdapterPrivate::readLedGroupLayout()
{
    return recordFrom<LedGroupLayout>(exchange({0x03, 0x05}, LedGroupLayout::kSize, false, false));
}

LedGroupRgbConfiguration Abstract2BayAdapterPrivate::readLedGroupRgb(std::uint8_t group)
{
    LedGroupRgbConfiguration config;
    // One byte less than the record, because the group id is part of the echoed request and is put
    // back in front afterwards.
    const Bytes payload =
            exchange({0x20, group}, LedGroupRgbConfiguration::kSize - 1, false, false);
    if (payload.empty())
        return config;
    config.bytes[0] = group;
    std::copy(payload.begin(), payload.end(), config.bytes.begin() + 1);
    return config;
}

std::uint16_t Abstract2BayAdapterPrivate::readLedGroupMono(std::uint8_t group)
{
    // The same request as for an RGB group, but only the first payload byte, the intensity, is
    // needed.
    const Bytes payload = exchange({0x20, group}, 1, false, false);
    if (payload.empty())
        return 0;
    return LedGroupMonoConfiguration{group, payload[0]}.packed();
}

std::uint8_t Abstract2BayAdapterPrivate::readStatusItem8()
{
    return firstByteOr(exchange({0x02, 0x08, 0x00}, 1, false, false), 0);
}

std::array<std::uint8_t, 2> Abstract2BayAdapterPrivate::readStatusItem7()
{
    const std::uint8_t value = firstByteOr(exchange({0x02, 0x07, 0x00}, 1, false, false), 0);
    // The lower four bits come first: 0x21 gives {1, 2}.
    return {std::uint8_t(value & 0x0F), std::uint8_t(value >> 4)};
}

std::uint8_t Abstract2BayAdapterPrivate::readStatusItem9()
{
    return firstByteOr(exchange({0x02, 0x09, 0x00}, 1, false, false), 0);
}

bool Abstract2BayAdapterPrivate::writeLocked(const Bytes &report, bool settle)
{
    if (!lockIPCMutex(ipcLockTimeout().count()))
        return false;
    bool done = false;
    const auto deadline = m_clock.now() + sendTimeout();
    auto sent = setFeatureReport(report, m_clock, deadline);
    // A write given up on is withdrawn where it has not begun, so that a command answered as
    // not done never reaches the device later (one that has begun may: the device has it).
    if (ClockWait::waitReadyUntil(sent, deadline, m_clock) ||
        (!withdrawExchange() && ClockWait::isReady(sent))) {
        // Reached when the write finished in time, or when it could not be withdrawn because it
        // had just finished. The result then tells whether the device took it.
        done = sent.get().second;
        // The pause happens with the lock still held, which keeps other holders from sending
        // before the command has settled.
        if (settle)
            m_clock.sleepFor(commandSettleTime(report));
    }
    unlockIPCMutex();
    return done;
}

bool Abstract2BayAdapterPrivate::writeAlias(const std::string &text)
{
    // A short alias is padded with zeros. One of 32 bytes or more fills the field and goes out
    // without a closing NUL.
    Bytes report(1 + kAliasLength, 0);
    report[0] = 0x06;
    std::copy_n(text.begin(), std::min(text.size(), kAliasLength), report.begin() + 1);
    // The settle pause matters here, as the alias is read back straight afterwards without a
    // request of its own.
    const bool done = writeLocked(report, true);
    // Where the alias cannot be read back, the enclosure holds what it took: the text up to
    // the field's end or its first NUL, read again at the next refresh.
    if (done && !refreshAlias(nullptr))
        alias = textToNul(Bytes(report.begin() + 1, report.end()));
    return done;
}

bool Abstract2BayAdapterPrivate::writeLedGroupMono(const LedGroupMonoConfiguration &config,
                                                   bool skipSettle)
{
    Bytes report(41, 0);
    report[0] = 0x21;
    report[1] = config.groupId;
    report[2] = config.intensity;
    // Skipping the settle time saves the 15 ms pause after this command; the caller then has to
    // allow for it.
    return writeLocked(report, !skipSettle);
}

bool Abstract2BayAdapterPrivate::writeLedGroupRgb(const LedGroupRgbConfiguration &config,
                                                  bool skipSettle)
{
    Bytes report(1 + config.bytes.size());
    report[0] = 0x21;
    std::copy(config.bytes.begin(), config.bytes.end(), report.begin() + 1);
    return writeLocked(report, !skipSettle);
}

bool Abstract2BayAdapterPrivate::writeLowPowerMode()
{
    const bool done = writeLocked({0x07, 0x01, 0x01}, true);
    if (done)
        powerMode = readPowerMode();
    return done;
}

bool Abstract2BayAdapterPrivate::writeRaidMode(std::uint8_t mode)
{
    // The RAID write has its own time limit instead of the short send limit used by writeLocked.
    const auto deadline = m_clock.now() + kRaidWriteTimeout;
    auto sent = setFeatureReport({0x01, mode}, m_clock, deadline);
    // Given up on, as writeLocked: withdrawn where it has not begun.
    if (!ClockWait::waitReadyUntil(sent, deadline, m_clock) &&
        (withdrawExchange() || !ClockWait::isReady(sent)))
        return false;
    if (!sent.get().second)
        return false;
    // Only array modes are remembered as a request. Another byte, such as the 15 from
    // requestRaidSetup, is sent but leaves the last request and its time alone.
    if (isArrayRaidMode(mode)) {
        lastRaidSetupRequestTime = m_clock.now();
        // Pairs the cached mode with the new one. The cached mode itself is not touched, as
        // success means that the write was taken and not that the array has changed.
        raidSetupRequest = {raidMode, mode};
    }
    return true;
}

} // namespace Nolva
