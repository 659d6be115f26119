/*
 * Keeps a list of simulated HID devices in a shared state, opens handles on them and lets tests
 * change how they behave. Most control calls go through change, which edits one device under the
 * state's mutex and then wakes the waiting calls. Arrivals and removals are posted, and responders
 * called, after that mutex is released. Responder factories and default descriptors are
 * process-wide, kept in two maps under a mutex of their own. Where both mutexes are needed, the
 * state's is taken first.
 */
#include "SimHidBus.h"

#include "HidDescriptorParser.h"
#include "SimEchoResponder.h"
#include "SimHidDevice.h"
#include "SimHidDeviceState.h"

#include <cerrno>
#include <map>

namespace Nolva::Sim {

namespace {

// Guards both maps below. As function-local statics, mutex and maps are built at first use, so
// registering from another file's static initialiser works.
std::mutex &factoriesMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::map<std::pair<uint16_t, uint16_t>, SimHidBus::ResponderFactory> &factories()
{
    static std::map<std::pair<uint16_t, uint16_t>, SimHidBus::ResponderFactory> map;
    return map;
}

std::map<std::pair<uint16_t, uint16_t>, std::vector<uint8_t>> &descriptors()
{
    static std::map<std::pair<uint16_t, uint16_t>, std::vector<uint8_t>> map;
    return map;
}

// Works on the state rather than the bus, so that a device's input sink can call it without a bus
// pointer.
bool pushInputTo(SimHidBusState &state, const std::string &path, const std::vector<uint8_t> &report)
{
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        const auto device = state.find(path);
        if (!device)
            return false;
        std::vector<uint8_t> input;
        // Without numbered reports, or without known caps, a zero id goes in front: 11 22 is
        // queued as 00 11 22.
        if (!(device->caps && device->caps->numbered))
            input.push_back(0);
        input.insert(input.end(), report.begin(), report.end());
        for (SimHidDevice *handle : device->handles)
            handle->queueInput(input);
    }
    // Notified after unlocking, so a woken reader does not run straight into the held mutex.
    state.wake.notify_all();
    return true;
}

} // namespace

// Returns a running number for the entry, or noEntry while logging is off. The caller must hold
// the state's mutex.
uint64_t SimHidBusState::log(SimHidCall call)
{
    if (!logCalls)
        return noEntry;
    // firstCall is the number of the oldest entry kept, so numbers survive the dropping. With
    // firstCall 0 and 4096 entries, the next call drops entry 0, makes firstCall 1 and returns 1 +
    // 4096 - 1 = 4096.
    if (calls.size() >= SimHidBus::maxLoggedCalls) {
        calls.pop_front();
        ++firstCall;
    }
    calls.push_back(std::move(call));
    return firstCall + calls.size() - 1;
}

SimHidBus::SimHidBus(std::shared_ptr<SimDeviceMonitor> monitor)
    : m_state(std::make_shared<SimHidBusState>())
    , m_monitor(std::move(monitor))
{}

SimHidBus::~SimHidBus() = default;

// Runs f on the device under the state's mutex, then wakes all waiters so that they look at the
// new settings. f must not lock that mutex again, so callers post events only after this returns.
// False, with f not run, for an unknown path.
template <typename F>
bool SimHidBus::change(const std::string &path, F &&f)
{
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        const auto device = m_state->find(path);
        if (!device)
            return false;
        f(*device);
    }
    m_state->wake.notify_all();
    return true;
}

void SimHidBus::post(Platform::DeviceEventKind kind, const std::string &path)
{
    if (m_monitor)
        m_monitor->post({kind, Platform::DeviceClass::Hid, path});
}

std::vector<Platform::HidDeviceRecord> SimHidBus::enumerate()
{
    std::vector<Platform::HidDeviceRecord> records;
    std::lock_guard<std::mutex> lock(m_state->mutex);
    for (const auto &device : m_state->devices) {
        const SimHidDeviceSetup &setup = device->setup;
        // Left out of the listing only: owns still returns true for such a path.
        if (!setup.plugged || device->openRefusal)
            continue;
        Platform::HidDeviceRecord record;
        record.path = setup.path;
        record.attributes = {setup.vendorId, setup.productId, setup.version};
        if (!device->serialRefused)
            record.serialNumber = setup.serialNumber;
        record.manufacturer = setup.manufacturer;
        record.product = setup.product;
        record.interfaceNumber = setup.interfaceNumber;
        // A device whose caps are merely unknown gets a default HidCaps; a refusal leaves the
        // record's field untouched.
        if (!device->capsRefused)
            record.caps = device->caps.value_or(Platform::HidCaps{});
        records.push_back(std::move(record));
    }
    return records;
}

