#pragma once

#include <functional>
#include <string>

namespace Json {
class Value;
}

namespace Nolva::Sim {

// The JSON of a scenario file (at most 16 MiB), shared by the simulators that read their
// sections from it. On failure error says why; a file's errors begin with its name.
bool parseScenarioText(const std::string &text, Json::Value &scenario, std::string &error);
bool readScenarioFile(const std::string &file, Json::Value &scenario, std::string &error);

// Parses the text or reads the file and hands the JSON to load, whose error a file's name
// then begins.
using ScenarioLoader = std::function<bool(const Json::Value &scenario, std::string &error)>;
bool loadScenarioText(const std::string &text, const ScenarioLoader &load, std::string &error);
bool loadScenarioFile(const std::string &file, const ScenarioLoader &load, std::string &error);

// The array of one simulator's section: null (and true) when the scenario has none; false
// with error when the scenario is no object or the section no array.
bool scenarioSection(const Json::Value &scenario, const char *name, const Json::Value *&section,
                     std::string &error);

} // namespace Nolva::Sim
