/*
 * Turns polled event texts into rows of a list model, re-emits them by class and keeps their
 * history in a file. processRAWEvents parses and filters a batch, emits its signals, then appends
 * the rows to be stored and saves. The rows vector is the source from which the per-adapter
 * counts, the row positions and the repeat index are derived; the last two hold row numbers, so a
 * change to rows has to be followed by recount or countAppended. readHistory fills the rows, at
 * construction and from loadEvents, and saveEvents rewrites the whole file after rows are appended
 * or removed.
 */
#include "EventListModel.h"

#include "CurrentItemsAggregator.h"
#include "EventItemPrivate.h"
#include "EventListModelPrivate.h"
#include "SettingsManager.h"
#include "StoredForm.h"

#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMetaEnum>
#include <QSaveFile>

#include <algorithm>

namespace Models {

namespace {

// One value for the whole process, returned by reference so that setSaveFaultForTesting can set it
// and saveEvents can read it, whichever model is saving. It stays in force until it is set again.
EventListModel::SaveFault &saveFault()
{
    static EventListModel::SaveFault fault = EventListModel::SaveFault::None;
    return fault;
}

// For the log. valueToKey returns null for a value without an enumerator, and the plain number is
// shown then.
QString evtClassName(int evtClass)
{
    const char *key = QMetaEnum::fromType<EnumTypes::EvtClassType>().valueToKey(evtClass);
    return key ? QString::fromLatin1(key) : QString::number(evtClass);
}

// The event row's properties, which are the roles of the row's table.
enum class Field {
    // Also the answer for a role outside the table, which sends data() on to its fixed roles.
    None,
    AdapterID,
    AdapterSN,
    Code,
    DeviceID,
    EvtClass,
    EvtSeverity,
    Id,
    PackageVDName,
    Params,
    RaidAfterMigration,
    RaidBeforeMigration,
    SenseDataLength,
    SenseDatas,
    TimeStamp,
    AdapterDescription,
    Description,
    Source,
    DateTime,
    DateTimeElapsedString,
};

// The field a role of the event row's table reads; None for any other role. The table is
// matched by property name once.
Field fieldOfRole(int role)
{
    // Built on the first call and kept, so data() pays for an integer lookup instead of comparing
    // property names.
    static const QHash<int, Field> fields = [] {
        const QHash<QByteArray, Field> byName = {
                {"adapterID", Field::AdapterID},
                {"adapterSN", Field::AdapterSN},
                {"code", Field::Code},
                {"deviceID", Field::DeviceID},
                {"evtClass", Field::EvtClass},
                {"evtSeverity", Field::EvtSeverity},
                {"id", Field::Id},
                {"packageVDName", Field::PackageVDName},
                {"params", Field::Params},
                {"raidAfterMigration", Field::RaidAfterMigration},
                {"raidBeforeMigration", Field::RaidBeforeMigration},
                {"senseDataLength", Field::SenseDataLength},
                {"senseDatas", Field::SenseDatas},
                {"timeStamp", Field::TimeStamp},
                {"adapterDescription", Field::AdapterDescription},
                {"description", Field::Description},
                {"source", Field::Source},
                {"dateTime", Field::DateTime},
                {"dateTimeElapsedString", Field::DateTimeElapsedString},
        };
        QHash<int, Field> result;
        const QHash<int, QByteArray> &roles = roleTable<EventItem>();
        // A property whose name is not listed above is entered as None and handled like a role
        // outside the table. A new event property therefore needs an enumerator, a name in the
        // list and a case in data().
        for (auto it = roles.constBegin(); it != roles.constEnd(); ++it)
            result.insert(it.key(), byName.value(it.value(), Field::None));
        return result;
    }();
    return fields.value(role, Field::None);
}

// The type identifier (4 + 72 bytes), the version, nine numbers, two empty texts, two empty
// lists, the time stamp and an empty adapter description.
constexpr std::size_t MinimumStoredEventSize = 76 + 4 + 9 * 4 + 2 * 4 + 2 * 4 + 8 + 4;

// Events of these two classes are passed on by signal only: processRAWEvents exempts them from its
// filters and keeps them out of the stored rows.
bool isInternalClass(int evtClass)
{
    return evtClass == EnumTypes::EvtClass_INTERNAL_BRIDGE ||
           evtClass == EnumTypes::EvtClass_INTERNAL_FORCE_UPDATE;
}

} // namespace

// Must not take in a field that sameKey ignores, or two equal events could hash apart and the
// repeat would be missed. id, deviceID and packageVDName are in neither function, so events that
// differ only there count as repeats.
uint EventListModelPrivate::keyHash(const EventBridgeDataPrivate::Stored &s)
{
    QtPrivate::QHashCombine combine;
    uint seed = 0;
    seed = combine(seed, s.timeStamp);
    seed = combine(seed, int(s.evtSeverity));
    seed = combine(seed, int(s.evtClass));
    seed = combine(seed, s.code);
    seed = combine(seed, s.adapterID);
    seed = combine(seed, s.adapterSN);
    for (const int param : s.params)
        seed = combine(seed, param);
    return seed;
}

// Has the last word after a hash match, since different events can share a hash.
bool EventListModelPrivate::sameKey(const EventBridgeDataPrivate::Stored &a,
                                    const EventBridgeDataPrivate::Stored &b)
{
    return a.timeStamp == b.timeStamp && a.evtSeverity == b.evtSeverity &&
           a.evtClass == b.evtClass && a.code == b.code && a.adapterID == b.adapterID &&
           a.adapterSN == b.adapterSN && a.params == b.params;
}

// Searches the rows already in the list, through the row numbers in storedKeys, which must fit
// rows at the time of the call.
bool EventListModelPrivate::isStored(const EventBridgeDataPrivate::Stored &s) const
{
    const uint hash = keyHash(s);
    // No row number is below 0, so the search lands on the first entry with this hash. With the
    // entries (5, 2), (9, 0), (9, 4) and hash 9 it starts at (9, 0), and the loop compares rows 0
    // and 4 before giving up.
    auto at = std::lower_bound(storedKeys.begin(), storedKeys.end(), std::make_pair(hash, 0));
    for (; at != storedKeys.end() && at->first == hash; ++at) {
        if (sameKey(rows[std::size_t(at->second)].s, s))
            return true;
    }
    return false;
}

// Needed after a removal or a reload, when the row numbers held so far no longer fit. Walking the
// rows upwards leaves each adapter's positions ascending, which the binary search in
// adapterEventIndex relies on.
void EventListModelPrivate::recount()
{
    adapterCounts.clear();
    adapterRows.clear();
    storedKeys.clear();
    storedKeys.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const EventItemRecord &record = rows[i];
        ++adapterCounts[record.s.adapterSN];
        adapterRows[record.s.adapterSN].append(int(i));
        storedKeys.emplace_back(keyHash(record.s), int(i));
    }
    std::sort(storedKeys.begin(), storedKeys.end());
}

