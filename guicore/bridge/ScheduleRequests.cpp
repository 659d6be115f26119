#include "ScheduleRequests.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace Nolva {

namespace {

const char *const AdapterChild = "AdapterID";

bool isNamed(const tinyxml2::XMLElement *element, const char *name)
{
    return element && std::strcmp(element->Name(), name) == 0;
}

// The root of the request where it is a schedule request that names an adapter; null otherwise.
const tinyxml2::XMLElement *scheduleRoot(tinyxml2::XMLDocument &document, const char *request)
{
    if (!request || document.Parse(request) != tinyxml2::XML_SUCCESS)
        return nullptr;
    const tinyxml2::XMLElement *root = document.RootElement();
    return isNamed(root, "AddSchedule") || isNamed(root, "GetScheduleSupport") ? root : nullptr;
}

std::size_t occurrences(const std::string &text, const std::string &part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

} // namespace

std::string withScheduleAdapter(const char *request, int adapterId)
{
    if (!request)
        return std::string();
    const std::string text(request);
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    const tinyxml2::XMLElement *root = scheduleRoot(document, request);
    if (!root || adapterId < 0)
        return text;
    const tinyxml2::XMLElement *child = root->FirstChildElement(AdapterChild);
    if (!child || child->NextSiblingElement(AdapterChild) || child->FirstChildElement())
        return text;
    // An adapter number as the library takes one (decimal digits, no leading zero, up to 255);
    // any other text it refuses, and that refusal stands.
    const char *number = child->GetText();
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const std::size_t length = number ? std::strlen(number) : 0;
    if (length == 0 || length > 3 || !std::all_of(number, number + length, isDigit) ||
        (length > 1 && number[0] == '0') || std::stoi(number) > 255)
        return text;
    // Only the digits are replaced, where the text states the child once in this spelling.
    const std::string open = std::string("<") + AdapterChild + ">";
    const std::string stated = open + number + "</" + AdapterChild + ">";
    if (occurrences(text, open) != 1 || occurrences(text, stated) != 1)
        return text;
    const std::size_t at = text.find(stated) + open.size();
    return text.substr(0, at) + std::to_string(adapterId) +
           text.substr(at + std::strlen(number));
}

std::optional<std::string> unsentScheduleQuestionAnswer(const char *request)
{
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    const tinyxml2::XMLElement *root = scheduleRoot(document, request);
    if (!isNamed(root, "GetScheduleSupport"))
        return std::nullopt;
    return std::string("<GetScheduleSupport><Answer>13</Answer></GetScheduleSupport>");
}

} // namespace Nolva
