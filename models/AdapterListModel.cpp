/*
 * Keeps the list of attached adapters in step with the device layer and tracks which one is
 * current. A timer calls fetchAll, which reads a fresh list, merges it into the rows, picks the
 * current adapter, selects it in the device layer and then emits the signals. Between those
 * passes, events and page requests re-read single records through refreshItem, which compares raw
 * XML to skip unchanged ones. Rows, current item, connection history and the aliases of departed
 * adapters live in the shared private object. Adapters are matched by serial, since each fetch
 * creates new item objects.
 */
#include "AdapterListModel.h"

#include "AdapterListModelPrivate.h"
#include "AdapterListing.h"
#include "Bridge.h"
#include "DeviceConnectedData.h"
#include "EventTypes.h"
#include "Log.h"
#include "SystemClock.h"

#include <QCoreApplication>
#include <QHash>
#include <QTimer>

#include <algorithm>
#include <initializer_list>

namespace Models {

namespace {

// Null events are skipped, and an empty event list gives false.
bool holdsCode(const QVector<EventItem::Ptr> &events, std::initializer_list<int> codes)
{
    return std::any_of(events.begin(), events.end(), [&codes](const EventItem::Ptr &event) {
        return event && std::find(codes.begin(), codes.end(), event->code()) != codes.end();
    });
}

// Finding a role by its name searches the whole table, so the result is kept after the first call.
// It is -1 if the property is not in the table.
int postfixRole()
{
    static const int role = roleTable<AdapterItem>().key("subDeviceCurrentNamePostfix", -1);
    return role;
}

// Whole seconds, which is the resolution of the ten-second comparison in reportAgain.
QDateTime now()
{
    return QDateTime::fromSecsSinceEpoch(SystemClock::secondsSinceEpoch());
}

// Whether an adapter seen before is reported again as connected.
bool reportAgain(const AdapterListModelPrivate::Connection &last,
                 const AdapterListModelPrivate::Connection &next)
{
    // A different device kind or link type counts as a new connection at once. Past this point
    // both are equal in last and next.
    if (last.subDevice != next.subDevice || last.linkType != next.linkType)
        return true;
    const int kind = next.subDevice;
    if (kind >= 128 && kind <= 134)
        return true;
    if (kind >= 1 && kind <= 4) {
        if (last.linkType == EnumTypes::AdapterLink_TB &&
            next.linkType == EnumTypes::AdapterLink_TB)
            return true;
        // Strictly more than ten seconds: a gap of 10 is not reported again, a gap of 11 is. The
        // gap runs from the last reported connection, because reportConnected leaves the stored
        // time alone when it skips one.
        return last.localTime.secsTo(next.localTime) > 10;
    }
    return false;
}

// Makes the adapter the device layer's target. One that cannot be selected is logged: the
// device layer then answers nothing for it, so its arrays, disks, schedules and events show
// empty, never another enclosure's.
void selectInDeviceLayer(const QString &serial)
{
    if (!Bridge::selectAdapter(serial))
        logWarning() << "Adapter list: the enclosure " << serial
                     << " cannot be selected in the device layer; it is shown without its "
                        "arrays, disks, schedules and events";
}

} // namespace

// Starts the periodic refresh but reads nothing itself, so the list stays empty until the first
// timeout or an explicit fetch. Both engine arguments are ignored.
AdapterListModel::AdapterListModel(QQmlEngine *, QJSEngine *)
    : AbstractListModel(std::make_unique<AdapterListModelPrivate>(), nullptr)
{
    d()->timer = new QTimer(this);
    d()->timer->setInterval(RefreshIntervalMs);
    // Queued, so the fetch runs from the event loop and not inside the timer's own signal.
    connect(d()->timer, &QTimer::timeout, this, &AdapterListModel::fetchAll, Qt::QueuedConnection);
    // Stops the refresh once the application begins to quit, so that no further timeouts ask the
    // device layer for data.
    if (QCoreApplication *application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, d()->timer, &QTimer::stop);
    d()->timer->start();
}

AdapterListModel::~AdapterListModel() = default;

AdapterListModelPrivate *AdapterListModel::d() const
{
    return static_cast<AdapterListModelPrivate *>(listPrivate());
}

AdapterItem *AdapterListModel::currentItem() const
{
    return d()->currentItem.get();
}

const AdapterItem::Ptr &AdapterListModel::currentItemPtr() const
{
    return d()->currentItem;
}

const QVector<AdapterItem::Ptr> &AdapterListModel::items() const
{
    return d()->rows;
}

QTimer *AdapterListModel::refreshTimer() const
{
    return d()->timer;
}

int AdapterListModel::rowCount(const QModelIndex &) const
{
    return d()->rows.size();
}

QVariant AdapterListModel::data(const QModelIndex &index, int role) const
{
    return propertyData(d()->rows, index, role, "Adapter row not in range: ");
}

QHash<int, QByteArray> AdapterListModel::roleNames() const
{
    return roleTable<AdapterItem>();
}

// Reads the overall listing first and then each adapter's own record. The result of refreshItem is
// ignored on purpose of keeping the row: an adapter whose own record can't be read stays in the
// list with what the listing said.
QVector<AdapterItem::Ptr> AdapterListModel::fetchItems() const
{
    QVector<AdapterItem::Ptr> fresh = parseItems<AdapterItem>(
            Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter), AdapterBridgeData::elementName());
    for (const AdapterItem::Ptr &item : fresh)
        refreshItem(item);
    return fresh;
}

