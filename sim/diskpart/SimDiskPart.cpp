/*
 * Plays a disk partitioning tool's dialogue on a pair of streams, with faults switched on by a
 * script. Each input line goes from runSimDiskPart to Session::handle, which applies scripted
 * crashes and hangs, and then to dispatch, which answers and prints a prompt. Disk layouts and
 * volumes live in the state file and are read or edited afresh for each command, while the
 * selection, the format flag and the counters last only for the session. A volume appears only
 * after selecting a disk, selecting a partition, formatting and assigning, in that order.
 */
#include "SimDiskPart.h"

#include "DiskPartSession.h"
#include "SimDiskStateFile.h"

#include <json/json.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace Nolva::Sim {

namespace {

constexpr const char *kBasicDataType = "ebd0a0a2-b9e5-4433-87c0-68b6b72699c7";

// Holds the stream and the script by reference, so both must outlive the session; the state file's
// path is its own copy.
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
        // Every line counts, even an empty or invalid one, starting at 1. A script value of 0
        // therefore never matches. With crashAtStep 3, the first two lines are answered and the
        // third has no effect.
        ++m_step;
        if (!m_script.transcript.empty()) {
            // Opened and closed for each line, so the line has left the process's buffers before a
            // scripted SIGKILL, which would discard them.
            std::ofstream transcript(m_script.transcript, std::ios::app);
            transcript << line << '\n';
        }
        if (m_step == m_script.crashAtStep)
            ::kill(::getpid(), SIGKILL);
        // pause returns after a handled signal, so the loop is what keeps the process hanging.
        if (m_step == m_script.hangAtStep)
            for (;;)
                ::pause();
        return dispatch(line);
    }

