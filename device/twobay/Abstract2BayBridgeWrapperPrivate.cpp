/*
 * Keeps the map of connected two-bay adapters for one vendor and product id and answers bridge
 * calls on them with XML, events or status bytes. init() fills the map from a scan that runs
 * beside a hot-plug watcher; the watcher's callbacks then add and remove adapters, and a timer job
 * updates their events. Calls on arrays, disks, conditions, commands and events go to the selected
 * adapter, which selectedTarget() works out anew from the key table and the map. m_adaptersLock
 * guards both; closing and event updates use copied adapter pointers after it is released.
 * release() undoes init().
 */
#include "Abstract2BayBridgeWrapperPrivate.h"

#include "Abstract2BayAdapter.h"
#include "Abstract2BayCommandExecutor.h"
#include "Abstract2BayConditionExecutor.h"
#include "Abstract2BayConstants.h"
#include "Abstract2BayEventAggregator.h"
#include "Abstract2BayXMLGenerator.h"
#include "FamilySerialKey.h"
#include "HIDDeviceEnumeration.h"
#include "HIDHotPlugWatcher.h"
#include "Log.h"
#include "ThreadName.h"
#include "TimerScheduler.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstring>
#include <future>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace Nolva {

namespace {

using SharedLock = std::shared_lock<std::shared_mutex>;
using ExclusiveLock = std::unique_lock<std::shared_mutex>;

constexpr std::uint8_t kErrorInvalidRequest = 6;
constexpr std::uint8_t kErrorInvalidAdapterId = 13;
// In microseconds, so one second, the same as the delay before the job's first run.
constexpr std::int64_t kPeriodicJobPeriodUs = 1000000;

// An unsigned decimal id of which only the low 8 bits count; none for an empty text or one
// holding anything but digits.
std::optional<std::uint8_t> parseDecimalId(const char *text)
{
    if (!text || !*text)
        return std::nullopt;
    unsigned value = 0;
    for (const char *c = text; *c; ++c) {
        if (*c < '0' || *c > '9')
            return std::nullopt;
        // Masking at each digit gives the same low byte as masking at the end and keeps a long
        // text from overflowing. "2571" runs 2, 25, 257 & 255 = 1, then 1 * 10 + 1 = 11, which is
        // 2571 modulo 256.
        value = (value * 10 + unsigned(*c - '0')) & 0xFFu;
    }
    return static_cast<std::uint8_t>(value);
}

// Whether a successful command of this root element changes what the events report at once.
bool refreshesEventsAtOnce(const char *request)
{
    // Keyed by the request's root element. A name listed with false is treated like an unlisted
    // one or a request that does not parse: send() makes no update of its own and the events
    // follow with a later one.
    static const std::unordered_map<std::string, bool> table = {{"AdapterConfig", true},
                                                                {"CancelRAIDRequest", false},
                                                                {"ModifyPackageVD", false},
                                                                {"OEMCommand", false},
                                                                {"Rescan", true},
                                                                {"RestoreRAID", false},
                                                                {"LEDGroupMonoConfiguration", true},
                                                                {"LEDGroupRGBConfiguration", true},
                                                                {"LEDIntegration", true}};
    tinyxml2::XMLDocument document;
    if (document.Parse(request) != tinyxml2::XML_SUCCESS || !document.RootElement())
        return false;
    const auto found = table.find(document.RootElement()->Name());
    return found != table.end() && found->second;
}

} // namespace

// Takes ownership of the five parts. A null one is tolerated by the calls that need it: without
// the generator getArrayInfo() gives none, without the command executor send() gives 6, and
// without the constants init() gives false.
Abstract2BayBridgeWrapperPrivate::Abstract2BayBridgeWrapperPrivate(
        std::unique_ptr<Abstract2BayConstants> constants,
        std::unique_ptr<Abstract2BayXMLGenerator> xmlGenerator,
        std::unique_ptr<Abstract2BayCommandExecutor> commandExecutor,
        std::unique_ptr<Abstract2BayConditionExecutor> conditionExecutor,
        std::unique_ptr<Abstract2BayEventAggregator> eventAggregator,
        const Platform::SteadyClock &clock)
    : m_constants(std::move(constants))
    , m_xmlGenerator(std::move(xmlGenerator))
    , m_commandExecutor(std::move(commandExecutor))
    , m_conditionExecutor(std::move(conditionExecutor))
    , m_eventAggregator(std::move(eventAggregator))
    , m_clock(clock)
{}

