#pragma once

#include <string>

namespace Json {
class Value;
}

namespace Nolva::Sim {

class SimHidBus;

// Reads the "hid" section of a scenario file into a bus: an array of devices, each
//   { "path": text (9 characters or more), "vendorId", "productId", "version": number or
//     "0x.." text, "serialNumber", "manufacturer", "product": text (absent = unreadable),
//     "indexedStrings": { "<index>": text }, "interfaceNumber": 0..255 (default 255),
//     "descriptor": hex bytes (spaces allowed), "responder": "echo" | "family" (the one
//     registered for the ids, the default) | { "scripted": [hex report, ...] },
//     "plugged": bool (default true) }.
// A scenario without a "hid" section adds nothing. On error nothing is added and error
// says what is wrong.
class SimHidScenario
{
public:
    static bool loadFile(const std::string &file, SimHidBus &bus, std::string &error);
    static bool loadText(const std::string &text, SimHidBus &bus, std::string &error);
    static bool load(const Json::Value &scenario, SimHidBus &bus, std::string &error);

    // The shipped default scenario (sim/scenarios/default.json), built in.
    static const char *defaultScenarioText();
};

} // namespace Nolva::Sim
