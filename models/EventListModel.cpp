#include "EventListModel.h"

#include "CurrentItemsAggregator.h"
#include "EventListModelPrivate.h"
#include "MailNotificationSender.h"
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

EventListModel::SaveFault &saveFault()
{
    static EventListModel::SaveFault fault = EventListModel::SaveFault::None;
    return fault;
}

QString evtClassName(int evtClass)
{
    const char *key = QMetaEnum::fromType<EnumTypes::EvtClassType>().valueToKey(evtClass);
    return key ? QString::fromLatin1(key) : QString::number(evtClass);
}

bool isInternalClass(int evtClass)
{
    return evtClass == EnumTypes::EvtClass_INTERNAL_BRIDGE ||
           evtClass == EnumTypes::EvtClass_INTERNAL_FORCE_UPDATE;
}

} // namespace

EventListModelPrivate::EventKey EventListModelPrivate::keyOf(const EventItem &item)
{
    return {item.timeStamp(), int(item.evtSeverity()), int(item.evtClass()), item.code(),
            item.adapterID(), item.adapterSN(),        item.params()};
}

uint qHash(const EventListModelPrivate::EventKey &key, uint seed)
{
    QtPrivate::QHashCombine combine;
    seed = combine(seed, key.timeStamp);
    seed = combine(seed, key.evtSeverity);
    seed = combine(seed, key.evtClass);
    seed = combine(seed, key.code);
    seed = combine(seed, key.adapterID);
    seed = combine(seed, key.adapterSN);
    for (const int param : key.params)
        seed = combine(seed, param);
    return seed;
}

void EventListModelPrivate::recount()
{
    adapterCounts.clear();
    adapterRows.clear();
    storedKeys.clear();
    storedKeys.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        const EventItem &item = *rows.at(i);
        const QString serial = item.adapterSN();
        ++adapterCounts[serial];
        adapterRows[serial].append(i);
        ++storedKeys[keyOf(item)];
    }
}

void EventListModel::setSaveFaultForTesting(SaveFault fault)
{
    saveFault() = fault;
}

EventListModel::EventListModel(ProxyModels::CurrentItemsAggregator *aggregator, QObject *parent)
    : AbstractListModel(std::make_unique<EventListModelPrivate>(), parent)
{
    // The sender is a child too, so that QML never takes it over; the shared pointer, released
    // with the private before the children, deletes it.
    d()->notificationSender = QSharedPointer<MailNotificationSender>::create(this);
    if (aggregator) {
        connect(aggregator, &ProxyModels::CurrentItemsAggregator::currentAdapterItemChanged, this,
                [this](AdapterItem::Ptr item) { d()->currentAdapter = std::move(item); });
        ProxyModels::CurrentItemsAggregator::registerDependent(aggregator, this);
    }
    readHistory();
}

EventListModel::~EventListModel() = default;

EventListModelPrivate *EventListModel::d() const
{
    return static_cast<EventListModelPrivate *>(listPrivate());
}

MailNotificationSender *EventListModel::notificationSender() const
{
    return d()->notificationSender.data();
}

const QVector<EventItem::Ptr> &EventListModel::items() const
{
    return d()->rows;
}

int EventListModel::adapterEventCount(const QString &adapterSN) const
{
    return d()->adapterCounts.value(adapterSN, 0);
}

int EventListModel::adapterEventIndex(int row, const QString &adapterSN) const
{
    const auto found = d()->adapterRows.constFind(adapterSN);
    if (found == d()->adapterRows.constEnd())
        return -1;
    const QVector<int> &positions = found.value();
    return int(std::upper_bound(positions.begin(), positions.end(), row) - positions.begin()) - 1;
}

int EventListModel::rowCount(const QModelIndex &) const
{
    return d()->rows.size();
}

QVariant EventListModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    if (!index.isValid() || index.model() != this || row < 0 || row >= d()->rows.size()) {
        qCritical() << "Event index not in range:" << index;
        return {};
    }
    const EventItem &item = *d()->rows.at(row);
    const auto &roles = roleTable<EventItem>();
    const auto name = roles.constFind(role);
    if (name != roles.constEnd())
        return item.property(name.value().constData());
    switch (role) {
    case Role_AdapterSN:
        return item.adapterSN();
    case Role_Source:
        return item.source();
    case Role_DateTime:
        return item.dateTime();
    case Role_EvtSeverity:
        return QVariant::fromValue(item.evtSeverity());
    default:
        qCritical() << "unknown role:" << role;
        return {};
    }
}

