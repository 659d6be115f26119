/*
 * Keeps a list of simulated disks and answers disk queries from it with errno values. open() hands
 * out SimDiskDevice handles that hold no disk data: a query goes through run(), which finds the
 * disk by path under the shared mutex, checks that the handle still counts, takes the answer and
 * logs it. The control methods change the same records, so a query fault set there also reaches
 * handles already open. Arrivals and removals are posted to the monitor only after the mutex is
 * released.
 */
#include "SimDiskBus.h"

#include "DiskDevice.h"
#include "SimDiskStateFile.h"

#include <algorithm>
#include <deque>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <map>
#include <mutex>

namespace Nolva::Sim {

namespace {

// 255 tracks of 63 sectors make 16065 blocks; geometry() reports the same two factors, so they
// must change together.
constexpr uint64_t kBlocksPerCylinder = 255 * 63;

struct SimDisk
{
    SimDiskSetup setup;
    // Goes up at each unplug. A handle keeps the value it was opened with, so after unplug and
    // plug the old handle still answers ENODEV while a new one works.
    uint64_t generation = 0;
    unsigned openHandles = 0;
    bool exclusiveHeld = false;
    int openError = 0;
    int geometryError = 0;
    int layoutError = 0;
    int rereadError = 0;
    // When set, the scripted answer replaces the one worked out from size and sector size.
    std::optional<SimDiskBus::ScriptedCapacity> capacity10;
    std::optional<SimDiskBus::ScriptedCapacity> capacity16;
    bool serialPerQuery = false;
    uint64_t serialQueries = 0;
    std::map<std::string, int> dismountErrors;
    // A written table that waits for a successful rereadPartitions(); until then layout() keeps
    // answering the old one.
    std::optional<Platform::DiskLayout> pendingLayout;
};

} // namespace

// Owned jointly by the bus and its open handles, so a handle that outlives the bus can still lock
// the mutex and give its open count back.
struct SimDiskBusState
{
    mutable std::mutex mutex;
    std::vector<SimDisk> disks;
    std::deque<SimDiskCall> calls;
    bool logCalls = true;
    uint64_t nextHandle = 1;
    std::string stateFile;

    // Called with the mutex held.
    void log(SimDiskCall call)
    {
        if (!logCalls)
            return;
        // The oldest entry goes before the new one is added, so the log stays at maxLoggedCalls:
        // entry 4097 pushes out entry 1.
        if (calls.size() >= SimDiskBus::maxLoggedCalls)
            calls.pop_front();
        calls.push_back(std::move(call));
    }

    // Needs the mutex held. The pointer goes into a vector that addDisk and removeDisk reshape, so
    // it must not be kept after the mutex is released. Unplugged disks are found too; callers
    // check plugged themselves.
    SimDisk *find(const std::string &path)
    {
        for (SimDisk &disk : disks)
            if (disk.setup.path == path)
                return &disk;
        return nullptr;
    }
};

namespace {

using Kind = SimDiskCall::Kind;

class SimDiskDevice : public Platform::DiskDevice
{
public:
    SimDiskDevice(std::shared_ptr<SimDiskBusState> state, std::string path, uint64_t generation,
                  uint64_t id, bool access, bool exclusive)
        : m_state(std::move(state))
        , m_path(std::move(path))
        , m_generation(generation)
        , m_id(id)
        , m_access(access)
        , m_exclusive(exclusive)
    {}

    ~SimDiskDevice() override
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        SimDisk *disk = m_state->find(m_path);
        // unplug() has already set the open count to 0 for handles of an older generation. Taking
        // one off again would wrap the unsigned count or release the hold of a newer handle.
        if (!disk || disk->generation != m_generation)
            return;
        --disk->openHandles;
        if (m_exclusive)
            disk->exclusiveHeld = false;
    }

    // Takes no lock, hence the atomic flag. A query whose check in run() has passed still
    // completes; later ones answer ECANCELED, as nothing resets the flag.
    void cancel() override { m_cancelled = true; }

    int number(int32_t &out) override
    {
        return run(Kind::Number, [&](SimDisk &disk) {
            out = disk.setup.number;
            return 0;
        });
    }

    int strings(Platform::DiskStrings &out) override
    {
        return run(Kind::Strings, [&](SimDisk &disk) {
            out = disk.setup.strings;
            // The counter belongs to the disk, not the handle: with serial "S", two handles asking
            // in turn get "S#1" and "S#2". It counts only while the fault is on and is not reset
            // when the fault is switched off.
            if (disk.serialPerQuery)
                out.serial += "#" + std::to_string(++disk.serialQueries);
            return 0;
        });
    }

