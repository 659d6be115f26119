#include "UniversalAdapterWrapper.h"
#include "FakeBridgeWrapperPrivate.h"
#include "LogCapture.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// The plug events of an Events answer as "in:<serial>:<id>:<subDevice>" or "out:...", in order.
std::vector<std::string> plugEvents(const std::optional<std::string> &answer)
{
    std::vector<std::string> found;
    if (!answer)
        return found;
    tinyxml2::XMLDocument document;
    if (document.Parse(answer->c_str()) != tinyxml2::XML_SUCCESS || !document.RootElement())
        return {"unreadable"};
    for (auto *event = document.RootElement()->FirstChildElement("Event"); event;
         event = event->NextSiblingElement("Event")) {
        const auto *eventClass = event->FirstChildElement("Class");
        if (!eventClass || std::string(eventClass->GetText()) != "128")
            continue;
        const std::string code = event->FirstChildElement("Code")->GetText();
        found.push_back((code == "0" ? "in:" : "out:") +
                        std::string(event->FirstChildElement("Serial")->GetText()) + ":" +
                        event->FirstChildElement("AdapterID")->GetText() + ":" +
                        event->FirstChildElement("Params")->FirstChildElement("Param")->GetText());
    }
    return found;
}

TEST(UniversalAdapterWrapper, HistoryTurnsListChangesIntoPlugEvents)
{
    struct Step
    {
        std::vector<FakeAdapter> adapters;
        bool eventRead;
        std::vector<std::string> expected; // plug events of an event read
    };
    struct Case
    {
        const char *name;
        std::vector<Step> steps;
    };
    const FakeAdapter s1{"S1", 0, 1};
    const FakeAdapter s2{"S2", 1, 3};
    const std::vector<Case> cases = {
            {"adapters of the first refresh", {{{s1, s2}, true, {}}}},
            {"unchanged", {{{s1}, true, {}}, {{s1}, true, {}}}},
            {"one more", {{{s1}, true, {}}, {{s1, s2}, true, {"in:S2:1:3"}}}},
            {"one fewer", {{{s1, s2}, true, {}}, {{s2}, true, {"out:S1:0:1"}}}},
            {"swap seen as one change",
             {{{s1}, true, {}}, {{s2}, true, {"in:S2:1:3", "out:S1:0:1"}}}},
            {"swap seen as two changes",
             {{{s1}, true, {}}, {{}, false, {}}, {{s2}, true, {"in:S2:1:3", "out:S1:0:1"}}}},
            {"in and out again",
             {{{s1}, true, {}}, {{s1, s2}, false, {}}, {{s1}, true, {"in:S2:1:3", "out:S2:1:3"}}}},
            {"repeated lists count once",
             {{{s1}, true, {}},
              {{s1, s2}, false, {}},
              {{s1, s2}, false, {}},
              {{s1, s2}, true, {"in:S2:1:3"}},
              {{s1, s2}, true, {}}}},
            {"history starts again after each event read",
             {{{}, true, {}}, {{s1}, true, {"in:S1:0:1"}}, {{s1}, true, {}}}},
    };
    for (const Case &test : cases) {
        FakeBackends fakes({"A"});
        UniversalAdapterWrapper hub(fakes.factories());
        for (std::size_t index = 0; index < test.steps.size(); ++index) {
            const Step &step = test.steps[index];
            fakes[0]->adapters = adaptersXml(step.adapters);
            if (!step.eventRead) {
                hub.refreshAdapters(false);
                continue;
            }
            EXPECT_EQ(plugEvents(hub.getEvent()), step.expected) << test.name << ", step " << index;
        }
    }
}

TEST(UniversalAdapterWrapper, PlugEventElement)
{
    FakeBackends fakes({"A"});
    UniversalAdapterWrapper hub(fakes.factories());
    fakes[0]->adapters = adaptersXml({});
    hub.getEvent();
    fakes[0]->adapters = adaptersXml({{"S1", 4, 130}});
    EXPECT_EQ(hub.getEvent(),
              "<Events><Event><Index>0</Index><AdapterID>4</AdapterID><Serial>S1</Serial>"
              "<Class>128</Class><ClassDescription>EvtClass_INTERNAL_BRIDGE</ClassDescription>"
              "<Severity>2</Severity><Code>0</Code>"
              "<CodeDescription>INTERNAL_BRIDGE_ADAPTER_PLUG_IN</CodeDescription>"
              "<Params><Param>130</Param></Params></Event></Events>");
    fakes[0]->adapters = adaptersXml({});
    EXPECT_EQ(hub.getEvent(),
              "<Events><Event><Index>0</Index><AdapterID>4</AdapterID><Serial>S1</Serial>"
              "<Class>128</Class><ClassDescription>EvtClass_INTERNAL_BRIDGE</ClassDescription>"
              "<Severity>3</Severity><Code>1</Code>"
              "<CodeDescription>INTERNAL_BRIDGE_ADAPTER_PLUG_OUT</CodeDescription>"
              "<Params><Param>130</Param></Params></Event></Events>");
}

