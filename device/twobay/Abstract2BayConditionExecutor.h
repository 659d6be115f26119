#pragma once

#include "Abstract2BayConstants.h"

#include <memory>
#include <optional>
#include <string>

namespace tinyxml2 {
class XMLElement;
} // namespace tinyxml2

namespace Nolva {

class Abstract2BayAdapter;

// Answers the condition documents of the two-bay families ("GetModifyTarget", "GetOEMStatus")
// for one adapter. Holds nothing but its constants; the adapter takes its own locks. Any thread.
class Abstract2BayConditionExecutor
{
public:
    using AdapterPtr = std::shared_ptr<Abstract2BayAdapter>;

    explicit Abstract2BayConditionExecutor(std::unique_ptr<Abstract2BayConstants> constants);
    virtual ~Abstract2BayConditionExecutor();
    Abstract2BayConditionExecutor(const Abstract2BayConditionExecutor &) = delete;
    Abstract2BayConditionExecutor &operator=(const Abstract2BayConditionExecutor &) = delete;

    // The answer document; no value for a null or unreadable request or an unknown root (the
    // bridge then writes nothing). A known request that cannot be answered gives its empty
    // root element.
    std::optional<std::string> execute(const AdapterPtr &adapter, const char *condition) const;

    const Abstract2BayConstants &constants() const { return *m_constants; }

private:
    std::string getModifyTarget(const AdapterPtr &adapter, const tinyxml2::XMLElement *root) const;
    std::string getOEMStatus(const AdapterPtr &adapter, const tinyxml2::XMLElement *root) const;

    std::unique_ptr<Abstract2BayConstants> m_constants;
};

} // namespace Nolva
