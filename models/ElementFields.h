#pragma once

#include <QDomDocument>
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
// direct child nodes of every child of that name, in document order, as
// XmlAnswerReader::findValueList takes them (a processing instruction is an item named by its
// target, with an empty text). Read from a DOM, the fields keep its document.
class ElementFields
{
public:
    explicit ElementFields(const QDomElement &element);

    // The fields of xml's document element read in one pass, without a DOM, exactly as the DOM
    // of XmlAnswerReader reads them, when the text is a well-formed document (as
    // QXmlStreamReader reads it) whose elements nest at most XmlDepthLimit::maxDepth levels and
    // whose document element is named elementName. Nothing where Qt's DOM may read the text
    // otherwise: a document type declaration, a carriage return, a character XML cannot hold,
    // a reference other than a predefined entity or a plain character reference below U+10000,
    // a name (of an element, an attribute, a namespace prefix or an instruction's target) of
    // other than ASCII letters, digits, '_', '-', '.' and one ':', text of Unicode spaces only
    // between markup. The caller then reads the text with XmlAnswerReader, which refuses (and
    // logs) what does not read, so a deep or malformed text is never read past the depth bound
    // nor past its first error.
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

    // From a DOM (then the document is not null): its document, which owns every node read from
    // it (an element handle does not keep its siblings alive), and the first child element of
    // each name.
    QDomDocument m_document;
    QHash<QString, QDomElement> m_first;
    // From one pass: every child in document order, and the first of each name.
    QVector<Child> m_children;
    QHash<QString, int> m_firstChild;
};

} // namespace Models
