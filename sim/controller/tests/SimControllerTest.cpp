/*
 * Exercises the simulated controller beyond paging: adapter and OEM records, adapters that come
 * and go, and the hooks by which a test makes the controller misbehave. Plugs, unplugs and a new
 * order are queued and take effect together at ZR_API_RescanAdapter, so the tests follow an
 * adapter by its serial and not by its number. Faults and page tampering are set before the call
 * they spoil, patches alter the stored records, and the call log shows what was asked and
 * answered. The simulator's state is shared, and the last test enters it from several threads.
 */
#include "SimTestSupport.h"

#include <array>
#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

using namespace Nolva::Sim;
using namespace Nolva::Sim::Test;
using namespace ZrApi;

namespace {

using ControllerTest = SimTest;

// Gives an empty string when the adapter is refused, so a comparison with a real serial fails
// without reading an unfilled record. The serial is read up to its terminating 0.
std::string adapterSerial(uint8_t adapterId)
{
    uint8_t info[AdapterInfo::Size] = {};
    uint8_t count = 0;
    if (ZR_Adapter_GetInfo(adapterId, &count, info) != Status::Ok)
        return {};
    return std::string(reinterpret_cast<const char *>(info + AdapterInfo::Serial));
}

// Builds a request that passes the header check, so that a refusal in a test comes from the
// adapter id or the type. The bytes besides header and type are 0.
std::array<uint8_t, Oem::RecordSize> oemRecord(uint8_t type = 0)
{
    std::array<uint8_t, Oem::RecordSize> record{};
    Oem::putHeader(record.data());
    put8(record.data(), OemData::Type, type);
    return record;
}

TEST_F(ControllerTest, AdapterRecordsOfUnknownAdaptersAreRefused)
{
    uint8_t record[AdapterInfo::Size] = {};
    uint8_t count = 0;
    const uint8_t count0 = ZR_Adapter_GetCount();
    ASSERT_EQ(count0, 3);
    // 3 is the first id past the default scenario's adapters, and 254 lies just below NoAdapter.
    for (uint8_t id : {uint8_t(3), uint8_t(7), uint8_t(254)}) {
        EXPECT_EQ(ZR_Adapter_GetInfo(id, &count, record), Status::InvalidAdapter);
        EXPECT_EQ(ZR_Adapter_GetConfig(id, &count, record), Status::InvalidAdapter);
        auto oem = oemRecord(OemData::TypeNxpVersion);
        EXPECT_EQ(ZR_Adapter_Get_OEM_Info(id, oem.data()), Status::InvalidAdapter);
        EXPECT_EQ(ZR_Adapter_Get_OEM_Data(id, oem.data()), Status::InvalidAdapter);
    }
    // NoAdapter asks ZR_Adapter_GetInfo for the list of adapters, but the configuration call has
    // no such list and refuses it.
    EXPECT_EQ(ZR_Adapter_GetConfig(NoAdapter, &count, record), Status::InvalidAdapter);
}

TEST_F(ControllerTest, InfoOfAdapter255ListsEveryAdapter)
{
    std::vector<uint8_t> all(AdapterInfo::MaxAdapters * AdapterInfo::Size);
    // The count goes both ways: the caller passes the room in the buffer, counted in records, and
    // gets back the number filled in, here 3. The records follow one another without gaps.
    uint8_t count = AdapterInfo::MaxAdapters;
    ASSERT_EQ(ZR_Adapter_GetInfo(NoAdapter, &count, all.data()), Status::Ok);
    ASSERT_EQ(count, 3);
    for (uint8_t i = 0; i < count; ++i) {
        EXPECT_EQ(std::string(reinterpret_cast<const char *>(all.data() + i * AdapterInfo::Size +
                                                             AdapterInfo::Serial)),
                  adapterSerial(i));
    }
}

TEST_F(ControllerTest, OemRecordsNeedLengthAndSignature)
{
    // Each bad record differs from this good one in one respect: the length field holds 71, or one
    // bit of the signature's fourth byte is flipped. The third is zero throughout and has no
    // header.
    auto good = oemRecord(OemData::TypeNxpVersion);
    auto wrongLength = good;
    put16(wrongLength.data(), Oem::Length, 71);
    auto wrongSignature = good;
    wrongSignature[Oem::Signature + 3] ^= 0x20;
    auto zero = std::array<uint8_t, Oem::RecordSize>{};
    for (auto *record : {&wrongLength, &wrongSignature, &zero}) {
        auto copy = *record;
        EXPECT_EQ(ZR_Adapter_Get_OEM_Info(0, record->data()), Status::InvalidParameter);
        EXPECT_EQ(ZR_Adapter_Get_OEM_Data(0, record->data()), Status::InvalidParameter);
        EXPECT_EQ(*record, copy); // refused records are left alone
    }
    EXPECT_EQ(ZR_Adapter_Get_OEM_Info(0, nullptr), Status::InvalidParameter);

    // Default scenario: adapter 0 over Thunderbolt, adapter 1 over USB without identify.
    auto info = oemRecord();
    ASSERT_EQ(ZR_Adapter_Get_OEM_Info(1, info.data()), Status::Ok);
    EXPECT_TRUE(Oem::hasHeader(info.data()));
    EXPECT_EQ(get8(info.data(), OemInfo::LinkType), OemInfo::LinkUsb);
    EXPECT_EQ(get16(info.data(), OemInfo::SupportBits), 1);
    // The answer to the call before serves as the request here, which works because the controller
    // leaves a valid header in the record.
    ASSERT_EQ(ZR_Adapter_Get_OEM_Info(0, info.data()), Status::Ok);
    EXPECT_EQ(get8(info.data(), OemInfo::LinkType), OemInfo::LinkThunderbolt);

    ASSERT_EQ(ZR_Adapter_Get_OEM_Data(0, good.data()), Status::Ok);
    EXPECT_EQ(get8(good.data(), OemData::Type), OemData::TypeNxpVersion);
    // From the lowest byte up the value reads 01, 02, 00, 05, which gives the version its order.
    EXPECT_EQ(get32(good.data(), OemData::NxpVersion), 0x05000201u); // 1.2.0.5
    auto ring = oemRecord(OemData::TypeBuzzerRinging);
    ASSERT_EQ(ZR_Adapter_Get_OEM_Data(2, ring.data()), Status::Ok);
    EXPECT_EQ(get8(ring.data(), OemData::RingState), 1);
    // With a good header, an unknown type is answered with NotSupported and not with
    // InvalidParameter.
    auto other = oemRecord(0x7F);
    EXPECT_EQ(ZR_Adapter_Get_OEM_Data(0, other.data()), Status::NotSupported);
}

TEST_F(ControllerTest, RescanAppliesPlugsAndUnplugsAndRenumbers)
{
    // The serials are kept because the numbers change: without adapter 0 the second becomes 0 and
    // the third 1, and the plugged one is added at the end as 2.
    const std::string first = adapterSerial(0), second = adapterSerial(1), third = adapterSerial(2);
    ASSERT_TRUE(sim().unplugAtRescan(0));
    ASSERT_TRUE(
            sim().plugAtRescan(R"({"serial": "PLUGGED", "disks": [{"id": 1, "sizeKiB": 1024}]})"));
    // Requests are checked when they are queued: an id without an adapter or a faulty adapter text
    // is refused at once and leaves nothing for the rescan.
    EXPECT_FALSE(sim().unplugAtRescan(3));
    std::string error;
    EXPECT_FALSE(sim().plugAtRescan(R"({"serial": 5})", &error));
    EXPECT_NE(error.find("adapter.serial"), std::string::npos) << error;

    // Nothing changes before the rescan.
    EXPECT_EQ(ZR_Adapter_GetCount(), 3);
    EXPECT_EQ(adapterSerial(0), first);

    ASSERT_EQ(ZR_API_RescanAdapter(), Status::Ok);
    ASSERT_EQ(ZR_Adapter_GetCount(), 3);
    EXPECT_EQ(adapterSerial(0), second);
    EXPECT_EQ(adapterSerial(1), third);
    EXPECT_EQ(adapterSerial(2), "PLUGGED");
    // Disk records carry the new adapter number.
    const PageRequest disks(ZR_PD_GetHDInfo, 2, 0, 32);
    ASSERT_EQ(disks.returned(), 1);
    EXPECT_EQ(get8(disks.record(0, HdInfo::Size), HdInfo::AdapterId), 2);

    // The first rescan used up the queued changes, so a second one neither plugs nor unplugs
    // again.
    ASSERT_EQ(ZR_API_RescanAdapter(), Status::Ok); // nothing pending
    EXPECT_EQ(ZR_Adapter_GetCount(), 3);
    // The three ids refer to the present numbers. They do not shift as the unplugs are queued,
    // since numbering changes only at the rescan.
    for (uint8_t id = 0; id < 3; ++id)
        ASSERT_TRUE(sim().unplugAtRescan(id));
    ASSERT_EQ(ZR_API_RescanAdapter(), Status::Ok);
    EXPECT_EQ(ZR_Adapter_GetCount(), 0);
}

// A rescan may number the adapters in another order; the ids that name no adapter then, or one
// named already, are passed over, and the adapters not named follow in their order.
TEST_F(ControllerTest, RescanNumbersTheAdaptersInTheOrderGiven)
{
    const std::string first = adapterSerial(0), second = adapterSerial(1), third = adapterSerial(2);
    // Each entry is a present id and its place in the list is the new number: {2, 1, 0} turns the
    // three adapters round.
    sim().reorderAtRescan({2, 1, 0});
    EXPECT_EQ(adapterSerial(0), first) << "nothing changes before the rescan";
    ASSERT_EQ(ZR_API_RescanAdapter(), Status::Ok);
    EXPECT_EQ((std::vector<std::string>{adapterSerial(0), adapterSerial(1), adapterSerial(2)}),
              (std::vector<std::string>{third, second, first}));
    const PageRequest disks(ZR_PD_GetHDInfo, 2, 0, 32);
    ASSERT_GT(disks.returned(), 0);
    // The record must show the new number, although this adapter was number 0 when its disks were
    // loaded.
    EXPECT_EQ(get8(disks.record(0, HdInfo::Size), HdInfo::AdapterId), 2);

    ASSERT_EQ(ZR_API_RescanAdapter(), Status::Ok);
    EXPECT_EQ(adapterSerial(0), third) << "the order is used once";

    // The plugged adapter (id 2 after the unplug) first, then the rest as they were.
    ASSERT_TRUE(sim().unplugAtRescan(1));
    ASSERT_TRUE(sim().plugAtRescan(R"({"serial": "PLUGGED"})"));
    // The ids count after the unplug and the plug: third is 0, first is 1 and PLUGGED is 2. The
    // order takes 2, passes over 9, which names no adapter, and the repeated 2; then third and
    // first follow.
    sim().reorderAtRescan({2, 9, 2});
    ASSERT_EQ(ZR_API_RescanAdapter(), Status::Ok);
    ASSERT_EQ(ZR_Adapter_GetCount(), 3);
    EXPECT_EQ((std::vector<std::string>{adapterSerial(0), adapterSerial(1), adapterSerial(2)}),
              (std::vector<std::string>{"PLUGGED", third, first}));
}

TEST_F(ControllerTest, FaultsAnswerTheirCodeForTheirCalls)
{
    uint8_t config[AdapterConfig::Size] = {};
    uint8_t count = 1;
    // The last argument is the number of calls that fail: two answer 31 and the third is carried
    // out as usual. Left out, it means one call, as with ZR_PD_GetHDInfo_Ext below.
    ASSERT_TRUE(sim().failNext("ZR_Adapter_GetConfig", 31, 2));
    EXPECT_EQ(ZR_Adapter_GetConfig(0, &count, config), 31);
    EXPECT_EQ(ZR_Adapter_GetConfig(0, &count, config), 31);
    EXPECT_EQ(ZR_Adapter_GetConfig(0, &count, config), Status::Ok);

    // ZR_Adapter_GetCount returns a number and not a status, so the code set here is itself the
    // count that the caller sees.
    ASSERT_TRUE(sim().failAlways("ZR_Adapter_GetCount", 0));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ZR_Adapter_GetCount(), 0);
    ASSERT_TRUE(sim().failAlways("ZR_DG_Delete", 76));
    EXPECT_EQ(ZR_DG_Delete(0, 0), 76);
    sim().clearFaults();
    EXPECT_EQ(ZR_Adapter_GetCount(), 3);
    // With the faults cleared the call reaches the simulated controller again, whose own answer to
    // this request is 60.
    EXPECT_EQ(ZR_DG_Delete(0, 0), 60) << "the group still carries its array";

