// The Linux back ends against the real kernel: virtual HID devices through /dev/uhid and loop
// block devices through /dev/loop-control. Root only; skipped where a facility is missing.
#include "Backends.h"
#include "DiskHotPlugWatcher.h"
#include "HIDDeviceEnumeration.h"
#include "HIDEntryPoint.h"
#include "HIDHotPlugWatcher.h"
#include "LinuxDeviceMonitor.h"
#include "LinuxDeviceOpener.h"
#include "LinuxHidBus.h"
#include "TransportFixture.h"
#include "WinHotPlugRemovalHandler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <fcntl.h>
#include <linux/loop.h>
#include <linux/netlink.h>
#include <linux/uhid.h>
#include <mutex>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace Nolva;
using namespace std::chrono_literals;

namespace {

// Installs the real Linux back ends without a disk bus. Tests call it after their skip checks, so
// a skipped test never touches the real devices through them.
void installLinux()
{
    Platform::Backends backends;
    backends.hidBus = std::make_shared<Platform::LinuxHidBus>();
    backends.deviceOpener = std::make_shared<Platform::LinuxDeviceOpener>();
    backends.deviceMonitor = std::make_shared<Platform::LinuxDeviceMonitor>();
    Platform::installBackends(backends);
}

// An independent witness of kernel uevents.
class UeventSocket
{
public:
    // Joins multicast group 1, on which the kernel itself sends uevents. Netlink doesn't replay
    // old messages, so the socket must exist before the device whose events are awaited. If the
    // socket or the bind fails, m_fd is -1 and valid() is false.
    UeventSocket()
    {
        m_fd = socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_KOBJECT_UEVENT);
        sockaddr_nl address{};
        address.nl_family = AF_NETLINK;
        address.nl_groups = 1;
        if (m_fd >= 0 && bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
            close(m_fd);
            m_fd = -1;
        }
    }
    ~UeventSocket()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    bool valid() const { return m_fd >= 0; }

    // Waits up to 5 s for an event whose header is exactly header ("add@/devices/...").
    bool await(const std::string &suffix, const std::string &action)
    {
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd fd{m_fd, POLLIN, 0};
            // Waits in slices of 100 ms, so the deadline is checked even when no event comes.
            if (poll(&fd, 1, 100) <= 0)
                continue;
            char buffer[8192];
            // One byte is kept back for the terminator written below.
            const ssize_t n = recv(m_fd, buffer, sizeof buffer - 1, 0);
            if (n <= 0)
                continue;
            // A uevent is a run of null-terminated strings, the first being the header. Building a
            // string from the buffer stops at the first null and so keeps just that header.
            buffer[n] = 0;
            const std::string header = buffer;
            // The action must start the header and the suffix must end it:
            // "add@/devices/virtual/block/loop321" matches add and "/block/loop321". The size
            // check keeps the subtraction from going below zero. Events that don't match are
            // dropped, so calls must await events in the order in which they happen.
            if (header.rfind(action + "@", 0) == 0 && header.size() >= suffix.size() &&
                header.compare(header.size() - suffix.size(), suffix.size(), suffix) == 0)
                return true;
        }
        return false;
    }

private:
    int m_fd = -1;
};

class KernelDeviceTest : public ::testing::Test
{
protected:
    void TearDown() override { Platform::installBackends({}); }
};