private:
    // The real tool's parser, so that both accept exactly the same lines.
    bool dispatch(const std::string &line)
    {
        using K = DiskPart::Command::Kind;
        const DiskPart::Command command = DiskPart::parseCommand(line);
        switch (command.kind) {
        case K::Exit:
            write("\nLeaving the simulated disk tool.\n");
            return false;
        case K::Empty:
            write(prompt());
            break;
        case K::Invalid:
            answer("Error: the command is not understood.");
            break;
        case K::Rescan:
            answer("The disks were scanned again.");
            break;
        case K::SelectDisk:
            // Checked before the narrowing cast, since a larger number could otherwise turn into a
            // different disk. A refusal here leaves the earlier selection in place.
            if (command.number > static_cast<unsigned long long>(INT_MAX))
                answer("Error: there is no such disk.");
            else
                doSelectDisk(static_cast<int>(command.number));
            break;
        case K::ClearReadOnly:
            // The edit changes nothing, but the command still needs a selected disk and still
            // reports a state file that cannot be written.
            withDisk([](SimDiskState &) {}, "The read-only attribute was cleared.");
            break;
        case K::Clean:
            withDisk([](SimDiskState &state) { state = {}; }, "The disk was cleaned.");
            break;
        case K::ConvertGpt:
            // Only the style changes; existing entries stay in the layout.
            withDisk(
                    [](SimDiskState &state) { state.layout.style = Platform::PartitionStyle::Gpt; },
                    "The disk was converted to GPT.");
            break;
        case K::CreatePrimary:
            doCreatePartition();
            break;
        case K::SelectPart:
            if (command.number > UINT32_MAX)
                answer("Error: the partition does not exist.");
            else
                doSelectPart(static_cast<uint32_t>(command.number));
            break;
        case K::Format:
            doFormat();
            break;
        case K::Assign:
            doAssign();
            break;
        }
        return true;
    }

    void doSelectDisk(int number)
    {
        // Cleared before the scripted refusal, so a refused select leaves no disk selected. The
        // number is not checked against known disks, because withDisk creates a state on first
        // use.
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
                    // The command still reports success; the lack of a partition shows only when a
                    // later select finds none.
                    if (m_script.noPartition)
                        return;
                    // Lets a create work on a raw disk without a convert before it.
                    if (state.layout.style == Platform::PartitionStyle::Raw)
                        state.layout.style = Platform::PartitionStyle::Gpt;
                    // One above the highest number, not the count plus one: entries 1 and 3 give
                    // 4, and an empty layout gives 1.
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
        // Read from the file at this moment. An unreadable file looks like an empty disk, so the
        // answer is then that the partition does not exist.
        const SimDiskState state = current();
        const bool found = std::any_of(state.layout.entries.begin(), state.layout.entries.end(),
                                       [&](const auto &entry) { return entry.number == number; });
        if (!found) {
            answer("Error: the partition does not exist.");
            return;
        }
        m_partition = number;
        // Selecting again, even the same partition, requires a new format before assign.
        m_formatted = false;
        answer("Partition " + std::to_string(number) + " is now the selected partition.");
    }

    void doFormat()
    {
        if (!m_partition) {
            answer("Error: no partition is selected.");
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
        // Counts only attempts on a formatted partition. With volumeAfterAssigns 3, the first two
        // fail and the third and later ones go on; zero or less refuses every attempt.
        ++m_assigns;
        if (m_script.volumeAfterAssigns <= 0 || m_assigns < m_script.volumeAfterAssigns) {
            answer("Error: the volume could not be mounted.");
            return;
        }
        // A selected partition implies a selected disk, because doSelectDisk clears both and
        // doSelectPart requires a disk. Disk 1 with partition 2 gives a folder named disk1-part2.
        const std::string root = volumeRoot() + "/disk" + std::to_string(*m_disk) + "-part" +
                                 std::to_string(*m_partition);
        std::error_code error;
        // An existing folder is no error. Creating it before the edit keeps the state file from
        // listing a volume whose folder could not be made.
        std::filesystem::create_directories(root, error);
        if (error) {
            answer("Error: " + error.message());
            return;
        }
        withDisk(
                [&](SimDiskState &state) {
                    // Assigning again must not list the same volume twice.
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
        // Indexing the map adds an empty state for a disk not seen before. The success text is
        // sent only if the edit was written; otherwise the file's error is the answer.
        const bool written = editSimDiskStates(
                m_stateFile, [&](SimDiskStates &states) { edit(states[number]); }, error);
        answer(written ? success : "Error: " + error);
    }

    // Requires a selected disk. A failed read and an unknown disk both give an empty state.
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
        // Without a scripted root, volumes sit beside the state file: data/state.json gives
        // data/volumes, and a bare state.json gives ./volumes.
        const std::filesystem::path folder = std::filesystem::path(m_stateFile).parent_path();
        return (folder.empty() ? std::filesystem::path(".") : folder).string() + "/volumes";
    }

    std::string prompt() const { return m_script.lowerCasePrompt ? "diskpart> " : "DISKPART> "; }

    void answer(const std::string &message) { write("\n" + message + "\n\n" + prompt()); }

    void write(const std::string &text)
    {
        if (!m_script.chunked) {
            m_out << text << std::flush;
            return;
        }
        // Sends three characters at a time, so the ten characters of the prompt are written in
        // four pieces and a reader cannot rely on getting it whole.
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

// Missing keys take the defaults given here. Fields are assigned one by one, so after a value of
// the wrong type the earlier ones are already overwritten; do not use the result when this returns
// false.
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

// Returns 0 both after an exit command and at the end of input; failed commands show only in the
// dialogue's text.
int runSimDiskPart(std::istream &in, std::ostream &out, const std::string &stateFile,
                   const SimDiskPartScript &script)
{
    Session session(out, stateFile, script);
    session.greet();
    std::string line;
    while (std::getline(in, line)) {
        // getline leaves the carriage return of a CRLF line ending, which would otherwise reach
        // the parser and the transcript.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!session.handle(line))
            break;
    }
    return 0;
}

} // namespace Nolva::Sim
