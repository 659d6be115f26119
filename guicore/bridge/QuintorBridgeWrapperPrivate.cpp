/*
 * Gives callers adapters keyed by serial on top of a library that numbers them. refreshAdapters
 * fills m_entries from the library's list, and selectAdapter copies one entry into m_current. The
 * other adapter-bound requests first list again if a rescan was passed on, then go out only while
 * hasTarget() holds. Adapter, PD and PackageVD records are parsed, given extra children and
 * printed anew; other answers pass through as text. The library functions at the end are the thin
 * layer over m_api and check neither the target nor m_rescanned.
 */
#include "QuintorBridgeWrapperPrivate.h"

#include "AdapterSerial.h"
#include "DecimalText.h"
#include "Log.h"
#include "ScheduleRequests.h"
#include "SerialKey.h"
#include "XmlNodeHelpers.h"

#include <tinyxml2.h>

#include <array>
#include <cstring>

namespace Nolva::Quintor {

namespace {

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

// Sent by refreshAdapters to each adapter in turn; the OEMID in the answer decides the entry's
// lowPowerMode.
constexpr const char *lowPowerProbe =
        "<GetOEMStatus><OEMType>8</OEMType><OEMValue>0</OEMValue></GetOEMStatus>";

// Each name is written with the value 1 into a parsed PD record, whatever the sub-device.
constexpr std::array<const char *, 7> pdCapabilities = {
        "SupportBGAControl", "SupportBGAPercentage",      "SupportMediaPatrol",
        "SupportMigration",  "SupportPerformanceControl", "SupportSMARTStatus",
        "SupportSpare"};

// Each name is written with the value 1 into a parsed PackageVD record. SupportVDInitializedState
// is missing here because its value depends on the sub-device.
constexpr std::array<const char *, 14> packageVDCapabilities = {
        "SupportAddSpareDrive",
        "SupportBGAControl",
        "SupportBGAPercentage",
        "SupportConsistencyCheckAndFixArray",
        "SupportConsistencyCheckArray",
        "SupportDeleteArray",
        "SupportDiskBlock",
        "SupportInitialization",
        "SupportPDCache",
        "SupportRebuild",
        "SupportStripeSize",
        "SupportMigration",
        "SupportName",
        "SupportVDCache"};

// One child added to an adapter record, with its value for sub-devices 1 and 2 and its value for 3
// and 4.
struct AdapterCapability
{
    const char *name;
    bool kinds1And2;
    bool kinds3And4;
};

// Rows that are false in both columns are still written, as 0. The count must change together with
// the rows: a larger count would leave entries with a null name.
constexpr std::array<AdapterCapability, 12> adapterCapabilities = {{
        {"SupportAlias", false, true},
        {"SupportAudibleAlarm", false, true},
        {"SupportAutoRebuild", true, true},
        {"SupportMute", true, true},
        {"SupportNXPFirmwareUpdate", false, true},
        {"SupportPerformanceControl", true, true},
        {"SupportLowPowerMode", true, true},
        {"SupportRAIDFirmwareUpdate", true, true},
        {"SupportSMARTStatus", true, true},
        {"SupportUSBConnectionType", false, true},
        {"SupportEncryption", false, false},
        {"SupportOEMCommandImmediatelyExecuting", false, false},
}};

// Parses text into document; its root element when it is named rootName, otherwise null.
XMLElement *parseRoot(XMLDocument &document, const std::string &text, const char *rootName)
{
    if (document.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS)
        return nullptr;
    // The element belongs to the document, so a caller must keep the document alive as long as it
    // uses the result.
    XMLElement *root = document.RootElement();
    return root && std::strcmp(root->Name(), rootName) == 0 ? root : nullptr;
}

// The element's text when it has a non-empty one, otherwise null.
const char *nonEmptyText(const XMLElement *element)
{
    if (!element)
        return nullptr;
    const char *text = element->GetText();
    return text && *text ? text : nullptr;
}

// The element must not be null, but the child may be missing. The text returned lives in the
// element's document.
const char *childText(const XMLElement *element, const char *childName)
{
    return nonEmptyText(element->FirstChildElement(childName));
}

// The SubDevice of a controller-based enclosure (1 to 4), or none.
std::optional<int> controllerSubDevice(const XMLElement *record)
{
    // A missing child gives a null text, which parseDecimalInt accepts. "3" gives 3, while "0" and
    // "5" fall outside the range and give none.
    const auto subDevice = parseDecimalInt(childText(record, "SubDevice"));
    if (!subDevice || *subDevice < 1 || *subDevice > 4)
        return std::nullopt;
    return subDevice;
}

// Clones the record into a document of its own, so that only the record is printed, without a
// declaration or anything else that stood beside it.
std::string printRecord(const XMLElement *record)
{
    XMLDocument output(true, tinyxml2::PRESERVE_WHITESPACE);
    output.InsertEndChild(cloneNodeDeep(record, &output));
    return printDocument(output);
}

bool isType(const char *type, const char *word)
{
    return type && std::strcmp(type, word) == 0;
}

// Whether the request is the library's rescan, the one command that addresses no adapter.
bool isRescan(const char *request)
{
    if (!request)
        return false;
    XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    // Only the root's name decides. A request that does not parse is no rescan and takes the path
    // of an ordinary command.
    return parseRoot(document, request, "Rescan") != nullptr;
}

constexpr std::uint8_t errorInvalidAdapterId = 13;

} // namespace

BridgeWrapperPrivate::BridgeWrapperPrivate(const BridgeApi &api)
    : m_api(api)
{}

std::string BridgeWrapperPrivate::getBridgeVersion()
{
    const char *version = m_api.getBridgeVersion();
    // Building a std::string from a null pointer is undefined, so a null version becomes an empty
    // one.
    return version ? std::string(version) : std::string();
}

// refreshAdapters clears the flag, so many requests after one rescan cause a single new listing.
void BridgeWrapperPrivate::relistAfterRescan()
{
    if (m_rescanned)
        refreshAdapters(false);
}

std::optional<std::string> BridgeWrapperPrivate::getArrayInfo(const char *type)
{
    // The adapter list comes before the target check because it must be available while nothing is
    // selected. It is read anew on each call, so no separate relisting is needed.
    if (isType(type, "Adapter"))
        return refreshAdapters(true);
    relistAfterRescan();
    if (!hasTarget())
        return std::nullopt;
    return libraryArrayInfo(type);
}

bool BridgeWrapperPrivate::selectAdapter(const char *serial)
{
    refreshAdapters(false);
    // The old choice is dropped before the lookup, so an unknown serial leaves no adapter selected
    // rather than the previous one.
    m_current = AdapterEntry();
    const AdapterEntry *entry = findEntry(serial);
    if (!entry) {
        logWarning() << "Quintor: no adapter has the serial " << (serial ? serial : "(null)")
                     << ": none is selected, and requests for one are refused";
        return false;
    }
    // Copied, because the next refresh clears m_entries and would leave a pointer into it
    // dangling.
    m_current = *entry;
    librarySelect(m_current.id);
    return true;
}

SingleInfoAnswer BridgeWrapperPrivate::getSingleInfo(const char *type, const char *id)
{
    relistAfterRescan();
    // An adapter's record is found by its serial among all listed adapters, so it needs no
    // selection.
    if (isType(type, "Adapter"))
        return adapterRecord(id);
    if (!hasTarget())
        return {false, std::nullopt};
    if (isType(type, "PD") || isType(type, "PackageVD"))
        return recordWithCapabilities(type, id);
    // The library reads the buzzer of its selected adapter, whatever the key.
    if (isType(type, "Buzzer")) {
        // The caller's key is a serial, while the library is given the number. Another adapter's
        // serial is refused, since the answer would describe the chosen one.
        if (!id || m_current.serial != id)
            return {false, std::nullopt};
        return librarySingleInfo(type, std::to_string(m_current.id).c_str());
    }
    return librarySingleInfo(type, id);
}

std::optional<std::string> BridgeWrapperPrivate::getCondition(const char *request)
{
    relistAfterRescan();
    if (!hasTarget())
        return unsentScheduleQuestionAnswer(request);
    // The rewritten request is a temporary that lives until the call returns, by which time the
    // answer has been copied.
    return libraryCondition(withScheduleAdapter(request, m_current.id).c_str());
}

std::uint8_t BridgeWrapperPrivate::sendCommand(const char *request)
{
    // Handled before the relisting and the target check, since a rescan must also go out when no
    // adapter is selected.
    if (isRescan(request)) {
        const std::uint8_t code = m_api.sendCommand(request);
        // Set whatever the code says: after a rescan that changed nothing, the cost is one
        // needless listing, while a missed renumbering would send requests to the wrong adapter.
        m_rescanned = true;
        return code;
    }
    relistAfterRescan();
    if (!hasTarget()) {
        logWarning() << "Quintor: no adapter is selected; the command is not sent: "
                     << (request ? request : "(null)");
        return errorInvalidAdapterId;
    }
    return m_api.sendCommand(withScheduleAdapter(request, m_current.id).c_str());
}

// Shares sendCommand's path, so the rescan handling and the refusal without a target hold here
// too.
std::uint8_t BridgeWrapperPrivate::sendCommandNoCheck(const char *request)
{
    return sendCommand(request);
}

std::optional<std::string> BridgeWrapperPrivate::getEvent()
{
    relistAfterRescan();
    if (!hasTarget())
        return std::nullopt;
    const char *answer = nullptr;
    m_api.getEvent(&answer);
    // A null answer means no value, while an empty text is still passed on as an answer.
    return answer ? std::optional<std::string>(answer) : std::nullopt;
}

void BridgeWrapperPrivate::broadcastToAdapters(int, int, int, int, int) {}

void BridgeWrapperPrivate::broadcastPairToAdapters(int, int) {}

bool BridgeWrapperPrivate::init()
{
    return true;
}

bool BridgeWrapperPrivate::release()
{
    return true;
}

// Works in three steps: it builds the entries, and the output if wanted, from the list and each
// adapter's own record; it probes each entry's low-power state; and it finds the chosen adapter
// again and selects it in the library. Without output the result is empty even on success, so
// callers that pass false cannot read success from it.
std::optional<std::string> BridgeWrapperPrivate::refreshAdapters(bool withOutput)
{
    m_rescanned = false;
    m_entries.clear();
    const auto list = libraryArrayInfo("Adapter");
    if (!list)
        return std::nullopt;
    XMLDocument listDocument(true, tinyxml2::PRESERVE_WHITESPACE);
    const XMLElement *listRoot = parseRoot(listDocument, *list, "Adapters");
    if (!listRoot)
        return std::nullopt;

    XMLDocument output(true, tinyxml2::PRESERVE_WHITESPACE);
    XMLElement *outputRoot = withOutput ? output.NewElement("Adapters") : nullptr;
    if (outputRoot)
        output.InsertEndChild(outputRoot);
    for (const XMLElement *adapter = listRoot->FirstChildElement("Adapter"); adapter;
         adapter = adapter->NextSiblingElement("Adapter")) {
        const char *idText = childText(adapter, "ID");
        if (!idText)
            continue;
        // The serial and the sub-device are taken from the adapter's own record, not from its
        // entry in the list.
        const auto single = librarySingleInfo("Adapter", idText);
        if (!single.answer)
            continue;
        XMLDocument recordDocument(true, tinyxml2::PRESERVE_WHITESPACE);
        const XMLElement *record = parseRoot(recordDocument, *single.answer, "Adapter");
        if (!record)
            continue;
        // The library's serial is the adapter's key, the forms it lists where keys meet
        // included; a text that is none is made one, so that what the hub reads back from this
        // answer is the key the lookups compare. The library names every adapter it lists by a
        // key: one whose record holds none is not listed, as a key made up here by its place
        // could name another adapter at the next listing.
        const char *recordSerial = childText(record, "Serial");
        const auto subDevice = controllerSubDevice(record);
        const auto id = parseDecimalInt(idText);
        // A negative number is refused because hasTarget() reads a negative id as no adapter: an
        // entry with -1 could be selected but never addressed.
        if (!subDevice || !id || *id < 0)
            continue;
        if (!recordSerial) {
            logWarning() << "Quintor: the adapter " << *id
                         << " is not listed: the library's record names it by no key";
            continue;
        }
        const std::string serial = adapterSerialOfText(recordSerial);
        if (outputRoot) {
            // tinyxml2 does not insert a node that belongs to another document, so the list's
            // element is cloned into the output first.
            auto *copy = cloneNodeDeep(adapter, &output)->ToElement();
            // The serial as the adapter reports it, for the people who read it.
            if (const char *exact = childText(record, "ExactSerial"))
                appendStringElement(output, copy, "ExactSerial", exact);
            // Its standing under its key, which the hub follows from listing to listing.
            for (const char *standing : {"Alike", "Held"}) {
                if (const char *value = childText(record, standing))
                    appendStringElement(output, copy, standing, value);
            }
            appendStringElement(output, copy, "Serial", serial);
            outputRoot->InsertEndChild(copy);
        }
        // The same serial goes into the entry and the output, so a key read from the list matches
        // in findEntry. Low power stays false until the probe below.
        m_entries.push_back({*id, serial, *subDevice, false});
    }

    for (AdapterEntry &entry : m_entries) {
        // The probe names no adapter and is answered for the selected one, so each entry has to be
        // selected first.
        librarySelect(entry.id);
        const auto status = libraryCondition(lowPowerProbe);
        if (!status)
            continue;
        XMLDocument statusDocument(true, tinyxml2::PRESERVE_WHITESPACE);
        const XMLElement *root = parseRoot(statusDocument, *status, "GetOEMStatus");
        const char *oemId = root ? childText(root, "OEMID") : nullptr;
        // "0" means off and other text means on, so "1" gives true. Without an answer or an OEMID
        // the entry keeps false.
        if (oemId)
            entry.lowPowerMode = std::strcmp(oemId, "0") != 0;
    }

    // The chosen adapter is found again by its serial, as a rescan numbers the adapters anew; the
    // library's selection ends on it, and while it is not listed no request addresses one.
    if (!m_current.serial.empty()) {
        const AdapterEntry *chosen = findEntry(m_current.serial.c_str());
        // A chosen adapter that is gone keeps its serial with the id -1: hasTarget() turns false,
        // yet a later refresh can find it again once it is listed.
        m_current = chosen ? *chosen : AdapterEntry{-1, m_current.serial, -1, false};
    }
    // The probes left the library on the last entry, so without this the next request would reach
    // that adapter instead of the chosen one.
    if (hasTarget())
        librarySelect(m_current.id);

    if (!outputRoot)
        return std::nullopt;
    return printDocument(output);
}

// Compares the serials exactly and returns the first match. The pointer is valid only until
// m_entries changes, which each refresh does.
const AdapterEntry *BridgeWrapperPrivate::findEntry(const char *serial) const
{
    if (!serial)
        return nullptr;
    for (const AdapterEntry &entry : m_entries) {
        if (entry.serial == serial)
            return &entry;
    }
    return nullptr;
}

SingleInfoAnswer BridgeWrapperPrivate::adapterRecord(const char *serial)
{
    const AdapterEntry *found = findEntry(serial);
    // An unknown serial is answered with an empty record and a false result, without asking the
    // library.
    if (!found)
        return {false, std::string("<Adapter/>")};
    const AdapterEntry entry = *found;
    const std::string idText = std::to_string(entry.id);
    const auto single = librarySingleInfo("Adapter", idText.c_str());
    if (!single.answer)
        return {single.ok, std::nullopt};
    XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    XMLElement *record = parseRoot(document, *single.answer, "Adapter");
    if (!record)
        return {single.ok, std::nullopt};

    // The record's serial is replaced by the entry's key, so that the record and the adapter list
    // name the adapter alike.
    if (XMLElement *serialElement = record->FirstChildElement("Serial"))
        serialElement->SetText(entry.serial.c_str());
    else
        appendStringElement(document, record, "Serial", entry.serial);

    const auto subDevice = controllerSubDevice(record);
    if (!subDevice)
        return {single.ok, std::nullopt};
    // Picks the column of adapterCapabilities: sub-device 3 gets SupportAlias 1, sub-device 2 gets
    // 0.
    const bool laterKinds = *subDevice >= 3;
    // This is the state probed at the last refresh; it is not asked again here.
    appendUInt8Element(document, record, "LowPowerMode", entry.lowPowerMode);
    for (const AdapterCapability &capability : adapterCapabilities) {
        appendUInt8Element(document, record, capability.name,
                           laterKinds ? capability.kinds3And4 : capability.kinds1And2);
    }
    return {true, printRecord(record)};
}

SingleInfoAnswer BridgeWrapperPrivate::recordWithCapabilities(const char *type, const char *id)
{
    const auto single = librarySingleInfo(type, id);
    if (!single.answer)
        return {single.ok, std::nullopt};
    XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    // The type also serves as the expected root name, so a PD request accepts only a PD element.
    XMLElement *record = parseRoot(document, *single.answer, type);
    if (!record)
        return {single.ok, std::nullopt};
    if (isType(type, "PD")) {
        for (const char *name : pdCapabilities)
            appendUInt8Element(document, record, name, 1);
    } else {
        for (const char *name : packageVDCapabilities)
            appendUInt8Element(document, record, name, 1);
        // The caller has checked the target, so the sub-device is between 1 and 4 and this is true
        // for 3 and 4.
        const bool initializedState = m_current.subDevice != 1 && m_current.subDevice != 2;
        appendUInt8Element(document, record, "SupportVDInitializedState", initializedState);
    }
    return {true, printRecord(record)};
}

// Changes only the library's selection, with the number passed as text. m_current is left alone,
// which lets refreshAdapters step through the entries.
void BridgeWrapperPrivate::librarySelect(int id)
{
    m_api.selectAdapter(std::to_string(id).c_str());
}

std::optional<std::string> BridgeWrapperPrivate::libraryArrayInfo(const char *type)
{
    const char *answer = nullptr;
    // The call's own result is not used; a pointer that stays null is what marks a missing answer.
    m_api.getArrayInfo(type, &answer);
    return answer ? std::optional<std::string>(answer) : std::nullopt;
}

SingleInfoAnswer BridgeWrapperPrivate::librarySingleInfo(const char *type, const char *id)
{
    const char *answer = nullptr;
    // The result and the answer are kept apart, since a call may report failure and still leave a
    // text.
    const bool ok = m_api.getSingleInfo(type, id, &answer) != 0;
    return {ok, answer ? std::optional<std::string>(answer) : std::nullopt};
}

std::optional<std::string> BridgeWrapperPrivate::libraryCondition(const char *request)
{
    const char *answer = nullptr;
    m_api.getCondition(request, &answer);
    return answer ? std::optional<std::string>(answer) : std::nullopt;
}

} // namespace Nolva::Quintor
