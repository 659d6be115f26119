#pragma once

#include "DiskBus.h"
#include "SimDeviceMonitor.h"
#include "SimDiskCall.h"
#include "SimDiskSetup.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Nolva::Sim {

struct SimDiskBusState;

// A simulated disk bus with a control API for tests and scenarios; it never touches a real
// disk. Disks are listed in the order they were added. Share rules follow the system's: an
// exclusive open needs no other open handle and excludes every later one (EBUSY).
class SimDiskBus : public Platform::DiskBus
{
public:
    // The answer of one READ CAPACITY command: an errno, or the capacity.
    struct ScriptedCapacity
    {
        int error = 0;
        Platform::DiskCapacity capacity;
    };

    // Arrivals and removals are posted to monitor (class Disk) when one is given.
    explicit SimDiskBus(std::shared_ptr<SimDeviceMonitor> monitor = {});
    ~SimDiskBus() override;

    std::vector<Platform::DiskRecord> enumerate() override;
    // ENOENT for an unknown or unplugged path.
    Platform::OpenResult open(const std::string &path,
                              const Platform::OpenRequest &request) override;
    bool owns(const std::string &path) const override;

    // Parent instance ids in the system's forms.
    static std::string usbInstanceId(uint16_t vendorId, uint16_t productId,
                                     const std::string &serial);
    static std::string pciInstanceId(uint16_t vendorId, uint16_t deviceId, uint32_t subsystem,
                                     uint8_t revision, const std::string &slot);

    // Control API. Each returns false for an unknown path. addDisk refuses an empty path or
    // one already present; a negative number takes the lowest number not in use. A plugged
    // disk posts an arrival.
    bool addDisk(SimDiskSetup setup);
    // Every handle then fails with ENODEV and a removal is posted; removeDisk also forgets it
    // and drops its number from the state file.
    bool unplug(const std::string &path);
    bool plug(const std::string &path);
    bool removeDisk(const std::string &path);

    // Faults, each until changed again (0 or an empty value clears it).
    bool refuseOpen(const std::string &path, int error);
    bool failGeometry(const std::string &path, int error);
    bool scriptCapacity10(const std::string &path, std::optional<ScriptedCapacity> answer);
    bool scriptCapacity16(const std::string &path, std::optional<ScriptedCapacity> answer);
    // The partition table cannot be read: layout() answers error.
    bool failLayout(const std::string &path, int error);
    bool failReread(const std::string &path, int error);
    // Every identity query answers another serial number ("<serial>#1", "<serial>#2", ...).
    bool changeSerialPerQuery(const std::string &path, bool change);
    bool failDismount(const std::string &path, const std::string &root, int error);

    // A partition table written to the disk: the layout answers it after the next successful
    // re-read (at once when reread is false).
    bool writeLayout(const std::string &path, Platform::DiskLayout layout, bool reread = true);
    bool setVolumes(const std::string &path, std::vector<std::string> roots);

    // The disks' partition tables and volumes follow this state file (SimDiskStateFile.h):
    // before answering either, a disk whose number the file lists takes the file's layout and
    // volumes. A file that cannot be read makes both answer EIO. Empty: no file.
    void setStateFile(const std::string &path);

    // Call log, oldest first; bounded (the oldest entries drop out beyond maxLoggedCalls). On
    // from construction; a program run turns it off.
    std::vector<SimDiskCall> calls() const;
    void clearCalls();
    void setCallLogEnabled(bool enabled);
    static constexpr std::size_t maxLoggedCalls = 4096;

private:
    void post(Platform::DeviceEventKind kind, const std::string &path);

    std::shared_ptr<SimDiskBusState> m_state;
    std::shared_ptr<SimDeviceMonitor> m_monitor;
};

} // namespace Nolva::Sim