// Re-reads one record by serial. True means the item matches the latest answer, whether or not it
// had to be parsed; changed tells the two apart. An empty answer or one without fields gives false
// and leaves the item as it was.
bool AdapterListModel::refreshItem(const AdapterItem::Ptr &item, bool *changed) const
{
    if (changed)
        *changed = false;
    if (!item)
        return false;
    const QString answer = Bridge::getSingleInfo(Bridge::SingleInfo_Adapter, item->serial());
    if (answer.isEmpty() || !answerHasFields(answer))
        return false;
    if (answer == item->rawXml())
        return true;
    // Set before parsing, so a failed parse returns false with changed already true. Callers must
    // look at the return value first.
    if (changed)
        *changed = true;
    if (item->parseXml(answer))
        return true;
    logListError("Can't parse data!");
    return false;
}

bool AdapterListModel::fetchAll()
{
    return fetch(true);
}

// Same pass as fetchAll, but adapters that appear in it are neither announced nor reported as
// connected.
bool AdapterListModel::fetchJoined()
{
    return fetch(false);
}

// Order matters here: departed aliases and newcomers are worked out against the old rows, then the
// rows are merged, and signals about the current adapter follow once it is selected. If wanted
// names a listed serial, that adapter becomes current.
bool AdapterListModel::fetch(bool newcomersAreNews, const QString &wanted)
{
    // The list is left untouched during a firmware upload, and the caller still gets true.
    if (Bridge::isFirmwareUploading())
        return true;
    // Lives until the function returns, so it spans both the reading and the selection. extendItem
    // holds one of its own while calling this method, so nesting has to keep working.
    const Bridge::AdapterListing listing;
    AdapterListModelPrivate *p = d();
    const QString rememberedSerial = p->currentItem ? p->currentItem->serial() : QString();

    QVector<AdapterItem::Ptr> fresh = fetchItems();
    // With no difference the fresh objects are dropped and the existing rows, current item and
    // selection stay, without any signal.
    if (!listsDiffer(fresh, p->rows)) {
        p->firstFetchDone = true;
        return true;
    }

    for (const AdapterItem::Ptr &row : qAsConst(p->rows)) {
        const QString serial = row ? row->serial() : QString();
        const bool stays =
                std::any_of(fresh.begin(), fresh.end(), [&serial](const AdapterItem::Ptr &item) {
                    return item && item->serial() == serial;
                });
        // The alias has to be saved before the merge drops the row. nameInternalBridgeEvents uses
        // it for events that arrive after the adapter has left.
        if (row && !stays)
            p->departedAliases[serial] = row->alias();
    }

    // Until a new choice is made below, currentItem() answers null, so slots that run during the
    // merge don't get an adapter that may be leaving.
    p->currentItem.reset();
    QVector<AdapterItem::Ptr> newcomers;
    for (const AdapterItem::Ptr &item : fresh) {
        const QString serial = item->serial();
        const bool known =
                std::any_of(p->rows.begin(), p->rows.end(), [&serial](const AdapterItem::Ptr &row) {
                    return row && row->serial() == serial;
                });
        if (!known)
            newcomers.append(item);
    }
    syncRows(*this, fresh, p->rows);

    const auto rowOf = [p](const QString &serial) {
        return serial.isEmpty() ? -1 : findRow(p->rows, [&serial](const AdapterItem &item) {
            return item.serial() == serial;
        });
    };
    int kept = rowOf(wanted);
    if (kept < 0)
        kept = rowOf(rememberedSerial);
    // Where the current enclosure left, the first that stayed takes its place, so that one that
    // arrived meanwhile is offered by its notice; a newcomer only where none stayed.
    for (int row = 0; kept < 0 && row < p->rows.size(); ++row) {
        // Compares item objects, not serials. For example, if A was current beside B, and A leaves
        // while C arrives ahead of B, the loop passes over C and keeps B.
        if (!newcomers.contains(p->rows.at(row)))
            kept = row;
    }
    if (kept >= 0)
        p->currentItem = p->rows.at(kept);
    else if (!p->rows.isEmpty())
        p->currentItem = p->rows.first();
    const QString currentSerial = p->currentItem ? p->currentItem->serial() : QString();
    // Selection comes before currentItemChanged, so that slots reading arrays or disks in response
    // already address the new adapter.
    if (!currentSerial.isEmpty())
        selectInDeviceLayer(currentSerial);
    updatePostfixes();
    emit currentItemChanged(p->currentItem);
    if (!newcomersAreNews)
        newcomers.clear();
    // The adapter that just became current is left out, since it is already on show. On a first
    // fetch that finds three adapters, the first becomes current and the other two are announced.
    if (p->currentItem) {
        for (const AdapterItem::Ptr &item : newcomers) {
            if (item->serial() != currentSerial)
                emit newAdapterConnected(item->serial(), item->subDeviceDescription(),
                                         item->alias());
        }
    }
    // Adapters found by the first completed fetch were there from the start, so they are not
    // reported as connections. The flag is therefore set only after this check.
    if (p->firstFetchDone)
        reportConnected(newcomers);
    // currentItemChanged also goes out when the same adapter stays current, whereas this signal
    // needs a different serial.
    if (rememberedSerial != currentSerial)
        emit newAdapterSelected();
    p->firstFetchDone = true;
    return true;
}

