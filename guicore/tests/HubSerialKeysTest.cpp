#include "AdapterConfig.h"
#include "AddSchedule.h"
#include "Bridge.h"
#include "CreatePackageVD.h"
#include "FakeBridgeWrapperPrivate.h"
#include "QuintorBridgeWrapper.h"
#include "Rescan.h"
#include "ScheduleChecker.h"

#include "AnswerTexts.h"
#include "InProcessBridge.h"
#include "Management.h"
#include "PageCommands.h"
#include "ScheduleDataAccess.h"
#include "SimController.h"

#include <zr_api.h>

#include <QCoreApplication>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using Nolva::Sim::SimController;

const char *const ConsistencyCheck = "ZR_LD_StartConsistencyCheck";
const std::string mark = "\xef\xbf\xbd";

// The texts of every `child` of each `record` element under the root of an answer, in order;
// none for no answer, and the answer itself for one that cannot be read.
std::vector<std::string> texts(const QString &answer, const char *record, const char *child)
{
    const std::string text = answer.toStdString();
    tinyxml2::XMLDocument document;
    if (!text.empty() && (document.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS ||
                          !document.RootElement()))
        return {"unreadable: " + text};
    return answerTexts(text, record, child);
}

// The serials of the selected enclosure's disks: from the disk list, or where it has none from
// each disk's record, as the disk page reads them.
std::vector<std::string> diskSerials()
{
    const QString list = Bridge::getArrayInfo(Bridge::ArrayInfo_PD);
    std::vector<std::string> serials = texts(list, "PD", "Serial");
    if (!serials.empty())
        return serials;
    for (const std::string &id : texts(list, "PD", "ID")) {
        const QString record =
                Bridge::getSingleInfo(Bridge::SingleInfo_PD, QString::fromStdString(id));
        for (const std::string &serial : texts("<PDs>" + record + "</PDs>", "PD", "Serial"))
            serials.push_back(serial);
    }
    return serials;
}

// A simulated controller enclosure tagged `tag`: its RAID 1 array is named "<tag>-Array", its
// alias is `alias` and its disks' serials are "<disks>-D1" and "<disks>-D2", both the tag where
// not given.
std::string controllerAdapter(const std::string &serial, const std::string &tag,
                              const std::string &alias = {}, const std::string &disks = {})
{
    const std::string diskTag = disks.empty() ? tag : disks;
    return R"({"serial": ")" + serial + R"(", "alias": ")" + (alias.empty() ? tag : alias) +
           R"(", "subDevice": 1, "raidLevels": [1],
              "disks": [{"id": 1, "sizeKiB": 1000000, "serial": ")" +
           diskTag + R"(-D1"}, {"id": 2, "sizeKiB": 1000000, "serial": ")" + diskTag +
           R"(-D2"}],
              "arrays": [{"dgId": 0, "name": ")" +
           tag + R"(-Array", "raid": 1, "members": [1, 2]}]})";
}

// The tag of the controller adapter the library numbers `id` now, from its array's name read
// from the bridge code itself; the library's selection is put back.
std::string tagOfAdapter(int64_t id)
{
    const uint8_t previous = theBridge->selectedAdapter();
    theBridge->select(std::to_string(id).c_str());
    const char *answer = nullptr;
    theBridge->getArray("PackageVD", &answer);
    theBridge->select(std::to_string(previous).c_str());
    const std::vector<std::string> names = texts(answer ? answer : "", "PackageVD", "Name");
    if (names.size() != 1 || names.front().size() < 6)
        return "(no tag)";
    return names.front().substr(0, names.front().size() - 6);
}

// The tags that the consistency checks since the call log was cleared reached, in order.
std::vector<std::string> checkedTags()
{
    std::vector<std::string> tags;
    for (const SimController::Call &call : SimController::instance().callLog()) {
        if (call.function == ConsistencyCheck)
            tags.push_back(tagOfAdapter(call.arguments.at(0)));
    }
    return tags;
}

// Device settings' Save as the page sends it: every setting as `record` (an adapter record
// the page read) gives it, with `alias`.
int saveSettings(const QString &record, const QString &alias)
{
    const auto value = [&record](const char *name) {
        const std::vector<std::string> found =
                texts("<Records>" + record + "</Records>", "Adapter", name);
        return found.size() == 1 ? std::stoi(found[0]) : -1;
    };
    Commands::AdapterConfig config;
    config.setSyncSpeed(value("SyncSpeed"));
    config.setInitSpeed(value("InitSpeed"));
    config.setRebuildSpeed(value("RebuildSpeed"));
    config.setMigrateSpeed(value("MigrateSpeed"));
    config.setDiskCheckSpeed(value("DiskCheckSpeed"));
    config.setAutoRebuild(value("AutoRebuild") != 0);
    config.setSmartPoll(value("SMARTPoll") != 0);
    config.setAlarmOn(value("AlarmStatus") != 0);
    config.setAlias(alias);
    return Bridge::sendCommand(&config);
}

// The page's check sent through the selection held, then after choosing `held` again: it
// reaches the enclosure tagged `reached`, or nothing where that is empty.
void checkReachesOrNothing(const std::string &held, const std::string &reached)
{
    const std::vector<std::string> expected =
            reached.empty() ? std::vector<std::string>{} : std::vector<std::string>{reached};
    SimController &sim = SimController::instance();
    sim.clearCallLog();
    EXPECT_EQ(sendCheck(), reached.empty() ? 13 : 0) << "through the selection";
    EXPECT_EQ(checkedTags(), expected) << "through the selection";
    sim.clearCallLog();
    EXPECT_EQ(Bridge::selectAdapter(QString::fromStdString(held)), !reached.empty());
    // The first check may still run: a second start is refused by the controller (61).
    EXPECT_EQ(sendCheck() == 13, reached.empty()) << "chosen again";
    EXPECT_EQ(checkedTags(), expected) << "chosen again";
}

// The enclosures that the hub's plug events since the last call announced, as "in <key>" and
// "out <key>", sorted.
std::vector<std::string> plugEvents()
{
    const std::string answer = Bridge::getEvent().toStdString();
    tinyxml2::XMLDocument document;
    std::vector<std::string> found;
    if (document.Parse(answer.c_str(), answer.size()) != tinyxml2::XML_SUCCESS ||
        !document.RootElement())
        return {"unreadable: " + answer};
    for (const auto *event = document.RootElement()->FirstChildElement("Event"); event;
         event = event->NextSiblingElement("Event")) {
        const auto *code = event->FirstChildElement("CodeDescription");
        const auto *serial = event->FirstChildElement("Serial");
        const std::string description = code && code->GetText() ? code->GetText() : "";
        const std::string key = serial && serial->GetText() ? serial->GetText() : "";
        if (description == "INTERNAL_BRIDGE_ADAPTER_PLUG_IN")
            found.push_back("in " + key);
        else if (description == "INTERNAL_BRIDGE_ADAPTER_PLUG_OUT")
            found.push_back("out " + key);
    }
    std::sort(found.begin(), found.end());
    return found;
}

// One step of a sequence: a controller enclosure plugged (its serial; its tag is "P" and a
// number) or the one numbered `unplug` unplugged, applied by the next listing.
struct Move
{
    std::optional<std::string> plug;
    int unplug = -1;
};

// The controller binding over the bridge code and the simulated controller, beside device
// families whose back ends are fakes, all through the Bridge front and the program's hub.
class HubSerialKeysTest : public ::testing::Test
{
protected:
    void SetUp() override { useEmptyScheduleStore(); }

    void TearDown() override
    {
        Bridge::releaseAdapterWrapper();
        native.reset();
        familyKeys.clear();
        theBridge = nullptr;
        management.reset();
        ScheduleDataAccess::setCurrentSettings(ScheduleDataAccess::defaultSettings());
        SimController::instance().reset();
    }

    // Enclosures of the controller (by serial, tagged "C<index>") and of fake families (each a
    // list of the keys the family lists, tagged "F<family>E<index>"); the families come before
    // the controller when familiesFirst. Returns the tags in the hub's order.
    std::vector<std::string> attach(const std::vector<std::string> &controller,
                                    const std::vector<std::vector<std::string>> &families,
                                    bool familiesFirst)
    {
        std::vector<std::string> adapters;
        std::vector<std::string> controllerTags;
        for (std::size_t index = 0; index < controller.size(); ++index) {
            controllerTags.push_back("C" + std::to_string(index));
            adapters.push_back(controllerAdapter(controller[index], controllerTags.back()));
        }
        return attachAdapters(adapters, controllerTags, families, familiesFirst);
    }

    // The same with the controller's adapters given as scenario objects, tagged `controllerTags`.
    std::vector<std::string> attachAdapters(const std::vector<std::string> &adapters,
                                            const std::vector<std::string> &controllerTags,
                                            const std::vector<std::vector<std::string>> &families,
                                            bool familiesFirst)
    {
        // The bridge code initialises the controller with its default scenario first.
        management = std::make_unique<Management>();
        theBridge = management.get();
        std::string scenario = R"({"controller": {"adapters": [)";
        for (std::size_t index = 0; index < adapters.size(); ++index)
            scenario += (index ? "," : "") + adapters[index];
        std::string error;
        EXPECT_TRUE(SimController::instance().loadScenarioText(scenario + "]}}", &error)) << error;

        std::vector<std::string> names;
        for (std::size_t family = 0; family < families.size(); ++family)
            names.push_back("F" + std::to_string(family));
        native = std::make_unique<FakeBackends>(names);
        std::vector<UniversalAdapterWrapper::Factory> factories = native->factories();
        const Nolva::Quintor::BridgeApi api = inProcessBridgeApi();
        factories.insert(familiesFirst ? factories.end() : factories.begin(),
                         [api] { return std::make_unique<Nolva::Quintor::BridgeWrapper>(api); });
        Bridge::setBackendFactories(factories);
        Bridge::createAdapterWrapper();

        std::vector<std::string> familyTags;
        for (std::size_t family = 0; family < families.size(); ++family) {
            FakeBridgeWrapperPrivate &fake = *(*native)[family];
            std::vector<FakeAdapter> listed;
            for (std::size_t index = 0; index < families[family].size(); ++index) {
                const std::string &key = families[family][index];
                const std::string tag = names[family] + "E" + std::to_string(index);
                familyTags.push_back(tag);
                familyKeys[tag] = key;
                listed.push_back({key, static_cast<int>(index), 128});
                fake.singlesByKey["Adapter"][key] = {
                        true, "<Adapter><ID>" + std::to_string(index) + "</ID><Serial>" + key +
                                      "</Serial><Alias>" + tag + "</Alias></Adapter>"};
                fake.arraysBySelected[key]["PD"] =
                        "<PDs><PD><Serial>" + tag + "-D1</Serial></PD></PDs>";
                fake.arraysBySelected[key]["PackageVD"] =
                        "<PackageVDs><PackageVD><ID>0</ID><Name>" + tag +
                        "-Array</Name></PackageVD></PackageVDs>";
            }
            fake.adapters = adaptersXml(listed);
        }
        std::vector<std::string> tags = familiesFirst ? familyTags : controllerTags;
        const std::vector<std::string> &after = familiesFirst ? controllerTags : familyTags;
        tags.insert(tags.end(), after.begin(), after.end());
        return tags;
    }

