#include "AdapterSerialText.h"

#include "AdapterListModel.h"
#include "SerialKey.h"

#include <QByteArray>
#include <QVector>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace Models {

namespace {

constexpr char32_t Replacement = 0xFFFD;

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
    std::size_t length = read.serialKey.size();
    while (const std::optional<std::size_t> at = Nolva::Platform::twinMarkAt(
                   std::string_view(read.serialKey).substr(0, length))) {
        // The mark is U+FFFD (three bytes), " (#", the place and ")"; a place beyond the
        // range of unsigned counts as the last.
        const std::size_t digits = *at + 3 + 3;
        bool ok = false;
        const unsigned place =
                QByteArray::fromStdString(read.serialKey.substr(digits, length - 1 - digits))
                        .toUInt(&ok);
        read.places.prepend(ok ? place : std::numeric_limits<unsigned>::max());
        length = *at;
    }
    read.serialKey.resize(length);
    return read;
}

// One value of a serial and whether its key shows it.
struct SerialValue
{
    char32_t value;
    bool shown;
};

// The values of a serial's key or exact key: each U+FFFD stands for the value that its code in
// the closing brackets gives, in order. None when the codes do not match the marks.
std::optional<QVector<SerialValue>> serialValues(const QString &key)
{
    QVector<uint> codes = key.toUcs4();
    const int marks = int(std::count(codes.cbegin(), codes.cend(), uint(Replacement)));
    QVector<SerialValue> values;
    if (marks == 0) {
        for (const uint code : qAsConst(codes))
            values.append({char32_t(code), true});
        return values;
    }
    // The codes stand after the last " (": they hold no parenthesis themselves.
    const int open = key.lastIndexOf(QLatin1String(" ("));
    if (open < 0 || !key.endsWith(QLatin1Char(')')))
        return std::nullopt;
    const QStringList tokens = key.mid(open + 2, key.size() - open - 3).split(QLatin1Char(' '));
    if (tokens.size() != marks)
        return std::nullopt;
    QVector<char32_t> marked;
    for (const QString &token : tokens) {
        bool ok = false;
        const uint value = token.startsWith(QLatin1String("U+")) && token.size() >= 6
                                   ? token.mid(2).toUInt(&ok, 16)
                                   : 0;
        if (!ok || token.mid(2) != token.mid(2).toUpper())
            return std::nullopt;
        marked.append(char32_t(value));
    }
    codes = key.left(open).toUcs4();
    int next = 0;
    for (const uint code : qAsConst(codes)) {
        if (code == Replacement)
            values.append({marked.value(next++), false});
        else
            values.append({char32_t(code), true});
    }
    return next == marks ? std::optional(values) : std::nullopt;
}

QString codeText(uint value)
{
    return QStringLiteral("U+%1").arg(value, 4, 16, QLatin1Char('0')).toUpper();
}

// The notes on the values not shown, and the text of the values shown.
QStringList describeValues(const QVector<SerialValue> &values, QString &shownText)
{
    const int count = values.size();
    const auto isSpaceNotShown = [&values](int at) {
        return !values.at(at).shown && values.at(at).value == U' ';
    };
    int leading = 0;
    while (leading < count && isSpaceNotShown(leading))
        ++leading;
    int trailing = 0;
    while (trailing < count - leading && isSpaceNotShown(count - 1 - trailing))
        ++trailing;
    const bool anyShown = std::any_of(values.cbegin(), values.cend(),
                                      [](const SerialValue &v) { return v.shown; });
    if (!anyShown)
        leading = trailing = 0;

    QStringList notes;
    if (leading == 1)
        notes.append(AdapterSerialText::tr("a space at the start"));
    else if (leading > 1)
        notes.append(AdapterSerialText::tr("spaces at the start: %1").arg(leading));
    for (int at = leading; at < count - trailing; ++at) {
        const SerialValue &v = values.at(at);
        const uint code = uint(v.value);
        if (v.shown)
            shownText.append(QString::fromUcs4(&code, 1));
        else
            notes.append(AdapterSerialText::tr("%1 at position %2 cannot be shown")
                                 .arg(codeText(code))
                                 .arg(at + 1));
    }
    if (trailing == 1)
        notes.append(AdapterSerialText::tr("a space at the end"));
    else if (trailing > 1)
        notes.append(AdapterSerialText::tr("spaces at the end: %1").arg(trailing));
    return notes;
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
    QStringList listed;
    for (const AdapterItem::Ptr &row : AdapterListModel::instance(nullptr, nullptr)->items()) {
        if (row)
            listed.append(row->serial());
    }
    const QString text = describe(m_serial, listed);
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
}

QString AdapterSerialText::describe(const QString &key, const QStringList &listedKeys)
{
    if (key.isEmpty())
        return {};
    const ListedKey own = readListedKey(key);
    const QString serialKey = QString::fromStdString(own.serialKey);
    const std::optional<QVector<SerialValue>> values = serialValues(serialKey);
    if (!values)
        return key;

    QString shownText;
    QStringList notes = describeValues(*values, shownText);
    if (values->isEmpty())
        shownText = tr("No serial number");

    int sharing = 0;
    int before = 0;
    bool listed = false;
    for (const QString &other : listedKeys) {
        const ListedKey read = readListedKey(other);
        if (read.serialKey != own.serialKey)
            continue;
        ++sharing;
        listed = listed || other == key;
        before += read.places < own.places ? 1 : 0;
    }
    if (listed && sharing > 1) {
        notes.append(values->isEmpty()
                             ? tr("enclosure %1 of %2 without a serial number")
                                       .arg(before + 1)
                                       .arg(sharing)
                             : tr("enclosure %1 of %2 with this serial number")
                                       .arg(before + 1)
                                       .arg(sharing));
    }
    if (notes.isEmpty())
        return shownText;
    if (shownText.isEmpty())
        return notes.join(QLatin1String("; "));
    return QStringLiteral("%1 (%2)").arg(shownText, notes.join(QLatin1String("; ")));
}

} // namespace Models