TEST(UniversalAdapterWrapper, EventsOfTheSelectedAdapterAndPlugEvents)
{
    FakeBackends fakes({"A", "B"});
    UniversalAdapterWrapper hub(fakes.factories());
    fakes[0]->adapters = adaptersXml({{"S1", 0, 1}});
    fakes[0]->events = "<Events><Event><Class>1</Class></Event></Events>";
    fakes[1]->adapters = adaptersXml({});
    fakes[1]->events = "<Events><Event><Class>2</Class></Event></Events>";
    ASSERT_TRUE(hub.selectAdapter("S1"));
    EXPECT_EQ(hub.getEvent(), fakes[0]->events);

    // Another adapter arrives: only the plug event, the selected back end is not asked.
    fakes[1]->adapters = adaptersXml({{"S2", 0, 128}});
    fakes.log->clear();
    EXPECT_EQ(plugEvents(hub.getEvent()), std::vector<std::string>{"in:S2:0:128"});
    EXPECT_TRUE(fakes.log->matching("getEvent").empty());

    // The selected adapter leaves: its back end's events first, then the plug-out.
    fakes[0]->adapters = adaptersXml({});
    const auto answer = hub.getEvent();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->rfind("<Events><Event><Class>1</Class></Event><Event><Index>0</Index>", 0),
              0u)
            << *answer;
    EXPECT_EQ(plugEvents(answer), std::vector<std::string>{"out:S1:0:1"});
}

TEST(UniversalAdapterWrapper, PlugOutOfTheSelectedAdapterSurvivesABadAnswer)
{
    for (const std::optional<std::string> &events :
         {std::optional<std::string>(), std::optional<std::string>("<Events><Event>"),
          std::optional<std::string>("<Adapters/>")}) {
        FakeBackends fakes({"A"});
        UniversalAdapterWrapper hub(fakes.factories());
        fakes[0]->adapters = adaptersXml({{"S1", 0, 1}});
        ASSERT_TRUE(hub.selectAdapter("S1"));
        hub.getEvent();
        fakes[0]->adapters = adaptersXml({});
        fakes[0]->events = events;
        EXPECT_EQ(plugEvents(hub.getEvent()), std::vector<std::string>{"out:S1:0:1"})
                << events.value_or("none");
    }
}

TEST(UniversalAdapterWrapper, RoutesToTheBackEndOfTheSelectedSerial)
{
    FakeBackends fakes({"A", "B"});
    UniversalAdapterWrapper hub(fakes.factories());
    fakes[0]->adapters = adaptersXml({{"S1", 0, 1}});
    fakes[0]->single = "<Adapter><ID>0</ID></Adapter>";
    fakes[1]->adapters = "<Adapters><Adapter><ID>7</ID></Adapter><Adapter><ID>0</ID><Serial>S2"
                         "</Serial><SubDevice>129</SubDevice></Adapter></Adapters>";
    fakes[1]->arrays["PD"] = "<PDs><PD/></PDs>";
    fakes[1]->single = "<PD><ID>3</ID></PD>";
    fakes[1]->condition = "<GetCreateTarget/>";
    fakes[1]->commandCode = 57;

    // The merged list holds every element in family order, the unusable one included.
    EXPECT_EQ(hub.getArrayInfo("Adapter"),
              "<Adapters><Adapter><ID>0</ID><Serial>S1</Serial><SubDevice>1</SubDevice></Adapter>"
              "<Adapter><ID>7</ID></Adapter>"
              "<Adapter><ID>0</ID><Serial>S2</Serial><SubDevice>129</SubDevice></Adapter>"
              "</Adapters>");
    EXPECT_EQ(fakes.log->matching("sendCommand(<Rescan/>)"),
              (std::vector<std::string>{"A:sendCommand(<Rescan/>)", "B:sendCommand(<Rescan/>)"}));

    fakes.log->clear();
    ASSERT_TRUE(hub.selectAdapter("S2"));
    EXPECT_EQ(fakes.log->matching("selectAdapter"),
              std::vector<std::string>{"B:selectAdapter(S2)"});
    EXPECT_EQ(hub.selectedAdapterSerial(), "S2");
    EXPECT_EQ(hub.sendCommand("<DeletePackageVD/>"), 57);
    EXPECT_EQ(fakes[1]->lastRequest, "<DeletePackageVD/>");
    EXPECT_EQ(hub.getArrayInfo("PD"), "<PDs><PD/></PDs>");
    EXPECT_EQ(hub.getCondition("<GetCreateTarget/>"), "<GetCreateTarget/>");
    EXPECT_EQ(hub.getSingleInfo("PD", "3").answer, "<PD><ID>3</ID></PD>");
    // An adapter record goes to the back end of its serial, whatever is selected.
    EXPECT_EQ(hub.getSingleInfo("Adapter", "S1").answer, "<Adapter><ID>0</ID></Adapter>");
    EXPECT_EQ(fakes[0]->lastSingleId, "S1");

    // Type words are exact.
    EXPECT_EQ(hub.getArrayInfo("adapter"), std::nullopt);
    EXPECT_EQ(hub.getArrayInfo("Events"), std::nullopt);
    EXPECT_FALSE(hub.getSingleInfo("Schedule", "1").answer);
    EXPECT_EQ(hub.getArrayInfo(nullptr), std::nullopt);
}

