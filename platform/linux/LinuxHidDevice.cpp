/*
 * Opens a hidraw node and serves its ids, strings, feature reports and input reports, with errors
 * given as errno values. Queries go through ioctls or, for what those lack, through sysfs by the
 * descriptor's device number. readInput waits in poll on the node and two eventfds, so that
 * another thread can stop it with cancel for good or with interruptRead for one read. caps also
 * records in m_numbered whether reports carry ids, which readInput needs to lay out its buffer.
 */
#include "LinuxHidDevice.h"

#include "HidDescriptorParser.h"
#include "UdevHidInfo.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/hidraw.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <vector>

namespace Nolva::Platform {

namespace {

constexpr size_t kStringLength = 256;
// The feature ioctls carry the length in the request number's size field; a longer length
// would spill into the other fields of the number.
constexpr size_t kMaxFeatureLength = _IOC_SIZEMASK;

void closeIfOpen(int fd)
{
    if (fd >= 0)
        ::close(fd);
}

} // namespace

OpenResult LinuxHidDevice::open(const std::string &path, const OpenRequest &request)
{
    int flags = O_CLOEXEC | O_NOCTTY;
    // O_NONBLOCK keeps a read that finds no report after poll from blocking, where neither eventfd
    // could wake it.
    if (request.read && request.write)
        flags |= O_RDWR | O_NONBLOCK;
    else if (request.write)
        flags |= O_WRONLY | O_NONBLOCK;
    else if (request.read)
        flags |= O_RDONLY | O_NONBLOCK;
    else
        flags |= O_PATH;
    if (request.unbuffered)
        flags |= O_DIRECT;

    OpenResult result;
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0) {
        result.error = errno;
        return result;
    }
    // A query-only (O_PATH) descriptor cannot hold a lock; it reads no reports either.
    const bool queryOnly = (flags & O_PATH) != 0;
    if (request.exclusive && !queryOnly && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // LOCK_NB reports a lock held through another open as EWOULDBLOCK; callers get EBUSY for
        // it.
        result.error = errno == EWOULDBLOCK ? EBUSY : errno;
        ::close(fd);
        return result;
    }
    const int cancelFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    const int interruptFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (cancelFd < 0 || interruptFd < 0) {
        // errno is saved before the closes, which may overwrite it.
        result.error = errno;
        closeIfOpen(cancelFd);
        closeIfOpen(interruptFd);
        ::close(fd);
        return result;
    }
    result.handle.reset(new LinuxHidDevice(fd, cancelFd, interruptFd));
    return result;
}

LinuxHidDevice::LinuxHidDevice(int fd, int cancelFd, int interruptFd)
    : m_fd(fd)
    , m_cancelFd(cancelFd)
    , m_interruptFd(interruptFd)
{}

LinuxHidDevice::~LinuxHidDevice()
{
    ::close(m_fd);
    ::close(m_cancelFd);
    ::close(m_interruptFd);
}

void LinuxHidDevice::cancel()
{
    // The flag is set before the write, so a reader woken by it finds m_cancelled true. Nothing
    // reads m_cancelFd back to zero, so later polls return at once too.
    m_cancelled = true;
    const uint64_t one = 1;
    (void)!::write(m_cancelFd, &one, sizeof one);
}

// Must follow the ioctl directly, since it reads errno for a negative result. Cancellation wins
// even over a transfer that succeeded.
IoResult LinuxHidDevice::finish(int result)
{
    if (m_cancelled)
        return {ECANCELED, 0};
    if (result < 0)
        return {errno, 0};
    return {0, static_cast<size_t>(result)};
}

int LinuxHidDevice::attributes(HidAttributes &out)
{
    if (m_cancelled)
        return ECANCELED;
    hidraw_devinfo info{};
    if (::ioctl(m_fd, HIDIOCGRAWINFO, &info) < 0)
        return errno;
    out.vendorId = static_cast<uint16_t>(info.vendor);
    out.productId = static_cast<uint16_t>(info.product);
    UdevHidInfo sysfs;
    out.version = readUdevHidInfoOfFd(m_fd, sysfs) ? sysfs.version : 0;
    return 0;
}

int LinuxHidDevice::caps(HidCaps &out)
{
    if (m_cancelled)
        return ECANCELED;
    int size = 0;
    if (::ioctl(m_fd, HIDIOCGRDESCSIZE, &size) < 0)
        return errno;
    hidraw_report_descriptor descriptor{};
    descriptor.size = static_cast<__u32>(size > 0 ? size : 0);
    if (descriptor.size > HID_MAX_DESCRIPTOR_SIZE)
        return EBADMSG;
    if (::ioctl(m_fd, HIDIOCGRDESC, &descriptor) < 0)
        return errno;
    const auto parsed = parseHidReportDescriptor(descriptor.value, descriptor.size);
    if (!parsed)
        return EBADMSG;
    m_numbered = parsed->numbered ? 1 : 0;
    out = *parsed;
    return 0;
}

