/*
 * Checks the adapter binding against a scripted library: what it answers, and which calls reach
 * the library and in what order. A test fills the script, builds a BridgeWrapperPrivate on the
 * fake's API, selects or refreshes adapters, and then compares the answers, the script's selected
 * id and its call log. The script is shared through static functions, so changing it between two
 * requests plays an adapter that moves, vanishes or returns. Clearing the call log just before a
 * step limits the comparison to that step. Two tests near the end use the public BridgeWrapper
 * with a library path instead and read the captured error log.
 */
#include "BridgeLibrary.h"
#include "FakeBridgeApi.h"
#include "LogCapture.h"
#include "QuintorBridgeWrapper.h"
#include "QuintorBridgeWrapperPrivate.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Nolva::Quintor::BridgeWrapperPrivate;

// The call log entry for the question a refresh puts to each adapter after selecting it. Logs are
// compared as whole strings, so this must match the request the binding sends byte for byte.
const std::string probe = "getCondition(<GetOEMStatus><OEMType>8</OEMType><OEMValue>0</OEMValue>"
                          "</GetOEMStatus>)";

// Builds the record the library gives for one adapter. The serial is passed as a whole element, so
// a case can leave it out, leave it empty or put raw character references in it.
std::string record(const std::string &id, const std::string &serialElement,
                   const std::string &subDevice)
{
    return "<Adapter><ID>" + id + "</ID>" + serialElement + "<SubDevice>" + subDevice +
           "</SubDevice></Adapter>";
}

// A library whose list holds the given IDs ("<Name>" tells the list element from the record)
// and whose single records are given by ID.
FakeBridgeScript &library(const std::vector<std::pair<std::string, std::string>> &records)
{
    // The script starts from a reset, and the reference returned lets a test change lists, records
    // and conditions after the binding has been built on it.
    FakeBridgeScript &script = FakeBridgeScript::reset();
    std::string list = "<Adapters>";
    for (const auto &[id, single] : records) {
        list += "<Adapter><ID>" + id + "</ID><Name>n" + id + "</Name></Adapter>";
        // An empty record text adds no entry, which makes an adapter that is listed but has no
        // record to fetch. The 1 is the library's success flag, which the binding hands on as ok.
        if (!single.empty())
            script.singles["Adapter|" + id] = {1, single};
    }
    script.adapterList = list + "</Adapters>";
    return script;
}

// Builds the entry expected in the binding's list answer: the library's list element, recognisable
// by its Name, with the serial taken from the single record added at its end. The record's
// SubDevice does not appear.
std::string listed(const std::string &id, const std::string &serial)
{
    return "<Adapter><ID>" + id + "</ID><Name>n" + id + "</Name><Serial>" + serial +
           "</Serial></Adapter>";
}

// Only adapters 0 and 6 pass. The others fail on one point each: an empty serial (1), no serial
// (2), a SubDevice of 0 or 5 (3, 4), one that is no number (5), a negative id (-1), a record with
// another root (8), no record (9), an empty SubDevice (10). The SubDevice is read leniently: "
// 4abc" counts as 4, so adapter 6 stays.
TEST(QuintorBinding, ListAnswerKeepsUsableAdaptersWithTheirSerials)
{
    library({
            {"0", record("0", "<Serial>A0</Serial>", "1")},
            {"1", record("1", "<Serial/>", "3")},
            {"2", record("2", "", "2")},
            {"3", record("3", "<Serial>S3</Serial>", "0")},
            {"4", record("4", "<Serial>S4</Serial>", "5")},
            {"5", record("5", "<Serial>S5</Serial>", "x")},
            {"6", record("6", "<Serial>S6</Serial>", " 4abc")},
            {"-1", record("-1", "<Serial>S7</Serial>", "1")},
            {"8", "<PD><SubDevice>1</SubDevice></PD>"},
            {"9", ""},
            {"10", record("10", "<Serial>S10</Serial>", "")},
    });
    BridgeWrapperPrivate binding(FakeBridgeScript::api());

    EXPECT_EQ(binding.getArrayInfo("Adapter"),
              "<Adapters>" + listed("0", "A0") + listed("6", "S6") + "</Adapters>");
}

// The library's record names every adapter it lists by its key. One whose record holds no key
// is not listed, nor can it be selected: a key made up here, by its place in this list, could
// name another adapter at the next listing. Those beside it keep their keys and adapters.
TEST(QuintorBinding, AnAdapterWhoseRecordHoldsNoKeyIsNotListed)
{
    // The UTF-8 bytes of U+FFFD, the mark that made keys carry. Here it builds the keys that
    // adapters 1 and 5 could have been given by their place in the list.
    const std::string mark = "\xef\xbf\xbd";
    FakeBridgeScript &script = library({
            {"0", record("0", "<Serial>QNTR1</Serial>", "1")},
            {"1", record("1", "<Serial></Serial>", "3")},
            {"2", record("2", "<Serial>QNTR2</Serial>", "3")},
            {"5", record("5", "", "2")},
    });
    BridgeWrapperPrivate binding(FakeBridgeScript::api());
    EXPECT_EQ(binding.getArrayInfo("Adapter"),
              "<Adapters>" + listed("0", "QNTR1") + listed("2", "QNTR2") + "</Adapters>");
    // QNTR2 is second in the answer but has id 2 in the library, so a selection that went by
    // position would reach adapter 1. Both the selected id and the record fetched by the key are
    // checked.
    for (const auto &[serial, id] :
         std::vector<std::pair<std::string, std::string>>{{"QNTR1", "0"}, {"QNTR2", "2"}}) {
        SCOPED_TRACE(serial);
        // A failed selection ends the test here, because the checks below would then say nothing
        // about this adapter.
        ASSERT_TRUE(binding.selectAdapter(serial.c_str()));
        EXPECT_EQ(script.selected, id);
        const std::string answer =
                binding.getSingleInfo("Adapter", serial.c_str()).answer.value_or("");
        EXPECT_EQ(answer.rfind("<Adapter><ID>" + id + "</ID>", 0), 0u) << answer;
        EXPECT_NE(answer.find("<Serial>" + serial + "</Serial>"), std::string::npos) << answer;
    }
    // Neither a key made from a position, nor the empty text that adapter 1 has as its serial, nor
    // a serial that no record holds may select anything.
    for (const std::string &none : {mark + " (#1)", mark + " (#2)", std::string(), std::string("QNTR5")})
        EXPECT_FALSE(binding.selectAdapter(none.c_str())) << none;
}

