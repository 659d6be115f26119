#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Nolva {

// The result of a single-record read: the back end's success flag, which callers pass on but do
// not act on, and the record document when there is one.
struct SingleInfoAnswer
{
    bool ok = false;
    std::optional<std::string> answer;
};

// The interface every device family implements; the hub drives one per family.
//
// Answers are returned by value; an empty optional means no answer. Type words are the record
// names of the bridge documents ("Adapter", "PackageVD", "PD", "Schedule", "UpdateProcess",
// "Buzzer", "VDDistribution"); requests are command and condition documents.
// "Adapter" lists hold "Adapter" elements carrying "ID", "Serial" and "SubDevice"; the serial
// addresses the adapter from then on. init is called once right after construction, release
// once before deletion; the destructor stops and joins every thread the back end started.
// All calls but the constructor and init come from the GUI thread.
class AbstractBridgeWrapperPrivate
{
public:
    virtual ~AbstractBridgeWrapperPrivate();

    virtual std::string getBridgeVersion() = 0;
    virtual std::optional<std::string> getArrayInfo(const char *type) = 0;
    // False for a serial the back end does not know.
    virtual bool selectAdapter(const char *serial) = 0;
    // "Adapter" and "Buzzer" take an adapter serial as id; the other types a decimal object id
    // within the selected adapter (0 for "UpdateProcess").
    virtual SingleInfoAnswer getSingleInfo(const char *type, const char *id) = 0;
    virtual std::optional<std::string> getCondition(const char *request) = 0;
    virtual std::uint8_t sendCommand(const char *request) = 0;
    virtual std::uint8_t sendCommandNoCheck(const char *request) = 0;
    virtual std::optional<std::string> getEvent() = 0;
    // Which attachment of an enclosure the key `serial` names now: a number the back end gives
    // each enclosure as it arrives and never gives again in its run, so that a caller that
    // remembers it can tell the enclosure it chose from a later one that took its key. None
    // for a key the back end does not list, and for every key of a back end that names an
    // enclosure by one key for the run (the default).
    virtual std::optional<std::uint64_t> attachmentOf(const char *serial)
    {
        (void)serial;
        return std::nullopt;
    }
    virtual void broadcastToAdapters(int a, int b, int c, int d, int e) = 0;
    virtual void broadcastPairToAdapters(int a, int b) = 0;
    virtual bool init() = 0;
    virtual bool release() = 0;
};

} // namespace Nolva
