#include "ElementFields.h"
#include "AbstractBridgeDataPrivate.h"
#include "RecordTestSupport.h"
#include "XmlAnswerReader.h"
#include "XmlDepthLimit.h"

#include <QSet>
#include <QXmlStreamReader>

#include <optional>
#include <utility>

#include <gtest/gtest.h>

using namespace Models;
using RecordTest::fixture;

// The one-pass readers against the general path: XmlAnswerReader's DOM, whose document is kept
// here for as long as anything read from it. A one-pass read either gives what the DOM gives or
// declines; it never gives a result where the DOM refuses the text.
namespace {

// The document element's children and, for each, its child nodes by node name, as both readers
// may see them: the names the stream reader meets before any error, and the DOM's.
struct Names
{
    QStringList tags;
    QList<std::pair<QString, QString>> lists;
};

Names namesIn(const QString &xml, const QDomElement &root)
{
    QSet<QString> tags;
    QSet<QString> lists;
    const auto addList = [&](const QString &list, const QString &item) {
        tags.insert(list);
        lists.insert(list + QLatin1Char('\n') + item);
    };
    QXmlStreamReader reader(xml);
    int depth = 0;
    QString child;
    while (!reader.atEnd() && !reader.hasError()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            if (depth == 2)
                tags.insert(child = reader.qualifiedName().toString());
            else if (depth == 3)
                addList(child, reader.qualifiedName().toString());
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::ProcessingInstruction:
            if (depth == 2)
                addList(child, reader.processingInstructionTarget().toString());
            break;
        default:
            break;
        }
    }
    // Text, CDATA and comment nodes are named "#text" and the like, which no element can be.
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (!node.isElement())
            continue;
        tags.insert(node.nodeName());
        for (QDomNode item = node.firstChild(); !item.isNull(); item = item.nextSibling()) {
            if (item.isElement() || item.isProcessingInstruction())
                addList(node.nodeName(), item.nodeName());
        }
    }
    Names names;
    names.tags = tags.values();
    names.tags.sort();
    QStringList pairs = lists.values();
    pairs.sort();
    for (const QString &pair : qAsConst(pairs))
        names.lists.append(
                {pair.section(QLatin1Char('\n'), 0, 0), pair.section(QLatin1Char('\n'), 1)});
    return names;
}

// Every field and list the names give, as one comparable text.
QString describe(const ElementFields &fields, const Names &names)
{
    QString out;
    for (const QString &tag : names.tags) {
        QString text;
        if (fields.text(tag, &text))
            out += tag + QLatin1Char('=') + text.toUtf8().toPercentEncoding() + QLatin1Char(' ');
    }
    for (const auto &[list, item] : names.lists) {
        const QStringList items = fields.items(list, item);
        if (items.isEmpty())
            continue;
        out += list + QLatin1Char('/') + item + QLatin1String("=[");
        for (const QString &text : items)
            out += text.toUtf8().toPercentEncoding() + QLatin1Char(',');
        out += QLatin1String("] ");
    }
    return out;
}

// The record read as readElement reads it and as the DOM reads it, described alike; nothing for
// a reader that refuses the text.
std::pair<std::optional<QString>, std::optional<QString>> readBoth(const QString &xml,
                                                                   const QString &elementName)
{
    XmlAnswerReader reader;
    const bool domReads = AbstractBridgeDataPrivate::openElement(xml, elementName, reader);
    const Names names = namesIn(xml, reader.documentElement());
    std::optional<QString> fast;
    if (const std::optional<ElementFields> fields =
                AbstractBridgeDataPrivate::readElement(xml, elementName))
        fast = describe(*fields, names);
    std::optional<QString> dom;
    if (domReads)
        dom = describe(ElementFields(reader.documentElement()), names);
    return {fast, dom};
}

// The disk ids of a list as the one pass reads them, and as the list's rows read them: each
// element the DOM saves, read alone by the DOM. Nothing for the rows when the list or one of its
// elements does not read.
QString describe(const QVector<ElementFields::ChildText> &texts)
{
    QString out;
    for (const ElementFields::ChildText &text : texts)
        out += text.found ? text.text.toUtf8().toPercentEncoding() + QLatin1Char(',')
                          : QStringLiteral("none,");
    return out;
}