// Numbers rows that share a display name in list order: names X, Y, X get 1, 1, 2. Must run after
// anything that can change a name or the row order, since one renamed row can shift the numbers of
// others.
void AdapterListModel::updatePostfixes()
{
    QVector<AdapterItem::Ptr> &rows = d()->rows;
    if (rows.isEmpty())
        return;
    QHash<QString, int> counts;
    for (const AdapterItem::Ptr &row : rows) {
        if (row)
            row->setSubDeviceCurrentNamePostfix(++counts[row->subDeviceCurrentName()]);
    }
    emit dataChanged(index(0, 0), index(rows.size() - 1, 0), {postfixRole()});
}

// Re-reads the rows from first to last, both included. False covers a bad range as well as rows
// that were unchanged or unreadable.
bool AdapterListModel::refreshRange(int first, int last)
{
    if (!checkRange(first, last, d()->rows.size()))
        return false;
    bool anyChanged = false;
    bool currentChanged = false;
    for (int i = first; i <= last; ++i) {
        const AdapterItem::Ptr item = d()->rows.at(i);
        bool changed = false;
        if (!refreshItem(item, &changed) || !changed)
            continue;
        anyChanged = true;
        emit dataChanged(index(i, 0), index(i, 0));
        if (item == d()->currentItem)
            currentChanged = true;
    }
    // Done once after the loop, because the numbering always goes over the whole list.
    if (anyChanged)
        updatePostfixes();
    if (currentChanged)
        emit currentItemChanged(d()->currentItem);
    return anyChanged;
}

