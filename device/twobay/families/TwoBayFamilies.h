/*
 * Puts together five enclosure back ends from shared templates. In each namespace Constants
 * carries the sub-device number and USB ids, and Parts ties it to an XML generator, an
 * AdapterPrivate and two switches for events and input reports. BridgeWrapperPrivate builds its
 * executors from those parts and, in makeNewAdapter, an Adapter that creates the AdapterPrivate.
 * Four families inherit the common status refresh and override feature predicates, while Eskvin
 * derives from the plain adapter base and turns both switches off, which leaves it without
 * condition executor and event aggregator.
 */
#pragma once

#include "HidLegendConstants.h"
#include "TwoBayFamily.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The five two-bay families. Each binds the shared two-bay classes to its USB ids and
// sub-device kind and answers what its enclosures do differently: features, status refresh,
// link type, power mode and (Eskvin) LED integration and documents.
namespace Nolva {

// Appends (code, isFeatureSupported(code)) for each code, in order.
void collectFeatureSupport(const Abstract2BayAdapter &adapter,
                           const std::vector<std::uint8_t> &codes,
                           std::vector<std::pair<std::uint8_t, std::uint8_t>> &out);

namespace Wendrel {
using Constants = TwoBayFamily::Constants<128, HidLegend::kVendorId, TwoBay::kProductIdWendrel>;
using XMLGenerator = TwoBayFamily::XMLGenerator<Constants>;
using CommandExecutor = TwoBayFamily::CommandExecutor<Constants>;
using ConditionExecutor = TwoBayFamily::ConditionExecutor<Constants>;

// Link type and power mode both come from the device, so low power can show up here, and it turns
// off both features below.
class AdapterPrivate
    : public TwoBayFamily::StatusAdapterPrivateFrom<TwoBayFamily::Source::Device,
                                                    TwoBayFamily::Source::Device>
{
public:
    using StatusAdapterPrivateFrom::StatusAdapterPrivateFrom;
    bool supportsFeature0() const override;
    // Ends in a read of the device once the cached tests pass, so a call can take as long as that
    // read; supportsFeature0 needs the cache alone.
    bool supportsFeature3() const override;
};

using Family = TwoBayFamily::Parts<Constants, XMLGenerator, AdapterPrivate, true, true>;
using Adapter = Family::Adapter;
using BridgeWrapperPrivate = TwoBayFamily::BridgeWrapperPrivate<Family>;
using BridgeWrapper = TwoBayFamily::BridgeWrapper<BridgeWrapperPrivate>;
} // namespace Wendrel

namespace TundroRaidPro {
using Constants =
        TwoBayFamily::Constants<129, HidLegend::kVendorId, TwoBay::kProductIdTundroRaidPro>;
using XMLGenerator = TwoBayFamily::XMLGenerator<Constants>;
using CommandExecutor = TwoBayFamily::CommandExecutor<Constants>;
using ConditionExecutor = TwoBayFamily::ConditionExecutor<Constants>;

// Link and power mode are fixed, so the refresh does not ask the device for them and no predicate
// here tests for low power.
class AdapterPrivate
    : public TwoBayFamily::StatusAdapterPrivateFrom<TwoBayFamily::Source::Fixed,
                                                    TwoBayFamily::Source::Fixed>
{
public:
    using StatusAdapterPrivateFrom::StatusAdapterPrivateFrom;
    bool supportsFeature0() const override;
    // False for a JBOD enclosure as long as its bridge serial is not in the cache.
    bool supportsFeature1() const override;
    bool supportsFeature2() const override;
};

using Family = TwoBayFamily::Parts<Constants, XMLGenerator, AdapterPrivate, true, true>;
using Adapter = Family::Adapter;
using BridgeWrapperPrivate = TwoBayFamily::BridgeWrapperPrivate<Family>;
using BridgeWrapper = TwoBayFamily::BridgeWrapper<BridgeWrapperPrivate>;
} // namespace TundroRaidPro

namespace Korvel {
using Constants = TwoBayFamily::Constants<130, HidLegend::kVendorId, TwoBay::kProductIdKorvel>;
using XMLGenerator = TwoBayFamily::XMLGenerator<Constants>;
using CommandExecutor = TwoBayFamily::CommandExecutor<Constants>;
using ConditionExecutor = TwoBayFamily::ConditionExecutor<Constants>;

// The link is fixed but the power mode is read: while it is 1, features 0, 2 and 3 are off.
// Feature 1 does not look at it.
class AdapterPrivate
    : public TwoBayFamily::StatusAdapterPrivateFrom<TwoBayFamily::Source::Fixed,
                                                    TwoBayFamily::Source::Device>
{
public:
    using StatusAdapterPrivateFrom::StatusAdapterPrivateFrom;
    bool supportsFeature0() const override;
    bool supportsFeature1() const override;
    bool supportsFeature2() const override;
    // Open to JBOD as well, unlike the Wendrel predicate of the same number, and also ends in a
    // device read.
    bool supportsFeature3() const override;
};

using Family = TwoBayFamily::Parts<Constants, XMLGenerator, AdapterPrivate, true, true>;
using Adapter = Family::Adapter;
using BridgeWrapperPrivate = TwoBayFamily::BridgeWrapperPrivate<Family>;
using BridgeWrapper = TwoBayFamily::BridgeWrapper<BridgeWrapperPrivate>;
} // namespace Korvel

namespace TundroRaidShuttle {
using Constants =
        TwoBayFamily::Constants<131, HidLegend::kVendorId, TwoBay::kProductIdTundroRaidShuttle>;

// Lists RAID 0 and RAID 1 only as supported RAID modes.
class XMLGeneratorBase : public Abstract2BayXMLGenerator
{
public:
    using Abstract2BayXMLGenerator::Abstract2BayXMLGenerator;
    // The limit concerns the modes listed in the document; supportsFeature1 below still deals with
    // an enclosure that is in JBOD.
    std::string adapterXml(const AdapterPtr &adapter, std::uint8_t id) const override;
};
using XMLGenerator = TwoBayFamily::XMLGenerator<Constants, XMLGeneratorBase>;
using CommandExecutor = TwoBayFamily::CommandExecutor<Constants>;
using ConditionExecutor = TwoBayFamily::ConditionExecutor<Constants>;

// Features 0 and 1 hang on the cached disk states: a single disk in a state other than 0, 1, 2 or
// 15 turns both off.
class AdapterPrivate
    : public TwoBayFamily::StatusAdapterPrivateFrom<TwoBayFamily::Source::Fixed,
                                                    TwoBayFamily::Source::Fixed>
{
public:
    using StatusAdapterPrivateFrom::StatusAdapterPrivateFrom;
    bool supportsFeature0() const override;
    bool supportsFeature1() const override;
    bool supportsFeature2() const override;
};

using Family = TwoBayFamily::Parts<Constants, XMLGenerator, AdapterPrivate, true, true>;
using Adapter = Family::Adapter;
using BridgeWrapperPrivate = TwoBayFamily::BridgeWrapperPrivate<Family>;
using BridgeWrapper = TwoBayFamily::BridgeWrapper<BridgeWrapperPrivate>;
} // namespace TundroRaidShuttle

namespace Eskvin {
using Constants = TwoBayFamily::Constants<257, TwoBay::kParentVendorId, TwoBay::kProductIdEskvin>;

// The adapter list carries serial, sub-device, platform data, device path and LED
// configuration; every other answer is an empty text.
class XMLGeneratorBase : public Abstract2BayXMLGenerator
{
public:
    using Abstract2BayXMLGenerator::Abstract2BayXMLGenerator;
    // An empty vector gives a bare Adapters element. Null adapters and those without device
    // information are left out, yet the others keep their vector position as ID. The call returns
    // once every listed enclosure has been read.
    std::string adaptersXml(const std::vector<AdapterPtr> &adapters) const override;
    // This override and those down to vdDistributionXml look at none of their arguments, so a null
    // adapter does no harm here.
    std::string adapterXml(const AdapterPtr &adapter, std::uint8_t id) const override;
    std::string packageVDsXml(const AdapterPtr &adapter) const override;
    std::string packageVDXml(const AdapterPtr &adapter, std::uint8_t id) const override;
    std::string pdsXml(const AdapterPtr &adapter) const override;
    std::string pdXml(const AdapterPtr &adapter, std::uint8_t id,
                      std::uint8_t presence) const override;
    std::string updateProcessXml() const override;
    std::string vdDistributionsXml(const AdapterPtr &adapter) const override;
    std::string vdDistributionXml(const AdapterPtr &adapter, std::uint8_t id) const override;
};
using XMLGenerator = TwoBayFamily::XMLGenerator<Constants, XMLGeneratorBase>;
using CommandExecutor = TwoBayFamily::CommandExecutor<Constants>;
using ConditionExecutor = TwoBayFamily::ConditionExecutor<Constants>;

// Refreshing means completing the cache here: these overrides read neither RAID mode nor disk
// states nor power mode.
class AdapterPrivate : public Abstract2BayAdapterPrivate
{
public:
    AdapterPrivate(const std::wstring &devicePath, bool enableInputReports,
                   const Platform::SteadyClock &clock = Platform::SteadyClock::system());
    bool supportsFeature2() const override;
    bool refreshStatus(bool *changed) override;
    // Without device information it returns false and leaves the time of the last full update as
    // it was.
    bool completeCache(bool *changed) override;
    bool supportsLedIntegration() const override;
    bool isLedIntegrationIncluded() const override;
    // Answers false and stores nothing when supportsLedIntegration refuses the version.
    bool setLedIntegration(std::uint8_t included, std::uint8_t intensity) override;

private:
    // Set and read without a lock in these methods, hence atomic. A new adapter starts with the
    // integration not included.
    std::atomic<std::uint8_t> m_integrationIncluded{0};
    std::atomic<std::uint8_t> m_integrationIntensity{0};
};

using Family = TwoBayFamily::Parts<Constants, XMLGenerator, AdapterPrivate, false, false>;
using Adapter = Family::Adapter;
using BridgeWrapperPrivate = TwoBayFamily::BridgeWrapperPrivate<Family>;
using BridgeWrapper = TwoBayFamily::BridgeWrapper<BridgeWrapperPrivate>;
} // namespace Eskvin

} // namespace Nolva
