#pragma once

#include "EventDescriptor.h"

#include <memory>
#include <optional>
#include <string>

namespace Nolva {

class AbstractHIDLegendAdapter;

// Answers the condition documents "GetModifyTarget" and "GetOEMStatus" for an enclosure,
// printed compactly. An adapter that is not ready, or a request whose fields do not parse,
// gets the empty element of the request's name.
class AbstractHIDLegendConditionExecutor
{
public:
    explicit AbstractHIDLegendConditionExecutor(PackageVDIdentity packageVD = PackageVDIdentity());
    virtual ~AbstractHIDLegendConditionExecutor();
    AbstractHIDLegendConditionExecutor(const AbstractHIDLegendConditionExecutor &) = delete;
    AbstractHIDLegendConditionExecutor &
    operator=(const AbstractHIDLegendConditionExecutor &) = delete;

    // No answer for a null text, a text that is not a document, a document without root
    // element or a root name other than the two above.
    std::optional<std::string> execute(const std::shared_ptr<AbstractHIDLegendAdapter> &adapter,
                                       const char *request) const;

private:
    PackageVDIdentity m_packageVD;
};

} // namespace Nolva
