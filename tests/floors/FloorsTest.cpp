// The floors of the source tree, read from its includes: a production file includes headers of
// its own floor and of the floors below it, never of one above; sim/ is reached only by the
// composition root; and no two top-level folders include each other. Tests (any folder named
// "tests", the top-level tests/) and the benchmarks (bench/) are exempt.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The floors, lowest first, in the order of DESIGN.md's "Layers"; each holds the folders (paths
// from the source root) that stand on it. This list is the one place they are named.
const std::vector<std::vector<std::string>> floors = {
        {"platform"},
        {"src/bridge"},
        {"foundation"},
        {"device", "driver", "sim"},
        {"guicore", "telemetry"},
        {"catalogue"},
        {"models"},
        {"telemetrymanager", "services"},
        {"ui"},
        {"app"},
};

// The one production file outside sim/ that includes sim/'s headers: the back-end selection.
const std::string compositionRoot = "app/application/BackendSelection.cpp";
const std::string simFolder = "sim";

// Besides every tests/ folder, which isExempt finds wherever it lies.
const std::set<std::string> exemptTopFolders = {"bench"};

struct Floor
{
    int level = -1;
    std::string folder;
};

// The floor of a path relative to the source root; level -1 when no floor holds it.
Floor floorOf(const std::string &path)
{
    for (std::size_t level = 0; level < floors.size(); ++level) {
        for (const std::string &folder : floors[level]) {
            if (path.compare(0, folder.size() + 1, folder + "/") == 0)
                return {int(level), folder};
        }
    }
    return {};
}

std::string topFolder(const std::string &path)
{
    return path.substr(0, path.find('/'));
}

bool isSource(const fs::path &path)
{
    static const std::set<std::string> extensions = {".h", ".hpp", ".c", ".cc", ".cpp", ".cxx"};
    return extensions.count(path.extension().string()) != 0;
}

bool isExempt(const std::string &path)
{
    if (exemptTopFolders.count(topFolder(path)))
        return true;
    const std::string wrapped = "/" + path;
    return wrapped.find("/tests/") != std::string::npos;
}

struct Include
{
    std::string file;   // the including file, from the source root
    std::string header; // as written
};

class SourceTree
{
public:
    explicit SourceTree(const fs::path &root)
        : root_(root)
    {
        fs::recursive_directory_iterator it(root_), end;
        for (; it != end; ++it) {
            const fs::path &path = it->path();
            if (it->is_directory()) {
                // Hidden folders and build trees (a CMakeCache.txt marks one) hold no sources.
                if (path.filename().string().front() == '.' || fs::exists(path / "CMakeCache.txt"))
                    it.disable_recursion_pending();
                continue;
            }
            if (!it->is_regular_file() || !isSource(path))
                continue;
            const std::string relative = fs::relative(path, root_).generic_string();
            if (isExempt(relative))
                continue;
            production_.push_back(relative);
        }
        std::sort(production_.begin(), production_.end());
        for (const std::string &file : production_)
            byName_[fs::path(file).filename().string()].push_back(file);
    }

    const std::vector<std::string> &production() const { return production_; }

    // Every quoted or angled include of the production files.
    std::vector<Include> includes() const
    {
        static const std::regex directive(R"(^\s*#\s*include\s*["<]([^">]+)[">])");
        std::vector<Include> found;
        for (const std::string &file : production_) {
            std::ifstream in(root_ / file);
            std::string line;
            std::smatch match;
            while (std::getline(in, line)) {
                if (std::regex_search(line, match, directive))
                    found.push_back({file, match[1]});
            }
        }
        return found;
    }

    // The production files an include may name: the file beside the includer when there is one,
    // else every production file whose path ends with the written name (a build's include
    // folders pick one of them). Empty for a header from outside the project.
    std::vector<std::string> candidates(const Include &include) const
    {
        const std::string beside = (fs::path(include.file).parent_path() / include.header)
                                           .lexically_normal()
                                           .generic_string();
        if (std::binary_search(production_.begin(), production_.end(), beside))
            return {beside};
        std::vector<std::string> named;
        const auto entry = byName_.find(fs::path(include.header).filename().string());
        if (entry == byName_.end())
            return named;
        const std::string tail = "/" + include.header;
        for (const std::string &file : entry->second) {
            const std::string wrapped = "/" + file;
            if (wrapped.size() >= tail.size() &&
                wrapped.compare(wrapped.size() - tail.size(), tail.size(), tail) == 0)
                named.push_back(file);
        }
        return named;
    }

private:
    fs::path root_;
    std::vector<std::string> production_;
    std::map<std::string, std::vector<std::string>> byName_;
};

