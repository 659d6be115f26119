/*
 * Drives the simulated HID bus through the same handles a host program would use and checks what
 * comes back: byte counts, error codes, the call log, sharing, faults, input reports and hot-plug
 * events. A test adds a device with a hand-written descriptor, opens it by path and makes calls on
 * the handle, while the bus object injects faults or shows what was recorded. Tests that need a
 * call to be under way let it hang on a second thread and wait for the bus's overlap count before
 * they go on; without that wait the cancel, clear or unplug could come before the call.
 */
#include "SimHidBus.h"
#include "HidDevice.h"
#include "SimDeviceMonitor.h"
#include "SimDeviceOpener.h"
#include "SimScriptedResponder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <thread>

using namespace Nolva;
using namespace Nolva::Sim;
using Platform::HidDevice;
using Platform::OpenRequest;
using Kind = SimHidCall::Kind;

namespace {

// 64-byte feature report, no ids; 16-byte input report.
const std::vector<uint8_t> kUnnumbered = {0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x75, 0x08,
                                          0x95, 0x40, 0xB1, 0x02, 0x95, 0x10, 0x81, 0x02, 0xC0};
// Report id 5: 64 feature bytes; id 7: 4 input bytes.
const std::vector<uint8_t> kNumbered = {0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x85,
                                        0x05, 0x75, 0x08, 0x95, 0x40, 0xB1, 0x02, 0x85,
                                        0x07, 0x95, 0x04, 0x81, 0x02, 0xC0};

class SimHidBusTest : public ::testing::Test
{
protected:
    SimHidBusTest()
        : monitor(std::make_shared<SimDeviceMonitor>())
        , bus(monitor)
    {}

    // Devices made here share one pair of ids, so a test that registers a responder factory has to
    // use another product id. The assertion leaves only this helper when it fails; the test itself
    // goes on.
    void add(const std::string &path, const std::vector<uint8_t> &descriptor,
             std::shared_ptr<SimHidResponder> responder = {})
    {
        SimHidDeviceSetup setup;
        setup.path = path;
        setup.vendorId = 0x1234;
        setup.productId = 0x5678;
        setup.serialNumber = "SERIAL";
        setup.descriptor = descriptor;
        setup.responder = std::move(responder);
        ASSERT_TRUE(bus.addDevice(std::move(setup)));
    }

    // Null when the bus refuses the open as well as when the handle is no HID device, because
    // casting an empty pointer gives an empty pointer. Tests use that as their sign of refusal.
    std::shared_ptr<HidDevice> open(const std::string &path, bool exclusive = false)
    {
        OpenRequest request;
        request.read = request.write = true;
        request.exclusive = exclusive;
        return std::dynamic_pointer_cast<HidDevice>(bus.open(path, request).handle);
    }

    // Declared before the bus, whose constructor takes it. Members are initialised in declaration
    // order, so swapping the two would hand the bus a pointer that is not set yet.
    std::shared_ptr<SimDeviceMonitor> monitor;
    SimHidBus bus;
};

} // namespace

