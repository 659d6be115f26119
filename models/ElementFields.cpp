#include "ElementFields.h"

namespace Models {

ElementFields::ElementFields(const QDomElement &element)
{
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (!m_first.contains(tag))
            m_first.insert(tag, child);
    }
}

} // namespace Models
