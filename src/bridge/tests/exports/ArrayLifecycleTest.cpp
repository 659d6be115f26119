// An array's life through the loaded library, the road the GUI's wizards take: the capacity
// question, creation with a dedicated spare, the array list, the events of the creation and
// its initialisation, and deletion.

#include "zrbridge.h"

#include <SimController.h>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>
#include <vector>

namespace {

using Nolva::Sim::SimController;

// Thunderbolt, two-call creation, five free disks of 2 GiB.
const char *const scenario = R"({"controller":{"adapters":[{"serial":"LIFE","maxPd":8,"disks":[
    {"id":1,"sizeKiB":2097152},{"id":2,"sizeKiB":2097152},{"id":3,"sizeKiB":2097152},
    {"id":4,"sizeKiB":2097152},{"id":5,"sizeKiB":2097152}]}]}})";

// The text of the first `<name>` element of `xml`, from position `from` on.
std::string child(const std::string &xml, const std::string &name, std::size_t from = 0)
{
    // Searching with both angle brackets keeps a name from matching a longer one: "ID" finds <ID>
    // but never <IDs>.
    const std::string open = "<" + name + ">";
    const std::size_t start = xml.find(open, from);
    if (start == std::string::npos)
        return "(none)";
    // The search runs from the opening tag, so an earlier closing tag cannot be picked up; without
    // a closing tag the text runs to the end of the string.
    const std::size_t end = xml.find("</" + name + ">", start);
    return xml.substr(start + open.size(), end - start - open.size());
}

// The records of a list answer, each as its text.
std::vector<std::string> records(const std::string &xml, const std::string &name)
{
    std::vector<std::string> result;
    const std::string open = "<" + name + ">";
    const std::string close = "</" + name + ">";
    // Moving on by one character from each hit finds the next opening tag. The brackets matter
    // here as well: "PD" must not count <PDStatus> as a record. Each text keeps its own tags, so
    // child() can read fields from it.
    for (std::size_t at = xml.find(open); at != std::string::npos; at = xml.find(open, at + 1))
        result.push_back(xml.substr(at, xml.find(close, at) + close.size() - at));
    return result;
}

// Holds only where <Code> directly follows <Class>. The closing tags make the numbers exact, so
// asking for code 5 would not match 50 or 55.
bool hasEvent(const std::string &events, int eventClass, int code)
{
    return events.find("<Class>" + std::to_string(eventClass) + "</Class><Code>" +
                       std::to_string(code) + "</Code>") != std::string::npos;
}

// Owns one load of the library for the length of a test and turns each answer into a std::string
// of its own, so an earlier answer can be compared after later calls. Call loaded() before
// anything else, because the calls use the resolved pointers unchecked.
class Bridge
{
public:
    Bridge()
        : m_handle(dlopen(ZRBRIDGE_LIBRARY, RTLD_NOW | RTLD_LOCAL))
    {}
    ~Bridge()
    {
        if (m_handle)
            dlclose(m_handle);
    }
    // A copy would close the same handle a second time.
    Bridge(const Bridge &) = delete;
    Bridge &operator=(const Bridge &) = delete;

    bool loaded() const
    {
        return m_handle && m_select && m_array && m_condition && m_command && m_event;
    }

    void select(const char *adapter) { m_select(adapter); }
    uint8_t command(const std::string &request) { return m_command(request.c_str()); }
    std::string condition(const std::string &request)
    {
        // Starting from null makes a call that writes no answer show up as "(no answer)".
        const char *answer = nullptr;
        m_condition(request.c_str(), &answer);
        return answer ? answer : "(no answer)";
    }
    std::string list(const char *info)
    {
        const char *answer = nullptr;
        m_array(info, &answer);
        return answer ? answer : "(no answer)";
    }
    std::string events()
    {
        const char *answer = nullptr;
        m_event(&answer);
        return answer ? answer : "(no answer)";
    }

private:
    template <typename Fn>
    Fn resolve(const char *name)
    {
        // The guard is needed because glibc's dlsym takes a null handle as the default search
        // scope, so it could find a symbol elsewhere in the process.
        return m_handle ? reinterpret_cast<Fn>(dlsym(m_handle, name)) : nullptr;
    }

