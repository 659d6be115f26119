/*
 * Lists the attached adapters from one read of their records and ties each to a key meant to
 * outlast a change of its number. Serial forms go to the key book first; where it asks for more,
 * the adapter's alias, arrays and disks are read as further evidence. AdapterKeys keeps the last
 * listing, and its lookups answer from that while it is current and read a new one otherwise. The
 * book and that listing must change together, as both are addressed by the same keys.
 */
#include "AttachedAdapters.h"

#include "APIAdapterConfigData.h"
#include "APIDGInfoData.h"
#include "APIPdInfoData.h"
#include "BridgeText.h"

#include <zr_api.h>

#include <algorithm>
#include <cstring>

namespace {

using Nolva::Platform::SerialKeyBook;

AttachedAdapters::Adapter adapterOf(const uint8_t *serial)
{
    constexpr std::size_t length = ZrApi::AdapterInfo::SerialLength;
    // Only what the serial tells is set here; key, standing and holder come from
    // AdapterKeys::list.
    return {adapterSerialForms(serial, length), earlierScheduleSerial(serial, length), {}};
}

bool sameForms(const Nolva::Platform::SerialForms &a, const Nolva::Platform::SerialForms &b)
{
    return a.key == b.key && a.exact == b.exact;
}

// Every adapter's _Adapter_Info record from one ZR_Adapter_GetInfo call, in id order; nothing
// when it fails.
std::optional<std::vector<uint8_t>> readRecords()
{
    constexpr std::size_t MaxAdapters = ZrApi::AdapterInfo::MaxAdapters;
    std::vector<uint8_t> records(MaxAdapters * ZrApi::AdapterInfo::Size);
    // Passed by pointer: the room in records goes in, the number of adapters comes back.
    uint8_t count = MaxAdapters;
    if (ZR_Adapter_GetInfo(ZrApi::NoAdapter, &count, records.data()) != 0)
        return std::nullopt;
    // Cuts the buffer to the records filled, because callers derive the adapter count from its
    // size. The cap keeps a larger count from appending zeroed records that would pass for
    // adapters.
    records.resize(std::min<std::size_t>(count, MaxAdapters) * ZrApi::AdapterInfo::Size);
    return records;
}

// A field of text bytes up to its first NUL.
std::string fieldText(const uint8_t *field, std::size_t length)
{
    const auto *text = reinterpret_cast<const char *>(field);
    // A field filled to its last byte has no NUL, so the search is bounded by the field's length.
    return std::string(text, strnlen(text, length));
}

// The texts of a list's records (a field of each), in order; none when the list cannot be read
// whole.
template <typename List>
std::optional<std::vector<std::string>> listedTexts(uint8_t id, std::size_t at, std::size_t length)
{
    List list;
    std::vector<std::string> texts;
    for (list.requestAll(id); !list.isEnd(); list.moveToNext()) {
        if (const uint8_t *record = list.peek(list.currentKey()))
            texts.push_back(fieldText(record + at, length));
    }
    // Texts gathered before a failure are dropped, since a partial list would look like an adapter
    // that had lost arrays or disks.
    if (list.failed())
        return std::nullopt;
    return texts;
}

// What the adapter `id` holds that a rescan leaves as it is: its alias, its arrays' names
// (sorted) and its disks' serials, each read on its own: a fact whose read fails is unknown,
// never empty, and the others still tell. A disk serial that is blank or that several disks
// report tells nothing and is left out.
SerialKeyBook::Holds holdsOf(uint8_t id)
{
    SerialKeyBook::Holds holds;
    APIAdapterConfigData config;
    config.requestOne(id);
    bool found = false;
    if (const AdapterConfigRecord *record = config.find(id, found); found)
        holds.alias = fieldText(record->data() + ZrApi::AdapterConfig::Alias,
                                ZrApi::AdapterConfig::TextLength);
    holds.arrays = listedTexts<APIDGInfoData>(id, ZrApi::DgInfo::Name, ZrApi::DgInfo::NameLength);
    // Sorted so that the same names compare equal in whatever order the controller lists them.
    if (holds.arrays)
        std::sort(holds.arrays->begin(), holds.arrays->end());
    if (const std::optional<std::vector<std::string>> disks = listedTexts<APIPdInfoData>(
                id, ZrApi::HdInfo::Serial, ZrApi::HdInfo::SerialLength)) {
        // Set before the loop, so a readable list without a usable serial is known to be empty
        // rather than unknown.
        holds.disks.emplace();
        for (const std::string &serial : *disks) {
            const bool blank = serial.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
            // Counted over the whole list, so no copy of a repeated serial remains: A, B, B leaves
            // only A.
            if (!blank && std::count(disks->begin(), disks->end(), serial) == 1)
                holds.disks->insert(serial);
        }
    }
    return holds;
}

} // namespace

// A failed read returns before m_listed is set, which tells it from a successful read that found
// no adapters. With keys, building this object also renews the shared listing; without them the
// adapters carry no key.
AttachedAdapters::AttachedAdapters(AdapterKeys *keys)
{
    if (keys) {
        std::optional<std::vector<Adapter>> adapters = keys->readList();
        if (!adapters)
            return;
        m_listed = true;
        m_adapters = std::move(*adapters);
        return;
    }
    const std::optional<std::vector<uint8_t>> records = readRecords();
    if (!records)
        return;
    m_listed = true;
    for (std::size_t at = 0; at < records->size(); at += ZrApi::AdapterInfo::Size)
        m_adapters.push_back(adapterOf(records->data() + at + ZrApi::AdapterInfo::Serial));
}