// A family may give a serial's own key back to another enclosure of that serial that arrives
// after one left, also between two listings of the hub. Step by step: the selection held leads
// nowhere once the family's key names another attachment, before the hub lists again (a
// command, a condition, a list: refused, nothing sent; no event of the newcomer is read as the
// chosen one's); at the next listing a key the hub made
// for the first one (a twin key, beside another family's enclosure of that serial) is gone with
// it, and the selection with it, while a family's own key alone of its serial comes back to the
// newcomer as the family gave it; the selection held on that key does not follow it there.
TEST(UniversalAdapterWrapper, AKeyLeadsOnlyToTheAttachmentItWasListedFor)
{
    FakeBackends fakes({"A", "B"});
    UniversalAdapterWrapper hub(fakes.factories());
    fakes[0]->adapters = adaptersXml({{"S1", 0, 1}});
    fakes[1]->adapters = adaptersXml({{"S1", 0, 1}, {"S2", 1, 1}});
    fakes[1]->attachments = {{"S1", 1}, {"S2", 2}};
    fakes[1]->single = "<Adapter><ID>0</ID></Adapter>";
    const std::string twin = "S1\xef\xbf\xbd (#2)";
    const auto listed = [&hub] {
        std::vector<std::string> keys;
        tinyxml2::XMLDocument document;
        const std::string list = hub.getArrayInfo("Adapter").value_or("");
        document.Parse(list.c_str());
        for (auto *adapter = document.RootElement()->FirstChildElement("Adapter"); adapter;
             adapter = adapter->NextSiblingElement("Adapter"))
            keys.push_back(adapter->FirstChildElement("Serial")->GetText());
        return keys;
    };
    ASSERT_EQ(listed(), (std::vector<std::string>{"S1", twin, "S2"}));
    ASSERT_TRUE(hub.selectAdapter(twin.c_str()));
    EXPECT_EQ(hub.sendCommand("<CheckPackageVD/>"), 0);
    ASSERT_TRUE(hub.selectAdapter("S2"));

    // Both of B's enclosures leave and others of their serials take B's keys back.
    fakes[1]->attachments = {{"S1", 3}, {"S2", 4}};
    fakes[1]->condition = "<GetCreateTarget/>";
    fakes[1]->arrays["PD"] = "<PDs><PD/></PDs>";
    fakes.log->clear();
    EXPECT_EQ(hub.sendCommand("<CheckPackageVD/>"), 13) << "through the selection held";
    EXPECT_EQ(hub.getCondition("<GetCreateTarget/>"), std::nullopt);
    EXPECT_EQ(hub.getArrayInfo("PD"), "<PDs/>");
    EXPECT_EQ(fakes.log->matching("B:"), std::vector<std::string>{});
    hub.getEvent();
    EXPECT_EQ(fakes.log->matching("B:getEvent"), std::vector<std::string>{})
            << "the newcomer's events read as the chosen one's";

    const std::vector<std::string> now = listed();
    ASSERT_EQ(now.size(), 3u);
    EXPECT_EQ(now[0], "S1");
    EXPECT_NE(now[1], twin) << "a twin key of the hub's making names one attachment";
    EXPECT_EQ(now[2], "S2");
    EXPECT_EQ(hub.sendCommand("<CheckPackageVD/>"), 13) << "through the selection held";
    EXPECT_EQ(fakes.log->matching("CheckPackageVD"), std::vector<std::string>{});
    EXPECT_FALSE(hub.selectAdapter(twin.c_str()));
    ASSERT_TRUE(hub.selectAdapter(now[1].c_str()));
    EXPECT_EQ(hub.sendCommand("<CheckPackageVD/>"), 0);
    EXPECT_EQ(fakes.log->matching("CheckPackageVD"),
              std::vector<std::string>{"B:sendCommand(<CheckPackageVD/>)"});
}

// A plain key is the family's and the exact serial's it was first given for ("ExactSerial"),
// whatever key the family lists an enclosure by: after the enclosure of a bare serial left, one
// of that serial padded that the family lists under the same key is listed under another key,
// and one of the bare serial has the key back.
TEST(UniversalAdapterWrapper, APlainKeyGoesToNoEnclosureOfAnotherExactSerial)
{
    FakeBackends fakes({"A"});
    UniversalAdapterWrapper hub(fakes.factories());
    const auto listing = [&](const std::string &exact, std::uint64_t attachment) {
        fakes[0]->adapters = "<Adapters><Adapter><ID>0</ID><Serial>E1</Serial>"
                             "<SubDevice>1</SubDevice><ExactSerial>" +
                             exact + "</ExactSerial></Adapter></Adapters>";
        fakes[0]->attachments = {{"E1", attachment}};
        tinyxml2::XMLDocument document;
        const std::string list = hub.getArrayInfo("Adapter").value_or("");
        document.Parse(list.c_str());
        const auto *serial =
                document.RootElement()->FirstChildElement("Adapter")->FirstChildElement("Serial");
        const std::string key = serial->GetText();
        fakes[0]->adapters = "<Adapters/>";
        fakes[0]->attachments.clear();
        hub.getArrayInfo("Adapter");
        return key;
    };
    ASSERT_EQ(listing("E1", 1), "E1");
    EXPECT_NE(listing("E1\xef\xbf\xbd (U+0020)", 2), "E1");
    EXPECT_EQ(listing("E1", 3), "E1");
}