// Adds to the existing counts, so calling it twice for the same rows would count them twice.
void EventListModelPrivate::countAppended(std::size_t from)
{
    const std::size_t oldKeys = storedKeys.size();
    for (std::size_t i = from; i < rows.size(); ++i) {
        const EventItemRecord &record = rows[i];
        ++adapterCounts[record.s.adapterSN];
        adapterRows[record.s.adapterSN].append(int(i));
        storedKeys.emplace_back(keyHash(record.s), int(i));
    }
    // Only the new keys are sorted, then merged with the old ones, which are in order already.
    // With 1000 old keys and 3 new ones, 3 are sorted instead of 1003.
    std::sort(storedKeys.begin() + std::ptrdiff_t(oldKeys), storedKeys.end());
    std::inplace_merge(storedKeys.begin(), storedKeys.begin() + std::ptrdiff_t(oldKeys),
                       storedKeys.end());
}

// Assigning a held QString takes over its buffer by implicit sharing, and the record lets go of
// its own copy. The first record with a given text puts it into texts; later records with an equal
// text then point to that one.
void EventListModelPrivate::share(EventItemRecord &record)
{
    for (QString *text : {&record.s.adapterSN, &record.s.packageVDName,
                          &record.adapterDescription}) {
        if (text->isEmpty())
            continue;
        const auto held = texts.constFind(*text);
        if (held != texts.constEnd())
            *text = *held;
        else
            texts.insert(*text);
    }
}

void EventListModel::setSaveFaultForTesting(SaveFault fault)
{
    saveFault() = fault;
}

EventListModel::EventListModel(ProxyModels::CurrentItemsAggregator *aggregator, QObject *parent)
    : EventListModel(aggregator, EventNotificationSender::Maker(), parent)
{}

