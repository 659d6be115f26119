/*
 * Passes control calls on to the one SimState instance, which holds the adapters, faults, call log
 * and flash state; a SimController has no data of its own. The little work done here fits the
 * caller's values to what SimState takes: patchField cuts an integer into bytes, pushEvent fills a
 * SimEvent from an Event, and paramsFromBytes packs bytes into event parameters. The two C
 * functions at the end reach the same instance for programs that look them up by name at run time.
 */
#include "SimController.h"

#include "SimState.h"

namespace Nolva::Sim {

SimController &SimController::instance()
{
    // Built on the first call; the language lets one thread build it while others wait.
    static SimController controller;
    return controller;
}

void SimController::reset()
{
    SimState::instance().reset();
}

bool SimController::loadScenarioFile(const std::string &path, std::string *error)
{
    return SimState::instance().loadScenarioFile(path, error);
}

bool SimController::loadScenarioText(const std::string &json, std::string *error)
{
    // Text has no path, so a fixed label goes along where loadScenarioFile has the file's name.
    return SimState::instance().loadScenarioText(json, "scenario text", error);
}

uint8_t SimController::adapterCount() const
{
    return SimState::instance().visibleAdapters();
}

bool SimController::plugAtRescan(const std::string &adapterJson, std::string *error)
{
    return SimState::instance().plugAtRescan(adapterJson, error);
}

bool SimController::unplugAtRescan(uint8_t adapterId)
{
    return SimState::instance().unplugAtRescan(adapterId);
}

void SimController::reorderAtRescan(const std::vector<uint8_t> &order)
{
    SimState::instance().reorderAtRescan(order);
}

bool SimController::patchField(uint8_t adapterId, Record record, uint16_t key, std::size_t offset,
                               uint64_t value, unsigned width)
{
    // Other widths are refused before SimState is asked. With at most 8 bytes the largest shift
    // below is 56, within the 64 bits of `value`.
    if (width != 1 && width != 2 && width != 4 && width != 8)
        return false;
    std::vector<uint8_t> bytes(width);
    // Lowest byte first, whatever the host's byte order. Bits above the width are dropped: 0x12345
    // with width 2 becomes 45 23.
    for (unsigned i = 0; i < width; ++i)
        bytes[i] = static_cast<uint8_t>(value >> (8 * i));
    return SimState::instance().patchBytes(adapterId, record, key, offset, bytes);
}

bool SimController::patchBytes(uint8_t adapterId, Record record, uint16_t key, std::size_t offset,
                               const std::vector<uint8_t> &bytes)
{
    return SimState::instance().patchBytes(adapterId, record, key, offset, bytes);
}

bool SimController::failNext(const std::string &function, uint8_t status, unsigned count)
{
    // The last argument tells a lasting fault from a counted one; this one is used up after
    // `count` calls.
    return SimState::instance().setFault(function, status, count, false);
}

bool SimController::failAlways(const std::string &function, uint8_t status)
{
    // The count is 0 because a lasting fault has none.
    return SimState::instance().setFault(function, status, 0, true);
}

bool SimController::failAlwaysOn(uint8_t adapterId, const std::string &function, uint8_t status)
{
    return SimState::instance().setAdapterFault(adapterId, function, status);
}

bool SimController::failAlwaysOnPlugged(const std::string &function, uint8_t status)
{
    return SimState::instance().setPluggedFault(function, status);
}

void SimController::failAdapterList(uint8_t status)
{
    SimState::instance().failAdapterList(status);
}

void SimController::clearFaults()
{
    SimState::instance().clearFaults();
}

bool SimController::tamperNextPage(const std::string &function, PageTamper tamper)
{
    return SimState::instance().tamperNextPage(function, tamper);
}

std::vector<SimController::Call> SimController::callLog() const
{
    return SimState::instance().callLog();
}

void SimController::clearCallLog()
{
    SimState::instance().clearCallLog();
}

void SimController::setCallLogEnabled(bool enabled)
{
    SimState::instance().setCallLogEnabled(enabled);
}

unsigned SimController::callCount(const std::string &function) const
{
    return SimState::instance().callCount(function);
}

void SimController::setArrayObserver(ArrayObserver observer)
{
    SimState::instance().setArrayObserver(std::move(observer));
}

void SimController::setWallClock(WallClock clock)
{
    SimState::instance().setWallClock(std::move(clock));
}

std::array<uint32_t, 4> SimController::paramsFromBytes(const std::vector<uint8_t> &bytes)
{
    std::array<uint32_t, 4> params{};
    // Four bytes go into each parameter, the first one lowest: 41 42 43 44 45 gives 0x44434241 and
    // 0x45. Bytes after the 16th are ignored. The cast comes before the shift because a plain byte
    // would be promoted to a signed int, which a shift by 24 can overflow.
    for (std::size_t i = 0; i < bytes.size() && i < 16; ++i)
        params[i / 4] |= uint32_t(bytes[i]) << (8 * (i % 4));
    return params;
}

uint32_t SimController::pushEvent(uint8_t adapterId, const Event &event)
{
    SimEvent e;
    e.eventClass = event.eventClass;
    e.code = event.code;
    e.timeStamp = event.timeStamp;
    e.deviceId = event.deviceId;
    e.severity = event.severity;
    e.params = event.params;
    e.sense = event.sense;
    // An explicit length wins even when it differs from the number of sense bytes, so a test can
    // send an event whose length field disagrees with its data.
    e.senseLength = event.senseLength.value_or(static_cast<uint8_t>(event.sense.size()));
    return SimState::instance().pushEvent(adapterId, std::move(e));
}

bool SimController::restartEventLog(uint8_t adapterId, uint32_t firstSequence)
{
    return SimState::instance().restartEventLog(adapterId, firstSequence);
}

bool SimController::redeliverEventsFrom(uint8_t adapterId, uint32_t sequence)
{
    return SimState::instance().redeliverEventsFrom(adapterId, sequence);
}

void SimController::misreportNextEventCount(uint8_t count)
{
    SimState::instance().misreportNextEventCount(count);
}

bool SimController::removeDiskRaidStatus(uint8_t adapterId, uint16_t diskId)
{
    return SimState::instance().removeDiskRaidStatus(adapterId, diskId);
}

void SimController::tick(unsigned percent)
{
    SimState::instance().tick(percent);
}

std::chrono::milliseconds SimController::taskTickInterval() const
{
    return SimState::instance().taskTickInterval();
}

void SimController::holdFlashBefore(unsigned page)
{
    // The flash call blocks at the gate, so it has to run on another thread than the one that
    // calls waitForFlashHold and then releaseFlash.
    SimState::instance().holdFlashBefore(page);
}

bool SimController::waitForFlashHold(std::chrono::milliseconds timeout)
{
    return SimState::instance().waitForFlashHold(timeout);
}

void SimController::releaseFlash()
{
    SimState::instance().releaseFlash();
}

void SimController::refuseFlashPage(unsigned page, uint8_t status)
{
    SimState::instance().refuseFlashPage(page, status);
}

std::vector<uint8_t> SimController::flashedImage(uint8_t adapterId) const
{
    return SimState::instance().flashedImage(adapterId);
}

bool SimController::failWipeOf(uint8_t adapterId, uint16_t diskId, uint8_t status)
{
    return SimState::instance().failWipeOf(adapterId, diskId, status);
}

bool SimController::writeFirmwareImage(const std::string &path, std::size_t size, uint8_t type,
                                       const std::array<uint16_t, 4> &version,
                                       std::optional<uint16_t> deviceId, uint8_t adapterId)
{
    // An unset `deviceId` is handed on unset, since the fallback comes from the adapter's own
    // record, which SimState holds.
    return SimState::instance().writeFirmwareImage(path, size, type, version, deviceId, adapterId);
}

} // namespace Nolva::Sim

// C linkage keeps the exported name unmangled, so it must stay equal to the string in
// kArrayObserverHook.
extern "C" void
nolva_sim_set_array_observer(const Nolva::Sim::SimController::ArrayObserver *observer)
{
    // The function object is copied, so the caller's own may go away after the call; whatever it
    // refers to must live on. Null turns into an empty observer.
    Nolva::Sim::SimController::instance().setArrayObserver(
            observer ? *observer : Nolva::Sim::SimController::ArrayObserver());
}

extern "C" void nolva_sim_set_call_log_enabled(int enabled)
{
    Nolva::Sim::SimController::instance().setCallLogEnabled(enabled != 0);
}
