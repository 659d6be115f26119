/*
 * Answers the simulated controller's ZR_* calls from adapters held in memory, and carries the
 * control calls that plan faults, plugs, events and flash holds. A ZR_* call typically locks the
 * one mutex, opens its log entry with begin(), lets takeFault() override the answer, finds its
 * adapter, has RecordBuilder write a record or SimMutations change the model, and ends in
 * finish(). Adapter ids are positions in m_adapters and shift at a rescan, so state that must
 * follow an adapter is keyed by its handle. Methods ending in Locked, and the small internal
 * helpers, expect the mutex to be held already.
 */
#include "SimState.h"

#include "DefaultScenario.h"
#include "PrivateFolder.h"
#include "RecordBuilder.h"
#include "ScenarioAnchors.h"
#include "ScenarioReader.h"
#include "zr_api.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace Nolva::Sim {

using namespace ZrApi;

namespace {

// The names setFault(), setAdapterFault() and setPluggedFault() accept. takeFault() finds a fault
// by the text the operation passed to begin(), so a name here must match that text exactly or its
// fault would not fire.
const char *const functionNames[] = {
        "ZR_API_Initialize",
        "ZR_API_Version",
        "ZR_API_Finalize",
        "ZR_API_RescanAdapter",
        "ZR_Adapter_GetCount",
        "ZR_Adapter_GetInfo",
        "ZR_Adapter_GetConfig",
        "ZR_Adapter_SetConfig",
        "ZR_Adapter_Get_OEM_Info",
        "ZR_Adapter_Get_OEM_Data",
        "ZR_Adapter_Set_OEM_Data",
        "ZR_LD_GetInfo",
        "ZR_DG_GetInfo",
        "ZR_PD_GetHDInfo_Ext",
        "ZR_PD_GetHDInfo",
        "ZR_DG_GetConfig",
        "ZR_LD_GetStatus",
        "ZR_LD_GetConfig",
        "ZR_PD_GetConfig",
        "ZR_BLK_GetInfo",
        "ZR_PD_GetBGAStatus",
        "ZR_PD_GetHDRaidStatus",
        "ZR_LD_GetTargetLDInfo",
        "ZR_PD_GET_SMART_INFO",
        "ZR_Create_PackageVD",
        "ZR_CreateOrModify_DG",
        "ZR_CreateOrModify_VD",
        "ZR_DG_SetConfig",
        "ZR_LD_SetConfig",
        "ZR_DG_Delete",
        "ZR_LD_Delete",
        "ZR_DG_StartMigration",
        "ZR_LD_DG_StartRebuild",
        "ZR_LD_StartINIT",
        "ZR_LD_StartConsistencyCheck",
        "ZR_DG_BGAControl",
        "ZR_LD_BGAControl",
        "ZR_PD_SetConfig",
        "ZR_PD_BGAControl",
        "ZR_PD_StartMediaPatrol",
        "ZR_PD_Spare2FreeHD",
        "ZR_PD_FreeHD2GlobalSpare",
        "ZR_PD_FreeHD2DGSpare",
        "ZR_PD_WipeHDMDD",
        "ZR_EVT_GetEvent",
        "ZR_Flash_GetHeaderInfo",
        "ZR_Flash_PreData",
        "ZR_Flash_Bin",
};
// Adding or dropping a name fails to compile until this number is changed with it.
static_assert(sizeof(functionNames) / sizeof(functionNames[0]) == 48);

// The operations whose pages tamperNextPage() may spoil; fillPage() looks the tampering up by the
// same text.
const char *const pagedNames[] = {
        "ZR_LD_GetInfo",   "ZR_DG_GetInfo",      "ZR_PD_GetHDInfo_Ext",   "ZR_PD_GetHDInfo",
        "ZR_DG_GetConfig", "ZR_LD_GetStatus",    "ZR_LD_GetConfig",       "ZR_PD_GetConfig",
        "ZR_BLK_GetInfo",  "ZR_PD_GetBGAStatus", "ZR_PD_GetHDRaidStatus",
};

bool isFunction(const std::string &name)
{
    return std::any_of(std::begin(functionNames), std::end(functionNames),
                       [&name](const char *f) { return name == f; });
}

bool isPaged(const std::string &name)
{
    return std::any_of(std::begin(pagedNames), std::end(pagedNames),
                       [&name](const char *f) { return name == f; });
}

// The byte size of one record in a page of this kind. fillPage() divides by it, so a new list kind
// needs its case here before it can be paged; the 0 at the end stands for a value outside the
// cases.
std::size_t listRecordSize(ListKind kind)
{
    switch (kind) {
    case ListKind::LdInfo:
        return LdInfo::Size;
    case ListKind::DgInfo:
        return DgInfo::Size;
    case ListKind::HdInfoExt:
    case ListKind::HdInfo:
        return HdInfo::Size;
    case ListKind::DgConfig:
        return DgConfig::Size;
    case ListKind::LdStatus:
        return LdStatus::Size;
    case ListKind::LdConfig:
        return LdConfig::Size;
    case ListKind::HdConfig:
        return HdConfig::Size;
    case ListKind::BlockInfo:
        return BlockInfo::Size;
    case ListKind::HdBgaStatus:
        return HdBgaStatus::Size;
    case ListKind::HdRaidStatus:
        return HdRaidStatus::Size;
    }
    return 0;
}

// One list entry: its key and the object its record is built from.
struct Entry
{
    // The number the list is ordered by: array id, group id, disk id or block id. Besides it only
    // the member that suits the list kind is filled. The pointers lead into the adapter's own
    // maps, so an entry must not outlive the lock or a change of the model.
    uint16_t key;
    const SimArray *array;
    const SimDisk *disk;
    RecordBuilder::Block block;
};

// Calls `visit(entry)` for the list's entries in key order from the first whose key is
// `start` or above, until `visit` returns false.
template <typename Visit>
void visitEntries(ListKind kind, const SimAdapter &adapter, uint16_t start, Visit visit)
{
    // The lists kept in key order are read from the start key on; the others are gathered
    // whole and ordered first.
    std::vector<Entry> entries;
    switch (kind) {
    case ListKind::LdInfo:
    case ListKind::LdStatus:
    case ListKind::LdConfig:
        entries.reserve(adapter.arrays.size());
        for (const auto &a : adapter.arrays) {
            // A disk group may stand without an array on it and then has no place in the array
            // lists.
            if (a.second.hasArray)
                entries.push_back({a.second.ldId, &a.second, nullptr, {}});
        }
        // The map is keyed by group id, and array ids need not rise with group ids, so the entries
        // are put in array id order here.
        std::sort(entries.begin(), entries.end(),
                  [](const Entry &x, const Entry &y) { return x.key < y.key; });
        break;
    case ListKind::DgInfo:
    case ListKind::DgConfig:
        // The start key need not exist: with groups 1 and 5, a start of 3 begins at 5. A caller
        // can therefore go on from a key whose object has been deleted since the last page.
        for (auto a = adapter.arrays.lower_bound(start); a != adapter.arrays.end(); ++a) {
            if (!visit(Entry{a->first, &a->second, nullptr, {}}))
                return;
        }
        return;
    case ListKind::HdInfoExt:
    case ListKind::HdInfo:
    case ListKind::HdConfig:
    case ListKind::HdBgaStatus:
    case ListKind::HdRaidStatus:
        for (auto d = adapter.disks.lower_bound(start); d != adapter.disks.end(); ++d) {
            // A disk marked by removeDiskRaidStatus() is passed over in this list alone; the other
            // disk lists still show it.
            if (kind == ListKind::HdRaidStatus && d->second.raidStatusMissing)
                continue;
            if (!visit(Entry{d->first, nullptr, &d->second, {}}))
                return;
        }
        return;
    case ListKind::BlockInfo:
        for (const RecordBuilder::Block &b : RecordBuilder::blocks(adapter))
            entries.push_back({b.id, nullptr, nullptr, b});
        break;
    }
    // The binary search needs ascending keys: the arrays were sorted above, while the blocks stand
    // in the order blocks() returns them.
    auto entry = std::lower_bound(entries.begin(), entries.end(), start,
                                  [](const Entry &e, uint16_t key) { return e.key < key; });
    for (; entry != entries.end(); ++entry) {
        if (!visit(*entry))
            return;
    }
}

// What the records of one page share, gathered once for the page when its kind needs it.
struct PageFacts
{
    // The kinds tested here must match what buildRecord() dereferences: LdInfo needs starts and
    // sizes, DgInfo sizes, HdRaidStatus roles. Reading an optional left empty would be undefined
    // behaviour.
    PageFacts(ListKind kind, const SimAdapter &adapter)
    {
        if (kind == ListKind::LdInfo)
            starts.emplace(adapter);
        if (kind == ListKind::LdInfo || kind == ListKind::DgInfo)
            sizes.emplace(adapter);
        if (kind == ListKind::HdRaidStatus)
            roles.emplace(adapter);
    }
    std::optional<RecordBuilder::BlockStarts> starts;
    std::optional<RecordBuilder::DiskSizes> sizes;
    std::optional<RecordBuilder::DiskRoles> roles;
};

// Writes one record for an entry that visitEntries() produced for the same kind. The array or disk
// pointer is dereferenced unchecked, so an entry or facts made for another kind must not be
// passed.
void buildRecord(ListKind kind, uint8_t adapterId, const SimAdapter &adapter, const Entry &entry,
                 const PageFacts &facts, uint8_t *record)
{
    switch (kind) {
    case ListKind::LdInfo:
        RecordBuilder::ldInfo(adapter, *entry.array, *facts.starts, *facts.sizes, record);
        break;
    case ListKind::DgInfo:
        RecordBuilder::dgInfo(adapter, *entry.array, *facts.sizes, record);
        break;
    case ListKind::HdInfoExt:
    case ListKind::HdInfo:
        RecordBuilder::hdInfo(adapter, adapterId, *entry.disk, record);
        break;
    case ListKind::DgConfig:
        RecordBuilder::dgConfig(adapter, *entry.array, record);
        break;
    case ListKind::LdStatus:
        RecordBuilder::ldStatus(adapter, *entry.array, record);
        break;
    case ListKind::LdConfig:
        RecordBuilder::ldConfig(adapter, *entry.array, record);
        break;
    case ListKind::HdConfig:
        RecordBuilder::hdConfig(adapter, *entry.disk, record);
        break;
    case ListKind::BlockInfo:
        RecordBuilder::blockInfo(adapter, entry.block, record);
        break;
    case ListKind::HdBgaStatus:
        RecordBuilder::hdBgaStatus(adapter, *entry.disk, record);
        break;
    case ListKind::HdRaidStatus:
        RecordBuilder::hdRaidStatus(adapter, *entry.disk, *facts.roles, record);
        break;
    }
}

// Taken from the page before and again after it is filled, so the call log keeps both the request
// and the reply, although they share one buffer.
SimController::PageHeader readHeader(const uint8_t *page)
{
    SimController::PageHeader header;
    header.type = get8(page, Page::Type);
    header.key = get16(page, Page::Key);
    header.req = get16(page, Page::Req);
    header.returned = get16(page, Page::Return);
    header.next = get16(page, Page::Next);
    return header;
}

// Reads a scenario file of at most maxScenarioBytes.
bool readScenarioFile(const std::string &path, std::string *text, std::string *error)
{
    constexpr std::size_t maxScenarioBytes = 16 * 1024 * 1024;
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) {
        if (error)
            *error = path + ": cannot be opened";
        return false;
    }
    text->clear();
    char buffer[65536];
    // The last read is usually short and sets the stream's fail state, yet its bytes count. A file
    // of 70000 bytes gives 65536, then 4464 through the gcount() test, and then 0, which ends the
    // loop.
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        text->append(buffer, std::size_t(file.gcount()));
        // Checked after each chunk, so an oversized or endless source is given up at most one 64
        // KiB buffer past the limit.
        if (text->size() > maxScenarioBytes) {
            if (error)
                *error = path + ": larger than " + std::to_string(maxScenarioBytes) + " bytes";
            return false;
        }
    }
    // Reaching the end also stops the loop, but only a real input error sets the bad state.
    if (file.bad()) {
        if (error)
            *error = path + ": cannot be read";
        return false;
    }
    return true;
}

} // namespace