Abstract2BayBridgeWrapperPrivate::~Abstract2BayBridgeWrapperPrivate()
{
    // The threads that call back into this object stop first: the job, then the watcher.
    m_scheduler.reset();
    m_hotPlugWatcher.reset();
    AdapterMap adapters;
    {
        // The map is emptied under the lock but the adapters are closed after it is released,
        // because closing one waits for its preparation threads.
        ExclusiveLock hold(m_adaptersLock);
        adapters.swap(m_adapters);
        m_leaving.clear();
    }
    for (auto &entry : adapters)
        entry.second->close();
}

std::string Abstract2BayBridgeWrapperPrivate::getBridgeVersion()
{
    return "1.0.0.0";
}

// None for a null or unknown type, or without a generator. The schedule and buzzer lists are fixed
// empty elements that need no adapter. The types served by the selected adapter hand the generator
// a null pointer when no adapter is reached.
std::optional<std::string> Abstract2BayBridgeWrapperPrivate::getArrayInfo(const char *type)
{
    if (!type || !m_xmlGenerator)
        return std::nullopt;
    if (std::strcmp(type, "Adapter") == 0) {
        std::vector<AdapterPtr> adapters;
        {
            SharedLock hold(m_adaptersLock);
            adapters.reserve(m_adapters.size());
            // The copied pointers keep the adapters alive, so the XML is built without the lock
            // and a removal does not have to wait for it.
            for (const auto &entry : m_adapters)
                adapters.push_back(entry.second);
        }
        return m_xmlGenerator->adaptersXml(adapters);
    }
    if (std::strcmp(type, "Schedule") == 0)
        return std::string("<Schedules/>");
    if (std::strcmp(type, "Buzzer") == 0)
        return std::string("<Buzzers/>");
    if (std::strcmp(type, "VDDistribution") == 0)
        return m_xmlGenerator->vdDistributionsXml(selectedTarget().adapter);
    if (std::strcmp(type, "PackageVD") == 0)
        return m_xmlGenerator->packageVDsXml(selectedTarget().adapter);
    if (std::strcmp(type, "PD") == 0)
        return m_xmlGenerator->pdsXml(selectedTarget().adapter);
    return std::nullopt;
}

// The key table alone decides the result and is handed both selection fields. The map is not
// consulted, so a selection may have no adapter behind it; selectedTarget() sorts that out at each
// later call.
bool Abstract2BayBridgeWrapperPrivate::selectAdapter(const char *serial)
{
    SharedLock hold(m_adaptersLock);
    return m_keys.select(serial, m_selectedSerial, m_selectedAttachment);
}

SingleInfoAnswer Abstract2BayBridgeWrapperPrivate::getSingleInfo(const char *type, const char *id)
{
    if (!type || !m_xmlGenerator)
        return {};
    if (std::strcmp(type, "Adapter") == 0) {
        // Here the id is a key of the map, not a number, and a null id is looked up as an empty
        // key. An adapter that is not found still gives an answer, built from a null pointer and a
        // count of 0.
        const std::string key = id ? id : "";
        const AdapterPtr adapter = findAdapter(key);
        return {true, m_xmlGenerator->adapterXml(adapter, adapter ? 1 : 0)};
    }
    static const char *const numbered[] = {"PackageVD", "PD", "UpdateProcess", "Buzzer",
                                           "VDDistribution"};
    bool known = false;
    for (const char *name : numbered)
        known = known || std::strcmp(type, name) == 0;
    if (!known)
        return {};
    // The id must parse for all of these types, even for UpdateProcess and Buzzer, whose answers
    // do not use it. Only the low byte counts, so "256" asks for number 0.
    const std::optional<std::uint8_t> number = parseDecimalId(id);
    if (!number)
        return {};
    if (std::strcmp(type, "UpdateProcess") == 0)
        return {true, m_xmlGenerator->updateProcessXml()};
    if (std::strcmp(type, "Buzzer") == 0)
        return {true, std::string("<Buzzer/>")};
    const AdapterPtr adapter = selectedTarget().adapter;
    if (std::strcmp(type, "PackageVD") == 0)
        return {true, m_xmlGenerator->packageVDXml(adapter, *number)};
    if (std::strcmp(type, "PD") == 0)
        return {true, m_xmlGenerator->pdXml(adapter, *number, adapter ? 1 : 0)};
    // Reached by elimination: VDDistribution is the one name of the table without a test above. A
    // name added to the table needs its own branch before this line, or it is answered as a
    // distribution.
    return {true, m_xmlGenerator->vdDistributionXml(adapter, *number)};
}

