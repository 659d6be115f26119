#pragma once

#include <QDomElement>
#include <QDomNode>
#include <QHash>
#include <QString>

namespace Models {

// The direct children of one answer element, indexed once by tag name at their first
// occurrence, so that reading a record's fields does not walk the siblings again for each field.
// Reading from the indexed node gives what XmlAnswerReader gives from the element's first child.
class ElementFields
{
public:
    explicit ElementFields(const QDomElement &element);

    // The first child element whose tag name is tag (letter case counts), or a null node.
    QDomNode first(const QString &tag) const { return m_first.value(tag); }

private:
    QHash<QString, QDomNode> m_first;
};

} // namespace Models
