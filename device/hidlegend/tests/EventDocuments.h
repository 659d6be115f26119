#pragma once

#include <tinyxml2.h>

#include <algorithm>
#include <string>
#include <vector>

// "CodeDescription Code" of every "Event" of an "Events" document, in document order.
inline std::vector<std::string> eventNames(const std::string &events)
{
    tinyxml2::XMLDocument document;
    document.Parse(events.c_str());
    std::vector<std::string> names;
    const tinyxml2::XMLElement *root = document.RootElement();
    for (const tinyxml2::XMLElement *event = root ? root->FirstChildElement("Event") : nullptr;
         event; event = event->NextSiblingElement("Event")) {
        const auto text = [&](const char *name) {
            const tinyxml2::XMLElement *child = event->FirstChildElement(name);
            return std::string(child && child->GetText() ? child->GetText() : "");
        };
        names.push_back(text("CodeDescription") + " " + text("Code"));
    }
    return names;
}

// Whether wanted appears in names in this order, other entries between them allowed.
inline bool inOrder(const std::vector<std::string> &names, const std::vector<std::string> &wanted)
{
    auto at = names.begin();
    for (const std::string &name : wanted) {
        at = std::find(at, names.end(), name);
        if (at == names.end())
            return false;
        ++at;
    }
    return true;
}