std::optional<std::string> Abstract2BayBridgeWrapperPrivate::getCondition(const char *request)
{
    if (!request || !m_conditionExecutor)
        return std::nullopt;
    const AdapterPtr adapter = selectedTarget().adapter;
    if (!adapter)
        return std::nullopt;
    return m_conditionExecutor->execute(adapter, request);
}

std::uint8_t Abstract2BayBridgeWrapperPrivate::sendCommand(const char *request)
{
    return send(request, false);
}

std::uint8_t Abstract2BayBridgeWrapperPrivate::sendCommandNoCheck(const char *request)
{
    return send(request, true);
}

// Gives 6 for a null request or a missing executor and 13 when the selection reaches no adapter;
// otherwise the executor's status is passed on unchanged. The adapter pointer is a copy, so the
// command runs without the map lock.
std::uint8_t Abstract2BayBridgeWrapperPrivate::send(const char *request, bool noCheck)
{
    if (!request || !m_commandExecutor)
        return kErrorInvalidRequest;
    const AdapterPtr adapter = selectedTarget().adapter;
    if (!adapter)
        return kErrorInvalidAdapterId;
    const std::uint8_t status = m_commandExecutor->execute(adapter, request, noCheck);
    // Only a checked command that succeeded (status 0) updates the events here. After
    // sendCommandNoCheck() a change shows up with a later update, such as that of the periodic
    // job.
    if (!noCheck && status == 0 && m_eventAggregator && refreshesEventsAtOnce(request))
        m_eventAggregator->update(adapter);
    return status;
}

std::optional<std::uint64_t> Abstract2BayBridgeWrapperPrivate::attachmentOf(const char *serial)
{
    if (!serial)
        return std::nullopt;
    SharedLock hold(m_adaptersLock);
    return m_keys.attachmentOf(serial);
}

// Takes one of three ways. A reached adapter is asked with a refresh; a selection that leads
// elsewhere is answered without one and without naming the selected serial; otherwise the reports
// kept under the selected serial are given, after a last update if that adapter is just leaving.
std::optional<std::string> Abstract2BayBridgeWrapperPrivate::getEvent()
{
    if (!m_eventAggregator)
        return std::nullopt;
    const Target target = selectedTarget();
    const AdapterPtr &adapter = target.adapter;
    const std::uint8_t present = adapter ? 1 : 0;
    if (adapter)
        return m_eventAggregator->getEvent(adapter, present).events;
    if (target.elsewhere)
        return m_eventAggregator->getEventWithoutRefresh(std::string(), present).events;
    AdapterPtr leaving;
    {
        // Only the pointer is fetched under the lock. The update below may take long, and
        // onRemoval() needs the lock exclusively to drop its entry from m_leaving.
        SharedLock hold(m_adaptersLock);
        const auto found = m_leaving.find(m_selectedSerial);
        if (found != m_leaving.end())
            leaving = found->second;
    }
    // The removal handler's last update may not have run yet: its reports are taken here.
    if (leaving)
        m_eventAggregator->update(leaving);
    return m_eventAggregator->getEventWithoutRefresh(m_selectedSerial, present).events;
}

