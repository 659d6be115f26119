/*
 * Builds simulated HID devices from the "hid" array of a scenario's JSON and adds them to a bus.
 * loadFile and loadText hand the parsed JSON to load, which works in three passes: readDevice
 * turns each entry into a setup, the paths are compared with each other and with the bus, and the
 * setups are then moved into the bus. The bus is first changed in the last pass, so a malformed
 * entry or a clashing path is refused while the bus is still as it was.
 */
#include "SimHidScenario.h"

#include "SimEchoResponder.h"
#include "SimHidBus.h"
#include "SimHidLegendEnclosure.h"
#include "SimScenarioText.h"
#include "SimScriptedResponder.h"
#include "SimTwoBayEnclosure.h"

#include <cctype>
#include <json/json.h>
#include <memory>
#include <sstream>
#include <vector>

namespace Nolva::Sim {

namespace {

// Whitespace is skipped even between the two digits of a byte, and empty text gives no bytes and
// true. high holds the first digit of a pair, or -1 when none is pending: "0 6ff" gives 06 FF,
// while "06f" ends with f pending and fails.
bool parseHex(const std::string &text, std::vector<uint8_t> &out)
{
    out.clear();
    int high = -1;
    for (const char c : text) {
        if (std::isspace(static_cast<unsigned char>(c)))
            continue;
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
        const int digit = std::isdigit(static_cast<unsigned char>(c))
                                  ? c - '0'
                                  : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
        if (high < 0) {
            high = digit;
        } else {
            out.push_back(static_cast<uint8_t>(high * 16 + digit));
            high = -1;
        }
    }
    return high < 0;
}

// An absent key yields fallback, and out is written on success alone. Base 0 lets stoul read
// "0x1A" and "26" both as 26, but also "010" as octal 8.
bool readNumber(const Json::Value &device, const char *key, unsigned maximum, unsigned fallback,
                unsigned &out, std::string &error)
{
    const Json::Value &value = device[key];
    unsigned long number = fallback;
    if (value.isNull()) {
        number = fallback;
    } else if (value.isUInt()) {
        number = value.asUInt();
    } else if (value.isString()) {
        const std::string text = value.asString();
        std::size_t used = 0;
        try {
            number = std::stoul(text, &used, 0);
        } catch (...) {
            used = 0;
        }
        // The whole text must be consumed, so "12ab", where stoul stops after two characters, is
        // refused. The catch above sends a text without a number, or with one too big, to the same
        // error.
        if (used == 0 || used != text.size()) {
            error = std::string("\"") + key + "\" is not a number";
            return false;
        }
    } else {
        error = std::string("\"") + key + "\" is not a number";
        return false;
    }
    // Compared before the narrowing below, so 70000 for a 16-bit id is refused and not cut to
    // 4464.
    if (number > maximum) {
        error = std::string("\"") + key + "\" is out of range";
        return false;
    }
    out = static_cast<unsigned>(number);
    return true;
}

// An absent key leaves out without a value, which stays distinct from a key given as an empty
// text.
bool readText(const Json::Value &device, const char *key, std::optional<std::string> &out,
              std::string &error)
{
    const Json::Value &value = device[key];
    if (value.isNull())
        return true;
    if (!value.isString()) {
        error = std::string("\"") + key + "\" is not a text";
        return false;
    }
    out = value.asString();
    return true;
}

// The first failing field ends the reading and sets error; setup may then be half filled, and load
// drops it.
bool readDevice(const Json::Value &device, SimHidDeviceSetup &setup, std::string &error)
{
    if (!device.isObject() || !device["path"].isString()) {
        error = "a device needs a \"path\" text";
        return false;
    }
    setup.path = device["path"].asString();
    unsigned vendorId = 0, productId = 0, version = 0, interfaceNumber = 255;
    if (!readNumber(device, "vendorId", 0xFFFF, 0, vendorId, error) ||
        !readNumber(device, "productId", 0xFFFF, 0, productId, error) ||
        !readNumber(device, "version", 0xFFFF, 0, version, error) ||
        !readNumber(device, "interfaceNumber", 255, 255, interfaceNumber, error) ||
        !readText(device, "serialNumber", setup.serialNumber, error) ||
        !readText(device, "manufacturer", setup.manufacturer, error) ||
        !readText(device, "product", setup.product, error))
        return false;
    setup.vendorId = static_cast<uint16_t>(vendorId);
    setup.productId = static_cast<uint16_t>(productId);
    setup.version = static_cast<uint16_t>(version);
    setup.interfaceNumber = static_cast<uint8_t>(interfaceNumber);

    const Json::Value &strings = device["indexedStrings"];
    if (!strings.isNull()) {
        if (!strings.isObject()) {
            error = "\"indexedStrings\" is not an object";
            return false;
        }
        // The keys are texts, so each is wrapped in a small object to go through readNumber, which
        // takes "2" and "0x02" alike. Both name index 2, and the one met last wins.
        for (const std::string &key : strings.getMemberNames()) {
            unsigned index = 0;
            Json::Value holder;
            holder["i"] = key;
            if (!readNumber(holder, "i", 255, 0, index, error) || !strings[key].isString()) {
                error = "bad indexed string \"" + key + "\"";
                return false;
            }
            setup.indexedStrings[static_cast<uint8_t>(index)] = strings[key].asString();
        }
    }

    const Json::Value &descriptor = device["descriptor"];
    if (!descriptor.isNull() &&
        (!descriptor.isString() || !parseHex(descriptor.asString(), setup.descriptor))) {
        error = "\"descriptor\" is not hex text";
        return false;
    }

    const Json::Value &responder = device["responder"];
    // isObject is tested before the "scripted" lookup because a lookup by name needs an object.
    // For "family" or an absent entry setup.responder is left unset.
    if (responder.isString() && responder.asString() == "echo") {
        setup.responder = std::make_shared<SimEchoResponder>();
    } else if (responder.isObject() && responder["scripted"].isArray()) {
        std::deque<std::vector<uint8_t>> answers;
        for (const Json::Value &answer : responder["scripted"]) {
            std::vector<uint8_t> bytes;
            if (!answer.isString() || !parseHex(answer.asString(), bytes)) {
                error = "a scripted answer is not hex text";
                return false;
            }
            answers.push_back(std::move(bytes));
        }
        setup.responder = std::make_shared<SimScriptedResponder>(std::move(answers));
    } else if (!responder.isNull() && !(responder.isString() && responder.asString() == "family")) {
        error = "unknown \"responder\"";
        return false;
    }

    const Json::Value &plugged = device["plugged"];
    if (!plugged.isNull() && !plugged.isBool()) {
        error = "\"plugged\" is not a boolean";
        return false;
    }
    setup.plugged = plugged.isNull() || plugged.asBool();
    // The entry is kept as one line of JSON text, from which the factory in
    // registerTwoBayEnclosures reads its "enclosure" object again.
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    setup.scenarioEntry = Json::writeString(writer, device);
    // Checked here so a bad entry refuses the section instead of leaving an echo device.
    std::string enclosureError;
    // The setup read here is thrown away; just the verdict counts. The check runs whatever the
    // responder is, so a bad "enclosure" refuses an echo device too.
    if (const auto family = twoBayFamilyOf(setup.vendorId, setup.productId)) {
        SimTwoBaySetup twoBay;
        if (!readTwoBaySetup(setup.scenarioEntry, *family, twoBay, enclosureError)) {
            error = "\"" + setup.path + "\": " + enclosureError;
            return false;
        }
        return true;
    }
    SimHidLegendSetup enclosure;
    if (!readHidLegendSetup(setup.scenarioEntry, enclosure, enclosureError)) {
        error = "\"" + setup.path + "\": " + enclosureError;
        return false;
    }
    return true;
}

} // namespace

bool SimHidScenario::loadFile(const std::string &file, SimHidBus &bus, std::string &error)
{
    return loadScenarioFile(
            file,
            [&](const Json::Value &scenario, std::string &e) { return load(scenario, bus, e); },
            error);
}

bool SimHidScenario::loadText(const std::string &text, SimHidBus &bus, std::string &error)
{
    return loadScenarioText(
            text,
            [&](const Json::Value &scenario, std::string &e) { return load(scenario, bus, e); },
            error);
}

bool SimHidScenario::load(const Json::Value &scenario, SimHidBus &bus, std::string &error)
{
    const Json::Value *section = nullptr;
    if (!scenarioSection(scenario, "hid", section, error))
        return false;
    if (section->isNull())
        return true;
    const Json::Value &devices = *section;
    std::vector<SimHidDeviceSetup> setups;
    for (const Json::Value &device : devices) {
        SimHidDeviceSetup setup;
        if (!readDevice(device, setup, error))
            return false;
        setups.push_back(std::move(setup));
    }
    // Comparing each path with those before it is enough to find every repeated pair.
    for (size_t i = 0; i < setups.size(); ++i) {
        bool bad = setups[i].path.size() < 9 || bus.owns(setups[i].path);
        for (size_t j = 0; j < i; ++j)
            bad = bad || setups[j].path == setups[i].path;
        if (bad) {
            error = "bad or repeated path \"" + setups[i].path + "\"";
            return false;
        }
    }
    for (SimHidDeviceSetup &setup : setups) {
        // Copied first because the move may empty setup.path, which the error text still needs.
        const std::string path = setup.path;
        if (!bus.addDevice(std::move(setup))) {
            error = "cannot add \"" + path + "\"";
            return false;
        }
    }
    return true;
}

} // namespace Nolva::Sim