    // Selects the enclosure listed as `listed` and checks that everything the program reads of
    // it is its own, and that a consistency check started from it reaches its own array only: a
    // controller enclosure's under the library's adapter id `adapterId`, a family's under the
    // key its family lists.
    void reachesItself(const std::string &listed, const std::string &tag, int adapterId = -1)
    {
        SCOPED_TRACE(tag + " listed as " + listed);
        const QString key = QString::fromStdString(listed);
        ASSERT_TRUE(Bridge::selectAdapter(key));
        EXPECT_EQ(Bridge::currentAdapterSerial(), key);

        const QString record = Bridge::getSingleInfo(Bridge::SingleInfo_Adapter, key);
        EXPECT_EQ(texts("<Records>" + record + "</Records>", "Adapter", "Serial"),
                  std::vector<std::string>{listed});
        EXPECT_EQ(texts("<Records>" + record + "</Records>", "Adapter", "Alias"),
                  std::vector<std::string>{tag});

        const bool controller = tag[0] == 'C';
        std::vector<std::string> disks = {tag + "-D1"};
        if (controller)
            disks.push_back(tag + "-D2");
        EXPECT_EQ(diskSerials(), disks);
        EXPECT_EQ(texts(Bridge::getArrayInfo(Bridge::ArrayInfo_PackageVD), "PackageVD", "Name"),
                  std::vector<std::string>{tag + "-Array"});

        SimController::instance().clearCallLog();
        native->log->clear();
        EXPECT_EQ(sendCheck(), 0);
        std::vector<int64_t> controllerChecks;
        for (const SimController::Call &call : SimController::instance().callLog()) {
            if (call.function == ConsistencyCheck)
                controllerChecks.push_back(call.arguments.at(0));
        }
        const std::vector<std::string> familyChecks = native->log->matching("CheckPackageVD");
        if (controller) {
            EXPECT_EQ(controllerChecks, std::vector<int64_t>{adapterId})
                    << "the adapter id the check reached";
            EXPECT_EQ(familyChecks, std::vector<std::string>{});
            return;
        }
        EXPECT_EQ(controllerChecks, std::vector<int64_t>{});
        const std::string family = tag.substr(0, tag.find('E'));
        EXPECT_EQ(familyChecks.size(), 1u);
        EXPECT_EQ(familyChecks.empty() ? "" : familyChecks[0].substr(0, family.size() + 1),
                  family + ":");
        EXPECT_EQ((*native)[std::stoul(family.substr(1))]->lastRequestTarget, familyKeys[tag]);
    }

    int argc = 1;
    char name[5] = "test";
    char *argv[1] = {name};
    QCoreApplication application{argc, argv};
    std::unique_ptr<FakeBackends> native;
    // The key each family enclosure's family lists, by tag.
    std::map<std::string, std::string> familyKeys;
    std::unique_ptr<Management> management;
};

// Pairs of enclosures whose keys meet, in one family or across families: each is listed under a
// key of its own and reached as itself.
TEST_F(HubSerialKeysTest, EachEnclosureWhoseKeyMeetsAnotherIsReachedAsItself)
{
    struct Case
    {
        const char *name;
        std::vector<std::string> controller;
        std::vector<std::vector<std::string>> families;
        bool familiesFirst;
        std::vector<std::string> listed;
        // The serials the controller's enclosures report, as their exact keys, in the list
        // (the fake families give none; an enclosure without a serial none either).
        std::vector<std::string> reported;
    };
    const std::vector<Case> cases = {
            {"a blank at the end of the controller's serial, the controller first",
             {"ABC "},
             {{"ABC"}},
             false,
             {"ABC", "ABC" + mark + " (#2)"},
             {"ABC" + mark + " (U+0020)"}},
            {"a blank at the start of the controller's serial, the family first",
             {" ABC"},
             {{"ABC"}},
             true,
             {"ABC", "ABC" + mark + " (#2)"},
             {mark + "ABC (U+0020)"}},
            {"one serial in three families",
             {"NV42"},
             {{"NV42"}, {"NV42"}},
             false,
             {"NV42", "NV42" + mark + " (#2)", "NV42" + mark + " (#3)"},
             {"NV42"}},
            {"twins of one family beside the controller",
             {"TW"},
             {{"TW", "TW" + mark + " (#2)"}},
             false,
             {"TW", "TW" + mark + " (#3)", "TW" + mark + " (#2)"},
             {"TW"}},
            {"controller enclosures without serial beside a family's",
             {"", "A1", ""},
             {{mark + " (#1)"}},
             false,
             {mark + " (#1)", "A1", mark + " (#3)", mark + " (#2)"},
             {"A1"}},
            {"a real QNTR<id> serial beside an enclosure without serial",
             {"QNTR1", ""},
             {},
             false,
             {"QNTR1", mark + " (#1)"},
             {"QNTR1"}},
            {"no key meets another",
             {"Q1", "Q2"},
             {{"H1"}},
             true,
             {"H1", "Q1", "Q2"},
             {"Q1", "Q2"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> tags = attach(c.controller, c.families, c.familiesFirst);
        const QString list = Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter);
        EXPECT_EQ(texts(list, "Adapter", "Serial"), c.listed);
        EXPECT_EQ(texts(list, "Adapter", "ExactSerial"), c.reported);
        for (std::size_t index = 0; index < tags.size() && index < c.listed.size(); ++index) {
            const std::string &tag = tags[index];
            reachesItself(c.listed[index], tag, tag[0] == 'C' ? std::stoi(tag.substr(1)) : -1);
        }
        TearDown();
        SetUp();
    }
}

// A schedule made on a controller enclosure whose key the hub listed under another names it by
// that listed key, the one its page compares, and so shows on its page alone.
TEST_F(HubSerialKeysTest, AScheduleNamesItsEnclosureByItsListedKey)
{
    attach({" ABC", "ABC2"}, {{"ABC"}}, true);
    const std::string renamed = "ABC" + mark + " (#2)";
    ASSERT_EQ(texts(Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter), "Adapter", "Serial"),
              (std::vector<std::string>{"ABC", renamed, "ABC2"}));
    for (const auto &[listed, id] :
         std::vector<std::pair<std::string, int>>{{renamed, 0}, {"ABC2", 1}}) {
        ASSERT_TRUE(Bridge::selectAdapter(QString::fromStdString(listed)));
        Commands::AddSchedule schedule;
        schedule.setAdapterID(id);
        schedule.setPackageVDID(0);
        schedule.setVDBGAType(EnumTypes::VDBGA_CheckOnly);
        schedule.setScheduleType(EnumTypes::Schedule_RunOnce);
        schedule.setSettingDate(QStringLiteral("20300309"));
        schedule.setSettingTime(QStringLiteral("0200"));
        schedule.setSettingDateSupplement(-1);
        ASSERT_EQ(Bridge::sendCommand(&schedule), 0);
    }
    // Each row as "<its adapter id> <its key>", in the order of the ids.
    for (const std::string &listed : {renamed, std::string("ABC2")}) {
        ASSERT_TRUE(Bridge::selectAdapter(QString::fromStdString(listed)));
        const QString answer = Bridge::getArrayInfo(Bridge::ArrayInfo_Schedule);
        const std::vector<std::string> ids = texts(answer, "Schedule", "AdapterID");
        const std::vector<std::string> keys = texts(answer, "Schedule", "AdapterSN");
        ASSERT_EQ(ids.size(), keys.size());
        std::vector<std::string> rows;
        for (std::size_t index = 0; index < ids.size(); ++index)
            rows.push_back(ids[index] + " " + keys[index]);
        std::sort(rows.begin(), rows.end());
        EXPECT_EQ(rows, (std::vector<std::string>{"0 " + renamed, "1 ABC2"}));
    }
}

// A rescan passed through the hub numbers the controller's adapters anew. With the chosen
// enclosure unplugged, another one takes its number: nothing sent afterwards reaches it, nor any
// other enclosure, until an enclosure is chosen again.
TEST_F(HubSerialKeysTest, ARescanWithTheChosenEnclosureGoneReachesNoOtherEnclosure)
{
    attach({"R0", "R1"}, {{"H0"}}, false);
    ASSERT_TRUE(Bridge::selectAdapter(QStringLiteral("R0")));
    ASSERT_TRUE(SimController::instance().unplugAtRescan(0));
    Commands::Rescan rescan;
    EXPECT_EQ(Bridge::sendCommand(&rescan), 0);
    ASSERT_EQ(SimController::instance().adapterCount(), 1);

    SimController::instance().clearCallLog();
    native->log->clear();
    EXPECT_EQ(sendCheck(), 13);
    EXPECT_FALSE(Bridge::getArrayInfo(Bridge::ArrayInfo_PackageVD).contains("C1-Array"));
    EXPECT_EQ(diskSerials(), std::vector<std::string>{});
    EXPECT_EQ(SimController::instance().callCount(ConsistencyCheck), 0u);
    EXPECT_EQ(native->log->matching("CheckPackageVD"), std::vector<std::string>{});

    // The enclosure that took the number is reached once it is chosen, under its own key.
    reachesItself("R1", "C1", 0);
}

