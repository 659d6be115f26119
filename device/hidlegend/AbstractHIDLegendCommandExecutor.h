#pragma once

#include "EventDescriptor.h"

#include <cstdint>
#include <memory>

namespace Nolva {

class AbstractHIDLegendAdapter;

// Runs one command document against an enclosure and answers an EnumTypes::ErrorType status:
// 0 done (or nothing to do), 1 the enclosure refused or failed, 5 LED group index out of
// range, 6 bad document, unknown command or operation refused, 7 a field missing or not
// accepted, 13 adapter not ready (null, unavailable or minimum configuration unknown),
// 19 feature not supported. Stateless apart from the family's package-VD identity: any thread
// may call it; the adapter takes its own locks.
class AbstractHIDLegendCommandExecutor
{
public:
    explicit AbstractHIDLegendCommandExecutor(PackageVDIdentity packageVD = PackageVDIdentity());
    virtual ~AbstractHIDLegendCommandExecutor();
    AbstractHIDLegendCommandExecutor(const AbstractHIDLegendCommandExecutor &) = delete;
    AbstractHIDLegendCommandExecutor &operator=(const AbstractHIDLegendCommandExecutor &) = delete;

    // request: the command document's text (null answers 6).
    std::uint8_t execute(const std::shared_ptr<AbstractHIDLegendAdapter> &adapter,
                         const char *request) const;

private:
    PackageVDIdentity m_packageVD;
};

} // namespace Nolva
