#include "SimDiskPart.h"

#include "SimDiskStateFile.h"

#include <json/json.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace Nolva::Sim {

namespace {

constexpr const char *kBasicDataType = "ebd0a0a2-b9e5-4433-87c0-68b6b72699c7";

class Session
{
public:
    Session(std::ostream &out, std::string stateFile, const SimDiskPartScript &script)
        : m_out(out)
        , m_stateFile(std::move(stateFile))
        , m_script(script)
    {}

    void greet() { answer("Nolva simulated disk tool"); }

    // False once the dialogue is over.
    bool handle(const std::string &line)
    {
        ++m_step;
        if (!m_script.transcript.empty()) {
            std::ofstream transcript(m_script.transcript, std::ios::app);
            transcript << line << '\n';
        }
        if (m_step == m_script.crashAtStep)
            ::kill(::getpid(), SIGKILL);
        if (m_step == m_script.hangAtStep)
            for (;;)
                ::pause();
        return dispatch(line);
    }

private:
    bool dispatch(const std::string &line)
    {
        using std::regex;
        const auto flags = std::regex::icase | std::regex::ECMAScript;
        static const regex exitCommand("exit", flags);
        static const regex rescan("rescan", flags);
        static const regex selectDisk("select disk ([0-9]{1,9})", flags);
        static const regex clearReadonly("attribute disk clear readonly", flags);
        static const regex clean("clean", flags);
        static const regex convertGpt("convert gpt", flags);
        static const regex createPrimary("create partition primary", flags);
        static const regex selectPart("select part ([0-9]{1,9})", flags);
        static const regex format("format fs=(ntfs|exfat) label=\"([^\"]*)\" quick override noerr",
                                  flags);
        static const regex assign("assign", flags);
        std::smatch match;

        if (std::regex_match(line, exitCommand)) {
            write("\nLeaving the simulated disk tool.\n");
            return false;
        }
        if (std::regex_match(line, rescan))
            answer("The disks were scanned again.");
        else if (std::regex_match(line, match, selectDisk))
            doSelectDisk(std::stoi(match[1].str()));
        else if (std::regex_match(line, clearReadonly))
            withDisk([](SimDiskState &) {}, "The read-only attribute was cleared.");
        else if (std::regex_match(line, clean))
            withDisk([](SimDiskState &state) { state = {}; }, "The disk was cleaned.");
        else if (std::regex_match(line, convertGpt))
            withDisk(
                    [](SimDiskState &state) { state.layout.style = Platform::PartitionStyle::Gpt; },
                    "The disk was converted to GPT.");
        else if (std::regex_match(line, createPrimary))
            doCreatePartition();
        else if (std::regex_match(line, match, selectPart))
            doSelectPart(static_cast<uint32_t>(std::stoul(match[1].str())));
        else if (std::regex_match(line, match, format))
            doFormat(match[2].str());
        else if (std::regex_match(line, assign))
            doAssign();
        else
            answer("Error: the command is not understood.");
        return true;
    }

    void doSelectDisk(int number)
    {
        m_disk.reset();
        m_partition.reset();
        if (m_script.refuseSelect) {
            answer("Error: the disk cannot be selected.");
            return;
        }
        m_disk = number;
        answer("Disk " + std::to_string(number) + " is now the selected disk.");
    }

    void doCreatePartition()
    {
        withDisk(
                [this](SimDiskState &state) {
                    if (m_script.noPartition)
                        return;
                    if (state.layout.style == Platform::PartitionStyle::Raw)
                        state.layout.style = Platform::PartitionStyle::Gpt;
                    uint32_t number = 1;
                    for (const auto &entry : state.layout.entries)
                        number = std::max(number, entry.number + 1);
                    Platform::PartitionEntry entry;
                    entry.number = number;
                    entry.start = 1u << 20;
                    entry.gptType = kBasicDataType;
                    state.layout.entries.push_back(entry);
                },
                "The partition was created.");
    }

    void doSelectPart(uint32_t number)
    {
        m_partition.reset();
        if (!m_disk) {
            answer("Error: no disk is selected.");
            return;
        }
        const SimDiskState state = current();
        const bool found = std::any_of(state.layout.entries.begin(), state.layout.entries.end(),
                                       [&](const auto &entry) { return entry.number == number; });
        if (!found) {
            answer("Error: the partition does not exist.");
            return;
        }
        m_partition = number;
        m_formatted = false;
        answer("Partition " + std::to_string(number) + " is now the selected partition.");
    }

