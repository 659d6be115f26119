#include "AdapterSerialText.h"

#include "AdapterListModel.h"
#include "Bridge.h"
#include "SerialKey.h"

#include <QByteArray>
#include <QChar>
#include <QVector>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Models {

namespace {

// A listed key taken apart: the key of the serial (the exact key, or the empty text for an
// enclosure without a serial) and the places of the twin marks after it, innermost first.
struct ListedKey
{
    std::string serialKey;
    QVector<unsigned> places;
};

ListedKey readListedKey(const QString &key)
{
    ListedKey read;
    read.serialKey = key.toStdString();
    while (std::optional<Nolva::Platform::TwinMark> mark =
                   Nolva::Platform::readTwinMark(read.serialKey)) {
        read.places.prepend(static_cast<unsigned>(mark->place));
        read.serialKey = std::move(mark->key);
    }
    return read;
}

QString codeText(uint value)
{
    return QStringLiteral("U+%1").arg(value, 4, 16, QLatin1Char('0')).toUpper();
}

using SerialValues = std::vector<Nolva::Platform::SerialKeyValue>;

// How much of a serial the text describes: the values shown and the notes on those not shown,
// some 300 characters, about four lines of the dialog's widest value column (some 80 characters
// of the regular font each), so that the dialog shows all of it at once and a reader takes it in
// at a glance whatever the serial holds; a few notes on values not shown fit. The values beyond
// it are counted in words.
constexpr int describedLength = 300;

// Unicode's default-ignorable code points (Default_Ignorable_Code_Point of
// DerivedCoreProperties.txt): values that a renderer shows as nothing where it has no glyph for
// them, including the code points kept unassigned for such values.
bool isDefaultIgnorable(uint value)
{
    struct Range
    {
        uint first;
        uint last;
    };
    static constexpr Range ranges[] = {
            {0x00AD, 0x00AD},   {0x034F, 0x034F}, {0x061C, 0x061C},   {0x115F, 0x1160},
            {0x17B4, 0x17B5},   {0x180B, 0x180F}, {0x200B, 0x200F},   {0x202A, 0x202E},
            {0x2060, 0x206F},   {0x3164, 0x3164}, {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
            {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
            {0xE0000, 0xE0FFF},
    };
    for (const Range &range : ranges) {
        if (value < range.first)
            return false;
        if (value <= range.last)
            return true;
    }
    return false;
}

bool isCombiningMark(uint value)
{
    switch (QChar::category(value)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

// Values the key shows as they are that the text leaves out and names wherever they stand, as
// each shows as nothing, as a blank or as another value, or changes how the text around it is
// shown, so that two serials that differ only by them would read the same: control characters,
// line and paragraph separators, format characters (direction controls, zero-width characters,
// soft hyphens...), every space but U+0020 (the no-break spaces among them), the default-ignorable
// values (variation selectors, the combining grapheme joiner, the Hangul fillers...), the Braille
// blank, and values of no character or of private use, which show as whatever a font makes of
// them.
bool isNeverShown(uint value)
{
    if (isDefaultIgnorable(value) || value == 0x2800)
        return true;
    switch (QChar::category(value)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    case QChar::Separator_Space:
        return value != ' ';
    default:
        return false;
    }
}

// Whether each value shows as itself in the text: neither marked by the key nor never shown, and
// a combining mark only on a letter outside the Latin script (after any marks shown on it), of
// which the mark is a part as its script writes it. A mark that stands alone (first, or after a
// value not shown, where it would stand on another value or on none) or on a digit, a Latin
// letter or a sign would read as part of what it stands on: "e" and U+0301 as "é".
std::vector<bool> shownValues(const std::vector<Nolva::Platform::SerialKeyValue> &values)
{
    std::vector<bool> shown(values.size(), false);
    bool carriesMarks = false;
    for (std::size_t at = 0; at < values.size(); ++at) {
        const uint value = uint(values[at].value);
        if (values[at].marked || isNeverShown(value)) {
            carriesMarks = false;
        } else if (isCombiningMark(value)) {
            shown[at] = carriesMarks;
        } else {
            shown[at] = true;
            carriesMarks = QChar::isLetter(value) && QChar::script(value) != QChar::Script_Latin;
        }
    }
    return shown;
}

enum class Kind {
    Code,
    Space,
    OtherSpace,
    Direction,
    ZeroWidth,
    Format,
    CombiningMark,
    VariationSelector,
    Filler
};

Kind kindOf(uint value)
{
    if (value == ' ')
        return Kind::Space;
    if ((value >= 0x202A && value <= 0x202E) || (value >= 0x2066 && value <= 0x2069) ||
        value == 0x200E || value == 0x200F || value == 0x061C)
        return Kind::Direction;
    if ((value >= 0x200B && value <= 0x200D) || value == 0x2060 || value == 0xFEFF)
        return Kind::ZeroWidth;
    if ((value >= 0xFE00 && value <= 0xFE0F) || (value >= 0xE0100 && value <= 0xE01EF) ||
        (value >= 0x180B && value <= 0x180D) || value == 0x180F)
        return Kind::VariationSelector;
    if (value == 0x115F || value == 0x1160 || value == 0x3164 || value == 0xFFA0 || value == 0x2800)
        return Kind::Filler;
    switch (QChar::category(value)) {
    case QChar::Separator_Space:
        return Kind::OtherSpace;
    case QChar::Other_Format:
        return Kind::Format;
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return Kind::CombiningMark;
    default:
        return Kind::Code;
    }
}

// One value not shown, in words.
QString nameOf(uint value)
{
    switch (kindOf(value)) {
    case Kind::OtherSpace:
        return AdapterSerialText::tr("space %1").arg(codeText(value));
    case Kind::Direction:
        return AdapterSerialText::tr("direction control %1").arg(codeText(value));
    case Kind::ZeroWidth:
        return AdapterSerialText::tr("zero-width character %1").arg(codeText(value));
    case Kind::Format:
        return AdapterSerialText::tr("format character %1").arg(codeText(value));
    case Kind::CombiningMark:
        return AdapterSerialText::tr("combining mark %1").arg(codeText(value));
    case Kind::VariationSelector:
        return AdapterSerialText::tr("variation selector %1").arg(codeText(value));
    case Kind::Filler:
        return AdapterSerialText::tr("filler character %1").arg(codeText(value));
    case Kind::Space:
    case Kind::Code:
        break;
    }
    return codeText(value);
}

// A run of count (2 or more) of one value not shown, in words.
QString namesOf(uint value, int count)
{
    switch (kindOf(value)) {
    case Kind::Space:
        return AdapterSerialText::tr("%Ln spaces", "", count);
    case Kind::Direction:
        return AdapterSerialText::tr("%Ln direction controls %1", "", count).arg(codeText(value));
    case Kind::ZeroWidth:
        return AdapterSerialText::tr("%Ln zero-width characters %1", "", count).arg(codeText(value));
    case Kind::OtherSpace:
        return AdapterSerialText::tr("%Ln spaces %1", "", count).arg(codeText(value));
    case Kind::Format:
        return AdapterSerialText::tr("%Ln format characters %1", "", count).arg(codeText(value));
    case Kind::CombiningMark:
        return AdapterSerialText::tr("%Ln combining marks %1", "", count).arg(codeText(value));
    case Kind::VariationSelector:
        return AdapterSerialText::tr("%Ln variation selectors %1", "", count).arg(codeText(value));
    case Kind::Filler:
        return AdapterSerialText::tr("%Ln filler characters %1", "", count).arg(codeText(value));
    case Kind::Code:
        break;
    }
    return AdapterSerialText::tr("%Ln × %1", "", count).arg(codeText(value));
}

// The notes on the values not shown, and the text of the values shown, within describedLength.
QStringList describeValues(const SerialValues &values, QString &shownText)
{
    const int count = int(values.size());
    const auto valueAt = [&values](int at) { return uint(values.at(std::size_t(at)).value); };
    const std::vector<bool> shown = shownValues(values);
    const auto isShown = [&shown](int at) { return bool(shown.at(std::size_t(at))); };
    const auto isSpaceNotShown = [&values](int at) {
        return values.at(std::size_t(at)).marked && values.at(std::size_t(at)).value == U' ';
    };
    int leading = 0;
    while (leading < count && isSpaceNotShown(leading))
        ++leading;
    int trailing = 0;
    while (trailing < count - leading && isSpaceNotShown(count - 1 - trailing))
        ++trailing;
    bool anyShown = false;
    for (int at = 0; at < count && !anyShown; ++at)
        anyShown = isShown(at);
    if (!anyShown)
        leading = trailing = 0;

    QStringList notes;
    if (leading == 1)
        notes.append(AdapterSerialText::tr("a space at the start"));
    else if (leading > 1)
        notes.append(AdapterSerialText::tr("spaces at the start: %1").arg(leading));
    int used = 0;
    for (const QString &note : qAsConst(notes))
        used += note.size() + 2;
    const int end = count - trailing;
    for (int at = leading; at < end;) {
        QString shown;
        QString note;
        int next = at + 1;
        if (isShown(at)) {
            const uint code = valueAt(at);
            shown = QString::fromUcs4(&code, 1);
        } else {
            while (next < end && !isShown(next) && valueAt(next) == valueAt(at))
                ++next;
            if (next - at == count && count > 1)
                note = namesOf(valueAt(at), count);
            else if (next - at > 1)
                note = AdapterSerialText::tr("%1 at positions %2 to %3 cannot be shown")
                               .arg(namesOf(valueAt(at), next - at))
                               .arg(at + 1)
                               .arg(next);
            else
                note = AdapterSerialText::tr("%1 at position %2 cannot be shown")
                               .arg(nameOf(valueAt(at)))
                               .arg(at + 1);
        }
        const int length = shown.isEmpty() ? note.size() + 2 : shown.size();
        // One value left is described rather than counted.
        if (used + length > describedLength && count - at > 1) {
            notes.append(AdapterSerialText::tr("and %Ln more characters that are not shown", "",
                                               count - at));
            return notes;
        }
        used += length;
        shownText.append(shown);
        if (!note.isEmpty())
            notes.append(note);
        at = next;
    }
    if (trailing == 1)
        notes.append(AdapterSerialText::tr("a space at the end"));
    else if (trailing > 1)
        notes.append(AdapterSerialText::tr("spaces at the end: %1").arg(trailing));
    return notes;
}

// The shown text and the notes as one text.
QString joined(const QString &shownText, const QStringList &notes)
{
    if (notes.isEmpty())
        return shownText;
    if (shownText.isEmpty())
        return notes.join(QLatin1String("; "));
    return QStringLiteral("%1 (%2)").arg(shownText, notes.join(QLatin1String("; ")));
}

// A text that no key rule writes, shown as it is but for the values that do not show as
// themselves.
QString describePlainly(const QString &text)
{
    SerialValues values;
    for (const uint code : text.toUcs4())
        values.push_back({char32_t(code), false});
    QString shownText;
    const QStringList notes = describeValues(values, shownText);
    return joined(shownText, notes);
}

} // namespace

AdapterSerialText::AdapterSerialText(QObject *parent)
    : QObject(parent)
{
    AdapterListModel *adapters = AdapterListModel::instance(nullptr, nullptr);
    const auto changed = [this] { update(); };
    connect(adapters, &QAbstractItemModel::rowsInserted, this, changed);
    connect(adapters, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(adapters, &QAbstractItemModel::modelReset, this, changed);
    connect(adapters, &QAbstractItemModel::dataChanged, this, changed);
    connect(adapters, &QAbstractItemModel::layoutChanged, this, changed);
}

QString AdapterSerialText::serial() const
{
    return m_serial;
}

void AdapterSerialText::setSerial(const QString &serial)
{
    if (m_serial == serial)
        return;
    m_serial = serial;
    emit serialChanged();
    update();
}

QString AdapterSerialText::text() const
{
    return m_text;
}

void AdapterSerialText::update()
{
    QVector<Listed> listed;
    for (const AdapterItem::Ptr &row : AdapterListModel::instance(nullptr, nullptr)->items()) {
        if (row)
            listed.append({row->serial(), row->exactSerial()});
    }
    const QString text = describe(m_serial, listed);
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
}

namespace {

// The serial an enclosure reports, as its exact key: its record's, else its listed key without
// the twin marks.
QString exactSerialOf(const AdapterSerialText::Listed &row)
{
    if (!row.exactSerial.isEmpty())
        return row.exactSerial;
    return Bridge::deviceText(readListedKey(row.key).serialKey);
}

} // namespace

QString AdapterSerialText::describe(const QString &key, const QVector<Listed> &listed)
{
    if (key.isEmpty())
        return {};
    const ListedKey own = readListedKey(key);
    int ownAt = -1;
    for (int at = 0; at < listed.size() && ownAt < 0; ++at)
        ownAt = listed.at(at).key == key ? at : -1;
    const Listed self = ownAt < 0 ? Listed{key, QString()} : listed.at(ownAt);
    const QString exact = exactSerialOf(self);
    const std::optional<SerialValues> values =
            Nolva::Platform::serialValuesOfKey(exact.toStdString());
    if (!values)
        return describePlainly(self.exactSerial.isEmpty() ? key : self.exactSerial);

    QString shownText;
    QStringList notes = describeValues(*values, shownText);
    if (values->empty())
        shownText = tr("No serial number");

    // Only enclosures that report exactly this serial share it; among those, the twin places
    // of their keys (then the listing's order) rank them.
    int sharing = 0;
    int before = 0;
    for (int at = 0; at < listed.size(); ++at) {
        const Listed &other = listed.at(at);
        if (exactSerialOf(other) != exact)
            continue;
        ++sharing;
        const QVector<unsigned> places = readListedKey(other.key).places;
        before += places < own.places || (places == own.places && at < ownAt) ? 1 : 0;
    }
    if (ownAt >= 0 && sharing > 1) {
        notes.append(values->empty()
                             ? tr("enclosure %1 of %2 without a serial number")
                                       .arg(before + 1)
                                       .arg(sharing)
                             : tr("enclosure %1 of %2 with this serial number")
                                       .arg(before + 1)
                                       .arg(sharing));
    }
    return joined(shownText, notes);
}

} // namespace Models