SimState &SimState::instance()
{
    // Never destroyed: callers may reach the controller from static destructors of other
    // libraries and from threads still running at exit.
    static SimState *const state = new SimState;
    return *state;
}

// Takes no lock, as nobody else can reach the object until the static in instance() is set. A load
// error is dropped here and leaves no adapters; initialize() loads again and reports it.
SimState::SimState()
{
    std::string error;
    loadConfiguredLocked(&error);
}

// --- ZR_* operations ---------------------------------------------------------------------

uint8_t SimState::initialize()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Call &call = begin("ZR_API_Initialize", {});
    if (const auto fault = takeFault(call))
        return finish(call, *fault);
    std::string error;
    // Loads the scenario afresh, so changes made to arrays and disks so far are lost, while the
    // call log and the faults set by function name stay. A planned fault returns above and leaves
    // the model as it was.
    const bool loaded = loadConfiguredLocked(&error);
    if (!loaded) {
        std::fprintf(stderr, "zr_api: %s\n", error.c_str());
        return finish(call, Status::Failed);
    }
    return finish(call, Status::Ok);
}

uint8_t SimState::finalize()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Call &call = begin("ZR_API_Finalize", {});
    if (const auto fault = takeFault(call))
        return finish(call, *fault);
    return finish(call, Status::Ok);
}

uint8_t SimState::rescan()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Call &call = begin("ZR_API_RescanAdapter", {});
    if (const auto fault = takeFault(call))
        return finish(call, *fault);
    // Planned changes take effect in a fixed order: unplugs, plugs, then the new order. A rescan
    // answered by a planned fault has returned already, so they wait for the next one.
    if (!m_unplugs.empty()) {
        // Matched by handle, because ids may have shifted between the unplug request and this
        // rescan.
        const auto gone = [this](const SimAdapter &a) {
            return std::find(m_unplugs.begin(), m_unplugs.end(), a.handle) != m_unplugs.end();
        };
        m_adapters.erase(std::remove_if(m_adapters.begin(), m_adapters.end(), gone),
                         m_adapters.end());
        m_unplugs.clear();
    }
    for (SimAdapter &adapter : m_plugs) {
        // The adapters already present come first; a plug that finds the list at its maximum is
        // dropped when the plans are cleared below.
        if (m_adapters.size() < AdapterInfo::MaxAdapters)
            m_adapters.push_back(std::move(adapter));
    }
    m_plugs.clear();
    // The ids in the order are positions after the unplugs and plugs above. With three adapters
    // and the order 2, 0, 2, 7, the repeated 2 and the unknown 7 are skipped, adapter 1 is added
    // at the end, and the result is 2, 0, 1.
    if (!m_reorder.empty()) {
        std::vector<bool> taken(m_adapters.size(), false);
        std::vector<SimAdapter> ordered;
        for (const uint8_t id : m_reorder) {
            if (id < m_adapters.size() && !taken[id]) {
                // Marks the slot as moved from; moving it a second time would put an emptied
                // adapter into the list.
                taken[id] = true;
                ordered.push_back(std::move(m_adapters[id]));
            }
        }
        for (std::size_t id = 0; id < m_adapters.size(); ++id) {
            if (!taken[id])
                ordered.push_back(std::move(m_adapters[id]));
        }
        m_adapters = std::move(ordered);
        m_reorder.clear();
    }
    return finish(call, Status::Ok);
}

