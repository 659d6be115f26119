#pragma once

#include "AdapterIdentity.h"
#include "UniversalAdapterWrapper.h"

#include <atomic>
#include <deque>
#include <future>
#include <map>

// State and algorithms of UniversalAdapterWrapper.
class UniversalAdapterWrapperPrivate
{
public:
    using AdapterList = std::vector<AdapterIdentity>;

    // Starts one preparing task per factory; the back ends join as their tasks end.
    UniversalAdapterWrapperPrivate(const std::vector<UniversalAdapterWrapper::Factory> &factories,
                                   UniversalAdapterWrapper::FamilyJoined joined);
    ~UniversalAdapterWrapperPrivate();

    // Waits for every family still preparing and lets it join.
    void joinAll();
    // Lets every family whose task has ended join, without waiting.
    void joinReady();

    std::optional<std::string> getArrayInfo(const char *type);
    Nolva::SingleInfoAnswer getSingleInfo(const char *type, const char *id);
    std::optional<std::string> getCondition(const char *request);
    std::uint8_t sendCommand(const char *request);
    std::optional<std::string> getEvent();
    bool selectAdapter(const char *serial);
    std::optional<std::string> refreshAdapters(bool withOutput);
    // refreshAdapters, or within a listing the answer of its last refresh when one is valid.
    std::optional<std::string> listedAdapters(bool withOutput);

    // Back end of the selected serial, as the last refresh mapped it; null when none.
    Nolva::AbstractBridgeWrapper *selectedBackend() const;

    // Serial of an adapter -> the back end that reported it in the last refresh (not owning).
    std::map<std::string, Nolva::AbstractBridgeWrapper *> serialMap;
    std::string selectedSerial;
    // In family order; null where the family is still preparing.
    std::vector<std::unique_ptr<Nolva::AbstractBridgeWrapper>> backends;
    // Every distinct adapter list since the last event read, oldest first.
    std::deque<AdapterList> history;

    // Listings open (nested); 0 outside a listing.
    int listingDepth = 0;
    // Within a listing: the merged document of a refresh whose answers still hold (no command
    // or condition forwarded since); none when the next read must refresh.
    std::optional<std::string> listedDocument;

private:
    // What one preparing task leaves: the family's back end, initialised, or why there is none.
    struct Created
    {
        std::unique_ptr<Nolva::AbstractBridgeWrapper> backend;
        std::string failure;
    };
    void join(std::size_t index, Created created);

    UniversalAdapterWrapper::FamilyJoined joined;
    std::atomic<std::size_t> stillPreparing{0};
    // Per family: its prepared back end, until it joins (invalid once joined).
    std::vector<std::future<Created>> prepared;
    // Per family: its preparing task, which calls `joined` as its last step.
    std::vector<std::future<void>> tasks;
    // Families that joined since the last refresh: what they list then was there from the start.
    std::vector<Nolva::AbstractBridgeWrapper *> newlyJoined;
};
