#pragma once

#include <QDomElement>
#include <QDomNode>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>
#include <utility>

namespace Models {

// The direct children of one answer element, indexed once by tag name at their first
// occurrence, so that reading a record's fields does not walk the siblings again for each field.
// A child's text is what QDomElement::text gives; the items of a list are the texts of the
// direct child elements of every child of that name, in document order.
class ElementFields
{
public:
    explicit ElementFields(const QDomElement &element);

    // The fields of xml's document element read in one pass, without a DOM, when the text is a
    // well-formed document (as QXmlStreamReader reads it) whose elements nest at most
    // XmlDepthLimit::maxDepth levels, whose document element is named elementName and which has
    // no document type declaration nor carriage return. Nothing otherwise: the caller then reads
    // the text with XmlAnswerReader, which refuses (and logs) what does not read, so a deep or
    // malformed text is never read past the depth bound nor past its first error.
    static std::optional<ElementFields> read(const QString &xml, const QString &elementName);

    // In one pass, for every element named elementName that no other one of that name holds, in
    // document order: the text of its first child element named childTag, as text() gives it
    // (not found for an element without one). Nothing when read() would not take the text whole,
    // or when the text declares a namespace: Qt's DOM saves an element without the declarations
    // its ancestors make, so a copy of it may not read alone.
    struct ChildText
    {
        bool found = false;
        QString text;
    };
    static std::optional<QVector<ChildText>>
    childTexts(const QString &xml, const QString &elementName, const QString &childTag);

    // Whether a child element is named tag (letter case counts); its text in text when given.
    bool text(const QString &tag, QString *text) const;
    // The texts of the itemTag children of every child named listTag.
    QStringList items(const QString &listTag, const QString &itemTag) const;

private:
    struct Child
    {
        QString tag;
        QString text;
        QVector<std::pair<QString, QString>> items;
    };

    ElementFields() = default;

    // From a DOM: the first child element of each name.
    QHash<QString, QDomElement> m_first;
    // From one pass: every child in document order, and the first of each name.
    QVector<Child> m_children;
    QHash<QString, int> m_firstChild;
    bool m_fromDom = false;
};

} // namespace Models