uint8_t SimState::adapterCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Call &call = begin("ZR_Adapter_GetCount", {});
    if (const auto fault = takeFault(call))
        return finish(call, *fault);
    // The count itself travels in the status byte, so a planned fault for this call reaches the
    // caller as a number of adapters.
    return finish(call, static_cast<uint8_t>(m_adapters.size()));
}

uint8_t SimState::adapterInfo(uint8_t adapterId, uint8_t *count, uint8_t *info)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Call &call = begin("ZR_Adapter_GetInfo", {adapterId, count ? *count : -1});
    if (const auto fault = takeFault(call))
        return finish(call, *fault);
    if (!info)
        return finish(call, Status::InvalidParameter);
    // This id asks for the whole list. The fault set by failAdapterList() applies to this form
    // alone, so single adapters can still be read while the list fails.
    if (adapterId == NoAdapter) {
        if (m_adapterListFault != 0)
            return finish(call, m_adapterListFault);
        if (!count)
            return finish(call, Status::InvalidParameter);
        // The count byte gives the room on entry; 0 or 1 means one record.
        const std::size_t room = std::max<std::size_t>(*count, 1);
        // Bounded by the adapters present, the fixed maximum and the caller's room. With 3
        // adapters and a count byte of 2, two records are written and the byte stays 2; with a
        // count byte of 8 it becomes 3.
        const std::size_t n = std::min({m_adapters.size(), AdapterInfo::MaxAdapters, room});
        for (std::size_t i = 0; i < n; ++i)
            RecordBuilder::adapterInfo(m_adapters[i], info + i * AdapterInfo::Size);
        *count = static_cast<uint8_t>(n);
        keepOutput(call, info, info + n * AdapterInfo::Size);
        return finish(call, Status::Ok);
    }
    const SimAdapter *adapter = adapterLocked(adapterId);
    if (!adapter)
        return finish(call, Status::InvalidAdapter);
    RecordBuilder::adapterInfo(*adapter, info);
    keepOutput(call, info, info + AdapterInfo::Size);
    return finish(call, Status::Ok);
}

uint8_t SimState::adapterConfig(uint8_t adapterId, uint8_t *count, uint8_t *config)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Call &call = begin("ZR_Adapter_GetConfig", {adapterId, count ? *count : -1});
    if (const auto fault = takeFault(call))
        return finish(call, *fault);
    if (!config)
        return finish(call, Status::InvalidParameter);
    const SimAdapter *adapter = adapterLocked(adapterId);
    if (!adapter)
        return finish(call, Status::InvalidAdapter);
    RecordBuilder::adapterConfig(*adapter, config);
    keepOutput(call, config, config + AdapterConfig::Size);
    return finish(call, Status::Ok);
}

uint8_t SimState::oemInfo(uint8_t adapterId, uint8_t *record)
{
    return oemRead("ZR_Adapter_Get_OEM_Info", adapterId, record,
                   [](const SimAdapter &adapter, uint8_t *out) {
                       RecordBuilder::oemInfo(adapter, out);
                       return true;
                   });
}

uint8_t SimState::oemData(uint8_t adapterId, uint8_t *record)
{
    return oemRead("ZR_Adapter_Get_OEM_Data", adapterId, record,
                   [](const SimAdapter &adapter, uint8_t *out) {
                       // One buffer is both request and reply: the wanted type is read from it as
                       // an argument, before oemData() can write over it. A false result turns
                       // into NotSupported in oemRead().
                       return RecordBuilder::oemData(adapter, get8(out, OemData::Type), out);
                   });
}

// The shared course of both OEM reads; they differ in `fill`, which writes the reply and returns
// false when the adapter has none. The caller's buffer must hold Oem::RecordSize bytes with a
// valid header even for a read.
uint8_t SimState::oemRead(const char *function, uint8_t adapterId, uint8_t *record,
                          const std::function<bool(const SimAdapter &, uint8_t *)> &fill)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Call &call = begin(function, {adapterId});
    if (record)
        call.recordIn.assign(record, record + Oem::RecordSize);
    if (const auto fault = takeFault(call))
        return finish(call, *fault);
    if (!record || !Oem::hasHeader(record))
        return finish(call, Status::InvalidParameter);
    const SimAdapter *adapter = adapterLocked(adapterId);
    if (!adapter)
        return finish(call, Status::InvalidAdapter);
    if (!fill(*adapter, record))
        return finish(call, Status::NotSupported);
    keepOutput(call, record, record + Oem::RecordSize);
    return finish(call, Status::Ok);
}

uint8_t SimState::page(const char *function, ListKind kind, uint8_t adapterId, uint8_t *page)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Call &call = begin(function, {adapterId});
    call.paged = true;
    // Without a page there is no header to log and nothing to fill, but a planned fault still
    // counts as used and wins over the parameter error.
    if (!page)
        return finish(call, takeFault(call).value_or(Status::InvalidParameter));
    call.headerIn = readHeader(page);
    // Taken once here but applied only in the last line. takeFault() counts down a limited fault,
    // so asking again in the same call would use up two.
    const std::optional<uint8_t> fault = takeFault(call);
    const SimAdapter *adapter = adapterLocked(adapterId);
    uint8_t status = Status::Ok;
    if (!adapter)
        status = Status::InvalidAdapter;
    else if (call.headerIn.type != Page::TypePage && call.headerIn.type != Page::TypeOne)
        status = Status::InvalidParameter;
    // A failing call still fills the page, as a controller that reports an error after
    // writing its reply: callers must not trust the page of a failed call.
    if (status == Status::Ok)
        fillPage(kind, adapterId, *adapter, page, call);
    // When the adapter or the page type was refused the page is untouched, and this logs the same
    // header as the one that came in.
    call.headerOut = readHeader(page);
    return finish(call, fault.value_or(status));
}

