/*
 * Turns feature codes into support pairs by asking the adapter, and derives the default event key
 * anew from the serial number on every call.
 */
#include "Abstract2BayEventSource.h"

#include "AdapterSerial.h"

namespace Nolva {

FeatureSupportList collectFeatureSupport(const std::vector<std::uint8_t> &features,
                                         const Abstract2BayEventSource &adapter)
{
    // An unsupported code keeps its place with 0.
    FeatureSupportList pairs;
    pairs.reserve(features.size());
    for (const std::uint8_t feature : features)
        pairs.emplace_back(feature, adapter.isFeatureSupported(feature) ? 1 : 0);
    return pairs;
}

Abstract2BayEventSource::~Abstract2BayEventSource() = default;

std::string Abstract2BayEventSource::serialKey() const
{
    return adapterSerial(serialNumber());
}

} // namespace Nolva
