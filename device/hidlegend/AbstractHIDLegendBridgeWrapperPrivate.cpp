/*
 * Serves the bridge requests for one family of HID enclosures from a cache of adapters that a
 * startup scan and hot-plug callbacks keep current. A request through the selection copies the
 * adapter's shared pointer under the locks and uses it after they are dropped, so an adapter
 * removed meanwhile stays alive until the call ends. The scan and the arrivals both build adapters
 * without the lock and meet in insertAdapter, which alone decides which one stays for a device
 * path. Removal and release take adapters out under the exclusive lock and stop them after it is
 * dropped. The cache and m_keys describe the same attachments and must change together.
 */
#include "AbstractHIDLegendBridgeWrapperPrivate.h"

#include "AbstractHIDLegendAdapter.h"
#include "AbstractHIDLegendCommandExecutor.h"
#include "AbstractHIDLegendConditionExecutor.h"
#include "AbstractHIDLegendEventAggregator.h"
#include "AbstractHIDLegendXMLGenerator.h"
#include "FamilySerialKey.h"
#include "HIDDeviceEnumeration.h"
#include "HIDHotPlugWatcher.h"
#include "Log.h"
#include "ThreadName.h"
#include "XmlNodeHelpers.h"

#include <algorithm>
#include <cstring>
#include <future>
#include <initializer_list>
#include <utility>

