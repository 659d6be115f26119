#pragma once

#include "Abstract2BayConstants.h"

#include <cstdint>
#include <memory>

namespace tinyxml2 {
class XMLElement;
} // namespace tinyxml2

namespace Nolva {

class Abstract2BayAdapter;

// Carries out the command documents of the two-bay families on one adapter and answers an
// EnumTypes::ErrorType status: 0 done, 1 the enclosure refused, 5 an LED configuration the
// enclosure does not accept, 6 an unreadable or unknown document or a request the device
// refused, 7 a missing or out-of-range field, 13 no usable adapter, 19 not supported. Holds
// nothing but its constants; the adapter takes its own locks. Any thread.
class Abstract2BayCommandExecutor
{
public:
    using AdapterPtr = std::shared_ptr<Abstract2BayAdapter>;

    explicit Abstract2BayCommandExecutor(std::unique_ptr<Abstract2BayConstants> constants);
    virtual ~Abstract2BayCommandExecutor();
    Abstract2BayCommandExecutor(const Abstract2BayCommandExecutor &) = delete;
    Abstract2BayCommandExecutor &operator=(const Abstract2BayCommandExecutor &) = delete;

    // noCheck (the bridge's unchecked send) skips the RGB LED acceptance check and the LED
    // writes' settle pause.
    std::uint8_t execute(const AdapterPtr &adapter, const char *command, bool noCheck) const;

    const Abstract2BayConstants &constants() const { return *m_constants; }

private:
    using Handler = std::uint8_t (Abstract2BayCommandExecutor::*)(const AdapterPtr &,
                                                                  const tinyxml2::XMLElement *,
                                                                  bool) const;
    struct Entry;
    static const Entry kHandlers[];

    std::uint8_t adapterConfig(const AdapterPtr &, const tinyxml2::XMLElement *, bool) const;
    std::uint8_t cancelRaidRequest(const AdapterPtr &, const tinyxml2::XMLElement *, bool) const;
    std::uint8_t modifyPackageVD(const AdapterPtr &, const tinyxml2::XMLElement *, bool) const;
    std::uint8_t oemCommand(const AdapterPtr &, const tinyxml2::XMLElement *, bool) const;
    std::uint8_t rescan(const AdapterPtr &, const tinyxml2::XMLElement *, bool) const;
    std::uint8_t restoreRaid(const AdapterPtr &, const tinyxml2::XMLElement *, bool) const;
    std::uint8_t ledGroupMono(const AdapterPtr &, const tinyxml2::XMLElement *, bool) const;
    std::uint8_t ledGroupRgb(const AdapterPtr &, const tinyxml2::XMLElement *, bool) const;
    std::uint8_t ledIntegration(const AdapterPtr &, const tinyxml2::XMLElement *, bool) const;

    std::unique_ptr<Abstract2BayConstants> m_constants;
};

// The adapter is there, its device answers and its minimal configuration is known.
bool isUsableTwoBayAdapter(const std::shared_ptr<Abstract2BayAdapter> &adapter);

} // namespace Nolva