    // Names are checked: a function unknown to the simulator cannot be made to fail, and
    // ZR_Adapter_GetInfo, which answers with a count and no page header, cannot have its page
    // spoiled.
    EXPECT_FALSE(sim().failNext("ZR_No_Such_Function", 1));
    EXPECT_FALSE(
            sim().tamperNextPage("ZR_Adapter_GetInfo", SimController::PageTamper::DuplicateKeys));

    // A failing page call still fills the page; only the status reports the failure.
    ASSERT_TRUE(sim().failNext("ZR_PD_GetHDInfo_Ext", 19));
    const PageRequest failed(ZR_PD_GetHDInfo_Ext, 0, 0, 32);
    EXPECT_EQ(failed.status, 19);
    EXPECT_EQ(failed.returned(), 5);
    EXPECT_EQ(PageRequest(ZR_PD_GetHDInfo_Ext, 0, 0, 32).status, Status::Ok);

    // The list of every adapter fails alone, until it is ended.
    std::vector<uint8_t> records(AdapterInfo::MaxAdapters * AdapterInfo::Size);
    // This fault concerns only calls with NoAdapter; single adapters and the count go on working.
    // It lasts until it is set to 0 or clearFaults() is called.
    sim().failAdapterList(33);
    count = AdapterInfo::MaxAdapters;
    EXPECT_EQ(ZR_Adapter_GetInfo(NoAdapter, &count, records.data()), 33);
    EXPECT_EQ(ZR_Adapter_GetInfo(1, &count, records.data()), Status::Ok);
    EXPECT_EQ(ZR_Adapter_GetCount(), 3);
    sim().failAdapterList(0);
    count = AdapterInfo::MaxAdapters;
    EXPECT_EQ(ZR_Adapter_GetInfo(NoAdapter, &count, records.data()), Status::Ok);
    EXPECT_EQ(count, 3);
    sim().failAdapterList(33);
    sim().clearFaults();
    EXPECT_EQ(ZR_Adapter_GetInfo(NoAdapter, &count, records.data()), Status::Ok);
}