// Choose an enclosure, a neighbour arrives or leaves, one listing, then the page's check, sent
// as the page sends it (through the selection held) and after choosing the held key again: it
// reaches the chosen enclosure or nothing. Twins (each with an alias and disks of its own here)
// are told apart by what they hold; the chosen one gone, nothing: the user chooses again.
TEST_F(HubSerialKeysTest, APagesCommandReachesItsEnclosureOrNothingAfterANeighbourComesOrGoes)
{
    struct Case
    {
        const char *name;
        std::vector<std::string> controller;
        int chosen; // controller index
        Move move;
        const char *reached; // the tag the check reaches, or "" for none
    };
    const std::string same = "NVSAME0001";
    const std::vector<Case> cases = {
            {"identical pair, the chosen second one leaves", {same, same}, 1, {{}, 1}, ""},
            {"identical pair, the chosen first one leaves", {same, same}, 0, {{}, 0}, ""},
            {"identical pair, the other one leaves", {same, same}, 0, {{}, 1}, "C0"},
            {"identical triple, the first leaves", {same, same, same}, 1, {{}, 0}, "C1"},
            {"identical triple, the chosen middle one leaves", {same, same, same}, 1, {{}, 1}, ""},
            {"identical triple, the last leaves", {same, same, same}, 1, {{}, 2}, "C1"},
            {"identical pair, a third arrives", {same, same}, 1, {same, -1}, "C1"},
            {"two without serial, the other leaves", {"", ""}, 1, {{}, 0}, "C1"},
            {"two without serial, the chosen one leaves", {"", ""}, 0, {{}, 0}, ""},
            {"a padded serial alone, the bare one arrives",
             {"NVPAD0001 "},
             0,
             {"NVPAD0001", -1},
             "C0"},
            {"a serial ending in CR alone, the bare one arrives",
             {"NVPAD0001\r"},
             0,
             {"NVPAD0001", -1},
             "C0"},
            {"the bare one of a padded pair leaves, chosen",
             {"NV12T24C0021", "NV12T24C0021 "},
             0,
             {{}, 0},
             ""},
            {"the bare one of a padded pair leaves, the padded one chosen",
             {"NV12T24C0021", "NV12T24C0021 "},
             1,
             {{}, 0},
             "C1"},
            {"the padded one of a pair leaves, the bare one chosen",
             {"NV12T24C0021", "NV12T24C0021 "},
             0,
             {{}, 1},
             "C0"},
            {"distinct serials, the one before leaves", {"R0", "R1"}, 1, {{}, 0}, "C1"},
            {"distinct serials, one arrives", {"R0", "R1"}, 0, {"R2", -1}, "C0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        attach(c.controller, {}, false);
        const std::vector<std::string> before =
                texts(Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter), "Adapter", "Serial");
        ASSERT_EQ(before.size(), c.controller.size());
        const std::string held = before[c.chosen];
        ASSERT_TRUE(Bridge::selectAdapter(QString::fromStdString(held)));

        if (c.move.plug) {
            ASSERT_TRUE(
                    SimController::instance().plugAtRescan(controllerAdapter(*c.move.plug, "P0")));
        }
        if (c.move.unplug >= 0) {
            ASSERT_TRUE(SimController::instance().unplugAtRescan(c.move.unplug));
        }
        const std::vector<std::string> after =
                texts(Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter), "Adapter", "Serial");
        const bool stillListed = std::find(after.begin(), after.end(), held) != after.end();
        EXPECT_EQ(stillListed, *c.reached != '\0') << "whether " << held << " is listed still";

        checkReachesOrNothing(held, c.reached);
        TearDown();
        SetUp();
    }
}

// One controller enclosure of a rescan row: its serial and tag, and its alias and its disks'
// tag where they are not the tag.
struct Twin
{
    std::string serial;
    std::string tag;
    std::string alias = {};
    std::string disks = {};
};

// The hub's listing now, each key with what `of` reads from the record of the enclosure it
// names (the record's `child` texts), in list order.
template <typename Of>
std::vector<std::pair<std::string, std::string>> listedWith(const char *child, Of of)
{
    std::vector<std::pair<std::string, std::string>> listed;
    for (const std::string &key :
         texts(Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter), "Adapter", "Serial")) {
        const QString record =
                Bridge::getSingleInfo(Bridge::SingleInfo_Adapter, QString::fromStdString(key));
        const std::vector<std::string> found =
                texts("<Records>" + record + "</Records>", "Adapter", child);
        listed.emplace_back(key, found.size() == 1 ? of(found.front()) : "?");
    }
    return listed;
}

// The hub's listing now, each key with the tag of the enclosure it names, in list order.
std::vector<std::pair<std::string, std::string>> listedTags()
{
    return listedWith("ID", [](const std::string &id) { return tagOfAdapter(std::stoi(id)); });
}

// Twins across one rescan that renumbers the controller's adapters: an enclosure keeps its key
// where it is the one of its serial before and after, or the one of its serial whose alias and
// disks' serials are those it had; otherwise its key is gone for good, it is announced as gone
// and the enclosure attached now as new, and the page's check sent on the old key answers 13
// with nothing sent. One that keeps its key is announced neither way.
TEST_F(HubSerialKeysTest, ARescanKnowsTwinsByWhatTheyHoldNeverByTheirNumber)
{
    struct Case
    {
        const char *name;
        std::vector<Twin> attached;
        const char *chosen; // tag
        std::vector<uint8_t> unplug;
        std::vector<Twin> plug;
        std::vector<uint8_t> order;  // the controller's order after the rescan
        std::set<std::string> keeps; // tags of the attached ones that keep their keys
    };
    const std::string same = "NVSAME0001";
    const std::vector<Case> cases = {
            {"a twin swapped for another at its number, the one swapped out chosen",
             {{same, "Studio"}, {"NVOTHER01", "Other"}, {same, "Vault"}},
             "Vault",
             {2},
             {{same, "Newcomer"}},
             {},
             {"Studio", "Other"}},
            {"a twin swapped for another at its number, the one staying chosen",
             {{same, "Studio"}, {"NVOTHER01", "Other"}, {same, "Vault"}},
             "Studio",
             {2},
             {{same, "Newcomer"}},
             {},
             {"Studio", "Other"}},
            {"the whole set back in reverse order",
             {{same, "Studio"}, {same, "Vault"}, {"NVOTHER01", "Other"}},
             "Studio",
             {},
             {},
             {2, 1, 0},
             {"Studio", "Vault", "Other"}},
            {"one of three leaving while another arrives",
             {{same, "T0"}, {same, "T1"}, {same, "T2"}},
             "T2",
             {0},
             {{same, "T3"}},
             {},
             {"T1", "T2"}},
            {"the one of three that leaves while another arrives chosen",
             {{same, "T0"}, {same, "T1"}, {same, "T2"}},
             "T0",
             {0},
             {{same, "T3"}},
             {},
             {"T1", "T2"}},
            {"two serial-less swapped",
             {{"", "S0"}, {"", "S1"}},
             "S0",
             {},
             {},
             {1, 0},
             {"S0", "S1"}},
            {"a serial-less one swapped for another at its number",
             {{"", "S0"}, {"", "S1"}},
             "S1",
             {1},
             {{"", "S2"}},
             {},
             {"S0"}},
            {"twins of other aliases on alike disks: one leaves, the other keeps its key",
             {{same, "Studio", "", "Disk"}, {same, "Vault", "", "Disk"}},
             "Vault",
             {0},
             {},
             {},
             {"Vault"}},
            {"twins of one alias on other disks: one leaves, the other keeps its key",
             {{same, "Studio", "Twin"}, {same, "Vault", "Twin"}},
             "Vault",
             {0},
             {},
             {},
             {"Vault"}},
            {"twins alike in alias and disks, told apart by their arrays: one leaves",
             {{same, "Studio", "Twin", "Disk"}, {same, "Vault", "Twin", "Disk"}},
             "Vault",
             {0},
             {},
             {},
             {"Vault"}},
            {"twins alike in alias and disks, told apart by their arrays: a third arrives",
             {{same, "Studio", "Twin", "Disk"}, {same, "Vault", "Twin", "Disk"}},
             "Studio",
             {},
             {{same, "Third", "Twin", "Disk"}},
             {},
             {"Studio", "Vault"}},
            {"twins alike in alias and disks through a rescan that changes nothing they hold",
             {{same, "Studio", "Twin", "Disk"}, {same, "Vault", "Twin", "Disk"}},
             "Studio",
             {},
             {},
             {},
             {"Studio", "Vault"}},
            {"a newcomer with a leaving twin's alias on other disks, the twin staying chosen",
             {{same, "Studio"}, {same, "Vault"}},
             "Studio",
             {1},
             {{same, "Copy", "Vault"}},
             {},
             {"Studio"}},
            {"a newcomer with a leaving twin's alias on other disks, the leaving one chosen",
             {{same, "Studio"}, {same, "Vault"}},
             "Vault",
             {1},
             {{same, "Copy", "Vault"}},
             {},
             {"Studio"}},
            {"serials of their own in reverse order",
             {{"R0", "R0"}, {"R1", "R1"}, {"R2", "R2"}},
             "R0",
             {},
             {},
             {2, 1, 0},
             {"R0", "R1", "R2"}},
            {"an enclosure alone of its serial joined by a twin keeps its key",
             {{same, "Studio"}},
             "Studio",
             {},
             {{same, "Vault"}},
             {},
             {"Studio"}},
    };
    SimController &sim = SimController::instance();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> adapters;
        std::vector<std::string> tags;
        for (const Twin &twin : c.attached) {
            adapters.push_back(controllerAdapter(twin.serial, twin.tag, twin.alias, twin.disks));
            tags.push_back(twin.tag);
        }
        attachAdapters(adapters, tags, {}, false);
        std::map<std::string, std::string> keyOf; // by tag
        for (const auto &[key, tag] : listedTags())
            keyOf[tag] = key;
        ASSERT_EQ(keyOf.size(), c.attached.size());
        ASSERT_TRUE(Bridge::selectAdapter(QString::fromStdString(keyOf.at(c.chosen))));
        plugEvents();

        for (const uint8_t id : c.unplug)
            ASSERT_TRUE(sim.unplugAtRescan(id));
        for (const Twin &twin : c.plug) {
            ASSERT_TRUE(sim.plugAtRescan(
                    controllerAdapter(twin.serial, twin.tag, twin.alias, twin.disks)));
        }
        sim.reorderAtRescan(c.order);
        const std::vector<std::pair<std::string, std::string>> after = listedTags();
        ASSERT_EQ(after.size(), c.attached.size() - c.unplug.size() + c.plug.size());

        std::vector<std::string> expectedEvents;
        for (const Twin &twin : c.attached) {
            if (!c.keeps.count(twin.tag))
                expectedEvents.push_back("out " + keyOf.at(twin.tag));
        }
        for (const auto &[key, tag] : after) {
            const auto was = keyOf.find(tag);
            if (c.keeps.count(tag)) {
                EXPECT_EQ(key, was->second) << tag << " keeps its key";
                continue;
            }
            expectedEvents.push_back("in " + key);
            for (const auto &[oldTag, oldKey] : keyOf)
                EXPECT_NE(key, oldKey) << tag << " took " << oldTag << "'s key";
        }
        std::sort(expectedEvents.begin(), expectedEvents.end());
        EXPECT_EQ(plugEvents(), expectedEvents);

        checkReachesOrNothing(keyOf.at(c.chosen), c.keeps.count(c.chosen) ? c.chosen : "");
        TearDown();
        SetUp();
    }
}