void Abstract2BayBridgeWrapperPrivate::broadcastToAdapters(int a, int b, int c, int d, int e)
{
    // The lock stays held during the broadcasts, so adding or removing an adapter waits until they
    // have returned. A broadcast must therefore not lead back into code that takes this lock
    // exclusively.
    SharedLock hold(m_adaptersLock);
    for (const auto &entry : m_adapters)
        entry.second->broadcast(a, b, c, d, e);
}

void Abstract2BayBridgeWrapperPrivate::broadcastPairToAdapters(int a, int b)
{
    SharedLock hold(m_adaptersLock);
    for (const auto &entry : m_adapters)
        entry.second->broadcast(a, b);
}

bool Abstract2BayBridgeWrapperPrivate::init()
{
    // Tested before anything starts, because the ids come from the constants and scan() uses them
    // untested.
    if (!m_constants)
        return false;
    const std::uint16_t productId = m_constants->productId();
    const std::uint16_t vendorId = m_constants->vendorId();
    // Runs beside the set-up of the watcher below. The scan only returns a list and leaves the map
    // alone, so whatever the map holds when the result is merged did not come from this scan.
    auto scanned = std::async(std::launch::async, [this, vendorId, productId] {
        Platform::setCurrentThreadName("2bay-scan");
        return scan(vendorId, productId);
    });

    m_watching = false;
    m_hotPlugWatcher.reset();
    m_hotPlugWatcher = std::make_unique<HIDHotPlugWatcher>();
    m_hotPlugWatcher->setArrivalCallback(
            vendorId, productId, [this](const std::wstring &path, const std::wstring &serial) {
                onArrival(path, serial);
            });
    m_hotPlugWatcher->setRemovalCallback([this](const std::wstring &path) { onRemoval(path); });
    m_watching = true;

    // Enclosures that arrived while the scan ran stay cached, after the scanned ones (which
    // were attached first), in the order of their keys; for an interface both found, the
    // scan's adapter is kept. The arrivals' keys are given again: no bridge call has seen them,
    // and the periodic job has not started.
    AdapterList found = scanned.get();
    std::vector<AdapterPtr> duplicates;
    {
        ExclusiveLock hold(m_adaptersLock);
        AdapterMap arrivedByKey;
        arrivedByKey.swap(m_adapters);
        std::vector<std::pair<std::wstring, AdapterPtr>> arrived;
        // The serials must be read before the key table is cleared below. For a device whose own
        // serial could not be read, the table is what still links the path to the serial it
        // arrived with.
        for (auto &entry : arrivedByKey)
            arrived.emplace_back(m_keys.serialOf(entry.second->devicePath()),
                                 std::move(entry.second));
        m_keys.clear();
        for (const AdapterPtr &adapter : found)
            insertLocked(adapter->serialNumber(), adapter);
        for (auto &[serial, adapter] : arrived) {
            // False means that the scan already supplied an adapter for this path. The spare one
            // is set aside and closed once the lock is released.
            if (!insertLocked(serial, adapter))
                duplicates.push_back(std::move(adapter));
        }
    }
    for (const AdapterPtr &adapter : duplicates)
        adapter->close();
    found.clear();

    if (m_eventAggregator) {
        m_scheduler.reset();
        m_scheduler = std::make_unique<TimerScheduler>(m_clock, "2bay-events");
        m_scheduler->scheduleAfter(
                std::chrono::seconds(1), [this](std::uint32_t) { runPeriodicJob(); },
                kPeriodicJobPeriodUs);
    }
    return true;
}

bool Abstract2BayBridgeWrapperPrivate::release()
{
    // Both are stopped before the map is emptied, so that no callback can insert an adapter
    // afterwards, and without m_adaptersLock held, since their callbacks take it and stopping them
    // could otherwise wait forever.
    m_scheduler.reset();
    m_hotPlugWatcher.reset();
    m_watching = false;
    m_selectedSerial.clear();
    m_selectedAttachment.reset();
    AdapterMap adapters;
    {
        ExclusiveLock hold(m_adaptersLock);
        adapters.swap(m_adapters);
        m_leaving.clear();
        m_keys.clear();
    }
    // Closing joins the preparation threads: done without the map lock.
    for (auto &entry : adapters)
        entry.second->close();
    return true;
}

