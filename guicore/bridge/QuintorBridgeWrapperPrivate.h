#pragma once

#include "AbstractBridgeWrapperPrivate.h"
#include "AdapterEntry.h"
#include "BridgeApi.h"

#include <vector>

namespace Nolva::Quintor {

// Passes requests to the bridge library and enriches its answers: a key for every adapter
// (Platform::twinSerialKey of the empty key, by its place among them, for those the library
// gives no serial), the low-power state, and the Support* capability children by sub-device
// kind. Each library answer is copied or parsed before the
// next library call, since the library keeps one result text. No threads, no locks: the hub
// calls it on the GUI thread.
//
// Requests that address the selected adapter (lists and records other than the adapters',
// conditions, commands other than the rescan, events) reach the library only while the chosen
// adapter is listed: after a selection that found no adapter, or while the chosen one is gone,
// they answer nothing and commands return 13 (invalid adapter id), unsent. A rescan passed on
// numbers the library's adapters anew: the next of those requests first lists them again and
// finds the chosen one by its key. The schedule requests that name an adapter by its number (the
// add and the question that predicts it) are sent for the chosen adapter with the number found
// so (withScheduleAdapter), never with a number the caller read before a rescan; without a
// chosen adapter listed, the add answers 13 unsent and so does the question.
class BridgeWrapperPrivate : public AbstractBridgeWrapperPrivate
{
public:
    explicit BridgeWrapperPrivate(const BridgeApi &api);

    std::string getBridgeVersion() override;
    std::optional<std::string> getArrayInfo(const char *type) override;
    bool selectAdapter(const char *serial) override;
    SingleInfoAnswer getSingleInfo(const char *type, const char *id) override;
    std::optional<std::string> getCondition(const char *request) override;
    std::uint8_t sendCommand(const char *request) override;
    std::uint8_t sendCommandNoCheck(const char *request) override;
    std::optional<std::string> getEvent() override;
    void broadcastToAdapters(int a, int b, int c, int d, int e) override;
    void broadcastPairToAdapters(int a, int b) override;
    bool init() override;
    bool release() override;

    // Rebuilds the entry list from the library's adapters, probes each one's low-power state,
    // finds the current entry again by its serial and restores the library's selection of it.
    // With output, answers the library's "Adapters" list with a "Serial" (and the record's
    // "ExactSerial") added to each usable adapter.
    std::optional<std::string> refreshAdapters(bool withOutput);

private:
    // Whether the chosen adapter is in the library's last list, so that the library's selection
    // is that adapter.
    bool hasTarget() const { return m_current.id >= 0; }
    // refreshAdapters when a rescan has been passed on since the last one.
    void relistAfterRescan();
    const AdapterEntry *findEntry(const char *serial) const;
    SingleInfoAnswer adapterRecord(const char *serial);
    SingleInfoAnswer recordWithCapabilities(const char *type, const char *id);
    void librarySelect(int id);
    std::optional<std::string> libraryArrayInfo(const char *type);
    SingleInfoAnswer librarySingleInfo(const char *type, const char *id);
    std::optional<std::string> libraryCondition(const char *request);

    BridgeApi m_api;
    std::vector<AdapterEntry> m_entries;
    AdapterEntry m_current;
    // A rescan was passed on after the last refresh: the library's ids may name other adapters.
    bool m_rescanned = false;
};

} // namespace Nolva::Quintor
