/*
 * Builds the XML answers about adapters: a detailed record for one, a short list for all. The
 * single answer reads the adapter's identity first, because the listed key and the held state
 * decide whether anything else is read; configuration, version reply and OEM data follow and are
 * merged into one record. The list has the key store read the adapters once and takes its fields
 * from those same bytes. Both use the key store handed to the constructor, while the version cache
 * serves single answers alone.
 */
#include "AdapterInfo.h"

#include "APIAdapterConfigData.h"
#include "APIAdapterInfoData.h"
#include "APINXPVer.h"
#include "APIOEMInfo.h"
#include "AttachedAdapters.h"
#include "BridgeText.h"
#include "DocumentMiddle.h"
#include "NxpVersionCache.h"

namespace {

using ZrApi::get16;
using ZrApi::get8;
namespace InfoField = ZrApi::AdapterInfo;
namespace AdapterConfig = ZrApi::AdapterConfig;
namespace OemData = ZrApi::OemData;
namespace OemInfo = ZrApi::OemInfo;

constexpr uint16_t TwelveDiskKind = 3;
constexpr uint16_t TwelveDiskSubDevice = 4;
constexpr uint16_t TwelveDisks = 12;

void addAlias(StructMiddle &record, const AdapterConfigRecord &config)
{
    record.addValue("Alias", trimLeadingBlanks(config.data() + AdapterConfig::Alias,
                                               AdapterConfig::TextLength));
}

} // namespace

AdapterInfo::AdapterInfo(NxpVersionCache &cache, AdapterKeys &keys)
    : Info("Adapter")
    , m_cache(cache)
    , m_keys(keys)
{}

// Only exactly 12 disks turn kind 3 into 4: kind 3 with 16 disks stays 3. The single and the held
// answers use this rule.
uint16_t AdapterInfo::singleSubDevice(uint16_t kind, uint16_t maxPd)
{
    return kind == TwelveDiskKind && maxPd == TwelveDisks ? TwelveDiskSubDevice : kind;
}

// Here 12 disks or more turn kind 3 into 4, so kind 3 with 16 disks gives 4 in the list, where
// singleSubDevice gives 3.
uint16_t AdapterInfo::listSubDevice(uint16_t kind, uint16_t maxPd)
{
    return kind == TwelveDiskKind && maxPd >= TwelveDisks ? TwelveDiskSubDevice : kind;
}

// Bit i stands for the size 2 to the power i + 4, smallest first: bits 0x05 give 16 and 64. At
// least one of the low seven bits must be set, so 0x80 alone gives an empty list, while 0x81 gives
// 16 and 2048.
std::vector<uint16_t> AdapterInfo::stripeSizes(uint16_t bits)
{
    std::vector<uint16_t> sizes;
    if ((bits & 0x7F) == 0)
        return sizes;
    for (unsigned i = 0; i < 16; ++i) {
        if (bits & (1u << i))
            sizes.push_back(static_cast<uint16_t>(1u << (i + 4)));
    }
    return sizes;
}

// The table fixes both the number for each bit and the order of the answer, which is not bit
// order. Bits 0x2D (0, 2, 3 and 5) give 0, 17, 6, 16. Bits without an entry, such as bit 7, are
// ignored.
std::vector<uint16_t> AdapterInfo::raidLevels(uint16_t bits)
{
    static constexpr struct
    {
        unsigned bit;
        uint16_t level;
    } order[] = {{0, 0}, {1, 1}, {3, 17}, {4, 5}, {5, 6}, {2, 16}, {6, 80}, {8, 96}};
    std::vector<uint16_t> levels;
    for (const auto &entry : order) {
        if (bits & (1u << entry.bit))
            levels.push_back(entry.level);
    }
    return levels;
}

// Bit 0 works in reverse: when set it rules identification out. Device id 2 gets 0 whatever the
// bits say.
uint8_t AdapterInfo::supportIdentify(uint16_t oemSupportBits, uint16_t deviceId)
{
    return (oemSupportBits & 1) == 0 && deviceId != 2 ? 1 : 0;
}

