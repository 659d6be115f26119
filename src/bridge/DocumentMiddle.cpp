#include "DocumentMiddle.h"

#include "ArrayField.h"
#include "BridgeLog.h"
#include "SingleField.h"
#include "XmlDepth.h"
#include "XmlStreamPrinter.h"

#include <tinyxml.h>

#include <utility>

namespace {

// A list element's items are the texts of its child nodes; a child without text is skipped.
std::unique_ptr<ArrayField> readList(const TiXmlElement &list, const TiXmlElement &firstItem)
{
    auto field = std::make_unique<ArrayField>(firstItem.ValueStr(),
                                              firstItem.Attribute("index") != nullptr);
    for (const TiXmlNode *item = list.FirstChild(); item; item = item->NextSibling()) {
        const TiXmlNode *content = item->FirstChild();
        if (content && content->ToText())
            field->addItem(content->ValueStr());
    }
    return field;
}

} // namespace

DocumentMiddle::DocumentMiddle(std::string name)
    : m_name(std::move(name))
{}

StructMiddle &DocumentMiddle::addRecord(std::string_view recordName)
{
    if (m_spare.empty()) {
        m_records.push_back(std::make_unique<StructMiddle>(std::string(recordName)));
    } else {
        m_records.push_back(std::move(m_spare.back()));
        m_spare.pop_back();
        m_records.back()->reset(recordName);
    }
    return *m_records.back();
}

void DocumentMiddle::reset(std::string_view name)
{
    m_name.assign(name.data(), name.size());
    for (auto &record : m_records)
        m_spare.push_back(std::move(record));
    m_records.clear();
}

void DocumentMiddle::fromXml(const char *text)
{
    // Default TinyXML settings: white space condensed, no declared encoding. A parse error leaves
    // the nodes built before it in the tree, and those are read like a complete request.
    if (!text)
        return;
    // TinyXML parses recursively: a deep text would overflow the caller's stack.
    if (XmlDepth::exceeds(text)) {
        BridgeLog::Holder log;
        log->entry(BridgeLog::InterfaceLog, "DocumentMiddle::fromXml");
        log->fragment("refused: elements nested deeper than %zu levels", XmlDepth::Limit);
        log->endLine();
        return;
    }
    TiXmlDocument xml;
    xml.Parse(text);
    const TiXmlElement *root = xml.FirstChildElement();
    if (!root)
        return;

    m_name = root->ValueStr();
    StructMiddle &record = addRecord(m_name);
    for (const TiXmlElement *child = root->FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        // A repeated child keeps the first (StructMiddle::addField); one without text or items
        // files nothing.
        const TiXmlNode *first = child->FirstChild();
        if (const TiXmlText *value = first ? first->ToText() : nullptr)
            record.addValue(child->ValueStr(), value->ValueStr());
        else if (const TiXmlElement *item = first ? first->ToElement() : nullptr)
            record.addField(child->ValueStr(), readList(*child, *item));
    }
}

std::string DocumentMiddle::toXml() const
{
    std::string text;
    appendXml(text);
    return text;
}

void DocumentMiddle::appendXml(std::string &out) const
{
    XmlStreamPrinter printer(out);
    if (m_name.empty()) {
        if (m_records.size() == 1)
            m_records.front()->writeTo(printer);
        return;
    }
    printer.openElement(m_name);
    for (const auto &record : m_records)
        record->writeTo(printer);
    printer.closeElement(m_name);
}