const SourceTree &tree()
{
    static const SourceTree sourceTree{fs::path(NOLVA_SOURCE_DIR)};
    return sourceTree;
}

// Of the candidates, the one an include most plausibly names: one in the includer's own folder,
// else the highest that the includer's floor may reach, else the lowest.
std::string resolve(const Include &include, const std::vector<std::string> &candidates)
{
    const Floor from = floorOf(include.file);
    std::optional<std::string> best;
    int bestLevel = -1;
    for (const std::string &candidate : candidates) {
        const Floor to = floorOf(candidate);
        if (to.folder == from.folder)
            return candidate;
        if (to.level <= from.level && to.level > bestLevel) {
            best = candidate;
            bestLevel = to.level;
        }
    }
    if (best)
        return *best;
    return *std::min_element(candidates.begin(), candidates.end(),
                             [](const std::string &a, const std::string &b) {
                                 return floorOf(a).level < floorOf(b).level;
                             });
}

struct Edge
{
    Include include;
    std::string target; // the production file it names
};

// Read once, as the tree is.
const std::vector<Edge> &edges()
{
    static const std::vector<Edge> found = [] {
        std::vector<Edge> all;
        for (const Include &include : tree().includes()) {
            const std::vector<std::string> named = tree().candidates(include);
            if (!named.empty())
                all.push_back({include, resolve(include, named)});
        }
        return all;
    }();
    return found;
}

std::string describe(const Edge &edge)
{
    return edge.include.file + " includes \"" + edge.include.header + "\" (" + edge.target + ")";
}

TEST(Floors, EveryProductionFileStandsOnAFloor)
{
    ASSERT_FALSE(tree().production().empty()) << "no sources under " << NOLVA_SOURCE_DIR;
    for (const std::vector<std::string> &floor : floors) {
        for (const std::string &folder : floor)
            EXPECT_TRUE(fs::is_directory(fs::path(NOLVA_SOURCE_DIR) / folder))
                    << folder << "/ is listed as a floor's folder but does not exist";
    }
    std::vector<std::string> outside;
    for (const std::string &file : tree().production()) {
        if (floorOf(file).level < 0)
            outside.push_back(file);
    }
    for (const std::string &file : outside)
        ADD_FAILURE() << file << " lies in no folder of the floors";
}

TEST(Floors, TheCompositionRootReachesSimAndTheCheckSeesIt)
{
    // Guards the check itself: an include that is known to cross floors must be found.
    bool reachesSim = false;
    bool reachesModels = false;
    for (const Edge &edge : edges()) {
        if (edge.include.file == compositionRoot && floorOf(edge.target).folder == simFolder)
            reachesSim = true;
        if (topFolder(edge.include.file) == "app" && floorOf(edge.target).folder == "models")
            reachesModels = true;
    }
    EXPECT_TRUE(reachesSim) << compositionRoot << " was not seen including a header of sim/";
    EXPECT_TRUE(reachesModels) << "no include from app/ into models/ was seen";
}

TEST(Floors, NoProductionFileIncludesAHeaderOfAHigherFloor)
{
    for (const Edge &edge : edges()) {
        const Floor from = floorOf(edge.include.file);
        const Floor to = floorOf(edge.target);
        if (from.level >= 0 && to.level > from.level)
            ADD_FAILURE() << describe(edge) << ": " << to.folder << "/ stands above " << from.folder
                          << "/";
    }
}

TEST(Floors, OnlyTheCompositionRootIncludesSim)
{
    for (const Edge &edge : edges()) {
        if (floorOf(edge.target).folder != simFolder ||
            floorOf(edge.include.file).folder == simFolder || edge.include.file == compositionRoot)
            continue;
        ADD_FAILURE() << describe(edge) << ": only " << compositionRoot << " reaches sim/";
    }
}

TEST(Floors, NoTwoTopLevelFoldersIncludeEachOther)
{
    std::map<std::pair<std::string, std::string>, std::string> firstEdge;
    for (const Edge &edge : edges()) {
        const std::string from = topFolder(edge.include.file);
        const std::string to = topFolder(edge.target);
        if (from != to)
            firstEdge.emplace(std::make_pair(from, to), describe(edge));
    }
    for (const auto &[folders, example] : firstEdge) {
        if (folders.first > folders.second)
            continue;
        const auto back = firstEdge.find({folders.second, folders.first});
        if (back != firstEdge.end())
            ADD_FAILURE() << folders.first << "/ and " << folders.second
                          << "/ include each other: " << example << "; " << back->second;
    }
}

} // namespace
