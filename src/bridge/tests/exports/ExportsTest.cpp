/*
 * Loads the bridge library the way a host does and checks its exported functions from outside,
 * with a simulated controller behind them. Each test runs on a fixture that resets the simulator
 * and removes the switch and log files; withBridge() then loads the library, hands over its
 * functions and unloads it. The simulator and the files outlive the library, so calls made at
 * unload and the finished log are checked after withBridge() returns. A test that needs logging
 * writes bridge.ini before the load.
 */
#include "zrbridge.h"

#include <PrivateFolder.h>
#include <SimController.h>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

namespace {

using Nolva::Sim::SimController;

// libzrbridge.so loaded by absolute path with dlopen, as a host loads it.
class BridgeLibrary
{
public:
    BridgeLibrary() = default;
    ~BridgeLibrary() { unload(); }

    // A copy would share the handle, and both destructors would close it.
    BridgeLibrary(const BridgeLibrary &) = delete;
    BridgeLibrary &operator=(const BridgeLibrary &) = delete;

    // Loads the library and resolves the eight exports; false with dlerror() set on failure.
    bool load()
    {
        // RTLD_NOW reports unresolved symbols here rather than at the first call, and RTLD_LOCAL
        // keeps the library's names out of the global scope.
        m_handle = dlopen(ZRBRIDGE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (!m_handle)
            return false;
        getBridgeVersion = resolve<GetBridgeVersionFn>("getBridgeVersion");
        selectAdapter = resolve<SelectAdapterFn>("selectAdapter");
        getSingleInfo = resolve<GetSingleInfoFn>("getSingleInfo");
        getArrayInfo = resolve<GetArrayInfoFn>("getArrayInfo");
        getRange = resolve<GetRangeFn>("getRange");
        getCondition = resolve<GetConditionFn>("getCondition");
        sendCommand = resolve<SendCommandFn>("sendCommand");
        getEvent = resolve<GetEventFn>("getEvent");
        // One missing export is enough to fail the load; the handle stays open until unload() or
        // the destructor.
        return getBridgeVersion && selectAdapter && getSingleInfo && getArrayInfo && getRange &&
               getCondition && sendCommand && getEvent;
    }

    // Clearing the handle makes a second call harmless, which the destructor relies on after an
    // explicit unload. The function pointers keep their old addresses and must not be called
    // afterwards.
    void unload()
    {
        if (m_handle)
            dlclose(m_handle);
        m_handle = nullptr;
    }

    // RTLD_NOLOAD yields a handle only if the library is already in the process. That handle adds
    // a reference, which has to be given back or the probe itself would keep the library loaded.
    static bool isResident()
    {
        void *handle = dlopen(ZRBRIDGE_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
        if (handle)
            dlclose(handle);
        return handle != nullptr;
    }

    GetBridgeVersionFn getBridgeVersion = nullptr;
    SelectAdapterFn selectAdapter = nullptr;
    GetSingleInfoFn getSingleInfo = nullptr;
    GetArrayInfoFn getArrayInfo = nullptr;
    GetRangeFn getRange = nullptr;
    GetConditionFn getCondition = nullptr;
    SendCommandFn sendCommand = nullptr;
    GetEventFn getEvent = nullptr;

private:
    template <typename Fn>
    Fn resolve(const char *name)
    {
        return reinterpret_cast<Fn>(dlsym(m_handle, name));
    }

    void *m_handle = nullptr;
};

// Loads the library, runs `use` and unloads it again on the calling thread, so that every
// test starts from a fresh load. The unload must really happen: glibc keeps a library loaded
// while a live thread that called into it holds thread-local objects with destructors.
void withBridge(const std::function<void(BridgeLibrary &)> &use)
{
    BridgeLibrary bridge;
    // A fatal failure here leaves only this function; the calling test goes on with its next
    // statement.
    ASSERT_TRUE(bridge.load()) << dlerror();
    // A fatal assertion inside the callback returns from the callback alone, so the unload below
    // still takes place.
    use(bridge);
    bridge.unload();
    EXPECT_FALSE(BridgeLibrary::isResident()) << "dlclose must unload the library";
}

// Returns an empty string when the file cannot be opened, so a missing log fails the caller's
// content checks.
std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool fileExists(const std::string &path)
{
    return std::ifstream(path).good();
}

// Gives each test a reset simulator and a folder without bridge.ini or bridge.log. The files are
// removed before the test as well as after it, so leftovers of an aborted run cannot switch
// logging on.
class ExportsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = Nolva::Platform::privateFolder();
        ASSERT_FALSE(m_folder.empty());
        removeLogFiles();
        // Comes before the test loads the library, so the exact call counts include that load
        // alone.
        SimController::instance().reset();
    }