TEST_F(ControllerTest, TamperingSpoilsOnlyTheNextPage)
{
    load(manyRecordsScenario(10));
    // A transfer size of 1 KiB holds 4 disks or 3 arrays, which gives the tampered pages below
    // their sizes.
    ASSERT_TRUE(sim().patchField(0, SimController::Record::AdapterInfo, 0,
                                 AdapterInfo::MaxTransferKiB, 1, 2));
    using T = SimController::PageTamper;

    // In each pair of calls the first page is spoiled and the second shows that the tampering is
    // used up. Here the header claims 5 records, one more than the page can hold.
    ASSERT_TRUE(sim().tamperNextPage("ZR_PD_GetHDInfo_Ext", T::ReturnAboveCapacity));
    EXPECT_EQ(PageRequest(ZR_PD_GetHDInfo_Ext, 0, 0, 32).returned(), 5); // capacity 4
    EXPECT_EQ(PageRequest(ZR_PD_GetHDInfo_Ext, 0, 0, 32).returned(), 4);

    ASSERT_TRUE(sim().tamperNextPage("ZR_LD_GetStatus", T::NextNotAdvancing));
    // The spoiled next key repeats the start key 3, so a caller that trusts it would ask for the
    // same page for ever. Untouched, it is 3 + 4 = 7.
    EXPECT_EQ(PageRequest(ZR_LD_GetStatus, 0, 3, 4).next(), 3);
    EXPECT_EQ(PageRequest(ZR_LD_GetStatus, 0, 3, 4).next(), 7);

    ASSERT_TRUE(sim().tamperNextPage("ZR_LD_GetStatus", T::UnorderedKeys));
    EXPECT_EQ(PageRequest(ZR_LD_GetStatus, 0, 0, 4).keys(LdStatus::Size, LdStatus::Id),
              (std::vector<uint16_t>{4, 3, 2, 1}));
    EXPECT_EQ(PageRequest(ZR_LD_GetStatus, 0, 0, 4).keys(LdStatus::Size, LdStatus::Id),
              (std::vector<uint16_t>{1, 2, 3, 4}));

    // The page holds three arrays from key 5 on; the spoiled one gives the first key three times.
    ASSERT_TRUE(sim().tamperNextPage("ZR_LD_GetInfo", T::DuplicateKeys));
    EXPECT_EQ(PageRequest(ZR_LD_GetInfo, 0, 5, 32).keys(LdInfo::Size, LdInfo::Id),
              (std::vector<uint16_t>{5, 5, 5}));
    EXPECT_EQ(PageRequest(ZR_LD_GetInfo, 0, 5, 32).keys(LdInfo::Size, LdInfo::Id),
              (std::vector<uint16_t>{5, 6, 7}));
}

