/*
 * Keeps the partition layouts and volumes of simulated disks in a JSON file shared between
 * processes. Reading and editing both start by taking a flock() on a separate ".lock" file and
 * then load the document through readUnlocked() and parseStates(). An edit changes the loaded map
 * through a callback, writes it to a ".new" file and renames that over the original, all under one
 * exclusive lock. The lock needs its own file because the rename puts a different file under the
 * original name, and a lock on the old one would no longer keep anybody out.
 */
#include "SimDiskStateFile.h"

#include <json/json.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Nolva::Sim {

namespace {

// Holds flock() on "<path>.lock" for its lifetime.
class StateLock
{
public:
    // Blocks until the lock is granted. The constructor does not throw on failure, so callers must
    // look at error(): an empty text means the lock is held.
    StateLock(const std::string &path, bool exclusive)
    {
        const std::string lockPath = path + ".lock";
        // Readers create the lock file too, so a first read works before anything was written.
        // O_CLOEXEC matters because a program started meanwhile would otherwise inherit the
        // descriptor and keep the lock alive after it is closed here.
        m_fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd < 0) {
            m_error = "cannot open " + lockPath + ": " + std::strerror(errno);
            return;
        }
        // A signal can interrupt the wait with EINTR, which is no failure, so the call is
        // repeated.
        int result = 0;
        do
            result = ::flock(m_fd, exclusive ? LOCK_EX : LOCK_SH);
        while (result != 0 && errno == EINTR);
        if (result != 0) {
            // The message is built before close(), which may change errno.
            m_error = "cannot lock " + lockPath + ": " + std::strerror(errno);
            ::close(m_fd);
            m_fd = -1;
        }
    }
    // Closing the only descriptor releases the lock. The lock file itself stays: if it were
    // deleted, a waiting process could get the old file and a newcomer a new one, and both would
    // hold "the" lock.
    ~StateLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would close the same descriptor a second time.
    StateLock(const StateLock &) = delete;
    StateLock &operator=(const StateLock &) = delete;

    const std::string &error() const { return m_error; }

private:
    int m_fd = -1;
    std::string m_error;
};

// The names must match those that parseStates() accepts, or a written file could not be read back.
const char *styleName(Platform::PartitionStyle style)
{
    switch (style) {
    case Platform::PartitionStyle::Mbr:
        return "mbr";
    case Platform::PartitionStyle::Gpt:
        return "gpt";
    case Platform::PartitionStyle::Raw:
        break;
    }
    return "raw";
}

// Adds to out as it goes, so after a failure out may hold the disks that came before the bad one.
// readUnlocked() clears them.
bool parseStates(const std::string &text, SimDiskStates &out, std::string &error)
{
    Json::CharReaderBuilder builder;
    Json::Value root;
    std::string parseError;
    std::istringstream stream(text);
    if (!Json::parseFromStream(builder, stream, &root, &parseError) || !root.isObject()) {
        // parseError is empty when the text is valid JSON but not an object, such as [1, 2], and
        // the colon is then left out.
        error = "not a JSON object" + (parseError.empty() ? "" : ": " + parseError);
        return false;
    }
    const Json::Value &disks = root["disks"];
    if (!disks.isNull() && !disks.isArray()) {
        error = "\"disks\" is not an array";
        return false;
    }
    for (const Json::Value &disk : disks) {
        // isInt() is false for null, so this also catches a missing number.
        if (!disk.isObject() || !disk["number"].isInt()) {
            error = "a disk without a number";
            return false;
        }
        SimDiskState state;
        const std::string style = disk.get("style", "raw").asString();
        if (style == "gpt")
            state.layout.style = Platform::PartitionStyle::Gpt;
        else if (style == "mbr")
            state.layout.style = Platform::PartitionStyle::Mbr;
        else if (style != "raw") {
            error = "unknown style \"" + style + "\"";
            return false;
        }
        // A missing list reads as null and has no elements, so a disk may omit "partitions" and
        // "volumes".
        for (const Json::Value &part : disk["partitions"]) {
            if (!part.isObject() || !part["number"].isUInt()) {
                error = "a partition without a number";
                return false;
            }
            Platform::PartitionEntry entry;
            entry.number = part["number"].asUInt();
            entry.start = part.get("start", 0).asUInt64();
            entry.length = part.get("length", 0).asUInt64();
            entry.mbrType = static_cast<uint8_t>(part.get("mbrType", 0).asUInt());
            entry.gptType = part.get("gptType", "").asString();
            state.layout.entries.push_back(entry);
        }
        for (const Json::Value &volume : disk["volumes"])
            state.volumes.push_back(volume.asString());
        // When a number occurs twice, the later disk replaces the earlier one.
        out[disk["number"].asInt()] = std::move(state);
    }
    return true;
}