// Three lists the binding cannot use: none at all, text that does not parse, and well-formed XML
// with another root. Each gives no answer rather than an empty Adapters element, so a caller can
// tell a failed listing from a listing without adapters.
TEST(QuintorBinding, ListAnswerOfNoUsableLibraryListIsNone)
{
    for (const std::optional<std::string> &list :
         {std::optional<std::string>(), std::optional<std::string>("<Adapters"),
          std::optional<std::string>("<PDs/>")}) {
        // Each round resets the script and builds a new binding, so nothing listed in one round
        // can answer in the next.
        FakeBridgeScript::reset().adapterList = list;
        BridgeWrapperPrivate binding(FakeBridgeScript::api());
        EXPECT_EQ(binding.getArrayInfo("Adapter"), std::nullopt) << list.value_or("none");
        EXPECT_FALSE(binding.selectAdapter("A0"));
    }
}

// The binding appends capability flags to the library's record, chosen by SubDevice. Between 1 and
// 3 four flags differ: SupportAlias, SupportAudibleAlarm, SupportNXPFirmwareUpdate and
// SupportUSBConnectionType are 0 for 1 and 1 for 3. The whole text is compared, so the order of
// the added elements counts too.
TEST(QuintorBinding, AdapterRecordCapabilitiesBySubDevice)
{
    FakeBridgeScript &script = library({
            {"0", record("0", "<Serial>A0</Serial>", "1")},
            {"1", record("1", "<Serial>A1</Serial>", "3")},
    });
    BridgeWrapperPrivate binding(FakeBridgeScript::api());
    // The refresh makes the serials known, so the records below can be asked for by serial without
    // a selection. No condition is scripted, hence LowPowerMode is 0 in both records.
    binding.refreshAdapters(false);

    const auto first = binding.getSingleInfo("Adapter", "A0");
    EXPECT_TRUE(first.ok);
    EXPECT_EQ(
            first.answer,
            "<Adapter><ID>0</ID><Serial>A0</Serial><SubDevice>1</SubDevice>"
            "<LowPowerMode>0</LowPowerMode><SupportAlias>0</SupportAlias>"
            "<SupportAudibleAlarm>0</SupportAudibleAlarm><SupportAutoRebuild>1</SupportAutoRebuild>"
            "<SupportMute>1</SupportMute><SupportNXPFirmwareUpdate>0</SupportNXPFirmwareUpdate>"
            "<SupportPerformanceControl>1</SupportPerformanceControl>"
            "<SupportLowPowerMode>1</SupportLowPowerMode>"
            "<SupportRAIDFirmwareUpdate>1</SupportRAIDFirmwareUpdate>"
            "<SupportSMARTStatus>1</SupportSMARTStatus>"
            "<SupportUSBConnectionType>0</SupportUSBConnectionType>"
            "<SupportEncryption>0</SupportEncryption>"
            "<SupportOEMCommandImmediatelyExecuting>0</SupportOEMCommandImmediatelyExecuting>"
            "</Adapter>");

    const auto third = binding.getSingleInfo("Adapter", "A1");
    EXPECT_TRUE(third.ok);
    EXPECT_EQ(
            third.answer,
            "<Adapter><ID>1</ID><Serial>A1</Serial><SubDevice>3</SubDevice>"
            "<LowPowerMode>0</LowPowerMode><SupportAlias>1</SupportAlias>"
            "<SupportAudibleAlarm>1</SupportAudibleAlarm><SupportAutoRebuild>1</SupportAutoRebuild>"
            "<SupportMute>1</SupportMute><SupportNXPFirmwareUpdate>1</SupportNXPFirmwareUpdate>"
            "<SupportPerformanceControl>1</SupportPerformanceControl>"
            "<SupportLowPowerMode>1</SupportLowPowerMode>"
            "<SupportRAIDFirmwareUpdate>1</SupportRAIDFirmwareUpdate>"
            "<SupportSMARTStatus>1</SupportSMARTStatus>"
            "<SupportUSBConnectionType>1</SupportUSBConnectionType>"
            "<SupportEncryption>0</SupportEncryption>"
            "<SupportOEMCommandImmediatelyExecuting>0</SupportOEMCommandImmediatelyExecuting>"
            "</Adapter>");

    // The record of a known serial whose library record went bad: the library's flag, no answer.
    script.singles["Adapter|0"] = {0, "<Adapter><ID>0</ID><SubDevice>9</SubDevice></Adapter>"};
    const auto spoiled = binding.getSingleInfo("Adapter", "A0");
    EXPECT_FALSE(spoiled.ok);
    EXPECT_EQ(spoiled.answer, std::nullopt);

    // A serial that is not listed gets an empty Adapter element, whereas a listed one with a bad
    // record gets no answer at all. Both report ok as false, so only the answer tells them apart.
    const auto unknown = binding.getSingleInfo("Adapter", "nobody");
    EXPECT_FALSE(unknown.ok);
    EXPECT_EQ(unknown.answer, "<Adapter/>");
}

