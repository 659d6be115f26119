#include "UniversalAdapterWrapperPrivate.h"

#include "DecimalText.h"
#include "InertBridgeWrapperPrivate.h"
#include "Log.h"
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

bool containsSerial(const UniversalAdapterWrapperPrivate::AdapterList &list,
                    const std::string &serial)
{
    return std::any_of(list.begin(), list.end(), [&serial](const AdapterIdentity &record) {
        return record.serial == serial;
    });
}

// Records of `from` whose serial `other` lacks, in order.
void collectMissing(const UniversalAdapterWrapperPrivate::AdapterList &from,
                    const UniversalAdapterWrapperPrivate::AdapterList &other,
                    UniversalAdapterWrapperPrivate::AdapterList &into)
{
    for (const AdapterIdentity &record : from) {
        if (!containsSerial(other, record.serial))
            into.push_back(record);
    }
}

void appendPlugEvent(XMLDocument &document, XMLElement *events, const AdapterIdentity &record,
                     bool pluggedIn)
{
    XMLElement *event = document.NewElement("Event");
    events->InsertEndChild(event);
    Nolva::appendIntElement(document, event, "Index", 0);
    Nolva::appendIntElement(document, event, "AdapterID", record.id);
    Nolva::appendStringElement(document, event, "Serial", record.serial);
    Nolva::appendIntElement(document, event, "Class", 128);
    Nolva::appendStringElement(document, event, "ClassDescription", "EvtClass_INTERNAL_BRIDGE");
    Nolva::appendIntElement(document, event, "Severity", pluggedIn ? 2 : 3);
    Nolva::appendIntElement(document, event, "Code", pluggedIn ? 0 : 1);
    Nolva::appendStringElement(document, event, "CodeDescription",
                               pluggedIn ? "INTERNAL_BRIDGE_ADAPTER_PLUG_IN"
                                         : "INTERNAL_BRIDGE_ADAPTER_PLUG_OUT");
    Nolva::appendIntListElement(document, event, "Params", "Param", {record.subDevice});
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
    selectedSerial.clear();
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
    return found == serialMap.end() ? nullptr : found->second;
}

std::optional<std::string> UniversalAdapterWrapperPrivate::refreshAdapters(bool withOutput)
{
    XMLDocument merged(true, tinyxml2::PRESERVE_WHITESPACE);
    XMLElement *mergedRoot = merged.NewElement("Adapters");
    merged.InsertEndChild(mergedRoot);
    serialMap.clear();
    AdapterList adapters;
    AdapterList joinedAdapters;
    joinReady();

    for (const Backend &backend : backends) {
        if (!backend)
            continue;
        const bool newcomer = std::find(newlyJoined.begin(), newlyJoined.end(), backend.get()) !=
                              newlyJoined.end();
        backend->sendCommand("<Rescan/>");
        const auto answer = backend->getArrayInfo("Adapter");
        if (!answer)
            continue;
        XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
        if (document.Parse(answer->c_str(), answer->size()) != tinyxml2::XML_SUCCESS)
            continue;
        const XMLElement *root = document.RootElement();
        if (!root || std::strcmp(root->Name(), "Adapters") != 0)
            continue;
        for (const XMLElement *adapter = root->FirstChildElement("Adapter"); adapter;
             adapter = adapter->NextSiblingElement("Adapter")) {
            mergedRoot->InsertEndChild(Nolva::cloneNodeDeep(adapter, &merged));
            const XMLElement *id = adapter->FirstChildElement("ID");
            const XMLElement *serial = adapter->FirstChildElement("Serial");
            const XMLElement *subDevice = adapter->FirstChildElement("SubDevice");
            if (!id || !id->GetText() || !serial || !serial->GetText() || !subDevice ||
                !subDevice->GetText())
                continue;
            serialMap[serial->GetText()] = backend.get();
            adapters.push_back({serial->GetText(),
                                Nolva::parseDecimalInt(id->GetText()).value_or(-1),
                                Nolva::parseDecimalInt(subDevice->GetText()).value_or(-1)});
            if (newcomer)
                joinedAdapters.push_back(adapters.back());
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
    if (Nolva::AbstractBridgeWrapper *backend = selectedBackend())
        return backend->getArrayInfo(type);
    return "<" + std::string(type) + "s/>";
}

Nolva::SingleInfoAnswer UniversalAdapterWrapperPrivate::getSingleInfo(const char *type,
                                                                      const char *id)
{
    if (!type || !isOneOf(type, singleTypes))
        return {};
    Nolva::AbstractBridgeWrapper *backend = nullptr;
    if (std::strcmp(type, "Adapter") == 0) {
        listedAdapters(false);
        if (id) {
            const auto found = serialMap.find(id);
            backend = found == serialMap.end() ? nullptr : found->second;
        }
    } else {
        backend = selectedBackend();
    }
    if (backend)
        return backend->getSingleInfo(type, id);
    logError() << "Current interface not selected!";
    return {false, Nolva::printEmptyRootDocument(type)};
}

std::optional<std::string> UniversalAdapterWrapperPrivate::getCondition(const char *request)
{
    listedDocument.reset();
    if (Nolva::AbstractBridgeWrapper *backend = selectedBackend())
        return backend->getCondition(request);
    return std::nullopt;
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
    if (found == serialMap.end()) {
        logError() << "Adapter not found with serial " << serial;
        selectedSerial.clear();
        return false;
    }
    selectedSerial = serial;
    return found->second->selectAdapter(serial);
}

std::optional<std::string> UniversalAdapterWrapperPrivate::getEvent()
{
    Nolva::AbstractBridgeWrapper *noted = selectedBackend();
    listedAdapters(false);

    AdapterList pluggedIn;
    AdapterList pluggedOut;
    while (history.size() > 1) {
        const AdapterList old = std::move(history.front());
        history.pop_front();
        const AdapterList &next = history.front();
        if (next.size() > old.size())
            collectMissing(next, old, pluggedIn);
        else if (next.size() < old.size())
            collectMissing(old, next, pluggedOut);
    }

    if (pluggedIn.empty() && pluggedOut.empty()) {
        if (noted)
            return noted->getEvent();
        return std::string("<Events/>");
    }

    std::optional<std::string> answer;
    if (noted && containsSerial(pluggedOut, selectedSerial))
        answer = noted->getEvent();

    // The plug events are never dropped: a missing or unreadable answer of the selected back
    // end gives way to an empty Events document.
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
    return Nolva::printDocument(document);
}
