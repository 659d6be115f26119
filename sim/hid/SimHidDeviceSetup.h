#pragma once

#include "HidTypes.h"
#include "SimHidResponder.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Nolva::Sim {

// One simulated HID interface. The caps come from the report descriptor through the same
// parser as on Linux, unless capsOverride is set. Without a responder the one registered for
// the ids answers (SimHidBus::registerResponderFactory), else an echo.
struct SimHidDeviceSetup
{
    std::string path; // at least 9 characters, unique on the bus
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    uint16_t version = 0;
    std::optional<std::string> serialNumber;
    std::optional<std::string> manufacturer;
    std::optional<std::string> product;
    std::map<uint8_t, std::string> indexedStrings;
    uint8_t interfaceNumber = 255;
    std::vector<uint8_t> descriptor;
    std::optional<Platform::HidCaps> capsOverride;
    std::shared_ptr<SimHidResponder> responder;
    bool plugged = true;
    // The device's scenario entry as JSON text (empty when added otherwise), for the factory.
    std::string scenarioEntry;
    // Set by SimHidBus::addDevice: sends an input report from the device, as pushInput for
    // its path; false once the bus is gone. Any thread may call it without a bus lock held.
    std::function<bool(const std::vector<uint8_t> &)> inputSink;
};

} // namespace Nolva::Sim