// Makes the given row current and re-reads its record. When the rows still match the attached
// adapters, the result says whether that record changed, so false does not mean the selection
// failed.
bool AdapterListModel::extendItem(int modelIndex)
{
    AdapterListModelPrivate *p = d();
    if (modelIndex < 0 || modelIndex >= p->rows.size()) {
        logListError("Index not in range!");
        return false;
    }
    const Bridge::AdapterListing listing;
    const AdapterItem::Ptr row = p->rows.at(modelIndex);
    const QString serial = row ? row->serial() : QString();
    // The rows must still name the attached enclosures, in their order: otherwise the chosen row
    // may name one that left, and the current row one that is no longer there. The list is then
    // read again and the chosen enclosure found by its key.
    const QVector<AdapterItem::Ptr> reported = parseItems<AdapterItem>(
            Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter), AdapterBridgeData::elementName());
    const bool sameEnclosures = std::equal(
            reported.begin(), reported.end(), p->rows.begin(), p->rows.end(),
            [](const AdapterItem::Ptr &next, const AdapterItem::Ptr &shown) {
                return next && shown && next->serial() == shown->serial();
            });
    // The index may no longer fit the new list, so the serial is passed on instead. fetch then
    // selects that adapter if it is still attached, or falls back to its usual choice.
    if (!sameEnclosures)
        return fetch(true, serial);

    // A shared pointer copy, so the previous item stays valid for the comparison after currentItem
    // is replaced.
    const AdapterItem::Ptr before = p->currentItem;
    const QString rememberedSerial = before ? before->serial() : QString();
    if (!serial.isEmpty())
        selectInDeviceLayer(serial);
    // Set before refreshRange, which compares each changed row with the current item to decide
    // whether to emit currentItemChanged.
    p->currentItem = row;
    const bool refreshed = refreshRange(modelIndex, modelIndex);
    if (p->currentItem != before)
        emit currentItemChanged(p->currentItem);
    if (rememberedSerial != serial)
        emit newAdapterSelected();
    return refreshed;
}

// An unlisted serial gives false and leaves the current adapter alone.
bool AdapterListModel::extendItem(const QString &serial)
{
    const int row = findRow(d()->rows,
                            [&serial](const AdapterItem &item) { return item.serial() == serial; });
    return row >= 0 && extendItem(row);
}

// Signals and returns true only if the current adapter's record was read and differs from the one
// held. The event handlers below rely on this to avoid needless updates.
bool AdapterListModel::extendCurrentItem()
{
    // The local copy keeps the item alive even if a slot called from here replaces the current
    // one.
    const AdapterItem::Ptr current = d()->currentItem;
    bool changed = false;
    if (!current || !refreshItem(current, &changed) || !changed)
        return false;
    const int row = rowOfObject(d()->rows, current.get());
    if (row >= 0)
        emit dataChanged(index(row, 0), index(row, 0));
    updatePostfixes();
    emit currentItemChanged(current);
    return true;
}

// Returns the listed item once its record is known to be up to date, changed or not. Null stands
// for an empty or unlisted serial, or a record that could not be read. The current selection is
// not touched.
AdapterItem::Ptr AdapterListModel::rereadItem(const QString &serial)
{
    const int row = serial.isEmpty() ? -1 : findRow(d()->rows, [&serial](const AdapterItem &item) {
        return item.serial() == serial;
    });
    if (row < 0)
        return nullptr;
    const AdapterItem::Ptr item = d()->rows.at(row);
    bool changed = false;
    if (!refreshItem(item, &changed))
        return nullptr;
    if (!changed)
        return item;
    emit dataChanged(index(row, 0), index(row, 0));
    updatePostfixes();
    if (item == d()->currentItem)
        emit currentItemChanged(item);
    return item;
}

