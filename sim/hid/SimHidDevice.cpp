/*
 * Answers calls on one open handle of a simulated HID interface, from state that the handle shares
 * with the bus. Host calls take the bus mutex, ask failure() whether the handle still works, and
 * then answer from the device's setup, its responder or the handle's input queue. Waiting calls
 * sleep on the bus's one condition variable, so whatever ends a wait must notify it. A feature
 * call gives the mutex up while the responder runs and asks failure() again afterwards, since a
 * cancel or unplug may have come meanwhile.
 */
#include "SimHidDevice.h"

#include "SimHidBus.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace Nolva::Sim {

// Reads the device's generation without locking, so the caller must hold the bus mutex. The handle
// does not enter itself into the device's handles, though the destructor takes it out of them.
SimHidDevice::SimHidDevice(std::shared_ptr<SimHidBusState> bus,
                           std::shared_ptr<SimHidDeviceState> device, uint64_t id,
                           const Platform::OpenRequest &request)
    : m_bus(std::move(bus))
    , m_device(std::move(device))
    , m_id(id)
    , m_request(request)
    , m_generation(m_device->generation)
{}

SimHidDevice::~SimHidDevice()
{
    // The mutex is not recursive: the last reference to a handle must not be dropped while the bus
    // mutex is held.
    std::lock_guard<std::mutex> lock(m_bus->mutex);
    auto &handles = m_device->handles;
    handles.erase(std::remove(handles.begin(), handles.end(), this), handles.end());
    m_bus->log({SimHidCall::Kind::Close, m_device->setup.path, m_id, {}, 0, 0});
}

bool SimHidDevice::live() const
{
    // Must stay the exact opposite of failure(). A handle opened at generation 3 is dead after an
    // unplug makes it 4, and plugging in again does not revive it.
    return !m_cancelled && m_generation == m_device->generation && m_device->setup.plugged;
}

int SimHidDevice::failure() const
{
    // Cancelling comes first, so a cancelled handle answers ECANCELED even when its device is gone
    // too.
    if (m_cancelled)
        return ECANCELED;
    if (m_generation != m_device->generation || !m_device->setup.plugged)
        return ENODEV;
    return 0;
}

void SimHidDevice::cancel()
{
    {
        std::lock_guard<std::mutex> lock(m_bus->mutex);
        m_cancelled = true;
        m_bus->log({SimHidCall::Kind::Cancel, m_device->setup.path, m_id, {}, 0, 0});
    }
    // Every handle of the bus waits on this variable, so all are woken and each checks its own
    // condition again.
    m_bus->wake.notify_all();
}

int SimHidDevice::attributes(Platform::HidAttributes &out)
{
    std::lock_guard<std::mutex> lock(m_bus->mutex);
    if (const int error = failure())
        return error;
    out.vendorId = m_device->setup.vendorId;
    out.productId = m_device->setup.productId;
    out.version = m_device->setup.version;
    return 0;
}

int SimHidDevice::caps(Platform::HidCaps &out)
{
    std::lock_guard<std::mutex> lock(m_bus->mutex);
    if (const int error = failure())
        return error;
    if (m_device->capsRefused)
        return EIO;
    if (!m_device->caps)
        return EBADMSG;
    out = *m_device->caps;
    return 0;
}

// Needs the bus mutex held. A dead handle is reported before a missing text, and an empty text
// counts as missing; out changes on success only.
int SimHidDevice::text(const std::optional<std::string> &value, std::string &out) const
{
    if (const int error = failure())
        return error;
    if (!value || value->empty())
        return ENODATA;
    out = *value;
    return 0;
}

int SimHidDevice::serialNumber(std::string &out)
{
    std::lock_guard<std::mutex> lock(m_bus->mutex);
    // A refused serial number still lets a cancelled or unplugged handle report its own error
    // first.
    if (m_device->serialRefused)
        return failure() ? failure() : ENODATA;
    return text(m_device->setup.serialNumber, out);
}

int SimHidDevice::manufacturer(std::string &out)
{
    std::lock_guard<std::mutex> lock(m_bus->mutex);
    return text(m_device->setup.manufacturer, out);
}

int SimHidDevice::product(std::string &out)
{
    std::lock_guard<std::mutex> lock(m_bus->mutex);
    return text(m_device->setup.product, out);
}

int SimHidDevice::indexedString(uint8_t index, std::string &out)
{
    std::lock_guard<std::mutex> lock(m_bus->mutex);
    const auto &strings = m_device->setup.indexedStrings;
    const auto it = strings.find(index);
    return text(it == strings.end() ? std::nullopt : std::optional<std::string>(it->second), out);
}

Platform::IoResult SimHidDevice::getFeature(uint8_t *buffer, size_t length)
{
    return feature(true, buffer, length);
}

Platform::IoResult SimHidDevice::setFeature(const uint8_t *buffer, size_t length)
{
    // Casting const away is sound because feature() writes to the buffer for a get only.
    return feature(false, const_cast<uint8_t *>(buffer), length);
}