void SimState::fillPage(ListKind kind, uint8_t adapterId, const SimAdapter &adapter, uint8_t *page,
                        Call &call)
{
    const std::size_t size = listRecordSize(kind);
    uint8_t info[AdapterInfo::Size];
    // The transfer limit is read from the built adapter record, the one adapterInfo() hands out,
    // so the page size follows what callers are told.
    RecordBuilder::adapterInfo(adapter, info);
    const std::size_t transfer = std::size_t(get16(info, AdapterInfo::MaxTransferKiB)) * 1024;
    // Whole records that fit in one transfer after the header. Supposing a 16-byte header and
    // 512-byte records, a 4 KiB limit gives 4080 / 512 = 7. The test keeps the unsigned
    // subtraction from wrapping when the limit is smaller than the header.
    const std::size_t capacity =
            transfer > Page::HeaderSize ? (transfer - Page::HeaderSize) / size : 0;
    const uint16_t start = call.headerIn.key;
    // A request for 0 records is allowed: nothing is placed, and the next key becomes the first
    // key at or above the start.
    std::size_t wanted = std::min<std::size_t>(call.headerIn.req, capacity);
    if (call.headerIn.type == Page::TypeOne)
        wanted = std::min<std::size_t>(wanted, 1);

    // The records placed and the one after them, whose key is the page's next key.
    // The records placed, then the key of the one after them: the page's next key.
    uint8_t *records = page + Page::HeaderSize;
    std::size_t placed = 0;
    uint16_t next = Page::End;
    // The end mark as start key means the caller has already read the last page; the reply is then
    // empty and ends again.
    if (start != Page::End) {
        std::optional<PageFacts> facts;
        // With keys 1, 2, 5, 9, a start of 2 and two records wanted, 2 and 5 are placed and the
        // next key is 9. The page starting at 9 places one record, and its next key remains the
        // end mark.
        visitEntries(kind, adapter, start, [&](const Entry &entry) {
            if (placed == wanted) {
                next = entry.key;
                return false;
            }
            // Gathered at the first record, so a page with nothing to place does not pay for it.
            if (!facts)
                facts.emplace(kind, adapter);
            buildRecord(kind, adapterId, adapter, entry, *facts, records + placed * size);
            ++placed;
            return true;
        });
    }
    uint16_t returned = static_cast<uint16_t>(placed);

    // Tampering works on the finished page and is used up by it. A call that failed before filling
    // a page leaves it waiting for the next.
    const auto tamper = m_tampers.find(call.function);
    if (tamper != m_tampers.end()) {
        switch (tamper->second) {
        case SimController::PageTamper::ReturnAboveCapacity:
            // One more than could fit, held to the 16 bits of the field.
            returned = static_cast<uint16_t>(std::min<std::size_t>(capacity + 1, 0xFFFF));
            break;
        case SimController::PageTamper::NextNotAdvancing:
            // A caller that follows the next key without comparing it to its own start would ask
            // for this same page again.
            next = start;
            break;
        case SimController::PageTamper::UnorderedKeys:
            // Reverses the records by swapping whole ones from both ends: of five, 0 and 4 then 1
            // and 3 change places and 2 stays. A page with fewer than two records comes out
            // unchanged.
            for (std::size_t i = 0; i < placed / 2; ++i)
                std::swap_ranges(records + i * size, records + (i + 1) * size,
                                 records + (placed - 1 - i) * size);
            break;
        case SimController::PageTamper::DuplicateKeys:
            for (std::size_t i = 1; i < placed; ++i)
                std::memcpy(records + i * size, records, size);
            break;
        }
        m_tampers.erase(tamper);
    }
    put16(page, Page::Return, returned);
    put16(page, Page::Next, next);
    // The log keeps the records really placed, whatever count the header claims.
    keepOutput(call, records, records + placed * size);
}

// The map is keyed by group id, so an array id takes a walk through it. The result points into the
// adapter and holds only under the lock while its arrays are unchanged.
const SimArray *SimState::arrayByLdLocked(const SimAdapter &adapter, uint16_t ldId)
{
    for (const auto &entry : adapter.arrays) {
        if (entry.second.hasArray && entry.second.ldId == ldId)
            return &entry.second;
    }
    return nullptr;
}

uint8_t SimState::targetInfo(uint8_t adapterId, uint16_t ldId, uint8_t *record)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Call &call = begin("ZR_LD_GetTargetLDInfo", {adapterId, ldId});
    if (const auto fault = takeFault(call))
        return finish(call, *fault);
    if (!record)
        return finish(call, Status::InvalidParameter);
    const SimAdapter *adapter = adapterLocked(adapterId);
    if (!adapter)
        return finish(call, Status::InvalidAdapter);
    const SimArray *array = arrayByLdLocked(*adapter, ldId);
    if (!array)
        return finish(call, Status::InvalidLd);
    // Target data exists only for an array that migrates; one without a migration is answered with
    // this status, and the record is left unwritten.
    if (!RecordBuilder::migrates(*array))
        return finish(call, Status::LdHasNoBga);
    RecordBuilder::ldTarget(*adapter, *array, record);
    keepOutput(call, record, record + LdInfo::Size);
    return finish(call, Status::Ok);
}

uint8_t SimState::smartInfo(uint8_t adapterId, uint16_t diskId, uint8_t maxAttributes,
                            uint8_t *record)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Call &call = begin("ZR_PD_GET_SMART_INFO", {adapterId, diskId, maxAttributes});
    if (const auto fault = takeFault(call))
        return finish(call, *fault);
    if (!record)
        return finish(call, Status::InvalidParameter);
    const SimAdapter *adapter = adapterLocked(adapterId);
    if (!adapter)
        return finish(call, Status::InvalidAdapter);
    const auto disk = adapter->disks.find(diskId);
    if (disk == adapter->disks.end())
        return finish(call, Status::InvalidPd);
    // Built whole, then cut to the entries the caller has room for.
    uint8_t full[Smart::Size];
    RecordBuilder::smart(*adapter, disk->second, full);
    // Asking for more entries than the record has is cut to its maximum, so the copy stays inside
    // `full`. With 0 only the part before the entries is copied.
    const std::size_t room = std::min<std::size_t>(maxAttributes, Smart::MaxEntries);
    const std::size_t bytes = Smart::Entries + room * Smart::EntrySize;
    std::memcpy(record, full, bytes);
    keepOutput(call, record, record + bytes);
    return finish(call, Status::Ok);
}

uint8_t SimState::events(uint8_t adapterId, uint8_t maxCount, uint8_t *count, uint8_t *records)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Call &call = begin("ZR_EVT_GetEvent", {adapterId, maxCount});
    // Taken and cleared before the checks, so a planned wrong count is used up even by a call that
    // then fails.
    const std::optional<uint8_t> misreport = m_eventCountMisreport;
    m_eventCountMisreport.reset();
    // Failures write nothing, not even the count.
    if (const auto fault = takeFault(call))
        return finish(call, *fault);
    if (!count || !records)
        return finish(call, Status::InvalidParameter);
    SimAdapter *adapter = adapterLocked(adapterId);
    if (!adapter)
        return finish(call, Status::InvalidAdapter);
    // The cursor counts the events already delivered and stays at or below the size of the list;
    // otherwise this unsigned difference would wrap.
    const std::size_t pending = adapter->events.size() - adapter->eventCursor;
    const std::size_t placed =
            std::min({pending, std::size_t(maxCount), std::size_t(Event::MaxBatch)});
    for (std::size_t i = 0; i < placed; ++i)
        RecordBuilder::event(adapter->events[adapter->eventCursor + i], records + i * Event::Size);
    // Delivered events stay in the log but are not handed out again unless redeliverEventsFrom()
    // moves the cursor. With 10 pending and a maximum of 4, this call delivers 4 and leaves 6.
    adapter->eventCursor += placed;
    *count = misreport.value_or(static_cast<uint8_t>(placed));
    keepOutput(call, records, records + placed * Event::Size);
    return finish(call, Status::Ok);
}

void SimState::logVersion()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    finish(begin("ZR_API_Version", {}), Status::Ok);
}