    void TearDown() override { removeLogFiles(); }

    // Joins without a separator, so the folder name has to end with one.
    std::string path(const char *name) const { return m_folder + name; }

private:
    void removeLogFiles()
    {
        // The result is ignored because the file is often not there.
        std::remove(path("bridge.ini").c_str());
        std::remove(path("bridge.log").c_str());
    }

    std::string m_folder;
};

TEST_F(ExportsTest, LoadInitialisesTheControllerApiAndUnloadFinalisesIt)
{
    SimController &sim = SimController::instance();
    withBridge([&](BridgeLibrary &) {
        bool initialised = false;
        for (const auto &call : sim.callLog())
            initialised = initialised || call.function == "ZR_API_Initialize";
        EXPECT_TRUE(initialised);
        EXPECT_EQ(sim.callCount("ZR_API_Initialize"), 1u);
        EXPECT_EQ(sim.callCount("ZR_API_Finalize"), 0u);
    });
    // Checked after withBridge() has returned, because finalising happens during the unload.
    EXPECT_EQ(sim.callCount("ZR_API_Finalize"), 1u);
}

TEST_F(ExportsTest, UnknownNamesLeaveTheAnswerUntouched)
{
    withBridge([](BridgeLibrary &bridge) {
        EXPECT_STREQ(bridge.getBridgeVersion(), ZRBRIDGE_VERSION);
        EXPECT_EQ(bridge.sendCommand("<Unknown/>"), 6);
        EXPECT_EQ(bridge.sendCommand(nullptr), 6);
        bridge.selectAdapter(nullptr);
        bridge.selectAdapter("9");

        // One marker passes through four calls, so a write by any of them shows in the single
        // comparison below.
        const char *answer = "untouched";
        EXPECT_EQ(bridge.getSingleInfo("Unknown", "0", &answer), 0);
        bridge.getArrayInfo("Unknown", &answer);
        bridge.getCondition("<Unknown/>", &answer);
        bridge.getEvent(&answer);
        EXPECT_STREQ(answer, "untouched");

        // getRange differs from the calls above: it answers an unknown name with <NotFound/>.
        bridge.getRange("Raid", &answer);
        EXPECT_STREQ(answer, "<NotFound/>");
        bridge.getRange("AdapterLinkType", &answer);
        EXPECT_STREQ(answer, "<AdapterLinkType><Item><Enum>0</Enum><String>TB</String></Item>"
                             "<Item><Enum>1</Enum><String>USB</String></Item></AdapterLinkType>");
    });
}

// The default scenario through the loaded library: the adapter list, then one event poll that
// reports the pending events and a second one that finds nothing new.
TEST_F(ExportsTest, AnswersAndEventsOfTheDefaultScenario)
{
    withBridge([](BridgeLibrary &bridge) {
        const char *answer = nullptr;
        bridge.getArrayInfo("Adapter", &answer);
        ASSERT_NE(answer, nullptr);
        // rfind with position 0 can match only at the start, which makes it a prefix test.
        EXPECT_EQ(std::string(answer).rfind("<Adapters><Adapter><Alias>", 0), 0u) << answer;

        bridge.selectAdapter("0");
        // Without this reset the adapter list would still be in place and satisfy the null check,
        // even if getEvent wrote nothing.
        answer = nullptr;
        bridge.getEvent(&answer);
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(std::string(answer).rfind("<Events><Event><AdapterID>0</AdapterID>", 0), 0u)
                << answer;
        EXPECT_EQ(std::string(answer).find("<Class>13</Class>"), std::string::npos) << answer;
        bridge.getEvent(&answer);
        EXPECT_STREQ(answer, "<Events />");
    });
}

// Comparing whole sets catches a missing export as well as an extra symbol that has become
// visible.
TEST_F(ExportsTest, DynamicTableHoldsExactlyTheEightExports)
{
    FILE *nm = popen("nm -D --defined-only '" ZRBRIDGE_LIBRARY "'", "r");
    ASSERT_NE(nm, nullptr);
    std::set<std::string> names;
    char line[1024];
    while (fgets(line, sizeof line, nm)) {
        std::istringstream fields(line);
        std::string address;
        std::string type;
        std::string name;
        // A defined symbol is printed as address, type and name; a line with fewer fields is
        // skipped.
        if (fields >> address >> type >> name)
            names.insert(name);
    }
    // A non-zero status means nm itself failed, and its list would prove nothing.
    ASSERT_EQ(pclose(nm), 0);
    EXPECT_EQ(names,
              (std::set<std::string>{"getArrayInfo", "getBridgeVersion", "getCondition", "getEvent",
                                     "getRange", "getSingleInfo", "selectAdapter", "sendCommand"}));
}

TEST_F(ExportsTest, InterfaceLogSwitchLogsDispatcherEntries)
{
    // The temporary stream closes at the end of the statement, so the switch is on disk before the
    // library loads.
    std::ofstream(path("bridge.ini")) << "interface_log=1\n";
    withBridge([](BridgeLibrary &bridge) {
        EXPECT_EQ(bridge.sendCommand("<Unknown/>"), 6);
        bridge.selectAdapter("300");
        const char *answer = nullptr;
        bridge.getArrayInfo("PD", &answer);
    });
    const std::string log = readFile(path("bridge.log"));
    EXPECT_EQ(log.rfind("[interface_log] ", 0), 0u) << log;
    // The line breaks on both sides require whole log lines, including the two-space indent.
    for (const char *line : {"\n  Management::command:(in <Unknown/>)\n",
                             "\n  Management::select:(none: no adapter is listed as 300)\n",
                             "\n  Management::getArray:(class_name PD)\n"})
        EXPECT_NE(log.find(line), std::string::npos) << line << " in\n" << log;
    EXPECT_EQ(log.find("[version] "), std::string::npos) << log;
}

TEST_F(ExportsTest, WithoutSwitchFileNoLogFileIsCreated)
{
    withBridge([](BridgeLibrary &bridge) {
        bridge.sendCommand("<Rescan/>");
        bridge.selectAdapter("0");
    });
    // SetUp removed any bridge.ini, so these calls run with no switch set.
    EXPECT_FALSE(fileExists(path("bridge.log")));
}

// A request nested 50,000 elements deep (about 350 KB) would overflow the host's stack in a
// recursive parser; each export that parses a request refuses it as an invalid request and
// logs the refusal.
std::string deepRequest(const char *root)
{
    std::string text = std::string("<") + root + ">";
    for (int i = 0; i < 50000; ++i)
        text += "<a>";
    // Closing each element keeps the request well formed, so depth is the only reason to refuse
    // it.
    for (int i = 0; i < 50000; ++i)
        text += "</a>";
    return text + "</" + root + ">";
}

const char *const DeepRefusal =
        "DocumentMiddle::fromXml:(refused: elements nested deeper than 64 levels)";

TEST_F(ExportsTest, SendCommandRefusesADeepRequest)
{
    std::ofstream(path("bridge.ini")) << "interface_log=1\n";
    withBridge([](BridgeLibrary &bridge) {
        EXPECT_EQ(bridge.sendCommand(deepRequest("Rescan").c_str()), 6);
        // An ordinary request must still succeed after the refusal.
        EXPECT_EQ(bridge.sendCommand("<Rescan/>"), 0);
    });
    const std::string log = readFile(path("bridge.log"));
    // The excerpt keeps a failure message short, as the log could contain the huge request.
    EXPECT_NE(log.find(DeepRefusal), std::string::npos) << log.substr(0, 2000);
}

TEST_F(ExportsTest, GetConditionRefusesADeepRequest)
{
    std::ofstream(path("bridge.ini")) << "interface_log=1\n";
    withBridge([](BridgeLibrary &bridge) {
        bridge.selectAdapter("0");
        const char *answer = "untouched";
        bridge.getCondition(deepRequest("GetOEMStatus").c_str(), &answer);
        // getCondition returns no status, so a refusal shows only as an unchanged answer; the
        // valid request that follows must replace it.
        EXPECT_STREQ(answer, "untouched");
        bridge.getCondition("<GetOEMStatus><OEMType>8</OEMType><OEMValue>0</OEMValue>"
                            "</GetOEMStatus>",
                            &answer);
        EXPECT_STRNE(answer, "untouched");
    });
    const std::string log = readFile(path("bridge.log"));
    EXPECT_NE(log.find(DeepRefusal), std::string::npos) << log.substr(0, 2000);
}

} // namespace