// An empty pointer means that there is no adapter for the path: scan() skips the record and
// onArrival() ignores the device.
Abstract2BayBridgeWrapperPrivate::AdapterPtr
Abstract2BayBridgeWrapperPrivate::makeNewAdapter(const std::wstring &)
{
    return {};
}

Abstract2BayBridgeWrapperPrivate::AdapterList
Abstract2BayBridgeWrapperPrivate::scan(std::uint16_t vendorId, std::uint16_t productId)
{
    // In device path order, so that enclosures sharing a serial take the same places at every
    // start.
    std::vector<HIDDeviceInfo> records = enumerateHIDDevices(vendorId, productId);
    std::stable_sort(
            records.begin(), records.end(),
            [](const HIDDeviceInfo &a, const HIDDeviceInfo &b) { return a.path < b.path; });
    AdapterList found;
    for (const HIDDeviceInfo &record : records) {
        AdapterPtr adapter = makeNewAdapter(record.path);
        if (!adapter)
            continue;
        wlogError() << L"Insert new adapter into cache: " << m_constants->subDevice() << L" "
                    << adapter->devicePath() << L" " << adapter->serialNumber();
        // The scan waits for the minimal preparation, so init() returns with it finished for each
        // scanned adapter. Only where it fails is the full one started, and that is left running
        // in the background.
        if (!adapter->startMinimalCacheReset().get())
            adapter->startFullCacheReset();
        found.push_back(std::move(adapter));
    }
    return found;
}

// The map and the key table are read under one hold of the lock, so the answer fits a single state
// of both. The result holds an adapter, or the elsewhere mark, or neither when the selection leads
// nowhere.
Abstract2BayBridgeWrapperPrivate::Target Abstract2BayBridgeWrapperPrivate::selectedTarget()
{
    Target target;
    SharedLock hold(m_adaptersLock);
    const auto found = m_adapters.find(m_selectedSerial);
    const bool cached = found != m_adapters.end();
    switch (m_keys.leadOf(m_selectedSerial, m_selectedAttachment,
                          cached ? std::optional(found->second->devicePath()) : std::nullopt)) {
    case FamilySerialKeys::Lead::Reaches:
        // This dereferences the map entry, so leadOf() may answer Reaches only when it was given a
        // cached path.
        target.adapter = found->second;
        break;
    case FamilySerialKeys::Lead::Elsewhere:
        target.elsewhere = true;
        break;
    case FamilySerialKeys::Lead::Nowhere:
        break;
    }
    return target;
}

Abstract2BayBridgeWrapperPrivate::AdapterPtr
Abstract2BayBridgeWrapperPrivate::findAdapter(const std::string &key) const
{
    SharedLock hold(m_adaptersLock);
    const auto found = m_adapters.find(key);
    // The returned pointer shares ownership: the adapter stays alive for the caller even if it is
    // removed from the map right after the lock is released.
    return found == m_adapters.end() ? AdapterPtr() : found->second;
}

bool Abstract2BayBridgeWrapperPrivate::hasAdapter(const std::string &key) const
{
    SharedLock hold(m_adaptersLock);
    return m_adapters.count(key) != 0;
}