    int busType(int &out) override
    {
        return run(Kind::BusType, [&](SimDisk &disk) {
            out = disk.setup.busType;
            return 0;
        });
    }

    int hotplug(Platform::DiskHotplug &out) override
    {
        return run(Kind::Hotplug, [&](SimDisk &disk) {
            out = disk.setup.hotplug;
            return 0;
        });
    }

    int mediaPresent() override
    {
        return run(Kind::MediaPresent,
                   [&](SimDisk &disk) { return disk.setup.mediaPresent ? 0 : ENOMEDIUM; });
    }

    int geometry(Platform::DiskGeometry &out) override
    {
        return run(Kind::Geometry, [&](SimDisk &disk) {
            // The scripted error comes before the media check, so it also shows on a disk without
            // media. Unlike layout() and the capacity queries, this one needs no read or write
            // access.
            if (disk.geometryError)
                return disk.geometryError;
            if (!disk.setup.mediaPresent)
                return ENOMEDIUM;
            if (disk.setup.geometry) {
                out = *disk.setup.geometry;
                return 0;
            }
            out = {};
            out.tracksPerCylinder = 255;
            out.sectorsPerTrack = 63;
            out.bytesPerSector = disk.setup.sectorSize;
            // Rounded down to whole cylinders: 1,000,000,000 bytes at 512 per sector, divided by
            // 8,225,280 bytes per cylinder, gives 121, while diskSize keeps the full size. A
            // sector size of 0 gives 0 cylinders instead of a division by zero.
            out.cylinders = disk.setup.sectorSize
                                    ? disk.setup.size / (kBlocksPerCylinder * disk.setup.sectorSize)
                                    : 0;
            out.diskSize = disk.setup.size;
            return 0;
        });
    }

    int readCapacity10(Platform::DiskCapacity &out) override
    {
        return capacity(Kind::ReadCapacity10, out);
    }

    int readCapacity16(Platform::DiskCapacity &out) override
    {
        return capacity(Kind::ReadCapacity16, out);
    }

    int layout(Platform::DiskLayout &out) override
    {
        std::optional<SimDiskStates> states;
        // Read before run() because both lock the same non-recursive mutex; reading inside the
        // answer would deadlock. The error is handed on inside run(), so that ECANCELED, ENODEV
        // and EACCES win over EIO and the outcome is logged.
        const int stateError = readStateFile(states);
        return run(Kind::Layout, [&](SimDisk &disk) {
            if (!m_access)
                return EACCES;
            if (stateError)
                return stateError;
            // Comes before the scripted error, so the disk takes over the file's layout and
            // volumes even when this query then fails.
            applyState(disk, states);
            if (disk.layoutError)
                return disk.layoutError;
            if (!disk.setup.mediaPresent)
                return ENOMEDIUM;
            out = disk.setup.layout;
            return 0;
        });
    }

    int rereadPartitions() override
    {
        return run(Kind::Reread, [&](SimDisk &disk) {
            if (!m_access)
                return EACCES;
            // A failed re-read leaves the pending layout in place, and a retry after the fault is
            // cleared still brings it in.
            if (disk.rereadError)
                return disk.rereadError;
            if (disk.pendingLayout) {
                disk.setup.layout = std::move(*disk.pendingLayout);
                disk.pendingLayout.reset();
            }
            return 0;
        });
    }

    int volumes(std::vector<std::string> &out) override
    {
        std::optional<SimDiskStates> states;
        const int stateError = readStateFile(states);
        // Needs neither access nor media, so a handle opened without read or write can list the
        // volumes.
        return run(Kind::Volumes, [&](SimDisk &disk) {
            if (stateError)
                return stateError;
            applyState(disk, states);
            out = disk.setup.volumes;
            return 0;
        });
    }