TEST_F(ControllerTest, CallLogRecordsCallsHeadersAndRecords)
{
    // Clears calls logged so far, so that the indexes below count from this test's first call.
    sim().clearCallLog();
    uint8_t count = 0;
    uint8_t info[AdapterInfo::Size];
    ASSERT_EQ(ZR_Adapter_GetInfo(1, &count, info), Status::Ok);
    const PageRequest page(ZR_DG_GetInfo, 0, 0, 7);
    const uint8_t preData[FlashPreData::Size] = {1, 2, 3};
    EXPECT_EQ(ZR_Flash_PreData(2, preData), Status::InvalidFlashDescriptor);
    EXPECT_EQ(ZR_LD_StartINIT(0, 4, 2), Status::InvalidLd);

    const std::vector<SimController::Call> log = sim().callLog();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].function, "ZR_Adapter_GetInfo");
    // The arguments are the adapter id and the count as it was passed in, 0, not as the call left
    // it. Buffers are not among them; their bytes are in recordIn and recordOut.
    EXPECT_EQ(log[0].arguments, (std::vector<int64_t>{1, 0}));
    EXPECT_EQ(log[0].recordOut, std::vector<uint8_t>(info, info + AdapterInfo::Size));

    EXPECT_EQ(log[1].function, "ZR_DG_GetInfo");
    EXPECT_TRUE(log[1].paged);
    EXPECT_EQ(log[1].headerIn.type, Page::TypePage);
    EXPECT_EQ(log[1].headerIn.req, 7);
    // This is the value PageRequest puts into the header before a call, so a header the controller
    // has not touched still shows Page::End.
    EXPECT_EQ(log[1].headerIn.next, Page::End);
    EXPECT_EQ(log[1].headerOut.returned, 1);
    EXPECT_EQ(log[1].headerOut.next, Page::End);
    EXPECT_EQ(log[1].recordOut.size(), DgInfo::Size);

    // Refused calls are logged too, with their arguments, the record passed in and the status they
    // answered.
    EXPECT_EQ(log[2].arguments, (std::vector<int64_t>{2}));
    ASSERT_EQ(log[2].recordIn.size(), FlashPreData::Size);
    EXPECT_EQ(log[2].recordIn[2], 3);
    EXPECT_EQ(log[2].status, Status::InvalidFlashDescriptor);
    EXPECT_EQ(log[3].arguments, (std::vector<int64_t>{0, 4, 2}));

    EXPECT_EQ(sim().callCount("ZR_DG_GetInfo"), 1u);
    EXPECT_EQ(sim().callCount("ZR_LD_GetInfo"), 0u);
    // Switching the log off stops the recording of entries but not the counting: the log stays at
    // 4 while the call still adds to callCount(). clearCallLog() empties both.
    sim().setCallLogEnabled(false);
    ZR_Adapter_GetCount();
    EXPECT_EQ(sim().callLog().size(), 4u);
    EXPECT_EQ(sim().callCount("ZR_Adapter_GetCount"), 1u);
    sim().clearCallLog();
    EXPECT_TRUE(sim().callLog().empty());
    EXPECT_EQ(sim().callCount("ZR_DG_GetInfo"), 0u);
}

