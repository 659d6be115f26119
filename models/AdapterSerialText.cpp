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

QString codeText(uint value)
{
    return QStringLiteral("U+%1").arg(value, 4, 16, QLatin1Char('0')).toUpper();
}

using SerialValues = std::vector<Nolva::Platform::SerialKeyValue>;

// The notes on the values not shown, and the text of the values shown.
QStringList describeValues(const SerialValues &values, QString &shownText)
{
    const int count = int(values.size());
    const auto isSpaceNotShown = [&values](int at) {
        return values.at(std::size_t(at)).marked && values.at(std::size_t(at)).value == U' ';
    };
    int leading = 0;
    while (leading < count && isSpaceNotShown(leading))
        ++leading;
    int trailing = 0;
    while (trailing < count - leading && isSpaceNotShown(count - 1 - trailing))
        ++trailing;
    const bool anyShown =
            std::any_of(values.cbegin(), values.cend(),
                        [](const Nolva::Platform::SerialKeyValue &v) { return !v.marked; });
    if (!anyShown)
        leading = trailing = 0;

    QStringList notes;
    if (leading == 1)
        notes.append(AdapterSerialText::tr("a space at the start"));
    else if (leading > 1)
        notes.append(AdapterSerialText::tr("spaces at the start: %1").arg(leading));
    for (int at = leading; at < count - trailing; ++at) {
        const Nolva::Platform::SerialKeyValue &v = values.at(std::size_t(at));
        const uint code = uint(v.value);
        if (!v.marked)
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
    return QString::fromStdString(readListedKey(row.key).serialKey);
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
        return self.exactSerial.isEmpty() ? key : self.exactSerial;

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
    if (notes.isEmpty())
        return shownText;
    if (shownText.isEmpty())
        return notes.join(QLatin1String("; "));
    return QStringLiteral("%1 (%2)").arg(shownText, notes.join(QLatin1String("; ")));
}

} // namespace Models