// LowPowerMode is 1 only when the probe's answer parses, has the root GetOEMStatus and holds an
// OEMID whose text is neither empty nor exactly "0". The comparison is by text, not by number:
// "00" gives 1 although its value is zero. A missing OEMID, another root and an unclosed answer
// give 0.
TEST(QuintorBinding, LowPowerModeFromTheProbe)
{
    struct Case
    {
        // What the library answers to the probe for this case's adapter, and below it the
        // LowPowerMode text that must follow from it.
        const char *condition;
        const char *expected;
    };
    const std::vector<Case> cases = {
            {"<GetOEMStatus><OEMID>1</OEMID></GetOEMStatus>", "1"},
            {"<GetOEMStatus><OEMID>00</OEMID></GetOEMStatus>", "1"},
            {"<GetOEMStatus><OEMID>0</OEMID></GetOEMStatus>", "0"},
            {"<GetOEMStatus><OEMID></OEMID></GetOEMStatus>", "0"},
            {"<GetOEMStatus><OEMType>8</OEMType></GetOEMStatus>", "0"},
            {"<OEMStatus><OEMID>1</OEMID></OEMStatus>", "0"},
            {"<GetOEMStatus><OEMID>1</OEMID>", "0"},
    };
    // Each case gets its own adapter: case 3 has id "3" and serial "S3". One refresh then covers
    // the whole table, and an answer credited to the wrong adapter shows up as a wrong value.
    std::vector<std::pair<std::string, std::string>> records;
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const std::string id = std::to_string(index);
        records.push_back({id, record(id, "<Serial>S" + id + "</Serial>", "2")});
    }
    FakeBridgeScript &script = library(records);
    // Conditions are scripted by adapter id, and the fake answers with the one of the adapter
    // selected at that moment.
    for (std::size_t index = 0; index < cases.size(); ++index)
        script.conditions[std::to_string(index)] = cases[index].condition;
    BridgeWrapperPrivate binding(FakeBridgeScript::api());
    // The probes run here. The conditions must be in the script before this line, since the
    // records read below carry the value found by the refresh.
    binding.refreshAdapters(false);

    for (std::size_t index = 0; index < cases.size(); ++index) {
        const auto answer = binding.getSingleInfo("Adapter", ("S" + std::to_string(index)).c_str());
        // Stops the test when there is no answer, because the next statement dereferences it.
        ASSERT_TRUE(answer.answer) << cases[index].condition;
        EXPECT_NE(answer.answer->find(std::string("<LowPowerMode>") + cases[index].expected +
                                      "</LowPowerMode>"),
                  std::string::npos)
                << cases[index].condition;
    }
}

// A refresh first reads the list and the records, then selects and probes the adapters one by one,
// because the probe carries no adapter id and is answered for the selected one. It has to end by
// selecting A0 again: otherwise the library would be left on adapter 1 and later requests would go
// there.
TEST(QuintorBinding, RefreshProbesEveryAdapterAndEndsWithTheCurrentSelection)
{
    FakeBridgeScript &script = library({
            {"0", record("0", "<Serial>A0</Serial>", "1")},
            {"1", record("1", "<Serial>A1</Serial>", "3")},
    });
    BridgeWrapperPrivate binding(FakeBridgeScript::api());
    ASSERT_TRUE(binding.selectAdapter("A0"));
    // Drops the calls made by the selection, so the comparison below holds the refresh alone.
    script.calls.clear();

    binding.refreshAdapters(false);

    EXPECT_EQ(script.calls,
              (std::vector<std::string>{"getArrayInfo(Adapter)", "getSingleInfo(Adapter,0)",
                                        "getSingleInfo(Adapter,1)", "selectAdapter(0)", probe,
                                        "selectAdapter(1)", probe, "selectAdapter(0)"}));
}

// The same array record gets SupportVDInitializedState 0 under A0 (SubDevice 1) and 1 under A1
// (SubDevice 3): the flag follows the selected adapter, not the array.
TEST(QuintorBinding, SelectionDecidesArrayInitializedStateAndFailsForAGoneSerial)
{
    FakeBridgeScript &script = library({
            {"0", record("0", "<Serial>A0</Serial>", "1")},
            {"1", record("1", "<Serial>A1</Serial>", "3")},
    });
    script.singles["PackageVD|4"] = {1, "<PackageVD><ID>4</ID></PackageVD>"};
    BridgeWrapperPrivate binding(FakeBridgeScript::api());
    // Returns the one character after the opening tag, which is 27 characters long, so
    // "<SupportVDInitializedState>1" gives "1". Having no answer and having an answer without the
    // element both read as "missing".
    const auto initializedState = [&binding] {
        const auto answer = binding.getSingleInfo("PackageVD", "4").answer.value_or("");
        const auto at = answer.find("<SupportVDInitializedState>");
        return at == std::string::npos ? std::string("missing") : answer.substr(at + 27, 1);
    };

    EXPECT_EQ(initializedState(), "missing") << "no record before a selection";
    ASSERT_TRUE(binding.selectAdapter("A0"));
    EXPECT_EQ(script.selected, "0");
    EXPECT_EQ(initializedState(), "0");
    ASSERT_TRUE(binding.selectAdapter("A1"));
    EXPECT_EQ(initializedState(), "1");
    // Makes A0 the current selection again, so that the failure below has a working selection to
    // forget.
    ASSERT_TRUE(binding.selectAdapter("A0"));

    // A0 leaves the library's list: the binding forgets its selection and answers no record of
    // the adapter the library is left on.
    script.adapterList = "<Adapters><Adapter><ID>1</ID></Adapter></Adapters>";
    // The script still holds a record for id 0 with serial A0, but the list no longer names that
    // id. Being listed decides, so the selection fails.
    EXPECT_FALSE(binding.selectAdapter("A0"));
    EXPECT_EQ(initializedState(), "missing");
}

