/*
 * Builds parts of XML answers inside a document that the caller passes in and that owns each node
 * created here. A node is created by the document and then linked under its parent, so both must
 * belong to the same document. The result of platformSpecific can go straight into
 * appendUsbBridge, since both accept null. No state is kept between calls, but appendUsbBridge
 * also calls backupSecureConfigFile while it writes.
 */
#include "NativeXml.h"

#include "SecureConfigCopy.h"
#include "WinDriveEntryPoint.h"
#include "XmlNodeHelpers.h"

#include <tinyxml2.h>

#include <vector>

namespace Nolva::NativeXml {

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

namespace {

constexpr std::int32_t kBgaStatusRunning = 1;
constexpr std::int32_t kBgaStatusAutoPaused = 4;
constexpr std::int32_t kVdBgaRebuild = 1;

} // namespace

std::int32_t linkTypeFromInterfaceType(std::uint8_t interfaceType)
{
    switch (interfaceType) {
    case 1:
        return 0;
    case 2:
        return 1;
    default:
        return kUndefined;
    }
}

void PackageVDValues::setBackgroundActivity(bool rebuilding, bool lowPower)
{
    vdBgaType = rebuilding ? kVdBgaRebuild : 0;
    // Low power counts only during a rebuild: (false, true) gives type 0 and status 0, while
    // (true, true) gives 1 and 4.
    bgaStatus = !rebuilding ? 0 : lowPower ? kBgaStatusAutoPaused : kBgaStatusRunning;
}

bool PackageVDValues::described() const
{
    // A disk counts by being in the table, whatever its state.
    return raid != kUndefined && vdStatus != kUndefined && !disks.empty();
}

XMLElement *newRoot(XMLDocument &document, const char *name)
{
    XMLElement *root = document.NewElement(name);
    document.InsertEndChild(root);
    return root;
}

void appendZeros(XMLDocument &document, XMLElement *parent,
                 std::initializer_list<const char *> names)
{
    for (const char *name : names)
        appendIntElement(document, parent, name, 0);
}

XMLElement *platformSpecific(XMLDocument &document, XMLElement *element)
{
    if (!element)
        return nullptr;
    XMLElement *platform = element->FirstChildElement("PlatformSpecific");
    // Reusing an existing child keeps a repeated call from adding a second block.
    if (!platform) {
        platform = document.NewElement("PlatformSpecific");
        element->InsertEndChild(platform);
    }
    return platform;
}

void appendUsbBridge(XMLDocument &document, XMLElement *platform, const std::string &serial,
                     const std::string &serialTrim8, const DriveList &drives)
{
    if (!platform)
        return;
    appendStringElement(document, platform, "USBBridgeSerial", serial);
    appendStringElement(document, platform, "USBBridgeSerialTrim8Symbols", serialTrim8);
    XMLElement *disks = document.NewElement("Disks");
    platform->InsertEndChild(disks);
    for (const auto &entry : drives) {
        const auto drive = std::dynamic_pointer_cast<WinDriveEntryPoint>(entry);
        // The cast also gives null for a null entry, so that is skipped too.
        if (!drive)
            continue;
        XMLElement *disk = document.NewElement("Disk");
        disks->InsertEndChild(disk);
        // Device numbers are never negative: a disk bus numbers its disks from 0, and INT_MAX
        // stands for a disk that is gone.
        appendUIntElement(document, disk, "ID", static_cast<std::uint32_t>(drive->deviceNumber()));
        // One copy of the list serves both loops, so the volumes offered for backup are exactly
        // those listed.
        const std::vector<std::wstring> volumes = drive->volumes();
        for (const std::wstring &volume : volumes) {
            // Ends only the backup attempts: if the second of three volumes succeeds, the third is
            // not tried, yet all three are listed below.
            if (backupSecureConfigFile(volume))
                break;
        }
        XMLElement *volumeList = document.NewElement("Volumes");
        disk->InsertEndChild(volumeList);
        for (const std::wstring &volume : volumes)
            appendWideStringElement(document, volumeList, "ID", volume);
    }
}

} // namespace Nolva::NativeXml