namespace {

// The adapter's arrays by array id, as the array observer reports them.
std::map<uint16_t, SimController::ArrayChange> arraysOf(const SimAdapter &adapter,
                                                        uint8_t adapterId)
{
    std::map<uint16_t, SimController::ArrayChange> arrays;
    for (const auto &entry : adapter.arrays) {
        const SimArray &array = entry.second;
        if (!array.hasArray)
            continue;
        // Filled with copies, since a deleted array is reported after it has left the model, and
        // the observer runs without the lock.
        SimController::ArrayChange change;
        change.adapterId = adapterId;
        change.adapterSerial = adapter.serial;
        change.vendorId = adapter.vendorId;
        change.deviceId = adapter.deviceId;
        change.subVendorId = adapter.subVendorId;
        change.subDevice = adapter.subDevice;
        change.revision = adapter.revision;
        change.firmwareVersion = adapter.firmwareVersion;
        change.arrayId = array.ldId;
        change.name = array.name;
        change.capacityKiB = RecordBuilder::arrayCapacity(adapter, array);
        arrays.emplace(array.ldId, std::move(change));
    }
    return arrays;
}

} // namespace

void SimState::setArrayObserver(SimController::ArrayObserver observer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_arrayObserver = std::move(observer);
}

void SimState::setWallClock(SimController::WallClock clock)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_wallClock = std::move(clock);
}

// Called with the mutex held, so a clock set through setWallClock() must not call back into this
// object. Without one the system time is used.
std::time_t SimState::wallTimeLocked() const
{
    return m_wallClock ? m_wallClock() : std::time(nullptr);
}

// Runs one changing operation under the lock, then tells the observer about arrays that appeared
// or vanished. The observer is called after the lock is released: the mutex is not recursive, so
// an observer that called back in would otherwise deadlock.
uint8_t SimState::mutate(const char *function, std::vector<int64_t> arguments, uint8_t adapterId,
                         const uint8_t *record, std::size_t recordSize,
                         const std::function<uint8_t(SimMutations &)> &mutation)
{
    std::vector<SimController::ArrayChange> changes;
    SimController::ArrayObserver observer;
    uint8_t status = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        status = mutateLocked(function, std::move(arguments), adapterId, record, recordSize,
                              mutation, changes);
        // Copied under the lock, because setArrayObserver() may replace the member while the copy
        // is being called.
        if (!changes.empty())
            observer = m_arrayObserver;
    }
    if (observer)
        for (const SimController::ArrayChange &change : changes)
            observer(change);
    return status;
}

uint8_t SimState::mutateLocked(const char *function, std::vector<int64_t> arguments,
                               uint8_t adapterId, const uint8_t *record, std::size_t recordSize,
                               const std::function<uint8_t(SimMutations &)> &mutation,
                               std::vector<SimController::ArrayChange> &changes)
{
    Call &call = begin(function, std::move(arguments));
    if (record)
        call.recordIn.assign(record, record + recordSize);
    // A planned fault ends the call before the mutation, so the model does not change.
    if (const auto fault = takeFault(call))
        return finish(call, *fault);
    // Operations that take no record pass a size of 0 and go on with a null pointer.
    if (recordSize != 0 && !record)
        return finish(call, Status::InvalidParameter);
    SimAdapter *adapter = adapterLocked(adapterId);
    if (!adapter)
        return finish(call, Status::InvalidAdapter);
    // Created and deleted arrays are found by comparing the array ids before and after, so a
    // mutation need not report them. With 0 and 1 before and 1 and 2 after, the removal of 0 is
    // listed first, then the creation of 2. A change to an array that keeps its id is not listed.
    const auto before = arraysOf(*adapter, adapterId);
    SimMutations mutations(*adapter);
    const uint8_t status = mutation(mutations);
    auto after = arraysOf(*adapter, adapterId);
    for (const auto &entry : before)
        if (after.count(entry.first) == 0)
            changes.push_back(entry.second);
    for (auto &entry : after)
        if (before.count(entry.first) == 0) {
            entry.second.created = true;
            changes.push_back(std::move(entry.second));
        }
    // Some mutations write their answer into the caller's record, such as the id of a new group,
    // so the log takes it again after the change, also when the mutation failed.
    if (record)
        keepOutput(call, record, record + recordSize);
    return finish(call, status);
}

uint8_t SimState::dgDelete(uint8_t adapterId, uint16_t dgId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Call &call = begin("ZR_DG_Delete", {adapterId, dgId});
    const std::optional<uint8_t> fault = takeFault(call);
    // A planned fault with this status is special: the deletion still runs, with the flag that
    // leaves stale metadata on the disks, and the call then answers 76. Other planned faults stop
    // the call before anything is deleted.
    constexpr uint8_t NotClean = 76;
    if (fault && *fault != NotClean)
        return finish(call, *fault);
    SimAdapter *adapter = adapterLocked(adapterId);
    if (!adapter)
        return finish(call, Status::InvalidAdapter);
    const uint8_t status = SimMutations(*adapter).dgDelete(dgId, fault.has_value());
    return finish(call, fault ? NotClean : status);
}

// Reads the first `size` bytes of a regular file; never blocks on a FIFO or a device.
static bool readFileStart(const char *path, uint8_t *buffer, std::size_t size)
{
    // Opening a FIFO for reading would normally wait for a writer; O_NONBLOCK prevents that, so
    // the type can be checked afterwards.
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    std::size_t done = 0;
    // The type is asked of the open descriptor, not the path, so the file checked is the file read
    // even if the path is replaced meanwhile.
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        while (done < size) {
            const ssize_t n = ::read(fd, buffer + done, size - done);
            // A read may give fewer bytes than asked and is repeated. End of file or an error
            // stops the loop, and the final comparison then reports failure for a file that is too
            // short.
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
    }
    ::close(fd);
    return done == size;
}

uint8_t SimState::flashHeader(const char *path, uint8_t *type, uint8_t *version, uint16_t *deviceId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Call &call = begin("ZR_Flash_GetHeaderInfo", {});
    // The log keeps the characters of the path as the input record, without the terminating zero.
    if (path)
        call.recordIn.assign(path, path + std::strlen(path));
    if (const auto fault = takeFault(call))
        return finish(call, *fault);
    if (!path || !type || !version || !deviceId)
        return finish(call, Status::InvalidParameter);
    uint8_t header[FlashHeader::Size] = {};
    // A file that cannot be opened, is not a regular file, is shorter than the header or lacks the
    // magic text gives the same status. The outputs are written only after these checks, and
    // `version` must have room for FlashVersionSize bytes.
    if (!readFileStart(path, header, sizeof header) ||
        std::memcmp(header + FlashHeader::Magic, FlashHeader::MagicText,
                    FlashHeader::MagicLength) != 0)
        return finish(call, Status::InvalidFlashDescriptor);
    *type = get8(header, FlashHeader::Type);
    getBytes(header, FlashHeader::Version, version, FlashVersionSize);
    *deviceId = get16(header, FlashHeader::DeviceId);
    keepOutput(call, header, header + sizeof header);
    return finish(call, Status::Ok);
}

// Answers operations the simulated controller does not offer: they are still counted and logged,
// and a planned fault can replace the NotSupported status.
uint8_t SimState::unsupported(const char *function, std::vector<int64_t> arguments,
                              const uint8_t *recordIn, std::size_t recordSize)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Call &call = begin(function, std::move(arguments));
    if (recordIn)
        call.recordIn.assign(recordIn, recordIn + recordSize);
    return finish(call, takeFault(call).value_or(Status::NotSupported));
}

