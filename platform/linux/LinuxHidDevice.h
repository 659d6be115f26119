#pragma once

#include "DeviceOpener.h"
#include "HidDevice.h"

#include <atomic>
#include <string>

namespace Nolva::Platform {

// An open hidraw node. Waits happen in poll() on the node and two eventfds: one that
// cancel() sets for good, one that interruptRead() sets for the next read. A call already in
// the kernel when cancel() comes finishes there (the kernel bounds it) and reports ECANCELED.
class LinuxHidDevice : public HidDevice
{
public:
    // Access: read/write/both, or O_PATH for neither; exclusive takes an advisory flock (not
    // on an O_PATH descriptor, which cannot hold one); unbuffered adds O_DIRECT.
    static OpenResult open(const std::string &path, const OpenRequest &request);

    ~LinuxHidDevice() override;

    void cancel() override;
    int attributes(HidAttributes &out) override;
    int caps(HidCaps &out) override;
    int serialNumber(std::string &out) override;
    int manufacturer(std::string &out) override;
    int product(std::string &out) override;
    int indexedString(uint8_t index, std::string &out) override;
    IoResult getFeature(uint8_t *buffer, size_t length) override;
    IoResult setFeature(const uint8_t *buffer, size_t length) override;
    IoResult readInput(uint8_t *buffer, size_t length) override;
    void interruptRead() override;

private:
    LinuxHidDevice(int fd, int cancelFd, int interruptFd);
    IoResult finish(int result);

    const int m_fd;
    const int m_cancelFd;
    const int m_interruptFd;
    std::atomic<bool> m_cancelled{false};
    // -1 unknown, 0 or 1 once the descriptor was read.
    std::atomic<int> m_numbered{-1};
};

} // namespace Nolva::Platform
