#pragma once

#include "AdapterIdentity.h"
#include "UniversalAdapterWrapper.h"

#include "SerialKeyBook.h"

#include <tinyxml2.h>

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
    // The family's "Adapter" list after a rescan of it, parsed into `document`: its root and
    // whether it was read now. A list that cannot be read is no news: the family's last list
    // stands for it; none where it never listed.
    std::pair<const tinyxml2::XMLElement *, bool> readList(Nolva::AbstractBridgeWrapper &backend,
                                                           tinyxml2::XMLDocument &document);
    // refreshAdapters, or within a listing the answer of its last refresh when one is valid.
    std::optional<std::string> listedAdapters(bool withOutput);

    // Back end of the selected enclosure while the last refresh listed it and its family's key
    // still names the attachment it named then; null otherwise. Requests go there only.
    Nolva::AbstractBridgeWrapper *selectedBackend() const;
    // Back end of the selected enclosure while the last refresh listed it, where its family's
    // key names that attachment or none: the events of an enclosure that has just left are read
    // there, never those of another that took its key.
    Nolva::AbstractBridgeWrapper *eventsOfSelection() const;

    // Where a listed key leads: the back end that reported the enclosure (not owning), the key
    // its family lists it by, and the attachment that key named then (none for a family whose
    // keys name one enclosure for the run).
    struct Route
    {
        Nolva::AbstractBridgeWrapper *backend = nullptr;
        std::string familySerial;
        std::optional<std::uint64_t> attachment = std::nullopt;

        bool operator==(const Route &other) const
        {
            return backend == other.backend && familySerial == other.familySerial &&
                   attachment == other.attachment;
        }
        // Whether the family's key still names the enclosure it named when this was listed.
        bool holds() const { return backend && backend->attachmentOf(familySerial.c_str()) == attachment; }
    };
    // Listed key of an adapter -> its route, as the last refresh listed them. The listed keys
    // are the families' keys made distinct (hubKeys): a key that no other family lists is its
    // own listed key.
    std::map<std::string, Route> serialMap;
    // The listed keys given, by family, family key and attachment: an enclosure keeps its listed
    // key while its family lists it, a plain key is never given to an enclosure of another
    // family or of another exact serial ("ExactSerial", a bare and a padded serial apart), and
    // the twin keys the user sees are made here alone (a family's twin key is only a token), so
    // a key text names one enclosure for the run.
    Nolva::Platform::SerialKeyBook hubKeys{Nolva::Platform::SerialKeyBook::Identity::Token};
    // Per back end that lists an enclosure under another key: each key the family lists -> the
    // first listed key given to it. No entry for a back end whose keys are all listed as they
    // are, whose answers then pass unchanged.
    std::map<const Nolva::AbstractBridgeWrapper *, std::map<std::string, std::string>> renamed;
    // The listed key of the selected enclosure (empty: none); a refresh that lists the enclosure
    // under another key moves it there.
    std::string selectedSerial;
    // The selected enclosure; no back end when none is selected.
    Route selected;
    // In family order; null where the family is still preparing.
    std::vector<std::unique_ptr<Nolva::AbstractBridgeWrapper>> backends;
    // Per back end: its last "Adapter" list that could be read, which stands for a list that
    // cannot be read.
    std::map<const Nolva::AbstractBridgeWrapper *, std::string> lastLists;
    // Per back end: the attachment each family key of that list named then.
    std::map<const Nolva::AbstractBridgeWrapper *, std::map<std::string, std::optional<std::uint64_t>>>
            lastAttachments;
    // Every distinct adapter list since the last event read, oldest first.
    std::deque<AdapterList> history;
    // Each listed key's standing at the last refresh, as its family's list gives it ("alike",
    // "held", or empty for known).
    std::map<std::string, std::string> standings;
    // The enclosures whose standing a refresh since the last event read changed, in order, each
    // once: the next event read tells the program to read them again (INTERNAL_FORCE_UPDATE
    // ADAPTER naming each).
    AdapterList restanded;

    // Listings open (nested); 0 outside a listing.
    int listingDepth = 0;
    // Within a listing: the merged document of a refresh whose answers still hold (no command
    // or condition forwarded since); none when the next read must refresh.
    std::optional<std::string> listedDocument;

private:
    // The family key -> listed key map of a back end that lists an enclosure under another
    // key; null when it lists every one as it is.
    const std::map<std::string, std::string> *
    renamedKeys(const Nolva::AbstractBridgeWrapper *backend) const;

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
