/*
 * Binds one USB product to the shared HID-legend classes: Constants supplies the sub-device number
 * with the vendor and product ids, and the family template instantiated with it yields the
 * adapter, XML, executor and bridge types that the aliases give a name in this namespace.
 */
#pragma once

#include "HIDLegendFamily.h"
#include "HidLegendConstants.h"

namespace Nolva::DunmarrowDCv2PID0x1101 {

class Constants : public AbstractHIDLegendConstants
{
public:
    static constexpr const char *kName = "DunmarrowDCv2PID0x1101";

    std::int32_t subDevice() const override { return 134; }
    std::uint16_t vendorId() const override { return HidLegend::kVendorId; }
    std::uint16_t productId() const override { return HidLegend::kProductIdDunmarrowDCv2PID0x1101; }
};

using Family = HIDLegendFamilyClasses<Constants>;
using AdapterPrivate = Family::AdapterPrivate;
using Adapter = Family::Adapter;
using XMLGenerator = Family::XMLGenerator;
using CommandExecutor = Family::CommandExecutor;
using ConditionExecutor = Family::ConditionExecutor;
using BridgeWrapperPrivate = Family::BridgeWrapperPrivate;
using BridgeWrapper = Family::BridgeWrapper;

} // namespace Nolva::DunmarrowDCv2PID0x1101
