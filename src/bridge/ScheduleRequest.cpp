/*
 * Reads one request strictly. The constructor parses the text and keeps the root only when its
 * name matches; text() then reports how a child is stated, and number() narrows that to a stored
 * number. A refused request leaves m_root null, which makes both answer Otherwise.
 */
#include "ScheduleRequest.h"

#include "RequestFields.h"
#include "XmlDepth.h"

#include <cstring>
#include <optional>

ScheduleRequest::ScheduleRequest(const std::string &text, const char *name)
    : m_document(true, tinyxml2::PRESERVE_WHITESPACE)
{
    // A request deeper than any the library takes is refused unparsed, as the dispatcher does.
    if (XmlDepth::exceeds(text.c_str()) ||
        m_document.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS)
        return;
    const tinyxml2::XMLElement *root = m_document.RootElement();
    // m_root points into m_document, which owns the node, so it is valid only as long as this
    // object.
    if (root && std::strcmp(root->Name(), name) == 0)
        m_root = root;
}

ScheduleRequest::Stated ScheduleRequest::text(const char *name, std::string &out) const
{
    if (!m_root)
        return Stated::Otherwise;
    const tinyxml2::XMLElement *child = m_root->FirstChildElement(name);
    if (!child)
        return Stated::Absent;
    // Tested before the content, so a repeated child is Otherwise even when the first one is
    // empty.
    if (child->NextSiblingElement(name))
        return Stated::Otherwise;
    const tinyxml2::XMLNode *content = child->FirstChild();
    if (!content)
        return Stated::Empty;
    const tinyxml2::XMLText *value = content->ToText();
    // CDATA is an XMLText too and passes ToText(), hence its own test.
    if (!value || value->CData() || content->NextSibling())
        return Stated::Otherwise;
    out = value->Value();
    return Stated::Once;
}

ScheduleRequest::Stated ScheduleRequest::number(const char *name, uint32_t limit,
                                                uint32_t &out) const
{
    std::string value;
    switch (text(name, value)) {
    case Stated::Absent:
        return Stated::Absent;
    case Stated::Once:
        if (const std::optional<uint32_t> number = RequestFields::storedNumber(value, limit)) {
            out = *number;
            return Stated::Once;
        }
        break;
    case Stated::Empty:
    case Stated::Otherwise:
        break;
    }
    return Stated::Otherwise;
}
