/*
 * Keeps the rows of the array list in step with the device. fetchItems reads the list through
 * Bridge and then completes each item with refreshItem, which needs two more answers per array;
 * whole-list and single-row fetches go through the CurrentRowList helpers. The event slots choose
 * between refreshing the rows named by events and reading the whole list again, and array events
 * also feed the usage records. An unanswered list request is kept apart from an empty list, which
 * is what readable and fetchIfNotRead build on.
 */
#include "PackageVDListModel.h"

#include "Bridge.h"
#include "EventTypes.h"
#include "PackageVDListModelPrivate.h"
#include "PackageVDUsageRecords.h"
#include "SecureConfigCopy.h"

#include <algorithm>

namespace Models {

PackageVDListModel::PackageVDListModel(QQmlEngine *, QJSEngine *)
    : AbstractListModel(std::make_unique<PackageVDListModelPrivate>(), nullptr)
{
    // Queued, so emitting the signal returns at once and the fetch runs later from the event loop,
    // not inside the emitter's call.
    connect(this, &PackageVDListModel::extendCurrentItemSignal, this,
            &PackageVDListModel::extendCurrentItem, Qt::QueuedConnection);
}

PackageVDListModel::~PackageVDListModel() = default;

PackageVDListModelPrivate *PackageVDListModel::d() const
{
    return static_cast<PackageVDListModelPrivate *>(listPrivate());
}

PackageVDItem *PackageVDListModel::currentItem() const
{
    return d()->currentItem.get();
}

// Hands out the holder itself, so a caller can replace the current item; nothing is emitted here
// when that happens.
PackageVDItem::Ptr &PackageVDListModel::currentItemPtr()
{
    return d()->currentItem;
}

bool PackageVDListModel::readable() const
{
    return d()->readable;
}

const QVector<PackageVDItem::Ptr> &PackageVDListModel::items() const
{
    return d()->rows;
}

int PackageVDListModel::rowCount(const QModelIndex &) const
{
    return d()->rows.size();
}

QVariant PackageVDListModel::data(const QModelIndex &index, int role) const
{
    return propertyData(d()->rows, index, role, "PackageVD row not in range: ");
}

QHash<int, QByteArray> PackageVDListModel::roleNames() const
{
    return roleTable<PackageVDItem>();
}

QStringList PackageVDListModel::arrayNameList() const
{
    QStringList names;
    // A null row still adds an empty name, which keeps the positions equal to the row numbers.
    for (const PackageVDItem::Ptr &row : d()->rows)
        names.append(row ? row->name() : QString());
    return names;
}

// The comparison is exact and case-sensitive, and an array's own present name counts as taken.
// With no rows every name is unique.
bool PackageVDListModel::checkUnique(const QString &arrayName) const
{
    return std::none_of(d()->rows.begin(), d()->rows.end(),
                        [&arrayName](const auto &row) { return row && row->name() == arrayName; });
}

std::optional<QVector<PackageVDItem::Ptr>> PackageVDListModel::fetchItems() const
{
    const QString list = Bridge::getArrayInfo(Bridge::ArrayInfo_PackageVD);
    // nullopt means the list could not be read, while an empty vector means it was read and held
    // no items.
    if (list.isEmpty())
        return std::nullopt;
    QVector<PackageVDItem::Ptr> fresh =
            parseItems<PackageVDItem>(list, PackageVDBridgeData::elementName());
    for (const PackageVDItem::Ptr &item : fresh)
        refreshItem(item);
    return fresh;
}

// Both answers are fetched before the item is touched, so a missing one leaves it unchanged. True
// means the item matches the device, including when nothing was new.
bool PackageVDListModel::refreshItem(const PackageVDItem::Ptr &item, bool *changed) const
{
    if (changed)
        *changed = false;
    if (!item)
        return false;
    const QString answer = Bridge::getSingleInfoById(Bridge::SingleInfo_PackageVD, item->id());
    if (answer.isEmpty() || !answerHasFields(answer))
        return false;
    const QString distribution =
            Bridge::getSingleInfoById(Bridge::SingleInfo_VDDistribution, item->id());
    if (distribution.isEmpty())
        return false;
    if (answer == item->rawXml() && distribution == item->vdDistributionXml())
        return true;
    // Set before parsing, so it stays true on a false return: the record may already be updated
    // when the distribution is refused.
    if (changed)
        *changed = true;
    if (!item->parseXml(answer)) {
        logListError("Can't parse data!");
        return false;
    }
    // Has to follow parseXml, because the distribution's ID is compared with the item's id.
    if (!item->parseVDDistribution(distribution)) {
        logListError("Can't parse VD distribution data!");
        return false;
    }
    return true;
}

bool PackageVDListModel::fetchAll()
{
    return Rows::fetchAll(*this, [](const PackageVDItem *row) { return row ? row->id() : -1; });
}

bool PackageVDListModel::fetchIfNotRead()
{
    return !d()->readable && fetchAll();
}

bool PackageVDListModel::extendItem(int modelIndex)
{
    return Rows::extendItem(*this, modelIndex);
}

bool PackageVDListModel::extendCurrentItem()
{
    // Runs before the fetch and regardless of its outcome.
    removeSecureConfigBackup();
    return Rows::extendCurrentItem(*this);
}

void PackageVDListModel::vdEventListReceived(const QVector<EventItem::Ptr> &eventItemList,
                                             bool firstFetchForCurrentAdapter)
{
    PackageVDUsageRecords records;
    bool wholeList = false;
    QVector<int> noted;
    for (const EventItem::Ptr &event : eventItemList) {
        if (!event)
            continue;
        const int row = Rows::rowOfId(*this, event->deviceID());
        // Noted before any fetch below, while the row of an array that has since been deleted can
        // still be found. This happens for each non-null event, even once the whole list is due.
        records.note(*event, row >= 0 ? d()->rows.at(row).get() : nullptr);
        const int code = event->code();
        if (code >= EventTypes::VD_OFFLINE && code <= EventTypes::VD_DELETE) {
            wholeList = true;
            continue;
        }
        const bool refreshes = (code >= 0 && code <= 90) || code == EventTypes::VD_MODIFY ||
                               code == EventTypes::VD_SECURE_ENCRYPTED ||
                               code == EventTypes::VD_SECURE_DECRYPTED;
        if (wholeList)
            continue;
        // An event for an id without a row asks for the whole list whatever its code, since there
        // is no row to refresh.
        if (row < 0)
            wholeList = true;
        else if (refreshes)
            noted.append(row);
    }
    // On the first fetch for an adapter the rows are left alone, but the usage records are still
    // built. The noted row numbers remain valid because nothing in the loop above changes the
    // rows.
    if (!firstFetchForCurrentAdapter) {
        if (wholeList)
            fetchAll();
        else
            Rows::refreshEach(*this, noted);
    }
    // Looks the ids up again after the fetch, so the records see the refreshed rows, and null for
    // an array no longer listed.
    const auto built = records.build([this](int id) -> const PackageVDItem * {
        const int row = Rows::rowOfId(*this, id);
        return row >= 0 ? d()->rows.at(row).get() : nullptr;
    });
    for (const auto &list : built)
        emit telemetryRecordFound(list);
}

void PackageVDListModel::hdEventListReceived(const QVector<EventItem::Ptr> &eventItemList,
                                             bool firstFetchForCurrentAdapter)
{
    if (firstFetchForCurrentAdapter)
        return;
    const bool spares = std::any_of(eventItemList.begin(), eventItemList.end(), [](const auto &e) {
        return e && (e->code() == EventTypes::HD_ASSIGN_SPARE ||
                     e->code() == EventTypes::HD_REMOVE_SPARE);
    });
    // One fetch serves the whole event list, however many spare changes it holds.
    if (spares)
        fetchAll();
}

void PackageVDListModel::internalForceUpdateEventListReceived(
        const QVector<EventItem::Ptr> &eventItemList, bool)
{
    // The first-fetch flag is ignored here, unlike in the other two slots, so a forced update
    // always leads to a refresh attempt; the whole list is read when refreshNamed returns false.
    if (!Rows::refreshNamed(*this, eventItemList, EventTypes::INTERNAL_FORCE_UPDATE_VD)) {
        qWarning() << this << "Actualize all available data";
        fetchAll();
    }
}

} // namespace Models