// After a selection that finds no adapter, nothing that addresses an adapter reaches the
// library, whichever adapter the library was left on: lists, records, conditions and events
// answer nothing and a command is refused as for an invalid adapter. The rescan still goes.
TEST(QuintorBinding, AFailedSelectionReachesNoAdapter)
{
    FakeBridgeScript &script = library({
            {"0", record("0", "<Serial>A0</Serial>", "1")},
            {"1", record("1", "<Serial>A1</Serial>", "3")},
    });
    // These answers and events are all in the script, so an empty result below comes from the
    // binding holding the request back, not from a library with nothing to say.
    script.singles["PD|1"] = {1, "<PD><ID>1</ID></PD>"};
    script.singles["PackageVD|0"] = {1, "<PackageVD><ID>0</ID></PackageVD>"};
    script.singles["Buzzer|1"] = {1, "<Buzzer/>"};
    script.singles["UpdateProcess|0"] = {1, "<UpdateProcess/>"};
    script.singles["VDDistribution|0"] = {1, "<VDDistribution/>"};
    script.conditions["0"] = "<GetOEMStatus><OEMID>0</OEMID></GetOEMStatus>";
    script.conditions["1"] = "<GetOEMStatus><OEMID>0</OEMID></GetOEMStatus>";
    script.events = "<Events/>";
    BridgeWrapperPrivate binding(FakeBridgeScript::api());
    ASSERT_TRUE(binding.selectAdapter("A0"));

    // "A0\n" differs from a listed serial only by its line end: keys are compared exactly and not
    // trimmed. The other two are an unknown serial and an empty one.
    for (const char *serial : {"A0\n", "nobody", ""}) {
        SCOPED_TRACE(serial);
        EXPECT_FALSE(binding.selectAdapter(serial));
        // The first pass runs straight after the failed selection, the second after a rescan and a
        // refresh. A refresh selects adapters in order to probe them, so the second pass shows
        // that the last one probed does not become the target.
        for (int pass = 0; pass < 2; ++pass) {
            script.calls.clear();
            EXPECT_EQ(binding.getArrayInfo("PD"), std::nullopt);
            EXPECT_EQ(binding.getArrayInfo("PackageVD"), std::nullopt);
            EXPECT_EQ(binding.getArrayInfo("Schedule"), std::nullopt);
            // The buzzer is asked for by the serial A1, which is listed. It is refused all the
            // same, because A1 is not the selected adapter.
            for (const auto &[type, id] :
                 std::vector<std::pair<const char *, const char *>>{{"PD", "1"},
                                                                    {"PackageVD", "0"},
                                                                    {"Buzzer", "A1"},
                                                                    {"UpdateProcess", "0"},
                                                                    {"VDDistribution", "0"}}) {
                const auto single = binding.getSingleInfo(type, id);
                EXPECT_FALSE(single.ok) << type;
                EXPECT_EQ(single.answer, std::nullopt) << type;
            }
            EXPECT_EQ(binding.getCondition("<GetCreateTarget/>"), std::nullopt);
            // 13 is the binding's own answer here: the call log checked below stays empty, so no
            // library code can have been returned.
            EXPECT_EQ(binding.sendCommand("<DeletePackageVD><ID>0</ID></DeletePackageVD>"), 13);
            EXPECT_EQ(binding.sendCommandNoCheck("<CheckSchedule/>"), 13);
            EXPECT_EQ(binding.getEvent(), std::nullopt);
            EXPECT_EQ(script.calls, std::vector<std::string>{}) << "pass " << pass;

            // A rescan addresses no adapter, so it goes through without a selection. It must be
            // the only call logged at this point.
            EXPECT_EQ(binding.sendCommand("<Rescan/>"), 0);
            EXPECT_EQ(script.calls, std::vector<std::string>{"sendCommand(<Rescan/>)"});
            // A refresh probes every adapter and leaves none of them the target.
            binding.refreshAdapters(false);
        }
    }
    // Earlier failures leave no lasting block: a selection that finds its adapter opens the way
    // again.
    ASSERT_TRUE(binding.selectAdapter("A1"));
    // The caller names the adapter by serial, but the script holds the buzzer under the library's
    // id 1. The binding translates the one into the other.
    EXPECT_EQ(binding.getSingleInfo("Buzzer", "A1").answer, "<Buzzer/>");
    EXPECT_EQ(binding.getSingleInfo("Buzzer", "A0").answer, std::nullopt)
            << "the library answers the buzzer of its selected adapter only";
}

// A rescan numbers the library's adapters anew: the chosen adapter is found again by its serial
// and stays the target under its new id; while it is not listed, nothing addresses an adapter.
TEST(QuintorBinding, TheChosenAdapterIsFollowedByItsSerial)
{
    FakeBridgeScript &script = library({
            {"0", record("0", "<Serial>A0</Serial>", "1")},
            {"1", record("1", "<Serial>A1</Serial>", "3")},
    });
    BridgeWrapperPrivate binding(FakeBridgeScript::api());
    ASSERT_TRUE(binding.selectAdapter("A1"));
    EXPECT_EQ(script.selected, "1");

    // The library now lists a single adapter, numbered 0, and its record carries the serial A1:
    // the chosen adapter has moved from 1 to 0.
    script.adapterList = "<Adapters><Adapter><ID>0</ID></Adapter></Adapters>";
    script.singles["Adapter|0"] = {1, record("0", "<Serial>A1</Serial>", "3")};
    binding.refreshAdapters(false);
    EXPECT_EQ(script.selected, "0");
    // After the refresh the library already stands on the right adapter, so a disk list costs one
    // call, with no new listing or selection before it.
    script.calls.clear();
    binding.getArrayInfo("PD");
    EXPECT_EQ(script.calls, std::vector<std::string>{"getArrayInfo(PD)"});

    // Number 0 now belongs to another serial. The binding must not take C0 for the chosen adapter
    // just because the number is the one it used last.
    script.singles["Adapter|0"] = {1, record("0", "<Serial>C0</Serial>", "3")};
    binding.refreshAdapters(false);
    script.calls.clear();
    EXPECT_EQ(binding.getArrayInfo("PD"), std::nullopt);
    EXPECT_EQ(binding.sendCommand("<DeletePackageVD><ID>0</ID></DeletePackageVD>"), 13);
    EXPECT_EQ(script.calls, std::vector<std::string>{});

    // A1 is back as number 1 beside C0. The test does not call selectAdapter again: the binding
    // has kept the serial while the adapter was away and takes it up on the next refresh.
    script.adapterList = "<Adapters><Adapter><ID>0</ID></Adapter><Adapter><ID>1</ID></Adapter>"
                         "</Adapters>";
    script.singles["Adapter|1"] = {1, record("1", "<Serial>A1</Serial>", "3")};
    binding.refreshAdapters(false);
    EXPECT_EQ(script.selected, "1");
    script.calls.clear();
    binding.getArrayInfo("PD");
    EXPECT_EQ(script.calls, std::vector<std::string>{"getArrayInfo(PD)"});
}