uint8_t SimState::flashPreData(uint8_t adapterId, const uint8_t *preData)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Call &call = begin("ZR_Flash_PreData", {adapterId});
    if (preData)
        call.recordIn.assign(preData, preData + FlashPreData::Size);
    if (const auto fault = takeFault(call))
        return finish(call, *fault);
    const SimAdapter *adapter = adapterLocked(adapterId);
    if (!adapter)
        return finish(call, Status::InvalidAdapter);
    // Flash progress is kept by handle, so it stays with the adapter if a rescan gives it another
    // id.
    return finish(call, m_flash.preData(adapter->handle, preData));
}

uint8_t SimState::flashBin(uint8_t adapterId, uint8_t command, uint8_t kind, const uint8_t *page)
{
    // A unique_lock, because the waits below must release the mutex; otherwise releaseFlash()
    // could not get in to open the gate.
    std::unique_lock<std::mutex> lock(m_mutex);
    // The gate: wait while it stands before this page. The adapter is looked up again after
    // every wait, since control calls may have changed the state meanwhile.
    for (;;) {
        const SimAdapter *adapter = adapterLocked(adapterId);
        const unsigned number = adapter ? m_flash.nextPageCall(adapter->handle) : 0;
        // An empty holdBefore differs from every page number, so without a hold the loop ends at
        // once. An id that no longer names an adapter also leaves the loop and is refused further
        // down.
        if (!adapter || m_flash.holdBefore != number) {
            m_flash.heldAt.reset();
            break;
        }
        // Announced once per held page, to wake waitForFlashHold(). heldAt is cleared again on
        // leaving the gate, so a later wait does not see an old hold.
        if (m_flash.heldAt != number) {
            m_flash.heldAt = number;
            m_flashChanged.notify_all();
        }
        m_flashChanged.wait(lock);
    }
    // The delay releases the mutex, so other calls are served meanwhile. A notification can end it
    // early, which makes it a rough pace and not an exact time. The adapter pointer must not be
    // used after it, hence the fresh lookup below.
    if (const SimAdapter *adapter = adapterLocked(adapterId); adapter && adapter->flashPageDelayMs)
        m_flashChanged.wait_for(lock, std::chrono::milliseconds(adapter->flashPageDelayMs));

    // Opened only after the waits: the returned entry lives in the log or in the shared unlogged
    // call, and another call could drop or overwrite it while the mutex was released.
    Call &call = begin("ZR_Flash_Bin", {adapterId, command, kind});
    if (page)
        call.recordIn.assign(page, page + FlashBinPage::Data); // the page header only
    if (const auto fault = takeFault(call))
        return finish(call, *fault);
    SimAdapter *adapter = adapterLocked(adapterId);
    if (!adapter)
        return finish(call, Status::InvalidAdapter);
    // A planned refusal strikes when its page number is the next one due, on whichever adapter
    // reaches it first, and is then used up.
    if (m_flash.refusal && m_flash.refusal->first == m_flash.nextPageCall(adapter->handle)) {
        const uint8_t status = m_flash.refusal->second;
        m_flash.refusal.reset();
        m_flash.refusePage(adapter->handle);
        return finish(call, status);
    }
    const bool twoPass = adapter->advancedFeatures2 & AdapterInfo::FeatureTwoPassFlash;
    const SimFlash::PageResult result = m_flash.page(adapter->handle, command, kind, page, twoPass);
    // The last page makes the new firmware count at once: the version is taken from the finished
    // image, so later adapter records show it, and the event follows.
    if (result.imageComplete) {
        SimFlash::imageVersion(m_flash.completedImage(adapter->handle), &adapter->firmwareVersion);
        SimEvent event;
        event.eventClass = SimFlash::EventClass;
        event.code = SimFlash::EventCode;
        event.timeStamp = static_cast<uint32_t>(std::time(nullptr));
        appendEvent(*adapter, std::move(event));
    }
    return finish(call, result.status);
}

// --- SimController operations ------------------------------------------------------------

void SimState::reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    resetLocked();
}

// Drops plans, log, counts and flash state, then loads the configured scenario. The wall clock,
// the array observer and the handle counter stay, so handles given out before are not used again.
void SimState::resetLocked()
{
    m_faults.clear();
    m_adapterFaults.clear();
    m_adapterListFault = 0;
    m_tampers.clear();
    m_eventCountMisreport.reset();
    m_plugs.clear();
    m_unplugs.clear();
    m_reorder.clear();
    m_log.clear();
    m_counts.clear();
    m_logEnabled = true;
    m_flash.reset();
    // Wakes a flashBin() waiting at its gate, so that it looks at the reset flash state and the
    // new adapters.
    m_flashChanged.notify_all();
    std::string error;
    loadConfiguredLocked(&error);
}

// The scenario a start loads: its past events are dated from its first load, which the
// simulators' private folder keeps (see ScenarioAnchors).
bool SimState::loadConfiguredLocked(std::string *error)
{
    const char *path = std::getenv("NOLVA_SIM_SCENARIO");
    std::string text;
    // An unset variable and an empty one both select the built-in scenario.
    if (!path || !*path) {
        text = defaultScenario();
    } else if (!readScenarioFile(path, &text, error)) {
        // A failed load leaves no adapters, not the old ones, so a caller cannot go on working
        // with a scenario it did not ask for.
        install({});
        return false;
    }
    const std::string root = Platform::privateFolder();
    // Joined without a separator, so the root is expected to end in one. If the folder is missing
    // or cannot be prepared, the anchors get an empty path.
    const std::string folder = root.empty() ? std::string() : root + "sim";
    ScenarioAnchors anchors(
            !folder.empty() && Platform::preparePrivateFolder(folder) ? folder : std::string());
    return loadLocked(text, path && *path ? path : "default scenario", error,
                      anchors.firstLoad(text, wallTimeLocked()));
}

bool SimState::loadScenarioText(const std::string &text, const std::string &source,
                                std::string *error)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Dated from the current time, unlike the configured scenario, whose first load is remembered.
    return loadLocked(text, source, error, wallTimeLocked());
}

// The file is read without the lock, so slow storage does not hold up other calls. The lock is
// taken only to install the result, and loadScenarioText() takes it itself, so it must not be held
// here.
bool SimState::loadScenarioFile(const std::string &path, std::string *error)
{
    std::string text;
    if (!readScenarioFile(path, &text, error)) {
        std::lock_guard<std::mutex> lock(m_mutex);
        install({});
        return false;
    }
    return loadScenarioText(text, path, error);
}

bool SimState::loadLocked(const std::string &text, const std::string &source, std::string *error,
                          std::time_t loadTime)
{
    std::vector<SimAdapter> adapters;
    SimControllerSettings settings;
    std::string message;
    const bool read = ScenarioReader::read(text, &adapters, &message, &settings, loadTime);
    // Set even when the scenario was refused; it then has whatever the reader left in the
    // settings, by default the initial value.
    m_taskTick = settings.taskTick;
    if (!read) {
        install({});
        if (error)
            *error = source + ": " + message;
        return false;
    }
    install(std::move(adapters));
    return true;
}

// Each adapter gets a new handle even if the same scenario is loaded again, so adapter faults
// planned for the old ones do not strike the new. Plans for the next rescan are dropped, as they
// were made for the replaced adapters.
void SimState::install(std::vector<SimAdapter> adapters)
{
    for (SimAdapter &adapter : adapters)
        adapter.handle = m_nextHandle++;
    m_adapters = std::move(adapters);
    m_plugs.clear();
    m_unplugs.clear();
    m_reorder.clear();
}

// Gives the number without a log entry and without using up a planned fault, unlike
// adapterCount().
uint8_t SimState::visibleAdapters()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<uint8_t>(m_adapters.size());
}

