#include "SimController.h"

#include "SimState.h"

namespace Nolva::Sim {

SimController &SimController::instance()
{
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

bool SimController::patchField(uint8_t adapterId, Record record, uint16_t key, std::size_t offset,
                               uint64_t value, unsigned width)
{
    if (width != 1 && width != 2 && width != 4 && width != 8)
        return false;
    std::vector<uint8_t> bytes(width);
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
    return SimState::instance().setFault(function, status, count, false);
}

bool SimController::failAlways(const std::string &function, uint8_t status)
{
    return SimState::instance().setFault(function, status, 0, true);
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

} // namespace Nolva::Sim
