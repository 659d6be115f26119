#include "UniversalAdapterWrapperPrivate.h"

#include "DecimalText.h"
#include "InertBridgeWrapperPrivate.h"
#include "Log.h"
#include "ScheduleRequests.h"
#include "SerialKey.h"
#include "ThreadName.h"
#include "XmlNodeHelpers.h"

#include <tinyxml2.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <chrono>
#include <future>
#include <utility>

namespace {

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;
using Backend = std::unique_ptr<Nolva::AbstractBridgeWrapper>;

constexpr std::array<const char *, 6> listTypes = {"Adapter",  "PackageVD", "PD",
                                                   "Schedule", "Buzzer",    "VDDistribution"};
constexpr std::array<const char *, 6> singleTypes = {
        "Adapter", "PackageVD", "PD", "UpdateProcess", "Buzzer", "VDDistribution"};

template <std::size_t N>
bool isOneOf(const char *type, const std::array<const char *, N> &words)
{
    return std::any_of(words.begin(), words.end(),
                       [type](const char *word) { return std::strcmp(type, word) == 0; });
}

Backend inertBackend()
{
    return std::make_unique<Nolva::AbstractBridgeWrapper>(
            std::make_unique<Nolva::InertBridgeWrapperPrivate>());
}

// Creates one family's back end and initialises it; why there is none otherwise.
std::pair<Backend, std::string> createBackend(const UniversalAdapterWrapper::Factory &factory)
{
    try {
        Backend backend = factory ? factory() : nullptr;
        if (!backend)
            return {nullptr, "no back end"};
        backend->init();
        return {std::move(backend), std::string()};
    } catch (const std::exception &error) {
        return {nullptr, error.what()};
    } catch (...) {
        return {nullptr, "unknown exception"};
    }
}

bool containsEnclosure(const UniversalAdapterWrapperPrivate::AdapterList &list,
                       const AdapterIdentity &enclosure)
{
    return std::any_of(list.begin(), list.end(), [&enclosure](const AdapterIdentity &record) {
        return record.isSameEnclosure(enclosure);
    });
}

// Records of `from` whose enclosure `other` lacks, in order.
void collectMissing(const UniversalAdapterWrapperPrivate::AdapterList &from,
                    const UniversalAdapterWrapperPrivate::AdapterList &other,
                    UniversalAdapterWrapperPrivate::AdapterList &into)
{
    for (const AdapterIdentity &record : from) {
        if (!containsEnclosure(other, record))
            into.push_back(record);
    }
}

// Where an answer names adapters: under its root `root`, in the `child` element of each `record`
// element (of the root itself when record is null).
struct AdapterNaming
{
    const char *root;
    const char *record;
    const char *child;
};
constexpr AdapterNaming adapterRecordNaming{"Adapter", nullptr, "Serial"};
constexpr AdapterNaming eventNaming{"Events", "Event", "Serial"};
constexpr AdapterNaming scheduleNaming{"Schedules", "Schedule", "AdapterSN"};

// The answer with each adapter it names by a key in `names` named by the key that maps to; as it
// is (byte for byte) where names is null, where it names none of them and where it is no
// readable document.
std::optional<std::string> renameAdapters(std::optional<std::string> answer,
                                          const std::map<std::string, std::string> *names,
                                          const AdapterNaming &naming)
{
    if (!answer || !names)
        return answer;
    XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (document.Parse(answer->c_str(), answer->size()) != tinyxml2::XML_SUCCESS)
        return answer;
    XMLElement *root = document.RootElement();
    if (!root || std::strcmp(root->Name(), naming.root) != 0)
        return answer;
    bool renamed = false;
    for (XMLElement *record = naming.record ? root->FirstChildElement(naming.record) : root; record;
         record = naming.record ? record->NextSiblingElement(naming.record) : nullptr) {
        XMLElement *named = record->FirstChildElement(naming.child);
        const char *text = named ? named->GetText() : nullptr;
        const auto found = names->find(text ? text : "");
        if (found == names->end() || found->first == found->second)
            continue;
        named->SetText(found->second.c_str());
        renamed = true;
    }
    return renamed ? Nolva::printDocument(document) : answer;
}

// Appends a bridge event of its own about `record`: its class and code, each with its text.
XMLElement *appendBridgeEvent(XMLDocument &document, XMLElement *events,
                              const AdapterIdentity &record, int eventClass,
                              const char *classDescription, int severity, int code,
                              const char *codeDescription)
{
    XMLElement *event = document.NewElement("Event");
    events->InsertEndChild(event);
    Nolva::appendIntElement(document, event, "Index", 0);
    Nolva::appendIntElement(document, event, "AdapterID", record.id);
    Nolva::appendStringElement(document, event, "Serial", record.serial);
    Nolva::appendIntElement(document, event, "Class", eventClass);
    Nolva::appendStringElement(document, event, "ClassDescription", classDescription);
    Nolva::appendIntElement(document, event, "Severity", severity);
    Nolva::appendIntElement(document, event, "Code", code);
    Nolva::appendStringElement(document, event, "CodeDescription", codeDescription);
    return event;
}

void appendPlugEvent(XMLDocument &document, XMLElement *events, const AdapterIdentity &record,
                     bool pluggedIn)
{
    XMLElement *event = appendBridgeEvent(
            document, events, record, 128, "EvtClass_INTERNAL_BRIDGE", pluggedIn ? 2 : 3,
            pluggedIn ? 0 : 1,
            pluggedIn ? "INTERNAL_BRIDGE_ADAPTER_PLUG_IN" : "INTERNAL_BRIDGE_ADAPTER_PLUG_OUT");
    Nolva::appendIntListElement(document, event, "Params", "Param", {record.subDevice});
}

// The program reads an enclosure's record again at this note: its standing under its key
// changed (UniversalAdapterWrapperPrivate::restanded).
void appendStandingEvent(XMLDocument &document, XMLElement *events, const AdapterIdentity &record)
{
    appendBridgeEvent(document, events, record, 129, "EvtClass_INTERNAL_FORCE_UPDATE", 2, 0,
                      "INTERNAL_FORCE_UPDATE_ADAPTER");
}

// An enclosure's standing under its key as its family lists it: "held" (kept through a read
// that failed), "alike" (one of twins that nothing tells apart), or empty.
std::string standingOf(const XMLElement *adapter)
{
    const auto marked = [adapter](const char *name) {
        const XMLElement *child = adapter->FirstChildElement(name);
        return child && child->GetText() && std::strcmp(child->GetText(), "1") == 0;
    };
    if (marked("Held"))
        return "held";
    return marked("Alike") ? "alike" : std::string();
}

} // namespace