int LinuxHidDevice::serialNumber(std::string &out)
{
    if (m_cancelled)
        return ECANCELED;
    // The ioctl gets 255 of the 256 zeroed bytes, so the last one stays a terminator whatever the
    // kernel writes.
    char text[kStringLength] = {};
    if (::ioctl(m_fd, HIDIOCGRAWUNIQ(sizeof text - 1), text) < 0)
        return errno;
    if (!text[0])
        return ENODATA;
    out = text;
    return 0;
}

int LinuxHidDevice::manufacturer(std::string &out)
{
    if (m_cancelled)
        return ECANCELED;
    UdevHidInfo sysfs;
    if (!readUdevHidInfoOfFd(m_fd, sysfs))
        return ENODEV;
    if (!sysfs.manufacturer)
        return ENODATA;
    out = *sysfs.manufacturer;
    return 0;
}

int LinuxHidDevice::product(std::string &out)
{
    if (m_cancelled)
        return ECANCELED;
    // The sysfs product string comes first; the hidraw name stands in when udev has no device or
    // no product for it.
    UdevHidInfo sysfs;
    if (readUdevHidInfoOfFd(m_fd, sysfs) && sysfs.product) {
        out = *sysfs.product;
        return 0;
    }
    char text[kStringLength] = {};
    if (::ioctl(m_fd, HIDIOCGRAWNAME(sizeof text - 1), text) < 0)
        return errno;
    if (!text[0])
        return ENODATA;
    out = text;
    return 0;
}

int LinuxHidDevice::indexedString(uint8_t, std::string &)
{
    // hidraw offers no access to USB string descriptors by index.
    return m_cancelled ? ECANCELED : EOPNOTSUPP;
}

IoResult LinuxHidDevice::getFeature(uint8_t *buffer, size_t length)
{
    if (m_cancelled)
        return {ECANCELED, 0};
    if (length > kMaxFeatureLength)
        return {EMSGSIZE, 0};
    return finish(::ioctl(m_fd, HIDIOCGFEATURE(length), buffer));
}

IoResult LinuxHidDevice::setFeature(const uint8_t *buffer, size_t length)
{
    if (m_cancelled)
        return {ECANCELED, 0};
    if (length > kMaxFeatureLength)
        return {EMSGSIZE, 0};
    return finish(::ioctl(m_fd, HIDIOCSFEATURE(length), buffer));
}

IoResult LinuxHidDevice::readInput(uint8_t *buffer, size_t length)
{
    // An id byte and at least one data byte must fit; with length 1 an unnumbered read would ask
    // the kernel for 0 bytes.
    if (length < 2)
        return {EINVAL, 0};
    if (m_numbered < 0) {
        HidCaps unused;
        // When the descriptor cannot be read or parsed, reports are taken as having no ids, and
        // later reads do not ask again.
        if (caps(unused) != 0)
            m_numbered = 0;
    }
    for (;;) {
        pollfd fds[3] = {{m_fd, POLLIN, 0}, {m_cancelFd, POLLIN, 0}, {m_interruptFd, POLLIN, 0}};
        if (::poll(fds, 3, -1) < 0) {
            if (errno == EINTR)
                continue;
            return {errno, 0};
        }
        // Cancellation is tested first, so it wins over an interrupt or a report that became ready
        // in the same poll.
        if (m_cancelled || fds[1].revents)
            return {ECANCELED, 0};
        if (fds[2].revents) {
            // Reading resets the counter, so interrupts sent before this point merge into one
            // EINTR, and one sent while no read waits ends the next read.
            uint64_t count = 0;
            (void)!::read(m_interruptFd, &count, sizeof count);
            return {EINTR, 0};
        }
        if (fds[0].revents & (POLLERR | POLLHUP | POLLNVAL))
            return {ENODEV, 0};
        // A device without report ids sends none: its reports go after a 0 id byte.
        const bool numbered = m_numbered == 1;
        uint8_t *target = numbered ? buffer : buffer + 1;
        // Without ids, a 9-byte buffer takes up to 8 bytes at buffer + 1; a full 8-byte report
        // then returns 9 with buffer[0] set to 0.
        const ssize_t n = ::read(m_fd, target, numbered ? length : length - 1);
        if (n < 0) {
            if (errno == EAGAIN || errno == EINTR)
                continue;
            return {errno, 0};
        }
        if (!numbered)
            buffer[0] = 0;
        return {0, static_cast<size_t>(n) + (numbered ? 0 : 1)};
    }
}

void LinuxHidDevice::interruptRead()
{
    const uint64_t one = 1;
    (void)!::write(m_interruptFd, &one, sizeof one);
}

} // namespace Nolva::Platform
