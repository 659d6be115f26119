/*
 * Forwards each hub call to the private object, which holds the back ends, the selection and the
 * cached adapter list; only the listing depth is handled here.
 */
#include "UniversalAdapterWrapper.h"

#include "UniversalAdapterWrapperPrivate.h"

UniversalAdapterWrapper::UniversalAdapterWrapper(const std::vector<Factory> &factories)
    : d_ptr(std::make_unique<UniversalAdapterWrapperPrivate>(factories, FamilyJoined{}))
{
    // Blocks until each family's task has finished, so the first request already finds every back
    // end in factory order.
    d_ptr->joinAll();
}

UniversalAdapterWrapper::UniversalAdapterWrapper(const std::vector<Factory> &factories,
                                                 FamilyJoined joined)
    : d_ptr(std::make_unique<UniversalAdapterWrapperPrivate>(factories, std::move(joined)))
{}

UniversalAdapterWrapper::~UniversalAdapterWrapper() = default;

std::optional<std::string> UniversalAdapterWrapper::getArrayInfo(const char *type)
{
    return d_ptr->getArrayInfo(type);
}

Nolva::SingleInfoAnswer UniversalAdapterWrapper::getSingleInfo(const char *type, const char *id)
{
    return d_ptr->getSingleInfo(type, id);
}

std::optional<std::string> UniversalAdapterWrapper::getCondition(const char *request)
{
    return d_ptr->getCondition(request);
}

std::uint8_t UniversalAdapterWrapper::sendCommand(const char *request)
{
    return d_ptr->sendCommand(request);
}

std::optional<std::string> UniversalAdapterWrapper::getEvent()
{
    return d_ptr->getEvent();
}

bool UniversalAdapterWrapper::selectAdapter(const char *serial)
{
    return d_ptr->selectAdapter(serial);
}

// A refresh may change this key to follow its enclosure; it stays set after the enclosure is gone,
// until selectAdapter replaces or clears it.
std::string UniversalAdapterWrapper::selectedAdapterSerial() const
{
    return d_ptr->selectedSerial;
}

std::optional<std::string> UniversalAdapterWrapper::refreshAdapters(bool withOutput)
{
    return d_ptr->refreshAdapters(withOutput);
}

void UniversalAdapterWrapper::beginListing()
{
    ++d_ptr->listingDepth;
}

void UniversalAdapterWrapper::endListing()
{
    // The zero test comes first so an unmatched call cannot take the depth below zero; with two
    // listings open, the first call leaves 1 and keeps the document.
    if (d_ptr->listingDepth == 0 || --d_ptr->listingDepth > 0)
        return;
    // Otherwise the next listing would answer from this one's stale list.
    d_ptr->listedDocument.reset();
}