// Collects one telemetry record per newcomer and sends them together. An adapter seen before goes
// through reportAgain, so a brief reconnect need not produce a second record.
void AdapterListModel::reportConnected(const QVector<AdapterItem::Ptr> &newcomers)
{
    std::vector<Telemetry::ActionData::Ptr> records;
    for (const AdapterItem::Ptr &item : newcomers) {
        const AdapterListModelPrivate::Connection candidate{now(), item->adapterLinkType(),
                                                            item->subDevice()};
        const auto seen = d()->connected.find(item->serial());
        if (seen != d()->connected.end() && !reportAgain(seen->second, candidate))
            continue;
        records.push_back(std::make_shared<Telemetry::DeviceConnectedData>(
                item->serial(), candidate.subDevice, candidate.linkType));
        // Stored only for reported connections. If one is reported at second 0, a return at second
        // 8 may be skipped, and one at second 15 is still measured from 0.
        d()->connected[item->serial()] = candidate;
    }
    if (!records.empty())
        emit telemetryRecordFound(records);
}

void AdapterListModel::adapterEventListReceived(const QVector<EventItem::Ptr> &eventItemList,
                                                bool firstFetchForCurrentAdapter)
{
    // The first batch for an adapter is not a reason to re-read its record; only later batches
    // are.
    if (firstFetchForCurrentAdapter)
        return;
    if (holdsCode(eventItemList, {0, 1, 2, 3, 4, 5, 512, 513}))
        extendCurrentItem();
}

void AdapterListModel::miscEventListReceived(const QVector<EventItem::Ptr> &eventItemList,
                                             bool firstFetchForCurrentAdapter)
{
    if (firstFetchForCurrentAdapter)
        return;
    if (holdsCode(eventItemList, {22, 23, 24, 25, 27, 28}))
        extendCurrentItem();
}

void AdapterListModel::oemEventListReceived(const QVector<EventItem::Ptr> &eventItemList,
                                            bool firstFetchForCurrentAdapter)
{
    if (firstFetchForCurrentAdapter)
        return;
    if (holdsCode(eventItemList, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}))
        extendCurrentItem();
}

// Writes the adapter's alias into internal bridge events as their description. A listed row takes
// precedence over the remembered alias of a departed adapter, and with no alias at all the event
// keeps its description.
void AdapterListModel::nameInternalBridgeEvents(const QVector<EventItem::Ptr> &eventItemList)
{
    const AdapterListModelPrivate *p = d();
    for (const EventItem::Ptr &event : eventItemList) {
        if (!event || event->evtClass() != EnumTypes::EvtClass_INTERNAL_BRIDGE)
            continue;
        const QString serial = event->adapterSN();
        const int row = findRow(p->rows, [&serial](const AdapterItem &item) {
            return item.serial() == serial;
        });
        QString alias;
        if (row >= 0) {
            alias = p->rows.at(row)->alias();
        } else {
            const auto departed = p->departedAliases.find(serial);
            if (departed != p->departedAliases.end())
                alias = departed->second;
        }
        if (!alias.isEmpty())
            event->setAdapterDescription(alias);
    }
}

void AdapterListModel::internalForceUpdateEventListReceived(
        const QVector<EventItem::Ptr> &eventItemList, bool firstFetchForCurrentAdapter)
{
    // An update that names a listed enclosure (the hub's, when its standing under its key
    // changed) reads that enclosure's record again, current or not, at once: its pages say what
    // it is from the listing that changed it on.
    QStringList named;
    for (const EventItem::Ptr &event : eventItemList) {
        // Each serial is taken once, so several updates for one adapter in a batch cause a single
        // re-read.
        if (event && event->code() == EventTypes::INTERNAL_FORCE_UPDATE_ADAPTER &&
            !event->adapterSN().isEmpty() && !named.contains(event->adapterSN()))
            named.append(event->adapterSN());
    }
    for (const QString &serial : qAsConst(named))
        rereadItem(serial);
    // Named adapters have been handled above, even in a first batch, so the current one is not
    // read again on top. Only batches that name none fall through to the general check.
    if (firstFetchForCurrentAdapter || !named.isEmpty())
        return;
    if (holdsCode(eventItemList, {0}))
        extendCurrentItem();
}

} // namespace Models