// Within one listing the adapter lists are read once: the first read refreshes, and the list
// reads, record reads and selections after it answer from that refresh as a refresh at that
// moment would, event reads included. A forwarded command or condition may change what a back
// end lists, so the next read refreshes again and shows it; listings nest, and after the
// outermost one every read refreshes.
TEST(UniversalAdapterWrapper, OneListingReadsTheAdapterListsOnce)
{
    FakeBackends fakes({"A", "B"});
    UniversalAdapterWrapper hub(fakes.factories());
    fakes[0]->adapters = adaptersXml({{"S1", 0, 1}});
    fakes[1]->adapters = adaptersXml({{"S2", 0, 128}});
    fakes[1]->singlesByKey["Adapter"]["S2"] = {true, std::string("<Adapter>S2</Adapter>")};
    const auto rescans = [&fakes] {
        const std::size_t count = fakes.log->matching("sendCommand(<Rescan/>)").size();
        fakes.log->clear();
        return count;
    };
    const std::optional<std::string> list = hub.getArrayInfo("Adapter");
    const Nolva::SingleInfoAnswer record = hub.getSingleInfo("Adapter", "S2");
    ASSERT_TRUE(record.ok);
    EXPECT_EQ(rescans(), 4u);

    hub.beginListing();
    EXPECT_EQ(hub.getArrayInfo("Adapter"), list);
    EXPECT_EQ(hub.getSingleInfo("Adapter", "S2").answer, record.answer);
    hub.beginListing();
    EXPECT_TRUE(hub.selectAdapter("S2"));
    EXPECT_EQ(hub.getSingleInfo("Adapter", "S2").answer, record.answer);
    hub.endListing();
    EXPECT_FALSE(hub.getSingleInfo("Adapter", "S9").ok);
    EXPECT_EQ(hub.getArrayInfo("Adapter"), list);
    EXPECT_EQ(rescans(), 2u) << "one rescan of each back end for the whole listing";

    fakes[1]->adapters = adaptersXml({{"S2", 0, 128}, {"S3", 1, 128}});
    EXPECT_EQ(hub.sendCommand("<AdapterConfig/>"), 0);
    EXPECT_TRUE(hub.selectAdapter("S3")) << "the command's change shows at the next read";
    EXPECT_TRUE(hub.getSingleInfo("Adapter", "S3").ok);
    EXPECT_EQ(rescans(), 2u);

    fakes[1]->adapters = adaptersXml({{"S2", 0, 128}, {"S4", 2, 128}});
    hub.getCondition("<GetCreateTarget/>");
    EXPECT_TRUE(hub.selectAdapter("S4"));
    EXPECT_FALSE(hub.selectAdapter("S3"));
    EXPECT_EQ(rescans(), 2u);

    EXPECT_EQ(plugEvents(hub.getEvent()),
              (std::vector<std::string>{"in:S3:1:128", "in:S4:2:128", "out:S3:1:128"}));
    EXPECT_EQ(rescans(), 0u) << "an event read answers from the listing's refresh too";
    fakes[1]->adapters = adaptersXml({{"S2", 0, 128}});
    EXPECT_TRUE(hub.selectAdapter("S4"));
    EXPECT_EQ(hub.sendCommand("<Identify/>"), 0);
    EXPECT_EQ(plugEvents(hub.getEvent()), std::vector<std::string>{"out:S4:2:128"});
    EXPECT_EQ(rescans(), 2u);
    EXPECT_EQ(hub.getArrayInfo("Adapter"), list);
    EXPECT_EQ(rescans(), 0u);
    hub.endListing();

    hub.getArrayInfo("Adapter");
    hub.selectAdapter("S1");
    EXPECT_EQ(rescans(), 4u);
    hub.endListing();
    hub.getArrayInfo("Adapter");
    EXPECT_EQ(rescans(), 2u) << "an end without a listing leaves every read refreshing";
}

// A family that becomes ready while a listing is open joins at the first refresh after it: the
// listing's reads neither ask it nor list it, and what it lists then was attached all along.
TEST(UniversalAdapterWrapper, FamilyReadyDuringAListingJoinsAtTheNextRefresh)
{
    FakeBackends fakes({"A", "B"});
    std::vector<UniversalAdapterWrapper::Factory> list = fakes.factories();
    std::promise<void> gate;
    const std::shared_future<void> opened = gate.get_future().share();
    const auto scripted = [&list, &fakes](std::size_t index, std::vector<FakeAdapter> adapters,
                                          std::shared_future<void> wait) {
        const UniversalAdapterWrapper::Factory inner = list[index];
        list[index] = [inner, adapters, wait, index, made = fakes.fakes] {
            if (wait.valid())
                wait.wait();
            auto backend = inner();
            (*made)[index]->adapters = adaptersXml(adapters);
            return backend;
        };
    };
    scripted(0, {{"S1", 0, 1}}, {});
    scripted(1, {{"S2", 0, 128}}, opened);
    std::promise<void> first, last;
    UniversalAdapterWrapper hub(list, [&first, &last](std::size_t stillPreparing) {
        (stillPreparing == 0 ? last : first).set_value();
    });
    first.get_future().wait();
    const std::string onlyS1 = "<Adapters><Adapter><ID>0</ID><Serial>S1</Serial>"
                               "<SubDevice>1</SubDevice></Adapter></Adapters>";

    hub.beginListing();
    EXPECT_EQ(hub.getArrayInfo("Adapter"), onlyS1);
    gate.set_value();
    last.get_future().wait();
    EXPECT_FALSE(hub.getSingleInfo("Adapter", "S2").ok);
    EXPECT_TRUE(hub.selectAdapter("S1"));
    EXPECT_EQ(hub.getArrayInfo("Adapter"), onlyS1);
    EXPECT_TRUE(fakes.log->matching("B:getArrayInfo").empty());
    hub.endListing();

    EXPECT_EQ(hub.getArrayInfo("Adapter"),
              "<Adapters><Adapter><ID>0</ID><Serial>S1</Serial><SubDevice>1</SubDevice>"
              "</Adapter><Adapter><ID>0</ID><Serial>S2</Serial><SubDevice>128</SubDevice>"
              "</Adapter></Adapters>");
    EXPECT_EQ(plugEvents(hub.getEvent()), std::vector<std::string>{});
}

