#include "ScenarioAnchors.h"

#include <json/json.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <utility>

#include <unistd.h>

namespace Nolva::Sim {

namespace {

// Far more than the keys of every scenario a developer loads.
constexpr std::streamsize kMaxFileBytes = 1024 * 1024;

const char *const kFileName = "scenario-anchors.json";

// The file's object; an empty one when the file is missing, too large or not such an object.
Json::Value readAnchors(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open())
        return Json::Value(Json::objectValue);
    std::string text(static_cast<std::size_t>(kMaxFileBytes) + 1, '\0');
    file.read(text.data(), kMaxFileBytes + 1);
    if (file.bad() || file.gcount() > kMaxFileBytes)
        return Json::Value(Json::objectValue);
    text.resize(static_cast<std::size_t>(file.gcount()));

    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["rejectDupKeys"] = true;
    builder["failIfExtra"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string message;
    try {
        if (!reader->parse(text.data(), text.data() + text.size(), &root, &message) ||
            !root.isObject())
            return Json::Value(Json::objectValue);
    } catch (const std::exception &) {
        return Json::Value(Json::objectValue);
    }
    // Entries that are no moment an event can carry (32-bit seconds) are dropped; the others
    // stay.
    Json::Value anchors(Json::objectValue);
    for (const std::string &name : root.getMemberNames()) {
        const Json::Value &moment = root[name];
        if ((moment.type() == Json::intValue || moment.type() == Json::uintValue) &&
            moment.isUInt())
            anchors[name] = moment;
    }
    return anchors;
}

// Writes the object beside the file and renames it over the file.
bool writeAnchors(const std::string &path, const Json::Value &anchors)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = " ";
    const std::string text = Json::writeString(builder, anchors) + "\n";
    const std::string temporary = path + "." + std::to_string(::getpid()) + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << text;
        file.flush();
        if (!file) {
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace

ScenarioAnchors::ScenarioAnchors(std::string folder)
    : m_folder(std::move(folder))
{}

std::string ScenarioAnchors::key(const std::string &scenarioText)
{
    uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : scenarioText) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::time_t ScenarioAnchors::firstLoad(const std::string &scenarioText, std::time_t now)
{
    if (m_folder.empty())
        return now;
    const std::string path = m_folder + "/" + kFileName;
    Json::Value anchors = readAnchors(path);
    const std::string name = key(scenarioText);
    if (anchors.isMember(name))
        return static_cast<std::time_t>(anchors[name].asInt64());
    anchors[name] = Json::Int64(now);
    // A file that cannot be written leaves the scenario unanchored: its next load dates anew.
    (void)writeAnchors(path, anchors);
    return now;
}

} // namespace Nolva::Sim