TEST_F(SimHidBusTest, FeatureBytesFollowTheKernelRules)
{
    // One responder serves both devices and gives its answers in the order of the gets. The first
    // get must therefore go to the plain device and the second to the numbered one, whose answer
    // begins with id 5.
    auto responder = std::make_shared<SimScriptedResponder>(
            std::deque<std::vector<uint8_t>>{{0, 0xAA, 0xBB}, {5, 0xCC}});
    add("/sim/hid/plain", kUnnumbered, responder);
    add("/sim/hid/numbered", kNumbered, responder);
    auto plain = open("/sim/hid/plain");
    auto numbered = open("/sim/hid/numbered");
    ASSERT_TRUE(plain && numbered);

    std::vector<uint8_t> buffer(256, 0);
    // 65 is the id byte and the 64 report bytes. The scripted answer has three bytes, yet the
    // count is the full 65 and the byte after the answer reads as zero.
    auto get = plain->getFeature(buffer.data(), 65);
    EXPECT_EQ(0, get.error);
    EXPECT_EQ(65u, get.count);
    EXPECT_EQ((std::vector<uint8_t>{0, 0xAA, 0xBB, 0}),
              std::vector<uint8_t>(buffer.begin(), buffer.begin() + 4));

    buffer.assign(256, 0);
    buffer[0] = 5;
    get = numbered->getFeature(buffer.data(), 200);
    EXPECT_EQ(65u, get.count) << "never more than the report";
    EXPECT_EQ(5, buffer[0]);
    EXPECT_EQ(0xCC, buffer[1]);

    buffer.assign(256, 0);
    EXPECT_EQ(EINVAL, numbered->getFeature(buffer.data(), 65).error) << "id 0 on a numbered device";
    buffer[0] = 3;
    EXPECT_EQ(EINVAL, plain->getFeature(buffer.data(), 65).error) << "an id on a plain device";

    const std::vector<uint8_t> set = {0, 1, 2};
    EXPECT_EQ(3u, plain->setFeature(set.data(), set.size()).count);
    ASSERT_EQ(1u, responder->received().size());
    EXPECT_EQ(65u, responder->received()[0].size()) << "delivered zero-padded";
    // One byte more than the id and the 64 report bytes; a set that is too long is refused, while
    // the three-byte one above was filled up.
    std::vector<uint8_t> tooLong(66, 0);
    EXPECT_EQ(EINVAL, plain->setFeature(tooLong.data(), tooLong.size()).error);
}

TEST_F(SimHidBusTest, CallLogKeepsBytesLengthsAndHandles)
{
    add("/sim/hid/logged", kUnnumbered);
    bus.clearCalls();
    auto first = open("/sim/hid/logged");
    auto second = open("/sim/hid/logged");
    const std::vector<uint8_t> report(65, 7);
    // The result is not looked at here: what counts is that the call is logged with its bytes and
    // length as passed, under the handle that made it.
    second->setFeature(report.data(), report.size());
    second->cancel();
    // Drops the last reference, which closes the handle and logs the close. The first handle stays
    // open until the end of the test, so the log holds no close for it.
    second.reset();
    // A refused open is logged too, with its error, and makes the sixth entry: two opens, a set, a
    // cancel, a close and this one.
    bus.refuseOpen("/sim/hid/logged", EACCES);
    EXPECT_FALSE(open("/sim/hid/logged"));

    const auto calls = bus.calls();
    ASSERT_EQ(6u, calls.size());
    EXPECT_EQ(Kind::Open, calls[0].kind);
    EXPECT_EQ(Kind::Open, calls[1].kind);
    EXPECT_NE(calls[0].handle, calls[1].handle);
    EXPECT_EQ(Kind::SetFeature, calls[2].kind);
    EXPECT_EQ(calls[1].handle, calls[2].handle);
    EXPECT_EQ(report, calls[2].bytes);
    EXPECT_EQ(65u, calls[2].length);
    EXPECT_EQ(Kind::Cancel, calls[3].kind);
    EXPECT_EQ(Kind::Close, calls[4].kind);
    EXPECT_EQ(Kind::Open, calls[5].kind);
    EXPECT_EQ(EACCES, calls[5].error);
}