void Abstract2BayBridgeWrapperPrivate::onArrival(const std::wstring &path,
                                                 const std::wstring &serial)
{
    if (path.empty())
        return;
    {
        // Spares opening a device that is already cached. The lock is released before the new
        // adapter is made, so insertLocked() repeats the test under the exclusive lock, and its
        // answer is the one that counts.
        SharedLock hold(m_adaptersLock);
        for (const auto &entry : m_adapters) {
            if (entry.second->devicePath() == path) {
                wlogError() << L"Reconnect adapter: " << path << L" " << serial;
                return;
            }
        }
    }
    wlogError() << L"Found newly connected adapter: " << path << L" " << serial;
    AdapterPtr adapter = makeNewAdapter(path);
    if (!adapter)
        return;
    if (!adapter->isAvailable()) {
        wlogError() << L"Newly connected adapter cannot be opened: " << path;
        adapter->close();
        return;
    }
    // The result is not waited for: the adapter enters the map while its cache is still being
    // filled.
    adapter->startFullCacheReset();
    const std::wstring ownSerial = adapter->serialNumber();
    wlogError() << L"Insert new adapter into cache: " << adapter->devicePath() << L" " << ownSerial;
    // A device whose serial cannot be read again keeps the one it arrived with.
    bool inserted = false;
    {
        ExclusiveLock hold(m_adaptersLock);
        inserted = insertLocked(ownSerial.empty() ? serial : ownSerial, adapter);
    }
    if (!inserted)
        adapter->close();
}

void Abstract2BayBridgeWrapperPrivate::onRemoval(const std::wstring &path)
{
    std::vector<std::pair<std::string, AdapterPtr>> gone;
    {
        ExclusiveLock hold(m_adaptersLock);
        for (auto entry = m_adapters.begin(); entry != m_adapters.end();) {
            const AdapterPtr &adapter = entry->second;
            // Besides the adapter on the reported path, this takes out those that are no longer
            // available, so one removal can drop several.
            if (adapter->devicePath() == path || !adapter->isAvailable()) {
                wlogError() << L"Found disconnected adapter: " << adapter->devicePath() << L" "
                            << adapter->serialNumber();
                gone.emplace_back(entry->first, adapter);
                // Keeps the adapter within reach of getEvent() until its last update below has
                // run. This copy and the one in gone must be made before the erase, which destroys
                // the map entry that the reference points to.
                m_leaving[entry->first] = adapter;
                m_keys.leave(adapter->devicePath());
                entry = m_adapters.erase(entry);
            } else {
                ++entry;
            }
        }
    }
    for (const auto &[key, adapter] : gone) {
        adapter->close();
        if (m_eventAggregator)
            m_eventAggregator->update(adapter);
        ExclusiveLock hold(m_adaptersLock);
        const auto leaving = m_leaving.find(key);
        // The lock was free during the close and the update, so the entry may by now belong to
        // another adapter that left under the same key. That one stays until its own last update.
        if (leaving != m_leaving.end() && leaving->second == adapter)
            m_leaving.erase(leaving);
    }
}

// The caller holds m_adaptersLock exclusively. The map is keyed by serial key, so a path already
// present is found by walking it; the answer is then false, nothing is changed, and closing the
// adapter is left to the caller.
bool Abstract2BayBridgeWrapperPrivate::insertLocked(const std::wstring &serial,
                                                    const AdapterPtr &adapter)
{
    const std::wstring path = adapter->devicePath();
    for (const auto &entry : m_adapters)
        if (entry.second->devicePath() == path)
            return false;
    // The adapter is told its key before it enters the map, so whoever finds it there sees it with
    // the key set. emplace() does not replace an entry, so join() has to give a key that is not in
    // the map yet.
    const std::string key = m_keys.join(path, serial);
    adapter->setSerialKey(key);
    m_adapters.emplace(key, adapter);
    return true;
}

void Abstract2BayBridgeWrapperPrivate::runPeriodicJob()
{
    // The updates may read the devices, one of which may wait out its time-outs: they run
    // without the map lock, so that listings and selections never wait for them.
    std::vector<AdapterPtr> adapters;
    {
        SharedLock hold(m_adaptersLock);
        adapters.reserve(m_adapters.size());
        for (const auto &entry : m_adapters)
            adapters.push_back(entry.second);
    }
    // The aggregator is used without a test because init() schedules this job only when there is
    // one. An adapter removed since the copy was made is still updated once more, kept alive by
    // its pointer.
    for (const AdapterPtr &adapter : adapters)
        m_eventAggregator->update(adapter);
}

} // namespace Nolva