// A seeded walk of arrivals, departures, renumberings and choices over twins (some alike in
// alias and disks, some with a twin's alias only), padded and serial-less enclosures, run over
// many seeds. A key, once it names an enclosure, names no other for the rest of the run, but that
// a key of a serial's own names any enclosure that is the one of exactly that serial (as an
// enclosure with a serial of its own always has), and that nothing the bridge reads tells apart
// two twins alike in alias and disks where a rescan changed nothing it can read; a twin key never
// comes back. An enclosure alone of its serial, or the one of its twins whose
// alias and disks are its own, keeps its key. A check sent to the chosen key reaches the
// enclosure the key names, or nothing.
TEST_F(HubSerialKeysTest, AKeyNamesOneEnclosureThroughoutRandomWalks)
{
    const std::vector<std::string> serials = {"NVW", "NVW", "NVW ", "", "NVX"};
    SimController &sim = SimController::instance();
    for (unsigned seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(20261216 + seed);
        std::map<std::string, Twin> twins = {
                {"C0", {"NVW", "C0"}}, {"C1", {"NVW", "C1"}}, {"C2", {"", "C2"}}};
        std::vector<std::string> adapters;
        std::vector<std::string> initial;
        for (const auto &[tag, twin] : twins) {
            adapters.push_back(controllerAdapter(twin.serial, tag));
            initial.push_back(tag);
        }
        attachAdapters(adapters, initial, {}, false);
        const auto alike = [&twins](const std::string &a, const std::string &b) {
            const Twin &x = twins.at(a);
            const Twin &y = twins.at(b);
            return x.serial == y.serial && x.alias == y.alias && x.disks == y.disks;
        };
        // Whether `tag` is the one of its serial among `listed` with its alias and disks.
        const auto singledOut = [&alike](const std::string &tag,
                                         const std::map<std::string, std::string> &listed) {
            std::size_t same = 0;
            for (const auto &[other, key] : listed)
                same += alike(tag, other) ? 1 : 0;
            return same == 1;
        };
        const auto sharing = [&twins](const std::string &tag,
                                      const std::map<std::string, std::string> &listed) {
            std::size_t count = 0;
            for (const auto &[other, key] : listed)
                count += twins.at(other).serial == twins.at(tag).serial ? 1 : 0;
            return count;
        };
        // A new enclosure: now and then alike to an attached one, or with its alias only.
        const auto newcomer = [&](const std::vector<std::string> &attached) {
            const std::string tag = "P" + std::to_string(twins.size());
            Twin twin{serials[random() % serials.size()], tag, tag, tag};
            const unsigned kind = random() % 6;
            if (kind < 3 && !attached.empty()) {
                const Twin &model = twins.at(attached[random() % attached.size()]);
                twin.serial = model.serial;
                twin.alias = model.alias.empty() ? model.tag : model.alias;
                if (kind < 2)
                    twin.disks = model.disks.empty() ? model.tag : model.disks;
            }
            twins[tag] = twin;
            EXPECT_TRUE(
                    sim.plugAtRescan(controllerAdapter(twin.serial, tag, twin.alias, twin.disks)));
        };
        for (auto &[tag, twin] : twins) {
            twin.alias = tag;
            twin.disks = tag;
        }

        std::map<std::string, std::string> named;  // listed key -> the tag it names
        std::map<std::string, std::string> before; // tag -> key, the last listing
        std::vector<std::string> order = initial;  // tags by adapter id
        std::string chosenKey;
        for (int step = 0; step < 30; ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            const std::size_t count = order.size();
            const unsigned move = random() % 5;
            if (move == 0 && count < 6) {
                newcomer(order);
            } else if (move == 1 && count > 0) {
                ASSERT_TRUE(sim.unplugAtRescan(static_cast<uint8_t>(random() % count)));
            } else if (move == 2 && count > 1) {
                std::vector<uint8_t> shuffled(count);
                for (std::size_t id = 0; id < count; ++id)
                    shuffled[id] = static_cast<uint8_t>(id);
                std::shuffle(shuffled.begin(), shuffled.end(), random);
                sim.reorderAtRescan(shuffled);
            } else if (move == 3 && count > 0) {
                // One swapped for a newcomer that takes its number.
                const std::size_t at = random() % count;
                ASSERT_TRUE(sim.unplugAtRescan(static_cast<uint8_t>(at)));
                newcomer(order);
                std::vector<uint8_t> numbers;
                for (std::size_t id = 0; id + 1 < count; ++id) {
                    if (id == at)
                        numbers.push_back(static_cast<uint8_t>(count - 1));
                    numbers.push_back(static_cast<uint8_t>(id));
                }
                if (at == count - 1)
                    numbers.push_back(static_cast<uint8_t>(count - 1));
                sim.reorderAtRescan(numbers);
            }

            const std::vector<std::pair<std::string, std::string>> listing = listedTags();
            std::map<std::string, std::string> now; // tag -> key
            order.clear();
            for (const auto &[key, tag] : listing) {
                ASSERT_TRUE(twins.count(tag)) << key << " names " << tag;
                ASSERT_TRUE(now.emplace(tag, key).second) << tag << " listed twice";
                order.push_back(tag);
            }
            std::set<std::string> keys;
            for (const auto &[key, tag] : listing)
                keys.insert(key);
            ASSERT_EQ(keys.size(), listing.size()) << "two enclosures under one key";

            for (const auto &[key, tag] : listing) {
                auto known = named.find(key);
                if (known == named.end()) {
                    named.emplace(key, tag);
                    continue;
                }
                if (known->second == tag)
                    continue;
                const std::string &was = known->second;
                const auto wasListed = before.find(was);
                if (wasListed != before.end() && wasListed->second == key) {
                    // Only an enclosure's own serial names it where it is the one of that serial.
                    const bool ownSerial = !twins.at(tag).serial.empty() &&
                                           key.find(mark + " (#") == std::string::npos &&
                                           sharing(was, before) == 1 && sharing(tag, now) == 1;
                    EXPECT_TRUE(alike(was, tag) || ownSerial)
                            << key << " passed from " << was << " to " << tag << " while listed";
                } else {
                    EXPECT_EQ(key.find(mark + " (#"), std::string::npos)
                            << key << " came back to " << tag;
                    EXPECT_EQ(twins.at(was).serial, twins.at(tag).serial)
                            << key << " passed to another serial";
                }
                known->second = tag;
            }
            for (const auto &[tag, key] : now) {
                const auto was = before.find(tag);
                if (was == before.end())
                    continue;
                const bool alone = sharing(tag, before) == 1 && sharing(tag, now) == 1;
                const bool told =
                        sharing(tag, before) > 1 && singledOut(tag, before) && singledOut(tag, now);
                if (alone || told) {
                    EXPECT_EQ(key, was->second)
                            << tag << (alone ? ", alone of its serial," : ", told from its twins,")
                            << " lost its key";
                }
            }

            if (!chosenKey.empty()) {
                sim.clearCallLog();
                const bool listed = keys.count(chosenKey) != 0;
                EXPECT_EQ(Bridge::selectAdapter(QString::fromStdString(chosenKey)), listed);
                sendCheck();
                EXPECT_EQ(checkedTags(), listed ? std::vector<std::string>{named[chosenKey]}
                                                : std::vector<std::string>{});
            }
            if (!listing.empty() && random() % 2 == 0)
                chosenKey = listing[random() % listing.size()].first;
            before = now;
        }
        TearDown();
        SetUp();
    }
}

// A simulated controller enclosure given whole: its alias, its disks' serials (ids from 1) and its
// arrays' names (each a RAID 1 of the first two disks, where there are two), over USB where `usb`.
std::string adapterOf(const std::string &serial, const std::string &alias,
                      const std::vector<std::string> &disks, const std::vector<std::string> &arrays,
                      bool usb = false)
{
    std::string json = R"({"serial": ")" + serial + R"(", "alias": ")" + alias +
                       R"(", "subDevice": 1, "raidLevels": [0, 1])" +
                       (usb ? R"(, "link": "usb")" : R"(, "link": "thunderbolt")") +
                       R"(, "disks": [)";
    for (std::size_t at = 0; at < disks.size(); ++at) {
        json += std::string(at ? ", " : "") + R"({"id": )" + std::to_string(at + 1) +
                R"(, "sizeKiB": 1000000, "serial": ")" + disks[at] + R"("})";
    }
    json += R"(], "arrays": [)";
    for (std::size_t at = 0; at < arrays.size(); ++at) {
        json += std::string(at ? ", " : "") + R"({"dgId": )" + std::to_string(at) +
                R"(, "name": ")" + arrays[at] + R"(", "raid": 1, "members": [1, 2]})";
    }
    return json + "]}";
}