    int dismount(const std::string &root) override
    {
        return run(Kind::Dismount, [&](SimDisk &disk) {
            auto &roots = disk.setup.volumes;
            // The root must match a mounted one exactly. This is checked before the scripted
            // fault, so a fault set for a root that is not mounted answers EINVAL, not its own
            // error.
            const auto found = std::find(roots.begin(), roots.end(), root);
            if (found == roots.end())
                return EINVAL;
            // An entry of 0 is a cleared fault and lets the dismount go on.
            if (const auto fault = disk.dismountErrors.find(root);
                fault != disk.dismountErrors.end() && fault->second)
                return fault->second;
            roots.erase(found);
            return 0;
        });
    }

private:
    // Reads the state file, when there is one, outside the bus's lock (the file has its own).
    int readStateFile(std::optional<SimDiskStates> &out)
    {
        std::string path;
        {
            // Only the path is copied under the lock; the file is read after it is released, so
            // slow file access does not hold up other handles.
            std::lock_guard<std::mutex> lock(m_state->mutex);
            path = m_state->stateFile;
        }
        if (path.empty())
            return 0;
        SimDiskStates states;
        std::string error;
        if (!readSimDiskStates(path, states, error))
            return EIO;
        out = std::move(states);
        return 0;
    }

    // Runs under the mutex, inside run(). The file is matched by disk number, not path; without a
    // file or an entry the disk keeps its own data.
    static void applyState(SimDisk &disk, const std::optional<SimDiskStates> &states)
    {
        if (!states)
            return;
        const auto found = states->find(disk.setup.number);
        if (found == states->end())
            return;
        disk.setup.layout = found->second.layout;
        disk.setup.volumes = found->second.volumes;
        // The file's layout replaces a waiting one too; otherwise the next re-read would put the
        // older table back.
        disk.pendingLayout.reset();
    }

    // The common path of the queries: answer runs with the mutex held, so it must not lock it
    // again. It is skipped for a cancelled handle, which comes first, and for a missing, unplugged
    // or replugged disk; the output then stays untouched. Failures are logged like successes.
    template <typename F>
    int run(Kind kind, F &&answer)
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        SimDisk *disk = m_state->find(m_path);
        int error = 0;
        if (m_cancelled)
            error = ECANCELED;
        else if (!disk || !disk->setup.plugged || disk->generation != m_generation)
            error = ENODEV;
        else
            error = answer(*disk);
        m_state->log({kind, m_path, m_id, error});
        return error;
    }

    int capacity(Kind kind, Platform::DiskCapacity &out)
    {
        return run(kind, [&](SimDisk &disk) {
            if (!m_access)
                return EACCES;
            // A scripted answer wins over the missing media and size checks, so a capacity can be
            // given even for an empty drive. With an error the output is left as it was.
            const auto &scripted = kind == Kind::ReadCapacity10 ? disk.capacity10 : disk.capacity16;
            if (scripted) {
                if (!scripted->error)
                    out = scripted->capacity;
                return scripted->error;
            }
            if (!disk.setup.mediaPresent)
                return ENOMEDIUM;
            const uint64_t blocks =
                    disk.setup.sectorSize ? disk.setup.size / disk.setup.sectorSize : 0;
            // Also keeps blocks - 1 from wrapping around when the size is smaller than one sector.
            if (blocks == 0)
                return EIO;
            // The 10-byte command has a 32-bit field, and its highest value tells the caller to
            // use the 16-byte one. With 4 TiB at 512 bytes there are 2^33 blocks: the first
            // answers 0xFFFFFFFF, the second 0x1FFFFFFFF.
            out.lastLba = kind == Kind::ReadCapacity10 ? std::min<uint64_t>(blocks - 1, 0xFFFFFFFFu)
                                                       : blocks - 1;
            out.blockLength = disk.setup.sectorSize;
            return 0;
        });
    }

    const std::shared_ptr<SimDiskBusState> m_state;
    const std::string m_path;
    const uint64_t m_generation;
    const uint64_t m_id;
    const bool m_access;
    const bool m_exclusive;
    std::atomic<bool> m_cancelled{false};
};

} // namespace

SimDiskBus::SimDiskBus(std::shared_ptr<SimDeviceMonitor> monitor)
    : m_state(std::make_shared<SimDiskBusState>())
    , m_monitor(std::move(monitor))
{}

SimDiskBus::~SimDiskBus() = default;

std::vector<Platform::DiskRecord> SimDiskBus::enumerate()
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    std::vector<Platform::DiskRecord> records;
    for (const SimDisk &disk : m_state->disks)
        if (disk.setup.plugged)
            records.push_back({disk.setup.path, disk.setup.parentInstanceId});
    m_state->log({Kind::Enumerate, {}, 0, 0});
    return records;
}

