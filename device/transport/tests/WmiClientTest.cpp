/*
 * Tests the WMI query client, the conversions of its variant values, and the helpers that find and
 * close windows. The query tests run against host facts built from a fixture tree, or against a
 * small fake holding a null property, and compare the rows as one rendered string. The window
 * tests replace the window system with a fake that shares a fake clock with the helpers, so
 * time-outs of seconds pass without real waiting and elapsed times can be checked exactly. Host
 * facts and window system are installed globally, so each fixture resets them in TearDown.
 */
#include "WmiClient.h"

#include "FakeSteadyClock.h"
#include "HostFixtureTree.h"
#include "PrivateFolder.h"
#include "WideText.h"
#include "WindowHelpers.h"
#include "WindowSystem.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Nolva;
using namespace std::chrono_literals;

namespace {

// Turns rows into one comparable string, with the type visible in the value: text is quoted and a
// UInt32 ends in u, so text 42 gives '42' and the number gives 42u. Bytes show only their count,
// and other types, null included, show as a question mark. No rows give an empty string, whereas a
// row without cells would give [], so the two can't be confused.
std::string render(const std::vector<WmiRow> &rows)
{
    std::string text;
    for (const WmiRow &row : rows) {
        text += "[";
        for (const WmiCell &cell : row) {
            text += wideToUtf8(cell.name) + "=";
            switch (cell.value.type()) {
            case WmiVariant::Type::Text:
                text += "'" + cell.value.toText() + "'";
                break;
            case WmiVariant::Type::UInt32:
                text += std::to_string(cell.value.toUInt64()) + "u";
                break;
            case WmiVariant::Type::Bytes:
                text += std::to_string(cell.value.toBytes().size()) + " bytes";
                break;
            default:
                text += "?";
            }
            text += ";";
        }
        text += "]";
    }
    return text;
}

class WmiClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tree is written under the private folder, and the Linux host facts read from it
        // instead of from the real machine, which keeps the expected rows fixed.
        Platform::installHostFacts(Platform::makeLinuxHostFacts(
                HostFixture::makeTree(Platform::privateFolder() + "host")));
    }
    void TearDown() override { Platform::installHostFacts(nullptr); }
};

// One object with a null property between two others.
class NullFacts : public Platform::HostFacts
{
public:
    // Accepts every namespace, so a client built on these facts connects whatever name it is
    // given.
    bool hasNamespace(const std::string &) const override { return true; }
    std::vector<Platform::HostObject> instances(const std::string &,
                                                const std::string &) const override
    {
        // The class name is ignored, so any well-formed query gets this one object. The null
        // property stands in the middle to show that the cells on both sides of it survive.
        return {Platform::HostObject{{{"A", Platform::WmiValue::text("a")},
                                      {"Empty", Platform::WmiValue()},
                                      {"B", Platform::WmiValue::uint32(2)}}}};
    }
    std::vector<Platform::HostObject> associators(const std::string &, const std::string &,
                                                  const std::string &, const std::string &,
                                                  const std::string &) const override
    {
        return {};
    }
};

} // namespace