EventListModel::EventListModel(ProxyModels::CurrentItemsAggregator *aggregator,
                               EventNotificationSender::Maker makeSender, QObject *parent)
    : AbstractListModel(std::make_unique<EventListModelPrivate>(), parent)
{
    // The sender is a child too, so that QML never takes it over; the shared pointer, released
    // with the private before the children, deletes it.
    if (makeSender)
        d()->notificationSender.reset(makeSender(this));
    // Without an aggregator currentAdapter stays null, and processRAWEvents then lets only the
    // internal classes through.
    if (aggregator) {
        // The model is the context object, so the connection ends with it and the lambda cannot
        // run for a destroyed model.
        connect(aggregator, &ProxyModels::CurrentItemsAggregator::currentAdapterItemChanged, this,
                [this](AdapterItem::Ptr item) { d()->currentAdapter = std::move(item); });
        ProxyModels::CurrentItemsAggregator::registerDependent(aggregator, this);
    }
    readHistory();
}

EventListModel::~EventListModel() = default;

// The cast holds because the constructor hands the base class an EventListModelPrivate.
EventListModelPrivate *EventListModel::d() const
{
    return static_cast<EventListModelPrivate *>(listPrivate());
}

EventNotificationSender *EventListModel::notificationSender() const
{
    return d()->notificationSender.data();
}

QVector<EventItem::Ptr> EventListModel::items() const
{
    QVector<EventItem::Ptr> items;
    items.reserve(int(d()->rows.size()));
    for (const EventItemRecord &record : d()->rows)
        items.append(EventItem::fromRecord(record));
    return items;
}

QString EventListModel::adapterSNAt(int row) const
{
    return d()->rows[std::size_t(row)].s.adapterSN;
}

int EventListModel::evtSeverityAt(int row) const
{
    return d()->rows[std::size_t(row)].s.evtSeverity;
}

qulonglong EventListModel::timeStampAt(int row) const
{
    return d()->rows[std::size_t(row)].s.timeStamp;
}

int EventListModel::idAt(int row) const
{
    return d()->rows[std::size_t(row)].s.id;
}

int EventListModel::adapterEventCount(const QString &adapterSN) const
{
    return d()->adapterCounts.value(adapterSN, 0);
}

// The positions are ascending, so upper_bound counts those at or before row. With the adapter at
// rows 1, 4 and 6, row 4 or 5 gives 1, row 9 gives 2 and row 0 gives -1.
int EventListModel::adapterEventIndex(int row, const QString &adapterSN) const
{
    const auto found = d()->adapterRows.constFind(adapterSN);
    if (found == d()->adapterRows.constEnd())
        return -1;
    const QVector<int> &positions = found.value();
    return int(std::upper_bound(positions.begin(), positions.end(), row) - positions.begin()) - 1;
}

bool EventListModel::dateLess(int left, int right) const
{
    const EventBridgeDataPrivate::Stored &l = d()->rows[std::size_t(left)].s;
    const EventBridgeDataPrivate::Stored &r = d()->rows[std::size_t(right)].s;
    if (l.timeStamp != r.timeStamp)
        return l.timeStamp < r.timeStamp;
    if (l.id != r.id)
        return l.id < r.id;
    if (l.evtSeverity != r.evtSeverity)
        return l.evtSeverity < r.evtSeverity;
    // The row number settles full ties, so two different rows never compare as equal and a row
    // never comes before itself, as sorting requires.
    return left < right;
}

int EventListModel::rowCount(const QModelIndex &) const
{
    return int(d()->rows.size());
}

