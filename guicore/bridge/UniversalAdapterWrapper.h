#pragma once

#include "AbstractBridgeWrapper.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class UniversalAdapterWrapperPrivate;

// The hub of the device layer: owns one back end per device family, merges their adapter
// lists, routes every other request to the back end of the selected adapter and turns adapter
// list changes into plug-in and plug-out events (class 128).
//
// Each enclosure is listed, selected and named by a key of its own, which it keeps while its
// family lists it (Platform::SerialKeyBook, knowing an enclosure by its family and the family's
// key): the key its family lists it by, but where enclosures of several families share one, the
// later one gets a twin key, and a key is never given to an enclosure of another family. The
// hub asks a back end by the family's own key and names the enclosure by its listed key in that
// back end's adapter records, events and schedule answers, which pass unchanged where no key was
// replaced. Plug events name the enclosures that came or went by the keys they were listed by.
//
// Every "Adapter" list or record read, every selection and every event read first sends
// "<Rescan/>" to every back end and reads every adapter list, but within one listing (below),
// where the adapter list is read once. Without a selected adapter, commands answer 13, lists
// their empty list document, records their empty record document and false.
// Answers are returned by value. All calls come from the GUI thread.
class UniversalAdapterWrapper
{
public:
    // Creates one family's back end; its init is called by the hub.
    using Factory = std::function<std::unique_ptr<Nolva::AbstractBridgeWrapper>()>;

    // Called on a family's preparing thread once its back end has joined the hub, with the
    // number of families still preparing (0 for the last).
    using FamilyJoined = std::function<void(std::size_t stillPreparing)>;

    // Runs one task per factory at once (create, then init) and keeps the back ends in factory
    // order, whatever order the tasks finish in. A task that throws or creates nothing leaves
    // an inert back end in its place, after an error line. Returns when every back end exists.
    explicit UniversalAdapterWrapper(const std::vector<Factory> &factories);
    // The same tasks, but returns at once: each family joins the hub as soon as its back end is
    // ready, and joined is called then. Until a family has joined, its enclosures are not
    // listed and it is asked nothing; the enclosures it lists at its first refresh count as
    // present from the start (no plug-in events), so no family waits behind a slower one.
    UniversalAdapterWrapper(const std::vector<Factory> &factories, FamilyJoined joined);
    // Waits for the families still preparing, then releases every back end in order and
    // deletes every back end in order.
    ~UniversalAdapterWrapper();
    UniversalAdapterWrapper(const UniversalAdapterWrapper &) = delete;
    UniversalAdapterWrapper &operator=(const UniversalAdapterWrapper &) = delete;

    std::optional<std::string> getArrayInfo(const char *type);
    Nolva::SingleInfoAnswer getSingleInfo(const char *type, const char *id);
    std::optional<std::string> getCondition(const char *request);
    std::uint8_t sendCommand(const char *request);
    std::optional<std::string> getEvent();
    bool selectAdapter(const char *serial);
    // Empty when none is selected.
    std::string selectedAdapterSerial() const;
    // Rescans every back end, rebuilds the serial map and the history; with output, answers
    // the merged "Adapters" document.
    std::optional<std::string> refreshAdapters(bool withOutput);

    // One listing of the adapters: a list read and the record reads, selection and event read
    // that follow it, over device state that does not change within it. Between beginListing
    // and endListing (they nest) the first of these calls refreshes as above and those after
    // it answer from that refresh (its merged document, serial map and history), until a
    // command or condition is forwarded, which may change what a back end lists; the next call
    // then refreshes again. A family that becomes ready during a listing joins at the first
    // refresh after it. An endListing without a listing open does nothing.
    void beginListing();
    void endListing();

private:
    std::unique_ptr<UniversalAdapterWrapperPrivate> d_ptr;
};
