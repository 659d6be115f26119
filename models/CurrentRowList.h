#pragma once

#include "AbstractListModel.h"
#include "Bridge.h"
#include "EventItem.h"

#include <QVector>

#include <memory>
#include <optional>

namespace Models {

// The private of a list model whose rows are Row objects and which keeps one of them current.
template <typename Row>
class CurrentRowListPrivate : public AbstractListModelPrivate
{
public:
    CurrentRowListPrivate() { rows.reserve(64); }

    QVector<std::shared_ptr<Row>> rows;
    std::shared_ptr<Row> currentItem;
    // Whether the last whole-list fetch read the list; an empty list is read, a list the device
    // gave no answer for is not (and shows no rows).
    bool readable = true;
};

// The fetch and refresh steps shared by the list models that keep a current row across fetches
// (arrays, disks). Model is the concrete model and befriends this class; it provides
//   d()                                  its CurrentRowListPrivate<Row>-derived private,
//   fetchItems() const                   fresh rows read from the device, each refreshed, or
//                                        nothing when the list has no answer (not read),
//   refreshItem(item, &changed) const    one row re-read: false when the device gives no usable
//                                        answer, changed when the answer differs from the shown
//                                        one,
//   fetchAll()                           the model's whole-list fetch,
//   currentItemChanged(std::shared_ptr<Row>)  its signal,
//   readableChanged()                    the signal of its `readable` property.
// Row has id(). GUI thread only.
template <typename Model, typename Row>
class CurrentRowList
{
public:
    using Ptr = std::shared_ptr<Row>;

    // Replaces the rows by a fresh fetch unless a firmware upload runs or nothing differs; a list
    // not read leaves no rows. The current row afterwards is the row whose key equals the
    // current row's key before the fetch (key(nullptr) when there was none), or the first row;
    // currentItemChanged follows a replacement. `readable` turns false before the rows go and
    // true after they come, so a receiver of either signal never sees "read and empty" in
    // between. Always true.
    template <typename Key>
    static bool fetchAll(Model &model, Key key)
    {
        if (Bridge::isFirmwareUploading())
            return true;
        auto *p = model.d();
        const auto remembered = key(p->currentItem.get());
        std::optional<QVector<Ptr>> read = model.fetchItems();
        const bool readable = read.has_value();
        QVector<Ptr> fresh = read ? std::move(*read) : QVector<Ptr>();
        if (!readable)
            setReadable(model, false);
        if (listsDiffer(fresh, p->rows)) {
            p->currentItem.reset();
            syncRows(model, fresh, p->rows);
            const int kept = findRow(p->rows, [&key, &remembered](const Row &row) {
                return key(&row) == remembered;
            });
            if (kept >= 0)
                p->currentItem = p->rows.at(kept);
            else if (!p->rows.isEmpty())
                p->currentItem = p->rows.first();
            emit model.currentItemChanged(p->currentItem);
        }
        if (readable)
            setReadable(model, true);
        return true;
    }

    // Sets the model's `readable`, with readableChanged when it changes.
    static void setReadable(Model &model, bool readable)
    {
        auto *p = model.d();
        if (p->readable == readable)
            return;
        p->readable = readable;
        emit model.readableChanged();
    }

    // Re-reads the rows first..last: dataChanged for each changed row, then one
    // currentItemChanged when the current row was among them. A row without a usable answer
    // ends in a whole-list fetch and its result. False for a bad range or when nothing changed.
    static bool refreshRange(Model &model, int first, int last)
    {
        auto *p = model.d();
        if (!checkRange(first, last, p->rows.size()))
            return false;
        bool anyChanged = false;
        bool currentChanged = false;
        for (int i = first; i <= last; ++i) {
            const Ptr item = p->rows.at(i);
            bool changed = false;
            if (!model.refreshItem(item, &changed))
                return model.fetchAll();
            if (!changed)
                continue;
            anyChanged = true;
            emit model.dataChanged(model.index(i, 0), model.index(i, 0));
            if (item == p->currentItem)
                currentChanged = true;
        }
        if (currentChanged)
            emit model.currentItemChanged(p->currentItem);
        return anyChanged;
    }

    // Re-reads each noted row once per run of adjacent repeats.
    static void refreshEach(Model &model, const QVector<int> &rows)
    {
        for (const int row : withoutAdjacentRepeats(rows))
            refreshRange(model, row, row);
    }

    // Makes the row at modelIndex current and re-reads it; currentItemChanged when the current
    // row changed and the re-read did not announce it. False (logged) for an index out of range.
    static bool extendItem(Model &model, int modelIndex)
    {
        auto *p = model.d();
        if (modelIndex < 0 || modelIndex >= p->rows.size()) {
            logListError("Index not in range!");
            return false;
        }
        const Ptr before = p->currentItem;
        p->currentItem = p->rows.at(modelIndex);
        if (!refreshRange(model, modelIndex, modelIndex) && p->currentItem != before)
            emit model.currentItemChanged(p->currentItem);
        return true;
    }

    // Re-reads the current row: dataChanged for its row and currentItemChanged. False without a
    // current row or a usable answer.
    static bool extendCurrentItem(Model &model)
    {
        auto *p = model.d();
        const Ptr current = p->currentItem;
        if (!current || !model.refreshItem(current))
            return false;
        const int row = rowOfObject(p->rows, current.get());
        if (row >= 0)
            emit model.dataChanged(model.index(row, 0), model.index(row, 0));
        emit model.currentItemChanged(current);
        return true;
    }

    // Re-reads the rows that the events of this code name, each once per run of adjacent
    // repeats. False, with nothing re-read, when an event names a device that no row shows: the
    // whole list is due then.
    static bool refreshNamed(Model &model, const QVector<EventItem::Ptr> &events, int code)
    {
        QVector<int> noted;
        for (const EventItem::Ptr &event : events) {
            if (!event)
                continue;
            const int row = rowOfId(model, event->deviceID());
            if (row < 0)
                return false;
            if (event->code() == code)
                noted.append(row);
        }
        refreshEach(model, noted);
        return true;
    }

    // The position of the row with this id, or -1.
    static int rowOfId(const Model &model, int id)
    {
        return findRow(model.d()->rows, [id](const Row &row) { return row.id() == id; });
    }
};

} // namespace Models