// A rescan passed on to the library numbers its adapters anew: before anything else addresses an
// adapter, the binding lists them again and finds the chosen one by its key, under its new id,
// or addresses none while it is not listed.
TEST(QuintorBinding, AfterARescanTheChosenAdapterIsFoundAgainBeforeAnyRequest)
{
    FakeBridgeScript &script = library({
            {"0", record("0", "<Serial>A0</Serial>", "1")},
            {"1", record("1", "<Serial>A1</Serial>", "3")},
    });
    script.conditions["0"] = "<GetCreateTarget/>";
    script.events = "<Events/>";
    BridgeWrapperPrivate binding(FakeBridgeScript::api());
    ASSERT_TRUE(binding.selectAdapter("A1"));
    // The calls for listing one adapter numbered 0: the list, its record, then the selection and
    // probe that belong to a refresh. The end of this test puts them in front of the request's own
    // calls.
    const std::vector<std::string> relisted = {"getArrayInfo(Adapter)", "getSingleInfo(Adapter,0)",
                                               "selectAdapter(0)", probe};

    // A1 is gone and A0 has its number.
    script.adapterList = "<Adapters><Adapter><ID>1</ID></Adapter></Adapters>";
    script.singles["Adapter|1"] = {1, record("1", "<Serial>A0</Serial>", "1")};
    // Kept as functions because each request has to be the first one after a rescan of its own.
    // Run in a row after a single rescan, only the first would show the new listing.
    const std::vector<std::function<void()>> requests = {
            [&] {
                EXPECT_EQ(binding.sendCommand("<DeletePackageVD><ID>0</ID></DeletePackageVD>"), 13);
            },
            [&] { EXPECT_EQ(binding.sendCommandNoCheck("<CheckSchedule/>"), 13); },
            [&] { EXPECT_EQ(binding.getArrayInfo("PD"), std::nullopt); },
            [&] { EXPECT_FALSE(binding.getSingleInfo("PD", "1").ok); },
            [&] { EXPECT_EQ(binding.getCondition("<GetCreateTarget/>"), std::nullopt); },
            [&] { EXPECT_EQ(binding.getEvent(), std::nullopt); },
    };
    for (std::size_t index = 0; index < requests.size(); ++index) {
        SCOPED_TRACE(index);
        // The rescan makes the known numbers stale. Its own call is cleared from the log
        // afterwards, so what remains belongs to the request that follows.
        EXPECT_EQ(binding.sendCommand("<Rescan/>"), 0);
        script.calls.clear();
        requests[index]();
        // The request causes a new listing and then stops: A1 is not found, so nothing follows the
        // probe. The selection of number 1 serves the probe of A0 only, and the request is not
        // sent to it.
        EXPECT_EQ(script.calls,
                  (std::vector<std::string>{"getArrayInfo(Adapter)", "getSingleInfo(Adapter,1)",
                                            "selectAdapter(1)", probe}));
    }

    // A1 is back under number 0: it is the target again once the rescan has been passed on.
    script.adapterList = "<Adapters><Adapter><ID>0</ID></Adapter></Adapters>";
    script.singles["Adapter|0"] = {1, record("0", "<Serial>A1</Serial>", "3")};
    // A rescan written with an opening and a closing tag must count as one just like the short
    // form used above.
    EXPECT_EQ(binding.sendCommand("<Rescan></Rescan>"), 0);
    script.calls.clear();
    EXPECT_EQ(binding.getCondition("<GetCreateTarget/>"), "<GetCreateTarget/>");
    // Six calls in total: four for the listing, then the chosen adapter is selected under its new
    // number, and only then is the question sent. Selecting after the question would let it reach
    // whichever adapter was probed last.
    std::vector<std::string> expected = relisted;
    expected.insert(expected.end(), {"selectAdapter(0)", "getCondition(<GetCreateTarget/>)"});
    EXPECT_EQ(script.calls, expected);
    script.calls.clear();
    // The command that was refused with 13 while A1 was missing now returns the library's 0, and
    // no second listing comes before it.
    EXPECT_EQ(binding.sendCommand("<DeletePackageVD><ID>0</ID></DeletePackageVD>"), 0);
    EXPECT_EQ(
            script.calls,
            std::vector<std::string>{"sendCommand(<DeletePackageVD><ID>0</ID></DeletePackageVD>)"})
            << "listed once per rescan";

    // A listing of the adapters after the rescan is the one the next request needs.
    EXPECT_EQ(binding.sendCommand("<Rescan/>"), 0);
    // Asking for the adapter list renews the numbers by itself, so the disk list below goes out
    // alone.
    binding.getArrayInfo("Adapter");
    script.calls.clear();
    binding.getArrayInfo("PD");
    EXPECT_EQ(script.calls, std::vector<std::string>{"getArrayInfo(PD)"});
}

// The Serial text of each Adapter of a list answer as the hub reads it (tinyxml2).
std::vector<std::string> serialsReadBack(const std::string &answer)
{
    std::vector<std::string> serials;
    // Entities are resolved and white space is kept, so a key containing a line break or several
    // spaces is compared as it was written and not in a collapsed form.
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    // An answer that does not parse becomes one odd entry, which makes the caller's comparison
    // fail with a readable text.
    if (document.Parse(answer.c_str(), answer.size()) != tinyxml2::XML_SUCCESS)
        return {"(refused)"};
    // Expects a Serial child in each Adapter, as the binding's list answer has. GetText gives null
    // for an element without text, which is turned into an empty string.
    for (const auto *adapter = document.RootElement()->FirstChildElement("Adapter"); adapter;
         adapter = adapter->NextSiblingElement("Adapter")) {
        const char *serial = adapter->FirstChildElement("Serial")->GetText();
        serials.push_back(serial ? serial : "");
    }
    return serials;
}