// Returns whether the configuration was read, not whether there is an answer: the document is
// appended to result either way, and a held adapter gets its short record together with false.
bool AdapterInfo::getSingle(uint8_t, const std::string &key, std::string &result)
{
    const uint8_t id = keyAsAdapterId(key);
    bool found = false;

    APIAdapterInfoData infoData;
    infoData.requestOne(id);
    const uint8_t *info = infoData.find(id, found)->data();
    // Kept apart because found is overwritten by the version and OEM lookups below, while
    // ExactSerial still depends on this read.
    const bool infoRead = found;
    // The listed key tells the adapter from others attached beside it whose key is the same;
    // an adapter that cannot be read is named by no key.
    const std::optional<AttachedAdapters::Adapter> listed =
            found ? m_keys.listedWith(id, info + InfoField::Serial) : std::nullopt;
    const std::string serial = listed ? listed->listed : std::string();
    // Leaving here, before the configuration, version and OEM reads, means none of those calls is
    // made with a held adapter's number.
    if (listed && listed->held) {
        writeHeld(id, info, serial, result);
        return false;
    }

    APIAdapterConfigData configData;
    configData.requestOne(id);
    bool configRead = false;
    const AdapterConfigRecord &config = *configData.find(id, configRead);

    // Ids 0 to 7 keep their reply in the cache; larger ids read it at every query.
    APINXPVer nxp;
    nxp.requestOne(id);
    const uint8_t *version = nullptr;
    if (NxpVersionCache::hasSlot(id)) {
        if (!m_cache.valid(id)) {
            const OemDataRecord *reply = nxp.find(id, found);
            m_cache.store(id, *reply, found);
        }
        // Asked again because store was also told whether the read succeeded. Without a valid slot
        // version stays null and NXPVersion is left out of the answer.
        if (m_cache.valid(id))
            version = m_cache.reply(id).data() + OemData::NxpVersion;
    } else {
        const OemDataRecord *reply = nxp.find(id, found);
        if (found)
            version = reply->data() + OemData::NxpVersion;
    }

    APIOEMInfo oemData;
    oemData.requestOne(id);
    const uint8_t *oem = oemData.find(id, found)->data();

    // Fields are added in byte order of their names, capitals before small letters, so MaxPD comes
    // before MaxParityDisks and SMARTPoll before Serial. A new field needs its place in that order
    // to keep it.
    DocumentMiddle &document = answerDocument();
    StructMiddle &record = document.addRecord(name());
    const uint8_t *c = config.data();
    const uint16_t deviceId = get16(info, InfoField::DeviceId);
    const uint16_t maxPd = get16(info, InfoField::MaxPd);
    addNumber<uint8_t>(record, "AdapterLinkType", get8(oem, OemInfo::LinkType));
    addNumber<uint8_t>(record, "AlarmStatus", get8(c, AdapterConfig::Alarm));
    addAlias(record, config);
    // One of twins that nothing read tells apart: listed, but nothing acts on it but a new name.
    if (listed && listed->alike)
        record.addValue("Alike", "1");
    addNumber<uint8_t>(record, "AutoRebuild", get8(c, AdapterConfig::AutoRebuild));
    record.addValue("Bootloader", versionText16(info + InfoField::BootloaderVersion));
    addNumber<uint8_t>(record, "CopyBack", get8(c, AdapterConfig::CopyBack));
    addNumber<uint16_t>(record, "Device", deviceId);
    addNumber<uint8_t>(record, "DiskCheckSpeed", get8(c, AdapterConfig::DiskCheckSpeed));
    record.addValue("Driver", versionText32(info + InfoField::DriverVersion));
    // The serial exactly as the adapter reports it, for the people who read it.
    if (infoRead) {
        const std::string exact =
                exactAdapterSerial(info + InfoField::Serial, InfoField::SerialLength);
        record.addValue("ExactSerial", printedVerbatim(exact));
    }
    record.addValue("Firmware", versionText16(info + InfoField::FirmwareVersion));
    addNumber<uint8_t>(record, "ID", id);
    addNumber<uint8_t>(record, "InitSpeed", get8(c, AdapterConfig::InitSpeed));
    // A 16-bit count of 0 falls back to the one-byte field: 0 there and 8 in the old field print
    // 8.
    addNumber<uint16_t>(record, "MaxPD", maxPd != 0 ? maxPd : get8(info, InfoField::MaxPdOld));
    addNumber<uint8_t>(record, "MaxParityDisks", get8(info, InfoField::MaxParityDisks));
    addNumber<uint8_t>(record, "MigrateSpeed", get8(c, AdapterConfig::MigrateSpeed));
    if (version)
        record.addValue("NXPVersion", versionText8(version));
    addNumber<uint8_t>(record, "PortCount", get8(info, InfoField::PortCount));
    addNumber<uint8_t>(record, "RebuildSpeed", get8(c, AdapterConfig::RebuildSpeed));
    addNumber<uint8_t>(record, "Revision", get8(info, InfoField::Revision));
    addNumber<uint8_t>(record, "SMARTPoll", get8(c, AdapterConfig::SmartPoll));
    // This is the key from the listing, which can differ from the ExactSerial text above; it is
    // empty when the adapter is not listed.
    record.addValue("Serial", printedVerbatim(serial));
    addNumber<uint16_t>(record, "SubDevice",
                        singleSubDevice(get16(info, InfoField::SubDevice), maxPd));
    addNumber<uint16_t>(record, "SubVendor", get16(info, InfoField::SubVendorId));
    addNumber<uint8_t>(record, "SupportIdentify",
                       supportIdentify(get16(oem, OemInfo::SupportBits), deviceId));
    addList<uint16_t>(record, "SupportRAIDMode", "RAID",
                      raidLevels(get16(info, InfoField::SupportedRaidLevels)));
    addList<uint16_t>(record, "SupportStripeSize", "StripeSize",
                      stripeSizes(get16(info, InfoField::SupportedStripeSizes)));
    addNumber<uint8_t>(record, "SyncSpeed", get8(c, AdapterConfig::SyncSpeed));
    addNumber<uint16_t>(record, "Vendor", get16(info, InfoField::VendorId));
    document.appendXml(result);
    return configRead;
}