TEST(UniversalAdapterWrapper, WithoutSelectionAnswersEmptyDocuments)
{
    FakeBackends fakes({"A"});
    UniversalAdapterWrapper hub(fakes.factories());
    fakes[0]->adapters = adaptersXml({{"S1", 0, 1}});
    fakes[0]->events = "<Events><Event><Class>1</Class></Event></Events>";
    LogCapture log;

    EXPECT_EQ(hub.sendCommand("<DeletePackageVD/>"), 13);
    EXPECT_EQ(hub.getArrayInfo("PackageVD"), "<PackageVDs/>");
    EXPECT_EQ(hub.getArrayInfo("VDDistribution"), "<VDDistributions/>");
    const auto pd = hub.getSingleInfo("PD", "1");
    EXPECT_FALSE(pd.ok);
    EXPECT_EQ(pd.answer, "<PD/>");
    EXPECT_EQ(hub.getSingleInfo("UpdateProcess", "0").answer, "<UpdateProcess/>");
    EXPECT_EQ(hub.getSingleInfo("Adapter", "nobody").answer, "<Adapter/>");
    EXPECT_EQ(hub.getCondition("<GetCreateTarget/>"), std::nullopt);
    EXPECT_EQ(hub.getEvent(), "<Events/>");
    EXPECT_EQ(log.texts(LogCapture::Error),
              std::vector<std::string>(3, "Current interface not selected!"));

    // The selection survives a refresh that misses the adapter; a failed selection clears it.
    ASSERT_TRUE(hub.selectAdapter("S1"));
    fakes[0]->adapters = adaptersXml({});
    hub.refreshAdapters(false);
    EXPECT_EQ(hub.sendCommand("<DeletePackageVD/>"), 13);
    fakes[0]->adapters = adaptersXml({{"S1", 0, 1}});
    hub.refreshAdapters(false);
    EXPECT_EQ(hub.sendCommand("<DeletePackageVD/>"), 0);
    log.clear();
    EXPECT_FALSE(hub.selectAdapter("S9"));
    EXPECT_EQ(hub.selectedAdapterSerial(), "");
    EXPECT_EQ(hub.sendCommand("<DeletePackageVD/>"), 13);
    EXPECT_FALSE(hub.selectAdapter(nullptr));
    EXPECT_EQ(log.texts(LogCapture::Error),
              (std::vector<std::string>{"Adapter not found with serial S9",
                                        "UniversalAdapterWrapper: serial number is null!"}));
}

// The Serial of each Adapter of an adapter list, in order.
std::vector<std::string> listedSerials(const std::optional<std::string> &answer)
{
    std::vector<std::string> serials;
    tinyxml2::XMLDocument document;
    if (!answer || document.Parse(answer->c_str()) != tinyxml2::XML_SUCCESS)
        return {"unreadable"};
    for (auto *adapter = document.RootElement()->FirstChildElement("Adapter"); adapter;
         adapter = adapter->NextSiblingElement("Adapter")) {
        const auto *serial = adapter->FirstChildElement("Serial");
        serials.push_back(serial && serial->GetText() ? serial->GetText() : "");
    }
    return serials;
}

