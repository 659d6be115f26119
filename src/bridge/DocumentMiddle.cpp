#include "DocumentMiddle.h"

#include "ArrayField.h"
#include "SingleField.h"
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

StructMiddle &DocumentMiddle::addRecord(const std::string &recordName)
{
    m_records.push_back(std::make_unique<StructMiddle>(recordName));
    return *m_records.back();
}

void DocumentMiddle::fromXml(const char *text)
{
    // Default TinyXML settings: white space condensed, no declared encoding. A parse error leaves
    // the nodes built before it in the tree, and those are read like a complete request.
    if (!text)
        return;
    TiXmlDocument xml;
    xml.Parse(text);
    const TiXmlElement *root = xml.FirstChildElement();
    if (!root)
        return;

    m_name = root->ValueStr();
    StructMiddle &record = addRecord(m_name);
    for (const TiXmlElement *child = root->FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        const TiXmlNode *first = child->FirstChild();
        if (!first)
            continue;
        if (const TiXmlText *value = first->ToText())
            record.addValue(child->ValueStr(), value->ValueStr());
        else if (const TiXmlElement *item = first->ToElement())
            record.addField(child->ValueStr(), readList(*child, *item));
    }
}

std::string DocumentMiddle::toXml() const
{
    if (m_name.empty())
        return m_records.size() == 1 ? m_records.front()->toXml() : std::string();

    TiXmlElement document(m_name);
    for (const auto &record : m_records)
        record->writeTo(document);
    return XmlStreamPrinter::print(document);
}