TEST_F(ControllerTest, FlashFunctionsRefuseEmptyRecords)
{
    uint8_t buffer[FlashBinPage::Size] = {};
    // The two calls refuse the same zeroed buffer with different codes, one for the descriptor and
    // the other for the type.
    EXPECT_EQ(ZR_Flash_PreData(0, buffer), Status::InvalidFlashDescriptor);
    EXPECT_EQ(ZR_Flash_Bin(0, FlashBinPage::Command, FlashBinPage::KindFirst, buffer),
              Status::InvalidFlashType);
    EXPECT_STREQ(ZR_API_Version(), "1.0.0.0");
}

TEST_F(ControllerTest, PatchesOverrideBuiltFields)
{
    // The arguments are adapter, record kind, key, offset, value and width in bytes. A patch is
    // refused when no record has the key, the adapter does not exist, the field would run past the
    // record's end, or the width is 3.
    ASSERT_TRUE(sim().patchField(0, SimController::Record::DgInfo, 0, DgInfo::Activity, 1, 1));
    // The bytes include a closing 0, so the model reads as "XY" and nothing of the text built
    // before shows behind it.
    ASSERT_TRUE(
            sim().patchBytes(0, SimController::Record::HdInfo, 2, HdInfo::Model, {'X', 'Y', 0}));
    EXPECT_FALSE(sim().patchField(0, SimController::Record::DgInfo, 9, 0, 1, 1)); // no group 9
    EXPECT_FALSE(sim().patchField(5, SimController::Record::AdapterInfo, 0, 0, 1, 1));
    EXPECT_FALSE(sim().patchField(0, SimController::Record::LdStatus, 0, 7, 1, 2)); // past end
    EXPECT_FALSE(sim().patchField(0, SimController::Record::LdStatus, 0, 0, 1, 3));

    const PageRequest groups(ZR_DG_GetInfo, 0, 0, 1);
    EXPECT_EQ(get8(groups.record(0, DgInfo::Size), DgInfo::Activity), 1);
    const PageRequest disks(ZR_PD_GetHDInfo, 0, 2, 1, Page::TypeOne);
    EXPECT_STREQ(reinterpret_cast<const char *>(disks.record(0, HdInfo::Size) + HdInfo::Model),
                 "XY");
}