Platform::OpenResult SimHidBus::open(const std::string &path, const Platform::OpenRequest &request)
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    Platform::OpenResult result;
    const auto device = m_state->find(path);
    if (!device || !device->setup.plugged)
        result.error = ENOENT;
    else if (device->openRefusal)
        result.error = device->openRefusal;
    else {
        // Only live handles count, so one left dead by an unplug does not block a new open. Two
        // shared opens coexist; if either side is exclusive, the later one gets EBUSY.
        for (const SimHidDevice *other : device->handles) {
            if (other->live() && (request.exclusive || other->exclusive()))
                result.error = EBUSY;
        }
    }
    // Failed opens use up no handle number and are logged with id 0.
    const uint64_t id = result.error ? 0 : m_state->nextHandle++;
    m_state->log({SimHidCall::Kind::Open, path, id, {}, 0, result.error});
    if (result.error)
        return result;
    auto handle = std::make_shared<SimHidDevice>(m_state, device, id, request);
    // A raw pointer, so this list does not keep the handle open; the returned shared pointer does.
    device->handles.push_back(handle.get());
    result.handle = std::move(handle);
    return result;
}

bool SimHidBus::owns(const std::string &path) const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->find(path) != nullptr;
}

bool SimHidBus::addDevice(SimHidDeviceSetup setup)
{
    // Copied now because setup is moved into the device before these are used again.
    const bool plugged = setup.plugged;
    const std::string path = setup.path;
    const std::shared_ptr<SimHidResponder> responder = setup.responder;
    bool logCalls = true;
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        if (path.size() < 9 || m_state->find(path))
            return false;
        // The registered default fills in only when the setup has neither descriptor nor caps;
        // with none registered the descriptor stays empty.
        if (setup.descriptor.empty() && !setup.capsOverride) {
            std::lock_guard<std::mutex> factoriesLock(factoriesMutex());
            const auto it = descriptors().find({setup.vendorId, setup.productId});
            if (it != descriptors().end())
                setup.descriptor = it->second;
        }
        // The sink is stored in the setup, which the state itself owns. A strong reference here
        // would form a cycle and the state would never be freed.
        setup.inputSink = [weak = std::weak_ptr<SimHidBusState>(m_state),
                           path](const std::vector<uint8_t> &report) {
            const auto state = weak.lock();
            return state && pushInputTo(*state, path, report);
        };
        auto device = std::make_shared<SimHidDeviceState>();
        // Caps given in the setup win over the descriptor, which is then not parsed.
        device->caps = setup.capsOverride
                               ? setup.capsOverride
                               : Platform::parseHidReportDescriptor(setup.descriptor.data(),
                                                                    setup.descriptor.size());
        device->setup = std::move(setup);
        m_state->devices.push_back(std::move(device));
        logCalls = m_state->logCalls;
    }
    // A responder that joins while the log is off has to be told, since setCallLogEnabled reached
    // only the devices present at the time.
    if (responder && !logCalls)
        responder->keepLogs(false);
    if (plugged)
        post(Platform::DeviceEventKind::Arrival, path);
    return true;
}

bool SimHidBus::unplug(const std::string &path)
{
    bool was = false;
    if (!change(path, [&was](SimHidDeviceState &device) {
            was = device.setup.plugged;
            device.setup.plugged = false;
            // Marks the handles opened so far as outdated. plug leaves the count alone, so they do
            // not come back to life.
            ++device.generation;
        }))
        return false;
    // Only a real change is posted: a second unplug still returns true but sends no event.
    if (was)
        post(Platform::DeviceEventKind::RemovalComplete, path);
    return true;
}

bool SimHidBus::plug(const std::string &path)
{
    // Starts as true so that only a device found unplugged leads to an arrival.
    bool was = true;
    if (!change(path, [&was](SimHidDeviceState &device) {
            was = device.setup.plugged;
            device.setup.plugged = true;
        }))
        return false;
    if (!was)
        post(Platform::DeviceEventKind::Arrival, path);
    return true;
}

bool SimHidBus::pushInput(const std::string &path, const std::vector<uint8_t> &report)
{
    return pushInputTo(*m_state, path, report);
}

