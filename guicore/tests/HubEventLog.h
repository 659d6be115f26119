#pragma once

#include "Bridge.h"
#include "EventDocuments.h"

#include <algorithm>
#include <string>
#include <vector>

// The hub's events as the hub tests read them: "CodeDescription Code" of each, in the order
// Bridge::getEvent gave them.
class HubEventLog
{
protected:
    void collectEvents()
    {
        const auto more = eventNames(Bridge::getEvent().toStdString());
        names.insert(names.end(), more.begin(), more.end());
    }
    bool seen(const std::string &name) const
    {
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    std::vector<std::string> names;
};