// The first matching refusal decides, in the order missing, scripted, no access, busy. A request
// with neither read nor write passes on an unreadable disk, yet counts as an open handle and so
// blocks an exclusive open.
Platform::OpenResult SimDiskBus::open(const std::string &path, const Platform::OpenRequest &request)
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    Platform::OpenResult result;
    SimDisk *disk = m_state->find(path);
    const bool access = request.read || request.write;
    if (!disk || !disk->setup.plugged)
        result.error = ENOENT;
    else if (disk->openError)
        result.error = disk->openError;
    else if (access && !disk->setup.readable)
        result.error = EACCES;
    else if (disk->exclusiveHeld || (request.exclusive && disk->openHandles > 0))
        result.error = EBUSY;
    if (result.error) {
        m_state->log({Kind::Open, path, 0, result.error});
        return result;
    }
    const uint64_t id = m_state->nextHandle++;
    ++disk->openHandles;
    // Cannot drop another handle's hold, because a held disk was refused above.
    disk->exclusiveHeld = request.exclusive;
    result.handle = std::make_shared<SimDiskDevice>(m_state, path, disk->generation, id, access,
                                                    request.exclusive);
    m_state->log({Kind::Open, path, id, 0});
    return result;
}

// Also true for an unplugged disk, which open() refuses with ENOENT.
bool SimDiskBus::owns(const std::string &path) const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->find(path) != nullptr;
}

// Pads the ids with zeros to four hex digits: 0x12, 0xAB and "S1" give USB\VID_0012&PID_00AB\S1.
// The fixed part is 22 characters and fits the buffer; the serial is appended outside it and may
// have any length.
std::string SimDiskBus::usbInstanceId(uint16_t vendorId, uint16_t productId,
                                      const std::string &serial)
{
    char ids[32];
    std::snprintf(ids, sizeof ids, "USB\\VID_%04X&PID_%04X\\", vendorId, productId);
    return ids + serial;
}

std::string SimDiskBus::pciInstanceId(uint16_t vendorId, uint16_t deviceId, uint32_t subsystem,
                                      uint8_t revision, const std::string &slot)
{
    char ids[64];
    std::snprintf(ids, sizeof ids, "PCI\\VEN_%04X&DEV_%04X&SUBSYS_%08X&REV_%02X\\", vendorId,
                  deviceId, static_cast<unsigned>(subsystem), revision);
    return ids + slot;
}

bool SimDiskBus::addDisk(SimDiskSetup setup)
{
    // Copied first, since setup is moved into the list before the arrival is posted.
    const std::string path = setup.path;
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        if (setup.path.empty() || m_state->find(setup.path))
            return false;
        if (setup.number < 0) {
            int32_t number = 0;
            // Tries 0, 1, 2 and so on: with 0, 1 and 3 taken the new disk gets 2. Unplugged disks
            // are still in the list and keep their numbers.
            while (std::any_of(m_state->disks.begin(), m_state->disks.end(),
                               [&](const SimDisk &disk) { return disk.setup.number == number; }))
                ++number;
            setup.number = number;
        }
        const bool plugged = setup.plugged;
        SimDisk disk;
        disk.setup = std::move(setup);
        m_state->disks.push_back(std::move(disk));
        // Nothing is posted for a disk added unplugged; its arrival follows from plug().
        if (!plugged)
            return true;
    }
    post(Platform::DeviceEventKind::Arrival, path);
    return true;
}

// Unplugging a disk that is already out succeeds without a second removal event. The layout,
// volumes and faults stay with the record for the next plug().
bool SimDiskBus::unplug(const std::string &path)
{
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        SimDisk *disk = m_state->find(path);
        if (!disk)
            return false;
        if (!disk->setup.plugged)
            return true;
        disk->setup.plugged = false;
        ++disk->generation;
        disk->openHandles = 0;
        disk->exclusiveHeld = false;
    }
    // Posted outside the lock, so a monitor that calls back into the bus from here does not
    // deadlock.
    post(Platform::DeviceEventKind::RemovalComplete, path);
    return true;
}

bool SimDiskBus::plug(const std::string &path)
{
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        SimDisk *disk = m_state->find(path);
        if (!disk)
            return false;
        if (disk->setup.plugged)
            return true;
        // The generation is left alone, as unplug() has already made the old handles stale.
        disk->setup.plugged = true;
    }
    post(Platform::DeviceEventKind::Arrival, path);
    return true;
}

