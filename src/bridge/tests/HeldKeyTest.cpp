#include "AnswerTestSupport.h"
#include "ApiRecord.h"
#include "XmlTexts.h"

#include <zr_api.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// U+FFFD, as the keys mark what they do not show.
const std::string Mark = "\xEF\xBF\xBD";

// The functions whose reads tell what an enclosure holds: its alias, its arrays, its disks.
const std::vector<std::string> AliasAndArrays = {"ZR_Adapter_GetConfig", "ZR_DG_GetInfo"};
const std::vector<std::string> EveryHold = {"ZR_Adapter_GetConfig", "ZR_DG_GetInfo",
                                            "ZR_PD_GetHDInfo_Ext", "ZR_PD_GetHDInfo"};

// The names of the record's children, in order.
std::vector<std::string> childNames(const std::string &record)
{
    std::vector<std::string> names;
    const std::regex open("<([A-Za-z]+)>");
    const std::string body = record.substr(record.find('>') + 1);
    for (auto it = std::sregex_iterator(body.begin(), body.end(), open);
         it != std::sregex_iterator(); ++it)
        names.push_back((*it)[1]);
    return names;
}

// An enclosure with `serial`, named "Encl<n>", with disks 1 and 2 of `diskKiB` named "D<disks>A"
// and "D<disks>B", array "Arr<n>" on them, and its buzzer ringing.
std::string adapterJson(const std::string &serial, int n, int disks, int diskKiB)
{
    const std::string d = std::to_string(disks);
    const std::string size = std::to_string(diskKiB);
    return "{\"serial\":\"" + serial + "\",\"alias\":\"Encl" + std::to_string(n) +
           "\",\"maxPd\":8,\"ringing\":1,\"disks\":[{\"id\":1,\"sizeKiB\":" + size +
           ",\"serial\":\"D" + d + "A\"},{\"id\":2,\"sizeKiB\":" + size + ",\"serial\":\"D" + d +
           "B\"}],\"arrays\":[{\"dgId\":" + std::to_string(10 + n) +
           ",\"raid\":1,\"members\":[1,2],\"name\":\"Arr" + std::to_string(n) + "\"}]}";
}

// What a held key reads and what the controller keeps for it, against the controller's truth:
// which enclosure each event was raised on, and which enclosure stands at each number.
class HeldKeyTest : public AnswerTest
{
protected:
    // The adapters as the program lists them after a rescan: the list, then each one's record.
    std::map<uint8_t, std::string> listing()
    {
        std::map<uint8_t, std::string> records;
        for (const std::string &adapter : all(list("Adapter"), "Adapter")) {
            const std::string id = child(adapter, "ID");
            records[static_cast<uint8_t>(std::stoi(id))] = single("Adapter", id.c_str());
        }
        return records;
    }

    // Raises an event on the enclosure at `id` and remembers it as that enclosure's by its time
    // stamp.
    void raise(uint8_t id, const std::string &enclosure)
    {
        SimController::Event event;
        event.eventClass = 2;
        event.code = 9;
        event.timeStamp = ++m_stamp;
        ASSERT_NE(sim.pushEvent(id, event), 0u);
        m_raisedOn[std::to_string(m_stamp)] = enclosure;
    }