// The call log keeps only the newest calls, and none while it is off: a bus that answers an
// enclosure's polls for days must not grow with every call. A call's result still lands on its
// own entry once older ones have dropped out.
TEST_F(SimHidBusTest, CallLogIsBoundedAndCanBeOff)
{
    add("/sim/hid/busy", kUnnumbered);
    auto device = open("/sim/hid/busy");
    ASSERT_TRUE(device);
    const std::size_t sets = SimHidBus::maxLoggedCalls + 100;
    std::vector<uint8_t> report(65, 0);
    for (std::size_t i = 0; i < sets; ++i) {
        // The index goes into the report low byte first, so an entry tells which set it came from.
        // Set 300 writes 0x2C and 0x01, and 0x2C | 0x01 << 8 gives 300 again.
        report[1] = uint8_t(i);
        report[2] = uint8_t(i >> 8);
        // Armed just before the last set, when older entries have already dropped out. EIO must
        // then land in the newest entry and not in one at the call's former position.
        if (i + 1 == sets)
            bus.failFeatureCalls("/sim/hid/busy", 1, EIO);
        ASSERT_EQ(i + 1 == sets ? EIO : 0, device->setFeature(report.data(), 65).error);
    }
    const std::vector<SimHidCall> calls = bus.calls();
    ASSERT_EQ(SimHidBus::maxLoggedCalls, calls.size());
    // The open and the first 100 sets dropped out.
    EXPECT_EQ(Kind::SetFeature, calls.front().kind);
    EXPECT_EQ(100, calls.front().bytes[1] | calls.front().bytes[2] << 8);
    EXPECT_EQ(0, calls.front().error);
    // Two bytes carry the index, so the expected value is cut to 16 bits as well.
    EXPECT_EQ(int(sets - 1) & 0xFFFF, calls.back().bytes[1] | calls.back().bytes[2] << 8);
    EXPECT_EQ(EIO, calls.back().error);

    bus.setCallLogEnabled(false);
    bus.clearCalls();
    auto other = open("/sim/hid/busy");
    ASSERT_TRUE(other);
    EXPECT_EQ(0, other->setFeature(report.data(), 65).error);
    other.reset();
    EXPECT_TRUE(bus.calls().empty());
    bus.setCallLogEnabled(true);
    // The handle opened before the log was turned off is logged again without being reopened.
    EXPECT_EQ(0, device->setFeature(report.data(), 65).error);
    ASSERT_EQ(1u, bus.calls().size());
    EXPECT_EQ(Kind::SetFeature, bus.calls()[0].kind);
}

TEST_F(SimHidBusTest, ShareRules)
{
    add("/sim/hid/shared", kUnnumbered);
    const struct
    {
        bool firstExclusive;
        bool secondExclusive;
        bool secondOpens;
    } table[] = {
            {false, false, true}, {false, true, false}, {true, false, false}, {true, true, false}};
    for (const auto &row : table) {
        // The handle lives for one round of the loop, so the next row starts with nobody holding
        // the device. The second handle is a temporary and goes even earlier.
        auto first = open("/sim/hid/shared", row.firstExclusive);
        ASSERT_TRUE(first);
        EXPECT_EQ(row.secondOpens, open("/sim/hid/shared", row.secondExclusive) != nullptr);
    }
    auto exclusive = open("/sim/hid/shared", true);
    exclusive->cancel();
    EXPECT_TRUE(open("/sim/hid/shared", true)) << "a cancelled handle holds nothing";
}