bool SimDiskBus::removeDisk(const std::string &path)
{
    if (!unplug(path))
        return false;
    std::string stateFile;
    int32_t number = 0;
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        auto &disks = m_state->disks;
        const auto found = std::find_if(disks.begin(), disks.end(), [&](const SimDisk &disk) {
            return disk.setup.path == path;
        });
        // The mutex was free since unplug(), so another thread may have removed the disk
        // meanwhile; that counts as done.
        if (found == disks.end())
            return true;
        // Copied out before the erase, which ends the record; the file is then edited without the
        // bus's lock.
        number = found->setup.number;
        stateFile = m_state->stateFile;
        disks.erase(found);
    }
    // The number is free again: a disk that takes it later starts without the layout and
    // volumes the tool left for this one.
    if (!stateFile.empty()) {
        std::string error;
        editSimDiskStates(
                stateFile, [number](SimDiskStates &states) { states.erase(number); }, error);
    }
    return true;
}

namespace {

// Shared by the fault and content setters. f runs with the mutex held and must not call a bus
// method that locks it. Unplugged disks can be changed too.
template <typename F>
bool change(SimDiskBusState &state, const std::string &path, F &&f)
{
    std::lock_guard<std::mutex> lock(state.mutex);
    SimDisk *disk = state.find(path);
    if (!disk)
        return false;
    f(*disk);
    return true;
}

} // namespace

bool SimDiskBus::refuseOpen(const std::string &path, int error)
{
    return change(*m_state, path, [&](SimDisk &disk) { disk.openError = error; });
}

bool SimDiskBus::failGeometry(const std::string &path, int error)
{
    return change(*m_state, path, [&](SimDisk &disk) { disk.geometryError = error; });
}

bool SimDiskBus::scriptCapacity10(const std::string &path, std::optional<ScriptedCapacity> answer)
{
    return change(*m_state, path, [&](SimDisk &disk) { disk.capacity10 = answer; });
}

bool SimDiskBus::scriptCapacity16(const std::string &path, std::optional<ScriptedCapacity> answer)
{
    return change(*m_state, path, [&](SimDisk &disk) { disk.capacity16 = answer; });
}

bool SimDiskBus::failLayout(const std::string &path, int error)
{
    return change(*m_state, path, [&](SimDisk &disk) { disk.layoutError = error; });
}

bool SimDiskBus::failReread(const std::string &path, int error)
{
    return change(*m_state, path, [&](SimDisk &disk) { disk.rereadError = error; });
}

bool SimDiskBus::changeSerialPerQuery(const std::string &path, bool changeSerial)
{
    return change(*m_state, path, [&](SimDisk &disk) { disk.serialPerQuery = changeSerial; });
}

// The root need not be mounted yet; the fault waits until a volume with that name is dismounted.
bool SimDiskBus::failDismount(const std::string &path, const std::string &root, int error)
{
    return change(*m_state, path, [&](SimDisk &disk) { disk.dismountErrors[root] = error; });
}

bool SimDiskBus::writeLayout(const std::string &path, Platform::DiskLayout layout, bool reread)
{
    return change(*m_state, path, [&](SimDisk &disk) {
        if (reread)
            disk.pendingLayout = std::move(layout);
        else
            disk.setup.layout = std::move(layout);
    });
}

bool SimDiskBus::setVolumes(const std::string &path, std::vector<std::string> roots)
{
    return change(*m_state, path, [&](SimDisk &disk) { disk.setup.volumes = std::move(roots); });
}

// Only stores the path. The file is read anew at each layout() and volumes() call, so a change
// made by another process shows at the next one.
void SimDiskBus::setStateFile(const std::string &path)
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->stateFile = path;
}

// Returns a copy, which later calls or clearCalls() do not change.
std::vector<SimDiskCall> SimDiskBus::calls() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return std::vector<SimDiskCall>(m_state->calls.begin(), m_state->calls.end());
}

void SimDiskBus::clearCalls()
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->calls.clear();
}

// Turning the log off keeps the entries already there, and handle numbers go on counting
// meanwhile.
void SimDiskBus::setCallLogEnabled(bool enabled)
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->logCalls = enabled;
}

void SimDiskBus::post(Platform::DeviceEventKind kind, const std::string &path)
{
    if (m_monitor)
        m_monitor->post({kind, Platform::DeviceClass::Disk, path});
}

} // namespace Nolva::Sim
