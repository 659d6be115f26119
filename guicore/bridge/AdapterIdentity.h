#pragma once

#include <string>

// One adapter of a hub refresh: its serial, its id inside its back end and its sub-device kind
// (EnumTypes::SubDeviceType); -1 for an id or kind whose text is not a number.
struct AdapterIdentity
{
    std::string serial;
    int id = -1;
    int subDevice = -1;

    bool operator==(const AdapterIdentity &other) const
    {
        return serial == other.serial && id == other.id && subDevice == other.subDevice;
    }
    bool operator!=(const AdapterIdentity &other) const { return !(*this == other); }
};
