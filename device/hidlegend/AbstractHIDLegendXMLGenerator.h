#pragma once

#include "AbstractHIDLegendConstants.h"
#include "NativeXml.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
} // namespace tinyxml2

namespace Nolva {

class AbstractHIDLegendAdapter;

namespace HIDLegendXml {

using NativeXml::linkTypeFromInterfaceType;
// EnumTypes::PDStatusType of a disk state byte: 0 -> 2, 3 -> 512 (encrypted), else -1.
std::int32_t pdStatusFromHddState(std::uint8_t state);
// EnumTypes::VDStatusType of a RAID state byte: 0 -> 15, 1 and 15 -> 0, 2 -> 1, 3 -> 4, else -1.
std::int32_t vdStatusFromRaidState(std::uint8_t state);
// The USB bridge serial for "USBBridgeSerialTrim8Symbols": a serial longer than 8 characters
// holding "00" loses a "0" at each end per round while that end shows one, until neither end
// does or 8 characters remain; any other serial is unchanged.
std::string trim8Symbols(const std::string &serial);

} // namespace HIDLegendXml

// Renders what HID-legend adapters know as the bridge answer documents. Reads adapters only
// through their public accessors (each takes the adapter's lock for its own read); the one
// device read is the awaiting test of the package VD answers. An adapter that is not ready
// (null, unavailable or without its minimal configuration) gets the document of the slot's
// empty root element. Holds no state beyond its constants: any thread.
class AbstractHIDLegendXMLGenerator
{
public:
    using AdapterPtr = std::shared_ptr<AbstractHIDLegendAdapter>;

    explicit AbstractHIDLegendXMLGenerator(std::unique_ptr<AbstractHIDLegendConstants> constants);
    virtual ~AbstractHIDLegendXMLGenerator();
    AbstractHIDLegendXMLGenerator(const AbstractHIDLegendXMLGenerator &) = delete;
    AbstractHIDLegendXMLGenerator &operator=(const AbstractHIDLegendXMLGenerator &) = delete;

    // "Adapters": one "Adapter" per ready adapter, "ID" its position in the list (adapters that
    // are not ready keep their position counted). An alias not known now (knownAlias) is left
    // out and named in "NotReadNow", here and in the single record.
    virtual std::string adaptersXml(const std::vector<AdapterPtr> &adapters) const;
    virtual std::string adapterXml(const AdapterPtr &adapter, std::uint8_t adapterId) const;
    virtual std::string packageVDsXml(const AdapterPtr &adapter) const;
    virtual std::string packageVDXml(const AdapterPtr &adapter, std::uint8_t id) const;
    virtual std::string pdsXml(const AdapterPtr &adapter) const;
    virtual std::string pdXml(const AdapterPtr &adapter, std::uint8_t id,
                              std::uint8_t adapterId) const;
    virtual std::string updateProcessXml() const;
    virtual std::string vdDistributionsXml(const AdapterPtr &adapter) const;
    virtual std::string vdDistributionXml(const AdapterPtr &adapter, std::uint8_t id) const;

    const AbstractHIDLegendConstants &constants() const { return *m_constants; }

    static bool isReady(const AdapterPtr &adapter);

protected:
    // Fills element's "PlatformSpecific" child (appended when absent) with the USB bridge
    // serial, its 8-character form and the enclosure's disks with their volumes when the
    // adapter supports feature 2; returns that child.
    tinyxml2::XMLElement *appendPlatformSpecific(tinyxml2::XMLDocument &document,
                                                 tinyxml2::XMLElement *element,
                                                 const AbstractHIDLegendAdapter &adapter) const;

private:
    std::unique_ptr<AbstractHIDLegendConstants> m_constants;
};

} // namespace Nolva