std::optional<QString> rowIds(const QString &list, const QString &elementName,
                              const QString &childTag)
{
    // XmlAnswerReader checks the depth first; a text it refuses there needs no DOM.
    if (!XmlDepthLimit::accepts(list) || !XmlAnswerReader().setContent(list))
        return std::nullopt;
    QVector<ElementFields::ChildText> texts;
    for (const QString &element : XmlAnswerReader::splitElements(list, elementName)) {
        XmlAnswerReader reader;
        if (!AbstractBridgeDataPrivate::openElement(element, elementName, reader))
            return std::nullopt;
        const QDomElement child = reader.documentElement().firstChildElement(childTag);
        texts.append({!child.isNull(), child.text()});
    }
    return describe(texts);
}

std::optional<QString> onePassIds(const QString &list, const QString &elementName,
                                  const QString &childTag)
{
    if (const auto texts = ElementFields::childTexts(list, elementName, childTag))
        return describe(*texts);
    return std::nullopt;
}

QString shown(const std::optional<QString> &read)
{
    return read ? *read : QStringLiteral("(declined or refused)");
}

QString withChar(const char *before, char16_t c, const char *after)
{
    return QString::fromUtf8(before) + QChar(c) + QString::fromUtf8(after);
}

// Characters put in place of a text's characters: the markup's own, the ones XML cannot hold,
// and the Unicode spaces and name characters on which Qt's two readers differ.
const char16_t mutations[] = {0x0000, 0x0001, u'<',   u'>',   u'&',   u'#',   u';',  u']',
                              u'?',   u'!',   u'-',   u'/',   u' ',   u'x',   u'\r', u'$',
                              0x007F, 0x00A0, 0x2028, 0x00B7, 0xFEFF, 0xFFFE, 0xD800};
constexpr int mutationCount = int(sizeof mutations / sizeof mutations[0]);

// The seed with one character replaced, for every position: by every mutation character in a
// seed full of markup, by one of them in turn (position i by character i modulo their count) in
// the larger fixtures, to keep the run to seconds under the sanitizers.
template <typename Check>
void everyMutation(const QString &seed, bool everyCharacter, Check check)
{
    for (int i = 0; i < seed.size(); ++i) {
        for (int m = 0; m < mutationCount; ++m) {
            if (!everyCharacter && m != i % mutationCount)
                continue;
            QString text = seed;
            text[i] = QChar(mutations[m]);
            if (text != seed)
                check(text);
        }
    }
}

} // namespace

struct RecordCase
{
    std::string name;
    QString xml;
};

// The ASCII characters that Qt's stream reader takes in a name and its DOM does not.
const char16_t notInADomName[] = {u'$', u'@', u'\\', u'`', u'{', u'}', u'~', 0x007F};

// The sample once for each of those characters, put in place of its marker '%'.
QVector<RecordCase> withNamesTheDomRefuses(const char *name, const char *sample)
{
    QVector<RecordCase> cases;
    for (const char16_t c : notInADomName) {
        QString xml = QString::fromUtf8(sample);
        xml.replace(QLatin1Char('%'), QChar(c));
        cases.append({std::string(name) + " U+" + QString::number(c, 16).toStdString(), xml});
    }
    return cases;
}

