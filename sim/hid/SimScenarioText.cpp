/*
 * Reads scenario JSON from a text or a file and passes it to a loader callback, reporting failures
 * through error. The file path goes through the same parser as the text, and a loader uses
 * scenarioSection to pick its own array out of the parsed object.
 */
#include "SimScenarioText.h"

#include <exception>
#include <fstream>
#include <json/json.h>
#include <memory>

namespace Nolva::Sim {

namespace {

constexpr std::streamsize kMaxScenarioBytes = 16 * 1024 * 1024;

} // namespace

bool parseScenarioText(const std::string &text, Json::Value &scenario, std::string &error)
{
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string parseError;
    // The JSON library throws on some malformed documents (nesting beyond its limit).
    try {
        if (!reader->parse(text.data(), text.data() + text.size(), &scenario, &parseError)) {
            error = parseError;
            return false;
        }
    } catch (const std::exception &e) {
        error = e.what();
        return false;
    }
    return true;
}

bool readScenarioFile(const std::string &file, Json::Value &scenario, std::string &error)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open " + file;
        return false;
    }
    // The size is measured first so the limit is checked before memory is allocated; tellg gives
    // -1 on failure, which size < 0 catches.
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size < 0 || size > kMaxScenarioBytes) {
        error = file + " is too large or unreadable";
        return false;
    }
    std::string text(static_cast<size_t>(size), '\0');
    in.read(&text[0], size);
    // Fewer bytes than measured means a failed read or a file that shrank meanwhile.
    if (in.gcount() != size) {
        error = "cannot read " + file;
        return false;
    }
    if (!parseScenarioText(text, scenario, error)) {
        error = file + ": " + error;
        return false;
    }
    return true;
}

bool loadScenarioText(const std::string &text, const ScenarioLoader &load, std::string &error)
{
    Json::Value scenario;
    return parseScenarioText(text, scenario, error) && load(scenario, error);
}

bool loadScenarioFile(const std::string &file, const ScenarioLoader &load, std::string &error)
{
    Json::Value scenario;
    if (!readScenarioFile(file, scenario, error))
        return false;
    // readScenarioFile has already put the file name before its own errors, so just the loader's
    // errors get it here.
    if (!load(scenario, error)) {
        error = file + ": " + error;
        return false;
    }
    return true;
}

bool scenarioSection(const Json::Value &scenario, const char *name, const Json::Value *&section,
                     std::string &error)
{
    // Gives section a valid target when there is no array to return. Otherwise section points into
    // scenario, which must outlive its use.
    static const Json::Value none;
    section = &none;
    if (!scenario.isObject()) {
        error = "the scenario is not an object";
        return false;
    }
    const Json::Value &found = scenario[name];
    if (found.isNull())
        return true;
    if (!found.isArray()) {
        error = std::string("\"") + name + "\" is not an array";
        return false;
    }
    section = &found;
    return true;
}

} // namespace Nolva::Sim