UniversalAdapterWrapperPrivate::UniversalAdapterWrapperPrivate(
        const std::vector<UniversalAdapterWrapper::Factory> &factories,
        UniversalAdapterWrapper::FamilyJoined joinedNotice)
    : backends(factories.size())
    , joined(std::move(joinedNotice))
    , stillPreparing(factories.size())
{
    prepared.reserve(factories.size());
    tasks.reserve(factories.size());
    for (const UniversalAdapterWrapper::Factory &factory : factories) {
        auto promise = std::make_shared<std::promise<Created>>();
        prepared.push_back(promise->get_future());
        // The back end is handed over before the notice, so a call the notice prompts finds it.
        tasks.push_back(std::async(std::launch::async, [this, factory, promise] {
            Nolva::Platform::setCurrentThreadName("family-setup");
            auto [backend, failure] = createBackend(factory);
            promise->set_value({std::move(backend), std::move(failure)});
            const std::size_t left = --stillPreparing;
            if (joined)
                joined(left);
        }));
    }
}

UniversalAdapterWrapperPrivate::~UniversalAdapterWrapperPrivate()
{
    logInfo() << "UniversalAdapterWrapper: free resources";
    joinAll();
    history.clear();
    serialMap.clear();
    renamed.clear();
    selectedSerial.clear();
    selected = Route();
    for (const Backend &backend : backends)
        backend->release();
    for (Backend &backend : backends)
        backend.reset();
}