    void doFormat(const std::string &label)
    {
        if (!m_partition) {
            answer("Error: no partition is selected.");
            return;
        }
        const bool control = std::any_of(label.begin(), label.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
        });
        if (control) {
            answer("Error: the label holds a control character.");
            return;
        }
        m_formatted = true;
        answer("The volume was formatted.");
    }

    void doAssign()
    {
        if (!m_partition || !m_formatted) {
            answer("Error: no formatted partition is selected.");
            return;
        }
        ++m_assigns;
        if (m_script.volumeAfterAssigns <= 0 || m_assigns < m_script.volumeAfterAssigns) {
            answer("Error: the volume could not be mounted.");
            return;
        }
        const std::string root = volumeRoot() + "/disk" + std::to_string(*m_disk) + "-part" +
                                 std::to_string(*m_partition);
        std::error_code error;
        std::filesystem::create_directories(root, error);
        if (error) {
            answer("Error: " + error.message());
            return;
        }
        withDisk(
                [&](SimDiskState &state) {
                    if (std::find(state.volumes.begin(), state.volumes.end(), root) ==
                        state.volumes.end())
                        state.volumes.push_back(root);
                },
                "The volume was mounted at " + root + ".");
    }

    template <typename F>
    void withDisk(F &&edit, const std::string &success)
    {
        if (!m_disk) {
            answer("Error: no disk is selected.");
            return;
        }
        std::string error;
        const int number = *m_disk;
        const bool written = editSimDiskStates(
                m_stateFile, [&](SimDiskStates &states) { edit(states[number]); }, error);
        answer(written ? success : "Error: " + error);
    }

    SimDiskState current() const
    {
        SimDiskStates states;
        std::string error;
        if (!readSimDiskStates(m_stateFile, states, error))
            return {};
        const auto found = states.find(*m_disk);
        return found == states.end() ? SimDiskState() : found->second;
    }

    std::string volumeRoot() const
    {
        if (!m_script.volumeRoot.empty())
            return m_script.volumeRoot;
        const std::filesystem::path folder = std::filesystem::path(m_stateFile).parent_path();
        return (folder.empty() ? std::filesystem::path(".") : folder).string() + "/volumes";
    }

    void answer(const std::string &message)
    {
        write("\n" + message + "\n\n" + (m_script.lowerCasePrompt ? "diskpart> " : "DISKPART> "));
    }

    void write(const std::string &text)
    {
        if (!m_script.chunked) {
            m_out << text << std::flush;
            return;
        }
        for (size_t at = 0; at < text.size(); at += 3) {
            m_out << text.substr(at, 3) << std::flush;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    std::ostream &m_out;
    const std::string m_stateFile;
    const SimDiskPartScript &m_script;
    int m_step = 0;
    int m_assigns = 0;
    std::optional<int> m_disk;
    std::optional<uint32_t> m_partition;
    bool m_formatted = false;
};

} // namespace

bool loadSimDiskPartScript(const std::string &path, SimDiskPartScript &out, std::string &error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read " + path;
        return false;
    }
    Json::CharReaderBuilder builder;
    Json::Value root;
    std::string parseError;
    if (!Json::parseFromStream(builder, file, &root, &parseError) || !root.isObject()) {
        error = path + ": not a JSON object " + parseError;
        return false;
    }
    try {
        out.lowerCasePrompt = root.get("lowerCasePrompt", false).asBool();
        out.chunked = root.get("chunked", false).asBool();
        out.noPartition = root.get("noPartition", false).asBool();
        out.volumeAfterAssigns = root.get("volumeAfterAssigns", 1).asInt();
        out.hangAtStep = root.get("hangAtStep", 0).asInt();
        out.crashAtStep = root.get("crashAtStep", 0).asInt();
        out.refuseSelect = root.get("refuseSelect", false).asBool();
        out.transcript = root.get("transcript", "").asString();
        out.volumeRoot = root.get("volumeRoot", "").asString();
    } catch (const Json::Exception &exception) {
        error = path + ": " + exception.what();
        return false;
    }
    return true;
}

int runSimDiskPart(std::istream &in, std::ostream &out, const std::string &stateFile,
                   const SimDiskPartScript &script)
{
    Session session(out, stateFile, script);
    session.greet();
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!session.handle(line))
            break;
    }
    return 0;
}

} // namespace Nolva::Sim