// The answers on which the one-pass record read was seen to differ from the DOM, and the DOM's
// own reading after the one pass declines.
TEST(ElementFieldsTest, RecordReadsAgreeWithTheDom)
{
    const RecordCase cases[] = {
            // A raw carriage return makes the one pass decline; the fields then come from the
            // DOM, whose siblings are walked after the fallback has returned.
            {"fallback-siblings",
             QStringLiteral("<PD><Model>a\rb</Model><ID>3</ID><SMARTID><ID>1</ID></SMARTID>"
                            "<!--c--><Size>1</Size><SMARTID><ID>2</ID></SMARTID></PD>")},
            {"fallback-entity",
             QStringLiteral("<!DOCTYPE PD [<!ENTITY e \"4\">]><PD><ID>&e;</ID><SMARTID><ID>1</ID>"
                            "</SMARTID><SMARTID><ID>&e;</ID></SMARTID></PD>")},
            // Text made of Unicode spaces only, between markup, is dropped by the DOM.
            {"nbsp-between-comments",
             QString::fromUtf8("<PD><ID>1<!---->\u00A0<!---->2</ID></PD>")},
            {"nbsp-by-reference", QStringLiteral("<PD><ID>1<!---->&#xA0;<!---->2</ID></PD>")},
            {"line-separator", QString::fromUtf8("<PD><ID>3<b/>\u2028\u3000</ID></PD>")},
            {"nel-in-item",
             QString::fromUtf8("<PD><SMARTID><ID>1<!---->\u0085</ID></SMARTID></PD>")},
            {"nbsp-beside-text", QString::fromUtf8("<PD><ID>1<!---->a\u00A0<!---->2</ID></PD>")},
            {"nbsp-in-cdata", QString::fromUtf8("<PD><ID><![CDATA[\u00A0]]></ID></PD>")},
            {"nul-after-bracket", withChar("<PD><ID>a]", 0x0000, "b</ID></PD>")},
            {"control", withChar("<PD><ID>a", 0x0001, "b</ID></PD>")},
            {"nonchar", withChar("<PD><ID>a", 0xFFFF, "b</ID></PD>")},
            {"lone-surrogate", withChar("<PD><ID>a", 0xDC00, "b</ID></PD>")},
            {"spaced-reference", QString::fromUtf8("<PD><ID>&#x\u00A041;</ID></PD>")},
            {"control-reference", QStringLiteral("<PD><ID>&#1;</ID></PD>")},
            {"name-middle-dot", QString::fromUtf8("<PD><I\u00B7D>1</I\u00B7D></PD>")},
            {"attribute-name", QString::fromUtf8("<PD><ID a\u00B7b=\"1\">2</ID></PD>")},
            {"element-name", QString::fromUtf8("<PD><\u00C9>2</\u00C9><ID>1</ID></PD>")},
            // The DOM counts a processing instruction named like an item among the items.
            {"instruction-as-item",
             QStringLiteral("<PD><SMARTID><?ID x?><ID>1</ID></SMARTID><ID><?ID?>2</ID></PD>")},
            {"instruction-name", QString::fromUtf8("<PD><SMARTID><?I\u00B7D?></SMARTID></PD>")},
            // Qt's DOM keeps the low 16 bits of a character reference: "12", and U+FFFE, a
            // character XML cannot hold.
            {"reference-above-ffff", QStringLiteral("<PD><ID>1&#x10032;</ID></PD>")},
            {"decimal-reference-above-ffff", QStringLiteral("<PD><ID>1&#65586;</ID></PD>")},
            {"reference-to-fffe-plus-10000", QStringLiteral("<PD><Model>&#x1FFFE;</Model></PD>")},
    };
    QVector<RecordCase> rows(std::begin(cases), std::end(cases));
    for (const char *sample :
         {"<PD><ID a%b=\"1\">2</ID></PD>", "<PD %=\"1\"><ID>2</ID></PD>",
          "<PD xmlns:a%=\"urn:a\"><ID>2</ID></PD>", "<PD><S><ID a%=\"1\">2</ID></S></PD>"})
        rows += withNamesTheDomRefuses("attribute-name", sample);
    for (const RecordCase &row : qAsConst(rows)) {
        SCOPED_TRACE(row.name);
        const auto [fast, dom] = readBoth(row.xml, QStringLiteral("PD"));
        EXPECT_EQ(shown(fast), shown(dom));
    }
}

TEST(ElementFieldsTest, ListIdsAgreeWithTheRows)
{
    const RecordCase cases[] = {
            // The one pass read disk 0 where the rows say 12.
            {"nbsp-between-comments",
             QString::fromUtf8("<PDs><PD><ID>1<!---->\u00A0<!---->2</ID></PD></PDs>")},
            {"nbsp-by-reference",
             QStringLiteral("<PDs><PD><ID>1<!---->&#xA0;<!---->2</ID></PD></PDs>")},
            {"nul-after-bracket", withChar("<PDs><PD><ID>a]", 0x0000, "b</ID></PD></PDs>")},
            {"spaced-reference", QString::fromUtf8("<PDs><PD><ID>&#x\u00A041;</ID></PD></PDs>")},
            {"name-middle-dot",
             QString::fromUtf8("<PDs><PD><I\u00B7D>1</I\u00B7D><ID>2</ID></PD></PDs>")},
            {"instruction", QStringLiteral("<PDs><PD><?ID x?><ID>4</ID></PD></PDs>")},
            // The rows read id 12 where the one pass read "1" and U+10032, disk 0 to the list; a
            // reference to U+1FFFE reads as U+FFFE in the DOM, and its row then does not read.
            {"reference-above-ffff", QStringLiteral("<PDs><PD><ID>1&#x10032;</ID></PD></PDs>")},
            {"reference-to-fffe-plus-10000",
             QStringLiteral("<PDs><PD><Model>&#x1FFFE;</Model><ID>1</ID></PD></PDs>")},
    };
    QVector<RecordCase> rows(std::begin(cases), std::end(cases));
    for (const char *sample :
         {"<PDs><PD><ID a%b=\"1\">2</ID></PD></PDs>", "<PDs x%=\"1\"><PD><ID>2</ID></PD></PDs>"})
        rows += withNamesTheDomRefuses("attribute-name", sample);
    for (const RecordCase &row : qAsConst(rows)) {
        SCOPED_TRACE(row.name);
        const std::optional<QString> fast = onePassIds(row.xml, "PD", "ID");
        if (fast) {
            EXPECT_EQ(*fast, shown(rowIds(row.xml, "PD", "ID")));
        }
    }
}