    // One poll of every listed adapter as the program makes it: its record, and through its
    // selection its arrays, disks and events. Checks what a held key answers, and records which
    // enclosure's events were shown under which key.
    void poll(const std::map<uint8_t, std::string> &records)
    {
        for (const auto &[id, record] : records) {
            SCOPED_TRACE("adapter " + std::to_string(id) + ": " + record);
            const std::string key = child(record, "Serial");
            const bool held = child(record, "Held") == "1";
            select(id);
            const std::string arrays = list("PackageVD");
            const std::string disks = list("PD");
            const std::string disk = single("PD", "1");
            const std::string shown = events();
            if (held) {
                EXPECT_EQ(childNames(record), (std::vector<std::string>{"ExactSerial", "Held", "ID",
                                                                        "Serial", "SubDevice"}))
                        << "a held key's record carries no value of the enclosure at its place";
                EXPECT_EQ(arrays, "(no answer)");
                EXPECT_EQ(disks, "(no answer)");
                EXPECT_EQ(disk, "");
                EXPECT_EQ(all(shown, "Event"), std::vector<std::string>{});
                continue;
            }
            EXPECT_EQ(child(record, "Alike"), "(absent)");
            for (const std::string &event : all(shown, "Event"))
                m_shown.push_back({child(event, "TimeStamp"), key, child(record, "Alias")});
        }
    }

    // Every event raised was shown, once, under a key whose record read the enclosure that had it.
    void expectEachShownOnceUnderItsOwn()
    {
        std::map<std::string, int> times;
        for (const Shown &shown : m_shown) {
            ++times[shown.stamp];
            EXPECT_EQ(shown.alias, m_raisedOn[shown.stamp])
                    << "event " << shown.stamp << " shown under " << shown.key;
        }
        for (const auto &[stamp, enclosure] : m_raisedOn)
            EXPECT_EQ(times[stamp], 1) << "event " << stamp << " of " << enclosure;
    }

    void failAll(uint8_t id, const std::vector<std::string> &functions)
    {
        for (const std::string &function : functions)
            ASSERT_TRUE(sim.failAlwaysOn(id, function, ZrApi::Status::Failed));
    }

    struct Shown
    {
        std::string stamp;
        std::string key;
        std::string alias;
    };
    std::vector<Shown> m_shown;
    std::map<std::string, std::string> m_raisedOn;
    uint32_t m_stamp = 1000;
};