// Enclosures of several families that share a key are each listed under a key of their own (the
// first in family order keeps it, each later one gets a twin key that no other takes), and are
// each reached as themselves: the hub selects, asks and commands an enclosure's back end by the
// family's own key, and names it by its listed key in what that back end answers (records,
// events, schedules) and in its own plug events.
TEST(UniversalAdapterWrapper, EnclosuresOfFamiliesThatShareAKeyAreEachReachable)
{
    const std::string mark = "\xef\xbf\xbd";
    const std::string twin2 = "S1" + mark + " (#2)";
    const std::string twin3 = "S1" + mark + " (#3)";
    const std::string twin4 = "S1" + mark + " (#4)";
    FakeBackends fakes({"A", "B", "C"});
    UniversalAdapterWrapper hub(fakes.factories());
    fakes[0]->adapters = adaptersXml({{"S1", 0, 1}});
    fakes[1]->adapters = adaptersXml({{"S1", 0, 128}, {twin2, 1, 128}});
    fakes[2]->adapters = adaptersXml({{"S1", 0, 130}, {"S2", 1, 130}});
    for (std::size_t family = 0; family < 3; ++family) {
        const std::string name = fakes.names[family];
        fakes[family]->commandCode = static_cast<std::uint8_t>(family + 1);
        for (const std::string &key : {std::string("S1"), twin2, std::string("S2")}) {
            fakes[family]->singlesByKey["Adapter"][key] = {
                    true, "<Adapter><Serial>" + key + "</Serial><Alias>" + name + key +
                                  "</Alias></Adapter>"};
        }
    }
    EXPECT_EQ(listedSerials(hub.getArrayInfo("Adapter")),
              (std::vector<std::string>{"S1", twin3, twin2, twin4, "S2"}));

    struct Reach
    {
        std::string listed;
        std::size_t family;
        std::string own;
    };
    for (const Reach &reach : {Reach{"S1", 0, "S1"}, Reach{twin3, 1, "S1"}, Reach{twin2, 1, twin2},
                               Reach{twin4, 2, "S1"}, Reach{"S2", 2, "S2"}}) {
        SCOPED_TRACE(reach.listed);
        FakeBridgeWrapperPrivate &fake = *fakes[reach.family];
        const std::string name = fakes.names[reach.family];
        fakes.log->clear();
        ASSERT_TRUE(hub.selectAdapter(reach.listed.c_str()));
        EXPECT_EQ(hub.selectedAdapterSerial(), reach.listed);
        EXPECT_EQ(fakes.log->matching("selectAdapter"),
                  std::vector<std::string>{name + ":selectAdapter(" + reach.own + ")"});
        EXPECT_EQ(int(hub.sendCommand("<Identify/>")), int(reach.family) + 1);
        EXPECT_EQ(fakes.log->matching("Identify"),
                  std::vector<std::string>{name + ":sendCommand(<Identify/>)"});
        EXPECT_EQ(fake.lastRequestTarget, reach.own);
        EXPECT_EQ(hub.getSingleInfo("Adapter", reach.listed.c_str()).answer,
                  "<Adapter><Serial>" + reach.listed + "</Serial><Alias>" + name + reach.own +
                          "</Alias></Adapter>");

        // What the selected back end answers names the enclosure by its listed key; a key that
        // the family does not list (an enclosure gone) stays as the family gave it.
        fake.events = "<Events><Event><Code>5</Code><Serial>" + reach.own +
                      "</Serial></Event><Event><Serial>gone</Serial></Event></Events>";
        EXPECT_EQ(hub.getEvent(), "<Events><Event><Code>5</Code><Serial>" + reach.listed +
                                          "</Serial></Event><Event><Serial>gone</Serial>"
                                          "</Event></Events>");
        fake.arrays["Schedule"] = "<Schedules><Schedule><Index>1</Index><AdapterSN>" + reach.own +
                                  "</AdapterSN></Schedule><Schedule><AdapterSN>gone</AdapterSN>"
                                  "</Schedule></Schedules>";
        EXPECT_EQ(hub.getArrayInfo("Schedule"),
                  "<Schedules><Schedule><Index>1</Index><AdapterSN>" + reach.listed +
                          "</AdapterSN></Schedule><Schedule><AdapterSN>gone</AdapterSN>"
                          "</Schedule></Schedules>");
        fakes.log->clear();
        hub.getSingleInfo("Buzzer", reach.listed.c_str());
        EXPECT_EQ(fakes.log->matching("Buzzer"),
                  std::vector<std::string>{name + ":getSingleInfo(Buzzer," + reach.own + ")"});
        // A disk's serial is no enclosure's key.
        fake.arrays["PD"] = "<PDs><PD><Serial>" + reach.own + "</Serial></PD></PDs>";
        EXPECT_EQ(hub.getArrayInfo("PD"), fake.arrays["PD"]);
    }

    // The buzzer of another family's enclosure is not read through the selected back end.
    ASSERT_TRUE(hub.selectAdapter("S1"));
    fakes.log->clear();
    EXPECT_FALSE(hub.getSingleInfo("Buzzer", twin3.c_str()).ok);
    EXPECT_TRUE(fakes.log->matching("Buzzer").empty());

    // A's enclosure leaves: the others keep their keys, the plug-out names it by the key it was
    // listed by, and the selection stays on its enclosure.
    ASSERT_TRUE(hub.selectAdapter(twin4.c_str()));
    hub.getEvent();
    fakes[0]->adapters = adaptersXml({});
    fakes[2]->events = std::nullopt;
    EXPECT_EQ(plugEvents(hub.getEvent()), std::vector<std::string>{"out:S1:0:1"});
    EXPECT_EQ(listedSerials(hub.getArrayInfo("Adapter")),
              (std::vector<std::string>{twin3, twin2, twin4, "S2"}));
    EXPECT_EQ(hub.selectedAdapterSerial(), twin4);
    EXPECT_EQ(hub.sendCommand("<Identify/>"), 3);
    EXPECT_EQ(fakes[2]->lastRequestTarget, "S1");
    // Its key is given to no enclosure of another family meanwhile.
    EXPECT_FALSE(hub.selectAdapter("S1"));

    // It comes back: it has its key back, the plug-in names it by it, the others keep theirs.
    ASSERT_TRUE(hub.selectAdapter(twin4.c_str()));
    fakes[0]->adapters = adaptersXml({{"S1", 0, 1}});
    EXPECT_EQ(plugEvents(hub.getEvent()), std::vector<std::string>{"in:S1:0:1"});
    EXPECT_EQ(listedSerials(hub.getArrayInfo("Adapter")),
              (std::vector<std::string>{"S1", twin3, twin2, twin4, "S2"}));
    EXPECT_EQ(hub.selectedAdapterSerial(), twin4);

    // While the selected enclosure is not listed nothing reaches a back end.
    ASSERT_TRUE(hub.selectAdapter("S1"));
    fakes[0]->adapters = adaptersXml({});
    hub.refreshAdapters(false);
    fakes.log->clear();
    EXPECT_EQ(hub.sendCommand("<Identify/>"), 13);
    EXPECT_TRUE(fakes.log->matching("Identify").empty());
}