namespace Nolva {

namespace {

using Shared = std::shared_lock<std::shared_mutex>;
using Exclusive = std::unique_lock<std::shared_mutex>;

// Answered for a null request or a missing executor; the command executor uses the same number for
// text it cannot parse.
constexpr std::uint8_t kInvalidRequest = 6;
// The selection reaches no adapter; the command executor answers the same number for an adapter
// that is not ready.
constexpr std::uint8_t kNoAdapter = 13;

// Exact and case-sensitive. Neither pointer may be null, so callers check the type first.
bool is(const char *type, const char *name)
{
    return std::strcmp(type, name) == 0;
}

bool isOneOf(const char *type, std::initializer_list<const char *> names)
{
    for (const char *name : names)
        if (is(type, name))
            return true;
    return false;
}

// The low 8 bits of a decimal number given as digits only; none for any other text.
std::optional<std::uint8_t> parseItemId(const char *text)
{
    // Without this check an empty text would skip the loop and pass for item 0.
    if (!text || !*text)
        return std::nullopt;
    unsigned value = 0;
    for (const char *c = text; *c; ++c) {
        // One bad character rejects the whole text, even after valid digits: "12a" and "-1" both
        // give none.
        if (*c < '0' || *c > '9')
            return std::nullopt;
        // Masking at every step keeps the value at 255 or less, so a long number cannot overflow.
        // "300" goes through 3 and 30 and ends as 300 & 0xFF = 44.
        value = (value * 10 + unsigned(*c - '0')) & 0xFF;
    }
    return static_cast<std::uint8_t>(value);
}

// Callers pass adapters already taken out of the cache, with m_stateLock dropped.
void releaseAll(const std::vector<AbstractHIDLegendBridgeWrapperPrivate::AdapterPtr> &adapters)
{
    for (const auto &adapter : adapters)
        adapter->release();
}

} // namespace

AbstractHIDLegendBridgeWrapperPrivate::AbstractHIDLegendBridgeWrapperPrivate(
        std::unique_ptr<AbstractHIDLegendConstants> constants,
        std::unique_ptr<AbstractHIDLegendXMLGenerator> xmlGenerator,
        std::unique_ptr<AbstractHIDLegendCommandExecutor> commandExecutor,
        std::unique_ptr<AbstractHIDLegendConditionExecutor> conditionExecutor,
        std::unique_ptr<AbstractHIDLegendEventAggregator> eventAggregator)
    : m_constants(std::move(constants))
    , m_xmlGenerator(std::move(xmlGenerator))
    , m_commandExecutor(std::move(commandExecutor))
    , m_conditionExecutor(std::move(conditionExecutor))
    , m_eventAggregator(std::move(eventAggregator))
{}

AbstractHIDLegendBridgeWrapperPrivate::~AbstractHIDLegendBridgeWrapperPrivate()
{
    logInfo() << "AbstractHIDLegendBridgeWrapper destructor";
    // The watcher goes first (in release): its callbacks use the cache and the components.
    // Adapters that other owners still hold must not call notifiers into the components
    // destroyed below: they are stopped, not only dropped.
    release();
    // The notifiers installed in the adapters hold the aggregator as a raw pointer, so it may go
    // only after release.
    m_eventAggregator.reset();
    m_conditionExecutor.reset();
    m_commandExecutor.reset();
    m_xmlGenerator.reset();
    m_constants.reset();
}

std::string AbstractHIDLegendBridgeWrapperPrivate::getBridgeVersion()
{
    return "1.0.0.0";
}

// An unknown type gives nothing, as a missing generator does. Only "Adapter" lists the whole
// cache; the other lists are about the selection.
std::optional<std::string> AbstractHIDLegendBridgeWrapperPrivate::getArrayInfo(const char *type)
{
    if (!type || !m_xmlGenerator)
        return std::nullopt;
    if (is(type, "Adapter"))
        return m_xmlGenerator->adaptersXml(allAdapters());
    // When the selection reaches nothing, the generator is still called, with a null adapter.
    if (is(type, "PackageVD"))
        return m_xmlGenerator->packageVDsXml(selectedTarget().adapter);
    if (is(type, "PD"))
        return m_xmlGenerator->pdsXml(selectedTarget().adapter);
    if (is(type, "VDDistribution"))
        return m_xmlGenerator->vdDistributionsXml(selectedTarget().adapter);
    // Schedules and buzzers have no entries here: the answer is the bare root, whatever is
    // selected.
    if (is(type, "Schedule"))
        return printEmptyRootDocument("Schedules");
    if (is(type, "Buzzer"))
        return printEmptyRootDocument("Buzzers");
    return std::nullopt;
}

bool AbstractHIDLegendBridgeWrapperPrivate::selectAdapter(const char *serial)
{
    // Same lock order as in selectedTarget; taking the two the other way round in either place
    // could deadlock.
    std::lock_guard<std::mutex> chosen(m_selectionMutex);
    Shared lock(m_stateLock);
    return m_keys.select(serial, m_selectedSerial, m_selectedAttachment);
}

SingleInfoAnswer AbstractHIDLegendBridgeWrapperPrivate::getSingleInfo(const char *type,
                                                                      const char *id)
{
    SingleInfoAnswer result;
    // Keep this list in step with the branches below: the last else takes whatever is left, so a
    // type added only here would be answered as a VDDistribution.
    if (!type || !id || !m_xmlGenerator ||
        !isOneOf(type, {"Adapter", "PackageVD", "PD", "UpdateProcess", "Buzzer", "VDDistribution"}))
        return result;

    // Here the id is a serial key, not a number, and the selection plays no part.
    if (is(type, "Adapter")) {
        // Held until the document is made, so the adapter and its id come from the same state of
        // the cache. An unknown key passes a null adapter and id 0, and the answer still counts as
        // ok.
        Shared lock(m_stateLock);
        const auto found = m_adapters.find(id);
        const AdapterPtr adapter = found == m_adapters.end() ? nullptr : found->second;
        // The Locked variant, because this thread already holds m_stateLock and a shared_mutex
        // must not be locked twice by one thread.
        result.answer = m_xmlGenerator->adapterXml(adapter, adapterIdLocked(id));
        result.ok = true;
        return result;
    }

    // Parsed for all remaining types, so "UpdateProcess" and "Buzzer" also fail on a non-decimal
    // id although they do not use its value.
    const std::optional<std::uint8_t> itemId = parseItemId(id);
    if (!itemId) {
        logError() << "getSingleInfo: the id of " << type << " is not a decimal number";
        return result;
    }
    // One lookup supplies both the adapter and its id; two separate calls could straddle an
    // arrival that shifts the ids.
    const Target target = selectedTarget();
    const AdapterPtr &adapter = target.adapter;
    if (is(type, "PackageVD"))
        result.answer = m_xmlGenerator->packageVDXml(adapter, *itemId);
    else if (is(type, "PD"))
        result.answer = m_xmlGenerator->pdXml(adapter, *itemId, target.id);
    else if (is(type, "UpdateProcess"))
        result.answer = m_xmlGenerator->updateProcessXml();
    else if (is(type, "Buzzer"))
        result.answer = printEmptyRootDocument("Buzzer");
    else
        result.answer = m_xmlGenerator->vdDistributionXml(adapter, *itemId);
    result.ok = true;
    return result;
}

std::optional<std::string> AbstractHIDLegendBridgeWrapperPrivate::getCondition(const char *request)
{
    if (!request || !m_conditionExecutor)
        return std::nullopt;
    const AdapterPtr adapter = selectedTarget().adapter;
    if (!adapter)
        return std::nullopt;
    return m_conditionExecutor->execute(adapter, request);
}

std::uint8_t AbstractHIDLegendBridgeWrapperPrivate::sendCommand(const char *request)
{
    if (!request || !m_commandExecutor)
        return kInvalidRequest;
    const AdapterPtr adapter = selectedTarget().adapter;
    if (!adapter)
        return kNoAdapter;
    // No lock is held during the command, so arrivals and removals need not wait for it.
    return m_commandExecutor->execute(adapter, request);
}

// The same path as sendCommand, with the same checks and answers.
std::uint8_t AbstractHIDLegendBridgeWrapperPrivate::sendCommandNoCheck(const char *request)
{
    return sendCommand(request);
}

std::optional<std::uint64_t> AbstractHIDLegendBridgeWrapperPrivate::attachmentOf(const char *serial)
{
    if (!serial)
        return std::nullopt;
    Shared lock(m_stateLock);
    return m_keys.attachmentOf(serial);
}

std::optional<std::string> AbstractHIDLegendBridgeWrapperPrivate::getEvent()
{
    if (!m_eventAggregator)
        return std::nullopt;
    // Three cases follow: a reached adapter is read with its id, one that has left by its old key,
    // and a key now held by another attachment is replaced by an empty one, so the newcomer's
    // events do not go to the old selection.
    const Target target = selectedTarget();
    if (target.adapter)
        return m_eventAggregator->getEvent(target.adapter, target.id);
    // The events of one that has left are read by its key until another takes it.
    return m_eventAggregator->getEvent(target.elsewhere ? std::string() : target.key, 0);
}

void AbstractHIDLegendBridgeWrapperPrivate::broadcastToAdapters(int a, int b, int c, int d, int e)
{
    // Held while every adapter handles the broadcast, so onBroadcast must not lead back to
    // insertAdapter, onAdapterRemoval or release: they would wait for this lock on the thread that
    // holds it.
    Shared lock(m_stateLock);
    for (const auto &entry : m_adapters)
        entry.second->onBroadcast(a, b, c, d, e);
}

// Calls the two-argument onBroadcast, a separate overload and not the five-argument one padded
// out. The lock rule of broadcastToAdapters holds here too.
void AbstractHIDLegendBridgeWrapperPrivate::broadcastPairToAdapters(int a, int b)
{
    Shared lock(m_stateLock);
    for (const auto &entry : m_adapters)
        entry.second->onBroadcast(a, b);
}

bool AbstractHIDLegendBridgeWrapperPrivate::init()
{
    // Without the constants there are no vendor and product ids to watch or scan for, so nothing
    // is started.
    if (!m_constants)
        return false;
    const std::uint16_t vendorId = m_constants->vendorId();
    const std::uint16_t productId = m_constants->productId();
    // Watching starts before the scan so that an enclosure plugged in meanwhile is not missed.
    auto watcher = std::make_unique<HIDHotPlugWatcher>();
    // The callbacks capture this, which is why the watcher must be gone before the members they
    // use.
    watcher->setArrivalCallback(vendorId, productId,
                                [this](const std::wstring &path, const std::wstring &serial) {
                                    onAdapterArrival(path, serial);
                                });
    watcher->setRemovalCallback([this](const std::wstring &path) { onAdapterRemoval(path); });
    m_hotPlugWatcher = std::move(watcher);
    // The scan gets its own thread, but init waits for it, so what the scan could cache is there
    // on return. The result true does not mean that an enclosure was found.
    std::async(std::launch::async, [this, vendorId, productId] {
        Platform::setCurrentThreadName("hl-scan");
        scanAdapters(vendorId, productId);
    }).wait();
    return true;
}

bool AbstractHIDLegendBridgeWrapperPrivate::release()
{
    // Were the watcher still running, an arrival could fill the cache again after it is cleared
    // below.
    m_hotPlugWatcher.reset();
    {
        // Dropped before m_stateLock is taken; a request coming in between finds no selection and
        // so no adapter.
        std::lock_guard<std::mutex> lock(m_selectionMutex);
        m_selectedSerial.clear();
        m_selectedAttachment.reset();
    }
    // The pointers are moved out under the lock and the adapters stopped without it. A second call
    // finds an empty cache, so the destructor may follow an explicit release.
    std::vector<AdapterPtr> released;
    {
        Exclusive lock(m_stateLock);
        for (auto &entry : m_adapters)
            released.push_back(std::move(entry.second));
        m_adapters.clear();
        m_keys.clear();
    }
    releaseAll(released);
    return true;
}

// The returned pointer shares ownership, so it stays usable after the lock is dropped, even if the
// adapter leaves the cache.
AbstractHIDLegendBridgeWrapperPrivate::AdapterPtr
AbstractHIDLegendBridgeWrapperPrivate::findAdapter(const std::string &serial) const
{
    Shared lock(m_stateLock);
    const auto found = m_adapters.find(serial);
    return found == m_adapters.end() ? nullptr : found->second;
}

std::uint8_t AbstractHIDLegendBridgeWrapperPrivate::adapterId(const std::string &serial) const
{
    Shared lock(m_stateLock);
    return adapterIdLocked(serial);
}

// The caller holds m_stateLock, shared or exclusive. With the keys "A", "B" and "C", "B" gives 2;
// once "A" has left it gives 1, so an id must not be kept across calls.
std::uint8_t AbstractHIDLegendBridgeWrapperPrivate::adapterIdLocked(const std::string &serial) const
{
    const auto found = m_adapters.find(serial);
    if (found == m_adapters.end())
        return 0;
    return static_cast<std::uint8_t>(std::distance(m_adapters.begin(), found) + 1);
}

// In key order: at the time of the call, the element at index 0 is the adapter with id 1.
std::vector<AbstractHIDLegendBridgeWrapperPrivate::AdapterPtr>
AbstractHIDLegendBridgeWrapperPrivate::allAdapters() const
{
    Shared lock(m_stateLock);
    std::vector<AdapterPtr> adapters;
    adapters.reserve(m_adapters.size());
    for (const auto &entry : m_adapters)
        adapters.push_back(entry.second);
    return adapters;
}

AbstractHIDLegendBridgeWrapperPrivate::Target
AbstractHIDLegendBridgeWrapperPrivate::selectedTarget()
{
    // Kept until return, as the selected attachment may be bound during the lookup and must not
    // change under it.
    std::lock_guard<std::mutex> chosen(m_selectionMutex);
    Target target;
    target.key = m_selectedSerial;
    Shared lock(m_stateLock);
    const auto found = m_adapters.find(m_selectedSerial);
    const bool cached = found != m_adapters.end();
    // leadOf gets the device path cached for the key, or none, and compares it with the attachment
    // the selection stands for.
    switch (m_keys.leadOf(m_selectedSerial, m_selectedAttachment,
                          cached ? std::optional(found->second->devicePath()) : std::nullopt)) {
    // found is dereferenced here, so this answer must come only when a cached path was passed in.
    case FamilySerialKeys::Lead::Reaches:
        target.adapter = found->second;
        target.id = adapterIdLocked(m_selectedSerial);
        break;
    case FamilySerialKeys::Lead::Elsewhere:
        target.elsewhere = true;
        break;
    // Only target.key is filled; getEvent uses it to read what an enclosure that has left still
    // has waiting.
    case FamilySerialKeys::Lead::Nowhere:
        break;
    }
    return target;
}

void AbstractHIDLegendBridgeWrapperPrivate::scanAdapters(std::uint16_t vendorId,
                                                         std::uint16_t productId)
{
    // In device path order, so that enclosures sharing a serial take the same places at every
    // start.
    std::vector<HIDDeviceInfo> found = enumerateHIDDevices(vendorId, productId);
    std::stable_sort(
            found.begin(), found.end(),
            [](const HIDDeviceInfo &a, const HIDDeviceInfo &b) { return a.path < b.path; });
    for (const HIDDeviceInfo &info : found) {
        // An arrival during the scan may have cached this path already; skipping it avoids making
        // a second adapter for the same interface.
        if (isPathCached(info.path))
            continue;
        const AdapterPtr adapter = makeNewAdapter(info.path);
        if (!adapter)
            continue;
        wlogInfo() << "Insert new adapter into cache: "
                   << (m_constants ? m_constants->subDevice() : 0) << " " << adapter->devicePath()
                   << " " << adapter->serialNumber();
        std::shared_future<bool> minimal = adapter->startMinimalCacheReset();
        // An invalid future means that there is no reset to wait for; the adapter is given up and
        // not cached.
        if (!minimal.valid()) {
            adapter->release();
            continue;
        }
        // Waits for this adapter before going on to the next. A failed minimal reset does not drop
        // it: the full reset is started and it is cached all the same.
        if (!minimal.get())
            adapter->startFullCacheReset();
        // The serial comes from the enumeration here, whereas an arrival uses the one the adapter
        // reports. False means an arrival for the same path got in after the check above.
        if (!insertAdapter(info.serialNumber, adapter)) {
            wlogInfo() << "Adapter already cached, releasing the second one: "
                       << adapter->devicePath();
            adapter->release();
        }
    }
    // registerAdapterCallbacks needs this lock, and insertAdapter has dropped its own by now.
    Exclusive lock(m_stateLock);
    registerAdapterCallbacks();
}

void AbstractHIDLegendBridgeWrapperPrivate::onAdapterArrival(const std::wstring &devicePath,
                                                             const std::wstring &serial)
{
    if (devicePath.empty())
        return;
    logInfo() << "AbstractHIDLegendBridge: arrival handler";
    // The cached adapter stays with its key; nothing is reopened or reset.
    if (isPathCached(devicePath)) {
        wlogInfo() << "Reconnect adapter: " << devicePath << " " << serial;
        return;
    }
    wlogInfo() << "Found newly connected adapter: " << devicePath << " " << serial;
    const AdapterPtr adapter = makeNewAdapter(devicePath);
    if (!adapter)
        return;
    // The scan judges an adapter by its minimal reset; here it must be available, and the full
    // reset is started without waiting for a minimal one.
    if (!adapter->isAvailable()) {
        wlogInfo() << "Newly connected adapter cannot be opened: " << devicePath;
        adapter->release();
        return;
    }
    adapter->startFullCacheReset();
    // The serial passed in is only logged; the key is made from this one.
    const std::wstring ownSerial = adapter->serialNumber();
    wlogInfo() << "Insert new adapter into cache: " << adapter->devicePath() << " " << ownSerial;
    if (!insertAdapter(ownSerial, adapter)) {
        wlogInfo() << "Adapter already cached, releasing the second one: " << devicePath;
        adapter->release();
    }
}

void AbstractHIDLegendBridgeWrapperPrivate::onAdapterRemoval(const std::wstring &devicePath)
{
    logInfo() << "AbstractHIDLegendBridge: remove handler";
    std::vector<AdapterPtr> disconnected;
    {
        Exclusive lock(m_stateLock);
        // Walks the whole cache, so one notice can take out several adapters: the one at the path
        // and others that are no longer available.
        for (auto it = m_adapters.begin(); it != m_adapters.end();) {
            const AdapterPtr &adapter = it->second;
            const bool gone = adapter->devicePath() == devicePath || !adapter->isAvailable();
            if (!gone) {
                ++it;
                continue;
            }
            wlogInfo() << "Found disconnected adapter: " << adapter->devicePath() << " "
                       << adapter->serialNumber();
            // Copied before the erase, which destroys the map entry that adapter refers to; leave
            // also needs the path while that reference is valid.
            disconnected.push_back(adapter);
            m_keys.leave(adapter->devicePath());
            it = m_adapters.erase(it);
        }
    }
    // Stopped after the lock is dropped, so requests need not wait. The selection is left as it
    // is, which lets its remaining events be read.
    for (const AdapterPtr &adapter : disconnected) {
        logInfo() << "AbstractHIDLegendBridge: safe release";
        adapter->release();
    }
}

bool AbstractHIDLegendBridgeWrapperPrivate::insertAdapter(const std::wstring &deviceSerial,
                                                          const AdapterPtr &adapter)
{
    Exclusive lock(m_stateLock);
    const std::wstring path = adapter->devicePath();
    // Repeats the isPathCached check under the lock that also covers the insertion, so the scan
    // and an arrival cannot both cache one path.
    for (const auto &entry : m_adapters)
        if (entry.second->devicePath() == path)
            return false;
    // The key must be new to the map, as emplace would leave an existing entry in place and drop
    // this adapter.
    const std::string key = m_keys.join(path, deviceSerial);
    // Set before the adapter is cached, so nobody can find it there without its key.
    adapter->setSerialKey(key);
    m_adapters.emplace(key, adapter);
    registerAdapterCallbacks();
    return true;
}

// Searches entry by entry because the map is ordered by key, not path. The answer can be outdated
// once the lock is dropped, so it only saves work; insertAdapter decides.
bool AbstractHIDLegendBridgeWrapperPrivate::isPathCached(const std::wstring &devicePath) const
{
    Shared lock(m_stateLock);
    for (const auto &entry : m_adapters)
        if (entry.second->devicePath() == devicePath)
            return true;
    return false;
}

void AbstractHIDLegendBridgeWrapperPrivate::registerAdapterCallbacks()
{
    if (!m_eventAggregator)
        return;
    AbstractHIDLegendEventAggregator *aggregator = m_eventAggregator.get();
    for (const auto &entry : m_adapters) {
        // Weak: the adapter owns its notifiers, which must not keep it alive.
        const std::weak_ptr<AbstractHIDLegendAdapter> weak = entry.second;
        // Once the last owner has let go of the adapter, lock gives null and the event is dropped.
        entry.second->setEventNotifier([aggregator, weak] {
            if (const auto adapter = weak.lock())
                aggregator->onAdapterEvent(adapter);
        });
        entry.second->setRaidSetupNotifier([aggregator, weak] {
            if (const auto adapter = weak.lock())
                aggregator->onRaidSetupChange(adapter);
        });
    }
}

} // namespace Nolva
