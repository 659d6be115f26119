#pragma once

#include "ChangeTracking.h"
#include "DriveCollection.h"

#include <cstdint>
#include <initializer_list>
#include <string>

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
} // namespace tinyxml2

// What the bridge answer documents of both native families (HID-legend and two-bay) write
// alike: the values and conversions they share, small document builders and the
// "PlatformSpecific" block of the package VD. Each family reads its own adapter and keeps the
// conversions in which the families differ. Stateless: any thread.
namespace Nolva::NativeXml {

// Names, each in an element of its own, a value of the enclosure that cannot be known now: it is
// left out, neither empty nor zero.
constexpr const char *kNotReadNow = "NotReadNow";
// The undefined value of the bridge enumerations.
constexpr std::int32_t kUndefined = -1;
// "Feature" of a disk: the EnumTypes::PDFeatureType bits NCQ, 1.5 G, 3.0 G, write cache,
// 48 bits, SMART and 6.0 G.
constexpr std::int32_t kPdFeatures = 253;

// EnumTypes::AdapterLinkType of the host link (interface-type) byte: 1 -> 0 (Thunderbolt),
// 2 -> 1 (USB), else -1.
std::int32_t linkTypeFromInterfaceType(std::uint8_t interfaceType);

// What both package VD answers show of the array, read once per answer.
struct PackageVDValues
{
    // Waiting for the acknowledgement of a RAID-mode change; previousMode is the mode that was
    // current before it.
    bool awaiting = false;
    std::uint8_t previousMode = 15;
    // EnumTypes::RAIDType of the effective RAID mode and EnumTypes::VDStatusType.
    std::int32_t raid = kUndefined;
    std::int32_t vdStatus = kUndefined;
    // "VDBGAType" and "BGAStatus", as setBackgroundActivity sets them.
    std::int32_t vdBgaType = 0;
    std::int32_t bgaStatus = 0;
    // The present disks: bay index -> disk state.
    ByteTable disks;

    // "VDBGAType" 1 (rebuild) while rebuilding, else 0; "BGAStatus" 0 when not rebuilding,
    // else 4 (auto-paused) in low power and 1 (running) otherwise.
    void setBackgroundActivity(bool rebuilding, bool lowPower);
    // Whether the package VD is shown: a known RAID type and VD status and a present disk.
    bool described() const;
};

// The element name appended to the empty document as its root.
tinyxml2::XMLElement *newRoot(tinyxml2::XMLDocument &document, const char *name);
// One element holding 0 per name, in order.
void appendZeros(tinyxml2::XMLDocument &document, tinyxml2::XMLElement *parent,
                 std::initializer_list<const char *> names);

// element's "PlatformSpecific" child, appended at the end when absent; null for a null element.
tinyxml2::XMLElement *platformSpecific(tinyxml2::XMLDocument &document,
                                       tinyxml2::XMLElement *element);
// The USB bridge's part of a "PlatformSpecific" element: "USBBridgeSerial" (the trimmed
// serial), "USBBridgeSerialTrim8Symbols" (its 8-character form, which each family cuts its own
// way) and "Disks", one "Disk" per drive that is a Windows disk (other entries are skipped) with
// its device number as "ID" and "Volumes" holding one "ID" per volume. Before a disk's
// "Volumes" is written its volumes are offered in order to backupSecureConfigFile until one
// copy succeeds.
void appendUsbBridge(tinyxml2::XMLDocument &document, tinyxml2::XMLElement *platform,
                     const std::string &serial, const std::string &serialTrim8,
                     const DriveList &drives);

} // namespace Nolva::NativeXml
