#pragma once

#include "DiskDevice.h"

#include <atomic>
#include <memory>
#include <sys/types.h>

namespace Nolva::Platform {

// One whole disk, named by its node, its sysfs folder and its device number; the sequence
// number read at open tells a disk re-attached under the same name (ENODEV) from the one
// opened. Holds no descriptor between calls.
class LinuxDiskDevice : public DiskDevice
{
public:
    // access: the opener has read rights (needed for SG_IO, the layout and the re-read).
    static std::shared_ptr<LinuxDiskDevice> create(const std::string &node,
                                                   const std::string &sysfsPath, dev_t device,
                                                   bool access, bool exclusive, int &error);

    void cancel() override { m_cancelled = true; }

    int number(int32_t &out) override;
    int strings(DiskStrings &out) override;
    int busType(int &out) override;
    int hotplug(DiskHotplug &out) override;
    int mediaPresent() override;
    int geometry(DiskGeometry &out) override;
    int readCapacity10(DiskCapacity &out) override;
    int readCapacity16(DiskCapacity &out) override;
    int layout(DiskLayout &out) override;
    int rereadPartitions() override;
    int volumes(std::vector<std::string> &out) override;
    int dismount(const std::string &root) override;

private:
    LinuxDiskDevice(std::string node, std::string sysfsPath, dev_t device, bool access,
                    bool exclusive);
    int check() const;
    int openNode(int &fd) const;
    // A data-in command through SG_IO; fails unless it succeeds with status 0 and at least
    // needed bytes of data.
    int scsiCommand(const uint8_t *cdb, uint8_t cdbLength, uint8_t *data, uint32_t length,
                    uint32_t needed);

    const std::string m_node;
    const std::string m_sysfsPath;
    const dev_t m_device;
    const bool m_access;
    const bool m_exclusive;
    std::string m_sequence;
    std::atomic<bool> m_cancelled{false};
};

} // namespace Nolva::Platform