// A virtual HID device that answers feature gets with its report id and 0x11 bytes and
// keeps the last feature set.
class VirtualHid
{
public:
    // Creates the device and starts the thread that answers for it. The descriptor and uniq are
    // copied into fixed arrays of the event, so both must fit, uniq with its terminator. The
    // kernel reports uniq as the serial number, by which findVirtualDevice tells the devices
    // apart.
    VirtualHid(const std::vector<uint8_t> &descriptor, const char *uniq)
    {
        m_fd = open("/dev/uhid", O_RDWR | O_CLOEXEC);
        if (m_fd < 0)
            return;
        uhid_event event{};
        event.type = UHID_CREATE2;
        std::strcpy(reinterpret_cast<char *>(event.u.create2.name), "nolva-test");
        std::strcpy(reinterpret_cast<char *>(event.u.create2.uniq), uniq);
        event.u.create2.rd_size = static_cast<__u16>(descriptor.size());
        event.u.create2.bus = 0x03;
        event.u.create2.vendor = 0x1234;
        event.u.create2.product = 0x5678;
        std::memcpy(event.u.create2.rd_data, descriptor.data(), descriptor.size());
        // The thread starts only after a successful create. On failure m_fd goes back to -1, which
        // makes destroy return before it would join a thread that was never started.
        if (write(m_fd, &event, sizeof event) != sizeof event) {
            close(m_fd);
            m_fd = -1;
            return;
        }
        m_thread = std::thread([this] { serve(); });
    }
    ~VirtualHid() { destroy(); }

    bool valid() const { return m_fd >= 0; }
    // Sends one input report as the device. For a descriptor with report ids, the caller puts the
    // id in the first byte.
    void input(const std::vector<uint8_t> &report)
    {
        uhid_event event{};
        event.type = UHID_INPUT2;
        event.u.input2.size = static_cast<__u16>(report.size());
        std::memcpy(event.u.input2.data, report.data(), report.size());
        (void)!write(m_fd, &event, sizeof event);
    }
    std::vector<uint8_t> lastSet()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lastSet;
    }
    // Can be called more than once: the test calls it to unplug the device and the destructor
    // calls it again, finding m_fd at -1. The thread is joined before the descriptor is closed, so
    // serve never polls a closed or reused one.
    void destroy()
    {
        if (m_fd < 0)
            return;
        uhid_event event{};
        event.type = UHID_DESTROY;
        (void)!write(m_fd, &event, sizeof event);
        m_stop = true;
        m_thread.join();
        close(m_fd);
        m_fd = -1;
    }

private:
    // Answers the kernel's report requests until m_stop is set. The side that asked waits for a
    // reply carrying the same id, so a feature get or set on the host completes only while this
    // loop runs.
    void serve()
    {
        while (!m_stop) {
            pollfd fd{m_fd, POLLIN, 0};
            // The short time-out limits how long destroy waits in its join to about 20 ms.
            if (poll(&fd, 1, 20) <= 0)
                continue;
            uhid_event event{};
            if (read(m_fd, &event, sizeof event) <= 0)
                continue;
            uhid_event reply{};
            if (event.type == UHID_GET_REPORT) {
                reply.type = UHID_GET_REPORT_REPLY;
                reply.u.get_report_reply.id = event.u.get_report.id;
                // One byte for the report id and 64 for the data.
                reply.u.get_report_reply.size = 65;
                std::memset(reply.u.get_report_reply.data, 0x11, 65);
                reply.u.get_report_reply.data[0] = event.u.get_report.rnum;
            } else if (event.type == UHID_SET_REPORT) {
                {
                    // The bytes are stored before the reply is sent, so they are already there
                    // when the host's set call returns. The lock is needed because lastSet reads
                    // them from the test's thread.
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_lastSet.assign(event.u.set_report.data,
                                     event.u.set_report.data + event.u.set_report.size);
                }
                reply.type = UHID_SET_REPORT_REPLY;
                reply.u.set_report_reply.id = event.u.set_report.id;
            } else {
                // Other events, such as start and open, expect no reply.
                continue;
            }
            (void)!write(m_fd, &reply, sizeof reply);
        }
    }

    int m_fd = -1;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    std::mutex m_mutex;
    std::vector<uint8_t> m_lastSet;
};

// Polls, because the device and its node appear some time after the create event. A device counts
// only once its path exists in the file system, so enumeration alone isn't enough. Returns an
// empty path when nothing turns up in time.
std::wstring findVirtualDevice(const std::wstring &serial)
{
    std::wstring found;
    eventually([&] {
        for (const auto &info : enumerateHIDDevices(0x1234, 0x5678))
            if (info.serialNumber == serial &&
                access(std::string(info.path.begin(), info.path.end()).c_str(), F_OK) == 0)
                found = info.path;
        return !found.empty();
    });
    return found;
}

} // namespace

