#include "StructMiddle.h"

#include "ArrayField.h"
#include "SingleField.h"
#include "XmlStreamPrinter.h"

#include <tinyxml.h>

#include <utility>

StructMiddle::StructMiddle(std::string name)
    : m_name(std::move(name))
{}

void StructMiddle::addField(const std::string &fieldName, std::unique_ptr<FieldMiddle> field)
{
    m_fields.emplace(fieldName, std::move(field));
}

void StructMiddle::addValue(const std::string &fieldName, std::string value)
{
    addField(fieldName, std::make_unique<SingleField>(std::move(value)));
}

const FieldMiddle *StructMiddle::field(const std::string &fieldName) const
{
    const auto it = m_fields.find(fieldName);
    return it == m_fields.end() ? nullptr : it->second.get();
}

const SingleField *StructMiddle::single(const std::string &fieldName) const
{
    return dynamic_cast<const SingleField *>(field(fieldName));
}

const ArrayField *StructMiddle::list(const std::string &fieldName) const
{
    return dynamic_cast<const ArrayField *>(field(fieldName));
}

void StructMiddle::writeTo(TiXmlNode &parent) const
{
    auto *record = new TiXmlElement(m_name);
    parent.LinkEndChild(record);
    for (const auto &[fieldName, field] : m_fields) {
        auto *element = new TiXmlElement(fieldName);
        record->LinkEndChild(element);
        field->writeTo(*element);
    }
}

std::string StructMiddle::toXml() const
{
    TiXmlDocument holder;
    writeTo(holder);
    return XmlStreamPrinter::print(*holder.FirstChild());
}
