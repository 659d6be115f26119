#pragma once

#include "Abstract2BayConstants.h"
#include "TwoBayRecords.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
} // namespace tinyxml2

namespace Nolva {

class Abstract2BayAdapter;

// Colour type of the LED group at a 1-based index of a group layout: 0 when the index is
// beyond the group count or beyond the six descriptors the layout holds, else the descriptor's
// low 4 bits, 0 when those are above 4. 1 and 2 are single-colour groups, 3 and 4 RGB groups.
std::uint8_t ledGroupColorType(std::uint8_t groupIndex, const LedGroupLayout &layout);

// The USB bridge serial for "USBBridgeSerialTrim8Symbols": longer than 8 characters with only
// "0" before the last 8, those last 8; else with only "0" after the first 8, those first 8;
// else the serial unchanged.
std::string trim8Symbols(const std::string &serial);

// Renders the state of two-bay enclosures as the bridge answer documents. Every answer is a
// compact document as text, built from the adapter's cached values (the adapter takes its own
// locks); the one device read is the awaiting test of the package VD answers. Answers without
// a "PlatformSpecific" or LED part are written straight to text (CompactXmlWriter), the others
// through a tinyxml2 tree; both print alike. An answer that cannot be given is the document of
// its empty root element. Holds no state beyond its constants: any thread.
class Abstract2BayXMLGenerator
{
public:
    using AdapterPtr = std::shared_ptr<Abstract2BayAdapter>;

    explicit Abstract2BayXMLGenerator(std::unique_ptr<Abstract2BayConstants> constants);
    virtual ~Abstract2BayXMLGenerator();
    Abstract2BayXMLGenerator(const Abstract2BayXMLGenerator &) = delete;
    Abstract2BayXMLGenerator &operator=(const Abstract2BayXMLGenerator &) = delete;

    // "Adapters": one "Adapter" per minimally configured adapter, "ID" its list position.
    virtual std::string adaptersXml(const std::vector<AdapterPtr> &adapters) const;
    virtual std::string adapterXml(const AdapterPtr &adapter, std::uint8_t id) const;
    virtual std::string packageVDsXml(const AdapterPtr &adapter) const;
    virtual std::string packageVDXml(const AdapterPtr &adapter, std::uint8_t id) const;
    virtual std::string pdsXml(const AdapterPtr &adapter) const;
    virtual std::string pdXml(const AdapterPtr &adapter, std::uint8_t id,
                              std::uint8_t presence) const;
    virtual std::string updateProcessXml() const;
    // "VDDistributions" holding the package VD's "VDDistribution" (as vdDistributionXml of the
    // package VD id gives it) while a disk is present.
    virtual std::string vdDistributionsXml(const AdapterPtr &adapter) const;
    virtual std::string vdDistributionXml(const AdapterPtr &adapter, std::uint8_t id) const;

    const Abstract2BayConstants &constants() const { return *m_constants; }

protected:
    // adapterXml listing the given RAID types in "SupportRAIDMode".
    std::string adapterDocument(const AdapterPtr &adapter, std::uint8_t id,
                                const std::vector<int> &raidTypes) const;
    // Extends element's "PlatformSpecific" child (appended when absent) with the USB bridge
    // serial, its 8-character form and the enclosure's disks with their volumes, when the
    // enclosure has a USB bridge (feature 2); returns that child.
    tinyxml2::XMLElement *appendPlatformSpecific(tinyxml2::XMLDocument &document,
                                                 tinyxml2::XMLElement *element,
                                                 const Abstract2BayAdapter &adapter) const;
    // "LEDConfiguration" of the adapter, appended to element unless it has one already, from
    // the adapter's ledListing; a record never read is left out and named in "NotReadNow".
    static void appendLedConfiguration(tinyxml2::XMLDocument &document,
                                       tinyxml2::XMLElement *element,
                                       const Abstract2BayAdapter &adapter);
    // "DevicePath": the adapter's device path in UTF-8 as a CDATA section (as escaped text when
    // the path holds "]]>", which would end the section).
    static void appendDevicePath(tinyxml2::XMLDocument &document, tinyxml2::XMLElement *element,
                                 const Abstract2BayAdapter &adapter);

private:
    std::unique_ptr<Abstract2BayConstants> m_constants;
};

} // namespace Nolva