// One mutex guards the state: page walks, rescans and control calls from several threads
// see whole states (run under ThreadSanitizer too).
TEST_F(ControllerTest, ConcurrentCallersSeeConsistentPages)
{
    // With 64 disks a page of 32 is full, so any other count on an Ok page means that a walker saw
    // the state in the middle of a change.
    load(manyRecordsScenario(64));
    std::atomic<bool> stop{false};
    std::atomic<unsigned> bad{0};
    std::vector<std::thread> walkers;
    for (int t = 0; t < 3; ++t) {
        walkers.emplace_back([&] {
            for (int round = 0; round < 50; ++round) {
                const PageRequest page(ZR_PD_GetHDInfo_Ext, 0, 0, 32);
                if (page.status == Status::Ok && page.returned() != 32)
                    ++bad;
            }
        });
    }
    std::thread controller([&] {
        while (!stop) {
            // Plugged adapters are added after the present ones, so adapter 0, which the walkers
            // read, keeps its number and its disks through the rescans.
            sim().plugAtRescan(R"({"serial": "X"})");
            ZR_API_RescanAdapter();
            sim().callCount("ZR_PD_GetHDInfo_Ext");
        }
    });
    // The order matters: the walkers finish first, so that rescans go on for as long as pages are
    // read. Only then is stop set, without which joining the controller thread would never return.
    // The threads use locals by reference and so must end before the test does.
    for (std::thread &t : walkers)
        t.join();
    stop = true;
    controller.join();
    EXPECT_EQ(bad, 0u);
    // Three threads of 50 rounds make 150 calls; a lower count would mean that one was lost
    // between threads.
    EXPECT_EQ(sim().callCount("ZR_PD_GetHDInfo_Ext"), 150u);
}

} // namespace