// A serial as the library's answer carries it, also with a character a key cannot hold (a
// character reference to 0x01 or to a carriage return, the byte itself, a byte outside UTF-8):
// the binding lists its key, which the hub reads back unchanged, which selects the adapter and
// names its record. A text that is a key (as the library prints one) stays as it is.
TEST(QuintorBinding, TheListedSerialIsTheKeyThatSelectsAndNamesItsRecord)
{
    const std::string mark = "\xef\xbf\xbd";
    struct Case
    {
        // The serial as it stands in the library's record, put in raw, and below it the key the
        // binding must list for it.
        const char *library;
        std::string listed;
    };
    // A character a key cannot hold is replaced by the mark and its code is added at the end:
    // "HL&#x1;X" becomes HL, mark, X, " (U+0001)". A byte outside UTF-8 is given as 0xDC00 plus
    // its value, so 0xff shows as U+DCFF. A look-alike with a mark that fits no key form gains
    // only the suffix " (U+FFFD)". Some literals are split after the mark because a \x escape
    // takes in the hex digits that follow it, such as the C of CR01.
    const Case cases[] = {
            {"HL&#x1;X", "HL" + mark + "X (U+0001)"},
            {"HL\x02X", "HL" + mark + "X (U+0002)"},
            {"HL\xffX", "HL" + mark + "X (U+DCFF)"},
            {"HL\xfeX", "HL" + mark + "X (U+DCFE)"},
            {"HL&#xFFFF;X", "HL" + mark + "X (U+FFFF)"},
            {"NV&#xD;CR01", "NV" + mark + "CR01 (U+000D)"},
            {"NV&#xD;&#xA;CR01", "NV" + mark + "\nCR01 (U+000D)"},
            {"NV\xef\xbf\xbd"
             "CR01 (U+000D)",
             "NV" + mark + "CR01 (U+000D)"},
            {"NV\nCR01", "NV\nCR01"},
            {"H\xef\xbf\xbd (U+0001) (U+FFFD)", "H" + mark + " (U+0001) (U+FFFD)"},
            {"AB", "AB"},
            // The forms the library lists where keys meet stay as they are: an
            // exact key, a twin key, a twin of an exact key, the keys of serials
            // that are blank or missing.
            {"NV1\xef\xbf\xbd (U+0020)", "NV1" + mark + " (U+0020)"},
            {"\xef\xbf\xbd"
             "NV1\xef\xbf\xbd (U+0009 U+0020)",
             mark + "NV1" + mark + " (U+0009 U+0020)"},
            {"\xef\xbf\xbd\xef\xbf\xbd (U+0020 U+0020)", mark + mark + " (U+0020 U+0020)"},
            {"\xef\xbf\xbd (U+0020)", mark + " (U+0020)"},
            {"AB\xef\xbf\xbd (#2)", "AB" + mark + " (#2)"},
            {"AB\xef\xbf\xbd (#12)", "AB" + mark + " (#12)"},
            {"\xef\xbf\xbd (#1)", mark + " (#1)"},
            {"NV1\xef\xbf\xbd (U+0020)\xef\xbf\xbd (#3)",
             "NV1" + mark + " (U+0020)" + mark + " (#3)"},
            {"H\xef\xbf\xbdX (U+0001)\xef\xbf\xbd (#2)",
             "H" + mark + "X (U+0001)" + mark + " (#2)"},
            // Look-alikes that no listing gives are made keys.
            {"AB\xef\xbf\xbd (#0)", "AB" + mark + " (#0) (U+FFFD)"},
            {"AB\xef\xbf\xbd (#02)", "AB" + mark + " (#02) (U+FFFD)"},
            {"AB\xef\xbf\xbd (#)", "AB" + mark + " (#) (U+FFFD)"},
            {"AB (#2)", "AB (#2)"},
            {"N\xef\xbf\xbdV (U+0020)", "N" + mark + "V (U+0020) (U+FFFD)"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.library);
        // A plain adapter stands beside the one under test, so each case also shows that its
        // neighbour's serial is left alone.
        FakeBridgeScript &script = library({
                {"0", record("0", "<Serial>CLEAN</Serial>", "1")},
                {"1", record("1", std::string("<Serial>") + c.library + "</Serial>", "3")},
        });
        BridgeWrapperPrivate binding(FakeBridgeScript::api());
        const auto answer = binding.getArrayInfo("Adapter");
        EXPECT_EQ(answer,
                  "<Adapters>" + listed("0", "CLEAN") + listed("1", c.listed) + "</Adapters>");
        // Compares what a parser makes of the answer, since the text could match above and still
        // be read back differently or be refused.
        EXPECT_EQ(serialsReadBack(answer.value_or("")),
                  (std::vector<std::string>{"CLEAN", c.listed}));
        // The listed text goes back unchanged as the argument, as a caller would use it, and must
        // lead to id 1 and not to the plain adapter.
        ASSERT_TRUE(binding.selectAdapter(c.listed.c_str()));
        EXPECT_EQ(script.selected, "1");
        const auto single = binding.getSingleInfo("Adapter", c.listed.c_str());
        EXPECT_TRUE(single.ok);
        // The single record must show the key as well, not the library's raw text, or the list and
        // the record would name one adapter in two ways.
        EXPECT_NE(single.answer.value_or("").find("<Serial>" + c.listed + "</Serial>"),
                  std::string::npos)
                << single.answer.value_or("(none)");
    }
}

// Disk and array records get fixed sets of flags added after the library's own elements. The
// array's last flag, SupportVDInitializedState, is 1 here because the selected adapter has
// SubDevice 3.
TEST(QuintorBinding, RecordsOfDisksAndArraysGetTheirCapabilities)
{
    FakeBridgeScript &script = library({{"0", record("0", "<Serial>A0</Serial>", "3")}});
    script.singles["PD|3"] = {1, "<PD><ID>3</ID></PD>"};
    // This entry has both the flag 0 and a root that is not PD.
    script.singles["PD|4"] = {0, "<PackageVD/>"};
    script.singles["PackageVD|2"] = {1, "<PackageVD><ID>2</ID></PackageVD>"};
    BridgeWrapperPrivate binding(FakeBridgeScript::api());
    ASSERT_TRUE(binding.selectAdapter("A0"));

    EXPECT_EQ(binding.getSingleInfo("PD", "3").answer,
              "<PD><ID>3</ID><SupportBGAControl>1</SupportBGAControl>"
              "<SupportBGAPercentage>1</SupportBGAPercentage>"
              "<SupportMediaPatrol>1</SupportMediaPatrol><SupportMigration>1</SupportMigration>"
              "<SupportPerformanceControl>1</SupportPerformanceControl>"
              "<SupportSMARTStatus>1</SupportSMARTStatus><SupportSpare>1</SupportSpare></PD>");
    EXPECT_EQ(binding.getSingleInfo("PackageVD", "2").answer,
              "<PackageVD><ID>2</ID><SupportAddSpareDrive>1</SupportAddSpareDrive>"
              "<SupportBGAControl>1</SupportBGAControl>"
              "<SupportBGAPercentage>1</SupportBGAPercentage>"
              "<SupportConsistencyCheckAndFixArray>1</SupportConsistencyCheckAndFixArray>"
              "<SupportConsistencyCheckArray>1</SupportConsistencyCheckArray>"
              "<SupportDeleteArray>1</SupportDeleteArray><SupportDiskBlock>1</SupportDiskBlock>"
              "<SupportInitialization>1</SupportInitialization><SupportPDCache>1</SupportPDCache>"
              "<SupportRebuild>1</SupportRebuild><SupportStripeSize>1</SupportStripeSize>"
              "<SupportMigration>1</SupportMigration><SupportName>1</SupportName>"
              "<SupportVDCache>1</SupportVDCache>"
              "<SupportVDInitializedState>1</SupportVDInitializedState></PackageVD>");

    const auto wrongRoot = binding.getSingleInfo("PD", "4");
    EXPECT_FALSE(wrongRoot.ok);
    EXPECT_EQ(wrongRoot.answer, std::nullopt);
    // Disk 5 is not in the script. The result is the same as for the wrong root above: not ok and
    // no answer.
    const auto none = binding.getSingleInfo("PD", "5");
    EXPECT_FALSE(none.ok);
    EXPECT_EQ(none.answer, std::nullopt);
}