bool SimHidBus::refuseOpen(const std::string &path, int error)
{
    // A nonzero error also hides the device from enumerate; 0 lifts the refusal.
    return change(path, [error](SimHidDeviceState &device) { device.openRefusal = error; });
}

bool SimHidBus::refuseCaps(const std::string &path, bool refuse)
{
    return change(path, [refuse](SimHidDeviceState &device) { device.capsRefused = refuse; });
}

bool SimHidBus::refuseSerialNumber(const std::string &path, bool refuse)
{
    return change(path, [refuse](SimHidDeviceState &device) { device.serialRefused = refuse; });
}

bool SimHidBus::failFeatureCalls(const std::string &path, unsigned count, int error)
{
    return change(path, [count, error](SimHidDeviceState &device) {
        device.failCount = count;
        device.failError = error;
    });
}

bool SimHidBus::delayFeatureCalls(const std::string &path, std::chrono::milliseconds delay)
{
    return change(path, [delay](SimHidDeviceState &device) { device.delay = delay; });
}

bool SimHidBus::hangFeatureCalls(const std::string &path, bool hang)
{
    return change(path, [hang](SimHidDeviceState &device) { device.hang = hang; });
}

bool SimHidBus::answerFeatureGetsWith(const std::string &path, std::optional<size_t> bytes)
{
    return change(path, [bytes](SimHidDeviceState &device) { device.getAnswerLength = bytes; });
}

std::vector<SimHidCall> SimHidBus::calls() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return std::vector<SimHidCall>(m_state->calls.begin(), m_state->calls.end());
}

void SimHidBus::clearCalls()
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    // Moves on by the number of entries removed, so a number handed out before the clearing never
    // points at a newer call.
    m_state->firstCall += m_state->calls.size();
    m_state->calls.clear();
}

void SimHidBus::setCallLogEnabled(bool enabled)
{
    // Collected under the lock together with the flag change: a device added at the same time is
    // either in this list or sees the new flag in addDevice.
    std::vector<std::shared_ptr<SimHidResponder>> responders;
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->logCalls = enabled;
        for (const auto &device : m_state->devices)
            if (device->setup.responder)
                responders.push_back(device->setup.responder);
    }
    // Outside the bus lock, as every call into a responder.
    for (const auto &responder : responders)
        responder->keepLogs(enabled);
}

SimHidBus::Overlap SimHidBus::overlap(const std::string &path) const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    const auto device = m_state->find(path);
    // An unknown path gives zeros, just like a device with no calls yet.
    return device ? Overlap{device->overlapNow, device->overlapMost} : Overlap{};
}

uint64_t SimHidBus::inputReads(const std::string &path) const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    const auto device = m_state->find(path);
    return device ? device->inputReads : 0;
}

std::shared_ptr<SimHidResponder> SimHidBus::responder(const std::string &path) const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    const auto device = m_state->find(path);
    return device ? device->setup.responder : nullptr;
}

std::vector<SimHidDeviceSetup> SimHidBus::devices() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    std::vector<SimHidDeviceSetup> setups;
    // The setups are copies, but their responder pointers lead to the same objects the bus uses.
    for (const auto &device : m_state->devices)
        setups.push_back(device->setup);
    return setups;
}

void SimHidBus::registerResponderFactory(uint16_t vendorId, uint16_t productId,
                                         ResponderFactory factory)
{
    std::lock_guard<std::mutex> lock(factoriesMutex());
    // A later registration for the same ids replaces the earlier one.
    factories()[{vendorId, productId}] = std::move(factory);
}

std::shared_ptr<SimHidResponder> SimHidBus::responderFor(const SimHidDeviceSetup &setup)
{
    // Copied out so that the factory runs without the mutex and may itself register or look up
    // factories.
    ResponderFactory factory;
    {
        std::lock_guard<std::mutex> lock(factoriesMutex());
        const auto it = factories().find({setup.vendorId, setup.productId});
        if (it != factories().end())
            factory = it->second;
    }
    // A factory may decline by returning null; the device then gets the echo responder, as it does
    // with no factory at all.
    if (factory)
        if (auto responder = factory(setup))
            return responder;
    return std::make_shared<SimEchoResponder>();
}

void SimHidBus::registerDefaultDescriptor(uint16_t vendorId, uint16_t productId,
                                          std::vector<uint8_t> descriptor)
{
    std::lock_guard<std::mutex> lock(factoriesMutex());
    // Affects only devices added later, since addDevice copies the descriptor into the setup.
    descriptors()[{vendorId, productId}] = std::move(descriptor);
}

} // namespace Nolva::Sim
