#pragma once

#include "SerialKey.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The serials of the adapters that the controller lists, read at construction with one
// ZR_Adapter_GetInfo call over every adapter, in the controller's adapter order (an adapter's
// place is its id). Each adapter's listed key is the one text by which the answers name it:
// different from every other attached adapter's, the adapter's key where no other adapter
// shares it, and kept while the adapter stays attached (the library's key book,
// Platform::SerialKeyBook by serial: the controller tells its adapters apart only by their
// serials and by numbers that a rescan changes). Each construction is a listing the book learns
// from. Built and used on the export caller's thread.
class AttachedAdapters
{
public:
    struct Adapter
    {
        Nolva::Platform::SerialForms forms; // key: adapterSerial; exact: exactAdapterSerial
        std::string earlier;                // earlierScheduleSerial
        std::string listed;
    };

    AttachedAdapters();

    // Whether the controller listed its adapters; without the list no adapter is attached.
    bool listed() const { return m_listed; }
    const std::vector<Adapter> &adapters() const { return m_adapters; }

    // The listed key of the adapter `id` whose serial field (ZrApi::AdapterInfo::SerialLength
    // bytes at `serial`) the caller read with its own record: as the last listing gave it where
    // that listing holds this serial at this place and no rescan came since, with no further
    // controller call; otherwise from a new listing, that adapter's place holding the caller's
    // serial (added after the others where the list does not reach it, or could not be read).
    static std::string listedKeyOf(uint8_t id, const uint8_t *serial);
    // A rescan may have numbered the adapters anew: the next listedKeyOf lists them again.
    static void rescanned();
    // Forgets every key given: a new run of the library (its dispatcher's construction).
    static void forgetKeys();

private:
    bool m_listed = false;
    std::vector<Adapter> m_adapters;
};
