#pragma once

#include <string>

// One adapter of a hub refresh: the key the hub lists it by, its id inside its back end and its
// sub-device kind (EnumTypes::SubDeviceType; -1 for an id or kind whose text is not a number),
// and what it is across refreshes: its back end (not owning, only compared) and the key its
// family lists it by.
struct AdapterIdentity
{
    std::string serial;
    int id = -1;
    int subDevice = -1;
    const void *family = nullptr;
    std::string familySerial;

    // Whether both stand for one enclosure, whatever key the hub lists each by.
    bool isSameEnclosure(const AdapterIdentity &other) const
    {
        return family == other.family && familySerial == other.familySerial;
    }
    bool operator==(const AdapterIdentity &other) const
    {
        return serial == other.serial && id == other.id && subDevice == other.subDevice &&
               isSameEnclosure(other);
    }
    bool operator!=(const AdapterIdentity &other) const { return !(*this == other); }
};
