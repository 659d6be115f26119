#pragma once

#include "SerialKeyBook.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class AdapterKeys;

// The serials of the adapters that the controller lists, in the controller's adapter order (an
// adapter's place is its id), each with the one text by which the answers name it: its listed
// key (AdapterKeys).
class AttachedAdapters
{
public:
    struct Adapter
    {
        Nolva::Platform::SerialForms forms; // key: adapterSerial; exact: exactAdapterSerial
        std::string earlier;                // earlierScheduleSerial
        std::string listed;
        // One of twins that the book cannot tell apart (Platform::SerialKeyBook::Listing::alike):
        // nothing acts on it but a new name.
        bool alike = false;
        // Kept through a read that failed (Platform::SerialKeyBook::Listing::held): nothing acts
        // on it at all.
        bool held = false;
        // Which holder of `listed` this is: a number that changes whenever the key may name
        // another enclosure than at the listing before (Listing::uncertain), so that whatever is
        // remembered by the key is remembered for one holder only.
        std::uint64_t holder = 0;
    };

    // Reads the list with one ZR_Adapter_GetInfo over every adapter, which `keys` gives their
    // keys; without `keys` the adapters carry their serials only (no listed key: only the book
    // gives keys), for readers that compare serials.
    explicit AttachedAdapters(AdapterKeys *keys);

    // Whether the controller listed its adapters; without the list no adapter is attached.
    bool listed() const { return m_listed; }
    const std::vector<Adapter> &adapters() const { return m_adapters; }

private:
    bool m_listed = false;
    std::vector<Adapter> m_adapters;
};

// The library's keys of the adapters: a key book by serial (Platform::SerialKeyBook with
// Identity::Serial: the controller tells its adapters apart only by their serials and by
// numbers that a rescan changes), what its last listing held, and the one rescan of the
// controller, which marks the book. Where several adapters report one exact serial, before a
// listing or after it, the book tells them apart by what they hold, read for them alone: the
// alias (_Adapter_Config_V2) and the serials of the disks. Owned by Management; used on the
// export caller's thread only.
class AdapterKeys
{
public:
    AdapterKeys() = default;

    AdapterKeys(const AdapterKeys &) = delete;
    AdapterKeys &operator=(const AdapterKeys &) = delete;

    // Rescans the controller's adapters (the library's only ZR_API_RescanAdapter) and tells the
    // book that their numbers may have changed; returns the rescan's status. What the last
    // listing could not read of an adapter is read first, while its number still names it.
    uint8_t rescan();

    // Reads the list with one ZR_Adapter_GetInfo over every adapter and gives the adapters their
    // keys, which the book keeps as its last listing; none when the controller does not answer
    // it, and the book learns nothing. `records`, where given, gets the adapters'
    // _Adapter_Info records read, in id order.
    std::optional<std::vector<AttachedAdapters::Adapter>>
    readList(std::vector<uint8_t> *records = nullptr);

    // The key of the adapter `id` whose serial field (ZrApi::AdapterInfo::SerialLength bytes at
    // `serial`) the caller read with its own record: as the last listing gave it where that
    // listing holds this serial at this place and no rescan came since, with no further
    // controller call; otherwise from a new listing (readList). None where the list cannot be
    // read or does not hold this serial at this place: without the list the library names no
    // adapter.
    std::optional<std::string> keyOf(uint8_t id, const uint8_t *serial);
    // The same adapter as listed, with its key's holder.
    std::optional<AttachedAdapters::Adapter> listedWith(uint8_t id, const uint8_t *serial);

    // The adapter listed at `id` now: from the last listing where no rescan came since, else
    // from a new one; none before the first listing, or where the list cannot be read or holds
    // no adapter at `id`.
    std::optional<AttachedAdapters::Adapter> listedAt(uint8_t id);

    // The program's own change to what the adapter `id` holds (its alias, an array made or
    // deleted) succeeded: the book knows it by what it holds now. Nothing where a rescan came
    // since the last listing, as `id` may then number another adapter.
    void changed(uint8_t id);

    // Whether `key` may name an adapter later in this run (Platform::SerialKeyBook::mayNameAgain).
    bool mayNameAgain(const std::string &key) const { return m_book.mayNameAgain(key); }

    // What the book keeps: the keys, owners and places it remembers.
    std::size_t bookSize() const { return m_book.size(); }

private:
    std::vector<AttachedAdapters::Adapter> list(const uint8_t *records, std::size_t count);
    bool current() const { return m_everListed && !m_book.rescannedSinceListing(); }

    Nolva::Platform::SerialKeyBook m_book{Nolva::Platform::SerialKeyBook::Identity::Serial};
    std::vector<AttachedAdapters::Adapter> m_last;
    bool m_everListed = false;
    // The last holder number given (AttachedAdapters::Adapter::holder).
    std::uint64_t m_holders = 0;
};