// Looks a role up in two steps: first as a property of the event row, then as one of the fixed
// SortFilerRoles. Description, source and times are computed from the record at each call.
QVariant EventListModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    // An index from another model, such as a proxy on top of this one, is refused even when its
    // row number would fit, because it may mean a different event.
    if (!index.isValid() || index.model() != this || row < 0 || row >= rowCount()) {
        qCritical() << "Event index not in range:" << index;
        return {};
    }
    const EventItemRecord &record = d()->rows[std::size_t(row)];
    const EventBridgeDataPrivate::Stored &s = record.s;
    switch (fieldOfRole(role)) {
    case Field::AdapterID:
        return s.adapterID;
    case Field::AdapterSN:
        return s.adapterSN;
    case Field::Code:
        return s.code;
    case Field::DeviceID:
        return s.deviceID;
    case Field::EvtClass:
        return QVariant::fromValue(s.evtClass);
    case Field::EvtSeverity:
        return QVariant::fromValue(s.evtSeverity);
    case Field::Id:
        return s.id;
    case Field::PackageVDName:
        return s.packageVDName;
    case Field::Params:
        return QVariant::fromValue(s.params);
    case Field::RaidAfterMigration:
        return QVariant::fromValue(s.raidAfterMigration);
    case Field::RaidBeforeMigration:
        return QVariant::fromValue(s.raidBeforeMigration);
    case Field::SenseDataLength:
        return s.senseDataLength;
    case Field::SenseDatas:
        return QVariant::fromValue(s.senseDatas);
    case Field::TimeStamp:
        return s.timeStamp;
    case Field::AdapterDescription:
        return record.adapterDescription;
    case Field::Description:
        return record.description();
    case Field::Source:
        return record.source();
    case Field::DateTime:
        return record.dateTime();
    case Field::DateTimeElapsedString:
        return record.dateTimeElapsedString();
    case Field::None:
        break;
    }
    // Reached with None only; each other field has returned above.
    switch (role) {
    case Role_AdapterSN:
        return s.adapterSN;
    case Role_Source:
        return record.source();
    case Role_DateTime:
        return record.dateTime();
    case Role_EvtSeverity:
        return QVariant::fromValue(s.evtSeverity);
    default:
        qCritical() << "unknown role:" << role;
        return {};
    }
}

// The same table fieldOfRole is built from, so role numbers mean the same in both places.
QHash<int, QByteArray> EventListModel::roleNames() const
{
    return roleTable<EventItem>();
}

// Removes the range whole or not at all, as both ends are checked before the first signal. The
// result speaks of the removal only, not of the save that follows.
bool EventListModel::removeRows(int row, int count, const QModelIndex &)
{
    if (count < 1) {
        qDebug() << "Row count to remove is less that 1:" << count;
        return false;
    }
    const CheckIndexOptions options = IndexIsValid | DoNotUseParent;
    // index() gives an invalid index for a row outside the list, and IndexIsValid makes checkIndex
    // refuse it, so a negative row stops here.
    if (!checkIndex(index(row, 0), options)) {
        qCritical() << "Event start index not in range:" << row;
        return false;
    }
    // Computed in 64 bits because row + count can exceed an int. Row 5 with count 2147483647 gives
    // 2147483651, which the range test refuses, where an int would overflow.
    const qint64 last = qint64(row) + count - 1;
    if (last > rowCount() - 1 || !checkIndex(index(int(last), 0), options)) {
        qCritical() << "Event end index not in range:" << row << count;
        return false;
    }
    beginRemoveRows(QModelIndex(), row, int(last));
    d()->rows.erase(d()->rows.begin() + row, d()->rows.begin() + int(last) + 1);
    // Done before endRemoveRows, so whoever hears of the removal finds counts and positions that
    // fit the remaining rows.
    d()->recount();
    endRemoveRows();
    saveEvents();
    return true;
}

// Ends in removeRows, which saves the history once per successful call, so removing a range in one
// call spares a save for each row.
bool EventListModel::remove(int row, int count)
{
    return removeRows(row, count, QModelIndex());
}

bool EventListModel::remove(int row)
{
    return remove(row, 1);
}

void EventListModel::clearAll(const QString &adapterSN)
{
    std::vector<EventItemRecord> &rows = d()->rows;
    // An adapter without rows causes neither signals nor a save.
    if (rows.empty() || adapterEventCount(adapterSN) == 0)
        return;
    // Rows from end on have been dealt with. With the serials A B A A and A to be cleared, the
    // first round removes rows 2 to 3 and sets end to 2, the second removes row 0, and B is left.
    // Going from the bottom up keeps the row numbers before end valid after each erase.
    int end = int(rows.size());
    while (end > 0) {
        // The next run of the adapter's rows above end, found from the bottom up.
        int last = end - 1;
        while (last >= 0 && rows[std::size_t(last)].s.adapterSN != adapterSN)
            --last;
        if (last < 0)
            break;
        int first = last;
        while (first > 0 && rows[std::size_t(first - 1)].s.adapterSN == adapterSN)
            --first;
        beginRemoveRows(QModelIndex(), first, last);
        rows.erase(rows.begin() + first, rows.begin() + last + 1);
        endRemoveRows();
        end = first;
    }
    // erase keeps the vector's capacity; this asks for the unused room back.
    rows.shrink_to_fit();
    d()->recount();
    saveEvents();
    // An empty role list tells views that any role may have changed. An empty model has no last
    // row to name, hence the test.
    if (!rows.empty())
        emit dataChanged(index(0, 0), index(int(rows.size()) - 1, 0), {});
}