TEST_F(WmiClientTest, QueriesOfTheHostFacts)
{
    const std::wstring cimv2 = L"ROOT\\CIMV2", wmi = L"ROOT\\WMI";
    // Each entry runs one query and gives the rendered rows, where an empty string means no rows.
    // The entries pin these rules: property names match in any case but come back in the source's
    // spelling; cells follow the order asked for, as with Version before Manufacturer; and one
    // unknown property drops the whole row, as NoSuch does beside SystemDrive. Backslashes are
    // unescaped twice, once by C++ and once by the query parser, so eight in the source are four
    // in the query and two in the compared value.
    const struct
    {
        std::wstring nameSpace;
        std::wstring query;
        std::vector<std::wstring> properties;
        std::string rows;
    } table[] = {
            {cimv2, L"Select * from Win32_OperatingSystem", {L"SystemDrive"}, "[SystemDrive='/';]"},
            {cimv2, L"Select * from Win32_OperatingSystem", {L"systemdrive"}, "[SystemDrive='/';]"},
            {cimv2, L"Select * from Win32_OperatingSystem", {L"SystemDrive", L"NoSuch"}, ""},
            {cimv2, L"Select * from Win32_OperatingSystem", {L"SystemDriv"}, ""},
            {cimv2,
             L"Select * FROM Win32_BaseBoard",
             {L"Version", L"Manufacturer"},
             "[Version='1.0';Manufacturer='Maker Inc.';]"},
            {cimv2,
             L"Select * FROM WIN32_Processor",
             {L"Name"},
             "[Name='CPU A';][Name='CPU A';][Name='CPU B';]"},
            {cimv2, L"Select * FROM Win32_PhysicalMemory", {L"Capacity"}, ""},
            {cimv2,
             L"Select * FROM Win32_DiskDrive WHERE DeviceID='\\\\\\\\.\\\\PHYSICALDRIVE7'",
             {L"Model", L"Size"},
             "[Model='Disk Model';Size='1048576';]"},
            {cimv2,
             L"Select * FROM Win32_DiskDrive WHERE DeviceID='\\\\.\\PHYSICALDRIVE7'",
             {L"Model"},
             ""}, // unescaped: \.PHYSICALDRIVE7
            {cimv2,
             L"Select * from Win32_Process Where Caption = \"mmc.exe\"",
             {L"Caption", L"ProcessId"},
             "[Caption='mmc.exe';ProcessId=42u;]"},
            {cimv2,
             L"SELECT * FROM win32_process WHERE caption=\"MMC.EXE\"",
             {L"ProcessId"},
             "[ProcessId=42u;]"},
            {cimv2,
             L"select * from Win32_Process where ProcessId = '4242'",
             {L"Caption"},
             "[Caption='bash';]"},
            {cimv2, L"select * from Win32_Process where Caption = 'it\\'s'", {L"Caption"}, ""},
            {cimv2,
             L"associators of {Win32_LogicalDisk.deviceid='/'} WHERE "
             L"ResultClass=Win32_DiskPartition",
             {L"DiskIndex"},
             "[DiskIndex=7u;]"},
            {cimv2,
             L"ASSOCIATORS OF { Win32_LogicalDisk.DeviceID = \"/\" } where resultclass = "
             L"Win32_DiskPartition",
             {L"DiskIndex"},
             "[DiskIndex=7u;]"},
            {wmi,
             L"SELECT * FROM MSSmBios_RawSMBiosTables Where InstanceName=\"SMBiosData\"",
             {L"SMBiosData"},
             "[SMBiosData=38 bytes;]"},
            {cimv2, L"SELECT * FROM MSSmBios_RawSMBiosTables", {L"SMBiosData"}, ""},
            // Outside the subset, or malformed: no rows.
            {cimv2, L"", {L"Name"}, ""},
            {cimv2, L"SELECT Name FROM Win32_Processor", {L"Name"}, ""},
            {cimv2, L"SELECT * FROM", {L"Name"}, ""},
            {cimv2, L"SELECT * FROM Win32_Processor extra", {L"Name"}, ""},
            {cimv2, L"SELECT * FROM Win32_Process WHERE Caption = 'bash", {L"Caption"}, ""},
            {cimv2, L"SELECT * FROM Win32_Process WHERE Caption = bash", {L"Caption"}, ""},
            {cimv2, L"SELECT * FROM Win32_Process WHERE NoSuch = 'bash'", {L"Caption"}, ""},
            {cimv2, L"associators of {Win32_LogicalDisk.deviceid='/'}", {L"DiskIndex"}, ""},
    };
    for (const auto &row : table) {
        // The connection is checked for each entry, so an empty result is down to the query and
        // not to a client that never connected.
        WmiClient client(row.nameSpace);
        EXPECT_TRUE(client.isConnected());
        EXPECT_EQ(row.rows, render(client.query(row.query, row.properties)))
                << wideToUtf8(row.query);
    }
}

