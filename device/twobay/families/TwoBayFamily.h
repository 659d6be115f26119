#pragma once

#include "Abstract2BayAdapter.h"
#include "Abstract2BayAdapterPrivate.h"
#include "Abstract2BayBridgeWrapperPrivate.h"
#include "Abstract2BayCommandExecutor.h"
#include "Abstract2BayConditionExecutor.h"
#include "Abstract2BayConstants.h"
#include "Abstract2BayEventAggregator.h"
#include "Abstract2BayXMLGenerator.h"
#include "AbstractBridgeWrapper.h"
#include "SteadyClock.h"

#include <cstdint>
#include <memory>
#include <string>

// The pieces every two-bay family binds to its product. A family namespace names them
// (Constants, XMLGenerator, CommandExecutor, ConditionExecutor, Adapter, BridgeWrapperPrivate)
// and adds its AdapterPrivate and BridgeWrapper.
namespace Nolva::TwoBayFamily {

template <std::int32_t SubDevice, std::uint16_t VendorId, std::uint16_t ProductId>
class Constants : public Abstract2BayConstants
{
public:
    std::int32_t subDevice() const override { return SubDevice; }
    std::uint16_t vendorId() const override { return VendorId; }
    std::uint16_t productId() const override { return ProductId; }
    std::uint8_t packageVDId() const override { return 1; }
    std::string packageVDName() const override { return "Array"; }
    std::uint8_t pdPackageVDId() const override { return 1; }
};

template <class FamilyConstants, class Base = Abstract2BayXMLGenerator>
class XMLGenerator : public Base
{
public:
    XMLGenerator()
        : Base(std::make_unique<FamilyConstants>())
    {}
};

template <class FamilyConstants>
class CommandExecutor : public Abstract2BayCommandExecutor
{
public:
    CommandExecutor()
        : Abstract2BayCommandExecutor(std::make_unique<FamilyConstants>())
    {}
};

template <class FamilyConstants>
class ConditionExecutor : public Abstract2BayConditionExecutor
{
public:
    ConditionExecutor()
        : Abstract2BayConditionExecutor(std::make_unique<FamilyConstants>())
    {}
};

template <class AdapterPrivate>
class Adapter : public Abstract2BayAdapter
{
public:
    Adapter(const std::wstring &devicePath, bool enableInputReports,
            const Platform::SteadyClock &clock = Platform::SteadyClock::system())
        : Abstract2BayAdapter(
                  std::make_unique<AdapterPrivate>(devicePath, enableInputReports, clock))
    {}
};

// What a family's back end is made of. Events: the family has an event aggregator with its
// one-second job and a condition executor. InputReports: its adapters open input reports.
template <class FamilyConstants, class FamilyXMLGenerator, class FamilyAdapterPrivate, bool Events,
          bool InputReports>
struct Parts
{
    using Constants = FamilyConstants;
    using XMLGenerator = FamilyXMLGenerator;
    using CommandExecutor = TwoBayFamily::CommandExecutor<FamilyConstants>;
    using ConditionExecutor = TwoBayFamily::ConditionExecutor<FamilyConstants>;
    using Adapter = TwoBayFamily::Adapter<FamilyAdapterPrivate>;
    static constexpr bool kEvents = Events;
    static constexpr bool kInputReports = InputReports;
};

// Family: a Parts instance.
template <class Family>
class BridgeWrapperPrivate : public Abstract2BayBridgeWrapperPrivate
{
public:
    // The clock times the periodic job and the adapters' waits; it must outlive the back end.
    explicit BridgeWrapperPrivate(
            const Platform::SteadyClock &clock = Platform::SteadyClock::system())
        : Abstract2BayBridgeWrapperPrivate(
                  std::make_unique<typename Family::Constants>(),
                  std::make_unique<typename Family::XMLGenerator>(),
                  std::make_unique<typename Family::CommandExecutor>(),
                  Family::kEvents ? std::make_unique<typename Family::ConditionExecutor>()
                                  : nullptr,
                  Family::kEvents ? std::make_unique<Abstract2BayEventAggregator>(
                                            std::make_unique<typename Family::Constants>(), clock)
                                  : nullptr,
                  clock)
        , m_adapterClock(clock)
    {}

    AdapterPtr makeNewAdapter(const std::wstring &devicePath) override
    {
        return std::make_shared<typename Family::Adapter>(devicePath, Family::kInputReports,
                                                          m_adapterClock);
    }

private:
    const Platform::SteadyClock &m_adapterClock;
};

template <class Private>
class BridgeWrapper : public AbstractBridgeWrapper
{
public:
    // The clock times the back end's periodic job and its adapters' waits; it must outlive
    // the wrapper.
    explicit BridgeWrapper(const Platform::SteadyClock &clock = Platform::SteadyClock::system())
        : AbstractBridgeWrapper(std::make_unique<Private>(clock))
    {}
};

// Where a status family takes its link type or power mode from: the device, or a fixed value
// (a USB link, power mode 0).
enum class Source { Device, Fixed };

// The status refresh of the families that report their whole state over reports 01 and 02:
// link type and power mode come from the device or are fixed, as the family has them.
class StatusAdapterPrivate : public Abstract2BayAdapterPrivate
{
public:
    using Source = TwoBayFamily::Source;

    StatusAdapterPrivate(const std::wstring &devicePath, bool enableInputReports,
                         const Platform::SteadyClock &clock, Source linkType, Source powerMode);

    // False without device information or while the RAID mode reads 229 or 15; the cache
    // keeps its values then. Otherwise stores what it read and answers whether the minimal
    // configuration is then known: a read that failed (a late or busy answer) leaves its value
    // unknown, and the preparation that called it must not count the adapter as prepared.
    bool refreshStatus(bool *changed) override;
    // The device's answers, or 2 (USB) and 0 when the family fixes them.
    std::uint8_t readLinkType() override;
    std::uint8_t readPowerMode() override;

protected:
    // Whether the RAID mode the device reports now is an array mode (0, 1 or 3).
    bool rawRaidModeIsArray() const;
    // Whether the cached RAID mode is JBOD (3) with the USB bridge serial known.
    bool isJbodWithBridgeSerial() const;

private:
    const Source m_linkType;
    const Source m_powerMode;
};

// A status family's adapter base, bound to the sources of its link type and power mode.
template <Source LinkType, Source PowerMode>
class StatusAdapterPrivateFrom : public StatusAdapterPrivate
{
public:
    StatusAdapterPrivateFrom(const std::wstring &devicePath, bool enableInputReports,
                             const Platform::SteadyClock &clock = Platform::SteadyClock::system())
        : StatusAdapterPrivate(devicePath, enableInputReports, clock, LinkType, PowerMode)
    {}
};

} // namespace Nolva::TwoBayFamily