// Through a held key the library reads nothing of the enclosure at its place: its record carries
// the key, its standing and its kind, its arrays and disks have no answer, and its events stay in
// the controller. Once its reads work, each event is shown once, under the key of the enclosure
// that had it.
TEST_F(HeldKeyTest, AHeldKeyReadsNothingOfTheEnclosureAtItsPlace)
{
    struct Case
    {
        const char *name;
        std::vector<std::string> attached;
        // Arranges the rescan that holds a key; raises the events meanwhile.
        std::function<void()> arrange;
    };
    const Case cases[] = {
            {"twins renumbered while every read of both fails",
             {adapterJson("NVSAME0001", 0, 0, 1048576), adapterJson("NVSAME0001", 1, 1, 1048577)},
             [this] {
                 failAll(0, EveryHold);
                 failAll(1, EveryHold);
                 sim.reorderAtRescan({1, 0});
                 ASSERT_EQ(management->command("<Rescan/>"), 0);
                 raise(0, "Encl1");
                 raise(1, "Encl0");
                 raise(0, "Encl1");
             }},
            {"an unreadable enclosure without a serial in place of one that left",
             {adapterJson("", 0, 0, 1048576)},
             [this] {
                 ASSERT_TRUE(sim.unplugAtRescan(0));
                 // The same disks' serials, other disks: nothing read of it tells it apart.
                 ASSERT_TRUE(sim.plugAtRescan(adapterJson("", 1, 0, 2097152)));
                 for (const std::string &function : AliasAndArrays)
                     ASSERT_TRUE(sim.failAlwaysOnPlugged(function, ZrApi::Status::Failed));
                 ASSERT_EQ(management->command("<Rescan/>"), 0);
                 raise(0, "Encl1");
                 raise(0, "Encl1");
             }},
            {"an enclosure without a serial whose reads fail after a rescan",
             {adapterJson("", 0, 0, 1048576)},
             [this] {
                 failAll(0, EveryHold);
                 ASSERT_EQ(management->command("<Rescan/>"), 0);
                 raise(0, "Encl0");
             }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        sim.reset();
        management = std::make_unique<Management>();
        m_shown.clear();
        m_raisedOn.clear();
        std::string adapters;
        for (const std::string &adapter : c.attached)
            adapters += (adapters.empty() ? "" : ",") + adapter;
        loadScenario("{\"controller\":{\"adapters\":[" + adapters + "]}}");
        poll(listing());

        c.arrange();
        std::map<uint8_t, std::string> records = listing();
        ASSERT_TRUE(std::any_of(records.begin(), records.end(), [](const auto &record) {
            return child(record.second, "Held") == "1" || child(record.second, "Alike") == "1";
        })) << "the case holds a key";
        for (int round = 0; round < 3; ++round)
            poll(records);
        EXPECT_EQ(m_shown.size(), 0u);

        sim.clearFaults();
        for (int round = 0; round < 2; ++round) {
            ASSERT_EQ(management->command("<Rescan/>"), 0);
            records = listing();
            for (const auto &[id, record] : records)
                EXPECT_EQ(child(record, "Held"), "(absent)") << "back at the listing after the "
                                                                "read works: "
                                                             << record;
            poll(records);
        }
        expectEachShownOnceUnderItsOwn();
    }
}

// The ring state of enclosure `id` as the controller holds it.
int ringing(uint8_t id)
{
    OemDataRecord record{};
    ZrApi::Oem::putHeader(record.bytes);
    ZrApi::put8(record.bytes, ZrApi::OemData::Type, ZrApi::OemData::TypeBuzzerRinging);
    if (ZR_Adapter_Get_OEM_Data(id, record.bytes) != 0)
        return -1;
    return ZrApi::get8(record.bytes, ZrApi::OemData::RingState);
}

// A sounding alarm can always be muted: the buzzer-off request is carried out on one of twins
// that nothing tells apart and on a held enclosure, and on that enclosure alone; every other OEM
// request is refused there, with nothing sent.
TEST_F(HeldKeyTest, AnAlarmIsMutedOnATwinAndOnAHeldEnclosure)
{
    const std::string buzzOff =
            "<OEMCommand><OEMID>0</OEMID><OEMType>8</OEMType><OEMValue>1</OEMValue></OEMCommand>";
    const std::string identify =
            "<OEMCommand><OEMID>1</OEMID><OEMType>8</OEMType><OEMValue>2</OEMValue></OEMCommand>";
    const std::string same = adapterJson("NVSAME0001", 0, 0, 1048576);
    struct Case
    {
        const char *name;
        std::string adapters;
        const char *standing;
    };
    const Case cases[] = {
            {"twins that hold the same",
             same + "," + same + "," + adapterJson("NVOWN0001", 2, 2, 1048576), "Alike"},
            {"held", adapterJson("", 0, 0, 1048576) + "," + adapterJson("NVOWN0001", 2, 2, 1048576),
             "Held"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        sim.reset();
        management = std::make_unique<Management>();
        loadScenario("{\"controller\":{\"adapters\":[" + c.adapters + "]}}");
        listing();
        if (std::string(c.standing) == "Held")
            failAll(0, EveryHold);
        ASSERT_EQ(management->command("<Rescan/>"), 0);
        const std::map<uint8_t, std::string> records = listing();
        EXPECT_EQ(child(records.at(0), c.standing), "1") << records.at(0);
        const uint8_t last = static_cast<uint8_t>(records.size() - 1);

        select(0);
        const unsigned sent = sim.callCount("ZR_Adapter_Set_OEM_Data");
        EXPECT_EQ(management->command(identify.c_str()), 13);
        EXPECT_EQ(sim.callCount("ZR_Adapter_Set_OEM_Data"), sent);
        EXPECT_EQ(management->command(buzzOff.c_str()), 0);
        EXPECT_EQ(ringing(0), 0);
        for (uint8_t id = 1; id <= last; ++id)
            EXPECT_EQ(ringing(id), 1) << "the alarm of adapter " << int(id);
    }
}

} // namespace