TEST_F(WmiClientTest, UnconnectedClientsAndNullValues)
{
    // An empty namespace and one the host facts don't have both leave the client unconnected, and
    // its queries then give no rows instead of failing.
    for (const std::wstring &nameSpace : {std::wstring(), std::wstring(L"ROOT\\OTHER")}) {
        WmiClient client(nameSpace);
        EXPECT_FALSE(client.isConnected());
        EXPECT_TRUE(client.queryAll(L"Select * from Win32_OperatingSystem").empty());
    }
    // Passing null facts explicitly also gives an unconnected client, even though the namespace is
    // one that works in the table above.
    WmiClient none(L"ROOT\\CIMV2", nullptr);
    EXPECT_FALSE(none.isConnected());
    EXPECT_TRUE(none.queryAll(L"Select * from Win32_OperatingSystem").empty());

    WmiClient client(L"ROOT\\CIMV2", std::make_shared<NullFacts>());
    // queryAll leaves out the null property and keeps the rest of the row. Asking for the null
    // property by name instead gives no row at all, just like an unknown property.
    EXPECT_EQ("[A='a';B=2u;]", render(client.queryAll(L"SELECT * FROM Anything")));
    EXPECT_EQ("", render(client.query(L"SELECT * FROM Anything", {L"Empty"})));
}

TEST(WmiVariantTest, Conversions)
{
    using V = WmiVariant;
    // The number is what wmiVariantToULong must return. Text is read as a leading decimal number
    // after blanks, so " 12 apples" gives 12 and "abc" gives 0. Negative values wrap modulo 2^32:
    // -5 becomes 4294967296 - 5 = 4294967291. A magnitude beyond 32 bits gives 0, with or without
    // a sign. Reals and 64-bit integers give 0 as well, and only text values convert to a wide
    // string, decoded from UTF-8.
    const struct
    {
        V value;
        uint32_t number;
        std::wstring text;
    } table[] = {
            {V::text("1234"), 1234, L"1234"},
            {V::text("abc"), 0, L"abc"},
            {V::text(" 12 apples"), 12, L" 12 apples"},
            {V::text(""), 0, L""},
            {V::text("4294967295"), 4294967295u, L"4294967295"},
            {V::text("4294967296"), 0, L"4294967296"},
            {V::text("-5"), 4294967291u, L"-5"},
            {V::text("-4294967296"), 0, L"-4294967296"},
            {V::text("\xC3\xA9"), 0, L"\u00E9"},
            {V::real(3.5), 0, L""},
            {V::int32(-5), 4294967291u, L""},
            {V::uint32(7), 7, L""},
            {V::uint64(8), 0, L""},
            {V(), 0, L""},
    };
    for (const auto &row : table) {
        EXPECT_EQ(row.number, wmiVariantToULong(row.value)) << wideToUtf8(row.text);
        EXPECT_EQ(row.text, wmiVariantToWString(row.value));
    }
}

namespace {

// Windows that close when asked, or hang: a hung one keeps its caller for the whole answer
// time (on the fake clock) and stays.
class FakeWindows : public Platform::WindowSystem
{
public:
    // Keeps a reference to the clock, which must therefore outlive this object.
    explicit FakeWindows(const Platform::FakeSteadyClock &clock)
        : m_clock(clock)
    {}

    struct Window
    {
        Platform::TopLevelWindow window;
        bool hangs = false;
    };
    std::vector<Window> windows;
    // Ids in the order they were asked to close, including those of windows that hang or don't
    // exist, so a test can count the attempts.
    std::vector<uint64_t> closeRequests;

    // Returns a copy, so a caller can go on walking its list while closeWindow erases entries from
    // the original.
    std::vector<Platform::TopLevelWindow> topLevelWindows() const override
    {
        std::vector<Platform::TopLevelWindow> list;
        for (const Window &entry : windows)
            list.push_back(entry.window);
        return list;
    }
    bool closeWindow(uint64_t id, std::chrono::milliseconds timeout) override
    {
        closeRequests.push_back(id);
        auto found = std::find_if(windows.begin(), windows.end(),
                                  [&](const Window &entry) { return entry.window.id == id; });
        if (found == windows.end())
            return false;
        if (found->hangs) {
            // Advances the fake clock by the full time-out, as a real window that never answers
            // would cost its caller. The window stays listed, so the next pass finds it again.
            m_clock.sleepFor(timeout);
            return false;
        }
        windows.erase(found);
        return true;
    }

private:
    const Platform::FakeSteadyClock &m_clock;
};

// The defaults describe an ordinary main window: visible and without an owner. Tests override only
// what they are about.
Platform::TopLevelWindow window(uint64_t id, const std::string &title, pid_t pid = 1,
                                uint64_t owner = 0, bool visible = true)
{
    return Platform::TopLevelWindow{id, title, pid, owner, visible};
}

class WindowHelpersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        windows = std::make_shared<FakeWindows>(clock);
        Platform::installWindowSystem(windows);
    }
    void TearDown() override { Platform::installWindowSystem(nullptr); }

    // Declared before the windows, so it is destroyed after them and the reference they hold stays
    // valid.
    Platform::FakeSteadyClock clock;
    std::shared_ptr<FakeWindows> windows;
};

} // namespace