// Works only from the information bytes getSingle has already read and makes no controller call of
// its own. The Held field marks the record as the short form.
void AdapterInfo::writeHeld(uint8_t id, const uint8_t *info, const std::string &serial,
                            std::string &result)
{
    DocumentMiddle &document = answerDocument();
    StructMiddle &record = document.addRecord(name());
    record.addValue("ExactSerial", printedVerbatim(exactAdapterSerial(info + InfoField::Serial,
                                                                      InfoField::SerialLength)));
    record.addValue("Held", "1");
    addNumber<uint8_t>(record, "ID", id);
    record.addValue("Serial", printedVerbatim(serial));
    addNumber<uint16_t>(
            record, "SubDevice",
            singleSubDevice(get16(info, InfoField::SubDevice), get16(info, InfoField::MaxPd)));
    document.appendXml(result);
}

void AdapterInfo::getArray(uint8_t, std::string &result)
{
    // One read of every adapter's record, which gives the adapters their keys (the single
    // answers name them by) and the list its fields; without it no adapter is named, and the
    // list has no answer (a list that cannot be read is no news: not an empty list).
    std::vector<uint8_t> records;
    // The one call yields both the adapters and their raw records, so keys and fields come from
    // the same read and cannot disagree about which adapter has which id.
    const auto adapters = m_keys.readList(&records);
    if (!adapters)
        return;
    DocumentMiddle &document = answerDocument(listName());
    const std::size_t count = adapters->size();
    APIAdapterConfigData configData;
    for (uint8_t id = 0; id < count; ++id) {
        bool found = false;
        // The records lie back to back in id order, so the one for id 2 starts 2 * InfoField::Size
        // bytes in.
        const uint8_t *info = records.data() + std::size_t(id) * InfoField::Size;
        StructMiddle &record = document.addRecord(name());
        // A held adapter's number may name another enclosure: nothing of it is read.
        if ((*adapters)[id].held) {
            // The empty alias keeps the list's records alike in shape, held or not.
            record.addValue("Alias", "");
        } else {
            configData.requestOne(id);
            addAlias(record, *configData.find(id, found));
        }
        addNumber<uint8_t>(record, "ID", id);
        const uint16_t maxPd = get16(info, InfoField::MaxPd);
        addNumber<uint16_t>(record, "MaxPD", maxPd);
        addNumber<uint16_t>(record, "SubDevice",
                            listSubDevice(get16(info, InfoField::SubDevice), maxPd));
    }
    document.appendXml(result);
}
