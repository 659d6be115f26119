/*
 * Provides scripted back ends for hub tests, together with the call log they share and helpers
 * that build answer documents. A back end writes a call to the log first and then picks its
 * answer, from the specific maps where an entry fits and otherwise from a default member.
 * FakeBackends makes the factories that a hub runs; each stores a plain pointer to its new fake so
 * that the test can change answers later. The log has a lock, but the answer members do not, so
 * they must not be changed while a call is running.
 */
#include "FakeBridgeWrapperPrivate.h"

#include <stdexcept>

void FakeCallLog::add(std::string entry)
{
    // A copy of the observer is taken under the lock and called after it is released. An observer
    // may therefore block, or call back into this log, without a deadlock on the non-recursive
    // mutex. One that is being replaced can still receive an entry already on its way.
    std::function<void(const std::string &)> observer;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Copied rather than moved, because the observer still needs the text below.
        m_entries.push_back(entry);
        observer = m_observer;
    }
    if (observer)
        observer(entry);
}

void FakeCallLog::setObserver(std::function<void(const std::string &entry)> observer)
{
    // An empty function turns observation off, since add tests it before calling.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_observer = std::move(observer);
}

std::vector<std::string> FakeCallLog::entries() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_entries;
}

std::vector<std::string> FakeCallLog::matching(const std::string &text) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> found;
    for (const std::string &entry : m_entries) {
        // A plain substring test, so a short text also finds entries that merely carry it inside a
        // request document.
        if (entry.find(text) != std::string::npos)
            found.push_back(entry);
    }
    return found;
}

void FakeCallLog::clear()
{
    // Removes the entries but keeps the observer.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.clear();
}

FakeBridgeWrapperPrivate::FakeBridgeWrapperPrivate(std::string name,
                                                   std::shared_ptr<FakeCallLog> log, Throw throwAt)
    : m_name(std::move(name))
    , m_log(std::move(log))
    , m_throwAt(throwAt)
{
    // Throwing here means the destructor never runs, so such a back end leaves no "~" entry in the
    // log.
    if (m_throwAt == Throw::InConstructor)
        throw std::runtime_error(m_name + " constructor failed");
}

FakeBridgeWrapperPrivate::~FakeBridgeWrapperPrivate()
{
    log("~");
}

void FakeBridgeWrapperPrivate::log(const std::string &call)
{
    m_log->add(m_name + ":" + call);
}

std::string FakeBridgeWrapperPrivate::getBridgeVersion()
{
    log("getBridgeVersion");
    return "1.0.0.0";
}

std::optional<std::string> FakeBridgeWrapperPrivate::getArrayInfo(const char *type)
{
    log(std::string("getArrayInfo(") + type + ")");
    if (std::string(type) == "Adapter")
        return adapters;
    // An adapter with its own map still falls through to the general arrays for a type that map
    // does not list.
    const auto forSelected = arraysBySelected.find(selected);
    if (forSelected != arraysBySelected.end()) {
        const auto answer = forSelected->second.find(type);
        if (answer != forSelected->second.end())
            return answer->second;
    }
    const auto found = arrays.find(type);
    return found == arrays.end() ? std::nullopt : std::optional<std::string>(found->second);
}

bool FakeBridgeWrapperPrivate::selectAdapter(const char *serial)
{
    log(std::string("selectAdapter(") + serial + ")");
    // Updated even when selectResult is false, so a refused selection still steers later array
    // answers and the recorded command target.
    selected = serial;
    return selectResult;
}

Nolva::SingleInfoAnswer FakeBridgeWrapperPrivate::getSingleInfo(const char *type, const char *id)
{
    log(std::string("getSingleInfo(") + type + "," + id + ")");
    lastSingleId = id;
    const auto kind = singlesByKey.find(type);
    if (kind != singlesByKey.end()) {
        const auto answer = kind->second.find(id);
        if (answer != kind->second.end())
            return answer->second;
    }
    return {singleOk, single};
}

std::optional<std::string> FakeBridgeWrapperPrivate::getCondition(const char *request)
{
    log(std::string("getCondition(") + request + ")");
    lastRequest = request;
    const auto answer = conditionsByRequest.find(request);
    return answer == conditionsByRequest.end() ? condition : answer->second;
}