// Works in three stages: parse, filter and group; emit; append and save. The signals go out before
// the rows are inserted, so a directly connected receiver does not find the new events in the
// model yet.
void EventListModel::processRAWEvents(const QStringList &rawEventDataList,
                                      bool firstFetchForCurrentAdapter)
{
    if (rawEventDataList.isEmpty())
        return;
    EventListModelPrivate *p = d();
    // QMap iterates by key, which gives the ascending class order. Within a class the order of
    // arrival is kept, and rows are appended in this same sequence.
    QMap<int, QVector<EventItem::Ptr>> groups;
    for (const QString &raw : rawEventDataList) {
        auto item = std::make_shared<EventItem>();
        if (!item->parseXml(raw))
            continue;
        const int evtClass = item->evtClass();
        if (!isInternalClass(evtClass)) {
            if (!item->isKnownEvent() || item->adapterSN().isEmpty() ||
                item->evtSeverity() == EnumTypes::EvtSeverity_Undefined)
                continue;
            if (p->isStored(item->record().s))
                continue;
            if (!p->currentAdapter)
                continue;
            // The description is taken now and stored with the event, so the row keeps the text of
            // the adapter that was current on arrival, whichever becomes current later.
            item->setAdapterDescription(p->currentAdapter->subDeviceDescription());
        }
        groups[evtClass].append(std::move(item));
    }

    QVector<EventItem::Ptr> all;
    QVector<EventItem::Ptr> toStore;
    for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
        const int evtClass = group.key();
        // This group is neither emitted nor stored.
        if (evtClass == EnumTypes::EvtClass_Undefined)
            continue;
        const QVector<EventItem::Ptr> &lst = group.value();
        all += lst;
        if (!isInternalClass(evtClass))
            toStore += lst;
        switch (evtClass) {
        case EnumTypes::EvtClass_ADAPTER:
            emit adapterEventsReceived(lst, firstFetchForCurrentAdapter);
            break;
        case EnumTypes::EvtClass_VD:
            emit vdEventsReceived(lst, firstFetchForCurrentAdapter);
            break;
        case EnumTypes::EvtClass_HD:
            emit hdEventsReceived(lst, firstFetchForCurrentAdapter);
            break;
        case EnumTypes::EvtClass_FLASH:
            emit flashEventsReceived(lst, firstFetchForCurrentAdapter);
            break;
        case EnumTypes::EvtClass_MISC:
            emit miscEventsReceived(lst, firstFetchForCurrentAdapter);
            break;
        case EnumTypes::EvtClass_OEM:
            emit oemEventsReceived(lst, firstFetchForCurrentAdapter);
            break;
        case EnumTypes::EvtClass_INTERNAL_BRIDGE:
            emit internalBridgeEventsReceived(lst, firstFetchForCurrentAdapter);
            break;
        case EnumTypes::EvtClass_INTERNAL_FORCE_UPDATE:
            emit internalForceUpdateEventsReceived(lst, firstFetchForCurrentAdapter);
            break;
        // A class without a signal of its own still goes on: its events are in all and toStore
        // already.
        default:
            break;
        }
    }

    if (!all.isEmpty()) {
        emit eventsReceived(all, firstFetchForCurrentAdapter);
        // qAsConst keeps the loop from detaching a vector whose data may be shared with copies of
        // the signal arguments.
        for (const EventItem::Ptr &item : qAsConst(all)) {
            qInfo().noquote().nospace()
                    << "Notify UI about event class: " << evtClassName(item->evtClass())
                    << ", code: " << item->code() << ", <" << item->description() << ">";
            // The raw pointer is sure to be valid during the emit, because all holds the shared
            // pointer. It gives the receiver no share in the ownership.
            emit newEventFound(item.get());
        }
    }

    if (!toStore.isEmpty()) {
        // The range given to beginInsertRows includes both ends: with 10 rows present and 3 to
        // store it is 10 to 12.
        const int first = rowCount();
        beginInsertRows(QModelIndex(), first, first + toStore.size() - 1);
        for (const EventItem::Ptr &item : qAsConst(toStore)) {
            EventItemRecord record = item->record();
            p->share(record);
            p->rows.push_back(std::move(record));
        }
        // Before endInsertRows, so receivers of the insertion find the counts and positions
        // complete.
        p->countAppended(std::size_t(first));
        endInsertRows();
        saveEvents();
    }
}

