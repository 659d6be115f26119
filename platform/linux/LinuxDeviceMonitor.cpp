/*
 * Turns libudev monitor messages into arrival and removal events for HID and disk nodes.
 * openSubscription builds the context, the filtered monitor and an eventfd, then hands the three
 * to a UdevSubscription that releases them when destroyed. A reader blocks in next() until an
 * event arrives or stop() sets the flag and signals the eventfd. Receiving and reading a device
 * happens under udevLock(), while the wait before it does not hold the lock.
 */
#include "LinuxDeviceMonitor.h"

#include "UdevLock.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <libudev.h>
#include <memory>
#include <optional>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace Nolva::Platform {

namespace {

class UdevSubscription : public MonitorSubscription
{
public:
    UdevSubscription(udev *context, udev_monitor *monitor, int stopFd,
                     std::optional<DeviceClass> deviceClass)
        : m_context(context)
        , m_monitor(monitor)
        , m_stopFd(stopFd)
        , m_class(deviceClass)
    {}

    ~UdevSubscription() override
    {
        // next() must have returned before destruction, because it uses these handles without
        // holding a reference of its own.
        std::lock_guard<std::mutex> lock(udevLock());
        udev_monitor_unref(m_monitor);
        udev_unref(m_context);
        ::close(m_stopFd);
    }

    int next(DeviceEvent &out) override
    {
        const int fd = udev_monitor_get_fd(m_monitor);
        for (;;) {
            pollfd fds[2] = {{fd, POLLIN, 0}, {m_stopFd, POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            // The eventfd is not drained, so after stop() it stays readable and later calls return
            // ECANCELED too. A stop wins over an event that is ready at the same moment.
            if (m_stopped || fds[1].revents)
                return ECANCELED;
            // The monitor woke poll with an error or hang-up alone. Looping here would spin, as
            // poll would return at once again.
            if (!(fds[0].revents & POLLIN))
                return EIO;
            // Taken only after the wait, so an idle subscription does not keep other libudev users
            // out. The device is declared after the lock and is therefore unreferenced while it is
            // still held.
            std::lock_guard<std::mutex> lock(udevLock());
            std::unique_ptr<udev_device, decltype(&udev_device_unref)> device(
                    udev_monitor_receive_device(m_monitor), &udev_device_unref);
            if (!device)
                continue;
            const char *action = udev_device_get_action(device.get());
            const char *node = udev_device_get_devnode(device.get());
            if (!action || !node)
                continue;
            // Only a node's arrival and its removal are reported: "change" (new media, a
            // re-read partition table, a resize), "bind" and "move" leave the node in place, and
            // callers re-read what they need on arrival and removal alone.
            if (std::strcmp(action, "add") == 0)
                out.kind = DeviceEventKind::Arrival;
            else if (std::strcmp(action, "remove") == 0)
                out.kind = DeviceEventKind::RemovalComplete;
            else
                continue;
            if (m_class) {
                out.deviceClass = *m_class;
            } else {
                const char *subsystem = udev_device_get_subsystem(device.get());
                // The filters let through just "hidraw" and "block" here, so what is not hidraw is
                // a disk.
                out.deviceClass = subsystem && std::strcmp(subsystem, "hidraw") == 0
                                          ? DeviceClass::Hid
                                          : DeviceClass::Disk;
            }
            out.path = node;
            return 0;
        }
    }

    void stop() override
    {
        // The flag is set before the write, so a reader woken by the eventfd already sees it.
        m_stopped = true;
        const uint64_t one = 1;
        (void)!::write(m_stopFd, &one, sizeof one);
    }

private:
    udev *m_context;
    udev_monitor *m_monitor;
    const int m_stopFd;
    const std::optional<DeviceClass> m_class; // none: every class
    std::atomic<bool> m_stopped{false};
};

std::unique_ptr<MonitorSubscription> openSubscription(std::optional<DeviceClass> deviceClass,
                                                      int &error)
{
    error = 0;
    std::lock_guard<std::mutex> lock(udevLock());
    udev *context = udev_new();
    if (!context) {
        error = errno ? errno : ENOMEM;
        return {};
    }
    const char *source = ::access("/run/udev", F_OK) == 0 ? "udev" : "kernel";
    udev_monitor *monitor = udev_monitor_new_from_netlink(context, source);
    int rc = monitor ? 0 : -ENOMEM;
    // An empty optional differs from both classes, so subscribeAll adds both filters, while Hid
    // adds the first and Disk the second. Filters have to be in place before receiving is enabled.
    if (rc == 0 && deviceClass != DeviceClass::Disk)
        rc = udev_monitor_filter_add_match_subsystem_devtype(monitor, "hidraw", nullptr);
    if (rc == 0 && deviceClass != DeviceClass::Hid)
        rc = udev_monitor_filter_add_match_subsystem_devtype(monitor, "block", "disk");
    if (rc == 0)
        rc = udev_monitor_enable_receiving(monitor);
    const int stopFd = rc == 0 ? ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK) : -1;
    if (rc < 0 || stopFd < 0) {
        // errno is read before the unref calls below can change it. The eventfd is created last,
        // so no failure path has to close it.
        error = rc < 0 ? -rc : errno;
        if (error == 0)
            error = EIO;
        if (monitor)
            udev_monitor_unref(monitor);
        udev_unref(context);
        return {};
    }
    return std::make_unique<UdevSubscription>(context, monitor, stopFd, deviceClass);
}

} // namespace

std::unique_ptr<MonitorSubscription> LinuxDeviceMonitor::subscribe(DeviceClass deviceClass,
                                                                   int &error)
{
    return openSubscription(deviceClass, error);
}

std::unique_ptr<MonitorSubscription> LinuxDeviceMonitor::subscribeAll(int &error)
{
    return openSubscription(std::nullopt, error);
}

} // namespace Nolva::Platform
