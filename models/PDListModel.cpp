/*
 * Holds the rows of the disk list and decides how much to read again when something changes. A
 * fetch takes the disk ids from the list answer, then asks for each disk's own answer and reuses
 * the cached row where that text is unchanged. Disk events refresh single rows where they can and
 * the whole list otherwise, while certain array events fetch the whole list. The shared Rows
 * helpers, a friend of the class, carry the fetch, refresh and current-row work.
 */
#include "PDListModel.h"

#include "Bridge.h"
#include "ElementFields.h"
#include "EventTypes.h"
#include "PDListModelPrivate.h"

#include <QtGlobal>

#include <algorithm>
#include <limits>

namespace Models {

namespace {

bool oneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

} // namespace

PDListModel::PDListModel(QQmlEngine *, QJSEngine *)
    : AbstractListModel(std::make_unique<PDListModelPrivate>(), nullptr)
{}

PDListModel::~PDListModel() = default;

// The cast holds because the constructor hands the base a PDListModelPrivate. The pointer is not
// const, which lets const methods such as fetchItems update the caches.
PDListModelPrivate *PDListModel::d() const
{
    return static_cast<PDListModelPrivate *>(listPrivate());
}

PDItem *PDListModel::currentItem() const
{
    return d()->currentItem.get();
}

PDItem::Ptr &PDListModel::currentItemPtr()
{
    return d()->currentItem;
}

bool PDListModel::readable() const
{
    return d()->readable;
}

const QVector<PDItem::Ptr> &PDListModel::items() const
{
    return d()->rows;
}

int PDListModel::rowCount(const QModelIndex &) const
{
    return d()->rows.size();
}

QVariant PDListModel::data(const QModelIndex &index, int role) const
{
    return propertyData(d()->rows, index, role, "PD row not in range: ");
}

QHash<int, QByteArray> PDListModel::roleNames() const
{
    return roleTable<PDItem>();
}

// Starts at the largest quint64, which is also the result when no row's id is in diskIdx; both
// callers then find no disk large enough. Selected sizes of 500 and 1000 give 500.
quint64 PDListModel::smallestSelected(const QList<int> &diskIdx) const
{
    quint64 smallest = std::numeric_limits<quint64>::max();
    for (const PDItem::Ptr &row : d()->rows) {
        if (row && diskIdx.contains(row->id()))
            smallest = std::min(smallest, row->sizeInWholeGigabytes());
    }
    return smallest;
}

QVector<PDItem::Ptr> PDListModel::availableSpareItems(const QList<int> &diskIdx) const
{
    const quint64 smallest = smallestSelected(diskIdx);
    QVector<PDItem::Ptr> result;
    for (const PDItem::Ptr &row : d()->rows) {
        // With a smallest size of 500, a free unselected disk of 480 is left out and one of 500 is
        // taken. The result shares the row objects with the model rather than copying them.
        if (row && !diskIdx.contains(row->id()) && row->pdStatus() == EnumTypes::PDStatus_Free &&
            row->sizeInWholeGigabytes() >= smallest)
            result.append(row);
    }
    return result;
}

bool PDListModel::isCurrentPDAvailableAsSpare(const QList<int> &diskIdx) const
{
    const PDItem::Ptr &current = d()->currentItem;
    return current && current->sizeInWholeGigabytes() >= smallestSelected(diskIdx);
}

std::optional<QVector<PDItem::Ptr>> PDListModel::fetchItems() const
{
    PDListModelPrivate *p = d();
    const QString list = Bridge::getArrayInfo(Bridge::ArrayInfo_PD);
    // An empty answer means the list was not read, so the caches are dropped and nullopt is
    // returned; a list without disks gives an empty vector instead.
    if (list.isEmpty()) {
        p->listAnswer.clear();
        p->listIds.clear();
        p->readRows.clear();
        return std::nullopt;
    }
    // The rows read from the list answer, read only when a disk's own answer is of no use (such a
    // disk shows what the list says about it) or when the disk ids need them.
    QVector<PDItem::Ptr> listed;
    // A flag of its own, because an empty listed can also be the outcome of a read and must not
    // cause another one.
    bool listRead = false;
    // The row the list gives at position i; null when the list reads to fewer rows than it
    // named disks in one pass (which no list that pass takes does).
    const auto listedAt = [&](int i) -> PDItem::Ptr {
        if (!listRead)
            listed = parseItems<PDItem>(list, PDBridgeData::elementName());
        listRead = true;
        return i < listed.size() ? listed.at(i) : nullptr;
    };
    if (list != p->listAnswer) {
        // The disk ids alone, in one pass, when every element of the list reads.
        if (const auto texts = ElementFields::childTexts(list, PDBridgeData::elementName(),
                                                         QStringLiteral("ID"))) {
            p->listIds.clear();
            // An element without an ID keeps its place as -1, so that position i still means the
            // same disk in the ids and in listed.
            for (const ElementFields::ChildText &id : *texts)
                p->listIds.append(id.found ? XmlAnswerReader::fromText<int>(id.text) : -1);
            // A list that names no disks is not remembered, so it is read again at the next fetch.
            p->listAnswer = texts->isEmpty() ? QString() : list;
        } else {
            // Called only to fill listed; the returned row is not needed.
            listedAt(0);
            p->listIds.clear();
            for (const PDItem::Ptr &item : qAsConst(listed))
                p->listIds.append(item->id());
            // Cleared so that the next nonempty list differs from it and has its ids read anew.
            p->listAnswer = QString();
        }
    }
    const QVector<int> ids = p->listIds;

    QVector<PDItem::Ptr> fresh;
    fresh.reserve(ids.size());
    QHash<int, PDItem::Ptr> readRows;
    for (int i = 0; i < ids.size(); ++i) {
        const QString answer = Bridge::getSingleInfoById(Bridge::SingleInfo_PD, ids.at(i));
        // A known text had fields when it was read.
        const PDItem::Ptr known = p->readRows.value(ids.at(i));
        // The same text skips both the field check and the parse: the cached row is carried into
        // the new cache and a clone is shown.
        if (known && !answer.isEmpty() && known->rawXml() == answer) {
            readRows.insert(ids.at(i), known);
            fresh.append(PDItem::Ptr(PDItem::clone(known.get())));
            continue;
        }
        if (answer.isEmpty() || !answerHasFields(answer)) {
            if (const PDItem::Ptr row = listedAt(i))
                fresh.append(row);
            continue;
        }
        auto item = std::make_shared<PDItem>();
        if (item->parseXml(answer)) {
            // The clone for the cache is taken before std::move empties item.
            readRows.insert(ids.at(i), PDItem::Ptr(PDItem::clone(item.get())));
            fresh.append(std::move(item));
            continue;
        }
        // The list's fields under the refused answer's text, as a row re-read from it shows.
        logListError("Can't parse data!");
        if (const PDItem::Ptr row = listedAt(i)) {
            row->parseXml(answer);
            fresh.append(row);
        }
    }
    // Swapped only after the loop, since the lookups above need the rows of the previous fetch.
    // Disks that are gone, or whose own answer was of no use, drop out of the cache this way.
    p->readRows.swap(readRows);
    return fresh;
}

// Reads one disk's own answer into the existing row. An empty or fieldless answer leaves the row
// as it was and gives false; an unchanged text gives true with changed false. A refused answer
// gives false with changed true, because the flag is set before the parse.
bool PDListModel::refreshItem(const PDItem::Ptr &item, bool *changed) const
{
    if (changed)
        *changed = false;
    if (!item)
        return false;
    const QString answer = Bridge::getSingleInfoById(Bridge::SingleInfo_PD, item->id());
    if (answer.isEmpty() || !answerHasFields(answer))
        return false;
    if (answer == item->rawXml())
        return true;
    if (changed)
        *changed = true;
    if (item->parseXml(answer))
        return true;
    logListError("Can't parse data!");
    return false;
}

bool PDListModel::fetchAll()
{
    return Rows::fetchAll(*this, [](const PDItem *row) { return row ? row->serial() : QString(); });
}

bool PDListModel::fetchIfNotRead()
{
    return !d()->readable && fetchAll();
}

bool PDListModel::extendItem(int modelIndex)
{
    return Rows::extendItem(*this, modelIndex);
}

bool PDListModel::extendCurrentItem()
{
    return Rows::extendCurrentItem(*this);
}

void PDListModel::hdEventListReceived(const QVector<EventItem::Ptr> &eventItemList,
                                      bool firstFetchForCurrentAdapter)
{
    if (firstFetchForCurrentAdapter)
        return;
    bool wholeList = false;
    QVector<int> noted;
    for (const EventItem::Ptr &event : eventItemList) {
        if (wholeList)
            break;
        if (!event)
            continue;
        const int row = Rows::rowOfId(*this, event->deviceID());
        // This test comes before the codes, so an event for a disk without a row asks for a whole
        // fetch whatever its code is.
        if (row < 0) {
            wholeList = true;
            continue;
        }
        const int code = event->code();
        // For a known disk, code 3 asks for the whole list, code 5 refreshes just that row and
        // code 30 does nothing. Once the whole list is due, the rows noted so far are ignored.
        if (oneOf(code, {0, 1, 2, 3, 7, 8, 9, 10, 55, 56, 57}))
            wholeList = true;
        else if ((code >= 4 && code <= 6) || (code >= 11 && code <= 26) ||
                 (code >= 36 && code <= 38) || oneOf(code, {54, 59, 60, 61, 512, 513}))
            noted.append(row);
    }
    if (wholeList)
        fetchAll();
    else
        Rows::refreshEach(*this, noted);
}

void PDListModel::vdEventListReceived(const QVector<EventItem::Ptr> &eventItemList,
                                      bool firstFetchForCurrentAdapter)
{
    if (firstFetchForCurrentAdapter)
        return;
    // Codes 0 to 6, 70 to 89 and VD_MODIFY count. One such event is enough for a fetch, and null
    // events are passed over.
    const bool moves = std::any_of(eventItemList.begin(), eventItemList.end(), [](const auto &e) {
        if (!e)
            return false;
        const int code = e->code();
        return (code >= 0 && code <= 6) || (code >= 70 && code <= 89) ||
               code == EventTypes::VD_MODIFY;
    });
    if (moves)
        fetchAll();
}

void PDListModel::internalForceUpdateEventListReceived(const QVector<EventItem::Ptr> &eventItemList,
                                                       bool)
{
    // The first-fetch flag is not looked at here, unlike in the two slots above. A false result
    // from refreshNamed falls back to the whole list.
    if (!Rows::refreshNamed(*this, eventItemList, EventTypes::INTERNAL_FORCE_UPDATE_PD))
        fetchAll();
}

} // namespace Models