uint8_t AdapterKeys::rescan()
{
    // What the book could not read at the last listing is read again at the places that listing
    // gave, which hold until this rescan: a listing of those places.
    if (current()) {
        for (const std::string &key : m_book.unknownHolds()) {
            for (std::size_t id = 0; id < m_last.size(); ++id) {
                if (m_last[id].listed == key)
                    m_book.readAgain(key, holdsOf(static_cast<uint8_t>(id)));
            }
        }
    }
    // Ids may name other adapters from here on, so the reads above must come first. The book is
    // told of the rescan whatever the status.
    const uint8_t status = ZR_API_RescanAdapter();
    m_book.rescanned();
    return status;
}

// The position d is at once the adapter id and the index into the records, the entries and the
// book's answer, so the order must stay the same throughout.
std::vector<AttachedAdapters::Adapter> AdapterKeys::list(const uint8_t *records, std::size_t count)
{
    std::vector<AttachedAdapters::Adapter> adapters;
    std::vector<SerialKeyBook::Entry> entries;
    for (std::size_t d = 0; d < count; ++d) {
        adapters.push_back(
                adapterOf(records + d * ZrApi::AdapterInfo::Size + ZrApi::AdapterInfo::Serial));
        const Nolva::Platform::SerialForms &forms = adapters.back().forms;
        entries.push_back({forms, forms.exact, std::to_string(d)});
    }
    // Reading what an adapter holds takes several controller calls, so it is done just for the
    // entries the book cannot settle without it.
    const std::vector<bool> needsHolds = m_book.needsHolds(entries);
    for (std::size_t d = 0; d < count; ++d) {
        if (needsHolds[d])
            entries[d].holds = holdsOf(static_cast<uint8_t>(d));
    }
    const SerialKeyBook::Listing listing = m_book.list(entries);
    for (std::size_t d = 0; d < count; ++d) {
        AttachedAdapters::Adapter &adapter = adapters[d];
        adapter.listed = listing.keys[d];
        adapter.alike = listing.alike[d];
        adapter.held = listing.held[d];
        const auto before = std::find_if(m_last.begin(), m_last.end(),
                                         [&adapter](const AttachedAdapters::Adapter &last) {
                                             return last.listed == adapter.listed;
                                         });
        // The holder number carries over when the key was in the previous listing and the book is
        // certain of the match; otherwise a new one is drawn. With m_holders at 2, a newly seen
        // key gets 3. m_last must therefore be replaced only after this loop.
        adapter.holder =
                before != m_last.end() && !listing.uncertain[d] ? before->holder : ++m_holders;
    }
    m_last = adapters;
    m_everListed = true;
    return adapters;
}

// On success, `records` receives the raw records that the listing was made from, so both describe
// the same read; on failure it is left untouched.
std::optional<std::vector<AttachedAdapters::Adapter>>
AdapterKeys::readList(std::vector<uint8_t> *records)
{
    std::optional<std::vector<uint8_t>> read = readRecords();
    if (!read)
        return std::nullopt;
    std::vector<AttachedAdapters::Adapter> adapters =
            list(read->data(), read->size() / ZrApi::AdapterInfo::Size);
    if (records)
        *records = std::move(*read);
    return adapters;
}

std::optional<std::string> AdapterKeys::keyOf(uint8_t id, const uint8_t *serial)
{
    const std::optional<AttachedAdapters::Adapter> listed = listedWith(id, serial);
    return listed ? std::optional<std::string>(listed->listed) : std::nullopt;
}

// The caller's serial guards against an id that has moved to another adapter. If the kept listing
// is out of date or disagrees, the list is read once more, and a second mismatch gives nothing.
std::optional<AttachedAdapters::Adapter> AdapterKeys::listedWith(uint8_t id, const uint8_t *serial)
{
    const AttachedAdapters::Adapter own = adapterOf(serial);
    if (current() && id < m_last.size() && sameForms(m_last[id].forms, own.forms))
        return m_last[id];
    const std::optional<std::vector<AttachedAdapters::Adapter>> adapters = readList();
    if (!adapters || id >= adapters->size() || !sameForms((*adapters)[id].forms, own.forms))
        return std::nullopt;
    return (*adapters)[id];
}

std::optional<AttachedAdapters::Adapter> AdapterKeys::listedAt(uint8_t id)
{
    // Does not make the first listing itself: until one exists the answer is none. Later, an
    // outdated listing is renewed, which replaces m_last before it is indexed.
    if (!m_everListed)
        return std::nullopt;
    if (!current() && !readList())
        return std::nullopt;
    if (id >= m_last.size())
        return std::nullopt;
    return m_last[id];
}

void AdapterKeys::changed(uint8_t id)
{
    // Without a current listing the id cannot be tied to a key, so nothing is recorded.
    if (!current() || id >= m_last.size())
        return;
    m_book.changed(m_last[id].listed, holdsOf(id));
    // Refreshed for all adapters, as new facts about one twin can also settle the standing of the
    // other.
    for (AttachedAdapters::Adapter &adapter : m_last) {
        adapter.alike = m_book.isAlike(adapter.listed);
        adapter.held = m_book.isHeld(adapter.listed);
    }
}
