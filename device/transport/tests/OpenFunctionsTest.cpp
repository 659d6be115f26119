/*
 * Checks how the open functions turn access and share numbers into an OpenRequest, how handles are
 * closed when replaced or dropped, and what the path and text helpers return. A recording opener
 * stands in for the device opener, so those tests inspect the requests and touch no real device.
 * Backends are installed for the whole process, so each test that installs its own puts the
 * defaults back with installBackends({}) at its end.
 */
#include "DeviceOpen.h"
#include "HIDDeviceEnumeration.h"
#include "HIDFeatureReportProvider.h"
#include "HandleContainer.h"
#include "HidDevice.h"
#include "TransportFixture.h"
#include "WideText.h"

#include <cerrno>
#include <mutex>

using namespace Nolva;

namespace {

// Records every open and refuses the access masks it is told to.
class RecordingOpener : public Platform::DeviceOpener
{
public:
    Platform::OpenResult open(const std::string &, const Platform::OpenRequest &request) override
    {
        // Recorded before the decision, so refused attempts count too and the tests can check the
        // order of the tries.
        requests.push_back(request);
        Platform::OpenResult result;
        // Write is looked at first, but either refusal gives EACCES. A request for neither access
        // is never refused, which lets the last fallback step succeed.
        if (refuseWrite && request.write)
            result.error = EACCES;
        else if (refuseRead && request.read)
            result.error = EACCES;
        else
            result.handle = std::make_shared<Platform::Handle>();
        return result;
    }

    std::vector<Platform::OpenRequest> requests;
    bool refuseWrite = false;
    bool refuseRead = false;
};

// Counts cancels, as the closing function must cancel before dropping.
class CountingHandle : public Platform::Handle
{
public:
    // Keeps a reference, so the counter must outlive every handle made with it.
    explicit CountingHandle(int &cancels)
        : m_cancels(cancels)
    {}
    void cancel() override { ++m_cancels; }

private:
    int &m_cancels;
};

} // namespace

TEST(OpenFunctions, AccessAndShareTable)
{
    // Access modes are matched as whole values, not as bits: 1 reads, 2 writes, 3 does both, while
    // 7 asks for neither, just like 0 and -1. Only share flag 1 allows sharing; 0, 2 and -1 all
    // open exclusively.
    const struct
    {
        int accessMode;
        int shareFlag;
        bool read;
        bool write;
        bool exclusive;
    } table[] = {{1, 1, true, false, false},  {2, 1, false, true, false},
                 {3, 1, true, true, false},   {0, 1, false, false, false},
                 {7, 1, false, false, false}, {3, 0, true, true, true},
                 {3, 2, true, true, true},    {-1, -1, false, false, true}};
    auto opener = std::make_shared<RecordingOpener>();
    Platform::Backends backends;
    backends.deviceOpener = opener;
    Platform::installBackends(backends);
    for (const auto &row : table) {
        opener->requests.clear();
        // Even an unknown access mode must give a usable handle: the open still takes place, with
        // neither read nor write.
        EXPECT_TRUE(openHandleByMode(L"/dev/hidraw9", row.accessMode, row.shareFlag, 0).usable());
        ASSERT_EQ(1u, opener->requests.size());
        const Platform::OpenRequest &r = opener->requests[0];
        EXPECT_EQ(row.read, r.read) << row.accessMode;
        EXPECT_EQ(row.write, r.write) << row.accessMode;
        EXPECT_EQ(row.exclusive, r.exclusive) << row.shareFlag;
        EXPECT_FALSE(r.unbuffered);
    }

    opener->requests.clear();
    EXPECT_FALSE(openHandle(L"", GenericRead, 0, 0).usable());
    EXPECT_TRUE(opener->requests.empty()) << "an empty path calls nothing";
    // The result is ignored, since only the request matters here.
    openUnbufferedHandle(L"/dev/sda", GenericRead, FileShareRead | FileShareWrite);
    ASSERT_EQ(1u, opener->requests.size());
    EXPECT_TRUE(opener->requests[0].unbuffered);
    Platform::installBackends({});
}

TEST(OpenFunctions, FallbackTriesReadWriteThenReadThenQuery)
{
    auto opener = std::make_shared<RecordingOpener>();
    Platform::Backends backends;
    backends.deviceOpener = opener;
    Platform::installBackends(backends);

    // Read-write fails on write and read-only fails on read, so the third try, asking for neither,
    // gives the handle.
    opener->refuseWrite = opener->refuseRead = true;
    EXPECT_TRUE(openHandleWithFallback(L"/dev/sdb", 1, 0).usable());
    ASSERT_EQ(3u, opener->requests.size());
    EXPECT_TRUE(opener->requests[0].read && opener->requests[0].write);
    EXPECT_TRUE(opener->requests[1].read && !opener->requests[1].write);
    EXPECT_TRUE(!opener->requests[2].read && !opener->requests[2].write);

    opener->requests.clear();
    // Now only write is refused: the first try fails, the second succeeds and no third is made.
    opener->refuseRead = false;
    EXPECT_TRUE(openHandleWithFallback(L"/dev/sdb", 1, 0).usable());
    EXPECT_EQ(2u, opener->requests.size()) << "stops at the first usable handle";
    Platform::installBackends({});
}