Platform::IoResult SimHidDevice::feature(bool get, uint8_t *buffer, size_t length)
{
    std::unique_lock<std::mutex> lock(m_bus->mutex);
    const uint64_t entry =
            m_bus->logCalls
                    ? m_bus->log({get ? SimHidCall::Kind::GetFeature : SimHidCall::Kind::SetFeature,
                                  m_device->setup.path, m_id,
                                  std::vector<uint8_t>(buffer, buffer + length), length, 0})
                    : SimHidBusState::noEntry;
    // The lock is let go while the call waits or the responder runs; the log may be cleared
    // meanwhile.
    auto finish = [&](int error, size_t count) {
        // Runs with the mutex held, as setError() touches the shared log.
        m_bus->setError(entry, error);
        return Platform::IoResult{error, count};
    };
    if (const int error = failure())
        return finish(error, 0);
    const size_t reportLength = m_device->caps ? m_device->caps->featureReportLength : 0;
    const bool numbered = m_device->caps && m_device->caps->numbered;
    // As the kernel: a device without ids takes id 0 only, a device with ids never 0; a set
    // may not exceed the report.
    if (length == 0 || reportLength == 0 || (buffer[0] != 0) != numbered ||
        (!get && length > reportLength))
        return finish(EINVAL, 0);

    SimHidDeviceState &device = *m_device;
    device.overlapMost = std::max(device.overlapMost, ++device.overlapNow);
    int error = 0;
    // A planned failure uses up one count and skips delay, hang and responder, yet the call still
    // counts as overlapping.
    if (device.failCount > 0) {
        --device.failCount;
        error = device.failError;
    } else {
        // The predicate cuts the delay short on cancel or unplug; otherwise the full delay passes.
        if (device.delay.count() > 0)
            m_bus->wake.wait_for(lock, device.delay, [this] { return failure() != 0; });
        m_bus->wake.wait(lock, [this, &device] { return failure() != 0 || !device.hang; });
        error = failure();
    }
    std::shared_ptr<SimHidResponder> responder = device.setup.responder;
    if (!responder) {
        // A family's factory may use the bus: it runs without the bus lock.
        const SimHidDeviceSetup setup = device.setup;
        const bool logCalls = m_bus->logCalls;
        lock.unlock();
        responder = SimHidBus::responderFor(setup);
        if (responder && !logCalls)
            responder->keepLogs(false);
        lock.lock();
        // Another call may have stored a responder while the mutex was free. The first one stored
        // wins, so calls on the device share one state.
        if (!device.setup.responder)
            device.setup.responder = responder;
        responder = device.setup.responder;
    }

    std::vector<uint8_t> report(reportLength, 0);
    std::copy_n(buffer, std::min(length, reportLength), report.begin());
    if (error == 0) {
        lock.unlock();
        error = get ? responder->getFeature(report) : responder->setFeature(report);
        lock.lock();
        if (error == 0)
            error = failure();
    }
    --device.overlapNow;
    if (error != 0)
        return finish(error, 0);
    if (!get)
        return finish(0, length);
    // A responder may resize the report, hence the limit. With getAnswerLength 80, a 65-byte
    // report and a 65-byte buffer, the report grows to 80 with zeros, 65 bytes are copied and 80
    // is returned as the count.
    const size_t given = std::min(report.size(), reportLength);
    const size_t answered = device.getAnswerLength.value_or(given);
    report.resize(std::max(answered, reportLength), 0);
    report[0] = buffer[0];
    std::memcpy(buffer, report.data(), std::min(length, answered));
    return finish(0, device.getAnswerLength ? answered : std::min(length, given));
}

Platform::IoResult SimHidDevice::readInput(uint8_t *buffer, size_t length)
{
    std::unique_lock<std::mutex> lock(m_bus->mutex);
    // An interrupt that comes while no read waits stays set and ends the next read. It goes before
    // queued reports, which are kept.
    m_bus->wake.wait(lock, [this] { return failure() || m_interrupted || !m_input.empty(); });
    if (const int error = failure())
        return {error, 0};
    if (m_interrupted) {
        m_interrupted = false;
        return {EINTR, 0};
    }
    // The report leaves the queue whole, so what does not fit into a short buffer is lost.
    const std::vector<uint8_t> report = std::move(m_input.front());
    m_input.pop_front();
    ++m_device->inputReads;
    // An empty report (a device with ids sent one without its id) reads as 0 bytes.
    const size_t count = std::min(length, report.size());
    if (count > 0)
        std::memcpy(buffer, report.data(), count);
    return {0, count};
}

void SimHidDevice::interruptRead()
{
    {
        std::lock_guard<std::mutex> lock(m_bus->mutex);
        m_interrupted = true;
    }
    m_bus->wake.notify_all();
}

void SimHidDevice::queueInput(std::vector<uint8_t> report)
{
    // Drops the report unless the handle was opened for reading and is live. It wakes nobody; that
    // is left to the caller.
    if (m_request.read && live())
        m_input.push_back(std::move(report));
}

} // namespace Nolva::Sim