// A failed family keeps its position with an inert back end, so one family's fault neither
// ends start-up nor shifts the others.
void UniversalAdapterWrapperPrivate::join(std::size_t index, Created created)
{
    if (!created.backend) {
        logError() << "UniversalAdapterWrapper: back end " << index + 1
                   << " failed: " << created.failure;
        created.backend = inertBackend();
    }
    backends[index] = std::move(created.backend);
    newlyJoined.push_back(backends[index].get());
}

void UniversalAdapterWrapperPrivate::joinAll()
{
    for (std::size_t index = 0; index < prepared.size(); ++index) {
        if (prepared[index].valid())
            join(index, prepared[index].get());
    }
    for (std::future<void> &task : tasks) {
        if (task.valid())
            task.get();
    }
}

void UniversalAdapterWrapperPrivate::joinReady()
{
    for (std::size_t index = 0; index < prepared.size(); ++index) {
        if (prepared[index].valid() &&
            prepared[index].wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            join(index, prepared[index].get());
    }
}

Nolva::AbstractBridgeWrapper *UniversalAdapterWrapperPrivate::selectedBackend() const
{
    const auto found = serialMap.find(selectedSerial);
    return found != serialMap.end() && found->second == selected && selected.holds()
                   ? selected.backend
                   : nullptr;
}

Nolva::AbstractBridgeWrapper *UniversalAdapterWrapperPrivate::eventsOfSelection() const
{
    const auto found = serialMap.find(selectedSerial);
    if (found == serialMap.end() || !(found->second == selected))
        return nullptr;
    return selected.holds() || !selected.backend->attachmentOf(selected.familySerial.c_str())
                   ? selected.backend
                   : nullptr;
}

const std::map<std::string, std::string> *
UniversalAdapterWrapperPrivate::renamedKeys(const Nolva::AbstractBridgeWrapper *backend) const
{
    const auto found = renamed.find(backend);
    return found == renamed.end() ? nullptr : &found->second;
}

std::pair<const XMLElement *, bool>
UniversalAdapterWrapperPrivate::readList(Nolva::AbstractBridgeWrapper &backend, XMLDocument &document)
{
    backend.sendCommand("<Rescan/>");
    const auto answer = backend.getArrayInfo("Adapter");
    if (answer && document.Parse(answer->c_str(), answer->size()) == tinyxml2::XML_SUCCESS &&
        document.RootElement() && std::strcmp(document.RootElement()->Name(), "Adapters") == 0) {
        lastLists[&backend] = *answer;
        return {document.RootElement(), true};
    }
    document.Clear();
    const auto last = lastLists.find(&backend);
    if (last != lastLists.end() &&
        document.Parse(last->second.c_str(), last->second.size()) == tinyxml2::XML_SUCCESS)
        return {document.RootElement(), false};
    return {nullptr, false};
}

std::optional<std::string> UniversalAdapterWrapperPrivate::refreshAdapters(bool withOutput)
{
    XMLDocument merged(true, tinyxml2::PRESERVE_WHITESPACE);
    XMLElement *mergedRoot = merged.NewElement("Adapters");
    merged.InsertEndChild(mergedRoot);
    serialMap.clear();
    renamed.clear();
    joinReady();

    // The usable adapters in family order: each one's Serial element in the merged document.
    struct Listed
    {
        AdapterIdentity identity;
        Nolva::AbstractBridgeWrapper *backend;
        XMLElement *serial;
        bool newcomer;
        std::optional<std::uint64_t> attachment;
        std::string standing;
    };
    std::vector<Listed> listed;
    std::vector<Nolva::Platform::SerialKeyBook::Entry> entries;
    for (std::size_t family = 0; family < backends.size(); ++family) {
        const Backend &backend = backends[family];
        if (!backend)
            continue;
        const bool newcomer = std::find(newlyJoined.begin(), newlyJoined.end(), backend.get()) !=
                              newlyJoined.end();
        // Nothing is announced gone or new for a list that cannot be read; the family's back end
        // refuses requests until it lists again.
        XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
        const auto [root, fresh] = readList(*backend, document);
        if (!root)
            continue;
        // What each family key names now, as the family lists it; with its last list, then.
        std::map<std::string, std::optional<std::uint64_t>> &attachments =
                lastAttachments[backend.get()];
        if (fresh)
            attachments.clear();
        for (const XMLElement *adapter = root->FirstChildElement("Adapter"); adapter;
             adapter = adapter->NextSiblingElement("Adapter")) {
            XMLElement *copy = Nolva::cloneNodeDeep(adapter, &merged)->ToElement();
            mergedRoot->InsertEndChild(copy);
            const XMLElement *id = adapter->FirstChildElement("ID");
            const XMLElement *serial = adapter->FirstChildElement("Serial");
            const XMLElement *subDevice = adapter->FirstChildElement("SubDevice");
            if (!id || !id->GetText() || !serial || !serial->GetText() || !subDevice ||
                !subDevice->GetText())
                continue;
            // A family keeps each enclosure's key while it stays attached, so the family, that
            // key and the attachment it names are the enclosure across refreshes: a family may
            // give a serial's own key back to another enclosure of that serial that arrives
            // after one left. A family's key with a twin mark is such a token only: the hub
            // makes the twin keys it lists, at places of its own that only go up (the family's
            // place where it is still free).
            const std::string familyKey = serial->GetText();
            if (fresh)
                attachments[familyKey] = backend->attachmentOf(familyKey.c_str());
            const std::optional<std::uint64_t> attachment = attachments[familyKey];
            const std::optional<Nolva::Platform::TwinMark> twin =
                    Nolva::Platform::readTwinMark(familyKey);
            const std::string base = twin ? twin->key : familyKey;
            std::string token = std::to_string(family) + '\n' + familyKey;
            if (attachment)
                token += '\n' + std::to_string(*attachment);
            // A plain key is the family's and the exact serial's it was first given for: it
            // never goes to another family, nor to an enclosure that reports its serial
            // otherwise (a bare and a padded serial), whatever key the family lists it by. A
            // record without its exact serial is taken to report its key.
            const XMLElement *exact = adapter->FirstChildElement("ExactSerial");
            const std::string owner =
                    std::to_string(family) + '\n' +
                    (exact ? std::string(exact->GetText() ? exact->GetText() : "") : base);
            entries.push_back({{base, base}, owner, token, std::nullopt, twin ? twin->place : 0});
            listed.push_back(
                    {{serial->GetText(), Nolva::parseDecimalInt(id->GetText()).value_or(-1),
                      Nolva::parseDecimalInt(subDevice->GetText()).value_or(-1), backend.get(),
                      serial->GetText(), attachment},
                     backend.get(),
                     copy->FirstChildElement("Serial"),
                     newcomer,
                     attachment,
                     standingOf(adapter)});
        }
    }

    // Enclosures of several families may share a key: each is listed under a key of its own,
    // which it keeps while it stays attached (Platform::SerialKeyBook); of those that arrive
    // together, the first in family order takes the family's key.
    const std::vector<std::string> keys = hubKeys.list(entries).keys;
    std::map<const Nolva::AbstractBridgeWrapper *, std::map<std::string, std::string>> keysOf;
    AdapterList adapters;
    AdapterList joinedAdapters;
    std::map<std::string, std::string> standingsNow;
    for (std::size_t index = 0; index < listed.size(); ++index) {
        AdapterIdentity &identity = listed[index].identity;
        Nolva::AbstractBridgeWrapper *backend = listed[index].backend;
        keysOf[backend].emplace(identity.familySerial, keys[index]);
        if (keys[index] != identity.familySerial) {
            listed[index].serial->SetText(keys[index].c_str());
            renamed[backend];
        }
        identity.serial = keys[index];
        serialMap.emplace(keys[index],
                          Route{backend, identity.familySerial, listed[index].attachment});
        adapters.push_back(identity);
        if (listed[index].newcomer)
            joinedAdapters.push_back(identity);
        // A key listed before whose standing changed: its enclosure is read again. A newcomer
        // is read as it arrives.
        standingsNow[keys[index]] = listed[index].standing;
        const auto before = standings.find(keys[index]);
        if (before != standings.end() && before->second != listed[index].standing &&
            !containsEnclosure(restanded, identity))
            restanded.push_back(identity);
    }
    standings = std::move(standingsNow);
    for (auto &[backend, names] : renamed)
        names = std::move(keysOf[backend]);

    // The selection follows its enclosure to the key it is listed by now.
    if (selected.backend && !selectedBackend()) {
        for (const auto &[key, route] : serialMap) {
            if (route == selected) {
                selectedSerial = key;
                break;
            }
        }
    }

    // A family that has just joined lists what was attached all along: the lists seen before
    // get its enclosures too, so they make no plug-in events.
    newlyJoined.clear();
    for (AdapterList &earlier : history)
        earlier.insert(earlier.end(), joinedAdapters.begin(), joinedAdapters.end());

    if (history.empty() || history.back() != adapters)
        history.push_back(std::move(adapters));

    if (listingDepth > 0) {
        listedDocument = Nolva::printDocument(merged);
        return withOutput ? listedDocument : std::nullopt;
    }
    if (!withOutput)
        return std::nullopt;
    return Nolva::printDocument(merged);
}

std::optional<std::string> UniversalAdapterWrapperPrivate::listedAdapters(bool withOutput)
{
    if (listingDepth == 0 || !listedDocument)
        return refreshAdapters(withOutput);
    return withOutput ? listedDocument : std::nullopt;
}

std::optional<std::string> UniversalAdapterWrapperPrivate::getArrayInfo(const char *type)
{
    if (!type || !isOneOf(type, listTypes))
        return std::nullopt;
    if (std::strcmp(type, "Adapter") == 0)
        return listedAdapters(true);
    if (Nolva::AbstractBridgeWrapper *backend = selectedBackend()) {
        if (std::strcmp(type, "Schedule") == 0)
            return renameAdapters(backend->getArrayInfo(type), renamedKeys(backend),
                                  scheduleNaming);
        return backend->getArrayInfo(type);
    }
    return "<" + std::string(type) + "s/>";
}

Nolva::SingleInfoAnswer UniversalAdapterWrapperPrivate::getSingleInfo(const char *type,
                                                                      const char *id)
{
    if (!type || !isOneOf(type, singleTypes))
        return {};
    if (std::strcmp(type, "Adapter") == 0) {
        listedAdapters(false);
        const auto found = id ? serialMap.find(id) : serialMap.end();
        if (found != serialMap.end() && found->second.holds()) {
            Nolva::AbstractBridgeWrapper *backend = found->second.backend;
            Nolva::SingleInfoAnswer record =
                    backend->getSingleInfo(type, found->second.familySerial.c_str());
            // The family reads by its key, which may have passed to another attachment since the
            // check: the record is the listed enclosure's where the key still names it, as an
            // attachment keeps its key while it stays and none comes back once it has left.
            if (found->second.holds()) {
                record.answer = renameAdapters(std::move(record.answer), renamedKeys(backend),
                                               adapterRecordNaming);
                return record;
            }
        }
    } else if (Nolva::AbstractBridgeWrapper *backend = selectedBackend()) {
        // A buzzer is asked by its enclosure's key: the family's own, and only of the selected
        // back end's enclosures.
        if (std::strcmp(type, "Buzzer") == 0 && id) {
            const auto found = serialMap.find(id);
            if (found != serialMap.end()) {
                if (found->second.backend != backend || !found->second.holds())
                    return {false, Nolva::printEmptyRootDocument(type)};
                return backend->getSingleInfo(type, found->second.familySerial.c_str());
            }
        }
        return backend->getSingleInfo(type, id);
    }
    logError() << "Current interface not selected!";
    return {false, Nolva::printEmptyRootDocument(type)};
}

std::optional<std::string> UniversalAdapterWrapperPrivate::getCondition(const char *request)
{
    listedDocument.reset();
    if (Nolva::AbstractBridgeWrapper *backend = selectedBackend())
        return backend->getCondition(request);
    // The schedule question answers as the add it predicts, which is refused unsent (13).
    return Nolva::unsentScheduleQuestionAnswer(request);
}

std::uint8_t UniversalAdapterWrapperPrivate::sendCommand(const char *request)
{
    listedDocument.reset();
    if (Nolva::AbstractBridgeWrapper *backend = selectedBackend())
        return backend->sendCommand(request);
    return 13;
}

bool UniversalAdapterWrapperPrivate::selectAdapter(const char *serial)
{
    listedAdapters(false);
    if (!serial) {
        logError() << "UniversalAdapterWrapper: serial number is null!";
        return false;
    }
    const auto found = serialMap.find(serial);
    if (found == serialMap.end() || !found->second.holds()) {
        logError() << "Adapter not found with serial " << serial;
        selectedSerial.clear();
        selected = Route();
        return false;
    }
    selectedSerial = serial;
    selected = found->second;
    return selected.backend->selectAdapter(selected.familySerial.c_str());
}

std::optional<std::string> UniversalAdapterWrapperPrivate::getEvent()
{
    Nolva::AbstractBridgeWrapper *noted = eventsOfSelection();
    listedAdapters(false);

    AdapterList pluggedIn;
    AdapterList pluggedOut;
    // Each enclosure that came or went between two lists (by family, family key and attachment),
    // also where as many came as went.
    while (history.size() > 1) {
        const AdapterList old = std::move(history.front());
        history.pop_front();
        const AdapterList &next = history.front();
        collectMissing(next, old, pluggedIn);
        collectMissing(old, next, pluggedOut);
    }

    const AdapterList restandedNow = std::exchange(restanded, {});
    if (pluggedIn.empty() && pluggedOut.empty() && restandedNow.empty()) {
        if (noted)
            return renameAdapters(noted->getEvent(), renamedKeys(noted), eventNaming);
        return std::string("<Events/>");
    }

    AdapterIdentity selectedEnclosure;
    selectedEnclosure.family = selected.backend;
    selectedEnclosure.familySerial = selected.familySerial;
    selectedEnclosure.attachment = selected.attachment;
    std::optional<std::string> answer;
    if (noted && pluggedIn.empty() && pluggedOut.empty()) {
        answer = renameAdapters(noted->getEvent(), renamedKeys(noted), eventNaming);
    } else if (noted && containsEnclosure(pluggedOut, selectedEnclosure)) {
        // Its events name the enclosure gone by the key it was listed by.
        std::map<std::string, std::string> names;
        if (const auto *listed = renamedKeys(noted))
            names = *listed;
        for (const AdapterIdentity &record : pluggedOut) {
            if (record.family == noted)
                names.emplace(record.familySerial, record.serial);
        }
        answer = renameAdapters(noted->getEvent(), &names, eventNaming);
    }

    // The plug events and the standing notes are never dropped: a missing or unreadable answer
    // of the selected back end gives way to an empty Events document.
    XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    XMLElement *events = nullptr;
    if (answer && document.Parse(answer->c_str(), answer->size()) == tinyxml2::XML_SUCCESS) {
        XMLElement *root = document.RootElement();
        if (root && std::strcmp(root->Name(), "Events") == 0)
            events = root;
    }
    if (!events) {
        document.Clear();
        events = document.NewElement("Events");
        document.InsertEndChild(events);
    }
    for (const AdapterIdentity &record : pluggedIn)
        appendPlugEvent(document, events, record, true);
    for (const AdapterIdentity &record : pluggedOut)
        appendPlugEvent(document, events, record, false);
    for (const AdapterIdentity &record : restandedNow) {
        if (!history.empty() && containsEnclosure(history.back(), record))
            appendStandingEvent(document, events, record);
    }
    return Nolva::printDocument(document);
}