TEST_F(WindowHelpersTest, WithoutAMatchItWatchesForTheTimeOutIn50MsSteps)
{
    windows->windows = {{window(1, "AutoPlay"), false}, {window(2, ""), false}};
    // The elapsed time is a whole number of 50 ms steps: after 50 and 100 the 120 ms are not yet
    // over, after 150 they are, hence three sleeps. A time-out of 0 still costs one step.
    EXPECT_EQ(150u, closeWindowsByTitle(L"autoplay", 120, clock)) << "case-sensitive";
    EXPECT_EQ(3, clock.sleeps());
    EXPECT_EQ(50u, closeWindowsByTitle(L"(E:)", 0, clock)) << "0 counts as 1 ms";
    EXPECT_TRUE(windows->closeRequests.empty());
}

TEST_F(WindowHelpersTest, ClosesEachMatchingWindowAsItAppears)
{
    windows->windows = {{window(1, "Other"), false},
                        {window(2, "New Volume (E:)"), false},
                        {window(3, "Backup (E:) copy"), false}};
    // Adds a window during the tenth sleep, about 500 ms into the fake time, to show that the
    // helper looks again after each step instead of working from its first list.
    clock.onSleep = [&](int count) {
        if (count == 10)
            windows->windows.push_back({window(4, "Late (E:)"), false});
    };
    // The title may hold the text anywhere, so "Backup (E:) copy" matches too. Finding matches
    // doesn't end the watch early: the full 2500 ms pass, and "Other" is the one window left.
    EXPECT_EQ(2500u, closeWindowsByTitle(L" (E:)", 2500, clock));
    EXPECT_EQ((std::vector<uint64_t>{2, 3, 4}), windows->closeRequests);
    ASSERT_EQ(1u, windows->windows.size());
}

TEST_F(WindowHelpersTest, AHungWindowStopsAtTheTimeOut)
{
    windows->windows = {{window(7, "AutoPlay"), true}};
    const uint64_t elapsed = closeWindowsByTitle(L"AutoPlay", 2500, clock);
    // Five closes of 500 ms with four pauses between them make 2500 + 200 = 2700. After four
    // rounds only 4 * 550 = 2200 ms have gone, so a fifth try starts, and the watch ends when that
    // one returns.
    EXPECT_EQ(2700u, elapsed) << "500 ms per unanswered close, 50 ms between tries";
    EXPECT_EQ(5u, windows->closeRequests.size());
    EXPECT_EQ(1u, windows->windows.size());
}

TEST_F(WindowHelpersTest, MainWindowOfAProcess)
{
    windows->windows = {{window(1, "owned", 10, 5, true), false},
                        {window(2, "hidden", 10, 0, false), false},
                        {window(3, "main", 10, 0, true), false},
                        {window(4, "second", 10, 0, true), false},
                        {window(5, "other", 11, 0, true), false}};
    // Window 1 is passed over because it has an owner and window 2 because it is hidden. Windows 3
    // and 4 both qualify, and the first in the list wins. A process without a window gives 0.
    EXPECT_EQ(3u, findProcessMainWindow(10));
    EXPECT_EQ(5u, findProcessMainWindow(11));
    EXPECT_EQ(0u, findProcessMainWindow(12));

    Platform::installWindowSystem(nullptr);
    EXPECT_EQ(0u, findProcessMainWindow(10)) << "this machine has no windows to find";
    // Without a window system the helper still waits out its time, here two steps of 50 ms.
    EXPECT_EQ(100u, closeWindowsByTitle(L"AutoPlay", 100, clock));
}