// The hub's listing now, each key with the alias of the enclosure it names, in list order.
std::vector<std::pair<std::string, std::string>> listedAliases()
{
    return listedWith("Alias", [](const std::string &alias) { return alias; });
}

// An enclosure that reports its serial with a blank or a CR at the end is chosen, and a controller
// enclosure that reports the bare serial arrives: the event read announces the newcomer once,
// by the key it is listed by, and nothing more; every enclosure keeps its key from listing to
// listing (also those inside the event read); the chosen one is reached as itself.
TEST_F(HubSerialKeysTest, ANewcomerBesideAPaddedSerialIsAnnouncedOnceUnderItsListedKey)
{
    SimController &sim = SimController::instance();
    for (const std::string &padded : {std::string("NVPAD0001 "), std::string("NVPAD0001\r")}) {
        SCOPED_TRACE(padded == "NVPAD0001 " ? "a blank at the end" : "a CR at the end");
        attachAdapters({controllerAdapter(padded, "Studio"),
                        controllerAdapter("NVTRAVEL1", "Travel"),
                        controllerAdapter("NVVAULT01", "Vault")},
                       {"Studio", "Travel", "Vault"}, {}, false);
        std::map<std::string, std::string> keyOf; // by tag
        for (const auto &[key, tag] : listedTags())
            keyOf[tag] = key;
        ASSERT_TRUE(Bridge::selectAdapter(QString::fromStdString(keyOf.at("Studio"))));
        EXPECT_EQ(plugEvents(), std::vector<std::string>{});

        ASSERT_TRUE(sim.plugAtRescan(controllerAdapter("NVPAD0001", "Newcomer")));
        const std::vector<std::string> events = plugEvents();
        std::string newcomer;
        for (int poll = 0; poll < 3; ++poll) {
            SCOPED_TRACE("poll " + std::to_string(poll));
            for (const auto &[key, tag] : listedTags()) {
                if (tag != "Newcomer") {
                    EXPECT_EQ(key, keyOf.at(tag)) << tag << " keeps its key";
                } else if (newcomer.empty()) {
                    newcomer = key;
                } else {
                    EXPECT_EQ(key, newcomer) << "the newcomer keeps its key";
                }
            }
            if (poll > 0) {
                EXPECT_EQ(plugEvents(), std::vector<std::string>{});
            }
        }
        EXPECT_EQ(events, std::vector<std::string>{"in " + newcomer});
        sim.clearCallLog();
        EXPECT_EQ(sendCheck(), 0);
        EXPECT_EQ(checkedTags(), std::vector<std::string>{"Studio"});
        TearDown();
        SetUp();
    }
}

// A key text names one enclosure for the whole run, across families: a family's own twin key is
// only a token, and the hub lists such an enclosure under a twin key of its own making. A key
// held for an enclosure that left names no enclosure of another family that arrives after it,
// and a command sent on it reaches nothing.
TEST_F(HubSerialKeysTest, AKeyHeldForOneFamilysEnclosureNeverNamesAnotherFamilys)
{
    const std::string twin = "K" + mark + " (#2)";
    struct Case
    {
        const char *name;
        std::vector<std::string> controller;
        std::vector<std::vector<std::string>> families;
        bool familiesLater; // the families list nothing until a step lists them
        const char *chosen; // tag
        // The changes after the choice, one listing after each.
        std::vector<std::function<void()>> steps;
    };
    SimController &sim = SimController::instance();
    const std::vector<Case> cases = {
            {"a family's twin leaves, a controller enclosure of its serial arrives",
             {},
             {{"K", twin}},
             false,
             "F0E1",
             {[this] {
                  (*native)[0]->adapters = adaptersXml({{"K", 0, 128}});
              },
              [&sim] { EXPECT_TRUE(sim.plugAtRescan(controllerAdapter("K", "P0"))); }}},
            {"a controller twin leaves, a family's twin of its serial arrives",
             {"K", "K"},
             {{"K", twin}},
             true,
             "C1",
             {[&sim] { EXPECT_TRUE(sim.unplugAtRescan(1)); },
              [this, twin] {
                  (*native)[0]->adapters = adaptersXml({{"K", 0, 128}, {twin, 1, 128}});
              }}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        attach(c.controller, c.families, false);
        if (c.familiesLater)
            (*native)[0]->adapters = adaptersXml({});
        std::map<std::string, std::string> named; // key -> alias, over the run
        std::string held;
        const auto check = [&named](const std::vector<std::pair<std::string, std::string>> &now) {
            for (const auto &[key, alias] : now) {
                const auto known = named.emplace(key, alias).first;
                EXPECT_EQ(known->second, alias)
                        << key << " named " << known->second << ", now " << alias;
            }
        };
        for (const auto &[key, alias] : listedAliases()) {
            if (alias == c.chosen)
                held = key;
        }
        check(listedAliases());
        ASSERT_FALSE(held.empty());
        ASSERT_TRUE(Bridge::selectAdapter(QString::fromStdString(held)));
        for (const auto &step : c.steps) {
            step();
            check(listedAliases());
        }
        SimController::instance().clearCallLog();
        native->log->clear();
        EXPECT_FALSE(Bridge::selectAdapter(QString::fromStdString(held)));
        EXPECT_EQ(sendCheck(), 13);
        EXPECT_EQ(sim.callCount(ConsistencyCheck), 0u);
        EXPECT_EQ(native->log->matching("CheckPackageVD"), std::vector<std::string>{});
        TearDown();
        SetUp();
    }
}

// Twins alike in serial and alias whose disks report blank serials, or all one serial, and whose
// arrays share a name: nothing read tells them apart, so after a rescan that may have swapped
// them they keep their keys (no plug event at any poll) but nothing acts on either; twins whose
// arrays' names differ are told apart by them. A new alias, the one change allowed on such a
// twin, tells it apart from then on, with its key and no plug event.
TEST_F(HubSerialKeysTest, TwinsThatNothingTellsApartAreListedButNotActedOn)
{
    struct Case
    {
        const char *name;
        std::vector<std::string> disks;
        std::vector<std::string> arrays; // of each twin: the same, or "" for the tag
        bool toldApart;
    };
    const std::vector<Case> cases = {
            {"blank disk serials, one array name", {"", ""}, {"Archive"}, false},
            {"repeated disk serials, one array name", {"FLASH", "FLASH"}, {"Archive"}, false},
            {"blank disk serials, arrays of their own", {" ", " "}, {""}, true},
    };
    const std::string same = "NVSAME0001";
    SimController &sim = SimController::instance();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto arraysOf = [&c](const std::string &tag) {
            return c.arrays.front().empty() ? std::vector<std::string>{tag + "-Array"} : c.arrays;
        };
        attachAdapters({adapterOf(same, "Twin", c.disks, arraysOf("Studio")),
                        adapterOf(same, "Twin", c.disks, arraysOf("Vault"))},
                       {"Studio", "Vault"}, {}, false);
        const std::vector<std::string> keys =
                texts(Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter), "Adapter", "Serial");
        ASSERT_EQ(keys.size(), 2u);
        ASSERT_TRUE(Bridge::selectAdapter(QString::fromStdString(keys[0])));
        plugEvents();
        sim.reorderAtRescan({1, 0});
        // Told apart, each key follows its enclosure to its new number; otherwise the keys stay
        // in the order of the numbers.
        const std::vector<std::string> listed =
                c.toldApart ? std::vector<std::string>{keys[1], keys[0]} : keys;
        for (int poll = 0; poll < 3; ++poll) {
            EXPECT_EQ(texts(Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter), "Adapter", "Serial"),
                      listed)
                    << "poll " << poll;
            EXPECT_EQ(plugEvents(), std::vector<std::string>{}) << "poll " << poll;
        }
        const auto alike = [](const std::string &key) {
            const QString record =
                    Bridge::getSingleInfo(Bridge::SingleInfo_Adapter, QString::fromStdString(key));
            return texts("<Records>" + record + "</Records>", "Adapter", "Alike");
        };
        for (std::size_t at = 0; at < keys.size(); ++at) {
            SCOPED_TRACE("the key listed " + std::to_string(at));
            EXPECT_EQ(alike(keys[at]),
                      c.toldApart ? std::vector<std::string>{} : std::vector<std::string>{"1"})
                    << "what the record says";
            sim.clearCallLog();
            ASSERT_TRUE(Bridge::selectAdapter(QString::fromStdString(keys[at])));
            const uint8_t code = sendCheck();
            std::vector<int64_t> reached;
            for (const SimController::Call &call : sim.callLog()) {
                if (call.function == ConsistencyCheck)
                    reached.push_back(call.arguments.at(0));
            }
            if (c.toldApart) {
                // The first twin now stands at number 1, the second at 0.
                EXPECT_EQ(code, 0);
                EXPECT_EQ(reached, std::vector<int64_t>{at == 0 ? 1 : 0});
            } else {
                EXPECT_EQ(code, 13);
                EXPECT_EQ(reached, std::vector<int64_t>{});
            }
        }
        if (!c.toldApart) {
            ASSERT_TRUE(Bridge::selectAdapter(QString::fromStdString(keys[1])));
            EXPECT_EQ(saveSettings(Bridge::getSingleInfo(Bridge::SingleInfo_Adapter,
                                                         QString::fromStdString(keys[1])),
                                   QStringLiteral("Depot")),
                      0);
            sim.reorderAtRescan({1, 0});
            std::vector<std::pair<std::string, std::string>> renamed = listedAliases();
            std::sort(renamed.begin(), renamed.end());
            ASSERT_EQ(renamed.size(), 2u);
            EXPECT_EQ(renamed[1].first, keys[1]);
            EXPECT_EQ(renamed[1].second, "Depot") << "the renamed twin keeps its key";
            EXPECT_EQ(plugEvents(), std::vector<std::string>{});
            for (const std::string &key : keys) {
                EXPECT_EQ(alike(key), std::vector<std::string>{});
                ASSERT_TRUE(Bridge::selectAdapter(QString::fromStdString(key)));
                EXPECT_EQ(sendCheck() == 13, false) << key << " is told apart now";
            }
        }
        TearDown();
        SetUp();
    }
}