std::string formatStates(const SimDiskStates &states)
{
    Json::Value root(Json::objectValue);
    // The reference points into root, so what is appended below lands in the document. Assigning
    // an array first makes an empty map come out as [] and not as null.
    Json::Value &disks = root["disks"] = Json::Value(Json::arrayValue);
    for (const auto &[number, state] : states) {
        Json::Value disk(Json::objectValue);
        disk["number"] = number;
        disk["style"] = styleName(state.layout.style);
        Json::Value &parts = disk["partitions"] = Json::Value(Json::arrayValue);
        for (const auto &entry : state.layout.entries) {
            Json::Value part(Json::objectValue);
            part["number"] = entry.number;
            // The cast names the exact jsoncpp type, since uint64_t can be a different type of the
            // same width and make the constructor call ambiguous.
            part["start"] = Json::UInt64(entry.start);
            part["length"] = Json::UInt64(entry.length);
            part["mbrType"] = entry.mbrType;
            part["gptType"] = entry.gptType;
            parts.append(part);
        }
        Json::Value &volumes = disk["volumes"] = Json::Value(Json::arrayValue);
        for (const auto &volume : state.volumes)
            volumes.append(volume);
        // append() stores a copy, so the disk has to be complete by now.
        disks.append(disk);
    }
    return Json::writeString(Json::StreamWriterBuilder(), root);
}

// The caller must hold the lock.
bool readUnlocked(const std::string &path, SimDiskStates &out, std::string &error)
{
    out.clear();
    struct stat status = {};
    // Only ENOENT means no disks. An existing but empty file goes on to the parser and is reported
    // as an error.
    if (::stat(path.c_str(), &status) != 0 && errno == ENOENT)
        return true;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (!parseStates(text.str(), out, error)) {
        out.clear();
        error = path + ": " + error;
        return false;
    }
    return true;
}

} // namespace

// Clears out when locking fails as well, so old contents are never mistaken for a fresh read.
bool readSimDiskStates(const std::string &path, SimDiskStates &out, std::string &error)
{
    StateLock lock(path, false);
    if (!lock.error().empty()) {
        out.clear();
        error = lock.error();
        return false;
    }
    return readUnlocked(path, out, error);
}

bool editSimDiskStates(const std::string &path, const std::function<void(SimDiskStates &)> &edit,
                       std::string &error)
{
    // Taken before the read, so no other writer can come between reading and replacing. The
    // callback must not read or edit the same path through these functions: flock() would treat
    // that as a second holder and wait forever.
    StateLock lock(path, true);
    if (!lock.error().empty()) {
        error = lock.error();
        return false;
    }
    SimDiskStates states;
    // Leaves before edit runs, so a damaged file is kept as it is.
    if (!readUnlocked(path, states, error))
        return false;
    edit(states);
    // Lies next to the target, which keeps both on one file system as rename() requires. The fixed
    // name cannot clash between writers, as the lock admits one at a time.
    const std::string temporary = path + ".new";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << formatStates(states);
        // Pushes buffered data out so that a write error, such as a full disk, shows in the test
        // below. The enclosing block then closes the stream before the rename.
        file.flush();
        if (!file) {
            error = "cannot write " + temporary;
            std::remove(temporary.c_str());
            return false;
        }
    }
    // Replaces the file in one step, and a failure leaves the old one in place.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = "cannot replace " + path + ": " + std::strerror(errno);
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace Nolva::Sim