bool SimState::plugAtRescan(const std::string &adapterJson, std::string *error)
{
    SimAdapter adapter;
    std::string message;
    // The time is fetched under the lock, the JSON is then read without it, and the lock is taken
    // again to queue the adapter.
    std::time_t now = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        now = wallTimeLocked();
    }
    if (!ScenarioReader::readAdapter(adapterJson, &adapter, &message, now)) {
        if (error)
            *error = message;
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // The handle is given now and not at the rescan, so setPluggedFault() can tie faults to an
    // adapter that is not yet visible.
    adapter.handle = m_nextHandle++;
    m_plugs.push_back(std::move(adapter));
    return true;
}

bool SimState::unplugAtRescan(uint8_t adapterId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const SimAdapter *adapter = adapterLocked(adapterId);
    if (!adapter)
        return false;
    m_unplugs.push_back(adapter->handle);
    return true;
}

// Replaces an order planned earlier. The ids are not checked here; rescan() skips those that do
// not fit by then.
void SimState::reorderAtRescan(const std::vector<uint8_t> &order)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_reorder = order;
}

bool SimState::patchBytes(uint8_t adapterId, RecordKind record, uint16_t key, std::size_t offset,
                          const std::vector<uint8_t> &bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    SimAdapter *adapter = adapterLocked(adapterId);
    const std::size_t size = RecordBuilder::recordSize(record);
    // The offset is tested first, so the subtraction cannot wrap, as adding offset and length
    // might. For a 64-byte record, 4 bytes at offset 60 are accepted and 5 are refused.
    if (!adapter || offset > size || bytes.size() > size - offset)
        return false;
    switch (record) {
    case RecordKind::AdapterInfo:
    case RecordKind::AdapterConfig:
    case RecordKind::OemInfo:
    case RecordKind::OemNxpVersion:
    case RecordKind::OemRinging:
        // An adapter has one of each of these records, so any key given is folded to 0 and their
        // patches gather under one entry.
        key = 0;
        break;
    case RecordKind::LdInfo:
    case RecordKind::LdStatus:
    case RecordKind::LdConfig:
        if (!arrayByLdLocked(*adapter, key))
            return false;
        break;
    case RecordKind::DgInfo:
    case RecordKind::DgConfig:
        if (!adapter->arrays.count(key))
            return false;
        break;
    case RecordKind::HdInfo:
    case RecordKind::HdConfig:
    case RecordKind::HdBgaStatus:
    case RecordKind::HdRaidStatus:
    case RecordKind::Smart:
        if (!adapter->disks.count(key))
            return false;
        break;
    case RecordKind::LdTarget:
        if (!arrayByLdLocked(*adapter, key))
            return false;
        break;
    case RecordKind::BlockInfo: {
        // Block ids are not stored in the model but follow from its current layout, so the list is
        // built to see whether the key exists.
        const std::vector<RecordBuilder::Block> all = RecordBuilder::blocks(*adapter);
        if (std::none_of(all.begin(), all.end(),
                         [key](const RecordBuilder::Block &b) { return b.id == key; }))
            return false;
        break;
    }
    }
    // Patches add up in the order given; a new one does not replace earlier ones for the same
    // record.
    adapter->patches[{record, key}].push_back({offset, bytes});
    return true;
}

// Replaces an earlier plan for the function. With a count of 2 the next two calls fail and the
// third works again; a count of 0 without `always` removes the plan.
bool SimState::setFault(const std::string &function, uint8_t status, unsigned count, bool always)
{
    if (!isFunction(function))
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (always || count > 0)
        m_faults[function] = Fault{status, count, always};
    else
        m_faults.erase(function);
    return true;
}

// Lasts until it is set to status 0 or the faults are cleared, with no count. It is tied to the
// handle, so it follows the adapter when a rescan changes its id.
bool SimState::setAdapterFault(uint8_t adapterId, const std::string &function, uint8_t status)
{
    if (!isFunction(function))
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    const SimAdapter *adapter = adapterLocked(adapterId);
    if (!adapter)
        return false;
    if (status != 0)
        m_adapterFaults[{adapter->handle, function}] = status;
    else
        m_adapterFaults.erase({adapter->handle, function});
    return true;
}

bool SimState::setPluggedFault(const std::string &function, uint8_t status)
{
    if (!isFunction(function))
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_plugs.empty())
        return false;
    // Applies to the adapter queued last, so it has to be called after that plug and before the
    // rescan that makes the adapter visible.
    if (status != 0)
        m_adapterFaults[{m_plugs.back().handle, function}] = status;
    else
        m_adapterFaults.erase({m_plugs.back().handle, function});
    return true;
}

// Leaves alone the flash hold, the planned flash refusal and the wipe failures set per disk.
void SimState::clearFaults()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults.clear();
    m_adapterFaults.clear();
    m_tampers.clear();
    m_eventCountMisreport.reset();
    m_adapterListFault = 0;
}

// Not used up by a call: the list keeps failing until this is set to 0, the faults are cleared or
// the state is reset.
void SimState::failAdapterList(uint8_t status)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_adapterListFault = status;
}

bool SimState::tamperNextPage(const std::string &function, SimController::PageTamper tamper)
{
    if (!isPaged(function))
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    // One tampering is kept per function, and a later one replaces it.
    m_tampers[function] = tamper;
    return true;
}

std::vector<SimState::Call> SimState::callLog()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::vector<Call>(m_log.begin(), m_log.end());
}

void SimState::clearCallLog()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_log.clear();
    m_counts.clear();
}

// Entries already logged stay, and calls are still counted while logging is off.
void SimState::setCallLogEnabled(bool enabled)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_logEnabled = enabled;
}

// Counts since the last clearing or reset. It can exceed the entries in the log, which drops its
// oldest when full.
unsigned SimState::callCount(const std::string &function)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_counts.find(function);
    return it == m_counts.end() ? 0 : it->second;
}

uint32_t SimState::pushEvent(uint8_t adapterId, SimEvent event)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    SimAdapter *adapter = adapterLocked(adapterId);
    // Sense data longer than an event record can hold is refused with 0, not cut.
    if (!adapter || event.sense.size() > Event::MaxSense)
        return 0;
    appendEvent(*adapter, std::move(event));
    return adapter->events.back().sequence;
}

// The sequence number is set here, whatever the event carried, so numbers rise by one in log
// order.
void SimState::appendEvent(SimAdapter &adapter, SimEvent event)
{
    if (adapter.events.size() >= SimController::maxEventLog) {
        adapter.events.erase(adapter.events.begin());
        // Removing the oldest event shifts the rest down, so a cursor at 3 must become 2 to point
        // at the same next event. At 0 the removed event had not been delivered and is lost.
        if (adapter.eventCursor > 0)
            --adapter.eventCursor;
    }
    event.sequence = adapter.nextSequence++;
    adapter.events.push_back(std::move(event));
}

// Events not yet delivered are dropped, and the next event gets the given number.
bool SimState::restartEventLog(uint8_t adapterId, uint32_t firstSequence)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    SimAdapter *adapter = adapterLocked(adapterId);
    if (!adapter)
        return false;
    adapter->events.clear();
    adapter->eventCursor = 0;
    adapter->nextSequence = firstSequence;
    return true;
}

