#pragma once

#include <cstdint>
#include <optional>
#include <string>

// One adapter of a hub refresh: the key the hub lists it by, its id inside its back end and its
// sub-device kind (EnumTypes::SubDeviceType; -1 for an id or kind whose text is not a number),
// and what it is across refreshes: its back end (not owning, only compared), the key its family
// lists it by and the attachment that key named then (none for a family whose keys name one
// enclosure for the run).
struct AdapterIdentity
{
    std::string serial;
    int id = -1;
    int subDevice = -1;
    const void *family = nullptr;
    std::string familySerial;
    std::optional<std::uint64_t> attachment = std::nullopt;

    // Whether both stand for one enclosure, whatever key the hub lists each by: a family may give
    // its key to another enclosure after one left, even between two refreshes, but never the
    // attachment.
    bool isSameEnclosure(const AdapterIdentity &other) const
    {
        return family == other.family && familySerial == other.familySerial &&
               attachment == other.attachment;
    }
    bool operator==(const AdapterIdentity &other) const
    {
        return serial == other.serial && id == other.id && subDevice == other.subDevice &&
               isSameEnclosure(other);
    }
    bool operator!=(const AdapterIdentity &other) const { return !(*this == other); }
};