QHash<int, QByteArray> EventListModel::roleNames() const
{
    return roleTable<EventItem>();
}

bool EventListModel::removeRows(int row, int count, const QModelIndex &)
{
    if (count < 1) {
        qDebug() << "Row count to remove is less that 1:" << count;
        return false;
    }
    const CheckIndexOptions options = IndexIsValid | DoNotUseParent;
    if (!checkIndex(index(row, 0), options)) {
        qCritical() << "Event start index not in range:" << row;
        return false;
    }
    const qint64 last = qint64(row) + count - 1;
    if (last > d()->rows.size() - 1 || !checkIndex(index(int(last), 0), options)) {
        qCritical() << "Event end index not in range:" << row << count;
        return false;
    }
    beginRemoveRows(QModelIndex(), row, int(last));
    d()->rows.erase(d()->rows.begin() + row, d()->rows.begin() + int(last) + 1);
    d()->recount();
    endRemoveRows();
    saveEvents();
    return true;
}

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
    QVector<EventItem::Ptr> &rows = d()->rows;
    if (rows.isEmpty() || adapterEventCount(adapterSN) == 0)
        return;
    int end = rows.size();
    while (end > 0) {
        // The next run of the adapter's rows above end, found from the bottom up.
        int last = end - 1;
        while (last >= 0 && rows.at(last)->adapterSN() != adapterSN)
            --last;
        if (last < 0)
            break;
        int first = last;
        while (first > 0 && rows.at(first - 1)->adapterSN() == adapterSN)
            --first;
        beginRemoveRows(QModelIndex(), first, last);
        rows.erase(rows.begin() + first, rows.begin() + last + 1);
        endRemoveRows();
        end = first;
    }
    d()->recount();
    saveEvents();
    if (!rows.isEmpty())
        emit dataChanged(index(0, 0), index(rows.size() - 1, 0), {});
}

void EventListModel::processRAWEvents(const QStringList &rawEventDataList,
                                      bool firstFetchForCurrentAdapter)
{
    if (rawEventDataList.isEmpty())
        return;
    EventListModelPrivate *p = d();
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
            if (p->storedKeys.contains(EventListModelPrivate::keyOf(*item)))
                continue;
            if (!p->currentAdapter)
                continue;
            item->setAdapterDescription(p->currentAdapter->subDeviceDescription());
        }
        groups[evtClass].append(std::move(item));
    }

    QVector<EventItem::Ptr> all;
    QVector<EventItem::Ptr> toStore;
    for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
        const int evtClass = group.key();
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
        default:
            break;
        }
    }

    if (!all.isEmpty()) {
        emit eventsReceived(all, firstFetchForCurrentAdapter);
        for (const EventItem::Ptr &item : qAsConst(all)) {
            qInfo().noquote().nospace()
                    << "Notify UI about event class: " << evtClassName(item->evtClass())
                    << ", code: " << item->code() << ", <" << item->description() << ">";
            emit newEventFound(item.get());
        }
    }

    if (!toStore.isEmpty()) {
        const int first = p->rows.size();
        beginInsertRows(QModelIndex(), first, first + toStore.size() - 1);
        p->rows += toStore;
        p->recount();
        endInsertRows();
        saveEvents();
    }
}

bool EventListModel::loadEvents()
{
    beginResetModel();
    const bool loaded = readHistory();
    endResetModel();
    return loaded;
}

bool EventListModel::readHistory()
{
    EventListModelPrivate *p = d();
    p->rows.clear();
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
    in.setVersion(StoredForm::StreamVersion);
    bool complete = true;
    while (!in.atEnd()) {
        auto item = std::make_shared<EventItem>();
        // Only whole records count: a record cut short or of another kind or version ends the
        // history here.
        if (!item->deserialize(in) || in.status() != QDataStream::Ok) {
            complete = false;
            break;
        }
        p->rows.append(std::move(item));
    }
    p->recount();
    if (!complete)
        keepDamagedFile(path);
    return true;
}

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
    for (const EventItem::Ptr &item : qAsConst(d()->rows))
        written = item->serialize(out) && written;
    if (saveFault() == SaveFault::Write)
        out.setStatus(QDataStream::WriteFailed);
    if (!written || out.status() != QDataStream::Ok) {
        qWarning().noquote() << "Couldn't write the event history:" << file.errorString();
        file.cancelWriting();
        return false;
    }
    if (saveFault() == SaveFault::Commit)
        file.cancelWriting();
    if (!file.commit()) {
        qWarning().noquote() << "Couldn't save the event history:" << file.errorString();
        return false;
    }
    return true;
}

} // namespace Models