TEST_F(KernelDeviceTest, VirtualHidDevicesThroughTheLinuxBackEnd)
{
    if (geteuid() != 0 || access("/dev/uhid", F_OK) != 0)
        GTEST_SKIP() << "needs root and /dev/uhid (the uhid module) to create virtual HID devices";
    installLinux();
    UeventSocket uevents;
    const std::vector<uint8_t> unnumbered = {0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x75, 0x08,
                                             0x95, 0x40, 0xB1, 0x02, 0x95, 0x10, 0x81, 0x02, 0xC0};
    const std::vector<uint8_t> numbered = {0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x85,
                                           0x05, 0x75, 0x08, 0x95, 0x40, 0xB1, 0x02, 0x85,
                                           0x07, 0x95, 0x04, 0x81, 0x02, 0xC0};
    // The descriptors are held by reference, so the two vectors above must outlive the cases. The
    // id goes in the first byte of each feature request and is 0 for the device without report
    // ids.
    struct Case
    {
        const std::vector<uint8_t> &descriptor;
        const char *serial;
        uint8_t id;
        std::vector<uint8_t> input;
        std::vector<uint8_t> expectedInput;
    } cases[] = {{unnumbered, "nolva-plain", 0, {0xAB, 0xCD}, {0xAB, 0xCD}},
                 {numbered, "nolva-numbered", 5, {7, 1, 2, 3, 4}, {7, 1, 2, 3, 4}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.serial);
        VirtualHid device(c.descriptor, c.serial);
        ASSERT_TRUE(device.valid());
        const std::wstring path =
                findVirtualDevice(std::wstring(c.serial, c.serial + std::strlen(c.serial)));
        if (path.empty())
            GTEST_SKIP() << "no hidraw node appeared (devtmpfs not mounted on /dev?)";

        // Declared before the watcher, so they outlive it and its callback, which may run on
        // another thread.
        std::wstring removed;
        std::mutex removedMutex;
        HIDHotPlugWatcher watcher;
        watcher.setRemovalCallback([&](const std::wstring &p) {
            std::lock_guard<std::mutex> lock(removedMutex);
            removed = p;
        });

        HIDEntryPoint entry(path, 3, 1);
        ASSERT_TRUE(entry.isAvailable());
        ASSERT_TRUE(entry.open(true));
        // The length counts the id byte even for the device without report ids: 1 + 64 = 65.
        EXPECT_EQ(65u, entry.featureReportLength());
        const auto answer = entry.getFeatureReport({c.id, 0x01}).get();
        ASSERT_TRUE(answer.second);
        // With report ids the answer keeps its id byte and has 65 bytes. Without them only the 64
        // data bytes come back.
        EXPECT_EQ(c.id ? 65u : 64u, answer.first.size());
        EXPECT_TRUE(entry.setFeatureReport({c.id, 0x22}).get().second);
        // The test passes two bytes, yet the device receives 65: a short report is filled up to
        // the full feature length.
        EXPECT_TRUE(eventually([&] { return device.lastSet().size() == 65; }));

        // Sent after the entry point is open, because hidraw queues input only for handles that
        // are open at that moment.
        device.input(c.input);
        HIDInputReportProvider::InputReport report;
        ASSERT_TRUE(eventually([&] { return entry.popInputReport(report); }));
        // Compares only the leading bytes, as the report handed out may be longer than what the
        // device sent.
        EXPECT_EQ(c.expectedInput,
                  std::vector<uint8_t>(report.first.begin(),
                                       report.first.begin() + c.expectedInput.size()));

        // Unplugs the device while the entry point is still open. The watcher must name the same
        // path, and the entry point must then stop calling itself available.
        device.destroy();
        EXPECT_TRUE(eventually([&] {
            std::lock_guard<std::mutex> lock(removedMutex);
            return removed == path;
        }));
        EXPECT_FALSE(entry.isAvailable());
        entry.close();
    }
}

