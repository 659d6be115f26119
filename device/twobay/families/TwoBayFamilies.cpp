/*
 * Caches the state of two-bay RAID enclosures, decides from it which numbered features an
 * enclosure supports, and writes adapter documents as XML. The shared status refresh fills the
 * cached modes, states and serials; the feature predicates then judge those values, and some of
 * them also ask the device for its present RAID mode. Eskvin goes another way: it completes just
 * its bridge serial, keeps its LED integration settings in atomics and builds its adapter list
 * from records read in parallel. A predicate asked before a refresh judges whatever the cache
 * holds at that time.
 */
#include "TwoBayFamilies.h"

#include "ChangeTracking.h"
#include "RaidModes.h"
#include "SerialKey.h"
#include "ThreadName.h"
#include "XmlNodeHelpers.h"

#include <tinyxml2.h>

#include <algorithm>
#include <future>
#include <memory>
#include <system_error>

namespace Nolva {

namespace {

// Runs read on a thread of its own, named for the listings; inline when no thread can start.
template <typename Read>
auto readBeside(Read read) -> std::future<decltype(read())>
{
    // An exception thrown by read on the new thread is kept in the future and comes out of get().
    // The destructor of such a future waits for its thread, so whatever read refers to must
    // outlive the future.
    try {
        return std::async(std::launch::async, [read] {
            Platform::setCurrentThreadName("2bay-record");
            return read();
        });
    } catch (const std::system_error &) {
        // The future handed back is already ready, so the caller collects it like the others. Here
        // an exception from read leaves this function at once.
        std::promise<decltype(read())> done;
        done.set_value(read());
        return done.get_future();
    }
}

constexpr std::uint8_t kUnknown = 15;
constexpr std::uint8_t kRaidSetupAwaiting = 229;
constexpr std::uint8_t kUsbLink = 2;
constexpr std::uint8_t kJbod = 3;
constexpr std::uint8_t kLowPower = 1;

void storeAndFlag(std::uint8_t &cached, std::uint8_t fresh, bool *changed)
{
    // The flag is raised but not lowered, so one flag can run through a chain of calls and tell
    // whether at least one value differed. A null pointer means that nobody asks.
    if (changed && cached != fresh)
        *changed = true;
    cached = fresh;
}

// The package VD state of an array that is gone, unknown or not settled.
bool isArrayStateUnsettled(std::uint8_t state)
{
    return state == 3 || state == kUnknown || state == 127;
}

bool hasOnlyKnownDiskStates(const ByteTable &states)
{
    // An empty table passes, since all_of is true over nothing; one disk in state 5 is enough to
    // fail.
    return std::all_of(states.begin(), states.end(), [](const auto &entry) {
        return entry.second == 0 || entry.second == 1 || entry.second == 2 ||
               entry.second == kUnknown;
    });
}

} // namespace

void collectFeatureSupport(const Abstract2BayAdapter &adapter,
                           const std::vector<std::uint8_t> &codes,
                           std::vector<std::pair<std::uint8_t, std::uint8_t>> &out)
{
    for (const std::uint8_t code : codes)
        out.emplace_back(code, adapter.isFeatureSupported(code) ? 1 : 0);
}

namespace TwoBayFamily {

StatusAdapterPrivate::StatusAdapterPrivate(const std::wstring &devicePath, bool enableInputReports,
                                           const Platform::SteadyClock &clock, Source linkType,
                                           Source powerMode)
    : Abstract2BayAdapterPrivate(devicePath, enableInputReports, clock)
    , m_linkType(linkType)
    , m_powerMode(powerMode)
{}

bool StatusAdapterPrivate::refreshStatus(bool *changed)
{
    if (!hasDeviceInfo())
        return false;
    // The mode is judged before anything is stored, which is how a refused refresh leaves the
    // cache whole.
    const std::uint8_t raw = readRaidMode();
    if (raw == kRaidSetupAwaiting || raw == kUnknown)
        return false;
    storeAndFlag(raidMode, arrayRaidMode(raw), changed);
    // A fixed link is filled in just while it is unknown: 15 becomes 2 and raises the flag, and
    // later refreshes leave it alone.
    if (m_linkType == Source::Device)
        storeAndFlag(linkType, readLinkType(), changed);
    else if (linkType == kUnknown)
        storeAndFlag(linkType, kUsbLink, changed);
    storeAndFlag(packageVDState, readPackageVDState(), changed);
    ByteTable states = readHddStates(deviceInfo);
    swapAndFlagChange(hddStates, states, changed);
    storeAndFlag(acknowledgeMode, readAcknowledgeMode(), changed);
    storeAndFlag(powerMode, readPowerMode(), changed);
    // The cache completion reads the alias again, with what else it misses.
    aliasReadAgain = true;
    // Emptied before completeCache so that the completion finds them missing; otherwise a removed
    // disk could keep its old record.
    diskDetails.clear();
    temperatureStates.clear();
    fanStates.clear();
    completeCache(changed);
    // Seeds the pair where no request is recorded, so {15, 15} becomes {1, 1} in RAID 1. A pair
    // with one known half is kept, so a recorded request survives the refresh.
    if (raidSetupRequest.first == kUnknown && raidSetupRequest.second == kUnknown)
        raidSetupRequest = {raidMode, raidMode};
    return isMinConfigurationValid();
}

std::uint8_t StatusAdapterPrivate::readLinkType()
{
    return m_linkType == Source::Device ? Abstract2BayAdapterPrivate::readLinkType() : kUsbLink;
}

std::uint8_t StatusAdapterPrivate::readPowerMode()
{
    return m_powerMode == Source::Device ? Abstract2BayAdapterPrivate::readPowerMode() : 0;
}

bool StatusAdapterPrivate::isJbodWithBridgeSerial() const
{
    return raidMode == kJbod && !usbBridgeSerial.empty();
}

bool StatusAdapterPrivate::rawRaidModeIsArray() const
{
    // The predicates run under the shared lock; the read takes the cross-process lock itself.
    return raidModeCategory(const_cast<StatusAdapterPrivate *>(this)->readRaidMode()) == 0;
}

} // namespace TwoBayFamily

namespace Wendrel {

bool AdapterPrivate::supportsFeature0() const
{
    return powerMode != kLowPower && packageVDState != 3 && (raidMode == 0 || raidMode == 1);
}

bool AdapterPrivate::supportsFeature3() const
{
    // The cached tests come first, so the device is read only when they pass.
    if (powerMode == kLowPower || raidMode == kJbod || isArrayStateUnsettled(packageVDState))
        return false;
    return rawRaidModeIsArray();
}

} // namespace Wendrel

namespace TundroRaidPro {

bool AdapterPrivate::supportsFeature0() const
{
    return raidMode == 0 || raidMode == 1;
}

bool AdapterPrivate::supportsFeature1() const
{
    return isJbodWithBridgeSerial();
}

bool AdapterPrivate::supportsFeature2() const
{
    // Each byte has its own floor: 2 and 4 pass, 3 and 3 do not.
    return nxpVersion.bytes[1] >= 2 && nxpVersion.bytes[4] >= 4;
}

} // namespace TundroRaidPro

namespace Korvel {

bool AdapterPrivate::supportsFeature0() const
{
    return powerMode != kLowPower;
}

bool AdapterPrivate::supportsFeature1() const
{
    return isJbodWithBridgeSerial();
}

bool AdapterPrivate::supportsFeature2() const
{
    if (powerMode == kLowPower)
        return false;
    // Refuses one combination: RAID 0 in state 3 with byte 4 below 10. With byte 4 at 9 that
    // answers false, at 10 true.
    return !(nxpVersion.bytes[4] < 10 && raidMode == 0 && packageVDState == 3);
}

bool AdapterPrivate::supportsFeature3() const
{
    if (powerMode == kLowPower)
        return false;
    // JBOD skips the array state test, so JBOD in state 3 goes on to the device read while RAID 0
    // in state 3 stops here.
    if (raidMode != kJbod && isArrayStateUnsettled(packageVDState))
        return false;
    return rawRaidModeIsArray();
}

} // namespace Korvel

namespace TundroRaidShuttle {

std::string XMLGeneratorBase::adapterXml(const AdapterPtr &adapter, std::uint8_t id) const
{
    return adapterDocument(adapter, id, {0, 1});
}

bool AdapterPrivate::supportsFeature0() const
{
    return hasOnlyKnownDiskStates(hddStates);
}

bool AdapterPrivate::supportsFeature1() const
{
    return isJbodWithBridgeSerial() && hasOnlyKnownDiskStates(hddStates);
}

bool AdapterPrivate::supportsFeature2() const
{
    return true;
}

} // namespace TundroRaidShuttle

namespace Eskvin {

std::string XMLGeneratorBase::adaptersXml(const std::vector<AdapterPtr> &adapters) const
{
    if (adapters.empty())
        return "<Adapters/>";
    // Each record reads its enclosure's LED groups, every read after the enclosure's settle
    // pause: the enclosures are read side by side, each record in a document of its own (the
    // last one on this thread, every other one on a thread of its own), and the records are put
    // in the list in the adapters' order.
    std::vector<std::size_t> listed;
    // The position is kept, not a running count: with a null adapter in the middle of three, the
    // IDs written are 0 and 2.
    for (std::size_t i = 0; i < adapters.size(); ++i) {
        if (adapters[i] && adapters[i]->hasDeviceInfo())
            listed.push_back(i);
    }
    const auto record = [this, &adapters](std::size_t i) {
        const Abstract2BayAdapter &adapter = *adapters[i];
        // tinyxml2 nodes take their memory from their document without locking, so threads cannot
        // build in a shared one.
        auto document = std::make_unique<tinyxml2::XMLDocument>();
        tinyxml2::XMLElement *element = document->NewElement("Adapter");
        document->InsertEndChild(element);
        appendUIntElement(*document, element, "ID", static_cast<std::uint32_t>(i));
        appendStringElement(*document, element, "Serial", adapter.serialKey());
        appendIntElement(*document, element, "SubDevice", constants().subDevice());
        tinyxml2::XMLElement *platform = appendPlatformSpecific(*document, element, adapter);
        // Without a platform element the device path goes directly under Adapter.
        appendDevicePath(*document, platform ? platform : element, adapter);
        appendLedConfiguration(*document, element, adapter);
        appendStringElement(*document, element, "ExactSerial",
                            Platform::exactSerialKey(adapter.serialNumber()));
        return document;
    };
    // Declared after record and so destroyed before it: if the read on this thread throws, the
    // futures wait for their threads while the lambda still exists.
    std::vector<std::future<std::unique_ptr<tinyxml2::XMLDocument>>> beside;
    // Comparing k + 1 avoids the wrap that size() - 1 would give on an empty list. With listed {0,
    // 2}, adapter 0 is read beside and adapter 2 here.
    for (std::size_t k = 0; k + 1 < listed.size(); ++k)
        beside.push_back(readBeside([&record, i = listed[k]] { return record(i); }));
    const std::unique_ptr<tinyxml2::XMLDocument> last =
            listed.empty() ? nullptr : record(listed.back());

    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement *root = document.NewElement("Adapters");
    document.InsertEndChild(root);
    // get() waits in list order, so a quick enclosure cannot overtake a slow one. A tinyxml2 node
    // can only be inserted in its own document, hence the clone; the record's document lives until
    // the statement ends.
    for (auto &other : beside)
        root->InsertEndChild(other.get()->RootElement()->DeepClone(&document));
    if (last)
        root->InsertEndChild(last->RootElement()->DeepClone(&document));
    return printDocument(document);
}

std::string XMLGeneratorBase::adapterXml(const AdapterPtr &, std::uint8_t) const
{
    return {};
}

std::string XMLGeneratorBase::packageVDsXml(const AdapterPtr &) const
{
    return {};
}

std::string XMLGeneratorBase::packageVDXml(const AdapterPtr &, std::uint8_t) const
{
    return {};
}

std::string XMLGeneratorBase::pdsXml(const AdapterPtr &) const
{
    return {};
}

std::string XMLGeneratorBase::pdXml(const AdapterPtr &, std::uint8_t, std::uint8_t) const
{
    return {};
}

std::string XMLGeneratorBase::updateProcessXml() const
{
    return {};
}

std::string XMLGeneratorBase::vdDistributionsXml(const AdapterPtr &) const
{
    return {};
}

std::string XMLGeneratorBase::vdDistributionXml(const AdapterPtr &, std::uint8_t) const
{
    return {};
}

AdapterPrivate::AdapterPrivate(const std::wstring &devicePath, bool enableInputReports,
                               const Platform::SteadyClock &clock)
    : Abstract2BayAdapterPrivate(devicePath, enableInputReports, clock)
{}

bool AdapterPrivate::supportsFeature2() const
{
    return true;
}

bool AdapterPrivate::refreshStatus(bool *changed)
{
    completeCache(changed);
    return true;
}

bool AdapterPrivate::completeCache(bool *changed)
{
    if (!hasDeviceInfo())
        return false;
    // A serial once read is kept; an empty answer is tried again at the next completion.
    if (usbBridgeSerial.empty() && supportsFeature2()) {
        std::string fresh = readUsbBridgeSerial();
        swapAndFlagChange(usbBridgeSerial, fresh, changed);
    }
    lastFullCacheUpdate = clock().now();
    return true;
}

bool AdapterPrivate::supportsLedIntegration() const
{
    const auto &nxp = nxpVersion.bytes;
    // One byte past its floor is enough. Version 06.01.02.00.73 passes through its last byte
    // alone, 0x73 being 115; with 0x72 there it fails.
    return nxp[1] > 1 || nxp[2] > 2 || nxp[3] > 0 || nxp[4] >= 115;
}

bool AdapterPrivate::isLedIntegrationIncluded() const
{
    return m_integrationIncluded.load() != 0;
}

bool AdapterPrivate::setLedIntegration(std::uint8_t included, std::uint8_t intensity)
{
    if (!supportsLedIntegration())
        return false;
    // Both values are kept in memory and no report is sent here. A non-zero flag, 2 as well as 1,
    // counts as included.
    m_integrationIncluded.exchange(included);
    m_integrationIntensity.exchange(intensity);
    return true;
}

} // namespace Eskvin

} // namespace Nolva