TEST_F(SimHidBusTest, FaultsAndOverlap)
{
    add("/sim/hid/faulty", kUnnumbered);
    auto device = open("/sim/hid/faulty");
    std::vector<uint8_t> buffer(65, 0);

    // Gets and sets draw on the same count: with 2, one get and one set fail and the third call
    // succeeds.
    bus.failFeatureCalls("/sim/hid/faulty", 2, EPIPE);
    EXPECT_EQ(EPIPE, device->getFeature(buffer.data(), 65).error);
    EXPECT_EQ(EPIPE, device->setFeature(buffer.data(), 65).error);
    EXPECT_EQ(0, device->getFeature(buffer.data(), 65).error);

    bus.hangFeatureCalls("/sim/hid/faulty", true);
    std::thread a([&] {
        std::vector<uint8_t> mine(65, 0);
        EXPECT_EQ(ECANCELED, device->getFeature(mine.data(), 65).error);
    });
    std::thread b([&] {
        std::vector<uint8_t> mine(65, 0);
        EXPECT_EQ(ECANCELED, device->getFeature(mine.data(), 65).error);
    });
    // Both calls must be inside the bus before the cancel, or the highest overlap might never
    // reach 2.
    while (bus.overlap("/sim/hid/faulty").now < 2)
        std::this_thread::yield();
    // One cancel on the shared handle ends both waiting calls. The threads are joined before the
    // counters are read, so the current overlap is back at 0 while the highest value stays.
    device->cancel();
    a.join();
    b.join();
    EXPECT_EQ(0u, bus.overlap("/sim/hid/faulty").now);
    EXPECT_EQ(2u, bus.overlap("/sim/hid/faulty").most);

    bus.refuseCaps("/sim/hid/faulty", true);
    Platform::HidCaps caps;
    // The first handle is cancelled, so these checks open fresh ones. Feature calls still hang on
    // this path, but reading the caps or the serial number does not go that way.
    EXPECT_NE(0, open("/sim/hid/faulty")->caps(caps));
    EXPECT_FALSE(bus.enumerate()[0].caps);
    bus.refuseSerialNumber("/sim/hid/faulty", true);
    std::string serial;
    EXPECT_EQ(ENODATA, open("/sim/hid/faulty")->serialNumber(serial));
}

TEST_F(SimHidBusTest, CallLogClearedWhileACallWaits)
{
    add("/sim/hid/cleared", kUnnumbered);
    add("/sim/hid/other", kUnnumbered);
    auto device = open("/sim/hid/cleared"); // log entry 0; the feature call below is entry 1
    bus.hangFeatureCalls("/sim/hid/cleared", true);
    std::thread hung([&] {
        std::vector<uint8_t> buffer(65, 0);
        EXPECT_EQ(ENODEV, device->getFeature(buffer.data(), 65).error);
    });
    while (bus.overlap("/sim/hid/cleared").now < 1)
        std::this_thread::yield();
    bus.clearCalls();
    // Two opens, so that the new log has an entry at index 1, the place the waiting call had in
    // the old log. A result stored by index alone would put ENODEV into the second open.
    auto first = open("/sim/hid/other");
    auto second = open("/sim/hid/other");
    bus.unplug("/sim/hid/cleared");
    hung.join();

    const std::vector<SimHidCall> calls = bus.calls();
    ASSERT_EQ(2u, calls.size());
    for (const SimHidCall &call : calls) {
        EXPECT_EQ(Kind::Open, call.kind);
        EXPECT_EQ(0, call.error) << "the waiting call wrote into the new log";
    }
}

TEST_F(SimHidBusTest, UnplugWakesAndKillsHandlesAndPostsEvents)
{
    add("/sim/hid/removable", kNumbered);
    int error = 0;
    // Subscribed after the device was added, so its first arrival is not among the events and the
    // unplug gives the first one.
    auto hid = monitor->subscribe(Platform::DeviceClass::Hid, error);
    auto disk = monitor->subscribe(Platform::DeviceClass::Disk, error);
    auto device = open("/sim/hid/removable");
    bus.hangFeatureCalls("/sim/hid/removable", true);
    std::thread hung([&] {
        std::vector<uint8_t> buffer(65, 0);
        // The device has numbered reports; with id 0 the get would fail with EINVAL at once
        // instead of hanging.
        buffer[0] = 5;
        EXPECT_EQ(ENODEV, device->getFeature(buffer.data(), 65).error);
    });
    while (bus.overlap("/sim/hid/removable").now < 1)
        std::this_thread::yield();
    EXPECT_TRUE(bus.unplug("/sim/hid/removable"));
    hung.join();
    Platform::HidAttributes ids;
    EXPECT_EQ(ENODEV, device->attributes(ids));
    EXPECT_TRUE(bus.enumerate().empty());
    EXPECT_FALSE(open("/sim/hid/removable"));

    // Plugging in again brings back the path, but a handle from before the unplug is not revived;
    // the host has to open a new one.
    EXPECT_TRUE(bus.plug("/sim/hid/removable"));
    EXPECT_EQ(ENODEV, device->attributes(ids)) << "old handles stay dead";
    EXPECT_EQ(0, open("/sim/hid/removable")->attributes(ids));

    Platform::DeviceEvent event;
    ASSERT_EQ(0, hid->next(event));
    EXPECT_EQ(Platform::DeviceEventKind::RemovalComplete, event.kind);
    EXPECT_EQ("/sim/hid/removable", event.path);
    ASSERT_EQ(0, hid->next(event));
    EXPECT_EQ(Platform::DeviceEventKind::Arrival, event.kind);

    // Posted on the monitor directly, without a bus. Had the disk subscription also received the
    // two HID events, they would come out first and the path would not match.
    monitor->post({Platform::DeviceEventKind::Arrival, Platform::DeviceClass::Disk, "/dev/sdz"});
    ASSERT_EQ(0, disk->next(event));
    EXPECT_EQ("/dev/sdz", event.path) << "the disk subscription saw only its own class";
    disk->stop();
    EXPECT_EQ(ECANCELED, disk->next(event));
}