// Reports false with an empty list when the file exists but cannot be opened, since readHistory
// clears the rows first.
bool EventListModel::loadEvents()
{
    beginResetModel();
    const bool loaded = readHistory();
    endResetModel();
    return loaded;
}

// A missing file gives true and no rows; a damaged one gives true and the records before the
// damage. The smallest record comes to 144 bytes, so a file of 14400 bytes reserves 14400 / 144 +
// 1 = 101 rows.
bool EventListModel::readHistory()
{
    EventListModelPrivate *p = d();
    p->rows.clear();
    // The early returns below skip the recount at the end, so the indexes are emptied together
    // with the rows here.
    p->recount();
    const QString path = SettingsManager::eventsFilePath();
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Couldn't open file for reading.";
        return false;
    }
    // Parsed from memory: the list readers ask how many bytes remain before every stored list,
    // which on the file itself is a size query to the file system each time.
    const QByteArray bytes = file.readAll();
    file.close();
    QDataStream in(bytes);
    // Has to equal the version set in saveEvents, as it decides how Qt encodes its types.
    in.setVersion(StoredForm::StreamVersion);
    bool complete = true;
    // No record is shorter than its header and fields with empty texts and lists: room for as
    // many as the file could hold, so the rows are never moved while loading (room not used is
    // never touched).
    p->rows.reserve(std::size_t(bytes.size()) / MinimumStoredEventSize + 1);
    // Only lends its reading method; the events go into the separate records, not into this
    // object.
    const EventItemPrivate reader;
    while (!in.atEnd()) {
        EventItemRecord record;
        // Only whole records count: a record cut short or of another kind or version ends the
        // history here.
        if (!reader.readRecord(in, record) || in.status() != QDataStream::Ok) {
            complete = false;
            break;
        }
        p->share(record);
        p->rows.push_back(std::move(record));
    }
    // One rebuild after the loop replaces keeping the sorted index up to date for each record.
    p->recount();
    // The next save writes only the rows that were read, so the rest of the damaged file would be
    // lost without a copy made first.
    if (!complete)
        keepDamagedFile(path);
    return true;
}

// Each step runs only if the one before it succeeded, and an earlier copy is replaced only at
// commit. A failure is logged and does not change the result of the load.
void EventListModel::keepDamagedFile(const QString &path) const
{
    const QString copy = path + QStringLiteral(".bad");
    QFile source(path);
    QSaveFile target(copy);
    const bool kept = source.open(QIODevice::ReadOnly) && target.open(QIODevice::WriteOnly) &&
                      target.write(source.readAll()) == source.size() && target.commit();
    if (kept) {
        qWarning().noquote() << "The event history could not be read to its end; kept a copy as"
                             << copy;
    } else {
        qWarning().noquote() << "The event history could not be read to its end, and the copy"
                             << copy << "could not be written:" << target.errorString();
    }
}

// QSaveFile writes to a temporary file that takes the place of the history at commit, so an
// earlier return leaves the former file alone. An empty list is saved as an empty file, which
// readHistory takes as complete.
bool EventListModel::saveEvents() const
{
    QSaveFile file(SettingsManager::eventsFilePath());
    if (saveFault() == SaveFault::Open || !file.open(QIODevice::WriteOnly)) {
        qWarning() << "Couldn't open file for writing.";
        return false;
    }
    QDataStream out(&file);
    out.setVersion(StoredForm::StreamVersion);
    bool written = true;
    const EventItemPrivate writer;
    // writeRecord stands before written in the condition, so it is called for each record, and one
    // failure keeps written false to the end.
    for (const EventItemRecord &record : d()->rows)
        written = writer.writeRecord(out, record) && written;
    // Sets the stream's state as a real write error would, which leads into the branch below.
    if (saveFault() == SaveFault::Write)
        out.setStatus(QDataStream::WriteFailed);
    if (!written || out.status() != QDataStream::Ok) {
        qWarning().noquote() << "Couldn't write the event history:" << file.errorString();
        file.cancelWriting();
        return false;
    }
    // After cancelWriting, commit discards the temporary file and returns false, which produces
    // the failure without touching the former file.
    if (saveFault() == SaveFault::Commit)
        file.cancelWriting();
    if (!file.commit()) {
        qWarning().noquote() << "Couldn't save the event history:" << file.errorString();
        return false;
    }
    return true;
}

} // namespace Models