std::uint8_t FakeBridgeWrapperPrivate::sendCommand(const char *request)
{
    log(std::string("sendCommand(") + request + ")");
    // Only this exact text is skipped, so a rescan that follows a command does not overwrite the
    // request a test wants to inspect.
    if (std::string(request) != "<Rescan/>") {
        lastRequest = request;
        lastRequestTarget = selected;
    }
    const auto code = commandCodes.find(rootElementName(request));
    return code == commandCodes.end() ? commandCode : code->second;
}

std::uint8_t FakeBridgeWrapperPrivate::sendCommandNoCheck(const char *request)
{
    // Logged as "sendCommand" too, so the log cannot tell the two calls apart.
    return sendCommand(request);
}

std::optional<std::string> FakeBridgeWrapperPrivate::getEvent()
{
    log("getEvent");
    return events;
}

std::optional<std::uint64_t> FakeBridgeWrapperPrivate::attachmentOf(const char *serial)
{
    // A null serial is caught before the lookup, which would otherwise build a std::string from a
    // null pointer. This query is not logged.
    const auto found = serial ? attachments.find(serial) : attachments.end();
    if (found == attachments.end())
        return std::nullopt;
    return found->second;
}

void FakeBridgeWrapperPrivate::broadcastToAdapters(int, int, int, int, int) {}

void FakeBridgeWrapperPrivate::broadcastPairToAdapters(int, int) {}

bool FakeBridgeWrapperPrivate::init()
{
    // Logged ahead of the throw, so a failing init still shows up as attempted.
    log("init");
    if (m_throwAt == Throw::InInit)
        throw std::runtime_error(m_name + " init failed");
    return true;
}

bool FakeBridgeWrapperPrivate::release()
{
    log("release");
    return true;
}

std::string adaptersXml(const std::vector<FakeAdapter> &adapters)
{
    std::string xml = "<Adapters>";
    for (const FakeAdapter &adapter : adapters) {
        // The serial is inserted without escaping, so it must not contain markup characters.
        xml += "<Adapter><ID>" + std::to_string(adapter.id) + "</ID><Serial>" + adapter.serial +
               "</Serial><SubDevice>" + std::to_string(adapter.subDevice) +
               "</SubDevice></Adapter>";
    }
    return xml + "</Adapters>";
}

std::string rootElementName(const std::string &document)
{
    if (document.empty() || document.front() != '<')
        return {};
    // The search starts after the opening bracket. For "<Rescan/>" the slash is found at 7, so 6
    // characters from position 1 give "Rescan". Without any delimiter the rest of the text is the
    // name.
    const std::size_t end = document.find_first_of(" \t\r\n/>", 1);
    return document.substr(1, end == std::string::npos ? std::string::npos : end - 1);
}

std::string fakeListXml(const std::string &listName, const std::vector<std::string> &elements)
{
    if (elements.empty())
        return "<" + listName + "/>";
    std::string xml = "<" + listName + ">";
    for (const std::string &element : elements)
        xml += element;
    return xml + "</" + listName + ">";
}

FakeBackends::FakeBackends(std::vector<std::string> names_,
                           std::map<std::string, FakeBridgeWrapperPrivate::Throw> throws_)
    : names(std::move(names_))
    , throws(std::move(throws_))
    , fakes(std::make_shared<std::vector<FakeBridgeWrapperPrivate *>>(names.size(), nullptr))
{}

std::vector<UniversalAdapterWrapper::Factory> FakeBackends::factories()
{
    std::vector<UniversalAdapterWrapper::Factory> list;
    for (std::size_t index = 0; index < names.size(); ++index) {
        const auto found = throws.find(names[index]);
        const auto throwAt =
                found == throws.end() ? FakeBridgeWrapperPrivate::Throw::Never : found->second;
        // The lambda holds copies and shared pointers rather than this object, so a factory stays
        // usable after the FakeBackends is gone. The slot is written only once the constructor has
        // returned, so a throw there leaves it null.
        list.push_back([name = names[index], index, throwAt, log = log, fakes = fakes] {
            auto fake = std::make_unique<FakeBridgeWrapperPrivate>(name, log, throwAt);
            (*fakes)[index] = fake.get();
            return std::make_unique<Nolva::AbstractBridgeWrapper>(std::move(fake));
        });
    }
    return list;
}