TEST_F(SimHidBusTest, InputReachesEveryReaderWithItsId)
{
    add("/sim/hid/plain", kUnnumbered);
    add("/sim/hid/numbered", kNumbered);
    auto plainA = open("/sim/hid/plain");
    auto plainB = open("/sim/hid/plain");
    auto numbered = open("/sim/hid/numbered");
    // A device without ids gets the bare data, and the reader sees a 0 put before it: three bytes
    // are read as four, not filled up to the descriptor's 16. A device with ids gets the report as
    // it is, with its id in front.
    bus.pushInput("/sim/hid/plain", {1, 2, 3});
    bus.pushInput("/sim/hid/numbered", {7, 9, 9, 9, 9});

    uint8_t buffer[32] = {};
    for (const auto &reader : {plainA, plainB}) {
        const auto read = reader->readInput(buffer, sizeof buffer);
        EXPECT_EQ(0, read.error);
        EXPECT_EQ((std::vector<uint8_t>{0, 1, 2, 3}),
                  std::vector<uint8_t>(buffer, buffer + read.count));
    }
    const auto read = numbered->readInput(buffer, sizeof buffer);
    EXPECT_EQ((std::vector<uint8_t>{7, 9, 9, 9, 9}),
              std::vector<uint8_t>(buffer, buffer + read.count));

    // The interrupt comes before the read and is kept for it, so the read returns EINTR instead of
    // waiting for input.
    plainA->interruptRead();
    EXPECT_EQ(EINTR, plainA->readInput(buffer, sizeof buffer).error);

    // A device with ids that sends an empty report, without even its id: a read of 0 bytes.
    bus.pushInput("/sim/hid/numbered", {});
    std::fill(std::begin(buffer), std::end(buffer), 0xEE);
    const auto empty = numbered->readInput(buffer, sizeof buffer);
    EXPECT_EQ(0, empty.error);
    EXPECT_EQ(0u, empty.count);
    EXPECT_EQ(0xEE, buffer[0]);
}

