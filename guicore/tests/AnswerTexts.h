#pragma once

#include <tinyxml2.h>

#include <string>
#include <vector>

// The texts of every `child` of each `record` element under the root of an answer, in order;
// none for an empty or unreadable answer.
inline std::vector<std::string> answerTexts(const std::string &answer, const char *record,
                                            const char *child)
{
    tinyxml2::XMLDocument document;
    if (answer.empty() || document.Parse(answer.c_str(), answer.size()) != tinyxml2::XML_SUCCESS ||
        !document.RootElement())
        return {};
    std::vector<std::string> found;
    for (const auto *element = document.RootElement()->FirstChildElement(record); element;
         element = element->NextSiblingElement(record)) {
        for (const auto *value = element->FirstChildElement(child); value;
             value = value->NextSiblingElement(child))
            found.push_back(value->GetText() ? value->GetText() : "");
    }
    return found;
}
