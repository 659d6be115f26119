#pragma once

#include <tinyxml2.h>

#include <cstdint>
#include <string>

// A schedule request ("AddSchedule", "RemoveSchedule", "GetScheduleSupport") read exactly as
// sent: the schedule requests' own reader. The dispatcher's request reader condenses blanks and
// keeps the first of a repeated child; a schedule names its enclosure, its row and its task only
// by what the request states exactly, so these requests are read once more, here, with white
// space kept, and no other request is. A child that holds only blanks reads as one without
// content.
class ScheduleRequest
{
public:
    // How the request states a child that takes one value.
    enum class Stated {
        Absent,    // no such child
        Empty,     // the child once, without content
        Once,      // the child once, holding one text and nothing beside it
        Otherwise, // repeated, a list, a comment or CDATA, or a request that is not readable
    };

    // Reads `text`, a request whose root element is `name`. A text that is not well-formed,
    // nests elements deeper than XmlDepth::Limit or has another root states no child
    // (Otherwise for each).
    ScheduleRequest(const std::string &text, const char *name);

    ScheduleRequest(const ScheduleRequest &) = delete;
    ScheduleRequest &operator=(const ScheduleRequest &) = delete;

    // The child `name` as one text, exactly as the request holds it; `out` is set only for Once.
    Stated text(const char *name, std::string &out) const;
    // The child `name` as a number written as the schedule store writes numbers
    // (RequestFields::storedNumber) up to `limit`; `out` is set only for Once. A child that
    // states no such number, an empty one included, is Otherwise.
    Stated number(const char *name, uint32_t limit, uint32_t &out) const;

private:
    tinyxml2::XMLDocument m_document;
    const tinyxml2::XMLElement *m_root = nullptr;
};
