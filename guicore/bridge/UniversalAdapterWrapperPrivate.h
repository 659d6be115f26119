#pragma once

#include "AdapterIdentity.h"
#include "UniversalAdapterWrapper.h"

#include <deque>
#include <map>

// State and algorithms of UniversalAdapterWrapper.
class UniversalAdapterWrapperPrivate
{
public:
    using AdapterList = std::vector<AdapterIdentity>;

    explicit UniversalAdapterWrapperPrivate(
            const std::vector<UniversalAdapterWrapper::Factory> &factories);
    ~UniversalAdapterWrapperPrivate();

    std::optional<std::string> getArrayInfo(const char *type);
    Nolva::SingleInfoAnswer getSingleInfo(const char *type, const char *id);
    std::optional<std::string> getCondition(const char *request);
    std::uint8_t sendCommand(const char *request);
    std::optional<std::string> getEvent();
    bool selectAdapter(const char *serial);
    std::optional<std::string> refreshAdapters(bool withOutput);

    // Back end of the selected serial, as the last refresh mapped it; null when none.
    Nolva::AbstractBridgeWrapper *selectedBackend() const;

    // Serial of an adapter -> the back end that reported it in the last refresh (not owning).
    std::map<std::string, Nolva::AbstractBridgeWrapper *> serialMap;
    std::string selectedSerial;
    std::vector<std::unique_ptr<Nolva::AbstractBridgeWrapper>> backends;
    // Every distinct adapter list since the last event read, oldest first.
    std::deque<AdapterList> history;
};
