#pragma once

#include "AbstractBridgeWrapper.h"
#include "AbstractBridgeWrapperPrivate.h"
#include "UniversalAdapterWrapper.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// One call log shared by several fake back ends, thread-safe (the hub creates back ends on
// its own tasks). Entries read "<name>:<call>", e.g. "B:sendCommand(<Rescan/>)".
class FakeCallLog
{
public:
    void add(std::string entry);
    // Called with each entry once it is logged, on the thread that made the call, outside the
    // log's lock; tests use it to hold or release another party at a chosen call.
    void setObserver(std::function<void(const std::string &entry)> observer);
    std::vector<std::string> entries() const;
    // The entries that contain text, in order.
    std::vector<std::string> matching(const std::string &text) const;
    void clear();

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_entries;
    std::function<void(const std::string &)> m_observer;
};

// A scriptable back end. The test keeps a pointer to it (the hub owns it) and changes its
// answers between hub calls; every call, release and the destructor go to the shared log.
class FakeBridgeWrapperPrivate : public Nolva::AbstractBridgeWrapperPrivate
{
public:
    enum class Throw { Never, InConstructor, InInit };

    FakeBridgeWrapperPrivate(std::string name, std::shared_ptr<FakeCallLog> log,
                             Throw throwAt = Throw::Never);
    ~FakeBridgeWrapperPrivate() override;

    std::string getBridgeVersion() override;
    std::optional<std::string> getArrayInfo(const char *type) override;
    bool selectAdapter(const char *serial) override;
    Nolva::SingleInfoAnswer getSingleInfo(const char *type, const char *id) override;
    std::optional<std::string> getCondition(const char *request) override;
    std::uint8_t sendCommand(const char *request) override;
    std::uint8_t sendCommandNoCheck(const char *request) override;
    std::optional<std::string> getEvent() override;
    std::optional<std::uint64_t> attachmentOf(const char *serial) override;
    void broadcastToAdapters(int a, int b, int c, int d, int e) override;
    void broadcastPairToAdapters(int a, int b) override;
    bool init() override;
    bool release() override;

    // The "Adapter" list answer; other list types answer arraysBySelected[selected][type] when
    // set, else arrays[type] when set.
    std::optional<std::string> adapters;
    std::map<std::string, std::string> arrays;
    std::map<std::string, std::map<std::string, std::string>> arraysBySelected;
    // The answers by request. A request that none of these maps names gets the default below:
    //   singlesByKey[type][id]         the single answer for a type word and id (serial or
    //                                  decimal object id);
    //   conditionsByRequest[document]  the condition answer for an exact request document (take
    //                                  it from the condition object's requestXml()); nullopt
    //                                  scripts "no answer";
    //   commandCodes[root]             the result code for every command whose root element is
    //                                  named root (e.g. "ModifyPackageVD").
    std::map<std::string, std::map<std::string, Nolva::SingleInfoAnswer>> singlesByKey;
    std::map<std::string, std::optional<std::string>> conditionsByRequest;
    std::map<std::string, std::uint8_t> commandCodes;
    std::optional<std::string> single;
    bool singleOk = true;
    std::optional<std::string> condition;
    std::uint8_t commandCode = 0;
    std::optional<std::string> events;
    bool selectResult = true;
    // The attachment each key names (AbstractBridgeWrapperPrivate::attachmentOf); none for a
    // key not in it, as for a family whose keys name one enclosure for the run.
    std::map<std::string, std::uint64_t> attachments;
    // The serial of the last selectAdapter call.
    std::string selected;
    // The last non-Rescan command request, as received, and what was selected when it came.
    std::string lastRequest;
    std::string lastRequestTarget;
    std::string lastSingleId;

private:
    void log(const std::string &call);

    std::string m_name;
    std::shared_ptr<FakeCallLog> m_log;
    Throw m_throwAt;
};

// An "Adapters" document of (serial, id, subDevice) records.
struct FakeAdapter
{
    std::string serial;
    int id;
    int subDevice;
};
std::string adaptersXml(const std::vector<FakeAdapter> &adapters);

// The name of a document's root element ("ModifyPackageVD" for "<ModifyPackageVD>...");
// empty when the text does not start with an element.
std::string rootElementName(const std::string &document);

// A list answer: <listName>elements...</listName>, or <listName/> for no element.
std::string fakeListXml(const std::string &listName, const std::vector<std::string> &elements);

// Factories for a hub, one fake per name; fakes[i] points at the fake of names[i] once the hub
// has been built (null where creation threw).
struct FakeBackends
{
    explicit FakeBackends(std::vector<std::string> names,
                          std::map<std::string, FakeBridgeWrapperPrivate::Throw> throws = {});

    std::vector<UniversalAdapterWrapper::Factory> factories();
    FakeBridgeWrapperPrivate *operator[](std::size_t index) const { return fakes->at(index); }

    std::vector<std::string> names;
    std::map<std::string, FakeBridgeWrapperPrivate::Throw> throws;
    std::shared_ptr<FakeCallLog> log = std::make_shared<FakeCallLog>();
    std::shared_ptr<std::vector<FakeBridgeWrapperPrivate *>> fakes;
};