TEST_F(KernelDeviceTest, LoopDeviceArrivalAndRemoval)
{
    if (geteuid() != 0 || access("/dev/loop-control", F_OK) != 0)
        GTEST_SKIP() << "needs root and /dev/loop-control to add and remove a loop device";
    // Opened before the loop device is added, so that it can't miss the event. It shows whether
    // the kernel sent anything at all, independently of the back end under test.
    UeventSocket uevents;
    if (!uevents.valid())
        GTEST_SKIP() << "no netlink uevent socket here";
    installLinux();

    // Declared before the watcher, as the mutex and list are before the witness, so they outlive
    // the callbacks that use them.
    std::atomic<int> arrivals{0}, removals{0};
    DiskHotPlugWatcher watcher;
    watcher.setArrivalCallback([&] { ++arrivals; });
    watcher.setRemovalCallback([&] { ++removals; });
    std::mutex mutex;
    std::vector<std::wstring> seen;
    WinHotPlugRemovalHandler witness(GUID_DEVINTERFACE_DISK);
    witness.setArrivalCallback(
            WinHotPlugRemovalHandler::RecordCallback([&](const DeviceInterfaceRecord *record) {
                std::lock_guard<std::mutex> lock(mutex);
                seen.push_back(L"add " + record->name);
            }));
    witness.setRemovalCallback(
            WinHotPlugRemovalHandler::RecordCallback([&](const DeviceInterfaceRecord *record) {
                std::lock_guard<std::mutex> lock(mutex);
                seen.push_back(L"remove " + record->name);
            }));

    const int control = open("/dev/loop-control", O_RDWR | O_CLOEXEC);
    ASSERT_GE(control, 0);
    int number = -1;
    // The search starts between 200 and 399 depending on the process id, so parallel runs tend not
    // to meet: id 4321 gives 200 + 121 = 321. Adding a number that is already taken fails, and the
    // loop then tries the next one up to 999.
    for (int candidate = 200 + getpid() % 200; candidate < 1000 && number < 0; ++candidate)
        if (ioctl(control, LOOP_CTL_ADD, candidate) == candidate)
            number = candidate;
    ASSERT_GE(number, 0);
    const std::string name = "loop" + std::to_string(number);
    // The add event is awaited before the removal is asked for. The removal runs whatever the
    // result, so no loop device is left behind.
    const bool added = uevents.await("/block/" + name, "add");
    ioctl(control, LOOP_CTL_REMOVE, number);
    const bool gone = uevents.await("/block/" + name, "remove");
    close(control);
    // If the kernel's own events didn't reach the plain socket, the callbacks below prove nothing,
    // so the test is skipped instead of failed.
    if (!added || !gone)
        GTEST_SKIP() << "the kernel's uevents did not arrive";

    const std::wstring node(L"/dev/" + std::wstring(name.begin(), name.end()));
    const std::vector<std::wstring> expected{L"add " + node, L"remove " + node};
    std::vector<std::wstring> ours;
    EXPECT_TRUE(eventually([&] {
        std::lock_guard<std::mutex> lock(mutex);
        // Rebuilt on every poll, or entries from an earlier pass would be counted twice. Other
        // disks may come and go meanwhile, so only this node's entries are kept. Their order is
        // kept too, which lets the comparison below show that add came before remove.
        ours.clear();
        for (const auto &item : seen)
            if (item == expected[0] || item == expected[1])
                ours.push_back(item);
        return ours.size() >= 2;
    }));
    EXPECT_EQ(expected, ours);
    // The watcher hears the same uevents on its own thread, maybe after the witness did.
    EXPECT_TRUE(eventually([&] { return arrivals >= 1 && removals >= 1; }))
            << arrivals << " arrivals, " << removals << " removals";
}
