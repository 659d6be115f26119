#pragma once

#include "FieldMiddle.h"

#include <map>
#include <memory>
#include <string>

class ArrayField;
class SingleField;

// One record: an element name and its fields, ordered by the byte values of their names, which
// is also the order in which they are printed.
class StructMiddle : public Mid2XML
{
public:
    explicit StructMiddle(std::string name);

    const std::string &name() const { return m_name; }

    // Files `field` under `fieldName`. When the record already holds a field of that name, the
    // first one stays and `field` is discarded.
    void addField(const std::string &fieldName, std::unique_ptr<FieldMiddle> field);
    void addValue(const std::string &fieldName, std::string value);

    // Exact, case-sensitive lookups; nullptr when absent. `single` and `list` also answer
    // nullptr when the field is of the other kind.
    const FieldMiddle *field(const std::string &fieldName) const;
    const SingleField *single(const std::string &fieldName) const;
    const ArrayField *list(const std::string &fieldName) const;

    const std::map<std::string, std::unique_ptr<FieldMiddle>> &fields() const { return m_fields; }

    void writeTo(TiXmlNode &parent) const override;

    // The record printed by itself.
    std::string toXml() const;

private:
    std::string m_name;
    std::map<std::string, std::unique_ptr<FieldMiddle>> m_fields;
};