// For these kinds of request the binding hands the library's answers on as they are, with no flags
// added. An adapter must be selected first, as they would otherwise be held back.
TEST(QuintorBinding, OtherRequestsPassThrough)
{
    FakeBridgeScript &script = library({{"5", record("5", "<Serial>B5</Serial>", "4")}});
    script.singles["Buzzer|5"] = {1, "<Buzzer><ID>5</ID></Buzzer>"};
    // Flag 0 together with a body: for this type the body still reaches the caller while ok is
    // false. Disk and adapter records with that flag give no answer in the tests above.
    script.singles["UpdateProcess|0"] = {0,
                                         "<UpdateProcess><Progress>7</Progress></UpdateProcess>"};
    script.events = "<Events><Event><Class>1</Class></Event></Events>";
    // A code other than 0 and 13, so its return shows that it came from the library and was not
    // replaced on the way.
    script.commandCode = 181;
    script.conditions["5"] = "<GetCreateTarget/>";
    BridgeWrapperPrivate binding(FakeBridgeScript::api());
    ASSERT_TRUE(binding.selectAdapter("B5"));

    EXPECT_EQ(binding.getSingleInfo("Buzzer", "B5").answer, "<Buzzer><ID>5</ID></Buzzer>");
    script.calls.clear();
    // A serial that is not listed has no id to ask for, so the binding answers by itself without a
    // call.
    EXPECT_FALSE(binding.getSingleInfo("Buzzer", "nobody").ok);
    EXPECT_EQ(script.calls, std::vector<std::string>{}) << "no adapter's buzzer answers for it";

    const auto progress = binding.getSingleInfo("UpdateProcess", "0");
    EXPECT_FALSE(progress.ok);
    EXPECT_EQ(progress.answer, "<UpdateProcess><Progress>7</Progress></UpdateProcess>");
    EXPECT_EQ(binding.getEvent(), script.events);
    EXPECT_EQ(binding.sendCommand("<DeletePackageVD><ID>1</ID></DeletePackageVD>"), 181);
    EXPECT_EQ(binding.getCondition("<GetCreateTarget/>"), "<GetCreateTarget/>");
    // No disk list is scripted, so the library's lack of an answer is passed on as none.
    EXPECT_EQ(binding.getArrayInfo("PD"), std::nullopt);
    EXPECT_EQ(binding.getBridgeVersion(), "9.8.7.6");
}

