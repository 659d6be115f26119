/*
 * Builds the texts shown for an event: what happened, where and when. EventItem copies its state
 * into a plain EventItemRecord and forwards each question to it, so the logic also serves events
 * held without a QObject. A description starts from the table entry for the event's code, which
 * PlaceholderText cuts into pieces; the event's class decides what fills the lowest placeholder,
 * and the parameters fill the rest in order. Since these texts are computed and not stored, the
 * EventItem constructor chains their signals to those of the fields behind them.
 */
#include "EventItem.h"

#include "EventItemPrivate.h"
#include "EventItemRecord.h"
#include "EventTypes.h"
#include "RangeModel.h"
#include "SystemClock.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QVector>

#include <limits>

namespace Models {

namespace {

// A table text cut once into literal runs and placeholders: "%" and one or two digits without a
// leading zero ("%1", "%12"; "%08x" and "%x" stay literal). Filling sets every occurrence of the
// lowest unfilled placeholder; inserted values are never scanned again, so a name holding "%1"
// stays as it is.
class PlaceholderText
{
public:
    // Scans once from left to right, collecting plain characters until a placeholder ends the run.
    // "a%12b" becomes "a", placeholder 12 and "b"; "%123" becomes placeholder 12 followed by the
    // literal "3", since at most two digits are taken.
    explicit PlaceholderText(const QString &text)
    {
        QString literal;
        const int length = text.size();
        for (int i = 0; i < length; ++i) {
            const QChar c = text.at(i);
            const int first = i + 1 < length ? asciiDigit(text.at(i + 1)) : -1;
            // first is -1 at the end of the text or before a non-digit, and 0 for "%0", so this
            // one test keeps all of them literal.
            if (c != QLatin1Char('%') || first < 1) {
                literal.append(c);
                continue;
            }
            int number = first;
            int end = i + 2;
            const int second = end < length ? asciiDigit(text.at(end)) : -1;
            if (second >= 0) {
                number = number * 10 + second;
                ++end;
            }
            // The pending run has to go in before the placeholder, because render joins the pieces
            // in list order.
            if (!literal.isEmpty())
                m_pieces.append({literal, 0, false});
            literal.clear();
            // The piece keeps its own spelling as text, so a placeholder that is never filled is
            // rendered unchanged, for example as "%3".
            m_pieces.append({text.mid(i, end - i), number, false});
            // The loop's own increment then lands on end, the first character after the
            // placeholder.
            i = end - 1;
        }
        if (!literal.isEmpty())
            m_pieces.append({literal, 0, false});
    }

    bool hasUnfilled() const { return lowestUnfilled() > 0; }

    // One call uses up one number, not one occurrence: in "%1, %2, %1" the first call sets both
    // "%1" pieces and the second sets "%2". With nothing left to fill the call has no effect.
    void fill(const QString &value)
    {
        const int number = lowestUnfilled();
        if (number == 0)
            return;
        for (Piece &piece : m_pieces) {
            if (piece.number == number && !piece.filled) {
                piece.text = value;
                piece.filled = true;
            }
        }
    }

    QString render() const
    {
        QString result;
        for (const Piece &piece : m_pieces)
            result += piece.text;
        return result;
    }

private:
    // Accepts ASCII digits only; QChar::isDigit would also take digits of other scripts.
    static int asciiDigit(QChar c)
    {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c.unicode() - '0' : -1;
    }

    struct Piece
    {
        QString text;
        int number; // 0 for a literal run
        bool filled;
    };

    // Numbers need not be consecutive: with "%2" and "%5" present, 2 is filled first and then 5. 0
    // can stand for "none left" because a placeholder's number is at least 1.
    int lowestUnfilled() const
    {
        int lowest = 0;
        for (const Piece &piece : m_pieces) {
            if (piece.number > 0 && !piece.filled && (lowest == 0 || piece.number < lowest))
                lowest = piece.number;
        }
        return lowest;
    }

