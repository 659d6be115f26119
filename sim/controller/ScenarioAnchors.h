#pragma once

#include <ctime>
#include <string>

namespace Nolva::Sim {

// When each scenario was first loaded, kept in the file "scenario-anchors.json" of a folder:
// one JSON object from a scenario's key (a 64-bit FNV-1a hash of its text, in hexadecimal) to
// the seconds since the epoch of its first load. A controller's event log outlives the program,
// so a scenario's past events ("secondsAgo") are dated back from that moment at every load and
// the program, which reads the whole log at every start, finds the same events again.
//
// Not thread-safe: the simulated controller calls it under its own lock. Two processes that load
// a scenario first at the same moment each write their own moment; the later rename wins.
class ScenarioAnchors
{
public:
    // The folder must exist; an empty one keeps nothing.
    explicit ScenarioAnchors(std::string folder);

    // The moment `scenarioText` was first loaded. A scenario the file does not know (or a file
    // that is missing, unreadable or not such an object) is loaded first `now`: that moment is
    // added and the file written anew. When the file cannot be written, `now`.
    std::time_t firstLoad(const std::string &scenarioText, std::time_t now);

    static std::string key(const std::string &scenarioText);

private:
    std::string m_folder;
};

} // namespace Nolva::Sim