// A disk list that cannot be read makes what an enclosure holds unknown, never empty: twins of one
// alias, one with disks and an array, one without; the one without (chosen) leaves while the
// other's disk list cannot be read. Its key then names nothing, and a check sent on it reaches
// nothing. The one that stayed is new once, and keeps its new key from then on: what it holds
// is read again before the next rescan, while its number still names it.
TEST_F(HubSerialKeysTest, AFailedReadSinglesNothingOut)
{
    const std::string same = "NVSAME0001";
    SimController &sim = SimController::instance();
    attachAdapters({adapterOf(same, "Twin", {"S-D1", "S-D2"}, {}), adapterOf(same, "Twin", {}, {})},
                   {"Studio", "Vault"}, {}, false);
    const std::vector<std::string> keys =
            texts(Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter), "Adapter", "Serial");
    ASSERT_EQ(keys.size(), 2u);
    ASSERT_TRUE(Bridge::selectAdapter(QString::fromStdString(keys[1])));
    ASSERT_TRUE(sim.unplugAtRescan(1));
    ASSERT_TRUE(sim.failNext("ZR_PD_GetHDInfo_Ext", 1));
    ASSERT_TRUE(sim.failNext("ZR_PD_GetHDInfo", 1));
    const std::vector<std::string> after =
            texts(Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter), "Adapter", "Serial");
    ASSERT_EQ(after.size(), 1u);
    EXPECT_NE(after[0], keys[1]);
    sim.clearCallLog();
    EXPECT_EQ(sendCheck(), 13);
    EXPECT_FALSE(Bridge::selectAdapter(QString::fromStdString(keys[1])));
    EXPECT_EQ(sendCheck(), 13);
    EXPECT_EQ(sim.callCount(ConsistencyCheck), 0u);

    plugEvents();
    for (int poll = 0; poll < 2; ++poll) {
        SCOPED_TRACE("poll " + std::to_string(poll));
        EXPECT_EQ(texts(Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter), "Adapter", "Serial"),
                  after);
        EXPECT_EQ(plugEvents(), std::vector<std::string>{});
    }
}

// The user's own change never makes an enclosure new: a rename through Device settings of a twin
// and of an enclosure without a serial keeps its key, with no plug event, across the hub's
// rescans; so does an array made on it, and a disk of each replaced. An enclosure attached alone
// keeps its key when a twin arrives beside it.
TEST_F(HubSerialKeysTest, TheUsersOwnChangeNeverMakesAnEnclosureNew)
{
    const std::string same = "NVSAME0001";
    SimController &sim = SimController::instance();
    attachAdapters({adapterOf(same, "Vault", {"V-D1", "V-D2"}, {}),
                    adapterOf(same, "Studio", {"S-D1", "S-D2"}, {"Archive"}),
                    adapterOf("", "Loose", {"L-D1", "L-D2", "L-D3"}, {})},
                   {"Vault", "Studio", "Loose"}, {}, false);
    std::map<std::string, std::string> keyOf; // by alias
    for (const auto &[key, alias] : listedAliases())
        keyOf[alias] = key;
    ASSERT_EQ(keyOf.size(), 3u);
    plugEvents();

    const auto rename = [](const std::string &key, const char *alias) {
        ASSERT_TRUE(Bridge::selectAdapter(QString::fromStdString(key)));
        Commands::AdapterConfig config;
        config.setSyncSpeed(1);
        config.setInitSpeed(1);
        config.setRebuildSpeed(1);
        config.setMigrateSpeed(1);
        config.setDiskCheckSpeed(1);
        config.setAlias(QString::fromLatin1(alias));
        EXPECT_EQ(Bridge::sendCommand(&config), 0);
    };
    rename(keyOf.at("Vault"), "Vault 2");
    rename(keyOf.at("Loose"), "Loose 2");
    ASSERT_TRUE(Bridge::selectAdapter(QString::fromStdString(keyOf.at("Loose"))));
    Commands::CreatePackageVD create;
    create.setName(QStringLiteral("Mirror"));
    create.setRaid(EnumTypes::RAID_1);
    create.setDisks({1, 2});
    EXPECT_EQ(Bridge::sendCommand(&create), 0);
    // A disk of the twin and one of the serial-less enclosure replaced by another.
    const auto replaceDisk = [&sim](uint8_t adapter, uint16_t disk, const std::string &serial) {
        std::vector<uint8_t> field(ZrApi::HdInfo::SerialLength, 0);
        std::copy(serial.begin(), serial.end(), field.begin());
        ASSERT_TRUE(sim.patchBytes(adapter, SimController::Record::HdInfo, disk,
                                   ZrApi::HdInfo::Serial, field));
    };
    replaceDisk(0, 2, "V-D9");
    replaceDisk(2, 3, "L-D9");
    for (int poll = 0; poll < 2; ++poll) {
        std::map<std::string, std::string> now;
        for (const auto &[key, alias] : listedAliases())
            now[alias] = key;
        EXPECT_EQ(now, (std::map<std::string, std::string>{{"Vault 2", keyOf.at("Vault")},
                                                           {"Studio", keyOf.at("Studio")},
                                                           {"Loose 2", keyOf.at("Loose")}}));
        EXPECT_EQ(plugEvents(), std::vector<std::string>{});
    }
    TearDown();
    SetUp();

    // Alone, then joined by a twin.
    attachAdapters({adapterOf(same, "Vault", {"V-D1", "V-D2"}, {"Archive"})}, {"Vault"}, {}, false);
    const std::string alone =
            texts(Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter), "Adapter", "Serial").at(0);
    ASSERT_TRUE(Bridge::selectAdapter(QString::fromStdString(alone)));
    plugEvents();
    ASSERT_TRUE(sim.plugAtRescan(adapterOf(same, "Depot", {"D-D1", "D-D2"}, {})));
    const std::vector<std::string> events = plugEvents();
    std::map<std::string, std::string> now;
    for (const auto &[key, alias] : listedAliases())
        now[alias] = key;
    EXPECT_EQ(now.at("Vault"), alone);
    EXPECT_EQ(events, std::vector<std::string>{"in " + now.at("Depot")});
    sim.clearCallLog();
    EXPECT_EQ(sendCheck(), 0) << "through the selection held";
    EXPECT_EQ(sim.callCount(ConsistencyCheck), 1u);
}

// Twins of one serial and alias whose disks report blank serials and whose arrays share a name,
// each tagged by its copy-back setting (which the program never sends), made alike by a
// renumbering, beside an enclosure of its own ("Studio", tagged 2). Returns the twins' keys in
// list order; at the call the twin tagged 0 stands at number 1, the one tagged 1 at number 2.
class HubTwinsTest : public HubSerialKeysTest
{
protected:
    static std::string twinOf(const std::string &config)
    {
        return R"({"serial": "NVSAME0001", "alias": "Twin", "subDevice": 1, "raidLevels": [0, 1],
                   "link": "thunderbolt", "config": )" +
               config + R"(,
                   "disks": [{"id": 1, "sizeKiB": 1000000, "serial": ""},
                             {"id": 2, "sizeKiB": 1000000, "serial": ""}],
                   "arrays": [{"dgId": 0, "name": "Archive", "raid": 1, "members": [1, 2]}]})";
    }

    // Attaches them; returns the twins' keys in list order, the twin tagged 0 at number 1.
    std::vector<std::string> attachTwins()
    {
        const std::string studio =
                R"({"serial": "NVSTUDIO1", "alias": "Studio", "subDevice": 1, "raidLevels": [1],
                    "config": {"copyBack": 2},
                    "disks": [{"id": 1, "sizeKiB": 1000000, "serial": "S-D1"},
                              {"id": 2, "sizeKiB": 1000000, "serial": "S-D2"}],
                    "arrays": [{"dgId": 0, "name": "Studio-Array", "raid": 1, "members": [1, 2]}]})";
        attachAdapters({studio,
                        twinOf(R"({"copyBack": 0, "alarm": 1, "autoRebuild": 1, "initSpeed": 80,
                                   "rebuildSpeed": 70, "syncSpeed": 40})"),
                        twinOf(R"({"copyBack": 1, "alarm": 0, "autoRebuild": 0, "initSpeed": 30,
                                   "rebuildSpeed": 5, "syncSpeed": 10})")},
                       {"Studio", "Twin", "Twin"}, {}, false);
        const std::vector<std::string> keys =
                texts(Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter), "Adapter", "Serial");
        EXPECT_EQ(keys.size(), 3u);
        if (keys.size() != 3u)
            return {};
        m_studio = keys[0];
        plugEvents();
        return {keys[1], keys[2]};
    }

    // The twins swap their numbers at the next rescan, which the next listing makes: nothing
    // read tells which is which, so both are listed as alike under the keys they had.
    void renumberTwins(const std::vector<std::string> &twins)
    {
        SimController::instance().reorderAtRescan({0, 2, 1});
        EXPECT_EQ(texts(Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter), "Adapter", "Serial"),
                  (std::vector<std::string>{m_studio, twins[0], twins[1]}));
        EXPECT_EQ(plugEvents(), std::vector<std::string>{});
        for (const std::string &twin : twins) {
            const QString record =
                    Bridge::getSingleInfo(Bridge::SingleInfo_Adapter, QString::fromStdString(twin));
            EXPECT_EQ(texts("<Records>" + record + "</Records>", "Adapter", "Alike"),
                      std::vector<std::string>{"1"})
                    << twin;
        }
    }

    std::vector<std::string> attachAlikeTwins()
    {
        const std::vector<std::string> twins = attachTwins();
        if (twins.size() == 2)
            renumberTwins(twins);
        return twins;
    }

    // The configuration of the enclosure tagged `tag` (its copy-back byte) as the controller
    // holds it.
    static std::vector<uint8_t> configOf(uint8_t tag)
    {
        for (uint8_t id = 0; id < SimController::instance().adapterCount(); ++id) {
            std::vector<uint8_t> config(ZrApi::AdapterConfig::Size);
            uint8_t count = 1;
            if (ZR_Adapter_GetConfig(id, &count, config.data()) == 0 &&
                config[ZrApi::AdapterConfig::CopyBack] == tag)
                return config;
        }
        return {};
    }

    std::string m_studio;
};