TEST_F(SimHidBusTest, GetsAnswerTheInjectedLength)
{
    std::vector<uint8_t> answer(65);
    for (size_t i = 1; i < answer.size(); ++i)
        answer[i] = static_cast<uint8_t>(i);
    // One answer for each of the five rows below.
    add("/sim/hid/answers", kUnnumbered,
        std::make_shared<SimScriptedResponder>(std::deque<std::vector<uint8_t>>(5, answer)));
    auto device = open("/sim/hid/answers");
    ASSERT_TRUE(device);
    // The columns are the injected length, the count the host is told and the bytes really
    // written. With 300 the count is 300, but the write stops at the 65 bytes asked for. An empty
    // value takes the injection away.
    const struct
    {
        std::optional<size_t> bytes;
        size_t count;
        size_t written;
    } table[] = {{3, 3, 3}, {0, 0, 0}, {300, 300, 65}, {65, 65, 65}, {std::nullopt, 65, 65}};
    for (const auto &row : table) {
        const std::string name = row.bytes ? std::to_string(*row.bytes) : "none";
        ASSERT_TRUE(bus.answerFeatureGetsWith("/sim/hid/answers", row.bytes));
        std::vector<uint8_t> buffer(256, 0xEE);
        buffer[0] = 0;
        const auto get = device->getFeature(buffer.data(), 65);
        EXPECT_EQ(0, get.error) << name;
        EXPECT_EQ(row.count, get.count) << name;
        EXPECT_EQ(std::vector<uint8_t>(answer.begin(), answer.begin() + row.written),
                  std::vector<uint8_t>(buffer.begin(), buffer.begin() + row.written))
                << name;
        // The buffer is larger than the length asked, so a write past the end would show. With
        // nothing written, index 0 still holds the id set above, and the first untouched 0xEE is
        // at index 1.
        EXPECT_EQ(0xEE, buffer[std::max<size_t>(row.written, 1)])
                << name << ": nothing past the bytes answered or the length asked";
    }
    EXPECT_FALSE(bus.answerFeatureGetsWith("/sim/hid/absent", 3));
}

TEST_F(SimHidBusTest, OpenerRoutesPathsOfItsBus)
{
    add("/sim/hid/routed", kUnnumbered);
    // The opener wants shared ownership, but the bus is a member of the fixture; the empty deleter
    // keeps the opener from deleting it.
    SimDeviceOpener opener(std::shared_ptr<SimHidBus>(&bus, [](SimHidBus *) {}));
    OpenRequest request;
    EXPECT_TRUE(opener.open("/sim/hid/routed", request).handle);
    EXPECT_EQ(ENOENT, opener.open("/dev/hidraw0", request).error);
    EXPECT_FALSE(bus.addDevice({})) << "short path";
    SimHidDeviceSetup again;
    again.path = "/sim/hid/routed";
    EXPECT_FALSE(bus.addDevice(again)) << "taken path";
}

// A test reaches a family's device side through the bus: the responder the registered factory
// made at the device's first feature call, and nothing before it or for an unknown path.
TEST_F(SimHidBusTest, ResponderMadeAtTheFirstFeatureCallIsReachable)
{
    // The factory returns this one object, so comparing pointers shows that the bus took its
    // responder from there.
    auto made = std::make_shared<SimScriptedResponder>(std::deque<std::vector<uint8_t>>{});
    SimHidBus::registerResponderFactory(0x1234, 0x9ABC,
                                        [made](const SimHidDeviceSetup &) { return made; });
    SimHidDeviceSetup setup;
    setup.path = "/sim/hid/family";
    setup.vendorId = 0x1234;
    setup.productId = 0x9ABC;
    setup.descriptor = kUnnumbered;
    ASSERT_TRUE(bus.addDevice(setup));
    add("/sim/hid/own", kUnnumbered, made);

    EXPECT_EQ(nullptr, bus.responder("/sim/hid/family"));
    EXPECT_EQ(made, bus.responder("/sim/hid/own"));
    EXPECT_EQ(nullptr, bus.responder("/sim/hid/none"));
    auto device = open("/sim/hid/family");
    ASSERT_TRUE(device);
    std::vector<uint8_t> buffer(65, 0);
    // The script is empty and the result does not matter; the call is made because it is what
    // brings the responder into being.
    device->getFeature(buffer.data(), 65);
    EXPECT_EQ(made, bus.responder("/sim/hid/family"));

    const auto devices = bus.devices();
    ASSERT_EQ(2u, devices.size());
    EXPECT_EQ("/sim/hid/family", devices[0].path);
    EXPECT_EQ(made, devices[0].responder);
    EXPECT_EQ("/sim/hid/own", devices[1].path);
}