// Every character of the project's answer fixtures, and of small answers that hold each kind of
// markup, replaced in turn: whatever the one pass takes, it reads as the DOM reads it.
TEST(ElementFieldsTest, EveryMutationOfTheFixturesReadsAsTheDomReadsIt)
{
    struct Seed
    {
        QString xml;
        QString element;
        bool everyCharacter;
    };
    QVector<Seed> seeds;
    const std::pair<const char *, const char *> records[] = {
            {"pd.xml", "PD"},
            {"adapter.xml", "Adapter"},
            {"event.xml", "Event"},
            {"packagevd.xml", "PackageVD"},
            {"schedule.xml", "Schedule"},
    };
    for (const auto &[file, element] : records)
        seeds.append({fixture(QString::fromLatin1(file)), QString::fromLatin1(element), false});
    seeds.append({QStringLiteral("<?xml version=\"1.0\"?><PD a=\"1\"><!--c--><ID>&#49;&amp;"
                                 "<![CDATA[x]]></ID><S><?ID x?><ID>2</ID></S></PD>"),
                  QStringLiteral("PD"), true});
    seeds.append({QStringLiteral("<PD xmlns:v=\"urn:v\"><v:ID>&#x32;</v:ID><ID>1 2</ID></PD>"),
                  QStringLiteral("PD"), true});
    // Of the mutated texts the DOM reads, how many the one pass takes too: declining every one
    // would agree trivially.
    int read = 0;
    int taken = 0;
    for (const Seed &seed : qAsConst(seeds)) {
        ASSERT_TRUE(ElementFields::read(seed.xml, seed.element).has_value())
                << seed.xml.toStdString();
        everyMutation(seed.xml, seed.everyCharacter, [&](const QString &text) {
            const std::optional<ElementFields> fast = ElementFields::read(text, seed.element);
            // XmlAnswerReader refuses at once what its depth check's stream reader refuses;
            // what the one pass takes, that reader took.
            if (!fast && !XmlDepthLimit::accepts(text))
                return;
            XmlAnswerReader reader;
            const bool domReads =
                    AbstractBridgeDataPrivate::openElement(text, seed.element, reader);
            read += domReads;
            taken += domReads && fast;
            if (!fast)
                return;
            const Names names = namesIn(text, reader.documentElement());
            const QString fastRead = describe(*fast, names);
            const QString domRead =
                    domReads ? describe(ElementFields(reader.documentElement()), names)
                             : QStringLiteral("(refused)");
            if (fastRead != domRead)
                ADD_FAILURE() << text.toUtf8().toPercentEncoding().toStdString() << "\n  one pass "
                              << fastRead.toStdString() << "\n  DOM      " << domRead.toStdString();
        });
    }
    EXPECT_GT(taken, read * 2 / 3) << taken << " of " << read;
}

TEST(ElementFieldsTest, EveryMutationOfAListReadsToTheIdsOfItsRows)
{
    const std::pair<QString, bool> lists[] = {
            {QStringLiteral("<PDs>") + fixture(QStringLiteral("pd.xml")) + QStringLiteral("</PDs>"),
             false},
            {QStringLiteral("<PDs><PD><ID>1<!--c-->2</ID><S><?ID x?></S></PD><G><PD><ID>&#51;"
                            "<![CDATA[4]]></ID></PD></G></PDs>"),
             true},
    };
    int read = 0;
    int taken = 0;
    for (const auto &[list, everyCharacter] : lists) {
        ASSERT_TRUE(ElementFields::childTexts(list, "PD", "ID").has_value());
        everyMutation(list, everyCharacter, [&](const QString &text) {
            const std::optional<QString> fast = onePassIds(text, "PD", "ID");
            if (!fast) {
                read += XmlDepthLimit::accepts(text) && XmlAnswerReader().setContent(text);
                return;
            }
            const std::optional<QString> rows = rowIds(text, "PD", "ID");
            read += bool(rows);
            taken += bool(rows);
            if (fast != rows)
                ADD_FAILURE() << text.toUtf8().toPercentEncoding().toStdString() << "\n  one pass "
                              << fast->toStdString() << "\n  rows     "
                              << shown(rows).toStdString();
        });
    }
    EXPECT_GT(taken, read * 2 / 3) << taken << " of " << read;
}