    // Must stay declared before the function pointers: members are initialised in declaration
    // order, and their initialisers read this handle.
    void *m_handle;
    SelectAdapterFn m_select = resolve<SelectAdapterFn>("selectAdapter");
    GetArrayInfoFn m_array = resolve<GetArrayInfoFn>("getArrayInfo");
    GetConditionFn m_condition = resolve<GetConditionFn>("getCondition");
    SendCommandFn m_command = resolve<SendCommandFn>("sendCommand");
    GetEventFn m_event = resolve<GetEventFn>("getEvent");
};

TEST(ArrayLifecycleTest, CreateListEventsAndDeleteThroughTheExports)
{
    SimController &sim = SimController::instance();
    sim.reset();
    Bridge bridge;
    ASSERT_TRUE(bridge.loaded()) << dlerror();
    std::string error;
    ASSERT_TRUE(sim.loadScenarioText(scenario, &error)) << error;
    bridge.select("0");
    // Takes the events pending so far, so that the later polls report only what this test causes.
    bridge.events();

    const std::string target = bridge.condition(
            "<GetCreateTarget><RAID>5</RAID><Disks><ID>1</ID><ID>2</ID><ID>3</ID></Disks>"
            "</GetCreateTarget>");
    const std::string available = child(target, "Available");
    // RAID 5 gives one disk's worth of space to parity: (3 - 1) x 2097152 KiB = 4194304.
    EXPECT_EQ(available, "4194304") << target;

    ASSERT_EQ(bridge.command("<CreatePackageVD><Name>Lifecycle</Name><RAID>5</RAID><Disks>"
                             "<ID>1</ID><ID>2</ID><ID>3</ID></Disks><StripeSize>64</StripeSize>"
                             "<PDCache>1</PDCache><InitType>2</InitType><ParityNumber>1"
                             "</ParityNumber><Spare>1</Spare><SpareDiskID>4</SpareDiskID>"
                             "</CreatePackageVD>"),
              0);
    const std::vector<std::string> arrays = records(bridge.list("PackageVD"), "PackageVD");
    ASSERT_EQ(arrays.size(), 1u);
    EXPECT_EQ(child(arrays[0], "Name"), "Lifecycle");
    // The created array must have exactly the size promised by the capacity question.
    EXPECT_EQ(child(arrays[0], "Size"), available);
    EXPECT_EQ(child(arrays[0], "SpareDisks"), "<ID>4</ID>");
    // The library assigns the ID, so deletion uses the one read back from the list.
    const std::string id = child(arrays[0], "ID");

    std::string events = bridge.events();
    EXPECT_TRUE(hasEvent(events, 1, 2)) << "VD_CREATE: " << events;
    EXPECT_TRUE(hasEvent(events, 1, 50)) << "background initialisation started: " << events;
    sim.tick(50);
    sim.tick(50);
    // A fresh poll replaces the earlier text, so completion must be among the events that came
    // after the creation poll.
    events = bridge.events();
    EXPECT_TRUE(hasEvent(events, 1, 55)) << "initialisation complete: " << events;

    ASSERT_EQ(bridge.command("<DeletePackageVD><ID>" + id + "</ID></DeletePackageVD>"), 0);
    events = bridge.events();
    EXPECT_TRUE(hasEvent(events, 1, 3)) << "VD_DELETE: " << events;
    // The name travels in the parameters, little-endian: "Life" is 0x6566694C.
    EXPECT_NE(events.find(std::to_string(0x6566694C)), std::string::npos) << events;
    EXPECT_TRUE(records(bridge.list("PackageVD"), "PackageVD").empty());
    const std::vector<std::string> disks = records(bridge.list("PD"), "PD");
    EXPECT_EQ(disks.size(), 5u);
    // Covers the three members, the dedicated spare 4 and disk 5, which was never used.
    for (const std::string &disk : disks)
        EXPECT_EQ(child(disk, "PDStatus"), "1") << "free again: " << disk;
}

} // namespace