// Where no keys meet, every answer passes as the back end gave it, byte for byte.
TEST(UniversalAdapterWrapper, AnswersPassUnchangedWhereNoKeysMeet)
{
    FakeBackends fakes({"A", "C"});
    UniversalAdapterWrapper hub(fakes.factories());
    fakes[1]->adapters = adaptersXml({{"S1", 0, 130}, {"S2", 1, 130}});
    ASSERT_TRUE(hub.selectAdapter("S1"));
    EXPECT_EQ(listedSerials(hub.getArrayInfo("Adapter")), (std::vector<std::string>{"S1", "S2"}));
    hub.getEvent();
    for (const std::string &answer :
         {std::string("<Events><Event><Serial>S2</Serial></Event></Events>\n"),
          std::string("<Events><Event><Serial>S1&#x26;</Serial></Event>"),
          std::string("<Schedules>\n <Schedule><AdapterSN>S1</AdapterSN></Schedule>\n"
                      "</Schedules>")}) {
        SCOPED_TRACE(answer);
        fakes[1]->events = answer;
        fakes[1]->arrays["Schedule"] = answer;
        fakes[1]->singlesByKey["Adapter"]["S1"] = {true, answer};
        EXPECT_EQ(hub.getEvent(), answer);
        EXPECT_EQ(hub.getArrayInfo("Schedule"), answer);
        EXPECT_EQ(hub.getSingleInfo("Adapter", "S1").answer, answer);
    }
}

