#pragma once

#include "AbstractBridgeWrapper.h"
#include "AbstractHIDLegendAdapter.h"
#include "AbstractHIDLegendAdapterPrivate.h"
#include "AbstractHIDLegendBridgeWrapperPrivate.h"
#include "AbstractHIDLegendCommandExecutor.h"
#include "AbstractHIDLegendConditionExecutor.h"
#include "AbstractHIDLegendConstants.h"
#include "AbstractHIDLegendEventAggregator.h"
#include "AbstractHIDLegendXMLGenerator.h"
#include "Log.h"

#include <memory>
#include <string>

namespace Nolva {

// The device side both HID-legend families share: their feature answers and status refresh,
// read from the cached power mode, RAID mode and RAID state (the caller holds the state lock).
class HIDLegendFamilyAdapterPrivate : public AbstractHIDLegendAdapterPrivate
{
public:
    using AbstractHIDLegendAdapterPrivate::AbstractHIDLegendAdapterPrivate;
    // The preparation threads call the overrides below: they stop before this part goes.
    ~HIDLegendFamilyAdapterPrivate() override;

    // Not in low-power mode.
    bool isFeature0Supported() const override;
    // JBOD with a unit serial number.
    bool isFeature1Supported() const override;
    // Not in low-power mode, and not RAID 0 offline.
    bool isFeature2Supported() const override;
    // Not in low-power mode; not with an array offline or in an unknown state; RAID 0, 1 or
    // JBOD.
    bool isFeature3Supported() const override;
    // Reads state, modes, disk states, acknowledge and power modes and the alias, then
    // completes the cache; false (nothing changed) without device information or while the
    // RAID state is unknown or still starting.
    bool refreshStatus(bool *changed) override;
};

// The family back end assembled from the shared components; Family supplies Constants (with
// kName, the family's name in log texts), XMLGenerator, the executors and Adapter.
template <typename Family>
class HIDLegendFamilyBridgeWrapperPrivate : public AbstractHIDLegendBridgeWrapperPrivate
{
public:
    explicit HIDLegendFamilyBridgeWrapperPrivate(const HIDLegendAdapterSettings &settings = {})
        : AbstractHIDLegendBridgeWrapperPrivate(
                  std::make_unique<typename Family::Constants>(),
                  std::make_unique<typename Family::XMLGenerator>(),
                  std::make_unique<typename Family::CommandExecutor>(packageVD()),
                  std::make_unique<typename Family::ConditionExecutor>(packageVD()),
                  std::make_unique<AbstractHIDLegendEventAggregator>(
                          packageVD(),
                          settings.clock ? *settings.clock : Platform::SteadyClock::system()))
        , m_settings(settings)
    {}

    AdapterPtr makeNewAdapter(const std::wstring &devicePath) override
    {
        logInfo() << "BridgeWrapperPrivate::makeNewAdapter: " << Family::Constants::kName;
        return std::make_shared<typename Family::Adapter>(devicePath, false, m_settings);
    }

private:
    static PackageVDIdentity packageVD()
    {
        const typename Family::Constants constants;
        return PackageVDIdentity{constants.packageVDId(), constants.packageVDName()};
    }

    const HIDLegendAdapterSettings m_settings;
};

// The classes of one family over its constants.
template <typename FamilyConstants>
struct HIDLegendFamilyClasses
{
    using Constants = FamilyConstants;

    class AdapterPrivate : public HIDLegendFamilyAdapterPrivate
    {
    public:
        using HIDLegendFamilyAdapterPrivate::HIDLegendFamilyAdapterPrivate;
    };

    class Adapter : public AbstractHIDLegendAdapter
    {
    public:
        Adapter(const std::wstring &devicePath, bool enableInputReports,
                const HIDLegendAdapterSettings &settings = {})
            : AbstractHIDLegendAdapter(
                      std::make_unique<AdapterPrivate>(devicePath, enableInputReports, settings))
        {}
    };

    class XMLGenerator : public AbstractHIDLegendXMLGenerator
    {
    public:
        XMLGenerator()
            : AbstractHIDLegendXMLGenerator(std::make_unique<Constants>())
        {}
    };

    using CommandExecutor = AbstractHIDLegendCommandExecutor;
    using ConditionExecutor = AbstractHIDLegendConditionExecutor;

    class BridgeWrapperPrivate : public HIDLegendFamilyBridgeWrapperPrivate<HIDLegendFamilyClasses>
    {
    public:
        using HIDLegendFamilyBridgeWrapperPrivate<
                HIDLegendFamilyClasses>::HIDLegendFamilyBridgeWrapperPrivate;
    };

    // The back end the hub creates for the family.
    class BridgeWrapper : public AbstractBridgeWrapper
    {
    public:
        BridgeWrapper()
            : AbstractBridgeWrapper(std::make_unique<BridgeWrapperPrivate>())
        {}
        // Adapters and event engine on the given clocks (tests).
        explicit BridgeWrapper(const HIDLegendAdapterSettings &settings)
            : AbstractBridgeWrapper(std::make_unique<BridgeWrapperPrivate>(settings))
        {}
    };
};

} // namespace Nolva
