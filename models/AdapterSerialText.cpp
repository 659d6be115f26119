#include "AdapterSerialText.h"

#include "AdapterListModel.h"
#include "Bridge.h"
#include "SerialKey.h"

#include <QByteArray>
#include <QChar>
#include <QVector>

#include <algorithm>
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

// The values that are never shown whatever their category, with the kind they are named by
// where it is not their category's: Unicode's default-ignorable code points
// (Default_Ignorable_Code_Point of DerivedCoreProperties.txt), which a renderer shows as nothing
// where it has no glyph for them, including the code points kept unassigned for such values,
// and the Braille blank, which shows as a blank. In ascending order.
struct KindRange
{
    uint first;
    uint last;
    std::optional<Kind> kind;
};
constexpr KindRange neverShownRanges[] = {
        {0x00AD, 0x00AD, std::nullopt},
        {0x034F, 0x034F, std::nullopt},
        {0x061C, 0x061C, Kind::Direction},
        {0x115F, 0x1160, Kind::Filler},
        {0x17B4, 0x17B5, std::nullopt},
        {0x180B, 0x180D, Kind::VariationSelector},
        {0x180E, 0x180E, std::nullopt},
        {0x180F, 0x180F, Kind::VariationSelector},
        {0x200B, 0x200D, Kind::ZeroWidth},
        {0x200E, 0x200F, Kind::Direction},
        {0x202A, 0x202E, Kind::Direction},
        {0x2060, 0x2060, Kind::ZeroWidth},
        {0x2061, 0x2065, std::nullopt},
        {0x2066, 0x2069, Kind::Direction},
        {0x206A, 0x206F, std::nullopt},
        {0x2800, 0x2800, Kind::Filler},
        {0x3164, 0x3164, Kind::Filler},
        {0xFE00, 0xFE0F, Kind::VariationSelector},
        {0xFEFF, 0xFEFF, Kind::ZeroWidth},
        {0xFFA0, 0xFFA0, Kind::Filler},
        {0xFFF0, 0xFFF8, std::nullopt},
        {0x1BCA0, 0x1BCA3, std::nullopt},
        {0x1D173, 0x1D17A, std::nullopt},
        {0xE0000, 0xE00FF, std::nullopt},
        {0xE0100, 0xE01EF, Kind::VariationSelector},
        {0xE01F0, 0xE0FFF, std::nullopt},
};

const KindRange *neverShownRangeOf(uint value)
{
    for (const KindRange &range : neverShownRanges) {
        if (value < range.first)
            return nullptr;
        if (value <= range.last)
            return &range;
    }
    return nullptr;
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
// shown, so that two serials that differ only by them would read the same: those of
// neverShownRanges (the default-ignorable values, such as variation selectors, the combining
// grapheme joiner and the Hangul fillers, and the Braille blank), control characters, line and
// paragraph separators, format characters (direction controls, zero-width characters, soft
// hyphens...), every space but U+0020 (the no-break spaces among them), and values of no
// character or of private use, which show as whatever a font makes of them.
bool isNeverShown(uint value)
{
    if (neverShownRangeOf(value))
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

Kind kindOf(uint value)
{
    if (value == ' ')
        return Kind::Space;
    if (const KindRange *range = neverShownRangeOf(value); range && range->kind)
        return *range->kind;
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

void appendValue(QString &text, uint value)
{
    if (QChar::requiresSurrogates(value)) {
        text.append(QChar(QChar::highSurrogate(value)));
        text.append(QChar(QChar::lowSurrogate(value)));
    } else {
        text.append(QChar(ushort(value)));
    }
}

QString composed(const QString &text)
{
    return text.normalized(QString::NormalizationForm_C);
}

// Which values stand where Unicode's composed form (NFC) has other values. The serial is taken
// in runs, each ending before a value that its composed form never joins to the values before
// it (composing them or reordering marks among them), so that the composed form of the serial is
// that of each run in turn; in a run whose composed form is not the run itself, every value but
// a first that is its own composed form. Canonically equivalent serials ("и" and a combining
// breve, and "й") read the same where shown, so that of one not in the composed form these
// values are named. A surrogate, which stands for a byte the serial's text cannot hold, is a run
// of its own.
std::vector<bool> outsideComposedForm(const std::vector<Nolva::Platform::SerialKeyValue> &values)
{
    // Compositions reach back over a few values (a Hangul syllable of three, a letter and its
    // marks in order): the run's last values tell whether the next value joins it.
    constexpr std::size_t reach = 8;
    const auto isSurrogate = [&values](std::size_t at) {
        return QChar::category(uint(values[at].value)) == QChar::Other_Surrogate;
    };
    std::vector<bool> outside(values.size(), false);
    for (std::size_t first = 0; first < values.size();) {
        QString run;
        appendValue(run, uint(values[first].value));
        std::size_t end = first + 1;
        for (; end < values.size() && !isSurrogate(first) && !isSurrogate(end); ++end) {
            const uint value = uint(values[end].value);
            if (QChar::combiningClass(value) == 0) {
                QString tail;
                for (std::size_t at = end - std::min(reach, end - first); at < end; ++at)
                    appendValue(tail, uint(values[at].value));
                QString next;
                appendValue(next, value);
                if (composed(tail + next) == composed(tail) + composed(next))
                    break;
            }
            appendValue(run, value);
        }
        if (composed(run) != run) {
            QString head;
            appendValue(head, uint(values[first].value));
            outside[first] = composed(head) != head;
            for (std::size_t at = first + 1; at < end; ++at)
                outside[at] = true;
        }
        first = end;
    }
    return outside;
}

// Whether each value shows as itself in the text: neither marked by the key, never shown nor
// where Unicode's composed form has other values, and a combining mark only on a letter outside
// the Latin script (after any marks shown on it), of which the mark is a part as its script
// writes it. A mark that stands alone (first, or after a value not shown, where it would stand
// on another value or on none) or on a digit, a Latin letter or a sign would read as part of
// what it stands on: "e" and U+0301 as "é".
std::vector<bool> shownValues(const std::vector<Nolva::Platform::SerialKeyValue> &values)
{
    const std::vector<bool> outside = outsideComposedForm(values);
    std::vector<bool> shown(values.size(), false);
    bool carriesMarks = false;
    for (std::size_t at = 0; at < values.size(); ++at) {
        const uint value = uint(values[at].value);
        if (values[at].marked || isNeverShown(value) || outside[at]) {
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