// Without a library the requests fail quietly with their usual empty results, and the log gets a
// single error line however many requests follow.
TEST(QuintorBinding, MissingLibraryAnswersNothingAndLogsOneLine)
{
    const std::string path = "/nonexistent/folder/libzrbridge.so";
    // The path is set through a static function and not handed to the wrapper, so it has to be in
    // place before the wrapper makes its first request.
    Nolva::Quintor::BridgeLibrary::setPath(path);
    // The capture starts before the wrapper exists, so an error is caught whether it is logged on
    // construction or on the first request.
    LogCapture log;
    Nolva::Quintor::BridgeWrapper binding;

    EXPECT_EQ(binding.getArrayInfo("Adapter"), std::nullopt);
    EXPECT_EQ(binding.getArrayInfo("PD"), std::nullopt);
    EXPECT_FALSE(binding.selectAdapter("QNTR0"));
    EXPECT_FALSE(binding.getSingleInfo("UpdateProcess", "0").ok);
    EXPECT_EQ(binding.getCondition("<GetCreateTarget/>"), std::nullopt);
    // The result is 1 here, not the 13 given for a missing target, so a caller can tell that the
    // command did not reach a library at all.
    EXPECT_EQ(binding.sendCommand("<Rescan/>"), 1);
    EXPECT_EQ(binding.getEvent(), std::nullopt);

    // Seven requests were made above, yet exactly one error is expected, and it must name the path
    // that was tried.
    const auto errors = log.texts(LogCapture::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
}

// Here the file itself exists but lacks the function needed. The command returns 1, as with a
// missing library, and the error must name both the function and the file.
TEST(QuintorBinding, MissingExportLogsOnceAndFailsTheCommand)
{
    // A real library that lacks the bridge's exports.
    Nolva::Quintor::BridgeLibrary::setPath(NOLVA_LIBRARY_WITHOUT_EXPORTS);
    LogCapture log;
    Nolva::Quintor::BridgeWrapper binding;

    EXPECT_EQ(binding.sendCommand("<Rescan/>"), 1);
    // The same command again: it must fail in the same way without adding a second error line.
    EXPECT_EQ(binding.sendCommand("<Rescan/>"), 1);

    // The size is asserted because the lines below read the first entry.
    const auto errors = log.texts(LogCapture::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("sendCommand"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(NOLVA_LIBRARY_WITHOUT_EXPORTS), std::string::npos) << errors[0];
}

// The schedule requests that name an adapter by number (the add and its question) are sent with
// the number the binding finds for the chosen adapter's key, whatever number the caller read: a
// rescan may have given that one to another adapter. Only the digits of a child stated once as
// a number change; a child stated otherwise, which the library refuses, and every other request
// reach the library byte for byte. Without a chosen adapter listed, the add answers 13 unsent
// and the question 13 too.
TEST(QuintorBinding, ScheduleRequestsNameTheChosenAdapterByItsNumberNow)
{
    FakeBridgeScript &script = library({
            {"0", record("0", "<Serial>A0</Serial>", "1")},
            {"1", record("1", "<Serial>A1</Serial>", "3")},
    });
    // Scripted for number 0, the one A1 has when the question is put further down.
    script.conditions["0"] = "<GetScheduleSupport><Answer>0</Answer></GetScheduleSupport>";
    BridgeWrapperPrivate binding(FakeBridgeScript::api());
    ASSERT_TRUE(binding.selectAdapter("A1"));
    // A1 is numbered 0 now.
    script.adapterList = "<Adapters><Adapter><ID>0</ID></Adapter></Adapters>";
    script.singles["Adapter|0"] = {1, record("0", "<Serial>A1</Serial>", "3")};
    EXPECT_EQ(binding.sendCommand("<Rescan/>"), 0);
    // Listing here brings the numbers up to date beforehand. Otherwise the first request in the
    // loop would do it, and its log would hold more than the one command expected.
    binding.getArrayInfo("Adapter");

    const std::string task = "<PackageVDID>0</PackageVDID><VDBGAType>2</VDBGAType>";
    // Pairs of the request given and the text that must reach the library. The number is replaced
    // when it is plain digits without a leading zero and at most 255: 17 and 255 become 0, while
    // 256 and 01 stay. A leading space, a character reference, an empty or doubled child and an
    // unclosed request also stay. The white space around a replaced number is kept, and
    // CheckPackageVD is not changed although it has the same child.
    const std::vector<std::pair<std::string, std::string>> sent = {
            {"<AddSchedule><AdapterID>1</AdapterID>" + task + "</AddSchedule>",
             "<AddSchedule><AdapterID>0</AdapterID>" + task + "</AddSchedule>"},
            {"<AddSchedule>\n  <AdapterID>17</AdapterID>\n</AddSchedule>\n",
             "<AddSchedule>\n  <AdapterID>0</AdapterID>\n</AddSchedule>\n"},
            {"<AddSchedule><AdapterID> 1</AdapterID></AddSchedule>",
             "<AddSchedule><AdapterID> 1</AdapterID></AddSchedule>"},
            {"<AddSchedule><AdapterID>1</AdapterID><AdapterID>1</AdapterID></AddSchedule>",
             "<AddSchedule><AdapterID>1</AdapterID><AdapterID>1</AdapterID></AddSchedule>"},
            {"<AddSchedule><AdapterID>&#49;</AdapterID></AddSchedule>",
             "<AddSchedule><AdapterID>&#49;</AdapterID></AddSchedule>"},
            {"<AddSchedule><AdapterID/></AddSchedule>", "<AddSchedule><AdapterID/></AddSchedule>"},
            {"<AddSchedule><AdapterID>01</AdapterID></AddSchedule>",
             "<AddSchedule><AdapterID>01</AdapterID></AddSchedule>"},
            {"<AddSchedule><AdapterID>256</AdapterID></AddSchedule>",
             "<AddSchedule><AdapterID>256</AdapterID></AddSchedule>"},
            {"<AddSchedule><AdapterID>255</AdapterID></AddSchedule>",
             "<AddSchedule><AdapterID>0</AdapterID></AddSchedule>"},
            {"<AddSchedule>" + task + "</AddSchedule>", "<AddSchedule>" + task + "</AddSchedule>"},
            {"<AddSchedule><AdapterID>1</AdapterID>", "<AddSchedule><AdapterID>1</AdapterID>"},
            {"<CheckPackageVD><AdapterID>1</AdapterID></CheckPackageVD>",
             "<CheckPackageVD><AdapterID>1</AdapterID></CheckPackageVD>"},
    };
    for (const auto &[request, reaching] : sent) {
        SCOPED_TRACE(request);
        script.calls.clear();
        EXPECT_EQ(binding.sendCommand(request.c_str()), 0);
        EXPECT_EQ(script.calls, std::vector<std::string>{"sendCommand(" + reaching + ")"});
    }
    script.calls.clear();
    // The question is rewritten like the add: the caller says 1, and the library is asked about 0,
    // where A1 is now.
    EXPECT_EQ(binding.getCondition("<GetScheduleSupport><AdapterID>1</AdapterID>"
                                   "</GetScheduleSupport>"),
              "<GetScheduleSupport><Answer>0</Answer></GetScheduleSupport>");
    EXPECT_EQ(script.calls, std::vector<std::string>{"getCondition(<GetScheduleSupport><AdapterID>0"
                                                     "</AdapterID></GetScheduleSupport>)"});

    // A1 is gone.
    script.singles["Adapter|0"] = {1, record("0", "<Serial>A0</Serial>", "1")};
    EXPECT_EQ(binding.sendCommand("<Rescan/>"), 0);
    binding.getArrayInfo("Adapter");
    script.calls.clear();
    // The first request of the table, which was sent with number 0 above, is now refused, although
    // the library still has an adapter 0.
    EXPECT_EQ(binding.sendCommand(sent.front().first.c_str()), 13);
    // The binding writes this answer itself, in the form the library uses, with 13 as its text. A
    // caller reads the refusal like any other answer, even though the adapter it names exists.
    EXPECT_EQ(binding.getCondition("<GetScheduleSupport><AdapterID>0</AdapterID>"
                                   "</GetScheduleSupport>"),
              "<GetScheduleSupport><Answer>13</Answer></GetScheduleSupport>");
    // Other questions have no such made answer and give none. The empty log covers all three
    // requests.
    EXPECT_EQ(binding.getCondition("<GetCreateTarget/>"), std::nullopt);
    EXPECT_EQ(script.calls, std::vector<std::string>{});
}

} // namespace