TEST(UniversalAdapterWrapper, BackEndsKeepFamilyOrderWhateverOrderTheyFinishIn)
{
    auto log = std::make_shared<FakeCallLog>();
    const int count = 8;
    std::vector<UniversalAdapterWrapper::Factory> factories;
    for (int position = 1; position <= count; ++position) {
        factories.push_back([position, log] {
            // Each waits until the next family has been created, so they finish last to first.
            const std::string next = "F" + std::to_string(position + 1) + ":created";
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (position < count && log->matching(next).empty() &&
                   std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const std::string name = "F" + std::to_string(position);
            log->add(name + ":created");
            return std::make_unique<Nolva::AbstractBridgeWrapper>(
                    std::make_unique<FakeBridgeWrapperPrivate>(name, log));
        });
    }
    {
        UniversalAdapterWrapper hub(factories);
        std::vector<std::string> created;
        for (int position = count; position >= 1; --position)
            created.push_back("F" + std::to_string(position) + ":created");
        EXPECT_EQ(log->matching(":created"), created);
        log->clear();
        hub.refreshAdapters(false);
        std::vector<std::string> rescans;
        for (int position = 1; position <= count; ++position)
            rescans.push_back("F" + std::to_string(position) + ":sendCommand(<Rescan/>)");
        EXPECT_EQ(log->matching("Rescan"), rescans);
    }
}

TEST(UniversalAdapterWrapper, FailingFamilyLeavesAnInertBackEndInItsPlace)
{
    using Throw = FakeBridgeWrapperPrivate::Throw;
    LogCapture log;
    FakeBackends fakes({"A", "B", "C", "D"}, {{"B", Throw::InConstructor}, {"C", Throw::InInit}});
    std::optional<UniversalAdapterWrapper> hub(std::in_place, fakes.factories());
    EXPECT_EQ(log.texts(LogCapture::Error),
              (std::vector<std::string>{
                      "UniversalAdapterWrapper: back end 2 failed: B constructor failed",
                      "UniversalAdapterWrapper: back end 3 failed: C init failed"}));
    fakes[0]->adapters = adaptersXml({{"S1", 0, 1}});
    fakes[3]->adapters = adaptersXml({{"S4", 0, 257}});
    fakes[3]->commandCode = 9;

    EXPECT_EQ(hub->getArrayInfo("Adapter"),
              "<Adapters><Adapter><ID>0</ID><Serial>S1</Serial><SubDevice>1</SubDevice></Adapter>"
              "<Adapter><ID>0</ID><Serial>S4</Serial><SubDevice>257</SubDevice></Adapter>"
              "</Adapters>");
    ASSERT_TRUE(hub->selectAdapter("S4"));
    EXPECT_EQ(hub->sendCommand("<X/>"), 9);

    fakes.log->clear();
    log.clear();
    hub.reset();
    EXPECT_EQ(log.texts(LogCapture::Info),
              std::vector<std::string>{"UniversalAdapterWrapper: free resources"});
    EXPECT_EQ(fakes.log->entries(),
              (std::vector<std::string>{"A:release", "D:release", "A:~", "D:~"}));
}

// Families that join as they are prepared: a slow family holds no other back. Until it has
// joined it is asked nothing; what it lists at its first refresh was attached all along (no
// plug-in event), while an enclosure plugged in after that is news. The hub's end waits for a
// family still being prepared and releases it with the others.
TEST(UniversalAdapterWrapper, FamiliesJoinAsTheyArePrepared)
{
    auto log = std::make_shared<FakeCallLog>();
    std::promise<void> gate;
    const std::shared_future<void> opened = gate.get_future().share();
    FakeBridgeWrapperPrivate *slow = nullptr;
    const auto family = [&log](const std::string &name, std::vector<FakeAdapter> adapters,
                               FakeBridgeWrapperPrivate **made, std::shared_future<void> wait) {
        return [=]() -> std::unique_ptr<Nolva::AbstractBridgeWrapper> {
            if (wait.valid())
                wait.wait();
            auto fake = std::make_unique<FakeBridgeWrapperPrivate>(name, log);
            fake->adapters = adaptersXml(adapters);
            if (made)
                *made = fake.get();
            return std::make_unique<Nolva::AbstractBridgeWrapper>(std::move(fake));
        };
    };
    std::mutex lock;
    std::condition_variable changed;
    std::vector<std::size_t> joins;
    {
        UniversalAdapterWrapper hub({family("A", {{"S1", 0, 1}}, nullptr, {}),
                                     family("B", {{"S2", 0, 128}}, &slow, opened),
                                     family("C", {}, nullptr, {})},
                                    [&](std::size_t stillPreparing) {
                                        std::lock_guard<std::mutex> guard(lock);
                                        joins.push_back(stillPreparing);
                                        changed.notify_all();
                                    });
        {
            std::unique_lock<std::mutex> guard(lock);
            ASSERT_TRUE(changed.wait_for(guard, std::chrono::seconds(10),
                                         [&] { return joins.size() == 2; }));
            // Two families that end at once may tell of it in either order: each tells the
            // count its own ending left.
            std::sort(joins.begin(), joins.end(), std::greater<>());
            EXPECT_EQ(joins, (std::vector<std::size_t>{2, 1}));
        }
        EXPECT_EQ(hub.getArrayInfo("Adapter"),
                  "<Adapters><Adapter><ID>0</ID><Serial>S1</Serial><SubDevice>1</SubDevice>"
                  "</Adapter></Adapters>");
        EXPECT_TRUE(log->matching("B:").empty());
        EXPECT_TRUE(hub.selectAdapter("S1"));
        EXPECT_EQ(plugEvents(hub.getEvent()), std::vector<std::string>{});

        gate.set_value();
        {
            std::unique_lock<std::mutex> guard(lock);
            ASSERT_TRUE(changed.wait_for(guard, std::chrono::seconds(10),
                                         [&] { return joins.size() == 3; }));
            EXPECT_EQ(joins.back(), 0u);
        }
        EXPECT_EQ(hub.getArrayInfo("Adapter"),
                  "<Adapters><Adapter><ID>0</ID><Serial>S1</Serial><SubDevice>1</SubDevice>"
                  "</Adapter><Adapter><ID>0</ID><Serial>S2</Serial><SubDevice>128</SubDevice>"
                  "</Adapter></Adapters>");
        EXPECT_EQ(plugEvents(hub.getEvent()), std::vector<std::string>{})
                << "the joining family's enclosure was attached all along";
        EXPECT_TRUE(hub.selectAdapter("S2"));
        EXPECT_EQ(slow->lastRequest, "");
        EXPECT_EQ(hub.sendCommand("<Identify/>"), 0);
        EXPECT_EQ(slow->lastRequest, "<Identify/>");

        slow->adapters = adaptersXml({{"S2", 0, 128}, {"S3", 1, 128}});
        EXPECT_EQ(plugEvents(hub.getEvent()), std::vector<std::string>{"in:S3:1:128"});
    }

    // A hub ended while a family is still being prepared waits for it and releases it: the
    // family is let through only once the hub's end has begun.
    log->clear();
    LogCapture records;
    std::promise<void> lateGate;
    const std::shared_future<void> lateOpened = lateGate.get_future().share();
    std::thread opener;
    {
        UniversalAdapterWrapper hub({family("A", {}, nullptr, {}),
                                     family("B", {}, nullptr, lateOpened)},
                                    [](std::size_t) {});
        EXPECT_EQ(hub.getArrayInfo("Adapter"), "<Adapters/>");
        opener = std::thread([&lateGate, &records] {
            const auto ended = [&records] {
                const std::vector<std::string> infos = records.texts(LogCapture::Info);
                return std::find(infos.begin(), infos.end(),
                                 "UniversalAdapterWrapper: free resources") != infos.end();
            };
            while (!ended())
                std::this_thread::yield();
            lateGate.set_value();
        });
    }
    opener.join();
    EXPECT_EQ(log->matching("release"), (std::vector<std::string>{"A:release", "B:release"}));
}

} // namespace