TEST(OpenFunctions, HandlePtrClosesOnceThroughItsFunction)
{
    int cancels = 0;
    {
        HandlePtr owner(std::make_shared<CountingHandle>(cancels));
        // Moving hands the handle over without closing it, so the count is still 0 here. The
        // reset() below makes it 1, and the end of the block closes the second handle, making 2.
        // The emptied owner adds nothing.
        HandlePtr moved(std::move(owner));
        EXPECT_FALSE(owner.usable());
        moved.reset(std::make_shared<CountingHandle>(cancels));
        EXPECT_EQ(1, cancels) << "replacing closes the first";
    }
    EXPECT_EQ(2, cancels);
    Handle empty;
    // Closing an empty handle is no error: it returns 0.
    EXPECT_EQ(0, closeDeviceHandle(empty));
    HandleContainer container;
    EXPECT_FALSE(container.open()) << "empty path";
}

TEST_F(TransportTest, ContainerReopenCancelsTheFirstHandle)
{
    addDevice("/sim/hid/container", kUnnumbered);
    HandleContainer container;
    container.devicePath = L"/sim/hid/container";
    container.accessMode = 3;
    ASSERT_TRUE(container.open());
    // This extra reference keeps the first handle alive after the reopen. It can then still be
    // asked for its attributes, and the new handle cannot turn up at the same address.
    const Handle first = container.handle.get();
    ASSERT_TRUE(container.open());
    EXPECT_NE(first, container.handle.get());
    Platform::HidAttributes ids;
    // ECANCELED shows that the reopen cancelled the old handle and did not merely let go of it.
    EXPECT_EQ(ECANCELED, std::static_pointer_cast<Platform::HidDevice>(first)->attributes(ids));
}

TEST(PurePathFunctions, InterfaceNumberFromPath)
{
    // The number is the two hex digits after a lower-case "mi_", so "0a" gives 10. The result is
    // 255 when there is no such part, when it is in upper case, or when nothing follows the
    // digits.
    const struct
    {
        const wchar_t *path;
        int number;
    } table[] = {
            {L"\\\\?\\hid#vid_1234&pid_5678&mi_02#7&1a2b&0&0000#{4d1e55b2}", 2},
            {L"\\\\?\\hid#vid_1234&pid_5678&mi_0a&col01#7&1a2b", 10},
            {L"\\\\?\\hid#vid_1234&pid_5678#7&1a2b&0&0000", 255},
            {L"\\\\?\\hid#vid_1234&pid_5678&mi_01", 255},
            {L"\\\\?\\hid#vid_1234&pid_5678&MI_01#x", 255},
            {L"/dev/hidraw3", 255},
    };
    for (const auto &row : table)
        EXPECT_EQ(row.number, interfaceNumberFromPath(row.path)) << row.number;
}

TEST(PurePathFunctions, IpcMutexName)
{
    // The expected names leave out the path's first eight characters, the length of both
    // "/dev/hid" and "\\?\hid#". Of the 300 x's 292 remain, cut to 243 so that the name with its
    // seven-character "Global\" prefix is 250 long.
    const std::wstring long300(300, L'x');
    const struct
    {
        std::wstring path;
        std::wstring name;
    } table[] = {
            {L"/dev/hidraw3", L"Global\\raw3"},
            {L"\\\\?\\hid#vid_1234", L"Global\\vid_1234"},
            {long300, L"Global\\" + std::wstring(243, L'x')},
    };
    for (const auto &row : table)
        EXPECT_EQ(row.name, HIDFeatureReportProvider(row.path, 3, 1).ipcMutexName());
}

TEST(PurePathFunctions, Utf8ToWide)
{
    // Each byte of a malformed, overlong, surrogate or truncated sequence becomes U+FFFD.
    EXPECT_EQ(L"Gr\u00fc\u00dfe \U0001F600", utf8ToWide("Gr\xc3\xbc\xc3\x9f"
                                                        "e \xf0\x9f\x98\x80"));
    // The literal is split because a hex escape takes in every hex digit that follows: "\xafb"
    // would be read as a single escape. The two overlong bytes give two replacement characters,
    // and the "b" after them survives.
    EXPECT_EQ(L"a\uFFFD\uFFFDb", utf8ToWide("a\xc0\xaf"
                                            "b"))
            << "overlong";
    EXPECT_EQ(L"\uFFFD\uFFFD\uFFFD", utf8ToWide("\xed\xa0\x80")) << "a surrogate";
    // "\xe2\x82" starts a three-byte sequence that never ends, so both bytes are replaced one by
    // one.
    EXPECT_EQ(L"x\uFFFD\uFFFD", utf8ToWide("x\xe2\x82")) << "truncated";
}