// The schedule checks address no enclosure: while a twin that nothing tells apart is the current
// enclosure, a check due on another enclosure starts, and no refusal is announced.
TEST_F(HubTwinsTest, ScheduledMaintenanceStartsWhileATwinIsCurrent)
{
    std::tm moment{};
    moment.tm_year = 2026 - 1900;
    moment.tm_mon = 2;
    moment.tm_mday = 9;
    moment.tm_hour = 2;
    moment.tm_min = 1;
    const auto now = std::chrono::system_clock::from_time_t(timegm(&moment));
    ScheduleDataAccess::Settings settings = ScheduleDataAccess::currentSettings();
    settings.clock = [now] { return now; };
    ScheduleDataAccess::setCurrentSettings(settings);

    const std::vector<std::string> twins = attachAlikeTwins();
    ASSERT_EQ(twins.size(), 2u);
    ASSERT_TRUE(Bridge::selectAdapter(QString::fromStdString(m_studio)));
    Commands::AddSchedule schedule;
    schedule.setAdapterID(0);
    schedule.setPackageVDID(0);
    schedule.setVDBGAType(EnumTypes::VDBGA_CheckOnly);
    schedule.setScheduleType(EnumTypes::Schedule_RunOnce);
    schedule.setSettingDate(QStringLiteral("20260309"));
    schedule.setSettingTime(QStringLiteral("0200"));
    ASSERT_EQ(Bridge::sendCommand(&schedule), 0);

    ASSERT_TRUE(Bridge::selectAdapter(QString::fromStdString(twins[0])));
    int refusals = 0;
    const QMetaObject::Connection counting = QObject::connect(
            Bridge::refusals(), &Bridge::Refusals::invalidAdapterId, [&refusals] { ++refusals; });
    SimController::instance().clearCallLog();
    ScheduleChecker checker;
    EXPECT_EQ(checker.check(), 0);
    QObject::disconnect(counting);
    EXPECT_EQ(checkedTags(), std::vector<std::string>{"Studio"});
    EXPECT_EQ(refusals, 0);
    EXPECT_EQ(Bridge::currentAdapterSerial(), QString::fromStdString(twins[0]));
}

// Device settings on a twin that nothing tells apart: a Save with the settings the page read
// before the twins were renumbered (the other twin's, by the number the key now reaches) is
// refused with nothing written; a new name with the settings read now is carried out alone,
// with no alarm change; a changed setting is refused.
TEST_F(HubTwinsTest, OnATwinOnlyANewNameIsCarriedOut)
{
    SimController &sim = SimController::instance();
    const std::vector<std::string> twins = attachTwins();
    ASSERT_EQ(twins.size(), 2u);
    const QString heldRecord =
            Bridge::getSingleInfo(Bridge::SingleInfo_Adapter, QString::fromStdString(twins[0]));
    ASSERT_EQ(texts("<Records>" + heldRecord + "</Records>", "Adapter", "InitSpeed"),
              std::vector<std::string>{"80"});
    renumberTwins(twins);
    const std::vector<uint8_t> was0 = configOf(0);
    const std::vector<uint8_t> was1 = configOf(1);
    ASSERT_FALSE(was0.empty());
    ASSERT_FALSE(was1.empty());
    ASSERT_TRUE(Bridge::selectAdapter(QString::fromStdString(twins[0])));
    sim.clearCallLog();
    EXPECT_EQ(saveSettings(heldRecord, QStringLiteral("Twin")), 13) << "settings read before";
    QString now =
            Bridge::getSingleInfo(Bridge::SingleInfo_Adapter, QString::fromStdString(twins[0]));
    now.replace(QRegularExpression(QStringLiteral("<SyncSpeed>[0-9]+</SyncSpeed>")),
                QStringLiteral("<SyncSpeed>55</SyncSpeed>"));
    EXPECT_EQ(saveSettings(now, QStringLiteral("Twin")), 13) << "a changed setting";
    EXPECT_EQ(sim.callCount("ZR_Adapter_SetConfig"), 0u);
    EXPECT_EQ(sim.callCount("ZR_Adapter_Set_OEM_Data"), 0u);
    EXPECT_EQ(configOf(0), was0);
    EXPECT_EQ(configOf(1), was1);

    // A new name with the settings as read now, through either key.
    for (std::size_t at = 0; at < twins.size(); ++at) {
        SCOPED_TRACE(twins[at]);
        ASSERT_TRUE(Bridge::selectAdapter(QString::fromStdString(twins[at])));
        const QString record = Bridge::getSingleInfo(Bridge::SingleInfo_Adapter,
                                                     QString::fromStdString(twins[at]));
        sim.clearCallLog();
        EXPECT_EQ(saveSettings(record, QStringLiteral("Depot %1").arg(at)), 0);
        EXPECT_EQ(sim.callCount("ZR_Adapter_SetConfig"), 1u);
        EXPECT_EQ(sim.callCount("ZR_Adapter_Set_OEM_Data"), 0u);
    }
    for (const auto &[tag, was] : {std::pair<uint8_t, std::vector<uint8_t>>{0, was0}, {1, was1}}) {
        std::vector<uint8_t> now = configOf(tag);
        ASSERT_EQ(now.size(), was.size());
        std::vector<uint8_t> expected = was;
        const std::size_t alias = ZrApi::AdapterConfig::Alias;
        std::copy(now.begin() + alias, now.begin() + alias + ZrApi::AdapterConfig::TextLength,
                  expected.begin() + alias);
        EXPECT_EQ(now, expected) << "tag " << int(tag) << ": only the alias changed";
        const std::string name(reinterpret_cast<const char *>(now.data() + alias));
        EXPECT_EQ(name.rfind("Depot ", 0), 0u) << name;
    }
    // Told apart by their names now.
    for (const std::string &twin : twins) {
        const QString record =
                Bridge::getSingleInfo(Bridge::SingleInfo_Adapter, QString::fromStdString(twin));
        EXPECT_EQ(texts("<Records>" + record + "</Records>", "Adapter", "Alike"),
                  std::vector<std::string>{})
                << twin;
    }
}

// Events pushed to both twins before and after a renumbering that swaps them: every event is
// shown once, under one of the twins' keys; none is taken as already read.
TEST_F(HubTwinsTest, NoEventOfATwinIsLostAcrossARenumbering)
{
    SimController &sim = SimController::instance();
    const std::vector<std::string> twins = attachAlikeTwins();
    ASSERT_EQ(twins.size(), 2u);
    // The event's time stamp names it; the twin tagged 0 stands at number 2 now, the other at 1.
    const auto push = [&sim](uint8_t id, uint32_t stamp) {
        SimController::Event event;
        event.eventClass = 12;
        event.code = 30;
        event.timeStamp = stamp;
        ASSERT_NE(sim.pushEvent(id, event), 0u);
    };
    const auto shown = [&twins] {
        std::vector<std::string> stamps;
        for (const std::string &key : twins) {
            EXPECT_TRUE(Bridge::selectAdapter(QString::fromStdString(key)));
            const QString events = Bridge::getEvent();
            for (const std::string &stamp : texts(events, "Event", "TimeStamp")) {
                if (stamp.rfind("7", 0) == 0)
                    stamps.push_back(stamp);
            }
        }
        std::sort(stamps.begin(), stamps.end());
        return stamps;
    };
    for (uint32_t n = 0; n < 5; ++n)
        push(2, 7100 + n);
    push(1, 7200);
    EXPECT_EQ(shown(), (std::vector<std::string>{"7100", "7101", "7102", "7103", "7104", "7200"}));

    sim.reorderAtRescan({0, 2, 1});
    texts(Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter), "Adapter", "Serial");
    // Tagged 0 at number 1 now, tagged 1 at number 2.
    push(1, 7105);
    push(2, 7201);
    push(2, 7202);
    EXPECT_EQ(shown(), (std::vector<std::string>{"7105", "7201", "7202"}));
    push(1, 7106);
    push(2, 7203);
    EXPECT_EQ(shown(), (std::vector<std::string>{"7106", "7203"}));
}