    QVector<Piece> m_pieces;
};

QString deviceText(const QString &key, int number)
{
    return key + QLatin1Char(' ') + QString::number(number);
}

// The placeholder key is used as it is where the text begins with the placeholder, in lower case
// inside a sentence.
QString placeholderKey(const QString &key, const QString &tableText)
{
    // With the key "Device", a text such as "%1 was added" keeps the capital, while "Error on %1"
    // gets "device".
    return tableText.startsWith(QLatin1String("%1")) ? key : key.toLower();
}

QString deviceKey()
{
    // In Qt the third argument takes part in finding the translation, so rewording it detaches
    // existing translations. It also keeps this "Device" apart from the one in source(), which
    // passes no such note.
    return QCoreApplication::translate(
            "QObject", "Device",
            "Key, which will replace placeholder in event code description string. WARNING: use "
            "capitalized first letter in key, because we use toLower() function, if string "
            "doesn't start with placeholder... Otherwise we will use this key as is");
}

QString arrayKey()
{
    return QCoreApplication::translate(
            "QObject", "Array",
            "Key, which will replace placeholder in event code description string. WARNING: use "
            "capitalized first letter in key, because we use toLower() function, if string "
            "doesn't start with placeholder... Otherwise we will use this key as is");
}

QString quoted(const QString &name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

// For these codes of the MISC class, description() fills one placeholder from the first parameter
// and returns at once, without going through the remaining parameters.
bool takesFirstParameter(int miscCode)
{
    switch (miscCode) {
    case 1:
    case 2:
    case 5:
    case 6:
    case 22:
    case 23:
    case 24:
    case 25:
    case 27:
        return true;
    default:
        return false;
    }
}

// For these codes of the MISC class the lowest placeholder takes deviceID, and any further ones
// take the parameters from the first on. The ranges include both ends, and no code is also in
// takesFirstParameter. A code in neither set takes the parameters only.
bool takesDeviceId(int miscCode)
{
    switch (miscCode) {
    case 10:
    case 11:
    case 15:
    case 16:
    case 17:
    case 18:
    case 20:
        return true;
    default:
        return (miscCode >= 128 && miscCode <= 137) || (miscCode >= 256 && miscCode <= 265) ||
               (miscCode >= 512 && miscCode <= 526);
    }
}

// A text of an array change names the new RAID level by number in its last number; that number
// becomes the level's text (empty for a level without one). Numbers in the array's name before it
// stay.
void nameRaidLevel(QString &text, const QMap<int, QString> &vdTable)
{
    // What remains of the entry without its placeholders serves as the mark of such a text. An
    // entry "%1 changed to %2." would leave " changed to ". As it comes from the same table as the
    // text, the test works in whatever language that table holds.
    QString marker = vdTable.value(EventTypes::VD_MODIFY);
    marker.remove(QLatin1String("%1")).remove(QLatin1String("%2."));
    if (!text.contains(marker))
        return;
    static const QRegularExpression number(QStringLiteral("(\\d+)"));
    QRegularExpressionMatch last;
    // Keeps overwriting last until the matches run out, which leaves the final number of the text.
    for (QRegularExpressionMatchIterator it = number.globalMatch(text); it.hasNext();)
        last = it.next();
    if (!last.hasMatch())
        return;
    bool ok = false;
    const int level = last.captured(1).toInt(&ok);
    const EnumTypes::RAIDType raid = EnumTypes::RAIDType(level);
    // The cast accepts whatever int was read, so the level is looked up in the list before its
    // description is asked for. ok is false when the digits do not fit an int.
    const QString levelText = ok && RangeModel::raidListByTag().contains(raid)
                                      ? RangeModel::raidDescription(raid)
                                      : QString();
    text.replace(last.capturedStart(1), last.capturedLength(1), levelText);
}

QString elapsedText(qulonglong count, const QString &unit)
{
    return QString::number(count) + QLatin1Char(' ') + unit;
}

} // namespace

EventItem::EventItem(QObject *parent)
    : EventBridgeData(std::make_unique<EventItemPrivate>(), parent)
{
    // adapterDescription and evtClass feed both the source and the description, code feeds the
    // description, and timeStamp feeds the date and time signals. A new text that depends on a
    // field needs its connection here, or bound views keep the old text.
    connect(this, &EventItem::adapterDescriptionChanged, this, &EventItem::sourceChanged);
    connect(this, &EventItem::adapterDescriptionChanged, this, &EventItem::descriptionChanged);
    connect(this, &EventItem::evtClassChanged, this, &EventItem::sourceChanged);
    connect(this, &EventItem::evtClassChanged, this, &EventItem::descriptionChanged);
    connect(this, &EventItem::codeChanged, this, &EventItem::descriptionChanged);
    connect(this, &EventItem::timeStampChanged, this, &EventItem::dateTimeChanged);
    connect(this, &EventItem::timeStampChanged, this, &EventItem::dateTimeStringChanged);
    connect(this, &EventItem::timeStampChanged, this, &EventItem::dateTimeElapsedStringChanged);
}

// Hides the base class's d(). The cast holds because the constructor always passes an
// EventItemPrivate.
EventItemPrivate *EventItem::d() const
{
    return static_cast<EventItemPrivate *>(bridgeData());
}

QString EventItem::adapterDescription() const
{
    return d()->adapterDescription;
}

void EventItem::setAdapterDescription(const QString &value)
{
    EventItemPrivate::assign(this, d()->adapterDescription, value,
                             &EventItem::adapterDescriptionChanged);
}

EventItemRecord EventItem::record() const
{
    return {d()->s, d()->adapterDescription};
}

// Writes straight into the private object, past the setters; nobody outside can be connected to an
// item just made. The item gets no QObject parent, since a parent would delete an object the
// shared_ptr owns.
EventItem::Ptr EventItem::fromRecord(const EventItemRecord &record)
{
    auto item = std::make_shared<EventItem>();
    item->d()->s = record.s;
    item->d()->adapterDescription = record.adapterDescription;
    return item;
}

QString EventItem::description() const
{
    return record().description();
}

QString EventItem::description(const QMap<int, QString> &table) const
{
    return record().description(table);
}

QString EventItem::source() const
{
    return record().source();
}

QDateTime EventItem::dateTime() const
{
    return record().dateTime();
}

QString EventItem::dateTimeElapsedString() const
{
    return record().dateTimeElapsedString();
}

bool EventItem::isKnownEvent() const
{
    return record().isKnownEvent();
}

// Looks up the table of the event's own class. A caller going through many events of one class can
// fetch the table once and use the other overload.
QString EventItemRecord::description() const
{
    return description(RangeModel::eventDescriptions(s.evtClass));
}

// An unknown code yields "Undefined event", and an entry without placeholders is returned as it
// stands. Otherwise the class decides the first filling, then the parameters follow.
QString EventItemRecord::description(const QMap<int, QString> &table) const
{
    const EnumTypes::EvtClassType evtClass = s.evtClass;
    const auto entry = table.constFind(s.code);
    if (entry == table.cend())
        return QCoreApplication::translate("QObject", "Undefined event");

    const QString &tableText = *entry;
    PlaceholderText text(tableText);
    if (!text.hasUnfilled())
        return tableText;

    const QList<int> &params = s.params;
    const QString adapterName =
            adapterDescription.isEmpty()
                    ? deviceText(placeholderKey(deviceKey(), tableText), s.adapterID)
                    : adapterDescription;
    switch (evtClass) {
    case EnumTypes::EvtClass_ADAPTER:
        text.fill(adapterName);
        break;
    // The adapter takes the lowest placeholder and deviceID the next, so with "%1" to "%3" the
    // parameters start at "%3".
    case EnumTypes::EvtClass_OEM:
        text.fill(adapterName);
        if (text.hasUnfilled())
            text.fill(QString::number(s.deviceID));
        break;
    case EnumTypes::EvtClass_VD:
        text.fill(s.packageVDName.isEmpty()
                          ? deviceText(placeholderKey(arrayKey(), tableText), s.deviceID)
                          : quoted(s.packageVDName));
        break;
    case EnumTypes::EvtClass_MISC:
        // Without parameters this branch fills nothing and leaves the switch, so the open
        // placeholder leads to "Broken event parameters" below.
        if (takesFirstParameter(s.code)) {
            if (!params.isEmpty()) {
                text.fill(QString::number(params.first()));
                return text.render();
            }
        } else if (takesDeviceId(s.code)) {
            text.fill(QString::number(s.deviceID));
        }
        break;
    case EnumTypes::EvtClass_INTERNAL_BRIDGE:
        // The name the user gave the enclosure, when the adapter list named the event by it;
        // otherwise the product name of the kind the event carries, which enclosures share.
        if (!adapterDescription.isEmpty())
            text.fill(adapterDescription);
        else if (params.isEmpty())
            text.fill(deviceText(placeholderKey(deviceKey(), tableText), s.adapterID));
        else
            text.fill(RangeModel::subDeviceDescription(EnumTypes::SubDeviceType(params.first())));
        break;
    default:
        text.fill(QString::number(s.deviceID));
        break;
    }
    if (!text.hasUnfilled())
        return text.render();

    if (params.isEmpty())
        return QCoreApplication::translate("QObject", "Broken event parameters");
    // For an array event with "%1", "%2", "%3" and the parameters 4 and 7, the name is already in
    // "%1", so 4 goes to "%2" and 7 to "%3". Surplus parameters are ignored; with too few, the
    // remaining placeholders stay visible.
    for (const int param : params) {
        if (!text.hasUnfilled())
            break;
        text.fill(QString::number(param));
    }
    QString result = text.render();
    // Must follow the filling, because the level is found as a number in the finished text. Array
    // texts completed by the name alone have returned earlier.
    if (evtClass == EnumTypes::EvtClass_VD)
        nameRaidLevel(result, table);
    return result;
}

// Names an adapter or array by its given name when there is one, and by its number otherwise.
// Array names are quoted, as in the description. Classes without a case here show "---".
QString EventItemRecord::source() const
{
    switch (s.evtClass) {
    case EnumTypes::EvtClass_ADAPTER:
    case EnumTypes::EvtClass_MISC:
    case EnumTypes::EvtClass_OEM:
    case EnumTypes::EvtClass_INTERNAL_BRIDGE:
        if (!adapterDescription.isEmpty())
            return adapterDescription;
        return deviceText(QCoreApplication::translate("QObject", "Device"), s.adapterID);
    case EnumTypes::EvtClass_VD:
        if (!s.packageVDName.isEmpty())
            return quoted(s.packageVDName);
        return deviceText(QCoreApplication::translate("QObject", "Array"), s.deviceID);
    case EnumTypes::EvtClass_HD:
        return deviceText(QCoreApplication::translate("QObject", "HDD"), s.deviceID);
    case EnumTypes::EvtClass_FLASH:
        return QCoreApplication::translate("QObject", "Flash");
    default:
        return QStringLiteral("---");
    }
}

QDateTime EventItemRecord::dateTime() const
{
    return QDateTime::fromSecsSinceEpoch(qint64(s.timeStamp), Qt::LocalTime);
}

QString EventItemRecord::dateTimeElapsedString() const
{
    const qulonglong now = quint32(SystemClock::secondsSinceEpoch());
    const qulonglong stamp = s.timeStamp;
    // The subtraction below is unsigned, so a stamp later than now would wrap to a huge number;
    // this test must come first.
    if (stamp > std::numeric_limits<quint32>::max() || stamp > now)
        return QCoreApplication::translate("Models::EventItem", "just now", "Elapsed event time");
    const qulonglong elapsed = now - stamp;
    // Each bound belongs to the next larger unit and the division drops the rest: 7300 seconds
    // give "2 hours ago", 200000 give "2 days ago". A stamp equal to now gives "0 seconds ago".
    if (elapsed < 60) {
        return elapsedText(elapsed, QCoreApplication::translate("Models::EventItem", "seconds ago",
                                                                "Elapsed event time"));
    }
    if (elapsed < 3600) {
        return elapsedText(elapsed / 60,
                           QCoreApplication::translate("Models::EventItem", "minutes ago",
                                                       "Elapsed event time"));
    }
    if (elapsed < 86400) {
        return elapsedText(elapsed / 3600,
                           QCoreApplication::translate("Models::EventItem", "hours ago",
                                                       "Elapsed event time"));
    }
    return elapsedText(elapsed / 86400, QCoreApplication::translate("Models::EventItem", "days ago",
                                                                    "Elapsed event time"));
}

// Uses the same table and key as description(), so it is false exactly where that returns
// "Undefined event" for want of an entry.
bool EventItemRecord::isKnownEvent() const
{
    return RangeModel::eventDescriptions(s.evtClass).contains(s.code);
}

} // namespace Models
