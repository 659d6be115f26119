#pragma once

#include "SerialKey.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The serials of the adapters that the controller lists, read at construction with one
// ZR_Adapter_GetInfo call over every adapter, in the controller's adapter order (an adapter's
// place is its id). Each adapter's listed key (Platform::listedSerialKeys over the adapters'
// SerialForms) is the one text by which the answers name it: different from every other
// attached adapter's, and the adapter's key where no other adapter shares that key. Built and
// used on the export caller's thread, one object per answer or check.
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
    // bytes at `serial`) the caller read with its own record: the key among the adapters read
    // here, that adapter's place holding the caller's serial (added after the others where the
    // list does not reach it, or could not be read).
    std::string listedKeyOf(uint8_t id, const uint8_t *serial) const;

private:
    bool m_listed = false;
    std::vector<Adapter> m_adapters;
};