// One twin's disk list cannot be read at any poll: both twins keep their keys with no plug event.
// The twin that is read keeps its key and is acted on; the one that cannot be read is held,
// listed as alike with nothing acting on it, until the read succeeds; then each is known again
// by what it holds. A lone enclosure without a serial whose disk list keeps failing is held too.
TEST_F(HubTwinsTest, AReadThatKeepsFailingIsNoNews)
{
    SimController &sim = SimController::instance();
    attachAdapters({adapterOf("NVSAME0001", "Twin", {"S-D1", "S-D2"}, {"Studio-Array"}),
                    adapterOf("NVSAME0001", "Twin", {"V-D1", "V-D2"}, {"Vault-Array"}),
                    adapterOf("", "Loose", {"L-D1", "L-D2"}, {"Loose-Array"})},
                   {"Studio", "Vault", "Loose"}, {}, false);
    const std::vector<std::string> keys =
            texts(Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter), "Adapter", "Serial");
    ASSERT_EQ(keys.size(), 3u);
    plugEvents();
    for (const char *function : {"ZR_PD_GetHDInfo_Ext", "ZR_PD_GetHDInfo"}) {
        ASSERT_TRUE(sim.failAlwaysOn(1, function, 1));
        ASSERT_TRUE(sim.failAlwaysOn(2, function, 1));
    }
    const auto held = [](const std::string &key) {
        const QString record =
                Bridge::getSingleInfo(Bridge::SingleInfo_Adapter, QString::fromStdString(key));
        return texts("<Records>" + record + "</Records>", "Adapter", "Held");
    };
    for (int poll = 0; poll < 4; ++poll) {
        SCOPED_TRACE("failing, poll " + std::to_string(poll));
        EXPECT_EQ(texts(Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter), "Adapter", "Serial"),
                  keys);
        EXPECT_EQ(plugEvents(), std::vector<std::string>{});
        EXPECT_EQ(held(keys[0]), std::vector<std::string>{});
        EXPECT_EQ(held(keys[1]), std::vector<std::string>{"1"});
        EXPECT_EQ(held(keys[2]), std::vector<std::string>{"1"});
        ASSERT_TRUE(Bridge::selectAdapter(QString::fromStdString(keys[0])));
        sim.clearCallLog();
        EXPECT_EQ(sendCheck(), 0);
        EXPECT_EQ(checkedTags(), std::vector<std::string>{"Studio"});
        sim.tick(100);
        for (const std::string &held : {keys[1], keys[2]}) {
            ASSERT_TRUE(Bridge::selectAdapter(QString::fromStdString(held)));
            sim.clearCallLog();
            EXPECT_EQ(sendCheck(), 13);
            EXPECT_EQ(sim.callCount(ConsistencyCheck), 0u);
        }
    }
    sim.clearFaults();
    sim.reorderAtRescan({1, 0});
    for (int poll = 0; poll < 2; ++poll) {
        SCOPED_TRACE("read again, poll " + std::to_string(poll));
        EXPECT_EQ(texts(Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter), "Adapter", "Serial"),
                  (std::vector<std::string>{keys[1], keys[0], keys[2]}));
        EXPECT_EQ(plugEvents(), std::vector<std::string>{});
        EXPECT_EQ(held(keys[0]), std::vector<std::string>{});
    }
    for (const auto &[key, tag] : {std::pair{keys[0], "Studio"}, {keys[1], "Vault"}}) {
        ASSERT_TRUE(Bridge::selectAdapter(QString::fromStdString(key)));
        checkReachesOrNothing(key, tag);
    }
}

// What the program's event poll tells of the hub's listings, sorted: each standing note (an
// adapter update naming a key) as "update <key>".
std::vector<std::string> standingNotes()
{
    const std::string answer = Bridge::getEvent().toStdString();
    std::vector<std::string> found;
    tinyxml2::XMLDocument document;
    if (document.Parse(answer.c_str(), answer.size()) != tinyxml2::XML_SUCCESS ||
        !document.RootElement())
        return {"unreadable: " + answer};
    for (const auto *event = document.RootElement()->FirstChildElement("Event"); event;
         event = event->NextSiblingElement("Event")) {
        const auto *code = event->FirstChildElement("CodeDescription");
        const auto *serial = event->FirstChildElement("Serial");
        if (code && code->GetText() &&
            std::string(code->GetText()) == "INTERNAL_FORCE_UPDATE_ADAPTER")
            found.push_back(std::string("update ") +
                            (serial && serial->GetText() ? serial->GetText() : ""));
    }
    std::sort(found.begin(), found.end());
    return found;
}

// An enclosure held through a read that failed says so from the listing that holds it on, and is
// back, under its key, at the first listing after its read works, a twin's and a lone enclosure's
// without a serial alike: its record carries its standing, and the event poll after each listing
// that changed it tells the program, once, to read that record again; a poll that changes nothing
// tells nothing.
TEST_F(HubTwinsTest, AStandingIsToldFromTheListingThatChangesIt)
{
    SimController &sim = SimController::instance();
    attachAdapters({adapterOf("NVSAME0001", "Twin", {"S-D1", "S-D2"}, {"Studio-Array"}),
                    adapterOf("NVSAME0001", "Twin", {"V-D1", "V-D2"}, {"Vault-Array"}),
                    adapterOf("", "Loose", {"L-D1", "L-D2"}, {"Loose-Array"})},
                   {"Studio", "Vault", "Loose"}, {}, false);
    const std::vector<std::string> keys =
            texts(Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter), "Adapter", "Serial");
    ASSERT_EQ(keys.size(), 3u);
    standingNotes();
    // Whether the enclosure's record carries `standing` ("Held", "Alike").
    const auto carries = [](const char *standing, const std::string &key) {
        const QString record =
                Bridge::getSingleInfo(Bridge::SingleInfo_Adapter, QString::fromStdString(key));
        return texts("<Records>" + record + "</Records>", "Adapter", standing) ==
               std::vector<std::string>{"1"};
    };
    const auto held = [&carries](const std::string &key) { return carries("Held", key); };
    for (const char *function : {"ZR_DG_GetInfo", "ZR_PD_GetHDInfo_Ext", "ZR_PD_GetHDInfo"}) {
        ASSERT_TRUE(sim.failAlwaysOn(1, function, 1));
        ASSERT_TRUE(sim.failAlwaysOn(2, function, 1));
    }
    // The twin read whole stands alike meanwhile: the held one could hold what it holds.
    std::vector<std::string> changed = {"update " + keys[0], "update " + keys[1],
                                        "update " + keys[2]};
    std::sort(changed.begin(), changed.end());
    // The event poll itself lists: the first poll after the reads fail holds them.
    EXPECT_EQ(standingNotes(), changed) << "the poll whose listing holds them";
    EXPECT_EQ((std::vector<bool>{held(keys[0]), held(keys[1]), held(keys[2])}),
              (std::vector<bool>{false, true, true}));
    EXPECT_TRUE(carries("Alike", keys[0]));
    EXPECT_EQ(standingNotes(), std::vector<std::string>{}) << "held still";
    sim.clearFaults();
    EXPECT_EQ(standingNotes(), changed) << "the poll whose listing reads them";
    EXPECT_EQ(texts(Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter), "Adapter", "Serial"), keys);
    EXPECT_EQ((std::vector<bool>{held(keys[0]), held(keys[1]), held(keys[2])}),
              (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(carries("Alike", keys[0]));
    EXPECT_EQ(standingNotes(), std::vector<std::string>{}) << "read still";
}

// A rescan inside the library (an array made on a USB enclosure ends with one) while another
// enclosure leaves: the selection's number may now name another enclosure, so a request through
// it before the next listing reaches the chosen enclosure or nothing.
TEST_F(HubSerialKeysTest, ARescanInsideTheLibraryLeadsNoRequestToAnotherEnclosure)
{
    SimController &sim = SimController::instance();
    attachAdapters({adapterOf("NVSTUDIO1", "Studio", {"S-D1", "S-D2"}, {"Studio-Array"}),
                    adapterOf("NVTRAVEL1", "Travel", {"T-D1", "T-D2"}, {}, true),
                    adapterOf("NVVAULT01", "Vault", {"V-D1", "V-D2"}, {"Archive"})},
                   {"Studio", "Travel", "Vault"}, {}, false);
    ASSERT_TRUE(Bridge::selectAdapter(QStringLiteral("NVTRAVEL1")));
    ASSERT_TRUE(sim.unplugAtRescan(0));
    Commands::CreatePackageVD create;
    create.setName(QStringLiteral("Mirror"));
    create.setRaid(EnumTypes::RAID_1);
    create.setDisks({1, 2});
    EXPECT_EQ(Bridge::sendCommand(&create), 0);
    ASSERT_EQ(sim.adapterCount(), 2);

    const std::vector<std::string> arrays =
            texts(Bridge::getArrayInfo(Bridge::ArrayInfo_PackageVD), "PackageVD", "Name");
    EXPECT_TRUE(std::find(arrays.begin(), arrays.end(), "Archive") == arrays.end())
            << "the array list through the selection shows Vault's";
    sim.clearCallLog();
    const uint8_t code = sendCheck();
    for (const SimController::Call &call : sim.callLog()) {
        if (call.function == ConsistencyCheck) {
            EXPECT_EQ(call.arguments.at(0), 0) << "the check reached another enclosure";
        }
    }
    EXPECT_TRUE(code == 0 || code == 13) << int(code);

    // Chosen again, it is reached as itself at its new number.
    ASSERT_TRUE(Bridge::selectAdapter(QStringLiteral("NVTRAVEL1")));
    EXPECT_EQ(texts(Bridge::getArrayInfo(Bridge::ArrayInfo_PackageVD), "PackageVD", "Name"),
              std::vector<std::string>{"Mirror"});
}

// A list that cannot be read is no news: while the controller's adapter list fails, the hub lists
// what it listed last and announces nothing gone, a check through the selection reaches nothing,
// and once the list reads again nothing is announced new and the check reaches its enclosure.
TEST_F(HubSerialKeysTest, AListThatCannotBeReadIsNoNews)
{
    SimController &sim = SimController::instance();
    attach({"R0", "R1"}, {{"H0"}}, false);
    const std::vector<std::string> keys =
            texts(Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter), "Adapter", "Serial");
    ASSERT_EQ(keys, (std::vector<std::string>{"R0", "R1", "H0"}));
    ASSERT_TRUE(Bridge::selectAdapter(QStringLiteral("R0")));
    EXPECT_EQ(plugEvents(), std::vector<std::string>{});

    sim.failAdapterList(1);
    for (int poll = 0; poll < 2; ++poll) {
        SCOPED_TRACE("failing, poll " + std::to_string(poll));
        EXPECT_EQ(plugEvents(), std::vector<std::string>{});
        EXPECT_EQ(texts(Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter), "Adapter", "Serial"),
                  keys);
        sim.clearCallLog();
        EXPECT_EQ(sendCheck(), 13);
        EXPECT_EQ(sim.callCount(ConsistencyCheck), 0u);
    }
    sim.failAdapterList(0);
    EXPECT_EQ(plugEvents(), std::vector<std::string>{});
    ASSERT_TRUE(Bridge::selectAdapter(QStringLiteral("R0")));
    sim.clearCallLog();
    EXPECT_EQ(sendCheck(), 0);
    EXPECT_EQ(checkedTags(), std::vector<std::string>{"C0"});
}

} // namespace