bool SimState::redeliverEventsFrom(uint8_t adapterId, uint32_t sequence)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    SimAdapter *adapter = adapterLocked(adapterId);
    if (!adapter)
        return false;
    // With events 5, 6 and 7 and a sequence of 6 the cursor becomes 1, and the next read starts at
    // 6. If no event is that new, the cursor stands at the end and nothing is delivered. It can
    // also move forward and skip events.
    const auto first =
            std::find_if(adapter->events.begin(), adapter->events.end(),
                         [sequence](const SimEvent &e) { return e.sequence >= sequence; });
    adapter->eventCursor = std::size_t(first - adapter->events.begin());
    return true;
}

// Changes only the count byte of the next event call; the records written and the cursor follow
// the true number.
void SimState::misreportNextEventCount(uint8_t count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_eventCountMisreport = count;
}

bool SimState::removeDiskRaidStatus(uint8_t adapterId, uint16_t diskId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    SimAdapter *adapter = adapterLocked(adapterId);
    if (!adapter)
        return false;
    const auto disk = adapter->disks.find(diskId);
    if (disk == adapter->disks.end())
        return false;
    disk->second.raidStatusMissing = true;
    return true;
}

void SimState::tick(unsigned percent)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Adapters still queued for the next rescan are not in this list, so their tasks stand still.
    for (SimAdapter &adapter : m_adapters)
        SimMutations(adapter).tick(percent);
}

std::chrono::milliseconds SimState::taskTickInterval()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_taskTick;
}

// An adapter holds one such plan; naming another disk replaces the first.
bool SimState::failWipeOf(uint8_t adapterId, uint16_t diskId, uint8_t status)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    SimAdapter *adapter = adapterLocked(adapterId);
    if (!adapter)
        return false;
    adapter->wipeFailure.diskId = diskId;
    adapter->wipeFailure.status = status;
    return true;
}

bool SimState::writeFirmwareImage(const std::string &path, std::size_t size, uint8_t type,
                                  const std::array<uint16_t, 4> &version,
                                  std::optional<uint16_t> deviceId, uint8_t adapterId)
{
    // Without a device id the image gets that of the named adapter, which must then exist. The
    // lock covers just this lookup, not the writing of the file.
    if (!deviceId) {
        std::lock_guard<std::mutex> lock(m_mutex);
        const SimAdapter *adapter = adapterLocked(adapterId);
        if (!adapter)
            return false;
        deviceId = adapter->deviceId;
    }
    // The buffer holds at least a whole header, so the fields below are written inside it even for
    // a smaller size. It is cut to the size afterwards, which gives a file with a truncated header
    // that flashHeader() refuses.
    std::vector<uint8_t> image(std::max(size, FlashHeader::Size));
    putBytes(image.data(), FlashHeader::Magic, FlashHeader::MagicText, FlashHeader::MagicLength);
    put8(image.data(), FlashHeader::Type, type);
    // Four 16-bit numbers side by side, at offsets 0, 2, 4 and 6 from the version field.
    for (std::size_t i = 0; i < version.size(); ++i)
        put16(image.data(), FlashHeader::Version + 2 * i, version[i]);
    put16(image.data(), FlashHeader::DeviceId, *deviceId);
    image.resize(size);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char *>(image.data()), std::streamsize(image.size()));
    // Flushing brings out write errors that buffering would hide; a file that could not be opened
    // ends in false here too.
    return bool(file.flush());
}

void SimState::holdFlashBefore(unsigned page)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_flash.holdBefore = page;
    // A page call already waiting at another number must look again, since moving the hold lets it
    // pass.
    m_flashChanged.notify_all();
}

bool SimState::waitForFlashHold(std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_flashChanged.wait_for(lock, timeout, [this] {
        // holdBefore is tested first, because with no hold planned both optionals are empty and
        // would compare equal, which would report a page as held.
        return m_flash.holdBefore && m_flash.heldAt == m_flash.holdBefore;
    });
}

void SimState::releaseFlash()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_flash.holdBefore.reset();
    m_flashChanged.notify_all();
}

void SimState::refuseFlashPage(unsigned page, uint8_t status)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_flash.refusal = std::make_pair(page, status);
}

std::vector<uint8_t> SimState::flashedImage(uint8_t adapterId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const SimAdapter *adapter = adapterLocked(adapterId);
    return adapter ? m_flash.completedImage(adapter->handle) : std::vector<uint8_t>();
}

// --- internals ---------------------------------------------------------------------------

SimAdapter *SimState::adapterLocked(uint8_t adapterId)
{
    // The pointer leads into the vector, which a rescan or a load rebuilds, so it must not be kept
    // once the mutex has been released.
    return adapterId < m_adapters.size() ? &m_adapters[adapterId] : nullptr;
}

SimState::Call &SimState::begin(const char *function, std::initializer_list<int64_t> arguments)
{
    Call &call = startCall(function);
    // Copies the arguments into the call's own vector, so the reused unlogged call usually needs
    // no new memory for them.
    call.arguments.assign(arguments);
    return call;
}

SimState::Call &SimState::begin(const char *function, std::vector<int64_t> arguments)
{
    Call &call = startCall(function);
    call.arguments = std::move(arguments);
    return call;
}

// Counts the call and returns the entry to fill in. It is valid while the mutex is held, for the
// next call may drop the log entry or reuse the unlogged one.
SimState::Call &SimState::startCall(const char *function)
{
    const auto count = m_counts.find(std::string_view(function));
    if (count == m_counts.end())
        m_counts.emplace(function, 1);
    else
        ++count->second;
    Call *call = &m_unlogged;
    if (m_logEnabled) {
        // The oldest entry makes way first, so the log does not outgrow its limit.
        if (m_log.size() >= SimController::maxLoggedCalls)
            m_log.pop_front();
        call = &m_log.emplace_back();
    }
    // Emptied field by field: the unlogged call keeps its memory from call to call.
    call->function.assign(function);
    call->arguments.clear();
    call->paged = false;
    call->headerIn = SimController::PageHeader();
    call->headerOut = SimController::PageHeader();
    call->recordIn.clear();
    call->recordOut.clear();
    call->status = 0;
    return *call;
}

void SimState::keepOutput(Call &call, const uint8_t *begin, const uint8_t *end) const
{
    if (m_logEnabled)
        call.recordOut.assign(begin, end);
}

// Returns the status it stores, so that one return statement both logs and answers.
uint8_t SimState::finish(Call &call, uint8_t status)
{
    call.status = status;
    return status;
}

std::optional<uint8_t> SimState::takeFault(const Call &call)
{
    const std::string &function = call.function;
    // A first argument, where there is one, is taken as the adapter id. Operations without an
    // adapter must therefore pass an empty list, or another value could be matched to an adapter's
    // faults.
    if (!call.arguments.empty() && call.arguments.front() >= 0 && call.arguments.front() <= 255) {
        if (const SimAdapter *adapter =
                    adapterLocked(static_cast<uint8_t>(call.arguments.front()))) {
            const auto own = m_adapterFaults.find({adapter->handle, function});
            // The adapter's own fault wins and leaves the count of a fault planned for the
            // function as it was.
            if (own != m_adapterFaults.end())
                return own->second;
        }
    }
    const auto it = m_faults.find(function);
    if (it == m_faults.end())
        return std::nullopt;
    const uint8_t status = it->second.status;
    // Counts down a limited fault: from 2, the first call leaves 1 and the second reaches 0 and
    // removes it. setFault() does not store a limited fault with 0, from which this would wrap.
    // The status was copied above because the entry may be gone after this line.
    if (!it->second.always && --it->second.remaining == 0)
        m_faults.erase(it);
    return status;
}

} // namespace Nolva::Sim
